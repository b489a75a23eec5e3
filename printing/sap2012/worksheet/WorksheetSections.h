#pragma once

#include "printing/sapreport/SapReportTypes.h"

class TSAP_V99_Dwelling;

// The numbered sections of the SAP 2009/2012 worksheet, each drawn for the worksheet of the
// current kind (printing/sap2012/WorksheetFrame.h) from the stored results of its dwelling; they
// compute nothing beyond the products and differences a row's text names. Each answers complete
// when the next section may follow on the same page.

// 1. Overall dwelling dimensions: begins a page, with the project information above it (and the
// company page header above the report's first page), the worksheet title and the storey rows
// lettered (3a), (3b) .. in the order printed.
SectionResult DrawDimensionsSection(SAPPageContext& Context);
// 2. Ventilation rate: chimneys to fans, the infiltration rows or the pressure test, the monthly
// wind and air change rates.
SectionResult DrawVentilationSection(SAPPageContext& Context);
// 3. Heat losses and heat loss parameter: begins a page and runs on over pages, the opening and
// element rows placed once each (SAPHeatLossRowKeys), the totals and the micro-CHP or heat pump
// figures on the page that has room for them after the last row.
SectionResult DrawHeatLossSection(SAPPageContext& Context);
// 4. Water heating energy requirements.
SectionResult DrawWaterHeatingSection(SAPPageContext& Context);
// The cylinder loss rows of section 4: the declared loss factor, or the loss worked out from the
// cylinder's insulation.
void DrawCylinderLossRows(const TSAP_V99_Dwelling& Dwelling);
// 5. Internal gains.
SectionResult DrawInternalGainsSection(SAPPageContext& Context);
// 6. Solar gains and the lighting calculation: runs on over pages (SAPSolarGainRowKeys,
// SAPLightingRowKeys), the solar totals and the lighting results placed once each
// (SAPSolarTotalsPage, SAPLightingResultsPage) on the page that has room for them.
SectionResult DrawSolarGainsSection(SAPPageContext& Context);
// 7. Mean internal temperature.
SectionResult DrawMeanInternalTemperatureSection(SAPPageContext& Context);
// 8. Space heating requirement.
SectionResult DrawSpaceHeatingSection(SAPPageContext& Context);
// 8c. Space cooling requirement: in full for the fabric energy efficiency worksheets and a
// dwelling with fixed air conditioning, else its heading "- not applicable" alone.
SectionResult DrawSpaceCoolingSection(SAPPageContext& Context);
// 8f. Fabric Energy Efficiency: the two fabric energy efficiency worksheets only.
SectionResult DrawFabricEnergyEfficiencySection(SAPPageContext& Context);
// 9a. Energy requirements, or 9b. for a dwelling on a community heating scheme: the fractions and
// efficiencies of the heating systems, the monthly and annual fuel, the pumps, fans and lighting,
// the energy generated or saved and the total delivered energy. Boxes are printed as
// PrintedBoxValue reads them.
SectionResult DrawEnergyRequirementsSection(SAPPageContext& Context);
// 10a. Fuel costs, or 10b. for a dwelling on a community heating scheme: energy, unit price and
// cost of each use, at the product database's prices (with its revision) in the EPC-cost
// worksheets, else at the worksheet's table prices; "10a. Does not apply" in the dwelling
// emission, notional and standard-case worksheets.
SectionResult DrawFuelCostsSection(SAPPageContext& Context);
// 11a. SAP rating, or 11b. for a dwelling on a community heating scheme: the energy cost factor,
// the SAP value, rating and band; "11a. Does not apply" in the dwelling emission, notional and
// standard-case worksheets, nothing but the closing line in the EPC-cost worksheets.
SectionResult DrawSAPRatingSection(SAPPageContext& Context);
// 12a. Carbon dioxide emissions, or 12b. for a dwelling on a community heating scheme: the
// emissions of each energy use, then by worksheet the target emission rate with its formula, the
// dwelling emission rate, or the environmental impact rating; the star calculations in the rating
// worksheet of SAP 2012.
SectionResult DrawCO2EmissionsSection(SAPPageContext& Context);
// 13a. Primary energy, or 13b. for a dwelling on a community heating scheme: the primary energy
// of each energy use and the total; printed from the ratings worksheet on, of a SAP 9.90
// dwelling in every worksheet, of later versions in the EPC-cost worksheets only (nothing at all
// in the others).
SectionResult DrawPrimaryEnergySection(SAPPageContext& Context);
