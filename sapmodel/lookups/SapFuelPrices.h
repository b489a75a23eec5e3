#pragma once

#include "sapmodel/SapEnumerations.h"
#include "sapmodel/lookups/SapFuelSearches.h"
#include "sapmodel/tables/HeatingSystemRecord.h"
#include "sapmodel/tables/V98FuelsRecord.h"

#include <QString>

// Fuel codes, prices and fuel texts of every SAP generation. Prices come from the program's
// fuel tables, or, where the caller asks for database prices, from the fuel prices of the
// product database (sapmodel/lookups/SapFuelSearches.h). Units: SAP 9.70 prices in pounds per
// GJ; SAP 2005 and later unit prices in pence per kWh and standing charges in pounds a year.

// Heating system codes of electric systems: 191-193, 195, 400-499, 515, 691-694 and 701.
bool IsElectricHeatingCode(int Code);
// Product database fuel codes of renewable fuels: 20-23, 42-46, 71-73 and 76.
bool IsRenewableFuelCode(int Table191Fuel);
// Fuel codes whose emissions are those of a biofuel: 42, 43, 44 and 55.
bool IsBiofuelEmissionCode(int Table191Fuel);
// Fuel codes of biofuels: 43, 71 and 76.
bool IsBiofuelCode(int Table191Fuel);

// SAP 9.70: the standing charge and the unit price of fuel code 0 to 26, from the Jersey tables
// for Jersey and the UK tables otherwise; 0 for any other code.
double FuelStandingCharge(int FuelIndex, Countries Country);
double FuelPrice(int FuelIndex, Countries Country);

// SAP 2005. With IsSAP981 and UseDatabase the standing charge of the row's fuel in the SAP 2005
// database (0 when it has none); otherwise the row's AddStandingCharge.
double FuelStandingChargeV98(const V98FuelsRecord& Row, bool IsSAP981, bool UseDatabase);
// Without IsSAP981 the SAP 9.80 price; with it, the SAP 9.81 price, or with UseDatabase too the
// database price (-1 when it has none).
double FuelUnitPriceV98(const V98FuelsRecord& Row, bool IsSAP981, bool UseDatabase);
// FuelUnitPriceV98 of the row with that fuel identity; -1 when none.
double FuelUnitPriceByIdV98(V98FuelIDs FuelId, bool IsSAP981, bool UseDatabase);

// SAP 2009/2012 (versions 990 and 992; callers ask for a 9.91 dwelling with 990). With
// UseDatabase the standing charge of the row's fuel in the SAP 2009/2012 database (0 when none);
// otherwise the row's SAP 9.90 charge for 990, its SAP 9.92 charge for 992, -1 for any other
// version. The database entry of a row: its category and fuel code, except that category 5
// reads fuel 47 and category 6 fuel 48, and the fuel codes 45 and 46 read category 6 fuel 48.
double FuelStandingChargeV99(const V98FuelsRecord& Row, bool UseDatabase, int Version);
// The same for the unit price: the database price (-1 when none), or the 9.90 or 9.92 price, 0
// for any other version.
double FuelUnitPriceV99(const V98FuelsRecord& Row, bool UseDatabase, int Version);
// FuelUnitPriceV99 of the row with that fuel identity; -1 when none.
double FuelUnitPriceByIdV99(V98FuelIDs FuelId, bool UseDatabase, int Version);
// The price of a fuel of a special feature: the 7-hour tariffs (22 and 23) 0.9 x the on-peak
// + 0.1 x the off-peak price, the 10-hour tariffs (24 and 25) 0.8 x on-peak + 0.2 x off-peak (by
// fuel identity); any other Fuel is a row 0 to 52 of the fuel table (row 0 outside them).
double BlendedFuelPriceV99(int Fuel, bool UseDatabase, int Version);

// The smoke control statement of a fuel for the dwelling's smoke-control-area setting (0 not
// specified, 1 no, 2 yes): for 0 and 2, house coal and dual fuel "Not permitted", smokeless fuel
// "Authorised smokeless fuel only", the wood fuels "Exempted appliances only", other fuels none;
// WithName puts FuelName and " - " before a statement. Empty for any other setting.
QString SmokeControlStatement(const QString& FuelName, bool WithName, int SmokelessArea);
// The same of a fuel resolved already (its identity as named, its name).
QString SmokeControlStatement(const NamedFuel& Fuel, bool WithName, int SmokelessArea);
// The statement alone of the fuel of that identity (the name's as named).
QString FuelSmokeControlStatement(V98FuelIDs FuelId, int SmokelessArea);
// The fuel of the name, respectively of that identity (the name's as named), is a solid fuel
// (fuel identities 13 to 20).
bool IsSolidFuelName(const QString& Name);
bool IsSolidFuelId(V98FuelIDs FuelId);
// Text in upper case is "SOLID FUEL BOILERS".
bool IsSolidFuelBoilersGroup(const QString& Text);
// "geothermal" or "CHP".
QString GeothermalOrCHPText(bool Geothermal);
// The heating system allows an immersion heater in summer (its group|sub-group|system code is
// one of twelve).
bool AllowsSummerImmersion(const HeatingSystemRecord& HeatingSystem);

// The indicative cost of an improvement from the database's costs (the first entry with Item
// and TableKey): with its Range 1, Quantity x the lower figure as money; otherwise "low - high"
// as money. The B figures are used for CostType 2, the A figures otherwise. Empty when there is
// no entry.
QString IndicativeCostText(const QString& Item, const QString& TableKey, double Quantity);
