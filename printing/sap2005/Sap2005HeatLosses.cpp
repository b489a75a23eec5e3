/*
 * Prints the heat-loss section of a SAP 2005 worksheet: column titles, rows for the openings, rows
 * for the building elements, then a totals block with micro-CHP figures where they apply. The
 * figures come from the dwelling, its openings and its elements, and are formatted here. One
 * ContinuedList over gSapReport.SAPHeatLossRowKeys decides which rows this page draws, so the
 * section can run over several pages. The totals are one more row of that list and wait for the
 * next page when the print line stands too low.
 */
#include "core/print/PageFurniture.h"
#include "core/print/PrintCanvas.h"
#include "core/print/PrintState.h"
#include "core/print/WorksheetRows.h"
#include "printing/sap2005/Sap2005WorksheetFrame.h"
#include "printing/sap2005/Sap2005WorksheetSections.h"
#include "printing/sapreport/ContinuedList.h"
#include "printing/sapreport/SapReportState.h"
#include "printing/sapreport/SectionFrame.h"
#include "printing/sapreport/WorksheetLabelTexts.h"
#include "sap2005/TSAP_V98_Dwelling.h"
#include "sapmodel/fabric/TElement.h"
#include "sapmodel/openings/TGlassElementV98.h"

namespace {

// The effective U-value comes first and the plain one follows in brackets when the two differ, as
// in "1.85 (2.15)". The A x U figure is taken with the same true flag as the effective value, so
// it goes with the number outside the brackets.
void printOpeningRow(const TSAP_V98_Dwelling& d, const TGlassElementV98& opening) {
    const double effective = opening.getGlassFactoredUvalue(true);
    const double plain = opening.getGlassFactoredUvalue(false);
    QString uValue = V98Number(effective);
    if (plain != effective)
        uValue = QStringLiteral("%1 (%2)").arg(uValue, V98Number(plain));
    PrintV98WrappedRow({V98OpeningText(d, opening),
                        {},
                        V98Number(opening.getGlassArea()),
                        uValue,
                        V98Number(opening.getGlassFactoredUA(true)),
                        opening.getBoxNumber()});
    if (!opening.Description.trimmed().isEmpty())
        PrintV98Description(opening.Description);
}

// A thermal resistance other than zero is shown as "(Ru=...)" behind the U-value. It is text for
// the reader; A x U comes ready from the element.
void printElementRow(const TElement& element) {
    QString uValue = V98Number(element.getFactoredUvalue());
    if (element.getThermalResOfUnheatedSpace() != 0)
        uValue = QStringLiteral("%1 (Ru=%2)")
                     .arg(uValue, V98Number(element.getThermalResOfUnheatedSpace()));
    PrintV98Row({element.getElementName(),
                 {},
                 V98Number(element.getNetArea()),
                 uValue,
                 V98Number(element.getFactoredUA()),
                 element.getBoxNumber()});
    PrintV98Description(element.Description);
}

// The micro-CHP figures of the heat-loss section, in C2.
struct MicroChpFigure {
    const char* Text;
    double TSAP_V98_DwellingState::*Value;
    int Decimals;
};
using S = TSAP_V98_DwellingState;
// The entries print in this order. Each member pointer is applied to the dwelling with d.*Value,
// which ties this table to double members; the whole-number day counts need the int table below.
constexpr MicroChpFigure kMicroChpFigures[] = {
    {"Design heat loss", &S::MicroCHPDesignHeatLoss, 4},
    {"Plant size ratio", &S::MicroCHPPlantSizeRatio, 4},
    {"Annual heat generated for space heating (kWh)", &S::MicroCHPAnualSpaceHeatingHeat, 4},
    {"Annual heat generated for water heating (kWh)", &S::MicroCHPAnualWaterHeatingHeat, 4},
    {"Auxiliary heat required (kWh)", &S::MicroCHPAuxHeatRequired, 4},
    {"Heating season thermal efficiency (kWh)", &S::MicroCHPHeatingSeasonThermEff, 4},
    {"Summer season thermal efficiency (kWh)", &S::MicroCHPSummerSeasonThermEff, 4},
    {"Heating season electricity consumed (kWh)", &S::MicroCHPHeatingSeasonElecConsumed, 4},
    {"Summer season electricity consumed (kWh)", &S::MicroCHPSummerSeasonElecConsumed, 4},
    {"Annual elect. consumed adjusted to heat load", &S::MicroCHPFuelSoldBack, 2},
};
struct MicroChpDays {
    const char* Text;
    int TSAP_V98_DwellingState::*Value;
};
constexpr MicroChpDays kMicroChpDays[] = {
    {"Days operating at 16 hours instead of 9", &S::MicroCHPDays16InsteadOf9},
    {"Days operating at 24 hours instead of 9", &S::MicroCHPDays24InsteadOf9},
    {"Days operating at 24 hours instead of 16", &S::MicroCHPDays24InsteadOf16},
};

void printMicroChpRows(const TSAP_V98_Dwelling& d) {
    const FontStyles plain;
    PrintWorksheetStyledRow(QStringLiteral("µCHP calculations"), QString(), QString(), QString(),
                            QString(), QString(), FontStyle::Bold, plain, plain, plain, plain,
                            plain);
    // The heading row above is bold, so the base font is set again before the figures.
    SetBasePrintFont();
    for (const MicroChpFigure& figure : kMicroChpFigures)
        PrintV98Row({QString::fromUtf8(figure.Text),
                     {},
                     V98Number(d.*figure.Value, figure.Decimals),
                     {},
                     {},
                     {}});
    for (const MicroChpDays& days : kMicroChpDays)
        PrintV98Row({QString::fromUtf8(days.Text), {}, QString::number(d.*days.Value), {}, {}, {}});
    AdvanceLines(1);
}

// Prints the totals and the optional micro-CHP rows in one go, because the caller records them
// under a single row key.
void printTotals(const TSAP_V98_Dwelling& d, bool MicroChp) {
    AdvanceLines(1);
    // The places of a row are label, blank, area, U-value, A x U and box number. Box 32 is an area
    // and stands in the third place; boxes 33 to 38 stand under A x U.
    const V98Row rows[] = {
        {QStringLiteral("Total area of elements Sigma A, m²"),
         {},
         V98BoxText(d, 32),
         {},
         {},
         QStringLiteral("32")},
        {QStringLiteral("Fabric heat loss, W/K "),
         {},
         {},
         {},
         V98BoxText(d, 33),
         QStringLiteral("33")},
        {QStringLiteral("Effect of thermal bridges (%1 x total area)")
             .arg(V98Number(d.ThermalBridgingYvalue, 4)),
         {},
         {},
         {},
         V98BoxText(d, 34),
         QStringLiteral("34")},
        {QStringLiteral("Total fabric heat loss"),
         {},
         {},
         {},
         V98BoxText(d, 35),
         QStringLiteral("35")},
        {WorksheetLabel(128), {}, {}, {}, V98BoxText(d, 36), QStringLiteral("36")},
        {WorksheetLabel(129), {}, {}, {}, V98BoxText(d, 37), QStringLiteral("37")},
        {WorksheetLabel(130), {}, {}, {}, V98BoxText(d, 38), QStringLiteral("38")},
    };
    PrintV98Rows(rows);
    AdvanceLines(1);
    if (MicroChp)
        printMicroChpRows(d);
}

} // namespace

SectionResult DrawV98HeatLosses(SAPPageContext& Context) {
    const V98SectionStart start = StartV98Section(WorksheetDwellingRule::Direct, true);
    if (start.Dwelling == nullptr)
        return start.Answer;
    const TSAP_V98_Dwelling& d = *start.Dwelling;

    // Heading and titles do not depend on the row keys, so a continuation page repeats them above
    // its rows.
    PrintWorksheetHeading(QStringLiteral("3. Heat losses and heat loss parameter"));
    PrintV98ColumnTitles(QStringLiteral("Area"), QStringLiteral("U-value"),
                         QStringLiteral("A x U"));
    PrintV98ColumnTitles(QStringLiteral("(m²)"), QStringLiteral("(W/m²K)"),
                         QStringLiteral("(W/K)"));

    ContinuedList list(gSapReport.SAPHeatLossRowKeys, Context);
    for (const V98WorksheetOpening& opening : V98WorksheetOpenings(d))
        list.drawRow(V98OpeningIdentity(opening), [&] { printOpeningRow(d, *opening.Opening); });
    if (d.ElementCollection) {
        const ElementList& elements = *d.ElementCollection;
        // The collection is walked once per type, which groups the rows by type and keeps the
        // collection order within a type: elements of types 3, 1, 3 print as second, first, third.
        // A type outside 1 to 19 gets no row.
        for (int type = 1; type <= 19; ++type) {
            for (int e = 0; e < elements.count(); ++e) {
                const TElement& element = *elements.object(e);
                if (static_cast<int>(element.ElementType) != type || element.getUA() == 0)
                    continue;
                // Type, index and worksheet kind form the key, so elements of equal name stay
                // apart. As the index is part of it, the collection must keep its order from one
                // page to the next.
                const QString identity = RowIdentity(u"b", type, e, gSapReport.SAPWorksheetKind);
                if (!list.drawsRow(identity))
                    continue;
                printElementRow(element);
                list.rowDrawn(identity);
            }
        }
    }

    // The totals (with the micro-CHP figures) follow the last row on a page that still has room
    // for them, and are placed once, as one more row of the list.
    const bool microChp = d.HotWaterSource == HotWaterSources::id_HotWaterFromMicroCHPOrDBHeatPump;
    const double room = (microChp ? 12 : 8) * gPrint.GlobalLineHeight;
    // With a line height of 10 and a bottom limit of 1000, the totals may start down to a print
    // line of 920, or 880 with micro-CHP. The preview skips this test.
    if (gPrint.GlobalPrintY > gPrint.GlobalPageBottomLimit - room &&
        !gSapReport.SAPSectionPreview) {
        // Putting the print line on the bottom limit makes SectionFitResult find the page full, so
        // the section carries on and the totals are tried again on the next page.
        gPrint.GlobalPrintY = gPrint.GlobalPageBottomLimit;
        return SectionFitResult(false);
    }
    const QString totals = RowIdentity(u"t", gSapReport.SAPWorksheetKind);
    if (list.drawsRow(totals)) {
        printTotals(d, microChp);
        list.rowDrawn(totals);
    }
    return SectionFitResult(false);
}
