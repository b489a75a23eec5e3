#pragma once

#include "printing/sapreport/SapReportTypes.h"

// The additional-information sections that follow each worksheet of the SAP 2005 report (V98,
// the dwelling of the worksheet kind being printed) and the SAP 9.70 report (V97, the selected
// SAP 9.70 dwelling): the dwelling's inputs as plain rows. Each answers complete when the next
// section may follow on the same page.

// "Additional information" and the construction elements by element type with their U-values
// and perimeters; SAP 2005 adds the source of the thermal-bridging coefficient. Begins a page of
// its own and is never split.
SectionResult DrawV98InfoConstructionElements(SAPPageContext& Context);
SectionResult DrawV97InfoConstructionElements(SAPPageContext& Context);
// The living area.
SectionResult DrawV98InfoDimensions(SAPPageContext& Context);
SectionResult DrawV97InfoDimensions(SAPPageContext& Context);
// The hot-water store: insulation, heater, primary pipework, thermostat, off-peak immersion.
SectionResult DrawV98InfoWaterHeating(SAPPageContext& Context);
SectionResult DrawV97InfoWaterHeating(SAPPageContext& Context);
// The windows, doors and rooflights with orientation, frame, air gap and U-value, on columns of
// their own. Begins a page and runs on over pages (SAPWindowRowKeys), each opening placed once;
// an opening taller than an empty page is placed alone on its page.
SectionResult DrawV98InfoOpenings(SAPPageContext& Context);
SectionResult DrawV97InfoOpenings(SAPPageContext& Context);
// The main heating system: group, fuel, system, the source of the boiler efficiency (with the
// database record and how old the database is), the efficiencies, responsiveness, pumps and
// controls. A SAP 9.70 dwelling in the Republic of Ireland prints its two heating classes only.
SectionResult DrawV98InfoPrimaryHeating(SAPPageContext& Context);
SectionResult DrawV97InfoPrimaryHeating(SAPPageContext& Context);
// The secondary heating system, when it provides a fraction of the heat; otherwise nothing.
SectionResult DrawV98InfoSecondaryHeating(SAPPageContext& Context);
SectionResult DrawV97InfoSecondaryHeating(SAPPageContext& Context);
