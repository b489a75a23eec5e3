/*
 * Checks the Print functions for text, lines, shapes and boxes against a recording device, which
 * keeps each drawing call with its position in pixels and its font, pen and brush. SetPrintCanvas
 * installs the device and takes over its resolution, and the functions then turn inches into
 * pixels with it. Much of their behaviour comes from shared state in gPrint and gCore, such as the
 * measuring flag, the page rotation, the pen scaling and the margins, which a test sets before it
 * prints. Several functions also hand a position back through a reference argument, so that the
 * next piece can follow on.
 */
#include "core/print/PrintCanvas.h"
#include "core/Common.h"
#include "core/CoreGlobals.h"
#include "core/print/PrintState.h"
#include "core/print/RecordingPrintDevice.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr int Dpi = 600;

// A recording canvas at 600 dpi installed as the print canvas.
class PrintCanvasTest : public ::testing::Test {
protected:
    // Runs before the test body, so the print globals hold 600 dpi unless the test installs
    // another device or changes them.
    void SetUp() override { SetPrintCanvas(&device); }

    // Rounds to the nearest pixel, and in the default rounding mode a half goes to the even
    // neighbour: 2.5 pixels give 2 and 3.5 give 4. A plain cast would cut instead, and positions
    // would differ by one pixel.
    static int px(double inches) { return static_cast<int>(std::nearbyint(inches * Dpi)); }

    RecordingPrintDevice device{Dpi, Dpi};
};

} // namespace

TEST_F(PrintCanvasTest, SetPrintCanvasTakesTheDeviceResolution) {
    // The two resolutions differ, so that swapping X and Y would show.
    RecordingPrintDevice preview(96, 120);
    SetPrintCanvas(&preview);
    EXPECT_EQ(gPrint.GlobalPrintCanvas, &preview);
    EXPECT_EQ(gPrint.GlobalPixelsPerInchX, 96);
    EXPECT_EQ(gPrint.GlobalPixelsPerInchY, 120);
}

TEST_F(PrintCanvasTest, MarginsIncludeThePrinterOffsets) {
    RecordingPrintDevice printer(Dpi, 300, QSize(), QPoint(60, 15)); // 0.1 and 0.05 inch
    // The offsets are in device pixels and each is divided by the resolution of its own axis: 60 /
    // 600 = 0.1 inch across, 15 / 300 = 0.05 inch down. Left and top margins get smaller by the
    // offset, right and bottom margins larger, so 15 mm on the left becomes 0.59055 - 0.1 =
    // 0.49055 inch.
    ReadPrinterOffsets(printer);
    EXPECT_EQ(gPrint.GlobalPrinterOffsetX, 60);
    EXPECT_EQ(gPrint.GlobalPrinterOffsetY, 15);

    EXPECT_DOUBLE_EQ(LeftMarginInches(false), 15 * 0.03937 - 0.1);
    EXPECT_DOUBLE_EQ(RightMarginInches(false), 15 * 0.03937 + 0.1);
    EXPECT_DOUBLE_EQ(TopMarginInches(false), 40 * 0.03937 - 0.05);
    EXPECT_DOUBLE_EQ(TopMarginPage2Inches(false), 15 * 0.03937 - 0.05);
    EXPECT_DOUBLE_EQ(BottomMarginInches(false), 30 * 0.03937 + 0.05);
    EXPECT_DOUBLE_EQ(PrinterOffsetXInches(), 0.1);

    // Passing true leaves the offsets out and gives the bare margin.
    EXPECT_DOUBLE_EQ(LeftMarginInches(true), 15 * 0.03937);
    EXPECT_DOUBLE_EQ(BottomMarginInches(true), 30 * 0.03937);
}

TEST_F(PrintCanvasTest, AutomationObjectUsesThePlainMarginsAndAsksNoPrinter) {
    // The offsets start at 60, so the zero expected below shows that ReadPrinterOffsets resets
    // them in this mode and doesn't merely skip the printer.
    gPrint.GlobalPrinterOffsetX = 60;
    gPrint.GlobalPrinterOffsetY = 60;
    gPrint.PrinterPixelsPerInchX = Dpi;
    gPrint.PrinterPixelsPerInchY = Dpi;
    gCore.GlobalRunningAsMode = RunningAsModes::id_ComObject;
    gCore.GlobalMarginLmm = 20;

    RecordingPrintDevice printer(Dpi, Dpi, QSize(), QPoint(60, 60));
    ReadPrinterOffsets(printer);
    EXPECT_EQ(printer.physicalOffsetQueries(), 0);
    EXPECT_EQ(gPrint.GlobalPrinterOffsetX, 0);

    gPrint.GlobalPrinterOffsetX = 60; // even with offsets left over from before
    EXPECT_DOUBLE_EQ(LeftMarginInches(false), MMToInches(20));
    EXPECT_DOUBLE_EQ(RightMarginInches(false), MMToInches(15));
    EXPECT_DOUBLE_EQ(TopMarginInches(false), MMToInches(40));
    EXPECT_DOUBLE_EQ(TopMarginPage2Inches(false), MMToInches(15));
    EXPECT_DOUBLE_EQ(BottomMarginInches(false), MMToInches(30));
    EXPECT_DOUBLE_EQ(PrinterOffsetXInches(), 0.0);
}

TEST_F(PrintCanvasTest, TextMeasuresAreZeroWithoutResolution) {
    // Turning pixels into inches divides by the resolution, so a resolution of zero has to be
    // caught and measured as zero.
    gPrint.GlobalPixelsPerInchX = 0;
    gPrint.GlobalPixelsPerInchY = 0;
    EXPECT_EQ(TextWidthInches(QStringLiteral("Xy")), 0.0);
    EXPECT_EQ(TextHeightInches(QStringLiteral("Xy")), 0.0);
}

TEST_F(PrintCanvasTest, FieldSelectionPrintsTheAskedField) {
    const struct {
        const char16_t* text;
        int field;
        const char16_t* printed;
    } cases[] = {
        {u"a|b|c", 1, u"b"}, {u"a|b|c", 0, u"a"},     {u"a|b|c", -1, u"a|b|c"},
        {u"a|b|c", 5, u""},  {u"plain", 2, u"plain"}, {u"English|Cymraeg", 1, u"Cymraeg"},
    };
    // Fields count from 0 and are parted by bars. Field -1 prints the text whole, bars included,
    // and a text without bars is printed whole whatever field is asked for. A field past the last
    // one still makes one text call.
    for (const auto& c : cases) {
        device.clear();
        PrintTextAt(QString::fromUtf16(c.text), c.field, false, 1.0, 2.0);
        ASSERT_EQ(device.texts().size(), 1);
        EXPECT_EQ(device.texts()[0], QString::fromUtf16(c.printed))
            << QString::fromUtf16(c.text).toStdString() << " field " << c.field;
    }
    const CanvasCall& call = device.calls().back();
    EXPECT_EQ(call.Points.value(0), QPoint(600, 1200));
    EXPECT_TRUE(call.TransparentBackground);
}

TEST_F(PrintCanvasTest, MeasuringDrawsNothingButMeasuresAlike) {
    const QString text = QStringLiteral("The quick brown fox jumps over the lazy dog again and "
                                        "again until the line has to wrap several times.");
    // Runs the same calls in either mode and hands back the two positions they yield, the bottom
    // of the wrapped text and the X after the advancing text. The last three calls yield no
    // position and are there to show that they draw nothing while measuring.
    const auto run = [&](bool measureOnly, double& wrappedBottom, double& advancedX) {
        gPrint.GlobalMeasureOnly = measureOnly;
        wrappedBottom = 1.0;
        PrintWrappedText(wrappedBottom, text, true, 1.0, 2.0, {});
        advancedX = 1.0;
        EXPECT_FALSE(PrintTextAdvance(advancedX, QStringLiteral("U-value|W/m²K"), 1, 5.0));
        PrintLine(0, 0, 1, 1);
        PrintFilledRect(Qt::red, 0, 0, 1, 1);
        PrintTextAt(text, -1, false, 1, 1);
    };
    double drawnBottom = 0, drawnX = 0, measuredBottom = 0, measuredX = 0;
    run(false, drawnBottom, drawnX);
    EXPECT_FALSE(device.calls().empty());
    device.clear();
    run(true, measuredBottom, measuredX);
    EXPECT_TRUE(device.calls().empty());

    // Compared exactly, without tolerance: a layout worked out while measuring has to match the
    // drawn one to the last bit.
    EXPECT_EQ(measuredBottom, drawnBottom);
    EXPECT_EQ(measuredX, drawnX);
    EXPECT_GT(drawnBottom, 1.0 + 2 * TextHeightInches(QStringLiteral("Xy")) - 1e-9);
    // X moves on by the width of the chosen field, not of the whole text with its bar.
    EXPECT_DOUBLE_EQ(drawnX, 1.0 + TextWidthInches(QStringLiteral("W/m²K")));
}

TEST_F(PrintCanvasTest, WrappedTextBottomCountsItsLines) {
    SetPrintFont(QStringLiteral("Arial"), {}, 10);
    const int lineHeight = device.textHeight(QString());
    double y = 1.0;
    // Three lines are expected: \r\n counts as one break, and the break at the end opens no fourth
    // line. The bottom is added up in whole pixels and then turned back into inches. With a line
    // height of 100 pixels, say, it would be (600 + 300) / 600 = 1.5.
    PrintWrappedText(y, QStringLiteral("one\ntwo\r\nthree\n"), true, 1.0, 6.0, {});
    EXPECT_DOUBLE_EQ(y, double(px(1.0) + 3 * lineHeight) / Dpi);

    const auto wrapped = device.callsOf(CanvasCallKind::WrappedText);
    ASSERT_EQ(wrapped.size(), 1u);
    EXPECT_EQ(wrapped[0].Box, (PixelRect{600, 600, 600 + 3600, 600 + 3 * lineHeight}));
    EXPECT_FALSE(wrapped[0].Clip);
    ASSERT_EQ(wrapped[0].Lines.size(), 3);
    EXPECT_EQ(wrapped[0].Lines[2].Text, QStringLiteral("three"));
    EXPECT_EQ(wrapped[0].Lines[2].TopLeft, QPoint(600, 600 + 2 * lineHeight));

    // The leading form spaces its lines by the font's external leading too,
    // and clips to its box.
    y = 1.0;
    // The leading is added after the last line as well, so two lines move y by two full steps.
    PrintWrappedTextLeading(y, QStringLiteral("one\ntwo"), true, 1.0, 6.0, {});
    EXPECT_DOUBLE_EQ(y, double(px(1.0) + 2 * (lineHeight + device.fontExternalLeading())) / Dpi);
    EXPECT_TRUE(device.callsOf(CanvasCallKind::WrappedText).back().Clip);
}

TEST_F(PrintCanvasTest, WrappedTextOfZeroWidthRunsToTheMarginRule) {
    gCore.GlobalMarginLmm = 20;
    gCore.GlobalMarginRmm = 10;
    double y = 1.0;
    // With a width of 0 the right edge comes from the margins, and the two functions differ. The
    // plain one takes off both margins, (8.2677 - 0.3937 - 0.7874) x 600 = 4251.96, cut to 4251.
    // The leading one takes off the right margin alone, which gives 4724.
    PrintWrappedText(y, QStringLiteral("text"), true, 1.0, 0.0, {});
    PrintWrappedTextLeading(y, QStringLiteral("text"), true, 1.0, 0.0, {});
    const auto wrapped = device.callsOf(CanvasCallKind::WrappedText);
    ASSERT_EQ(wrapped.size(), 2u);
    EXPECT_EQ(wrapped[0].Box.Right,
              static_cast<int>(std::trunc((8.2677 - MMToInches(10) - MMToInches(20)) * Dpi)));
    EXPECT_EQ(wrapped[1].Box.Right, static_cast<int>(std::trunc((8.2677 - MMToInches(10)) * Dpi)));
}

TEST_F(PrintCanvasTest, WrappedTextKeepsAmpersands) {
    double y = 1.0;
    // Windows text drawing by default takes an ampersand as the mark of a shortcut letter and
    // swallows it; here it has to be printed.
    PrintWrappedTextLeading(y, QStringLiteral("Plots 12 & 14"), true, 1.0, 6.0, {});
    const auto wrapped = device.callsOf(CanvasCallKind::WrappedText);
    ASSERT_EQ(wrapped.size(), 1u);
    ASSERT_EQ(wrapped[0].Lines.size(), 1);
    EXPECT_EQ(wrapped[0].Lines[0].Text, QStringLiteral("Plots 12 & 14"));
}

TEST_F(PrintCanvasTest, HatIsCentredOverTheLetterInASmallerFont) {
    SetPrintFont(QStringLiteral("Arial"), FontStyle::Bold, 12);
    // Left alignment makes 1.0 the left edge of the text, from which the place of the hat is
    // reckoned, and gives the call a known setting to restore.
    device.setTextAlignment(TextAlignment::Left);
    const QString text = QStringLiteral("Dŷ Newydd");
    PrintTextAt(text, -1, true, 1.0, 2.0);

    const auto texts = device.callsOf(CanvasCallKind::TextOut);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].Text, text);
    EXPECT_EQ(texts[1].Text, QStringLiteral("^"));
    EXPECT_EQ(texts[1].Font.Size, 7);
    EXPECT_EQ(texts[1].Font.Style, FontStyles(FontStyle::Bold));
    EXPECT_EQ(texts[1].Alignment, TextAlignment::Centre);
    // Half the width of the letter is added to the width of what stands before it. The hat itself
    // is printed centred on that point, so its own width doesn't enter. These widths are right
    // only if the 12 point font is back in force.
    const double hatX =
        1.0 + TextWidthInches(QStringLiteral("D")) + TextWidthInches(QStringLiteral("ŷ")) / 2;
    EXPECT_EQ(texts[1].Points.value(0), QPoint(px(hatX), px(2.0)));
    // Font and alignment are back as they were.
    EXPECT_EQ(device.font().Size, 12);
    EXPECT_EQ(device.textAlignment(), TextAlignment::Left);

    device.clear();
    PrintTextAt(text, -1, false, 1.0, 2.0);
    EXPECT_EQ(device.texts(), QStringList{text});
}

TEST_F(PrintCanvasTest, CarbonDioxideGetsASubscriptTwo) {
    SetPrintFont(QStringLiteral("Arial"), FontStyle::Bold, 10);
    double x = 1.0;
    // The result tells the caller whether a subscript has to follow: true after "kg CO", false
    // after "kWh".
    EXPECT_TRUE(PrintTextAdvance(x, QStringLiteral("kg CO"), -1, 2.0));
    EXPECT_FALSE(PrintTextAdvance(x, QStringLiteral("kWh"), -1, 2.0));
    device.clear();

    // Taken before the call, while the 10 point font is still set, because the subscript is
    // lowered by half of this height.
    const double normalLine = TextHeightInches(QStringLiteral("Xy"));
    x = 1.0;
    PrintTextWithCO2(QStringLiteral("kg CO"), QStringLiteral("/m² per year"), 10, -1, 6, 2.0, x);
    const auto texts = device.callsOf(CanvasCallKind::TextOut);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[1].Text, QStringLiteral("2"));
    EXPECT_EQ(texts[1].Font.Size, 6);
    EXPECT_EQ(texts[1].Font.Name, QStringLiteral("Arial"));
    EXPECT_EQ(texts[1].Font.Style, FontStyles(FontStyle::Bold));

    // Sets the font again so that the width is measured at 10 point bold, whatever font the call
    // left behind.
    SetPrintFont(QStringLiteral("Arial"), FontStyle::Bold, 10);
    const double afterText = 1.0 + TextWidthInches(QStringLiteral("kg CO"));
    EXPECT_EQ(texts[1].Points.value(0), QPoint(px(afterText), px(2.0 + normalLine / 2)));
    EXPECT_EQ(texts[2].Text, QStringLiteral("/m² per year"));
    EXPECT_EQ(texts[2].Font.Size, 10);
    EXPECT_EQ(texts[2].Points.value(0).y(), px(2.0));
    EXPECT_GT(texts[2].Points.value(0).x(), texts[1].Points.value(0).x());

    // Without "CO" no subscript follows.
    device.clear();
    x = 1.0;
    PrintTextWithCO2(QStringLiteral("Energy"), QStringLiteral(" use"), 10, -1, 6, 2.0, x);
    EXPECT_EQ(device.texts(), QStringList({QStringLiteral("Energy"), QStringLiteral(" use")}));
}

TEST_F(PrintCanvasTest, DashedLineDrawsEveryOtherOfAnOddNumberOfSegments) {
    const struct {
        double x1, y1, x2, y2;
        int drawn;
    } cases[] = {
        {1.0, 1.0, 1.4, 1.0, 3}, // 0.4 inch: 4 segments made 5, of which 3 are drawn
        {1.4, 1.0, 1.0, 1.0, 3}, // the same line drawn leftwards
        {1.0, 2.0, 1.0, 1.5, 3}, // upwards, 0.5 inch: 5 segments
        {1.0, 1.0, 1.6, 1.8, 6}, // 1.0 inch on the slant: 10 made 11
        {1.0, 1.0, 1.02, 1.0, 1},
    };
    // With an odd number of segments, every other one drawn, both the first and the last are
    // dashes, so the line visibly reaches both its ends. An even count goes up by one: 4 become 5,
    // of which segments 1, 3 and 5 are drawn.
    for (const auto& c : cases) {
        device.clear();
        PrintDashedLine(c.x1, c.y1, c.x2, c.y2);
        const auto lines = device.callsOf(CanvasCallKind::Line);
        ASSERT_EQ(static_cast<int>(lines.size()), c.drawn) << c.x1 << "," << c.y1;
        for (const CanvasCall& line : lines) {
            EXPECT_EQ(line.Pen.Colour, QColor(Qt::blue));
            EXPECT_EQ(line.Pen.Width, 9); // 0.015 inch at 600 dpi
        }
        EXPECT_EQ(lines.front().Points.value(0), QPoint(px(c.x1), px(c.y1)));
        EXPECT_EQ(lines.back().Points.value(1), QPoint(px(c.x2), px(c.y2)));
        // The blue pen and its own width are for the dashes; afterwards pen scaling is on and the
        // pen is black, so later lines don't take them over.
        EXPECT_TRUE(gPrint.GlobalScalePenWidth);
        EXPECT_EQ(device.pen().Colour, QColor(Qt::black));
    }
}

TEST_F(PrintCanvasTest, PageRotationTurnsPointsAboutTheCentre) {
    const struct {
        double x, y, rotatedX, rotatedY;
    } cases[] = {
        {5.0, 3.0, 3.0, 5.0}, // right of the centre: below it
        {3.0, 1.0, 5.0, 3.0}, // above: to the right, as far away
        {3.0, 5.0, 1.0, 3.0}, // below: to the left
        {3.0, 3.0, 3.0, 3.0},
    };
    // Y grows downwards, so 90 degrees turns clockwise on the page: the new x is 3 - (y - 3) and
    // the new y is 3 + (x - 3). The point (3, 1) gives (5, 3).
    gPrint.GlobalPageRotation = 90;
    gPrint.GlobalRotationCentreX = 3.0;
    gPrint.GlobalRotationCentreY = 3.0;
    for (const auto& c : cases) {
        double x = c.x;
        double y = c.y;
        ApplyPageRotation(x, y);
        // The tolerance is needed because the cosine of 90 degrees does not come out as exactly
        // zero in floating point.
        EXPECT_NEAR(x, c.rotatedX, 1e-12) << c.x << "," << c.y;
        EXPECT_NEAR(y, c.rotatedY, 1e-12) << c.x << "," << c.y;
    }

    // Lines are turned by the page rotation too, each end on its own, before inches become pixels.
    PrintLine(5.0, 3.0, 3.0, 1.0);
    const auto lines = device.callsOf(CanvasCallKind::Line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].Points, QList<QPoint>({QPoint(px(3), px(5)), QPoint(px(5), px(3))}));

    double x = 4.0, y = 2.0;
    // An angle of 0 must give back the very same numbers, so these checks have no tolerance, even
    // though the centre lies elsewhere.
    RotatePoint(0, x, y, 1.0, 1.0);
    EXPECT_EQ(x, 4.0);
    EXPECT_EQ(y, 2.0);
    gPrint.GlobalPageRotation = 0;
    ApplyPageRotation(x, y);
    EXPECT_EQ(x, 4.0);
    EXPECT_EQ(y, 2.0);
}

TEST_F(PrintCanvasTest, LinesTakeTheScaledPenWidth) {
    CanvasPen pen;
    pen.Width = 7;
    device.setPen(pen);
    gPrint.GlobalScalePenWidth = false;
    PrintLine(1, 1, 2, 1);
    gPrint.GlobalScalePenWidth = true;
    PrintLine(1, 1, 2, 1);
    // Goes on from the end of the line before, (2, 1), so the recorded line has both its points.
    PrintLineTo(2, 2);
    const auto lines = device.callsOf(CanvasCallKind::Line);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].Pen.Width, 7);
    EXPECT_EQ(lines[1].Pen.Width, 3); // 0.005 inch at 600 dpi
    EXPECT_EQ(lines[2].Points, QList<QPoint>({QPoint(1200, 600), QPoint(1200, 1200)}));
}

TEST_F(PrintCanvasTest, FilledShapesLeaveAClearBrushAndASolidPen) {
    // The fill is drawn with a clear pen, so no outline is added to the shape. The brush is clear
    // again afterwards, and a frame drawn next doesn't cover what lies beneath it.
    PrintFilledRect(Qt::red, 1.0, 1.0, 2.0, 1.5);
    PrintFilledPolygon(
        {QPointF(1, 1), QPointF(2, 1), QPointF(2, 2), QPointF(1.5, 2.5), QPointF(1, 2)}, Qt::green);
    const auto rects = device.callsOf(CanvasCallKind::Rectangle);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0].Box, (PixelRect{600, 600, 1200, 900}));
    EXPECT_EQ(rects[0].Brush, (CanvasBrush{Qt::red, BrushStyle::Solid}));
    EXPECT_EQ(rects[0].Pen.Style, PenStyle::Clear);
    const auto polygons = device.callsOf(CanvasCallKind::Polygon);
    ASSERT_EQ(polygons.size(), 1u);
    EXPECT_EQ(polygons[0].Points.size(), 5);
    EXPECT_EQ(polygons[0].Points[3], QPoint(900, 1500));
    EXPECT_EQ(polygons[0].Brush.Colour, QColor(Qt::green));
    EXPECT_EQ(device.brush().Style, BrushStyle::Clear);
    EXPECT_EQ(device.pen(), (CanvasPen{Qt::black, 0, PenStyle::Solid}));
}

TEST_F(PrintCanvasTest, OutlinedTextIsOneCallWithItsFillAndOutline) {
    SetPrintFont(QStringLiteral("Arial"), FontStyle::Bold, 15);
    // A pen and brush unlike those used for the outlined text are set first, so that putting them
    // back can be seen.
    device.setPen(CanvasPen{Qt::red, 3, PenStyle::Solid});
    device.setBrush(CanvasBrush{Qt::blue, BrushStyle::Clear});
    PrintOutlinedTextAt(QStringLiteral(" 72"), 1.0, 2.0, Qt::white, 2);
    const auto calls = device.callsOf(CanvasCallKind::OutlinedText);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].Text, QStringLiteral(" 72"));
    EXPECT_EQ(calls[0].Points, QList<QPoint>({QPoint(600, 1200)}));
    EXPECT_EQ(calls[0].Brush, (CanvasBrush{Qt::white, BrushStyle::Solid}));
    EXPECT_EQ(calls[0].Pen, (CanvasPen{Qt::black, 2, PenStyle::Solid}));
    EXPECT_EQ(calls[0].Font.Size, 15);
    EXPECT_EQ(device.calls().size(), 1u);
    // The pen and brush are the caller's again.
    EXPECT_EQ(device.pen(), (CanvasPen{Qt::red, 3, PenStyle::Solid}));
    EXPECT_EQ(device.brush(), (CanvasBrush{Qt::blue, BrushStyle::Clear}));
    gPrint.GlobalMeasureOnly = true;
    PrintOutlinedTextAt(QStringLiteral("A"), 1.0, 2.0, Qt::white, 2);
    EXPECT_EQ(device.calls().size(), 1u) << "nothing while measuring";
}

TEST_F(PrintCanvasTest, PatternLineAlternatesDashesAndGapsDownToTheLimit) {
    gPrint.GlobalScalePenWidth = false;
    // From 1.1: dash 0.2, gap 0.1, dash 0.3 (to 1.7), gap 0.1; dash 0.2,
    // gap 0.1, dash to 2.4 clipped at the limit 2.2.
    PrintPatternLine(0.1, 0.3, 0.1, 0.2, 1.0, 1.0, 2.2);
    const auto lines = device.callsOf(CanvasCallKind::Line);
    QList<std::pair<int, int>> dashes;
    for (const CanvasCall& line : lines)
        dashes.append({line.Points[0].y(), line.Points[1].y()});
    const QList<std::pair<int, int>> expected{
        {px(1.1), px(1.3)}, {px(1.4), px(1.7)}, {px(1.8), px(2.0)}, {px(2.1), px(2.2)}};
    EXPECT_EQ(dashes, expected);

    // A zero start offset swaps the two dashes.
    device.clear();
    // The first dash is now 0.3 long and ends at 1.3; unswapped it would be 0.2 long and end at
    // 1.2.
    PrintPatternLine(0.0, 0.3, 0.1, 0.2, 1.0, 1.0, 1.5);
    ASSERT_FALSE(device.callsOf(CanvasCallKind::Line).empty());
    EXPECT_EQ(device.callsOf(CanvasCallKind::Line)[0].Points[1].y(), px(1.3));

    // Bars: black filled rectangles between the two X, brush clear after.
    device.clear();
    PrintPatternBars(0.1, 0.3, 0.1, 0.2, 2.0, 1.0, 1.0, 2.2);
    const auto bars = device.callsOf(CanvasCallKind::Rectangle);
    ASSERT_EQ(bars.size(), 4u);
    EXPECT_EQ(bars[0].Box, (PixelRect{px(1.0), px(1.1), px(2.0), px(1.3)}));
    EXPECT_EQ(bars[0].Brush, (CanvasBrush{Qt::black, BrushStyle::Solid}));
    EXPECT_EQ(device.brush().Style, BrushStyle::Clear);

    // A pattern that does not move down ends.
    device.clear();
    // With both dashes and the gap at zero, y would stay where it is and never reach the limit, so
    // the call has to return by itself.
    PrintPatternLine(0.1, 0.0, 0.0, 0.0, 1.0, 1.0, 2.0);
    EXPECT_TRUE(device.calls().empty());
}

TEST_F(PrintCanvasTest, TextBoxesInsetTheirTextInsideTheFrame) {
    const double inset = MMToInches(0.5);
    // Of the last four numbers 3.0 is a width and the others are the left, top and bottom edges,
    // so the frame runs from 1.0 to 4.0. The text starts two insets in from the left and half an
    // inset down.
    PrintTextBox(QStringLiteral("Boxed"), true, TextFormatFlag::Center, true, 1.0, 2.0, 3.0, 2.5);
    auto wrapped = device.callsOf(CanvasCallKind::WrappedText);
    ASSERT_EQ(wrapped.size(), 1u);
    EXPECT_EQ(wrapped[0].Box.Left, px(1.0 + 2 * inset));
    EXPECT_EQ(wrapped[0].Box.Top, px(2.0 + inset / 2));
    // Left edge and width are rounded separately and then added, which can differ by a pixel from
    // rounding their sum.
    EXPECT_EQ(wrapped[0].Box.Right, px(1.0 + 2 * inset) + px(3.0 - 2 * inset));
    const auto frames = device.callsOf(CanvasCallKind::Rectangle);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].Box, (PixelRect{px(1.0), px(2.0), px(4.0), px(2.5)}));
    EXPECT_EQ(frames[0].Brush.Style, BrushStyle::Clear);

    device.clear();
    double bottom = 9.0;
    // Here width, top and left come last, in that order, and the bottom is a result: the 9.0 is
    // overwritten with the bottom of the wrapped text, where the frame ends too. The text width is
    // four insets smaller than the frame, which leaves two on either side.
    PrintTextBoxFitted(bottom, QStringLiteral("Fitted text"), true, true, true,
                       TextFormatFlag::Right, 3.0, 2.0, 1.0);
    wrapped = device.callsOf(CanvasCallKind::WrappedText);
    ASSERT_EQ(wrapped.size(), 1u);
    EXPECT_EQ(wrapped[0].Box.Right, px(1.0 + 2 * inset) + px(3.0 - 4 * inset));
    EXPECT_DOUBLE_EQ(bottom, double(wrapped[0].Box.Bottom) / Dpi);
    EXPECT_EQ(device.callsOf(CanvasCallKind::Rectangle)[0].Box.Bottom, wrapped[0].Box.Bottom);
}
