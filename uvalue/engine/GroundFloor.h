#pragma once

#include "uvalue/model/UvalueTypes.h"

class TConstruction;

// U-value of a construction on or in the ground (solid, suspended and basement
// floors, basement walls) by BS EN ISO 13370, from the total resistance of its
// layers; also stored in GroundFloor_GroundFloorUvalue.
double CalculateGroundFloorUvalue(TConstruction& Construction,
                                  AustralianHeatflowInOutTypes Direction, double Rtotal);

// The edge-insulation term Ψ (positive for a reduction) of a floor with the
// floor resistance Rf.
double EdgeInsulationFactor(TConstruction& Construction, AustralianHeatflowInOutTypes Direction,
                            double Rf);
