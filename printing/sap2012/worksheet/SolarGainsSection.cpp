/*
 * Prints the January solar gains of the dwelling's openings with their monthly totals, then the
 * lighting calculation with its results. The section may spread over several pages: a measuring
 * pass records in gSapReport which rows and once-only blocks were placed on which page, and the
 * drawing pass follows those records. Two ContinuedList objects keep the solar and lighting rows
 * apart, while two page fields track the totals and the results. The records have to be put back
 * when a measured page turns out not to draw the section.
 */
#include "core/print/PageFurniture.h"
#include "core/print/PrintCanvas.h"
#include "core/print/PrintState.h"
#include "core/print/WorksheetRows.h"
#include "core/text/NumberFormat.h"
#include "printing/sap2005/Sap2005WorksheetFrame.h"
#include "printing/sap2012/WorksheetFrame.h"
#include "printing/sap2012/worksheet/WorksheetSections.h"
#include "printing/sapreport/ContinuedList.h"
#include "printing/sapreport/SapReportState.h"
#include "printing/sapreport/SectionFrame.h"
#include "printing/sapreport/SharedPageBlocks.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sapmodel/fabric/TElement.h"
#include "sapmodel/openings/TGlassElementV98.h"
#include "sapmodel/texts/SapElementVocabulary.h"

namespace {

using TT = TransmittanceTypes;
using AF = GlassSolarAccessFactorTypes;

QString f2(double Value) {
    return FormatFixed(Value, 2);
}

// Whether the print line leaves room for a block of seven lines (or the page is the preview's).
bool roomForBlock() {
    // The print position grows down the page. With a bottom limit of 280 and a line height of 5, a
    // block still fits at 245 (280 - 35) but not at 246. In a preview the test passes at once, so
    // no block is put off to a later page.
    return gSapReport.SAPSectionPreview ||
           gPrint.GlobalPrintY <= gPrint.GlobalPageBottomLimit - 7 * gPrint.GlobalLineHeight;
}

bool isBfrc(const TGlassElementV98& Opening) {
    return Opening.getSourceOfGlassUvalue() == SourcesOfGlassUvalue::id_BFRC_SourceOfGlassUvalue;
}

// Prints one opening's row and, if it is not blank, its description below. The gains come from the
// opening's own monthly calculation, not from the rounded factors shown beside them, so
// multiplying the printed figures may give a slightly different result.
void printSolarRow(const TSAP_V99_Dwelling& d, const V98WorksheetOpening& Row) {
    const TGlassElementV98& opening = *Row.Opening;
    const bool curtain = Row.Element->CurtainWall;
    const int version = d.getSAPVersion();
    const bool forDer = d.V98SAPType == V98SAPTypes::ActualDER_V98SAPTypes;
    // The argument 1 is the month, January, as the section heading says; the gains call below
    // passes the same month and must stay in step with it.
    const double flux = opening.getFluxV99(FluxSeasons::id_HeatingFluxSeason, 1,
                                           d.LocationInCountry, d.BuildingFaces, version,
                                           d.V98SAPType, d.ATable171PostcodeRegion2012, false);
    QString areaAndFlux =
        QStringLiteral("%1 %2").arg(FormatFixed(opening.getGlassArea(), 3), f2(flux));
    QString factors = f2(opening.getTransmittanceFactors(TT::id_SolarTransmittanceType));
    // A BFRC opening shows dashes for the frame factor and no 0.9. An area of 2.5 and a flux of
    // 10.63 read "2.500 10.63" for it, and "0.9 x 2.500 10.63" for other openings.
    if (isBfrc(opening)) {
        factors += QStringLiteral("   --");
    } else {
        areaAndFlux = QStringLiteral("0.9 x ") + areaAndFlux;
        factors += QStringLiteral(" x ") + f2(opening.getFrameFactor(TT::id_SolarTransmittanceType,
                                                                     curtain, d.V98SAPType, true));
    }
    const double access = opening.getGlassSolarAccessFactorV98(
        AF::id_SolarAccessFactorTypes, d.SAP_981, forDer, d.V98SAPType, d.Country, version);
    const double gains = opening.GetMonthTotalGainsV99(
        curtain, forDer, d.V98SAPType, 1, d.LocationInCountry, FluxSeasons::id_HeatingFluxSeason,
        d.BuildingFaces, version, d.ATable171PostcodeRegion2012, AF::id_SolarAccessFactorTypes,
        d.Country, false);
    PrintV98WrappedRow({V98OpeningText(d, opening),
                        areaAndFlux,
                        factors,
                        f2(access) + u' ',
                        FormatFixed(gains, 4),
                        {}});
    if (!opening.Description.trimmed().isEmpty())
        PrintV98Description(opening.Description);
}

void printLightingRow(const TSAP_V99_Dwelling& d, const V98WorksheetOpening& Row) {
    const TGlassElementV98& opening = *Row.Opening;
    const double area = opening.getGlassArea();
    const double gL = opening.getTransmittanceFactors(TT::id_LightTransmittanceType);
    const double frame = opening.getFrameFactor(TT::id_LightTransmittanceType,
                                                Row.Element->CurtainWall, d.V98SAPType, true);
    const double access = opening.getGlassSolarAccessFactorV98(
        AF::id_LightAccessFactorTypes, d.SAP_981, d.V98SAPType == V98SAPTypes::Ratings_V98SAPTypes,
        d.V98SAPType, d.Country, d.getSAPVersion());
    // The last figure is multiplied here from the unrounded factors. An area of 2, a frame factor
    // of 0.7, a transmittance of 0.8 and an access factor of 0.83 give 2 x 0.7 x 0.9 x 0.8 x 0.83
    // = 0.83664, printed as 0.84.
    PrintV98WrappedRow({V98OpeningText(d, opening),
                        QStringLiteral("0.9 x %1 ").arg(f2(area)),
                        f2(gL) + u' ',
                        QStringLiteral("%1 x %2").arg(f2(frame), f2(access)),
                        f2(area * frame * 0.9 * gL * access),
                        {}});
    if (!opening.Description.trimmed().isEmpty())
        PrintV98Description(opening.Description);
}

void printSolarTotals(const TSAP_V99_Dwelling& d) {
    const Sap2012MonthlyBoxes& m = d.Monthly;
    // Index 0 is January in the monthly boxes, while the flux and gains calls in printSolarRow
    // count January as 1.
    PrintPlainRow({QStringLiteral("Total solar gains, January"),
                   {},
                   {},
                   {},
                   f2(m.Box83[0]),
                   QStringLiteral("83-1")});
    AdvanceLines(0.5);
    PrintMonthlyRow(QStringLiteral("Solar gains"), m.Box83, QStringLiteral("83"));
    PrintMonthlyRow(QStringLiteral("Total gains"), m.Box84, QStringLiteral("84"));
    AdvanceLines(0.5);
}

void printLightingResults(const TSAP_V99_Dwelling& d) {
    const auto bold = [](const QString& Text) { PrintBoldResultRow({Text, {}, {}, {}, {}, {}}); };
    // The numerator is rebuilt by multiplying GL by the floor area, so nothing is divided here and
    // a floor area of zero does no harm. A floor area of 80 and a GL of 0.09 print "GL = 7.20 /
    // 80.00 = 0.090".
    bold(QStringLiteral("GL = %1 / %2 = %3")
             .arg(f2(d.TotalFloorArea * d.Gl), f2(d.TotalFloorArea), FormatFixed(d.Gl, 3)));
    bold(QStringLiteral("C1 = %1").arg(FormatFixed(d.C1, 3)));
    bold(QStringLiteral("C2 = %1").arg(FormatFixed(d.C2, 3)));
    bold(QStringLiteral("El = %1").arg(FormatFixed(d.El, 0)));
    SetBasePrintFont();
    AdvanceLines(1);
}

// The text column 2 inches and c1 and c2 half an inch further right for the openings' texts
// while the object lives.
class SolarColumns {
public:
    // The columns are saved before they are moved, as the destructor can only bring back what was
    // saved.
    SolarColumns() {
        SaveWorksheetColumns();
        auto& columns = gPrint.GlobalWorksheetColumns;
        columns[1] += 2.0;
        columns[2] += 0.5;
        columns[3] += 0.5;
    }
    ~SolarColumns() { RestoreWorksheetColumns(); }
    // A copy would restore the columns a second time when it was destroyed, so copying is ruled
    // out.
    SolarColumns(const SolarColumns&) = delete;
    SolarColumns& operator=(const SolarColumns&) = delete;
};

} // namespace

SectionResult DrawSolarGainsSection(SAPPageContext& Context) {
    // These values are taken on entry because the drawing below changes the records; the end of
    // the function needs the earlier state to undo a page.
    const bool firstOnPage = gSapReport.SAPFirstSectionOnPage;
    const V98RecordedKeys recorded{&gSapReport.SAPSolarGainRowKeys, &gSapReport.SAPLightingRowKeys};
    const int solarTotalsPage = gSapReport.SAPSolarTotalsPage;
    const int lightingResultsPage = gSapReport.SAPLightingResultsPage;
    // Lives until the function returns, so the shifted columns serve both the solar and the
    // lighting rows and are put back on every return, including the one for a missing dwelling.
    const SolarColumns columns;
    const TSAP_V99_Dwelling* dwelling = BeginWorksheetSection();
    if (dwelling == nullptr)
        return SectionResult::Complete;
    const TSAP_V99_Dwelling& d = *dwelling;
    const std::vector<V98WorksheetOpening> openings = V98WorksheetOpenings(d);
    const int kind = gSapReport.SAPWorksheetKind;

    ContinuedList solarRows(gSapReport.SAPSolarGainRowKeys, Context);
    bool headed = false;
    for (const V98WorksheetOpening& opening : openings)
        solarRows.drawRow(V98OpeningIdentity(opening), [&] {
            // The heading is printed from inside the first row drawn in this call. A page that
            // continues the list gets its own heading, and a page with no solar rows gets none.
            if (!headed) {
                PrintWorksheetHeading(QStringLiteral("6. Solar gains (calculation for January)"));
                PrintBoldResultRow({{},
                                    QStringLiteral("Area & Flux"),
                                    QStringLiteral("g & FF"),
                                    QStringLiteral("Shading"),
                                    QStringLiteral("Gains"),
                                    {}});
                SetBasePrintFont();
                headed = true;
            }
            printSolarRow(d, opening);
        });

    if (solarRows.drawsOnce(gSapReport.SAPSolarTotalsPage, roomForBlock()))
        printSolarTotals(d);

    // The lighting part follows on each page that has room for it: its heading is a row of the
    // lighting list of its own on each page, so that the pages drawn show it where the dry run
    // placed it.
    ContinuedList lightingRows(gSapReport.SAPLightingRowKeys, Context);
    // The page number is part of the identity, so a heading recorded for one page does not count
    // as drawn on the next.
    const QString lightingHeading = RowIdentity(u"h", kind, lightingRows.page());
    // While measuring, the room left decides whether the lighting part starts; when drawing, the
    // recorded heading decides, so both passes agree.
    const bool lightingPart =
        gPrint.GlobalMeasureOnly ? roomForBlock() : lightingRows.drawsRow(lightingHeading);
    if (lightingPart) {
        PrintWorksheetHeading(QStringLiteral("Lighting calculations"));
        PrintBoldResultRow({{},
                            QStringLiteral("Area"),
                            QStringLiteral("g"),
                            QStringLiteral("FF x Shading"),
                            {},
                            {}});
        SetBasePrintFont();
        // The heading is printed outside drawRow, so it has to be recorded by hand; the drawing
        // pass looks for this record.
        lightingRows.rowDrawn(lightingHeading);
        for (const V98WorksheetOpening& opening : openings) {
            // The solar list takes all the openings, but the lighting list leaves out those that
            // are neither window nor rooflight.
            if (!IsWindowOrRooflight(opening.Opening->WindowRooflightDoorElement))
                continue;
            lightingRows.drawRow(V98OpeningIdentity(opening),
                                 [&] { printLightingRow(d, opening); });
        }
    }
    // The room is tested afresh because the lighting rows have moved the print line since the
    // earlier test.
    if (lightingRows.drawsOnce(gSapReport.SAPLightingResultsPage, roomForBlock()))
        printLightingResults(d);

    SectionResult answer = SectionFitResult(false);
    // Only a measuring pass outside the preview may change the answer or undo records; the others
    // return the plain fit result. Below, a page field of -1 means that block is not placed yet,
    // so the section continues even if its rows all fitted.
    if (!gPrint.GlobalMeasureOnly || gSapReport.SAPSectionPreview)
        return answer;
    // The totals and the lighting results wait for a page with room for them: the section goes
    // on on the next page until both are placed.
    if (gSapReport.SAPSolarTotalsPage == -1 || gSapReport.SAPLightingResultsPage == -1)
        answer = SectionResult::PageFull;
    // A page that will not draw the section gives back what was placed on it.
    if (answer == SectionResult::PageFull && !V98PageDrawsSection(Context, firstOnPage, true)) {
        // Rows left on record would count as placed on a page that never shows them, and would
        // then be missing from the following page. Both lists and both page fields go back
        // together.
        recorded.takeBack();
        gSapReport.SAPSolarTotalsPage = solarTotalsPage;
        gSapReport.SAPLightingResultsPage = lightingResultsPage;
    }
    return answer;
}
