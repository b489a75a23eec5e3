/*
 * Tries four energy measures on a dwelling in a fixed order (low-energy lighting, solar water
 * heating, photovoltaics, a wind turbine) and records the ratings, saving and usefulness of each.
 * MeasurePass changes the dwelling's inputs, has EpcImprovementRuns recalculate, and reads the
 * outcome from its Results(). A useful measure stays in the dwelling, so the next one is judged on
 * top of it; a rejected one is taken out and the dwelling run again. The running cost total is
 * shared by the measures and drops only when one is booked. The free functions hold the usefulness
 * rules, the standard systems and the saving and putting back of inputs.
 */
#include "epc/content/EpcImprovements.h"

#include "core/Common.h"
#include "epc/content/EpcStarBands.h"
#include "sap2012/DwellingResolution.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/formulas/StorageFormulas.h"
#include "sapmodel/lookups/SapDescriptiveLookups.h"
#include "sapmodel/lookups/SapFuelPrices.h"

#include <initializer_list>

namespace {

using Source = HotWaterSources;

// Below this share of low-energy outlets the lighting is worth improving.
constexpr double kUsefulLightingBelow = 0.75;
// Below this peak power (kWp) photovoltaics are worth adding.
constexpr double kUsefulPeakPowerBelow = 1;

// The standard systems of the measures.
constexpr double kSolarZeroLossEfficiency = 0.7;
constexpr double kSolarHeatLossCoefficient = 1.8; // W/m2K
constexpr int kSolarOvershading = 2;
// The solar system's own store, written to SolarTankVolume; the dwelling's cylinder is sized
// separately with kEnlargedStoreVolume.
constexpr double kSolarStoreVolume = 75;        // litres
// An area above zero also marks solar heating as present, so setting it makes the system count and
// putting back 0 removes it.
constexpr double kSolarCollectorArea = 3;       // m2
constexpr double kSolarSecondOrderLoss = 0.005; // W/m2K2
constexpr int kShowersOfBothKinds = 3;
constexpr int kPhotovoltaicsOvershading = 2;
constexpr double kPhotovoltaicsPeakkW = 2.5;
// The terrain on which the recalculation tries a turbine: rural.
constexpr int kOpenTerrain = 2;

// A declared loss factor scaled from the store of Saved litres to one of Litres.
double ScaledLossFactor(double Factor, double Litres, double Saved) {
    return Over(Litres, Saved) * Factor *
           Over(CylinderVolumeFactor(Litres), CylinderVolumeFactor(Saved));
}

// The cases of the hot water source and the main heating, after the enlargement.
void SolarStoreCases(TSAP_V99_Dwelling& D, const TSAP_V98_DwellingInputs& Saved) {
    // The cases are not exclusive and run in order, a later one overriding an earlier one. They
    // correct the general choice already made by SetUpSolarStore, so they need its volumes and
    // SeparateSolarCylinder to be set first.
    const Source W = D.HotWaterSource;
    const double savedVolume = Saved.TankVolumeRealUserEntered;
    // SolarSharesStore leaves this source out, so without this line a cylinder in the house would
    // still get a separate solar one.
    if (W == Source::id_HotWaterCommunityDHWOnly && D.ComunityHeatHotWaterCylInHousez)
        D.SeparateSolarCylinder = false;
    // Undoes the enlargement: the entered volume comes back and solar gets its own cylinder.
    if (W == Source::id_HotWaterFromMicroCHPOrDBHeatPump) {
        SetBothTankVolumes(D, savedVolume);
        D.SeparateSolarCylinder = true;
    }
    // Cleared whatever the source; PutBackSolarInputs brings back the saved setting if the measure
    // is rejected.
    D.SolarPoweredPump = false;
    if (W == Source::id_HotWaterFromMicroCHPOrDBHeatPump && savedVolume == 0) {
        D.SeparateSolarCylinder = true;
        SetBothTankVolumes(D, 0);
    }
    // Has to follow the micro-CHP and heat pump case above, which has just put the entered volume
    // back. A micro-CHP dwelling with a store of its own ends with the enlarged, shared store
    // instead; one with a volume of 0 keeps the separate cylinder.
    if (D.isMicroCHP() && savedVolume > 0) {
        D.SeparateSolarCylinder = false;
        SetBothTankVolumes(D, kEnlargedStoreVolume);
    }
    // With no cylinder in the house there is nothing to enlarge or share, so both earlier choices
    // are reversed.
    if (W == Source::id_HotWaterCommunityHeating && !D.ComunityHeatHotWaterCylInHousez) {
        SetBothTankVolumes(D, savedVolume);
        D.SeparateSolarCylinder = true;
    }
    // A heat pump feeding the tank keeps the tank at its entered size, and solar gets a separate
    // cylinder.
    if (W == Source::id_HotWaterTank &&
        D.TankHeaterToUseInCalculation() == HotWaterHeatings::id_BoilerFeedz && D.isHeatPump()) {
        SetBothTankVolumes(D, savedVolume);
        D.SeparateSolarCylinder = true;
    }
    // Comes last because it needs the final volume and the final choice of cylinder. It starts
    // from the saved factor, not the current one, so a scaling already done in SetUpSolarStore is
    // replaced and not applied twice.
    if (D.UseManuDeclaredHotWaterTankLossFactor && !D.SeparateSolarCylinder) {
        // The run takes its working loss factor from the entered one: both get the scaled
        // factor.
        const double factor =
            ScaledLossFactor(Saved.ManuDeclaredHotWaterTankLossFactorToUseInCalculation,
                             D.TankVolumeRealToUseInCalculation, savedVolume);
        D.ManuDeclaredHotWaterTankLossFactorToUseInCalculation = factor;
        D.ManuDeclaredHotWaterTankLossFactorUserEntered = factor;
    }
}

// The measures and what is booked for each.
class MeasurePass {
public:
    // Only references are kept, so the arguments must outlive the pass, and T is changed in the
    // caller.
    MeasurePass(TSAP_V99_Dwelling& D, EpcImprovementRuns& Runs, const EpcImprovementVariant& V,
                const SavedDwellingInputs& Saved, double& T)
        : d(D), m_runs(Runs), m_variant(V), m_saved(Saved), m_inputs(Saved.Inputs), m_t(T) {}

    // The order matters: the solar and turbine rules compare with the SAP value of the measure
    // before, and each booked saving is counted from the total the last booking left. Dwellings
    // other than houses and bungalows stop after the lighting, and their figures for 102 to 104
    // are not touched here.
    void Run() {
        LowEnergyLighting();
        if (!IsHouseOrBungalow(d.HouseType))
            return;
        SolarWaterHeating();
        Photovoltaics();
        WindTurbine();
    }

private:
    // ResultsOf hands back references into the dwelling, so assigning through the const results
    // writes the dwelling's own fields. Call it straight after an improvement run, while Results()
    // holds that run's ratings.
    void StoreRatings(EpcMeasure Measure) {
        TSAP_V99_Dwelling& r = m_runs.Results();
        const EpcMeasureResults results = ResultsOf(d, Measure);
        results.ImprovedSAPValue = r.getV99SAPvalue();
        results.ImprovedEIValue = r.getEIValue();
    }

    // An answer from m_runs takes precedence over the rule; ByRule counts only when
    // UsefulFromElsewhere returns false.
    bool Useful(EpcMeasure Measure, bool ByRule) const {
        bool useful = false;
        return m_runs.UsefulFromElsewhere(Measure, useful) ? useful : ByRule;
    }

    // Needs a cost run first. The saving is the drop since the last booked measure, and the total
    // then moves down, so savings do not overlap: from 900, totals of 850 and then 780 book 50 and
    // 70. Call it for accepted measures only, or the next saving would start from a rejected one.
    void Book(EpcMeasure Measure, const QString& Code, double Quantity) {
        const double total = EPCTotalRunningCost(m_runs.Results(), d);
        const EpcMeasureResults results = ResultsOf(d, Measure);
        results.AnnualCostSaving = m_t - total;
        m_t = total;
        results.IndicativeCost = IndicativeCostText(Code, m_variant.CostTableHeader, Quantity);
    }

    // The share of runs a solar measure needs: the recalculation runs its solar dwelling twice.
    void SolarRun(const QString& Stage) {
        m_runs.ImprovementRun(Stage);
        if (m_variant.InCalculation)
            m_runs.ImprovementRun(Stage);
    }

    // Called from the lighting step alone, so these potential figures include the lighting but not
    // the solar, photovoltaic or turbine measures.
    void PotentialEnergyAndEmissions() {
        const TSAP_V99_Dwelling& r = m_runs.Results();
        d.PotentailAnnualEnergyUse_101 = r.TotalPrimaryEnergyPerm2;
        d.PotentailCO2AnnualEmmisions_101 = r.TonnesOfCO2PerYear;
    }

    // 101: every fixed outlet low-energy.
    void LowEnergyLighting() {
        // Despite its name this holds a fraction from 0 to 1: it is compared with 0.75 and later
        // written back to LowEnergyLightingFraction.
        d.SavedLELPercent = m_inputs.LowEnergyLightingFraction;
        // Read before the count is raised, as both the quantity to book and the putting back need
        // the old number.
        const int lowEnergyBefore = d.getAI(IntValue::LowEnergyLightingOutlets);
        if (m_variant.InCalculation)
            d.SetAI(IntValue::LowEnergyLightingOutlets, d.getAI(IntValue::FixedLightingOutlets));
        d.LowEnergyLightingFraction = 1;
        m_runs.ImprovementRun(QStringLiteral("LEL Improvement"));
        StoreRatings(EpcMeasure::LowEnergyLighting);
        // Judged by the saved fraction, because the dwelling's own is 1 by now.
        d.LEL_UsefullImprovement_101 =
            Useful(EpcMeasure::LowEnergyLighting, LowEnergyLightingUseful(d.SavedLELPercent));
        PotentialEnergyAndEmissions();
        m_runs.CostRun(QStringLiteral("LEL Costs"));
        if (d.LEL_UsefullImprovement_101) {
            // The quantity is the number of outlets still to change: 10 fixed outlets with 4
            // low-energy ones give 6.
            Book(EpcMeasure::LowEnergyLighting, QStringLiteral("E"),
                 d.getAI(IntValue::FixedLightingOutlets) - lowEnergyBefore);
            StorePotentialCosts(d, m_runs.Results());
            return;
        }
        // The inputs go back before the rerun, so that the 101 ratings become those of the
        // dwelling without the measure. Solar heating then compares with that value.
        d.LowEnergyLightingFraction = d.SavedLELPercent;
        if (m_variant.InCalculation)
            d.SetAI(IntValue::LowEnergyLightingOutlets, lowEnergyBefore);
        m_runs.ImprovementRun(QStringLiteral("LEL Improvement Omitted"));
        PotentialEnergyAndEmissions();
        // Relies on StoreCurrentCosts having filled the current costs beforehand.
        PotentialCostsAreCurrent(d);
        StoreRatings(EpcMeasure::LowEnergyLighting);
    }

    // 102: the standard solar system with the store it needs.
    void SolarWaterHeating() {
        // Solar heating is already there, so nothing is tried. The SAP value is still carried
        // forward, because the photovoltaic step may pass it on and the turbine is measured
        // against it.
        if (d.SolarPannelArea > 0) {
            d.ImprovedSAPValue_102 = d.ImprovedSAPValue_101;
            return;
        }
        SetStandardSolarSystem(d);
        if (m_variant.InCalculation) {
            d.SetAR(RealValue::SolarSecondOrderLossCoefficient, kSolarSecondOrderLoss);
            d.SetAI(IntValue::ShowerTypes, kShowersOfBothKinds);
        }
        SetUpSolarStore(d, m_inputs, m_variant.InCalculation);
        SolarRun(QStringLiteral("Solar Hot Water Improvement"));
        StoreRatings(EpcMeasure::SolarWaterHeating);
        // StoreRatings must come first: the rule reads the 102 value it has just written.
        d.SolarWaterHeatingUsefullImprovement_102 =
            Useful(EpcMeasure::SolarWaterHeating,
                   SolarWaterHeatingUseful(d.ImprovedSAPValue_102, d.ImprovedSAPValue_101));
        m_runs.CostRun(QStringLiteral("Solar Hot Water Costs"));
        if (d.SolarWaterHeatingUsefullImprovement_102) {
            Book(EpcMeasure::SolarWaterHeating, QStringLiteral("N"), 1);
            return;
        }
        // The rerun and second StoreRatings replace the figures of the rejected trial, so the 102
        // values describe the dwelling that the next measure starts from.
        PutBackSolarSystem(d, m_saved);
        SolarRun(QStringLiteral("Solar water heating Improvement Omitted"));
        StoreRatings(EpcMeasure::SolarWaterHeating);
    }

    // 103: 2.5 kWp.
    void Photovoltaics() {
        if (d.PhotovoltaicsPeakkW != 0) {
            d.ImprovedSAPValue_103 = d.ImprovedSAPValue_102;
            return;
        }
        SetStandardPhotovoltaics(d);
        m_runs.ImprovementRun(QStringLiteral("PV Improvement"));
        StoreRatings(EpcMeasure::Photovoltaics);
        // The saved peak power is tested, as the dwelling now holds the trial 2.5 kWp, which would
        // never pass a limit of 1.
        d.PhotovoltaicsUsefullImprovement_103 =
            Useful(EpcMeasure::Photovoltaics, PhotovoltaicsUseful(m_inputs.PhotovoltaicsPeakkW));
        m_runs.CostRun(QStringLiteral("PV Costs"));
        if (d.PhotovoltaicsUsefullImprovement_103) {
            Book(EpcMeasure::Photovoltaics, QStringLiteral("U"), 1);
            return;
        }
        PutBackPhotovoltaics(d, m_inputs);
        m_runs.ImprovementRun(QStringLiteral("PV Improvement Omitted"));
        StoreRatings(EpcMeasure::Photovoltaics);
    }

    // 104: one turbine (the recalculation tries it only on open terrain).
    void WindTurbine() {
        // Outside the recalculation the terrain is not looked at: having no turbine yet is enough.
        const bool tried = d.WindTurbines_NumberOfTurbines == 0 &&
                           (!m_variant.InCalculation || d.WindTurbineTerrainType == kOpenTerrain);
        if (!tried) {
            d.ImprovedSAPValue_104 = d.ImprovedSAPValue_103;
            return;
        }
        SetWindTurbine(d, m_variant.TurbineAboveRidge, m_variant.TurbineRotorDiameter);
        m_runs.ImprovementRun(QStringLiteral("Wind Turbine Inmprovement"));
        StoreRatings(EpcMeasure::WindTurbine);
        // The saved number of turbines is passed because the trial has already set the dwelling's
        // to 1.
        d.WindTurbineUsefullImprovement_104 =
            Useful(EpcMeasure::WindTurbine,
                   WindTurbineUseful(d.ImprovedSAPValue_104, d.ImprovedSAPValue_103,
                                     m_inputs.WindTurbines_NumberOfTurbines));
        m_runs.CostRun(QStringLiteral("Wind Turbine Cost"));
        if (d.WindTurbineUsefullImprovement_104) {
            Book(EpcMeasure::WindTurbine, m_variant.WindTurbineCode, 1);
            return;
        }
        PutBackWindTurbine(d, m_inputs);
        m_runs.ImprovementRun(QStringLiteral("Wind Turbine Improvement Omitted"));
        StoreRatings(EpcMeasure::WindTurbine);
    }

    TSAP_V99_Dwelling& d;
    EpcImprovementRuns& m_runs;
    const EpcImprovementVariant& m_variant;
    const SavedDwellingInputs& m_saved;
    // Refers to the Inputs inside m_saved, the values from before the measures, and must not be
    // used as the dwelling's current state.
    const TSAP_V98_DwellingInputs& m_inputs;
    // The caller's running cost total, lowered by Book.
    double& m_t;
};

} // namespace

bool LowEnergyLightingUseful(double SavedLowEnergyFraction) {
    // The limit itself is excluded: a fraction of exactly 0.75 is not worth improving.
    return SavedLowEnergyFraction < kUsefulLightingBelow;
}

bool SolarWaterHeatingUseful(double SapWith, double SapBefore) {
    // The gain has to exceed kUsefulSapGain, whereas for the turbine reaching it is enough.
    return IsGreaterThan(SapWith - SapBefore, kUsefulSapGain);
}

bool PhotovoltaicsUseful(double SavedPeakkW) {
    return SavedPeakkW < kUsefulPeakPowerBelow;
}

bool SapGainReaches(double SapWith, double SapBefore, double Gain) {
    // Within a rounding error of the doubles, so that a gain of Gain - 0.005 reaches it.
    return SapWith - SapBefore + 0.005 >= Gain - 1e-9;
}

bool WindTurbineUseful(double SapWith, double SapBefore, int SavedTurbines) {
    return SapGainReaches(SapWith, SapBefore, kUsefulSapGain) && SavedTurbines < 1;
}

// The result refers to fields of D, so it must not outlive D. WindTurbine leaves the switch for
// the final return, which also gives the function a value on every path.
EpcMeasureResults ResultsOf(TSAP_V98_Dwelling& D, EpcMeasure Measure) {
    switch (Measure) {
    case EpcMeasure::LowEnergyLighting:
        return {D.ImprovedSAPValue_101, D.ImprovedEIValue_101, D.AnnualCostSaving_101,
                D.IndicativeCost_101, D.LEL_UsefullImprovement_101};
    case EpcMeasure::SolarWaterHeating:
        return {D.ImprovedSAPValue_102, D.ImprovedEIValue_102, D.AnnualCostSaving_102,
                D.IndicativeCost_102, D.SolarWaterHeatingUsefullImprovement_102};
    case EpcMeasure::Photovoltaics:
        return {D.ImprovedSAPValue_103, D.ImprovedEIValue_103, D.AnnualCostSaving_103,
                D.IndicativeCost_103, D.PhotovoltaicsUsefullImprovement_103};
    case EpcMeasure::WindTurbine:
        break;
    }
    return {D.ImprovedSAPValue_104, D.ImprovedEIValue_104, D.AnnualCostSaving_104,
            D.IndicativeCost_104, D.WindTurbineUsefullImprovement_104};
}

void StorePotentialCosts(TSAP_V98_Dwelling& D, const TSAP_V98_Dwelling& Costs) {
    D.AnnualHeatingCostPotential_101 = Costs.AnnualHeatingCost;
    D.AnnualLightingCostPotential_101 = Costs.AnnualLightingCost;
    D.AnnualHotWaterCostPotential_101 = Costs.AnnualHotwaterCost;
}

void PotentialCostsAreCurrent(TSAP_V98_Dwelling& D) {
    D.AnnualHeatingCostPotential_101 = D.AnnualHeatingCostCurrent;
    D.AnnualLightingCostPotential_101 = D.AnnualLightingCostCurrent;
    D.AnnualHotWaterCostPotential_101 = D.AnnualHotWaterCostCurrent;
}

// Leaves the IndicativeCost texts as they are; ClearImprovementResults clears those too.
void ClearMeasureFigures(TSAP_V98_Dwelling& D) {
    D.PotentailAnnualEnergyUse_101 = 0;
    D.PotentailCO2AnnualEmmisions_101 = 0;
    D.AnnualHeatingCostPotential_101 = 0;
    D.AnnualLightingCostPotential_101 = 0;
    D.AnnualHotWaterCostPotential_101 = 0;
    for (EpcMeasure measure : kEpcMeasures) {
        const EpcMeasureResults results = ResultsOf(D, measure);
        results.ImprovedSAPValue = 0;
        results.ImprovedEIValue = 0;
        results.AnnualCostSaving = 0;
        results.Useful = false;
    }
}

void ClearImprovementResults(TSAP_V99_Dwelling& D) {
    ClearMeasureFigures(D);
    for (EpcMeasure measure : kEpcMeasures)
        ResultsOf(D, measure).IndicativeCost.clear();
    D.RHI_SpaceHeating = 0;
    D.RHI_WaterHeating = 0;
}

void StoreBaseFigures(TSAP_V99_Dwelling& D, TSAP_V99_Dwelling& Ratings) {
    D.BaseSAPValue = Ratings.getV99SAPvalue();
    D.BaseEIValue = Ratings.getEIValue();
    D.BaseTotalPrimaryEnergyPerm2 = Ratings.TotalPrimaryEnergyPerm2;
    D.BaseTonnesOfCO2PerYear = Ratings.TonnesOfCO2PerYear;
    D.BasekgOfCO2PerYearPerm2 = Ratings.kgOfCO2PerYearPerm2;
}

// Uses the same total as Book, so the returned value can serve as the starting T of
// RunEpcMeasures.
double StoreCurrentCosts(TSAP_V99_Dwelling& D, const TSAP_V99_Dwelling& Costs) {
    D.AnnualLightingCostCurrent = Costs.AnnualLightingCost;
    D.AnnualHeatingCostCurrent = Costs.AnnualHeatingCost;
    D.AnnualHotWaterCostCurrent = Costs.AnnualHotwaterCost;
    D.AnnualTotalCostCurrent = EPCTotalRunningCost(Costs, D);
    return D.AnnualTotalCostCurrent;
}

// The two dwellings are not interchangeable: the cost figures come from the calculated Costs, but
// PVCostSaved, EWindCost and Box[248] from D. The micro-CHP amount is added, so it lowers the
// total only when negative.
double EPCTotalRunningCost(const TSAP_V99_Dwelling& Costs, const TSAP_V99_Dwelling& D) {
    return Costs.AnnualLightingCost + Costs.AnnualHeatingCost + Costs.AnnualHotwaterCost +
           Costs.MicroCHPFuelSoldBackCostPerYear - D.PVCostSaved - D.EWindCost + D.Box[248];
}

SavedDwellingInputs SavedDwellingInputs::Of(const TSAP_V99_Dwelling& D) {
    // The casts pick out just these base-class parts. Members of the dwelling outside them,
    // Country apart, are not saved, and RestoreInto leaves them alone.
    return {static_cast<const TSAP_V98_DwellingInputs&>(D),
            static_cast<const WorksheetValueStore&>(D), D.Country};
}

void SavedDwellingInputs::RestoreInto(TSAP_V99_Dwelling& D) const {
    static_cast<TSAP_V98_DwellingInputs&>(D) = Inputs;
    static_cast<WorksheetValueStore&>(D) = Values;
    D.Country = Country;
}

SavedSap2005Inputs SavedSap2005Inputs::Of(const TSAP_V98_Dwelling& D) {
    return {static_cast<const TSAP_V98_DwellingInputs&>(D), D.Country};
}

void SavedSap2005Inputs::RestoreInto(TSAP_V98_Dwelling& D) const {
    static_cast<TSAP_V98_DwellingInputs&>(D) = Inputs;
    D.Country = Country;
}

// Keeps the entered and the working volume equal; changing only one would let code reading the
// other see a different tank.
void SetBothTankVolumes(TSAP_V98_Dwelling& D, double Litres) {
    D.TankVolumeRealUserEntered = Litres;
    D.TankVolumeRealToUseInCalculation = Litres;
}

bool SolarStoreMayBeEnlarged(Source W, double StoreVolume) {
    // A multipoint heater counts only if it has a store; the listed sources qualify even with a
    // volume of 0.
    return Holds({Source::id_HotWaterTank, Source::id_HotWaterInstantAtPointOfUse,
                  Source::id_HotWaterCommunityHeating, Source::id_HotWaterBoilerWithThermalStore,
                  Source::id_HotWaterFromMicroCHPOrDBHeatPump, Source::id_HotWaterCommunityDHWOnly},
                 W) ||
           (W == Source::id_HotWaterMultiPoint && StoreVolume > 0);
}

bool SolarSharesStore(Source W, double StoreVolume) {
    // Narrower than SolarStoreMayBeEnlarged: a point-of-use heater, a thermal store and community
    // hot water only may be enlarged, yet start out with a separate solar cylinder.
    return Holds({Source::id_HotWaterTank, Source::id_HotWaterCommunityHeating,
                  Source::id_HotWaterFromMicroCHPOrDBHeatPump},
                 W) ||
           (W == Source::id_HotWaterMultiPoint && StoreVolume > 0);
}

void SetStandardSolarSystem(TSAP_V98_Dwelling& D) {
    D.SolarCollectorType = SolarCollectorTypes::id_EvacTubeSolarCollectorType;
    D.SolarZeroLossEff = kSolarZeroLossEfficiency;
    D.SolarCollectorHeatLossCoef = kSolarHeatLossCoefficient;
    D.SolarTankDirection = SolarTankDirections::id_SouthSolarTankDirection;
    D.SolarPannelPitch = SolarPannelPitchs::id_30SolarPannelPitch;
    D.SolarPannelsOvershading = kSolarOvershading;
    D.SolarTankVolume = kSolarStoreVolume;
    D.SolarPannelArea = kSolarCollectorArea;
}

void SetUpSolarStore(TSAP_V99_Dwelling& d, const TSAP_V98_DwellingInputs& Saved,
                     bool InCalculation) {
    const Source W = d.HotWaterSource;
    // Taken before any enlargement, so both tests below judge the original volume.
    const double volume = d.TankVolumeRealToUseInCalculation;
    bool mayEnlarge = true;
    bool integralVessel = false;
    if (InCalculation && d.getAB(BoolValue::HotWaterFromSecondMainSystem) &&
        d.getAB(BoolValue::TwoMainHeatingSystems) &&
        d.TankHeaterToUseInCalculation() == HotWaterHeatings::id_BoilerFeedz) {
        // The hot water comes from main system 2: a database heat pump's own vessel decides.
        TSAP_V99_Dwelling* second = SecondMainHeatingDwellingOf(d);
        d.ObjectToUseForHotwater = second;
        // The second dwelling and its heat pump record can both be null; the defaults then stand,
        // which allow enlargement and assume no integral vessel.
        if (second && second->isHeatPumpFromDatabase() && second->HeatPump2009) {
            // A vessel value of 1 still allows the enlargement but forces a separate solar
            // cylinder; 2 forbids the enlargement and forces the separate cylinder as well.
            if (second->HeatPump2009->HWVessel == 1)
                integralVessel = true;
            if (second->HeatPump2009->HWVessel == 2)
                mayEnlarge = false;
        }
    }
    // Stores already at or above kEnlargedStoreVolume keep their size, so this step never shrinks
    // one.
    if (SolarStoreMayBeEnlarged(W, volume) && volume < kEnlargedStoreVolume && mayEnlarge) {
        SetBothTankVolumes(d, kEnlargedStoreVolume);
        if (InCalculation && d.UseManuDeclaredHotWaterTankLossFactor) {
            const TSAP_V99_Dwelling& parent =
                d.ParentSAP_V99_Dwelling ? *d.ParentSAP_V99_Dwelling : d;
            d.ManuDeclaredHotWaterTankLossFactorUserEntered =
                ScaledLossFactor(parent.ManuDeclaredHotWaterTankLossFactorUserEntered,
                                 kEnlargedStoreVolume, parent.TankVolumeRealUserEntered);
        }
    }
    d.SeparateSolarCylinder = !SolarSharesStore(W, volume);
    if (InCalculation && (!mayEnlarge || integralVessel))
        d.SeparateSolarCylinder = true;
    // Has the last word, since it may undo both the enlargement and the choice of cylinder made
    // above.
    SolarStoreCases(d, Saved);
}

void PutBackSolarSystem(TSAP_V99_Dwelling& D, const SavedDwellingInputs& Saved) {
    PutBackSolarInputs(D, Saved.Inputs);
    // This coefficient lives among the worksheet values, not the plain inputs, so
    // PutBackSolarInputs cannot reach it.
    D.SetAR(RealValue::SolarSecondOrderLossCoefficient,
            Saved.Values.getAR(RealValue::SolarSecondOrderLossCoefficient));
}

void PutBackSolarInputs(TSAP_V98_Dwelling& D, const TSAP_V98_DwellingInputs& s) {
    D.SolarCollectorType = s.SolarCollectorType;
    D.SolarZeroLossEff = s.SolarZeroLossEff;
    D.SolarCollectorHeatLossCoef = s.SolarCollectorHeatLossCoef;
    D.SolarTankDirection = s.SolarTankDirection;
    D.SolarPannelPitch = s.SolarPannelPitch;
    D.SolarPannelsOvershading = s.SolarPannelsOvershading;
    D.SolarTankVolume = s.SolarTankVolume;
    // Set to 0 and not to the saved area, which takes the solar system out whatever was entered.
    D.SolarPannelArea = 0;
    D.SeparateSolarCylinder = s.SeparateSolarCylinder;
    D.SolarPoweredPump = s.SolarPoweredPump;
    // The entered volume goes into both fields, so the working volume follows it and not any
    // earlier working value.
    SetBothTankVolumes(D, s.TankVolumeRealUserEntered);
    D.ManuDeclaredHotWaterTankLossFactorToUseInCalculation =
        s.ManuDeclaredHotWaterTankLossFactorToUseInCalculation;
    D.ManuDeclaredHotWaterTankLossFactorUserEntered =
        s.ManuDeclaredHotWaterTankLossFactorUserEntered;
}

void SetStandardPhotovoltaics(TSAP_V98_Dwelling& D) {
    D.PVDirection = SolarTankDirections::id_SouthSolarTankDirection;
    D.PVPitch = SolarPannelPitchs::id_30SolarPannelPitch;
    D.PVOvershading = kPhotovoltaicsOvershading;
    D.PhotovoltaicsPeakkW = kPhotovoltaicsPeakkW;
}

void PutBackPhotovoltaics(TSAP_V98_Dwelling& D, const TSAP_V98_DwellingInputs& Saved) {
    // As with the solar area, zero removes the system, while direction, pitch and overshading
    // return to what was entered.
    D.PhotovoltaicsPeakkW = 0;
    D.PVDirection = Saved.PVDirection;
    D.PVPitch = Saved.PVPitch;
    D.PVOvershading = Saved.PVOvershading;
}

void SetWindTurbine(TSAP_V98_Dwelling& D, double AboveRidge, double RotorDiameter) {
    D.WindTurbines_NumberOfTurbines = 1;
    D.WindTurbines_m_TurbineAboveRidge = AboveRidge;
    D.WindTurbines_m_TurbineRotorDiameter = RotorDiameter;
}

void PutBackWindTurbine(TSAP_V98_Dwelling& D, const TSAP_V98_DwellingInputs& Saved) {
    // Zero turbines rather than the saved number; only the two dimensions come from Saved.
    D.WindTurbines_NumberOfTurbines = 0;
    D.WindTurbines_m_TurbineAboveRidge = Saved.WindTurbines_m_TurbineAboveRidge;
    D.WindTurbines_m_TurbineRotorDiameter = Saved.WindTurbines_m_TurbineRotorDiameter;
}

// T goes in as the running cost before the measures and comes out as the cost with the booked
// ones. Dwelling is left with the accepted measures in place; a caller wanting the original inputs
// back can use Saved.RestoreInto.
void RunEpcMeasures(TSAP_V99_Dwelling& Dwelling, EpcImprovementRuns& Runs,
                    const EpcImprovementVariant& Variant, const SavedDwellingInputs& Saved,
                    double& T) {
    MeasurePass(Dwelling, Runs, Variant, Saved, T).Run();
}
