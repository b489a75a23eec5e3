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
// 4. Water heating energy requirements, direct rule.
SectionResult DrawV98WaterHeating(SAPPageContext& Context);
// 5. Internal gains, exchanged rule.
SectionResult DrawV98InternalGains(SAPPageContext& Context);
// 6. Solar gains and the lighting calculation, exchanged rule; runs on over pages
// (SAPSolarGainRowKeys, SAPLightingRowKeys), the solar totals and the lighting results placed
// once each, on the page that has room for them.
SectionResult DrawV98SolarGains(SAPPageContext& Context);
// 7. Mean internal temperature, exchanged rule.
SectionResult DrawV98MeanInternalTemperature(SAPPageContext& Context);
// 8. Degree-days, exchanged rule.
SectionResult DrawV98DegreeDays(SAPPageContext& Context);
// 9. Energy requirements, exchanged rule: 9a for a dwelling with its own heating, 9b on a
// community heating scheme.
SectionResult DrawV98EnergyRequirements(SAPPageContext& Context);
// 10. Fuel costs (10a own heating, 10b community), exchanged rule; the TER and DER worksheets
// print only the heading "10a. Does not apply".
SectionResult DrawV98FuelCosts(SAPPageContext& Context);
// 11. SAP rating, exchanged rule: the rating as a whole number in bold and its band; a dwelling
// without a rating prints the reason whole and no band. The TER and DER worksheets print only
// "11a. Does not apply".
SectionResult DrawV98SAPRating(SAPPageContext& Context);
// 12. Carbon dioxide emissions, exchanged rule, in the own-heating, community boiler or CHP
// layout (12b, references "101*" to "120*"), closed by the worksheet's emission rate: the DER,
// the TER with its working by country, or the environmental impact rating.
SectionResult DrawV98CO2Emissions(SAPPageContext& Context);
// 13. Primary energy, in the SAP rating worksheet only (13a own heating, 13b community); the TER
// and DER worksheets print nothing.
SectionResult DrawV98PrimaryEnergy(SAPPageContext& Context);
