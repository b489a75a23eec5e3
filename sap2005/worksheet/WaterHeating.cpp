// The water heating stage of the SAP 2005 worksheet: boxes 39 to 52 with 128, 129 and 144, and
// the heating-season and summer splits of micro-CHP and summer immersion hot water.

#include "sap2005/worksheet/Sap2005Worksheet.h"

#include "core/Common.h"
#include "sap2005/TSAP_V98_Dwelling.h"
#include "sap2005/worksheet/SharedWorksheetSteps.h"
#include "sapmodel/formulas/HotWaterFormulas.h"
#include "sapmodel/formulas/StorageFormulas.h"
#include "sapmodel/lookups/SapHeatingLookups.h"

namespace {

using Source = HotWaterSources;

// Days of the heating season and of the summer.
constexpr double kHeatingSeasonDays = 238;
constexpr double kSummerDays = 127;
constexpr double kDaysInYear = 365;

// Primary circuit losses (kWh a year) of a cylinder fed by a boiler: insulated primary pipes with
// and without a cylinder thermostat, uninsulated pipes with and without one.
constexpr double kInsulatedPrimaryWithStat = 360;
constexpr double kInsulatedPrimaryNoStat = 610;
constexpr double kUninsulatedPrimaryWithStat = 610;
constexpr double kUninsulatedPrimaryNoStat = 1220;
// Of a loosely coupled thermal store, with and without insulated pipes.
constexpr double kThermalStoreInsulatedPrimary = 280;
constexpr double kThermalStoreUninsulatedPrimary = 470;
// Of hot water from a community scheme into a cylinder.
constexpr double kCommunityPrimaryLoss = 360;
// Lodgement code of a main system without a primary circuit.
constexpr int kNoPrimaryCircuitXmlCode = 191;

// Daily use (litres) under which the combi loss is scaled down.
constexpr double kCombiFullLossDailyUse = 100;

} // namespace

void Sap2005Worksheet::WaterHeating() {
    auto& box = d.Box;
    const double V = d.TankVolumeRealToUseInCalculation;

    const HotWaterEnergiesV98 energies = HotWaterEnergyV98(d.TotalFloorArea);
    m_dailyHotWaterUse = energies.DailyHotWaterUse;
    box[39] = energies.EnergyContent;
    box[40] = energies.DistributionLoss;

    for (int b : {41, 144, 42, 43, 44, 128, 129, 45, 46})
        box[b] = 0;
    // The cylinder's volume is the tank volume; the second volume of the test is 0 here.
    const bool hasStorage = !HasNoHotWaterStorage(d.HotWaterSource, d.CombiBoilerType, V, 0);
    if (hasStorage)
        StorageLoss(d.ManuDeclaredHotWaterTankLossFactorToUseInCalculation > 0);

    box[48] = PrimaryCircuitLoss();
    if (d.HotWaterSource == Source::id_HotWaterInstantAtPointOfUse)
        box[40] = 0;

    const bool solarInCylinder = d.SolarPannelArea > 0 && !d.SeparateSolarCylinder;
    d.getSolarValuesV98(d.SolarPannelArea, V, box[50], m_dailyHotWaterUse, d.SAP_981);
    d.CylinderSizeUsedForLoss = solarInCylinder ? V - d.SolarTankVolume : V;
    // A dedicated solar volume in the cylinder takes its share of the storage loss away.
    box[47] = solarInCylinder ? Over(box[43] - d.HBoxes[11], box[43]) * box[46] : box[46];

    if (d.HotWaterSource == Source::id_HotWaterInstantAtPointOfUse)
        for (int b : {40, 41, 144, 42, 43, 44, 128, 129, 45})
            box[b] = 0;
    if (d.PrimeHeatingGroup == HeatingSystemGroups::id_zCommunityHeatingscheme && hasStorage &&
        d.HotWaterSource == Source::id_HotWaterCommunityHeating)
        box[48] = kCommunityPrimaryLoss;

    box[49] = 0;
    if (d.HotWaterSource == Source::id_HotWaterCombiBoiler) {
        CombiLossInputsV98 combi;
        combi.SourceOfBoilerEff = d.SourceOfBoilerEff;
        combi.Boiler = d.Boiler.get();
        combi.TankVolumeRealToUseInCalculation = V;
        combi.SEDBUKKeepHot = d.SEDBUKKeepHot;
        bool electricKeepHot = false;
        const CombiLossV98Result loss = CombiLossV98(combi, electricKeepHot, m_dailyHotWaterUse);
        d.ElectPartOfCombiLoss = loss.ElectPartOfCombiLoss;
        box[49] = loss.Loss;
        if (m_dailyHotWaterUse < kCombiFullLossDailyUse)
            box[49] *= m_dailyHotWaterUse / kCombiFullLossDailyUse;
    }

    box[51] = box[39] + box[40] + box[47] + box[48] + box[49] - box[50];
    HotWaterSeasonSplits();

    const bool storeLossInDwelling =
        d.CylinderInHeatedSpace || d.HotWaterSource == Source::id_HotWaterCommunityHeating;
    box[52] = 0.25 * (box[39] + box[49]) +
              0.8 * (box[40] + box[48] + (storeLossInDwelling ? box[47] : 0));
}

// Boxes 41 to 46 with 128, 129 and 144: the storage loss from a declared loss or from the loss
// factor of the cylinder's insulation.
void Sap2005Worksheet::StorageLoss(bool DeclaredLoss) {
    auto& box = d.Box;
    const double V = d.TankVolumeRealToUseInCalculation;
    const StorageTemperatureInputsV98 store = StorageTemperatureInputsV98Of(d);

    box[43] = V;
    if (DeclaredLoss) {
        box[41] = d.ManuDeclaredHotWaterTankLossFactorToUseInCalculation;
        box[144] = TemperatureFactorV98(store, true, m_mainSystem);
        box[42] = box[41] * box[144] * kDaysInYear;
        box[46] = box[42];
        return;
    }
    box[44] = CylinderLossFactorV98(CylinderInsulationInputsOf(d));
    box[128] = CylinderVolumeFactor(V);
    box[129] = TemperatureFactorV98(store, false, m_mainSystem);
    box[45] = box[43] * box[44] * box[128] * box[129] * kDaysInYear;
    box[46] = box[45];
}

// Box 48, the primary circuit loss (kWh a year).
double Sap2005Worksheet::PrimaryCircuitLoss() const {
    const double V = d.TankVolumeRealToUseInCalculation;
    const bool boilerFedCylinder = (d.TankHeater == HotWaterHeatings::id_BoilerFeedz ||
                                    d.TankHeater == HotWaterHeatings::id_HotWaterOnlyBoiler) &&
                                   d.HotWaterSource != Source::id_HotWaterCombiBoiler;
    const bool hasPrimaryCircuit =
        boilerFedCylinder ||
        (d.HotWaterSource == Source::id_HotWaterFromMicroCHPOrDBHeatPump && V > 0) ||
        (d.HotWaterSource == Source::id_HotWaterMultiPoint && V > 0);
    double loss = 0;
    if (hasPrimaryCircuit) {
        if (d.InsulatedPrimary)
            loss = d.zCylinderStatToUseInCalculation ? kInsulatedPrimaryWithStat
                                                     : kInsulatedPrimaryNoStat;
        else
            loss = d.zCylinderStatToUseInCalculation ? kUninsulatedPrimaryWithStat
                                                     : kUninsulatedPrimaryNoStat;
    }
    if (d.HotWaterSource == Source::id_HotWaterCPSU ||
        m_mainSystem.XMLSystemCode == kNoPrimaryCircuitXmlCode)
        loss = 0;
    if (d.HotWaterSource == Source::id_HotWaterBoilerWithThermalStore) {
        if (d.ThermalStoreCoupling == ThermalStoreCouplings::id_CloseCoupledThermalStore)
            loss = 0;
        else
            loss = d.InsulatedPrimary ? kThermalStoreInsulatedPrimary
                                      : kThermalStoreUninsulatedPrimary;
    }
    return loss;
}

// The heating-season (238 days) and summer (127 days) shares of the water heating of micro-CHP
// and of a summer immersion heater, each with half the solar input; the cost fields of the later
// stages start from 0.
void Sap2005Worksheet::HotWaterSeasonSplits() {
    const auto& box = d.Box;
    for (double* value : {&d.MicroCHPFuelSoldBack,
                          &d.MicroCHPFuelSoldBackUnitCost,
                          &d.MicroCHPFuelSoldBackCostPerYear,
                          &d.MicroCHPFuelSoldBackEmmPerYear,
                          &d.MicroCHPFuelSoldBackEmm,
                          &d.MicroCHPFuelSoldBackPrimePerYear,
                          &d.MicroCHPFuelSoldBackPrime,
                          &d.microCHRWinterWaterHeatingFuelCost,
                          &d.microCHRSummerWaterHeatingFuelCost,
                          &d.microCHRWinterWaterHeatingFuel,
                          &d.microCHRSummerWaterHeatingFuel,
                          &d.WaterHeatingCostImmersion,
                          &d.WaterHeatingCostBoiler,
                          &d.WaterHeatingUnitCostImmersion,
                          &d.WaterHeatingUnitCostBoiler,
                          &d.WaterHeatingBoilerCO2,
                          &d.WaterHeatingImmersionCO2,
                          &d.WaterHeatingFuelBoiler,
                          &d.WaterHeatingFuelImmersion,
                          &d.microCHRTotalWinterWaterHeatingEnergyReq,
                          &d.microCHRTotalSummerWaterHeatingEnergyReq,
                          &d.microCHRWinterWaterHeatingOutput,
                          &d.microCHRSummerWaterHeatingOutput,
                          &d.PrimaryCircuitLossWinter,
                          &d.PrimaryCircuitLossSummer,
                          &d.TotalWinter238Days,
                          &d.TotalSummer127Days,
                          &d.OutputFromWaterHeaterBoiler,
                          &d.OutputFromWaterHeaterImmersion})
        *value = 0;

    if (d.HotWaterSource == Source::id_HotWaterFromMicroCHPOrDBHeatPump) {
        const double year = box[39] + box[40] + box[47] + box[48];
        d.microCHRTotalWinterWaterHeatingEnergyReq = year * kHeatingSeasonDays / kDaysInYear;
        d.microCHRTotalSummerWaterHeatingEnergyReq = year * kSummerDays / kDaysInYear;
        d.microCHRWinterWaterHeatingOutput =
            d.microCHRTotalWinterWaterHeatingEnergyReq - box[50] / 2;
        d.microCHRSummerWaterHeatingOutput =
            d.microCHRTotalSummerWaterHeatingEnergyReq - box[50] / 2;
    }
    if (d.SummerImmersionHeater) {
        d.PrimaryCircuitLossWinter = box[48];
        d.PrimaryCircuitLossSummer = 0;
        const double withoutPrimary = box[39] + box[40] + box[47];
        d.TotalWinter238Days =
            (withoutPrimary + d.PrimaryCircuitLossWinter) * kHeatingSeasonDays / kDaysInYear;
        d.TotalSummer127Days =
            (withoutPrimary + d.PrimaryCircuitLossSummer) * kSummerDays / kDaysInYear;
        d.OutputFromWaterHeaterBoiler = d.TotalWinter238Days - box[50] / 2;
        d.OutputFromWaterHeaterImmersion = d.TotalSummer127Days - box[50] / 2;
    }
}
