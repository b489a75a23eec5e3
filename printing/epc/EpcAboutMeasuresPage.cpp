/*
 * Lays the page out from the top with one running cursor, Context.CurY, which the helpers move on
 * in millimetres. When the page carries the first part, the measure texts come first, and the
 * advice block follows only if the cursor has left enough room. The result tells the caller
 * whether the advice was placed. Texts, spacing and limits vary with the SAP family and the
 * country, which MeasuresPage carries to the helpers along with the context.
 */
#include "printing/epc/EpcAboutMeasuresPage.h"

#include "core/Common.h"
#include "core/print/PrintCanvas.h"
#include "core/print/PrintState.h"
#include "core/seams/Clock.h"
#include "epc/lodgement/ExternalDefinitions.h"
#include "printing/epc/EpcPageElements.h"
#include "printing/epc/EpcPageTexts.h"
#include "printing/epc/EpcRecommendationsPage.h"
#include "sapmodel/lookups/SapBilingualTexts.h"

#include <QLocale>

namespace {

double mm(double Millimetres) {
    return MMToInches(Millimetres);
}

// Bundles what the helpers share. It is filled by position, so the order of the fields matters.
struct MeasuresPage {
    EPCPageContext& Context;
    int Language;
    bool Sap2005;
    Countries Country;

    // Context is a reference, so the cursor can be moved even through a const MeasuresPage; the
    // helpers rely on this.
    double& y() const { return Context.CurY; }
    double x(double Millimetres) const { return Context.LeftX + mm(Millimetres); }
    double right() const { return Context.LeftX + Context.ContentWidth; }
    void text(const QString& Bilingual, double X = 0) const {
        PrintTextAt(Bilingual, Language, false, x(X), y());
    }
    void wrapped(const QString& Text) const {
        PrintWrappedText(y(), Text, true, Context.LeftX, Context.ContentWidth, {});
    }
    bool northernIreland2012() const { return !Sap2005 && Country == Countries::id_NortherIreland; }
};

// The cursor stays at the top of the 8 mm bar, so the caller must move past it. The font is left
// at normal 10 point for the text that follows.
void titleBar(const MeasuresPage& P, const QString& Title) {
    PrintFilledRect(QColor::fromRgb(EPCTitleColour), P.Context.LeftX, P.y(), P.right(),
                    P.y() + mm(8));
    SetEpcFont(FontStyles(), 12, Qt::white);
    PrintTextAt(Title, P.Language, false, P.x(2), P.y() + mm(1));
    SetEpcFont(FontStyles(), 10);
}

// A recommendation's title ("n title") in bold and its text wrapped in the normal font.
void recommendation(const MeasuresPage& P, int Number, int Recommendation, double After) {
    const bool welsh = P.Language == 1;
    SetEpcFont(FontStyle::Bold, 10);
    P.text(QStringLiteral("%1 %2").arg(Number).arg(
        EPCRecommendationTitle(P.Country, Recommendation, welsh)));
    P.y() += mm(5);
    SetEpcFont(FontStyles(), 10);
    P.wrapped(EPCRecommendationText(P.Country, Recommendation, welsh));
    // After is added to the cursor as the wrapped text leaves it, not to the line where that text
    // began.
    P.y() += mm(After);
}

// The lead-in lines of the further measures, each followed by its move.
void leadIn(const MeasuresPage& P) {
    const auto lines = [&P](std::span<const EpcLeadInLine> Lines) {
        for (const EpcLeadInLine& line : Lines) {
            P.text(line.Text.toString());
            P.y() += mm(line.Move);
        }
    };
    // The SAP 2005 family prints its general lines for every country and adds a second set for
    // Northern Ireland after a 5 mm gap. In the later family the Northern Ireland lines replace
    // the general ones.
    if (P.Sap2005) {
        lines(FurtherLeadIn2005);
        if (P.Country == Countries::id_NortherIreland) {
            P.y() += mm(5);
            lines(FurtherLeadInNorthernIreland2005);
        }
    } else if (P.Country == Countries::id_NortherIreland) {
        lines(FurtherLeadInNorthernIreland);
    } else {
        lines(FurtherLeadIn);
    }
}

// The measure texts of the first part.
void measureTexts(const MeasuresPage& P) {
    const EPCRecord& r = P.Context.Record;
    titleBar(P, AboutMeasuresTitle.toString());
    P.y() += mm(P.Sap2005 ? 11 : 9);
    // Numbering runs on across both sections. With lighting and a wind turbine listed they are 1
    // and 2; with the turbine alone it is 1.
    int number = 1;
    if (r.LEL_UsefullImprovement_101) {
        SetEpcFont(FontStyle::Bold, 10);
        P.text(AboutLowerCostMeasuresHeading.toString());
        P.y() += mm(5);
        SetEpcFont(FontStyles(), 10);
        if (P.Sap2005) {
            for (const EpcLeadInLine& line : AboutLowerCostLines2005) {
                P.text(line.Text.toString());
                P.y() += mm(line.Move);
            }
        } else {
            P.Context.WorkText = EpcParagraphLineText(AboutLowerCostParagraph, P.Language);
            P.wrapped(P.Context.WorkText);
            P.y() += mm(1);
        }
        recommendation(P, 1, kLowEnergyLightingRecommendation, P.Sap2005 ? 6 : 2);
        number = 2;
    } else {
        P.text(NotApplicableLine.toString());
        P.y() += mm(6);
    }
    titleBar(P, P.Sap2005 ? AboutFurtherMeasuresTitle2005.toString()
                          : AboutFurtherMeasuresTitle.toString());
    P.y() += mm(10);
    // The order here is the order on the page and therefore also decides the numbers.
    const std::pair<bool, int> further[] = {
        {r.SolarWaterHeatingUsefullImprovement_102, kSolarWaterHeatingRecommendation},
        {r.PhotovoltaicsUsefullImprovement_103, kPhotovoltaicsRecommendation},
        {r.WindTurbineUsefullImprovement_104, kWindTurbineRecommendation},
    };
    const bool anyFurther = std::ranges::any_of(further, [](const auto& m) { return m.first; });
    // With nothing listed, one line takes the place of both the lead-in and the measures.
    if (!anyFurther) {
        P.text(NotApplicableLine.toString());
        P.y() += mm(P.Sap2005 ? 6 : 4);
        return;
    }
    leadIn(P);
    for (const auto& [listed, recommendationNumber] : further)
        if (listed)
            recommendation(P, number++, recommendationNumber, P.Sap2005 ? 6 : 4);
}

// One advice item: its first line bulleted, then its continuation lines 4 mm in, each followed
// by its move (a line of one language only moves in that language alone when Welsh only).
void adviceItem(const MeasuresPage& P, const EpcAdviceItem& Item) {
    bool headingPending = false;
    // The bulleted line starts at the left edge again, wherever the item before left CurX.
    P.Context.CurX = P.Context.LeftX;
    DrawLZCSourceLine(Item.FirstLine.toString(), headingPending, P.Language, P.Context);
    for (const EpcAdviceLine& line : Item.Lines) {
        if (line.WelshOnly && P.Language != 1)
            continue;
        if (!line.FollowingText.isEmpty()) {
            double x = P.x(4);
            PrintTextWithCO2(line.Text.toString(), line.FollowingText.toString(), 10, P.Language, 5,
                             P.y(), x);
        } else {
            P.text(line.Text.toString(), 4);
        }
        P.y() += mm(line.Move);
    }
}

void adviceBlock(const MeasuresPage& P) {
    const EPCRecord& r = P.Context.Record;
    titleBar(P, WhatCanIDoTodayTitle.toString());
    P.y() += mm(11);
    P.text(AdviceIntroductionLine.toString());
    P.y() += mm(5);
    // The items step by the height of a line of their own font, measured here, so that the
    // measuring call and the drawing agree whatever was drawn before.
    SetEpcFont(FontStyles(), 10);
    gPrint.GlobalLineHeight = TextHeightInches(QStringLiteral("Xy"));
    // For Scotland in the later family the sunroom advice is always given and takes the place of
    // the heated conservatory advice, even when the dwelling has such a conservatory.
    const bool sunroom = !P.Sap2005 && P.Country == Countries::id_Scotland;
    const bool englishWashing = !P.Sap2005 && (P.Country == Countries::id_Scotland ||
                                               P.Country == Countries::id_NortherIreland);
    // Five items are printed for every dwelling: energy systems, thermostat, lights, curtains and
    // washing. The others depend on the country or the dwelling, up to eight in all, so the
    // block's height varies while the room reserved for it is fixed by the caller.
    adviceItem(P, AdviceEnergySystems);
    if (sunroom)
        adviceItem(P, AdviceSunroom);
    else if (r.SeparatedConservatoryWithFixedHeater)
        adviceItem(P, AdviceHeatedConservatory);
    if (r.DwellingHasFixedAirConditioning)
        adviceItem(P, AdviceAirConditioning);
    adviceItem(P, AdviceThermostat);
    if (r.EPCHasHotWaterTank)
        adviceItem(P, AdviceHotWater);
    adviceItem(P, AdviceLights);
    adviceItem(P, AdviceCurtains);
    adviceItem(P, englishWashing ? AdviceWashingEnglish : AdviceWashing);
}

void footnote(const MeasuresPage& P) {
    // The pen may still hold another colour, so it is set to black before the rule is drawn.
    // Without a canvas there is no pen to change.
    if (PrintDevice* device = gPrint.GlobalPrintCanvas) {
        CanvasPen pen = device->pen();
        pen.Colour = Qt::black;
        device->setPen(pen);
    }
    // The footnote has a fixed place at the foot of the sheet, however far down the content
    // reached.
    P.y() = mm(265);
    PrintLine(P.Context.LeftX, P.y(), P.right(), P.y());
    P.y() += mm(2);
    SetEpcFont(FontStyles(), 8);
    P.text(CompetentPersonFootnote1.toString());
    P.y() += mm(4);
    P.text(CompetentPersonFootnote2.toString());
}

} // namespace

bool DrawEPCAboutMeasuresPage(EPCPageContext& Context, const EPCPageArguments& Page) {
    const EPCRecord& r = Context.Record;
    const bool sap2005 = Context.Family == EpcFamily::Sap2005;
    Context.ContentWidth = gPrint.GlobalPageWidthInches - mm(30);
    Context.LeftX = EpcX(15);
    Context.CurY = EpcY(31);
    const MeasuresPage P{Context, r.EPCLanguage_id, sap2005, Page.Country};
    SetEpcTextAlignment(TextAlignment::Left);
    SetEpcFont(FontStyles(), 10);
    // The advice may start no lower than 275 - 70 = 205 mm for Northern Ireland in the later
    // family, and 265 - 95 = 170 mm otherwise. The first case has no footnote, which is why its
    // limit lies 10 mm further down.
    const double limit = P.northernIreland2012() ? 275 : 265;
    const double block = P.northernIreland2012() ? 70 : 95;

    if (Page.FirstPart)
        measureTexts(P);
    // The advice block goes on this page when the cursor is no lower than the limit less the
    // block's height (taken on the sheet, without the printer's offset).
    const bool fits = !(P.y() > mm(limit - block));
    // The test is made before drawing, because the block itself moves the cursor. A page without
    // the first part still has its cursor near 31 mm here, well above either limit, so the advice
    // goes on it.
    if (fits)
        adviceBlock(P);
    if (Page.FirstPart && !P.northernIreland2012())
        footnote(P);

    // Header and footer (nothing is drawn in the measuring call).
    DrawRecommendationsHeaderAndFooter(Context, Page);
    // False means that the advice was left out and still needs a place.
    return fits;
}
