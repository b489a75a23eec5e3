#pragma once

#include "sapmodel/SapEnumerations.h"

#include <QString>

// Emission and primary energy factors of the SAP 2009/2012 fuels by SAP version. The fuel's row
// is the fuel table row with that fuel identity (the empty row 0 when none).

// Versions 990 and 991 (SAP 2009): the row's zEmissionsV99; 992 (SAP 2012): its EmissionsV992,
// except the special community fuel (id_HeatFromBoilersSpecialFuel_V98FuelID), which takes
// SpecialFactor; any other version 0. kg CO2 per kWh.
double FuelEmissionFactorV99(V98FuelIDs FuelId, int Version, double SpecialFactor);
// The same with zPrimaryEnergyFactorV99 and PrimaryEnergyFactorV992.
double FuelPrimaryEnergyFactorV99(V98FuelIDs FuelId, int Version, double SpecialFactor);

// The two factors above of electricity displaced from the grid (id_ElectricityDisplacedFromGrid).
double DisplacedElectricityEmissionFactorV99(int Version);
double DisplacedElectricityPrimaryEnergyFactorV99(int Version);

// The emission factor a worksheet run of that calculation kind uses: the SAP 2005 emissions of
// the fuel's row for the notional (target) dwelling outside Scotland before version 992; else
// FuelEmissionFactorV99, where an actual dwelling in Scotland from version 992 takes the house
// coal factor for the dual-fuel (anthracite and wood) appliance fuel.
double CalcEmissionFactorV99(V98FuelIDs FuelId, Countries Country, V98SAPTypes Kind,
                             double SpecialFactor, int Version);

// The target emission rate's fuel factor type of a fuel name (on-peak tariffs read as off-peak)
// is mains gas.
bool FuelNameIsMainsGas(const QString& FuelName);
// The same of the row of a fuel identity (that of the name with on-peak read as off-peak).
bool FuelIsMainsGas(V98FuelIDs FuelId);
// Community heat sources whose target emission rate fuel factor is 1: heat from boilers burning
// waste, biomass or biogas, waste heat from power stations and geothermal heat.
bool HeatSourceHasFuelFactorOne(V98FuelIDs HeatSource);
