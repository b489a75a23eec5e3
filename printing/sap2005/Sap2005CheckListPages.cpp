/*
 * Prints the compliance checklist and the input data of a SAP 2005 dwelling, chosen by the
 * worksheet kind in the report state. The checklist goes through numbered sections, takes each
 * one's lines from the dwelling and reports it to a list whose keys stay in the report state
 * between pages. The input data is left to a shared routine, which is given the dwelling finder,
 * the year and the Scottish summary to work with.
 */
#include "printing/sap2005/Sap2005CheckListPages.h"

#include "core/Common.h"
#include "core/print/PageFurniture.h"
#include "core/print/PrintCanvas.h"
#include "core/print/PrintState.h"
#include "core/print/WorksheetRows.h"
#include "printing/sapreport/ContinuedList.h"
#include "printing/sapreport/ListSectionParts.h"
#include "printing/sapreport/SapReportState.h"
#include "printing/sapreport/SectionFrame.h"
#include "printing/sapreport/SharedPageBlocks.h"
#include "sap2005/CheckListSectionKeys.h"
#include "sap2005/TCheckListLine.h"
#include "sap2005/TInputDataLine.h"
#include "sap2005/TSAP_V98_Dwelling.h"
#include "sapmodel/project/ProjectFinders.h"
#include "sapmodel/project/SharedResultTexts.h"

namespace {

// The checklist section of the key features, printed alone with "key featurers only".
constexpr int kKeyFeaturesPosition = 11;
// The Northern Irish checklist's last section before its closing notes.
constexpr int kLastNorthernIrishSection = 19;

TSAP_V98_Dwelling* worksheetDwelling() {
    return SelectedV98Dwelling(gSapReport.SAPWorksheetKind);
}

// The summary of compliance with standard 6.1 of a dwelling in Scotland.
ScottishComplianceSummary scottishSummary(TSAP_V98_Dwelling& D) {
    ScottishComplianceSummary summary;
    summary.Handbook = QStringLiteral("Technical Handbook 2007, Domestic, Section 6");
    summary.MainFuel = D.PrimeFuelName;
    summary.TER = D.getTCERAsStr();
    summary.DER = D.getDCERAsStr();
    // The compliance text doubles as the result: an empty text means a pass.
    summary.Pass = D.getOverallCompliance().isEmpty();
    summary.Software = QStringLiteral("Software: %1 version %2, implementing SAP 2005 version %3")
                           .arg(ProductTitle(), kComplianceSoftwareVersion.toString(),
                                D.SAP_981 ? QStringLiteral("9.81") : QStringLiteral("9.80"));
    // The rating comes from the dwelling of kind 2, which need not be the one whose TER and DER
    // are shown. Without that dwelling the rating is left unset.
    if (TSAP_V98_Dwelling* ratings = SelectedV98Dwelling(2))
        summary.Rating = QStringLiteral("SAP 2005 rating = %1 %2")
                             .arg(ratings->getV98SAPratingAsStr(true), ratings->getEIBand());
    return summary;
}

} // namespace

SectionResult DrawV98ComplianceCheckList(SAPPageContext& Context) {
    StartListSection();
    if (!SectionBeginsPage())
        return SectionResult::PageFull;
    TSAP_V98_Dwelling* d = worksheetDwelling();
    if (d == nullptr)
        return SectionFitResult(false);
    SetChecklistColumns();
    const bool preview = gSapReport.SAPSectionPreview;
    const bool keyFeaturesOnly = gSapReport.Sections.checked(SectionBox::KeyFeaturersOnlyCB);
    const bool northernIreland = d->Country == Countries::id_NortherIreland;
    ContinuedList list(gSapReport.SAPCheckListRowKeys, Context);
    const int positions = static_cast<int>(CheckListSectionKeysV98.size());
    for (int i = 1; i <= positions; ++i) {
        // With key features only, section 1 is skipped too, and with it the page and project
        // headers printed below.
        if (keyFeaturesOnly && i != kKeyFeaturesPosition)
            continue;
        const QString identity = QString::number(i);
        if (!list.drawsRow(identity))
            continue;
        CheckListLines lines;
        // Positions count from one and the keys from zero, so position 11 reads key 10.
        d->getCheckListSectionLines(CheckListSectionKeysV98[static_cast<std::size_t>(i - 1)],
                                    lines);
        if (i == 1 && !preview) {
            // The page header is left out while measuring and on continuation pages.
            if (gPrint.PrintHeader && !gPrint.GlobalMeasureOnly && list.page() == 1)
                PrintPageHeader();
            DrawProjectHeader(false, KivoProducts::id_CalvixSAPV98);
            // Sets the columns again, so that the sections do not depend on those the project
            // header leaves behind.
            SetChecklistColumns();
        }
        PrintChecklistGroup(lines);
        list.rowDrawn(identity);
        // The closing notes of a Northern Irish checklist begin a page of their own: the page
        // counts as full once the section before them is placed.
        if (northernIreland && i == kLastNorthernIrishSection && gPrint.GlobalMeasureOnly &&
            !preview && !list.leftRowsToNextPage())
            gPrint.GlobalPrintY = gPrint.GlobalPageBottomLimit + 1;
    }
    return SectionFitResult(false);
}

SectionResult DrawV98InputData(SAPPageContext& Context) {
    return DrawInputDataList(
        Context, worksheetDwelling, [](const TSAP_V98_Dwelling&) { return QStringLiteral("2005"); },
        scottishSummary);
}

// Prints nothing and only reports whether the page still has room.
SectionResult V98PageHasRoom(SAPPageContext&) {
    return SectionFitResult(true);
}
