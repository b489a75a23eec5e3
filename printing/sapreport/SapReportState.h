#pragma once

#include "printing/sapreport/SectionsToPrint.h"

#include <QString>
#include <QStringList>
#include <cstdint>

// The program-wide state of the SAP report pages, shared by the page routine, the section
// dispatchers and every section routine: one report is laid out or drawn at a time. A dry run
// replaces the layout of the previous report; pages drawn afterwards belong to that report.
struct SapReportState {
    // Calculation kind of the sub-dwelling whose worksheet the current section shows
    // (CurrentWorksheetDwelling): 0 the dwelling itself, 1 notional, 2 ratings, 3 fabric
    // efficiency, 5 standard case, 6 target fabric efficiency, 7 heat demand, 8 EPC costs,
    // 9 improved dwelling, 10 the improved dwelling's EPC costs.
    std::uint8_t SAPWorksheetKind = 0;
    // True from the start of each page until the first selected section has run.
    bool SAPFirstSectionOnPage = false;
    // Set by sections that must not get the page footer; cleared by the dispatchers.
    bool SAPSuppressFooter = false;
    // The page is drawn for the section preview: no selection or fit tests, no footer, no
    // watermark, every row drawn.
    bool SAPSectionPreview = false;
    // Entry n-1: the first section of page n; the last entry is the end marker ("27" for SAP
    // 9.70, "138" for SAP 2005 and 2009/2012).
    QStringList SAPPageStarts;
    // Entry n-1: the index of the first dwelling on page n of the multi-dwelling summary; the
    // last entry the index after the last.
    QStringList MultiDwellingPageStarts;
    // Pages of the report as the last dry run laid it out (the psi-value and payback reports
    // have fixed counts that their caller sets); -1 before a dry run.
    int PrintPageCount = -1;

    // Continuation of sections that run over several pages: keys "page|row identity" of the
    // rows placed on each page during the dry run, and the pages of two worksheet results.
    // Emptied at the start of each dry run.
    QStringList SAPHeatLossRowKeys;
    QStringList SAPSolarGainRowKeys;
    QStringList SAPLightingRowKeys;
    QStringList SAPCheckListRowKeys;
    QStringList SAPInputDataRowKeys;
    QStringList SAPWindowRowKeys;
    QStringList SAPTargetUvalueRowKeys;
    QStringList SAPOverheatingPart1RowKeys;
    QStringList SAPOverheatingPart2RowKeys;
    int SAPSolarTotalsPage = -1;
    int SAPLightingResultsPage = -1;
    // The pages of the thermal-bridge (Htb) values table: "page,0,index" of the page on which a
    // part of the table begins and the sorted index of its first junction. Filled by that section
    // in the dry run, read when its pages are drawn; emptied with the lists above, so a report
    // that did not lay the table out (the section preview, the input-data PDF) reads no other
    // report's pages.
    QStringList HtbPageRecords;

    // The certificate pages of the report (printing/epc/EpcPageSequence.h): the report page on
    // which they begin, -1 from the start of each dry run until the certificate is first
    // measured; and how many there are (1, 5 or 6), set while measuring.
    int FirstEPCPage = -1;
    int EPCPageCount = 0;

    // Set by the shell while it builds the final PDF of an EPC: no "DRAFT" mark.
    bool GlobalFinalEPC = false;
    // Set while the input-data PDF of an EPC lodgement is made.
    bool PrintForXMLLandmarkSubmission = false;
    // The name after "Produced by" on the Predicted Energy Assessment; may be empty.
    QString ReportProducerName;

    // The sections and options to print.
    SectionsToPrint Sections;

    // Empties the continuation lists of a report's dry run (the overheating lists and the Htb
    // page records too).
    void clearContinuation();

    void resetToDefaults() { *this = SapReportState{}; }
};

// The one instance.
extern SapReportState gSapReport;
