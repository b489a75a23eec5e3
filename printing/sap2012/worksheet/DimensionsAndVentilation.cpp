/*
 * Prints the first two worksheet sections, the dwelling's dimensions and its ventilation rate,
 * almost wholly from values the calculation has stored. The dimensions section also opens the
 * worksheet: it puts out the page header, project details and title before its own rows, and so
 * checks the page itself, where the ventilation section leaves its start to the shared begin call.
 * In the ventilation section the source of the air permeability decides which infiltration rows
 * appear, the SAP version decides the wind speeds, and the ventilation type decides the system
 * rows.
 */
#include "core/print/PageFurniture.h"
#include "core/print/PrintCanvas.h"
#include "core/print/PrintState.h"
#include "core/print/WorksheetRows.h"
#include "core/text/NumberFormat.h"
#include "printing/sap2005/Sap2005WorksheetFrame.h"
#include "printing/sap2012/WorksheetFrame.h"
#include "printing/sap2012/worksheet/WorksheetSections.h"
#include "printing/sapreport/SapReportState.h"
#include "printing/sapreport/SectionFrame.h"
#include "printing/sapreport/SharedPageBlocks.h"
#include "printing/sapreport/WorksheetLabelTexts.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sap2012/worksheet/WorksheetBoxSlots.h"
#include "sapmodel/tables/SapVersionSet.h"

#include <array>

namespace {

// The storey rows 1 to 7 of the dimensions table; the fourth and further storeys of the store
// values follow them under the eighth name.
constexpr std::array<const char*, 8> kStoreyNames{
    "Basement floor", "Ground floor (1)", "Ground floor (2)", "Exposed floor",
    "First floor",    "Second floor",     "Third floor",      "Fourth and other floors",
};

// The monthly average wind speeds of the SAP 2009 worksheet (Table 7), m/s, January first.
constexpr std::array<double, 12> kTable7WindSpeeds{5.4, 5.1, 5.1, 4.5, 4.1, 3.9,
                                                   3.7, 3.7, 4.2, 4.5, 4.8, 5.1};

QString f2(double Value) {
    return FormatFixed(Value, 2);
}

// Reads the Box array by slot number, which is not always the printed box number: the yearly sums
// of the monthly rows have named slots of their own.
QString boxText(const TSAP_V99_Dwelling& d, int Slot, int Decimals = 2) {
    return FormatFixed(d.Box[Slot], Decimals);
}

// Rows (9) to (16), printed when no pressure test gives the air permeability.
void printInfiltrationRows(const TSAP_V99_Dwelling& d) {
    // The stored value of box 9 is shown without decimals, as it is a number of storeys, and
    // stands in the first figure column instead of the last.
    PrintPlainRow({WorksheetLabel(113) + QStringLiteral(" (ns)"),
                   {},
                   boxText(d, 9, 0),
                   {},
                   {},
                   QStringLiteral("9")});
    PrintBoxRow(d, WorksheetLabel(114), QStringLiteral("10"));
    // Only the label depends on the construction; masonry takes text 116 and other types take 115,
    // with the value coming from box 11 in both cases.
    const int structural = d.ConstructionType == ConstructionTypes::id_Masonry ? 116 : 115;
    PrintBoxRow(d, WorksheetLabel(structural), QStringLiteral("11"));
    // A floor that is not timber has no row 12 at all, so the numbers printed then run from 11 to
    // 13.
    if (d.FloorType != FloorTypes::id_NonTimber)
        PrintBoxRow(d, WorksheetLabel(WorksheetFloorTypeLabel(d.FloorType)), QStringLiteral("12"));
    // Row 13 is printed with or without a draught lobby; the test only picks the wording.
    const int lobby = d.DraughtLobby == DraughtLobbys::id_DraughtLobby ? 189 : 119;
    PrintBoxRow(d, WorksheetLabel(lobby), QStringLiteral("13"));
    PrintPlainRow({WorksheetLabel(120), {}, {}, boxText(d, 14), {}, QStringLiteral("14")});
    PrintBoxRow(d, WorksheetLabel(121), QStringLiteral("15"));
    PrintBoxRow(d, QStringLiteral("Infiltration rate"), QStringLiteral("16"));
}

// The rows of the mechanical ventilation system's air change rate and heat recovery.
void printMechanicalVentilationRows(const TSAP_V99_Dwelling& d) {
    using enum BuildingVentilationsV98;
    const QString throughSystem = QStringLiteral("  air change rate through system");
    // The type of system decides which of boxes 23a, 23b and 23c are filled in. Heat recovery is
    // the only case with two rows, since it also shows its efficiency in 23c.
    switch (d.VentType) {
    case id_V98DecentralizedWholeHouseExtracrVentilation:
        PrintPlainRow({throughSystem,
                       {},
                       WorksheetBoxText(d, QStringLiteral("23a")),
                       {},
                       {},
                       QStringLiteral("23a")});
        break;
    case id_V98BalancedMechWithRecover:
        PrintPlainRow({throughSystem,
                       {},
                       WorksheetBoxText(d, QStringLiteral("23a")),
                       {},
                       {},
                       QStringLiteral("23a")});
        PrintPlainRow({QStringLiteral("   efficiency in % allowing for in-use factor"),
                       {},
                       WorksheetBoxText(d, QStringLiteral("23c")),
                       {},
                       {},
                       QStringLiteral("23c")});
        break;
    case id_V98BalancedMechNoRecover:
        PrintPlainRow({throughSystem,
                       {},
                       WorksheetBoxText(d, QStringLiteral("23b")),
                       {},
                       {},
                       QStringLiteral("23b")});
        break;
    default:
        break; // extract ventilation and natural ventilation have no such rows
    }
}

} // namespace

SectionResult DrawDimensionsSection(SAPPageContext& Context) {
    SetBasePrintFont();
    // The page is tested before anything is printed, so a PageFull result leaves no half-drawn
    // section behind and the caller can tell it from a missing dwelling, which gives Complete.
    if (!WorksheetSectionMayBegin())
        return SectionResult::PageFull;
    const TSAP_V99_Dwelling* dwelling = CurrentWorksheetDwelling();
    if (dwelling == nullptr)
        return SectionResult::Complete;
    const TSAP_V99_Dwelling& d = *dwelling;
    const bool preview = gSapReport.SAPSectionPreview;
    // The page header is left to page 1 and is also held back in a preview, when headers are
    // switched off, and when the run only measures.
    if (gPrint.PrintHeader && !gPrint.GlobalMeasureOnly && !preview && Context.PageNumber == 1)
        PrintPageHeader();
    if (!preview) {
        DrawProjectHeader(true, KivoProducts::id_CalvixSAPV98);
        // The project information leaves its own font, line height and columns: the rows below
        // stand in the worksheet's.
        PrepareReportSection();
    }
    PrintWorksheetTitle();
    PrintWorksheetHeading(QStringLiteral("1. Overall dwelling dimensions"));
    PrintColumnHeadRow(QStringLiteral("Area"), QStringLiteral("Av. Storey"),
                       QStringLiteral("Volume"));
    PrintColumnHeadRow(QStringLiteral("(m²)"), QStringLiteral("height (m)"),
                       QStringLiteral("(m³)"));
    // The letters count the rows printed, so they run without gaps.
    char letter = 'a';
    // Each call uses up a letter, so it may be made only for a row that is really printed. If just
    // the ground floor (1) and the first floor have an area, they become 3a and 3b.
    const auto nextBox = [&letter] { return QStringLiteral("3") + QChar::fromLatin1(letter++); };
    // The store arrays are read from index 1 while the names start at 0, hence the n - 1 below.
    for (int n = 1; n <= 7; ++n) {
        // Written as a negated comparison, the test also skips an area that is not a number, as
        // well as zero and negative ones.
        if (!(d.zFloorAreaV98[n] > 0))
            continue;
        PrintPlainRow({QString::fromUtf8(kStoreyNames[static_cast<std::size_t>(n - 1)]),
                       {},
                       f2(d.zFloorAreaV98[n]),
                       f2(d.zRoomHeightV98[n]),
                       f2(d.zVolumeV98[n]),
                       nextBox()});
    }
    const double furtherArea = d.getAR(RealValue::FourthStoreyFloorArea);
    const double furtherHeight = d.getAR(RealValue::FourthStoreyHeight);
    // Both values must be above zero. The volume of this row is worked out here and not read: 40
    // m² at 2.5 m gives 100.00.
    if (furtherArea > 0 && furtherHeight > 0)
        PrintPlainRow({QString::fromUtf8(kStoreyNames[7]),
                       {},
                       f2(furtherArea),
                       f2(furtherHeight),
                       f2(furtherArea * furtherHeight),
                       nextBox()});
    // The total area and the volume are stored values and not sums of the rows above, so a storey
    // skipped in the table does not lower them.
    PrintPlainRow({WorksheetLabel(105), {}, f2(d.TotalFloorArea), {}, {}, QStringLiteral("4")});
    PrintPlainRow({WorksheetLabel(106), {}, {}, {}, f2(d.DwellingVolume), QStringLiteral("5")});
    return EndWorksheetSection();
}

// Draws section 2 in the order of its boxes, from the openings to the effective air change rate.
// Without a dwelling it reports Complete and prints nothing of its own.
SectionResult DrawVentilationSection(SAPPageContext&) {
    const TSAP_V99_Dwelling* dwelling = BeginWorksheetSection();
    if (dwelling == nullptr)
        return SectionResult::Complete;
    const TSAP_V99_Dwelling& d = *dwelling;
    PrintWorksheetHeading(QStringLiteral("2. Ventilation rate"));
    PrintColumnHeadRow({}, {}, QStringLiteral("m³ per hour"));
    PrintColumnHeadRow(QStringLiteral("main + seondary + other"), {}, {});
    PrintColumnHeadRow(QStringLiteral("heating"), {}, {});
    // Shows the three counts side by side without adding them, so one main, no secondary and two
    // other chimneys read "1 + 0 + 2".
    const auto three = [](int Main, int Secondary, int Other) {
        return QStringLiteral("%1 + %2 + %3").arg(Main).arg(Secondary).arg(Other);
    };
    const auto box = [&d](const char* Label) {
        return WorksheetBoxText(d, QString::fromLatin1(Label));
    };
    // The multipliers such as "x 40" are captions only. The result beside them is the stored box,
    // so changing a caption here does not alter the ventilation rate.
    const WorksheetRowText openings[] = {
        {QStringLiteral("Number of chimneys"),
         {},
         three(d.NumberOfChimneys, d.getAI(IntValue::SecondaryHeatingChimneys),
               d.getAI(IntValue::OtherChimneys)),
         QStringLiteral("x 40"),
         box("6a"),
         QStringLiteral("6a")},
        {QStringLiteral("Number of open flues"),
         {},
         three(d.NumberOfFlues, d.getAI(IntValue::SecondaryHeatingOpenFlues),
               d.getAI(IntValue::OtherOpenFlues)),
         QStringLiteral("x 20"),
         box("6b"),
         QStringLiteral("6b")},
        {QStringLiteral("Number of intermittent fans"),
         {},
         QString::number(d.NumberOfFans),
         QStringLiteral("x 10"),
         box("7a"),
         QStringLiteral("7a")},
        {QStringLiteral("Number of passive vents"),
         {},
         QString::number(d.getAI(IntValue::PassiveStackVentilators)),
         QStringLiteral("x 10"),
         box("7b"),
         QStringLiteral("7b")},
        {QStringLiteral("Number of flueless gas fires"),
         {},
         QString::number(d.NumberOfFluelessGasFires),
         QStringLiteral("x 40"),
         box("7c"),
         QStringLiteral("7c")},
    };
    PrintPlainRows(openings);
    AdvanceLines(1);
    PrintColumnHeadRow({}, {}, QStringLiteral("Air changes per hour"));
    PrintBoxRow(d, WorksheetLabel(110), QStringLiteral("8"));

    // A measured or an assumed q50 gives the single row 17 and replaces rows 9 to 16. Both show
    // the same field and differ only in the label; other settings print the infiltration rows
    // instead.
    if (d.PressTest == PressTestsV98::id_PressTestSourceOfQ50)
        PrintPlainRow({QStringLiteral("Pressure test, result q50"),
                       {},
                       {},
                       f2(d.L50ToUseInCalculation),
                       {},
                       QStringLiteral("17")});
    else if (d.PressTest == PressTestsV98::id_AssumedSourceOfQ50)
        PrintPlainRow({QStringLiteral("Pressure test, assumed q50"),
                       {},
                       {},
                       f2(d.L50ToUseInCalculation),
                       {},
                       QStringLiteral("17")});
    else
        printInfiltrationRows(d);

    PrintBoxRow(d, QStringLiteral("Air permeability"), QStringLiteral("18"));
    PrintBoxRow(d, WorksheetLabel(122), QStringLiteral("19"));
    PrintBoxRow(d, WorksheetLabel(123), QStringLiteral("20"));
    PrintBoxRow(d, QStringLiteral("Infiltration rate incorporating shelter factor"),
                QStringLiteral("21"));
    PrintLabelLine(QStringLiteral("Infiltration rate modified for monthly wind speed"));
    PrintMonthsRow(false, false);
    // SAP 2012 dwellings carry their own monthly wind speeds, while the earlier version uses the
    // fixed table at the top of the file.
    if (IsSap2012(d.getSAPVersion()))
        PrintMonthlyRow({}, d.Monthly.Box22);
    else
        PrintMonthlyRow(QStringLiteral("Monthly average wind speed from Table 7"),
                        kTable7WindSpeeds);
    // This sum is read from its slot and not taken from the row above. The fixed table adds up to
    // 54.1, and editing it would leave the stored sum as it was.
    PrintPlainRow({{}, {}, {}, {}, boxText(d, BoxSlot::WindSpeedSum), QStringLiteral("22")});
    PrintMonthlyRow(QStringLiteral("Wind Factor"), d.Monthly.Box22a);
    PrintPlainRow({{}, {}, {}, {}, boxText(d, BoxSlot::Box22aSum), QStringLiteral("22a")});
    PrintMonthlyRow(
        QStringLiteral("Adjusted infiltration rate (allowing for shelter and wind speed)"),
        d.Monthly.Box22b);
    PrintPlainRow({{}, {}, {}, {}, boxText(d, BoxSlot::Box22bSum), QStringLiteral("22b")});

    printMechanicalVentilationRows(d);
    PrintLabelLine(WorksheetVentilationText(d.VentType));
    // The caption names the source of the rates when a user-defined Appendix Q entry is set; the
    // twelve values are those of box 25 either way.
    QString effective = QStringLiteral("Effective air change rate");
    if (!d.UserDefinedAppendixQAirChangeRates.isEmpty())
        effective += QStringLiteral(" from Appendix Q - ") + d.UserDefinedAppendixQAirChangeRates;
    PrintMonthlyRow(effective, d.Monthly.Box25, QStringLiteral("25"));
    return EndWorksheetSection();
}
