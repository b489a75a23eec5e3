/*
 * Draws the first certificate page by placing its sections at fixed page positions, so the order
 * of the steps is not the order down the page: the banner near the foot is printed before the
 * charts. Lengths are given in millimetres and turned into inches, and texts are shrunk where the
 * wording may be too long for its space. The steps share the current font, the text alignment,
 * gPrint.GlobalLineHeight and the cursor and chart fields of the page context, so a step sets what
 * it needs before it prints. Both charts go through one template, with the differing extreme
 * captions passed in as a callable.
 */
#include "printing/epc/EpcCertificatePage.h"

#include "core/Common.h"
#include "core/print/PrintCanvas.h"
#include "core/print/PrintState.h"
#include "core/seams/Clock.h"
#include "epc/EpcSettings.h"
#include "printing/epc/EpcPageElements.h"
#include "printing/epc/EpcPageTexts.h"
#include "printing/epc/EpcPictures.h"
#include "printing/sapreport/SapReportState.h"
#include "sapmodel/IntegerConversions.h"
#include "sapmodel/lookups/SapBilingualTexts.h"

#include <QDate>
#include <QLocale>
#include <cmath>

namespace {

// Used for distances such as widths and offsets; positions on the page itself go through EpcX and
// EpcY.
double certMM(double millimetres) {
    return MMToInches(millimetres);
}

// The band labels of a chart: "(92 plus)" for A, the band's range for the others; white on
// the bands of White.
BandRowLabels certBandLabels(std::initializer_list<int> White) {
    // Bands are indexed from 0 for A to 6 for G, in the captions and in White alike, so {4, 5, 6}
    // makes E, F and G white. An index outside 0 to 6 would write past the label array.
    BandRowLabels labels;
    for (int band = 0; band < 7; ++band)
        labels.Text[static_cast<std::size_t>(band)] =
            band == 0 ? EPCBandAPlusFormat.toString().arg(BandLowerLimit(0))
                      : BandRangeLabel(BandLowerLimit(band), BandUpperLimit(band));
    for (const int band : White)
        labels.White[static_cast<std::size_t>(band)] = true;
    return labels;
}

// What differs between the two charts apart from the extreme captions. Colours is a reference, so
// the table has to outlive the object; the labels are held by value because they are built for the
// call.
struct ChartTexts {
    const BandColourTable& Colours;
    BandRowLabels Labels;
    double Current;
    double Potential;
};

// One rating chart with its left edge at Left: lines, captions, band rows, the two arrows and
// the country strip. The caller prints the extremes (Extremes) between lines and bands.
template <class Extremes>
void drawCertChart(EPCPageContext& Context, double Left, double Top, const ChartTexts& Chart,
                   int Language, Extremes&& PrintExtremes) {
    // The columns and rows are worked out in the context first, because the lines, arrows and
    // country strip drawn afterwards depend on that geometry.
    SetChartColumns(Context, Left);
    SetChartRows(Context, Top);
    SetChartPen();
    DrawChartLines(Context);
    SetEpcFont(FontStyle::Bold, 7);
    // Language -1 goes with text that is already in its final wording, here translated just
    // before, so that it is not split into an English and a Welsh half again.
    PrintTextAt(TranslateToWelsh(QStringLiteral("Current"), false, Language), -1, false,
                Left + certMM(58.5), Top + certMM(1));
    PrintTextAt(TranslateToWelsh(QStringLiteral("Potential"), false, Language), -1, false,
                Left + certMM(71), Top + certMM(1));
    SetEpcFont(FontStyle::Bold | FontStyle::Italic, 6);
    // The callable gets the left edge and the heights of the upper and lower caption. It inherits
    // the 6 point bold italic font set here, so it need not choose one for plain text.
    PrintExtremes(Left + certMM(1.5), Top + certMM(5.5), Top + certMM(58));
    // Row height and gap must be in the context before the band rows and arrows are drawn. One
    // band takes 6 + 1.05 = 7.05 mm, so the seven bands take about 49 mm between the two captions.
    Context.BandRowHeight = certMM(6);
    Context.BandRowGap = certMM(1.05);
    DrawChartBandRows(Context, Chart.Colours, Chart.Labels);
    // The arrow is placed by the rounded rating, the same rounding as the number printed in it, so
    // the two cannot disagree at a band limit. The current arrow lies between the two column
    // edges, the potential one between the second edge and the chart's right side.
    DrawRatingArrow(RoundNonNegative(Chart.Current), RoundNonNegativeStr(Chart.Current),
                    Chart.Colours, Context.CurrentColumnX, Context.PotentialColumnX, 0,
                    Context.BandRowHeight, Context);
    DrawRatingArrow(RoundNonNegative(Chart.Potential), RoundNonNegativeStr(Chart.Potential),
                    Chart.Colours, Context.PotentialColumnX, Context.ChartRight, 0,
                    Context.BandRowHeight, Context);
    DrawChartCountryStrip(Context, SelectPrintField(EPCCountryStrip.toString(), Language),
                          SelectPrintField(EPCDirectiveLine.toString(), Language),
                          SelectPrintField(EPCDirectiveNumber.toString(), Language), true);
}

// Steps by the global line height, which the caller must have measured for the font in use. Y is
// left one line below the last text, so the caller can carry on from there.
void printCertLines(const auto& Lines, int Language, double X, double& Y) {
    for (const QStringView line : Lines) {
        PrintTextAt(line.toString(), Language, false, X, Y);
        Y += gPrint.GlobalLineHeight;
    }
}

// The largest point size from Size down to 5 at which Width(size) stays within Room: the Welsh
// wording is longer than the English and would otherwise run past its bar or into the next
// column.
template <class Measure> int fittedSize(int Size, double Room, Measure&& Width) {
    // Tries one point size at a time and stops at 5 even if the text is still too wide. A Size of
    // 5 or less comes back unchanged without measuring. Width is called with descending sizes and
    // may change the font as it measures.
    int size = Size;
    while (size > 5 && Width(size) > Room)
        --size;
    return size;
}

// Arial of the style and colour at the largest size up to Size that fits the text into Room.
int fitText(FontStyles Style, int Size, const QColor& Colour, const QString& Text, double Room) {
    // Measuring sets the font, and callers print straight afterwards without setting it again, so
    // the style and colour passed here are also those of the printed text.
    return fittedSize(Size, Room, [&](int size) {
        SetEpcFont(Style, size, Colour);
        return TextWidthInches(Text);
    });
}

} // namespace

void DrawEPCCertificatePage(EPCPageContext& Context, const EPCPageArguments& Page) {
    const EPCRecord& record = Context.Record;
    const int language = record.EPCLanguage_id;
    const bool sap2005 = Context.Family == EpcFamily::Sap2005;
    // Language 1 is Welsh throughout this page.
    const bool welsh = language == 1;
    const bool omitCostRating = gSapReport.Sections.checked(SectionBox::OmitCostRatingCB);
    const QColor title = QColor::fromRgb(EPCTitleColour);

    // 1. The height of a line of Arial 11 and the content's edges.
    SetEpcFont(FontStyles(), 11);
    // Measured while Arial 11 is the current font. Several positions below add h or 2 * h to a
    // fixed millimetre position, so a change of this font moves the banner, bars, explanation,
    // charts and table together.
    const double h = TextHeightInches(QStringLiteral("Xy"));
    Context.LeftX = EpcX(15);
    Context.ContentWidth = gPrint.GlobalPageWidthInches - certMM(30);
    const double x0 = Context.LeftX;
    // A copy of the full width is kept because Context.ContentWidth is narrowed to one chart
    // column further down.
    const double width = Context.ContentWidth;
    SetEpcTextAlignment(TextAlignment::Left);

    // 2. The title bar.
    SetEpcFont(FontStyles(), 16, Qt::white);
    double y = EpcY(18);
    PrintFilledRect(title, x0, y, x0 + width, y + certMM(17));
    PrintTextAt(EPCCertificateTitle.toString(), language, false, x0 + certMM(2), y + certMM(2));
    StretchEpcPicture(Context, GlobalImagesDlg().SAPCrownLogo(), x0 + certMM(156), y,
                      x0 + width - certMM(1), y + certMM(16));

    // 3. The advice banner.
    SetEpcFont(FontStyles(), 9, Qt::white);
    y = EpcY(250) + h;
    PrintFilledRect(title, x0, y, x0 + width, y + certMM(25));
    const auto& banner = sap2005 ? EPCAdviceBanner2005 : EPCAdviceBanner2012;
    // One offset per banner line, so neither family's banner may have more than three lines.
    const double bannerOffsets[] = {5, 9, 14};
    // The text starts 25 mm in, to the right of the logo, which leaves 1 mm free at the right end
    // of the bar.
    const double bannerRoom = width - certMM(26);
    for (std::size_t i = 0; i < banner.size(); ++i) {
        const QString line = SelectPrintField(banner[i].toString(), language);
        fitText(FontStyles(), 9, Qt::white, line, bannerRoom);
        PrintTextAt(line, -1, false, x0 + certMM(25), y + certMM(bannerOffsets[i]));
    }
    // The last line: a run of texts in two sizes, made smaller together when too long.
    const QString call = SelectPrintField(EPCAdviceCall.toString(), language);
    const QString orVisit = SelectPrintField(EPCAdviceOrVisit.toString(), language);
    // Adds up the four pieces in the fonts they are printed in, all reduced by the same number of
    // points. It changes the current font and gives no colour, so the fonts are set again in white
    // before printing.
    const auto runWidth = [&](int shrink) {
        SetEpcFont(FontStyles(), 9 - shrink);
        double w = TextWidthInches(call);
        SetEpcFont(FontStyle::Bold, 10 - shrink);
        w += TextWidthInches(EPCAdviceTelephone.toString()) +
             TextWidthInches(gEpc.EPCAdviceWebAddress);
        SetEpcFont(FontStyles(), 10 - shrink);
        return w + TextWidthInches(orVisit);
    };
    // The fit runs on the smaller of the two sizes. If 7 is the first that fits, shrink is 2 and
    // the run prints in 7 and 8 points; the limit of 5 allows a shrink of at most 4.
    const int shrink = 9 - fittedSize(9, bannerRoom, [&](int size) { return runWidth(9 - size); });
    // The pieces share CurX as their running position, so they must be printed in the order in
    // which they are to be read.
    Context.CurX = x0 + certMM(25);
    const double runY = y + certMM(18);
    SetEpcFont(FontStyles(), 9 - shrink, Qt::white);
    PrintTextAdvance(Context.CurX, call, -1, runY);
    SetEpcFont(FontStyle::Bold, 10 - shrink, Qt::white);
    PrintTextAdvance(Context.CurX, EPCAdviceTelephone.toString(), -1, runY);
    SetEpcFont(FontStyles(), 10 - shrink, Qt::white);
    PrintTextAdvance(Context.CurX, orVisit, -1, runY);
    SetEpcFont(FontStyle::Bold, 10 - shrink, Qt::white);
    PrintTextAdvance(Context.CurX, gEpc.EPCAdviceWebAddress, -1, runY);
    StretchEpcPicture(Context, GlobalImagesDlg().EnergySavingLogo(), x0 + certMM(2), y + certMM(1),
                      x0 + certMM(23), y + certMM(24));

    // 4. The estimated energy use bar.
    SetEpcFont(FontStyles(), 12, Qt::white);
    y = EpcY(169) + 2 * h;
    PrintFilledRect(title, x0, y, x0 + width, y + certMM(7));
    const QString bar = SelectPrintField(EPCEnergyUseBar.toString(), language) +
                        SelectPrintField(EPCEnergyUseBarEnd.toString(), language);
    // The measured text is the two halves without the subscript 2 that goes between them. The room
    // ends 4 mm short of the bar's right edge when counted from the 2 mm indent, which leaves
    // space for that digit.
    const int barSize = fitText(FontStyles(), 12, Qt::white, bar, width - certMM(6));
    double x = x0 + certMM(2);
    // The subscript keeps its proportion to the text in whole points: 12 gives 7, and 10 gives 70
    // / 12, which is cut to 5.
    PrintTextWithCO2(EPCEnergyUseBar.toString(), EPCEnergyUseBarEnd.toString(), barSize, language,
                     7 * barSize / 12, y + certMM(1), x);

    // 5. The heading bars of both charts, drawn also when the first chart is left out.
    const double headingY = EpcY(70) + 2 * h;
    // From here the content width means one chart column of 83 mm. The two columns start at 0 and
    // 93 mm, with 10 mm between them.
    Context.ContentWidth = certMM(83);
    SetEpcFont(FontStyles(), 12, Qt::white);
    const QColor heading = QColor::fromRgb(EPCHeadingColour);
    PrintFilledRect(heading, x0, headingY, x0 + certMM(83), headingY + certMM(6.5));
    PrintTextAt(EPCChartEnergyHeading.toString(), language, false, x0 + certMM(2),
                headingY + certMM(0.5));
    PrintFilledRect(heading, x0 + certMM(93), headingY, x0 + certMM(176), headingY + certMM(6.5));
    x = x0 + certMM(95);
    PrintTextWithCO2(EPCChartEnvironmentalHeading.toString(),
                     EPCChartEnvironmentalHeadingEnd.toString(), 12, language, 7,
                     headingY + certMM(0.5), x);
    SetEpcFont(FontStyles(), 11);
    // The address and the certificate details both step by this height, so their lines stay level
    // with each other.
    gPrint.GlobalLineHeight = TextHeightInches(QStringLiteral("Xy"));

    // 6. The address, empty lines left out.
    y = EpcY(36);
    for (const QString& line : record.BuildingProjectStrs) {
        if (line.isEmpty())
            continue;
        PrintTextAt(line, -1, false, x0, y);
        y += gPrint.GlobalLineHeight;
    }

    // 7 and 8. The labels and their values; the SAP 2005 English page has no type of
    // assessment.
    const bool showAssessmentType = !sap2005 || welsh;
    // The C locale gives English month names whatever the machine's settings, which is the wording
    // the translation starts from.
    const QString today = QLocale::c().toString(Today(), QStringLiteral("d MMMM yyyy"));
    // In the order of EPCCertificateLabels and read by the same index, so a label added, removed
    // or moved needs the same change here. Entry 4 is the type of assessment, which the loop tests
    // by number.
    const QString values[] = {
        TranslateToWelsh(record.HouseType, false, language),
        TranslateToWelsh(record.BuildingProjectDate, true, language),
        TranslateToWelsh(today, true, language),
        record.EPCReferenceNumber,
        SelectPrintField(EPCAssessmentType.toString(), language),
        FormatEpcValue(PEAFloorAreaFormat, record.TotalFloorArea),
    };
    double labelY = EpcY(36);
    for (std::size_t i = 0; i < EPCCertificateLabels.size(); ++i) {
        // Skipped before labelY moves on, so no gap is left: on an English SAP 2005 page the floor
        // area takes the fifth line.
        if (i == 4 && !showAssessmentType)
            continue;
        const QString label = SelectPrintField(EPCCertificateLabels[i].toString(), language);
        // The label column runs from 75 mm to the values at 130 mm, so 54 mm keeps 1 mm clear
        // between them. A shrunk label still takes a full 11 point line.
        fitText(FontStyles(), 11, Qt::black, label, certMM(54));
        PrintTextAt(label, -1, false, x0 + certMM(75), labelY);
        // The fit may have left a smaller font, and the value is printed at full size.
        SetEpcFont(FontStyles(), 11);
        PrintTextAt(values[i], i == 0 ? language : -1, i == 0, x0 + certMM(130), labelY);
        labelY += gPrint.GlobalLineHeight;
    }

    // 9. The explanation; its third line has only a Welsh half.
    Context.CurX = x0;
    y = EpcY(60) + h;
    SetEpcFont(FontStyles(), 11);
    gPrint.GlobalLineHeight = TextHeightInches(QStringLiteral("Xy"));
    PrintTextAt(EPCExplanationLine1.toString(), language, false, x0, y);
    for (std::size_t i = 0; i < 2; ++i) {
        y += gPrint.GlobalLineHeight;
        x = x0;
        // The texts lie in pairs, before and after the subscript: entries 0 and 1 make the first
        // line, 2 and 3 the second. x starts at the left edge again for each.
        PrintTextWithCO2(EPCExplanationCOLines[2 * i].toString(),
                         EPCExplanationCOLines[2 * i + 1].toString(), 11, language, 5, y, x);
    }

    // Shared by both charts so that they and their descriptions stay level. The charts begin 7.5
    // mm below the top of the heading bars, which are 6.5 mm high, so 1 mm stays free.
    const double chartTop = EpcY(77.5) + 2 * h;
    const double descriptionTop = EpcY(149) + 2 * h;
    // 10. The energy efficiency chart.
    if (!omitCostRating) {
        drawCertChart(Context, x0, chartTop,
                      {EnergyEfficiencyBandColours, certBandLabels({0, 1}), record.BaseSAPValue,
                       record.ImprovedSAPValue_101},
                      language, [language](double X, double Top, double Bottom) {
                          PrintTextAt(EPCVeryEnergyEfficient.toString(), language, false, X, Top);
                          PrintTextAt(EPCNotEnergyEfficient.toString(), language, false, X, Bottom);
                      });
        // The chart leaves its small caption font behind, so the font and the line height are set
        // again before the description.
        SetEpcFont(FontStyles(), 11);
        gPrint.GlobalLineHeight = TextHeightInches(QStringLiteral("Xyg"));
        Context.CurX = Context.ChartLeft;
        Context.CurY = descriptionTop;
        printCertLines(EPCEnergyEfficiencyDescription, language, Context.CurX, Context.CurY);
    }

    // 11. The environmental impact chart.
    Context.ContentWidth = certMM(83);
    // With the first chart left out, an 83 mm column at 47 mm ends at 130 mm, close to the middle
    // of the 176 mm that the two columns span.
    drawCertChart(Context, x0 + certMM(omitCostRating ? 47 : 93), chartTop,
                  {EnvironmentalImpactBandColours,
                   sap2005 ? certBandLabels({5, 6}) : certBandLabels({4, 5, 6}), record.BaseEIValue,
                   record.ImprovedEIValue_101},
                  language, [language](double X, double Top, double Bottom) {
                      // A separate position variable, put back to X for the second caption so that
                      // both start at the same left edge.
                      double at = X;
                      PrintTextWithCO2(EPCVeryEnvironmentallyFriendly.toString(),
                                       EPCVeryEnvironmentallyFriendlyEnd.toString(), 6, language, 3,
                                       Top, at);
                      at = X;
                      PrintTextWithCO2(EPCNotEnvironmentallyFriendly.toString(),
                                       EPCNotEnvironmentallyFriendlyEnd.toString(), 6, language, 3,
                                       Bottom, at);
                  });
    SetEpcFont(FontStyles(), 11);
    gPrint.GlobalLineHeight = TextHeightInches(QStringLiteral("Xyg"));
    // Taken from the chart just drawn, so the description stays under it whether it stands at 93
    // or at 47 mm.
    Context.CurX = Context.ChartLeft;
    Context.CurY = descriptionTop;
    printCertLines(EPCEnvironmentalDescriptionStart, language, Context.CurX, Context.CurY);
    x = Context.CurX;
    // Continues on the line where printCertLines left CurY. This line is printed apart from the
    // others because it carries a subscript, so CurY has to be moved on by hand before the last
    // line.
    PrintTextWithCO2(EPCEnvironmentalDescriptionCO.toString(),
                     EPCEnvironmentalDescriptionCOEnd.toString(), 11, language, 6, Context.CurY, x);
    Context.CurY += gPrint.GlobalLineHeight;
    PrintTextAt(EPCEnvironmentalDescriptionLast.toString(), language, false, Context.CurX,
                Context.CurY);

    // 12. The energy and cost table.
    Context.CurY = EpcY(178) + 2 * h;
    DrawEnergyCostTable(record, false, Context);
    // One of the four measures being worthwhile is enough. The remark has a fixed place on the
    // page and does not follow the end of the table.
    if (sap2005 &&
        (record.LEL_UsefullImprovement_101 || record.SolarWaterHeatingUsefullImprovement_102 ||
         record.PhotovoltaicsUsefullImprovement_103 || record.WindTurbineUsefullImprovement_104)) {
        Context.CurX = x0;
        SetEpcFont(FontStyles(), 10);
        gPrint.GlobalLineHeight = TextHeightInches(QStringLiteral("Xy"));
        PrintTextAt(EPCPotentialRemark.toString(), language, false, x0, EpcY(240) + h);
    }

    // 13. The page number.
    SetEpcFont(FontStyles(), 9);
    SetEpcTextAlignment(TextAlignment::Right);
    // The number of pages is the one value filled in. With right alignment the x given is where
    // the text ends.
    PrintTextAt(TranslateToWelsh(EPCPageOfFormat.toString().arg(Page.Count), true, language), -1,
                false, x0 + Context.ContentWidth, EpcY(280));
    // The alignment outlives this function, so it is put back to left for whatever is printed
    // next.
    SetEpcTextAlignment(TextAlignment::Left);
}
