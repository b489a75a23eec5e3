#pragma once

#include "uvalue/model/UvalueTypes.h"

#include <QString>

class PassView;
class TConstruction;

// Dynamic thermal properties by BS EN ISO 13786 (admittance, decrement factor
// and delay) and the areal heat capacity kappa, left on the construction:
// every layer's heat-transfer matrix (MvaluesMatrix), Admitance (W/m²K) of the
// inside face, DecrementFactor and DecrementDelay (hours; a lag comes out
// negative) against the U-value discounting bridging (OldUvalue), and Kappam
// (kJ/m²K) with KappaMLimitingCondition (-1 none, 0 the 100 mm limit, 1 half
// the thickness, 2 an insulation layer) and each layer's HeatCapacity and
// ThicknessBelow100mm. Layers is the calculation's view of the layers
// (PassView.h); without it the layers as they stand, with the program's
// current settings.
void CalculateDynamicProperties(TConstruction& Construction,
                                AustralianHeatflowInOutTypes Direction);
void CalculateDynamicProperties(TConstruction& Construction, AustralianHeatflowInOutTypes Direction,
                                const PassView& Layers);

// "Admittance : %0.2f W/m²K    Decrement : %0.2f factor    Decrement delay :
// %0.2f hours" of the construction's results.
QString getAdmittanceStr(const TConstruction& Construction);
// "Kappa m: %0.1f kJ/m²K".
QString getKappamStr(const TConstruction& Construction);
