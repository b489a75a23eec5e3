// Waste water heat recovery of a SAP 2009/2012 dwelling (Appendix G): the monthly saving (G10)m
// of the instantaneous or storage systems on the dwelling's showers.

#include "sap2012/TSAP_V99_Dwelling.h"

#include "core/Common.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sap2012/worksheet/CollectorSolarRadiation.h"
#include "sapmodel/tables/SapNumericTables.h"

#include <array>

namespace {

// Monthly temperature of the cold water from the mains, degrees C.
constexpr std::array<double, 12> kMainsColdWaterTemperature = {11.1, 10.8, 11.8, 14.7, 16.1, 18.2,
                                                               21.3, 19.2, 18.8, 16.3, 13.3, 11.8};

constexpr int kStorageSystem = 2;
// The share of a SAP 2009 system's heat recovered from the waste water of a shower over a bath.
constexpr double kShowerOverBathFraction2009 = 0.635;

// The temperatures and daily mixed-water volume of the version's method.
struct ShowerWaterMethod {
    double Tmix = 0; // mixed water at the shower head
    double Tww = 0;  // waste water
};

bool IsStorageSystem(const TWWHR& System) {
    return System.WWHRInstantaneousOrStorage == kStorageSystem;
}

// Efficiency x utilisation of a system (fractions), times its waste water fraction when asked.
double RecoveredShare(const TWWHR& System, bool WithWasteWaterFraction) {
    const double share = System.MixerShowerEfficiency / 100 * System.MixerShowerUtilisationFactor;
    return WithWasteWaterFraction ? System.WWHRWasteWaterFraction * share : share;
}

// The same for Count showers of a SAP 2012 system, 0 unless Count and every figure used are
// positive.
double CountedShare2012(int Count, const TWWHR& System, bool WithWasteWaterFraction) {
    const bool positive = Count > 0 && System.MixerShowerEfficiency > 0 &&
                          System.MixerShowerUtilisationFactor > 0 &&
                          (!WithWasteWaterFraction || System.WWHRWasteWaterFraction > 0);
    return positive ? Count * RecoveredShare(System, WithWasteWaterFraction) : 0;
}

} // namespace

void TSAP_V99_Dwelling::CalcWWHRValues(double LocalAssumedOccupancy) {
    const double N = LocalAssumedOccupancy;
    const TWWHR& system1 = *WWHRSystem1;
    const TWWHR& system2 = *WWHRSystem2;
    const bool sap2012 = getSAPVersion() >= SAPVersions::SAP2012;
    const ShowerWaterMethod method =
        sap2012 ? ShowerWaterMethod{40, 34} : ShowerWaterMethod{41, 35};

    double rho = 0;
    // A storage system's saving is scaled by its dedicated store against its test volumes.
    double storeScale = 1;
    if (sap2012) {
        if ((IsStorageSystem(system1) || IsStorageSystem(system2)) && SolarPannelArea > 0)
            return;
        if (IsStorageSystem(system1)) {
            const int routed = getAI(IntValue::WWHRSBathsAndShowersRouted);
            const int all = getAI(IntValue::WWHRSBathsAndShowers);
            if (routed > 0 && all > 0)
                rho = Over(routed * CountedShare2012(1, system1, true), all);
            const double Vs = getAR(RealValue::WWHRSDedicatedStorageVolume);
            const double Vlow = StrToReal(system1.WWHRLowDedicatedVolume.toString());
            const double Vhigh = StrToReal(system1.WWHRHighDedicatedVolume.toString());
            if (Vs < Vlow)
                storeScale = Over(Vs, Vlow);
            else if (Vs > 2 * Vhigh)
                storeScale = 0;
            else if (Vs > Vhigh)
                storeScale = 2 - Over(Vs, Vhigh);
        } else {
            rho =
                CountedShare2012(getAI(IntValue::WWHRSSystem1ShowersWithBath), system1, true) +
                CountedShare2012(getAI(IntValue::WWHRSSystem2ShowersWithBath), system2, true) +
                CountedShare2012(getAI(IntValue::WWHRSSystem1ShowersWithoutBath), system1, false) +
                CountedShare2012(getAI(IntValue::WWHRSSystem2ShowersWithoutBath), system2, false);
            const int rooms = getAI(IntValue::WWHRSRoomsWithBathOrShower);
            rho = rooms > 0 ? rho / rooms : 0;
        }
    } else {
        for (int value = IntValue::WWHRSRoomsWithBathOrShower;
             value <= IntValue::WWHRSSystem2ShowersWithBath; ++value)
            if (getAI(value) < 0)
                SetAI(value, 0);
        rho = Over(
            getAI(IntValue::WWHRSSystem1ShowersWithBath) * kShowerOverBathFraction2009 *
                    RecoveredShare(system1, false) +
                getAI(IntValue::WWHRSSystem2ShowersWithBath) * kShowerOverBathFraction2009 *
                    RecoveredShare(system2, false) +
                getAI(IntValue::WWHRSSystem1ShowersWithoutBath) * RecoveredShare(system1, false) +
                getAI(IntValue::WWHRSSystem2ShowersWithoutBath) * RecoveredShare(system2, false),
            getAI(IntValue::WWHRSRoomsWithBathOrShower));
    }

    const bool lowWaterUse = getAB(BoolValue::LowWaterUse);
    const double X = lowWaterUse ? 23.75 : 25;
    const double Y = lowWaterUse ? 34.2 : 36;
    for (std::size_t i = 0; i < 12; ++i) {
        const double Tc = kMainsColdWaterTemperature[i];
        const double k = Over(HotWaterTemperatureRiseV99[i], method.Tmix - Tc);
        const double V =
            sap2012 ? N * (0.3 * X * k + 23.8) + 0.3 * Y * k : N * (8.25 * k + 26.1) + 11.88 * k;
        const double S = (method.Tww - Tc) * V * rho * 4.18 * DaysOfMonth(static_cast<int>(i) + 1) *
                         HotWaterUseFactorsV99[i] / 3600 * storeScale;
        Monthly.BoxG10[i] = -S;
    }
}
