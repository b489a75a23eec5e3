#pragma once

#include "printing/sapreport/SapReportTypes.h"

#include <QString>

// The footer at the bottom of every page of the SAP-side reports, one 8-point line (L) below the
// bottom margin at Y0: "Page %d of %d" (PrintPageCount) bold and centred on the text column at
// Y0 - L/2, the program and SAP version line at Y0, the project file name with the building's
// project reference at Y0 + 2L (unless "OmitFilenameOnPrintout"), and on the dwelling and
// multi-dwelling reports (not the payback pages) from Y0 + 3L the approval notice and the
// company's SAP disclaimer, word-wrapped between the margins. The print position and the text
// alignment are left as they were; the font is the report font's name and style at 8 points.
void DrawPageFooter(int PageNumber, KivoProducts ReportKind, bool IsPayback);

// The version line of the footer for the report kind, with the dwelling's texts for a SAP 2005
// or SAP 2009/2012 report (the dwelling selected in the project tree).
QString FooterVersionLine(KivoProducts ReportKind);
