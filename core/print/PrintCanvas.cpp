/*
 * Takes positions in inches and passes them to the current PrintDevice as whole pixels, using the
 * resolution that SetPrintCanvas() copied into gPrint. The text and line routines first turn their
 * points by the page rotation. With no canvas nothing is drawn; while GlobalMeasureOnly is set
 * drawing is skipped too, but text widths, heights and wrapped text are still measured so that
 * callers can move their positions on. Pen, brush, font and alignment belong to the device and
 * carry over from one call to the next, so a routine that changes them either puts them back or
 * leaves them in the state its comment gives.
 */
#include "core/print/PrintCanvas.h"

#include "core/Common.h"
#include "core/CoreGlobals.h"
#include "core/print/PrintFont.h"
#include "core/print/PrintState.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

const QString hatLetter = QStringLiteral("ŷ");

PrintDevice* canvas() {
    return gPrint.GlobalPrintCanvas;
}

int clampToInt(double value) {
    // A NaN would pass through the clamp, and converting it to int is undefined, so it becomes 0
    // first. Values beyond the range of int stop at its limits.
    if (std::isnan(value))
        return 0;
    constexpr double low = std::numeric_limits<int>::min();
    constexpr double high = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(value, low, high));
}

// Nearest whole number, ties to even (the default rounding mode).
int roundToInt(double value) {
    return clampToInt(std::nearbyint(value));
}

int truncToInt(double value) {
    return clampToInt(std::trunc(value));
}

// At 300 pixels per inch, 0.125 inch is 37.5 and gives 38, while 0.375 inch is 112.5 and gives
// 112, as ties go to the even number.
int pixelsX(double inches) {
    return roundToInt(inches * gPrint.GlobalPixelsPerInchX);
}

int pixelsY(double inches) {
    return roundToInt(inches * gPrint.GlobalPixelsPerInchY);
}

bool offsetsLeftOut(bool NoOffset) {
    return NoOffset || gCore.GlobalRunningAsMode == RunningAsModes::id_ComObject;
}

// Divides by the printer's own resolution, because ReadPrinterOffsets() took the offset in printer
// pixels. The result in inches therefore also holds on a canvas of another resolution, such as a
// preview.
double printerOffsetXInches(bool NoOffset) {
    return offsetsLeftOut(NoOffset)
               ? 0.0
               : Over(gPrint.GlobalPrinterOffsetX, gPrint.PrinterPixelsPerInchX);
}

double printerOffsetYInches(bool NoOffset) {
    return offsetsLeftOut(NoOffset)
               ? 0.0
               : Over(gPrint.GlobalPrinterOffsetY, gPrint.PrinterPixelsPerInchY);
}

// The pen is read, changed and set again as a whole, so its colour and style stay as they were.
void setPenWidth(PrintDevice& device, int width) {
    CanvasPen pen = device.pen();
    pen.Width = width;
    device.setPen(pen);
}

void setPenColour(PrintDevice& device, const QColor& colour) {
    CanvasPen pen = device.pen();
    pen.Colour = colour;
    device.setPen(pen);
}

void setPenStyle(PrintDevice& device, PenStyle style) {
    CanvasPen pen = device.pen();
    pen.Style = style;
    device.setPen(pen);
}

void setBrush(PrintDevice& device, BrushStyle style, const QColor& colour) {
    CanvasBrush brush = device.brush();
    brush.Style = style;
    brush.Colour = colour;
    device.setBrush(brush);
}

void setBrushStyle(PrintDevice& device, BrushStyle style) {
    setBrush(device, style, device.brush().Colour);
}

// Pen width 0 and clear, brush solid in the colour: the start of a filled
// shape without outline.
void beginFilledShape(PrintDevice& device, const QColor& colour) {
    setPenWidth(device, 0);
    setPenStyle(device, PenStyle::Clear);
    setBrush(device, BrushStyle::Solid, colour);
}

// Does not bring back the caller's settings: the pen is left solid with width 0, and the brush is
// clear but keeps the fill colour.
void endFilledShape(PrintDevice& device) {
    setBrushStyle(device, BrushStyle::Clear);
    setPenStyle(device, PenStyle::Solid);
}

// Walks the hatching pattern down from StartY + StartOffset and hands each
// dash (top, bottom) to the callback.
template <typename DrawDash>
void walkPattern(double StartOffset, double Dash2, double Gap, double Dash1, double StartY,
                 double LimitY, DrawDash drawDash) {
    // Without an offset the two dashes change places, so the pattern opens with Dash2. With
    // StartOffset 1, Dash1 2, Gap 1, Dash2 3, StartY 0 and LimitY 12 the dashes are 1 to 3, 4 to
    // 7, 8 to 10 and 11 to 12, the last one cut at the limit. With StartOffset 0 they are 0 to 3,
    // 4 to 6, 7 to 10 and 11 to 12.
    if (StartOffset == 0)
        std::swap(Dash1, Dash2);
    double y = StartY + StartOffset;
    // Minus infinity lets the first dash step pass the check for movement.
    double previousDashStart = -std::numeric_limits<double>::infinity();
    bool dashStep = true;
    while (y < LimitY) {
        if (dashStep) {
            // A pattern that does not move down would never end.
            if (y <= previousDashStart)
                break;
            previousDashStart = y;
            const double end1 = std::min(y + Dash1, LimitY);
            if (end1 > y)
                drawDash(y, end1);
            const double start2 = std::min(y + Dash1 + Gap, LimitY);
            const double end2 = std::min(y + Dash1 + Gap + Dash2, LimitY);
            if (end2 > start2)
                drawDash(start2, end2);
            y = end2;
            if (end2 >= LimitY)
                break;
        } else {
            y += Gap;
        }
        dashStep = !dashStep;
    }
}

// The box of a wrapped text from (X, Y) of the given width. The width is taken
// on the vertical resolution; one of 0 pixels puts the right edge at
// ZeroWidthRight inches instead.
PixelRect wrapBox(double X, double Y, double Width, double ZeroWidthRight) {
    PixelRect box;
    box.Left = pixelsX(X);
    box.Top = pixelsY(Y);
    // The test is made on the rounded pixels, so a tiny width such as 0.0005 inch at 600 pixels
    // per inch also counts as 0. The replacement right edge is a position on the page and is not
    // added to Left.
    const int width = pixelsY(Width);
    box.Right =
        width != 0 ? box.Left + width : truncToInt(ZeroWidthRight * gPrint.GlobalPixelsPerInchX);
    return box;
}

// Shared body of the two wrapped-text routines: measures the text in the box,
// draws it when asked and not measuring, and returns the bottom in inches.
void wrapText(double& Y, const QString& Text, bool Draw, PixelRect box, TextFormat format) {
    PrintDevice* device = canvas();
    // Y keeps its value when there is no canvas.
    if (device == nullptr)
        return;
    device->setTransparentBackground(true);
    // The measured box replaces the given one, so drawing and the returned Y rest on the same
    // bottom edge. This step runs even when nothing is drawn, which lets a caller find the height
    // beforehand.
    box = device->measureWrappedText(box, Text, format);
    if (Draw && !gPrint.GlobalMeasureOnly)
        device->drawWrappedText(box, Text, format);
    Y = Over(box.Bottom, gPrint.GlobalPixelsPerInchY);
}

} // namespace

// ---- The target ----

void SetPrintCanvas(PrintDevice* Canvas) {
    // Keeps just the pointer, so the device must live for as long as it is set here. A null canvas
    // leaves the last resolution in gPrint.
    gPrint.GlobalPrintCanvas = Canvas;
    if (Canvas != nullptr) {
        gPrint.GlobalPixelsPerInchX = Canvas->pixelsPerInchX();
        gPrint.GlobalPixelsPerInchY = Canvas->pixelsPerInchY();
    }
}

void ReadPrinterOffsets(const PrintDevice& Printer) {
    // The printer resolution is left alone here; printerOffsetXInches() and printerOffsetYInches()
    // do not read it in this mode.
    if (gCore.GlobalRunningAsMode == RunningAsModes::id_ComObject) {
        gPrint.GlobalPrinterOffsetX = 0;
        gPrint.GlobalPrinterOffsetY = 0;
        return;
    }
    const QPoint offset = Printer.physicalOffset();
    gPrint.GlobalPrinterOffsetX = offset.x();
    gPrint.GlobalPrinterOffsetY = offset.y();
    gPrint.PrinterPixelsPerInchX = Printer.pixelsPerInchX();
    gPrint.PrinterPixelsPerInchY = Printer.pixelsPerInchY();
}

// ---- Geometry ----

double LeftMarginInches(bool NoOffset) {
    // Canvas positions start where the printable area starts, so the offset comes off the left and
    // top margins and is added to the right and bottom ones. With margins of 25.4 mm and an offset
    // of 150 pixels at 600 per inch, the left margin is 0.75 inch and the right one 1.25 inches.
    return MMToInches(gCore.GlobalMarginLmm) - printerOffsetXInches(NoOffset);
}

double RightMarginInches(bool NoOffset) {
    return MMToInches(gCore.GlobalMarginRmm) + printerOffsetXInches(NoOffset);
}

double TopMarginInches(bool NoOffset) {
    return MMToInches(gCore.GlobalMarginTmm) - printerOffsetYInches(NoOffset);
}

double TopMarginPage2Inches(bool NoOffset) {
    return MMToInches(gCore.GlobalMarginTPage2mm) - printerOffsetYInches(NoOffset);
}

double BottomMarginInches(bool NoOffset) {
    return MMToInches(gCore.GlobalMarginBmm) + printerOffsetYInches(NoOffset);
}

double PrinterOffsetXInches() {
    return printerOffsetXInches(false);
}

double PrinterOffsetYInches() {
    return printerOffsetYInches(false);
}

double TextWidthInches(const QString& Text) {
    PrintDevice* device = canvas();
    return device == nullptr ? 0.0 : Over(device->textWidth(Text), gPrint.GlobalPixelsPerInchX);
}

double TextHeightInches(const QString& Text) {
    PrintDevice* device = canvas();
    return device == nullptr ? 0.0 : Over(device->textHeight(Text), gPrint.GlobalPixelsPerInchY);
}

// ---- Fonts and transforms ----

void SetPrintFont(const QString& Name, FontStyles Style, int Size) {
    PrintDevice* device = canvas();
    if (device == nullptr)
        return;
    // Starts from the device's present font, so its colour and escapement are kept.
    CanvasFont font = device->font();
    font.Name = Name;
    font.Style = Style;
    font.Size = Size;
    device->setFont(font);
}

CanvasFont BasePrintFont() {
    CanvasFont font;
    if (!GlobalPrintFont)
        return font;
    font.Name = GlobalPrintFont->family();
    font.Size = GlobalPrintFont->pointSize() > 0 ? GlobalPrintFont->pointSize()
                                                 : qRound(GlobalPrintFont->pointSizeF());
    // A QFont sized in pixels reports -1 for both point sizes, so it ends up here and takes the
    // default size of CanvasFont.
    if (font.Size <= 0)
        font.Size = CanvasFont().Size;
    font.Style.setFlag(FontStyle::Bold, GlobalPrintFont->bold());
    font.Style.setFlag(FontStyle::Italic, GlobalPrintFont->italic());
    font.Style.setFlag(FontStyle::Underline, GlobalPrintFont->underline());
    font.Style.setFlag(FontStyle::StrikeOut, GlobalPrintFont->strikeOut());
    return font;
}

void SetBasePrintFont() {
    const CanvasFont base = BasePrintFont();
    SetPrintFont(base.Name, base.Style, base.Size);
}

void SetBasePrintFont(FontStyles Style) {
    const CanvasFont base = BasePrintFont();
    SetPrintFont(base.Name, Style, base.Size);
}

void ApplyPageRotation(double& X, double& Y) {
    RotatePoint(gPrint.GlobalPageRotation, X, Y, gPrint.GlobalRotationCentreX,
                gPrint.GlobalRotationCentreY);
}

void RotatePoint(double Angle, double& X, double& Y, double CentreX, double CentreY) {
    // Returning early keeps unturned points exactly as given, without rounding from the way
    // through polar form.
    if (Angle == 0)
        return;
    double angle = 0;
    double radius = 0;
    // The point becomes an angle and a distance from the centre; Angle is added and the distance
    // stays, so the point moves on a circle.
    CartesianToPolar(CentreX, CentreY, X, Y, angle, radius);
    PolarToCartesian(CentreX, CentreY, radius, angle + Angle, X, Y);
}

// ---- Text ----

QString SelectPrintField(const QString& Text, int Field) {
    // Field counts from 0 but GetDelimitedField() is given Field + 1, so Field 1 of "A|B" asks for
    // number 2. A negative Field, or a text without a bar, gives the whole text.
    if (Field >= 0 && Text.contains(u'|'))
        return GetDelimitedField(Text, u"|", Field + 1);
    return Text;
}

void PrintTextAt(const QString& Text, int Field, bool Hat, double X, double Y) {
    PrintDevice* device = canvas();
    if (gPrint.GlobalMeasureOnly || device == nullptr)
        return;
    device->setTransparentBackground(true);
    ApplyPageRotation(X, Y);
    const QString printed = SelectPrintField(Text, Field);
    device->textOut(pixelsX(X), pixelsY(Y), printed);

    // Searches the selected field, not the full text; only the first such letter gets a hat.
    const qsizetype hatAt = printed.indexOf(hatLetter);
    if (!Hat || hatAt < 0)
        return;
    // The middle of the letter, counted from X as the left end of the text: X of 1.0, 0.4 inch of
    // text before it and a letter 0.1 wide give 1.45. It has to be measured before the font is
    // made smaller.
    const double hatX = X + TextWidthInches(printed.left(hatAt)) + TextWidthInches(hatLetter) / 2;
    const TextAlignment alignment = device->textAlignment();
    const CanvasFont font = device->font();
    // Centred, the sign sits with its middle on hatX whatever its own width.
    device->setTextAlignment(TextAlignment::Centre);
    CanvasFont smaller = font;
    smaller.Size -= 5;
    device->setFont(smaller);
    device->textOut(pixelsX(hatX), pixelsY(Y), QStringLiteral("^"));
    device->setFont(font);
    device->setTextAlignment(alignment);
}

void PrintWideTextAt(const QString& Text, double X, double Y) {
    PrintDevice* device = canvas();
    if (gPrint.GlobalMeasureOnly || device == nullptr)
        return;
    device->setTransparentBackground(true);
    ApplyPageRotation(X, Y);
    // No field is picked, so bars in the text are printed as they stand.
    device->textOut(pixelsX(X), pixelsY(Y), Text);
}

void PrintRotatedText(int Escapement, const QString& Text, double X, double Y) {
    PrintDevice* device = canvas();
    if (device == nullptr)
        return;
    // The whole font is kept and put back, otherwise later text would be turned as well.
    // Escapement is in tenths of a degree: PainterPrintDevice turns 900 into 90 degrees
    // counter-clockwise.
    const CanvasFont previous = device->font();
    CanvasFont turned = previous;
    turned.Escapement = Escapement;
    device->setFont(turned);
    PrintTextAt(Text, -1, false, X, Y);
    device->setFont(previous);
}

bool PrintTextAdvance(double& X, const QString& Text, int Field, double Y) {
    PrintTextAt(Text, Field, false, X, Y);
    const QString printed = SelectPrintField(Text, Field);
    // X moves on while measuring too, although PrintTextAt() then draws nothing. The result tells
    // PrintTextWithCO2() whether a subscript is due; the test is case-sensitive and finds the
    // letters anywhere in the field.
    X += TextWidthInches(printed);
    return printed.contains(QStringLiteral("CO"));
}

void PrintTextWithCO2(const QString& Text, const QString& FollowingText, int NormalSize, int Field,
                      int SubscriptSize, double Y, double& X) {
    if (PrintTextAdvance(X, Text, Field, Y)) {
        const PrintDevice* device = canvas();
        const FontStyles style = device != nullptr ? device->font().Style : FontStyles();
        const QString arial = QStringLiteral("Arial");
        const QString lineSample = QStringLiteral("Xy");
        // The subscript starts half a line lower, measured in the font of the text before the size
        // changes.
        double y = Y + TextHeightInches(lineSample) / 2;
        SetPrintFont(arial, style, SubscriptSize);
        PrintTextAdvance(X, QStringLiteral("2"), -1, y);
        SetPrintFont(arial, style, NormalSize);
        // This half line is measured after the change to Arial at NormalSize, so FollowingText
        // returns to the height of Text when Text was already in that font. Arial stays set
        // afterwards.
        y -= TextHeightInches(lineSample) / 2;
        Y = y;
    }
    PrintTextAdvance(X, FollowingText, Field, Y);
}

// ---- Lines and shapes ----

void PrintLine(double X1, double Y1, double X2, double Y2) {
    PrintDevice* device = canvas();
    if (gPrint.GlobalMeasureOnly || device == nullptr)
        return;
    ApplyPageRotation(X1, Y1);
    ApplyPageRotation(X2, Y2);
    // Gives a pen of 3 pixels at 600 per inch. PrintDashedLine() turns the flag off so that its
    // thicker pen is not replaced here.
    if (gPrint.GlobalScalePenWidth)
        setPenWidth(*device, RoundAwayFromZero(gPrint.GlobalPixelsPerInchX * 0.005));
    device->moveTo(pixelsX(X1), pixelsY(Y1));
    device->lineTo(pixelsX(X2), pixelsY(Y2));
}

void PrintPoint(double X, double Y) {
    PrintDevice* device = canvas();
    if (gPrint.GlobalMeasureOnly || device == nullptr)
        return;
    ApplyPageRotation(X, Y);
    const int x = pixelsX(X);
    const int y = pixelsY(Y);
    device->moveTo(x, y);
    // The end lies one pixel right and down, so that the line has a length.
    device->lineTo(x + 1, y + 1);
}

void PrintLineTo(double X, double Y) {
    PrintDevice* device = canvas();
    if (gPrint.GlobalMeasureOnly || device == nullptr)
        return;
    ApplyPageRotation(X, Y);
    // Continues from the device's current position, so a call such as PrintLine() or PrintPoint()
    // has to come first. The pen width is used as it is.
    device->lineTo(pixelsX(X), pixelsY(Y));
}

void PrintRectangle(double X1, double Y1, double X2, double Y2) {
    PrintDevice* device = canvas();
    if (gPrint.GlobalMeasureOnly || device == nullptr)
        return;
    // Two corners are turned and the sides stay parallel to the page, so the shape is truly turned
    // for multiples of a quarter turn.
    ApplyPageRotation(X1, Y1);
    ApplyPageRotation(X2, Y2);
    device->rectangle(pixelsX(X1), pixelsY(Y1), pixelsX(X2), pixelsY(Y2));
}

void PrintFilledRect(const QColor& Colour, double X1, double Y1, double X2, double Y2) {
    PrintDevice* device = canvas();
    if (device == nullptr)
        return;
    // PrintRectangle() checks for measuring itself, so the pen and brush end in the same state
    // whether or not the shape is drawn.
    beginFilledShape(*device, Colour);
    PrintRectangle(X1, Y1, X2, Y2);
    endFilledShape(*device);
}

void PrintOutlinedTextAt(const QString& Text, double X, double Y, const QColor& Fill,
                         int PenWidthPixels) {
    PrintDevice* device = canvas();
    if (gPrint.GlobalMeasureOnly || device == nullptr)
        return;
    // Pen and brush are both kept and put back, unlike in the filled shapes, so the caller's
    // settings survive.
    const CanvasPen pen = device->pen();
    const CanvasBrush brush = device->brush();
    device->setPen(CanvasPen{Qt::black, PenWidthPixels, PenStyle::Solid});
    device->setBrush(CanvasBrush{Fill, BrushStyle::Solid});
    ApplyPageRotation(X, Y);
    device->outlinedTextOut(pixelsX(X), pixelsY(Y), Text);
    device->setPen(pen);
    device->setBrush(brush);
}

void PrintFilledPolygon(const std::array<QPointF, 5>& Points, const QColor& Colour) {
    PrintDevice* device = canvas();
    if (gPrint.GlobalMeasureOnly || device == nullptr)
        return;
    QList<QPoint> points;
    for (const QPointF& point : Points)
        points.append(QPoint(pixelsX(point.x()), pixelsY(point.y())));
    beginFilledShape(*device, Colour);
    device->polygon(points);
    endFilledShape(*device);
}

void PrintArc(double X1, double Y1, double X2, double Y2, double X3, double Y3, double X4,
              double Y4) {
    PrintDevice* device = canvas();
    if (gPrint.GlobalMeasureOnly || device == nullptr)
        return;
    ApplyPageRotation(X1, Y1);
    ApplyPageRotation(X2, Y2);
    ApplyPageRotation(X3, Y3);
    ApplyPageRotation(X4, Y4);
    // The first two points are corners of the ellipse's box; the last two just give directions
    // from its centre. PainterPrintDevice draws counter-clockwise from the third to the fourth,
    // and the whole ellipse when both directions are the same.
    device->arc(pixelsX(X1), pixelsY(Y1), pixelsX(X2), pixelsY(Y2), pixelsX(X3), pixelsY(Y3),
                pixelsX(X4), pixelsY(Y4));
}

void PrintDashedLine(double X1, double Y1, double X2, double Y2) {
    PrintDevice* device = canvas();
    if (device == nullptr)
        return;
    double angle = 0;
    double length = 0;
    CartesianToPolar(X1, Y1, X2, Y2, angle, length);
    // The polar length is negative for lines drawn leftwards or upwards; the
    // number of segments comes from its size so those lines are dashed too.
    int segments = roundToInt(std::fabs(length) / 0.1);
    // An odd number makes the line both start and end with a dash. A length of 1 inch gives 10,
    // raised to 11, so 6 dashes and 5 gaps of about 0.091 inch. A length of 0 gives one segment,
    // which avoids a division by zero.
    if (segments % 2 == 0)
        ++segments;
    const double segment = length / segments;
    // With the flag on, PrintLine() would set its own width of 0.005 inch in place of the 0.015
    // set here.
    gPrint.GlobalScalePenWidth = false;
    setPenWidth(*device, RoundAwayFromZero(gPrint.GlobalPixelsPerInchX * 0.015));
    double x = X1;
    double y = Y1;
    for (int k = 0; k < segments; ++k) {
        double endX = 0;
        double endY = 0;
        PolarToCartesian(x, y, segment, angle, endX, endY);
        setPenColour(*device, Qt::blue);
        if (k % 2 == 0)
            PrintLine(x, y, endX, endY);
        // Whatever its colour was before, the pen ends black.
        setPenColour(*device, Qt::black);
        x = endX;
        y = endY;
    }
    // The flag is switched on here regardless of its value at the start.
    gPrint.GlobalScalePenWidth = true;
}

void PrintPatternLine(double StartOffset, double Dash2, double Gap, double Dash1, double X,
                      double StartY, double LimitY) {
    walkPattern(StartOffset, Dash2, Gap, Dash1, StartY, LimitY,
                [X](double top, double bottom) { PrintLine(X, top, X, bottom); });
}

void PrintPatternBars(double StartOffset, double Dash2, double Gap, double Dash1, double X2,
                      double X1, double StartY, double LimitY) {
    PrintDevice* device = canvas();
    if (device == nullptr)
        return;
    // PrintRectangle() fills with the current brush, so it is set once before the walk and cleared
    // after the last bar.
    setBrush(*device, BrushStyle::Solid, Qt::black);
    walkPattern(StartOffset, Dash2, Gap, Dash1, StartY, LimitY,
                [X1, X2](double top, double bottom) { PrintRectangle(X1, top, X2, bottom); });
    setBrushStyle(*device, BrushStyle::Clear);
}

// ---- Wrapped text ----

void PrintWrappedText(double& Y, const QString& Text, bool Draw, double X, double Width,
                      TextFormat FormatFlags) {
    const double zeroWidthRight =
        gPrint.GlobalPageWidthInches - RightMarginInches(false) - LeftMarginInches(false);
    // The text ends at the first NUL character, for measuring as well as for drawing.
    const qsizetype nul = Text.indexOf(QChar(u'\0'));
    wrapText(Y, nul < 0 ? Text : Text.left(nul), Draw, wrapBox(X, Y, Width, zeroWidthRight),
             FormatFlags | TextFormatFlag::WordBreak | TextFormatFlag::NoClip);
}

void PrintWrappedTextLeading(double& Y, const QString& Text, bool Draw, double X, double Width,
                             TextFormat FormatFlags) {
    // With a width of 0 the text runs to the right margin. On a page 8 inches wide with margins of
    // 1 inch and no offset that is 7 inches, against 6 in PrintWrappedText(), which takes off the
    // left margin too.
    const double zeroWidthRight = gPrint.GlobalPageWidthInches - RightMarginInches(false);
    wrapText(Y, Text, Draw, wrapBox(X, Y, Width, zeroWidthRight),
             FormatFlags | TextFormatFlag::WordBreak | TextFormatFlag::ExternalLeading);
}

void PrintTextBox(const QString& Text, bool Draw, TextFormat FormatFlags, bool Framed, double X,
                  double Top, double Width, double Bottom) {
    const double inset = Framed ? MMToInches(0.5) : 0.0;
    if (!Text.isEmpty()) {
        double y = Top + inset / 2;
        PrintWrappedText(y, Text, Draw, X + 2 * inset, Width - 2 * inset, FormatFlags);
    }
    // The text is already on the page, so a filled brush would cover it when the frame is drawn.
    if (PrintDevice* device = canvas())
        setBrushStyle(*device, BrushStyle::Clear);
    // Draw governs the text alone; the frame depends on Framed and GlobalMeasureOnly.
    if (Framed)
        PrintRectangle(X, Top, X + Width, Bottom);
}

void PrintTextBoxFitted(double& Bottom, const QString& Text, bool Draw, bool FitBottom, bool Framed,
                        TextFormat FormatFlags, double Width, double Top, double X) {
    const double inset = Framed ? MMToInches(0.5) : 0.0;
    double y = Top + inset / 2;
    // Taking off four insets leaves 1 mm free on both sides of a framed text, so a box 50 mm wide
    // wraps its text at 48 mm.
    if (!Text.isEmpty())
        PrintWrappedText(y, Text, Draw, X + 2 * inset, Width - 4 * inset, FormatFlags);
    // Has to come before the frame, which is drawn down to Bottom. An empty text gives Top plus
    // half the inset; without FitBottom the caller's value is used.
    if (FitBottom)
        Bottom = y;
    if (PrintDevice* device = canvas())
        setBrushStyle(*device, BrushStyle::Clear);
    if (Framed)
        PrintRectangle(X, Top, X + Width, Bottom);
}
