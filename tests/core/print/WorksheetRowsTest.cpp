/*
 * Drives the worksheet row printers with a recording device in place of a printer and a recording
 * sink in place of a spreadsheet, then compares what both received. The printers share the state
 * in gPrint: they read the column positions and the current print position from it, move
 * GlobalPrintY down past what they printed, and move GlobalExcelRow on when a row is mirrored.
 * Each call therefore starts where the one before it stopped, and the order of calls within a test
 * decides the expected positions and cell names.
 */
#include "core/print/WorksheetRows.h"
#include "core/Common.h"
#include "core/print/PageFurniture.h"
#include "core/print/PrintState.h"
#include "core/seams/RecordingSpreadsheetSink.h"
#include "tests/core/print/RecordingCanvasTest.h"

namespace {

// Worksheet columns 1 to 10 at 0.6, 3, 4, ... inches, the print line at 2
// inches, one line the height of "Xy" in the base font, and a recording
// spreadsheet mirror switched on.
class WorksheetRowsTest : public RecordingCanvasTest {
protected:
    void SetUp() override {
        // The base set-up has to run first: it installs the recording canvas and the base font,
        // and baseLineHeight() below measures with both.
        RecordingCanvasTest::SetUp();
        gPrint.GlobalWorksheetColumns = {0.6, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0, 9.0, 10.0, 11.0};
        gPrint.GlobalPrintX = 0.6;
        gPrint.GlobalPrintY = 2.0;
        // Measured rather than written as a number, because the height depends on the font face
        // found on the machine. The expected positions are given as multiples of it.
        line = baseLineHeight();
        gPrint.GlobalLineHeight = line;
        gPrint.GlobalExcelApplication = &sheet;
        gPrint.GlobalExcelExportOn = true;
    }

    // The text-out call printing the text; fails when there is none.
    CanvasCall printed(const QString& text) const {
        // Compares the whole text and returns the first match. A test that prints the same text
        // twice has to clear the device in between to see the later call.
        for (const CanvasCall& call : device.callsOf(CanvasCallKind::TextOut))
            if (call.Text == text)
                return call;
        // ADD_FAILURE marks the test as failed but lets it run on, so an empty call is returned.
        // The callers read its position with Points.value(0), which gives a default point for an
        // empty list instead of reading out of range.
        ADD_FAILURE() << "not printed: " << text.toStdString();
        return {};
    }

    // Inches to device pixels, rounded to the nearest: at(4.5, 2.0) is (2700, 1200) at 600 dpi.
    QPoint at(double x, double y) const { return QPoint(px(x), px(y)); }

    // Height of one text line in inches, set in SetUp.
    double line = 0;
    RecordingSpreadsheetSink sheet;
};

} // namespace

// A text that reads as a number is right-aligned with its right edge half an inch past its column,
// other text starts at the column itself. The third column is at 4.0, so "12.34" ends at 4.5,
// while "n/a" starts at 5.0 in the fourth.
TEST_F(WorksheetRowsTest, RowPrintsLabelsValuesAndReference) {
    PrintWorksheetRow(QStringLiteral("Floor area"), QStringLiteral("m²"), QStringLiteral("12.34"),
                      QStringLiteral("n/a"), QStringLiteral("-3"), QStringLiteral("4"), true);
    EXPECT_EQ(printed(QStringLiteral("Floor area")).Points.value(0), at(0.6, 2.0));
    EXPECT_EQ(printed(QStringLiteral("m²")).Points.value(0), at(3.0, 2.0));
    const CanvasCall number = printed(QStringLiteral("12.34"));
    EXPECT_EQ(number.Points.value(0), at(4.5, 2.0));
    EXPECT_EQ(number.Alignment, TextAlignment::Right);
    const CanvasCall text = printed(QStringLiteral("n/a"));
    EXPECT_EQ(text.Points.value(0), at(5.0, 2.0));
    EXPECT_EQ(text.Alignment, TextAlignment::Left);
    EXPECT_EQ(printed(QStringLiteral("-3")).Points.value(0), at(6.5, 2.0));
    // The reference is passed bare and printed in brackets, 0.75 inch past the fifth column at
    // 6.0.
    EXPECT_EQ(printed(QStringLiteral("(4)")).Points.value(0), at(6.75, 2.0));
    EXPECT_EQ(number.Font.Style, FontStyles()); // labels present: not bold
    EXPECT_DOUBLE_EQ(gPrint.GlobalPrintY, 2.0 + line);
    // Right alignment set for a number must not stay on the device, or the next text drawn would
    // end at its position instead of starting there.
    EXPECT_EQ(device.textAlignment(), TextAlignment::Left);
}

// A reference alone does not make a row: neither the print position nor the sheet row moves on, so
// the next row takes the same place.
TEST_F(WorksheetRowsTest, RowWithoutTextsPrintsNothing) {
    PrintWorksheetRow({}, {}, {}, {}, {}, QStringLiteral("12"), true);
    PrintWorksheetRow6({}, {}, {}, {}, {}, {}, QStringLiteral("12"), true, true);
    EXPECT_DOUBLE_EQ(gPrint.GlobalPrintY, 2.0);
    // The six-value row prints its reference before it knows the row is empty.
    EXPECT_EQ(device.texts(), QStringList{QStringLiteral("(12)")});
    EXPECT_TRUE(sheet.cells().isEmpty());
    EXPECT_EQ(gPrint.GlobalExcelRow, 1);
}

// The last argument asks for bold, but it only takes effect on a row without labels. "1.5" meets
// both conditions, "2.5" has a label and "3.5" does not ask. The middle row also shows that the
// bold font of the first was put back.
TEST_F(WorksheetRowsTest, RowWithoutLabelsIsBoldWhenAskedAndTheNextIsNot) {
    PrintWorksheetRow({}, {}, QStringLiteral("1.5"), {}, {}, {}, true);
    PrintWorksheetRow(QStringLiteral("Next"), {}, QStringLiteral("2.5"), {}, {}, {}, true);
    PrintWorksheetRow({}, {}, QStringLiteral("3.5"), {}, {}, {}, false);
    EXPECT_EQ(printed(QStringLiteral("1.5")).Font.Style, FontStyles(FontStyle::Bold));
    EXPECT_EQ(printed(QStringLiteral("2.5")).Font.Style, FontStyles());
    EXPECT_EQ(printed(QStringLiteral("3.5")).Font.Style, FontStyles());
    EXPECT_EQ(device.font().Style, FontStyles());
    EXPECT_DOUBLE_EQ(gPrint.GlobalPrintY, 2.0 + 3 * line);
}

TEST_F(WorksheetRowsTest, OmittedReferencesAreNeitherPrintedNorMirrored) {
    gPrint.GlobalOmitWorksheetRefs = true;
    PrintWorksheetRow(QStringLiteral("Label"), {}, QStringLiteral("1"), {}, {}, QStringLiteral("5"),
                      false);
    // The second row lands in sheet row 2, which is why its reference is looked for in N2 and that
    // of the first row in J1.
    PrintWorksheetRow8(QStringLiteral("Label"), {}, {}, {}, {}, {}, QStringLiteral("7"),
                       QStringLiteral("kWh"), QStringLiteral("8"), false);
    EXPECT_FALSE(device.texts().contains(QStringLiteral("(5)")));
    EXPECT_FALSE(device.texts().contains(QStringLiteral("(8)")));
    EXPECT_TRUE(sheet.text(QStringLiteral("J1")).isEmpty());
    EXPECT_TRUE(sheet.text(QStringLiteral("N2")).isEmpty());
    // Shows that the row itself was mirrored, so the empty N2 above comes from the omitted
    // reference and not from a row that was never written.
    EXPECT_EQ(sheet.text(QStringLiteral("L2")), QStringLiteral("7"));
}

TEST_F(WorksheetRowsTest, SixValueRowWrapsItsValueAndLabel) {
    const QString notes = QStringLiteral(
        "A note too long for one line of the last column, so it runs on to the next two");
    // The sixth column leaves 2 inches before the right margin.
    gPrint.GlobalWorksheetColumns[5] = gPrint.GlobalPageWidthInches - MMToInches(15) - 2.0;
    // The last argument switches wrapping on, for the sixth value as well as for the label.
    PrintWorksheetRow6(QStringLiteral("Label"), {}, QStringLiteral("1.0"), {}, {}, notes,
                       QStringLiteral("9"), false, true);

    // The sixth value is drawn before the label, so it is the first wrapped call.
    const auto wrapped = device.callsOf(CanvasCallKind::WrappedText);
    ASSERT_EQ(wrapped.size(), 2u);
    EXPECT_EQ(wrapped[0].Text, notes);
    EXPECT_EQ(wrapped[0].Lines.size(), 3);
    EXPECT_EQ(wrapped[0].Box.Top, px(2.0));
    EXPECT_EQ(wrapped[1].Text, QStringLiteral("Label"));
    // The label may run to 0.1 inch short of the first value column: 4.0 - 0.6 - 0.1 = 3.3 inches,
    // or 1980 pixels from the left edge at 360. Its box is one line high.
    EXPECT_EQ(wrapped[1].Box, (PixelRect{px(0.6), px(2.0), px(0.6) + px(4.0 - 0.6 - 0.1),
                                         px(2.0) + device.textHeight(QString())}));
    // The row ends at the bottom of its taller box, here the three lines of the note and not the
    // single line of the label. The position is taken back from whole pixels, so it need not be an
    // exact multiple of the line height.
    EXPECT_EQ(gPrint.GlobalPrintY, double(wrapped[0].Box.Bottom) / Dpi);
    // The sixth column was moved above, yet the reference stays at 6.75: its place does not depend
    // on that column.
    EXPECT_EQ(printed(QStringLiteral("(9)")).Points.value(0), at(6.75, 2.0));
    EXPECT_EQ(printed(QStringLiteral("1.0")).Points.value(0), at(4.5, 2.0));
    // A wrapped label is recorded as a wrapped text call and does not appear among texts().
    EXPECT_FALSE(device.texts().contains(QStringLiteral("Label")));

    // Without wrapping the sixth value sits at its column and the row is one
    // line high.
    device.clear();
    gPrint.GlobalPrintY = 5.0;
    PrintWorksheetRow6(QStringLiteral("Label"), {}, {}, {}, {}, QStringLiteral("0.25"), {}, false,
                       false);
    // The moved sixth column is still in force, and "0.25" is a number, so its right edge is half
    // an inch past it.
    EXPECT_EQ(printed(QStringLiteral("0.25")).Points.value(0),
              at(gPrint.GlobalWorksheetColumns[5] + 0.5, 5.0));
    EXPECT_EQ(printed(QStringLiteral("Label")).Points.value(0), at(0.6, 5.0));
    EXPECT_DOUBLE_EQ(gPrint.GlobalPrintY, 5.0 + line);
}

// The seventh value belongs to the column at 8.0 and the eighth to the one at 9.0. The number is
// right-aligned to 8.5, the unit text starts at 9.0, and the reference follows 0.75 inch past the
// eighth column.
TEST_F(WorksheetRowsTest, EightValueRowPutsItsLastValuesOnTheFirstLine) {
    PrintWorksheetRow8({}, {}, QStringLiteral("10"), {}, {}, {}, QStringLiteral("0.75"),
                       QStringLiteral("W/m²K"), QStringLiteral("31"), false);
    EXPECT_EQ(printed(QStringLiteral("(31)")).Points.value(0), at(9.75, 2.0));
    EXPECT_EQ(printed(QStringLiteral("0.75")).Points.value(0), at(8.5, 2.0));
    EXPECT_EQ(printed(QStringLiteral("W/m²K")).Points.value(0), at(9.0, 2.0));
    // No labels: the row is bold, the font regular afterwards.
    EXPECT_EQ(printed(QStringLiteral("10")).Font.Style, FontStyles(FontStyle::Bold));
    EXPECT_DOUBLE_EQ(gPrint.GlobalPrintY, 2.0 + line);
}

TEST_F(WorksheetRowsTest, WrappedLabelKeepsTheValuesOfItsRowPlain) {
    // A row with a label wrapped within its column is a row with a label, not a bold head row.
    PrintWorksheetRow8(QStringLiteral("Window - Double-glazed, argon filled, low-E (South)"), {},
                       {}, QStringLiteral("1.440"), {}, {}, {}, {}, QStringLiteral("27"), true);
    EXPECT_EQ(printed(QStringLiteral("1.440")).Font.Style, FontStyles());
}

TEST_F(WorksheetRowsTest, HeadingRuleAndStyledRow) {
    PrintWorksheetHeading(QStringLiteral("1. Overall dwelling dimensions"));
    const CanvasCall heading = printed(QStringLiteral("1. Overall dwelling dimensions"));
    // The heading leaves one blank line above itself, so it stands at 2.0 + line and the position
    // afterwards is two lines down.
    EXPECT_EQ(heading.Points.value(0), at(0.6, 2.0 + line));
    EXPECT_EQ(heading.Font.Style, FontStyle::Bold | FontStyle::Italic);
    EXPECT_EQ(heading.Font.Size, 10);
    EXPECT_EQ(device.font().Style, FontStyles());
    EXPECT_DOUBLE_EQ(gPrint.GlobalPrintY, 2.0 + 2 * line);

    gPrint.GlobalPrintY = 3.0;
    // The argument is the share of a line at which the rule is drawn: 0.5 puts it in the middle of
    // the line. The position still moves on by a full line.
    PrintWorksheetRule(0.5);
    const auto rules = device.callsOf(CanvasCallKind::Line);
    ASSERT_EQ(rules.size(), 1u);
    const double ruleY = 3.0 + 0.5 * line;
    // The rule runs between the 15 mm page margins, whatever the worksheet columns are. In pixels
    // that is from 354 to 4606.
    EXPECT_EQ(rules[0].Points,
              QList<QPoint>({at(MMToInches(15), ruleY), at(8.2677 - MMToInches(15), ruleY)}));
    EXPECT_DOUBLE_EQ(gPrint.GlobalPrintY, 3.0 + line);

    // Six texts are followed by six styles in the same order, so Bold belongs to "Fuel" and
    // Underline to "Note".
    PrintWorksheetStyledRow(QStringLiteral("Fuel"), QStringLiteral("kWh"), QStringLiteral("12"), {},
                            {}, QStringLiteral("Note"), FontStyle::Bold, {}, {}, {}, {},
                            FontStyle::Underline);
    EXPECT_EQ(printed(QStringLiteral("Fuel")).Font.Style, FontStyles(FontStyle::Bold));
    const CanvasCall twelve = printed(QStringLiteral("12"));
    EXPECT_EQ(twelve.Points.value(0), at(4.0, 3.0 + line)); // text and number alike
    EXPECT_EQ(twelve.Alignment, TextAlignment::Left);
    EXPECT_EQ(printed(QStringLiteral("Note")).Font.Style, FontStyles(FontStyle::Underline));
    EXPECT_DOUBLE_EQ(gPrint.GlobalPrintY, 3.0 + 2 * line);
}

TEST_F(WorksheetRowsTest, ColumnsAreSavedAndRestoredButPositionElevenIsNot) {
    gPrint.GlobalFurtherColumns = {11.5, 12.5, 13.5};
    SaveWorksheetColumns();
    // Overwriting every position after the save makes a restored value distinguishable from one
    // left alone.
    gPrint.GlobalWorksheetColumns.fill(1.0);
    gPrint.GlobalFurtherColumns = {1.0, 1.0, 1.0};
    RestoreWorksheetColumns();
    EXPECT_EQ(gPrint.GlobalWorksheetColumns[0], 0.6);
    EXPECT_EQ(gPrint.GlobalWorksheetColumns[9], 11.0);
    // The first further column is position eleven. It keeps the overwritten 1.0, while the two
    // after it come back.
    EXPECT_EQ(gPrint.GlobalFurtherColumns[0], 1.0);
    EXPECT_EQ(gPrint.GlobalFurtherColumns[1], 12.5);
    EXPECT_EQ(gPrint.GlobalFurtherColumns[2], 13.5);
}

TEST_F(WorksheetRowsTest, MirrorGivesEveryPrintedRowItsOwnSheetRow) {
    PrintWorksheetHeading(QStringLiteral("Heading"));
    PrintWorksheetRow(QStringLiteral("=SUM(A1:A3)"), QStringLiteral("m"), QStringLiteral("2.50"),
                      QStringLiteral("x"), QStringLiteral("4"), QStringLiteral("1"), false);
    // Only a sixth value: its own row, not the previous one's cell K.
    PrintWorksheetRow6({}, {}, {}, {}, {}, QStringLiteral("6"), {}, false, false);
    // A wrapped label with nothing else in the five columns.
    PrintWorksheetRow6(QStringLiteral("Wrapped label"), {}, {}, {}, {}, QStringLiteral("note"),
                       QStringLiteral("2"), false, true);
    PrintWorksheetRow8(QStringLiteral("Eight"), {}, QStringLiteral("3"), {}, {},
                       QStringLiteral("6b"), QStringLiteral("7"), QStringLiteral("t8"),
                       QStringLiteral("3a"), false);
    // A row with nothing but a reference uses up no sheet row, so "Styled" follows "Eight"
    // directly in row 6.
    PrintWorksheetRow({}, {}, {}, {}, {}, QStringLiteral("skipped"), false);
    PrintWorksheetStyledRow(QStringLiteral("Styled"), {}, {}, {}, {}, QStringLiteral("s6"), {}, {},
                            {}, {}, {}, {});

    // The reference "2" of the wrapped row has no cell here: the six-value row prints its
    // reference but does not mirror it.
    const QMap<QString, QString> expected{
        {"A1", "Heading"}, {"A2", "=SUM(A1:A3)"}, {"F2", "m"},
        {"G2", "2.50"},    {"H2", "x"},           {"I2", "4"},
        {"J2", "1"},       {"K3", "6"},           {"A4", "Wrapped label"},
        {"K4", "note"},    {"A5", "Eight"},       {"G5", "3"},
        {"K5", "6b"},      {"L5", "7"},           {"M5", "t8"},
        {"N5", "3a"},      {"A6", "Styled"},      {"J6", "s6"},
    };
    QMap<QString, QString> cells;
    for (auto it = sheet.cells().cbegin(); it != sheet.cells().cend(); ++it)
        cells.insert(it.key(), it.value().Text);
    // Comparing whole maps also catches a cell that was written but not expected.
    EXPECT_EQ(cells, expected);
    // The counter names the next free row, one past the last row used.
    EXPECT_EQ(gPrint.GlobalExcelRow, 7);
    // A text that looks like a formula arrives as plain text. A number keeps its printed form
    // "2.50" beside the value 2.5.
    EXPECT_FALSE(sheet.cells().value(QStringLiteral("A2")).IsNumber);
    EXPECT_TRUE(sheet.cells().value(QStringLiteral("G2")).IsNumber);
    EXPECT_EQ(sheet.cells().value(QStringLiteral("G2")).Number, 2.5);
    EXPECT_FALSE(sheet.cells().value(QStringLiteral("H2")).IsNumber);

    // With the export off nothing is written.
    gPrint.GlobalExcelExportOn = false;
    // The sink is still connected, so the switch alone must hold back both the cell and the step
    // of the row counter.
    PrintWorksheetRow(QStringLiteral("Off"), {}, {}, {}, {}, {}, false);
    EXPECT_EQ(gPrint.GlobalExcelRow, 7);
    EXPECT_EQ(sheet.cells().size(), expected.size());
}
