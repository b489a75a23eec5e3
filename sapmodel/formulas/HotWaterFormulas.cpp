/*
 * Turns a floor area into an assumed occupancy and that into hot water energy, and works out the
 * on-peak share of immersion heating. HotWaterEnergy and HotWaterEnergyV98 share one linear energy
 * formula, while Southern Ireland has its own occupancy curve and coefficients. The three on-peak
 * functions differ in where the occupancy comes from and when the volume is scaled, then meet in
 * OnPeakPercentage. No state is kept here between calls.
 */
#include "sapmodel/formulas/HotWaterFormulas.h"

#include "core/Common.h"
#include "core/text/NumberFormat.h"
#include "sapmodel/lookups/SapFuelLookups.h"

#include <algorithm>

namespace {

bool IsTenHourTariff(V98FuelIDs Fuel) {
    return Fuel == V98FuelIDs::id_10HourTarriffOnPeak_V98FuelID ||
           Fuel == V98FuelIDs::id_10HourTarriffOffPeak_V98FuelID;
}

// The on-peak percentage of an immersion of kind Immersion at occupancy N and volume V, the
// volume already scaled for the tariff.
double OnPeakPercentage(HotWaterHeatings Immersion, double N, double V) {
    // The formula value is returned as it is, not limited to 0 to 100. With N = 2, 200 litres give
    // 13006 / 200 - 80 + 20 = 5.03, and 300 litres give -16.65.
    if (Immersion == HotWaterHeatings::id_SingleElecImmersion)
        return Over(14530 - 762 * N, V) - 80 + 10 * N;
    return (6.8 - 0.024 * V) * N + 14 - 0.07 * V;
}

// The occupancy of SAP 9.70 and SAP 2005 on-peak percentages: the floor area raised to 40.
double OnPeakOccupancy(double A) {
    return OccupancyFromFloorArea(std::max(A, 40.0));
}

// (61 N + 92), the energy of the hot water of N occupants before its split.
double HotWaterEnergyOfOccupancy(double N) {
    return 61 * N + 92;
}

} // namespace

double OccupancyFromFloorArea(double A) {
    // The cap takes over where the curve has almost reached it: 420 m2 gives 14.7 - 6.7032 =
    // 7.9968. Past about 460 m2 the quadratic would fall again.
    if (A <= 420)
        return 0.035 * A - 0.000038 * A * A;
    return 8;
}

double OccupancyFromFloorAreaSouthernIreland(double A) {
    if (A <= 300)
        return 0.038 * A - 0.00005 * A * A;
    return 7;
}

HotWaterEnergies HotWaterEnergy(double A) {
    const double e = HotWaterEnergyOfOccupancy(OccupancyFromFloorArea(A));
    return {e * 0.85 / 31.71, e * 0.15 / 31.71};
}

HotWaterEnergies HotWaterEnergySouthernIreland(double A) {
    const double N = OccupancyFromFloorAreaSouthernIreland(A);
    return {TruncTolerant(425 * N + 230), TruncTolerant(71 * N + 38)};
}

HotWaterEnergiesV98 HotWaterEnergyV98(double A) {
    const double N = OccupancyFromFloorArea(A);
    const double e = HotWaterEnergyOfOccupancy(N);
    // Filled by position, so the order must follow the members of HotWaterEnergiesV98; they are
    // all doubles, so a swap would still compile.
    return {25 * N + 38, e * 0.85 * 8.76, e * 0.15 * 8.76};
}

double ImmersionOnPeakPercentage(HotWaterHeatings Immersion, int MainFuelCodeV97, double V,
                                 double A) {
    const bool tenHour =
        MainFuelCodeV97 == TenHourOnPeakFuelCodeV97 || MainFuelCodeV97 == TenHourOffPeakFuelCodeV97;
    // A dual immersion in 140 litres is calculated as 210 litres.
    if (tenHour && Immersion == HotWaterHeatings::id_DualElecImmersion)
        V *= 1.5;
    return OnPeakPercentage(Immersion, OnPeakOccupancy(A), V);
}

double ImmersionOnPeakPercentageV98(HotWaterHeatings Immersion, V98FuelIDs MainFuel, double V,
                                    double A) {
    if (IsTenHourTariff(MainFuel) && Immersion == HotWaterHeatings::id_DualElecImmersion)
        V *= 1.5;
    return OnPeakPercentage(Immersion, OnPeakOccupancy(A), V);
}

double ImmersionOnPeakPercentageV99(HotWaterHeatings Immersion, V98FuelIDs MainFuel, double N,
                                    double V) {
    if (IsTenHourTariff(MainFuel))
        V *= 1.5;
    return OnPeakPercentage(Immersion, N, V);
}

bool IsStorageCombi(CombiBoilerTypes Type) {
    return Type == CombiBoilerTypes::id_CombiBoilerTypeStorageCombiPrim ||
           Type == CombiBoilerTypes::id_CombiBoilerTypeStorageCombiSecond;
}

HotWaterHeatings StoreHeaterInCalculation(HotWaterSources Source, CombiBoilerTypes Type,
                                          HotWaterHeatings Entered) {
    // The source is tested as well, so a storage combi type left on a dwelling with another source
    // has no effect.
    return Source == HotWaterSources::id_HotWaterCombiBoiler && IsStorageCombi(Type)
               ? HotWaterHeatings::id_BoilerFeedz
               : Entered;
}
