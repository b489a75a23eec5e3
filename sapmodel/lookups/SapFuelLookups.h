#pragma once

#include "sapmodel/SapEnumerations.h"
#include "sapmodel/tables/V98FuelsRecord.h"

#include <QString>

// Fuel rows and codes of the dwellings' fuel names, and the small maps between the fuel lists of
// the SAP generations. The searches of the fuel table itself (FuelIDFromName, FindFuelRowByID)
// are in sapmodel/lookups/SapFuelSearches.h. Rows are handed back as rows of the constant fuel
// table; a caller that changes one takes a copy.

// The first fuel row 1 to 52 with that SAP 2009/2012 lodgement fuel code; the empty row 0 when
// none has it.
const V98FuelsRecord& FuelRecordByXMLCodeV99(int Code);
// The first fuel row 1 to 52 with that fuel identity (one look-up); the empty row 0 when none has
// it.
const V98FuelsRecord& FuelRecordByFuelID(V98FuelIDs FuelId);
// The fuel table row at the position of the fuel identity's ordinal, as the Appendix Q
// technologies name their fuels (the position equals the identity for identities 1 to 25 only);
// the empty row 0 past the table.
const V98FuelsRecord& FuelRecordAtPosition(V98FuelIDs Position);
// The FuelName of the first fuel row 1 to 52 with that identity; empty when none has it.
QString FuelNameByFuelID(V98FuelIDs FuelId);

// The SAP 9.70 fuel code of a fuel name: with OnPeakAsOffPeak the first "on-peak" is read as
// "off-peak", then the position 1 to 26 of the name in the SAP 9.70 fuel list; 0 when none.
int FuelCodeFromNameV97(const QString& Name, bool OnPeakAsOffPeak);
// The fuel group of a SAP 9.70 fuel code: 1-3 gas, 4 oil, 5-9 solid, 10-15 electric, 16-18
// community (the CHP group), 22 air-source heat pump, 23 and 24 ground- or water-source heat pump,
// 25 and 26 heat-pump tariff; biomass, biogas, waste heat (19-21) and any other code none.
FuelGroups FuelGroupOfFuelV97(int Code);

// The SAP 9.70 fuel code of an instantaneous water heater's fuel: mains gas 1, LPG 2, propane 3,
// standard-tariff electricity 12; -1 for any other.
int InstWaterHeaterFuelCodeV97(InstHotWaterFuels Fuel);
// The fuel identity of an instantaneous water heater's fuel. Electricity is the standard tariff
// when MainFuel and MainFuelOffPeak (the main fuel identity read with on-peak as off-peak) are
// equal, so the main fuel is no on-peak tariff; else the main fuel. Unidentified for any other.
V98FuelIDs InstWaterHeaterFuelID(InstHotWaterFuels Fuel, V98FuelIDs MainFuel,
                                 V98FuelIDs MainFuelOffPeak);
// The off-peak identity of the 7-, 10- and 18-hour on-peak tariffs; any other identity itself.
V98FuelIDs OffPeakFuelID(V98FuelIDs FuelId);

// The fuel of a water-heating-only boiler choice 0 to 11 of the dialogs before version 9.92
// (gas, oil, coal, anthracite, smokeless fuel, wood chip briquettes, bagged and bulk wood
// pellets, wood chips, dual fuel, bulk LPG, bottled propane); unidentified for any other.
V98FuelIDs HotWaterOnlyBoilerFuelID(int Choice);
// The same for the dialogs from version 9.92 (gas, bottled propane, LPG under special condition,
// heating oil, the two biodiesels, rapeseed oil, mineral oil or liquid biofuel, B30K,
// bioethanol, LNG, bulk LPG); unidentified for any other.
V98FuelIDs HotWaterOnlyBoilerFuelID992(int Choice);
// The choice 0 to 11 of the dialogs from version 9.92 that gives that fuel; Default for any
// other fuel.
int HotWaterOnlyBoilerFuelFromID992(V98FuelIDs FuelId, int Default);

// The lowest main boiler efficiency in percent that keeps the SAP 9.70 elemental U-values and
// window allowance of Scotland at their base values. By the fuel group of the main fuel's SAP
// 9.70 code MainFuelCodeV97 (FuelCodeFromNameV97, on-peak read as off-peak): mains gas 86, bulk LPG
// 86, heating oil 85 (82 with a combination boiler); with OlderRules (dwellings before 1 April 2005
// and every country but England and Wales) gas 78, LPG 80, oil as before. 0 for every other fuel.
double MinimumBoilerEfficiency(int MainFuelCodeV97, HotWaterSources HotWaterSource,
                               bool OlderRules);
