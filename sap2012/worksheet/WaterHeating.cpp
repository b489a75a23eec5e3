// Water heating of a SAP 2009/2012 worksheet run: the assumed occupancy and average daily hot
// water use, boxes (42) and (43), which Appendix N reads, then the water heating requirement,
// boxes (44) to (65): demand, distribution, storage, primary and combi losses, the solar, waste
// water and flue gas photovoltaic inputs, the output of the water heater and its heat gains.

#include "sap2012/worksheet/Sap2012Worksheet.h"

#include "core/Common.h"
#include "sap2005/worksheet/SharedWorksheetSteps.h"
#include "sap2012/HeatingEfficiencyV99.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sap2012/worksheet/CollectorSolarRadiation.h"
#include "sapmodel/formulas/StorageFormulas.h"
#include "sapmodel/lookups/SapHeatingLookups.h"
#include "sapmodel/lookups/SapHeatingPeriods.h"
#include "sapmodel/lookups/SapTextLookups.h"
#include "sapmodel/tables/SapNumericTables.h"

#include <cmath>

namespace {

using Kind = V98SAPTypes;
using Source = HotWaterSources;

// The floor area (m2) up to which a dwelling is assumed to have one occupant.
constexpr double kOneOccupantFloorArea = 13.9;
// The share of the hot water target a dwelling designed for low water use takes.
constexpr double kLowWaterUseShare = 0.95;
// Specific heat of water (kWh per litre-kelvin x 3600) of SAP 9.90 and of the later versions.
constexpr double kWaterHeat990 = 4.19;
constexpr double kWaterHeat = 4.18;
constexpr double kDistributionLossShare = 0.15;
// The cylinder assumed for community heating without one in the dwelling.
constexpr double kCommunityCylinderVolume = 110;
constexpr double kCommunityCylinderInsulation = 50;
constexpr double kCommunityCylinderLossFactor = 0.0152;
// The temperature factor of a store in the vessel of main system 2's heat pump.
constexpr double kSecondSystemVesselTemperatureFactor = 0.54;
// Primary circuit losses (kWh a year).
constexpr double kPrimaryLossStatInsulated = 360;
constexpr double kPrimaryLossStatOrInsulated = 610;
constexpr double kPrimaryLossNeither = 1220;
constexpr double kThermalStorePrimaryLossInsulated = 280;
constexpr double kThermalStorePrimaryLoss = 470;
constexpr double kCommunityPrimaryLoss = 360;
// The heating system code without a primary circuit.
constexpr int kNoPrimaryCircuitSystemCode = 191;
// The efficiency of an immersion heating the water in summer, %.
constexpr double kSummerImmersionEfficiency = 100;

// The assumed number of occupants of a dwelling of that total floor area (m2).
double AssumedOccupants(double TotalFloorArea) {
    if (!(TotalFloorArea > kOneOccupantFloorArea))
        return 1;
    const double over = TotalFloorArea - kOneOccupantFloorArea;
    return 1 + 1.76 * (1 - std::exp(-0.000349 * over * over)) + 0.0013 * over;
}

bool IsCommunityHotWater(HotWaterSources S) {
    return S == Source::id_HotWaterCommunityHeating || S == Source::id_HotWaterCommunityDHWOnly;
}

// The share p of the primary pipework that is insulated, by the pipework code.
double InsulatedPipeworkShare(int Code) {
    switch (Code) {
    case 1:
        return 1;
    case 2:
        return 0.1;
    case 3:
        return 0.3;
    default:
        return 0;
    }
}

} // namespace

// Stage 15: boxes (42) and (43).
void Sap2012Worksheet::OccupancyAndHotWaterDemand() {
    d.AssumedOccupancy = AssumedOccupants(d.TotalFloorArea);
    d.Box[42] = d.AssumedOccupancy;
    d.Box[43] = 25 * d.AssumedOccupancy + 36;
    // Appendix N, the next stage, reads the daily volume before the reduction of the design
    // water use target.
    d.HotWaterUseBeforeWaterUseTarget = d.Box[43];
    if (d.getAB(BoolValue::LowWaterUse) && d.Country != Countries::id_Scotland)
        d.Box[43] *= kLowWaterUseShare;
}

// Stage 17: boxes (44) to (65).
void Sap2012Worksheet::WaterHeating() {
    auto& box = d.Box;
    auto& m = d.Monthly;
    const int v = version();
    const bool sap2012 = v >= SAPVersions::SAP2012;
    const Source source = d.HotWaterSource;

    // Demand and distribution loss.
    const double k = v == SAPVersions::SAP2009 ? kWaterHeat990 : kWaterHeat;
    for (std::size_t i = 0; i < 12; ++i) {
        m.Box44[i] = box[43] * HotWaterUseFactorsV99[i];
        m.Box45[i] = k * m.Box44[i] * DaysInMonthV99[i] * HotWaterTemperatureRiseV99[i] / 3600;
    }
    box[44] = SumOfMonths(m.Box44);
    box[45] = SumOfMonths(m.Box45);
    m.Box46.fill(0);
    m.Box56.fill(0);
    m.Box57.fill(0);
    m.Box59.fill(0);
    m.Box61.fill(0);
    for (int b = 47; b <= 55; ++b)
        box[b] = 0;
    if (source != Source::id_HotWaterInstantAtPointOfUse)
        for (std::size_t i = 0; i < 12; ++i)
            m.Box46[i] = kDistributionLossShare * m.Box45[i];

    CommunityAssumedCylinder();
    StorageLoss();
    for (std::size_t i = 0; i < 12; ++i)
        m.Box56[i] = DaysInMonthV99[i] * box[55];

    // Waste water heat recovery and solar water heating; the daily hot water demand H14 is box
    // (43) as it is, not rounded to whole litres.
    if (d.getAB(BoolValue::WWHRSPresent) && !isKind(Kind::HeatDemand_V98_SAPTypes))
        d.CalcWWHRValues(d.AssumedOccupancy);
    if (!isKind(Kind::HeatDemand_V98_SAPTypes))
        d.getSolarValuesV99(box[43], SumOfMonths(m.Box45), SumOfMonths(m.BoxG10), d.SolarPannelArea,
                            d.TankVolumeRealToUseInCalculation, d.SolarCollectorType, m.Box63,
                            d.V98SAPType, d.ATable171PostcodeRegion2012);

    // The part of the storage loss that is not in a dedicated solar or WWHRS volume.
    const bool wwhrsStoreShare = sap2012 && !isKind(Kind::HeatDemand_V98_SAPTypes) &&
                                 d.WWHRSystem1->WWHRStorageType != QLatin1String("2") &&
                                 d.WWHRSystem2->WWHRStorageType != QLatin1String("2") &&
                                 (d.WWHRSystem1->WWHRInstantaneousOrStorage == 2 ||
                                  d.WWHRSystem2->WWHRInstantaneousOrStorage == 2) &&
                                 !(d.SolarPannelArea > 0);
    for (std::size_t i = 0; i < 12; ++i) {
        if (!(d.SolarPannelArea > 0) || d.SeparateSolarCylinder)
            m.Box57[i] = m.Box56[i];
        else
            m.Box57[i] = m.Box56[i] * Over(box[47] - d.HBoxes[11], box[47]);
        if (wwhrsStoreShare)
            m.Box57[i] = m.Box56[i] *
                         Over(box[47] - d.getAR(RealValue::WWHRSDedicatedStorageVolume), box[47]);
    }

    PrimaryLoss();

    // Combi loss and the heat required.
    for (std::size_t i = 0; i < 12; ++i) {
        if (source == Source::id_HotWaterCombiBoiler) {
            bool electricKeepHot = false;
            m.Box61[i] =
                CombiLossV99(electricKeepHot, DaysInMonthV99[i], d, v, m.Box45[i], m.Box44[i]);
        }
        m.Box62[i] = 0.85 * m.Box45[i] + m.Box46[i] + m.Box57[i] + m.Box59[i] + m.Box61[i];
    }
    const bool fabricKind = IsFabricEnergyEfficiencyRun(d.V98SAPType);
    if (fabricKind) {
        for (MonthlyBox* cleared : {&m.Box46, &m.Box57, &m.Box59, &m.Box61, &m.Box62, &m.Box63})
            cleared->fill(0);
        // The annual primary circuit loss goes with its months: the fabric energy efficiency
        // counts none, also with a summer immersion, which keeps the other water heating boxes.
        box[58] = 0;
    }

    // The photovoltaic module of a flue gas heat recovery device heats the store: its (63)m is
    // part of the output (64)m.
    if (HasFlueGasHeatRecovery())
        d.CalcFGHRPhotovoltaicModule();

    // The output of the water heater and the gains from water heating.
    const bool withWWHRS = d.getAB(BoolValue::WWHRSPresent);
    const bool assumed = d.CommunityAssumedCylinder;
    const bool storeLossIsGain = d.CylinderInHeatedSpaceToUseInCalculation || assumed ||
                                 (d.ComunityHeatHotWaterCylInHousez && IsCommunityHotWater(source));
    for (int month = 1; month <= 12; ++month) {
        const auto i = static_cast<std::size_t>(month - 1);
        double out = m.Box62[i] + m.Box63[i] + m.Box63FGHRS[i];
        if (withWWHRS)
            out += m.BoxG10[i];
        if (sap2012 && out < 0)
            out = 0;
        m.Box64[i] = out;
        if (IsSummerImmersionMonth(month)) {
            m.Box64SummerImmersion[i] = out < 0 ? 0 : out;
            m.Box217SummerImmersion[i] = kSummerImmersionEfficiency;
            m.Box64[i] = 0;
        }
        const double X = storeLossIsGain ? m.Box57[i] : 0;
        m.Box65[i] = 0.25 * (0.85 * m.Box45[i] + m.Box61[i]) + 0.8 * (m.Box46[i] + X + m.Box59[i]);
    }

    // What the cost stages work out afresh.
    d.microCHRWinterWaterHeatingFuelCost = 0;
    d.microCHRSummerWaterHeatingFuelCost = 0;
    d.microCHRWinterWaterHeatingFuel = 0;
    d.microCHRSummerWaterHeatingFuel = 0;
    d.microCHRWinterWaterHeatingOutput = 0;
    d.microCHRSummerWaterHeatingOutput = 0;
    d.microCHRTotalWinterWaterHeatingEnergyReq = 0;
    d.microCHRTotalSummerWaterHeatingEnergyReq = 0;
    d.PrimaryCircuitLossWinter = 0;
    d.PrimaryCircuitLossSummer = 0;
    d.TotalWinter238Days = 0;
    d.TotalSummer127Days = 0;
    // The fabric energy efficiency leaves water heating out unless an immersion heats the water
    // in summer.
    if (fabricKind && !d.SummerImmersionHeater) {
        for (MonthlyBox* cleared :
             {&m.Box46, &m.Box56, &m.Box57, &m.Box59, &m.Box61, &m.Box62, &m.Box63, &m.Box64})
            cleared->fill(0);
        for (int b = 46; b <= 64; ++b)
            box[b] = 0;
    }
}

// June to September with a summer immersion heater, or with one of the micro-CHP or heat pump
// that supplies the hot water.
bool Sap2012Worksheet::IsSummerImmersionMonth(int Month) const {
    const bool immersion = d.SummerImmersionHeater ||
                           (d.HotWaterSource == Source::id_HotWaterFromMicroCHPOrDBHeatPump &&
                            d.MicroCHPHasSummerImmersion);
    return immersion && !IsNotSummerMonth(Month);
}

// Community heating without a cylinder in the dwelling is calculated with an assumed one, whose
// volume and insulation become the dwelling's working values.
void Sap2012Worksheet::CommunityAssumedCylinder() {
    const bool communityMain =
        d.PrimeHeatingGroup == HeatingSystemGroups::id_zCommunityHeatingscheme;
    bool assumed = (communityMain || d.HotWaterSource == Source::id_HotWaterCommunityDHWOnly) &&
                   !d.ComunityHeatHotWaterCylInHousez;
    const bool immersion = d.TankHeater == HotWaterHeatings::id_SingleElecImmersion ||
                           d.TankHeater == HotWaterHeatings::id_DualElecImmersion;
    if (communityMain && (immersion || d.HotWaterSource == Source::id_HotWaterInstantAtPointOfUse))
        assumed = false;
    d.CommunityAssumedCylinder = assumed;
    if (!assumed)
        return;
    d.TankVolumeRealToUseInCalculation = kCommunityCylinderVolume;
    d.HotWaterTankInsulationThicknessToUseInCalculation = kCommunityCylinderInsulation;
    d.HotWaterTankInsulationTypeToUseInCalculation = Jackets::id_Foam;
}

bool Sap2012Worksheet::HasHotWaterStore() const {
    const bool fghrs = d.getAB(BoolValue::FGHRSPresent) && d.FGHRSystem && d.FGHRSystem->Index > 0;
    return !HasNoHotWaterStorage(d.HotWaterSource, d.CombiBoilerType,
                                 d.TankVolumeRealToUseInCalculation,
                                 fghrs ? d.FGHRSystem->HeatStoreTotalVolume : 0);
}

// Boxes (47) to (55): the daily storage loss, declared or worked out from the insulation.
void Sap2012Worksheet::StorageLoss() {
    auto& box = d.Box;
    const double V = d.TankVolumeRealToUseInCalculation;
    if (HasHotWaterStore() || d.CommunityAssumedCylinder) {
        const StorageTemperatureInputsV99 store = StorageTemperatureInputsOf(d);
        const HeatingSystemRecord& main = d.MainHeatingSystemRow;
        if (d.UseManuDeclaredHotWaterTankLossFactor) {
            box[47] = V;
            box[48] = d.ManuDeclaredHotWaterTankLossFactorToUseInCalculation;
            box[49] = d.SecondSystemVessel ? kSecondSystemVesselTemperatureFactor
                                           : TemperatureFactorV99(store, true, main, version());
            box[50] = box[48] * box[49];
            box[55] = box[50];
        } else {
            if (d.CommunityAssumedCylinder) {
                box[47] = kCommunityCylinderVolume;
                box[51] = kCommunityCylinderLossFactor;
            } else {
                box[47] = V;
                box[51] = CylinderLossFactorV98(CylinderInsulationInputsOf(d));
                // A store whose insulation is not known has no loss factor: the run has no
                // rating rather than a negative loss. The second main system's dwelling is run
                // for its space heating only (the actual dwelling's run heats the water), so its
                // store, which nobody enters, is no problem of the rating.
                if (box[51] < 0) {
                    if (!isKind(Kind::SecondMainHeating_V98SAPTypes))
                        addProblem(QStringLiteral("no loss factor for the hot water store: its "
                                                  "insulation type is not given"));
                    box[51] = 0;
                }
            }
            box[52] = CylinderVolumeFactor(V);
            box[53] = TemperatureFactorV99(store, false, main, version());
            box[54] = box[47] * box[51] * box[52] * box[53];
            box[55] = box[54];
        }
    }
    const bool databaseCombiStore =
        d.HotWaterSource == Source::id_HotWaterCombiBoiler &&
        d.SourceOfBoilerEff == SourceOfBoilerEffs::id_FromDatabaseSourceOfBoilerEffs && d.Boiler &&
        d.Boiler->SeparateDHWTests >= 1;
    if (databaseCombiStore)
        box[55] = CombiStoreLossV99(d, d.MainHeatingSystemRow, version());
}

// Box (58) and (59)m: the loss of the primary circuit between the heat generator and the store.
void Sap2012Worksheet::PrimaryLoss() {
    auto& box = d.Box;
    auto& m = d.Monthly;
    const Source source = d.HotWaterSource;
    const double V = d.TankVolumeRealToUseInCalculation;
    const bool boilerHeated = d.TankHeater == HotWaterHeatings::id_BoilerFeedz ||
                              d.TankHeater == HotWaterHeatings::id_HotWaterOnlyBoiler;
    const bool storeOfGenerator = (source == Source::id_HotWaterFromMicroCHPOrDBHeatPump ||
                                   source == Source::id_HotWaterMultiPoint) &&
                                  V > 0;
    double loss = 0;
    if ((boilerHeated && source != Source::id_HotWaterCombiBoiler) || storeOfGenerator) {
        if (d.InsulatedPrimary)
            loss = d.zCylinderStatToUseInCalculation ? kPrimaryLossStatInsulated
                                                     : kPrimaryLossStatOrInsulated;
        else
            loss = d.zCylinderStatToUseInCalculation ? kPrimaryLossStatOrInsulated
                                                     : kPrimaryLossNeither;
    }
    if (source == Source::id_HotWaterCPSU ||
        d.MainHeatingSystemRow.XMLSystemCode == kNoPrimaryCircuitSystemCode)
        loss = 0;
    if (source == Source::id_HotWaterBoilerWithThermalStore) {
        if (d.ThermalStoreCoupling == ThermalStoreCouplings::id_CloseCoupledThermalStore)
            loss = 0;
        else
            loss =
                d.InsulatedPrimary ? kThermalStorePrimaryLossInsulated : kThermalStorePrimaryLoss;
    }
    box[58] = loss;

    d.CylinderSizeUsedForLoss = V;
    if (d.SolarPannelArea > 0 && !d.SeparateSolarCylinder)
        d.CylinderSizeUsedForLoss -= d.SolarTankVolume;
    if (version() >= SAPVersions::SAP2012 && d.isCombinedStorageWWHRS())
        d.CylinderSizeUsedForLoss -= d.getAR(RealValue::WWHRSDedicatedStorageVolume);

    // Heaters at the point of use have no store and no primary circuit, whatever cylinder heater
    // is still entered.
    if (source == Source::id_HotWaterInstantAtPointOfUse) {
        for (int b = 47; b <= 54; ++b)
            box[b] = 0;
        box[58] = 0;
    }
    if (d.PrimeHeatingGroup == HeatingSystemGroups::id_zCommunityHeatingscheme &&
        source == Source::id_HotWaterCommunityHeating &&
        (HasHotWaterStore() || d.CommunityAssumedCylinder))
        box[58] = kCommunityPrimaryLoss;
    if (source == Source::id_HotWaterFromMicroCHPOrDBHeatPump &&
        d.getAB(BoolValue::VesselWithinMicroCHP))
        box[58] = 0;

    const bool community = IsCommunityHotWater(source);
    for (int month = 1; month <= 12; ++month) {
        const auto i = static_cast<std::size_t>(month - 1);
        const int days = DaysInMonthV99[i];
        double monthLoss = 0;
        if (version() < SAPVersions::SAP2012) {
            monthLoss = box[58] / 365 * days;
        } else {
            const int pipework = d.getAI(IntValue::PrimaryPipeworkInsulation);
            const bool looseThermalStore =
                source == Source::id_HotWaterBoilerWithThermalStore &&
                (d.ThermalStoreCoupling != ThermalStoreCouplings::id_CloseCoupledThermalStore ||
                 pipework == 0);
            if (box[58] > 0 || community || looseThermalStore) {
                double p = InsulatedPipeworkShare(pipework);
                double h = 3;
                if (community)
                    p = 1;
                else if (IsNotSummerMonth(month))
                    h = !d.zCylinderStatToUseInCalculation        ? 11
                        : d.SeperateTimerForDHWToUseInCalculation ? 3
                                                                  : 5;
                monthLoss = days * 14 * ((0.0091 * p + 0.0245 * (1 - p)) * h + 0.0263);
            }
        }
        if (IsSummerImmersionMonth(month) || d.IntegralVessel)
            monthLoss = 0;
        m.Box59[i] = monthLoss;
    }

    d.UseTableH5 = d.zCylinderStatToUseInCalculation && d.SolarPannelArea > 0 &&
                   !isKind(V98SAPTypes::HeatDemand_V98_SAPTypes) &&
                   !(version() >= SAPVersions::SAP2012 && community);
    if (d.UseTableH5)
        for (std::size_t i = 0; i < 12; ++i)
            m.Box59[i] *= MonthlyFactorsV99[i];
}
