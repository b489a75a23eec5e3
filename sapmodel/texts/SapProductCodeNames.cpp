/*
 * Turns the numeric codes of product records into words through constant tables, with no logic of
 * its own. The row is the code plus one, so code 2 in the boiler type list reads row 3, "Combi".
 * The include has to come before the tables: its extern declarations give these constexpr arrays
 * external linkage, and without them each array would be private to this source file and its users
 * would fail to link. The row counts are repeated in the header, so both places must change
 * together.
 */
#include "sapmodel/texts/SapProductCodeNames.h"

// One row a line, kept out of clang-format so that rows and texts stay whole.
// clang-format off
constexpr std::array<QStringView, 5> BoilerFuelCodeNames = {
    u"Unspecified",  // 0
    u"Undefined",  // 1
    u"Gas",  // 2
    u"LPG",  // 3
    u"Oil",  // 4
};

// The codes differ from those of the shorter fuel list: oil is code 4 here (row 5) but code 3
// there (row 4), and code 3 here reads an empty row. The empty rows hold the later codes in place;
// wood pellets, code 22, sit at row 23 only because of them.
constexpr std::array<QStringView, 24> BoilerFuelCodeNames2005 = {
    u"Unspecified",  // 0
    u"Undefined",  // 1
    u"Gas",  // 2
    u"LPG",  // 3
    u"",  // 4
    u"Oil",  // 5
    u"",  // 6
    u"",  // 7
    u"",  // 8
    u"",  // 9
    u"",  // 10
    u"house coal",  // 11
    u"smokeless fuel",  // 12
    u"anthracite nuts",  // 13
    u"anthracite grains",  // 14
    u"",  // 15
    u"",  // 16
    u"",  // 17
    u"",  // 18
    u"",  // 19
    u"wood logs",  // 20
    u"wood chips",  // 21
    u"",  // 22
    u"wood pellets",  // 23
};

constexpr std::array<QStringView, 6> MountingNames = {
    u"Unspecified",  // 0
    u"Undefined",  // 1
    u"Floor",  // 2
    u"Wall",  // 3
    u"Floor or Wall",  // 4
    u"Back Boiler",  // 5
};

constexpr std::array<QStringView, 4> LocationNames = {
    u"Unspecified",
    u"Undefined",
    u"Indoor Only",
    u"Outdoor",
};

constexpr std::array<QStringView, 5> BoilerTypeNames = {
    u"Unspecified",  // 0
    u"Unknown",  // 1
    u"Regular",  // 2
    u"Combi",  // 3
    u"CPSU",  // 4
};

// Row 2 is no and row 3 is yes, the reverse of YesNoNamesLower, so exchanging the two lists would
// turn the answer round.
constexpr std::array<QStringView, 4> YesNoNames = {
    u"Unspecified",
    u"Unknown",
    u"No",
    u"Yes",
};

constexpr std::array<QStringView, 6> FlueTypeNames = {
    u"Unspecified",  // 0
    u"Unknown",  // 1
    u"Open",  // 2
    u"Room-sealed",  // 3
    u"Open or Room-sealed",  // 4
    u"Open chimney",  // 5
};

constexpr std::array<QStringView, 5> EfficiencyCategoryNames = {
    u"Unspecified",  // 0
    u"Unknown",  // 1
    u"SEDBUK",  // 2
    u"Table 4b",  // 3
    u"Estimated",  // 4
};

// LPG comes before natural gas here, while the boiler fuel lists have gas in row 2 and LPG in row
// 3, so a code for one list must not be read through the other.
constexpr std::array<QStringView, 4> GasKindNames = {
    u"Unspecified",
    u"Unknown",
    u"LPG",
    u"Natural Gas",
};

constexpr std::array<QStringView, 4> BurnerControlNames = {
    u"Unspecified",
    u"Unknown",
    u"on-off",
    u"Variable",
};

constexpr std::array<QStringView, 5> StoreTypeNames = {
    u"Unspecified",  // 0
    u"n/a",  // 1
    u"Mainly primary ",  // 2
    u"Mainly Secondary",  // 3
    u"CPSU",  // 4
};

constexpr std::array<QStringView, 4> StoreInTestNames = {
    u"Unspecified",
    u"Unknown",
    u"Excluded",
    u"Included",
};

constexpr std::array<QStringView, 8> StoreInsulationNames = {
    u"Unspecified",  // 0
    u"Unknown",  // 1
    u"rock wool",  // 2
    u"PU foam",  // 3
    u"glass wool",  // 4
    u"Closes to rock wool",  // 5
    u"Closes to PU foam",  // 6
    u"Closest to glass wool",  // 7
};

constexpr std::array<QStringView, 5> KeepHotNames = {
    u"Unspecified",  // 0
    u"None",  // 1
    u"Gas/Oil",  // 2
    u"Electricity",  // 3
    u"Gas & Electricity",  // 4
};

// The number inside a text is the record's code, one less than its row: "1 radiators" is row 2.
constexpr std::array<QStringView, 6> EmitterCodeNames = {
    u"n/a",  // 0
    u"undefined",  // 1
    u"1 radiators",  // 2
    u"2 fan coil units",  // 3
    u"3 underfloor",  // 4
    u"4 warm air",  // 5
};

constexpr std::array<QStringView, 5> InstallerSchemeNames = {
    u"n/a",  // 0
    u"undefined",  // 1
    u"1 UKAS or equivalent",  // 2
    u"2 MCS accredited on or after 1 Nov 2009",  // 3
    u"3 MCS accredited before 1 Nov 2009",  // 4
};

constexpr std::array<QStringView, 11> HeatPumpSourceNames = {
    u"n/a",  // 0
    u"undefined",  // 1
    u"1 ground",  // 2
    u"2 water",  // 3
    u"3 air",  // 4
    u"4 exhaust air MEV",  // 5
    u"5 exhaust air MVHR",  // 6
    u"6 mixed exhaust air MEV and outside air",  // 7
    u"7 ground water",  // 8
    u"8 surface water",  // 9
    u"9 solar assisted",  // 10
};

// Code 0 has a numbered text of its own, "0 unknown", where the vessel and source lists show
// "undefined" without a number.
constexpr std::array<QStringView, 6> ServiceProvisionNames = {
    u"n/a",  // 0
    u"0 unknown",  // 1
    u"1 space and water heating all year",  // 2
    u"2 space and water heating during heating season only",  // 3
    u"3 space heating only",  // 4
    u"4 water heating only.",  // 5
};

constexpr std::array<QStringView, 6> VesselKindNames = {
    u"n/a",  // 0
    u"undefined",  // 1
    u"1 integral",  // 2
    u"2 separate and specified vessel",  // 3
    u"3 separate but unspecified vessel",  // 4
    u"4 none",  // 5
};

constexpr std::array<QStringView, 4> WithinOrSeparateNames = {
    u"n/a",
    u"unknown",
    u"1 within",
    u"2 separate",
};

// Codes -1 and 0 read the same word, so the shown text cannot tell them apart.
constexpr std::array<QStringView, 4> YesNoNamesLower = {
    u"unspecified",
    u"unspecified",
    u"yes",
    u"no",
};

// A single row stands for no value, not two as in MountingNames, so the first real text is already
// in row 1.
constexpr std::array<QStringView, 4> TestScheduleNames = {
    u"None or n/a",
    u"1 test, using schedule 2",
    u"2 tests, using schedule 2",
    u"2 tests, using schedules 2 & 1.",
};

constexpr std::array<QStringView, 3> DuctTypeNames = {
    u"Unspecified",
    u"Flexible",
    u"Rigid",
};

constexpr std::array<QStringView, 4> DuctInsulationNames = {
    u"Unknown",
    u"no",
    u"optional",
    u"yes",
};
// clang-format on
