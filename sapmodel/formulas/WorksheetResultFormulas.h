#pragma once

// Single-line results of the SAP worksheets.

// The fraction of space heat from secondary systems (Table 11) by the main heating group of the
// secondary-fraction table: 1 gives 0.1, 2 gives 0.15, 3 gives 0.2, any other -1.
double SecondaryHeatingFraction(int MainHeatingGroup);

// The SAP 9.70 carbon index of the carbon factor CF: 17.7 - 9 log10(CF) when CF is above 0,
// else 0.
double CarbonIndex(double CF);

// The SAP 2005 rating of an energy cost factor (box 99): 111 - 110 log10(ECF) from 3.4 on, else
// 100 - 13.96 ECF (both give about 52.54 at 3.4).
double SapValueOfEnergyCostFactorV98(double Ecf);
// The unrounded SAP 2009/2012 rating of an energy cost factor (box 257): 117 - 121 log10(ECF)
// from 3.5 on, else 100 - 13.95 ECF.
double SapValueOfEnergyCostFactorV99(double Ecf);

// SAP 2005 annual photovoltaic output (kWh) of a peak power kWp with the solar radiation and
// overshading factors: kWp x Factor1 x Factor2 x 0.8 for SAP 9.81, x 0.75 for SAP 9.80.
double PVAnnualOutput(bool SAP_981, double Factor1, double Factor2, double kWp);

// The environmental impact rating of the SAP worksheets from the carbon factor CF, the yearly
// CO2 emissions over (total floor area + 45): 100 - 1.34 CF below 28.3, else 200 - 95 log10(CF).
double EnvironmentalImpactOfCarbonFactor(double CF);
// The same of yearly CO2 emissions (kg) and a total floor area (m2), the carbon factor by the
// safe division.
double EnvironmentalImpactOfEmissions(double Emissions, double TotalFloorArea);

// a x d + (1 - a) x c: the share a of d mixed with the rest of c.
double WeightedMix(double a, double c, double d);
