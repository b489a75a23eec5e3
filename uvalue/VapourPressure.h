#pragma once

// Saturation vapour pressure (hPa) at a temperature in °C: the Magnus
// formula over water from 0 °C up and over ice below.
double SaturationVapourPressure(double t);
