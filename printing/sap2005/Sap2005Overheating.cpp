/*
 * Prints the summer overheating assessment of the selected dwelling: a heading block, a solar
 * shading table, a solar gains table and a closing block with the threshold temperature. Both
 * tables walk the same list of glazed openings but keep their own row keys in gSapReport, so each
 * can continue over pages by itself. A measuring pass decides which page takes the closing block,
 * and the drawing pass follows the keys recorded then. The preview prints the closing block
 * straight after the tables.
 */
#include "printing/sap2005/Sap2005Overheating.h"

#include "core/print/PageFurniture.h"
#include "core/print/PrintCanvas.h"
#include "core/print/PrintState.h"
#include "core/print/WorksheetRows.h"
#include "printing/sap2005/Sap2005WorksheetFrame.h"
#include "printing/sapreport/ContinuedList.h"
#include "printing/sapreport/SapReportState.h"
#include "printing/sapreport/SectionFrame.h"
#include "sap2005/TSAP_V98_Dwelling.h"
#include "sapmodel/fabric/TElement.h"
#include "sapmodel/lookups/SapDescriptiveLookups.h"
#include "sapmodel/openings/TGlassElementV98.h"
#include "sapmodel/project/ProjectFinders.h"
#include "sapmodel/tables/SapTableLookup.h"
#include "sapmodel/texts/SapDwellingLists.h"

#include <algorithm>
#include <span>

namespace {

// The month whose figures the summer gains of a SAP 2005 dwelling stand for.
constexpr int kSummerMonth = 7;
// Free lines the closing block needs below the tables.
constexpr double kClosingLines = 12;

// Two decimals serve the factors within a row, while F4 gives the calculated results their four.
QString F2(double Value) {
    return V98Number(Value, 2);
}
QString F4(double Value) {
    return V98Number(Value, 4);
}

// A row with its value in the further column (column 5).
void valueRow(const QString& Label, double Value) {
    PrintWorksheetRow6(Label, {}, {}, {}, {}, F4(Value), {}, false, false);
}
void textRow(const QString& Label, const QString& C1, const QString& C2, const QString& C3,
             const QString& C4) {
    PrintWorksheetRow(Label, C1, C2, C3, C4, {}, false);
}

// An opening's row: its long name word-wrapped within column 0, the print line below it.
void openingRow(const QString& Name, const QString& C1, const QString& C2, const QString& C3,
                const QString& C4, const QString& Further) {
    PrintWorksheetRow6(Name, C1, C2, C3, C4, Further, {}, false, true);
}

// An opening of another kind than these three drops out of both tables, because the section erases
// it from the shared list before either table is printed.
bool isGlazedOpening(const V98WorksheetOpening& Opening) {
    using K = WindowRooflightDoorElements;
    const auto kind = static_cast<K>(Opening.Kind);
    return kind == K::id_Window || kind == K::id_HalfGlazedDoor || kind == K::id_FullGlazedDoor;
}

void printHeadingBlock(const TSAP_V98_Dwelling& d) {
    PrintWorksheetHeading(QStringLiteral("Summer Overheating Assessment"));
    AdvanceLines(2);
    valueRow(QStringLiteral("Ventilation rate during hot weather (ach)"),
             d.OverheatingEnterAirChangeValue);
    valueRow(QStringLiteral("Summer ventilation heat loss coefficient"), d.HvSummer);
    // Box 35 is the figure the heat-loss section prints as "Total fabric heat loss".
    valueRow(QStringLiteral("Transmission heat loss coefficient"), d.Box[35]);
    valueRow(QStringLiteral("Summer heat loss coefficient"),
             d.HeatLossEoefficientUnderSummerConditions);
}

void printShadingRow(const TSAP_V98_Dwelling& d, const TGlassElementV98& o) {
    const int version = d.getSAPVersion();
    openingRow(
        V98OpeningText(d, o), F2(o.getZblinds()),
        F2(o.getGlassSolarAccessFactorV98(
            GlassSolarAccessFactorTypes::id_SolarAccessFactorForSummerType, d.SAP_981, false,
            d.V98SAPType, d.Country, version)),
        F2(o.getZoverhangs(d.BuildingFaces)),
        F2(o.getZsummer(d.SAP_981, false, d.V98SAPType, d.BuildingFaces, d.Country, version)), {});
}

// Shows the factors of the gain beside its result: an area of 2.25 reads "0.9 x 2.25", followed by
// flux, g x FF and Z summer. The last column is asked of the opening and is not multiplied from
// the rounded texts, so a check by hand can differ in the last digits. Opening.Element must be
// set, as the curtain wall flag is read from it.
void printGainsRow(const TSAP_V98_Dwelling& d, const V98WorksheetOpening& Opening) {
    const TGlassElementV98& o = *Opening.Opening;
    const bool curtainWall = Opening.Element->CurtainWall;
    const int version = d.getSAPVersion();
    const TransmittanceTypes solar = TransmittanceTypes::id_SolarTransmittanceType;
    openingRow(
        V98OpeningText(d, o), QStringLiteral("0.9 x %1 ").arg(F2(o.getGlassArea())),
        F2(o.GetFlux(FluxSeasons::id_SummerFluxSeason, d.BuildingFaces)),
        QStringLiteral("%1 x %2").arg(
            F2(o.getTransmittanceFactors(solar)),
            F2(o.getFrameFactor(solar, curtainWall, d.V98SAPType, false))),
        F2(o.getZsummer(d.SAP_981, false, d.V98SAPType, d.BuildingFaces, d.Country, version)),
        F4(o.getGSummerSolar(d.SAP_981, false, curtainWall, d.V98SAPType, kSummerMonth,
                             d.LocationInCountry, d.BuildingFaces, version, nullptr, d.Country)));
}

void printClosingBlock(const TSAP_V98_Dwelling& d) {
    AdvanceLines(2);
    valueRow(QStringLiteral("Internal gains"), d.Box[55]);
    valueRow(QStringLiteral("Total summer gains"), d.TotalSummerGains);
    valueRow(QStringLiteral("Summer gain/loss ratio"), d.SummerGainLossRation);
    // The region the temperature below is that of: an entry outside the table is calculated as
    // region 0.
    textRow(QStringLiteral("Region: "), {},
            TableEntry(SAP2005RegionGroupNames, d.OverheatingBuildingRegionzToUseInCalculation)
                .toString(),
            {}, {});
    valueRow(QStringLiteral("Mean summer external temperature"), d.TeSummer);
    valueRow(QStringLiteral("Thermal mass parameter"), d.OverheatingTMP);
    valueRow(QStringLiteral("Thermal mass temperature increment"), d.DeltaTMass);
    // The label spells out the sum with two decimals per term, while the value beside it is the
    // stored Tthreshold with four. Nothing is added up here. The same Tthreshold picks the
    // likelihood text below, so the two lines agree.
    valueRow(QStringLiteral("Threshold temperature = %1 + %2 + %3 =")
                 .arg(F2(d.TeSummer), F2(d.SummerGainLossRation), F2(d.DeltaTMass)),
             d.Tthreshold);
    AdvanceLines(1);
    const FontStyles bold = FontStyle::Bold;
    const FontStyles plain;
    PrintWorksheetStyledRow(QStringLiteral("Likelihood of high internal temperature"), {}, {},
                            getOverheatingLikelihoodStr(false, d.Tthreshold), {}, {}, bold, plain,
                            plain, bold, plain, plain);
    SetBasePrintFont();
}

// One of the two opening tables: the rows of the openings the page holds, the title rows before
// the first of them.
template <class PrintTitles, class PrintRow>
void printTable(ContinuedList& List, std::span<const V98WorksheetOpening> Openings,
                const QString& Part, const PrintTitles& Titles, const PrintRow& Row) {
    // This tells the first row placed in this call, not the first of the whole table, so the
    // column titles come again on each page that holds rows of the table. Without a row to draw,
    // the titles are not printed at all.
    bool first = true;
    for (const V98WorksheetOpening& opening : Openings) {
        // The part name keeps the keys of the two tables apart, since the same opening has a row
        // in both.
        const QString identity = V98OpeningIdentity(opening) + u'|' + Part;
        if (!List.drawsRow(identity))
            continue;
        Titles(first, identity);
        first = false;
        Row(opening);
        if (!opening.Opening->Description.trimmed().isEmpty())
            PrintV98Description(opening.Opening->Description);
        // Recorded after the row and its description are printed, so the titles callback still
        // sees the key list without this row.
        List.rowDrawn(identity);
    }
}

} // namespace

SectionResult DrawV98Overheating(SAPPageContext& Context) {
    SetBasePrintFont();
    if (PrintDevice* canvas = gPrint.GlobalPrintCanvas)
        canvas->setTextAlignment(TextAlignment::Left);
    // Without a dwelling of this worksheet kind the section is complete and prints nothing.
    const TSAP_V98_Dwelling* found = SelectedV98Dwelling(gSapReport.SAPWorksheetKind);
    if (found == nullptr)
        return SectionResult::Complete;
    const TSAP_V98_Dwelling& d = *found;
    const bool firstOnPage = gSapReport.SAPFirstSectionOnPage;
    // Set up before the tables record their rows, so that takeBack at the end can undo what this
    // call adds to both key lists.
    const V98RecordedKeys recorded{&gSapReport.SAPOverheatingPart1RowKeys,
                                   &gSapReport.SAPOverheatingPart2RowKeys};
    // A named local, because the wider columns have to last until the function returns.
    const V98WiderColumns wider;

    std::vector<V98WorksheetOpening> openings = V98WorksheetOpenings(d);
    std::erase_if(openings, [](const V98WorksheetOpening& o) { return !isGlazedOpening(o); });
    const bool preview = gSapReport.SAPSectionPreview;
    const bool measuring = gPrint.GlobalMeasureOnly;

    QStringList& part1Keys = gSapReport.SAPOverheatingPart1RowKeys;
    ContinuedList part1(part1Keys, Context);
    // First alone would repeat the heading block on every continuation page. While measuring, an
    // empty key list shows that no row has been placed yet. While drawing, the list is already
    // filled from the measuring pass, so the row is compared with the first recorded key instead.
    // The preview goes by First.
    const auto shadingTitles = [&](bool First, const QString& Identity) {
        // The heading block stands above the table's first row, wherever that is placed.
        const bool heading = preview     ? First
                             : measuring ? part1Keys.isEmpty()
                                         : part1Keys.value(0) == part1.key(Identity);
        if (heading)
            printHeadingBlock(d);
        // From here on the titles belong to the page: they stand above its first shading row, with
        // or without the heading block.
        if (!First)
            return;
        textRow(QStringLiteral("Solar shading"), {}, {}, {}, {});
        textRow({}, QStringLiteral("Z blinds"), QStringLiteral("Solar"),
                QStringLiteral("Overhangs"), QStringLiteral("Z summer"));
        textRow({}, {}, QStringLiteral("access"), {}, {});
    };
    printTable(part1, openings, QStringLiteral("Part1"), shadingTitles,
               [&](const V98WorksheetOpening& o) { printShadingRow(d, *o.Opening); });

    QStringList& part2Keys = gSapReport.SAPOverheatingPart2RowKeys;
    ContinuedList part2(part2Keys, Context);
    const auto gainsTitles = [](bool First, const QString&) {
        if (!First)
            return;
        textRow(QStringLiteral("Solar gains"), {}, {}, {}, {});
        // Each title above its values: the area at column 1, the flux, g & FF and shading
        // after it.
        textRow({}, QStringLiteral("Area"), QStringLiteral("Flux"), QStringLiteral("g & FF"),
                QStringLiteral("Shading"));
    };
    printTable(part2, openings, QStringLiteral("Part2"), gainsTitles,
               [&](const V98WorksheetOpening& o) { printGainsRow(d, o); });

    // The closing block, once, on the first page with room for it after the tables.
    const QString closing = RowIdentity(u"closing", gSapReport.SAPWorksheetKind);
    // The closing block has its own key per worksheet kind and is recorded in the list of the
    // second table, as it follows that table's rows.
    bool closingPlaced = true;
    if (preview) {
        printClosingBlock(d);
    } else {
        const bool rowsLeft = part1.leftRowsToNextPage() || part2.leftRowsToNextPage();
        // With a line height of 5 and a bottom limit of 280, the block still fits at a print line
        // of 220, where exactly twelve lines are free.
        const bool room = gPrint.GlobalPageBottomLimit - gPrint.GlobalPrintY >=
                          kClosingLines * gPrint.GlobalLineHeight;
        // Room and leftover rows count in the measuring pass alone. The drawing pass does not test
        // them again but asks for the recorded key, so both passes put the block on the same page.
        if (measuring && !rowsLeft && room && part2.drawsRow(closing)) {
            printClosingBlock(d);
            part2.rowDrawn(closing);
        } else if (!measuring && part2.drawsRow(closing)) {
            printClosingBlock(d);
        }
        const int page = V98PlacedPage(part2Keys, closing);
        // Page 0 means the block has no place yet, and a page after this one means it is still to
        // come; in both cases the section must carry on.
        closingPlaced = page != 0 && page <= part2.page();
    }

    // The section carries on while the closing block waits for a later page; a page that will
    // not draw the section gives its rows back to the next.
    const SectionResult answer = closingPlaced ? SectionFitResult(false) : SectionResult::PageFull;
    // Only a measuring pass records rows, so only there is anything given back. This happens when
    // the page is full and V98PageDrawsSection says it will not draw the section.
    if (answer == SectionResult::PageFull && measuring &&
        !V98PageDrawsSection(Context, firstOnPage))
        recorded.takeBack();
    return answer;
}
