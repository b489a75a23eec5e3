#pragma once

#include "epc/xml/SapDataGroups.h"
#include "sapmodel/SapEnumerations.h"

#include <QString>

class TSAP_V98_Dwelling;

// Lodgement codes of the heating, hot water and renewables that the SAP 2005 (SAP05-Data) and
// the SAP 2009/2012 (SAP-Report) documents write alike.

// Compass direction codes of a solar collector or an array: south 5, south-east or south-west 4,
// east or west 3, north-east or north-west 2, north and undefined 1.
int CompassDirectionCode(SolarTankDirections Direction);

// Overshading codes of a collector or an array by its overshading 0 heavy to 3 very little:
// 1 gives 3, 2 gives 2, 3 gives 1, any other 4.
int CollectorOvershadingCode(int Overshading);

// "Combi-Boiler-Type" of a combination boiler with declared efficiency: a timed keep-hot 6 (by
// the main fuel) or 8 (by electricity), an untimed one 5 or 7, else the boiler's own type. An
// undefined keep-hot is taken as none and an undefined keep-hot fuel as the main fuel; 0 (the
// element left out, the register has no code for it) when there is no keep-hot and the type of
// the combination boiler is undefined.
int CombiBoilerTypeCode(const TSAP_V98_Dwelling& Dwelling);

// "Main-Heating-Flue-Type": open 1, room sealed 2; a flue type not known, and any other, the
// register's "unknown" 5.
int MainHeatingFlueTypeCode(FlueTypesV98 FlueType);

// "Boiler-Fuel-Feed" of a solid-fuel boiler by its type text (any case): 1 gravity, 2 manual,
// 4 any other.
int BoilerFuelFeedCode(const QString& TypeName);

// The name of a declared room heater's test method 0 to 4 ("BS EN 13229" ... "OFS A102"); empty
// for any other value.
QString HeaterTestMethodName(int Method);

// "Make Model" of declared values: the two texts with one blank between them.
QString MakeAndModel(const QString& Make, const QString& Model);

// "Electricity-Tariff" by a fuel: 7-hour 2, 10-hour 3, the 24-hour heating tariff 4, with
// Eighteen the 18-hour tariff 5; 0 for any other fuel.
int TariffCode(V98FuelIDs Id, bool Eighteen);

// "Ground-Floor-Type" of a calculated air permeability: suspended non-timber 1, sealed timber 2,
// unsealed timber 3, any other 4.
int GroundFloorTypeCode(FloorTypes FloorType);

// "Solar-Panel-Collector-Type": evacuated tube 3, flat panel 2, any other 1.
int CollectorTypeCode(SolarCollectorTypes Type);

// The solar water heating elements of a dwelling's collector and store as the flat form writes
// them ("Has-Solar-Panel" and the details): the zero-loss efficiency in percent, the heat loss
// coefficient as the heat loss rate.
SapSolarPanelFields SapSolarPanelFieldsOf(const TSAP_V98_Dwelling& Dwelling);
