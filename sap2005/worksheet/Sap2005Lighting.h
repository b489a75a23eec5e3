#pragma once

// The daylight factor C2 of the SAP 2005 lighting energy at the glazing ratio Gl (the light
// admitted by the windows and rooflights over the floor area): 52.2 Gl^2 - 9.94 Gl + 1.433 up to
// 0.095, 0.96 above it.
double DaylightFactorC2(double Gl);
