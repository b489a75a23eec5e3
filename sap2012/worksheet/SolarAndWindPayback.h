#pragma once

#include "sapmodel/SapEnumerations.h"

#include <array>

class TSAP_V99_Dwelling;

// The renewable totals of a SAP 2009/2012 dwelling and the month-by-month payback of its
// photovoltaic arrays and wind turbines, made at the end of the full runs of an actual or
// standard-case dwelling.

// The share of generation of each month (January first) of a photovoltaic array of that pitch,
// as SAP 2009 spreads array 1 over the year; all 0 for an undefined pitch.
std::array<double, 12> PVMonthlyPitchFactors(SolarPannelPitchs Pitch);

// The yearly loss of photovoltaic output in percent from the degradation entered over 30 years
// (real value 17): DegradationOver30Years / 30.
double PaybackDegradationPercentPerYear(double DegradationOver30Years);

// TotalSystemOutputPV: the annual output of arrays 1 to 3 (getEnergyProducedOrSavedByDwelling of
// each array's peak power, radiation and overshading factor with the system losses of real value
// 19); TotalSystemOutputWind: EWind; TotalSystemOutput: both.
void SetRenewableTotals(TSAP_V99_Dwelling& Dwelling);

// The payback model of a payback calculation (Boolean value 22), after SetRenewableTotals: the
// first year's photovoltaic generation by month (EnergyGeneratedForMonth), the assessment period
// (real value 14, 0 stored back as 25 years) in months, the monthly series of income, savings,
// running balance and CO2 with the yearly price rises and degradation, the payback month, the CO2
// saved and the first year's sums. The CO2 factors of real values 21 and 22 are stored back as
// 0.529 and 0.517 when 0. A period below one month has no months: the series hold entry 0 only
// and the first year's sums are 0.
void CalcSolarAndWindPayback(TSAP_V99_Dwelling& Dwelling);
