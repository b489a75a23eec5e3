/*
 * Compares fixed wording with the stored text tables, most of which are read purely by position,
 * so a row lost, added or moved shows up as a wrong text. Product lists go through CodeName, which
 * turns a code into a row; the country tables go through TableEntry with the Countries value as
 * the index; other lists are indexed directly. Where two tables belong together, their lengths are
 * compared as well, some of them at compile time. The tests only read constant tables and share no
 * changing state, so their order does not matter.
 */
#include "sapmodel/SapEnumerations.h"
#include "sapmodel/tables/SapTableLookup.h"
#include "sapmodel/texts/Sap970ComplianceTexts.h"
#include "sapmodel/texts/SapProductCodeNames.h"
#include "sapmodel/texts/SapRdSapLists.h"
#include "sapmodel/texts/SapUvalueDialogTexts.h"
#include "sapmodel/texts/SapWorksheetExport.h"

#include <QString>

#include <gtest/gtest.h>

#include <array>
#include <span>

namespace {

// Product code lists are read at code + 1.
QStringView CodeName(std::span<const QStringView> list, int code) {
    // Row 0 belongs to code -1, so code 0 reads row 1 and code 4 reads row 5.
    const int row = code + 1;
    // The size is cast to int so that a negative row is compared as a signed number. A row outside
    // the list gives a null view, which also counts as empty; indexing a span out of range would
    // be undefined.
    return row >= 0 && row < static_cast<int>(list.size()) ? list[row] : QStringView();
}

} // namespace

TEST(SapDialogVocabularies, ProductCodesReadTheirListAtCodePlusOne) {
    // The span lets lists of different lengths stand in one table of cases.
    struct Case {
        const char* list;
        std::span<const QStringView> names;
        const char16_t* notGiven; // code -1
        const char16_t* zero;     // code 0
        // Given unshifted, as a product record would hold it: code 4 of EmitterCodeNames is "4
        // warm air", although that text stands in row 5.
        int code;
        const char16_t* name;
    };
    const Case cases[] = {
        {"YesNoNames", YesNoNames, u"Unspecified", u"Unknown", 2, u"Yes"},
        {"YesNoNamesLower", YesNoNamesLower, u"unspecified", u"unspecified", 1, u"yes"},
        {"EmitterCodeNames", EmitterCodeNames, u"n/a", u"undefined", 4, u"4 warm air"},
        {"ServiceProvisionNames", ServiceProvisionNames, u"n/a", u"0 unknown", 4,
         u"4 water heating only."},
        {"DuctInsulationNames", DuctInsulationNames, u"Unknown", u"no", 2, u"yes"},
        {"DuctTypeNames", DuctTypeNames, u"Unspecified", u"Flexible", 1, u"Rigid"},
        {"HeatPumpSourceNames", HeatPumpSourceNames, u"n/a", u"undefined", 9, u"9 solar assisted"},
        {"BoilerFuelCodeNames2005", BoilerFuelCodeNames2005, u"Unspecified", u"Undefined", 22,
         u"wood pellets"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        EXPECT_EQ(CodeName(c.names, -1), QStringView(c.notGiven));
        EXPECT_EQ(CodeName(c.names, 0), QStringView(c.zero));
        EXPECT_EQ(CodeName(c.names, c.code), QStringView(c.name));
        // Code size - 1 leads to row size, one past the last, and has to come back empty.
        EXPECT_TRUE(CodeName(c.names, static_cast<int>(c.names.size()) - 1).isEmpty());
    }
    // The 2005 fuel list has rows for codes -1 to 22, empty where a code has no name.
    EXPECT_EQ(CodeName(BoilerFuelCodeNames2005, 4), u"Oil");
    // A gap is an empty row that keeps its place. Without it "Oil" would move up one row and be
    // read for code 3 instead of 4.
    EXPECT_TRUE(CodeName(BoilerFuelCodeNames2005, 3).isEmpty());
    EXPECT_EQ(CodeName(BoilerFuelCodeNames2005, 10), u"house coal");
}

TEST(SapDialogVocabularies, ProductTextsKeepTheirUnusualSpelling) {
    // The blank at the end belongs to the stored text; a trimmed copy would not compare equal.
    EXPECT_EQ(StoreTypeNames[2], u"Mainly primary ");
    EXPECT_EQ(StoreInsulationNames[5], u"Closes to rock wool");
    EXPECT_EQ(StoreInsulationNames[6], u"Closes to PU foam");
    EXPECT_EQ(StoreInsulationNames[7], u"Closest to glass wool");
}

TEST(SapDialogVocabularies, ReducedDataCodesAndRepeatedRows) {
    // Two codes share one description here, so the part before the bar is what tells the rows
    // apart.
    EXPECT_EQ(RoofConstructionNames[3], u"4|Pitched (slates or tiles), access to loft");
    EXPECT_EQ(RoofConstructionNames[4], u"5|Pitched (slates or tiles), access to loft");
    // Rows 1 and 5 differ only in the code before the bar, empty in one and NI in the other. A
    // search by description alone could not choose between them.
    EXPECT_EQ(FloorInsulationThicknessNames[1], u"|Not applicable");
    EXPECT_EQ(FloorInsulationThicknessNames[5], u"NI|Not applicable");
    EXPECT_EQ(WallInsulationThicknessNames[4], u"NI|Not aplicable");
    EXPECT_EQ(RafterInsulationThicknessNames[3], u"150mm|150mm+");
    EXPECT_EQ(ConservatoryKindNames[3], u"not separated");
    EXPECT_EQ(GlazingKindNames[8], u"ND|Not Defined");
}

TEST(SapDialogVocabularies, ComplianceWordingHasOneTextPerCountryAndWalesReadsAsEngland) {
    // The pointer type fixes six entries for each table, so a table with a country more or fewer
    // does not compile. Pointers also avoid copying the tables.
    const std::array<const std::array<QStringView, 6>*, 18> tables = {
        &RegulationsNames,        &ElementalMethodNames, &TargetUvalueMethodNames,
        &CarbonIndexMethodNames,  &FailHeadings,         &AssessedForLines,
        &AssessedUnderLines,      &PurposesLines,        &RequirementLines,
        &ElementalMethodHeadings, &ElementalRuleLines1,  &ElementalRuleLines2,
        &TargetRuleLines1,        &TargetRuleLines2,     &CarbonRuleLines1,
        &CarbonRuleLines2,        &SatisfiedLines1,      &SatisfiedLines2,
    };
    for (std::size_t t = 0; t < tables.size(); ++t) {
        const auto& table = *tables[t];
        EXPECT_EQ(TableEntry(table, Countries::id_Wales), TableEntry(table, Countries::id_England))
            << "table " << t;
        // The undefined country has ordinal 6, one past the six entries 0 to 5, and reads as empty
        // text.
        EXPECT_TRUE(TableEntry(table, Countries::id_UndefinedCountry).isEmpty()) << "table " << t;
    }
    // An empty entry would fail here too, since it cannot end in a comma and a blank.
    for (QStringView line : PurposesLines) {
        EXPECT_TRUE(line.endsWith(u", ")) << line.toString().toStdString();
    }
    const auto ni = Countries::id_NortherIreland;
    // The entry stops in mid-sentence, and the two blanks after 1.15 count in the comparison.
    EXPECT_EQ(TableEntry(ElementalRuleLines1, ni),
              u"ADF 1.12 to ADF 1.15  The requirement will be met if the thermal performances of "
              u"the");
    // Empty is the expected content for this country, so callers cannot take an empty line as a
    // sign of a failed lookup.
    EXPECT_TRUE(TableEntry(CarbonRuleLines1, ni).isEmpty());
    EXPECT_TRUE(TableEntry(CarbonRuleLines2, ni).isEmpty());
    EXPECT_EQ(TableEntry(FailHeadings, Countries::id_SoutherIreland),
              TableEntry(FailHeadings, Countries::id_England));
    EXPECT_EQ(TableEntry(RegulationsNames, Countries::id_Jersey),
              u"The Building Bye-Laws (Jersey)");
}

TEST(SapDialogVocabularies, LayerGridHeadingsSeparateTheirLinesWithLineFeedThenCarriageReturn) {
    // The order is the reverse of the usual carriage return, line feed pair, so splitting a
    // heading at "\r\n" would find no break.
    EXPECT_EQ(LayerGridHeadingLineBreak, u"\n\r");
    EXPECT_EQ(LayerGridHeadingsCondensation[2], u"Thickness\n\r(mm)");
    // Two breaks in a row leave a blank line above the unit. The sign is U+00BA, not the degree
    // sign U+00B0 that looks like it.
    EXPECT_EQ(LayerGridHeadingsCondensation[7], u"Pitch\n\r\n\r(\u00BA)");
    EXPECT_EQ(LayerGridHeadingsCondensation[8], u"Bridging\n\rAir gaps\n\r(Level, Delta U\")");
    EXPECT_EQ(LayerGridHeadingsUvalue[3], u"Thermal\n\rConductivity\n\r(W/mK)");
    EXPECT_EQ(LayerGridHeadingsUvalue[6], u"dU\"");
    EXPECT_EQ(LayerGridHeadingsUvalue[7], u"Bridge Details");
    // Widths and headings are matched by column index; a column added to one array alone stops the
    // build.
    static_assert(LayerGridWidthsCondensation.size() == LayerGridHeadingsCondensation.size());
    static_assert(LayerGridWidthsUvalue.size() == LayerGridHeadingsUvalue.size());
    EXPECT_EQ(LayerGridWidthsCondensation[8], 100);
    // A width of 0 still takes its place in the array, so the widths after it keep their columns.
    EXPECT_EQ(LayerGridWidthsUvalue[1], 0);
}

// The export writes label n beside box number n; the rows are read by position.
TEST(SapDialogVocabularies, WorksheetExportColumnsPairWithTheirBoxNumbers) {
    // The first 63 labels have a box number; the other 21, rows 63 to 83, have a label alone.
    static_assert(WorksheetExportColumns.size() == 84 && WorksheetExportBoxNumbers.size() == 63);
    struct Case {
        int row;
        const char16_t* label;
        const char16_t* box;
    };
    const Case cases[] = {
        {0, u"Item", u"w/s number"},
        {1, u"Total floor area", u"4"},
        {4, u"Effective air change rate (January)", u"25-Jan"},
        {32, u"SAP", u"258"},
        {43, u"Space heat (heat source 4)", u"???"},
        {44, u"Space heat (heat source 5)", u"307d"},
        {57, u"EI", u"383"},
        {62, u"Abbreviated filename", u"384"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(WorksheetExportColumns[c.row], QStringView(c.label));
        EXPECT_EQ(WorksheetExportBoxNumbers[c.row], QStringView(c.box));
    }
    EXPECT_EQ(WorksheetExportColumns[63], u"FEE");
    // "SAP" stands in row 32 as well, so a label does not identify its row; the position does.
    EXPECT_EQ(WorksheetExportColumns[67], u"SAP");
    EXPECT_EQ(WorksheetExportColumns[83], u"Stars for air tightness");
    // Row 63 is the first without a box, and the lookup answers with empty text.
    EXPECT_TRUE(TableEntry(WorksheetExportBoxNumbers, 63).isEmpty());
}
