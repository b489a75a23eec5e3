#pragma once

#include "printing/sapreport/SapReportTypes.h"

// Draws one numbered section (1 to 26) of the report of a SAP 9.70 dwelling, the page routine's
// SAP 9.70 dispatcher: the worksheet (1-12) and its additional information (13-18) under "SAP
// Worksheet", the compliance pages (19 "Part L check", 20-24 "Part L compliance"), the summary
// certificate (25) and the additional measures (26 "Price summary"). A section whose box is
// clear is skipped, except in the section preview; a dwelling in the Republic of Ireland prints
// its fabric losses as section 2 and its ventilation as section 3 and has no sections 7, 8, 10
// and 12, in the preview too. It sets the base font, the line height and worksheet columns 1 to
// 5 first. A skipped section and a number outside 1 to 26 are complete; a section drawn ends the
// page's first-section state.
SectionResult DrawSAP2001Section(int SectionNumber, int PageNumber);

// Section 26, the additional measures: no rows, the base font and one line down; complete when
// it stands first on its page.
SectionResult DrawV97AdditionalMeasures(SAPPageContext& Context);
