/*
 * Checks the hot-water formulas against figures worked out in the tests from the same equations,
 * so a changed coefficient or limit shows up as a difference. Floor area gives the occupancy N,
 * and N then feeds both the hot-water energy and the on-peak percentage of an immersion heater.
 * Single and Dual restate the two percentage equations, while the cases decide which of them
 * applies and which volume goes in. The tests share no state that changes, so they can run in any
 * order.
 */
#include "sapmodel/formulas/HotWaterFormulas.h"

#include "sapmodel/lookups/SapFuelLookups.h"

#include <gtest/gtest.h>

namespace {

using Heater = HotWaterHeatings;
using F = V98FuelIDs;

TEST(HotWaterFormulas, OccupancyFromFloorArea) {
    struct Case {
        double area;
        double uk;
        double southernIreland;
    };
    // The two curves end at different areas: the UK one is held at 8 above 420 m2, the Southern
    // Ireland one at 7 above 300 m2. At exactly 300 m2 the second is still on its curve, 11.4 -
    // 4.5 = 6.9, so the limit must be tested with "greater than".
    const Case cases[] = {
        // 0.035 x 420 - 0.000038 x 420^2 = 14.7 - 6.7032.
        {420, 7.9968, 7},
        {420.01, 8, 7},
        {100, 3.5 - 0.38, 3.8 - 0.5},
        {300, 10.5 - 3.42, 11.4 - 4.5},
        {300.01, 0.035 * 300.01 - 0.000038 * 300.01 * 300.01, 7},
        {0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(OccupancyFromFloorArea(c.area), c.uk, 1e-9) << c.area;
        EXPECT_NEAR(OccupancyFromFloorAreaSouthernIreland(c.area), c.southernIreland, 1e-9)
            << c.area;
    }
}

// Both generations split the same total, 85% energy content and 15% distribution loss, and differ
// in the factor applied afterwards.
TEST(HotWaterFormulas, HotWaterEnergyOfEachGeneration) {
    // 100 m2: N = 3.12, 61 N + 92 = 282.32.
    const HotWaterEnergies v97 = HotWaterEnergy(100);
    EXPECT_NEAR(v97.EnergyContent, 282.32 * 0.85 / 31.71, 1e-9);
    EXPECT_NEAR(v97.DistributionLoss, 282.32 * 0.15 / 31.71, 1e-9);
    const HotWaterEnergiesV98 v98 = HotWaterEnergyV98(100);
    EXPECT_NEAR(v98.DailyHotWaterUse, 25 * 3.12 + 38, 1e-9);
    EXPECT_NEAR(v98.EnergyContent, 282.32 * 0.85 * 8.76, 1e-9);
    EXPECT_NEAR(v98.DistributionLoss, 282.32 * 0.15 * 8.76, 1e-9);
    // Above 420 m2 N is 8: 61 x 8 + 92 = 580.
    EXPECT_NEAR(HotWaterEnergyV98(500).EnergyContent, 580 * 0.85 * 8.76, 1e-9);
}

TEST(HotWaterFormulas, SouthernIrelandHotWaterEnergyTruncated) {
    struct Case {
        double area;
        double content;
        double loss;
    };
    // Zero area means zero occupancy, yet 230 and 38 remain because the formula has a constant
    // term. Results are cut, not rounded: 1632.5 becomes 1632.
    const Case cases[] = {
        {100, 1632, 272}, // N = 3.3: 1632.5 and 272.3
        {400, 3205, 535}, // N = 7: whole on paper
        {0, 230, 38},
    };
    for (const Case& c : cases) {
        const HotWaterEnergies e = HotWaterEnergySouthernIreland(c.area);
        EXPECT_DOUBLE_EQ(e.EnergyContent, c.content) << c.area;
        EXPECT_DOUBLE_EQ(e.DistributionLoss, c.loss) << c.area;
    }
}

// The two formulas, at occupancy N and the volume as scaled.
double Single(double N, double V) {
    return (14530 - 762 * N) / V - 80 + 10 * N;
}
double Dual(double N, double V) {
    return (6.8 - 0.024 * V) * N + 14 - 0.07 * V;
}

TEST(HotWaterFormulas, OnPeakPercentageSap970) {
    const QString tenOff = QStringLiteral("Electricity 10 hour tariff (off-peak)");
    const QString tenOn = QStringLiteral("Electricity 10 hour tariff (on-peak)");
    const QString sevenOff = QStringLiteral("Electricity (off-peak)");
    const double n40 = 0.035 * 40 - 0.000038 * 1600; // 30 m2 raised to 40
    const double n100 = 3.12;
    struct Case {
        const char* what;
        Heater heater;
        const QString* fuel;
        double area;
        double expected;
    };
    // Only a dual immersion on a 10-hour tariff has its volume multiplied by 1.5, here 110 to 165.
    // A heater that is neither kind uses the dual equation with the volume unscaled.
    const Case cases[] = {
        {"single, floor area raised to 40", Heater::id_SingleElecImmersion, &sevenOff, 30,
         Single(n40, 110)},
        {"single, 10-hour tariff not scaled", Heater::id_SingleElecImmersion, &tenOff, 100,
         Single(n100, 110)},
        {"dual, 10-hour off-peak", Heater::id_DualElecImmersion, &tenOff, 100, Dual(n100, 165)},
        {"dual, 10-hour on-peak", Heater::id_DualElecImmersion, &tenOn, 100, Dual(n100, 165)},
        {"dual, 7-hour", Heater::id_DualElecImmersion, &sevenOff, 100, Dual(n100, 110)},
        {"another kind is dual", Heater::id_BoilerFeedz, &tenOff, 100, Dual(n100, 110)},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(
            ImmersionOnPeakPercentage(c.heater, FuelCodeFromNameV97(*c.fuel, false), 110, c.area),
            c.expected, 1e-9)
            << c.what;
}

// V98 takes the floor area and raises 30 m2 to 40, whereas V99 is handed N directly. V99 also
// scales the volume for a single immersion on a 10-hour tariff (120 to 180), which V98 does not.
TEST(HotWaterFormulas, OnPeakPercentageSap2005And2012) {
    const double n40 = 0.035 * 40 - 0.000038 * 1600;
    struct Case {
        const char* what;
        Heater heater;
        F fuel;
        double v98; // at 30 m2
        double v99; // at N = 2.5
    };
    const Case cases[] = {
        {"single, 10-hour", Heater::id_SingleElecImmersion, F::id_10HourTarriffOffPeak_V98FuelID,
         Single(n40, 120), Single(2.5, 180)},
        {"dual, 10-hour on-peak", Heater::id_DualElecImmersion, F::id_10HourTarriffOnPeak_V98FuelID,
         Dual(n40, 180), Dual(2.5, 180)},
        {"dual, 7-hour", Heater::id_DualElecImmersion, F::id_7HourTarriffOnPeak_V98FuelID,
         Dual(n40, 120), Dual(2.5, 120)},
        {"single, standard tariff", Heater::id_SingleElecImmersion, F::id_StandardTarriff_V98FuelID,
         Single(n40, 120), Single(2.5, 120)},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(ImmersionOnPeakPercentageV98(c.heater, c.fuel, 120, 30), c.v98, 1e-9) << c.what;
        EXPECT_NEAR(ImmersionOnPeakPercentageV99(c.heater, c.fuel, 2.5, 120), c.v99, 1e-9)
            << c.what;
    }
    // A cylinder of no volume divides safely.
    EXPECT_NEAR(ImmersionOnPeakPercentageV99(Heater::id_SingleElecImmersion,
                                             F::id_StandardTarriff_V98FuelID, 2.5, 0),
                -80 + 25, 1e-12);
}

} // namespace
