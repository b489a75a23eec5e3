// The SAP 2005 solar water heating sub-worksheet (boxes H1 to H17) of a SAP 2005 dwelling.

#include "sap2005/TSAP_V98_Dwelling.h"

#include "core/Common.h"
#include "sapmodel/SapNumericTables.h"

#include <algorithm>
#include <cmath>

namespace {

// H5 (kWh/m2 a year) of a collector's pitch and orientation; 0 when either is undefined.
double CollectorRadiation(SolarPannelPitchs Pitch, SolarTankDirections Direction) {
    const int row = static_cast<int>(Pitch);
    const int column = static_cast<int>(Direction);
    if (row < 1 || row > 5 || column < 1 || column > 5)
        return 0;
    return SolarRadiationV98[static_cast<std::size_t>(row - 1)]
                            [static_cast<std::size_t>(column - 1)];
}

// H6 of an overshading code 0 (heavy) to 3 (none or very little); 0 for any other code.
double CollectorOvershading(int Overshading) {
    if (Overshading < 0 || Overshading > 3)
        return 0;
    return CollectorOvershadingFactors[static_cast<std::size_t>(Overshading)];
}

// H10, the collector performance factor of the performance ratio H4.
double CollectorPerformanceFactor(double H4, bool isSAP981) {
    if (isSAP981 && H4 >= 20)
        return 0.604 - 0.0087 * H4;
    return 0.87 - 0.034 * H4 + 0.0006 * H4 * H4;
}

// Share of the boiler-heated cylinder's solar utilisation kept without a cylinder thermostat.
constexpr double kNoCylinderStatUtilisation = 0.9;
// Share of the non-solar volume of a combined cylinder that counts as solar storage.
constexpr double kCombinedCylinderShare = 0.3;

} // namespace

void TSAP_V98_Dwelling::getSolarValuesV98(double SolarPannelAreaToUse, double TankVolume,
                                          double& Box50value, double HotWaterUsage, bool isSAP981) {
    auto& H = HBoxes;
    H.fill(0);
    Box50value = H[17];
    if (!(SolarPannelAreaToUse > 0))
        return;

    H[1] = SolarPannelArea;
    H[2] = SolarZeroLossEff;
    H[3] = SolarCollectorHeatLossCoef;
    H[4] = Over(H[3], H[2]);
    H[5] = CollectorRadiation(SolarPannelPitch, SolarTankDirection);
    H[6] = CollectorOvershading(SolarPannelsOvershading);
    H[7] = H[1] * H[2] * H[5] * H[6];
    H[8] = Over(H[7], Box[39] + Box[40]);
    H[9] = H[8] > 0 ? 1 - std::exp(Over(-1, H[8])) : 0;
    if (!zCylinderStat && TankHeater == HotWaterHeatings::id_BoilerFeedz)
        H[9] *= kNoCylinderStatUtilisation;
    H[10] = CollectorPerformanceFactor(H[4], isSAP981);
    H[11] = SolarTankVolume;
    H[12] = TankVolume;
    H[13] = SeparateSolarCylinder ? H[11] : H[11] + kCombinedCylinderShare * (H[12] - H[11]);
    H[14] = HotWaterUsage;
    H[15] = Over(H[13], H[14]);
    H[16] = H[15] > 0 ? std::min(1.0, 1 + 0.2 * std::log(H[15])) : 0;
    H[17] = H[7] * H[9] * H[10] * H[16];
    Box50value = H[17];
}
