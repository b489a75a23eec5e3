// Whole SAP 2005 ratings of the shared test house and its variants: the SAP rating, the DER of
// the ratings dwelling (of the dwelling itself in Scotland), the TER from the target dwelling and
// the TER/DER check among the failed requirements.

#include "sap2005/TSAP_V98_Dwelling.h"

#include "core/text/NumberFormat.h"
#include "sap2005/worksheet/TargetAndRatingsDwellings.h"
#include "tests/sap2005/Sap2005TestDwelling.h"
#include "tests/sap2005/support/Sap2005HouseVariants.h"
#include "tests/support/ScriptedUserInteraction.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

std::unique_ptr<TSAP_V98_Dwelling> Rated(NamedVariant Variant) {
    auto house = MakeNamedVariant(Variant);
    house->RecalcV98(false, false, false);
    return house;
}

bool HasTerDerFailure(const TSAP_V98_Dwelling& d) {
    return d.getOverallCompliance().contains(QStringLiteral("TER/DER fail|"));
}

} // namespace

TEST(Sap2005WholeRating, EnglishHouseRatedAgainstItsTarget) {
    const auto house = Rated(NamedVariant::Heated);
    TSAP_V98_Dwelling& target = *house->TargetSAP_V98_Dwelling2;
    TSAP_V98_Dwelling& ratings = *house->RattingsSAP_V98_Dwelling;
    EXPECT_TRUE(TestUser().messages().empty());
    EXPECT_TRUE(house->HasSAPRating()) << house->getNoSAPRatingReason().toStdString();
    EXPECT_TRUE(target.HasSAPRating()) << target.getNoSAPRatingReason().toStdString();
    EXPECT_TRUE(ratings.HasSAPRating()) << ratings.getNoSAPRatingReason().toStdString();
    EXPECT_GT(house->getV98SAPvalue(), 0);
    EXPECT_GT(house->getDCER(), 0);
    EXPECT_GT(target.getDCER(), 0);

    // TER: the target's heating and lighting emissions per m2, the heating part raised by the
    // fuel factor of mains gas (1), less 20 %.
    EXPECT_DOUBLE_EQ(house->Target_Ch, target.Ch_value);
    EXPECT_DOUBLE_EQ(house->zTarget_Cl, target.zCl_value);
    EXPECT_DOUBLE_EQ(house->getFuelFactor(), 1);
    EXPECT_DOUBLE_EQ(house->getTCER(), (target.Ch_value + target.zCl_value) * 0.8);

    // DER: the ratings dwelling's, the house as entered with 30 % low-energy lighting (as it has)
    // and its own gas fire.
    EXPECT_DOUBLE_EQ(ratings.LowEnergyLightingFraction, 0.3);
    EXPECT_DOUBLE_EQ(ratings.getDCER(), house->getDCER());
    EXPECT_EQ(house->ChecklistCIFail,
              PrintedDerAboveTer(house->getTCERAsStr(), ratings.getDCERAsStr()));
    EXPECT_EQ(HasTerDerFailure(*house), house->ChecklistCIFail);
}

TEST(Sap2005WholeRating, RatingsDwellingCarriesTheDer) {
    // With more low-energy lighting than the ratings dwelling's 30 % and no secondary heating,
    // the house's own emission rate is not its DER: the ratings dwelling has electric panel
    // heaters and 30 % low-energy lighting.
    auto house = MakeNamedVariant(NamedVariant::Heated);
    house->LowEnergyLightingFraction = 1.0;
    house->SecondHeatingGroup = HeatingSystemGroups::id_UndefinedHeatingSystemGroup;
    house->SecondSubGroupName.clear();
    house->SecondTypeName.clear();
    house->SecondControlsName.clear();
    house->SecondFuelName.clear();
    house->RecalcV98(false, false, false);
    TSAP_V98_Dwelling& ratings = *house->RattingsSAP_V98_Dwelling;
    EXPECT_EQ(ratings.SecondHeatingGroup, HeatingSystemGroups::id_Room);
    EXPECT_DOUBLE_EQ(ratings.LowEnergyLightingFraction, 0.3);
    EXPECT_GT(ratings.getDCER(), house->getDCER());
    EXPECT_EQ(house->ChecklistCIFail,
              PrintedDerAboveTer(house->getTCERAsStr(), ratings.getDCERAsStr()));
}

TEST(Sap2005WholeRating, ScottishHouseIsItsOwnDer) {
    const auto house = Rated(NamedVariant::Scotland);
    const TSAP_V98_Dwelling& target = *house->TargetSAP_V98_Dwelling2;
    EXPECT_EQ(house->ScotishPackage, 6);
    // Scotland: the target's emissions as they are.
    EXPECT_DOUBLE_EQ(house->getTCER(), target.Ch_value + target.zCl_value);
    EXPECT_GT(house->getTCER(), 0);
    EXPECT_EQ(house->ChecklistCIFail,
              PrintedDerAboveTer(house->getTCERAsStr(), house->getDCERAsStr()));
    EXPECT_EQ(HasTerDerFailure(*house), house->ChecklistCIFail);
}

TEST(Sap2005WholeRating, NorthernIrishHouse) {
    const auto house = Rated(NamedVariant::NorthernIreland);
    const TSAP_V98_Dwelling& target = *house->TargetSAP_V98_Dwelling2;
    // Mains gas: no extra factor.
    EXPECT_DOUBLE_EQ(house->getNI_XtraFuelFactor(), 1);
    EXPECT_DOUBLE_EQ(house->getTCER(), (target.Ch_value + target.zCl_value) * 0.8);
    EXPECT_DOUBLE_EQ(house->NITypicalNewBuild, target.NITypicalNewBuild);
    EXPECT_EQ(
        house->ChecklistCIFail,
        PrintedDerAboveTer(house->getTCERAsStr(), house->RattingsSAP_V98_Dwelling->getDCERAsStr()));

    // An oil boiler (with an oil-fired secondary heater, so that no gas is left) raises the
    // heating part by 1.17 and by the Northern Ireland factor 1.14.
    const auto oil = MakeNamedVariant(NamedVariant::OilBoilerOn31March2007);
    oil->Country = Countries::id_NortherIreland;
    oil->SecondFuelName = QStringLiteral("Heating oil");
    oil->RecalcV98(false, false, false);
    const TSAP_V98_Dwelling& oilTarget = *oil->TargetSAP_V98_Dwelling2;
    EXPECT_DOUBLE_EQ(oil->getFuelFactor(), 1.17);
    EXPECT_NEAR(oil->getTCER(), (1.14 * oilTarget.Ch_value * 1.17 + oilTarget.zCl_value) * 0.8,
                1e-12);
}
