#include "printing/epc/EpcFeaturesSummaryPage.h"

#include "core/Common.h"
#include "core/print/PrintCanvas.h"
#include "core/print/PrintState.h"
#include "core/seams/Clock.h"
#include "epc/lodgement/RatingBands.h"
#include "printing/epc/EpcPageElements.h"
#include "printing/epc/EpcPageTexts.h"
#include "printing/epc/EpcPictures.h"
#include "sapmodel/IntegerConversions.h"
#include "sapmodel/lookups/SapBilingualTexts.h"
#include "sapmodel/lookups/SapDescriptiveLookups.h"
#include "sapmodel/project/SharedResultTexts.h"

#include <QLocale>
#include <cmath>

namespace {

double mm(double Millimetres) {
    return MMToInches(Millimetres);
}

// The page's drawing frame: X0 and the content width, the language and the context.
struct FeaturesPage {
    EPCPageContext& Context;
    int Language;
    double X0;
    double W;

    // Millimetres right of X0.
    double x(double Millimetres) const { return X0 + mm(Millimetres); }
    void text(const QString& Bilingual, double X, double Y) const {
        PrintTextAt(Bilingual, Language, false, x(X), Y);
    }
    void rule(double X1, double Y1, double X2, double Y2) const { PrintLine(x(X1), Y1, x(X2), Y2); }
};

QString today(int Language) {
    return TranslateToWelsh(QLocale::c().toString(Today(), QStringLiteral("d MMMM yyyy")), true,
                            Language);
}

// A heading bar: the title colour from the content's left edge across its width, 7.5 mm high,
// the title in white 12 point 2 mm in.
void headingBar(const FeaturesPage& P, const QString& Title, double Y, double Height = 7.5) {
    PrintFilledRect(QColor::fromRgb(EPCTitleColour), P.X0, Y, P.X0 + P.W, Y + mm(Height));
    SetEpcFont(FontStyles(), 12, Qt::white);
    P.text(Title, 2, Y + mm(1));
}

// The rules' pen: 0.4 mm in the table's rule colour, not scaled.
void tablePen() {
    gPrint.GlobalScalePenWidth = false;
    if (PrintDevice* device = gPrint.GlobalPrintCanvas)
        device->setPen(CanvasPen{QColor::fromRgb(EPCTableRuleColour),
                                 RoundAwayFromZero(mm(0.4) * gPrint.GlobalPixelsPerInchX),
                                 PenStyle::Solid});
}

// Five star pictures in a row for a rating of three stars or more, centred on column Centre mm;
// a "-" for fewer or a text that is no star rating.
void starRating(const FeaturesPage& P, const QString& Stars, double Centre, double RowTop,
                double Y) {
    const int n = StarsTextToNumber(Stars);
    if (n < 3) {
        PrintWideTextAt(QStringLiteral("-"), P.x(Centre), Y + mm(1.5));
        return;
    }
    PrintDevice* device = gPrint.GlobalPrintCanvas;
    const int ppiX = gPrint.GlobalPixelsPerInchX;
    const int ppiY = gPrint.GlobalPixelsPerInchY;
    for (int k = 1; k <= 5; ++k) {
        const int left = static_cast<int>(std::nearbyint(P.x(Centre - 10) * ppiX)) +
                         static_cast<int>(std::nearbyint(k * mm(3) * ppiX));
        const int right = left + static_cast<int>(std::nearbyint(mm(2.25) * ppiX));
        const int top = static_cast<int>(std::nearbyint((RowTop + mm(2.25)) * ppiY));
        const int bottom = top + static_cast<int>(std::nearbyint(mm(2) * ppiY));
        P.Context.LogoRect = PixelRect{left, top, right, bottom};
        const QImage& star =
            k <= n ? GlobalImagesDlg().BlackStartImage() : GlobalImagesDlg().WhiteStartImage();
        if (device != nullptr && !gPrint.GlobalMeasureOnly && !star.isNull())
            device->stretchDraw(P.Context.LogoRect, star);
    }
}

// The ratings of a SAP 2005 row: words ("Compliant" for the poor ones), centred.
void wordRating(const FeaturesPage& P, const QString& Rating, double Centre, double RowTop) {
    PrintWideTextAt(TranslateToWelsh(RatingTextOrCompliant(Rating), false, P.Language), P.x(Centre),
                    RowTop + mm(1.5));
}

// One row of the table from the context's CurY: the label (empty for a second heating system's
// sub-row), the description wrapped in its 78 mm box and the two ratings. CurY ends below it.
void featureRow(const FeaturesPage& P, const QString& Label, const QString& Description,
                const QString& Energy, const QString& Environment, bool Stars) {
    double& y = P.Context.CurY;
    if (!Label.isEmpty())
        P.text(Label, 3, y + mm(1.5));
    const double rowTop = y;
    y += mm(1.5);
    const QString description = EPCTextInLanguage(Description, P.Language);
    double bottom = y;
    PrintWrappedText(bottom, TranslateToWelsh(description, false, P.Language), true, P.x(42),
                     mm(78), {});
    y = rowTop;
    SetEpcTextAlignment(TextAlignment::Centre);
    if (Stars) {
        starRating(P, Energy, 136, rowTop, y);
        starRating(P, Environment, 166, rowTop, y);
    } else {
        wordRating(P, Energy, 136, rowTop);
        wordRating(P, Environment, 166, rowTop);
    }
    SetEpcFont(FontStyles(), 10);
    SetEpcTextAlignment(TextAlignment::Left);
    y += mm(6.5);
    if (TextWidthInches(description) > mm(78))
        y += mm(5);
}

// The table: header, rules, the ten rows (with the second main heating system's sub-rows when
// Stars) and the column rules; CurY ends at the last rule.
void featureTable(const FeaturesPage& P, double T, bool SecondSystemRows, bool Stars) {
    const EPCRecord& r = P.Context.Record;
    PrintFilledRect(QColor::fromRgb(EPCTableShadeColour), P.X0, T, P.X0 + P.W, T + mm(10));
    SetEpcFont(FontStyles(), 10);
    P.text(FeaturesElementHeading.toString(), 3, T + mm(3));
    P.text(FeaturesDescriptionHeading.toString(), 42, T + mm(3));
    SetEpcTextAlignment(TextAlignment::Centre);
    P.text(FeaturesCurrentPerformanceHeading.toString(), 151, T + mm(0.5));
    P.text(FeaturesEnergyEfficiencyHeading.toString(), 136, T + mm(5.5));
    P.text(FeaturesEnvironmentalHeading.toString(), 166, T + mm(5.5));
    SetEpcTextAlignment(TextAlignment::Left);
    tablePen();
    const double right = P.X0 + P.W;
    PrintLine(P.X0, T, right, T);
    PrintLine(P.x(121), T + mm(5), right, T + mm(5));
    PrintLine(P.X0, T + mm(10), right, T + mm(10));
    double& y = P.Context.CurY;
    y = T + mm(10);
    for (std::size_t row = 0; row < FeatureRowLabels.size(); ++row) {
        featureRow(P, FeatureRowLabels[row].toString(), r.Page3TableCol2Strs[row],
                   r.Page3TableCol3Strs[row], r.Page3TableCol4Strs[row], Stars);
        // The second main heating system and its controls under the main ones.
        if (SecondSystemRows && (row == 4 || row == 5) && !r.Page3TableCol2Strs[10].isEmpty()) {
            const std::size_t second = row == 4 ? 10 : 11;
            y -= mm(1.5);
            featureRow(P, QString(), r.Page3TableCol2Strs[second], r.Page3TableCol3Strs[second],
                       r.Page3TableCol4Strs[second], Stars);
        }
        tablePen();
        PrintLine(P.X0, y, right, y);
    }
    for (const double x : {0.0, 39.0, 121.0})
        PrintLine(P.x(x), T, P.x(x), y);
    PrintLine(right, T, right, y);
    PrintLine(P.x(151), T + mm(5), P.x(151), y);
}

// A current rating bar in its band's colour across the page, the label at 3 mm and "B 80" at
// the rating's column; the text white on the bands of WhiteBands. CO2 prints the label with a
// subscript 2.
void ratingBar(const FeaturesPage& P, double Rating, const BandColourTable& Colours,
               const std::function<bool(int)>& White, const QString& Label, const QString& LabelEnd,
               double Column) {
    double& y = P.Context.CurY;
    int value = RoundNonNegative(Rating);
    if (Rating > 101)
        value = 100;
    const int band = std::clamp(RatingToBandIndex(value), 1, 7);
    PrintFilledRect(QColor::fromRgb(Colours[static_cast<std::size_t>(band - 1)]), P.X0, y,
                    P.X0 + P.W, y + mm(7.5));
    SetEpcFont(FontStyles(), 12, White(band) ? Qt::white : Qt::black);
    if (LabelEnd.isEmpty()) {
        P.text(Label, 3, y + mm(2));
    } else {
        double x = P.x(3);
        PrintTextWithCO2(Label, LabelEnd, 12, P.Language, 7, y + mm(2), x);
    }
    PrintTextAt(
        QStringLiteral("%1 %2").arg(RatingToBandLetter(Rating), RoundNonNegativeStr(Rating)), -1,
        false, P.x(Column), y + mm(2));
    y += mm(7.5);
}

// The box with the notes on thermal transmittance and, when AirTested, air permeability.
void noteBox(const FeaturesPage& P, bool AirTested) {
    double& y = P.Context.CurY;
    tablePen();
    const double h = mm(AirTested ? 13 : 9);
    const double right = P.X0 + P.W;
    PrintLine(P.X0, y, right, y);
    PrintLine(P.X0, y + h, right, y + h);
    PrintLine(P.X0, y, P.X0, y + h);
    PrintLine(right, y, right, y + h);
    SetEpcFont(FontStyles(), 9);
    y += mm(1);
    P.text(FeaturesTransmittanceNote1.toString(), 3, y);
    y += mm(4);
    P.text(FeaturesTransmittanceNote2.toString(), 3, y);
    if (AirTested) {
        y += mm(4);
        P.text(FeaturesAirPermeabilityNote.toString(), 3, y);
    }
}

// The low and zero carbon sources from the context's CurY: a bulleted line per entry, "None"
// when there is none.
void carbonSources(const FeaturesPage& P) {
    SetEpcFont(FontStyles(), 10);
    gPrint.GlobalLineHeight = TextHeightInches(QStringLiteral("Xy"));
    P.Context.CurX = P.X0;
    bool headingPending = true;
    QString rest = P.Context.Record.zLowOrZeroCarbonEnergySources;
    while (!rest.trimmed().isEmpty()) {
        const QString entry = ExtractNextField(rest, u"¬");
        DrawLZCSourceLine(entry, headingPending, P.Language, P.Context);
    }
    if (headingPending) {
        double y = P.Context.CurY;
        PrintWrappedText(y, TranslateToWelsh(QStringLiteral("None"), false, P.Language), true, P.X0,
                         P.W, {});
    }
    gPrint.GlobalScalePenWidth = true;
}

void pageFooter(const FeaturesPage& P, const EPCPageArguments& Page) {
    SetEpcTextAlignment(TextAlignment::Right);
    SetEpcFont(FontStyles(), 9);
    PrintTextAt(TranslateToWelsh(QStringLiteral("Page %1 of %2").arg(Page.Page).arg(Page.Count),
                                 true, P.Language),
                -1, false, P.X0 + P.W, EpcY(280));
    SetEpcTextAlignment(TextAlignment::Left);
}

void drawSap2012(FeaturesPage& P, const EPCPageArguments& Page) {
    const EPCRecord& r = P.Context.Record;
    SetEpcTextAlignment(TextAlignment::Left);
    double shift = 0;
    if (Page.Country == Countries::id_NortherIreland) {
        headingBar(P, FeaturesRecommendedMeasuresHeadingNI.toString(), EpcY(31), 17);
        SetEpcFont(FontStyles(), 10);
        // The address block measures no line of its own: it takes the line height as it is.
        double y = EpcY(50);
        for (const QString& line : r.BuildingProjectStrs) {
            if (line.isEmpty())
                continue;
            PrintTextAt(line, -1, false, P.X0, y);
            y += gPrint.GlobalLineHeight;
        }
        y = EpcY(50);
        P.Context.CurX = P.x(115);
        PrintTextAt(today(P.Language), -1, false, P.Context.CurX, y);
        y += gPrint.GlobalLineHeight;
        PrintTextAt(r.EPCReferenceNumber, -1, false, P.Context.CurX, y);
        shift = 44;
    }
    headingBar(P, FeaturesHeading.toString(), EpcY(31 + shift));
    SetEpcFont(FontStyles(), 10);
    P.Context.CurY = EpcY(41 + shift);
    P.Context.WorkText = Page.Country == Countries::id_NortherIreland
                             ? FeaturesIntroductionNI.toString()
                             : EpcParagraphLineText(FeaturesIntroduction, P.Language);
    PrintWrappedText(P.Context.CurY, P.Context.WorkText, true, P.X0, P.W, {});
    P.Context.CurY += mm(3);
    featureTable(P, P.Context.CurY, true, true);
    P.Context.CurY += mm(0.2);
    ratingBar(
        P, r.BaseSAPValue, EnergyEfficiencyBandColours, [](int b) { return b <= 2; },
        FeaturesCurrentEnergyRating.toString(), {}, 136);
    ratingBar(
        P, r.BaseEIValue, EnvironmentalImpactBandColours, [](int b) { return b >= 5; },
        FeaturesCurrentEnvironmentalRating.toString(),
        FeaturesCurrentEnvironmentalRatingEnd.toString(), 166);
    noteBox(P, r.AirTested);
    P.Context.CurY += mm(8);
    headingBar(P, FeaturesCarbonSourcesHeading.toString(), P.Context.CurY);
    P.Context.CurY += mm(8);
    carbonSources(P);

    // The page header.
    SetEpcFont(FontStyles(), 9);
    PrintTextAt(r.BuildingProjectStrs[0], -1, false, P.X0, EpcY(19));
    PrintTextAt(today(P.Language) + QStringLiteral("  RRN: ") + r.EPCReferenceNumber, -1, false,
                P.X0, EpcY(22.5));
    SetEpcTextAlignment(TextAlignment::Right);
    PrintTextAt(FeaturesHeaderTitle.toString(), P.Language, false, P.X0 + P.W, EpcY(19));
    pageFooter(P, Page);
}

void drawSap2005(FeaturesPage& P, const EPCPageArguments& Page) {
    const EPCRecord& r = P.Context.Record;
    SetEpcTextAlignment(TextAlignment::Left);
    headingBar(P, FeaturesRecommendedMeasuresHeading.toString(), EpcY(31), 17);
    headingBar(P, FeaturesHeading.toString(), EpcY(74));
    headingBar(P, FeaturesCarbonSourcesHeading.toString(), EpcY(209));
    SetEpcFont(FontStyles(), 10);
    double y = EpcY(84);
    PrintWrappedText(y, EpcParagraphLineText(FeaturesIntroduction2005, P.Language), true, P.X0, P.W,
                     {});

    // The address: the first four lines that hold text, then the fifth and sixth on one line.
    SetEpcFont(FontStyles(), 11);
    gPrint.GlobalLineHeight = TextHeightInches(QStringLiteral("Xy"));
    y = EpcY(49);
    for (std::size_t i = 0; i < 4; ++i) {
        if (r.BuildingProjectStrs[i].isEmpty())
            continue;
        PrintTextAt(r.BuildingProjectStrs[i], -1, false, P.X0, y);
        y += gPrint.GlobalLineHeight;
    }
    QString last = r.BuildingProjectStrs[4].trimmed();
    const QString sixth = r.BuildingProjectStrs[5].trimmed();
    if (!last.isEmpty() && !sixth.isEmpty())
        last += QStringLiteral(", ") + sixth;
    PrintTextAt(last, -1, false, P.X0, y);
    y = EpcY(49);
    P.text(FeaturesCertificateDateLabel.toString(), 80, y);
    P.text(FeaturesReferenceNumberLabel.toString(), 80, y + gPrint.GlobalLineHeight);
    PrintTextAt(today(P.Language), -1, false, P.x(120), y);
    PrintTextAt(r.EPCReferenceNumber, -1, false, P.x(120), y + gPrint.GlobalLineHeight);

    featureTable(P, EpcY(95), false, false);
    P.Context.CurY += mm(0.2);
    ratingBar(
        P, r.BaseSAPValue, EnergyEfficiencyBandColours, [](int b) { return b <= 2; },
        FeaturesCurrentEnergyRating.toString(), {}, 136);
    ratingBar(
        P, r.BaseEIValue, EnvironmentalImpactBandColours, [](int b) { return b >= 6; },
        FeaturesCurrentEnvironmentalRating.toString(),
        FeaturesCurrentEnvironmentalRatingEnd.toString(), 166);
    noteBox(P, true);
    P.Context.CurY = EpcY(219);
    carbonSources(P);
    pageFooter(P, Page);
}

// The Scottish energy report's page: fixed heading bars at 34 and 169 mm, the table from 60 mm
// (SAP 2005: 55 mm, words and no second system), the bars, the full notes box and, at 179 mm,
// the paragraph on low and zero carbon sources with a bullet per source.
void drawScotland(FeaturesPage& P, const EPCPageArguments& Page) {
    const EPCRecord& r = P.Context.Record;
    const bool sap2005 = P.Context.Family == EpcFamily::Sap2005;
    SetEpcTextAlignment(TextAlignment::Left);
    headingBar(P, FeaturesHeading.toString(), EpcY(34));
    headingBar(P, FeaturesCarbonSourcesHeading.toString(), EpcY(169));
    SetEpcFont(FontStyles(), 10);
    P.Context.WorkText = sap2005 ? EpcParagraphLineText(FeaturesIntroduction2005, 0)
                                 : ScotlandFeaturesIntroduction.toString();
    double y = EpcY(44);
    PrintWrappedText(y, P.Context.WorkText, true, P.X0, P.W, {});

    featureTable(P, EpcY(sap2005 ? 55 : 60), !sap2005, !sap2005);
    P.Context.CurY += mm(0.2);
    P.Context.WorkValue = r.BaseSAPValue;
    ratingBar(
        P, r.BaseSAPValue, EnergyEfficiencyBandColours, [](int b) { return b <= 2; },
        FeaturesCurrentEnergyRating.toString(), {}, 136);
    P.Context.WorkValue = r.BaseEIValue;
    ratingBar(
        P, r.BaseEIValue, EnvironmentalImpactBandColours, [](int b) { return b >= 6; },
        FeaturesCurrentEnvironmentalRating.toString(),
        FeaturesCurrentEnvironmentalRatingEnd.toString(), 166);
    noteBox(P, true);

    SetEpcFont(FontStyles(), 10);
    gPrint.GlobalLineHeight = TextHeightInches(QStringLiteral("Xy"));
    P.Context.CurX = P.X0;
    P.Context.CurY = EpcY(179);
    QString sources = r.zLowOrZeroCarbonEnergySources;
    P.Context.WorkText = ScotlandCarbonSources.toString();
    if (sources.trimmed().isEmpty())
        P.Context.WorkText += ScotlandNoCarbonSources.toString();
    PrintWrappedText(P.Context.CurY, P.Context.WorkText, true, P.Context.CurX, P.W, {});
    bool headingPending = false;
    while (!sources.trimmed().isEmpty()) {
        const QString entry = ExtractNextField(sources, u"¬");
        DrawLZCSourceLine(entry, headingPending, P.Language, P.Context);
    }
    gPrint.GlobalScalePenWidth = true;
    DrawEpcHeaderAndFooter(P.Context, Page, ScotlandEnergyReportTitle.toString(),
                           ScotlandNotApplicable.toString());
}

} // namespace

void DrawEPCScotlandFeaturesSummaryPage(EPCPageContext& Context, const EPCPageArguments& Page) {
    Context.ContentWidth = gPrint.GlobalPageWidthInches - mm(30);
    Context.LeftX = EpcX(15);
    FeaturesPage page{Context, Context.Record.EPCLanguage_id, Context.LeftX, Context.ContentWidth};
    drawScotland(page, Page);
}

void DrawEPCFeaturesSummaryPage(EPCPageContext& Context, const EPCPageArguments& Page) {
    Context.ContentWidth = gPrint.GlobalPageWidthInches - mm(30);
    Context.LeftX = EpcX(15);
    FeaturesPage page{Context, Context.Record.EPCLanguage_id, Context.LeftX, Context.ContentWidth};
    if (Context.Family == EpcFamily::Sap2005)
        drawSap2005(page, Page);
    else
        drawSap2012(page, Page);
    SetEpcTextAlignment(TextAlignment::Left);
}
