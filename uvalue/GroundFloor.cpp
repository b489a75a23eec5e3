#include "uvalue/GroundFloor.h"

#include "core/Common.h"
#include "uvalue/TConstruction.h"

// Placeholder until the ground-floor method is built: the plain U-value of the
// layers.
double CalculateGroundFloorUvalue(TConstruction& Construction, AustralianHeatflowInOutTypes,
                                  double Rtotal) {
    const double u = Over(1.0, Rtotal);
    Construction.GroundFloor_GroundFloorUvalue = u;
    return u;
}

double EdgeInsulationFactor(TConstruction&, AustralianHeatflowInOutTypes, double) {
    return 0.0;
}
