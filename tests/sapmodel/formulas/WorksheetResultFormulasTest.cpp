/*
 * Pins small worksheet formulas to hand-worked values, including what they return for input
 * outside their range.
 */
#include "sapmodel/formulas/WorksheetResultFormulas.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(WorksheetResultFormulas, SecondaryHeatingFractionByGroup) {
    const struct {
        int group;
        double fraction;
    } cases[] = {{1, 0.1}, {2, 0.15}, {3, 0.2}, {4, -1}, {0, -1}, {-1, -1}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(SecondaryHeatingFraction(c.group), c.fraction) << c.group;
}

// The index is 17.7 - 9 log10(x); zero and negative input, which have no logarithm, give 0.
TEST(WorksheetResultFormulas, CarbonIndex) {
    EXPECT_DOUBLE_EQ(CarbonIndex(1), 17.7);
    EXPECT_NEAR(CarbonIndex(10), 17.7 - 9, 1e-12);
    EXPECT_NEAR(CarbonIndex(2.5), 17.7 - 9 * std::log10(2.5), 1e-12);
    EXPECT_DOUBLE_EQ(CarbonIndex(0), 0);
    EXPECT_DOUBLE_EQ(CarbonIndex(-3), 0);
}

TEST(WorksheetResultFormulas, PhotovoltaicOutputAndWeightedMix) {
    EXPECT_NEAR(PVAnnualOutput(true, 1000, 0.9, 2.5), 2.5 * 1000 * 0.9 * 0.8, 1e-9);
    EXPECT_NEAR(PVAnnualOutput(false, 1000, 0.9, 2.5), 2.5 * 1000 * 0.9 * 0.75, 1e-9);
    // 70 % of 20p mixed with 30 % of 10p.
    EXPECT_NEAR(WeightedMix(0.7, 10, 20), 17, 1e-12);
    // The weight belongs to the last argument, so 0 returns the second argument and 1 the third.
    EXPECT_DOUBLE_EQ(WeightedMix(0, 10, 20), 10);
    EXPECT_DOUBLE_EQ(WeightedMix(1, 10, 20), 20);
}

} // namespace
