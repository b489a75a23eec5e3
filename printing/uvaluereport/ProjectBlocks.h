#pragma once

#include "printing/sapreport/SapReportTypes.h"

class TConstruction;
struct UvalueReportOptions;

// The blocks that open the first page of a U-value construction report, drawn on the print
// canvas at the current print line (gPrint.GlobalPrintY) in the worksheet columns; they leave
// the print line below what they drew, and only advance it while measuring.

// Whether a report kind is one of the U-value construction reports (1, 2, 3 and 7).
bool IsUvaluePageKind(KivoProducts Kind);

// The "Project Information" block: reference, date, client and contact lines beside the project
// lines of the construction. For any kind but the U-value reports, or without a construction,
// only the heading and the labels "Reference" and "Date". A print of the automation U-value
// method with a fax text shows it as "Size of project (m²)" instead. Leaves column 2 at column 0
// + 3.5 inches and columns 3 to 5 one inch apart after it.
void DrawProjectInformation(KivoProducts Kind, const TConstruction* Construction,
                            const UvalueReportOptions& Options);

// The company header (with "PrintHeader", not while measuring), the project information (not
// for a multi U-value result printed to PDF) and the "Construction Type" block: element, roof
// pitch of the pitched roofs with a horizontal ceiling, description, surface emissivities,
// building use, the light steel-frame data and the rain-screen cladding systems of walls and
// floors. Direction is the heat-flow direction of the page (0 for the report).
void DrawConstructionDetails(const TConstruction* Construction, int Direction,
                             const UvalueReportOptions& Options);
