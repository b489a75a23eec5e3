/*
 * Checks the blocks that several report pages share: the project header, worksheet rows, the draft
 * watermark and the summary of a group of dwellings. The blocks take no device argument; they draw
 * on the global print canvas at the print line in gPrint and move that line down, so both have to
 * be set before a call. Positions in gPrint are inches, while the recording device reports pixels
 * at 600 per inch. Rows are mirrored into a spreadsheet sink when the export is switched on, and
 * the group summary is driven through DrawSAPPage, dry run first.
 */
#include "printing/sapreport/SharedPageBlocks.h"

#include "core/Common.h"
#include "core/print/PrintCanvas.h"
#include "core/print/PrintState.h"
#include "core/seams/RecordingSpreadsheetSink.h"
#include "printing/sapreport/SapPageRoutine.h"
#include "printing/sapreport/SapReportState.h"
#include "sap2005/TSAP_V98_Dwelling.h"
#include "sap2005/sap970/TDwelling.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sapmodel/project/TMultipleDwelling.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "tests/printing/PrintingTestSupport.h"

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAreArray;

// Sets the canvas and a print line one inch down once per test. A test that calls resetForRow has
// to set both again before it draws.
class SharedPageBlocksTest : public PrintingTest {
protected:
    SharedPageBlocksTest() {
        SetPrintCanvas(&device);
        gPrint.GlobalPrintY = 1.0;
    }
    // Position in inches of the left edge of worksheet column n, counted from 0.
    double column(int n) const {
        return gPrint.GlobalWorksheetColumns[static_cast<std::size_t>(n)];
    }
    // Selects the base font as a side effect, because a text height is measured in the font that
    // is current.
    double baseLine() {
        SetBasePrintFont();
        return TextHeightInches(QStringLiteral("Xy"));
    }
    // Only text set as a wrapped block, such as a long plot number or the cells of a monthly row;
    // single lines are recorded separately.
    std::vector<CanvasCall> wrapped() const { return device.callsOf(CanvasCallKind::WrappedText); }
};

// ---- Project header ----

TEST_F(SharedPageBlocksTest, HeaderWithoutClientOrProjectHasOnlyReferenceAndDate) {
    TSAP_V98_Dwelling& dwelling = selectSap2005Dwelling(true);
    dwelling.BuildingProjectRef = QStringLiteral("J-100");
    dwelling.BuildingProjectDate = QStringLiteral("1 June 2024");
    DrawProjectHeader(false, KivoProducts::id_CalvixSAPV98);
    const QStringList texts = device.texts();
    EXPECT_TRUE(texts.contains(QStringLiteral("Project Information")));
    EXPECT_TRUE(texts.contains(QStringLiteral("J-100")));
    EXPECT_TRUE(texts.contains(QStringLiteral("1 June 2024")));
    // The list is searched for whole entries, so the heading "Project Information" does not count
    // as the label "Project".
    EXPECT_FALSE(texts.contains(QStringLiteral("Client")));
    EXPECT_FALSE(texts.contains(QStringLiteral("Project")));
    // The body's columns.
    EXPECT_DOUBLE_EQ(column(2), column(0) + 3.5);
    // The offsets are counted from column 0 and so hold for whatever left margin the page has.
    EXPECT_DOUBLE_EQ(column(5), column(0) + 6.5);
}

TEST_F(SharedPageBlocksTest, ClientAndProjectBlocksSideBySideOrInPlaceOfEachOther) {
    struct Row {
        bool Client;
        bool Project;
    };
    for (const Row row : {Row{true, true}, Row{true, false}, Row{false, true}}) {
        resetForRow();
        // The reset undoes what the fixture's constructor set up, and the header needs a canvas
        // and a starting line.
        SetPrintCanvas(&device);
        gPrint.GlobalPrintY = 1.0;
        TSAP_V98_Dwelling& dwelling = selectSap2005Dwelling(true);
        if (row.Client)
            dwelling.BuildingClient = {"A. Client", "1 High Street", "", "", "", "AB1 2CD"};
        if (row.Project)
            dwelling.BuildingProjectStrs = {"Plot 7", "New Road", "", "", "", "EF3 4GH"};
        DrawProjectHeader(false, KivoProducts::id_CalvixSAPV98);
        // Read after the drawing, when it holds the line height that the header itself used.
        const double line = gPrint.GlobalLineHeight;
        const double afterHeader = gPrint.GlobalPrintY;

        const std::vector<CanvasCall> project = textCalls(QStringLiteral("Project"));
        ASSERT_EQ(project.size(), row.Project ? 1U : 0U);
        if (row.Client) {
            const CanvasCall client = textCalls(QStringLiteral("Client")).at(0);
            // The postcode is the last line of the block, the empty address lines lying between.
            // Its top divided by 600 gives inches; one line for its own text and one blank line
            // lead to the end of the header, with the tolerance covering pixel rounding.
            const CanvasCall lastClient = textCalls(QStringLiteral("AB1 2CD")).at(0);
            // The block ends one line below its last line.
            EXPECT_NEAR(afterHeader, (lastClient.Points[0].y() / 600.0) + 2 * line, 0.01);
            if (row.Project) {
                // Beside the client block, on its first line, right of the widest client line.
                EXPECT_EQ(project[0].Points[0].y(), client.Points[0].y());
                // Client lines share one left edge, so the width of "1 High", a part of the
                // longest line, is a lower bound that the project block must clear.
                EXPECT_GT(project[0].Points[0].x(),
                          lastClient.Points[0].x() + device.textWidth(QStringLiteral("1 High")));
            }
        } else {
            // In the client block's place: label at column 0, lines at column 1.
            EXPECT_EQ(project[0].Points[0].x(), px(column(0)));
            // The label column is as wide as "Reference" and three X's for a gap, measured in
            // pixels and turned into inches before it is added to column 0.
            EXPECT_EQ(textCalls(QStringLiteral("Plot 7")).at(0).Points[0].x(),
                      px(column(0) + device.textWidth(QStringLiteral("ReferenceXXX")) / 600.0));
        }
    }
}

TEST_F(SharedPageBlocksTest, LongPlotNumberWrapsAndPushesTheHeaderDown) {
    const QString plot = QStringLiteral(
        "Plots 12 & 14 to 28 (even numbers), the corner block at Mill Lane & Station Road, and "
        "the two semi-detached pairs behind the old chapel on the north side of the green");
    selectSap2005Dwelling(true).PlotNumber = plot;
    DrawProjectHeader(false, KivoProducts::id_CalvixSAPV98);
    const std::vector<CanvasCall> blocks = wrapped();
    // Asserted because the block is read by index next.
    ASSERT_EQ(blocks.size(), 1U);
    EXPECT_EQ(blocks[0].Text, plot); // "&" is printed as it is
    EXPECT_GE(blocks[0].Lines.size(), 2);
    const CanvasCall reference = textCalls(QStringLiteral("Reference")).at(0);
    // The reference line starts exactly where the wrapped block ends, so the header moves down by
    // the height the text really took.
    EXPECT_EQ(reference.Points[0].y(), blocks[0].Box.Bottom);
}

TEST_F(SharedPageBlocksTest, RatingLineOfTheHeader) {
    // A SAP 9.70 dwelling in the Republic of Ireland prints its HER rating in a box; a SAP 2005
    // page keeps three 13-point lines free.
    auto dwelling = std::make_unique<TDwelling>();
    dwelling->Country = Countries::id_SoutherIreland;
    addAndSelect(std::move(dwelling));
    DrawProjectHeader(true, KivoProducts::id_SAP);
    const std::vector<CanvasCall> rating = textCallsStartingWith(QStringLiteral("HER Rating = "));
    ASSERT_EQ(rating.size(), 1U);
    EXPECT_EQ(rating[0].Font.Size, 13);
    EXPECT_TRUE(rating[0].Font.Style.testFlag(FontStyle::Bold));
    const int textWidth = device.textWidth(rating[0].Text);
    // Centred on the page: half of what the text leaves free, to within two pixels of rounding.
    EXPECT_NEAR(rating[0].Points[0].x(), (device.pageSizePixels().width() - textWidth) / 2.0, 2);
    // Four separate lines make up the box.
    EXPECT_EQ(device.callsOf(CanvasCallKind::Line).size(), 4U);
    // The rating leaves its 13-point font selected, so whatever is drawn next has to choose its
    // own.
    EXPECT_EQ(device.font().Size, 13);

    resetForRow();
    SetPrintCanvas(&device);
    gPrint.GlobalPrintY = 1.0;
    selectSap2005Dwelling(true);
    DrawProjectHeader(false, KivoProducts::id_CalvixSAPV98);
    // The same header is drawn twice from the same height, without and with the rating, so the
    // difference is the rating's share alone.
    const double withoutRating = gPrint.GlobalPrintY;
    device.clear();
    gPrint.GlobalPrintY = 1.0;
    DrawProjectHeader(true, KivoProducts::id_CalvixSAPV98);
    EXPECT_TRUE(device.callsOf(CanvasCallKind::Line).empty());
    // Space is kept although no box was drawn: three lines in the height that the rating font set.
    EXPECT_NEAR(gPrint.GlobalPrintY - withoutRating, 3 * gPrint.GlobalLineHeight, 1e-9);
}

// ---- Rows ----

TEST_F(SharedPageBlocksTest, MonthlyValuesRowShowsItsMonthsAndFormats) {
    // The first three values lie around the format limit, and the last one needs rounding.
    const std::array<double, 12> values{2000, 1999.994, -2500, 4, 5, 6, 7, 8, 9, 10, 11, 12.345};
    struct Row {
        int First;
        int Last;
        std::vector<QString> Cells;
    };
    // From 2000 upwards, in either sign, a value gets one decimal and below that two: 2000 gives
    // "2000.0", 1999.994 gives "1999.99". Months outside the range show a dash. A range whose
    // first month is later than its last runs over the year end, so 10 to 5 blanks June to
    // September. Equal months, as in 3 to 3, mean the whole year and not one month.
    const std::vector<Row> rows{
        {1,
         12,
         {"2000.0", "1999.99", "-2500.0", "4.00", "5.00", "6.00", "7.00", "8.00", "9.00", "10.00",
          "11.00", "12.35"}},
        {6, 9, {"-", "-", "-", "-", "-", "6.00", "7.00", "8.00", "9.00", "-", "-", "-"}},
        {10,
         5,
         {"2000.0", "1999.99", "-2500.0", "4.00", "5.00", "-", "-", "-", "-", "10.00", "11.00",
          "12.35"}},
        {3,
         3,
         {"2000.0", "1999.99", "-2500.0", "4.00", "5.00", "6.00", "7.00", "8.00", "9.00", "10.00",
          "11.00", "12.35"}},
    };
    for (const Row& row : rows) {
        // Clears the recorded calls and goes back to the same line, so the counts below belong to
        // one row.
        device.clear();
        gPrint.GlobalPrintY = 1.0;
        PrintMonthlyValuesRow(values, QStringLiteral("98"), row.First, row.Last);
        std::vector<QString> cells;
        for (const CanvasCall& call : wrapped())
            cells.push_back(call.Text);
        EXPECT_THAT(cells, ElementsAreArray(row.Cells)) << row.First << " to " << row.Last;
        // A month outside the range still gets its box, so the grid stays complete.
        EXPECT_EQ(device.callsOf(CanvasCallKind::Rectangle).size(), 12U);
        EXPECT_EQ(textCalls(QStringLiteral("(98)")).size(), 1U);
    }
}

TEST_F(SharedPageBlocksTest, MonthRowsAndTheirSpreadsheetCells) {
    RecordingSpreadsheetSink sink;
    gPrint.GlobalExcelApplication = &sink;
    gPrint.GlobalExcelExportOn = true;
    // The export writes to this row and moves on by one for each printed row: month names go to
    // row 3, days to row 4, and 5 is next.
    gPrint.GlobalExcelRow = 3;
    const double line = baseLine();
    // The month row advances by the current line height, so it is set to the value the check
    // expects.
    gPrint.GlobalLineHeight = line;
    PrintMonthsRow(true, false);
    // A gap of one millimetre is added to the line.
    EXPECT_NEAR(gPrint.GlobalPrintY, 1.0 + MMToInches(1) + line, 1e-9);
    PrintMonthsRow(false, true);
    EXPECT_EQ(sink.text("A3"), QStringLiteral("Jan"));
    EXPECT_EQ(sink.text("L3"), QStringLiteral("Dec"));
    // Column B is February, with its 28 days.
    EXPECT_EQ(sink.text("B4"), QStringLiteral("28"));
    EXPECT_EQ(gPrint.GlobalExcelRow, 5);
}

TEST_F(SharedPageBlocksTest, BoldRowAlignsNumbersAndSkipsAnEmptyRow) {
    // Round positions in inches, so the offsets checked below can be read off directly.
    gPrint.GlobalWorksheetColumns = {0.5, 2.0, 4.0, 5.0, 6.0};
    // A reference number alone does not make a row: nothing is drawn and the print line stays
    // where it is.
    PrintWorksheetBoldRow(QString(), QString(), QString(), QString(), QString(), false,
                          QStringLiteral("1"));
    EXPECT_TRUE(device.calls().empty());
    EXPECT_EQ(gPrint.GlobalPrintY, 1.0);

    RecordingSpreadsheetSink sink;
    gPrint.GlobalExcelApplication = &sink;
    gPrint.GlobalExcelExportOn = true;
    PrintWorksheetBoldRow(QStringLiteral("Total"), QStringLiteral("kWh"), QStringLiteral("12.50"),
                          QStringLiteral("n/a"), QStringLiteral("-"), false, QStringLiteral("7"));
    const CanvasCall number = textCalls(QStringLiteral("12.50")).at(0);
    EXPECT_EQ(number.Alignment, TextAlignment::Right);
    // The right edge of a number lies half an inch into its column: 4.0 + 0.5.
    EXPECT_EQ(number.Points[0].x(), px(4.5));
    EXPECT_TRUE(number.Font.Style.testFlag(FontStyle::Bold));
    // Text that is not a number starts at the left, but a lone dash stands for a missing value and
    // lines up with the numbers.
    EXPECT_EQ(textCalls(QStringLiteral("n/a")).at(0).Alignment, TextAlignment::Left);
    EXPECT_EQ(textCalls(QStringLiteral("-")).at(0).Alignment, TextAlignment::Right);
    const CanvasCall reference = textCalls(QStringLiteral("(7)")).at(0);
    EXPECT_FALSE(reference.Font.Style.testFlag(FontStyle::Bold));
    // The reference sits three quarters of an inch into the last column, 6.0 + 0.75, and stays in
    // normal weight.
    EXPECT_EQ(reference.Points[0].x(), px(6.75));
    EXPECT_EQ(sink.text("A1"), QStringLiteral("Total"));
    EXPECT_EQ(sink.text("G1"), QStringLiteral("12.50"));
    // The sheet gets the bare reference; the brackets are added on paper only.
    EXPECT_EQ(sink.text("J1"), QStringLiteral("7"));
}

TEST_F(SharedPageBlocksTest, WidenColumnOnlyMovesRight) {
    // The three X's are the gap kept to the next column. Measured here in the same font that the
    // call below uses.
    const double width = TextWidthInches(QStringLiteral("AbcXXX"));
    double column = 0;
    WidenColumnForText(column, QStringLiteral("Abc"), 1.0);
    EXPECT_DOUBLE_EQ(column, 1.0 + width);
    // Already right of 1.0 plus the width, so a shorter text must not pull the column back.
    column = 5.0;
    WidenColumnForText(column, QStringLiteral("Abc"), 1.0);
    EXPECT_DOUBLE_EQ(column, 5.0);
}

TEST_F(SharedPageBlocksTest, DraftWatermark) {
    DrawDraftWatermark();
    const CanvasCall draft = textCalls(QStringLiteral("DRAFT")).at(0);
    EXPECT_EQ(draft.Font.Escapement, 450);
    EXPECT_EQ(draft.Font.Colour, QColor(192, 192, 192));
    EXPECT_EQ(draft.Font.Size, 80);
    const std::vector<CanvasCall> notice = textCalls(QStringLiteral("PREVIEW - NOT FOR ISSUE"));
    ASSERT_EQ(notice.size(), 2U);
    EXPECT_EQ(notice[0].Font.Colour, QColor(Qt::black));
    // The notice is printed twice, near the top and near the foot of an A4 page, 297 mm high.
    EXPECT_EQ(notice[0].Points[0].y(), px(MMToInches(10)));
    EXPECT_EQ(notice[1].Points[0].y(), px(MMToInches(286)));
    // Later blocks draw on the same device and expect left alignment, so the watermark has to hand
    // it back.
    EXPECT_EQ(device.textAlignment(), TextAlignment::Left);
}

// ---- Multi-dwelling summary ----

class MultiDwellingSummaryTest : public PrintingTest {
protected:
    // A group of SAP 2005 dwellings, or one with a SAP 2012 dwelling among them.
    void selectGroup(int members, bool withSap2012) {
        auto group = std::make_unique<TMultipleDwelling>();
        // Stays valid after the group is handed over below, because moving the unique_ptr does not
        // move the object.
        TMultipleDwelling& added = *group;
        for (int i = 0; i < members; ++i) {
            // Padded to three digits, so i = 7 gives "Dwelling 007", the exact text the tests look
            // for.
            const QString name = QStringLiteral("Dwelling %1").arg(i, 3, 10, QChar(u'0'));
            std::unique_ptr<TBuilding> dwelling;
            if (withSap2012 && i == 0) {
                auto sap2012 =
                    std::make_unique<TSAP_V99_Dwelling>(V98SAPTypes::ActualDER_V98SAPTypes);
                sap2012->SetSAPVersion(992);
                dwelling = std::move(sap2012);
            } else {
                dwelling = std::make_unique<TSAP_V98_Dwelling>(V98SAPTypes::ActualDER_V98SAPTypes);
            }
            dwelling->BuildingDescription = name;
            // The group only refers to the dwelling, while the project takes ownership on the next
            // line. The raw pointer must therefore be taken before the move, which leaves the
            // local pointer null.
            added.DwellingsCollection.addReference(name, dwelling.get());
            GlobalProject().Buildings->add(name, std::move(dwelling));
        }
        addAndSelect(std::move(group), QStringLiteral("Zz group"));
    }
    // Draws the page and leaves it on the device, so checks after a call can go on reading the
    // same page. A dry run must have filled the page starts.
    bool pageHas(int page, const QString& text) {
        device.clear();
        DrawSAPPage(device, page, 600, 600, -1, KivoProducts::id_CalvixMultiDwelling, false, false);
        return device.texts().contains(text);
    }
};

TEST_F(MultiDwellingSummaryTest, TotalsOnlyOnTheLastPage) {
    selectGroup(45, false);
    gSapReport.PrintPageCount = -1;
    ASSERT_TRUE(
        DrawSAPPage(device, -1, 600, 600, -1, KivoProducts::id_CalvixMultiDwelling, false, false)
            .Ok);
    const QStringList starts = gSapReport.MultiDwellingPageStarts;
    ASSERT_EQ(gSapReport.PrintPageCount, 2);
    // The starts are indexes of dwellings counted from 0, closed by the number of dwellings: three
    // entries for two pages.
    ASSERT_EQ(starts.size(), 3);
    EXPECT_EQ(starts[0], QStringLiteral("0"));
    EXPECT_EQ(starts[2], QStringLiteral("45"));

    EXPECT_FALSE(pageHas(1, QStringLiteral("Total floor area")));
    // The first dwelling of page 2. Page 1 must therefore end with split - 1, and the drawing made
    // just above is still on the device to be checked.
    const int split = starts[1].toInt();
    // Each dwelling on exactly one page.
    EXPECT_TRUE(
        device.texts().contains(QStringLiteral("Dwelling %1").arg(split - 1, 3, 10, QChar(u'0'))));
    EXPECT_FALSE(
        device.texts().contains(QStringLiteral("Dwelling %1").arg(split, 3, 10, QChar(u'0'))));
    EXPECT_TRUE(pageHas(2, QStringLiteral("Total floor area")));
    EXPECT_TRUE(
        device.texts().contains(QStringLiteral("Dwelling %1").arg(split, 3, 10, QChar(u'0'))));
    EXPECT_TRUE(device.texts().contains(QStringLiteral("Average DER")));
    // None of the 45 is a SAP 2012 dwelling, so the fabric efficiency average is left out.
    EXPECT_FALSE(device.texts().contains(QStringLiteral("Average TFEE")));
}

TEST_F(MultiDwellingSummaryTest, FabricEfficiencyRowsOnlyWithASap2012Dwelling) {
    for (const bool withSap2012 : {false, true}) {
        resetForRow();
        // The SAP 2012 dwelling, when wanted, is the first of the two, so one such member in a
        // mixed group is enough to bring in the extra rows.
        selectGroup(2, withSap2012);
        gSapReport.PrintPageCount = -1;
        ASSERT_TRUE(DrawSAPPage(device, -1, 600, 600, -1, KivoProducts::id_CalvixMultiDwelling,
                                false, false)
                        .Ok);
        EXPECT_EQ(gSapReport.PrintPageCount, 1);
        // Must come before the next two checks, which read the page it draws.
        EXPECT_TRUE(pageHas(1, QStringLiteral("Average TER")));
        EXPECT_EQ(device.texts().contains(QStringLiteral("Average TFEE")), withSap2012);
        EXPECT_EQ(textCalls(QStringLiteral("Compliance")).size(), withSap2012 ? 2U : 1U);
    }
}

TEST_F(MultiDwellingSummaryTest, WithoutAGroupOnlyTheHeadersAndOnePage) {
    gSapReport.PrintPageCount = -1;
    ASSERT_TRUE(
        DrawSAPPage(device, -1, 600, 600, -1, KivoProducts::id_CalvixMultiDwelling, false, false)
            .Ok);
    // With nothing to list, the layout still gives one page and not zero, so the headers have
    // somewhere to go.
    EXPECT_EQ(gSapReport.PrintPageCount, 1);
    EXPECT_TRUE(pageHas(1, QStringLiteral("Dwelling")));
    EXPECT_TRUE(device.texts().contains(QStringLiteral("Project Information")));
}

} // namespace
