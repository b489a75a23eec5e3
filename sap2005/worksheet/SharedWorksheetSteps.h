#pragma once

#include "core/text/StringList.h"
#include "sapmodel/formulas/StorageFormulas.h"

class TConstruction;
class TSAP_V98_Dwelling;
struct SecondaryHeatingNames;
struct UvalueOptions;

// Steps of a worksheet run that the SAP 2005 and the SAP 2009/2012 worksheets share.

// The working copies of the inputs that the stages of a run may replace start as entered: the
// store's volume, declared loss factor, insulation and place, the cylinder thermostat, the water
// timer, the heating and oil pumps' place (the …ToUseInCalculation fields); the main fuel's name,
// the hot-water-only community scheme's fuel and the secondary heating as entered (no …SetByRun).
void StartWorkingCopies(TSAP_V98_Dwelling& d);

// Electric panel heaters on the standard tariff: the secondary heating a dwelling without one is
// calculated with where the method assumes it (a Scottish actual dwelling, the ratings dwelling
// elsewhere).
SecondaryHeatingNames ElectricPanelHeaters();

// Clears the results a run starts from (Sap2005WorksheetResults, one assignment): the checklist
// failures and efficiencies, the range cooker adjustment (-1: none), the micro-CHP results, the
// heating-system figures, the Box, HBoxes and ZCBoxes arrays, the zero-carbon flags, the
// renewables, cost and emission totals and the element and glazing summaries.
void ClearWorksheetResults(TSAP_V98_Dwelling& d);

// Gives every element of the dwelling linked to one of Constructions (the U-value constructions
// of the open project, null for none) that construction's combined-method U-value, rounded to two
// decimals; elements linked to a name the list does not hold keep theirs.
void RefreshLinkedUvalues(TSAP_V98_Dwelling& d, const StringList<TConstruction>* Constructions,
                          const UvalueOptions& Options);

// What the cylinder loss factor reads of the dwelling: its cylinder insulation, combi and
// thermal store types, main fuel, airing cupboard and off-peak immersion, hot water source.
CylinderInsulationInputs CylinderInsulationInputsOf(const TSAP_V98_Dwelling& d);

// What the temperature factor of the store loss reads of the dwelling, its working store volume
// included.
StorageTemperatureInputsV98 StorageTemperatureInputsV98Of(const TSAP_V98_Dwelling& d);

// The wind turbines of the dwelling's inputs (sapmodel/formulas/WindTurbineFormulas.h): their
// AverageWindSpeed, Pwind and EWind. The entered hub height stays: above the terrain's table it
// reads the table's top row, as the limited height would.
void WorkOutWindTurbines(TSAP_V98_Dwelling& d);
