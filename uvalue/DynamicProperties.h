#pragma once

#include "uvalue/UvalueTypes.h"

class TConstruction;

// Dynamic thermal properties by BS EN ISO 13786 (admittance, decrement factor
// and delay) and the areal heat capacity kappa, left on the construction.
void CalculateDynamicProperties(TConstruction& Construction,
                                AustralianHeatflowInOutTypes Direction);
