// Flue gas heat recovery of a SAP 2009/2012 dwelling (Appendix G): the monthly saving (G6)m with
// the equation used, and the photovoltaic module of the device (GBoxes, (63)m of the module),
// which the water heating stage works out.

#include "sap2012/TSAP_V99_Dwelling.h"

#include "core/Common.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sap2012/worksheet/CollectorSolarRadiation.h"

#include <algorithm>
#include <cmath>

namespace {

// Codes of the device record.
constexpr int kHeatStoreOfItsOwn = 1;
constexpr int kHasPhotovoltaicModule = 1;

// The store of a CPSU or primary-storage combi counts 1.3 times.
constexpr double kPrimaryStoreVolumeFactor = 1.3;
// The recovered heat the equations are tabulated for lies between these (kWh a month).
constexpr double kLeastHeatRequirement = 80;
constexpr double kGreatestHeatRequirement = 309;
// The share of a module's radiation that becomes electricity before the cable loss.
constexpr double kModuleYield = 0.84;
// The share of the cylinder that the module's electricity can heat.
constexpr double kModuleEffectiveVolume = 0.76;

// The volume factor F of a store of V litres.
double StoreVolumeFactor(double V) {
    if (V >= 144)
        return 0;
    if (V >= 75)
        return 0.48 - V / 300;
    if (V <= 15)
        return 1;
    return 1.1925 - 0.77 * V / 60;
}

} // namespace

void TSAP_V99_Dwelling::CalcFGHRValues(bool FittedToFirstMainHeatingSystem) {
    const TFGHR& R = *FGHRSystem;
    auto& m = Monthly;
    double V = TankVolumeRealToUseInCalculation;
    if (isCPSUBoiler() || getisPrimaryStorageCombiBoiler())
        V *= kPrimaryStoreVolumeFactor;
    const double F = StoreVolumeFactor(V);
    const double mainFraction = FittedToFirstMainHeatingSystem ? Box[204] : Box[205];

    for (std::size_t i = 0; i < 12; ++i) {
        m.BoxG6[i] = 0;
        const double r = m.Box45[i] + m.Box63[i] + m.BoxG10[i];
        if (!(r > 0))
            continue;
        double saving = 0;
        if (R.HeatStore == kHeatStoreOfItsOwn) {
            saving = R.DirectUsefulHeatRecovered * F * r;
            FGHRSEquStr = QStringLiteral("G1");
        } else {
            // Below the tabulated range the equation is read at its start and scaled down.
            const double w = r < kLeastHeatRequirement ? r / kLeastHeatRequirement : 1;
            const double rAt =
                std::min(std::max(r, kLeastHeatRequirement), kGreatestHeatRequirement);
            const double Qspm = m.Box98[i] * mainFraction;
            const bool instantCombi = getIsInstCombiWithOUTKeepHot();
            const TFGHRCoefs c = R.getCoefs(instantCombi, Qspm);
            const double S1 = (c.a1 * std::log(rAt) + c.b1 * rAt + c.c1) * w;
            const double S2 = (c.a2 * std::log(rAt) + c.b2 * rAt + c.c2) * w;
            const double S = std::max(0.0, InterpolateLinear(S1, S2, c.Qspm1, c.Qspm2, Qspm));
            const int days = DaysOfMonth(static_cast<int>(i) + 1);
            if (instantCombi && !getIsCloseCoupledHotWaterStore()) {
                saving = S;
                FGHRSEquStr = QStringLiteral("G2");
            } else if (getCombiWithKeepHot()) {
                saving = S + 0.5 * R.DirectTotalHeatTecovered *
                                 (m.Box61[i] - days * ElectPartOfCombiLoss / 365);
                FGHRSEquStr = QStringLiteral("G5");
            } else {
                saving = S + 0.5 * R.DirectTotalHeatTecovered *
                                 (m.Box57[i] + m.Box59[i] + m.Box61[i] - (1 - F) * r);
                FGHRSEquStr = QStringLiteral("G6");
            }
        }
        m.BoxG6[i] = -saving;
    }
}

// The photovoltaic module of the device heats the cylinder.
void TSAP_V99_Dwelling::CalcFGHRPhotovoltaicModule() {
    const TFGHR& R = *FGHRSystem;
    auto& m = Monthly;
    GBoxes.fill(0);
    m.Box63FGHRS.fill(0);
    if (R.PhotovoltaicModule != kHasPhotovoltaicModule)
        return;
    const bool sap2012 = getSAPVersion() >= SAPVersions::SAP2012;
    const int pitch = getAI(IntValue::FGHRSPVPitch);
    const int direction = getAI(IntValue::FGHRSPVDirection);
    auto& G = GBoxes;
    G[1] = getAR(RealValue::FGHRSPVPeakPower);
    if (pitch > 0 && direction > 0)
        G[2] = sap2012 ? SolarRadiationOnSurface(pitch, direction, ATable171PostcodeRegion2012,
                                                 V98SAPType)
                       : AnnualSolarRadiationV99(pitch, direction);
    G[3] = CollectorOvershadingFactor(getAI(IntValue::FGHRSPVOvershading));
    G[4] = R.CableLoss;
    G[5] = kModuleYield * G[1] * G[2] * G[3] * (1 - G[4]);
    const double sum45 = SumOfMonths(m.Box45);
    G[6] = SolarPannelArea > 0 ? Over(G[5], sum45 + SumOfMonths(m.Box63)) : Over(G[5], sum45);
    G[7] = G[6] > 0 ? 1 - std::exp(Over(-1, G[6])) : 0;
    G[8] = TankVolumeRealToUseInCalculation;
    G[9] = kModuleEffectiveVolume * G[8];
    G[10] = Box[43];
    G[11] = Over(G[9], G[10]);
    // No cylinder or no demand leaves no volume ratio to take the logarithm of.
    G[12] = G[11] > 0 ? 1 + 0.2 * std::log(G[11]) : 0;
    G[13] = -(G[5] * G[7] * G[12]);

    if (pitch <= 0)
        return;
    SpreadOverMonths(G[13], pitch, direction, sap2012, ATable171PostcodeRegion2012, V98SAPType,
                     m.Box63FGHRS);
}
