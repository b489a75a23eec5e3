/*
 * Prints the Ene 7 page for the selected dwelling alone, with no standard case beside it. It
 * claims a fresh page, prints the project block, sets the shared worksheet columns and then writes
 * one row for each entry of ZeroCarbonRows(), all through the same row printer.
 */
#include "printing/sap2012/LowZeroCarbonPage.h"

#include "core/Common.h"
#include "core/CoreGlobals.h"
#include "core/print/PageFurniture.h"
#include "core/print/PrintCanvas.h"
#include "core/print/PrintState.h"
#include "core/print/WorksheetRows.h"
#include "core/text/NumberFormat.h"
#include "printing/sap2012/ZeroCarbonRows.h"
#include "printing/sapreport/SapReportState.h"
#include "printing/sapreport/SharedPageBlocks.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sapmodel/project/ProjectFinders.h"

SectionResult DrawLowZeroCarbonPage(SAPPageContext& Context) {
    (void)Context;
    // Must come before any drawing, so that a refused call leaves nothing on the page.
    if (!gSapReport.SAPFirstSectionOnPage)
        return SectionResult::PageFull;
    DrawProjectHeader(false, KivoProducts::id_CalvixSAPV98);
    AdvanceLines(0.5);
    // Looked up after the project block, which therefore stands on the page even when there is no
    // dwelling.
    const TSAP_V99_Dwelling* dwelling = SelectedV99Dwelling(0);
    if (dwelling == nullptr)
        return SectionResult::Complete; // the look-up said why

    auto& columns = gPrint.GlobalWorksheetColumns;
    // Each edge builds on the one before, giving 0, 90, 120, 145, 170 and 195 mm from the left
    // margin.
    columns[0] = LeftMarginInches(false);
    columns[1] = columns[0] + MMToInches(90);
    columns[2] = columns[1] + MMToInches(30);
    columns[3] = columns[2] + MMToInches(25);
    columns[4] = columns[3] + MMToInches(25);
    columns[5] = columns[4] + MMToInches(25);
    if (PrintDevice* canvas = gPrint.GlobalPrintCanvas)
        canvas->setTextAlignment(TextAlignment::Left);

    const QString none;
    PrintWorksheetHeading(QStringLiteral("Ene 7 Low and Zero Carbon Technologies"));
    PrintWorksheetRow(QStringLiteral("New dwelling as ") + (dwelling->AsDesigned
                                                                ? QStringLiteral("designed")
                                                                : QStringLiteral("built")),
                      none, none, none, none, none, false);
    AdvanceLines(0.5);
    PrintWorksheetRow(none, none, ZeroCarbonEnergyUnit(), ZeroCarbonEmissionsUnit(), none, none,
                      false);
    // Each value stands under its unit: the energy in column 2, the emissions in column 3.
    for (const ZeroCarbonRow& row : ZeroCarbonRows()) {
        const QString value = FormatFixed(dwelling->ZCBoxes[row.Box], 4);
        const QString box = QStringLiteral("(ZC%1)").arg(row.Box);
        // Exactly one of the two value columns is filled; the other gets the empty text, which
        // keeps the box tag in column 4 on every row.
        PrintWorksheetRow(row.Label, none, row.IsEnergy ? value : none, row.IsEnergy ? none : value,
                          box, none, false);
    }
    return SectionResult::Complete;
}
