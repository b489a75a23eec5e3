/*
 * Evaluates one exponential, its coefficients chosen by the temperature's sign.
 */
#include "uvalue/VapourPressure.h"

#include <cmath>

double SaturationVapourPressure(double t) {
    // Both branches give 6.105 at 0 °C, so the curve has no jump.
    if (t >= 0)
        return 6.105 * std::exp(17.269 * t / (237.3 + t));
    return 6.105 * std::exp(21.875 * t / (265.5 + t));
}
