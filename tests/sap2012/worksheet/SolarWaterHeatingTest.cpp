// The solar radiation on a collector and the solar water heating of a SAP 2009/2012 dwelling, on
// the shared SAP 2012 test dwelling with the inputs the calculation reads set directly.

#include "sap2012/HeatingSystemHelpers.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sap2012/worksheet/CollectorSolarRadiation.h"
#include "sapmodel/products/PcdbTableRecords.h"
#include "tests/sap2012/support/Sap2012TestDwelling.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace {

using Kind = V98SAPTypes;

// Month lengths of a 365-day year, January first, so index 0 goes with month number 1 of the
// functions under test.
constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
// Mean flux on a horizontal surface in W/m2, January first. A month's energy in kWh/m2 is 0.024 x
// days x flux, so January gives 0.024 x 31 x 26 = 19.3.
constexpr std::array<double, 12> kUkFlux2012 = {26,  54,  96,  150, 192, 200,
                                                189, 157, 115, 66,  33,  21};

// The start value is 0.0 and not 0 because accumulate sums in the type of its start value; an int
// would lose the fraction at each month.
double Sum(const MonthlyBox& Months) {
    return std::accumulate(Months.begin(), Months.end(), 0.0);
}

// The shared house with a solar collector, not yet calculated.
std::unique_ptr<TSAP_V99_Dwelling> HouseWithCollector(int Version) {
    auto d = MakeSemiDetachedHouse2012();
    d->SetSAPVersion(Version);
    d->SolarPannelArea = 3.0;
    d->SolarZeroLossEff = 0.8;
    d->SolarCollectorHeatLossCoef = 3.5;
    // With the first-order coefficient 3.5 this gives the SAP 2012 loss figure 0.892 x (3.5 + 45 x
    // 0.01) = 3.52. The type default is read only when both coefficients are 0.
    d->SetAR(RealValue::SolarSecondOrderLossCoefficient, 0.01);
    d->SolarCollectorType = SolarCollectorTypes::id_FlatPannelSolarCollectorType;
    d->SolarPannelPitch = SolarPannelPitchs::id_30SolarPannelPitch;
    d->SolarTankDirection = SolarTankDirections::id_SouthSolarTankDirection;
    // Code 3 has the overshading factor 1.0, so H6 drops out of the products the tests expect.
    d->SolarPannelsOvershading = 3;
    d->SolarTankVolume = 75;
    // One cylinder shared with the other heat source: the effective solar volume is 75 + 0.3 x
    // (200 - 75) = 112.5 litres. A separate cylinder would count its own volume alone.
    d->SeparateSolarCylinder = false;
    d->TankVolumeRealToUseInCalculation = 200;
    return d;
}

// The figures the solar calculation takes as arguments rather than from the dwelling. Box43 comes
// back as H14, the daily use that the storage volume is compared with. SumBoxG10 is added to the
// demand as it stands, so a negative value lowers it.
struct SolarRun {
    double Box43 = 100;
    double SumBox45 = 2000;
    double SumBoxG10 = 0;
    double TankVolume = 200;
};

// Runs the solar calculation alone. The twelve monthly inputs are returned, while the intermediate
// H values stay in the dwelling's HBoxes for the test to read. Set the dwelling's inputs before
// this call, the thermostat included, because it is copied here.
MonthlyBox RunSolar(TSAP_V99_Dwelling& d, const SolarRun& Run = {}) {
    // The thermostat as the run's start values leave it for the entered one.
    d.zCylinderStatToUseInCalculation = d.zCylinderStat;
    // Starts at zero, so a month the calculation does not write reads as no input.
    MonthlyBox box63{};
    d.getSolarValuesV99(Run.Box43, Run.SumBox45, Run.SumBoxG10, d.SolarPannelArea, Run.TankVolume,
                        d.SolarCollectorType, box63, d.V98SAPType, d.ATable171PostcodeRegion2012);
    return box63;
}

} // namespace

// A horizontal surface faces no direction, so the codes 0 to 5 must all give the factor 1 and the
// same annual figure, here 0.024 x 39609 = 950.6 kWh/m2.
TEST(CollectorSolarRadiation, HorizontalSurfaceTakesTheHorizontalFlux) {
    double expected = 0;
    for (std::size_t i = 0; i < 12; ++i)
        expected += kDays[i] * kUkFlux2012[i];
    expected *= 0.024;
    for (int direction = 0; direction <= 5; ++direction) {
        EXPECT_NEAR(SolarIncidenceFactor(1, 6, nullptr, Kind::ActualDER_V98SAPTypes, direction), 1,
                    1e-12);
        EXPECT_NEAR(SolarRadiationOnSurface(1, direction, nullptr, Kind::ActualDER_V98SAPTypes),
                    expected, 1e-9);
    }
}

// Rebuilds the incidence factor by hand as a quadratic in X, whose three coefficients are cubics
// in s. With s = 0.2588 and X = 0.8625, A is 0.740, B is -1.877 and C is 2.075, which makes the
// factor about 1.006.
TEST(CollectorSolarRadiation, SouthFacingThirtyDegreesInJune) {
    // Table U5, South: k1 .. k9.
    const double k[9] = {-0.66, -0.106, 2.93, 3.63, -0.374, -7.4, -2.71, -0.991, 4.59};
    // The polynomials take the sine of half the pitch, hence 15 degrees for a surface at 30.
    const double s = std::sin(15 * std::numbers::pi / 180);
    const double X = std::cos((53.5 - 23.1) * std::numbers::pi / 180);
    const double A = k[0] * s * s * s + k[1] * s * s + k[2] * s;
    const double B = k[3] * s * s * s + k[4] * s * s + k[5] * s;
    const double C = k[6] * s * s * s + k[7] * s * s + k[8] * s + 1;
    EXPECT_NEAR(SolarIncidenceFactor(2, 6, nullptr, Kind::Ratings_V98SAPTypes, 1),
                A * X * X + B * X + C, 1e-12);
}

TEST(CollectorSolarRadiation, PostcodeKindsReadTheirClimateRow) {
    // Latitude and flux both differ from the UK average, so a kind that reads the row gives
    // another result than one that ignores it. The even flux of 100 makes the horizontal year
    // 0.024 x 365 x 100 = 876 kWh/m2.
    TTable171PostcodeRegion2012 row;
    row.Latitude = 57.0;
    row.SolarRadiations.fill(100);
    // Without a row the heat-demand dwelling sees no sun; other kinds keep the UK average.
    EXPECT_DOUBLE_EQ(SolarRadiationOnSurface(2, 1, nullptr, Kind::HeatDemand_V98_SAPTypes), 0);
    EXPECT_GT(SolarRadiationOnSurface(2, 1, nullptr, Kind::ActualDER_V98SAPTypes), 0);
    EXPECT_NEAR(SolarRadiationOnSurface(1, 1, &row, Kind::EPCCostEmmAndPrimEnergy_V98_SAPType),
                0.024 * 365 * 100, 1e-9);
    EXPECT_NE(SolarIncidenceFactor(3, 1, &row, Kind::HeatDemand_V98_SAPTypes, 1),
              SolarIncidenceFactor(3, 1, &row, Kind::ActualDER_V98SAPTypes, 1));
    // A row does not change a kind that does not read it.
    EXPECT_DOUBLE_EQ(SolarRadiationOnSurface(3, 2, &row, Kind::ActualDER_V98SAPTypes),
                     SolarRadiationOnSurface(3, 2, nullptr, Kind::ActualDER_V98SAPTypes));
}

// A monthly share is the month's daily radiation relative to the daily average of the year.
// Weighted by month length the shares must therefore average 1, or the monthly inputs would not
// add up to the annual one.
TEST(CollectorSolarRadiation, MonthlySharesAverageOneOverTheYear) {
    for (int pitch = 1; pitch <= 5; ++pitch)
        for (int direction = 1; direction <= 5; ++direction) {
            const double annual =
                SolarRadiationOnSurface(pitch, direction, nullptr, Kind::ActualDER_V98SAPTypes);
            double weighted = 0;
            for (int month = 1; month <= 12; ++month)
                weighted += kDays[static_cast<std::size_t>(month - 1)] *
                            MonthlySolarFraction(pitch, month, annual, nullptr,
                                                 Kind::ActualDER_V98SAPTypes, direction);
            EXPECT_NEAR(weighted / 365, 1, 1e-12) << pitch << "/" << direction;
        }
    // With no annual radiation there is nothing to share out, and the result must be 0 and not a
    // division by zero.
    EXPECT_DOUBLE_EQ(MonthlySolarFraction(2, 1, 0, nullptr, Kind::ActualDER_V98SAPTypes, 1), 0);
}

TEST(CollectorSolarRadiation, TablesOfSap2009AndOvershading) {
    EXPECT_DOUBLE_EQ(AnnualSolarRadiationV99(2, 1), 1073);
    EXPECT_DOUBLE_EQ(AnnualSolarRadiationV99(5, 5), 371);
    // A pitch or direction code outside the table, such as pitch 0 or direction 6, reads as 0.
    EXPECT_DOUBLE_EQ(AnnualSolarRadiationV99(0, 1), 0);
    EXPECT_DOUBLE_EQ(AnnualSolarRadiationV99(2, 6), 0);
    EXPECT_DOUBLE_EQ(MonthlySolarFactorV99(3, 12), 0.33);
    EXPECT_DOUBLE_EQ(MonthlySolarFactorV99(0, 6), 0);
    const double factors[] = {0.5, 0.65, 0.8, 1.0, 0};
    for (int code = 0; code <= 4; ++code)
        EXPECT_DOUBLE_EQ(CollectorOvershadingFactor(code), factors[code]) << code;
}

// H4 is the loss coefficient over the zero-loss efficiency. Under SAP 2012 the loss coefficient
// H19 is the default of the collector type if both coefficients are 0, otherwise 0.892 x (a1 + 45
// x a2). The row with a1 = 0 and a2 = 0.02 shows that one coefficient is enough to leave the
// default.
TEST(SolarWaterHeatingV99, CollectorPerformanceRatioByVersionAndCollector) {
    struct Row {
        int version;
        SolarCollectorTypes type;
        double a1, a2;
        double H19, H4;
    };
    using T = SolarCollectorTypes;
    const Row rows[] = {
        {992, T::id_FlatPannelSolarCollectorType, 0, 0, 6.0, 6.0 / 0.8},
        {992, T::id_EvacTubeSolarCollectorType, 0, 0, 3.0, 3.0 / 0.8},
        {992, T::id_UnglazedCollectorType, 0, 0, 20.0, 20.0 / 0.8},
        {992, T::id_FlatPannelSolarCollectorType, 3.5, 0.01, (3.5 + 0.45) * 0.892,
         (3.5 + 0.45) * 0.892 / 0.8},
        {992, T::id_FlatPannelSolarCollectorType, 0, 0.02, 0.9 * 0.892, 0.9 * 0.892 / 0.8},
        // SAP 2009: a1 / eta0, no a*.
        {990, T::id_FlatPannelSolarCollectorType, 3.5, 0.01, 0, 3.5 / 0.8},
    };
    for (const Row& row : rows) {
        auto d = HouseWithCollector(row.version);
        d->SolarCollectorType = row.type;
        d->SolarCollectorHeatLossCoef = row.a1;
        d->SetAR(RealValue::SolarSecondOrderLossCoefficient, row.a2);
        RunSolar(*d);
        EXPECT_NEAR(d->HBoxes[19], row.H19, 1e-12) << row.version << " " << row.a1;
        EXPECT_NEAR(d->HBoxes[4], row.H4, 1e-12) << row.version << " " << row.a1;
        const double H4 = row.H4;
        // The quadratic holds below 20 and the straight line from 20 on. The unglazed row, with H4
        // = 20 / 0.8 = 25, is the one that reaches the line: 0.693 - 0.27 = 0.423.
        const double H10 = H4 < 20 ? 0.97 - 0.0367 * H4 + 0.0006 * H4 * H4 : 0.693 - 0.0108 * H4;
        EXPECT_NEAR(d->HBoxes[10], H10, 1e-12);
    }
}

// Follows the H values in the order they build on each other, from the radiation H5 through the
// solar input H7 and the utilisation H9 to the annual input H17. H17 is negative because it is a
// reduction of the water heating demand.
TEST(SolarWaterHeatingV99, AnnualInputOfTheSap2012Collector) {
    auto d = HouseWithCollector(992);
    d->SetAI(IntValue::ShowerTypes, 1); // non-electric showers only
    const SolarRun run{100, 2000, -150, 200};
    const MonthlyBox box63 = RunSolar(*d, run);
    const auto& H = d->HBoxes;
    EXPECT_DOUBLE_EQ(H[1], 3.0);
    EXPECT_DOUBLE_EQ(H[5], SolarRadiationOnSurface(2, 1, nullptr, Kind::ActualDER_V98SAPTypes));
    EXPECT_DOUBLE_EQ(H[6], 1.0);
    EXPECT_NEAR(H[7], 1.0 * 3.0 * 0.8 * H[5], 1e-9);
    EXPECT_DOUBLE_EQ(H[20], 1.29);
    // The factor H20 applies to the sum of box (45) only: 2000 x 1.29 - 150 = 2430 kWh, not (2000
    // - 150) x 1.29.
    EXPECT_NEAR(H[8], H[7] / (-150 + 2000 * 1.29), 1e-12);
    EXPECT_NEAR(H[9], 1 - std::exp(-1 / H[8]), 1e-12);
    // A combined cylinder: the solar volume and 0.3 of the rest.
    EXPECT_DOUBLE_EQ(H[13], 75 + 0.3 * (200 - 75));
    EXPECT_DOUBLE_EQ(H[14], 100);
    // 112.5 litres against a daily use of 100 gives 1 + 0.2 ln 1.125 = 1.02, which the cap brings
    // back to 1.
    EXPECT_NEAR(H[16], std::min(1.0, 1 + 0.2 * std::log(H[13] / 100)), 1e-12);
    EXPECT_NEAR(H[17], -(H[7] * H[9] * H[10] * H[16]), 1e-9);
    EXPECT_LT(H[17], 0);
    // The monthly shares of SAP 2012 average one: the months add up to H17.
    EXPECT_NEAR(Sum(box63), H[17], 1e-9);
    EXPECT_LT(box63[5], box63[0]); // more input in June
}

// Version 991 still takes the annual radiation and the monthly factors from the SAP 2009 tables.
// Single months are checked and not their sum, because the rounded factors weighted by month
// length add up to 365.93 days instead of 365.
TEST(SolarWaterHeatingV99, Sap2009TablesAndMonthlyFactors) {
    auto d = HouseWithCollector(991);
    d->SetAI(IntValue::ShowerTypes, 1);
    const MonthlyBox box63 = RunSolar(*d, {100, 2000, -150, 200});
    const auto& H = d->HBoxes;
    EXPECT_DOUBLE_EQ(H[5], 1073);
    EXPECT_DOUBLE_EQ(H[20], 1);
    EXPECT_NEAR(H[8], H[7] / (2000 - 150), 1e-12);
    EXPECT_NEAR(box63[0], H[17] * 0.35 * 31 / 365, 1e-12);
    EXPECT_NEAR(box63[5], H[17] * 1.68 * 30 / 365, 1e-12);
}

TEST(SolarWaterHeatingV99, StorageVolumeFactorIsCappedAtOne) {
    struct Row {
        double solarVolume;
        double H16;
    };
    const Row rows[] = {
        {0, 0},                        // no effective volume: no input
        {50, 1 + 0.2 * std::log(0.5)}, // half the daily use
        {100, 1},                      // the daily use
        {300, 1},                      // 1 + 0.2 ln 3 capped
    };
    for (const Row& row : rows) {
        auto d = HouseWithCollector(992);
        // Without the share of a combined cylinder, the effective volume is the solar volume
        // itself, so each row sets the volume ratio H15 directly.
        d->SeparateSolarCylinder = true;
        d->SolarTankVolume = row.solarVolume;
        RunSolar(*d);
        EXPECT_NEAR(d->HBoxes[15], row.solarVolume / 100, 1e-12);
        EXPECT_NEAR(d->HBoxes[16], row.H16, 1e-12) << row.solarVolume;
        // The logarithm has no finite value at a ratio of 0, so an empty store is a case of its
        // own, and its zero factor must carry through to the annual input.
        if (row.H16 == 0) {
            EXPECT_DOUBLE_EQ(d->HBoxes[17], 0);
        }
    }
}

// The 0.9 applies only when the cylinder has no thermostat and a boiler heats the store. The other
// rows each break one of these conditions and keep the full utilisation.
TEST(SolarWaterHeatingV99, UtilisationWithoutCylinderThermostat) {
    struct Row {
        bool cylinderStat;
        HotWaterHeatings heater;
        HotWaterSources source;
        SourceOfBoilerEffs efficiencySource;
        double factor;
    };
    using W = HotWaterHeatings;
    using S = HotWaterSources;
    using E = SourceOfBoilerEffs;
    const Row rows[] = {
        {false, W::id_BoilerFeedz, S::id_HotWaterTank, E::id_SourceOfBoilerEffsSEDBUK, 0.9},
        {false, W::id_HotWaterOnlyBoiler, S::id_HotWaterTank, E::id_SourceOfBoilerEffsSEDBUK, 0.9},
        {true, W::id_BoilerFeedz, S::id_HotWaterTank, E::id_SourceOfBoilerEffsSEDBUK, 1},
        {false, W::id_SingleElecImmersion, S::id_HotWaterTank, E::id_SourceOfBoilerEffsSEDBUK, 1},
        // The store of a database heat pump or micro-CHP unit is not a store heated by a boiler.
        {false, W::id_BoilerFeedz, S::id_HotWaterFromMicroCHPOrDBHeatPump,
         E::id_FromDatabaseSourceOfBoilerEffs, 1},
    };
    auto reference = HouseWithCollector(992);
    RunSolar(*reference);
    // Only H8 is borrowed from the reference run. It rests on radiation and demand, which the rows
    // leave alone, whereas H9 could already hold the reduction.
    const double H8 = reference->HBoxes[8];
    for (const Row& row : rows) {
        auto d = HouseWithCollector(992);
        d->zCylinderStat = row.cylinderStat;
        d->TankHeater = row.heater;
        d->HotWaterSource = row.source;
        d->SourceOfBoilerEff = row.efficiencySource;
        RunSolar(*d);
        EXPECT_NEAR(d->HBoxes[9], row.factor * (1 - std::exp(-1 / H8)), 1e-12)
            << static_cast<int>(row.heater) << " " << row.cylinderStat;
    }
}

// Without a pitch there is no radiation, yet the values that do not depend on it, such as H4, H11
// and H14, are still filled in. Without an area the calculation leaves every H value from H1 to
// H20 at 0.
TEST(SolarWaterHeatingV99, PitchUnsetGivesTheYearButNoMonthsAndNoAreaGivesNothing) {
    auto d = HouseWithCollector(992);
    d->SolarPannelPitch = SolarPannelPitchs::id_UndefinedSolarPannelPitch;
    const MonthlyBox box63 = RunSolar(*d);
    EXPECT_DOUBLE_EQ(d->HBoxes[1], 3.0);
    EXPECT_DOUBLE_EQ(d->HBoxes[2], 0.8);
    EXPECT_GT(d->HBoxes[4], 0);
    EXPECT_DOUBLE_EQ(d->HBoxes[5], 0);
    EXPECT_DOUBLE_EQ(d->HBoxes[11], 75);
    EXPECT_DOUBLE_EQ(d->HBoxes[14], 100);
    for (double month : box63)
        EXPECT_DOUBLE_EQ(month, 0);

    auto none = HouseWithCollector(992);
    none->SolarPannelArea = 0;
    const MonthlyBox nothing = RunSolar(*none);
    for (int h = 1; h <= 20; ++h)
        EXPECT_DOUBLE_EQ(none->HBoxes[h], 0) << "H" << h;
    EXPECT_DOUBLE_EQ(Sum(nothing), 0);
}
