#pragma once

#include "printing/sapreport/SapReportTypes.h"

// Section 96 of the SAP 2009/2012 report, "Htb Values": the selected dwelling's thermal-bridge
// junctions (string value 2, sorted as texts without regard to case) with their psi value,
// length and psi x length, tagged by the source of the psi value ("[T]", "[A]", "[N]", "[D]",
// "[?]"), and the running total of the rows on each page. The section opens a page of its own
// (the section preview excepted) and runs on over as many pages as it needs: the dry run
// records in HtbPageRecords ("page,0,index") the first junction of each page, and each page
// draws from its record, headed "Htb Values continued" after the first. The company and project
// headers stand on report page 1 only. Complete once the last junction is placed.
SectionResult DrawThermalBridgeValuesSection(SAPPageContext& Context);
