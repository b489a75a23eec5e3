/*
 * Supplies the choices of the reduced-data dialogs as fixed rows of "code|text", with the
 * conservatory list as the exception. The code is a string and is not the row number: lists skip
 * codes, start at -1 or use letters such as "ND", so a stored value has to be matched against the
 * part before the bar. A code has meaning only within its own list; "1" is an exposed floor in one
 * and granite in the next.
 */
#include "sapmodel/texts/SapRdSapLists.h"

// One row a line, kept out of clang-format so that rows and texts stay whole.
// clang-format off
constexpr std::array<QStringView, 4> ConservatoryKindNames = {
    u"no conservatory",
    u"separated unheated conservatory",
    u"separated heated conservatory",
    u"not separated",
};

// The codes jump from 3 to 6, so row 3 holds code 6, "Other flat below", and rows 4 and 5 hold
// codes 7 and 8.
constexpr std::array<QStringView, 6> FloorBelowNames = {
    u"1|exposed floor",  // 0
    u"2|semi-exposed upper floor to unheated space",  // 1
    u"3|semi-exposed upper floor to partially heated space",  // 2
    u"6|Other flat below",  // 3
    u"7|Ground floor",  // 4
    u"8|same dwelling below",  // 5
};

constexpr std::array<QStringView, 7> WallConstructionNames = {
    u"1|Granite or whinstone",  // 0
    u"2|Sandstone",  // 1
    u"3|Solid brick",  // 2
    u"4|Cavity",  // 3
    u"5|Timber frame",  // 4
    u"8|System built",  // 5
    u"9|Cob wall",  // 6
};

constexpr std::array<QStringView, 5> FloorConstructionNames = {
    u"-1|Not applicable",  // 0
    u"0|Unknown",  // 1
    u"1|Solid",  // 2
    u"2|Suspended timber",  // 3
    u"3|Suspended, not timber",  // 4
};

constexpr std::array<QStringView, 5> FloorInsulationNames = {
    u"-1|Not applicable",  // 0
    u"0|Unknown",  // 1
    u"1|As-built",  // 2
    u"2|Retro-fitted",  // 3
    u"3|Suspended, not timber",  // 4
};

// "NI" reads "Not applicable" here but "unknown" in the roof thickness lists. Rows 1 and 5 show
// the same text, so only the row or the code tells them apart.
constexpr std::array<QStringView, 6> FloorInsulationThicknessNames = {
    u"Unknown|Unknown",  // 0
    u"|Not applicable",  // 1
    u"50mm|50mm",  // 2
    u"100mm|100mm",  // 3
    u"150mm|150mm",  // 4
    u"NI|Not applicable",  // 5
};

constexpr std::array<QStringView, 7> WallInsulationNames = {
    u"1|External",  // 0
    u"2|Filled cavity",  // 1
    u"3|Internal",  // 2
    u"4|As built",  // 3
    u"5|Unknown",  // 4
    u"6|Filled cavity + external",  // 5
    u"7|Filled cavity + internal",  // 6
};

// The codes are plain numbers, not thicknesses as in the floor list: code 2 stands for 100mm.
constexpr std::array<QStringView, 5> WallInsulationThicknessNames = {
    u"0|Unknown",  // 0
    u"1|50mm",  // 1
    u"2|100mm",  // 2
    u"3|150mm",  // 3
    u"NI|Not aplicable",  // 4
};

// Codes 4 and 5 show the same text, so a search by text stops at row 3 and would turn a stored 5
// into a 4; keep the code with the choice.
constexpr std::array<QStringView, 7> RoofConstructionNames = {
    u"0|None",  // 0
    u"1|Flat",  // 1
    u"3|Another dwelling above",  // 2
    u"4|Pitched (slates or tiles), access to loft",  // 3
    u"5|Pitched (slates or tiles), access to loft",  // 4
    u"6|Pitched (thatch)",  // 5
    u"7|Same dwelling above",  // 6
};

constexpr std::array<QStringView, 6> RoofInsulationLocationNames = {
    u"1|Rafters",  // 0
    u"2|Joists",  // 1
    u"4|Unknown",  // 2
    u"5|None",  // 3
    u"6|Flat roof insulation",  // 4
    u"ND|Not Defined",  // 5
};

constexpr std::array<QStringView, 12> RoofInsulationThicknessNames = {
    u"NI|unknown",  // 0
    u"0|None",  // 1
    u"12mm|12mm",  // 2
    u"25mm|25mm",  // 3
    u"50mm|50mm",  // 4
    u"75mm|75mm",  // 5
    u"100mm|100mm",  // 6
    u"150mm|150mm",  // 7
    u"200mm|200mm",  // 8
    u"250mm|250mm",  // 9
    u"300mm+|300mm+",  // 10
    u"ND|Not Defined",  // 11
};

// The last code is "150mm", while the flat roof list keeps "150mm+" for the same shown text, so
// the two lists are not interchangeable.
constexpr std::array<QStringView, 4> RafterInsulationThicknessNames = {
    u"NI|unknown",
    u"50mm|50mm",
    u"100mm|100mm",
    u"150mm|150mm+",
};

constexpr std::array<QStringView, 4> FlatRoofInsulationThicknessNames = {
    u"NI|unknown",
    u"50mm|50mm",
    u"100mm|100mm",
    u"150mm+|150mm+",
};

// The codes alternate between more and less, so a higher code does not mean a larger area: 4 is
// much more, 5 is much less.
constexpr std::array<QStringView, 6> GlazedAreaNames = {
    u"1|Normal",  // 0
    u"2|More Than Typical",  // 1
    u"3|Less Than Typical",  // 2
    u"4|Much More Than Typical",  // 3
    u"5|Much Less Than Typical",  // 4
    u"ND|Not Defined",  // 5
};

constexpr std::array<QStringView, 9> GlazingKindNames = {
    u"1|double glazing installed before 2002",  // 0
    u"2|double glazing installed during or after 2002",  // 1
    u"3|double glazing, unknown install date",  // 2
    u"4|secondary glazing",  // 3
    u"5|single glazing",  // 4
    u"6|triple glazing",  // 5
    u"7|double, known data",  // 6
    u"8|triple, known data",  // 7
    u"ND|Not Defined",  // 8
};

// Codes 2 and 4 sit in rows 0 and 1.
constexpr std::array<QStringView, 2> GlazingDataSourceNames = {
    u"2|manufacturer data",
    u"4|BFRC data",
};

constexpr std::array<QStringView, 3> VentilationKindNames = {
    u"0|natural",
    u"1|mechanical, supply and extract",
    u"2|mechanical, extract only",
};
// clang-format on
