#pragma once

#include "printing/sapreport/SapReportTypes.h"

// Section 67 of the SAP 2005 report, the assessment of a zero carbon home, of the dwelling of
// the current worksheet kind: the project information, the CO2 emission rates against the
// target with the reduction, the Code for Sustainable Homes Ene 1 level, ZC1 to ZC8, the three
// criteria (HLP, DER and net CO2 emissions) and the result, which follows the dwelling's stored
// zero carbon flag. It opens a page of its own: below another section it draws nothing and
// answers that the page is full; else it answers complete without testing the bottom limit.
SectionResult DrawZeroCarbonHomePage(SAPPageContext& Context);
