// The results of a SAP 2009/2012 dwelling over stored results that the tests put in place: the
// SAP rating and band, the TER with its fuel factor, the CO2 reduction and Code for Sustainable
// Homes credits and levels, the fabric energy efficiency credits, the environmental impact, the
// payback years, the text results of a dwelling with open anomalies, and the getters that both
// dwelling generations have, asked through the SAP 2005 class.

#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/lookups/SapFuelLookups.h"
#include "sapmodel/lookups/SapLookupGlobals.h"
#include "sapmodel/project/MultipleDwellingMember.h"
#include "tests/sap2012/support/Sap2012TestDwelling.h"
#include "tests/sap2012/worksheet/WorksheetStageAccess.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

// Puts the stored results of a worksheet run in place.
struct Sap2012DwellingResultsAccess {
    static void Set(TSAP_V99_Dwelling& d, double SAP, double DER) {
        d.ActualSAP = SAP;
        d.ActualDCER = DER;
        d.NeedsRecalc = false;
    }
    static void SetEIValue(TSAP_V99_Dwelling& d, double EI) { d.EIValue = EI; }
};

namespace {

using Access = Sap2012DwellingResultsAccess;

// An actual gas-heated dwelling at the version in the country, calculated, with the target
// heating, pumps and lighting parts of its TER.
std::unique_ptr<TSAP_V99_Dwelling> MakeRatedDwelling(int Version = 992,
                                                     Countries Country = Countries::id_England) {
    auto d = std::make_unique<TSAP_V99_Dwelling>(V98SAPTypes::ActualDER_V98SAPTypes);
    d->SetSAPVersion(Version);
    d->Country = Country;
    d->PrimeFuelName = QStringLiteral("Gas (mains)");
    d->HouseType = QStringLiteral("Detached house");
    d->NeedsRecalc = false;
    d->CreateSubDwellings(); // as its calculation made them
    return d;
}

// A TER of exactly Ter for an English SAP 2012 gas-heated dwelling: fuel factor 1, heating
// only.
void SetTer(TSAP_V99_Dwelling& d, double Ter) {
    d.Target_Ch = Ter;
    d.Target_Cp = 0;
    d.zTarget_Cl = 0;
}

TEST(Sap2012Results, SAPRatingRoundsHalvesToEvenAndNegativesToZero) {
    struct Case {
        double Value;
        int Rating;
    };
    const Case cases[] = {{-3, 0}, {66.5, 66}, {67.5, 68}, {71.6, 72}};
    for (const Case& c : cases) {
        auto d = MakeRatedDwelling();
        Access::Set(*d, c.Value, 0);
        EXPECT_EQ(d->getV99SAPvalue(), c.Value);
        EXPECT_EQ(d->getV99SAPrating(), c.Rating) << c.Value;
    }
    auto d = MakeRatedDwelling();
    Access::Set(*d, 72, 0);
    EXPECT_EQ(d->getV99SAPratingAsStr(false), QStringLiteral(" 72"));
    EXPECT_EQ(d->getV99SAPratingAsStr(true), QStringLiteral("C 72"));
    EXPECT_EQ(d->getSAPBand(), QStringLiteral("C"));
}

TEST(Sap2012Results, CO2ReductionCreditsAndLevels) {
    struct Case {
        const char* Name;
        double Der, Ter;
        bool ZeroCarbon;
        double Reduction; // truncated
        int Credits, Level;
        const char* LevelText;
    };
    const Case cases[] = {
        {"DER equal to TER", 20, 20, false, 0, 0, -1, "n/a"},
        {"DER 0", 0, 20, false, 100, 9, 5, "(Level 5)"},
        {"DER 0, zero carbon", 0, 20, true, 100, 10, 6, "(Level 6)"},
        // (1 - 5.61 / 10) x 100 = 43.9
        {"reduction 43.9", 5.61, 10, false, 43, 4, 4, "(Level 4)"},
        // (1 - 0.56 / 1) x 100 is 44 on paper, 43.99999999999999 in binary
        {"reduction 44", 0.56, 1, false, 44, 5, 4, "(Level 4)"},
        {"DER above TER", 30, 20, false, 0, 0, -1, "n/a"},
        // No TER: Jersey (-1) or none calculated (0).
        {"no TER calculated", 5, 0, false, 0, 0, -1, "n/a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto d = MakeRatedDwelling();
        SetTer(*d, c.Ter);
        d->IsZeroCarbonDwelling = c.ZeroCarbon;
        Access::Set(*d, 70, c.Der);
        EXPECT_DOUBLE_EQ(d->getTCER(), c.Ter);
        EXPECT_DOUBLE_EQ(d->getCSHReduction(false, true), c.Reduction);
        EXPECT_EQ(d->getCSHCredits(), c.Credits);
        EXPECT_EQ(d->getCSHLevelInt(), c.Level);
        EXPECT_EQ(d->getCSHLevelStr(false), QLatin1String(c.LevelText));
    }

    auto above = MakeRatedDwelling();
    SetTer(*above, 20);
    Access::Set(*above, 70, 30);
    EXPECT_DOUBLE_EQ(above->getCSHReduction(true, false), -50);
    EXPECT_EQ(above->getCSHReductionStr(true), QStringLiteral("-50.0%"));
    EXPECT_EQ(above->getExcessEmmisions(), 50);

    auto jersey = MakeRatedDwelling(992, Countries::id_Jersey);
    Access::Set(*jersey, 70, 5);
    EXPECT_EQ(jersey->getTCER(), -1);
    EXPECT_EQ(jersey->getCSHReduction(false, false), 0);
    EXPECT_EQ(jersey->getCSHLevelStr(true), QStringLiteral("n/a"));
}

TEST(Sap2012Results, FabricEnergyEfficiencyTargetsAndCredits) {
    struct Case {
        const char* HouseType;
        double FEE;
        double Target;
        int Credits;
        const char* Levels;
    };
    const Case cases[] = {
        {"Detached house", 46, 46, 7, "5 & 6"},
        {"Detached house", 46.1, 46, 6, "n/a"},
        {"End-terrace bungalow", 60.5, 46, 0, "n/a"},
        {"Mid-terrace house", 46, 39, 3, "n/a"},
        {"Mid-terrace house", 48.5, 39, 0, "n/a"},
        {"Mid-terrace house", 32, 39, 9, "5 & 6"},
        // An unknown type takes the lower target and the second scale.
        {"Lighthouse", 39, 39, 7, "5 & 6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.HouseType) + " " + std::to_string(c.FEE));
        auto d = MakeRatedDwelling();
        d->HouseType = QLatin1String(c.HouseType);
        d->ActualFEE = c.FEE;
        d->TFEE = 47.25;
        EXPECT_EQ(d->getFEE(), c.FEE);
        EXPECT_EQ(d->getTargetFEE(), c.Target);
        EXPECT_EQ(d->getCSHFEECredits(), c.Credits);
        EXPECT_EQ(d->getCSHFEELevelStr(), QLatin1String(c.Levels));
        EXPECT_EQ(d->get2012TargetFEE(), 47.25);
        EXPECT_EQ(d->get2012TargetFEEAsStr(), QStringLiteral("47.3"));
    }
}

TEST(Sap2012Results, FuelFactorAndTargetEmissionRateByVersionAndCountry) {
    const V98FuelsRecord gas = FuelRecordByFuelID(V98FuelIDs::id_GasMains_V98FuelID);
    const V98FuelsRecord oil = FuelRecordByFuelID(V98FuelIDs::id_HeatingOil_V98FuelID);
    constexpr double ch = 10, cp = 1, cl = 2;
    constexpr double efal = 1.2251184834123223;
    struct Case {
        const char* Name;
        int Version;
        Countries Country;
        const char* Fuel;
        double FuelFactor, ExtraFactor, Ter;
    };
    const double gasEfah2012 = gas.EmissionsV992 / gas.Emissions;
    const double gasEfah2009 = gas.zEmissionsV99 / gas.Emissions;
    const double oilEfah2012 = oil.EmissionsV992 / oil.Emissions;
    const Case cases[] = {
        {"England 9.92 gas", 992, Countries::id_England, "Gas (mains)", 1, 1, ch + cp + cl},
        {"England 9.92 oil", 992, Countries::id_England, "Heating oil", 1.17, 1.14,
         1.17 * ch + cp + cl},
        {"England 9.90 gas", 990, Countries::id_England, "Gas (mains)", 1, 1,
         (ch * gasEfah2009 + efal * cl) * 0.6},
        {"Wales 9.90 oil", 990, Countries::id_Wales, "Heating oil", 1.17, 1.14,
         (1.17 * ch * oil.zEmissionsV99 / oil.Emissions + efal * cl) * 0.6},
        {"Northern Ireland gas", 992, Countries::id_NortherIreland, "Gas (mains)", 1, 1,
         (ch * gasEfah2012 + efal * cl) * 0.6},
        {"Northern Ireland oil", 992, Countries::id_NortherIreland, "Heating oil", 1.17, 1.14,
         (1.17 * 1.14 * ch * oilEfah2012 + efal * cl) * 0.6},
        {"Scotland 9.90", 990, Countries::id_Scotland, "Gas (mains)", 1, 1, ch + cl},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto d = MakeRatedDwelling(c.Version, c.Country);
        d->PrimeFuelName = QLatin1String(c.Fuel);
        d->Target_Ch = ch;
        d->Target_Cp = cp;
        d->zTarget_Cl = cl;
        const TSAP_V99_Dwelling* deciding = nullptr;
        EXPECT_DOUBLE_EQ(d->getFuelFactor(deciding), c.FuelFactor);
        EXPECT_EQ(deciding, c.FuelFactor == 1 ? nullptr : d.get());
        EXPECT_DOUBLE_EQ(d->getNI_XtraFuelFactor(), c.ExtraFactor);
        EXPECT_NEAR(d->getTCER(), c.Ter, 1e-12);
    }

    // Scotland from 9.92: the community scheme's TER to two decimals, else the DER of the
    // notional dwelling.
    auto scottish = MakeRatedDwelling(992, Countries::id_Scotland);
    Access::Set(*scottish->TargetSAP_V99_Dwelling2, 0, 17.5);
    // A sub-dwelling of the same version and country reads its parent's notional dwelling.
    scottish->RattingsSAP_V99_Dwelling->SetSAPVersion(992);
    scottish->RattingsSAP_V99_Dwelling->Country = Countries::id_Scotland;
    EXPECT_EQ(scottish->getTCER(), 17.5);
    EXPECT_EQ(scottish->RattingsSAP_V99_Dwelling->getTCER(), 17.5);
    scottish->CommunityTER = 16.2349;
    EXPECT_DOUBLE_EQ(scottish->getTCER(), 16.23);
}

TEST(Sap2012Results, MainSystemTwoDecidesTheFuelFactorWhenItHeatsMost) {
    auto d = MakeRatedDwelling();
    d->PrimeFuelName = QStringLiteral("Heating oil");
    d->SetAB(BoolValue::TwoMainHeatingSystems, true);
    TSAP_V99_Dwelling& second = *d->SecondMainHeatingSAP_V99_Dwelling;
    second.PrimeFuelName = QStringLiteral("Standard tariff");
    d->RattingsSAP_V99_Dwelling->SetSAPVersion(992);

    const TSAP_V99_Dwelling* deciding = nullptr;
    d->SetAR(RealValue::MainSystem1Fraction, 0.4);
    EXPECT_DOUBLE_EQ(d->getFuelFactor(deciding), 1.55);
    EXPECT_EQ(deciding, &second);
    // Its sub-dwellings read the same through the actual dwelling.
    EXPECT_DOUBLE_EQ(d->RattingsSAP_V99_Dwelling->getFuelFactor(), 1.55);

    d->SetAR(RealValue::MainSystem1Fraction, 0.6);
    EXPECT_DOUBLE_EQ(d->getFuelFactor(deciding), 1.17);
    EXPECT_EQ(deciding, d.get());

    // Main system 2 on mains gas makes the factor 1.
    second.PrimeFuelName = QStringLiteral("Gas (mains)");
    EXPECT_DOUBLE_EQ(d->getFuelFactor(deciding), 1);
}

TEST(Sap2012Results, TheFuelFactorReadsTheRunsFuelsOnlyWhileTheirNamesStand) {
    auto d = MakeRatedDwelling();
    d->PrimeHeatingGroup = HeatingSystemGroups::id_Wet;
    d->PrimeFuelName = QStringLiteral("Heating oil");
    d->MainFuel = ResolveFuelName(d->PrimeFuelName); // as the run resolved it
    EXPECT_DOUBLE_EQ(d->getFuelFactor(), 1.17);
    EXPECT_TRUE(d->isGasOrOilerBoiler());
    // Named again after the run: the factor is that of the fuel named now, not the run's.
    d->PrimeFuelName = QStringLiteral("Gas (mains)");
    EXPECT_DOUBLE_EQ(d->getFuelFactor(), 1);
    d->PrimeFuelName = QStringLiteral("Standard tariff");
    EXPECT_DOUBLE_EQ(d->getFuelFactor(), 1.55);
    EXPECT_FALSE(d->isGasOrOilerBoiler());
    // The secondary heating's fuel likewise.
    d->SecondFuelName = QStringLiteral("Gas (mains)");
    d->SecondaryFuel = ResolveFuelName(QStringLiteral("House coal"));
    EXPECT_DOUBLE_EQ(d->getFuelFactor(), 1);
}

TEST(Sap2012Results, EnvironmentalImpactRatingAndTheRestoredCommunityEmissions) {
    struct Case {
        double Value;
        int Rating;
    };
    // 84.5 + 0.49999 truncates to 84.
    const Case cases[] = {{84.50001, 85}, {84.5, 84}, {0.2, 1}, {-4, 1}};
    for (const Case& c : cases) {
        auto d = MakeRatedDwelling();
        Access::SetEIValue(*d, c.Value);
        EXPECT_EQ(d->getEIRating(), c.Rating) << c.Value;
    }

    // CF = 2830 / (55 + 45) = 28.3 exactly takes the logarithm.
    auto d = MakeRatedDwelling();
    d->TotalFloorArea = 55;
    d->Box[272] = 2830;
    d->SpaceAndWaterEmmsionBeforeZeroing = 0;
    Sap2012WorksheetTestAccess::CalcEIRating(*d);
    EXPECT_NEAR(d->getEIValue(), 200 - 95 * std::log10(28.3), 1e-12);
    EXPECT_EQ(d->getEIBand(), QStringLiteral("D"));

    // A zeroed CHP credit of -130 kg goes back into (373), (376), (272) and (273).
    d->Box[376] = 20;
    d->SpaceAndWaterEmmsionBeforeZeroing = -130;
    Sap2012WorksheetTestAccess::CalcEIRating(*d);
    EXPECT_EQ(d->Box[373], -130);
    EXPECT_EQ(d->Box[376], -110);
    EXPECT_EQ(d->Box[272], 2700);
    EXPECT_DOUBLE_EQ(d->Box[273], 2700.0 / 55);
    EXPECT_DOUBLE_EQ(d->kgOfCO2PerYearPerm2, d->Box[273]);
    EXPECT_DOUBLE_EQ(d->TonnesOfCO2PerYear, 2.7);
    EXPECT_NEAR(d->getEIValue(), 100 - 1.34 * 27, 1e-12);
}

TEST(Sap2012Results, LowCarbonEnergySourceReduction) {
    auto d = MakeRatedDwelling();
    d->CSHStandardCaseCO2Emmisions = 2000;
    d->CSHActualCaseCO2Emmisions = 1700;
    EXPECT_FALSE(d->getCHSLowCarbonEnergySource());
    EXPECT_EQ(d->getCHSLowCarbonEnergySourceReduction(), 0);
    EXPECT_EQ(d->getCHSLowCarbonEnergySourceReductionStr(), QStringLiteral("n/a"));

    d->RattingsSAP_V99_Dwelling->zLowOrZeroCarbonEnergySources = QStringLiteral(" PV ");
    // (1 - 1700 / 2000) x 100 = 15
    EXPECT_NEAR(d->getCHSLowCarbonEnergySourceReduction(), 15, 1e-12);
    EXPECT_EQ(d->getCHSLowCarbonEnergySourceReductionStr(), QStringLiteral("15.0%"));
    EXPECT_EQ(d->getCHSLowCarbonEnergySourceReductionCredits(), 2);
    d->CSHActualCaseCO2Emmisions = 1780; // 11
    EXPECT_EQ(d->getCHSLowCarbonEnergySourceReductionCredits(), 1);
    d->CSHActualCaseCO2Emmisions = 2100; // negative: 0
    EXPECT_EQ(d->getCHSLowCarbonEnergySourceReduction(), 0);
    EXPECT_EQ(d->getCHSLowCarbonEnergySourceReductionCredits(), 0);
}

TEST(Sap2012Results, PaybackYearsSumTheirTwelveMonths) {
    auto d = MakeRatedDwelling();
    // Two years: element 0 the start, then month m of the series is worth m.
    for (int m = 0; m <= 24; ++m)
        d->FeedinIncome.push_back(m);
    d->TotalBenefit = d->FeedinIncome;
    EXPECT_EQ(d->getYearFeedinTarrif(1), 78);       // 1 + ... + 12
    EXPECT_EQ(d->getYearTotalBenefit(2), 300 - 78); // 13 + ... + 24
    EXPECT_EQ(d->getYearFeedinTarrif(3), 0);        // past the series
    EXPECT_EQ(d->getYearFeedinTarrif(0), 0);
    EXPECT_EQ(d->getYearExportIncome(1), 0); // an empty series
    EXPECT_EQ(d->getYearCostOfEnergySaved(1), 0);
}

TEST(Sap2012Results, TextResultsReadTheDwellingsOwnLastCheck) {
    auto checked = MakeRatedDwelling();
    auto sound = MakeRatedDwelling();
    for (auto* d : {checked.get(), sound.get()}) {
        SetTer(*d, 20);
        Access::Set(*d, 70, 10);
        d->ActualFEE = 44.44;
    }
    Access::Set(*checked->RattingsSAP_V99_Dwelling, 70, 10);
    checked->AnomalyLines = {QStringLiteral("3|No ventilation type")};
    // The program-wide list holds the lines of the dwelling checked last.
    gSapLookups.GlobalAnomalyList.add(QStringLiteral("3|No ventilation type"));

    EXPECT_EQ(sound->getDCERAsStr(), QStringLiteral("10.00"));
    EXPECT_EQ(sound->getTCERAsStr(), QStringLiteral("20.00"));
    EXPECT_EQ(sound->getFEEAsStr(), QStringLiteral("44.4"));
    EXPECT_EQ(sound->getCSHReductionStr(false), QStringLiteral("50.0%"));
    EXPECT_EQ(sound->getCSHLevelStr(false), QStringLiteral("(Level 4)"));

    for (TSAP_V99_Dwelling* d : {checked.get(), checked->RattingsSAP_V99_Dwelling.get()}) {
        EXPECT_EQ(d->getDCERAsStr(), QStringLiteral("n/a"));
        EXPECT_EQ(d->getTCERAsStr(), QStringLiteral("n/a"));
        EXPECT_EQ(d->getFEEAsStr(), QStringLiteral("n/a"));
        EXPECT_EQ(d->getCSHReductionStr(false), QString());
        EXPECT_EQ(d->getCSHLevelStr(true), QStringLiteral("n/a"));
    }
    // The numbers stay.
    EXPECT_EQ(checked->getDCER(), 10);
}

TEST(Sap2012Results, TheSharedGettersAnswerFromTheDwellingsOwnGeneration) {
    auto d = MakeSemiDetachedHouse2012();
    d->NeedsRecalc = true;
    TSAP_V98_Dwelling& asSap2005 = *d;
    // The SAP 2009/2012 worksheet runs, not the SAP 2005 one.
    const double der = asSap2005.getDCER();
    EXPECT_FALSE(d->NeedsRecalc);
    EXPECT_DOUBLE_EQ(der, d->Box[273]);
    EXPECT_DOUBLE_EQ(asSap2005.getTCER(), d->getTCER());
    EXPECT_DOUBLE_EQ(asSap2005.getFuelFactor(), 1);
    EXPECT_DOUBLE_EQ(asSap2005.getEIValue(), d->getEIValue());
    EXPECT_EQ(asSap2005.getEIRating(), d->getEIRating());
    EXPECT_EQ(asSap2005.getCSHLevelStr(), d->getCSHLevelStr(false));

    // A multiple-dwelling group reads the dwelling's own figures.
    d->ActualFEE = 41.5;
    d->TFEE = 43.25;
    MultipleDwellingMember& member = *d->asMultipleDwellingMember();
    EXPECT_EQ(member.getSAPVersion(), 992);
    EXPECT_EQ(member.getFEE(), 41.5);
    EXPECT_EQ(member.get2012TargetFEE(), 43.25);
    EXPECT_EQ(member.getTargetFEE(), 46);
    EXPECT_DOUBLE_EQ(member.getDCER(), der);
    EXPECT_DOUBLE_EQ(member.getTCER(), d->getTCER());
    EXPECT_DOUBLE_EQ(member.getMemberTotalFloorArea(), d->TotalFloorArea);
}

} // namespace
