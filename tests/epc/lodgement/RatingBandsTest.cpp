/*
 * Checks RatingToBandIndex on both sides of the band edges 21, 39, 55, 69, 81 and 92: 91.5 stays
 * in band 2 although it rounds to 92, and a rating that is not a number gets band 7.
 */
#include "epc/lodgement/RatingBands.h"

#include <gtest/gtest.h>

#include <limits>

TEST(RatingToBandIndex, StrictBelowTestsOnTheUnroundedRating) {
    struct Case {
        double rating;
        int band;
    };
    const Case cases[] = {
        {20.99, 7},
        {21, 6},
        {38.999, 6},
        {39, 5},
        {54.9, 5},
        {55, 4},
        {68.99, 4},
        {69, 3},
        {80.99, 3},
        {81, 2},
        {91.5, 2},
        {92, 1},
        {120, 1},
        {-5, 7},
        {0, 7},
        {std::numeric_limits<double>::quiet_NaN(), 7},
        {std::numeric_limits<double>::infinity(), 1},
        {-std::numeric_limits<double>::infinity(), 7},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RatingToBandIndex(c.rating), c.band) << c.rating;
}
