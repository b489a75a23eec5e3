#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

// Expects Actual to be Expected within a relative 1e-9 (absolute below 1): a figure the test
// works out in another order of the same operations.
inline void ExpectClose(double Actual, double Expected, const char* What) {
    EXPECT_NEAR(Actual, Expected, 1e-9 * std::max(1.0, std::fabs(Expected))) << What;
}
