/*
 * Works out the factors that scale hot water storage losses, and the extra losses of combination
 * boilers, for several SAP generations. The cylinder functions turn insulation and volume into
 * loss factors. The two public temperature factor functions share one pair of rule chains, one for
 * declared and one for table losses, and a Sap2012Rules argument switches on the later rules. In
 * those chains the first matching hot water source decides, so the order of the tests matters. The
 * combi functions read either the database boiler or the dwelling's own entries and may also raise
 * a flag owned by the caller.
 */
#include "sapmodel/formulas/StorageFormulas.h"

#include "core/Common.h"
#include "sapmodel/formulas/HotWaterFormulas.h"
#include "sapmodel/lookups/SapFuelLookups.h"
#include "sapmodel/lookups/SapFuelSearches.h"
#include "sapmodel/products/Boiler2005Record.h"
#include "sapmodel/products/BoilerRecord.h"
#include "sapmodel/products/HeatRecoveryRecords.h"
#include "sapmodel/tables/SapVersionSet.h"

#include <array>
#include <cmath>

namespace {

// ---- Cylinder loss factors ----

// One row of the Southern Ireland cylinder loss table: the insulation, its thickness (mm) and
// the loss of the four floor area bands.
struct SouthernIrelandCylinderRow {
    Jackets InsulationType;
    double Thickness;
    // Indexed by SouthernIrelandBand, so the loss for the largest floor areas comes first.
    std::array<double, 4> Loss;
};

// Rows of each insulation type rise in thickness.
constexpr std::array<SouthernIrelandCylinderRow, 9> kSouthernIrelandCylinderLosses = {{
    {Jackets::id_Foam, 25, {4.36, 3.92, 3.05, 2.18}},
    {Jackets::id_Foam, 38, {2.89, 2.60, 2.02, 1.45}},
    {Jackets::id_Foam, 50, {2.17, 1.95, 1.52, 1.09}},
    {Jackets::id_Foam, 80, {1.36, 1.22, 0.95, 0.68}},
    {Jackets::id_Foam, 100, {1.08, 0.97, 0.76, 0.54}},
    {Jackets::id_Foam, 150, {0.72, 0.65, 0.50, 0.36}},
    {Jackets::id_Jacket, 80, {4.36, 3.92, 3.05, 2.18}},
    {Jackets::id_Jacket, 100, {3.50, 3.15, 2.45, 1.75}},
    {Jackets::id_Jacket, 150, {2.33, 2.10, 1.63, 1.17}},
}};

// The floor area band 0-3 of the Southern Ireland table.
std::size_t SouthernIrelandBand(double A) {
    // The limits fall on different sides: exactly 100 m2 belongs to band 1, as does exactly 75,
    // while exactly 50 belongs to band 2.
    if (A > 100)
        return 0;
    if (A >= 75)
        return 1;
    if (A >= 50)
        return 2;
    return 3;
}

// The SAP 9.70 loss of a special store (storage combi, thermal store, CPSU) from the foam value
// o; 0 for an ordinary cylinder.
double SpecialStoreLossV97(const CylinderInsulationInputs& c, double o) {
    // Outside the airing cupboard the multiple is 2.8 x 1.4 = 3.92. Foam of 50 mm gives o = 0.394
    // / 50 = 0.00788, hence about 0.0309 there and 0.0221 inside.
    const double cpsuLike = c.InAiringCupboard ? 2.8 * o : 2.8 * o * 1.4;
    switch (c.HotWaterSource) {
    case HotWaterSources::id_HotWaterCombiBoiler:
        if (c.CombiBoilerType == CombiBoilerTypes::id_CombiBoilerTypeStorageCombiPrim)
            return 1.5 * o;
        if (c.CombiBoilerType == CombiBoilerTypes::id_CombiBoilerTypeStorageCombiSecond)
            return o;
        return 0;
    case HotWaterSources::id_HotWaterBoilerWithThermalStore:
        if (c.ThermalStoreType == ThermalStoreTypes::id_HotWaterOnlyThermalStoreType)
            return 1.5 * o;
        if (c.ThermalStoreType == ThermalStoreTypes::id_IntegratedThermalStoreType)
            return cpsuLike;
        return 0;
    case HotWaterSources::id_HotWaterCPSU:
        return cpsuLike;
    default:
        return 0;
    }
}

// ---- Temperature factors ----

bool IsImmersion(HotWaterHeatings Heater) {
    return Heater == HotWaterHeatings::id_SingleElecImmersion ||
           Heater == HotWaterHeatings::id_DualElecImmersion;
}

bool IsCommunityHotWater(HotWaterSources Source) {
    return Source == HotWaterSources::id_HotWaterCommunityHeating ||
           Source == HotWaterSources::id_HotWaterCommunityDHWOnly;
}

// 0.9 when the hot water is separately timed (and, with ImmersionTest, not heated by an
// immersion), else 1.
double SeparateTimingFactor(const StorageTemperatureInputsV98& d, bool ImmersionTest) {
    // With ImmersionTest an immersion cancels the timing reduction; without it the timer alone
    // decides.
    const bool timed = d.SeperateTimerForDHW && !(ImmersionTest && IsImmersion(d.TankHeater));
    return timed ? 0.9 : 1;
}

// The cylinder rule: 0.6, times 1.3 without a cylinder thermostat, times 0.9 when separately
// timed and not heated by an immersion.
double CylinderTemperatureFactor(const StorageTemperatureInputsV98& d) {
    // Without a thermostat but separately timed by a boiler the factor is 0.6 x 1.3 x 0.9 = 0.702.
    return 0.6 * (d.zCylinderStat ? 1 : 1.3) * SeparateTimingFactor(d, true);
}

// A thermal store or gas CPSU: Base, times 0.81 with a separate store timer, times 1.1 outside
// the airing cupboard.
double StoreTemperatureFactor(const StorageTemperatureInputsV98& d, double Base) {
    // Callers pass 0.89 for a declared loss and 1.08 for a table loss. With a separate timer and
    // outside the cupboard the latter becomes 1.08 x 0.81 x 1.1 = 0.962.
    return Base * (d.ThermalStoreOrCPSUHasSeperateTimerForHeatingStore ? 0.81 : 1) *
           (d.ThermalStoreOrCPSUInAiringCupboard ? 1 : 1.1);
}

bool IsThermalStoreOrGasCpsu(const StorageTemperatureInputsV98& d, FuelGroups Group) {
    return d.HotWaterSource == HotWaterSources::id_HotWaterBoilerWithThermalStore ||
           (d.HotWaterSource == HotWaterSources::id_HotWaterCPSU && Group == FuelGroups::id_Gas);
}

// An electric CPSU by its operating temperature: 1.09 at 85, 1.15 at 90, 1.21 at 95 degrees,
// on the line through the first and the last elsewhere.
double ElectricCpsuTemperatureFactor(double OperatingTemperature) {
    // The tabulated points are returned exactly, without rounding from the interpolation. At 87
    // degrees the line gives 1.09 + 0.12 x 2 / 10 = 1.114.
    if (OperatingTemperature == 85)
        return 1.09;
    if (OperatingTemperature == 90)
        return 1.15;
    if (OperatingTemperature == 95)
        return 1.21;
    return InterpolateLinear(1.09, 1.21, 85, 95, OperatingTemperature);
}

// The storage combi figures: the factor at 115 litres and above, and its rise per litre below.
struct StorageCombiFigures {
    double AtOrAbove115;
    double PerLitreBelow115;
};
constexpr StorageCombiFigures kPrimaryStoreV98 = {0.82, 0.0022};
constexpr StorageCombiFigures kSecondaryStoreV98 = {0.6, 0.0016};
constexpr StorageCombiFigures kPrimaryStore992 = {2.54, 0.00682};
constexpr StorageCombiFigures kSecondaryStore992 = {1.86, 0.00496};

double StorageCombiFactor(StorageCombiFigures Figures, double V) {
    // Both branches meet at 115 litres. An 80 litre primary store gives 0.82 + 0.0022 x 35 = 0.897
    // with the V98 figures and 2.54 + 0.00682 x 35 = 2.7787 with the 992 ones.
    if (V < 115)
        return Figures.AtOrAbove115 + Figures.PerLitreBelow115 * (115 - V);
    return Figures.AtOrAbove115;
}

// What of the SAP 2009/2012 rules a temperature factor applies; none for SAP 2005.
struct Sap2012Rules {
    // This pointer is the switch: null means the SAP 2005 rules, and SapVersion is then not
    // consulted. It is borrowed for the length of the call and refers to the same dwelling that is
    // passed as d.
    const StorageTemperatureInputsV99* Dwelling = nullptr;
    int SapVersion = 0;
};

double DeclaredLossTemperatureFactor(const StorageTemperatureInputsV98& d, FuelGroups Group,
                                     Sap2012Rules Rules) {
    const HotWaterSources source = d.HotWaterSource;
    const double V = d.TankVolumeRealToUseInCalculation;
    // These sources follow the cylinder rule here only when they have a volume. With V = 0 they
    // drop through to the later tests and, unless the flue gas store applies, end at 1.0.
    const bool storeWithVolume =
        source == HotWaterSources::id_HotWaterMultiPoint ||
        (Rules.Dwelling && source == HotWaterSources::id_HotWaterFromMicroCHPOrDBHeatPump);
    if (source == HotWaterSources::id_HotWaterTank || (storeWithVolume && V > 0))
        return CylinderTemperatureFactor(d);
    if (IsCommunityHotWater(source))
        return 0.6;
    if (IsThermalStoreOrGasCpsu(d, Group))
        return StoreTemperatureFactor(d, 0.89);
    if (source == HotWaterSources::id_HotWaterCPSU && Group == FuelGroups::id_Electric)
        return ElectricCpsuTemperatureFactor(d.CPSUOpTemp);
    // Reached only by sources that no earlier test took, such as a combi boiler. The record
    // pointer is tested before its fields because it may be null even when the boolean is set.
    if (Rules.Dwelling && Rules.Dwelling->FlueGasHeatRecovery && Rules.Dwelling->FGHR &&
        Rules.Dwelling->FGHR->HeatStore > 1 && Rules.Dwelling->FGHR->HeatStoreTotalVolume > 0)
        return 0.6 * SeparateTimingFactor(d, false);
    return 1.0;
}

double TableLossTemperatureFactor(const StorageTemperatureInputsV98& d, FuelGroups Group,
                                  Sap2012Rules Rules) {
    const HotWaterSources source = d.HotWaterSource;
    // No thermostat penalty applies to this source. Under SAP 2005 an immersion cancels the timing
    // reduction; under the later rules it does not. The volume is not tested, unlike in the
    // declared loss chain.
    if (source == HotWaterSources::id_HotWaterFromMicroCHPOrDBHeatPump)
        return 0.6 * SeparateTimingFactor(d, Rules.Dwelling == nullptr);
    if (source == HotWaterSources::id_HotWaterTank ||
        source == HotWaterSources::id_HotWaterMultiPoint)
        return CylinderTemperatureFactor(d);
    if (IsCommunityHotWater(source))
        return 0.6;
    // An electric CPSU does not pass this test and ends at 1.0; its operating temperature matters
    // only for a declared loss.
    if (IsThermalStoreOrGasCpsu(d, Group))
        return StoreTemperatureFactor(d, 1.08);
    if (source == HotWaterSources::id_HotWaterCombiBoiler) {
        const bool from992 = Rules.Dwelling && IsSap2012OrLater(Rules.SapVersion);
        const double V = d.TankVolumeRealToUseInCalculation;
        switch (d.CombiBoilerType) {
        case CombiBoilerTypes::id_CombiBoilerTypeStorageCombiPrim:
            return StorageCombiFactor(from992 ? kPrimaryStore992 : kPrimaryStoreV98, V);
        case CombiBoilerTypes::id_CombiBoilerTypeStorageCombiSecond:
            return StorageCombiFactor(from992 ? kSecondaryStore992 : kSecondaryStoreV98, V);
        default:
            return 1.0;
        }
    }
    return 1.0;
}

double StoreLossTemperatureFactor(const StorageTemperatureInputsV98& d, bool DeclaredLoss,
                                  FuelGroups Group, Sap2012Rules Rules) {
    return DeclaredLoss ? DeclaredLossTemperatureFactor(d, Group, Rules)
                        : TableLossTemperatureFactor(d, Group, Rules);
}

// ---- Combination boilers ----

bool IsGasOrLpgBoiler(int FuelCode) {
    return FuelCode == 1 || FuelCode == 2;
}

bool IsElectricKeepHotCode(int KeepHot) {
    return KeepHot == 2 || KeepHot == 3;
}

// 600 - (V - 15) x 15 for a store of 15 to 55 litres, scaled by Vd / 100 below 100 litres a day.
double MidSizeStoreLoss(double V, double Vd) {
    // Falls from 600 at 15 litres to 0 at 55, so callers must keep V in that range. A 30 litre
    // store gives 375, and 300 when Vd is 80.
    const double loss = 600 - (V - 15) * 15;
    return Vd < 100 ? loss * Vd / 100 : loss;
}

} // namespace

double CylinderVolumeFactor(double V) {
    // Written as a negated test so that NaN is turned away too, and the logarithm below gets a
    // positive ratio.
    if (!(V > 0))
        return 0;
    // The cube root by logarithms: 15 litres give a ratio of 8 and a factor of 2, 960 litres a
    // ratio of 0.125 and a factor of 0.5.
    return std::exp(std::log(Over(120, V)) / 3);
}

double CylinderLossFactor(const CylinderInsulationInputs& Cylinder) {
    const double t = Cylinder.Thickness;
    // Comes before everything else, so with zero thickness the store type, the insulation type and
    // the tariff play no part.
    if (t == 0)
        return 0.0945;
    // The branches nearly meet at their limits: 0.0504 against 0.0505 for a jacket at 25 mm,
    // 0.0394 against 0.0395 for foam at 10 mm.
    double jacket = t >= 25 ? Over(1.26, t) : 0.0945 - 0.00176 * t;
    double foam = t >= 10 ? Over(0.394, t) : 0.0945 - 0.0055 * t;
    if (Cylinder.OffPeakImmersion && Cylinder.MainFuelCodeV97 == TenHourOffPeakFuelCodeV97) {
        jacket *= 1.5;
        foam *= 1.5;
    }
    // Called after the tariff scaling, so special stores inherit the 1.5. They use the foam value
    // even when the insulation is a jacket or undefined; a result of 0 means an ordinary cylinder
    // and moves on to the insulation type.
    const double special = SpecialStoreLossV97(Cylinder, foam);
    if (special != 0)
        return special;
    switch (Cylinder.InsulationType) {
    case Jackets::id_Foam:
        return foam;
    case Jackets::id_Jacket:
        return jacket;
    default:
        return -1;
    }
}

double CylinderLossSouthernIreland(Jackets InsulationType, double A, double t) {
    const SouthernIrelandCylinderRow* found = nullptr;
    // The last match wins, which relies on the rows rising in thickness within a type. Foam of 60
    // mm takes the 50 mm row, so 80 m2 gives 1.95; a 70 mm jacket matches nothing and gives 0.
    for (const SouthernIrelandCylinderRow& row : kSouthernIrelandCylinderLosses)
        if (row.InsulationType == InsulationType && row.Thickness <= t)
            found = &row;
    return found ? found->Loss[SouthernIrelandBand(A)] : 0;
}

double CylinderLossFactorV98(const CylinderInsulationInputs& Cylinder) {
    // Decided before the insulation is looked at, so thickness and type do not matter for an
    // electric CPSU. A CPSU on another fuel goes on to the insulation formulas.
    if (Cylinder.HotWaterSource == HotWaterSources::id_HotWaterCPSU) {
        const V98FuelsRecord& fuel = FuelRecordByFuelID(Cylinder.MainFuel);
        if (fuel.Table12Type == Table12V98Types::id_Table12V98Type_Electricity)
            return 0.022;
    }
    // Zero thickness needs no case of its own: both formulas then give 0.005 + 0.1375 = 0.1425. An
    // undefined type still gives -1, which callers must not use as a loss.
    const double t = Cylinder.Thickness;
    switch (Cylinder.InsulationType) {
    case Jackets::id_Foam:
        return 0.005 + Over(0.55, t + 4);
    case Jackets::id_Jacket:
        return 0.005 + Over(1.76, t + 12.8);
    default:
        return -1;
    }
}

double TemperatureFactorV98(const StorageTemperatureInputsV98& Dwelling, bool DeclaredLoss,
                            const HeatingSystemRecord& MainSystem) {
    // The empty rules leave the dwelling pointer null, which keeps the later rules off.
    return StoreLossTemperatureFactor(Dwelling, DeclaredLoss, MainSystem.FuelGroup, {});
}

double TemperatureFactorV99(const StorageTemperatureInputsV99& Dwelling, bool DeclaredLoss,
                            const HeatingSystemRecord& MainSystem, int SapVersion) {
    const double factor = StoreLossTemperatureFactor(Dwelling, DeclaredLoss, MainSystem.FuelGroup,
                                                     {&Dwelling, SapVersion});
    // Replaces the 0.6 that either chain gives for community hot water; earlier versions keep the
    // 0.6.
    if (IsSap2012OrLater(SapVersion) && IsCommunityHotWater(Dwelling.HotWaterSource) &&
        Dwelling.PlateHeatExchanger)
        return 1.0;
    return factor;
}

double CombiKeepHotLossV97(const CombiLossInputsV97& Dwelling, bool& ElectricKeepHot,
                           bool IncludeWithoutKeepHot) {
    const TBoiler* boiler = Dwelling.Boiler;
    // The null test must stay ahead of the record reads. Leaving here does not touch
    // ElectricKeepHot, and nothing below clears it, so the caller has to initialise it.
    if (Dwelling.SourceOfBoilerEff != SourceOfBoilerEffs::id_FromDatabaseSourceOfBoilerEffs ||
        !boiler || !IsGasOrLpgBoiler(boiler->Fuel) || !(boiler->StoreVol < 70))
        return 0;
    if (IsElectricKeepHotCode(boiler->KeepHot))
        ElectricKeepHot = true;
    if (boiler->KeepHot < 1)
        return IncludeWithoutKeepHot ? 0.8 : 0;
    // Without a timer a power of 25 gives the same 0.8 as a timed facility.
    return boiler->khTimer >= 1 ? 0.8 : 0.032 * boiler->khPower;
}

CombiLossV98Result CombiLossV98(const CombiLossInputsV98& Dwelling, bool& ElectricKeepHot,
                                double Vd) {
    CombiLossV98Result out;
    double loss = 0;
    // The efficiency source alone picks the branch: a database source with no boiler, or one on
    // another fuel, gives no loss and does not fall back on the dwelling's entries.
    if (Dwelling.SourceOfBoilerEff == SourceOfBoilerEffs::id_FromDatabaseSourceOfBoilerEffs) {
        const TBoiler2005* boiler = Dwelling.Boiler;
        if (boiler && IsGasOrLpgBoiler(boiler->Fuel)) {
            const double volume = boiler->StoreVol;
            if (volume < 15) {
                if (boiler->KeepHot < 1) {
                    loss = 600;
                } else {
                    // A timed facility costs the same 600 as none at all; an untimed one costs
                    // 900. The electric part is reported beside the loss, not added to it, so a
                    // khPower of 100 gives 876.
                    loss = boiler->khTimer >= 1 ? 600 : 900;
                    if (boiler->khPower > 0)
                        out.ElectPartOfCombiLoss = 8.76 * boiler->khPower;
                    if (IsElectricKeepHotCode(boiler->KeepHot))
                        ElectricKeepHot = true;
                }
            } else if (volume <= 55) {
                loss = MidSizeStoreLoss(volume, Vd);
            }
        }
    } else {
        const double V = Dwelling.TankVolumeRealToUseInCalculation;
        // A volume of 0 counts as under 15 litres, so the keep-hot entry decides; an undefined
        // entry leaves the loss at 0. This branch never sets ElectricKeepHot.
        if (V < 15) {
            switch (Dwelling.SEDBUKKeepHot) {
            case SEDBUKKeepHots::id_KeepHotNone:
            case SEDBUKKeepHots::id_KeepHotTimed:
                loss = 600;
                break;
            case SEDBUKKeepHots::id_KeepHotUnTimed:
                loss = 900;
                break;
            default:
                break;
            }
        } else if (V < 55) {
            loss = MidSizeStoreLoss(V, Vd);
        }
    }
    // The branches above give no negative loss while Vd is 0 or more, so this limit acts only on a
    // negative Vd.
    out.Loss = loss < 0 ? 0 : loss;
    return out;
}
