/*
 * Checks the small rule functions of SAP 9.70 against tables of inputs and expected results. Each
 * call depends on its arguments alone, so rows can be added or reordered freely. Most checks print
 * the input of the failing row.
 */
#include "sap2005/sap970/Sap970Rules.h"

#include "sapmodel/products/BoilerRecord.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(Sap970Rules, SapValueAndRating) {
    struct Case {
        double ecf;
        double sap;
    };
    // The value is 97 - 100 * log10(ecf), so 10 gives -3. Zero and negative factors have no
    // logarithm and give 0.
    const Case values[] = {
        {1, 97}, {10, 97 - 100}, {0, 0}, {-2, 0}, {2, 97 - 100 * std::log10(2.0)},
    };
    for (const Case& c : values)
        EXPECT_NEAR(SapValueFromEcfV97(c.ecf), c.sap, 1e-12) << c.ecf;

    struct Rating {
        double sap;
        int rating;
    };
    // Ratings are whole numbers from 1 to 120, with halves going to the even neighbour: 119.5
    // becomes 120 but 118.5 becomes 118.
    const Rating ratings[] = {
        {119.5, 120}, {118.5, 118}, {-5, 1}, {130, 120}, {-3, 1}, {0, 1}, {64.4, 64}, {64.6, 65},
    };
    for (const Rating& c : ratings)
        EXPECT_EQ(SapRatingV97(c.sap), c.rating) << c.sap;
}

TEST(Sap970Rules, CarbonIndexRatingIsLimitedToZeroToTen) {
    // The index is limited but not rounded: 7.25 stays as it is, and 10.4 becomes 10 only through
    // the upper limit.
    const double cases[][2] = {{11, 10}, {-2, 0}, {10.4, 10}, {-1, 0}, {7.25, 7.25}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(CarbonIndexRatingV97(c[0]), c[1]) << c[0];
}

// Values compare in whole hundredths as they stand on paper, halves to even.
TEST(Sap970Rules, ExceedsInHundredths) {
    struct Case {
        double value;
        double limit;
        bool exceeds;
    };
    // Equal hundredths do not exceed. Values such as 0.455 have no exact binary form, yet must
    // count as exact halves.
    const Case cases[] = {
        {0.454, 0.451, false}, // 45 against 45
        {0.456, 0.451, true},  // 46 against 45
        {0.455, 0.45, true},   // 45.5 goes to 46
        {0.445, 0.44, false},  // 44.5 goes to 44
        {0.35, 0.35, false},   {0.36, 0.35, true}, {0.3, 0.35, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ExceedsInHundredthsV97(c.value, c.limit), c.exceeds)
            << c.value << " against " << c.limit;
}

TEST(Sap970Rules, PumpAndFanPriceCodeByMainFuel) {
    // Codes 0 and 1 fall back to 12, while 12, 15, 22 and 25 map to themselves.
    const int cases[][2] = {{11, 10}, {14, 13}, {15, 15}, {22, 22}, {23, 25}, {24, 10},
                            {25, 25}, {26, 25}, {1, 12},  {12, 12}, {0, 12}};
    for (const auto& c : cases)
        EXPECT_EQ(PumpFanPriceCodeV97(c[0]), c[1]) << c[0];
}

TEST(Sap970Rules, CommunityDistributionFactor) {
    // Only codes 0 to 3 have a factor; those on either side give 0. The table is of doubles, hence
    // the cast of the code.
    const double cases[][2] = {{0, 1.2}, {1, 1.1}, {2, 1.1}, {3, 1.05}, {-1, 0}, {4, 0}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(CommunityDistributionFactorV97(static_cast<int>(c[0])), c[1]) << c[0];
}

TEST(Sap970Rules, HighBandCondensingBoiler) {
    // Record lines of the SAP 9.70 boiler table; only the band and the condensing value matter.
    const auto boiler = [](const char* band, int condensing) {
        // The first arg fills %1, the condensing value, and the second fills %2, the band.
        return TBoiler(QStringLiteral("101,7,Acme,Combi 30,,G123,1998,2004,1,1,1,2,%1,2,1,9.5,"
                                      "30.0,%2,H,88.5,2,1,0,1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,"
                                      "2003/01/01")
                           .arg(condensing)
                           .arg(QString::fromUtf8(band)));
    };
    // Both conditions must hold: band A or B, whatever its case or leading blank, and a condensing
    // value of 1 or 2.
    EXPECT_TRUE(IsHighBandCondensingBoilerV97(boiler("A", 2)));
    EXPECT_TRUE(IsHighBandCondensingBoilerV97(boiler(" b", 1)));
    EXPECT_FALSE(IsHighBandCondensingBoilerV97(boiler("c", 2)));
    EXPECT_FALSE(IsHighBandCondensingBoilerV97(boiler("A", 0)));
}

} // namespace
