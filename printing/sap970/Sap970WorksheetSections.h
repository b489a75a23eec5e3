#pragma once

#include "printing/sapreport/SapReportTypes.h"

class TDwelling;

// The worksheet of a SAP 9.70 dwelling (the selected one), section by section, as the SAP 9.70
// dispatcher calls them. A dwelling in the Republic of Ireland prints the Irish heat energy
// rating worksheet's variants of sections 2 to 6, 9 and 11. Each answers complete when the next
// section may follow on the same page.

// The selected SAP 9.70 dwelling with the section's base font and left alignment set; none (its
// look-up has shown its message) when the selection holds no SAP 9.70 dwelling.
const TDwelling* StartV97Section();
// Whether the dwelling is in the Republic of Ireland, whose worksheet differs.
bool V97InSouthernIreland(const TDwelling& Dwelling);

// Title block and 1. Overall dwelling dimensions, below the company header on page 1 and the
// project information.
SectionResult DrawV97WorksheetTitleAndDimensions(SAPPageContext& Context);
// 2. Ventilation rate (3. in the Republic of Ireland).
SectionResult DrawV97Ventilation(SAPPageContext& Context);
// 3. Heat losses (2. in the Republic of Ireland): begins a page, its opening and element rows run
// on over pages once each (SAPHeatLossRowKeys), the totals on the page with room for them.
SectionResult DrawV97HeatLosses(SAPPageContext& Context);
// 4. Water heating.
SectionResult DrawV97WaterHeating(SAPPageContext& Context);
// 5. Internal gains; nothing in the Republic of Ireland.
SectionResult DrawV97InternalGains(SAPPageContext& Context);
// 6. Solar gains (5. with the other gains in the Republic of Ireland): begins a page and runs on
// over pages as section 3 does (SAPSolarGainRowKeys).
SectionResult DrawV97SolarGains(SAPPageContext& Context);
// 7. Mean internal temperature.
SectionResult DrawV97MeanInternalTemperature(SAPPageContext& Context);
// 8. Degree-days.
SectionResult DrawV97DegreeDays(SAPPageContext& Context);
// 9. Space heating requirement (6. Space Heating in the Republic of Ireland).
SectionResult DrawV97SpaceHeating(SAPPageContext& Context);
// 10. Fuel costs.
SectionResult DrawV97FuelCosts(SAPPageContext& Context);
// 11. SAP rating (7. Heat Energy Rating in the Republic of Ireland); a dwelling without a rating
// prints its reason whole.
SectionResult DrawV97SAPRating(SAPPageContext& Context);
// 12. Carbon dioxide emissions with the Carbon Factor and Carbon Index.
SectionResult DrawV97CO2Emissions(SAPPageContext& Context);
