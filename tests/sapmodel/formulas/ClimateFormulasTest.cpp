/*
 * Compares the climate look-ups with a second copy of their tables, so that a changed cell shows
 * up together with its row and column. Two kinds of look-up are covered. Living-area temperature,
 * zone difference and degree-days take a real number, hold it within the table and interpolate;
 * regional temperatures take a whole month and region and give 0 outside the table. The full-table
 * tests visit the exact columns, while the short case lists cover the ends, the values between
 * columns and row numbers that do not exist.
 */
#include "sapmodel/formulas/ClimateFormulas.h"

#include <gtest/gtest.h>

namespace {

// Every clamped table look-up: below the first abscissa the first column, above the last the
// last, on an abscissa its column, between two the straight line.
TEST(ClimateFormulas, LivingAreaTemperatureAndZoneDifferenceByHeatLossParameter) {
    // Both look-ups take a row number and a heat loss parameter, so a function pointer lets one
    // list of cases serve the two of them.
    struct Case {
        const char* what;
        double (*lookup)(int, double);
        int row;
        double hlp;
        double expected;
    };
    // The parameter is clamped but the row is not: an unknown type gives 0 and not the nearest
    // row. Row 0 holds the abscissae themselves, so 2.7 comes back as 2.7 and 9 is held at 6.
    // Control 1 at 1.75 lies midway between 0.60 and 0.79, hence 0.695. At 4.6 the position is 0.1
    // / 0.5 = 0.2 of the way from the 4.5 column to the 5.0 column.
    const Case cases[] = {
        {"below the first column", LivingAreaTemperature, 1, 0.8, 18.88},
        {"above the last column", LivingAreaTemperature, 1, 7, 17.78},
        {"between two equal columns", LivingAreaTemperature, 1, 1.25, 18.88},
        {"on an abscissa", LivingAreaTemperature, 4, 3.5, 20.08},
        {"between 3.0 and 3.5", LivingAreaTemperature, 5, 3.25, (20.59 + 20.57) / 2},
        {"last column exactly", LivingAreaTemperature, 7, 6, 17.32},
        {"type 0 reads the abscissae", LivingAreaTemperature, 0, 2.7, 2.7},
        {"type 0 held at 6.0", LivingAreaTemperature, 0, 9, 6},
        {"no such type", LivingAreaTemperature, 8, 2, 0},
        {"control 1 at 1.75", TemperatureDifferenceBetweenZones, 1, 1.75, 0.695},
        {"control 2 held low", TemperatureDifferenceBetweenZones, 2, -1, 1.41},
        {"control 3 held high", TemperatureDifferenceBetweenZones, 3, 6.5, 3.00},
        {"control 3 between 4.5 and 5.0", TemperatureDifferenceBetweenZones, 3, 4.6,
         2.72 + 0.2 * (2.83 - 2.72)},
        {"control 0 reads the abscissae", TemperatureDifferenceBetweenZones, 0, 1.2, 1.2},
        {"no such control type", TemperatureDifferenceBetweenZones, 4, 2, 0},
        {"negative control type", TemperatureDifferenceBetweenZones, -1, 2, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(c.lookup(c.row, c.hlp), c.expected, 1e-12) << c.what;
}

TEST(ClimateFormulas, EveryCellOfTheTemperatureTables) {
    // Mean living-area temperature by heating type 1-7 and the temperature difference between
    // zones by control type 1-3, at HLP 1.0 to 6.0 in steps of 0.5.
    const double living[7][11] = {
        {18.88, 18.88, 18.85, 18.81, 18.74, 18.62, 18.48, 18.33, 18.16, 17.98, 17.78},
        {19.32, 19.31, 19.30, 19.26, 19.19, 19.10, 18.99, 18.86, 18.73, 18.59, 18.44},
        {19.76, 19.76, 19.75, 19.71, 19.66, 19.59, 19.51, 19.42, 19.32, 19.21, 19.08},
        {20.21, 20.20, 20.19, 20.17, 20.13, 20.08, 20.03, 19.97, 19.90, 19.82, 19.73},
        {20.66, 20.64, 20.63, 20.61, 20.59, 20.57, 20.54, 20.51, 20.48, 20.45, 20.40},
        {19.63, 19.63, 19.61, 19.58, 19.53, 19.45, 19.36, 19.27, 19.16, 19.04, 18.93},
        {18.58, 18.58, 18.55, 18.50, 18.40, 18.26, 18.11, 17.94, 17.75, 17.54, 17.32},
    };
    const double zones[3][11] = {
        {0.40, 0.60, 0.79, 0.97, 1.15, 1.32, 1.48, 1.63, 1.76, 1.89, 2.00},
        {1.41, 1.49, 1.57, 1.65, 1.72, 1.79, 1.85, 1.90, 1.94, 1.97, 2.00},
        {1.75, 1.92, 2.08, 2.22, 2.35, 2.48, 2.61, 2.72, 2.83, 2.92, 3.00},
    };
    for (int column = 0; column < 11; ++column) {
        // Multiples of 0.5 are exact in binary floating point, so each value falls right on a
        // column and no interpolation can hide a wrong cell. The last column is 1.0 + 0.5 * 10 =
        // 6.0.
        const double hlp = 1.0 + 0.5 * column;
        // Types and controls count from 1, but the arrays here count from 0.
        for (int type = 1; type <= 7; ++type)
            EXPECT_NEAR(LivingAreaTemperature(type, hlp), living[type - 1][column], 1e-12)
                << "type " << type << " at " << hlp;
        for (int control = 1; control <= 3; ++control)
            EXPECT_NEAR(TemperatureDifferenceBetweenZones(control, hlp), zones[control - 1][column],
                        1e-12)
                << "control " << control << " at " << hlp;
        // The function that returns two rows at once must agree with the single look-up, so it is
        // held to the same cells: types 6 and 7 are array rows 5 and 6.
        const LivingAreaTemperatures6And7 at = LivingAreaTemperatureRows6And7(hlp);
        EXPECT_NEAR(at.Type6, living[5][column], 1e-12) << hlp;
        EXPECT_NEAR(at.Type7, living[6][column], 1e-12) << hlp;
    }
}

TEST(ClimateFormulas, EveryCellOfTheDegreeDayTables) {
    // Degree-days at base temperatures 1.0 to 20.5 in steps of 0.5: the standard table and
    // Jersey's.
    const double standard[40] = {0,    10,   20,   30,   40,   55,   70,   90,   110,  135,
                                 165,  200,  245,  290,  340,  400,  460,  530,  610,  690,
                                 770,  860,  950,  1050, 1150, 1255, 1360, 1470, 1580, 1695,
                                 1810, 1925, 2040, 2160, 2280, 2400, 2520, 2640, 2760, 2880};
    const double jersey[40] = {0,    30,   60,   95,   125,  150,  185,  220,  265,  310,
                               360,  420,  480,  550,  620,  695,  775,  860,  950,  1045,
                               1140, 1240, 1345, 1450, 1560, 1670, 1780, 1900, 2015, 2130,
                               2250, 2370, 2490, 2610, 2730, 2850, 2970, 3090, 3210, 3330};
    for (int i = 0; i < 40; ++i) {
        const double base = 1.0 + 0.5 * i;
        // These four countries must all read the standard table; only Jersey is compared with a
        // table of its own.
        for (Countries country : {Countries::id_England, Countries::id_Wales,
                                  Countries::id_Scotland, Countries::id_NortherIreland})
            EXPECT_NEAR(DegreeDays(country, base), standard[i], 1e-9)
                << static_cast<int>(country) << " at " << base;
        EXPECT_NEAR(DegreeDays(Countries::id_Jersey, base), jersey[i], 1e-9) << base;
    }
}

TEST(ClimateFormulas, RowsSixAndSevenTogether) {
    // 2.25 is midway between the 2.0 and 2.5 columns, so each result is the mean of two cells:
    // 19.595 and 18.525.
    const LivingAreaTemperatures6And7 at = LivingAreaTemperatureRows6And7(2.25);
    EXPECT_NEAR(at.Type6, (19.61 + 19.58) / 2, 1e-12);
    EXPECT_NEAR(at.Type7, (18.55 + 18.50) / 2, 1e-12);
    // A parameter of 0 is below the first column and is held at 1.0.
    EXPECT_DOUBLE_EQ(LivingAreaTemperatureRows6And7(0).Type7, 18.58);
}

TEST(ClimateFormulas, DegreeDaysByCountryAndBaseTemperature) {
    struct Case {
        Countries country;
        double base;
        double expected;
    };
    // Base temperatures are held between 1.0 and 20.5, so 25 reads the last entry and 0.5 the
    // first. Between entries the line is straight: 13.75 lies halfway from 1255 to 1360, giving
    // 1307.5, and Jersey at 1.25 lies halfway from 0 to 30, giving 15. Southern Ireland reads the
    // standard table in this function, where base 3 gives 40; its own figures come from the
    // separate function tested next.
    const Case cases[] = {
        {Countries::id_England, 25, 2880},
        {Countries::id_England, 0.5, 0},
        {Countries::id_England, 1.0, 0},
        {Countries::id_England, 13.5, 1255},
        {Countries::id_England, 13.75, (1255 + 1360) / 2.0},
        {Countries::id_Scotland, 20.5, 2880},
        {Countries::id_SoutherIreland, 3, 40},
        {Countries::id_Jersey, 25, 3330},
        {Countries::id_Jersey, 0.5, 0},
        {Countries::id_Jersey, 1.25, 15},
        {Countries::id_Jersey, 10, 950},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(DegreeDays(c.country, c.base), c.expected, 1e-9)
            << static_cast<int>(c.country) << " at " << c.base;
}

TEST(ClimateFormulas, SouthernIrelandDegreeDaysByWholeDegrees) {
    struct Case {
        double base;
        double expected;
    };
    // This table has one entry per whole degree, so 13.5 is interpolated here, to 1482, although
    // it is an exact entry in the half-degree tables. Below 6 and above 20 the end values hold: 5
    // gives 287 and 20.5 gives 2845.
    const Case cases[] = {
        {5, 287},
        {6, 287},
        {20.5, 2845},
        {20, 2845},
        {13, 1381},
        {13.5, (1381 + 1583) / 2.0},
        // Every whole degree of the table, 6 to 20.
        {7, 394},
        {8, 521},
        {9, 665},
        {10, 835},
        {11, 998},
        {12, 1185},
        {14, 1583},
        {15, 1790},
        {16, 1999},
        {17, 2209},
        {18, 2420},
        {19, 2632},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(DegreeDaysSouthernIreland(c.base), c.expected, 1e-9) << c.base;
}

TEST(ClimateFormulas, ExternalTemperatureTables) {
    // The arrays of averages count months from 0, so January is [0], July [6] and December [11].
    // The regional functions below take months from 1 to 12 instead, so a month has to be lowered
    // by one before it is used as an array index.
    EXPECT_DOUBLE_EQ(AverageExternalTemperaturesSap2012[0], 4.3);
    EXPECT_DOUBLE_EQ(AverageExternalTemperaturesSap2012[11], 4.2);
    EXPECT_DOUBLE_EQ(AverageExternalTemperaturesSap2009[6], 16.9);
    // Month 1 region 1, month 12 region 21, July in region 20; region 0 and months or regions
    // outside the table read 0.
    EXPECT_DOUBLE_EQ(RegionalExternalTemperature(1, 1), 5.1);
    EXPECT_DOUBLE_EQ(RegionalExternalTemperature(12, 21), 5.5);
    EXPECT_DOUBLE_EQ(RegionalExternalTemperature(7, 20), 12.7);
    // Region 0 has no entry in this table and reads 0, whereas the SAP 2012 function below answers
    // region 0 with the UK average. The two functions are therefore not interchangeable for a
    // region of 0.
    EXPECT_DOUBLE_EQ(RegionalExternalTemperature(5, 0), 0);
    EXPECT_DOUBLE_EQ(RegionalExternalTemperature(0, 3), 0);
    EXPECT_DOUBLE_EQ(RegionalExternalTemperature(13, 3), 0);
    EXPECT_DOUBLE_EQ(RegionalExternalTemperature(6, 22), 0);

    // SAP 2012: region 0 is the UK average of every month; July in Thames, December in
    // Shetland; months or regions outside the table read 0.
    for (int month = 1; month <= 12; ++month)
        EXPECT_DOUBLE_EQ(RegionalExternalTemperatureSap2012(month, 0),
                         AverageExternalTemperaturesSap2012[static_cast<std::size_t>(month - 1)])
            << month;
    EXPECT_DOUBLE_EQ(RegionalExternalTemperatureSap2012(7, 1), 17.9);
    EXPECT_DOUBLE_EQ(RegionalExternalTemperatureSap2012(12, 20), 4.6);
    // Month 0 reads 0 even though region 0 has a meaning in this function.
    EXPECT_DOUBLE_EQ(RegionalExternalTemperatureSap2012(0, 3), 0);
    EXPECT_DOUBLE_EQ(RegionalExternalTemperatureSap2012(6, 22), 0);
}

TEST(ClimateFormulas, EveryCellOfTheExternalTemperatureTables) {
    // SAP 2009/2012 UK averages, January to December, and the regional table, months by
    // climate regions 1 to 21.
    const double sap2012[12] = {4.3, 4.9, 6.5, 8.9, 11.7, 14.6, 16.6, 16.4, 14.1, 10.6, 7.1, 4.2};
    const double sap2009[12] = {4.5, 5.0, 6.8, 8.7, 11.7, 14.6, 16.9, 16.9, 14.3, 10.8, 7.0, 4.9};
    // A month is written over two lines, regions 1 to 11 and then 12 to 21. Region r is found in
    // column r - 1.
    const double regional[12][21] = {
        {5.1, 5.3, 5.5, 6.4, 5.4, 4.9, 5.1, 4.6, 4.3, 4.5, 4.5,
         4.6, 5.7, 4.8, 4.1, 4.0, 4.4, 5.3, 4.9, 4.7, 5.2},
        {5.5, 5.4, 5.7, 6.5, 5.7, 5.3, 5.5, 4.9, 4.7, 4.9, 5.0,
         5.0, 5.8, 4.9, 4.4, 4.2, 4.3, 5.0, 4.5, 4.1, 5.4},
        {7.4, 7.4, 7.5, 7.9, 7.5, 7.1, 7.0, 6.2, 6.1, 6.4, 6.8,
         7.0, 7.3, 6.0, 5.7, 5.5, 5.5, 5.9, 5.2, 4.7, 6.8},
        {9.3, 9.2, 9.2, 9.3, 9.2, 9.0, 8.9, 8.1, 7.9, 8.2, 8.7,
         9.0, 8.9, 7.9, 7.7, 7.4, 7.4, 7.4, 6.9, 6.4, 8.3},
        {12.6, 12.6, 12.6, 12.4, 12.6, 12.2, 12.0, 11.1, 10.7, 11.2, 11.7,
         12.2, 12.0, 10.8, 10.6, 10.1, 10.2, 9.8,  9.1,  8.5,  11.1},
        {15.4, 15.2, 15.2, 14.7, 15.2, 14.9, 14.5, 13.5, 13.4, 14.0, 14.6,
         15.0, 14.3, 13.1, 13.2, 12.8, 12.5, 11.7, 11.2, 10.6, 13.4},
        {17.8, 17.6, 17.4, 16.8, 17.4, 17.2, 16.6, 15.5, 15.5, 16.2, 16.9,
         17.5, 16.4, 14.9, 15.2, 14.9, 14.5, 13.7, 13.3, 12.7, 15.4},
        {17.8, 17.8, 17.6, 17.0, 17.3, 17.1, 16.5, 15.4, 15.4, 16.1, 16.9,
         17.6, 16.3, 14.8, 15.0, 14.7, 14.4, 13.7, 13.6, 13.0, 15.2},
        {15.1, 15.2, 15.1, 14.9, 14.9, 14.5, 14.1, 13.1, 13.0, 13.6, 14.3,
         15.0, 14.2, 12.8, 12.7, 12.5, 12.3, 12.1, 11.9, 11.4, 13.2},
        {11.6, 11.9, 11.8, 12.0, 11.5, 11.0, 10.9, 10.1, 9.8, 10.3, 10.8,
         11.4, 11.2, 9.8,  9.4,  9.2,  9.2,  9.5,  9.3,  8.8, 10.2},
        {7.6, 7.9, 8.1, 8.9, 8.0, 7.3, 7.6, 7.0, 6.6, 6.9, 7.0,
         7.3, 8.2, 7.0, 6.3, 6.2, 6.5, 7.2, 6.9, 6.5, 7.4},
        {5.5, 5.8, 5.9, 7.0, 5.9, 5.2, 5.4, 4.9, 4.6, 4.8, 4.9,
         5.1, 6.2, 5.1, 4.3, 4.1, 4.5, 5.6, 5.2, 4.9, 5.5},
    };
    for (int month = 1; month <= 12; ++month) {
        // The SAP averages are indexed with an unsigned size, so the month is converted once here.
        // The comparisons below can ask for equality without a wider tolerance, because these
        // values are read straight from a table and not interpolated.
        const auto m = static_cast<std::size_t>(month - 1);
        EXPECT_DOUBLE_EQ(AverageExternalTemperaturesSap2012[m], sap2012[m]) << month;
        EXPECT_DOUBLE_EQ(AverageExternalTemperaturesSap2009[m], sap2009[m]) << month;
        for (int region = 1; region <= 21; ++region)
            EXPECT_DOUBLE_EQ(RegionalExternalTemperature(month, region),
                             regional[month - 1][region - 1])
                << "month " << month << ", region " << region;
    }
}

} // namespace
