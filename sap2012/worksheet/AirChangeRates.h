#pragma once

#include "sapmodel/SapEnumerations.h"

// The effective air change rate (25)m of a month (air changes per hour) from the month's
// infiltration (22b)m, by ventilation type: natural ventilation and positive input from the loft
// (22b)m when at least 1, else 0.5 + 0.5 (22b)m²; balanced (22b)m + (23b), with heat recovery
// (22b)m + (23b) x (1 - (23c) / 100); positive input from outside and extract (23b) when (22b)m is
// below half of it, else (22b)m + (23b) / 2. SystemRate is (23b), RecoveryPercent (23c). False,
// with Rate untouched, for an undefined type.
bool EffectiveAirChangeRateV99(BuildingVentilationsV98 Type, double Infiltration, double SystemRate,
                               double RecoveryPercent, double& Rate);
