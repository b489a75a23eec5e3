/*
 * Draws the certificate's recommendations page from top to bottom with one shared cursor,
 * Context.CurY, which the steps move on by fixed millimetre amounts. DrawEPCRecommendationsPage
 * sets the content box, picks the column layout of the family and bundles both into a
 * RecommendationsPage that the section functions draw through. A section prints its introduction
 * and rows, draws the column rules once the table's height is known, and ends with two rating
 * bars. The header and footer come last, at fixed places on the page.
 */
#include "printing/epc/EpcRecommendationsPage.h"

#include "core/Common.h"
#include "core/print/PrintCanvas.h"
#include "core/print/PrintState.h"
#include "core/seams/Clock.h"
#include "core/text/NumberFormat.h"
#include "epc/lodgement/RatingBands.h"
#include "printing/epc/EpcPageElements.h"
#include "printing/epc/EpcPageTexts.h"
#include "sapmodel/IntegerConversions.h"
#include "sapmodel/lookups/SapBilingualTexts.h"
#include "sapmodel/lookups/SapTextLookups.h"
#include "sapmodel/project/SharedResultTexts.h"

#include <QLocale>
#include <algorithm>

namespace {

double mm(double Millimetres) {
    return MMToInches(Millimetres);
}

// The columns of the two tables (millimetres from the content's left edge) and the other
// measures in which the families' pages differ.
struct RecommendationLayout {
    // The last entry must be the rule between the two rating columns: columnRules may start it
    // lower than the others.
    std::vector<double> Rules;  // between the columns
    // Empty for the family without that column; each use checks it before printing a cost.
    std::optional<double> Cost; // the indicative cost column's centre
    double Savings;             // the centres of the savings and ratings columns
    double Energy;
    double Environment;
    double RatingsRule;           // the rule under the ratings heading starts here
    double NameBoxWidth;          // of row 1's measure name
    double TotalRight;            // the total's label ends here
    double HeaderHeight;          // of the lower cost table's header band
    // Counted from 1, as bandOf counts: with 4 the text turns white from band 5 on.
    int LastBlackEnvironmentBand; // the potential environmental bar's text is black up to it
};

// The centres fall in the cells the rules make: cost at 82 lies between 67 and 97, savings at 112
// between 97 and 124, energy at 140 between 124 and 154. A rule that moves needs its centres moved
// too.
const RecommendationLayout kLayout2012{{67, 97, 124, 154}, 82, 112, 140, 169, 124, 60, 63, 15, 4};
const RecommendationLayout kLayout2005{
    {73, 109, 145}, std::nullopt, 91, 127, 163, 109, 70, 70, 10, 5};

// Passed as const, yet y() hands out a reference to Context.CurY, so the sections move one shared
// cursor through it. Context and Layout are references and must outlive this object.
struct RecommendationsPage {
    EPCPageContext& Context;
    int Language;
    const RecommendationLayout& Layout;
    bool Sap2005;
    Countries Country;

    double& y() const { return Context.CurY; }
    double x(double Millimetres) const { return Context.LeftX + mm(Millimetres); }
    double right() const { return Context.LeftX + Context.ContentWidth; }
    void text(const QString& Bilingual, double X, double Dy = 0) const {
        PrintTextAt(Bilingual, Language, false, x(X), y() + mm(Dy));
    }
    // Leaves the alignment at left afterwards, which the plain text calls rely on; a caller that
    // wants right alignment sets and resets it itself.
    void centred(const QString& Text, double X, double Dy = 0) const {
        SetEpcTextAlignment(TextAlignment::Centre);
        PrintTextAt(Text, Language, false, x(X), y() + mm(Dy));
        SetEpcTextAlignment(TextAlignment::Left);
    }
    void ruleAcross() const { PrintLine(Context.LeftX, y(), right(), y()); }
};

void titleBar(const RecommendationsPage& P, const QString& Title) {
    // The bar doesn't move the cursor; the page steps 10 mm on after each one.
    PrintFilledRect(QColor::fromRgb(EPCTitleColour), P.Context.LeftX, P.y(), P.right(),
                    P.y() + mm(8));
    SetEpcFont(FontStyles(), 12, Qt::white);
    P.text(Title, 2, 1);
    // The font left here is the one the introduction, or the line printed when nothing is listed,
    // appears in.
    SetEpcFont(FontStyles(), 10);
}

void tablePen() {
    // With scaling off the pen width counts in device pixels, hence the conversion below: 0.4 mm
    // at 600 pixels per inch is 9.45, rounded to 9. DrawEPCRecommendationsPage turns scaling on
    // again near its end.
    gPrint.GlobalScalePenWidth = false;
    if (PrintDevice* device = gPrint.GlobalPrintCanvas)
        device->setPen(CanvasPen{QColor::fromRgb(EPCTableRuleColour),
                                 RoundAwayFromZero(mm(0.4) * gPrint.GlobalPixelsPerInchX),
                                 PenStyle::Solid});
}

// "B 80" of a rating: rounded with negatives as 0 (the lower cost rows and potential bars), or
// rounded with its sign (the further rows and enhanced bars).
QString ratingText(double Rating) {
    return QStringLiteral("%1 %2").arg(RatingToBandLetter(Rating), RoundNonNegativeStr(Rating));
}
QString signedRatingText(double Rating) {
    // Rounding comes first so that letter and figure belong to the same whole number; -3.2 gives
    // the band of -3 and prints -3.
    const int rounded = RoundToNearestInt(Rating);
    return QStringLiteral("%1 %2").arg(RatingToBandLetter(rounded)).arg(rounded);
}

QString pounds(double Saving) {
    return u'£' + FormatFixed(Saving, 0);
}

// The vertical rules of a table from its top down to the cursor; the rule between the two rating
// columns from 5 mm below the top when Partial.
void columnRules(const RecommendationsPage& P, double Top, bool Partial) {
    PrintLine(P.Context.LeftX, Top, P.Context.LeftX, P.y());
    for (std::size_t i = 0; i < P.Layout.Rules.size(); ++i) {
        // In the lower cost table the ratings heading is centred on the rule between the rating
        // columns, so that rule starts under it: the 2012 rule at 154 mm begins 5 mm down, those
        // at 67, 97 and 124 at the top.
        const bool last = i + 1 == P.Layout.Rules.size();
        P.Context.CurX = P.x(P.Layout.Rules[i]);
        PrintLine(P.Context.CurX, last && Partial ? Top + mm(5) : Top, P.Context.CurX, P.y());
    }
    PrintLine(P.right(), Top, P.right(), P.y());
}

// A rating bar across the page in the colour of the band of Colour (its value), the label at
// 3 mm, the rating text centred at Centre; white text on the bands White gives.
void ratingBar(const RecommendationsPage& P, double Colour, const BandColourTable& Colours,
               bool WhiteText, const QString& Label, const QString& LabelEnd, double Centre,
               const QString& Rating) {
    // The clamp keeps the zero-based index within 0 to 6 whatever the rating: band 3 gives 2, and
    // an index of 0 or 9 would give 0 or 6. The result also stays in the context.
    P.Context.ArrowBand = std::clamp(RatingToBandIndex(Colour), 1, 7) - 1;
    PrintFilledRect(QColor::fromRgb(Colours[static_cast<std::size_t>(P.Context.ArrowBand)]),
                    P.Context.LeftX, P.y(), P.right(), P.y() + mm(7.5));
    SetEpcFont(FontStyles(), 12, WhiteText ? Qt::white : Qt::black);
    if (LabelEnd.isEmpty()) {
        P.text(Label, 3, 2);
    } else {
        double x = P.x(3);
        PrintTextWithCO2(Label, LabelEnd, 12, P.Language, 7, P.y() + mm(2), x);
    }
    P.centred(Rating, Centre, 2);
}

int bandOf(double Rating) {
    return std::clamp(RatingToBandIndex(Rating), 1, 7);
}

void lowerCostSection(const RecommendationsPage& P) {
    const EPCRecord& r = P.Context.Record;
    const bool scotland = P.Country == Countries::id_Scotland;
    // The introduction.
    if (scotland)
        P.Context.WorkText = (P.Sap2005 ? RecommendationsIntroductionScotland2005
                                        : RecommendationsIntroductionScotland)
                                 .toString();
    else
        P.Context.WorkText = EpcParagraphLineText(
            P.Sap2005 ? RecommendationsIntroduction2005 : RecommendationsIntroduction, P.Language);
    PrintWrappedText(P.y(), P.Context.WorkText, true, P.Context.LeftX, P.Context.ContentWidth, {});
    P.y() += mm(5);

    // The header band.
    PrintFilledRect(QColor::fromRgb(EPCTableShadeColour), P.Context.LeftX, P.y(), P.right(),
                    P.y() + mm(P.Layout.HeaderHeight));
    SetEpcFont(FontStyle::Bold, 10);
    if (P.Sap2005)
        P.text(LowerCostMeasuresHeading2005.toString(), 3, 4);
    else
        P.text(LowerCostMeasuresHeading.toString(), 3, 6);
    SetEpcFont(FontStyles(), 9);
    if (P.Layout.Cost)
        P.centred(IndicativeCostHeading.toString(), *P.Layout.Cost, 3);
    P.centred(TypicalSavingsHeading.toString(), P.Layout.Savings, 1);
    P.centred(PerYearHeading.toString(), P.Layout.Savings, 5);
    if (P.Sap2005) {
        P.centred(PerformanceRatingsHeading2005.toString(), 145, 0.5);
        P.centred(EnergyEfficiencyHeading2005.toString(), P.Layout.Energy, 5.5);
        P.centred(EnvironmentalImpactHeading2005.toString(), P.Layout.Environment, 5.5);
    } else {
        P.centred(RatingsAfterImprovementsHeading.toString(), 154, 0.5);
        P.centred(EnergyHeading.toString(), P.Layout.Energy, 5.5);
        P.centred(EfficiencyHeading.toString(), P.Layout.Energy, 9.5);
        P.centred(EnvironmentalHeading.toString(), P.Layout.Environment, 5.5);
        P.centred(ImpactHeading.toString(), P.Layout.Environment, 9.5);
    }

    // The rules and the row.
    tablePen();
    SetEpcFont(FontStyle::Bold, 10);
    const double top = P.y();
    P.ruleAcross();
    P.y() += mm(5);
    PrintLine(P.x(P.Layout.RatingsRule), P.y(), P.right(), P.y());
    // Together with the 5 mm above, this reaches the bottom of the shaded band: 10 mm in the 2005
    // layout and 15 mm in the other, so HeaderHeight and these steps have to change together.
    P.y() += mm(P.Sap2005 ? 5 : 10);
    P.ruleAcross();
    P.y() += mm(3.5);
    // The name wraps from a copy of the cursor, so the figures stay level with its first line and
    // the row keeps its height of 13 mm, 3.5 above and 9.5 below, however many lines the name
    // takes.
    double wrapped = P.y();
    PrintWrappedText(wrapped,
                     QStringLiteral("1 ") +
                         EPCTextInLanguage(RecommendedMeasureNames[0].toString(), P.Language),
                     true, P.x(3), mm(P.Layout.NameBoxWidth), {});
    if (P.Layout.Cost)
        P.centred(r.IndicativeCost_101, *P.Layout.Cost);
    P.centred(pounds(r.AnnualCostSaving_101), P.Layout.Savings);
    P.centred(ratingText(r.ImprovedSAPValue_101), P.Layout.Energy);
    P.centred(ratingText(r.ImprovedEIValue_101), P.Layout.Environment);
    P.y() += mm(9.5);
    P.ruleAcross();
    P.y() += mm(3.5);
    SetEpcTextAlignment(TextAlignment::Right);
    P.text(TotalLabel.toString(), P.Layout.TotalRight);
    SetEpcTextAlignment(TextAlignment::Left);
    P.centred(pounds(r.AnnualCostSaving_101), P.Layout.Savings);
    P.y() += mm(6.5);
    P.ruleAcross();
    columnRules(P, top, true);

    // The potential ratings.
    P.y() += mm(0.2);
    // The band colour and the text colour come from the rounded value with negatives as 0, so they
    // agree with the figure printed on the bar. White text goes on bands 1 and 2.
    ratingBar(P, RoundNonNegative(r.ImprovedSAPValue_101), EnergyEfficiencyBandColours,
              bandOf(RoundNonNegative(r.ImprovedSAPValue_101)) <= 2,
              PotentialEnergyRatingLabel.toString(), {}, P.Layout.Energy,
              ratingText(r.ImprovedSAPValue_101));
    P.y() += mm(7.5);
    // White text starts at band 5 in the 2012 layout and at band 6 in the 2005 one.
    ratingBar(P, RoundNonNegative(r.ImprovedEIValue_101), EnvironmentalImpactBandColours,
              bandOf(RoundNonNegative(r.ImprovedEIValue_101)) > P.Layout.LastBlackEnvironmentBand,
              PotentialEnvironmentalRatingLabel.toString(),
              PotentialEnvironmentalRatingLabelEnd.toString(), P.Layout.Environment,
              QStringLiteral("%1 %2")
                  .arg(RatingToBandLetter(r.ImprovedEIValue_101))
                  .arg(RoundNonNegative(r.ImprovedEIValue_101)));
}

// The further measures' rows: result 102 to 104 with its flag and figures.
struct FurtherMeasure {
    bool Listed;
    // Refers to the string in the record, also in the copies made for the list, so the record must
    // outlive them.
    const QString& Cost;
    double Saving;
    double Sap;
    double Ei;
    // Index into RecommendedMeasureNames, where 0 is the lower cost measure and 1 to 3 are these.
    std::size_t Name;
};

void furtherSection(const RecommendationsPage& P, const std::vector<FurtherMeasure>& Listed,
                    bool LowerCostListed) {
    const EPCRecord& r = P.Context.Record;
    (void)r;
    // The caller passes a list with at least one entry; the enhanced bars below read the last one
    // without a check. Numbering carries on from the lower cost table: 2 when its measure was
    // printed as 1, else 1.
    int number = 1;
    if (LowerCostListed) {
        number = 2;
        if (P.Sap2005)
            P.Context.WorkText = P.Country == Countries::id_Scotland
                                     ? FurtherIntroductionScotland2005.toString()
                                     : EpcParagraphLineText(FurtherIntroduction2005, P.Language);
        else if (P.Country == Countries::id_Scotland)
            P.Context.WorkText = FurtherIntroductionScotland.toString();
        else if (P.Country == Countries::id_NortherIreland)
            P.Context.WorkText = FurtherIntroductionNorthernIreland.toString();
        else
            P.Context.WorkText = EpcParagraphLineText(FurtherIntroduction, P.Language);
        PrintWrappedText(P.y(), P.Context.WorkText, true, P.Context.LeftX, P.Context.ContentWidth,
                         {});
    } else {
        P.text(FurtherWithoutLowerCostLine1.toString(), 0);
        P.y() += mm(4);
        P.text(FurtherWithoutLowerCostLine2.toString(), 0);
    }
    P.y() += mm(5);
    tablePen();
    const double top = P.y();
    P.ruleAcross();
    SetEpcFont(FontStyles(), 10);
    const FurtherMeasure* last = nullptr;
    // Each row takes 10 mm, 3.5 above the text position and 6.5 below it, so three rows reach 30
    // mm under the top rule.
    for (const FurtherMeasure& measure : Listed) {
        P.y() += mm(3.5);
        P.text(QStringLiteral("%1 %2").arg(number).arg(
                   EPCTextInLanguage(RecommendedMeasureNames[measure.Name].toString(), P.Language)),
               3);
        if (P.Layout.Cost)
            P.centred(measure.Cost, *P.Layout.Cost);
        P.centred(u'£' + QString::number(RoundToNearestInt(measure.Saving)), P.Layout.Savings);
        P.centred(signedRatingText(measure.Sap), P.Layout.Energy);
        P.centred(signedRatingText(measure.Ei), P.Layout.Environment);
        P.y() += mm(6.5);
        P.ruleAcross();
        ++number;
        last = &measure;
    }
    // This table has no heading row, so the rules run its full height.
    columnRules(P, top, false);

    // The enhanced ratings: those of the last measure listed; the bars' colours follow the
    // unrounded values.
    P.y() += mm(0.2);
    ratingBar(P, last->Sap, EnergyEfficiencyBandColours, bandOf(last->Sap) <= 2,
              EnhancedEnergyRatingLabel.toString(), {}, P.Layout.Energy,
              signedRatingText(last->Sap));
    P.y() += mm(7.5);
    // White text starts at band 6 in both families here, without regard to
    // LastBlackEnvironmentBand.
    ratingBar(P, last->Ei, EnvironmentalImpactBandColours, bandOf(last->Ei) >= 6,
              EnhancedEnvironmentalRatingLabel.toString(),
              EnhancedEnvironmentalRatingLabelEnd.toString(), P.Layout.Environment,
              signedRatingText(last->Ei));
}

} // namespace

void DrawEPCRecommendationsPage(EPCPageContext& Context, const EPCPageArguments& Page) {
    const EPCRecord& r = Context.Record;
    const bool sap2005 = Context.Family == EpcFamily::Sap2005;
    Context.ContentWidth = gPrint.GlobalPageWidthInches - mm(30);
    Context.LeftX = EpcX(15);
    Context.CurY = EpcY(31);
    // Both layouts are constants with static storage, and the choice between them yields a
    // reference to one of them, so P.Layout stays valid.
    const RecommendationsPage P{Context, r.EPCLanguage_id, sap2005 ? kLayout2005 : kLayout2012,
                                sap2005, Page.Country};
    const bool scotland = Page.Country == Countries::id_Scotland;
    SetEpcTextAlignment(TextAlignment::Left);

    titleBar(P,
             scotland ? RecommendationsTitleScotland.toString() : RecommendationsTitle.toString());
    P.y() += mm(10);
    // The flag decides three things: this section, the introduction and first number of the next
    // one, and, with the further list, the closing lines.
    if (r.LEL_UsefullImprovement_101) {
        lowerCostSection(P);
    } else {
        P.text(NoneLine.toString(), 0);
        P.y() += mm(5);
    }

    P.y() += mm(12);
    titleBar(P, FurtherMeasuresTitle.toString());
    P.y() += mm(10);
    // The order sets the printed numbers and which measure supplies the enhanced bars. With only
    // 102 and 104 flagged after a lower cost measure, the rows are 2 and 3 and the bars show the
    // 104 ratings.
    const std::vector<FurtherMeasure> further{
        {r.SolarWaterHeatingUsefullImprovement_102, r.IndicativeCost_102, r.AnnualCostSaving_102,
         r.ImprovedSAPValue_102, r.ImprovedEIValue_102, 1},
        {r.PhotovoltaicsUsefullImprovement_103, r.IndicativeCost_103, r.AnnualCostSaving_103,
         r.ImprovedSAPValue_103, r.ImprovedEIValue_103, 2},
        {r.WindTurbineUsefullImprovement_104, r.IndicativeCost_104, r.AnnualCostSaving_104,
         r.ImprovedSAPValue_104, r.ImprovedEIValue_104, 3},
    };
    std::vector<FurtherMeasure> listed;
    for (const FurtherMeasure& measure : further)
        if (measure.Listed)
            listed.push_back(measure);
    if (!listed.empty())
        furtherSection(P, listed, r.LEL_UsefullImprovement_101);
    else
        P.text(NoneLineFurther.toString(), 0);

    // The closing lines, when any measure is listed.
    if (r.LEL_UsefullImprovement_101 || !listed.empty()) {
        SetEpcFont(FontStyles(), 10);
        P.y() += mm(10);
        P.text(RatingsInStepLine1.toString(), 0);
        P.y() += mm(4);
        P.text(RatingsInStepLine2.toString(), 0);
        P.y() += mm(4);
        double x = Context.LeftX;
        PrintTextWithCO2(RatingsInStepLine3.toString(), RatingsInStepLine3End.toString(), 10,
                         P.Language, 5, P.y(), x);
    }
    gPrint.GlobalScalePenWidth = true;

    DrawRecommendationsHeaderAndFooter(Context, Page);
}

void DrawRecommendationsHeaderAndFooter(const EPCPageContext& Context,
                                        const EPCPageArguments& Page) {
    const EPCRecord& r = Context.Record;
    const int language = r.EPCLanguage_id;
    // Reads LeftX and ContentWidth, so the caller must have set the content box first.
    const double right = Context.LeftX + Context.ContentWidth;
    SetEpcFont(FontStyles(), 9);
    PrintTextAt(r.BuildingProjectStrs[0], -1, false, Context.LeftX, EpcY(19));
    // The C locale gives English month names on every computer, the form TranslateToWelsh is then
    // given.
    const QString date = QLocale::c().toString(Today(), QStringLiteral("d MMMM yyyy"));
    PrintTextAt(Page.Country == Countries::id_Scotland
                    ? date + QStringLiteral("  RRN: N/A")
                    : TranslateToWelsh(date, true, language) + QStringLiteral("  RRN: ") +
                          r.EPCReferenceNumber,
                -1, false, Context.LeftX, EpcY(22.5));
    SetEpcTextAlignment(TextAlignment::Right);
    PrintTextAt(RecommendationsTitle.toString(), language, false, right, EpcY(19));
    PrintTextAt(TranslateToWelsh(QStringLiteral("Page %1 of %2").arg(Page.Page).arg(Page.Count),
                                 true, language),
                -1, false, right, EpcY(280));
    SetEpcTextAlignment(TextAlignment::Left);
}
