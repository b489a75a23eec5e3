// The frame of a SAP 2009/2012 worksheet run over the shared SAP 2012 test dwelling: limits,
// start values and resets, the early stop, the nested run of main system 2, the rebuilt lists,
// the postcode climate and a run's independence from what was calculated before and from the
// project tree's selection.

#include "core/CoreGlobals.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/SapModelGlobals.h"
#include "sapmodel/community/HeatSourceRows.h"
#include "sapmodel/lookups/SapFuelSearches.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "tests/sap2005/support/InputsWrittenByRuns.h"
#include "tests/sap2012/support/Sap2012TestDwelling.h"
#include "tests/sap2012/worksheet/WorksheetStageAccess.h"
#include "tests/sapmodel/project/FakeBuildings.h"
#include "tests/support/ScriptedUserInteraction.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using Kind = V98SAPTypes;

// A run as the result getters start it: every argument false or 0.
void Recalc(TSAP_V99_Dwelling& d, bool First = false, bool ForRHI = false) {
    d.RecalcV99(First, false, false, ForRHI, false, false, 0);
}

// The results a run leaves, compared as a whole: the boxes, the whole worksheet state and the
// dwelling's own fields the run writes, with the program-wide limits it sets.
struct RunResults {
    IndexedArray<double, 7, 409> Box;
    Sap2012WorksheetState State;
    double SecondFraction, PrimeResponc, PrimeWaterEff, SecondWaterEff, TankVolume, LossFactor;
    int PrimeControl, SecondControl, PrimTable4HeatingType, ScotishPackage;
    bool ChecklistLELFail;
    double Limits[6];
    RunProblems Problems;

    bool operator==(const RunResults&) const = default;
};

RunResults ResultsOf(const TSAP_V99_Dwelling& d) {
    return {d.Box,
            static_cast<const Sap2012WorksheetState&>(d),
            d.SecondFraction,
            d.PrimeResponc,
            d.PrimeWaterEff,
            d.SecondWaterEff,
            d.TankVolumeRealToUseInCalculation,
            d.ManuDeclaredHotWaterTankLossFactorToUseInCalculation,
            d.PrimeControl,
            d.SecondControl,
            d.PrimTable4HeatingType,
            d.ScotishPackage,
            d.ChecklistLELFail,
            {gSapModel.GlobalAverageWallUvalueLimit, gSapModel.GlobalAverageRoofUvalueLimit,
             gSapModel.GlobalAverageFloorUvalueLimit, gSapModel.GlobalAverageWindowUvalueLimit,
             gSapModel.CurtainWallUvalueLimit, gSapModel.CurtainWallHighestUvalueLimit},
            d.getRunProblems()};
}

// Values a previous run could have left behind.
void LeaveStaleResults(TSAP_V99_Dwelling& d) {
    d.Box.fill(7);
    d.Monthly.BoxG10.fill(3);
    d.Monthly.ExtTemperatures.fill(-2);
    d.SecondFraction = 0.5;
    d.NeedsRecalc = true;
    d.MainFuel.OffPeak = V98FuelIDs::id_BulkLPGPropaneOrButane_V98FuelID;
}

} // namespace

TEST(Sap2012WorksheetFrame, LimitingUvaluesFollowTheCountryAndVersionOfEachRun) {
    struct Row {
        Countries country;
        int version;
        double wall, roof, floor, window, curtainWall, singleCurtainWall;
    };
    // Scotland first, so that each later row shows nothing is kept from the run before.
    const Row rows[] = {
        {Countries::id_Scotland, 992, 0.22, 0.15, 0.18, 1.6, 1.6, 3.3},
        {Countries::id_England, 992, 0.30, 0.20, 0.25, 2.0, 2.2, 2.2},
        {Countries::id_Scotland, 991, 0.25, 0.18, 0.20, 1.8, 1.8, 3.3},
        {Countries::id_Wales, 992, 0.21, 0.15, 0.18, 1.6, 2.2, 2.2},
        {Countries::id_Scotland, 990, 0.25, 0.18, 0.20, 1.8, 1.8, 3.3},
        {Countries::id_NortherIreland, 990, 0.30, 0.20, 0.25, 2.0, 2.2, 2.2},
    };
    auto d = MakeSemiDetachedHouse2012();
    for (const Row& row : rows) {
        d->Country = row.country;
        d->SetSAPVersion(row.version);
        Recalc(*d);
        const auto where = testing::Message()
                           << static_cast<int>(row.country) << " " << row.version;
        EXPECT_EQ(gSapModel.GlobalAverageWallUvalueLimit, row.wall) << where;
        EXPECT_EQ(gSapModel.GlobalAverageRoofUvalueLimit, row.roof) << where;
        EXPECT_EQ(gSapModel.GlobalAverageFloorUvalueLimit, row.floor) << where;
        EXPECT_EQ(gSapModel.GlobalAverageWindowUvalueLimit, row.window) << where;
        EXPECT_EQ(gSapModel.CurtainWallUvalueLimit, row.curtainWall) << where;
        EXPECT_EQ(gSapModel.CurtainWallHighestUvalueLimit, row.singleCurtainWall) << where;
    }
}

TEST(Sap2012WorksheetFrame, EarlyStopOnlyForAnActualDwellingWithoutHeatingAfterStartUp) {
    struct Row {
        const char* what;
        bool startupComplete, first, suppressed, actual, heating, stops;
    };
    const Row rows[] = {
        {"after start-up, no heating", true, false, false, true, false, true},
        {"during start-up", false, false, false, true, false, false},
        {"as a first run", true, true, false, true, false, false},
        {"with messages suppressed", true, false, true, true, false, false},
        {"a ratings dwelling", true, false, false, false, false, false},
        {"with heating", true, false, false, true, true, false},
    };
    for (const Row& row : rows) {
        gCore.GlobalStartupComplete = row.startupComplete;
        TSAP_V99_Dwelling d(row.actual ? Kind::ActualDER_V98SAPTypes : Kind::Ratings_V98SAPTypes);
        FillSemiDetachedHouse2012(d);
        if (!row.heating)
            d.PrimeHeatingGroup = HeatingSystemGroups::id_UndefinedHeatingSystemGroup;
        LeaveStaleResults(d);
        {
            SuppressMessagesGuard guard(row.suppressed);
            Recalc(d, row.first);
        }
        // The heating preparation names the main fuel; a stopped run leaves it cleared.
        const V98FuelIDs calculatedFuel = V98FuelIDs::id_GasMains_V98FuelID;
        EXPECT_EQ(d.MainFuel.OffPeak == calculatedFuel, !row.stops) << row.what;
        // A stopped run leaves only the cleared results; a full one fills the boxes.
        EXPECT_EQ(d.Box == (IndexedArray<double, 7, 409>{}), row.stops) << row.what;
        EXPECT_EQ(d.Monthly == Sap2012MonthlyBoxes{}, row.stops) << row.what;
        EXPECT_FALSE(d.NeedsRecalc) << row.what;
        // The stop is silent: the validation reports the missing heating.
        EXPECT_TRUE(TestUser().messageTexts().isEmpty()) << row.what;
    }
}

TEST(Sap2012WorksheetFrame, TheRegionalClimateSwitchFollowsEachRun) {
    auto d = MakeSemiDetachedHouse2012();
    // The Code standard case, run last with every argument false, would set the switch back.
    d->CreateCSHObjects = false;
    for (bool forRHI : {true, false, true}) {
        Recalc(*d, false, forRHI);
        EXPECT_EQ(gSapModel.GlobalRegionalClimate, forRHI);
    }
}

TEST(Sap2012WorksheetFrame, MainSystemTwoIsCalculatedFirstAndNeverStoppedEarly) {
    gCore.GlobalStartupComplete = true;
    auto d = MakeSemiDetachedHouse2012();
    d->SetSAPVersion(991);
    TSAP_V99_Dwelling& second = *d->SecondMainHeatingSAP_V99_Dwelling;
    second.PrimeFuelName = QStringLiteral("Heating oil");
    second.NeedsRecalc = true;
    Recalc(*d);
    EXPECT_EQ(second.getSAPVersion(), 991);
    EXPECT_FALSE(second.NeedsRecalc);
    EXPECT_EQ(second.MainFuel.OffPeak, V98FuelIDs::id_HeatingOil_V98FuelID);
}

TEST(Sap2012WorksheetFrame, StartValuesAndResets) {
    auto d = MakeSemiDetachedHouse2012();
    LeaveStaleResults(*d);
    d->SetAR(RealValue::MainSystem1Fraction, 0.6);
    d->SetAR(RealValue::PV2AnnualSolarRadiation, 950);
    d->SetAI(IntValue::CSHLevel, 4);
    d->OverheatingBuildingRegionz = 3;
    d->LowEnergyLightingFraction = 0.74;
    d->HotWaterSource = HotWaterSources::id_HotWaterCombiBoiler;
    d->zCylinderStat = false;
    Recalc(*d);
    EXPECT_EQ(d->getAR(RealValue::MainSystem1Fraction), 1); // one main system
    EXPECT_EQ(d->getAR(RealValue::PV2AnnualSolarRadiation), 0);
    EXPECT_EQ(d->getAI(IntValue::CSHLevel), -1);
    // The summer region of the run is the dwelling's location; the entered region stays.
    EXPECT_EQ(d->OverheatingBuildingRegionzToUseInCalculation, d->LocationInCountry);
    EXPECT_EQ(d->OverheatingBuildingRegionz, 3);
    EXPECT_TRUE(d->ChecklistLELFail);
    // A combi counts as having a cylinder thermostat; the entered input stays.
    EXPECT_TRUE(d->zCylinderStatToUseInCalculation);
    EXPECT_FALSE(d->zCylinderStat);

    d->SetAB(BoolValue::TwoMainHeatingSystems, true);
    d->SetAR(RealValue::MainSystem1Fraction, 0.6);
    d->LowEnergyLightingFraction = 0.75;
    Recalc(*d);
    EXPECT_EQ(d->getAR(RealValue::MainSystem1Fraction), 0.6);
    EXPECT_FALSE(d->ChecklistLELFail);
}

TEST(Sap2012WorksheetFrame, AnActualDwellingHandsItsFlagAndVersionToItsSubDwellings) {
    auto d = MakeSemiDetachedHouse2012();
    d->SAP_981 = true;
    d->SetSAPVersion(991);
    Recalc(*d);
    for (int kind = 1; kind <= 10; ++kind)
        EXPECT_TRUE(d->SubDwelling(kind)->SAP_981) << kind;
    EXPECT_EQ(d->TargetSAP_V99_Dwelling2->getSAPVersion(), 991);
}

TEST(Sap2012WorksheetFrame, ListsAreRebuiltFromTheirStoredRowsInTheCurrentLayout) {
    auto d = MakeSemiDetachedHouse2012();
    // A technology row and a heat-source row of older projects, and one of the current layout.
    const QString oldTechnology = QStringLiteral("Heat recovery|120|1|0|1");
    const QString oldSource = QStringLiteral("0.0000|85.0000|1.0000|2|1");
    const QString source = QStringLiteral("0.0000|90.0000|0.5000|2|1|0.0000|0.0000|");
    d->SetAS(StringValue::AppendixQRows, oldTechnology);
    d->SetAS(StringValue::HeatNetworkSources, oldSource + QChar(0x00AC) + source);
    d->SetAS(StringValue::DHWOnlyHeatNetworkSources, QString());
    d->AdditionalStandingChargesCollection.add(QStringLiteral("Off-peak tariff"));
    for (int run = 0; run < 2; ++run) {
        Recalc(*d);
        ASSERT_EQ(d->AppendixQCollection.count(), 1);
        // The stored row in the current layout, with the twelve fields the costs append once.
        const QString row = d->AppendixQCollection.key(0);
        const QString upgraded = UpgradeAltTechRow(oldTechnology) + QLatin1Char('|');
        EXPECT_TRUE(row.startsWith(upgraded)) << run;
        EXPECT_EQ(row.mid(upgraded.size()).split(QLatin1Char('|')).size(), 12) << run;
        ASSERT_EQ(d->CommunityHeatingHeatSourceCollection.count(), 2) << run;
        EXPECT_TRUE(
            d->CommunityHeatingHeatSourceCollection.contains(UpgradeHeatSourceRow(oldSource)));
        EXPECT_TRUE(d->CommunityHeatingHeatSourceCollection.contains(source));
        EXPECT_EQ(d->DHWOnlyCommunityHeatingHeatSourceCollection.count(), 0);
        // Only the run's own standing-charge fuels: the house's mains gas.
        EXPECT_EQ(d->AdditionalStandingChargesCollection.count(), 1) << run;
        EXPECT_TRUE(d->AdditionalStandingChargesCollection.contains(QStringLiteral("1"))) << run;
    }
}

TEST(Sap2012WorksheetFrame, CommunityHeatSourcesKeepTheOrderTheyWereEnteredIn) {
    // The boilers entered before a heat pump stay the first source, although their row sorts
    // after it as text; the per-source boxes follow this order.
    auto d = MakeSemiDetachedHouse2012();
    const QString boilers = QStringLiteral("0.0000|86.0000|0.6000|0|29|0.0000|0.0000|");
    const QString heatPump = QStringLiteral("0.0000|300.0000|0.4000|1|31|0.0000|0.0000|");
    d->SetAS(StringValue::HeatNetworkSources, boilers + QChar(0x00AC) + heatPump);
    d->SetAS(StringValue::DHWOnlyHeatNetworkSources, boilers + QChar(0x00AC) + heatPump);
    Recalc(*d);
    for (const StringList<>* list : {&d->CommunityHeatingHeatSourceCollection,
                                     &d->DHWOnlyCommunityHeatingHeatSourceCollection}) {
        ASSERT_EQ(list->count(), 2);
        EXPECT_TRUE(list->key(0).startsWith(boilers)) << list->key(0).toStdString();
        EXPECT_TRUE(list->key(1).startsWith(heatPump)) << list->key(1).toStdString();
    }
}

TEST(Sap2012WorksheetFrame, AHeatDemandRunOfSAP2012WithoutAPostcodeRowIsAProblem) {
    struct Row {
        Kind kind;
        int version;
        bool problem;
    };
    const Row rows[] = {
        {Kind::HeatDemand_V98_SAPTypes, 992, true},
        {Kind::EPCCostEmmAndPrimEnergy_V98_SAPType, 992, true},
        {Kind::ImprovedEPCCostEmmAndPrimEnergy_V98SAPType, 992, true},
        {Kind::HeatDemand_V98_SAPTypes, 991, false},
        {Kind::Ratings_V98SAPTypes, 992, false},
    };
    // No product database is loaded, so no postcode has a climate row.
    for (const Row& row : rows) {
        TSAP_V99_Dwelling d(row.kind);
        FillSemiDetachedHouse2012(d);
        d.SetSAPVersion(row.version);
        Recalc(d);
        // Without the shipped heating tables the run has problems of its heating rows too.
        RunProblems problems;
        for (const RunProblem& problem : d.getRunProblems())
            if (problem.Subject == RunProblemSubject::PostcodeWithoutClimate)
                problems.push_back(problem);
        ASSERT_EQ(problems.size(), row.problem ? 1u : 0u) << static_cast<int>(row.kind);
        if (row.problem) {
            EXPECT_EQ(problems[0].DwellingKind, row.kind);
            EXPECT_TRUE(problems[0].What.contains(QStringLiteral("HM4 2QT")))
                << problems[0].What.toStdString();
        }
        EXPECT_EQ(d.ATable171PostcodeRegion2012, nullptr);
    }
}

TEST(Sap2012WorksheetFrame, ARunDependsOnlyOnItsDwelling) {
    auto d = MakeSemiDetachedHouse2012();
    Recalc(*d);
    const RunResults first = ResultsOf(*d);
    Recalc(*d);
    EXPECT_EQ(ResultsOf(*d), first);

    // A Scottish dwelling of another version with a combi, calculated in between.
    auto other = MakeSemiDetachedHouse2012();
    other->Country = Countries::id_Scotland;
    other->SetSAPVersion(990);
    other->HotWaterSource = HotWaterSources::id_HotWaterCombiBoiler;
    other->CombiBoilerType = CombiBoilerTypes::id_CombiBoilerTypeInstantCombi;
    Recalc(*other, false, true);
    LeaveStaleResults(*d);
    Recalc(*d);
    EXPECT_EQ(ResultsOf(*d), first);
}

TEST(Sap2012WorksheetFrame, TheTreeSelectionNeverChangesARun) {
    auto owned = MakeSemiDetachedHouse2012();
    TSAP_V99_Dwelling& d = *owned;
    GlobalProject().Buildings->add(QStringLiteral("House"), std::move(owned));
    // Another dwelling of the project, which a run that read the selection would calculate
    // differently: Scottish, SAP 2009, another flag, a combi and no secondary heating.
    auto other = MakeSemiDetachedHouse2012();
    other->Country = Countries::id_Scotland;
    other->SetSAPVersion(990);
    other->SAP_981 = false;
    other->HotWaterSource = HotWaterSources::id_HotWaterCombiBoiler;
    other->CombiBoilerType = CombiBoilerTypes::id_CombiBoilerTypeInstantCombi;
    other->SecondHeatingGroup = HeatingSystemGroups::id_UndefinedHeatingSystemGroup;
    const TSAP_V99_Dwelling* otherDwelling = other.get();
    GlobalProject().Buildings->add(QStringLiteral("Other house"), std::move(other));
    const auto nodeOf = [](const TSAP_V99_Dwelling* Dwelling) {
        return GlobalProject().Buildings->indexOfObject(Dwelling) + 1;
    };

    // The run of the dwelling selected, as the main window starts it.
    ScriptedTreeSelection tree;
    tree.selected = nodeOf(&d);
    Recalc(d);
    const RunResults selectedItself = ResultsOf(d);

    struct Row {
        const char* what;
        std::optional<int> node;
    };
    const Row rows[] = {{"another dwelling selected", nodeOf(otherDwelling)},
                        {"nothing selected", std::nullopt}};
    for (const Row& row : rows) {
        tree.selected = row.node;
        LeaveStaleResults(d);
        Recalc(d);
        EXPECT_EQ(ResultsOf(d), selectedItself) << row.what;
        EXPECT_TRUE(TestUser().messageTexts().isEmpty()) << row.what;
    }
}

// The regional climate reaches the solar gains as the run's flag: the program-wide switch, set
// opposite, changes no box of the stage or of a whole run, and after the run it holds the flag.
TEST(Sap2012WorksheetFrame, TheProgramWideRegionalClimateSwitchChangesNoBox) {
    for (bool forRHI : {false, true}) {
        auto d = MakeSemiDetachedHouse2012();
        d->SetSAPVersion(SAPVersions::SAP2009);
        gSapModel.GlobalRegionalClimate = forRHI;
        Recalc(*d, false, forRHI);
        const auto box = d->Box;
        const Sap2012MonthlyBoxes monthly = d->Monthly;

        gSapModel.GlobalRegionalClimate = !forRHI;
        Recalc(*d, false, forRHI);
        EXPECT_EQ(d->Box, box) << forRHI;
        EXPECT_EQ(d->Monthly, monthly) << forRHI;
        EXPECT_EQ(gSapModel.GlobalRegionalClimate, forRHI);

        gSapModel.GlobalRegionalClimate = !forRHI;
        Sap2012WorksheetTestAccess::GainsAndMeanInternalTemperature(*d, forRHI);
        EXPECT_EQ(d->Monthly.Box83, monthly.Box83) << forRHI;
        EXPECT_EQ(d->Monthly.Box84, monthly.Box84) << forRHI;
    }
    // The flag does change the solar gains of a SAP 2009 run.
    auto d = MakeSemiDetachedHouse2012();
    d->SetSAPVersion(SAPVersions::SAP2009);
    Recalc(*d, false, false);
    const auto uk = d->Monthly.Box83;
    Recalc(*d, false, true);
    EXPECT_NE(d->Monthly.Box83, uk);
}

namespace {

// A heat-source row of oil boilers giving all the heat at 80 %.
QString OilBoilersRow() {
    return QStringLiteral("0|80|1|%1|%2|0|0|")
        .arg(static_cast<int>(HeatSourceKinds::Boilers))
        .arg(static_cast<int>(V98FuelIDs::id_HeatFromBoilersOil_V98FuelID));
}

// A community scheme of oil boilers with mains gas entered as the main fuel: the run names the
// main fuel after the scheme's boilers.
void EnterOilCommunityScheme(TSAP_V99_Dwelling& d) {
    d.PrimeHeatingGroup = HeatingSystemGroups::id_zCommunityHeatingscheme;
    d.PrimeSubGroupName = QStringLiteral("Community heating schemes");
    d.PrimeTypeName = QStringLiteral("Community boilers");
    d.PrimeFuelName = QStringLiteral("Gas (mains)");
    d.HotWaterSource = HotWaterSources::id_HotWaterCommunityHeating;
    d.SetAS(StringValue::HeatNetworkSources, OilBoilersRow());
}

// Hot water from a scheme of oil boilers with no fuel entered for it: the run takes the fuel of
// the scheme's boilers.
void EnterOilWaterOnlyScheme(TSAP_V99_Dwelling& d) {
    d.HotWaterSource = HotWaterSources::id_HotWaterCommunityDHWOnly;
    d.DHWOnlyComunityHeatFuelz.clear();
    d.SetAS(StringValue::DHWOnlyHeatNetworkSources, OilBoilersRow());
}

double FuelIdOf(const QString& Name) {
    return static_cast<double>(FuelIDFromName(Name, false));
}

} // namespace

// A run leaves what the assessor entered as it was, except the fields InputsAfterARun names that
// the worksheet still writes into the inputs; a second run gives the same boxes.
TEST(Sap2012WorksheetFrame, ActualInputsUnchangedAndRunsRepeatable) {
    const struct {
        const char* what;
        void (*change)(TSAP_V99_Dwelling&);
    } variants[] = {
        {"boiler and cylinder", [](TSAP_V99_Dwelling&) {}},
        {"combi boiler",
         [](TSAP_V99_Dwelling& d) {
             d.HotWaterSource = HotWaterSources::id_HotWaterCombiBoiler;
             d.zCylinderStat = false;
         }},
        {"SAP 2009", [](TSAP_V99_Dwelling& d) { d.SetSAPVersion(SAPVersions::SAP2009); }},
        {"Scotland", [](TSAP_V99_Dwelling& d) { d.Country = Countries::id_Scotland; }},
        {"community heating with an assumed cylinder",
         [](TSAP_V99_Dwelling& d) {
             d.PrimeHeatingGroup = HeatingSystemGroups::id_zCommunityHeatingscheme;
             d.HotWaterSource = HotWaterSources::id_HotWaterCommunityHeating;
             d.ComunityHeatHotWaterCylInHousez = false;
             d.HotWaterTankInsulationType = Jackets::id_Jacket;
             d.HotWaterTankInsulationThickness = 25;
         }},
        {"database heat pump with an integral vessel",
         [](TSAP_V99_Dwelling& d) {
             d.PrimeSubGroupName = QStringLiteral("Heat pumps");
             d.PrimeTypeName = QStringLiteral("Electric Air source heat pump in other cases");
             d.PrimeFuelName = QStringLiteral("Standard tariff");
             d.SourceOfBoilerEff = SourceOfBoilerEffs::id_FromDatabaseSourceOfBoilerEffs;
             d.HotWaterSource = HotWaterSources::id_HotWaterFromMicroCHPOrDBHeatPump;
             d.HotWaterTankInsulationType = Jackets::id_Jacket;
             d.CylinderInHeatedSpace = true;
             d.PumpInHeatedSpace = true;
             d.OilPumpInHeatedSpace = true;
             d.HeatPump2009 = std::make_unique<THeatPump2009>();
             d.HeatPump2009->HWVessel = 1;
             d.HeatPump2009->VesselVolume = 180;
             d.HeatPump2009->VesselHeatLoss = 1.2;
         }},
        {"balanced ventilation on default data",
         [](TSAP_V99_Dwelling& d) {
             d.VentType = BuildingVentilationsV98::id_V98BalancedMechWithRecover;
             d.SourceOfMechVentParams = 0;
             d.SpecificFanPower = 1.3;
         }},
        {"wind turbine above its terrain's heights",
         [](TSAP_V99_Dwelling& d) {
             d.WindTurbines_NumberOfTurbines = 1;
             d.WindTurbineTerrainType = 0;
             d.WindTurbines_m_TurbineAboveRidge = 500;
             d.WindTurbines_m_TurbineRotorDiameter = 2;
         }},
        {"community scheme named after its heat sources", EnterOilCommunityScheme},
        {"hot-water-only scheme of oil boilers", EnterOilWaterOnlyScheme},
    };
    for (const auto& variant : variants) {
        auto house = MakeSemiDetachedHouse2012();
        variant.change(*house);
        const TSAP_V98_DwellingInputs before = *house;
        Recalc(*house);
        const TSAP_V98_DwellingInputs& after = *house;
        EXPECT_TRUE(after == InputsAfterARun(before, after)) << variant.what;

        const auto first = house->Box;
        const Sap2012MonthlyBoxes monthly = house->Monthly;
        Recalc(*house);
        EXPECT_EQ(house->Box, first) << variant.what;
        EXPECT_EQ(house->Monthly, monthly) << variant.what;
    }
}

// Each input the run calculates with a value of its own keeps what was entered; the run's value
// is in the field's working copy, and the sub-dwellings calculate with the run's value.
TEST(Sap2012WorksheetFrame, EachVariedInputStaysAsEnteredBesideTheRunsValue) {
    using D = TSAP_V99_Dwelling;
    std::vector<VariedInput<D>> rows;
    for (const VariedInput<D>& row : SharedVariedInputs<D>())
        rows.push_back(row);
    rows.push_back(
        {"OverheatingBuildingRegionz",
         [](D& d) {
             d.LocationInCountry = 7;
             d.OverheatingBuildingRegionz = -1;
         },
         [](const D& d) { return double(d.OverheatingBuildingRegionz); },
         [](const D& d) { return double(d.OverheatingBuildingRegionzToUseInCalculation); }, -1, 7});
    rows.push_back({"zCylinderStat of a combi",
                    [](D& d) {
                        d.HotWaterSource = HotWaterSources::id_HotWaterCombiBoiler;
                        d.zCylinderStat = false;
                    },
                    [](const D& d) { return double(d.zCylinderStat); },
                    [](const D& d) { return double(d.zCylinderStatToUseInCalculation); }, 0, 1});
    rows.push_back({"SpecificFanPower of balanced ventilation on default data",
                    [](D& d) {
                        d.VentType = BuildingVentilationsV98::id_V98BalancedMechWithRecover;
                        d.SourceOfMechVentParams = 0;
                        d.SpecificFanPower = 1.3;
                    },
                    [](const D& d) { return d.SpecificFanPower; },
                    [](const D& d) { return d.SpecificFanPowerToUseInCalculation; }, 1.3, 2});
    constexpr auto kOilBoilers = static_cast<double>(V98FuelIDs::id_HeatFromBoilersOil_V98FuelID);
    rows.push_back({"PrimeFuelName of a community scheme", EnterOilCommunityScheme,
                    [](const D& d) { return FuelIdOf(d.PrimeFuelName); },
                    [](const D& d) { return FuelIdOf(d.PrimeFuelNameToUseInCalculation()); },
                    static_cast<double>(V98FuelIDs::id_GasMains_V98FuelID), kOilBoilers});
    rows.push_back(
        {"DHWOnlyComunityHeatFuelz of a hot-water-only scheme", EnterOilWaterOnlyScheme,
         [](const D& d) { return FuelIdOf(d.DHWOnlyComunityHeatFuelz); },
         [](const D& d) { return FuelIdOf(d.DHWOnlyComunityHeatFuelzToUseInCalculation()); },
         static_cast<double>(V98FuelIDs::id_UnidentifiedV98FuelID), kOilBoilers});
    ExpectEachVariedInputKeptAsEntered<D>(
        rows, [] { return MakeSemiDetachedHouse2012(); }, [](D& d) { Recalc(d, true); },
        [](const D& d) { return d.RattingsSAP_V99_Dwelling.get(); });
}
