#pragma once

#include "sapmodel/SapEnumerations.h"
#include "sapmodel/tables/SapMonthArrays.h"

#include <array>

// The worksheet formulas and tables of temperatures and climate: the SAP 9.70 and SAP 2005
// mean living-area temperature, the temperature difference between the zones and the
// degree-days, and the monthly external temperatures of SAP 2009/2012. The tables are read
// with ClampedTableLookup (sapmodel/formulas/ClampedTableLookup.h).

// UK average external temperature (degrees C) of each month, SAP 2012 and SAP 2009 (Table U1).
extern const Double12Array AverageExternalTemperaturesSap2012;
extern const Double12Array AverageExternalTemperaturesSap2009;

// UK average wind speed (m/s) of each month, SAP 2012 (the first row of Table U2) and SAP 2009.
extern const Double12Array AverageWindSpeedsSap2012;
extern const Double12Array AverageWindSpeedsSap2009;

// External temperature (degrees C) by month (row 0 January) and climate region 1 to 21 of
// LocationToClimateRegion; region 0 reads 0.
extern const std::array<std::array<double, 22>, 12> RegionalExternalTemperatures;

// The regional external temperature of Month 1-12 in ClimateRegion 0-21; 0 outside them.
double RegionalExternalTemperature(int Month, int ClimateRegion);

// SAP 2012 Table U1: external temperature (degrees C) by month (row 0 January) and climate
// region 0 to 21, region 0 being the UK average.
extern const std::array<std::array<double, 22>, 12> RegionalExternalTemperaturesSap2012;

// The SAP 2012 external temperature of Month 1-12 in ClimateRegion 0-21; 0 outside them.
double RegionalExternalTemperatureSap2012(int Month, int ClimateRegion);

// Mean living-area temperature (degrees C, Table 8) of heating type 1-7 at the heat loss
// parameter HLP (1.0 to 6.0 in steps of 0.5, held outside). Type 0 reads the HLP row itself;
// any other type gives 0.
double LivingAreaTemperature(int HeatingType, double HLP);

// The living-area temperatures of heating types 6 and 7 at HLP.
struct LivingAreaTemperatures6And7 {
    double Type6 = 0;
    double Type7 = 0;
};
LivingAreaTemperatures6And7 LivingAreaTemperatureRows6And7(double HLP);

// Temperature difference (K, Table 9) between the living area and elsewhere for heating
// control type 1-3 at HLP; type 0 reads the HLP row, any other type gives 0.
double TemperatureDifferenceBetweenZones(int ControlType, double HLP);

// Degree-days at a base temperature (degrees C; 1.0 to 20.5 in steps of 0.5, held outside):
// the Jersey table for id_Jersey, the standard table for every other country.
double DegreeDays(Countries Country, double BaseTemperature);

// Southern Ireland degree-days at a base temperature (6 to 20 degrees C in steps of 1, held
// outside).
double DegreeDaysSouthernIreland(double BaseTemperature);
