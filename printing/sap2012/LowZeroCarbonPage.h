#pragma once

#include "printing/sapreport/SapReportTypes.h"

// Section 70 of the SAP 2009/2012 report, the low and zero carbon technologies page (Code for
// Sustainable Homes Ene 7) of the selected dwelling itself: the project header, whether the
// dwelling is assessed as designed or as built, and ZC1 to ZC8 ("%0.4f") under their units,
// ZC6 under "kWh/m²/year" and the others under "kg/m²/year", each with its box "(ZCn)". The
// page opens a page of its own: called below another section it draws nothing and answers that
// the page is full.
SectionResult DrawLowZeroCarbonPage(SAPPageContext& Context);
