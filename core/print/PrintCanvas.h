#pragma once

#include "core/print/PrintDevice.h"

#include <QColor>
#include <QPointF>
#include <QString>
#include <array>

// The drawing primitives every printed report uses. They work in inches on
// the page held in gPrint (core/print/PrintState.h) and draw on gPrint's
// GlobalPrintCanvas. A point becomes device pixels as Round(X x pixels per
// inch), ties to even, after the page rotation where a primitive applies it.
//
// While GlobalMeasureOnly is set (the dry run of a report) the drawing
// primitives draw nothing, but everything that measures (text widths and
// heights, the bottoms of wrapped texts, the advance of PrintTextAdvance)
// works as when drawing, so the dry run breaks pages where the real run does.
// With no canvas set nothing is drawn and every measure is 0.

// ---- The target ----

// Makes the device the canvas the primitives draw on and takes its resolution.
void SetPrintCanvas(PrintDevice* Canvas);
// Takes the printer's unprintable offsets and resolution from the device.
// Running as the automation object the device is not asked and the offsets
// are 0.
void ReadPrinterOffsets(const PrintDevice& Printer);

// ---- Geometry (inches) ----
// NoOffset leaves the printer's offset out; so does the automation object.
// The right and bottom margins are distances from the right and bottom edges.

double LeftMarginInches(bool NoOffset);
double RightMarginInches(bool NoOffset);
double TopMarginInches(bool NoOffset);
double TopMarginPage2Inches(bool NoOffset);
double BottomMarginInches(bool NoOffset);
// The printer's X and Y offsets in inches; 0 running as the automation object.
double PrinterOffsetXInches();
double PrinterOffsetYInches();
// Width and height of the text in the canvas's current font; 0 with a zero
// resolution.
double TextWidthInches(const QString& Text);
double TextHeightInches(const QString& Text);

// ---- Fonts and transforms ----

// Sets the canvas font's name, style set and size in points; its colour and
// escapement stay.
void SetPrintFont(const QString& Name, FontStyles Style, int Size);
// The reports' base font (GlobalPrintFont, core/print/PrintFont.h) as name, style
// set and size; "Arial", no style, 10 points while it does not exist.
CanvasFont BasePrintFont();
// The canvas font set to the base font, with its own style or with Style.
void SetBasePrintFont();
void SetBasePrintFont(FontStyles Style);
// Turns the point by GlobalPageRotation about the rotation centre; nothing
// when the rotation is 0.
void ApplyPageRotation(double& X, double& Y);
// Turns the point by Angle degrees about the centre; nothing for 0. Y grows
// downwards, so a positive angle turns a point right of the centre below it.
void RotatePoint(double Angle, double& X, double& Y, double CentreX, double CentreY);

// ---- Text ----

// The text a primitive prints for Field: when Field >= 0 and Text holds a
// "|", field Field + 1 of it (empty past the last field); else all of it.
QString SelectPrintField(const QString& Text, int Field);
// The (selected field of the) text with the top of its cell at the rotated
// point, transparent, in the canvas's alignment. With Hat set and a "ŷ" in
// the printed text, a "^" 5 points smaller is centred over the "ŷ".
void PrintTextAt(const QString& Text, int Field, bool Hat, double X, double Y);
// The whole text at the rotated point as the outline of its glyphs: filled in Fill and stroked
// in black with a pen PenWidthPixels device pixels wide, in the canvas's font and alignment (one
// drawing call, vector on a PDF page). The pen and brush are as before afterwards.
void PrintOutlinedTextAt(const QString& Text, double X, double Y, const QColor& Fill,
                         int PenWidthPixels);
// The whole text at the rotated point, as PrintTextAt without field and hat.
void PrintWideTextAt(const QString& Text, double X, double Y);
// PrintTextAt (no field) in a copy of the canvas font turned by Escapement
// tenths of a degree (900 reads upwards); the font is restored afterwards.
void PrintRotatedText(int Escapement, const QString& Text, double X, double Y);
// PrintTextAt of the selected field, then X grows by its width (also while
// measuring). True when the printed text contains "CO".
bool PrintTextAdvance(double& X, const QString& Text, int Field, double Y);
// Text (field Field) with PrintTextAdvance; when it holds "CO", a subscript
// "2" in Arial at SubscriptSize half a line lower; then Arial at NormalSize
// and FollowingText (field Field) at the advanced X and the starting line.
void PrintTextWithCO2(const QString& Text, const QString& FollowingText, int NormalSize, int Field,
                      int SubscriptSize, double Y, double& X);

// ---- Lines and shapes ----

// A line with the current pen between the rotated points; the pen becomes
// 0.005 inch wide first while GlobalScalePenWidth is on.
void PrintLine(double X1, double Y1, double X2, double Y2);
// A one-pixel line at the rotated point; the pen stays at its end.
void PrintPoint(double X, double Y);
// A line from the pen position to the rotated point.
void PrintLineTo(double X, double Y);
// A rectangle with the current pen and brush between the rotated corners.
void PrintRectangle(double X1, double Y1, double X2, double Y2);
// A rectangle filled in Colour without outline; afterwards the brush is
// clear and the pen solid with width 0.
void PrintFilledRect(const QColor& Colour, double X1, double Y1, double X2, double Y2);
// A polygon of five points (not rotated) filled in Colour without outline;
// afterwards the brush is clear and the pen solid with width 0.
void PrintFilledPolygon(const std::array<QPointF, 5>& Points, const QColor& Colour);
// The arc of the ellipse bounded by points 1 and 2 (rotated), from the
// direction of point 3 to that of point 4, counter-clockwise.
void PrintArc(double X1, double Y1, double X2, double Y2, double X3, double Y3, double X4,
              double Y4);
// A blue line 0.015 inch wide in an odd number of segments of about 0.1 inch,
// the first, third, ... and last drawn. GlobalScalePenWidth is on afterwards.
void PrintDashedLine(double X1, double Y1, double X2, double Y2);
// A vertical hatching pattern at X going down from StartY + StartOffset to
// LimitY: a dash of Dash1, a gap, a dash of Dash2, then a gap, and again.
// When StartOffset is exactly 0 the two dashes trade places.
void PrintPatternLine(double StartOffset, double Dash2, double Gap, double Dash1, double X,
                      double StartY, double LimitY);
// The same pattern as black filled bars between X1 and X2.
void PrintPatternBars(double StartOffset, double Dash2, double Gap, double Dash1, double X2,
                      double X1, double StartY, double LimitY);

// ---- Wrapped text (not rotated) ----

// Word-wraps the text (up to its first NUL character) into a box from (X, Y)
// of the given width; a width of 0 pixels puts the box's right edge at the
// page width less both margins. FormatFlags add to word break and no
// clipping. The text is measured always and drawn when Draw is set and not
// measuring; Y returns the bottom of the text.
void PrintWrappedText(double& Y, const QString& Text, bool Draw, double X, double Width,
                      TextFormat FormatFlags);
// As PrintWrappedText, with the font's external leading between lines, the
// text clipped to its box and the whole text; a width of 0 runs the box to
// the page width less the right margin.
void PrintWrappedTextLeading(double& Y, const QString& Text, bool Draw, double X, double Width,
                             TextFormat FormatFlags);
// The text wrapped inside the box from X, Top of the given width down to
// Bottom; Framed insets it by 1 mm and draws the box's outline.
void PrintTextBox(const QString& Text, bool Draw, TextFormat FormatFlags, bool Framed, double X,
                  double Top, double Width, double Bottom);
// As PrintTextBox with the text inset on both sides; with FitBottom, Bottom
// receives the bottom of the text first (the frame then ends there).
void PrintTextBoxFitted(double& Bottom, const QString& Text, bool Draw, bool FitBottom, bool Framed,
                        TextFormat FormatFlags, double Width, double Top, double X);
