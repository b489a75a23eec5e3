#pragma once

#include "sapmodel/SapEnumerations.h"

// The SAP 2005 radiation and overshading figures of a panel facing the sky: a solar water
// heating collector (boxes H5 and H6) or a photovoltaic array.

// Annual solar radiation (kWh/m2) on a panel of that pitch and orientation; 0 when either is
// undefined.
double PanelRadiationV98(SolarPannelPitchs Pitch, SolarTankDirections Direction);
// The overshading factor of a code 0 (heavy) to 3 (none or very little); 0 for any other code.
double PanelOvershadingFactorV98(int Overshading);
