/*
 * Draws the single predicted energy assessment page for the dwelling selected in the project tree,
 * in one of two layouts chosen by the context's family. DrawPEAPage fetches the layout and the
 * ratings first, then draws the title, the heading bars, the dwelling block, the introduction and
 * the charts. The helpers pass positions along through the context and take the font and line
 * height from shared print state, so the order of the calls matters: text uses whatever font and
 * gPrint.GlobalLineHeight were set last.
 */
#include "printing/epc/PredictedEnergyAssessmentPage.h"

#include "core/Common.h"
#include "core/CoreGlobals.h"
#include "core/print/PrintCanvas.h"
#include "core/print/PrintState.h"
#include "core/seams/Clock.h"
#include "printing/epc/EpcPageElements.h"
#include "printing/epc/EpcPageTexts.h"
#include "printing/sapreport/SapReportState.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sapmodel/lookups/SapTextLookups.h"
#include "sapmodel/project/ProjectFinders.h"
#include "sapmodel/tables/SapVersionSet.h"

#include <QDate>
#include <QLocale>

namespace {

// For lengths and offsets, added to a position already in inches; positions given in page
// millimetres go through EpcX and EpcY instead.
double mm(double millimetres) {
    return MMToInches(millimetres);
}

// Where the two families' pages differ.
struct PEALayout {
    // The positions are page millimetres, converted with EpcY where they are used.
    double HeadingTop;      // the heading bars over the charts
    double IntroductionTop; // the four introduction lines
    double MethodologyTop;  // the three methodology lines
    double ChartTop;
    double ExplanationTop; // the explanations under the charts
    // Only references are kept, so the text arrays must live as long as the static layouts in
    // layoutOf.
    const std::array<QStringView, 4>& Introduction;
    const std::array<QStringView, 2>& Methodology;
    QStringView MethodologyCO;
};

const PEALayout& layoutOf(EpcFamily Family) {
    // The two layouts differ by a constant shift: each SAP 2005 position is 10 mm less than its
    // SAP 2012 counterpart, for example 182 against 192 for the explanations. Moving one element
    // in both means changing both rows.
    static const PEALayout sap2012{
        114, 75, 95, 121.5, 192, PEAIntroduction2012, PEAMethodology2012, PEAMethodologyCO2012};
    static const PEALayout sap2005{
        104, 65, 85, 111.5, 182, PEAIntroduction2005, PEAMethodology2005, PEAMethodologyCO2005};
    return Family == EpcFamily::Sap2012 ? sap2012 : sap2005;
}

// The ratings the two arrows show.
struct PEARatings {
    int SAPRating = 0;
    QString SAPText;
    int EIRating = 0;
};

// Reads the ratings from the tree selection, not from Context.Dwelling, which supplies the address
// and version texts. The guard lives until the return, so the look-up and the rating getters both
// run with messages suppressed. When no dwelling is found the ratings stay 0 and the SAP text
// empty.
PEARatings ratingsOf(EpcFamily Family) {
    const SuppressMessagesGuard quiet;
    PEARatings ratings;
    if (Family == EpcFamily::Sap2012) {
        TSAP_V99_Dwelling* v99 = SelectedV99Dwelling(2);
        if (v99 != nullptr) {
            ratings.SAPRating = v99->getV99SAPrating();
            ratings.SAPText = v99->getV99SAPratingAsStr(false);
            ratings.EIRating = v99->getEIRating();
        }
        return ratings;
    }
    TSAP_V98_Dwelling* dwelling = SelectedV98Dwelling(0);
    if (dwelling != nullptr) {
        ratings.SAPRating = dwelling->getV98SAPrating();
        ratings.SAPText = dwelling->getV98SAPratingAsStr(false);
        ratings.EIRating = dwelling->getEIRating();
    }
    return ratings;
}

// Y is a copy, so the caller's own position does not move and must be advanced separately. The
// font and gPrint.GlobalLineHeight have to be set beforehand.
void printLines(const auto& Lines, double X, double Y) {
    for (const QStringView line : Lines) {
        PrintTextAt(line.toString(), -1, false, X, Y);
        Y += gPrint.GlobalLineHeight;
    }
}

// Three columns starting at the same height: address and reference at the left, labels 60 mm and
// values 112 mm further right. The right-hand columns count rows from top, so the number of
// address lines does not shift them.
void drawDwellingBlock(const EPCPageContext& Context) {
    SetEpcFont(FontStyles(), 11);
    gPrint.GlobalLineHeight = TextHeightInches(QStringLiteral("Xy"));
    SetEpcTextAlignment(TextAlignment::Left);
    const TSAP_V98_Dwelling* dwelling = Context.Dwelling;
    const double top = EpcY(40);
    const double line = gPrint.GlobalLineHeight;
    double y = top;
    if (dwelling != nullptr) {
        for (const QString& address : dwelling->BuildingProjectStrs) {
            // An empty line is skipped without moving y, so the address closes up: with only the
            // first and third lines filled, they land on rows 0 and 1 and the reference on row 2.
            if (address.isEmpty())
                continue;
            PrintTextAt(address, -1, false, Context.LeftX, y);
            y += line;
        }
        if (!dwelling->BuildingProjectRef.trimmed().isEmpty())
            PrintTextAt(PEAReferencePrefix.toString() + dwelling->BuildingProjectRef, -1, false,
                        Context.LeftX, y);
    }
    for (std::size_t i = 0; i < PEADwellingLabels.size(); ++i)
        PrintTextAt(PEADwellingLabels[i].toString(), -1, false, Context.LeftX + mm(60),
                    top + static_cast<double>(i) * line);
    // The order must match PEADwellingLabels, as label and value are paired only by row number.
    // The C locale keeps the month name English whatever the user's settings.
    const QStringList values{
        dwelling != nullptr ? dwelling->HouseType : QString(),
        QLocale::c().toString(Today(), QStringLiteral("d MMMM yyyy")),
        gSapReport.ReportProducerName,
        FormatEpcValue(PEAFloorAreaFormat, dwelling != nullptr ? dwelling->TotalFloorArea : 0),
    };
    for (qsizetype i = 0; i < values.size(); ++i)
        PrintTextAt(values[i], -1, false, Context.LeftX + mm(112),
                    top + static_cast<double>(i) * line);
}

void drawIntroduction(const EPCPageContext& Context, const PEALayout& Layout) {
    SetEpcFont(FontStyles(), 11);
    gPrint.GlobalLineHeight = TextHeightInches(QStringLiteral("Xy"));
    printLines(Layout.Introduction, Context.LeftX, EpcY(Layout.IntroductionTop));

    double y = EpcY(Layout.MethodologyTop);
    QString first = Layout.Methodology[0].toString();
    // Only this family's first methodology line is a format that takes a year; the other family's
    // is printed as it stands.
    if (Context.Family == EpcFamily::Sap2012) {
        const int version = Context.Dwelling != nullptr ? Context.Dwelling->getSAPVersion() : 0;
        first = FormatEpcValue(first, PEAMethodologyYear(version));
    }
    PrintTextAt(first, -1, false, Context.LeftX, y);
    y += gPrint.GlobalLineHeight;
    PrintTextAt(Layout.Methodology[1].toString(), -1, false, Context.LeftX, y);
    y += gPrint.GlobalLineHeight;
    double x = Context.LeftX;
    PrintTextWithCO2(Layout.MethodologyCO.toString(), PEAMethodologyEnd.toString(), 11, -1, 5, y,
                     x);
}

// One chart from the context's ChartLeft and ChartTop: lines, the two captions, the band rows,
// the arrow and the country strip.
void drawChart(EPCPageContext& Context, const BandColourTable& Colours, bool Environmental,
               int Rating, const QString& RatingText) {
    DrawChartLines(Context);
    SetEpcFont(FontStyle::Bold | FontStyle::Italic, 6);
    double x = Context.ChartLeft + mm(1.5);
    const double top = Context.ChartHeaderBottom + mm(0.5);
    const double bottom = Context.ChartBandsBottom - mm(3.5);
    if (Environmental) {
        PrintTextWithCO2(VeryEnvironmentallyFriendly.toString(), EmissionsWord.toString(), 6, -1, 3,
                         top, x);
        // Set back to the left edge, so that the lower caption lines up with the upper one
        // whatever the first call left in x.
        x = Context.ChartLeft + mm(1.5);
        PrintTextWithCO2(NotEnvironmentallyFriendly.toString(), EmissionsWord.toString(), 6, -1, 3,
                         bottom, x);
    } else {
        PrintTextAt(VeryEnergyEfficient.toString(), -1, false, x, top);
        PrintTextAt(NotEnergyEfficient.toString(), -1, false, x, bottom);
    }
    // Needed before the band rows are drawn, and the height is reused for the arrow. The arrow
    // straddles the boundary between the two rating columns: with columns starting at 60 and 70
    // and the chart ending at 80, it runs from 65 to 75.
    Context.BandRowHeight = mm(6);
    Context.BandRowGap = mm(1.05);
    DrawChartBandRows(Context, Colours);
    // A dwelling without a SAP rating (its rating -1, its text the reason) gets no arrow: there
    // is no place on the chart for it.
    if (Rating >= 0)
        DrawRatingArrow(
            Rating, RatingText, Colours, (Context.CurrentColumnX + Context.PotentialColumnX) / 2,
            (Context.PotentialColumnX + Context.ChartRight) / 2, 0, Context.BandRowHeight, Context);
    DrawChartCountryStrip(Context, EnglandAndWalesStrip.toString());
}

} // namespace

int PEAMethodologyYear(int SAPVersion) {
    // 9.91 is the revised SAP 2009.
    return SAPVersion == SAPVersions::SAP2009Revised ? 2009 : SAPVersionToYear(SAPVersion);
}

void DrawPEAPage(EPCPageContext& Context) {
    const PEALayout& layout = layoutOf(Context.Family);
    const bool omitCostRating = gSapReport.Sections.checked(SectionBox::OmitCostRatingCB);
    const PEARatings ratings = ratingsOf(Context.Family);

    // Title.
    SetEpcFont(FontStyles(), 16, Qt::white);
    Context.LeftX = EpcX(15);
    // Leaves 15 mm on both sides of the title bar.
    Context.ContentWidth = gPrint.GlobalPageWidthInches - mm(30);
    Context.CurY = EpcY(15);
    PrintFilledRect(QColor::fromRgb(EPCTitleColour), Context.LeftX, EpcY(15),
                    Context.LeftX + Context.ContentWidth, EpcY(15 + 17));
    PrintTextAt(PEATitle.toString(), -1, false, Context.LeftX + mm(2), EpcY(15 + 2));

    // The heading bars of the two charts.
    Context.CurY = EpcY(layout.HeadingTop);
    // From here on the width is that of one chart; two of them with a 10 mm gap take up 176 mm.
    Context.ContentWidth = mm(83);
    SetEpcFont(FontStyles(), 12, Qt::white);
    Context.CurX = Context.LeftX + mm(83 + 10);
    for (const double left : {Context.LeftX, Context.CurX})
        PrintFilledRect(QColor::fromRgb(EPCHeadingColour), left, Context.CurY, left + mm(83),
                        Context.CurY + mm(6.5));
    const double headingText = EpcY(layout.HeadingTop + 0.5);
    PrintTextAt(EnergyEfficiencyChartHeading.toString(), -1, false, Context.LeftX + mm(2),
                headingText);
    double x = Context.CurX + mm(2);
    PrintTextWithCO2(EnvironmentalImpactChartHeading.toString(),
                     EnvironmentalImpactChartHeadingEnd.toString(), 12, -1, 7, headingText, x);

    drawDwellingBlock(Context);
    drawIntroduction(Context, layout);

    // The energy efficiency chart.
    SetChartColumns(Context, Context.LeftX);
    SetChartPen();
    // Done even when the first chart is omitted, because the second chart sets only its columns
    // and relies on these rows.
    SetChartRows(Context, EpcY(layout.ChartTop));
    Context.CurY = Context.ChartTop;
    if (!omitCostRating)
        drawChart(Context, EnergyEfficiencyBandColours, false, ratings.SAPRating, ratings.SAPText);
    SetEpcFont(FontStyles(), 11);
    // Also outside the test for the omitted chart: the environmental explanation further down uses
    // this line height without measuring again.
    gPrint.GlobalLineHeight = TextHeightInches(QStringLiteral("Xyg"));
    if (!omitCostRating)
        printLines(PEAEnergyEfficiencyExplanation, Context.ChartLeft, EpcY(layout.ExplanationTop));

    // The environmental impact chart.
    Context.ContentWidth = mm(83);
    // Without the energy efficiency chart this one moves to the middle: starting at 47 mm, its 83
    // mm width ends at 130 of the 176 mm, leaving 46 mm on the right.
    SetChartColumns(Context, Context.LeftX + mm(omitCostRating ? 47 : 83 + 10));
    SetChartPen();
    drawChart(Context, EnvironmentalImpactBandColours, true, ratings.EIRating,
              QString::number(ratings.EIRating));
    SetEpcFont(FontStyles(), 11);
    double y = EpcY(layout.ExplanationTop);
    printLines(PEAEnvironmentalExplanationStart, Context.ChartLeft, y);
    // Steps past the lines printLines has just drawn, so the factor must agree with the number of
    // lines in PEAEnvironmentalExplanationStart.
    y += 2 * gPrint.GlobalLineHeight;
    x = Context.ChartLeft;
    PrintTextWithCO2(PEAEnvironmentalExplanationCO.toString(),
                     PEAEnvironmentalExplanationCOEnd.toString(), 11, -1, 6, y, x);
    y += gPrint.GlobalLineHeight;
    PrintTextAt(PEAEnvironmentalExplanationLast.toString(), -1, false, Context.ChartLeft, y);
}
