/*
 * Checks what a dwelling reports as a member of a group and how a group adds its members up.
 * Results are written in directly, so no calculation runs and each expected figure can be traced
 * to one argument. Rates that must not be used are set to 99.
 */
#include "sap2005/TSAP_V98_Dwelling.h"
#include "sapmodel/project/TMultipleDwelling.h"
#include "tests/sap2005/Sap2005ResultsAccess.h"

#include <gtest/gtest.h>

namespace {

// A calculated dwelling of the country with its floor area, target and emission rates; its
// ratings dwelling has DER RatingsDCER.
std::unique_ptr<TSAP_V98_Dwelling> CalculatedDwelling(Countries Country, double Area, double TER,
                                                      double DCER, double RatingsDCER) {
    auto d = std::make_unique<TSAP_V98_Dwelling>(V98SAPTypes::ActualDER_V98SAPTypes);
    d->Country = Country;
    d->TotalFloorArea = Area;
    // Scotland's TER is Target_Ch + zTarget_Cl.
    d->Target_Ch = TER;
    d->zTarget_Cl = 0;
    Sap2005DwellingResultsAccess::SetResults(*d, 70, DCER);
    Sap2005DwellingResultsAccess::SetResults(*d->RattingsSAP_V98_Dwelling, 70, RatingsDCER);
    return d;
}

} // namespace

TEST(Sap2005GroupMember, GivesTheVersionAreaAndRatesOfTheDwelling) {
    // If the member took its rate from the ratings dwelling, DCER would be 99 instead of 18.5.
    // TCER is 20 + 0.
    auto d = CalculatedDwelling(Countries::id_Scotland, 80, 20, 18.5, 99);
    MultipleDwellingMember* member = d->asMultipleDwellingMember();
    ASSERT_NE(member, nullptr);
    EXPECT_EQ(member->getSAPVersion(), 980);
    d->SAP_981 = true;
    EXPECT_EQ(member->getSAPVersion(), 981);
    EXPECT_DOUBLE_EQ(member->getMemberTotalFloorArea(), 80);
    EXPECT_DOUBLE_EQ(member->getTCER(), 20);
    EXPECT_DOUBLE_EQ(member->getDCER(), 18.5);
    EXPECT_DOUBLE_EQ(member->getFEE(), 0);
    EXPECT_DOUBLE_EQ(member->getTargetFEE(), 0);
    EXPECT_DOUBLE_EQ(member->get2012TargetFEE(), 0);
}

TEST(Sap2005GroupMember, GroupTakesTheRatingsDwellingsDerOutsideScotland) {
    auto scottish = CalculatedDwelling(Countries::id_Scotland, 100, 20, 18, 99);
    // Here the dwelling's own rate is the 99, and the ratings dwelling holds the 24 that counts.
    auto english = CalculatedDwelling(Countries::id_England, 50, 0, 99, 24);
    TMultipleDwelling group;
    // The group gets plain pointers; the dwellings stay owned by the variables above, which are
    // destroyed after the group.
    group.DwellingsCollection.addReference(QStringLiteral("Scottish"), scottish.get());
    group.DwellingsCollection.addReference(QStringLiteral("English"), english.get());
    group.isDirty = true;
    EXPECT_DOUBLE_EQ(group.getTotalFloorArea(), 150);
    // 18 x 100 from the Scottish dwelling itself, 24 x 50 from the English ratings dwelling.
    EXPECT_DOUBLE_EQ(group.getTotalDERxFloorArea(), 18 * 100 + 24 * 50);
}
