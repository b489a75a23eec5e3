#pragma once

#include "printing/sapreport/SapReportTypes.h"

// The sections of the SAP 2005 worksheet (Sap2005WorksheetFrame.h), each drawn for the worksheet
// of the current kind. Each answers complete when the next section may follow on the same page.

// Title and 1. Overall dwelling dimensions: begins a page (the project information block above
// it, and the company page header above the first page), the dwelling of the direct rule.
SectionResult DrawV98WorksheetTitleAndDimensions(SAPPageContext& Context);
// 2. Ventilation rate, direct rule; keeps the font and alignment it finds.
SectionResult DrawV98VentilationRate(SAPPageContext& Context);
// 3. Heat losses and heat loss parameter, direct rule: begins a page and runs on over pages, the
// opening and element rows placed once each (SAPHeatLossRowKeys), the totals on the page that
// has room for them after the last row.
SectionResult DrawV98HeatLosses(SAPPageContext& Context);
