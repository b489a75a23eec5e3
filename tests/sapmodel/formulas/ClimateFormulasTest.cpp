#include "sapmodel/formulas/ClimateFormulas.h"

#include <gtest/gtest.h>

namespace {

// Every clamped table look-up: below the first abscissa the first column, above the last the
// last, on an abscissa its column, between two the straight line.
TEST(ClimateFormulas, LivingAreaTemperatureAndZoneDifferenceByHeatLossParameter) {
    struct Case {
        const char* what;
        double (*lookup)(int, double);
        int row;
        double hlp;
        double expected;
    };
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

TEST(ClimateFormulas, RowsSixAndSevenTogether) {
    const LivingAreaTemperatures6And7 at = LivingAreaTemperatureRows6And7(2.25);
    EXPECT_NEAR(at.Type6, (19.61 + 19.58) / 2, 1e-12);
    EXPECT_NEAR(at.Type7, (18.55 + 18.50) / 2, 1e-12);
    EXPECT_DOUBLE_EQ(LivingAreaTemperatureRows6And7(0).Type7, 18.58);
}

TEST(ClimateFormulas, DegreeDaysByCountryAndBaseTemperature) {
    struct Case {
        Countries country;
        double base;
        double expected;
    };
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
    const Case cases[] = {
        {5, 287}, {6, 287}, {20.5, 2845}, {20, 2845}, {13, 1381}, {13.5, (1381 + 1583) / 2.0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(DegreeDaysSouthernIreland(c.base), c.expected, 1e-9) << c.base;
}

TEST(ClimateFormulas, ExternalTemperatureTables) {
    EXPECT_DOUBLE_EQ(AverageExternalTemperaturesSap2012[0], 4.3);
    EXPECT_DOUBLE_EQ(AverageExternalTemperaturesSap2012[11], 4.2);
    EXPECT_DOUBLE_EQ(AverageExternalTemperaturesSap2009[6], 16.9);
    // Month 1 region 1, month 12 region 21, July in region 20; region 0 and months or regions
    // outside the table read 0.
    EXPECT_DOUBLE_EQ(RegionalExternalTemperature(1, 1), 5.1);
    EXPECT_DOUBLE_EQ(RegionalExternalTemperature(12, 21), 5.5);
    EXPECT_DOUBLE_EQ(RegionalExternalTemperature(7, 20), 12.7);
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
    EXPECT_DOUBLE_EQ(RegionalExternalTemperatureSap2012(0, 3), 0);
    EXPECT_DOUBLE_EQ(RegionalExternalTemperatureSap2012(6, 22), 0);
}

} // namespace
