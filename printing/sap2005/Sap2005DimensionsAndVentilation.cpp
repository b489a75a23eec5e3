/*
 * Prints sections 1 and 2 of the SAP 2005 worksheet, the dimensions under the worksheet's title
 * and then the ventilation rate. Both draw functions first fetch the dwelling for the current
 * worksheet kind and return early when there is none. They then send rows to the page in box order
 * and return what EndV98Section answers. The figures are read from the dwelling's stored fields
 * and boxes, and nothing is calculated here. The global report and print state decides the title
 * and whether the page and project headers are drawn.
 */
#include "core/print/PageFurniture.h"
#include "core/print/PrintState.h"
#include "core/print/WorksheetRows.h"
#include "printing/sap2005/Sap2005WorksheetFrame.h"
#include "printing/sap2005/Sap2005WorksheetSections.h"
#include "printing/sapreport/SapReportState.h"
#include "printing/sapreport/SharedPageBlocks.h"
#include "printing/sapreport/WorksheetLabelTexts.h"
#include "sap2005/TSAP_V98_Dwelling.h"

#include <array>

namespace {

// The storeys of the dimensions table, 1 to 7, with the box each row prints.
struct Storey {
    const char* Name;
    const char* Ref;
};
// The order is fixed by the dwelling's storey arrays, which are read from index 1: entry n - 1
// here names storey n there. The first four entries share reference "1", so a reference does not
// identify a storey.
constexpr std::array<Storey, 7> kStoreys{{
    {"Basement floor", "1"},
    {"Ground floor (1)", "1"},
    {"Ground floor (2)", "1"},
    {"Exposed floor", "1"},
    {"First floor", "2"},
    {"Second floor", "3"},
    {"Third and other floors", "4"},
}};

// The title of the worksheet of the current kind.
QString worksheetTitle(const TSAP_V98_Dwelling& Dwelling) {
    // Kind 2 is the rating worksheet and kind 1 the target. Any other value falls to the DER
    // title, where AsDesigned chooses between proposed and as built.
    switch (gSapReport.SAPWorksheetKind) {
    case 2:
        return QStringLiteral("SAP Rating Worksheet");
    case 1:
        return QStringLiteral("TER Worksheet");
    default:
        return Dwelling.AsDesigned ? QStringLiteral("DER Worksheet - Proposed Dwelling")
                                   : QStringLiteral("DER Worksheet - Dwelling as Built");
    }
}

// Rows (11) to (17), printed when no pressure test gives the air permeability.
void printInfiltrationRows(const TSAP_V98_Dwelling& d) {
    PrintV98Row({WorksheetLabel(113), {}, V98BoxText(d, 11, 0), {}, {}, QStringLiteral("11")});
    PrintV98Row({WorksheetLabel(114), {}, {}, {}, V98BoxText(d, 12), QStringLiteral("12")});
    // Masonry has a label of its own; every other construction type shares label 115. The value
    // comes from box 13 either way.
    const int structural = d.ConstructionType == ConstructionTypes::id_Masonry ? 116 : 115;
    PrintV98Row({WorksheetLabel(structural), {}, {}, {}, V98BoxText(d, 13), QStringLiteral("13")});
    // A non-timber floor has no row (14), so the printed references then go from 13 straight to
    // 15.
    if (d.FloorType != FloorTypes::id_NonTimber)
        PrintV98Row({WorksheetLabel(WorksheetFloorTypeLabel(d.FloorType)),
                     {},
                     {},
                     {},
                     V98BoxText(d, 14),
                     QStringLiteral("14")});
    // Only the wording depends on the lobby; the row is printed with or without one.
    const int lobby = d.DraughtLobby == DraughtLobbys::id_DraughtLobby ? 189 : 119;
    PrintV98Row({WorksheetLabel(lobby), {}, {}, {}, V98BoxText(d, 15), QStringLiteral("15")});
    PrintV98Row({WorksheetLabel(120), {}, {}, V98BoxText(d, 16), {}, QStringLiteral("16")});
    PrintV98Row({WorksheetLabel(121), {}, {}, {}, V98BoxText(d, 17), QStringLiteral("17")});
}

} // namespace

SectionResult DrawV98WorksheetTitleAndDimensions(SAPPageContext& Context) {
    const V98SectionStart start = StartV98Section(WorksheetDwellingRule::Direct, true);
    // Without a dwelling nothing has been printed yet, and the section start supplies the result
    // to pass on.
    if (start.Dwelling == nullptr)
        return start.Answer;
    const TSAP_V98_Dwelling& d = *start.Dwelling;
    const bool preview = gSapReport.SAPSectionPreview;
    // The page header belongs to page 1 only, and it is skipped in a measuring run and in the
    // section preview.
    if (gPrint.PrintHeader && Context.PageNumber == 1 && !gPrint.GlobalMeasureOnly && !preview)
        PrintPageHeader();
    // The rows of this section stand in the columns the project information leaves.
    if (!preview)
        DrawProjectHeader(false, KivoProducts::id_CalvixSAPV98);
    PrintWorksheetHeading(worksheetTitle(d));
    AdvanceLines(1);

    PrintWorksheetHeading(QStringLiteral("1. Overall dwelling dimensions"));
    PrintV98ColumnTitles(QStringLiteral("Area"), QStringLiteral("Av. Storey"),
                         QStringLiteral("Volume"));
    PrintV98ColumnTitles(QStringLiteral("(m²)"), QStringLiteral("height (m)"),
                         QStringLiteral("(m³)"));
    for (int n = 1; n <= 7; ++n) {
        // Written as a negated comparison so that an area that is not a number is skipped along
        // with zero and negative ones. With areas only at n = 2 and n = 5, the table has two rows:
        // "Ground floor (1)" with reference 1 and "First floor" with reference 2.
        if (!(d.zFloorAreaV98[n] > 0))
            continue;
        const Storey& storey = kStoreys[static_cast<std::size_t>(n - 1)];
        PrintV98Row({QString::fromUtf8(storey.Name),
                     {},
                     V98Number(d.zFloorAreaV98[n]),
                     V98Number(d.zRoomHeightV98[n]),
                     V98Number(d.zVolumeV98[n]),
                     QString::fromUtf8(storey.Ref)});
    }
    // The totals are the dwelling's own fields, not sums of the rows above, so a storey skipped by
    // the loop does not change them.
    PrintV98Row(
        {WorksheetLabel(105), {}, V98Number(d.TotalFloorArea), {}, {}, QStringLiteral("5")});
    PrintV98Row(
        {WorksheetLabel(106), {}, {}, {}, V98Number(d.DwellingVolume), QStringLiteral("6")});
    return EndV98Section();
}

SectionResult DrawV98VentilationRate(SAPPageContext&) {
    const TSAP_V98_Dwelling* dwelling = V98WorksheetDwelling(WorksheetDwellingRule::Direct);
    // This section does not go through StartV98Section, so it has no prepared answer to hand back
    // and reports itself complete.
    if (dwelling == nullptr)
        return SectionResult::Complete;
    const TSAP_V98_Dwelling& d = *dwelling;
    PrintWorksheetHeading(QStringLiteral("2. Ventilation rate"));
    PrintV98ColumnTitles({}, {}, QStringLiteral("m³ per hour"));
    const auto count = [](int n) { return QString::number(n); };
    // The multipliers are plain text for the reader. The product is not worked out here but taken
    // from the box, so changing "x 40" alters the page and not the result. Box 143 is printed
    // under reference 9a.
    const V98Row openingRows[] = {
        {QStringLiteral("Number of chimneys"),
         {},
         count(d.NumberOfChimneys),
         QStringLiteral("x 40"),
         V98BoxText(d, 7),
         QStringLiteral("7")},
        {QStringLiteral("Number of flues"),
         {},
         count(d.NumberOfFlues),
         QStringLiteral("x 20"),
         V98BoxText(d, 8),
         QStringLiteral("8")},
        {QStringLiteral("Number of fans and passive vents"),
         {},
         count(d.NumberOfFans),
         QStringLiteral("x 10"),
         V98BoxText(d, 9),
         QStringLiteral("9")},
        {QStringLiteral("Number of flueless gas fires"),
         {},
         count(d.NumberOfFluelessGasFires),
         QStringLiteral("x 40"),
         V98BoxText(d, 143),
         QStringLiteral("9a")},
    };
    PrintV98Rows(openingRows);
    AdvanceLines(1);
    PrintV98ColumnTitles({}, {}, QStringLiteral("Air changes per hour"));
    PrintV98Row({WorksheetLabel(110), {}, {}, {}, V98BoxText(d, 10), QStringLiteral("10")});

    const QString q50 = V98Number(d.L50ToUseInCalculation);
    // A measured or an assumed q50 takes one row in place of rows (11) to (17). Any other setting
    // prints those rows instead, and row (19) onwards follows in all three cases.
    if (d.PressTest == PressTestsV98::id_PressTestSourceOfQ50)
        PrintV98Row({QStringLiteral("Pressure test, result q50"), {}, {}, q50, {}, {}});
    else if (d.PressTest == PressTestsV98::id_AssumedSourceOfQ50)
        PrintV98Row({QStringLiteral("Pressure test, assumed q50"), {}, {}, q50, {}, {}});
    else
        printInfiltrationRows(d);

    const V98Row rateRows[] = {
        {WorksheetLabel(112), {}, {}, {}, V98BoxText(d, 19), QStringLiteral("19")},
        {WorksheetLabel(122), {}, V98BoxText(d, 20), {}, {}, QStringLiteral("20")},
        {WorksheetLabel(123), {}, V98BoxText(d, 21), {}, {}, QStringLiteral("21")},
        {QStringLiteral("Adjusted infiltration rate"),
         {},
         {},
         {},
         V98BoxText(d, 22),
         QStringLiteral("22")},
        {WorksheetVentilationText(d.VentType), {}, {}, {}, {}, {}},
    };
    PrintV98Rows(rateRows);
    using enum BuildingVentilationsV98;
    const bool recovery = d.VentType == id_V98BalancedMechWithRecover;
    // Both kinds of balanced mechanical ventilation show the air throughput, but only under
    // SAP_981. The efficiency row below needs heat recovery as well.
    if (d.SAP_981 && (recovery || d.VentType == id_V98BalancedMechNoRecover))
        PrintV98Row({QStringLiteral("   air throughput (air changes per hour)"),
                     {},
                     V98BoxText(d, 172),
                     {},
                     {},
                     {}});
    if (d.SAP_981 && recovery)
        PrintV98Row({QStringLiteral("   efficiency in % allowing for in-use factor"),
                     {},
                     V98BoxText(d, 173),
                     {},
                     {},
                     QStringLiteral("22b")});
    PrintV98Row({WorksheetLabel(127), {}, {}, {}, V98BoxText(d, 25), QStringLiteral("25")});
    return EndV98Section();
}
