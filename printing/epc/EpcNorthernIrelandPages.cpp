/*
 * Draws the first three pages of the Northern Irish certificate from the record and family in the
 * context, at millimetre positions turned into inches. Each page routine first sets the content
 * edges in the shared context, because the title bars, chart, paragraphs and footer read them
 * there. The certificate and environment pages share one chart template, which fills the chart
 * fields of the context before it calls DrawRatingArrow, which places its arrow from them. Font,
 * pen, alignment and print position are state of the canvas and of gPrint that outlasts a call, so
 * a step has to set what it needs before it draws or measures.
 */
#include "printing/epc/EpcNorthernIrelandPages.h"

#include "core/Common.h"
#include "core/print/PrintCanvas.h"
#include "core/print/PrintState.h"
#include "core/seams/Clock.h"
#include "epc/EpcSettings.h"
#include "printing/epc/EpcPageElements.h"
#include "printing/epc/EpcPageTexts.h"
#include "sapmodel/IntegerConversions.h"
#include "sapmodel/lookups/SapBilingualTexts.h"

#include <QDate>
#include <QLocale>
#include <algorithm>

namespace {

double mm(double millimetres) {
    return MMToInches(millimetres);
}

QString todayText() {
    // The C locale keeps the month names English on a machine set to another language.
    return QLocale::c().toString(Today(), QStringLiteral("d MMMM yyyy"));
}

// Measures in the font that is set at the moment, so the caller sets its font first. The result
// also goes into gPrint.GlobalLineHeight, where the shared drawing code finds it.
double lineHeight() {
    gPrint.GlobalLineHeight = TextHeightInches(QStringLiteral("Xy"));
    return gPrint.GlobalLineHeight;
}

// Leaves 15 mm on either side: a 210 mm sheet keeps 180 mm. The left edge is a position and loses
// the printer's offset; the width is a length and does not.
void setEdges(EPCPageContext& Context) {
    Context.LeftX = EpcX(15);
    Context.ContentWidth = gPrint.GlobalPageWidthInches - mm(30);
}

// Needs the edges from setEdges. The filled rectangle changes the pen, so rules drawn after a bar
// need SetChartPen first.
void titleBar(const EPCPageContext& Context, double Top, double Bottom) {
    PrintFilledRect(QColor::fromRgb(EPCTitleColour), Context.LeftX, Top,
                    Context.LeftX + Context.ContentWidth, Bottom);
}

// The text of a band row: "92 plus" for A, the range of the others.
QString bandText(int Band) {
    // The best band is printed open ended, with its lower limit only.
    if (Band == 0)
        return NIBandAPlusFormat.toString().arg(BandLowerLimit(0));
    // Neighbouring bands meet without overlap: B ends at 91, one below the 92 that opens A.
    return NIBandRangeFormat.toString().arg(BandLowerLimit(Band)).arg(BandUpperLimit(Band));
}

// The rating chart of the Northern Irish pages from ChartTop: 2 mm in from the left edge, a
// 77 mm band column and 18 mm "Current" and "Potential" columns, a 6 mm heading row and 103 mm
// of band rows 10.6 mm high and 2.4 mm apart with their range and letter in outlined white, and
// the current and potential arrows 7 mm high. Extremes prints the captions at the top and the
// bottom of the band column (x, top line, bottom line).
template <class Extremes>
void drawChart(EPCPageContext& Context, double ChartTop, const BandColourTable& Colours,
               double Current, double Potential, Extremes&& PrintExtremes) {
    // These wider columns replace the measures the context describes for the common chart: 77 + 18
    // + 18 mm make 113 mm, so ChartRight lies 115 mm from LeftX.
    Context.ChartLeft = Context.LeftX + mm(2);
    Context.BandColumnWidth = mm(77);
    Context.CurrentColumnWidth = mm(18);
    Context.PotentialColumnWidth = mm(18);
    Context.CurrentColumnX = Context.ChartLeft + Context.BandColumnWidth;
    Context.PotentialColumnX = Context.CurrentColumnX + Context.CurrentColumnWidth;
    Context.ChartRight = Context.PotentialColumnX + Context.PotentialColumnWidth;
    // Black lines whatever pen the drawing before left.
    SetChartPen();
    Context.ChartTop = ChartTop;
    Context.ChartHeaderBottom = ChartTop + mm(6);
    Context.ChartBandsBottom = Context.ChartHeaderBottom + mm(103);
    // There is no country strip under this chart, so its bottom is the bottom of the band rows and
    // the inner and outer uprights end on the same line.
    Context.ChartBottom = Context.ChartBandsBottom;
    for (const double y : {Context.ChartTop, Context.ChartHeaderBottom, Context.ChartBandsBottom})
        PrintLine(Context.ChartLeft, y, Context.ChartRight, y);
    for (const double x : {Context.ChartLeft, Context.ChartRight})
        PrintLine(x, Context.ChartTop, x, Context.ChartBottom);
    for (const double x : {Context.CurrentColumnX, Context.PotentialColumnX})
        PrintLine(x, Context.ChartTop, x, Context.ChartBandsBottom);

    SetEpcFont(FontStyle::Bold, 8);
    PrintTextAt(EnergyCostCurrentHeading.toString(), -1, false, Context.CurrentColumnX + mm(3),
                ChartTop + mm(1));
    PrintTextAt(EnergyCostPotentialHeading.toString(), -1, false,
                Context.PotentialColumnX + mm(2.5), ChartTop + mm(1));
    // The captions are left to the caller because their font differs between the two charts and
    // the environmental ones carry a CO2 subscript. The callback has to set its own font; the
    // heading font is still set here.
    PrintExtremes(Context.ChartLeft + mm(2), Context.ChartHeaderBottom + mm(2),
                  Context.ChartBandsBottom - mm(5));

    // Seven rows of 10.6 mm and six gaps of 2.4 mm take 88.6 mm. Starting 7 mm below the heading
    // row they end at 95.6 mm, just above the bottom caption at 98 mm, so a change of row height
    // or gap has to be checked against the 103 mm of the column.
    gPrint.GlobalPrintY = Context.ChartHeaderBottom + mm(7);
    Context.BandsTopY = gPrint.GlobalPrintY;
    Context.BandRowHeight = mm(10.6);
    Context.BandRowGap = mm(2.4);
    for (int band = 0; band < 7; ++band) {
        const double y = gPrint.GlobalPrintY;
        // The bars grow by 7 mm per band: A ends 32 mm from the chart's left edge and G at 74 mm,
        // still inside the 77 mm column.
        Context.BandRight = Context.ChartLeft + mm(32 + 7 * band);
        PrintFilledRect(QColor::fromRgb(Colours[static_cast<std::size_t>(band)]),
                        Context.ChartLeft + mm(1), y, Context.BandRight, y + Context.BandRowHeight);
        Context.WorkText = bandText(band);
        SetEpcFont(FontStyle::Bold, 14, Qt::white);
        PrintOutlinedTextAt(Context.WorkText, Context.ChartLeft + mm(10), y + mm(3.5), Qt::white,
                            2);
        SetEpcFont(FontStyle::Bold, 24, Qt::white);
        PrintOutlinedTextAt(BandLetters[static_cast<std::size_t>(band)].toString(),
                            Context.ChartLeft + mm(2), y + mm(0.5), Qt::white, 2);
        SetEpcFont(FontStyle::Bold, 24);
        // Counted from the row's own top y, so nothing the drawing calls do to GlobalPrintY can
        // shift the next row.
        gPrint.GlobalPrintY = y + Context.BandRowHeight + Context.BandRowGap;
    }
    // The loop ends one gap below the last bar, which is taken off here. This has to come before
    // the arrows, since each DrawRatingArrow moves GlobalPrintY on by another row.
    Context.BandsEndY = gPrint.GlobalPrintY - Context.BandRowGap;

    // A fixed centre of 0 lets the rating place the arrow beside its band, from the BandsTopY,
    // BandRowHeight and BandRowGap set above. The left and right limits are the column's edges.
    DrawRatingArrow(RoundNonNegative(Current), RoundNonNegativeStr(Current), Colours,
                    Context.CurrentColumnX, Context.PotentialColumnX, 0, mm(7), Context);
    DrawRatingArrow(RoundNonNegative(Potential), RoundNonNegativeStr(Potential), Colours,
                    Context.PotentialColumnX, Context.ChartRight, 0, mm(7), Context);
}

// Prints a paragraph at a fixed height. PrintWrappedText moves the local y on, and that end
// position is dropped: a longer text does not push the next one down, so the Top values must leave
// room for the lines above them.
void wrapped(EPCPageContext& Context, const QString& Text, double Top) {
    Context.WorkText = Text;
    double y = EpcY(Top);
    PrintWrappedText(y, Context.WorkText, true, Context.LeftX, Context.ContentWidth, {});
}

} // namespace

void DrawEPCNICertificatePage(EPCPageContext& Context, const EPCPageArguments& Page) {
    const EPCRecord& record = Context.Record;
    const int language = record.EPCLanguage_id;
    const bool sap2005 = Context.Family == EpcFamily::Sap2005;
    setEdges(Context);
    const double l = Context.LeftX;
    const double w = Context.ContentWidth;

    // 1. The title bar.
    SetEpcTextAlignment(TextAlignment::Left);
    SetEpcFont(FontStyles(), 16, Qt::white);
    titleBar(Context, EpcY(18), EpcY(35));
    PrintTextAt(NITitle.toString(), -1, false, l + mm(2), EpcY(24));
    SetEpcTextAlignment(TextAlignment::Right);
    PrintTextAt(NICountry.toString(), -1, false, l + w - mm(2), EpcY(24));
    SetEpcTextAlignment(TextAlignment::Left);

    // 2 and 3. The address, empty lines left out.
    SetEpcFont(FontStyles(), 11);
    // Taken at size 11, the size of the address, the details and their labels, which all step by
    // this one height and so stay level with each other.
    double lh = lineHeight();
    double y = EpcY(36);
    // A skipped line takes no height, so the lines after it close up.
    for (const QString& line : record.BuildingProjectStrs) {
        if (line.isEmpty())
            continue;
        PrintTextAt(line, -1, false, l, y);
        y += lh;
    }

    // 4. The details' values; the employer address wraps, at least two lines tall.
    const QString values[] = {record.BuildingProjectDate, todayText(),
                              record.EPCReferenceNumber,  gEpc.AssessorSchemeName,
                              AssessorFullName(),         gEpc.AssessorAccrediationNumber,
                              gEpc.AssessorCompanyName};
    Context.CurX = l + mm(115);
    y = EpcY(36);
    for (const QString& value : values) {
        PrintTextAt(value, -1, false, Context.CurX, y);
        y += lh;
    }
    const double addressTop = y;
    Context.WorkText = AssessorCompanyAddressText();
    double overflow = 0;
    if (Context.WorkText.isEmpty()) {
        y += 2 * lh;
    } else {
        PrintWrappedText(y, Context.WorkText, true, Context.CurX, w - mm(110), {});
        // Only the height beyond the two reserved lines counts. An address of three lines moves y
        // by 3 lh and gives an overflow of one lh; one or two lines give 0.
        overflow = std::max(0.0, (y - addressTop) - 2 * lh);
        // A single line is filled up to two, so the disclosure never moves above its label. The
        // limit is 1.9 and not 2 so that a small rounding difference in a two line address does
        // not add a third line.
        if (Over(y - addressTop, lh) < 1.9)
            y += lh;
    }
    PrintTextAt(BilingualRowText(language, record.EPCRecordAssessorCompanyRelatedPartDisclosure),
                -1, false, Context.CurX, y);

    // 5. The labels, the last level with its value.
    y = EpcY(36);
    for (std::size_t i = 0; i < NIDetailLabels.size(); ++i) {
        PrintTextAt(NIDetailLabels[i].toString(), -1, false, l + mm(53), y);
        y += lh;
        // Label 7 belongs to the employer address, so the next label skips the second reserved
        // line and the overflow. With a three line address label 8 lands at 8 + 1 + 1 = 10 lines,
        // the line where the disclosure was printed (7 + 3).
        if (i == 7)
            y += lh + overflow;
    }

    // 6 to 10. The energy efficiency rating.
    const double e = overflow;
    SetEpcFont(FontStyles(), 12, Qt::white);
    const double ratingTop = EpcY(83) + e;
    titleBar(Context, ratingTop, ratingTop + mm(6.5));
    PrintTextAt(EnergyEfficiencyChartHeading.toString(), -1, false, l + mm(2), ratingTop + mm(1));
    SetEpcFont(FontStyles(), 11);
    // The chart and the arrows change the font, but lh keeps this size 11 height: the technical
    // labels and values below, and the smaller benchmark and explanation lines, all step by it.
    lh = lineHeight();
    drawChart(Context, EpcY(94) + e, EnergyEfficiencyBandColours, record.BaseSAPValue,
              record.ImprovedSAPValue_101, [](double X, double Top, double Bottom) {
                  SetEpcFont(FontStyle::Bold | FontStyle::Italic, 8);
                  PrintTextAt(VeryEnergyEfficient.toString(), -1, false, X, Top);
                  PrintTextAt(NotEnergyEfficient.toString(), -1, false, X, Bottom);
              });

    // 11. The technical information and benchmarks bars.
    const double t = EpcY(210) + e;
    const QColor title = QColor::fromRgb(EPCTitleColour);
    PrintFilledRect(title, l, t, l + mm(116), t + mm(7));
    PrintFilledRect(title, l + mm(128), t, gPrint.GlobalPageWidthInches - mm(15), t + mm(7));
    SetEpcFont(FontStyles(), 12, Qt::white);
    PrintTextAt(NITechnicalTitle.toString(), -1, false, l + mm(2), t + mm(1));
    PrintTextAt(NIBenchmarksTitle.toString(), -1, false, l + mm(130), t + mm(1));

    // 12. The technical labels.
    SetEpcFont(FontStyle::Bold, 11);
    // Labels and values are printed in two separate passes that start at t + 10 mm and step by lh.
    // They are paired by order alone, so a new label needs its value at the same place in the
    // technical array.
    y = t + mm(10);
    for (const QStringView label : NITechnicalLabels) {
        PrintTextAt(label.toString(), -1, false, l, y);
        y += lh;
    }
    double x = l;
    PrintTextWithCO2(NIEmissionsLabel.toString(), NIEmissionsLabelEnd.toString(), 11, -1, 5, y, x);
    y += lh;
    PrintTextAt(NIDwellingTypeLabel.toString(), -1, false, l, y);

    // 13. The technical values.
    const double energyUse =
        sap2005 ? record.TotalPrimaryEnergyPerm2 : record.BaseTotalPrimaryEnergyPerm2;
    const double tonnes = sap2005 ? record.TonnesOfCO2PerYear : record.BaseTonnesOfCO2PerYear;
    const QString technical[] = {
        EPCTextInLanguage(record.Page3TableCol2Strs[4], language),
        FormatEpcValue(NIFloorAreaFormat, record.TotalFloorArea),
        FormatEpcValue(NIEnergyUseFormat, energyUse),
        FormatEpcValue(sap2005 ? NIEmissionsFormat2005 : NIEmissionsFormat2012,
                       Over(tonnes, record.TotalFloorArea) * 1000),
        record.HouseType};
    SetEpcFont(FontStyles(), 11);
    Context.CurX = l + mm(59);
    y = t + mm(10);
    for (const QString& value : technical) {
        PrintTextAt(value, -1, false, Context.CurX, y);
        y += lh;
    }

    // 14 and 15. The benchmarks, their arrows centred on fixed lines of the sheet.
    SetEpcFont(FontStyles(), 10);
    // Caption is a reference, so an entry has to be bound to a caption that outlives the array, as
    // the named constants here do. CaptionTop and Centre are millimetres from the top of the
    // sheet, before the shift e.
    const struct {
        const std::array<QStringView, 2>& Caption;
        double CaptionTop;
        double Centre;
        double Rating;
    } benchmarks[] = {
        {NITypicalCaption, 223, 226, record.NITypicalNewBuild},
        {NIAverageCaption, 234, 237, sap2005 ? 50.0 : 57.0},
    };
    for (const auto& benchmark : benchmarks) {
        // Set again for each benchmark, because DrawRatingArrow leaves its own bold size 15 font
        // behind.
        SetEpcFont(FontStyles(), 10);
        PrintTextAt(benchmark.Caption[0].toString(), -1, false, l + mm(131),
                    EpcY(benchmark.CaptionTop) + e);
        PrintTextAt(benchmark.Caption[1].toString(), -1, false, l + mm(131),
                    EpcY(benchmark.CaptionTop) + e + lh);
        // The centre above 0 overrides the place the rating would give; the rating still chooses
        // the band and with it the colour. The text is the rounded rating itself.
        DrawRatingArrow(RoundNonNegative(benchmark.Rating), RoundNonNegativeStr(benchmark.Rating),
                        EnergyEfficiencyBandColours, mm(177), mm(190), mm(benchmark.Centre) + e,
                        mm(7), Context);
    }

    // 16. The explanation.
    SetEpcFont(FontStyles(), 10);
    y = EpcY(249) + e;
    x = l;
    PrintTextWithCO2(NIExplanationCO.toString(), NIExplanationCOEnd.toString(), 10, -1, 4, y, x);
    for (const QStringView line : NIExplanation) {
        y += lh;
        PrintTextAt(line.toString(), -1, false, l, y);
    }

    // 17. The page number.
    SetEpcFont(FontStyles(), 9);
    // The alignment is still Right when the page ends, so a page drawn next has to set Left before
    // its first text, as the routines here do.
    SetEpcTextAlignment(TextAlignment::Right);
    PrintTextAt(NIPageFormat.toString().arg(Page.Page).arg(Page.Count), -1, false, l + w,
                EpcY(280));
}

void DrawEPCNIAboutDocumentPage(EPCPageContext& Context, const EPCPageArguments& Page) {
    const EPCRecord& record = Context.Record;
    const bool sap2005 = Context.Family == EpcFamily::Sap2005;
    setEdges(Context);
    const double l = Context.LeftX;

    // 1 to 5. The title bars.
    SetEpcTextAlignment(TextAlignment::Left);
    SetEpcFont(FontStyles(), 12, Qt::white);
    titleBar(Context, EpcY(31), EpcY(31) + mm(7));
    double x = l + mm(2);
    PrintTextWithCO2(NIEstimatesTitle.toString(), NIEstimatesTitleEnd.toString(), 12, -1, 7,
                     EpcY(32), x);
    // Each bar has its own top and height; the heading sits 1 mm below the top whatever the
    // height.
    for (const EpcHeadingBar& bar : NIAboutBars) {
        SetEpcFont(FontStyles(), 12, Qt::white);
        titleBar(Context, EpcY(bar.Top), EpcY(bar.Top) + mm(bar.Height));
        PrintTextAt(bar.Heading.toString(), -1, false, l + mm(2), EpcY(bar.Top + 1));
    }

    // 6 to 9. The estimates table and its explanation, in English.
    EPCRecord english = record;
    english.EPCLanguage_id = 0;
    // DrawEnergyCostTable reads the table's top from CurY. The table is 30 mm high, so a top at 45
    // mm ends at 75 mm and the paragraph follows at 78 mm; for SAP 2009/2012 the figures are 40,
    // 70 and 73.
    Context.CurY = EpcY(sap2005 ? 45 : 40);
    DrawEnergyCostTable(english, false, Context, EpcY(sap2005 ? 78 : 73));
    // The table writes ContentWidth in the shared context, so the edges are set anew for what
    // follows.
    setEdges(Context);

    // 10. The way to the potential rating, when a measure is worth taking.
    if (record.LEL_UsefullImprovement_101 || record.SolarWaterHeatingUsefullImprovement_102 ||
        record.PhotovoltaicsUsefullImprovement_103 || record.WindTurbineUsefullImprovement_104) {
        SetEpcFont(FontStyles(), 10);
        const double lh = lineHeight();
        // For SAP 2009/2012 CurY still stands on the last line of the table's paragraph, not below
        // it, so 1.5 lines leave half a line free. The SAP 2005 page uses a fixed place.
        const double y = sap2005 ? EpcY(105) : Context.CurY + 1.5 * lh;
        PrintTextAt(EPCPotentialRemark.toString(), 0, false, l, y);
    }

    // 11. The paragraphs, each at its own height.
    SetEpcFont(FontStyles(), 10);
    // Matched to NIAboutParagraphs by index, and the loop below runs to the size of that table: a
    // paragraph added there needs its text here, or the loop reads past this array. The first text
    // gets both values in one arg call, so a percent sign and digit in the scheme's name is not
    // taken for a placeholder.
    const QString texts[] = {
        NIAboutParagraphs[0].Text.toString().arg(
            gEpc.AssessorSchemeName, (sap2005 ? NIMethodology2005 : NIMethodology2012).toString()),
        NIAboutParagraphs[1].Text.toString().arg(gPrint.AssessorCompanyURL),
        NIAboutParagraphs[2].Text.toString().arg(
            (sap2005 ? NIAverageRating2005 : NIAverageRating2012).toString()),
        NIAboutParagraphs[3].Text.toString().arg(gEpc.EPCGovernmentWebAddress),
        NIAboutParagraphs[4].Text.toString()};
    for (std::size_t i = 0; i < NIAboutParagraphs.size(); ++i)
        wrapped(Context, texts[i], NIAboutParagraphs[i].Top);

    // 12 and 13. The advice banner with the energy saving picture.
    DrawAdviceBanner(Context, EpcY(250));

    // 14 to 16. Header and footer.
    DrawEpcHeaderAndFooter(Context, Page, NITitle.toString(), Context.Record.EPCReferenceNumber);
}

void DrawEPCNIEnvironmentPage(EPCPageContext& Context, const EPCPageArguments& Page) {
    const EPCRecord& record = Context.Record;
    const int language = record.EPCLanguage_id;
    setEdges(Context);
    const double l = Context.LeftX;
    const double w = Context.ContentWidth;

    // 1 and 2. The title bars.
    SetEpcTextAlignment(TextAlignment::Left);
    SetEpcFont(FontStyles(), 12, Qt::white);
    titleBar(Context, EpcY(30), EpcY(37.5));
    PrintTextAt(NIEnvironmentTitle.toString(), -1, false, l + mm(2), EpcY(31));
    titleBar(Context, EpcY(87.5), EpcY(94));
    double x = l + mm(2);
    PrintTextWithCO2(EnvironmentalImpactChartHeading.toString(),
                     EnvironmentalImpactChartHeadingEnd.toString(), 12, -1, 7, EpcY(88.5), x);

    // 3. The paragraphs.
    SetEpcFont(FontStyles(), 10);
    // These paragraphs hold no placeholders and go out as they stand.
    for (const NIParagraph& paragraph : NIEnvironmentParagraphs)
        wrapped(Context, paragraph.Text.toString(), paragraph.Top);

    // 4 to 7. The environmental impact chart.
    Context.CurY = EpcY(102);
    // The environmental ratings have a colour table of their own; the arrows take their colours
    // from it too.
    drawChart(Context, EpcY(102), EnvironmentalImpactBandColours, record.BaseEIValue,
              record.ImprovedEIValue_101, [](double X, double Top, double Bottom) {
                  SetEpcFont(FontStyle::Italic, 8);
                  // The CO2 helper gets a variable for its x, and it is set back to X before the
                  // second caption so that both start on the same edge.
                  double at = X;
                  PrintTextWithCO2(VeryEnvironmentallyFriendly.toString(), EmissionsWord.toString(),
                                   8, -1, 4, Top, at);
                  at = X;
                  PrintTextWithCO2(NotEnvironmentallyFriendly.toString(), EmissionsWord.toString(),
                                   8, -1, 4, Bottom, at);
              });

    // 8. The frame of the website box.
    SetChartPen();
    // The box runs from 231.5 to 258 mm, below the chart, which ends at 102 + 6 + 103 = 211 mm. It
    // encloses the web address at 234 mm and the bullets from 241 mm.
    const double top = EpcY(231.5);
    const double bottom = EpcY(258);
    PrintLine(l, top, l + w, top);
    PrintLine(l, bottom, l + w, bottom);
    PrintLine(l, top, l, bottom);
    PrintLine(l + w, top, l + w, bottom);

    // 9. The government's website.
    SetEpcFont(FontStyle::Bold, 9);
    SetEpcTextAlignment(TextAlignment::Centre);
    // Joined into one string first, so that Centre alignment centres the whole sentence and not
    // its parts.
    Context.WorkText = SelectPrintField(AboutDocumentVisit2005.toString(), 0) +
                       gEpc.EPCGovernmentWebAddress +
                       SelectPrintField(AboutDocumentVisitEnd2005.toString(), 0);
    PrintTextAt(Context.WorkText, -1, false, l + w / 2, EpcY(234));
    SetEpcTextAlignment(TextAlignment::Left);

    // 10 and 11. The bullets and their texts in the record's language.
    SetEpcFont(FontStyles(), 9, QColor::fromRgb(EPCTitleColour));
    // Measured at size 9 and used for bullets and texts alike. The bullets go first in the title
    // colour and the texts second in the normal one; the same start and step keep each pair level.
    const double lh = lineHeight();
    for (std::size_t i = 0; i < AboutDocumentBox2005.size(); ++i)
        PrintTextAt(EpcBullet.toString(), -1, false, l + mm(20),
                    EpcY(241) + static_cast<double>(i) * lh);
    SetEpcFont(FontStyles(), 9);
    Context.CurX = l + mm(24);
    for (std::size_t i = 0; i < AboutDocumentBox2005.size(); ++i)
        PrintTextAt(AboutDocumentBox2005[i].toString(), language, false, Context.CurX,
                    EpcY(241) + static_cast<double>(i) * lh);

    // 12 to 14. Header and footer.
    DrawEpcHeaderAndFooter(Context, Page, NITitle.toString(), Context.Record.EPCReferenceNumber);
}
