#pragma once

#include "sapmodel/SapEnumerations.h"

#include <QString>

// Occupancy, hot-water demand and the on-peak share of electric water heating of the SAP
// worksheets. Divisions by a variable go through Over.

// The SAP 9.70 fuel codes (FuelCodeFromNameV97) of the 10-hour tariff, "Electricity 10 hour
// tariff (on-peak)" and "Electricity 10 hour tariff (off-peak)".
inline constexpr int TenHourOnPeakFuelCodeV97 = 13;
inline constexpr int TenHourOffPeakFuelCodeV97 = 14;

// The assumed occupancy of a floor area A (m2): 0.035 A - 0.000038 A^2 up to 420 m2, else 8.
double OccupancyFromFloorArea(double A);
// The Southern Ireland occupancy: 0.038 A - 0.00005 A^2 up to 300 m2, else 7.
double OccupancyFromFloorAreaSouthernIreland(double A);

// The energy content of the hot water used and its distribution loss.
struct HotWaterEnergies {
    double EnergyContent = 0;
    double DistributionLoss = 0;
};

// SAP 9.70 (GJ a year): (61 N + 92) x 0.85 / 31.71 and (61 N + 92) x 0.15 / 31.71, N the
// occupancy of A.
HotWaterEnergies HotWaterEnergy(double A);
// SAP 9.70 in Southern Ireland: 425 N + 230 and 71 N + 38, each truncated to a whole number, N
// the Southern Ireland occupancy of A.
HotWaterEnergies HotWaterEnergySouthernIreland(double A);

struct HotWaterEnergiesV98 {
    double DailyHotWaterUse = 0; // 25 N + 38, litres a day
    double EnergyContent = 0;    // (61 N + 92) x 0.85 x 8.76, kWh a year
    double DistributionLoss = 0; // (61 N + 92) x 0.15 x 8.76, kWh a year
};
// SAP 2005, N the occupancy of A.
HotWaterEnergiesV98 HotWaterEnergyV98(double A);

// The percentage of electric water heating at the on-peak rate from an immersion of kind
// Immersion (the dwelling's TankHeater), the cylinder volume V (litres) and the occupancy N:
// single immersion (14530 - 762 N) / V - 80 + 10 N, any other kind (dual)
// (6.8 - 0.024 V) N + 14 - 0.07 V. On a 10-hour tariff the volume counts 1.5 times.

// SAP 9.70: N of the floor area A raised to at least 40 m2; the 10-hour tariff (either of its
// two fuel codes, MainFuelCodeV97 the main fuel's as named) counts for the dual immersion only.
double ImmersionOnPeakPercentage(HotWaterHeatings Immersion, int MainFuelCodeV97, double V,
                                 double A);
// SAP 2005: as SAP 9.70 with the fuel identity (the 10-hour on-peak or off-peak tariff).
double ImmersionOnPeakPercentageV98(HotWaterHeatings Immersion, V98FuelIDs MainFuel, double V,
                                    double A);
// SAP 2009/2012: N given; the 10-hour tariff counts for either kind.
double ImmersionOnPeakPercentageV99(HotWaterHeatings Immersion, V98FuelIDs MainFuel, double N,
                                    double V);

// A storage combination boiler: its store on the primary or on the secondary side.
bool IsStorageCombi(CombiBoilerTypes Type);
// The heater of the hot water store that the water heating costs and every stage after them
// calculate with, in each SAP generation: a storage combination boiler heats its store as a boiler
// feeds a cylinder; any other source keeps the heater entered. The stages before the costs read
// the entered heater.
HotWaterHeatings StoreHeaterInCalculation(HotWaterSources Source, CombiBoilerTypes Type,
                                          HotWaterHeatings Entered);
