/*
 * Converts between temperature and vapour pressure, and gives the internal excess by humidity
 * class.
 */
#include "uvalue/engine/VapourPressure.h"

#include <cmath>

double SaturationVapourPressure(double t) {
    if (t >= 0)
        return 6.105 * std::exp(17.269 * t / (237.3 + t));
    return 6.105 * std::exp(21.875 * t / (265.5 + t));
}

double DewPointFromVapourPressure(double p) {
    if (p <= 0)
        return 0;
    const double x = std::log(0.16372 * p);
    // 6.105 hPa is the saturation pressure at 0 °C, so both directions change formula there.
    if (p >= 6.105)
        return 237.3 * x / (17.245 - x);
    return 265.5 * x / (21.875 - x);
}

double VapourPressureExcess(int HumidityClass, bool NewMethod, double Te) {
    const double coldExcess = 0.27 * HumidityClass;
    if (Te <= 0)
        return coldExcess;
    if (NewMethod) {
        const double warmExcess = HumidityClass == 5 ? 0.2 : 0.1;
        if (Te >= 20)
            return warmExcess;
        // Class 3 at 10 °C: 0.1 + (0.81 - 0.1) × 0.5 = 0.455 kPa.
        return warmExcess + (coldExcess - warmExcess) * (20 - Te) / 20;
    }
    if (Te >= 20)
        return 0;
    return 1.1 * coldExcess * (20 - Te) / 20;
}
