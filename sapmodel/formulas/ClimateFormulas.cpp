/*
 * Serves climate and zone temperature values from constant tables, so the functions keep no state
 * and can be called in any order. Look-ups over a continuous value go through two adapters around
 * ClampedTableLookup: ClimateTableRowAt for tables that carry their abscissae in row 0, and
 * EvenlySpacedAt for lists whose abscissae follow from a start and a step. The monthly regional
 * tables are indexed directly by month and region, without interpolation.
 */
#include "sapmodel/formulas/ClimateFormulas.h"

#include "sapmodel/formulas/ClampedTableLookup.h"
#include "sapmodel/tables/SapTableLookup.h"

#include <cstddef>

namespace {

// A table whose row 0 holds the abscissae of the columns.
template <std::size_t Rows, std::size_t Columns>
using AbscissaTable = std::array<std::array<double, Columns>, Rows>;

// The value of row Row at x; 0 when the table has no such row.
template <std::size_t Rows, std::size_t Columns>
double ClimateTableRowAt(const AbscissaTable<Rows, Columns>& Table, int Row, double x) {
    // The type numbers of the public functions arrive here unchecked, so this test must come
    // before the indexing. Row 0 passes it; in the living-area table rows 0 to 7 are read and row
    // 8 gives 0.
    if (Row < 0 || static_cast<std::size_t>(Row) >= Rows)
        return 0;
    // Row 0 supplies the abscissae whichever row is asked for. With Row 0 both references name the
    // same row, so the result is x itself held to the range of the table: 7.2 comes back as 6.0.
    const auto& abscissae = Table[0];
    const auto& values = Table[static_cast<std::size_t>(Row)];
    // Row 1 of the living-area table at 2.2 exceeds three abscissae, so columns 2 and 3 are used:
    // 18.85 + (18.81 - 18.85) x 0.2 / 0.5 = 18.834.
    return ClampedTableLookup(
        Columns, [&](std::size_t k) { return abscissae[k]; },
        [&](std::size_t k) { return values[k]; }, x);
}

// The value at x of a list of values at the abscissae First, First + Step, ...
template <std::size_t N>
double EvenlySpacedAt(const std::array<double, N>& Values, double First, double Step, double x) {
    // The abscissae are computed, so the length of the list sets the upper end: 1.0 + 0.5 x 39 =
    // 20.5 for 40 values. Steps of 0.5 and 1 are exact in binary, so a temperature on the grid
    // meets its own entry. At 15.75 the standard list is read between 1695 (15.5) and 1810 (16.0),
    // giving 1752.5.
    return ClampedTableLookup(
        N, [&](std::size_t k) { return First + Step * static_cast<double>(k); },
        [&](std::size_t k) { return Values[k]; }, x);
}

// clang-format off
// Mean living-area temperature by heating type (rows 1-7) and HLP (Table 8).
constexpr AbscissaTable<8, 11> kLivingAreaTemperatures = {{
    {1.0,   1.5,   2.0,   2.5,   3.0,   3.5,   4.0,   4.5,   5.0,   5.5,   6.0},
    {18.88, 18.88, 18.85, 18.81, 18.74, 18.62, 18.48, 18.33, 18.16, 17.98, 17.78},
    {19.32, 19.31, 19.30, 19.26, 19.19, 19.10, 18.99, 18.86, 18.73, 18.59, 18.44},
    {19.76, 19.76, 19.75, 19.71, 19.66, 19.59, 19.51, 19.42, 19.32, 19.21, 19.08},
    {20.21, 20.20, 20.19, 20.17, 20.13, 20.08, 20.03, 19.97, 19.90, 19.82, 19.73},
    {20.66, 20.64, 20.63, 20.61, 20.59, 20.57, 20.54, 20.51, 20.48, 20.45, 20.40},
    {19.63, 19.63, 19.61, 19.58, 19.53, 19.45, 19.36, 19.27, 19.16, 19.04, 18.93},
    {18.58, 18.58, 18.55, 18.50, 18.40, 18.26, 18.11, 17.94, 17.75, 17.54, 17.32},
}};

// Temperature difference between the zones by control type (rows 1-3) and HLP (Table 9).
constexpr AbscissaTable<4, 11> kZoneTemperatureDifferences = {{
    {1.0,  1.5,  2.0,  2.5,  3.0,  3.5,  4.0,  4.5,  5.0,  5.5,  6.0},
    {0.40, 0.60, 0.79, 0.97, 1.15, 1.32, 1.48, 1.63, 1.76, 1.89, 2.00},
    {1.41, 1.49, 1.57, 1.65, 1.72, 1.79, 1.85, 1.90, 1.94, 1.97, 2.00},
    {1.75, 1.92, 2.08, 2.22, 2.35, 2.48, 2.61, 2.72, 2.83, 2.92, 3.00},
}};

// Degree-days at base temperatures 1.0 to 20.5 in steps of 0.5 (Table 10).
constexpr std::array<double, 40> kDegreeDays = {
    0,    10,   20,   30,   40,   55,   70,   90,   110,  135,  165,  200,  245,  290,
    340,  400,  460,  530,  610,  690,  770,  860,  950,  1050, 1150, 1255, 1360, 1470,
    1580, 1695, 1810, 1925, 2040, 2160, 2280, 2400, 2520, 2640, 2760, 2880};
// Must keep the length and grid of kDegreeDays: DegreeDays picks one of the two in a conditional
// expression, which needs a common array type, and reads either with the same start and step.
constexpr std::array<double, 40> kDegreeDaysJersey = {
    0,    30,   60,   95,   125,  150,  185,  220,  265,  310,  360,  420,  480,  550,
    620,  695,  775,  860,  950,  1045, 1140, 1240, 1345, 1450, 1560, 1670, 1780, 1900,
    2015, 2130, 2250, 2370, 2490, 2610, 2730, 2850, 2970, 3090, 3210, 3330};

// Southern Ireland degree-days at base temperatures 6 to 20 in steps of 1.
constexpr std::array<double, 15> kDegreeDaysSouthernIreland = {
    287, 394, 521, 665, 835, 998, 1185, 1381, 1583, 1790, 1999, 2209, 2420, 2632, 2845};
// clang-format on

} // namespace

// The extern declarations in the header give these const arrays external linkage, which a
// namespace-scope const would otherwise lack. The values equal column 0 of
// RegionalExternalTemperaturesSap2012, so the two must be changed together.
const Double12Array AverageExternalTemperaturesSap2012 = {4.3,  4.9,  6.5,  8.9,  11.7, 14.6,
                                                          16.6, 16.4, 14.1, 10.6, 7.1,  4.2};
// RegionalExternalTemperatures has zeros in column 0, so these averages cannot be read from that
// table.
const Double12Array AverageExternalTemperaturesSap2009 = {4.5,  5.0,  6.8,  8.7,  11.7, 14.6,
                                                          16.9, 16.9, 14.3, 10.8, 7.0,  4.9};

const Double12Array AverageWindSpeedsSap2012 = {5.1, 5.0, 4.9, 4.4, 4.3, 3.8,
                                                3.8, 3.7, 4.0, 4.3, 4.5, 4.7};
const Double12Array AverageWindSpeedsSap2009 = {5.4, 5.1, 5.1, 4.5, 4.1, 3.9,
                                                3.7, 3.7, 4.2, 4.5, 4.8, 5.1};

// clang-format off
const std::array<std::array<double, 22>, 12> RegionalExternalTemperatures = {{
    {0, 5.1,  5.3,  5.5,  6.4,  5.4,  4.9,  5.1,  4.6,  4.3,  4.5,  4.5,  4.6,  5.7,  4.8,  4.1,  4.0,  4.4,  5.3,  4.9,  4.7,  5.2},
    {0, 5.5,  5.4,  5.7,  6.5,  5.7,  5.3,  5.5,  4.9,  4.7,  4.9,  5.0,  5.0,  5.8,  4.9,  4.4,  4.2,  4.3,  5.0,  4.5,  4.1,  5.4},
    {0, 7.4,  7.4,  7.5,  7.9,  7.5,  7.1,  7.0,  6.2,  6.1,  6.4,  6.8,  7.0,  7.3,  6.0,  5.7,  5.5,  5.5,  5.9,  5.2,  4.7,  6.8},
    {0, 9.3,  9.2,  9.2,  9.3,  9.2,  9.0,  8.9,  8.1,  7.9,  8.2,  8.7,  9.0,  8.9,  7.9,  7.7,  7.4,  7.4,  7.4,  6.9,  6.4,  8.3},
    {0, 12.6, 12.6, 12.6, 12.4, 12.6, 12.2, 12.0, 11.1, 10.7, 11.2, 11.7, 12.2, 12.0, 10.8, 10.6, 10.1, 10.2, 9.8,  9.1,  8.5,  11.1},
    {0, 15.4, 15.2, 15.2, 14.7, 15.2, 14.9, 14.5, 13.5, 13.4, 14.0, 14.6, 15.0, 14.3, 13.1, 13.2, 12.8, 12.5, 11.7, 11.2, 10.6, 13.4},
    {0, 17.8, 17.6, 17.4, 16.8, 17.4, 17.2, 16.6, 15.5, 15.5, 16.2, 16.9, 17.5, 16.4, 14.9, 15.2, 14.9, 14.5, 13.7, 13.3, 12.7, 15.4},
    {0, 17.8, 17.8, 17.6, 17.0, 17.3, 17.1, 16.5, 15.4, 15.4, 16.1, 16.9, 17.6, 16.3, 14.8, 15.0, 14.7, 14.4, 13.7, 13.6, 13.0, 15.2},
    {0, 15.1, 15.2, 15.1, 14.9, 14.9, 14.5, 14.1, 13.1, 13.0, 13.6, 14.3, 15.0, 14.2, 12.8, 12.7, 12.5, 12.3, 12.1, 11.9, 11.4, 13.2},
    {0, 11.6, 11.9, 11.8, 12.0, 11.5, 11.0, 10.9, 10.1, 9.8,  10.3, 10.8, 11.4, 11.2, 9.8,  9.4,  9.2,  9.2,  9.5,  9.3,  8.8,  10.2},
    {0, 7.6,  7.9,  8.1,  8.9,  8.0,  7.3,  7.6,  7.0,  6.6,  6.9,  7.0,  7.3,  8.2,  7.0,  6.3,  6.2,  6.5,  7.2,  6.9,  6.5,  7.4},
    {0, 5.5,  5.8,  5.9,  7.0,  5.9,  5.2,  5.4,  4.9,  4.6,  4.8,  4.9,  5.1,  6.2,  5.1,  4.3,  4.1,  4.5,  5.6,  5.2,  4.9,  5.5},
}};
// clang-format on

double RegionalExternalTemperature(int Month, int ClimateRegion) {
    // Months count from 1 and rows from 0, while the region needs no offset because column 0 is a
    // filler. Month 1 in region 3 reads row 0, column 3, which is 5.5.
    return TableEntry(TableEntry(RegionalExternalTemperatures, Month - 1), ClimateRegion);
}

// clang-format off
const std::array<std::array<double, 22>, 12> RegionalExternalTemperaturesSap2012 = {{
    { 4.3,  5.1,  5.0,  5.4,  6.1,  4.9,  4.3,  4.7,  3.9,  4.0,  4.0,  4.3,  4.7,  5.0,  4.0,  3.6,  3.3,  3.1,  5.2,  4.4,  4.6,  4.8},
    { 4.9,  5.6,  5.4,  5.7,  6.4,  5.3,  4.8,  5.2,  4.3,  4.5,  4.6,  4.9,  5.2,  5.3,  4.4,  4.0,  3.6,  3.2,  5.0,  4.2,  4.1,  5.2},
    { 6.5,  7.4,  7.1,  7.3,  7.5,  7.0,  6.6,  6.7,  5.6,  5.8,  6.1,  6.5,  7.0,  6.5,  5.6,  5.4,  5.0,  4.4,  5.8,  5.0,  4.7,  6.4},
    { 8.9,  9.9,  9.5,  9.6,  9.3,  9.3,  9.0,  9.1,  7.9,  7.9,  8.3,  8.9,  9.5,  8.5,  7.9,  7.7,  7.1,  6.6,  7.6,  7.0,  6.5,  8.4},
    {11.7, 13.0, 12.6, 12.6, 11.9, 12.2, 11.8, 12.0, 10.7, 10.4, 10.9, 11.7, 12.5, 11.2, 10.4, 10.1,  9.3,  8.9,  9.7,  8.9,  8.3, 10.9},
    {14.6, 16.0, 15.4, 15.4, 14.5, 15.0, 14.8, 14.7, 13.2, 13.3, 13.8, 14.6, 15.4, 13.7, 13.0, 12.9, 12.2, 11.4, 11.8, 11.2, 10.5, 13.5},
    {16.6, 17.9, 17.4, 17.3, 16.2, 16.7, 16.6, 16.4, 14.9, 15.2, 15.8, 16.6, 17.6, 15.3, 14.5, 14.6, 14.0, 13.2, 13.4, 13.1, 12.4, 15.0},
    {16.4, 17.8, 17.5, 17.3, 16.3, 16.7, 16.5, 16.3, 14.8, 15.1, 15.6, 16.4, 17.6, 15.3, 14.4, 14.5, 13.9, 13.1, 13.6, 13.2, 12.8, 14.9},
    {14.1, 15.2, 15.0, 15.0, 14.6, 14.4, 14.0, 14.1, 12.8, 13.1, 13.5, 14.1, 15.0, 13.5, 12.5, 12.5, 12.0, 11.3, 12.1, 11.7, 11.4, 13.1},
    {10.6, 11.6, 11.7, 11.8, 11.8, 11.1, 10.5, 10.7,  9.7,  9.7, 10.1, 10.6, 11.4, 10.7,  9.3,  9.2,  8.6,  8.2,  9.6,  9.1,  8.8, 10.0},
    { 7.1,  8.0,  8.1,  8.4,  9.0,  7.8,  7.1,  7.5,  6.6,  6.6,  6.7,  7.1,  7.7,  7.8,  6.5,  6.1,  5.6,  5.4,  7.3,  6.6,  6.5,  7.2},
    { 4.2,  5.1,  5.2,  5.5,  6.4,  4.9,  4.2,  4.6,  3.7,  3.7,  3.8,  4.2,  4.7,  5.2,  3.8,  3.2,  2.9,  2.7,  5.2,  4.3,  4.6,  4.7},
}};
// clang-format on

double RegionalExternalTemperatureSap2012(int Month, int ClimateRegion) {
    // Column 0 holds real data here, so region 0 is a meaningful request: month 7 reads row 6 and
    // gives 16.6.
    return TableEntry(TableEntry(RegionalExternalTemperaturesSap2012, Month - 1), ClimateRegion);
}

double LivingAreaTemperature(int HeatingType, double HLP) {
    // The heating type is the row number without an offset, since the abscissae take up row 0.
    // Type 5 at 1.25 lies midway between 20.66 and 20.64 and gives 20.65.
    return ClimateTableRowAt(kLivingAreaTemperatures, HeatingType, HLP);
}

LivingAreaTemperatures6And7 LivingAreaTemperatureRows6And7(double HLP) {
    // The braces fill the members in their declared order, Type6 before Type7. At 3.25 they become
    // 19.49 and 18.33.
    return {ClimateTableRowAt(kLivingAreaTemperatures, 6, HLP),
            ClimateTableRowAt(kLivingAreaTemperatures, 7, HLP)};
}

double TemperatureDifferenceBetweenZones(int ControlType, double HLP) {
    // Control type 2 at 3.25 lies midway between 1.72 and 1.79 and gives 1.755.
    return ClimateTableRowAt(kZoneTemperatureDifferences, ControlType, HLP);
}

// Countries::id_SoutherIreland gets the standard table here, so a caller that wants that country's
// own figures has to call DegreeDaysSouthernIreland instead.
double DegreeDays(Countries Country, double BaseTemperature) {
    return EvenlySpacedAt(Country == Countries::id_Jersey ? kDegreeDaysJersey : kDegreeDays, 1.0,
                          0.5, BaseTemperature);
}

double DegreeDaysSouthernIreland(double BaseTemperature) {
    // The first entry is not zero, so a base temperature below 6 gives 287. At 10.25 the result is
    // 835 + 0.25 x (998 - 835) = 875.75.
    return EvenlySpacedAt(kDegreeDaysSouthernIreland, 6, 1, BaseTemperature);
}
