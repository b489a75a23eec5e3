#pragma once

#include "printing/sapreport/SapReportTypes.h"

#include <QString>

class TConstruction;
class TUvalueProject;

// The footer of a U-value construction report page, in the report font at 8 points, one line
// (L) below the bottom margin at Y0: the program's version line at the left margin, "Page %d of
// %d" (PrintPageCount) bold and centred between the margins at Y0 - L/2, the owner notice and,
// unless "OmitDateOnPrintout", the month and year right-aligned at the right margin; at Y0 + 2L
// the project's file name and the construction's reference (unless "OmitFilenameOnPrintout"; the
// PDF's path while a multi U-value result is printed to PDF, its file name only for the
// automation object); from Y0 + 3L the U-value disclaimer of the company details set chosen for
// printing, word-wrapped and centred between the margins. The version line, the reference and
// the disclaimer belong to the U-value report kinds (1, 2, 3 and 7) only. The print position and
// the text alignment are left as they were.
void DrawUvaluePageFooter(int Page, KivoProducts ReportKind, const TConstruction* Construction,
                          const TUvalueProject* Project);

// The version line of a U-value report page: the product title, "Version" and the program's
// version with its build number.
QString UvalueFooterVersionLine();
