// The closing stage of a SAP 2009/2012 run: the zero-carbon boxes, the Code for Sustainable Homes
// standard case and level, and what an early-stopped run leaves.

#include "core/CoreGlobals.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sap2012/worksheet/CodeForSustainableHomes.h"
#include "sapmodel/lookups/SapFuelFactors.h"
#include "tests/sap2005/Sap2005ResultsAccess.h"
#include "tests/sap2012/support/Sap2012TestDwelling.h"
#include "tests/sap2012/worksheet/WorksheetStageAccess.h"

#include <gtest/gtest.h>

namespace {

using namespace SemiDetachedHouse2012;

// At 96 m2 the -960 used in the zero-carbon table divides to exactly -10.
constexpr double kFloorArea = 2 * StoreyArea; // 96 m2

// The main heating fields the standard case sets.
void ExpectStandardCaseHeating(const TSAP_V99_Dwelling& d, const char* which) {
    // The same list is checked for the standard case and for its main system 2, so the label is
    // added to each failure to tell the two apart.
    EXPECT_TRUE(d.CHPFuelName.isEmpty()) << which;
    EXPECT_TRUE(d.SecondControlsName.isEmpty()) << which;
    EXPECT_EQ(d.SourceOfBoilerEff, SourceOfBoilerEffs::id_SourceOfBoilerEffsSEDBUK) << which;
    EXPECT_EQ(d.getAI(IntValue::MainBoilerSEDBUKEdition), SEDBUKEditions::SEDBUK2009) << which;
    EXPECT_TRUE(d.DeclaredSEDBUKBoilerIsCondensing) << which;
    // The oil boiler that AddSecondMainSystem sets up has 84 here, so for main system 2 the 88
    // shows that the value was replaced.
    EXPECT_EQ(d.DeclaredSEDBUK, 88) << which;
    EXPECT_FALSE(d.getAB(BoolValue::ModulatingBoiler)) << which;
    EXPECT_FALSE(d.CombiWithLoadCompensator) << which;
    EXPECT_FALSE(d.CombiWithWeatherCompensator) << which;
    EXPECT_TRUE(d.BoilerInterlock) << which;
    EXPECT_EQ(d.PrimeHeatingGroup, HeatingSystemGroups::id_Wet) << which;
    EXPECT_EQ(d.PrimeSubGroupName, QStringLiteral("Gas boilers (including LPG) 1998 or later"))
        << which;
    EXPECT_EQ(d.PrimeTypeName, QStringLiteral("Condensing with automatic ignition")) << which;
    EXPECT_EQ(d.PrimeControlsName, QStringLiteral("Programmer + roomstat + TRVs")) << which;
    EXPECT_EQ(d.PrimeFuelName, QStringLiteral("Gas (mains)")) << which;
    EXPECT_EQ(d.WetHeatingEmitter, WetHeatingEmitters::id_WetEmmitterRadsz) << which;
    EXPECT_EQ(d.zFlueTypeV98, FlueTypesV98::id_RoomSealedFlueType) << which;
    EXPECT_TRUE(d.SEDBUKFannedFlue) << which;
    EXPECT_FALSE(d.isHETASPrimSolidFuelRoomHeater) << which;
    EXPECT_TRUE(d.PumpInHeatedSpace) << which;
}

// An oil boiler as main system 2 of the actual dwelling, heating 40 % of the space.
void AddSecondMainSystem(TSAP_V99_Dwelling& d) {
    d.SetAB(BoolValue::TwoMainHeatingSystems, true);
    // System 1 takes 0.6 of the space heating, which leaves 0.4 for system 2.
    d.SetAR(RealValue::MainSystem1Fraction, 0.6);
    TSAP_V99_Dwelling& second = *d.SecondMainHeatingSAP_V99_Dwelling;
    // The house data goes in first and the oil boiler is written over it, so that the boiler's
    // values are the ones that stand.
    FillSemiDetachedHouse2012(second);
    second.PrimeSubGroupName = QStringLiteral("Oil boilers");
    second.PrimeTypeName = QStringLiteral("Condensing");
    second.PrimeFuelName = QStringLiteral("Heating oil");
    second.DeclaredSEDBUK = 84;
}

} // namespace

// Sets the inputs by hand on an empty dwelling and runs the zero-carbon step alone. The expected
// sums are worked out again from the row, so a failure points at this step and not at an earlier
// stage.
TEST(ClosingStage, ZeroCarbonBoxes) {
    const double displaced = DisplacedElectricityEmissionFactorV99(992);
    struct Row {
        const char* what;
        // The heat loss parameter passes at 0.8 and 0.7 but not at 1.0. The DER passes at 0 and at
        // -1 but not at 2, so zero itself counts as good enough.
        double der, l14, l16, box373, beforeZeroing, forZC5, zcBox6, hlp;
        double zc5;
        bool hlpOK, derOK, netOK;
    };
    const Row rows[] = {
        // ZC4 = 2 + 1.5 + 0.5 = 4; ZC7 = -10 x displaced.
        {"ordinary", 2, 1.5, 0.5, 10, 0, 0, 10, 1.0, 0, false, false, 4 - 10 * displaced <= 0},
        // A zeroed community scheme: ZC5 = -960 / 96 = -10.
        {"zeroed scheme", 0, 1.5, 0.5, 0, -500, -960, 0, 0.8, -10, true, true, true},
        // (373) not zeroed: no ZC5.
        {"scheme kept", -1, 1.5, 0.5, -500, -500, -960, 0, 0.7, 0, true, true, false},
    };
    for (const Row& row : rows) {
        auto d = MakeEmptyDwellingAtVersion(992);
        d->TotalFloorArea = kFloorArea;
        d->Box[273] = row.der;
        d->EquL14 = row.l14;
        d->EquL16 = row.l16;
        d->Box[373] = row.box373;
        d->SpaceAndWaterEmmsionBeforeZeroing = row.beforeZeroing;
        d->SpaceAndWaterEmmsionForZC5BeforeZeroing = row.forZC5;
        d->ZCBox6 = row.zcBox6;
        d->Box[40] = row.hlp;
        Sap2012WorksheetTestAccess::ZeroCarbonBoxes(*d);
        const double zc4 = row.der + row.l14 + row.l16;
        // With box 6 at 0 this gives negative zero, which compares equal to 0.
        const double zc7 = -row.zcBox6 * displaced;
        EXPECT_EQ(d->ZCBoxes[1], row.der) << row.what;
        EXPECT_EQ(d->ZCBoxes[2], row.l14) << row.what;
        EXPECT_EQ(d->ZCBoxes[3], row.l16) << row.what;
        // Boxes that hold a sum or a product are compared with a tolerance for rounding; those
        // that carry an input over unchanged must match exactly.
        EXPECT_DOUBLE_EQ(d->ZCBoxes[4], zc4) << row.what;
        EXPECT_DOUBLE_EQ(d->ZCBoxes[5], row.zc5) << row.what;
        EXPECT_EQ(d->ZCBoxes[6], row.zcBox6) << row.what;
        EXPECT_DOUBLE_EQ(d->ZCBoxes[7], zc7) << row.what;
        EXPECT_DOUBLE_EQ(d->ZCBoxes[8], zc4 + row.zc5 + zc7) << row.what;
        EXPECT_EQ(d->IsZeroCarbonDwellingHLPOK, row.hlpOK) << row.what;
        EXPECT_EQ(d->IsZeroCarbonDwellingDEROK, row.derOK) << row.what;
        EXPECT_EQ(d->IsZeroCarbonDwellingNETCO2OK, row.netOK) << row.what;
        EXPECT_EQ(d->IsZeroCarbonDwelling, row.hlpOK && row.derOK && row.netOK) << row.what;
        EXPECT_DOUBLE_EQ(d->CSHActualCaseCO2Emmisions, d->ZCBoxes[8]) << row.what;
    }
}

TEST(ClosingStage, AnEarlyStoppedDwellingIsNeverZeroCarbonAndHasNoCodeLevel) {
    // This is a global, and it stays set for tests that run later in the same process.
    gCore.GlobalStartupComplete = true;
    auto d = MakeSemiDetachedHouse2012();
    // Without a main heating group the run stops early, which is the state this test needs.
    d->PrimeHeatingGroup = HeatingSystemGroups::id_UndefinedHeatingSystemGroup;
    // The standard case and the payback are both asked for, so their absence below comes from the
    // early stop and not from a switch that was off.
    d->CreateCSHObjects = true;
    d->SetAB(BoolValue::PaybackCalculation, true);
    d->RecalcV99(false, false, false, false, false, false, 0);
    // The cleared results give a DER of 0, which must not make it zero carbon.
    EXPECT_EQ(d->Box[273], 0);
    EXPECT_FALSE(d->IsZeroCarbonDwelling);
    EXPECT_FALSE(d->IsZeroCarbonDwellingDEROK);
    EXPECT_FALSE(d->IsZeroCarbonDwellingNETCO2OK);
    // The extra parentheses keep the macro from splitting its arguments at the commas of the
    // template list. The expected array is value-initialised, so boxes 1 to 8 must all be 0.
    EXPECT_EQ(d->ZCBoxes, (IndexedArray<double, 1, 8>{}));
    EXPECT_EQ(d->getAI(IntValue::CSHLevel), -1);
    EXPECT_TRUE(d->getAS(StringValue::CSHReductionText).isEmpty());
    EXPECT_TRUE(d->getAS(StringValue::CSHLevelText).isEmpty());
    // No standard case and no payback are worked out.
    EXPECT_EQ(d->CSHStandardCaseActual_V99_Dwelling->TotalFloorArea, 0);
    // A completed run with payback gives 300 here, as the payback test shows.
    EXPECT_EQ(d->AssesmentPeriodMonths, 0);
    // The input checks still say what is missing.
    EXPECT_FALSE(d->AnomalyLines.isEmpty());
}

// The actual dwelling is first given values that the standard case must not keep. The checks
// afterwards therefore prove that a field was reset, not that it was empty from the start.
TEST(ClosingStage, StandardCaseSetUp) {
    auto actual = MakeSemiDetachedHouse2012();
    AddSecondMainSystem(*actual);
    actual->CHPFuelName = QStringLiteral("Heat from boilers - mains gas");
    // A combi boiler has to turn into a hot water tank in the standard case.
    actual->HotWaterSource = HotWaterSources::id_HotWaterCombiBoiler;
    actual->SolarPannelArea = 3;
    actual->SetAB(BoolValue::WWHRSPresent, true);
    actual->SetAB(BoolValue::FGHRSPresent, true);
    actual->SetAB(BoolValue::HotWaterFromSecondMainSystem, true);
    actual->SetAB(BoolValue::HotWaterFromSecondaryHeating, true);
    actual->AltTechEnergySaved = 100;
    actual->AltTechEnergyUsed = 10;
    actual->SetAS(StringValue::AppendixQRows, QStringLiteral("a row"));
    actual->PhotovoltaicsPeakkW = 2;
    actual->SetAR(RealValue::PV2PeakPower, 1);
    actual->SetAR(RealValue::PV3PeakPower, 1);
    actual->SetAR(RealValue::FGHRSPVPeakPower, 0.5);
    actual->WindTurbines_NumberOfTurbines = 1;
    actual->isHETASSecondSolidFuelRoomHeater = true;
    actual->SecondHeatingUseManuSEDBUK = true;
    actual->ManuDeclaredHotWaterTankLossFactorUserEntered = 1.2;

    TSAP_V99_Dwelling& s = *actual->CSHStandardCaseActual_V99_Dwelling;
    // The order matters: the target is cleared, then takes a copy of the actual dwelling, and only
    // then gets the standard values. A copy made after the set-up would bring the actual
    // dwelling's values back.
    s.ClearElements();
    s.Clone(*actual, true);
    SetUpStandardCase(*actual, s);

    ExpectStandardCaseHeating(s, "standard case");
    ExpectStandardCaseHeating(*s.SecondMainHeatingSAP_V99_Dwelling, "its main system 2");
    // The actual dwelling's own main system 2 is not touched.
    EXPECT_EQ(actual->SecondMainHeatingSAP_V99_Dwelling->PrimeFuelName,
              QStringLiteral("Heating oil"));
    EXPECT_FALSE(s.isHETASSecondSolidFuelRoomHeater);
    // The shared house has a secondary heater, so the standard case gets an electric one in its
    // place. The last part of this test covers a house without one.
    EXPECT_EQ(s.SecondHeatingGroup, HeatingSystemGroups::id_Room);
    EXPECT_EQ(s.SecondSubGroupName, QStringLiteral("Electric (direct acting)"));
    EXPECT_EQ(s.SecondTypeName, QStringLiteral("Panel, convector or radiant heaters"));
    EXPECT_EQ(s.SecondFuelName, QStringLiteral("Standard tariff"));
    EXPECT_FALSE(s.SecondHeatingUseManuSEDBUK);
    EXPECT_EQ(s.HotWaterSource, HotWaterSources::id_HotWaterTank);
    EXPECT_EQ(s.TankVolumeRealUserEntered, 150);
    EXPECT_EQ(s.HotWaterTankInsulationType, Jackets::id_Foam);
    EXPECT_EQ(s.HotWaterTankInsulationThickness, 35);
    EXPECT_EQ(s.TankHeater, HotWaterHeatings::id_BoilerFeedz);
    EXPECT_TRUE(s.InsulatedPrimary);
    EXPECT_TRUE(s.PrimaryNoMoreThan1500mmlong);
    EXPECT_TRUE(s.zCylinderStat);
    EXPECT_TRUE(s.CylinderInHeatedSpace);
    EXPECT_TRUE(s.SeperateTimerForDHW);
    EXPECT_EQ(s.ManuDeclaredHotWaterTankLossFactorUserEntered, 0);
    EXPECT_FALSE(s.getAB(BoolValue::HotWaterFromSecondMainSystem));
    EXPECT_FALSE(s.getAB(BoolValue::HotWaterFromSecondaryHeating));
    EXPECT_EQ(s.SolarPannelArea, 0);
    EXPECT_FALSE(s.SeparateSolarCylinder);
    EXPECT_FALSE(s.getAB(BoolValue::WWHRSPresent));
    EXPECT_FALSE(s.getAB(BoolValue::FGHRSPresent));
    EXPECT_EQ(s.AltTechEnergySaved, 0);
    EXPECT_EQ(s.AltTechEnergyUsed, 0);
    EXPECT_TRUE(s.getAS(StringValue::AppendixQRows).isEmpty());
    EXPECT_EQ(s.PhotovoltaicsPeakkW, 0);
    EXPECT_EQ(s.getAR(RealValue::PV2PeakPower), 0);
    EXPECT_EQ(s.getAR(RealValue::PV3PeakPower), 0);
    EXPECT_EQ(s.getAR(RealValue::FGHRSPVPeakPower), 0);
    EXPECT_EQ(s.WindTurbines_NumberOfTurbines, 0);

    // Without a secondary heater in the actual dwelling none is given.
    auto noSecondary = MakeSemiDetachedHouse2012();
    // Both the group and the sub-group name are emptied, and both must still be empty after the
    // set-up.
    noSecondary->SecondHeatingGroup = HeatingSystemGroups::id_UndefinedHeatingSystemGroup;
    noSecondary->SecondSubGroupName.clear();
    TSAP_V99_Dwelling& s2 = *noSecondary->CSHStandardCaseActual_V99_Dwelling;
    s2.ClearElements();
    s2.Clone(*noSecondary, true);
    SetUpStandardCase(*noSecondary, s2);
    EXPECT_EQ(s2.SecondHeatingGroup, HeatingSystemGroups::id_UndefinedHeatingSystemGroup);
    EXPECT_TRUE(s2.SecondSubGroupName.isEmpty());
}

// Goes through a whole run instead of calling the set-up directly, to show that the standard case
// is calculated with its own main system 2 and not with the actual dwelling's oil boiler.
TEST(ClosingStage, StandardCaseRunUsesItsOwnSecondMainSystem) {
    auto d = MakeSemiDetachedHouse2012();
    AddSecondMainSystem(*d);
    d->CreateCSHObjects = true;
    d->RecalcV99(true, false, false, false, false, false, 0);
    TSAP_V99_Dwelling& s = *d->CSHStandardCaseActual_V99_Dwelling;
    EXPECT_EQ(s.TotalFloorArea, kFloorArea);
    // The switch is on in the actual dwelling but off in its standard case, so the standard case
    // does not ask for a further one of its own.
    EXPECT_FALSE(s.CreateCSHObjects);
    TSAP_V99_Dwelling* ownSecond = s.SecondMainHeatingSAP_V99_Dwelling.get();
    // This is a comparison of addresses. A pointer carried over from the actual dwelling would
    // still lead to the oil boiler, even if the fields looked right.
    EXPECT_EQ(s.SecondMainHeatingSystemObjectToUse, ownSecond);
    EXPECT_EQ(ownSecond->PrimeFuelName, QStringLiteral("Gas (mains)"));
    // It was calculated for this run: its floor area is the house's.
    EXPECT_EQ(ownSecond->TotalFloorArea, kFloorArea);
    EXPECT_EQ(d->SecondMainHeatingSAP_V99_Dwelling->PrimeFuelName, QStringLiteral("Heating oil"));
    // The standard case's figure is its own box 8, just as the actual dwelling's figure is box 8
    // in the zero-carbon test.
    EXPECT_DOUBLE_EQ(d->CSHStandardCaseCO2Emmisions, s.ZCBoxes[8]);
    // The standard case's zero-carbon boxes are its own: its DER and the gains of the house.
    EXPECT_EQ(s.ZCBoxes[1], s.Box[273]);
    EXPECT_EQ(s.ZCBoxes[2], s.EquL14);
    // The actual dwelling's Code figures come last.
    EXPECT_EQ(d->getAS(StringValue::CSHReductionText), d->getCSHReductionStr(true));
    EXPECT_EQ(d->getAI(IntValue::CSHLevel), d->getCSHLevelInt());
}

TEST(ClosingStage, PaybackOfTheSharedHouseWithPhotovoltaics) {
    auto d = MakeSemiDetachedHouse2012();
    d->SetAB(BoolValue::PaybackCalculation, true);
    d->PhotovoltaicsPeakkW = 2;
    d->PVPitch = SolarPannelPitchs::id_30SolarPannelPitch;
    d->PVDirection = SolarTankDirections::id_SouthSolarTankDirection;
    d->PVOvershading = 3;
    // An assessment period of 0 years is replaced by 25 during the run, as checked below.
    d->SetAR(RealValue::PaybackAssessmentYears, 0);
    d->RecalcV99(true, false, false, false, false, false, 0);
    // The photovoltaic output of the run: (100 - losses) / 100 x 2 kWp x radiation x overshading.
    const double losses = d->getAR(RealValue::PVSystemLossPercent);
    const double output = (100 - losses) / 100 * 2 * d->HBoxes5ForPV * d->HBoxes6ForPV;
    EXPECT_DOUBLE_EQ(d->TotalSystemOutputPV, output);
    EXPECT_DOUBLE_EQ(d->TotalSystemOutput, output + d->EWind);
    // 25 years x 12 months = 300.
    EXPECT_EQ(d->AssesmentPeriodMonths, 300);
    EXPECT_EQ(d->getAR(RealValue::PaybackAssessmentYears), 25);
    // One entry more than the 300 months: index 0 comes before the first month, whose income is at
    // index 1.
    EXPECT_EQ(d->FeedinIncome.size(), 301u);
    // SAP 2012 spreads the year by month length: January 31 / 365 of it.
    EXPECT_DOUBLE_EQ(d->EnergyGeneratedForMonth[0], output * 31 / 365);
    // Wind output is spread evenly over twelve months, while the photovoltaic part goes by days.
    // With 1200 from photovoltaics and no wind, January gets 1200 x 31 / 365, about 101.9.
    const double g1 = output * 31 / 365 + d->EWind / 12;
    EXPECT_DOUBLE_EQ(d->FeedinIncome[1], g1 * d->getAR(RealValue::PaybackFeedInTariff) / 100);
}

TEST(ClosingStage, CodeLevelFromTheReduction) {
    // Scotland under SAP 2009: the TER is Target_Ch + zTarget_Cl = 100 and the DER the dwelling's
    // own, so the reduction is 100 - DER.
    struct Row {
        double der;
        bool zeroCarbon;
        // The level does not rise with every credit: 3 to 8 credits all give level 4, 9 give level
        // 5, and 10 need the zero-carbon flag and give level 6. Fewer than 3 give -1, which stands
        // for no level.
        int credits, level;
    };
    // The DERs keep the reductions away from whole numbers, which binary division can put a hair
    // below.
    const Row rows[] = {
        {0, false, 9, 5},     {0, true, 10, 6},     {15.5, false, 8, 4}, {29.5, false, 7, 4},
        {55.5, false, 5, 4},  {56.1, false, 4, 4},  {80.5, false, 3, 4}, {81.5, false, 2, -1},
        {93.5, false, 1, -1}, {94.1, false, 0, -1}, {120, false, 0, -1},
    };
    for (const Row& row : rows) {
        auto d = MakeEmptyDwellingAtVersion(991);
        d->Country = Countries::id_Scotland;
        // The results are put in by hand below and no run is made, so the dwelling is marked as up
        // to date.
        d->NeedsRecalc = false;
        // A target of 100 + 0 makes the reduction in percent the same number as 100 minus the DER.
        d->Target_Ch = 100;
        d->zTarget_Cl = 0;
        Sap2005DwellingResultsAccess::SetResults(*d, 0, row.der);
        // At a DER of 0 this flag alone separates 9 credits from 10.
        d->IsZeroCarbonDwelling = row.zeroCarbon;
        EXPECT_EQ(d->getCSHCredits(), row.credits) << row.der;
        EXPECT_EQ(d->getCSHLevelInt(), row.level) << row.der;
    }
}
