/*
 * Prints the solar gains section of the SAP 2005 worksheet and the lighting calculation below it,
 * over as many pages as they need. DrawV98SolarGains finds the dwelling and its sorted openings,
 * then works through four blocks in order: gain rows, totals, lighting rows and lighting results.
 * Two key lists in gSapReport remember which page took which row, so that a call for the next page
 * can go on from there. Outside the preview the answer is page full while the totals or the
 * results still wait for a later page.
 */
#include "core/print/PageFurniture.h"
#include "core/print/PrintState.h"
#include "core/print/WorksheetRows.h"
#include "printing/sap2005/Sap2005WorksheetFrame.h"
#include "printing/sap2005/Sap2005WorksheetSections.h"
#include "printing/sapreport/ContinuedList.h"
#include "printing/sapreport/SapPageRoutine.h"
#include "printing/sapreport/SapReportState.h"
#include "printing/sapreport/SectionFrame.h"
#include "printing/sapreport/WorksheetLabelTexts.h"
#include "sap2005/TSAP_V98_Dwelling.h"
#include "sapmodel/fabric/TElement.h"
#include "sapmodel/openings/TGlassElementV98.h"
#include "sapmodel/texts/SapElementVocabulary.h"

namespace {

using TT = TransmittanceTypes;
using AF = GlassSolarAccessFactorTypes;

// Whether the print line leaves room for a block of seven lines (or the page is the preview's).
bool roomForBlock() {
    // Seven lines are what printSolarTotals takes at one line a row: a blank line, five rows and
    // another blank line. With a bottom limit of 11.0 and a line height of 0.2, the print line may
    // stand at 9.6 at most. The shorter lighting results use the same margin.
    return gSapReport.SAPSectionPreview ||
           gPrint.GlobalPrintY <= gPrint.GlobalPageBottomLimit - 7 * gPrint.GlobalLineHeight;
}

struct SolarDwelling {
    const TSAP_V98_Dwelling& d;
    bool SolarAccess; // the access factors of the DER's own run
};

double solarAccessFactor(const SolarDwelling& s, const TGlassElementV98& Opening) {
    return Opening.getGlassSolarAccessFactorV98(AF::id_SolarAccessFactorTypes, s.d.SAP_981,
                                                s.SolarAccess, s.d.V98SAPType, s.d.Country,
                                                s.d.getSAPVersion());
}

void printSolarRow(const SolarDwelling& s, const V98WorksheetOpening& Row) {
    const TGlassElementV98& opening = *Row.Opening;
    const bool curtain = Row.Element->CurtainWall;
    // For a BFRC value the row shows the flux without "x 0.9" and dashes in place of the frame
    // factor; other openings show both factors.
    const bool bfrc =
        opening.getSourceOfGlassUvalue() == SourcesOfGlassUvalue::id_BFRC_SourceOfGlassUvalue;
    const double access = solarAccessFactor(s, opening);
    const QString accessAndArea =
        QStringLiteral("%1 x %2 ").arg(V98Number(access), V98Number(opening.getGlassArea()));
    QString flux =
        V98Number(opening.GetFlux(FluxSeasons::id_HeatingFluxSeason, s.d.BuildingFaces), 1);
    if (!bfrc)
        flux += QStringLiteral(" x 0.9");
    QString factors = V98Number(opening.getTransmittanceFactors(TT::id_SolarTransmittanceType));
    if (bfrc)
        factors += QStringLiteral("   --");
    else
        factors += QStringLiteral(" x ") +
                   V98Number(opening.getFrameFactor(TT::id_SolarTransmittanceType, curtain,
                                                    s.d.V98SAPType, false));
    // The gain comes from the unrounded values, so multiplying the printed, rounded factors by
    // hand can give a slightly different last digit. The access factor is multiplied in here,
    // outside GetGains.
    const double gains = opening.GetGains(curtain, s.d.V98SAPType, s.d.BuildingFaces) * access *
                         opening.getZeroPointNineValue();
    PrintV98WrappedRow(
        {V98OpeningText(s.d, opening), accessAndArea, flux, factors, V98Number(gains), {}});
    if (!opening.Description.trimmed().isEmpty())
        PrintV98Description(opening.Description);
}

// The last column is the product of the factors printed before it. An area of 2.00, a g of 0.80, a
// frame factor of 0.70 and an access factor of 0.83 give 0.70 x 2.00 x 0.9 x 0.80 x 0.83 = 0.84.
void printLightingRow(const SolarDwelling& s, const V98WorksheetOpening& Row) {
    const TGlassElementV98& opening = *Row.Opening;
    const double area = opening.getGlassArea();
    const double gL = opening.getTransmittanceFactors(TT::id_LightTransmittanceType);
    const double frame = opening.getFrameFactor(TT::id_LightTransmittanceType,
                                                Row.Element->CurtainWall, s.d.V98SAPType, false);
    // The flag here tests for the ratings type in every country, whereas the solar rows take the
    // flag that DrawV98SolarGains chooses by country.
    const double access =
        opening.getGlassSolarAccessFactorV98(AF::id_LightAccessFactorTypes, s.d.SAP_981,
                                             s.d.V98SAPType == V98SAPTypes::Ratings_V98SAPTypes,
                                             s.d.V98SAPType, s.d.Country, s.d.getSAPVersion());
    PrintV98WrappedRow({V98OpeningText(s.d, opening),
                        QStringLiteral("0.9 x %1 ").arg(V98Number(area)),
                        V98Number(gL) + u' ',
                        QStringLiteral("%1 x %2").arg(V98Number(frame), V98Number(access)),
                        V98Number(frame * area * 0.9 * gL * access),
                        {}});
    if (!opening.Description.trimmed().isEmpty())
        PrintV98Description(opening.Description);
}

void printSolarTotals(const TSAP_V98_Dwelling& d) {
    AdvanceLines(1);
    // Labels and boxes run in step: the first row pairs label 152 with box 65, the last label 156
    // with box 69. The box number is also the printed reference.
    for (int i = 0; i < 5; ++i)
        PrintV98Row(
            {WorksheetLabel(152 + i), {}, {}, {}, V98BoxText(d, 65 + i), QString::number(65 + i)});
    AdvanceLines(1);
}

void printLightingResults(const TSAP_V98_Dwelling& d) {
    // The dwelling stores only the quotient, so the dividend is rebuilt from it: a floor area of
    // 80 and a Gl of 0.125 print "GL = 10.00 / 80.00 = 0.125".
    const V98Row rows[] = {
        {QStringLiteral("GL = %1 / %2 = %3")
             .arg(V98Number(d.TotalFloorArea * d.Gl), V98Number(d.TotalFloorArea),
                  V98Number(d.Gl, 3)),
         {},
         {},
         {},
         {},
         {}},
        {QStringLiteral("C1 = %1").arg(V98Number(d.C1, 3)), {}, {}, {}, {}, {}},
        {QStringLiteral("C2 = %1").arg(V98Number(d.C2, 3)), {}, {}, {}, {}, {}},
        {QStringLiteral("El = %1").arg(V98Number(d.El, 0)), {}, {}, {}, {}, {}},
    };
    PrintV98Rows(rows);
    AdvanceLines(1);
}

} // namespace

SectionResult DrawV98SolarGains(SAPPageContext& Context) {
    // Read on entry, so that the test at the end uses the flag as it stood when the section was
    // called.
    const bool firstOnPage = gSapReport.SAPFirstSectionOnPage;
    // Notes the list lengths before any row is recorded; created later, it would leave keys of
    // this call behind when they are taken back.
    const V98RecordedKeys recorded{&gSapReport.SAPSolarGainRowKeys, &gSapReport.SAPLightingRowKeys};
    // Holds the columns wider until the routine returns, by whichever return, so the sections
    // after this one find the usual positions.
    const V98WiderColumns wider;
    const V98SectionStart start = StartV98Section(WorksheetDwellingRule::Exchanged);
    if (start.Dwelling == nullptr)
        return start.Answer;
    const TSAP_V98_Dwelling& d = *start.Dwelling;
    // The DER's own run takes its access factors as the ratings run does elsewhere; in Scotland,
    // where the worksheets show their own dwellings, the selected dwelling's.
    const V98SAPTypes accessType = V98SelectedDwellingInScotland()
                                       ? V98SAPTypes::ActualDER_V98SAPTypes
                                       : V98SAPTypes::Ratings_V98SAPTypes;
    // Outside Scotland the exchange gives the DER worksheet (kind 0) the ratings calculation (kind
    // 2), which is why the flag is tied to the ratings type there. In Scotland nothing is
    // exchanged and the DER type itself is the one to match.
    const SolarDwelling solar{d, d.V98SAPType == accessType};
    const std::vector<V98WorksheetOpening> openings = V98WorksheetOpenings(d);
    const int kind = gSapReport.SAPWorksheetKind;

    ContinuedList gainRows(gSapReport.SAPSolarGainRowKeys, Context);
    bool headed = false;
    for (const V98WorksheetOpening& opening : openings) {
        const QString identity = V98OpeningIdentity(opening);
        if (!gainRows.drawsRow(identity))
            continue;
        // The heading waits for the first row drawn in this call. A page that continues the list
        // therefore gets its own heading, and a page with only the totals left gets none.
        if (!headed) {
            PrintWorksheetHeading(QStringLiteral("6. Solar gains"));
            PrintV98Row({{},
                         QStringLiteral("Access factor"),
                         QStringLiteral("Flux"),
                         QStringLiteral("g &"),
                         QStringLiteral("Gains"),
                         {}});
            PrintV98Row({{},
                         QStringLiteral("& Area (m²)"),
                         QStringLiteral("(W/m²)"),
                         QStringLiteral("FF"),
                         QStringLiteral("(W)"),
                         {}});
            headed = true;
        }
        printSolarRow(solar, opening);
        gainRows.rowDrawn(identity);
    }

    // The totals and the lighting results are placed once each, as rows of their lists, on the
    // page that has room for them.
    const QString totals = RowIdentity(u"t", kind);
    if (roomForBlock() && gainRows.drawsRow(totals)) {
        printSolarTotals(d);
        gainRows.rowDrawn(totals);
    }
    ContinuedList lightingRows(gSapReport.SAPLightingRowKeys, Context);
    // Unlike the gains heading, this one depends on room alone and not on a row being drawn below
    // it.
    if (roomForBlock()) {
        PrintWorksheetHeading(QStringLiteral("Lighting calculations"));
        PrintV98Row({{},
                     QStringLiteral("Area"),
                     QStringLiteral("g"),
                     QStringLiteral("FF x Shading"),
                     {},
                     {}});
        for (const V98WorksheetOpening& opening : openings) {
            // Openings of other kinds, such as doors, can have a solar row above but get no
            // lighting row.
            if (!IsWindowOrRooflight(opening.Opening->WindowRooflightDoorElement))
                continue;
            const QString identity = V98OpeningIdentity(opening);
            if (!lightingRows.drawsRow(identity))
                continue;
            printLightingRow(solar, opening);
            lightingRows.rowDrawn(identity);
        }
    }
    const QString results = RowIdentity(u"r", kind);
    if (roomForBlock() && lightingRows.drawsRow(results)) {
        printLightingResults(d);
        lightingRows.rowDrawn(results);
    }

    // The section carries on while either block waits for a later page.
    const int page = gainRows.page();
    // A block waits if it has no page yet or a page after this one. On page 4, a block placed on
    // page 5 or not at all is waiting, while one placed on page 3 or 4 is done. The second case
    // matters once the keys already cover later pages.
    const auto waiting = [page](const QStringList& Keys, const QString& Identity) {
        const int placed = V98PlacedPage(Keys, Identity);
        return placed == 0 || placed > page;
    };
    // EndV98Section is not used, since printLightingResults already ends with its own blank line.
    SectionResult answer = SectionFitResult(false);
    if (!gSapReport.SAPSectionPreview && (waiting(gSapReport.SAPSolarGainRowKeys, totals) ||
                                          waiting(gSapReport.SAPLightingRowKeys, results)))
        answer = SectionResult::PageFull;
    // Keys are taken back only in the measuring pass, and only if the page will not show what was
    // just laid out. Left in the lists, they would mark those rows as placed on a page that never
    // prints them.
    if (answer == SectionResult::PageFull && gPrint.GlobalMeasureOnly &&
        !V98PageDrawsSection(Context, firstOnPage))
        recorded.takeBack();
    return answer;
}
