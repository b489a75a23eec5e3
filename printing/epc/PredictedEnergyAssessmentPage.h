#pragma once

#include "printing/epc/EpcPageContext.h"

// The Predicted Energy Assessment: the one-page rating document of a dwelling not yet built,
// drawn in place of the certificate when "Predicted Energy Assessment" is ticked. A title bar,
// the dwelling's address and four details, the introduction and the methodology, then the
// energy efficiency chart (left out with "Omit cost rating") and the environmental impact chart
// with one arrow each and a short explanation under each. English only; no page number, footer
// or draft mark. The SAP 2005 family's page has its own introduction, the methodology year
// 2005 and its blocks from the charts' headings down 10 mm higher.
//
// The ratings are those of the selected dwelling's ratings dwelling (SAP 2009/2012) or of the
// selected dwelling (SAP 2005); the address and details those of the context's dwelling; the
// date today's, as "d mmmm yyyy"; the producer the report state's ReportProducerName. A dwelling
// without a SAP rating gets no arrow on the energy efficiency chart.
void DrawPEAPage(EPCPageContext& Context);

// The year of the methodology line of a SAP 2009/2012 dwelling's page: 2009 for 9.90 and 9.91,
// 2012 for 9.92; -1 for any other version.
int PEAMethodologyYear(int SAPVersion);
