#pragma once

#include "printing/sapreport/SapReportTypes.h"

#include <QString>

class PrintDevice;
class SpreadsheetSink;

// Where the worksheet rows of a section group go when they are mirrored into a spreadsheet: the
// caller's sink (not owned) and the file it writes, which is opened for the user once the
// workbook is finished.
struct ReportSpreadsheet {
    SpreadsheetSink* Sink = nullptr;
    QString FileName;
};

// How a page (or the dry run) went. A failure carries its text; the report state is clean.
struct ReportPageResult {
    bool Ok = true;
    QString ErrorText;
};

// The most pages a dry run lays out; a report that would need more fails with a message.
inline constexpr int MaximumReportPages = 2000;

// The end markers of SAPPageStarts: after the last SAP 9.70 section (26) and after the last
// SAP 2005 and 2009/2012 report section (137).
inline constexpr int Sap970EndMarker = 27;
inline constexpr int Sap2005EndMarker = 138;

// The start of every report page: A4 geometry and its bottom limit, no rotation, the canvas and
// its resolution, a white page in the base font with transparent text, measuring for page -1
// (which becomes page 1) and the print line at the top margin of the page.
void PrepareReportPage(PrintDevice& Canvas, int PixelsPerInchX, int PixelsPerInchY, int& Page);

// Draws one page of a SAP-side report on the canvas: a SAP 9.70, SAP 2005 or SAP 2009/2012
// dwelling report, the payback report, the psi-value page or the multi-dwelling summary.
// PageNumber -1 is the dry run: the report is laid out without drawing, SAPPageStarts (or
// MultiDwellingPageStarts) records the first section of each page and PrintPageCount is set.
// A later call draws the sections recorded for its page. SectionGroup -1 draws the whole report,
// 0 to 11 one group of sections for the section preview (no footer, watermark or fit tests).
// ExportToExcel with a section group mirrors the worksheet rows to Spreadsheet's sink, finishes
// it and opens its file. Nothing is thrown: a failure comes back in the result.
ReportPageResult DrawSAPPage(PrintDevice& Canvas, int PageNumber, int PixelsPerInchX,
                             int PixelsPerInchY, int SectionGroup, KivoProducts ReportKind,
                             bool UseStaticEPC, bool ExportToExcel,
                             const ReportSpreadsheet& Spreadsheet = {});

// The section group table of the section preview (SAP 2005 and 2009/2012): the two start
// entries of group Group (after the Scottish shift) for a dwelling of the SAP version code and
// country; empty for a group above 11.
QStringList SectionGroupStarts(int Group, int SAPVersion, bool Scotland);
// The sections drawn on the page of a single section s as well when s + 1 is listed for the
// dispatcher in use.
bool FollowsOnOneSectionPage(int Section, bool Sap2012Dispatcher);

// Whether the SAP version code is one of the SAP 2009/2012 dwelling (990, 991 and 992) or of
// the SAP 2005 dwelling (980 and 981).
bool IsSap2012Version(int SAPVersion);
bool IsSap2005Version(int SAPVersion);
