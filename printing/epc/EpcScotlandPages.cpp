/*
 * Draws the two pages of the Scottish certificate and works out what they need from the dwelling.
 * The certificate page first evaluates the lighting improvement, which recalculates the dwelling
 * twice, and only then reads the current ratings; both feed the charts, and the resulting flag
 * picks the improvement line. The energy report page prints from the prepared record and the
 * assessor settings instead. Both pages place blocks at fixed millimetre positions and step
 * through lines by gPrint.GlobalLineHeight, which has to be measured again when the font size
 * changes.
 */
#include "printing/epc/EpcScotlandPages.h"

#include "core/Common.h"
#include "core/CoreGlobals.h"
#include "core/print/PrintCanvas.h"
#include "core/print/PrintState.h"
#include "core/seams/Clock.h"
#include "epc/EpcSettings.h"
#include "printing/epc/EpcPageElements.h"
#include "printing/epc/EpcPageTexts.h"
#include "printing/epc/EpcPictures.h"
#include "printing/sapreport/SapReportState.h"
#include "sap2005/TSAP_V98_Dwelling.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sapmodel/IntegerConversions.h"
#include "sapmodel/lookups/SapBilingualTexts.h"
#include "sapmodel/lookups/SapFuelLookups.h"
#include "sapmodel/lookups/SapFuelSearches.h"
#include "sapmodel/lookups/SapTextLookups.h"
#include "sapmodel/project/ProjectFinders.h"
#include "sapmodel/tables/V98FuelsRecord.h"

#include <QLocale>
#include <QScopeGuard>
#include <span>

namespace {

double mm(double millimetres) {
    return MMToInches(millimetres);
}

// The evaluation of either family: Ratings gives the ratings sub-dwelling, SapValue its
// unrounded SAP value.
template <class Dwelling, class Ratings, class SapValue>
void evaluateLighting(Dwelling& D, const LightingRecalc& Recalc, Ratings&& RatingsOf,
                      SapValue&& SapValueOf) {
    // Stays in scope to the end of the function, so both recalculations run under it.
    const SuppressMessagesGuard quiet;
    // The fraction is kept in the dwelling itself, where the guard below reads it; a Recalc that
    // wrote SavedLELPercent would change what comes back.
    D.SavedLELPercent = D.LowEnergyLightingFraction;
    {
        // The user's fraction comes back however the run ends.
        const auto restore = qScopeGuard([&D] { D.LowEnergyLightingFraction = D.SavedLELPercent; });
        // 1.0 stands for low energy lighting throughout, the improved case.
        D.LowEnergyLightingFraction = 1.0;
        Recalc(D);
        // Fetched after this run and again after the second one, so a sub-dwelling that a
        // recalculation replaces or removes is not used through an old pointer.
        Dwelling* ratings = RatingsOf(D);
        D.ImprovedSAPValue_101 = ratings != nullptr ? SapValueOf(*ratings) : 0;
        D.ImprovedEIValue_101 = ratings != nullptr ? ratings->getEIValue() : 0;
    }
    // The first run left the dwelling's results at the improved case. This one, after the block
    // has put the fraction back, returns them to the dwelling as entered; the page reads its
    // current ratings from them.
    Recalc(D);
    Dwelling* ratings = RatingsOf(D);
    const double current = ratings != nullptr ? SapValueOf(*ratings) : 0;
    // Listed when the gain is at least 0.445: a rise from 71.86 to 72.31 gives 0.45 plus 0.005 and
    // passes, a rise of 0.44 gives 0.445 and fails. Without a ratings sub-dwelling both values are
    // 0 and the measure is not listed.
    D.LEL_UsefullImprovement_101 = D.ImprovedSAPValue_101 - current + 0.005 >= 0.45;
}

// What the certificate shows of the ratings sub-dwelling.
struct CurrentRatings {
    // -1 means no rating; drawChart then leaves out the current arrow. EIRating uses the same
    // mark.
    int SAPRating = -1;
    QString SAPText;
    int EIRating = -1;
    double EnergyUse = 0;
    double EmissionsPerM2 = 0;
};

CurrentRatings currentOf(TSAP_V98_Dwelling& Dwelling, bool Sap2005) {
    CurrentRatings current;
    if (Sap2005) {
        TSAP_V98_Dwelling* ratings = Dwelling.RattingsSAP_V98_Dwelling.get();
        // The defaults go back as they are: ratings of -1, an empty text and zero figures.
        if (ratings == nullptr)
            return current;
        current.SAPRating = ratings->getV98SAPrating();
        current.SAPText = ratings->getV98SAPratingAsStr(false);
        current.EIRating = ratings->getEIRating();
        current.EnergyUse = ratings->TotalPrimaryEnergyPerm2;
        // A community scheme with any heat from CHP reads its emissions from box 120, other
        // dwellings from box 113.
        const bool communityCHP =
            Dwelling.PrimeHeatingGroup == HeatingSystemGroups::id_zCommunityHeatingscheme &&
            Dwelling.FractionHeatFromCHP != 0;
        current.EmissionsPerM2 = ratings->Box[communityCHP ? 120 : 113];
        return current;
    }
    // The cast holds because the page takes the dwelling from SelectedV99Dwelling whenever the
    // family is not SAP 2005.
    auto& v99 = static_cast<TSAP_V99_Dwelling&>(Dwelling);
    TSAP_V99_Dwelling* ratings = v99.RattingsSAP_V99_Dwelling.get();
    // Taken from the dwelling and not the ratings sub-dwelling, and before the null check, so the
    // emissions are shown even when there are no ratings.
    current.EmissionsPerM2 = v99.BasekgOfCO2PerYearPerm2;
    if (ratings == nullptr)
        return current;
    current.SAPRating = ratings->getV99SAPrating();
    current.SAPText = ratings->getV99SAPratingAsStr(false);
    current.EIRating = ratings->getEIRating();
    current.EnergyUse = ratings->TotalPrimaryEnergyPerm2;
    return current;
}

// The names of the wet systems by emitter, boiler or heat pump.
QString wetSystemName(const TSAP_V98_Dwelling& Dwelling) {
    // Each emitter case has two names; the three underfloor types share theirs, and an emitter
    // outside the cases still gets a printable text.
    const bool heatPump = Dwelling.isHeatPump();
    switch (Dwelling.WetHeatingEmitter) {
    case WetHeatingEmitters::id_WetEmmitterRadsz:
        return heatPump ? QStringLiteral("Heat pump, radiators")
                        : QStringLiteral("Boiler and radiators");
    case WetHeatingEmitters::id_WetUnderConcrete:
    case WetHeatingEmitters::id_WetUnderChipBoardz:
    case WetHeatingEmitters::id_WetUnderScreed:
        return heatPump ? QStringLiteral("Heat pump, underfloor heating")
                        : QStringLiteral("Boiler and underfloor heating");
    case WetHeatingEmitters::id_FanCoilUnitsHeatEmmiters:
        return heatPump ? QStringLiteral("Heat pump, fan coil units")
                        : QStringLiteral("Boiler and fan coil units");
    default:
        return heatPump ? QStringLiteral("Heat pump, undefined heat emmiters")
                        : QStringLiteral("Boiler and undefined heat emmiters");
    }
}

// One rating chart of the certificate with its left edge at Left: the shared frame with both
// column rules, the captions, band rows, the two arrows (none for a dwelling without a rating),
// the country strip and the four description lines from 166 mm.
struct ScotlandChart {
    const BandColourTable& Colours;
    int Current;
    QString CurrentText;
    double Potential;
    // 0 or less takes the height of a band row instead.
    double ArrowHeight;
};

template <class Extremes, class Description>
void drawChart(EPCPageContext& Context, double Left, const ScotlandChart& Chart,
               Extremes&& PrintExtremes, Description&& PrintDescription) {
    // These calls put the column and row positions into the context that the lines, captions and
    // arrows below read, so they come first.
    SetChartColumns(Context, Left);
    SetChartPen();
    SetChartRows(Context, EpcY(95));
    DrawChartLines(Context);
    PrintLine(Context.PotentialColumnX, Context.ChartTop, Context.PotentialColumnX,
              Context.ChartBandsBottom);
    SetEpcFont(FontStyle::Bold, 7);
    PrintTextAt(EnergyCostCurrentHeading.toString(), -1, false, Left + mm(58.5),
                Context.ChartTop + mm(1));
    PrintTextAt(EnergyCostPotentialHeading.toString(), -1, false, Left + mm(71),
                Context.ChartTop + mm(1));
    SetEpcFont(FontStyle::Bold | FontStyle::Italic, 6);
    PrintExtremes(Left + mm(1.5), Context.ChartTop + mm(5.5), Context.ChartTop + mm(58));
    // Height and gap have to be set before the rows are drawn: 6 plus 1.05 gives a step of 7.05
    // mm, so the top of the seventh row lies 42.3 mm under that of the first.
    Context.BandRowHeight = mm(6);
    Context.BandRowGap = mm(1.05);
    DrawChartBandRows(Context, Chart.Colours);
    // The energy chart asks for 7 mm; the environmental chart passes 0 and gets the 6 mm of its
    // band rows.
    const double arrowHeight = Chart.ArrowHeight > 0 ? Chart.ArrowHeight : Context.BandRowHeight;
    if (Chart.Current >= 0)
        DrawRatingArrow(Chart.Current, Chart.CurrentText, Chart.Colours, Context.CurrentColumnX,
                        Context.PotentialColumnX, 0, arrowHeight, Context);
    DrawRatingArrow(RoundNonNegative(Chart.Potential), RoundNonNegativeStr(Chart.Potential),
                    Chart.Colours, Context.PotentialColumnX, Context.ChartRight, 0, arrowHeight,
                    Context);
    DrawChartCountryStrip(Context, ScotlandCountry.toString());
    Context.CurX = Left;
    Context.CurY = EpcY(166);
    SetEpcFont(FontStyles(), 11);
    // Measured after the font is set, because the description lines step by it and the page goes
    // on using it for the lines below the charts.
    gPrint.GlobalLineHeight = TextHeightInches(QStringLiteral("Xyg"));
    // Context.CurY goes in by reference and comes back at the last description line, from which
    // the page places the energy use line.
    PrintDescription(Context.CurX, Context.CurY);
}

void sectionBar(const EPCPageContext& Context, double Top, double Height) {
    // Spans Context.ContentWidth, so the full-width bars must be drawn before the page narrows it
    // to one chart.
    PrintFilledRect(QColor::fromRgb(EPCTitleColour), Context.LeftX, Top,
                    Context.LeftX + Context.ContentWidth, Top + mm(Height));
}

QString todayText() {
    return QLocale::c().toString(Today(), QStringLiteral("d MMMM yyyy"));
}

} // namespace

void EvaluateLowEnergyLightingV99(TSAP_V99_Dwelling& Dwelling, const LightingRecalc& Recalc) {
    // An empty Recalc means the dwelling's own RecalcV99. The cast holds because evaluateLighting
    // hands over just the dwelling it was given, a TSAP_V99_Dwelling here.
    const LightingRecalc run = Recalc ? Recalc : [](TSAP_V98_Dwelling& D) {
        static_cast<TSAP_V99_Dwelling&>(D).RecalcV99(false, false, false, false, false, false, 0);
    };
    evaluateLighting(
        Dwelling, run, [](TSAP_V99_Dwelling& D) { return D.RattingsSAP_V99_Dwelling.get(); },
        [](TSAP_V99_Dwelling& R) { return R.getV99SAPvalue(); });
}

void EvaluateLowEnergyLightingV98(TSAP_V98_Dwelling& Dwelling, const LightingRecalc& Recalc) {
    // Same pattern with RecalcV98; no cast is needed as the callback already takes this type.
    const LightingRecalc run =
        Recalc ? Recalc : [](TSAP_V98_Dwelling& D) { D.RecalcV98(false, false, false); };
    evaluateLighting(
        Dwelling, run, [](TSAP_V98_Dwelling& D) { return D.RattingsSAP_V98_Dwelling.get(); },
        [](TSAP_V98_Dwelling& R) { return R.getV98SAPvalue(); });
}

QString ScotlandMainHeatingText(const TSAP_V98_Dwelling& Dwelling) {
    // Goes from the fuel's name to its id and then to the fuel record, which holds the name
    // printed here.
    const QString fuel =
        FuelRecordByFuelID(FuelIDFromName(Dwelling.PrimeFuelName, true)).ScotEPCFuelName;
    const QString withFuel = QStringLiteral(", ") + fuel;
    // Electric storage, electric underfloor and the other group go without the fuel; the remaining
    // named groups get it at the end, as in "Community scheme with CHP, " followed by the fuel
    // name.
    switch (Dwelling.PrimeHeatingGroup) {
    case HeatingSystemGroups::id_Wet:
        return wetSystemName(Dwelling) + withFuel;
    case HeatingSystemGroups::id_Storage:
        return QStringLiteral("Electric storage heaters");
    case HeatingSystemGroups::id_WarmAir:
        return (Dwelling.isHeatPump() ? QStringLiteral("Warm air, heat pump")
                                      : QStringLiteral("Warm air")) +
               withFuel;
    case HeatingSystemGroups::id_Room:
        return QStringLiteral("Room heaters") + withFuel;
    case HeatingSystemGroups::id_zOtherHeatingSystemGroup:
        return Dwelling.PrimeTypeName;
    case HeatingSystemGroups::id_zCommunityHeatingscheme:
        return QStringLiteral("Community scheme") +
               (Dwelling.FractionHeatFromCHP != 0 ? QStringLiteral(" with CHP") : QString()) +
               withFuel;
    case HeatingSystemGroups::id_ElectricUnderfloorHeating:
        return QStringLiteral("Electric underfloor heating");
    default:
        return ScotlandHeatingError.toString();
    }
}

void DrawEPCScotlandCertificatePage(EPCPageContext& Context, const EPCPageArguments& Page) {
    const bool sap2005 = Context.Family == EpcFamily::Sap2005;
    // The look-up shows its message when the selection is no dwelling of the family.
    TSAP_V98_Dwelling* dwelling = sap2005 ? SelectedV98Dwelling(0) : SelectedV99Dwelling(0);
    // Nothing has been drawn by this function yet, so the page is left without its content.
    if (dwelling == nullptr)
        return;
    // Has to come before currentOf: the evaluation ends with a recalculation, and the improved
    // values and the flag it stores in the dwelling are used by the charts and the improvements
    // box.
    if (sap2005)
        EvaluateLowEnergyLightingV98(*dwelling);
    else
        EvaluateLowEnergyLightingV99(static_cast<TSAP_V99_Dwelling&>(*dwelling));
    const CurrentRatings current = currentOf(*dwelling, sap2005);
    const auto& sections = gSapReport.Sections;
    const bool omitCost = sections.checked(SectionBox::OmitCostRatingCB);
    const bool approved = sections.checked(SectionBox::ApprovedOrganisationCB);

    // 1 and 2. The title bar.
    Context.LeftX = EpcX(15);
    Context.ContentWidth = gPrint.GlobalPageWidthInches - mm(30);
    const double l = Context.LeftX;
    SetEpcTextAlignment(TextAlignment::Left);
    SetEpcFont(FontStyles(), 16, Qt::white);
    sectionBar(Context, EpcY(11), 10);
    PrintTextAt(NITitle.toString(), -1, false, l + mm(2), EpcY(13));

    // 3. The section bars.
    SetEpcFont(FontStyles(), 12, Qt::white);
    // With the cost rating omitted the page has one chart, so this title and the texts further
    // down drop the plural s or the words on cost.
    const QString ratingBar =
        ScotlandRatingBar.toString() + (omitCost ? QString() : QStringLiteral("s"));
    const std::pair<double, QString> bars[] = {{25, ScotlandAddressBar.toString()},
                                               {65, ratingBar},
                                               {198, ScotlandImprovementsBar.toString()}};
    for (const auto& [top, title] : bars) {
        sectionBar(Context, EpcY(top), 7);
        PrintTextAt(title, -1, false, l + mm(2), EpcY(top + 1));
    }

    // 4. The chart heading bars.
    Context.CurY = EpcY(88);
    // Narrowed to one chart; it is widened again before the improvements box needs the full width.
    Context.ContentWidth = mm(83);
    const QColor heading = QColor::fromRgb(EPCHeadingColour);
    if (!omitCost) {
        PrintFilledRect(heading, l, Context.CurY, l + mm(83), Context.CurY + mm(6.5));
        PrintTextAt(EnergyEfficiencyChartHeading.toString(), -1, false, l + mm(2), EpcY(88.5));
    }
    // Beside the energy chart the second one covers 93 to 176 mm, a gap of 10 mm after the first;
    // alone it moves to 47 to 130 mm, near the middle. The chart itself is drawn further down with
    // the same offsets, so both places must agree.
    Context.CurX = l + mm(omitCost ? 47 : 93);
    PrintFilledRect(heading, Context.CurX, Context.CurY, Context.CurX + mm(83),
                    Context.CurY + mm(6.5));
    double x = Context.CurX + mm(2);
    PrintTextWithCO2(EnvironmentalImpactChartHeading.toString(),
                     EnvironmentalImpactChartHeadingEnd.toString(), 12, -1, 7, EpcY(88.5), x);

    // 5 and 6. The address.
    SetEpcFont(FontStyles(), 11);
    gPrint.GlobalLineHeight = TextHeightInches(QStringLiteral("Xy"));
    const double lh = gPrint.GlobalLineHeight;
    double y = EpcY(33);
    // Empty lines are skipped without a gap, so the address closes up.
    for (const QString& line : dwelling->BuildingProjectStrs) {
        if (line.isEmpty())
            continue;
        PrintTextAt(line, -1, false, l, y);
        y += lh;
    }

    // 7 and 8. The certificate details.
    Context.CurX = l + mm(60);
    y = EpcY(33);
    for (const QStringView label : ScotlandCertificateLabels) {
        PrintTextAt(label.toString(), -1, false, Context.CurX, y);
        y += lh;
    }
    const QString notApplicable = ScotlandNotApplicable.toString();
    // Row by row these answer ScotlandCertificateLabels, so the order of both must match; the main
    // heating text follows as the last row, where it has room to wrap. The membership number is
    // printed only for an approved organisation, and one of blanks alone counts as missing.
    const QString values[] = {
        dwelling->HouseType, approved ? ScotlandApprovedOrganisation.toString() : notApplicable,
        approved && !dwelling->MembershipNumber.trimmed().isEmpty() ? dwelling->MembershipNumber
                                                                    : notApplicable,
        todayText(), FormatEpcValue(NIFloorAreaFormat, dwelling->TotalFloorArea)};
    Context.CurX = l + mm(115);
    y = EpcY(33);
    for (const QString& value : values) {
        PrintTextAt(value, -1, false, Context.CurX, y);
        y += lh;
    }
    Context.WorkText = ScotlandMainHeatingText(*dwelling);
    PrintWrappedText(y, Context.WorkText, true, Context.CurX,
                     gPrint.GlobalPageWidthInches - Context.CurX - RightMarginInches(false), {});

    // 9. The explanation.
    Context.CurX = l;
    Context.CurY = EpcY(74);
    SetEpcFont(FontStyles(), 10);
    gPrint.GlobalLineHeight = TextHeightInches(QStringLiteral("Xy"));
    // The 2005 family has a fixed year; the other takes it from the dwelling's SAP version.
    const int year = sap2005 ? 2005 : SAPVersionToYear(dwelling->getSAPVersion());
    PrintTextAt(ScotlandExplanation1.toString().arg(year), -1, false, Context.CurX, Context.CurY);
    Context.CurY += gPrint.GlobalLineHeight;
    PrintTextAt(ScotlandExplanation2.toString() +
                    (omitCost ? QString() : ScotlandExplanation2Cost.toString()) +
                    ScotlandExplanation2End.toString(),
                -1, false, Context.CurX, Context.CurY);
    Context.CurY += gPrint.GlobalLineHeight;
    x = Context.CurX;
    PrintTextWithCO2(ScotlandExplanation3.toString(), ScotlandExplanation3End.toString(), 10, -1, 5,
                     Context.CurY, x);
    Context.CurY += gPrint.GlobalLineHeight;

    // 10 to 12. The charts.
    const auto printLines = [](std::span<const QStringView> Lines, double X, double& Y) {
        // Steps between lines and not after the last, so Y ends on the last line printed. The
        // environmental description below ends the same way, which keeps the spacing under the
        // charts.
        for (std::size_t i = 0; i < Lines.size(); ++i) {
            if (i > 0)
                Y += gPrint.GlobalLineHeight;
            PrintTextAt(Lines[i].toString(), 0, false, X, Y);
        }
    };
    if (!omitCost)
        drawChart(
            Context, l,
            {EnergyEfficiencyBandColours, current.SAPRating, current.SAPText,
             dwelling->ImprovedSAPValue_101, mm(7)},
            [](double X, double Top, double Bottom) {
                PrintTextAt(VeryEnergyEfficient.toString(), -1, false, X, Top);
                PrintTextAt(NotEnergyEfficient.toString(), -1, false, X, Bottom);
            },
            [&](double X, double& Y) { printLines(EPCEnergyEfficiencyDescription, X, Y); });
    Context.ContentWidth = mm(83);
    // Drawn in either case and after the energy chart, so Context.CurY ends under this chart
    // whether or not the other was printed.
    drawChart(
        Context, l + mm(omitCost ? 47 : 93),
        {EnvironmentalImpactBandColours, current.EIRating, QString::number(current.EIRating),
         dwelling->ImprovedEIValue_101, 0},
        [](double X, double Top, double Bottom) {
            double at = X;
            PrintTextWithCO2(VeryEnvironmentallyFriendly.toString(), EmissionsWord.toString(), 6,
                             -1, 3, Top, at);
            // Set back to the left edge, since the call above may have moved it along the line.
            at = X;
            PrintTextWithCO2(NotEnvironmentallyFriendly.toString(), EmissionsWord.toString(), 6, -1,
                             3, Bottom, at);
        },
        [](double X, double& Y) {
            const QStringView start[] = {PEAEnvironmentalExplanationStart[0],
                                         ScotlandEnvironmentalDescription2};
            for (const QStringView line : start) {
                PrintTextAt(line.toString(), -1, false, X, Y);
                Y += gPrint.GlobalLineHeight;
            }
            double at = X;
            PrintTextWithCO2(EPCEnvironmentalDescriptionCO.toString(),
                             EPCEnvironmentalDescriptionCOEnd.toString(), 11, 0, 6, Y, at);
            Y += gPrint.GlobalLineHeight;
            PrintTextAt(EPCEnvironmentalDescriptionLast.toString(), 0, false, X, Y);
        });

    // 13. The energy use and emissions per square metre.
    Context.CurX = l;
    Context.CurY += 1.25 * gPrint.GlobalLineHeight;
    SetEpcFont(FontStyles(), 11);
    PrintTextAt(FormatEpcValue(ScotlandEnergyUseFormat, current.EnergyUse), -1, false, Context.CurX,
                Context.CurY);
    Context.CurY += 1.25 * gPrint.GlobalLineHeight;
    Context.WorkValue = current.EmissionsPerM2;
    // Above 1 or below -1 the whole-number format is used, from -1 to 1 the one with tenths: 2.4
    // takes the first, 0.6 and exactly 1 the second.
    const bool whole = Context.WorkValue < -1 || Context.WorkValue > 1;
    Context.WorkText = FormatEpcValue(
        whole ? ScotlandEmissionsWholeFormat : ScotlandEmissionsTenthsFormat, Context.WorkValue);
    x = Context.CurX;
    PrintTextWithCO2(ScotlandEmissionsLabel.toString(), Context.WorkText, 11, -1, 6, Context.CurY,
                     x);

    // 14 and 15. The cost effective improvements.
    SetEpcFont(FontStyles(), 10);
    gPrint.GlobalLineHeight = TextHeightInches(QStringLiteral("Xy"));
    PrintTextAt(ScotlandImprovementsLead1.toString(), -1, false, l, EpcY(206));
    PrintTextAt(ScotlandImprovementsLead2.toString() +
                    (omitCost ? QString() : QStringLiteral("s")) +
                    ScotlandImprovementsLead2End.toString(),
                -1, false, l, EpcY(206) + gPrint.GlobalLineHeight);
    SetChartPen();
    // Back to the full width after the charts; the box and the page number below take their right
    // edge from it.
    Context.ContentWidth = gPrint.GlobalPageWidthInches - mm(30);
    const double right = l + Context.ContentWidth;
    // Four lines make a box 8 mm high around the single measure line.
    PrintLine(l, EpcY(215), right, EpcY(215));
    PrintLine(l, EpcY(223), right, EpcY(223));
    PrintLine(l, EpcY(215), l, EpcY(223));
    PrintLine(right, EpcY(215), right, EpcY(223));
    PrintTextAt((dwelling->LEL_UsefullImprovement_101 ? ScotlandLightingMeasure
                                                      : ScotlandNotApplicableMeasure)
                    .toString(),
                -1, false, l + mm(2.5), EpcY(216.5));

    // 16. The notice to keep the certificate affixed.
    SetEpcFont(FontStyle::Bold, 11);
    gPrint.GlobalLineHeight = TextHeightInches(QStringLiteral("Xy"));
    PrintTextAt(ScotlandAffixNotice[0].toString(), -1, false, l, EpcY(273));
    PrintTextAt(ScotlandAffixNotice[1].toString(), -1, false, l,
                EpcY(273) + gPrint.GlobalLineHeight);

    // 17. The appended energy report, centred between the page margins.
    if (sections.checked(SectionBox::FullEnergyReportCB)) {
        SetEpcFont(FontStyle::Italic, 10);
        SetEpcTextAlignment(TextAlignment::Centre);
        Context.CurX =
            LeftMarginInches(false) +
            (gPrint.GlobalPageWidthInches - RightMarginInches(true) - LeftMarginInches(true)) / 2;
        PrintTextAt(ScotlandFullReportNotice.toString(), -1, false, Context.CurX, EpcY(225));
        SetEpcTextAlignment(TextAlignment::Left);
    }

    // 18. The advice banner.
    DrawAdviceBanner(Context, EpcY(232));
    SetEpcFont(FontStyles(), 10);

    // 19. The page number.
    if (!sap2005) {
        SetEpcFont(FontStyles(), 9);
        SetEpcTextAlignment(TextAlignment::Right);
        // The page number is fixed at 1 and only the count comes from the caller.
        PrintTextAt(NIPageFormat.toString().arg(1).arg(Page.Count), -1, false, right, EpcY(280));
        SetEpcTextAlignment(TextAlignment::Left);
    }
}

void DrawEPCScotlandEnergyReportPage(EPCPageContext& Context, const EPCPageArguments& Page) {
    const EPCRecord& record = Context.Record;
    const int language = record.EPCLanguage_id;
    const bool sap2005 = Context.Family == EpcFamily::Sap2005;
    // Moves the lower blocks of the 2005 family up by 5 mm: its ratings bar sits at 171 instead of
    // 176 mm and the environmental bar at 223 instead of 228. The paragraphs shift by the same
    // amount, so text and bars stay together.
    const double shift = sap2005 ? 5 : 0;
    Context.ContentWidth = gPrint.GlobalPageWidthInches - mm(30);
    Context.LeftX = EpcX(15);
    const double l = Context.LeftX;
    const double w = Context.ContentWidth;

    // 1 and 2. The title bar with the crown.
    SetEpcTextAlignment(TextAlignment::Left);
    SetEpcFont(FontStyles(), 16, Qt::white);
    sectionBar(Context, EpcY(31), 16);
    PrintTextAt(ScotlandEnergyReportTitle.toString(), -1, false, l + mm(2), EpcY(32));
    StretchEpcPicture(Context, GlobalImagesDlg().SAPCrownLogo(), l + mm(156), EpcY(31),
                      l + w - mm(1), EpcY(46));

    // 3. The section bars.
    SetEpcFont(FontStyles(), 12, Qt::white);
    sectionBar(Context, EpcY(102), 7);
    double x = l + mm(2);
    PrintTextWithCO2(SelectPrintField(EPCEnergyUseBar.toString(), 0),
                     SelectPrintField(EPCEnergyUseBarEnd.toString(), 0), 12, -1, 7, EpcY(103), x);
    const double ratingsTop = 176 - shift;
    const double environmentTop = 228 - shift;
    sectionBar(Context, EpcY(ratingsTop), 7.5);
    PrintTextAt(AboutDocumentBars[2].Heading.toString(), 0, false, l + mm(2), EpcY(ratingsTop + 1));
    sectionBar(Context, EpcY(environmentTop), 7.5);
    PrintTextAt(AboutDocumentBars[3].Heading.toString(), 0, false, l + mm(2),
                EpcY(environmentTop + 1));

    // 4. The approved organisation.
    SetEpcFont(FontStyles(), 10);
    Context.WorkText =
        ScotlandApprovedOrganisationParagraph.toString().arg(ScotlandApprovedOrganisation);
    double y = EpcY(50);
    PrintWrappedText(y, Context.WorkText, true, l, w, {});

    // 5 and 6. The assessor's details; the address owns two rows however it wraps.
    gPrint.GlobalLineHeight = TextHeightInches(QStringLiteral("Xy"));
    const double lh = gPrint.GlobalLineHeight;
    Context.CurY = EpcY(64);
    // The first label is left out, so the rows begin with the one for the assessor's name, the
    // first value printed beside them.
    const std::span<const QStringView> labels(AboutDocumentLabels.begin() + 1,
                                              AboutDocumentLabels.end());
    for (const QStringView label : labels) {
        PrintTextAt(label.toString(), language, false, l, Context.CurY);
        Context.CurY += lh;
    }
    Context.CurX = l + mm(60);
    Context.CurY = EpcY(64);
    // The SAP 2005 page prints the name as it comes; the other drops blanks at its ends.
    const QString name = sap2005 ? AssessorFullName() : AssessorFullName().trimmed();
    for (const QString& value : {name, gEpc.AssessorCompanyName}) {
        PrintTextAt(value, -1, false, Context.CurX, Context.CurY);
        Context.CurY += lh;
    }
    Context.WorkText = AssessorCompanyAddressText();
    y = Context.CurY;
    // Wraps from a copy of the cursor, which then moves exactly two rows, so the phone number
    // starts at the same height whether the address takes one line or two.
    PrintWrappedText(y, Context.WorkText, true, Context.CurX, w - Context.CurX, {});
    Context.CurY += 2 * lh;
    for (const QString& value :
         {gEpc.AssessorCompanyPhone, gEpc.AssessorCompanyFax, gEpc.AssessorCompanyEmail,
          BilingualRowText(language, record.EPCRecordAssessorCompanyRelatedPartDisclosure)}) {
        PrintTextAt(value, -1, false, Context.CurX, Context.CurY);
        Context.CurY += lh;
    }

    // 7. The energy and cost table of the ratings sub-dwelling.
    Context.CurX = l;
    Context.CurY = EpcY(112);
    DrawEnergyCostTable(record, true, Context);

    // 8. The paragraphs.
    SetEpcFont(FontStyles(), 10);
    // Each paragraph starts at its own height, so one that wraps to more lines does not push the
    // next down; a longer text has to fit the space up to it.
    for (const ScotlandParagraph& paragraph : ScotlandEnergyReportParagraphs) {
        Context.WorkText = paragraph.Text.toString();
        y = EpcY(paragraph.Top - shift);
        PrintWrappedText(y, Context.WorkText, true, l, w, {});
    }
    gPrint.GlobalLineHeight = TextHeightInches(QStringLiteral("Xy"));

    // 9. Header and footer.
    DrawEpcHeaderAndFooter(Context, Page, ScotlandEnergyReportTitle.toString(),
                           ScotlandNotApplicable.toString());
}
