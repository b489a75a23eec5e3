#pragma once

#include "printing/sapreport/SapReportTypes.h"

// Section 0 of the SAP 2009/2012 report, the "Code for Sustainable Homes" page of the selected
// dwelling: the Code assessor (the print settings), Ene 1 (TER, DER, improvement, credits,
// level), Ene 2 (fabric energy efficiency and its credits), Ene 7 (low and zero carbon
// technologies) with the table of ZC1 to ZC8 of the standard case and the actual dwelling, and
// the reduction in emissions with its credits. Always complete.
SectionResult DrawCodeForSustainableHomesSection(SAPPageContext& Context);
