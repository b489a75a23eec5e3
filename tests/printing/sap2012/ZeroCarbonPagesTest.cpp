/*
 * Draws the Code for Sustainable Homes section and the low and zero carbon page of one calculated
 * house and compares the recorded canvas calls with the dwelling's own figures and with positions
 * worked out in pixels. Each test selects the house, ticks report sections in the shared
 * gSapReport state and then lays out or runs the report before it looks at the result. Expected
 * box values are formatted from the dwelling rather than typed in, so they follow the calculation.
 * The last test writes a real PDF and reads its text back.
 */
#include "printing/sap2012/CodeForSustainableHomesSection.h"
#include "printing/sap2012/LowZeroCarbonPage.h"

#include "core/Common.h"
#include "core/print/PrintCanvas.h"
#include "core/print/PrintState.h"
#include "core/text/NumberFormat.h"
#include "printing/sapreport/ReportRunner.h"
#include "printing/sapreport/SapPageRoutine.h"
#include "printing/sapreport/SapReportState.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/tables/HeatingTablesReader.h"
#include "tests/printing/PrintingTestSupport.h"
#include "tests/sap2012/support/Sap2012TestDwelling.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;

const QString kEnergyUnit = QStringLiteral("kWh/m²/year");
const QString kEmissionsUnit = QStringLiteral("kg/m²/year");
// Entry i - 1 labels box ZC i, because the list starts at 0 while the tests read ZCBoxes from
// index 1: ZC6 is entry 5, "Additional allowable generation".
const QStringList kZeroCarbonLabels{
    QStringLiteral("DER"),
    QStringLiteral("CO2 emissions from appliances"),
    QStringLiteral("CO2 emissions from cooking"),
    QStringLiteral("Total CO2 emissions"),
    QStringLiteral("Residual CO2 emissions offset from biofuel CHP"),
    QStringLiteral("Additional allowable generation"),
    QStringLiteral("Resulting CO2 emissions offset"),
    QStringLiteral("Net CO2 emissions"),
};

// The left and right edges (mm from the left margin) of the columns of the Code for
// Sustainable Homes zero-carbon table: A 85, B 23, C 20, D 23, E 20, F 10 mm.
struct ColumnMM {
    double Left;
    double Right;
};
// The edges are running sums of the widths: C starts at 85 + 23 = 108 and ends at 108 + 20 = 128.
// kBC and kDE span two columns each, for the heads "Standard case" and "Actual case".
constexpr ColumnMM kA{0, 85}, kB{85, 108}, kC{108, 128}, kD{128, 151}, kE{151, 171}, kF{171, 181},
    kBC{85, 128}, kDE{128, 171};

// Fixture whose search helpers read the calls recorded in device, so they find something only
// after a page has been drawn and before the device is cleared.
class ZeroCarbonPagesTest : public PrintingTest {
protected:
    // The shared SAP 2012 house, calculated with the heating tables the program ships and an
    // EPC price for every fuel, selected in the tree.
    TSAP_V99_Dwelling& selectCalculatedHouse() {
        const QString data = QDir::cleanPath(QStringLiteral(CALVIX_TEST_FIXTURES "/../../../data"));
        // EXPECT rather than ASSERT, because Google Test's fatal macros return without a value and
        // cannot stand in a function that returns a reference. A failed load is reported, but the
        // code below still runs.
        EXPECT_TRUE(LoadHeatingTables(data).ok()) << data.toStdString();
        AddEpcFuelPriceTable();
        std::unique_ptr<TSAP_V99_Dwelling> house = MakeSemiDetachedHouse2012();
        // The heating tables and fuel prices above must be in place before this call, which works
        // out the figures that the tests read later.
        house->RecalcV99(false, false, false, false, false, false, 0);
        // Ownership passes on here and the local pointer is empty afterwards, so the tests work
        // through the returned reference.
        return addAndSelect(std::move(house));
    }
    // The frame (rectangle) round a wrapped text of the table, in pixels.
    PixelRect frameOf(const CanvasCall& text) const {
        // The first enclosing rectangle in drawing order wins; when there is none, the result is a
        // default PixelRect.
        for (const CanvasCall& call : device.callsOf(CanvasCallKind::Rectangle)) {
            // The two recorded corners may come in either order, so they are sorted into left,
            // top, right and bottom.
            const PixelRect frame{std::min(call.Points[0].x(), call.Points[1].x()),
                                  std::min(call.Points[0].y(), call.Points[1].y()),
                                  std::max(call.Points[0].x(), call.Points[1].x()),
                                  std::max(call.Points[0].y(), call.Points[1].y())};
            // The right edge has one pixel of slack for rounding. Only the top of the text is
            // tested vertically, and it must lie strictly above the frame's bottom: a text that
            // starts on the line shared by two rows belongs to the lower one.
            if (frame.Left <= text.Box.Left && text.Box.Right <= frame.Right + 1 &&
                frame.Top <= text.Box.Top && text.Box.Top < frame.Bottom)
                return frame;
        }
        return {};
    }
    // Whether a wrapped text of the table with that text stands in row Row (0, 1 the head rows;
    // 2 to 9 the rows ZC1 to ZC8 of the table whose top is TableTop) in a frame of the column.
    bool inColumn(const QString& Text, int Row, ColumnMM Column, int TableTop) const {
        const double left = LeftMarginInches(false);
        // Looks at every wrapped text instead of stopping at the first with this wording, because
        // the same figure or unit can stand in several cells and only the frame tells them apart.
        for (const CanvasCall& call : device.callsOf(CanvasCallKind::WrappedText)) {
            const PixelRect frame = frameOf(call);
            // Row 7, which holds ZC6, starts 7 x 5.5 = 38.5 mm below TableTop. The top must match
            // to the pixel, while the sides and the height may be one pixel off, since edges
            // converted separately can round differently.
            if (call.Text == Text && frame.Top == TableTop + px(MMToInches(5.5 * Row)) &&
                std::abs(frame.Left - px(left + MMToInches(Column.Left))) <= 1 &&
                std::abs(frame.Right - px(left + MMToInches(Column.Right))) <= 1 &&
                std::abs(frame.Bottom - frame.Top - px(MMToInches(5.5))) <= 1)
                return true;
        }
        return false;
    }
    void expectInColumn(const QString& Text, int Row, ColumnMM Column, int TableTop) {
        EXPECT_TRUE(inColumn(Text, Row, Column, TableTop))
            << Text.toStdString() << " in row " << Row << " from " << Column.Left << " mm";
    }
    // The y of the text-out call of the text; -1 when there is none.
    int rowY(const QString& Text) const {
        // Takes the first call when the text was drawn more than once. A caller that computes with
        // the result must rule out -1 first.
        const auto calls = textCalls(Text);
        return calls.empty() ? -1 : calls.front().Points.front().y();
    }
};

// Four decimals, as the pages print the ZC boxes; the tests compare the formatted texts, not the
// numbers.
QString zc(double value) {
    return FormatFixed(value, 4);
}

TEST_F(ZeroCarbonPagesTest, CodeForSustainableHomesPageOfTheSharedHouse) {
    TSAP_V99_Dwelling& house = selectCalculatedHouse();
    // The boxes of sub-dwelling 5 are expected under "Standard case" and those of the house itself
    // under "Actual case".
    const TSAP_V99_Dwelling& standard = *house.SubDwelling(5);
    // Stops here if ZC1 is still zero, since the table checks below would then compare figures
    // that were never worked out.
    ASSERT_NE(house.ZCBoxes[1], 0.0) << "the calculation fills the Ene 7 boxes";
    gPrint.CSHAssessorName = QStringLiteral("A. Assessor");
    gPrint.CSHAssessorNumber = QStringLiteral("CSH-0042");
    gSapReport.Sections.setChecked(SectionBox::CodeForSustainableHomesCB, true);
    layOutReport();
    drawReportPage(1);

    // The label-and-text rows, the text at column 0 + the width of "House TypeXXXX:XXX".
    const double x0 = LeftMarginInches(false);
    // The canvas and the base font are set again before measuring, because the width of the sample
    // text depends on both, and x1 has to match the column used in drawing.
    SetPrintCanvas(&device);
    SetBasePrintFont();
    const double x1 = x0 + TextWidthInches(QStringLiteral("House TypeXXXX:XXX"));
    struct Row {
        QString Label;
        QString Text;
    };
    const Row rows[] = {
        {QStringLiteral("Assessor Name:"), QStringLiteral("A. Assessor")},
        {QStringLiteral("Assessor No.:"), QStringLiteral("CSH-0042")},
        {QStringLiteral("Ene 1:"), QStringLiteral("Dwelling Emission Rating")},
        {QStringLiteral("TER:"), house.getTCERAsStr()},
        {QStringLiteral("DER:"), house.getDCERAsStr()},
        {QStringLiteral("% improvement:"), house.getCSHReductionStr(true)},
        {QStringLiteral("Level:"), house.getCSHLevelStr(true)},
        {QStringLiteral("Ene 2:"), QStringLiteral("Fabric Energy Efficiency")},
        {QStringLiteral("Dwelling Type:"), house.HouseType},
        {QStringLiteral("FEE:"), house.getFEEAsStr()},
        {QStringLiteral("Target FEE:"), FormatFixed(house.getTargetFEE(), 1)},
        {QStringLiteral("Ene 7:"), QStringLiteral("Low and Zero Carbon Technologies")},
    };
    for (const Row& row : rows) {
        const auto label = textCalls(row.Label);
        ASSERT_EQ(label.size(), 1U) << row.Label.toStdString();
        EXPECT_EQ(label[0].Points[0].x(), px(x0));
        if (row.Text.isEmpty())
            continue; // nothing printed (the reduction's text while the input check found any)
        // The same text may be drawn in several places, for example when two ratings are equal, so
        // one call on the label's row at x1 is enough.
        bool found = false;
        for (const CanvasCall& text : textCalls(row.Text))
            found = found ||
                    (text.Points[0].y() == label[0].Points[0].y() && text.Points[0].x() == px(x1));
        EXPECT_TRUE(found) << row.Label.toStdString() << " " << row.Text.toStdString();
    }
    // This label is expected twice, so it cannot go through the loop above, which demands exactly
    // one call per label.
    EXPECT_EQ(textCalls(QStringLiteral("Credits:")).size(), 2U);
    EXPECT_EQ(
        textCalls(QStringLiteral("Energy is supplied by low or zero carbon technologies:")).size(),
        1U);

    // The zero-carbon table: head rows, then ZC1 to ZC8 5.5 mm apart; ZC6 is an energy and
    // stands under "kWh/m²/year", the others under "kg/m²/year".
    const CanvasCall standardHead = [&] {
        for (const CanvasCall& call : device.callsOf(CanvasCallKind::WrappedText))
            if (call.Text == QStringLiteral("Standard case"))
                return call;
        return CanvasCall{};
    }();
    ASSERT_EQ(standardHead.Text, QStringLiteral("Standard case"));
    // The table's top is read from the drawn head frame, so the row checks below are relative to
    // the table and do not depend on how much text stands above it.
    const int top = frameOf(standardHead).Top;
    expectInColumn(QStringLiteral("Standard case"), 0, kBC, top);
    expectInColumn(QStringLiteral("Actual case"), 0, kDE, top);
    expectInColumn(kEnergyUnit, 1, kB, top);
    expectInColumn(kEmissionsUnit, 1, kC, top);
    for (int i = 1; i <= 8; ++i) {
        // Rows 0 and 1 are the heads, so ZC1 stands in row 2 and ZC8 in row 9.
        const int row = i + 1;
        expectInColumn(kZeroCarbonLabels[i - 1], row, kA, top);
        expectInColumn(QStringLiteral("(ZC%1)").arg(i), row, kF, top);
        expectInColumn(zc(standard.ZCBoxes[i]), row, i == 6 ? kB : kC, top);
        expectInColumn(zc(house.ZCBoxes[i]), row, i == 6 ? kD : kE, top);
    }
    // The formula is printed with the actual ZC8 over the standard ZC8, so swapping the two cases
    // would fail here. With 30 over 40, for example, it stands for a reduction of 25 %.
    EXPECT_EQ(textCalls(QStringLiteral("= 100 x (1 - (%1 / %2))")
                            .arg(zc(house.ZCBoxes[8]), zc(standard.ZCBoxes[8])))
                  .size(),
              1U);
    // The percentage comes from the dwelling's own method, rounded to whole numbers, and is not
    // recomputed from the two printed figures.
    EXPECT_EQ(textCalls(QStringLiteral("= %1%").arg(
                            FormatFixed(house.getCHSLowCarbonEnergySourceReduction(), 0)))
                  .size(),
              1U);
}

TEST_F(ZeroCarbonPagesTest, LowAndZeroCarbonPageOfTheSharedHouse) {
    // Both values of AsDesigned are run, each from a reset and a freshly selected house, because
    // the flag chooses the wording of the dwelling line.
    for (const bool asDesigned : {true, false}) {
        resetForRow();
        TSAP_V99_Dwelling& house = selectCalculatedHouse();
        house.AsDesigned = asDesigned;
        gSapReport.Sections.setChecked(SectionBox::zAssessmentOfZeroCarbonHomeCB, true);
        layOutReport();
        drawReportPage(1);

        const QString asWhat = asDesigned ? QStringLiteral("New dwelling as designed")
                                          : QStringLiteral("New dwelling as built");
        const int designY = rowY(asWhat);
        // The positions below are all offsets from this row, so the test stops if the row was not
        // drawn.
        ASSERT_GE(designY, 0) << asWhat.toStdString();
        EXPECT_GT(designY, rowY(QStringLiteral("Ene 7 Low and Zero Carbon Technologies")));
        SetPrintCanvas(&device);
        SetBasePrintFont();
        // One line's height in the base font is the vertical step of the whole page, so canvas and
        // font have to be set before it is measured.
        const double line = TextHeightInches(QStringLiteral("Xy"));
        // Columns from the left margin: 90, 30, 25 and 25 mm.
        const double c0 = LeftMarginInches(false);
        // Starts of the third to fifth columns, summed from the widths: 90 + 30 = 120, then 145
        // and 170 mm.
        const double c2 = c0 + MMToInches(120);
        const double c3 = c0 + MMToInches(145);
        const double c4 = c0 + MMToInches(170);
        // The unit row after a half-line gap.
        const auto energy = textCalls(kEnergyUnit);
        ASSERT_EQ(energy.size(), 1U);
        // The offset of 1.5 lines is the dwelling line itself plus the half-line gap.
        EXPECT_EQ(energy[0].Points[0], QPoint(px(c2), designY + px(1.5 * line)));
        EXPECT_EQ(textCalls(kEmissionsUnit)[0].Points[0], QPoint(px(c3), designY + px(1.5 * line)));

        for (int i = 1; i <= 8; ++i) {
            // ZC1 stands 2.5 lines below the dwelling line and ZC8 9.5 lines below it. The checks
            // on y allow one pixel, because the row and the offset are rounded separately here.
            const int y = designY + px((1.5 + i) * line);
            const auto label = textCalls(kZeroCarbonLabels[i - 1]);
            ASSERT_EQ(label.size(), 1U);
            EXPECT_NEAR(label[0].Points[0].y(), y, 1) << i;
            EXPECT_EQ(label[0].Points[0].x(), px(c0));
            // The value right-aligned half an inch right of its unit's column.
            const QString value = zc(house.ZCBoxes[i]);
            // Equal boxes print equal texts, so the search needs the row, the alignment and the
            // column together. ZC6 is an energy and hangs from c2, the other boxes from c3.
            bool found = false;
            for (const CanvasCall& call : textCalls(value))
                found = found || (std::abs(call.Points[0].y() - y) <= 1 &&
                                  call.Alignment == TextAlignment::Right &&
                                  call.Points[0].x() == px((i == 6 ? c2 : c3) + 0.5));
            EXPECT_TRUE(found) << "ZC" << i << " " << value.toStdString();
            const auto box = textCalls(QStringLiteral("(ZC%1)").arg(i));
            ASSERT_EQ(box.size(), 1U);
            EXPECT_EQ(box[0].Points[0].x(), px(c4));
        }
    }
}

TEST_F(ZeroCarbonPagesTest, LowAndZeroCarbonPageOpensAPageOfItsOwn) {
    selectCalculatedHouse();
    gSapReport.Sections.setChecked(SectionBox::CodeForSustainableHomesCB, true);
    gSapReport.Sections.setChecked(SectionBox::zAssessmentOfZeroCarbonHomeCB, true);
    ASSERT_TRUE(
        DrawSAPPage(device, -1, 600, 600, -1, KivoProducts::id_CalvixSAPV98, false, false).Ok);
    // Section 70 begins a page although the Code section before it was drawn in the same run. The
    // entries are compared as texts.
    EXPECT_THAT(gSapReport.SAPPageStarts, ElementsAre("0", "70", "138"));

    SetPrintCanvas(&device);
    // Drops the calls recorded by the run above, so that the final check sees only what the direct
    // call draws.
    device.clear();
    // Tells the routine that something already stands on the page. It must then answer PageFull
    // and draw nothing, which leaves the section to be drawn on the next page.
    gSapReport.SAPFirstSectionOnPage = false;
    SAPPageContext context;
    context.SectionNumber = 70;
    EXPECT_EQ(DrawLowZeroCarbonPage(context), SectionResult::PageFull);
    EXPECT_TRUE(device.calls().empty());
}

TEST_F(ZeroCarbonPagesTest, PdfOfTheHtbValuesAndCodePagesOfTheSharedHouse) {
    // The PDF's text can only be read back with this external tool, so without it the test is
    // skipped before any house is built.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "poppler-utils is not installed";
    TSAP_V99_Dwelling& house = selectCalculatedHouse();
    house.BuildingProjectRef = QStringLiteral("HH-2012-07");
    // Fields are separated by bars: junction code, optional name, two numbers that are multiplied,
    // and a last field that takes the values -1 to 2 here. The products 2.160, 0.192, 0.600,
    // 3.520, 0.960, 2.880, 0.936 and 0.624 add up to the 11.872 expected as the running total.
    // Changing a number here means changing that text too.
    const QString junctions[] = {
        QStringLiteral("E2||7.200|0.300|0"),
        QStringLiteral("E3||4.800|0.040|1"),
        QStringLiteral("E4||12.000|0.050|2"),
        QStringLiteral("E5||22.000|0.160|-1"),
        QStringLiteral("E10||16.000|0.060|0"),
        QStringLiteral("E12||12.000|0.240|0"),
        QStringLiteral("E16||10.400|0.090|0"),
        QStringLiteral("E18|Party wall to No. 14|10.400|0.060|0"),
    };
    // The entries are stored as one string joined by the character U+00AC, so that character must
    // not occur inside a name.
    house.SetAS(StringValue::JunctionList,
                QStringList(std::begin(junctions), std::end(junctions)).join(QChar(0x00AC)));
    gPrint.CSHAssessorName = QStringLiteral("A. Assessor");
    gPrint.CSHAssessorNumber = QStringLiteral("CSH-0042");
    for (const SectionBox box : {SectionBox::CodeForSustainableHomesCB, SectionBox::HtbValuesCB,
                                 SectionBox::zAssessmentOfZeroCarbonHomeCB})
        gSapReport.Sections.setChecked(box, true);

    // The folder and the PDF in it are deleted when this object goes out of scope, so everything
    // that reads the file has to happen before the test ends.
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("sap2012-single-pages.pdf"));
    const ReportRunResult result = RunReportToPdf(file, ReportRun{});
    ASSERT_TRUE(result.Ok) << result.ErrorText.toStdString();
    keepCopy(file);
    // Section 0, then 70 and 96 each on a page of its own.
    EXPECT_THAT(gSapReport.SAPPageStarts, ElementsAre("0", "70", "96", "138"));
    // Four starts but three pages: the closing entry 138 adds no page of its own.
    EXPECT_EQ(pdfPageCount(file), 3);
    const QString text = pdfText(file);
    // One text or more from each of the three sections, together with the page count, shows that
    // all of them reached the file. The name given to junction E18 has to appear inside its
    // description.
    for (const QString& heading :
         {QStringLiteral("Code for Sustainable Homes"),
          QStringLiteral("Ene 7 Low and Zero Carbon Technologies"), QStringLiteral("Htb Values"),
          QStringLiteral("Party wall between dwellings (c) Party wall to No. 14 [A]"),
          QStringLiteral("Running Total: 11.872"), QStringLiteral("Page 3 of 3")})
        EXPECT_TRUE(text.contains(heading)) << heading.toStdString();
}

} // namespace
