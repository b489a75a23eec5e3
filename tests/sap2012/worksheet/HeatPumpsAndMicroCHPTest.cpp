// Appendix N of the SAP 2009/2012 worksheet: database heat pumps and micro-CHP units on variants
// of the shared SAP 2012 test dwelling, with hand-written records whose plant size ratio is set
// through their output against the dwelling's design heat loss, and records of the real product
// characteristics file (CALVIX_SHARED_DATA), skipped when it is absent.

#include "sap2012/ProductLookups.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sap2012/worksheet/WorksheetBoxSlots.h"
#include "sapmodel/products/Boiler2009Record.h"
#include "sapmodel/products/HeatPumpRecord.h"
#include "tests/sap2012/support/Sap2012TestDwelling.h"
#include "tests/sapmodel/products/RealPcdbFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

namespace {

void Recalc(TSAP_V99_Dwelling& d) {
    d.RecalcV99(true, false, false, false, false, false, 0);
}

double Sum(const MonthlyBox& Months) {
    return std::accumulate(Months.begin(), Months.end(), 0.0);
}

// Sets Output (kW) to give the dwelling, calculated once for its design heat loss, the plant
// size ratio r.
void SetPlantSizeRatio(TSAP_V99_Dwelling& d, double& Output, double r) {
    Recalc(d);
    Output = r * 24.2 * d.Box[39] / 1000;
}

// A heat pump tested at plant size ratios 0.2, 0.5 and 1.0 (space heating efficiencies 300, 250
// and 200 %), for each of AirFlows air flow rates (the later ones 50 points less efficient).
std::unique_ptr<THeatPump2009> TestHeatPump(const char* Duration, int AirFlows = 1) {
    auto hp = std::make_unique<THeatPump2009>();
    hp->Index = 100001;
    hp->OriginalStr = ProductLine(QString::fromLatin1(Duration));
    hp->HeatingDuration = LineText(hp->OriginalStr.bytes(), hp->OriginalStr.utf8());
    hp->NumberOfAirFlowRates = AirFlows;
    hp->Air_flow_rate_1 = 40;
    hp->Air_flow_rate_2 = AirFlows > 1 ? 80 : -1;
    hp->Air_flow_rate_3 = -1;
    hp->Number_of_plant_size_ratios = 3;
    hp->zWaterHeatingEfficiency_Schedule2 = 180;
    hp->WaterHeatingEfficiency_Schedule3 = -1;
    hp->NetSpecificElectricityConsumed_Schedule2 = 0.6;
    hp->NetSpecificElectricityConsumed_Schedule3 = -1;
    hp->HeatPumpPlantSizeRations = {{}};
    hp->HeatPumpSpaceHeatingEffs = {{}};
    hp->HeatPumpNetSpecificEllecConsumedSpaceHeating = {{}};
    hp->HeatPumpRunningHours = {{}};
    for (int f = 0; f < AirFlows; ++f) {
        const double less = 50.0 * f;
        hp->HeatPumpPlantSizeRations.push_back({0, 0.2, 0.5, 1.0});
        hp->HeatPumpSpaceHeatingEffs.push_back({0, 300 - less, 250 - less, 200 - less});
        hp->HeatPumpNetSpecificEllecConsumedSpaceHeating.push_back({0, 0.1, 0.2, 0.3});
        hp->HeatPumpRunningHours.push_back({0, 5000 + less, 4000 + less, 3000 + less});
    }
    return hp;
}

// The house heated by that heat pump at plant size ratio r.
std::unique_ptr<TSAP_V99_Dwelling>
HouseWithHeatPump(double r, const char* Duration, int Version = 992, int AirFlows = 1,
                  BuildingVentilationsV98 Ventilation =
                      BuildingVentilationsV98::id_V98NaturalWithIntermittentExtractFans) {
    auto d = MakeSemiDetachedHouse2012();
    d->SetSAPVersion(Version);
    d->VentType = Ventilation;
    d->PrimeSubGroupName = QStringLiteral("Heat pumps");
    d->PrimeTypeName = QStringLiteral("Electric Air source heat pump in other cases");
    d->PrimeFuelName = QStringLiteral("Standard tariff");
    d->SourceOfBoilerEff = SourceOfBoilerEffs::id_FromDatabaseSourceOfBoilerEffs;
    d->HeatPump2009 = TestHeatPump(Duration, AirFlows);
    SetPlantSizeRatio(*d, d->HeatPump2009->MaximumOutput, r);
    return d;
}

// A micro-CHP unit tested at plant size ratios 0.2, 0.5 and 1.0.
std::unique_ptr<TSAP_V99_Dwelling> HouseWithMicroCHP(double r, const char* Duration) {
    auto d = MakeSemiDetachedHouse2012();
    d->PrimeSubGroupName = QStringLiteral("Micro-CHP");
    d->PrimeTypeName = QStringLiteral("Micro-CHP");
    d->SourceOfBoilerEff = SourceOfBoilerEffs::id_FromDatabaseSourceOfBoilerEffs;
    d->Boiler = std::make_unique<TBoiler2009>();
    TBoiler2009& unit = *d->Boiler;
    unit.OriginalStr = ProductLine(QString::fromLatin1(Duration));
    unit.HeatingDuration = LineText(unit.OriginalStr.bytes(), unit.OriginalStr.utf8());
    unit.NumberOfPlantSizes = 3;
    unit.CogenPlantSizeRations = {0, 0.2, 0.5, 1.0};
    unit.CogenSpaceHeatingEffs = {0, 80, 85, 90};
    unit.CogenNetSpecificEllecConsumedSpaceHeating = {0, -0.1, -0.2, -0.3};
    unit.WaterHeatingEffSch2 = 70;
    unit.WaterHeatingEffSch3 = 80;
    unit.NetSpecificEllecConsumedSch2 = -0.05;
    unit.NetSpecificEllecConsumedSch3 = -1;
    SetPlantSizeRatio(*d, unit.CogenPackagePowerTop, r);
    return d;
}

double InverseInterpolation(double e1, double e2, double x1, double x2, double x) {
    return 1 / (1 / e1 + (1 / e2 - 1 / e1) * (x - x1) / (x2 - x1));
}

} // namespace

TEST(HeatPumpsAndMicroCHP, HeatPumpPlantSizeRatioRowsAndEfficiency) {
    struct Row {
        double r;
        int version;
        int bottom, top;
        double efficiency; // before the in-use factor
        bool tooLarge, tooSmall;
    };
    const double far = 1 / (1.0 / 200 + (1.0 / 100 - 1.0 / 200) * (1.5 - 1.0) / (4.0 - 1.0));
    const Row rows[] = {
        {0.35, 992, 1, 2, InverseInterpolation(300, 250, 0.2, 0.5, 0.35), false, false},
        // A ratio on a tested one takes that row's figures.
        {0.5, 992, 2, 3, 250, false, false},
        {0.15, 992, 1, 2, InverseInterpolation(300, 250, 0.2, 0.5, 0.15), false, true},
        // Beyond the table: towards 100 % at four times the largest ratio, not flagged.
        {1.5, 992, 1, 1, far, false, false},
        {1.5, 991, 1, 1, 300, true, false},
    };
    for (const Row& row : rows) {
        auto d = HouseWithHeatPump(row.r, "24", row.version);
        Recalc(*d);
        EXPECT_DOUBLE_EQ(d->MicroCHPPlantSizeRatio, row.r);
        EXPECT_NEAR(d->MicroCHPDesignHeatLoss, 24.2 * d->Box[39], 1e-9);
        EXPECT_EQ(d->MicroCHPBottomGroupToUse, row.bottom) << row.r;
        EXPECT_EQ(d->MicroCHPTopGroupToUse, row.top) << row.r;
        EXPECT_NEAR(d->MicroCHPHeatingSeasonThermEff, 0.95 * row.efficiency, 1e-9) << row.r;
        EXPECT_EQ(d->HeatPumpPlantSizeRatioTooLarge, row.tooLarge) << row.r;
        EXPECT_EQ(d->HeatPumpPlantSizeRatioTooSmall, row.tooSmall) << row.r;
    }
}

TEST(HeatPumpsAndMicroCHP, PlantSizeRatioIsTheOutputOverTheDesignHeatLoss) {
    // A unit of twice the dwelling's design heat loss, 24.2 x (39) W, has a ratio of 2, a
    // variable-duration heat pump of that size no extended heating days (none above 1.30). The
    // ratio is not rounded: the efficiencies are interpolated at it as it is.
    auto d = HouseWithHeatPump(1, "V");
    d->HeatPump2009->MaximumOutput = 2.000049 * 24.2 * d->Box[39] / 1000;
    Recalc(*d);
    EXPECT_NEAR(d->MicroCHPPlantSizeRatio, 2.000049, 1e-9);
    EXPECT_EQ(Sum(d->Monthly.MicroCHP24InsteadOf16), 0);
    EXPECT_EQ(Sum(d->Monthly.MicroCHP24InsteadOf9), 0);
    EXPECT_EQ(Sum(d->Monthly.MicroCHP16InsteadOf9), 0);
}

TEST(HeatPumpsAndMicroCHP, HeatPumpExtendedHeatingDaysByDuration) {
    struct Row {
        const char* duration;
        double r;
        double days24Instead16, days24Instead9, days16Instead9;
    };
    const Row rows[] = {
        {"24", 0.5, 104, 261, 0},
        {"16", 0.5, 0, 0, 261},
        {"11", 0.5, 0, 0, 0},
        {"X", 0.5, 0, 0, 0},
        // The day table's columns are 16 instead of 9, 24 instead of 9, 24 instead of 16.
        {"V", 0.22, 56, 140, 6}, // between rows 0.20 and 0.25: 55.8, 139.8, 5.6
        {"V", 0.20, 57, 143, 8}, // the first row alone
        {"V", 0.25, 54, 135, 2}, // a ratio on a row
        {"V", 0.1, 57, 143, 8},
        {"V", 0.65, 8, 20, 51},
        {"V", 1.10, 0, 0, 6},
        {"V", 1.4, 0, 0, 0},
    };
    for (const Row& row : rows) {
        auto d = HouseWithHeatPump(row.r, row.duration);
        Recalc(*d);
        const auto& m = d->Monthly;
        EXPECT_DOUBLE_EQ(Sum(m.MicroCHP24InsteadOf16), row.days24Instead16)
            << row.duration << " " << row.r;
        EXPECT_DOUBLE_EQ(Sum(m.MicroCHP24InsteadOf9), row.days24Instead9)
            << row.duration << " " << row.r;
        EXPECT_DOUBLE_EQ(Sum(m.MicroCHP16InsteadOf9), row.days16Instead9)
            << row.duration << " " << row.r;
    }
}

TEST(HeatPumpsAndMicroCHP, ExtendedDaysSpreadInTheMonthOrder) {
    auto allDay = HouseWithHeatPump(0.5, "24");
    Recalc(*allDay);
    // Weekend days, January first: the whole year.
    const MonthlyBox weekends = {9, 8, 9, 8, 9, 9, 9, 9, 8, 9, 8, 9};
    const MonthlyBox weekdays = {22, 20, 22, 22, 22, 21, 22, 22, 22, 22, 22, 22};
    EXPECT_EQ(allDay->Monthly.MicroCHP24InsteadOf16, weekends);
    EXPECT_EQ(allDay->Monthly.MicroCHP24InsteadOf9, weekdays);

    // 140 weekdays of 24 hours fill January, December, February, March, November, April and 10
    // days of October; the 6 of 16 hours take 6 more days of October. The 56 weekend days of 24
    // hours fill the weekends of January, December, February, March, November, April and 5 of
    // October.
    auto variable = HouseWithHeatPump(0.22, "V");
    Recalc(*variable);
    const MonthlyBox of24 = {22, 20, 22, 22, 0, 0, 0, 0, 0, 10, 22, 22};
    const MonthlyBox of16 = {0, 0, 0, 0, 0, 0, 0, 0, 0, 6, 0, 0};
    const MonthlyBox of24Weekend = {9, 8, 9, 8, 0, 0, 0, 0, 0, 5, 8, 9};
    EXPECT_EQ(variable->Monthly.MicroCHP24InsteadOf9, of24);
    EXPECT_EQ(variable->Monthly.MicroCHP16InsteadOf9, of16);
    EXPECT_EQ(variable->Monthly.MicroCHP24InsteadOf16, of24Weekend);
}

TEST(HeatPumpsAndMicroCHP, HeatPumpWaterHeatingFactorByVessel) {
    struct Row {
        int vessel;
        double vesselVolume; // litres; the house's cylinder holds 150
        bool fromUnit;       // the water heated by the heat pump's own service
        double factor;
    };
    // A separate specified vessel is compared with the listed cylinder, which it never replaces.
    const Row rows[] = {{1, 0, false, 0.95}, {2, 120, false, 0.95}, {2, 200, false, 0.6},
                        {0, 0, false, 0.6},  {2, 200, true, 0.6},   {2, 120, true, 0.95},
                        {1, 100, true, 0.95}};
    for (const Row& row : rows) {
        auto d = HouseWithHeatPump(0.5, "24");
        if (row.fromUnit)
            d->HotWaterSource = HotWaterSources::id_HotWaterFromMicroCHPOrDBHeatPump;
        d->HeatPump2009->HWVessel = row.vessel;
        d->HeatPump2009->VesselVolume = row.vesselVolume;
        d->HeatPump2009->VesselHeatLoss = 1.5;
        d->HeatPump2009->VesselHeatExchangerArea = 2.5;
        d->SetAR(RealValue::StoreHeatExchangerArea, 3);
        Recalc(*d);
        EXPECT_NEAR(d->MicroCHPSummerSeasonThermEff, row.factor * 180, 1e-9)
            << row.vessel << " " << row.vesselVolume << " " << row.fromUnit;
        EXPECT_DOUBLE_EQ(d->MicroCHPSummerSeasonElecConsumed, 0.6);
        EXPECT_DOUBLE_EQ(d->MicroCHPSecondFraction, 0.01); // 24 hours at ratio 0.5
    }
}

TEST(HeatPumpsAndMicroCHP, ExhaustAirHeatPumpByTheFlowThroughTheDwelling) {
    const auto extract = BuildingVentilationsV98::id_zV98WholeHouseExtracrVentilation;
    auto d = HouseWithHeatPump(0.5, "24", 992, 2, extract);
    Recalc(*d);
    const double airChanges = d->DwellingVolume * d->Box[BoxSlot::Box23a];
    ASSERT_GT(airChanges, 0);
    const double flow = airChanges / 3.6;
    ASSERT_LT(flow, 40);
    // Below the first test flow: read at it, the fans working harder by the flow factor.
    EXPECT_NEAR(d->ExhaustAirFlowFactor, 40 * 3.6 / airChanges, 1e-12);
    EXPECT_GT(d->ExhaustAirFlowFactor, 1);
    EXPECT_NEAR(d->MicroCHPHeatingSeasonThermEff, 0.95 * 250, 1e-9);
    EXPECT_NEAR(d->HeatPumpRunningHoursToUse, 4000, 1e-9);

    // Between the two test flows: running hours linear (whole hours at SAP 2009), efficiency
    // linear in its inverse at every version.
    for (int version : {992, 991}) {
        auto between = HouseWithHeatPump(0.5, "24", version, 2, extract);
        between->HeatPump2009->Air_flow_rate_1 = flow / 2;
        between->HeatPump2009->Air_flow_rate_2 = flow * 2;
        Recalc(*between);
        EXPECT_DOUBLE_EQ(between->ExhaustAirFlowFactor, 1);
        const double at = (flow - flow / 2) / (flow * 2 - flow / 2); // a third of the way
        EXPECT_NEAR(between->HeatPumpRunningHoursToUse,
                    version == 992 ? 4000 + 50 * at : std::round(4000 + 50 * at), 1e-9)
            << version;
        const double efficiency = InverseInterpolation(250, 200, flow / 2, flow * 2, flow);
        EXPECT_NEAR(between->MicroCHPHeatingSeasonThermEff, 0.95 * efficiency, 1e-9) << version;
    }

    // Natural ventilation moves no air through the heat pump: the factor's division is safe.
    auto natural = HouseWithHeatPump(0.5, "24", 992, 2);
    Recalc(*natural);
    EXPECT_DOUBLE_EQ(natural->ExhaustAirFlowFactor, 0);
}

TEST(HeatPumpsAndMicroCHP, MicroCHPEfficienciesAndSecondaryFraction) {
    struct Row {
        const char* duration;
        double r;
        double secondFraction;
    };
    const Row rows[] = {
        {"24", 0.22, 0.352}, // 0.40 to 0.28 between 0.20 and 0.25
        {"V", 0.22, 0.366},  // 0.41 to 0.30
        {"11", 0.1, 0.64},   // below the table: its first row
        {"16", 1.2, 0},      // beyond it: the last
        {"12", 0.22, 0},     // no such duration: no secondary heating
    };
    for (const Row& row : rows) {
        auto d = HouseWithMicroCHP(row.r, row.duration);
        Recalc(*d);
        EXPECT_DOUBLE_EQ(d->MicroCHPSecondFraction, row.secondFraction) << row.duration;
    }

    auto d = HouseWithMicroCHP(0.35, "24");
    Recalc(*d);
    EXPECT_EQ(d->MicroCHPBottomGroupToUse, 1);
    EXPECT_EQ(d->MicroCHPTopGroupToUse, 2);
    EXPECT_DOUBLE_EQ(d->Bot_CogenPlantSizeRatio, 0.2);
    EXPECT_DOUBLE_EQ(d->Top_CogenPlantSizeRatio, 0.5);
    EXPECT_DOUBLE_EQ(d->Bot_CogenSpaceHeatingEffs, 1.0 / 80);
    EXPECT_DOUBLE_EQ(d->Top_CogenSpaceHeatingEffs, 1.0 / 85);
    EXPECT_NEAR(d->MicroCHPHeatingSeasonThermEff, InverseInterpolation(80, 85, 0.2, 0.5, 0.35),
                1e-9);
    EXPECT_NEAR(d->MicroCHPHeatingSeasonElecConsumed, -0.15, 1e-12);
    // Summer: schedule 2 moving to schedule 3 with the daily hot water use; the electricity has
    // no schedule 3. Appendix N reads the use before the design water use target's reduction,
    // which box (43) has.
    const double Vd = 25 * d->AssumedOccupancy + 36;
    ASSERT_TRUE(d->getAB(BoolValue::LowWaterUse));
    EXPECT_DOUBLE_EQ(d->Box[43], 0.95 * Vd);
    ASSERT_GT(Vd, 100.2);
    ASSERT_LT(Vd, 199.8);
    EXPECT_NEAR(d->MicroCHPSummerSeasonThermEff, 70 + 10 * (Vd - 100.2) / 99.6, 1e-9);
    EXPECT_DOUBLE_EQ(d->MicroCHPSummerSeasonElecConsumed, -0.05);
}

TEST(HeatPumpsAndMicroCHP, MicroCHPDaysOverEightMonths) {
    // The heat pump's 6 days of 16 instead of 9 hours at 1.10 are none for micro-CHP, whose day
    // table ends at 1.05.
    auto beyond = HouseWithMicroCHP(1.10, "V");
    Recalc(*beyond);
    EXPECT_DOUBLE_EQ(Sum(beyond->Monthly.MicroCHP24InsteadOf16), 0);
    EXPECT_DOUBLE_EQ(Sum(beyond->Monthly.MicroCHP24InsteadOf9), 0);
    EXPECT_DOUBLE_EQ(Sum(beyond->Monthly.MicroCHP16InsteadOf9), 0);

    // 24 hours: only January to May and October to December take days.
    auto allDay = HouseWithMicroCHP(0.5, "24");
    Recalc(*allDay);
    const MonthlyBox weekends = {9, 8, 9, 8, 9, 0, 0, 0, 0, 9, 8, 9};
    EXPECT_EQ(allDay->Monthly.MicroCHP24InsteadOf16, weekends);
    for (std::size_t month : {5u, 6u, 7u, 8u})
        EXPECT_DOUBLE_EQ(allDay->Monthly.MicroCHP24InsteadOf9[month], 0);
}

TEST(HeatPumpsAndMicroCHP, RealDatabaseHeatPumpAndMicroCHP) {
    if (!RealPcdbFilesPresent())
        GTEST_SKIP() << "real product characteristics files not found in "
                     << RealPcdbFolder().toStdString();
    ASSERT_EQ(LoadRealDatabase().result.Status, ProductDatabaseLoadStatus::Loaded);

    // An air-to-water heat pump of 1.958 kW, 24-hour heating, seven plant size ratios.
    auto hp = HouseWithHeatPump(0.5, "24");
    hp->HeatPump2009.reset();
    ASSERT_EQ(getHeatPumpFromIndex(100011, *hp), 0);
    Recalc(*hp);
    const THeatPump2009& record = *hp->HeatPump2009;
    ASSERT_DOUBLE_EQ(record.MaximumOutput, 1.958);
    const double r = 1.958 / (24.2 * hp->Box[39] / 1000);
    EXPECT_NEAR(hp->MicroCHPPlantSizeRatio, r, 1e-12);
    const auto bottom = static_cast<std::size_t>(hp->MicroCHPBottomGroupToUse);
    const auto top = static_cast<std::size_t>(hp->MicroCHPTopGroupToUse);
    const auto& ratios = record.HeatPumpPlantSizeRations[1];
    const auto& efficiencies = record.HeatPumpSpaceHeatingEffs[1];
    ASSERT_EQ(top, bottom + 1);
    EXPECT_LE(ratios[bottom], r);
    EXPECT_GT(ratios[top], r);
    EXPECT_NEAR(hp->MicroCHPHeatingSeasonThermEff,
                0.95 * InverseInterpolation(efficiencies[bottom], efficiencies[top], ratios[bottom],
                                            ratios[top], r),
                1e-9);
    EXPECT_EQ(Sum(hp->Monthly.MicroCHP24InsteadOf16), 104);

    // The illustrative micro-CHP unit of the file.
    auto chp = HouseWithMicroCHP(0.5, "24");
    chp->Boiler.reset();
    ASSERT_EQ(getBoilerFromIndex(692001, *chp), 0);
    Recalc(*chp);
    EXPECT_NEAR(chp->MicroCHPPlantSizeRatio,
                chp->Boiler->CogenPackagePowerTop / (24.2 * chp->Box[39] / 1000), 1e-12);
    EXPECT_GE(chp->MicroCHPSecondFraction, 0);
    EXPECT_LT(chp->MicroCHPSecondFraction, 1);
    EXPECT_GT(chp->MicroCHPHeatingSeasonThermEff, 0);
    EXPECT_GT(chp->MicroCHPSummerSeasonThermEff, 0);
}
