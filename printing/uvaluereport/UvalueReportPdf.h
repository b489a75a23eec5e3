#pragma once

#include "printing/sapreport/ReportRunner.h"
#include "printing/uvaluereport/UvalueReportOptions.h"

class TConstruction;
class TUvalueProject;

// The options of a U-value report exported to PDF: the sections dialog's form defaults (the
// U-value calculation only, no condensation sections, no "Bridge details", no watermark text)
// with the report settings of Current (watermarks, row shading, total thickness, the logo's
// file and place, the caller's flags).
UvalueReportOptions UvalueReportPdfOptions(const UvalueReportOptions& Current);

// The U-value construction report of the construction as a PDF file at 72 pixels per inch with
// the PDF options and the condensation switch off, saved atomically. The report options of the
// other print commands (gUvalueReport.Options) are as they were afterwards.
ReportRunResult PrintUvalueReportToPDF(const QString& FileName, TConstruction* Construction,
                                       TUvalueProject* Project);

// The same with the report options and the condensation switch of the caller (the automation
// object's firm reports choose their own sections); the print commands' options are as they
// were afterwards.
ReportRunResult PrintUvalueReportToPDF(const QString& FileName, TConstruction* Construction,
                                       TUvalueProject* Project, const UvalueReportOptions& Options,
                                       bool CondensationRisk);
