#pragma once

#include "printing/epc/EpcPageContext.h"

// The recommendations page of the certificate, in the record's language, for the country the
// sequence passes: the lower cost measure (low energy lighting) with its indicative cost,
// yearly saving and the ratings reached, and the potential rating bars; then the further
// measures (solar water heating, photovoltaics, a wind turbine) numbered on from it, each row's
// ratings those reached with it and every row above, and the enhanced rating bars of the last;
// "None." for a section with nothing listed; the closing lines, the header and "Page n of m".
// Only the measures flagged as useful are listed. The SAP 2005 family has no indicative cost
// column and its own column positions. Never drawn in the dry run.
void DrawEPCRecommendationsPage(EPCPageContext& Context, const EPCPageArguments& Page);

// The header of the recommendations pages (the first address line, the date and the reference
// number, "N/A" in Scotland, and "Recommendations" at the right) and "Page n of m".
void DrawRecommendationsHeaderAndFooter(const EPCPageContext& Context,
                                        const EPCPageArguments& Page);
