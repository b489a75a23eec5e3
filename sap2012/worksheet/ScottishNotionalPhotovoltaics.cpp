// The photovoltaics of the Scottish notional dwelling of SAP 2012: sized by the floor area and
// limited by the roof area the actual dwelling could give them.

#include "core/Common.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/lookups/SapDescriptiveLookups.h"

#include <algorithm>

namespace {

// kWp per m2 of floor area.
constexpr double kPeakPowerPerFloorArea = 0.01;
// kWp per m2 of roof: 0.3 of the roof covered, x 1.15, x 0.12 kWp per m2 of module.
constexpr double kPeakPowerPerRoofArea = 0.3 * 1.15 * 0.12;
// Overshading "none or very little".
constexpr int kLittleOvershading = 3;

} // namespace

void TSAP_V99_Dwelling::ClearScottishNotionalPV() {
    if (!TargetSAP_V99_Dwelling2)
        return;
    TSAP_V99_Dwelling& t = *TargetSAP_V99_Dwelling2;
    t.Scotland_kWpFromFloorArea = 0;
    t.Scotland_kWpFromRoofAreaLimit = 0;
    t.PhotovoltaicsPeakkW = 0;
    t.Scotland_kWpFromFloorAreaStr.clear();
    t.Scotland_kWpFromRoofAreaLimitStr.clear();
    t.PVPitch = SolarPannelPitchs::id_UndefinedSolarPannelPitch;
    t.PVDirection = SolarTankDirections::id_UndefinedSolarTankDirection;
    t.SetAI(IntValue::PV1MeterConnection, 0);
    t.PVOvershading = 0;
}

void TSAP_V99_Dwelling::SetScottishNotionalPV() {
    if (!TargetSAP_V99_Dwelling2)
        return;
    TSAP_V99_Dwelling& t = *TargetSAP_V99_Dwelling2;
    t.Scotland_kWpFromFloorArea = RoundTo2(kPeakPowerPerFloorArea * TotalFloorArea);
    t.Scotland_kWpFromFloorAreaStr = QString::asprintf(
        "kWp from floor area:  0.01 \u00d7 total floor area = %0.2f", t.Scotland_kWpFromFloorArea);

    // A house or bungalow has a roof of its own; a flat or maisonette shares the roof with the
    // dwellings below and above it.
    if (DwellingTypeToFlatLevel(HouseType) < 0) {
        t.Scotland_kWpFromRoofAreaLimit =
            RoundTo2(kPeakPowerPerRoofArea * TotalRoofAreaForMaxUvalue);
        t.Scotland_kWpFromRoofAreaLimitStr = QString::asprintf(
            "kWp from roof area limit:  0.3 \u00d7 1.15 \u00d7 0.12 \u00d7 %0.2f = %0.2f",
            TotalRoofAreaForMaxUvalue, t.Scotland_kWpFromRoofAreaLimit);
    } else {
        const double stacked = 1.0 + std::max(0, getAI(IntValue::DwellingsBelow)) +
                               std::max(0, getAI(IntValue::DwellingsAbove));
        t.Scotland_kWpFromRoofAreaLimit =
            RoundTo2(kPeakPowerPerRoofArea * TotalFloorArea / stacked);
        t.Scotland_kWpFromRoofAreaLimitStr = QString::asprintf(
            "kWp from roof area limit:  0.3 \u00d7 1.15 \u00d7 0.12 \u00d7 %0.2f / %0.0f = %0.2f",
            TotalFloorArea, stacked, t.Scotland_kWpFromRoofAreaLimit);
    }

    t.PhotovoltaicsPeakkW = std::min(t.Scotland_kWpFromFloorArea, t.Scotland_kWpFromRoofAreaLimit);
    t.PVPitch = SolarPannelPitchs::id_30SolarPannelPitch;
    t.PVDirection = SolarTankDirections::id_SESWSolarTankDirection;
    t.SetAI(IntValue::PV1MeterConnection, 0);
    t.PVOvershading = kLittleOvershading;
}
