/*
 * Provides the headings, widths and choice lists of the U-value dialogs as constant tables. Some
 * belong together by position alone: each heading table has a width table of the same length, and
 * the two building-use tables share one index. A change to one of a pair must be made at the same
 * place in the other.
 */
#include "sapmodel/texts/SapUvalueDialogTexts.h"

// One row a line, kept out of clang-format so that rows and texts stay whole.
// clang-format off
constexpr std::array<QStringView, 10> LayerGridHeadingsCondensation = {
    u"#",  // 0
    u"Layer",  // 1
    u"Thickness\n\r(mm)",  // 2
    u"Thermal Conductivity (W/mK)",  // 3
    u"Thermal Resistance (m²K/W)",  // 4
    u"Vapour Resistivity (MNs/gm)",  // 5
    u"Vapour Resistance (MNs/g)",  // 6
    u"Pitch\n\r\n\r(\u00BA)",  // 7
    u"Bridging\n\rAir gaps\n\r(Level, Delta U\")",  // 8
    u"Link\n\rbrg.",  // 9
};

// The 0 belongs to the "Layer" column; the other nine widths add up to 530 pixels.
constexpr std::array<int, 10> LayerGridWidthsCondensation = {20, 0, 60, 70, 75, 70, 70, 35, 100, 30};

// Columns 0 to 3 hold the same quantities as in the condensation grid, but from column 4 on they
// differ: thermal resistance there, a U-value here. A column number is therefore only meaningful
// together with the view.
constexpr std::array<QStringView, 8> LayerGridHeadingsUvalue = {
    u"#",  // 0
    u"Layer",  // 1
    u"Thickness\n\r(mm)",  // 2
    u"Thermal\n\rConductivity\n\r(W/mK)",  // 3
    u"U-value Proportional Area Method (W/m²K)",  // 4
    u"U-value Combined Method (W/m²K)",  // 5
    u"dU\"",  // 6
    u"Bridge Details",  // 7
};

constexpr std::array<int, 8> LayerGridWidthsUvalue = {20, 0, 55, 65, 75, 55, 55, 45};

constexpr std::array<QStringView, 16> ConstructionKindNames = {
    u"Brick and block cavity wall, partial fill",  // 0
    u"Brick and block cavity wall, full fill",  // 1
    u"Brick and block cavity wall, clear cavity",  // 2
    u"Solid block wall",  // 3
    u"Timber framed wall",  // 4
    u"Internal dry lining",  // 5
    u"External wall insulation",  // 6
    u"Cold pitched roof",  // 7
    u"Warm pitched roof",  // 8
    u"Cold flat roof",  // 9
    u"Conventional warm flat roof",  // 10
    u"Inverted warm flat roof",  // 11
    u"Protected membrane flat roof",  // 12
    u"Solid ground floor",  // 13
    u"Suspended ground floor",  // 14
    u"Suspended block and beam ground floor",  // 15
};

constexpr std::array<QStringView, 13> MaterialKindNames = {
    u"Undefined",  // 0
    u"Rigid Insulation",  // 1
    u"Quilt Insulation",  // 2
    u"Render",  // 3
    u"Plasterboard or similar",  // 4
    u"Plywood/Chipboard",  // 5
    u"Roofing membrane or similar",  // 6
    u"Brick",  // 7
    u"Block",  // 8
    u"Aircrete Block",  // 9
    u"Concrete",  // 10
    u"Solid black",  // 11
    u"Stud/Joist",  // 12
};

// The printed class is the row plus one, so row 2 is class 3.
constexpr std::array<QStringView, 5> HumidityClassNames = {
    u"1 - Storage areas",  // 0
    u"2 - Offices, shops and dwellings with low occupancy",  // 1
    u"3 - Dwellings with high occupancy and other buildings with unknown occupancy",  // 2
    u"4 - Sports halls, kitchens, canteens, school classrooms, hospitals and buildings with unflued gas heaters",  // 3
    u"5 - Special buildings",  // 4
};

constexpr std::array<QStringView, 5> ReturnPeriodNames = {
    u"Average",  // 0
    u"1 in 5 years",  // 1
    u"1 in 10 years",  // 2
    u"1 in 20 years",  // 3
    u"1 in 50 years",  // 4
};

// Read with the humidities below at the same index: use 3 gives 20 degrees and 40 per cent, use 7
// gives 25 degrees and 70. With eight rows, the index is the building use and not one of the five
// humidity classes.
constexpr std::array<double, 8> BuildingUseTemperatures = {15, 15, 20, 20, 20, 15, 20, 25};
constexpr std::array<double, 8> BuildingUseHumidities = {65, 85, 55, 40, 50, 35, 70, 70};
// clang-format on
