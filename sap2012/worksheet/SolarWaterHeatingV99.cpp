// Solar water heating of a SAP 2009/2012 dwelling (Appendix H): the working values H1 to H20 and
// the monthly solar input (63)m.

#include "sap2012/TSAP_V99_Dwelling.h"

#include "core/Common.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sap2012/worksheet/CollectorSolarRadiation.h"
#include "sapmodel/lookups/SapHeatingLookups.h"

#include <algorithm>
#include <cmath>

namespace {

// a* of SAP 2012 by collector type when the collector's loss coefficients are not given.
double DefaultAStar(SolarCollectorTypes Type) {
    switch (Type) {
    case SolarCollectorTypes::id_EvacTubeSolarCollectorType:
        return 3.0;
    case SolarCollectorTypes::id_FlatPannelSolarCollectorType:
        return 6.0;
    case SolarCollectorTypes::id_UnglazedCollectorType:
        return 20.0;
    default:
        return 0;
    }
}

// The hot-water use factor of the dwelling's showers and baths (SAP 2012, integer value 64).
double ShowerUseFactor(int ShowerTypes) {
    switch (ShowerTypes) {
    case 1: // non-electric showers only
        return 1.29;
    case 2: // electric showers only
        return 0.64;
    case 4: // bath only
        return 1.09;
    default:
        return 1;
    }
}

// The collector performance factor H10 of the performance ratio H4.
double CollectorPerformanceFactorV99(double H4) {
    if (H4 < 20)
        return 0.97 - 0.0367 * H4 + 0.0006 * H4 * H4;
    return 0.693 - 0.0108 * H4;
}

// Share of the solar utilisation kept by a boiler-heated store without a cylinder thermostat.
constexpr double kNoCylinderStatUtilisation = 0.9;
// Share of the non-solar volume of a combined cylinder that counts as solar storage.
constexpr double kCombinedCylinderShare = 0.3;

} // namespace

void TSAP_V99_Dwelling::getSolarValuesV99(
    double Box43, double SumBox45, double SumBoxG10, double SolarPannelAreaToUse, double TankVolume,
    SolarCollectorTypes SolarCollectorType, MonthlyBox& Box63values, V98SAPTypes V98SapType,
    const TTable171PostcodeRegion2012* ATable171PostcodeRegion2012) {
    auto& H = HBoxes;
    H.fill(0);
    Box63values.fill(0);
    const bool sap2012 = getSAPVersion() >= SAPVersions::SAP2012;
    const int pitch = static_cast<int>(SolarPannelPitch);
    const int direction = static_cast<int>(SolarTankDirection);
    const bool collectorPlaced = pitch != 0 && direction != 0;

    if (SolarPannelAreaToUse > 0) {
        H[1] = SolarPannelArea;
        H[2] = SolarZeroLossEff;
        H[3] = SolarCollectorHeatLossCoef;
        if (sap2012) {
            H[18] = getAR(RealValue::SolarSecondOrderLossCoefficient);
            H[19] = H[18] > 0 || H[3] > 0 ? (H[3] + 45 * H[18]) * 0.892
                                          : DefaultAStar(SolarCollectorType);
            H[4] = Over(H[19], H[2]);
            H[5] = collectorPlaced ? SolarRadiationOnSurface(
                                         pitch, direction, ATable171PostcodeRegion2012, V98SapType)
                                   : 0;
        } else {
            H[4] = Over(H[3], H[2]);
            H[5] = collectorPlaced ? AnnualSolarRadiationV99(pitch, direction) : 0;
        }
        H[6] = CollectorOvershadingFactor(SolarPannelsOvershading);
        H[7] = H[6] * H[1] * H[2] * H[5];
        H[20] = sap2012 ? ShowerUseFactor(getAI(IntValue::ShowerTypes)) : 1;
        H[8] = sap2012 ? Over(H[7], SumBoxG10 + SumBox45 * H[20])
                       : Over(H[7], (SumBox45 + SumBoxG10) * H[20]);
        H[9] = H[8] > 0 ? 1 - std::exp(Over(-1, H[8])) : 0;
        const bool storeFromHeatGenerator =
            HotWaterSource == HotWaterSources::id_HotWaterFromMicroCHPOrDBHeatPump &&
            SourceOfBoilerEff == SourceOfBoilerEffs::id_FromDatabaseSourceOfBoilerEffs;
        const bool hasStorage =
            !storeFromHeatGenerator && !HasNoHotWaterStorage(HotWaterSource, CombiBoilerType,
                                                             TankVolumeRealToUseInCalculation, 0);
        const bool boilerHeated = TankHeater == HotWaterHeatings::id_BoilerFeedz ||
                                  TankHeater == HotWaterHeatings::id_HotWaterOnlyBoiler;
        if (!zCylinderStatToUseInCalculation && boilerHeated && hasStorage)
            H[9] *= kNoCylinderStatUtilisation;
        H[10] = CollectorPerformanceFactorV99(H[4]);
        H[11] = SolarTankVolume;
        H[12] = TankVolume;
        H[13] = SeparateSolarCylinder ? H[11] : H[11] + kCombinedCylinderShare * (H[12] - H[11]);
        H[14] = Box43;
        H[15] = Over(H[13], H[14]);
        H[16] = H[15] > 0 ? std::min(1.0, 1 + 0.2 * std::log(H[15])) : 0;
        H[17] = -(H[7] * H[9] * H[10] * H[16]);
    }

    if (pitch == 0)
        return;
    SpreadOverMonths(H[17], pitch, direction, sap2012, ATable171PostcodeRegion2012, V98SapType,
                     Box63values);
}
