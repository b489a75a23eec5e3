#pragma once

// Vapour-pressure formulas of the condensation calculation. Pressures are in
// hPa (the unit of the saturation formula), temperatures in °C.

// Saturation vapour pressure (hPa) at a temperature in °C: the Magnus
// formula over water from 0 °C up and over ice below.
double SaturationVapourPressure(double t);

// Dew point (°C) of a vapour pressure (hPa): the inverse of the saturation
// formula, with its own constants (0.16372 and 17.245 over water), so it is
// not exact: 6.105 hPa gives about -0.0067 °C, not 0. A pressure of 0 or less
// gives 0.
double DewPointFromVapourPressure(double p);

// Internal vapour-pressure excess (kPa) of a humidity class (1..5) at an
// external temperature Te (°C): 0.27 × class at and below 0 °C, falling
// linearly to a floor at 20 °C. The new method's floor is 0.2 for class 5 and
// 0.1 otherwise; the old method falls to 0 and scales the values between 0 and
// 20 °C by 1.1.
double VapourPressureExcess(int HumidityClass, bool NewMethod, double Te);
