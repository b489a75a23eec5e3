/*
 * Checks the table of thermal bridge values by feeding junctions to a selected dwelling, laying
 * the report out and reading the calls recorded on the device. Most tests run in a fixed order:
 * useJunctions stores the list and ticks the section, layOutReport does the paging and leaves a
 * record per page in gSapReport.HtbPageRecords, and drawReportPage draws one page. The rows are
 * wrapped-text boxes, so they are found by their text through boxes and boxesStartingWith. The
 * last test calls the section directly to see it refuse a page it does not begin.
 */
#include "printing/sap2012/ThermalBridgeValuesSection.h"

#include "core/Common.h"
#include "core/print/PrintCanvas.h"
#include "core/print/PrintState.h"
#include "core/text/NumberFormat.h"
#include "printing/sapreport/SapPageRoutine.h"
#include "printing/sapreport/SapReportState.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "tests/printing/PrintingTestSupport.h"

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;

// The fields of an entry are joined with '|', so entries need another separator, and no field may
// contain either character.
const QString kEntrySeparator = QString(QChar(0x00AC));

struct Junction {
    // Selects the printed description: E3 comes out as Sill, E4 as Jamb.
    QString Code;
    QString Extra;
    double Length;
    double Psi;
    // Kept as text, since one test passes a non-number. The tag it prints is T for -1, A for 0, N
    // for 1, D for 2 and ? for 7.
    QString Source;
};

QString entryOf(const Junction& j) {
    // Length and psi are written with three decimals, so a junction of 4.5 and 0.5 gives 4.500 and
    // 0.500; finer digits do not reach the table.
    return QStringList{j.Code, j.Extra, FormatFixed(j.Length, 3), FormatFixed(j.Psi, 3), j.Source}
        .join(u'|');
}

class ThermalBridgeValuesSectionTest : public PrintingTest {
protected:
    // The selected SAP 2012 dwelling with the junctions, its report the Htb values alone.
    void useJunctions(const std::vector<Junction>& junctions) {
        TSAP_V99_Dwelling& dwelling = selectSap2012Dwelling(992);
        QStringList entries;
        for (const Junction& j : junctions)
            entries << entryOf(j);
        // Goes to the dwelling selected above; joining no entries gives an empty string, which is
        // how the empty list is passed.
        dwelling.SetAS(StringValue::JunctionList, entries.join(kEntrySeparator));
        gSapReport.Sections.setChecked(SectionBox::HtbValuesCB, true);
    }
    // The wrapped-text calls whose text is Text.
    std::vector<CanvasCall> boxes(const QString& Text) const {
        std::vector<CanvasCall> found;
        for (const CanvasCall& call : device.callsOf(CanvasCallKind::WrappedText))
            if (call.Text == Text)
                found.push_back(call);
        return found;
    }
    std::vector<CanvasCall> boxesStartingWith(const QString& Prefix) const {
        std::vector<CanvasCall> found;
        for (const CanvasCall& call : device.callsOf(CanvasCallKind::WrappedText))
            if (call.Text.startsWith(Prefix))
                found.push_back(call);
        return found;
    }
};

TEST_F(ThermalBridgeValuesSectionTest, ThirtyJunctionsOverTwoPages) {
    // Junction i has the length i + 1 m and the psi value 0.01 (i + 1); listed in reverse, so
    // the table's sort puts them back in order of their extra text.
    // Each description takes two lines.
    const QString note = QStringLiteral("of the ground floor window openings on the front and the "
                                        "back of the house");
    std::vector<Junction> junctions;
    // The index is padded to two digits because the sort compares text: unpadded, Row 10 would
    // come before Row 2.
    for (int i = 29; i >= 0; --i)
        junctions.push_back({QStringLiteral("E4"),
                             QStringLiteral("Row %1 ").arg(i, 2, 10, QChar(u'0')) + note, i + 1.0,
                             0.01 * (i + 1), QStringLiteral("0")});
    useJunctions(junctions);
    ASSERT_EQ(layOutReport(), 2);
    ASSERT_EQ(gSapReport.HtbPageRecords.size(), 2);
    EXPECT_EQ(gSapReport.HtbPageRecords.front(), QStringLiteral("1,0,0"));
    // The third field of a record is the zero-based index of the first row on its page, so on page
    // 2 it also equals the number of rows page 1 drew.
    const int firstOnPage2 = gSapReport.HtbPageRecords.back().section(u',', 2, 2).toInt();
    EXPECT_EQ(gSapReport.HtbPageRecords.back(), QStringLiteral("2,0,%1").arg(firstOnPage2));

    std::vector<int> drawn;
    for (int page = 1; page <= 2; ++page) {
        drawReportPage(page);
        EXPECT_EQ(textCalls(QStringLiteral("Htb Values")).size(), page == 1 ? 1U : 0U);
        EXPECT_EQ(textCalls(QStringLiteral("Htb Values continued")).size(), page == 2 ? 1U : 0U);
        double total = 0;
        for (const CanvasCall& call : boxesStartingWith(QStringLiteral("Jamb Row "))) {
            // The prefix with its trailing space is nine characters long, so the two index digits
            // start at position 9.
            const int i = call.Text.mid(9, 2).toInt();
            EXPECT_EQ(call.Text,
                      QStringLiteral("Jamb Row %1 %2 [A]").arg(i, 2, 10, QChar(u'0')).arg(note));
            EXPECT_EQ(call.Lines.size(), 2);
            drawn.push_back(i);
            total += (i + 1.0) * 0.01 * (i + 1);
        }
        // Each page's running total covers its own rows.
        EXPECT_EQ(boxes(QStringLiteral("Running Total: %1").arg(FormatFixed(total, 3))).size(), 1U)
            << "page " << page;
        // drawn is not cleared between pages: after page 1 it holds the rows before firstOnPage2,
        // after page 2 all 30.
        EXPECT_EQ(drawn.size(), page == 1 ? static_cast<std::size_t>(firstOnPage2) : 30U);
    }
    std::vector<int> each(30);
    std::iota(each.begin(), each.end(), 0);
    EXPECT_EQ(drawn, each);
}

TEST_F(ThermalBridgeValuesSectionTest, RowColumnsAndSourceTags) {
    useJunctions({
        {QStringLiteral("E1"), QString(), 4.5, 0.5, QStringLiteral("-1")},
        {QStringLiteral("E2"), QString(), 2, 0.3, QStringLiteral("1")},
        {QStringLiteral("E3"), QString(), 3, 0.04, QStringLiteral("2")},
        {QStringLiteral("E5"), QString(), 10, 0.16, QStringLiteral("7")},
        {QStringLiteral("E6"), QString(), 8, 0.07, QStringLiteral("x")},
    });
    layOutReport();
    drawReportPage(1);
    for (const QString& text : {
             QStringLiteral("Steel lintel with perforated steel base plate [T]"),
             QStringLiteral("Other lintels (including other steel lintels) [N]"),
             QStringLiteral("Sill [D]"), QStringLiteral("Ground floor (normal) [?]"),
             QStringLiteral("Intermediate floor within a dwelling [A]"), // not a number: 0
         })
        EXPECT_EQ(boxes(text).size(), 1U) << text.toStdString();

    // The first row: the description in 100 mm from the left margin, then psi, length and
    // psi x length right-aligned in 25 mm each.
    const double x0 = LeftMarginInches(false);
    const auto description =
        boxes(QStringLiteral("Steel lintel with perforated steel base plate [T]"));
    ASSERT_EQ(description.size(), 1U);
    EXPECT_EQ(description[0].Box.Left, px(x0));
    EXPECT_NEAR(description[0].Box.Right, px(x0 + MMToInches(100)), 1);
    const int top = description[0].Box.Top;
    struct Cell {
        QString Text;
        double LeftMM;
    };
    // 2.250 is 0.5 x 4.5. No other row prints any of these three texts, so the first box found
    // belongs to the first row.
    for (const Cell& cell : {Cell{QStringLiteral("0.500"), 100}, Cell{QStringLiteral("4.500"), 125},
                             Cell{QStringLiteral("2.250"), 150}}) {
        const auto found = boxes(cell.Text);
        ASSERT_FALSE(found.empty()) << cell.Text.toStdString();
        EXPECT_NEAR(found[0].Box.Left, px(x0 + MMToInches(cell.LeftMM)), 1)
            << cell.Text.toStdString();
        EXPECT_NEAR(found[0].Box.Right, px(x0 + MMToInches(cell.LeftMM + 25)), 1);
        EXPECT_EQ(found[0].Box.Top, top);
        ASSERT_EQ(found[0].Lines.size(), 1);
        // The box edges would be the same for left-aligned text; only the end of the line shows
        // the alignment.
        EXPECT_EQ(found[0].Lines[0].TopLeft.x() + found[0].Lines[0].Width, found[0].Box.Right)
            << "right-aligned";
    }
    // 0.5 x 4.5 + 0.3 x 2 + 0.04 x 3 + 0.16 x 10 + 0.07 x 8
    EXPECT_EQ(boxes(QStringLiteral("Running Total: 5.130")).size(), 1U);
}

TEST_F(ThermalBridgeValuesSectionTest, WrappedDescriptionPushesTheNextRowDownOneLine) {
    const QString twoLines = QStringLiteral("and a note that wraps");
    const QString threeLines =
        twoLines + QStringLiteral(" onto a third line with plenty of further words in it, and "
                                  "then some more words that fill the second line");
    // Rows sort by code: A (one line), B (two lines), C (three lines), D.
    useJunctions({
        {QStringLiteral("E1"), QStringLiteral("A"), 1, 0.1, QStringLiteral("0")},
        {QStringLiteral("E1"), QStringLiteral("B ") + twoLines, 2, 0.1, QStringLiteral("0")},
        {QStringLiteral("E1"), QStringLiteral("C ") + threeLines, 3, 0.1, QStringLiteral("0")},
        {QStringLiteral("E1"), QStringLiteral("D"), 4, 0.1, QStringLiteral("0")},
    });
    layOutReport();
    drawReportPage(1);
    // The lengths differ from row to row and match no psi value or product, so a length text
    // identifies its row. -1 stands for a row that was not drawn.
    auto rowTop = [this](const QString& length) {
        const auto found = boxes(length);
        return found.empty() ? -1 : found[0].Box.Top;
    };
    const QString prefix = QStringLiteral("Steel lintel with perforated steel base plate ");
    // The line counts are checked first, since the spacing below only means something if the texts
    // wrap into one, two and three lines.
    ASSERT_EQ(boxes(prefix + QStringLiteral("A [A]"))[0].Lines.size(), 1);
    ASSERT_EQ(
        boxes(prefix + QStringLiteral("B ") + twoLines + QStringLiteral(" [A]"))[0].Lines.size(),
        2);
    ASSERT_EQ(
        boxes(prefix + QStringLiteral("C ") + threeLines + QStringLiteral(" [A]"))[0].Lines.size(),
        3);
    const double step = MMToInches(5.5);
    // Measuring text needs a canvas and the font of the rows, so both are set before
    // TextHeightInches.
    SetPrintCanvas(&device);
    SetBasePrintFont();
    const double line = TextHeightInches(QStringLiteral("Xy"));
    const int a = rowTop(QStringLiteral("1.000"));
    const int b = rowTop(QStringLiteral("2.000"));
    const int c = rowTop(QStringLiteral("3.000"));
    const int d = rowTop(QStringLiteral("4.000"));
    EXPECT_NEAR(b - a, px(step), 1);
    // The extra height belongs to the row that wraps, so it appears below B and not above it.
    EXPECT_NEAR(c - b, px(step + line), 1);
    EXPECT_NEAR(d - c, px(step + line), 1) << "a third line adds nothing further";
}

TEST_F(ThermalBridgeValuesSectionTest, EmptyListPrintsTheHeadingsAndAZeroTotal) {
    useJunctions({});
    ASSERT_EQ(layOutReport(), 1);
    drawReportPage(1);
    EXPECT_EQ(textCalls(QStringLiteral("Htb Values")).size(), 1U);
    for (const QString& head :
         {QStringLiteral("Junction type"),
          QStringLiteral("Achieved linear thermal transmittance (W/mK)"),
          QStringLiteral("Detail length (m)"),
          QStringLiteral("Linear thermal transmittance x Detail length (W/K)"),
          QStringLiteral("Running Total: 0.000")})
        EXPECT_EQ(boxes(head).size(), 1U) << head.toStdString();
}

TEST_F(ThermalBridgeValuesSectionTest, PageRecordsBelongToTheReportLaidOutLast) {
    std::vector<Junction> many(
        60, Junction{QStringLiteral("E3"), QString(), 1, 0.04, QStringLiteral("0")});
    useJunctions(many);
    ASSERT_GE(layOutReport(), 2);
    ASSERT_GE(gSapReport.HtbPageRecords.size(), 2);

    // The next report, of two junctions, starts from an empty list.
    resetForRow();
    // Stale records are planted after the reset, so the test depends on the layout itself clearing
    // them. If 1,0,40 survived, it would name row 40 as the first on page 1, in a list of two.
    gSapReport.HtbPageRecords = QStringList{QStringLiteral("1,0,40"), QStringLiteral("2,0,50")};
    useJunctions({{QStringLiteral("E3"), QString(), 1, 0.04, QStringLiteral("0")},
                  {QStringLiteral("E4"), QString(), 2, 0.05, QStringLiteral("0")}});
    ASSERT_EQ(layOutReport(), 1);
    EXPECT_THAT(gSapReport.HtbPageRecords, ElementsAre(QStringLiteral("1,0,0")));
    drawReportPage(1);
    EXPECT_EQ(boxes(QStringLiteral("Sill [A]")).size(), 1U);
    EXPECT_EQ(boxes(QStringLiteral("Jamb [A]")).size(), 1U);
}

TEST_F(ThermalBridgeValuesSectionTest, BelowAnotherSectionItMovesToTheNextPage) {
    useJunctions({{QStringLiteral("E3"), QString(), 1, 0.04, QStringLiteral("0")}});
    SetPrintCanvas(&device);
    // Tells the section that something already stands above it on the page.
    gSapReport.SAPFirstSectionOnPage = false;
    SAPPageContext context;
    context.SectionNumber = 96;
    EXPECT_EQ(DrawThermalBridgeValuesSection(context), SectionResult::PageFull);
    // A refusal must leave no trace: a drawn heading would stay on the old page, and a record
    // would give the table a page it does not use.
    EXPECT_TRUE(device.calls().empty());
    EXPECT_TRUE(gSapReport.HtbPageRecords.isEmpty());
}

} // namespace
