/*
 * Prints section 11, the SAP rating, for one dwelling. After fetching the dwelling it leaves early
 * for worksheet kinds that show no rating, then writes the cost deflator, cost factor, SAP value,
 * rating and band through the shared row printers. Community heating changes the section number,
 * the labels and the box numbers, but not the boxes the figures are read from.
 */
#include "core/print/PageFurniture.h"
#include "core/print/PrintCanvas.h"
#include "core/print/PrintState.h"
#include "core/print/WorksheetRows.h"
#include "core/text/NumberFormat.h"
#include "printing/sap2012/WorksheetFrame.h"
#include "printing/sap2012/worksheet/EnergySectionRules.h"
#include "printing/sap2012/worksheet/WorksheetSections.h"
#include "printing/sapreport/SapReportState.h"
#include "printing/sapreport/WorksheetLabelTexts.h"
#include "sap2012/TSAP_V99_Dwelling.h"

SectionResult DrawSAPRatingSection(SAPPageContext&) {
    TSAP_V99_Dwelling* dwelling = BeginWorksheetSection();
    if (dwelling == nullptr)
        return SectionResult::Complete;
    TSAP_V99_Dwelling& d = *dwelling;
    const auto box = [&d](int Number) { return FormatFixed(d.Box[Number], 2); };
    // An EPC cost worksheet gets no heading at all, whereas a worksheet without costs still gets a
    // heading saying that the section does not apply.
    if (IsEpcCostWorksheet(d.V98SAPType))
        return EndWorksheetSection();
    if (WorksheetHasNoCosts(d.V98SAPType)) {
        PrintWorksheetHeading(QStringLiteral("11a. Does not apply"));
        return EndWorksheetSection();
    }
    const bool community = UsesCommunityHeatingForm(d);
    PrintWorksheetHeading(FormSectionNumber(11, community) + QStringLiteral(" SAP rating"));
    // The worksheet keeps the rating's boxes under their individual-heating numbers.
    const QString sapValue = FormatFixed(d.getV99SAPvalue(), 2);
    if (community) {
        // Box 256 is read but 356 is printed beside it, and likewise 257 becomes 357 and 258
        // becomes 358.
        PrintPlainRow(
            {QStringLiteral("Energy cost deflator"), {}, {}, {}, box(256), QStringLiteral("356")});
        PrintPlainRow({QStringLiteral("Energy cost factor (ECF)"),
                       {},
                       {},
                       {},
                       box(257),
                       QStringLiteral("357")});
        PrintPlainRow({QStringLiteral("SAP value "), {}, {}, {}, sapValue, QStringLiteral("358")});
        PrintPlainRow({QStringLiteral("SAP rating "), {}, {}, {}, box(258), QStringLiteral("358")});
    } else {
        PrintPlainRow({WorksheetLabel(184), {}, {}, {}, box(256), QStringLiteral("256")});
        PrintPlainRow({WorksheetLabel(185), {}, {}, {}, box(257), QStringLiteral("257")});
        // The two-decimal value goes without a box number here, so 258 marks the rating alone; the
        // community rows put 358 on both.
        PrintPlainRow({QStringLiteral("SAP value"), {}, {}, {}, sapValue, {}});
        PrintBoldResultRow({WorksheetLabel(186),
                            {},
                            {},
                            {},
                            d.getV99SAPratingAsStr(false),
                            QStringLiteral("258")});
        SetBasePrintFont();
    }
    PrintBoldResultRow({QStringLiteral("SAP band"), {}, {}, {}, d.getSAPBand(), {}});
    SetBasePrintFont();
    return EndWorksheetSection();
}
