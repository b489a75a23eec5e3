// The SAP 2005 solar water heating sub-worksheet (boxes H1 to H17) of a SAP 2005 dwelling.

#include "sap2005/TSAP_V98_Dwelling.h"

#include "core/Common.h"
#include "sap2005/worksheet/SolarCollectorFactors.h"

#include <algorithm>
#include <cmath>

namespace {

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
    H[5] = PanelRadiationV98(SolarPannelPitch, SolarTankDirection);
    H[6] = PanelOvershadingFactorV98(SolarPannelsOvershading);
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
