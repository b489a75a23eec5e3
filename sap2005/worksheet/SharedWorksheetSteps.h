#pragma once

#include "core/Common.h"
#include "core/text/StringList.h"
#include "sapmodel/formulas/ClimateFormulas.h"
#include "sapmodel/formulas/StorageFormulas.h"
#include "sapmodel/lookups/SapHeatingAdjustments.h"

class TConstruction;
class TSAP_V98_Dwelling;
struct SecondaryHeatingNames;
struct UvalueOptions;

// Steps of a worksheet run that the SAP 2005 and the SAP 2009/2012 worksheets share; the
// templates serve the SAP 9.70 worksheet too, whose dwelling holds these fields under the same
// names.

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

// What the cylinder loss factor reads of a SAP 9.70 or SAP 2005 dwelling: the cylinder
// insulation the run calculates with, and the dwelling's combi and thermal store types, airing
// cupboard and off-peak immersion, hot water source. The main fuel is the caller's, as its run
// resolved it.
template <class Dwelling>
CylinderInsulationInputs CylinderInsulationInputsOf(const Dwelling& d, Jackets InsulationType,
                                                    double Thickness) {
    CylinderInsulationInputs cylinder;
    cylinder.InsulationType = InsulationType;
    cylinder.CombiBoilerType = d.CombiBoilerType;
    cylinder.ThermalStoreType = d.ThermalStoreType;
    cylinder.InAiringCupboard = d.ThermalStoreOrCPSUInAiringCupboard;
    cylinder.OffPeakImmersion = d.OffPeakElecImmers;
    cylinder.HotWaterSource = d.HotWaterSource;
    cylinder.Thickness = Thickness;
    return cylinder;
}
// The same of a SAP 2005 or SAP 2009/2012 dwelling with the working copies of its store's
// insulation and the main fuel (PrimeFuelName) as its run resolved it.
CylinderInsulationInputs CylinderInsulationInputsOf(const TSAP_V98_Dwelling& d);

// What the heating adjustments of both systems read of a SAP 9.70 or SAP 2005 dwelling under the
// same names (store heater, boiler interlock, fanned flue, thermal store type, hot water source,
// declared SEDBUK, efficiency source, emitter), with the cylinder thermostat and compensator the
// run calculates with.
template <class Dwelling>
void SetDwellingAdjustmentInputs(const Dwelling& d, bool CylinderStat, bool Compensator,
                                 HeatingAdjustmentInputs& In) {
    In.TankHeater = d.TankHeater;
    In.BoilerInterlock = d.BoilerInterlock;
    In.CylinderStat = CylinderStat;
    In.Compensator = Compensator;
    In.SEDBUKFannedFlue = d.SEDBUKFannedFlue;
    In.ThermalStoreType = d.ThermalStoreType;
    In.HotWaterSource = d.HotWaterSource;
    In.DeclaredSEDBUK = d.DeclaredSEDBUK;
    In.SourceOfBoilerEff = d.SourceOfBoilerEff;
    In.WetHeatingEmitter = d.WetHeatingEmitter;
}

// The system whose adjustments are worked out next: its group, sub-group, type and controls.
inline void SetAdjustedSystem(HeatingAdjustmentInputs& In, HeatingSystemGroups Group,
                              const QString& SubGroupName, const QString& TypeName,
                              const QString& ControlsName) {
    In.Group = Group;
    In.SubGroupName = SubGroupName;
    In.TypeName = TypeName;
    In.ControlsName = ControlsName;
}

// Boxes (71) to (80) of the SAP 9.70 and SAP 2005 worksheets from the living-area temperature
// (70), the heat loss (37), the heat loss parameter (38) and the useful gains (69): the controls'
// temperature adjustment, the main system's responsiveness term, the adjusted living-area
// temperature, the difference between the zones of the main controls (PrimeControl), the living
// area fraction and its rest, the mean internal temperature, the temperature rise from the gains,
// the base temperature and its degree-days.
template <class Dwelling>
void MeanInternalTemperatureBoxes(Dwelling& d, double ControlTemperatureAdjustment,
                                  double Responsiveness) {
    auto& box = d.Box;
    box[71] = ControlTemperatureAdjustment;
    box[72] = (Over(box[69], box[37]) - 4) * 0.2 * Responsiveness;
    box[73] = box[70] + box[71] + box[72];
    box[74] = TemperatureDifferenceBetweenZones(d.PrimeControl, box[38]);
    box[75] = Over(d.LivingArea, d.TotalFloorArea);
    box[76] = 1 - box[75];
    box[77] = box[73] - box[74] * box[76];
    box[78] = Over(box[69], box[37]);
    box[79] = box[77] - box[78];
    box[80] = DegreeDays(d.Country, box[79]);
}

// What the temperature factor of the store loss reads of the dwelling, its working store volume
// included.
StorageTemperatureInputsV98 StorageTemperatureInputsV98Of(const TSAP_V98_Dwelling& d);

// The wind turbines of the dwelling's inputs (sapmodel/formulas/WindTurbineFormulas.h): their
// AverageWindSpeed, Pwind and EWind. The entered hub height stays: above the terrain's table it
// reads the table's top row, as the limited height would.
void WorkOutWindTurbines(TSAP_V98_Dwelling& d);
