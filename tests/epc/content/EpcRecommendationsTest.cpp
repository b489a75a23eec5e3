// The EPC recommendations of the improvement sub-dwellings that a whole run of the shared house
// works out: nothing as the automation object, the EPC figures' dwelling recommending what the
// improved dwelling found useful, the turbine only on open terrain, the store of a heat pump's
// separate vessel kept, and nothing taken from the project tree's selection.

#include "epc/content/EpcRecommendations.h"

#include "core/CoreGlobals.h"
#include "epc/content/EpcImprovements.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "tests/epc/content/EpcImprovementRunFixture.h"
#include "tests/sapmodel/project/FakeBuildings.h"

#include <array>
#include <cmath>
#include <functional>

namespace {

// The results land in the sub-dwellings reached through d, such as
// ImprovedDwellingSAP_V99_Dwelling, so a test must call this before it reads them.
void FullRun(TSAP_V99_Dwelling& d) {
    d.RecalcV99(false, false, false, false, false, false, 0);
}

// A snapshot by value of what a run stored for the four measures, slot i belonging to
// kEpcMeasures[i], so that two runs or two dwellings can be compared as a whole.
struct Recommended {
    std::array<bool, 4> useful;
    std::array<double, 4> sap;
    std::array<double, 4> saving;
    std::array<QString, 4> cost;
    // Compares the doubles exactly, without a tolerance: two snapshots are equal only when both
    // runs arrived at the very same figures and cost texts.
    bool operator==(const Recommended&) const = default;
};

Recommended RecommendedOf(TSAP_V99_Dwelling& s) {
    // The bool and double slots start without a value and the loop fills one slot a measure, so
    // kEpcMeasures must have exactly as many entries as these arrays, four.
    Recommended r;
    for (std::size_t i = 0; i < kEpcMeasures.size(); ++i) {
        const EpcMeasureResults m = ResultsOf(s, kEpcMeasures[i]);
        r.useful[i] = m.Useful;
        r.sap[i] = m.ImprovedSAPValue;
        r.saving[i] = m.AnnualCostSaving;
        r.cost[i] = m.IndicativeCost;
    }
    return r;
}

// The house on open terrain, so that all four measures are tried.
std::unique_ptr<TSAP_V99_Dwelling> HouseOnOpenTerrain() {
    auto house = MakeSemiDetachedHouse2012();
    // TheTurbineOnlyOnOpenTerrain shows the rule: with 2 the turbine is tried, with 0 or 1 it is
    // not.
    house->WindTurbineTerrainType = 2;
    return house;
}

} // namespace

// Checks that flags and inputs agree after a run: a useful measure leaves its inputs in the
// improved dwelling, a rejected one has them put back.
TEST_F(EpcImprovementRun, TheImprovedDwellingKeepsItsUsefulMeasures) {
    auto house = HouseOnOpenTerrain();
    FullRun(*house);
    TSAP_V99_Dwelling& s = *house->ImprovedDwellingSAP_V99_Dwelling;

    EXPECT_GT(s.BaseSAPValue, 0);
    EXPECT_GT(s.AnnualTotalCostCurrent, 0);
    // 9 of the 12 outlets are low-energy already.
    EXPECT_FALSE(s.LEL_UsefullImprovement_101);
    // Had the rejected lighting measure stayed in the dwelling, this count would no longer be the
    // house's own 9.
    EXPECT_EQ(s.getAI(IntValue::LowEnergyLightingOutlets), 9);
    // Photovoltaics are always useful, and kept.
    EXPECT_TRUE(s.PhotovoltaicsUsefullImprovement_103);
    EXPECT_EQ(s.PhotovoltaicsPeakkW, 2.5);
    // The text tells which cost table was read: the fixture's "U" row in "$181,283" gives these
    // figures, while the one in "$181,281" would give £5,000 to £8,000.
    EXPECT_EQ(s.IndicativeCost_103, QStringLiteral("£5,500.00 - £8,500.00"));
    // The standard solar system's shower code stays, useful or not.
    EXPECT_EQ(s.getAI(IntValue::ShowerTypes), 3);
    // Either outcome passes, as long as the inputs follow the flag: kept means a collector area of
    // 3 and the 150 litre cylinder raised to 190, rejected means an area of 0 again.
    if (s.SolarWaterHeatingUsefullImprovement_102) {
        EXPECT_EQ(s.SolarPannelArea, 3);
        EXPECT_EQ(s.getAR(RealValue::SolarSecondOrderLossCoefficient), 0.005);
        EXPECT_EQ(s.TankVolumeRealUserEntered, 190);
    } else {
        EXPECT_EQ(s.SolarPannelArea, 0);
    }
    // The turbine is booked with the recalculation's own code and cost table.
    ASSERT_TRUE(s.WindTurbineUsefullImprovement_104);
    // These are the figures of the "V2" row; the "V" row of the other table would give £1,500 to
    // £4,000.
    EXPECT_EQ(s.IndicativeCost_104, QStringLiteral("£15,000.00 - £25,000.00"));
    EXPECT_EQ(s.WindTurbines_NumberOfTurbines, 1);
    // The flags are the rules over the SAP values the runs stored.
    EXPECT_EQ(s.SolarWaterHeatingUsefullImprovement_102,
              SolarWaterHeatingUseful(s.ImprovedSAPValue_102, s.ImprovedSAPValue_101));
    // The turbine is judged by its gain over value 103, the SAP value stored for the
    // photovoltaics, and not over BaseSAPValue.
    EXPECT_EQ(s.WindTurbineUsefullImprovement_104,
              WindTurbineUseful(s.ImprovedSAPValue_104, s.ImprovedSAPValue_103, 0));
    // The actual dwelling itself is not changed.
    EXPECT_EQ(house->PhotovoltaicsPeakkW, 0);
    EXPECT_EQ(house->SolarPannelArea, 0);
}

TEST_F(EpcImprovementRun, TheEpcFiguresDwellingRecommendsTheImprovedDwellingsMeasures) {
    auto house = HouseOnOpenTerrain();
    FullRun(*house);
    TSAP_V99_Dwelling& improved = *house->ImprovedDwellingSAP_V99_Dwelling;
    TSAP_V99_Dwelling& epc = *house->ImprovedEPCCostEmmAndPrimEnergySAP_V99_Dwelling;

    // Only the flags are compared, because the two dwellings are costed at different prices and
    // their savings need not agree.
    EXPECT_EQ(RecommendedOf(epc).useful, RecommendedOf(improved).useful);
    // Its current costs are those of the dwelling at EPC prices.
    const TSAP_V99_Dwelling& atEpcPrices = *house->zEPCCostEmmAndPrimEnergySAP_V99_Dwelling;
    EXPECT_NEAR(epc.AnnualTotalCostCurrent, EPCTotalRunningCost(atEpcPrices, atEpcPrices), 1e-6);
    // Guards the comparison of the flags: if both dwellings had the same current costs, their
    // agreement would not show that the flags carry over between price sets.
    EXPECT_NE(epc.AnnualTotalCostCurrent, improved.AnnualTotalCostCurrent);
    EXPECT_EQ(epc.PhotovoltaicsPeakkW, improved.PhotovoltaicsPeakkW);
}

TEST_F(EpcImprovementRun, TheTurbineOnlyOnOpenTerrain) {
    struct Row {
        int terrain;
        bool tried;
    };
    for (const Row row : {Row{2, true}, Row{1, false}, Row{0, false}}) {
        SCOPED_TRACE(row.terrain);
        // A new house for each terrain, so that no result stored by the previous run can satisfy
        // the checks.
        auto house = MakeSemiDetachedHouse2012();
        house->WindTurbineTerrainType = row.terrain;
        FullRun(*house);
        const TSAP_V99_Dwelling& s = *house->ImprovedDwellingSAP_V99_Dwelling;
        if (row.tried) {
            // Shows that the turbine was calculated, whether or not it proved useful.
            EXPECT_NE(s.ImprovedSAPValue_104, s.ImprovedSAPValue_103);
        } else {
            // An untried turbine takes over SAP value 103, so it shows no gain, but its EI value
            // is 0 and not a copy of the previous one.
            EXPECT_EQ(s.ImprovedSAPValue_104, s.ImprovedSAPValue_103);
            EXPECT_EQ(s.ImprovedEIValue_104, 0);
            EXPECT_FALSE(s.WindTurbineUsefullImprovement_104);
            EXPECT_EQ(s.WindTurbines_NumberOfTurbines, 0);
        }
    }
}

TEST_F(EpcImprovementRun, NoRecommendationsAsTheAutomationObject) {
    // The mode is global state that the run reads for itself, so it has to be set before FullRun.
    gCore.GlobalRunningAsMode = RunningAsModes::id_ComObject;
    auto house = HouseOnOpenTerrain();
    FullRun(*house);
    const TSAP_V99_Dwelling& s = *house->ImprovedDwellingSAP_V99_Dwelling;
    // The results are those the copy of the house gave it.
    EXPECT_EQ(RecommendedOf(*house->ImprovedDwellingSAP_V99_Dwelling), RecommendedOf(*house));
    EXPECT_EQ(s.BaseSAPValue, house->BaseSAPValue);
    // The same house keeps 2.5 kW in TheImprovedDwellingKeepsItsUsefulMeasures; the running mode
    // is the only difference here.
    EXPECT_EQ(s.PhotovoltaicsPeakkW, 0);
    EXPECT_EQ(s.SolarPannelArea, 0);
    EXPECT_EQ(s.LowEnergyLightingFraction, house->LowEnergyLightingFraction);
}

namespace {

// Main system 2 of the house a database heat pump with that hot water vessel (1 integral, 2
// separate), heating the water through the house's boiler-fed cylinder.
void HotWaterFromSecondSystemHeatPump(TSAP_V99_Dwelling& house, int Vessel) {
    house.SetAB(BoolValue::TwoMainHeatingSystems, true);
    house.SetAB(BoolValue::HotWaterFromSecondMainSystem, true);
    house.SetAR(RealValue::MainSystem1Fraction, 0.5);
    // Changes the second system's dwelling in place, so the house must already have one.
    TSAP_V99_Dwelling& second = *house.SecondMainHeatingSAP_V99_Dwelling;
    second.PrimeHeatingGroup = HeatingSystemGroups::id_Wet;
    second.PrimeSubGroupName = QStringLiteral("Heat pumps");
    second.PrimeTypeName = QStringLiteral("Electric Air source heat pump in other cases");
    second.PrimeFuelName = QStringLiteral("Standard tariff");
    second.SourceOfBoilerEff = SourceOfBoilerEffs::id_FromDatabaseSourceOfBoilerEffs;
    // The record is made by hand and not looked up in the product database; HWVessel is the one
    // field the cases vary.
    second.HeatPump2009 = std::make_unique<THeatPump2009>();
    second.HeatPump2009->HWVessel = Vessel;
}

} // namespace

// Calls the solar set-up steps directly, without a run, and so needs neither the heating tables
// nor the fixture's prices and costs.
TEST(EpcSolarStore, EnlargedOrKeptAndSharedOrSeparate) {
    using Source = HotWaterSources;
    // The volume is expected in both the entered and the calculation field. The flag inCalculation
    // is passed to SetUpSolarStore: false for the EPC data, true for the recommendations. It alone
    // turns the separate vessel from 190 litres and shared into 150 litres and a separate solar
    // store.
    struct Row {
        const char* what;
        std::function<void(TSAP_V99_Dwelling&)> change;
        bool inCalculation;
        double volume;
        bool separate;
    };
    const auto none = [](TSAP_V99_Dwelling&) {};
    const Row rows[] = {
        {"the house's 150 litre tank, EPC data", none, false, 190, false},
        {"the house's 150 litre tank, recommendations", none, true, 190, false},
        {"main system 2 a heat pump with a separate vessel",
         [](TSAP_V99_Dwelling& d) { HotWaterFromSecondSystemHeatPump(d, 2); }, true, 150, true},
        {"main system 2 a heat pump with an integral vessel",
         [](TSAP_V99_Dwelling& d) { HotWaterFromSecondSystemHeatPump(d, 1); }, true, 190, true},
        {"the separate vessel in the EPC data of a SAP 2009 dwelling",
         [](TSAP_V99_Dwelling& d) { HotWaterFromSecondSystemHeatPump(d, 2); }, false, 190, false},
        {"a community scheme's store outside the dwelling",
         [](TSAP_V99_Dwelling& d) {
             d.HotWaterSource = Source::id_HotWaterCommunityHeating;
             d.ComunityHeatHotWaterCylInHousez = false;
         },
         false, 150, true},
        {"a micro-CHP or heat pump source without a store",
         [](TSAP_V99_Dwelling& d) {
             d.HotWaterSource = Source::id_HotWaterFromMicroCHPOrDBHeatPump;
             // Both volumes are cleared because the loop has already copied the entered one; the
             // expected 0 shows that a missing store is not raised to 190.
             d.TankVolumeRealUserEntered = 0;
             d.TankVolumeRealToUseInCalculation = 0;
         },
         false, 0, true},
        {"a combination boiler",
         [](TSAP_V99_Dwelling& d) { d.HotWaterSource = Source::id_HotWaterCombiBoiler; }, true, 150,
         true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        auto house = MakeSemiDetachedHouse2012();
        // No run fills the calculation volume here, so it is copied from the entered one, and
        // before the change so that a case can override both.
        house->TankVolumeRealToUseInCalculation = house->TankVolumeRealUserEntered;
        row.change(*house);
        // Taken after the case's change but before the solar system goes in: SetUpSolarStore needs
        // the inputs as they were without it.
        const SavedDwellingInputs saved = SavedDwellingInputs::Of(*house);
        SetStandardSolarSystem(*house);
        SetUpSolarStore(*house, saved.Inputs, row.inCalculation);
        EXPECT_EQ(house->TankVolumeRealUserEntered, row.volume);
        EXPECT_EQ(house->TankVolumeRealToUseInCalculation, row.volume);
        EXPECT_EQ(house->SeparateSolarCylinder, row.separate);
        EXPECT_FALSE(house->SolarPoweredPump);
        // Applies to both vessel types in the recommendations. The addresses are compared, so the
        // hot water must come from the house's own second system and not from a copy.
        if (row.inCalculation && house->getAB(BoolValue::HotWaterFromSecondMainSystem)) {
            EXPECT_EQ(house->ObjectToUseForHotwater,
                      house->SecondMainHeatingSAP_V99_Dwelling.get());
        }
    }
}

TEST(EpcSolarStore, AnEnlargedSharedStoresDeclaredLossIsScaled) {
    auto house = MakeSemiDetachedHouse2012();
    house->TankVolumeRealToUseInCalculation = 150;
    house->UseManuDeclaredHotWaterTankLossFactor = true;
    house->ManuDeclaredHotWaterTankLossFactorUserEntered = 1.5;
    house->ManuDeclaredHotWaterTankLossFactorToUseInCalculation = 1.5;
    const SavedDwellingInputs saved = SavedDwellingInputs::Of(*house);
    SetUpSolarStore(*house, saved.Inputs, false);
    // (190 / 150) x 1.5 x (120 / 190)^(1/3) / (120 / 150)^(1/3); the run takes the entered one.
    const double expected = 190.0 / 150 * 1.5 * std::cbrt(120.0 / 190) / std::cbrt(120.0 / 150);
    // The 120s cancel out, leaving 1.5 x (190 / 150)^(2/3), about 1.756: the loss grows more
    // slowly than the volume.
    EXPECT_NEAR(house->ManuDeclaredHotWaterTankLossFactorToUseInCalculation, expected, 1e-12);
    EXPECT_NEAR(house->ManuDeclaredHotWaterTankLossFactorUserEntered, expected, 1e-12);
}

TEST_F(EpcImprovementRun, HotWaterFromASecondSystemHeatPumpInAWholeRun) {
    auto house = HouseOnOpenTerrain();
    HotWaterFromSecondSystemHeatPump(*house, 2);
    // Without this the run could pass through the ordinary boiler path and the checks below would
    // say nothing about a heat pump.
    ASSERT_TRUE(house->SecondMainHeatingSAP_V99_Dwelling->isHeatPumpFromDatabase());
    FullRun(*house);
    const TSAP_V99_Dwelling& s = *house->ImprovedDwellingSAP_V99_Dwelling;
    // The improved dwelling refers to the second system of the actual house, not to one of its
    // own.
    EXPECT_EQ(s.ObjectToUseForHotwater, house->SecondMainHeatingSAP_V99_Dwelling.get());
    // Holds whether the solar measure is kept or rejected, since a separate vessel's store is not
    // enlarged in either case.
    EXPECT_EQ(s.TankVolumeRealUserEntered, SemiDetachedHouse2012::CylinderVolume);
}

TEST_F(EpcImprovementRun, TheSameRecommendationsWithAnotherDwellingSelected) {
    auto alone = HouseOnOpenTerrain();
    FullRun(*alone);
    // Copied out by value as the yardstick for the second run.
    const Recommended expected = RecommendedOf(*alone->ImprovedDwellingSAP_V99_Dwelling);

    // Another house with two main systems, its second a database heat pump, selected in the tree.
    auto other = HouseOnOpenTerrain();
    other->SetAB(BoolValue::TwoMainHeatingSystems, true);
    other->SetAB(BoolValue::HotWaterFromSecondMainSystem, true);
    // Together with the second system this makes the selected house differ from the calculated
    // one, so that reading the selection by mistake would change the results.
    other->PhotovoltaicsPeakkW = 3;
    ScriptedTreeSelection tree;
    // The pointer is taken before the move, which leaves other empty; afterwards it serves to find
    // the building in the list.
    TBuilding* added = other.get();
    GlobalProject().Buildings->add(QStringLiteral("Other"), std::move(other));
    // The selection counts from one: the building at list index 0 is selected as 1.
    tree.selected = GlobalProject().Buildings->indexOfObject(added) + 1;

    auto house = HouseOnOpenTerrain();
    FullRun(*house);
    EXPECT_EQ(RecommendedOf(*house->ImprovedDwellingSAP_V99_Dwelling), expected);
}
