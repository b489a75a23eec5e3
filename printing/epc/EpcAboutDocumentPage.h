#pragma once

#include "printing/epc/EpcPageContext.h"

// Page 2 of the England and Wales certificate, in the record's language: who produced the
// certificate (the assessor block from the settings), how to confirm or complain about it (with
// the scheme's web address, "AssessorCompanyURL", in both families), what the ratings mean, the
// environmental impact of buildings (5 mm lower on a Welsh page) and the framed box with the
// government's information address; the header with the first address line, today's date and
// the reference number, the version line and "Page 2 of n". The SAP 2005 family names the 2005
// methodology and has its own box.
void DrawEPCAboutDocumentPage(EPCPageContext& Context, const EPCPageArguments& Page);
