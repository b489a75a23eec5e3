#include "sapmodel/formulas/WindTurbineFormulas.h"

#include <gtest/gtest.h>

TEST(WindTurbineFormulas, SpeedFactorOfEveryTablePointAndBetween) {
    // Speed factors by terrain at the heights above the ridge of the table: terrain 0 at 0, 2,
    // 5, 10 m; terrain 1 at 0, 2, 4, 6 m; terrain 2 at 0, 2, 7, 12 m.
    const struct {
        int terrain;
        double height, factor;
    } rows[] = {
        {0, 0, 0.28},
        {0, 2, 0.40},
        {0, 5, 0.51},
        {0, 10, 0.56},
        {1, 0, 0.39},
        {1, 2, 0.53},
        {1, 4, 0.61},
        {1, 6, 0.67},
        {2, 0, 0.82},
        {2, 2, 0.86},
        {2, 7, 0.94},
        {2, 12, 1.0},
        // Between points: straight lines.
        {0, 1, (0.28 + 0.40) / 2},
        {0, 7.5, (0.51 + 0.56) / 2},
        {1, 3, 0.57},
        {2, 5, 0.86 + 0.08 * 3 / 5},
        {2, 9.5, (0.94 + 1.0) / 2},
        // Above the table: its highest point's factor.
        {0, 14, 0.56},
        {1, 8, 0.67},
        {2, 20, 1.0},
        // A terrain the table does not hold.
        {3, 5, 0},
        {-1, 5, 0},
    };
    for (const auto& row : rows)
        EXPECT_NEAR(WindSpeedFactor(row.terrain, row.height), row.factor, 1e-12)
            << row.terrain << " " << row.height << " m";
}

TEST(WindTurbineFormulas, YieldOfTheTurbines) {
    // Terrain 1, 3 m above the ridge: speed 0.57 x 5 = 2.85 m/s. Two turbines of 2 m:
    // Pwind = 0.6125 x 2.85^3 x pi / 4 x 2^2 x 0.24 = 0.6125 x 23.149125 x pi x 0.24
    // = 10.69059 W; EWind = 2 x 10.69059 x 1.9 x 8766 / 1000 = 356.1122 kWh/year.
    const WindTurbineOutput two = WindTurbineYield(1, 3, 2, 2);
    EXPECT_DOUBLE_EQ(two.LimitedHeight, 3);
    EXPECT_NEAR(two.AverageWindSpeed, 2.85, 1e-12);
    EXPECT_NEAR(two.Pwind, 10.69059, 5e-6);
    EXPECT_NEAR(two.EWind, 356.1122, 5e-5);

    // Terrain 1 at 8 m is held at 6 m: factor 0.67, speed 3.35 m/s. One turbine of 1.5 m:
    // Pwind = 0.6125 x 3.35^3 x pi / 4 x 2.25 x 0.24 = 9.76617 W; EWind = 162.6594 kWh/year.
    const WindTurbineOutput high = WindTurbineYield(1, 8, 1.5, 1);
    EXPECT_DOUBLE_EQ(high.LimitedHeight, 6);
    EXPECT_NEAR(high.AverageWindSpeed, 3.35, 1e-12);
    EXPECT_NEAR(high.Pwind, 9.76617, 5e-6);
    EXPECT_NEAR(high.EWind, 162.6594, 5e-5);

    // Another terrain keeps the entered height and gives no wind; no turbines, no energy.
    const WindTurbineOutput other = WindTurbineYield(5, 8, 2, 1);
    EXPECT_DOUBLE_EQ(other.LimitedHeight, 8);
    EXPECT_EQ(other.AverageWindSpeed, 0);
    EXPECT_EQ(other.EWind, 0);
    EXPECT_EQ(WindTurbineYield(1, 3, 2, 0).EWind, 0);
}
