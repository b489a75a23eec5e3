#pragma once

// Months of the heating season and the temperature drop while the heating is off. Months are
// 1 (January) to 12.

// True for months outside June to September.
bool IsNotSummerMonth(int Month);
bool IsHeatingSeasonMonth(int Month);
// True for June, July and August.
bool IsCoolingMonth(int Month);

// The hours the heating is off and the time constant of the dwelling, as distinct types so that
// a call cannot swap them.
struct HoursOff {
    explicit constexpr HoursOff(double Hours) : Value(Hours) {}
    double Value;
};
struct TimeConstant {
    explicit constexpr TimeConstant(double Hours) : Value(Hours) {}
    double Value;
};

// The reduction of the mean internal temperature during one heating-off period (SAP Table 9b),
// from the heating temperature Th and the temperature Tsc the dwelling would reach without
// heating: 0.5 toff² (Th - Tsc) / (24 tc) when toff is not above tc (safe division), else
// (Th - Tsc) (toff - 0.5 tc) / 24.
double TemperatureReduction(double Th, double Tsc, HoursOff Off, TimeConstant Tc);
