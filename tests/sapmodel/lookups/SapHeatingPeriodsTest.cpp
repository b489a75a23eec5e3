#include "sapmodel/lookups/SapHeatingPeriods.h"

#include <gtest/gtest.h>

TEST(HeatingPeriods, MonthsOfTheSeasons) {
    for (int month = 1; month <= 12; ++month) {
        const bool summer = month >= 6 && month <= 9;
        EXPECT_EQ(IsNotSummerMonth(month), !summer) << month;
        EXPECT_EQ(IsHeatingSeasonMonth(month), !summer) << month;
        EXPECT_EQ(IsCoolingMonth(month), month >= 6 && month <= 8) << month;
    }
}

TEST(TemperatureReduction, HoursOffAgainstTheTimeConstant) {
    // toff 7 within tc 10: 0.5 x 49 x (21 - 16) / (24 x 10) = 0.5104; the same figures with the
    // two swapped would give 5 x (10 - 3.5) / 24 = 1.3542.
    EXPECT_NEAR(TemperatureReduction(21, 16, HoursOff(7), TimeConstant(10)), 0.5104, 5e-5);
    EXPECT_NEAR(TemperatureReduction(21, 16, HoursOff(10), TimeConstant(7)), 1.3542, 5e-5);
    // toff equal to tc takes the first form: 0.5 x 64 x 4 / 192 = 0.6667.
    EXPECT_NEAR(TemperatureReduction(20, 16, HoursOff(8), TimeConstant(8)), 0.6667, 5e-5);
    // A time constant of 0 divides safely: 0 hours off gives 0.
    EXPECT_DOUBLE_EQ(TemperatureReduction(21, 16, HoursOff(0), TimeConstant(0)), 0);
    // Hours off above a zero time constant take the second form.
    EXPECT_DOUBLE_EQ(TemperatureReduction(21, 15, HoursOff(8), TimeConstant(0)), 2);
}
