#pragma once

#include "printing/epc/EpcPageContext.h"
#include "printing/sapreport/SapReportTypes.h"

// The certificate section of a SAP report: section 69 of the SAP 2009/2012 report, section 66
// of the SAP 2005 report. While the report is measured it fixes the report page on which the
// certificate begins (FirstEPCPage of the report state: the page being filled when the section
// is the first on it, else the next) and how many pages it takes (EPCPageCount), and answers
// "page full" until the report has reached the certificate's last page:
// - England and Wales 5, or 6 when the about-the-measures page does not fit on one page;
// - Northern Ireland 6;
// - Scotland 1 (the certificate to affix), or with "Full energy report" 5 (SAP 2009/2012: 6 when
//   the measures do not fit); a Scottish dwelling always takes its certificate, "Predicted
//   Energy Assessment" ticked or not;
// - any other dwelling: with "Predicted Energy Assessment" ticked one fresh page (the
//   assessment), else none.
// When a page is drawn it draws the certificate page (report page - FirstEPCPage + 1) of the
// dwelling's set (Scotland; England and Wales for a SAP 2009/2012 or 9.81 dwelling outside
// Northern Ireland; else Northern Ireland), or the Predicted Energy Assessment, through the
// pages of EPCPages(family). England, Wales and Northern Ireland pages get the "DRAFT" mark
// unless drawn for the section preview or as the final EPC; Scottish pages and the assessment
// never. The certificate's pages print no report footer.
SectionResult DrawEPCPages2012(SAPPageContext& Context);
SectionResult DrawEPCPages2005(SAPPageContext& Context);

// Whether a dwelling of the country has a certificate: England, Wales, Scotland and Northern
// Ireland do; Southern Ireland, Jersey and no country do not.
bool CountryHasCertificate(Countries Country);
