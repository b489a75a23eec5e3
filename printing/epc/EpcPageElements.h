#pragma once

#include "printing/epc/EpcPageContext.h"

#include <QColor>
#include <QString>
#include <array>

// The band and colour tables of the certificate pages and the drawing elements several pages
// share: the rating arrow, the assessor's company address, the energy use and cost table, a
// line of the low and zero carbon sources list, and the rating chart frame. They draw on the
// print canvas (core/print/PrintCanvas.h) in inches worked out from millimetres.

// ---- Positions ----

// Millimetres from the sheet's left and top edges as inches on the page: the printer's
// horizontal offset is taken off x, its vertical offset off y (0 for a PDF or preview page).
double EpcX(double mm);
double EpcY(double mm);

// ---- Tables ----

// The band edges: band i (0 for A to 6 for G) covers the ratings from entry i + 1 to entry i
// less 1; 101 closes band A.
inline constexpr std::array<int, 8> RatingBandEdges{101, 92, 81, 69, 55, 39, 21, 1};
// The lowest and highest rating of band i: (92, 100) for A to (1, 20) for G.
int BandLowerLimit(int Band);
int BandUpperLimit(int Band);

// A colour per band, A first.
using BandColourTable = std::array<QRgb, 7>;
inline constexpr BandColourTable EnergyEfficiencyBandColours{
    0xFF00803E, 0xFF2AA126, 0xFF9DCB3C, 0xFFFEF200, 0xFFF9AE1F, 0xFFED6821, 0xFFE31C24};
inline constexpr BandColourTable EnvironmentalImpactBandColours{
    0xFFCFE2F6, 0xFF97C0ED, 0xFF72A2D6, 0xFF5084C4, 0xFFA9A9A9, 0xFF868686, 0xFF686868};

// Title and heading bars, list bullets; the bars above the rating charts; the header band, the
// shaded bands and the rules of the tables.
inline constexpr QRgb EPCTitleColour = 0xFFB20031;
inline constexpr QRgb EPCHeadingColour = 0xFF0073BA;
inline constexpr QRgb EPCTableHeaderColour = 0xFFDAE4EF;
inline constexpr QRgb EPCTableShadeColour = 0xFFD9E3EF;
inline constexpr QRgb EPCTableRuleColour = 0xFF201C67;

// ---- Canvas state ----

// Arial in the style and size, in the colour.
void SetEpcFont(FontStyles Style, int Size, QColor Colour = Qt::black);
void SetEpcTextAlignment(TextAlignment Alignment);
// The pen of the rating charts' lines: not scaled by PrintLine, black,
// RoundAwayFromZero(pixels per inch x 0.01) pixels wide.
void SetChartPen();

// ---- Elements ----

// The arrow that marks Rating on a band chart, between ArrowLeftX and ArrowRightX: a rating
// above 101 is placed as 101 (its own text is shown); the band and the place within it follow
// from RatingBandEdges, the centre line from the context's BandsTopY, BandRowHeight and
// BandRowGap, unless FixedCentreY is above 0, which fixes it. ArrowHeight high, pointing left,
// filled in the band's colour, with RatingText in white bold 15 point Arial outlined in black.
// Writes the arrow fields of the context and moves GlobalPrintY down one band row pitch.
void DrawRatingArrow(int Rating, const QString& RatingText, const BandColourTable& BandColours,
                     double ArrowLeftX, double ArrowRightX, double FixedCentreY, double ArrowHeight,
                     EPCPageContext& Context);

// The assessor's company address on one line: the trimmed address lines 1 to 4 and postcode of
// the settings that are not empty, joined by ", ".
QString AssessorCompanyAddressText();

// The table of energy use, carbon dioxide emissions and lighting, heating and hot water costs,
// current and potential, from the context's LeftX and CurY across the content width, with the
// paragraph under it, in the record's language. The SAP 2005 family takes the current energy
// use and emissions from the record's TotalPrimaryEnergyPerm2 and TonnesOfCO2PerYear, or with
// UseRatingsDwelling from those of the ratings dwelling of the selected SAP 2005 dwelling; the
// SAP 2009/2012 family ignores UseRatingsDwelling. Leaves CurX at LeftX, CurY on the last line
// of the paragraph, ContentWidth the full width and GlobalLineHeight that of the 10 point font.
// The paragraph follows the table unless ParagraphTopY (inches) above 0 places its first line.
void DrawEnergyCostTable(const EPCRecord& Record, bool UseRatingsDwelling, EPCPageContext& Context,
                         double ParagraphTopY = 0);

// The picture stretched into the rectangle between the two points (inches), each edge rounded
// to the nearest device pixel; the rectangle is kept in the context's LogoRect. A null picture
// or a measuring run draws nothing.
void StretchEpcPicture(EPCPageContext& Context, const QImage& Picture, double X1, double Y1,
                       double X2, double Y2);

// The advice banner of the Northern Irish and Scottish certificates from Top (inches) across the
// content width, 25 mm high: three lines of advice and a run with the telephone number and the
// advice web address in white 10 point Arial, and the energy saving picture at its left. Leaves
// the font white and CurX at the end of the run.
void DrawAdviceBanner(EPCPageContext& Context, double Top);

// The header and footer of the Northern Irish and Scottish pages after the first, 9 point black:
// the first address line of the record at 19 mm and today's date with "  RRN: " and Reference at
// 22.5 mm at the left edge, the program's version line with the family's SAP version at 280 mm;
// Title at the right edge at 19 mm and "Page n of m" at 280 mm. Left alignment afterwards.
void DrawEpcHeaderAndFooter(const EPCPageContext& Context, const EPCPageArguments& Page,
                            const QString& Title, const QString& Reference);

// One bulleted line of the low and zero carbon energy sources list at the context's CurX, CurY,
// in the caller's font: while HeadingPending, the list's heading first (then cleared). The entry
// is a bilingual text whose parts may end in "^" and a code: the part of Language up to its
// "^" is printed. CurY moves one line down per line drawn.
void DrawLZCSourceLine(const QString& Entry, bool& HeadingPending, int Language,
                       EPCPageContext& Context);

// ---- The rating chart frame ----

// The columns of a chart whose left edge is ChartLeft, and its rows from ChartTop (inches).
void SetChartColumns(EPCPageContext& Context, double ChartLeft);
void SetChartRows(EPCPageContext& Context, double ChartTop);
// The chart's lines: across at its top, under the heading row, under the band rows and at its
// bottom; down at both sides, and at the "Current" column's left edge through the band rows.
void DrawChartLines(const EPCPageContext& Context);
// The seven band rows from 4 mm under the heading row, BandRowHeight high and BandRowGap apart:
// a bar in the band's colour growing by 5.75 mm from 19 mm (A), its range "(92-100)" in bold 7
// point (white on A and B, black on the others) and its letter in white bold 14 point outlined
// in black. Sets BandsTopY, BandRight, BandsEndY and ArrowBand; GlobalPrintY ends one pitch
// below the last row.
void DrawChartBandRows(EPCPageContext& Context, const BandColourTable& BandColours);
// The same with a label text per band and which labels are white (the others black).
struct BandRowLabels {
    std::array<QString, 7> Text;
    std::array<bool, 7> White{};
};
void DrawChartBandRows(EPCPageContext& Context, const BandColourTable& BandColours,
                       const BandRowLabels& Labels);
// The country strip under the band rows: the country in bold 13 point, "EU Directive" and
// "2002/91/EC" in 8 point, and the flag picture stretched into LogoRect.
void DrawChartCountryStrip(EPCPageContext& Context, const QString& Country);
// The same with the two directive lines given, right-aligned at the "Potential" column's left
// edge when RightAligned.
void DrawChartCountryStrip(EPCPageContext& Context, const QString& Country,
                           const QString& DirectiveLine, const QString& DirectiveNumber,
                           bool RightAligned);

// A value in one of the certificate formats: "%0.nf" with n decimals, "%d" as a whole number
// (the value cut toward zero), "%s" of nothing; the text around it is kept.
QString FormatEpcValue(QStringView Format, double Value);
