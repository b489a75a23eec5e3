#pragma once

#include "printing/epc/EpcPageContext.h"

// The first page of the England and Wales certificate, in the record's language: the title bar
// with the crown picture, the address beside the certificate details, the explanation, the
// energy efficiency chart (left out with "Omit cost rating", the environmental chart then
// moved 47 mm in from the left edge) and the environmental impact chart with the current and
// potential arrows, the estimated energy use bar and the energy and cost table, the advice
// banner and "Page 1 of n". Everything printed comes from the context's record. The SAP 2005
// family's page has its own banner wording, shows the type of assessment on Welsh pages only,
// a black band E label on the environmental chart and, when a measure is worth taking, a
// remark under the table.
void DrawEPCCertificatePage(EPCPageContext& Context, const EPCPageArguments& Page);
