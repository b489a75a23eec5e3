/*
 * Answers which months belong to the heating and cooling seasons and works out the temperature
 * drop while heating is off.
 */
#include "sapmodel/lookups/SapHeatingPeriods.h"

#include "core/Common.h"

bool IsNotSummerMonth(int Month) {
    return Month < 6 || Month > 9;
}

bool IsHeatingSeasonMonth(int Month) {
    return IsNotSummerMonth(Month);
}

bool IsCoolingMonth(int Month) {
    return Month >= 6 && Month <= 8;
}

double TemperatureReduction(double Th, double Tsc, HoursOff Off, TimeConstant Tc) {
    const double toff = Off.Value;
    const double tc = Tc.Value;
    if (toff <= tc)
        return Over(0.5 * toff * toff * (Th - Tsc), 24 * tc);
    // Both formulas meet at toff = tc, giving (Th - Tsc) tc / 48.
    return (Th - Tsc) * (toff - 0.5 * tc) / 24;
}
