/*
 * Holds the column titles and worksheet box numbers of an export as two constant tables, plus a
 * small set of layout integers. The titles run in blocks: general worksheet results up to row 39,
 * then results by heat source with their own costs and ratings up to row 61, then the file name,
 * fabric and emission figures, ratings and stars. Titles repeat between blocks, with "SAP" at rows
 * 32, 55 and 67 and "EI" at rows 34, 57 and 68, so a column has to be addressed by its index; a
 * search by title stops at the first block.
 */
#include "sapmodel/texts/SapWorksheetExport.h"

// One row a line, kept out of clang-format so that rows and texts stay whole.
// clang-format off
constexpr std::array<QStringView, 84> WorksheetExportColumns = {
    u"Item",  // 0
    u"Total floor area",  // 1
    u"Dwelling volume",  // 2
    u"Infiltration due to chimneys, fans and flues",  // 3
    u"Effective air change rate (January)",  // 4
    u"Total area of external elements",  // 5
    u"Ventilation heat loss (January)",  // 6
    u"Heat transfer coefficient (January)",  // 7
    u"HLP (January)",  // 8
    u"Energy lost from storage kWh/day",  // 9
    u"Solar DHW input, Appendix H",  // 10
    u"Output from water heater (annual)",  // 11
    u"Heat gains from water heating (January)",  // 12
    u"Gains from lighting (January)",  // 13
    u"Total internal gains (January)",  // 14
    u"Solar gains (January)",  // 15
    u"Mean internal temperature (January)",  // 16
    u"Useful gains (January)",  // 17
    u"Heat loss rate (January)",  // 18
    u"Space heating requirement (annual)",  // 19
    u"Useful loss (July)",  // 20
    u"Gains (July)",  // 21
    u"Space cooling requirement (annual)",  // 22
    u"Space heating fuel (main system 1)",  // 23
    u"Space heating fuel (main system 2)",  // 24
    u"Space heating fuel (secondary)",  // 25
    u"Water heating fuel (annual or winter)",  // 26
    u"Water heating fuel (summer)",  // 27
    u"Space cooling fuel",  // 28
    u"Electricity for fans and pumps etc",  // 29
    u"Electricity for lighting",  // 30
    u"Total energy cost",  // 31
    u"SAP",  // 32
    u"Total CO2 (rating calculation)",  // 33
    u"EI",  // 34
    u"Total delivered energy local weather",  // 35
    u"Total energy cost local weather",  // 36
    u"Total CO2 local weather",  // 37
    u"Total primary energy local weather",  // 38
    u"Primary energy per m² local weather",  // 39
    u"Space heat (heat source 1)",  // 40
    u"Space heat (heat source 2)",  // 41
    u"Space heat (heat source 3)",  // 42
    u"Space heat (heat source 4)",  // 43
    u"Space heat (heat source 5)",  // 44
    u"Space heating fuel (secondary)",  // 45
    u"Water heat (heat source 1)",  // 46
    u"Water heat (heat source 2)",  // 47
    u"Water heat (heat source 3)",  // 48
    u"Water heat (heat source 4)",  // 49
    u"Water heat (heat source 5)",  // 50
    u"Space cooling fuel",  // 51
    u"Electricity for fans and pumps etc",  // 52
    u"Electricity for lighting",  // 53
    u"Total energy cost (rating)",  // 54
    u"SAP",  // 55
    u"Total CO2 (rating)",  // 56
    u"EI",  // 57
    u"Total energy cost local weather",  // 58
    u"Total CO2 local weather",  // 59
    u"Total primary energy local weather",  // 60
    u"Primary energy per m² local weather",  // 61
    u"Abbreviated filename",  // 62
    u"FEE",  // 63
    u"TFEE",  // 64
    u"DER",  // 65
    u"TER",  // 66
    u"SAP",  // 67
    u"EI",  // 68
    u"Stars for walls",  // 69
    u"Stars for roofs",  // 70
    u"Stars for floors",  // 71
    u"Stars for windows",  // 72
    u"Cost stars for main heating 1",  // 73
    u"CO2 stars for main heating 1",  // 74
    u"Cost stars for main heating 2",  // 75
    u"CO2 stars for main heating 2",  // 76
    u"Stars for heating controls 1",  // 77
    u"Stars for heating controls 2",  // 78
    u"Stars for secondary heating",  // 79
    u"Cost stars for hot water",  // 80
    u"CO2 stars for hot water",  // 81
    u"Stars for lighting",  // 82
    u"Stars for air tightness",  // 83
};

// Box numbers are kept as text because many are not plain integers, such as "307a" or "40-1". A
// suffix can carry the month: "73-1" stands at the index of the January internal gains and "103-7"
// at that of the July gains. Numbers repeat, with "219" at rows 26 and 27 and "272" at rows 33, 37
// and 38, so a box number does not identify a row. This table ends at row 62 while the titles go
// on to row 83, so code that walks both by one index must stop reading here after 63 rows.
constexpr std::array<QStringView, 63> WorksheetExportBoxNumbers = {
    u"w/s number",  // 0
    u"4",  // 1
    u"5",  // 2
    u"8",  // 3
    u"25-Jan",  // 4
    u"31",  // 5
    u"38-1",  // 6
    u"39-1",  // 7
    u"40-1",  // 8
    u"55",  // 9
    u"63",  // 10
    u"64",  // 11
    u"65-1",  // 12
    u"67-1",  // 13
    u"73-1",  // 14
    u"83-1",  // 15
    u"93-1",  // 16
    u"95-1",  // 17
    u"97-1",  // 18
    u"98-1",  // 19
    u"102-7",  // 20
    u"103-7",  // 21
    u"107",  // 22
    u"211",  // 23
    u"213",  // 24
    u"215",  // 25
    u"219",  // 26
    u"219",  // 27
    u"221",  // 28
    u"231",  // 29
    u"232",  // 30
    u"255",  // 31
    u"258",  // 32
    u"272",  // 33
    u"274",  // 34
    u"238",  // 35
    u"255",  // 36
    u"272",  // 37
    u"272",  // 38
    u"273",  // 39
    u"307a",  // 40
    u"307b",  // 41
    u"307c",  // 42
    u"???",  // 43
    u"307d",  // 44
    u"307e",  // 45
    u"309",  // 46
    u"310a",  // 47
    u"310b",  // 48
    u"310c",  // 49
    u"310d",  // 50
    u"310e",  // 51
    u"315",  // 52
    u"331",  // 53
    u"332",  // 54
    u"355",  // 55
    u"358",  // 56
    u"383",  // 57
    u"385",  // 58
    u"355",  // 59
    u"383",  // 60
    u"383",  // 61
    u"384",  // 62
};

// These five integers are told apart by position alone, and 15 occurs three times, so a value
// cannot be traced by its number. Inserting or reordering entries changes what a reader gets at
// each index.
constexpr std::array<int, 5> MainWindowLayoutConstants = {15, 15, 40, 15, 30};
// clang-format on
