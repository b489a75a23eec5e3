#include "sapmodel/formulas/HeatPumpFormulas.h"

#include "sapmodel/products/HeatPumpRecord.h"

#include <gtest/gtest.h>

namespace {

// A heat pump with one heat-emitter row (row 1; index 0 of both levels unused) tested at plant
// size ratios 0.2, 0.5 and 1.0, and water heating tested on both schedules.
THeatPump2009 TestedHeatPump() {
    THeatPump2009 hp;
    hp.HeatPumpPlantSizeRations = {{}, {0, 0.2, 0.5, 1.0}};
    hp.HeatPumpSpaceHeatingEffs = {{}, {0, 250, 300, 350}};
    hp.HeatPumpNetSpecificEllecConsumedSpaceHeating = {{}, {0, 0.4, 0.3, 0.2}};
    hp.HeatPumpRunningHours = {{}, {0, 4000, 3000, 2000}};
    hp.zWaterHeatingEfficiency_Schedule2 = 250;
    hp.WaterHeatingEfficiency_Schedule3 = 310;
    hp.NetSpecificElectricityConsumed_Schedule2 = 0.5;
    hp.NetSpecificElectricityConsumed_Schedule3 = 0.7;
    return hp;
}

TEST(HeatPumpValuesAtPSR, SpaceHeatingBetweenTheBracketingTests) {
    const THeatPump2009 hp = TestedHeatPump();
    // x = 0.3 is a third of the way from 0.2 to 0.5; the efficiency is interpolated in its
    // inverse.
    const HeatPumpValues v = HeatPumpValuesAtPSR(hp, 1, 2, 1, 0.3, 150, 3);
    EXPECT_NEAR(v.SpaceHeatingEfficiency, 1 / (1 / 250.0 + (1 / 300.0 - 1 / 250.0) / 3), 1e-9);
    EXPECT_NEAR(v.NetSpecificElectricitySpaceHeating, 0.4 - 0.1 / 3, 1e-12);
    EXPECT_NEAR(v.RunningHours, 4000 - 1000 / 3.0, 1e-9);
    EXPECT_NEAR(v.TableValue, 0.34, 1e-12); // the 0.30 row, column 3
    // Columns of the record's tests, not of the table: 2 and 3 bracket 0.8.
    const HeatPumpValues upper = HeatPumpValuesAtPSR(hp, 2, 3, 1, 0.8, 150, 3);
    EXPECT_NEAR(upper.RunningHours, 3000 - 1000 * 0.6, 1e-9);
    EXPECT_NEAR(upper.NetSpecificElectricitySpaceHeating, 0.3 - 0.1 * 0.6, 1e-12);
}

TEST(HeatPumpValuesAtPSR, PlantSizeRatioTableColumnsHeldAtTheEnds) {
    const THeatPump2009 hp = TestedHeatPump();
    struct Case {
        double psr;
        int column;
        double expected;
    };
    const Case cases[] = {
        {0.2, 5, 0.41},                        // the first row
        {0.1, 2, 0.40},                        // below it
        {0.23, 2, 0.40 + (0.28 - 0.40) * 0.6}, // 0.328 between 0.20 and 0.25
        {0.2033, 3, 0.523},                    // 0.5234 rounded to 3 decimals
        {1.0, 4, 0.01},
        {1.2, 4, 0}, // the last row
        {0.6, 1, 0}, // the ratio column is not a value
        {0.6, 6, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(HeatPumpValuesAtPSR(hp, 1, 2, 1, c.psr, 150, c.column).TableValue, c.expected,
                    1e-12)
            << c.psr << " column " << c.column;
}

TEST(HeatPumpValuesAtPSR, EveryCellOfThePlantSizeRatioTable) {
    // By plant size ratio 0.20 to 1.05 in steps of 0.05, columns 2 to 5.
    const double table[18][4] = {
        {0.40, 0.53, 0.64, 0.41}, {0.28, 0.43, 0.57, 0.30}, {0.19, 0.34, 0.49, 0.20},
        {0.12, 0.27, 0.42, 0.13}, {0.06, 0.20, 0.35, 0.07}, {0.03, 0.14, 0.29, 0.03},
        {0.01, 0.09, 0.24, 0.01}, {0, 0.06, 0.19, 0},       {0, 0.03, 0.15, 0},
        {0, 0.02, 0.11, 0},       {0, 0.01, 0.09, 0},       {0, 0, 0.05, 0},
        {0, 0, 0.05, 0},          {0, 0, 0.03, 0},          {0, 0, 0.02, 0},
        {0, 0, 0.01, 0},          {0, 0, 0.01, 0},          {0, 0, 0, 0},
    };
    for (int row = 0; row < 18; ++row)
        for (int column = 2; column <= 5; ++column) {
            const double psr = 0.20 + 0.05 * row;
            EXPECT_NEAR(PlantSizeRatioTableValue(psr, column), table[row][column - 2], 1e-12)
                << psr << " column " << column;
        }
}

TEST(HeatPumpValuesAtPSR, WaterHeatingByVesselVolume) {
    const THeatPump2009 hp = TestedHeatPump();
    struct Case {
        double volume;
        double efficiency;
        double electricity;
    };
    const Case cases[] = {
        {150, 250 + 60 * 49.8 / 99.6, 0.5 + 0.2 * 49.8 / 99.6}, // the midpoint
        {100.2, 250, 0.5},
        {100.3, 250 + 60 * 0.1 / 99.6, 0.5 + 0.2 * 0.1 / 99.6},
        {199.8, 310, 0.7},
        {300, 310, 0.7},
        {0, 250, 0.5},
    };
    for (const Case& c : cases) {
        const HeatPumpValues v = HeatPumpValuesAtPSR(hp, 1, 2, 1, 0.3, c.volume, 2);
        EXPECT_NEAR(v.WaterHeatingEfficiency, c.efficiency, 1e-9) << c.volume;
        EXPECT_NEAR(v.NetSpecificElectricityWaterHeating, c.electricity, 1e-12) << c.volume;
    }
    // Without a schedule 3 figure (-1) schedule 2 holds at every volume.
    THeatPump2009 schedule2Only = hp;
    schedule2Only.WaterHeatingEfficiency_Schedule3 = -1;
    schedule2Only.NetSpecificElectricityConsumed_Schedule3 = -1;
    const HeatPumpValues v = HeatPumpValuesAtPSR(schedule2Only, 1, 2, 1, 0.3, 250, 2);
    EXPECT_DOUBLE_EQ(v.WaterHeatingEfficiency, 250);
    EXPECT_DOUBLE_EQ(v.NetSpecificElectricityWaterHeating, 0.5);
}

// Without plant size data only the water-heating efficiency is given; a row or column the record
// does not have counts as no data.
TEST(HeatPumpValuesAtPSR, NoPlantSizeData) {
    THeatPump2009 none = TestedHeatPump();
    none.HeatPumpPlantSizeRations.clear();
    none.HeatPumpSpaceHeatingEffs.clear();
    none.HeatPumpNetSpecificEllecConsumedSpaceHeating.clear();
    none.HeatPumpRunningHours.clear();
    const THeatPump2009 tested = TestedHeatPump();
    struct Case {
        const char* what;
        const THeatPump2009* hp;
        int c1;
        int c2;
        int row;
    };
    const Case cases[] = {
        {"no data", &none, 1, 2, 1},
        {"no such row", &tested, 1, 2, 2},
        {"negative row", &tested, 1, 2, -1},
        {"no such column", &tested, 3, 4, 1},
    };
    for (const Case& c : cases) {
        const HeatPumpValues v = HeatPumpValuesAtPSR(*c.hp, c.c1, c.c2, c.row, 0.3, 150, 3);
        EXPECT_EQ(v.SpaceHeatingEfficiency, 0) << c.what;
        EXPECT_EQ(v.NetSpecificElectricitySpaceHeating, 0) << c.what;
        EXPECT_EQ(v.RunningHours, 0) << c.what;
        EXPECT_EQ(v.TableValue, 0) << c.what;
        EXPECT_EQ(v.NetSpecificElectricityWaterHeating, 0) << c.what;
        EXPECT_NEAR(v.WaterHeatingEfficiency, 280, 1e-9) << c.what;
    }
}

} // namespace
