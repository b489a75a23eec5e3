#pragma once

#include "printing/epc/EpcPageContext.h"

// Pages 1 to 3 of the Northern Ireland certificate; pages 4 to 6 are the summary of features,
// the recommendations and the cost effective measures pages of the England and Wales set. Both
// families draw these pages; the record and the family come from the context. Texts are
// English but for the related party disclosure, the main heating and the four purposes of the
// government's website, which print in the record's language. Each rating chart draws its rules
// and band label outlines in black whatever pen earlier drawing left on the canvas.

// The certificate: title bar, address, the certificate and assessor details with the related
// party disclosure (an employer address wrapping past two lines moves everything from the
// rating chart down by its extra lines; the page number stays put), the energy efficiency chart
// with the current and potential ratings, the technical information, the two benchmark arrows
// (typical new build from the record, the Northern Ireland average: SAP 2009/2012 57, SAP 2005
// 50) at fixed heights, the explanation and "Page n of m".
void DrawEPCNICertificatePage(EPCPageContext& Context, const EPCPageArguments& Page);

// The energy use and about this document page: header with the first address line, today's
// date and the reference number; the estimates table (the shared energy and cost table with its
// paragraph, English), the line pointing to the recommended measures when any is worth taking,
// the about-this-document paragraphs with the accreditation scheme and its web address, the
// ratings paragraphs, the advice banner and the footer with the program version.
void DrawEPCNIAboutDocumentPage(EPCPageContext& Context, const EPCPageArguments& Page);

// The environmental impact page: the two paragraphs, the environmental impact chart with the
// current and potential ratings, the framed box with the government's web address and four
// bulleted purposes, header and footer.
void DrawEPCNIEnvironmentPage(EPCPageContext& Context, const EPCPageArguments& Page);
