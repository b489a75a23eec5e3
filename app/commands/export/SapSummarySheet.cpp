/*
 * Builds a comparison sheet with one row per quantity and one column per SAP 2009/2012 dwelling.
 * WriteSapSummarySheet writes the titles and box references into the first two columns, then
 * prepares each dwelling and passes it to WriteSapSummaryColumn. That function gathers the
 * dwelling and its sub-dwellings in a SummaryContext and runs the table kRows over it, where each
 * entry pairs a sheet row with a small function giving the text or nothing. Titles and values meet
 * only through the row number, so the title list and the table must be changed together.
 */
#include "app/commands/export/SapSummarySheet.h"

#include "core/seams/SpreadsheetSink.h"
#include "core/text/NumberFormat.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/worksheet/WorksheetBoxSlots.h"
#include "sapmodel/community/HeatSourceRows.h"
#include "sapmodel/lookups/SapDescriptiveLookups.h"

#include <optional>

namespace {

// The sheet receives text, not numbers, with two decimals throughout.
QString Number(double Value) {
    return FormatFixed(Value, 2);
}

// What a row of a dwelling's column reads.
struct SummaryContext {
    TSAP_V99_Dwelling& Dwelling; // the dwelling itself
    // Read by every row except 36 to 40, 64 to 67 and 86. Falling back to the dwelling itself
    // means that these rows need no null check.
    TSAP_V99_Dwelling& Ratings;  // its ratings sub-dwelling (the dwelling when it has none)
    // Null when the dwelling has none, which leaves rows 36 to 40 empty. The dwelling keeps
    // ownership, so the context must not outlive it.
    TSAP_V99_Dwelling* Epc;      // its EPC costs, emissions and primary energy sub-dwelling
    // Leaves rows 24 to 28 empty when true. The heat source rows do not look at it; they depend on
    // how many sources are listed.
    bool Community;              // heated by a community scheme
    // Decides whether rows 76, 77 and 79 are filled: with a first system at 0.95 of the heating
    // they stay empty even though there are two systems.
    bool SecondMain;             // two main systems, the first at most 0.9 of the heating
};

using RowValue = std::optional<QString> (*)(SummaryContext&);

// Value is a plain function pointer, which a lambda without captures converts to; everything an
// entry needs must therefore come through the context. An empty result means that the cell is not
// written, which differs from a written "0.00".
struct SummaryRow {
    int Row;
    RowValue Value;
};

// Index is a position in the Box array. A numbered box uses its own number, while a lettered one
// such as 230a needs its BoxSlot constant.
std::optional<QString> Box(const TSAP_V99_Dwelling& D, int Index) {
    return Number(D.Box[Index]);
}

// Monthly boxes count from 0, so entry 0 is January.
std::optional<QString> January(const MonthlyBox& Months) {
    return Number(Months[0]);
}

// Writes the star rating as a whole number, without the two decimals of the other figures.
std::optional<QString> Stars(const QString& Text) {
    return QString::number(StarRatingIndex(Text));
}

// The heat source entry Index (0 to 4) of a community collection, read by Energy.
std::optional<QString> HeatSource(const StringList<>& Sources, int Index,
                                  double (*Energy)(const QString&)) {
    // A scheme with two sources fills the rows of sources 1 and 2 and leaves those of 3 to 5
    // empty. Energy picks the space or the water heating figure out of the same kind of entry.
    if (Index >= Sources.count())
        return std::nullopt;
    return Number(Energy(Sources.key(Index)));
}

// A scheme that supplies hot water only has its own list of sources; for any other hot water
// source the list of the heating scheme is read.
const StringList<>& WaterSources(const TSAP_V99_Dwelling& D) {
    return D.HotWaterSource == HotWaterSources::id_HotWaterCommunityDHWOnly
               ? D.DHWOnlyCommunityHeatingHeatSourceCollection
               : D.CommunityHeatingHeatSourceCollection;
}

// Wraps an expression on the context c in a lambda with a fixed return type, so a plain QString
// and std::nullopt both convert. Inside a conditional the two have no common type, which is why
// some rows wrap the text in std::optional<QString> themselves, while Box, Stars and HeatSource
// already return one. A comma outside round brackets would split the macro's argument. Row 30 is
// the one figure worked out here: box 231 less 230a and 230f.
#define R(expr) [](SummaryContext& c) -> std::optional<QString> { return expr; }

// The rows of a dwelling's column (SAP 2009 and 2012 worksheet boxes).
const SummaryRow kRows[] = {
    {2, R(Number(c.Ratings.TotalFloorArea))},
    {3, R(Number(c.Ratings.DwellingVolume))},
    {4, R(Box(c.Ratings, 8))},
    {5, R(January(c.Ratings.Monthly.Box25))},
    {6, R(Box(c.Ratings, 31))},
    {7, R(January(c.Ratings.Monthly.Box38))},
    {8, R(January(c.Ratings.Monthly.Box39))},
    {9, R(January(c.Ratings.Monthly.Box40))},
    {10, R(Box(c.Ratings, 55))},
    {11, R(Number(c.Ratings.HBoxes[17]))}, // Appendix H (H17)
    {12, R(Number(SumOfMonths(c.Ratings.Monthly.Box64)))},
    {13, R(January(c.Ratings.Monthly.Box65))},
    {14, R(January(c.Ratings.Monthly.Box67))},
    {15, R(January(c.Ratings.Monthly.Box73))},
    {16, R(January(c.Ratings.Monthly.Box83))},
    {17, R(January(c.Ratings.Monthly.Box93))},
    {18, R(January(c.Ratings.Monthly.Box95))},
    {19, R(January(c.Ratings.Monthly.Box97))},
    {20, R(Box(c.Ratings, 98))},
    {23, R(Box(c.Ratings, 107))},
    {24, R(c.Community ? std::nullopt : Box(c.Ratings, 211))},
    {25, R(c.Community ? std::nullopt : Box(c.Ratings, 213))},
    {26, R(c.Community ? std::nullopt : Box(c.Ratings, 215))},
    {27, R(c.Community ? std::nullopt : Box(c.Ratings, 219))},
    {28, R(c.Community ? std::nullopt
                       : std::optional<QString>(
                             Number(SumOfMonths(c.Ratings.Monthly.Box64SummerImmersion))))},
    {29, R(Box(c.Ratings, 221))},
    {30, R(Number(c.Ratings.Box[231] - c.Ratings.Box[BoxSlot::Box230a] -
                  c.Ratings.Box[BoxSlot::Box230f]))},
    {31, R(Number(c.Ratings.El))},
    {32, R(Box(c.Ratings, 255))},
    {33, R(Number(c.Ratings.getV99SAPvalue()))},
    {34, R(Box(c.Ratings, 272))},
    {35, R(Number(c.Ratings.getEIValue()))},
    {36, R(c.Epc ? Box(*c.Epc, 238) : std::nullopt)},
    {37, R(c.Epc ? Box(*c.Epc, 255) : std::nullopt)},
    {38, R(c.Epc ? Box(*c.Epc, 272) : std::nullopt)},
    {39, R(c.Epc ? std::optional<QString>(Number(c.Epc->TotalPrimaryEnergy)) : std::nullopt)},
    {40, R(c.Epc ? std::optional<QString>(Number(c.Epc->TotalPrimaryEnergyPerm2)) : std::nullopt)},
    {41, R(HeatSource(c.Ratings.CommunityHeatingHeatSourceCollection, 0,
                      HeatSourceSpaceHeatingEnergy))},
    {42, R(HeatSource(c.Ratings.CommunityHeatingHeatSourceCollection, 1,
                      HeatSourceSpaceHeatingEnergy))},
    {43, R(HeatSource(c.Ratings.CommunityHeatingHeatSourceCollection, 2,
                      HeatSourceSpaceHeatingEnergy))},
    {44, R(HeatSource(c.Ratings.CommunityHeatingHeatSourceCollection, 3,
                      HeatSourceSpaceHeatingEnergy))},
    {45, R(HeatSource(c.Ratings.CommunityHeatingHeatSourceCollection, 4,
                      HeatSourceSpaceHeatingEnergy))},
    {46, R(Box(c.Ratings, 309))},
    {47, R(HeatSource(WaterSources(c.Ratings), 0, HeatSourceWaterHeatingEnergy))},
    {48, R(HeatSource(WaterSources(c.Ratings), 1, HeatSourceWaterHeatingEnergy))},
    {49, R(HeatSource(WaterSources(c.Ratings), 2, HeatSourceWaterHeatingEnergy))},
    {50, R(HeatSource(WaterSources(c.Ratings), 3, HeatSourceWaterHeatingEnergy))},
    {51, R(HeatSource(WaterSources(c.Ratings), 4, HeatSourceWaterHeatingEnergy))},
    {52, R(Box(c.Ratings, 315))},
    {53, R(Box(c.Ratings, 331))},
    {54, R(Number(c.Ratings.El))},
    {55, R(Box(c.Ratings, 355))},
    {64, R(Number(c.Dwelling.getFEE()))},
    {65, R(c.Dwelling.Country == Countries::id_Scotland
               ? std::nullopt
               : std::optional<QString>(Number(c.Dwelling.get2012TargetFEE())))},
    {66, R(c.Dwelling.getDCERAsStr())},
    {67, R(c.Dwelling.getTCERAsStr())},
    {68, R(Number(c.Ratings.getV99SAPvalue()))},
    {69, R(Number(c.Ratings.getEIValue()))},
    {70, R(Stars(c.Ratings.Page3TableCol3Strs[0]))},
    {71, R(Stars(c.Ratings.Page3TableCol3Strs[1]))},
    {72, R(Stars(c.Ratings.Page3TableCol3Strs[2]))},
    {73, R(Stars(c.Ratings.Page3TableCol3Strs[3]))},
    {74, R(Stars(c.Ratings.Page3TableCol3Strs[4]))},
    {75, R(Stars(c.Ratings.Page3TableCol4Strs[4]))},
    {76, R(c.SecondMain ? Stars(c.Ratings.Page3TableCol3Strs[10]) : std::nullopt)},
    {77, R(c.SecondMain ? Stars(c.Ratings.Page3TableCol4Strs[10]) : std::nullopt)},
    {78, R(Stars(c.Ratings.Page3TableCol3Strs[5]))},
    {79, R(c.SecondMain ? Stars(c.Ratings.Page3TableCol3Strs[11]) : std::nullopt)},
    {80, R(Stars(c.Ratings.Page3TableCol3Strs[6]))},
    {81, R(Stars(c.Ratings.Page3TableCol3Strs[7]))},
    {82, R(Stars(c.Ratings.Page3TableCol4Strs[7]))},
    {83, R(Stars(c.Ratings.Page3TableCol3Strs[8]))},
    {84, R(Stars(c.Ratings.Page3TableCol3Strs[9]))},
    {86, R(c.Dwelling.BuildingDescription.left(10))},
};

#undef R

} // namespace

// The list is built on the first call and shared afterwards, so the reference stays valid. Title i
// belongs to sheet row i + 1: the first "SAP" has index 32 and stands in row 33, where kRows puts
// the SAP value. A title inserted in the middle moves all later ones down, and the row numbers in
// kRows must follow. Titles are not unique ("SAP" occurs three times), so a row can't be found by
// its title alone.
const QStringList& SapSummaryRowTitles() {
    static const QStringList titles = [] {
        QStringList t = {"Item",
                         "Total floor area",
                         "Dwelling volume",
                         "Infiltration due to chimneys, fans and flues",
                         "Effective air change rate (January)",
                         "Total area of external elements",
                         "Ventilation heat loss (January)",
                         "Heat transfer coefficient (January)",
                         "HLP (January)",
                         "Energy lost from storage kWh/day",
                         "Solar DHW input, Appendix H",
                         "Output from water heater (annual)",
                         "Heat gains from water heating (January)",
                         "Gains from lighting (January)",
                         "Total internal gains (January)",
                         "Solar gains (January)",
                         "Mean internal temperature (January)",
                         "Useful gains (January)",
                         "Heat loss rate (January)",
                         "Space heating requirement (annual)",
                         "Useful loss (July)",
                         "Gains (July)",
                         "Space cooling requirement (annual)",
                         "Space heating fuel (main system 1)",
                         "Space heating fuel (main system 2)",
                         "Space heating fuel (secondary)",
                         "Water heating fuel (annual or winter)",
                         "Water heating fuel (summer)",
                         "Space cooling fuel",
                         "Electricity for fans and pumps etc",
                         "Electricity for lighting",
                         "Total energy cost",
                         "SAP",
                         "Total CO2 (rating calculation)",
                         "EI",
                         "Total delivered energy local weather",
                         "Total energy cost local weather",
                         "Total CO2 local weather",
                         "Total primary energy local weather",
                         "Primary energy per m\u00b2 local weather"};
        // The forty titles above fill rows 1 to 40, so these five take rows 41 to 45, matching
        // heat source entries 0 to 4 in kRows.
        for (int i = 1; i <= 5; ++i)
            t << QStringLiteral("Space heat (heat source %1)").arg(i);
        t << "Space heating fuel (secondary)";
        // Rows 47 to 51, after the secondary heating title in row 46.
        for (int i = 1; i <= 5; ++i)
            t << QStringLiteral("Water heat (heat source %1)").arg(i);
        // These start in row 52 and end in row 79.
        t << "Space cooling fuel"
          << "Electricity for fans and pumps etc"
          << "Electricity for lighting"
          << "Total energy cost (rating)"
          << "SAP"
          << "Total CO2 (rating)"
          << "EI"
          << "Total energy cost local weather"
          << "Total CO2 local weather"
          << "Total primary energy local weather"
          << "Primary energy per m\u00b2 local weather"
          << "Abbreviated filename"
          << "FEE"
          << "TFEE"
          << "DER"
          << "TER"
          << "SAP"
          << "EI"
          << "Stars for walls"
          << "Stars for roofs"
          << "Stars for floors"
          << "Stars for windows"
          << "Cost stars for main heating 1"
          << "CO2 stars for main heating 1"
          << "Cost stars for main heating 2"
          << "CO2 stars for main heating 2"
          << "Stars for heating controls 1"
          << "Stars for heating controls 2";
        return t;
    }();
    return titles;
}

// The worksheet box numbers shown beside the titles. A number after the dash is the month, as in
// "39-1" for January in row 8 or "102-7" for July in row 21. They are labels only: the values come
// from the boxes named in kRows, so changing a text here changes no figure.
const QStringList& SapSummaryBoxReferences() {
    static const QStringList references = {
        "w/s number", "4",    "5",     "8",     "25-Jan", "31",   "38-1", "39-1", "40-1",
        "55",         "63",   "64",    "65-1",  "67-1",   "73-1", "83-1", "93-1", "95-1",
        "97-1",       "98-1", "102-7", "103-7", "107",    "211",  "213",  "215",  "219",
        "219",        "221",  "231",   "232",   "255",    "258",  "272",  "274",  "238",
        "255",        "272",  "272",   "273",   "307a",   "307b", "307c", "???",  "307d",
        "307e",       "309",  "310a",  "310b",  "310c",   "310d", "310e", "315",  "331",
        "332",        "355",  "358",   "383",   "385",    "355",  "383",  "383",  "384"};
    return references;
}

// Sheet rows count from 1 and the lists from 0, hence i + 1. The two lists differ in length, 79
// titles against 63 references, so each has its own loop and the second column ends earlier.
void WriteSapSummaryHeadings(SpreadsheetSink& Sheet) {
    const QStringList& titles = SapSummaryRowTitles();
    for (int i = 0; i < titles.size(); ++i)
        Sheet.setCellAt(0, i + 1, titles[i]);
    const QStringList& references = SapSummaryBoxReferences();
    for (int i = 0; i < references.size(); ++i)
        Sheet.setCellAt(1, i + 1, references[i]);
}

// Expects a dwelling whose results are already calculated; it reads them and starts no run of its
// own. A row without a value is skipped, so whatever the cell held before stays there.
void WriteSapSummaryColumn(SpreadsheetSink& Sheet, int Column, TSAP_V99_Dwelling& Dwelling) {
    TSAP_V99_Dwelling* ratings = Dwelling.RattingsSAP_V99_Dwelling.get();
    // The values are given by position and must keep the order of the members of SummaryContext.
    SummaryContext context{Dwelling, ratings ? *ratings : Dwelling,
                           Dwelling.zEPCCostEmmAndPrimEnergySAP_V99_Dwelling.get(),
                           Dwelling.PrimeHeatingGroup ==
                               HeatingSystemGroups::id_zCommunityHeatingscheme,
                           Dwelling.getAB(3) && Dwelling.getAR(4) <= 0.9};
    for (const SummaryRow& row : kRows)
        if (const std::optional<QString> value = row.Value(context))
            Sheet.setCellAt(Column, row.Row, *value);
}

// Prepare is called once for each dwelling, just before its column is written, and is where the
// caller can bring the results up to date. The sub-dwellings are looked up only after it, so the
// column uses the ones it leaves behind.
void WriteSapSummarySheet(SpreadsheetSink& Sheet, const BuildingList& Buildings,
                          const std::function<void(TSAP_V99_Dwelling&)>& Prepare) {
    WriteSapSummaryHeadings(Sheet);
    for (int i = 0; i < Buildings.count(); ++i) {
        TBuilding* building = Buildings.object(i);
        // Both the type and the conversion are checked; an empty entry or another kind of building
        // ends up as null and is passed over.
        TSAP_V99_Dwelling* dwelling =
            building && building->BuildingType == BuildingTypes::id_SAP_V99_Dwelling
                ? building->asSap2012Dwelling()
                : nullptr;
        if (!dwelling)
            continue;
        Prepare(*dwelling);
        // The column follows the position in the building list, not the number of dwellings
        // written. If the second of three buildings is of another kind, columns 2 and 4 are filled
        // and column 3 stays empty.
        WriteSapSummaryColumn(Sheet, 2 + i, *dwelling);
    }
}
