/*
 * Holds the drawing pieces that the certificate pages share: positions, fonts and pens, number
 * formatting, the rating chart with its arrows, the energy and cost table, the advice banner, and
 * header and footer. Pieces pass geometry through the page context: the chart setters write edges
 * and rows, the band rows write where row A starts, and the arrow reads that to find its height.
 * The canvas may be absent, so code that touches the device directly tests it first, while
 * positions still move on. The table and the source lines take their place from CurX and CurY and
 * leave CurY for what follows.
 */
#include "printing/epc/EpcPageElements.h"

#include "core/Common.h"
#include "core/print/PrintCanvas.h"
#include "core/print/PrintState.h"
#include "core/seams/Clock.h"
#include "core/text/NumberFormat.h"
#include "epc/EpcSettings.h"
#include "epc/lodgement/RatingBands.h"
#include "printing/epc/EpcPageTexts.h"
#include "printing/epc/EpcPictures.h"
#include "printing/sapreport/SapReportState.h"
#include "sap2005/TSAP_V98_Dwelling.h"
#include "sapmodel/lookups/SapBilingualTexts.h"
#include "sapmodel/lookups/SapTextLookups.h"
#include "sapmodel/project/ProjectFinders.h"

#include <QCoreApplication>
#include <QLocale>
#include <algorithm>
#include <cmath>

namespace {

const QString kArial = QStringLiteral("Arial");

double mm(double millimetres) {
    return MMToInches(millimetres);
}

// Device pixels of inches, rounded to the nearest whole pixel with ties to even.
int pixelsOf(double inches, int pixelsPerInch) {
    return static_cast<int>(std::nearbyint(inches * pixelsPerInch));
}

// Goes straight to the device with a width in device pixels; without a canvas it does nothing.
void setPen(QColor Colour, int Width) {
    if (PrintDevice* device = gPrint.GlobalPrintCanvas)
        device->setPen(CanvasPen{Colour, Width, PenStyle::Solid});
}

// The current energy use and emissions of the SAP 2005 table.
struct CurrentFigures {
    double EnergyUse = 0;
    double Emissions = 0;
};

// Picks the "current" column of the energy and cost table. SAP 2009/2012 always takes the Base
// figures and ignores UseRatingsDwelling. SAP 2005 takes the record's totals, or with the flag
// those of the ratings dwelling that hangs on the dwelling selected for the worksheet kind in
// gSapReport, not on Context.Dwelling.
CurrentFigures currentFigures(const EPCRecord& Record, bool UseRatingsDwelling, EpcFamily Family) {
    if (Family == EpcFamily::Sap2012)
        return {Record.BaseTotalPrimaryEnergyPerm2, Record.BaseTonnesOfCO2PerYear};
    if (UseRatingsDwelling) {
        const TSAP_V98_Dwelling* dwelling = SelectedV98Dwelling(gSapReport.SAPWorksheetKind);
        const TSAP_V98_Dwelling* ratings =
            dwelling != nullptr ? dwelling->RattingsSAP_V98_Dwelling.get() : nullptr;
        if (ratings != nullptr)
            return {ratings->TotalPrimaryEnergyPerm2, ratings->TonnesOfCO2PerYear};
        // Without a selected dwelling or its ratings dwelling both figures are 0; there is no
        // falling back to the record.
        return {};
    }
    return {Record.TotalPrimaryEnergyPerm2, Record.TonnesOfCO2PerYear};
}

} // namespace

// Turns a distance from the sheet's left edge into a canvas position: 15 mm with a printer offset
// of 4 mm becomes 11 mm, about 0.433 inches. Use it for positions only; widths and distances go
// through mm, or the offset would be taken off twice.
double EpcX(double Millimetres) {
    return mm(Millimetres) - PrinterOffsetXInches();
}

double EpcY(double Millimetres) {
    return mm(Millimetres) - PrinterOffsetYInches();
}

// The edges table runs from the best band down and holds one edge more than there are bands: band
// b lies between edge b + 1 and edge b. Band must be 0 (A) to 6 (G); the index is not checked.
int BandLowerLimit(int Band) {
    return RatingBandEdges[static_cast<std::size_t>(Band + 1)];
}

// One below the lower limit of the next better band: with A starting at 92, B ends at 91.
int BandUpperLimit(int Band) {
    return RatingBandEdges[static_cast<std::size_t>(Band)] - 1;
}

// SetPrintFont sets family, style and size; the colour is then changed on the font read back from
// the device. Setting the colour first would risk losing it, and without a canvas the colour is
// dropped.
void SetEpcFont(FontStyles Style, int Size, QColor Colour) {
    SetPrintFont(kArial, Style, Size);
    if (PrintDevice* device = gPrint.GlobalPrintCanvas) {
        CanvasFont font = device->font();
        font.Colour = Colour;
        device->setFont(font);
    }
}

void SetEpcTextAlignment(TextAlignment Alignment) {
    if (PrintDevice* device = gPrint.GlobalPrintCanvas)
        device->setTextAlignment(Alignment);
}

// Makes the black pen of the chart rules, 0.01 inch wide: 6 pixels at 600 per inch. The width is
// already in device pixels, and GlobalScalePenWidth is switched off and stays off.
void SetChartPen() {
    gPrint.GlobalScalePenWidth = false;
    setPen(Qt::black, RoundAwayFromZero(gPrint.GlobalPixelsPerInchX * 0.01));
}

// Replaces the first percent field of a printf style format: "%.1f t" with 3.46 gives "3.5 t".
// Only f and d are known and the field must end in that one letter; with another letter the value
// is left empty. Width and flags are ignored. A format without a field comes back unchanged.
QString FormatEpcValue(QStringView Format, double Value) {
    const qsizetype at = Format.indexOf(u'%');
    if (at < 0)
        return Format.toString();
    qsizetype end = at + 1;
    while (end < Format.size() && !Format[end].isLetter())
        ++end;
    if (end >= Format.size())
        return Format.toString();
    const QStringView spec = Format.mid(at + 1, end - at - 1);
    QString value;
    switch (Format[end].unicode()) {
    case 'f': {
        const qsizetype point = spec.indexOf(u'.');
        // No point means 6 decimals, as in printf; a point with no digits after it means 0.
        const int decimals = point < 0 ? 6 : spec.mid(point + 1).toInt();
        value = FormatFixed(Value, decimals);
        break;
    }
    case 'd':
        // Cuts the fraction off and does not round: 7.9 prints as 7. A caller that wants rounding
        // has to do it before.
        value = QString::number(static_cast<long long>(std::trunc(Value)));
        break;
    default:
        break;
    }
    return Format.left(at).toString() + value + Format.mid(end + 1).toString();
}

// Draws the five cornered arrow that points left at a band, with the rating in it. Needs
// BandsTopY, BandRowHeight and BandRowGap in the context, so the band rows come first. Leaves a
// bold black size 15 font and moves GlobalPrintY on by one row.
void DrawRatingArrow(int Rating, const QString& RatingText, const BandColourTable& BandColours,
                     double ArrowLeftX, double ArrowRightX, double FixedCentreY, double ArrowHeight,
                     EPCPageContext& Context) {
    SetEpcFont(FontStyle::Bold, 15);
    const double textHeight = TextHeightInches(QStringLiteral("88"));

    // The cap only limits the arrow's place and colour. RatingText is printed as given, so a
    // higher rating still shows its own number.
    const int rating = std::min(Rating, 101);
    // RatingToBandIndex counts from 1, the context and the tables from 0.
    const int band = RatingToBandIndex(rating) - 1;
    Context.ArrowBand = band;
    Context.ArrowBandSpan = BandUpperLimit(band) - BandLowerLimit(band);
    // The share of the band's span that lies above the rating: the upper limit gives 0, the top of
    // the bar, and the lower limit 1, its bottom. With D from 55 to 68, a rating of 57 gives 11 /
    // 13, about 0.85, so the arrow's centre sits near the foot of the fourth bar.
    const double within = Over(BandUpperLimit(band) - rating, Context.ArrowBandSpan);
    Context.ArrowCentreY = Context.BandsTopY + band * (Context.BandRowHeight + Context.BandRowGap) +
                           within * Context.BandRowHeight;
    // A centre that is not a number is no place on the page: the rating places the arrow then.
    if (FixedCentreY > 0)
        Context.ArrowCentreY = FixedCentreY;

    Context.ArrowBottomY = Context.ArrowCentreY + ArrowHeight / 2;
    Context.ArrowTopY = Context.ArrowBottomY - ArrowHeight;
    // The arrow keeps 0.5 mm from both column edges and its head is 3 mm long. In an 18 mm column
    // that is an arrow of 17 mm with a body of 14 mm.
    Context.ArrowTipX = ArrowLeftX + mm(0.5);
    const double right = ArrowRightX - mm(0.5);
    const double shoulder = Context.ArrowTipX + mm(3);
    // The corners go round the outline from the tip: upper shoulder, upper right, lower right,
    // lower shoulder. Out of this order the polygon would cross itself.
    Context.ArrowPoints = {QPointF(Context.ArrowTipX, Context.ArrowCentreY),
                           QPointF(shoulder, Context.ArrowTopY), QPointF(right, Context.ArrowTopY),
                           QPointF(right, Context.ArrowBottomY),
                           QPointF(shoulder, Context.ArrowBottomY)};
    PrintFilledPolygon(Context.ArrowPoints,
                       QColor::fromRgb(BandColours[static_cast<std::size_t>(band)]));

    // Starts 1 mm right of the shoulder, which lies 3.5 mm from the column's edge, and is centred
    // in the height by the measured height of two digits.
    PrintOutlinedTextAt(RatingText, ArrowLeftX + mm(4.5),
                        Context.ArrowTopY + (ArrowHeight - textHeight) / 2, Qt::white, 2);
    SetEpcFont(FontStyle::Bold, 15, Qt::black);

    // A side effect for callers to know: a position needed later has to be read from GlobalPrintY
    // before the arrow is drawn.
    gPrint.GlobalPrintY += Context.BandRowHeight + Context.BandRowGap;
}

// Joins the trimmed address lines and the postcode with commas and leaves blank parts out, so
// "Unit 1", " ", "Belfast" gives "Unit 1, Belfast". With all parts blank the result is empty,
// which the certificate page tests for.
QString AssessorCompanyAddressText() {
    QString text;
    for (const QString* part : {&gEpc.AssessorCompanyAddress1, &gEpc.AssessorCompanyAddress2,
                                &gEpc.AssessorCompanyAddress3, &gEpc.AssessorCompanyAddress4,
                                &gEpc.AssessorCompanyPostcode}) {
        const QString value = part->trimmed();
        if (value.isEmpty())
            continue;
        if (!text.isEmpty())
            text += QStringLiteral(", ");
        text += value;
    }
    return text;
}

// On entry LeftX and CurY give the table's top left corner. On return CurY stands on the last line
// of the paragraph, not below it, and ContentWidth is the full content width. A ParagraphTopY of 0
// or less puts the paragraph right under the table.
void DrawEnergyCostTable(const EPCRecord& Record, bool UseRatingsDwelling, EPCPageContext& Context,
                         double ParagraphTopY) {
    const int language = Record.EPCLanguage_id;
    gPrint.GlobalScalePenWidth = false;

    // Set anew because a page may have left the width of a box or chart here.
    Context.ContentWidth = gPrint.GlobalPageWidthInches - 2 * mm(15);
    Context.CurX = Context.LeftX;
    const double left = Context.LeftX;
    const double right = Context.LeftX + Context.ContentWidth;
    const double top = Context.CurY;

    PrintFilledRect(QColor::fromRgb(EPCTableHeaderColour), left, top, right, top + mm(5));
    // The filled rectangle leaves the thinnest pen; the rules are drawn with it.
    setPen(QColor::fromRgb(EPCTableRuleColour), 0);
    // Seven rules make six rows of 5 mm: the heading and five rows of figures, 30 mm in all. The
    // uprights at 0, 60 and 120 mm give the columns whose middles, 90 and 150 mm, carry the
    // centred figures.
    for (int row = 0; row <= 6; ++row)
        PrintLine(left, top + mm(5.0 * row), right, top + mm(5.0 * row));
    for (const double x : {Context.CurX, Context.CurX + mm(60), Context.CurX + mm(120), right})
        PrintLine(x, top, x, top + mm(30));

    SetEpcFont(FontStyles(), 10);
    Context.CurY = top + mm(0.5);
    SetEpcTextAlignment(TextAlignment::Centre);
    PrintTextAt(TranslateToWelsh(EnergyCostCurrentHeading.toString(), false, language), -1, false,
                Context.CurX + mm(90), Context.CurY);
    PrintTextAt(TranslateToWelsh(EnergyCostPotentialHeading.toString(), false, language), -1, false,
                Context.CurX + mm(150), Context.CurY);
    SetEpcTextAlignment(TextAlignment::Left);

    const CurrentFigures current = currentFigures(Record, UseRatingsDwelling, Context.Family);
    // Paired by index with EnergyCostTableRows, whose loop below must not run past these five. The
    // potential heating cost is rounded here; the other figures reach their formats as they are,
    // where a d field would cut off the fraction.
    const std::array<std::pair<double, double>, 5> values{{
        {current.EnergyUse, Record.PotentailAnnualEnergyUse_101},
        {current.Emissions, Record.PotentailCO2AnnualEmmisions_101},
        {Record.AnnualLightingCostCurrent, Record.AnnualLightingCostPotential_101},
        {Record.AnnualHeatingCostCurrent, RoundToNearestInt(Record.AnnualHeatingCostPotential_101)},
        {Record.AnnualHotWaterCostCurrent, Record.AnnualHotWaterCostPotential_101},
    }};
    Context.CurX = Context.LeftX + mm(2);
    for (std::size_t i = 0; i < EnergyCostTableRows.size(); ++i) {
        const EnergyCostTableRow& row = EnergyCostTableRows[i];
        Context.CurY += mm(5);
        PrintTextAt(row.Label.toString(), language, false, Context.CurX, Context.CurY);
        SetEpcTextAlignment(TextAlignment::Centre);
        PrintTextAt(
            TranslateToWelsh(FormatEpcValue(row.CurrentFormat, values[i].first), true, language),
            -1, false, Context.CurX + mm(90), Context.CurY);
        PrintTextAt(
            TranslateToWelsh(FormatEpcValue(row.PotentialFormat, values[i].second), true, language),
            -1, false, Context.CurX + mm(150), Context.CurY);
        SetEpcTextAlignment(TextAlignment::Left);
    }

    Context.CurX = Context.LeftX;
    // After the five rows CurY is 25.5 mm below the table's top, so another 5 mm gives 30.5 mm,
    // just under the last rule at 30 mm.
    Context.CurY = ParagraphTopY > 0 ? ParagraphTopY : Context.CurY + mm(5);
    SetEpcFont(FontStyles(), 10);
    // Measured after the font is set, since the height depends on it.
    gPrint.GlobalLineHeight = TextHeightInches(QStringLiteral("Xy"));
    auto drawParagraph = [&](const auto& Lines) {
        for (std::size_t i = 0; i < Lines.size(); ++i) {
            PrintTextAt(EpcParagraphLineText(Lines[i], language), -1, false, Context.CurX,
                        Context.CurY);
            // No step after the last line, so CurY ends on it. The Northern Irish page counts its
            // remark's place from there.
            if (i + 1 < Lines.size())
                Context.CurY += gPrint.GlobalLineHeight;
        }
    };
    if (Context.Family == EpcFamily::Sap2012)
        drawParagraph(EnergyCostParagraph2012);
    else
        drawParagraph(EnergyCostParagraph2005);
}

void StretchEpcPicture(EPCPageContext& Context, const QImage& Picture, double X1, double Y1,
                       double X2, double Y2) {
    // The rectangle is stored even when nothing is drawn, as in a measuring run or with a null
    // picture. Horizontal and vertical resolution are applied separately because they may differ.
    Context.LogoRect = PixelRect{
        pixelsOf(X1, gPrint.GlobalPixelsPerInchX), pixelsOf(Y1, gPrint.GlobalPixelsPerInchY),
        pixelsOf(X2, gPrint.GlobalPixelsPerInchX), pixelsOf(Y2, gPrint.GlobalPixelsPerInchY)};
    PrintDevice* device = gPrint.GlobalPrintCanvas;
    if (device != nullptr && !gPrint.GlobalMeasureOnly && !Picture.isNull())
        device->stretchDraw(Context.LogoRect, Picture);
}

// A 25 mm bar of ContentWidth from LeftX with white text, so both edges must be set before. It
// leaves a white bold font behind; whatever is printed next on white paper has to set its own.
void DrawAdviceBanner(EPCPageContext& Context, double Top) {
    const double left = Context.LeftX;
    SetEpcFont(FontStyles(), 10, Qt::white);
    PrintFilledRect(QColor::fromRgb(EPCTitleColour), left, Top, left + Context.ContentWidth,
                    Top + mm(25));
    // One offset for each line of EPCAdviceBanner2005; a longer banner needs more of them.
    const double offsets[] = {5, 9, 14};
    for (std::size_t i = 0; i < EPCAdviceBanner2005.size(); ++i)
        PrintTextAt(EPCAdviceBanner2005[i].toString(), 0, false, left + mm(30),
                    Top + mm(offsets[i]));
    // The last line is one run of four pieces in changing weight. PrintTextAdvance moves CurX to
    // the end of each piece, so they have to be printed in reading order and with the font set
    // just before.
    Context.CurX = left + mm(30);
    const double runY = Top + mm(18);
    PrintTextAdvance(Context.CurX, EPCAdviceCall.toString(), 0, runY);
    SetEpcFont(FontStyle::Bold, 10, Qt::white);
    PrintTextAdvance(Context.CurX, EPCAdviceTelephone.toString(), -1, runY);
    SetEpcFont(FontStyles(), 10, Qt::white);
    PrintTextAdvance(Context.CurX, EPCAdviceOrVisit.toString(), 0, runY);
    SetEpcFont(FontStyle::Bold, 10, Qt::white);
    PrintTextAdvance(Context.CurX, gEpc.EPCAdviceWebAddress, -1, runY);
    StretchEpcPicture(Context, GlobalImagesDlg().EnergySavingLogo(), left + mm(2), Top + mm(1),
                      left + mm(23), Top + mm(24));
}

void DrawEpcHeaderAndFooter(const EPCPageContext& Context, const EPCPageArguments& Page,
                            const QString& Title, const QString& Reference) {
    const double left = Context.LeftX;
    // Taken from the page width and not from ContentWidth, which some pages use for a box or
    // chart.
    const double right = left + gPrint.GlobalPageWidthInches - 2 * mm(15);
    SetEpcFont(FontStyles(), 9);
    SetEpcTextAlignment(TextAlignment::Left);
    PrintTextAt(Context.Record.BuildingProjectStrs[0], -1, false, left, EpcY(19));
    PrintTextAt(QLocale::c().toString(Today(), QStringLiteral("d MMMM yyyy")) +
                    QStringLiteral("  RRN: ") + Reference,
                -1, false, left, EpcY(22.5));
    const QString version = QCoreApplication::applicationVersion();
    PrintTextAt(QStringLiteral("%1Version %2 %3, SAP Version %4")
                    .arg(ProductTitle(), version, version.section(u'.', -1),
                         Context.Family == EpcFamily::Sap2005 ? QStringLiteral("9.81")
                                                              : QStringLiteral("9.90")),
                -1, false, left, EpcY(280));
    SetEpcTextAlignment(TextAlignment::Right);
    PrintTextAt(Title, -1, false, right, EpcY(19));
    PrintTextAt(QStringLiteral("Page %1 of %2").arg(Page.Page).arg(Page.Count), -1, false, right,
                EpcY(280));
    SetEpcTextAlignment(TextAlignment::Left);
}

// Prints one source with its bullet at CurX and CurY and moves CurY to the next line. The caller
// starts HeadingPending as true and passes the same variable for every source: the heading appears
// above the first only, and not at all without a source. The steps use GlobalLineHeight, which
// must already match the font in use.
void DrawLZCSourceLine(const QString& Entry, bool& HeadingPending, int Language,
                       EPCPageContext& Context) {
    if (HeadingPending) {
        PrintTextAt(LZCSourcesHeading.toString(), Language, false, Context.CurX, Context.CurY);
        Context.CurY += gPrint.GlobalLineHeight;
        HeadingPending = false;
    }
    // Only the colour changes, so the bullet keeps the size of the text; afterwards it is black
    // whatever it was before. Without a canvas the bullet is skipped, but the text call and the
    // line step still run.
    if (PrintDevice* device = gPrint.GlobalPrintCanvas) {
        CanvasFont font = device->font();
        font.Colour = QColor::fromRgb(EPCTitleColour);
        device->setFont(font);
        PrintTextAt(EpcBullet.toString(), -1, false, Context.CurX, Context.CurY);
        font.Colour = Qt::black;
        device->setFont(font);
    }
    // The language is chosen first, then the part before "^" is taken, so the code behind it is
    // not printed.
    QString text = EPCTextInLanguage(Entry, Language);
    const QString beforeCode = ExtractNextField(text, u"^");
    PrintTextAt(beforeCode, Language, false, Context.CurX + mm(4), Context.CurY);
    Context.CurY += gPrint.GlobalLineHeight;
}

void SetChartColumns(EPCPageContext& Context, double ChartLeft) {
    Context.ChartLeft = ChartLeft;
    Context.BandColumnWidth = mm(56.5);
    Context.CurrentColumnWidth = mm(13.5);
    Context.PotentialColumnWidth = mm(12.5);
    Context.CurrentColumnX = ChartLeft + Context.BandColumnWidth;
    Context.PotentialColumnX = Context.CurrentColumnX + Context.CurrentColumnWidth;
    Context.ChartRight = Context.PotentialColumnX + Context.PotentialColumnWidth;
}

// Adds up to 5 + 56.5 + 8 = 69.5 mm. The height and gap of the single band rows are not set here;
// the page has to put them into the context itself.
void SetChartRows(EPCPageContext& Context, double ChartTop) {
    Context.ChartTop = ChartTop;
    Context.ChartHeaderBottom = ChartTop + mm(5);
    Context.ChartBandsBottom = Context.ChartHeaderBottom + mm(56.5);
    Context.ChartBottom = Context.ChartBandsBottom + mm(8);
}

// Needs columns and rows set, and the pen too, since it chooses none. The line at CurrentColumnX
// stops at the bottom of the band rows so that the country strip below stays undivided.
void DrawChartLines(const EPCPageContext& Context) {
    for (const double y : {Context.ChartTop, Context.ChartHeaderBottom, Context.ChartBandsBottom,
                           Context.ChartBottom})
        PrintLine(Context.ChartLeft, y, Context.ChartRight, y);
    PrintLine(Context.ChartLeft, Context.ChartTop, Context.ChartLeft, Context.ChartBottom);
    PrintLine(Context.ChartRight, Context.ChartTop, Context.ChartRight, Context.ChartBottom);
    PrintLine(Context.CurrentColumnX, Context.ChartTop, Context.CurrentColumnX,
              Context.ChartBandsBottom);
}

// The usual labels: each band's range, in white on the A and B bars and in black on the others.
void DrawChartBandRows(EPCPageContext& Context, const BandColourTable& BandColours) {
    BandRowLabels labels;
    for (int band = 0; band < 7; ++band) {
        labels.Text[static_cast<std::size_t>(band)] =
            BandRangeLabel(BandLowerLimit(band), BandUpperLimit(band));
        labels.White[static_cast<std::size_t>(band)] = band < 2;
    }
    DrawChartBandRows(Context, BandColours, labels);
}

// Draws the seven bars from 4 mm below the heading row and records where they start and end for
// the arrows. BandRowHeight and BandRowGap must be set before. ArrowBand serves as the row counter
// and ends at 7, so the arrows, which set it again, come after the rows.
void DrawChartBandRows(EPCPageContext& Context, const BandColourTable& BandColours,
                       const BandRowLabels& Labels) {
    gPrint.GlobalPrintY = Context.ChartHeaderBottom + mm(4);
    Context.BandsTopY = gPrint.GlobalPrintY;
    for (Context.ArrowBand = 0; Context.ArrowBand < 7; ++Context.ArrowBand) {
        const auto band = static_cast<std::size_t>(Context.ArrowBand);
        const double y = gPrint.GlobalPrintY;
        // Each bar is 5.75 mm longer than the one above: A ends at 19 mm and G at 53.5 mm, inside
        // the 56.5 mm column.
        Context.BandRight = Context.ChartLeft + mm(19 + 5.75 * Context.ArrowBand);
        // The 0.005 inch is half the width of the chart pen, so the bar starts at the inner side
        // of the frame line and does not cover it.
        PrintFilledRect(QColor::fromRgb(BandColours[band]), Context.ChartLeft + 0.005, y,
                        Context.BandRight, y + Context.BandRowHeight);
        SetEpcFont(FontStyle::Bold, 7, Labels.White[band] ? QColor(Qt::white) : QColor(Qt::black));
        Context.WorkText = Labels.Text[band];
        PrintTextAt(Context.WorkText, -1, false, Context.ChartLeft + mm(2), y + mm(2));
        SetEpcFont(FontStyle::Bold, 14, Qt::white);
        PrintOutlinedTextAt(BandLetters[band].toString(), Context.BandRight - mm(6), y + mm(0.1),
                            Qt::white, 2);
        SetEpcFont(FontStyle::Bold, 14, Qt::black);
        gPrint.GlobalPrintY += Context.BandRowHeight + Context.BandRowGap;
    }
    // Takes off the gap the loop added after the last bar.
    Context.BandsEndY = gPrint.GlobalPrintY - Context.BandRowGap;
}

void DrawChartCountryStrip(EPCPageContext& Context, const QString& Country) {
    DrawChartCountryStrip(Context, Country, EUDirectiveLine.toString(),
                          EUDirectiveNumber.toString(), false);
}

// The directive text either starts 54 mm from the chart's left edge or, right aligned, ends at 70
// mm, 2 mm short of the flag. The alignment goes back to Left afterwards in both cases.
void DrawChartCountryStrip(EPCPageContext& Context, const QString& Country,
                           const QString& DirectiveLine, const QString& DirectiveNumber,
                           bool RightAligned) {
    SetEpcFont(FontStyle::Bold, 13);
    PrintTextAt(Country, -1, false, Context.ChartLeft + mm(2), Context.ChartBandsBottom + mm(1.5));
    SetEpcFont(FontStyles(), 8);
    const double directiveX = Context.ChartLeft + mm(RightAligned ? 70 : 54);
    if (RightAligned)
        SetEpcTextAlignment(TextAlignment::Right);
    PrintTextAt(DirectiveLine, -1, false, directiveX, Context.ChartBandsBottom + mm(1));
    PrintTextAt(DirectiveNumber, -1, false, directiveX, Context.ChartBandsBottom + mm(4.5));
    SetEpcTextAlignment(TextAlignment::Left);
    // The flag is 9.5 mm wide and keeps 0.5 mm from the top and bottom of the 8 mm strip. Its
    // place is recorded before the early return, so it is known in a measuring run as well.
    Context.LogoRect =
        PixelRect{pixelsOf(Context.ChartLeft + mm(72), gPrint.GlobalPixelsPerInchX),
                  pixelsOf(Context.ChartBandsBottom + mm(0.5), gPrint.GlobalPixelsPerInchY),
                  pixelsOf(Context.ChartLeft + mm(81.5), gPrint.GlobalPixelsPerInchX),
                  pixelsOf(Context.ChartBottom - mm(0.5), gPrint.GlobalPixelsPerInchY)};
    PrintDevice* device = gPrint.GlobalPrintCanvas;
    if (device == nullptr || gPrint.GlobalMeasureOnly)
        return;
    const QImage& flag = GlobalImagesDlg().EULogoImage();
    if (!flag.isNull())
        device->stretchDraw(Context.LogoRect, flag);
}
