#include "epc/content/EpcDataV98.h"

#include "core/CoreGlobals.h"
#include "epc/content/EpcFeatureTableV98.h"
#include "epc/content/EpcImprovements.h"
#include "sap2005/TSAP_V98_Dwelling.h"
#include "sapmodel/lookups/SapDescriptiveLookups.h"

#include <array>
#include <cstddef>

namespace {

using Source = HotWaterSources;

// The SAP gain from which low-energy lighting is worth recommending (less the 0.005 tolerance);
// the others need kUsefulSapGain.
constexpr double kUsefulLightingGain = 0.45;
// The turbine tried (m above the ridge, rotor diameter).
constexpr double kTurbineAboveRidge = 2;
constexpr double kTurbineRotorDiameter = 1.75;

constexpr int kFeatureRows = 10;

struct RunFlags {
    bool First;
    bool PriceForEPC;
    bool SupressLELOverWrite;
};
// The arguments of RecalcV98, by EpcRunV98.
constexpr std::array<RunFlags, 3> kRunFlags{{
    {false, false, false},
    {false, false, true},
    {false, true, true},
}};

// The running cost of the measures' bookings: heating, lighting and hot water and the micro-CHP
// electricity sold back.
double CostOf(const TSAP_V98_Dwelling& D) {
    return D.AnnualHeatingCost + D.AnnualLightingCost + D.AnnualHotwaterCost +
           D.MicroCHPFuelSoldBackCostPerYear;
}

// The measures 101 to 104 on D, from the settings Saved, each kept when useful.
class MeasuresV98 {
public:
    MeasuresV98(TSAP_V98_Dwelling& D, const EpcRecalcV98& Recalc,
                const TSAP_V98_DwellingInputs& Saved)
        : d(D), m_recalc(Recalc), m_saved(Saved) {}

    void Run() {
        LowEnergyLighting();
        if (!IsHouseOrBungalow(d.HouseType))
            return;
        SolarWaterHeating();
        Photovoltaics();
        WindTurbine();
    }

private:
    void Recalc(EpcRunV98 Run) { m_recalc(d, Run); }

    void StoreImproved(EpcMeasure Measure) {
        const EpcMeasureResults results = ResultsOf(d, Measure);
        results.ImprovedSAPValue = d.getV98SAPvalue();
        results.ImprovedEIValue = d.getEIValue();
    }

    // The improved values of the measure from its run, and whether it adds Gain to Before.
    bool TryMeasure(EpcMeasure Measure, double Before, double Gain) {
        Recalc(EpcRunV98::Improvement);
        StoreImproved(Measure);
        return SapGainReaches(ResultsOf(d, Measure).ImprovedSAPValue, Before, Gain);
    }

    // The measure left out again: the improved values of the run without it.
    void OmitMeasure(EpcMeasure Measure) {
        Recalc(EpcRunV98::Improvement);
        StoreImproved(Measure);
    }

    void PotentialEnergyAndEmissions() {
        d.PotentailAnnualEnergyUse_101 = d.TotalPrimaryEnergyPerm2;
        d.PotentailCO2AnnualEmmisions_101 = d.TonnesOfCO2PerYear;
    }

    // 101: every fixed outlet low-energy.
    void LowEnergyLighting() {
        d.LowEnergyLightingFraction = 1;
        d.LEL_UsefullImprovement_101 =
            TryMeasure(EpcMeasure::LowEnergyLighting, d.BaseSAPValue, kUsefulLightingGain);
        PotentialEnergyAndEmissions();
        Recalc(EpcRunV98::Price);
        if (d.LEL_UsefullImprovement_101) {
            d.AnnualCostSaving_101 = d.AnnualTotalCostCurrent - CostOf(d);
            StorePotentialCosts(d, d);
            return;
        }
        d.LowEnergyLightingFraction = d.SavedLELPercent;
        Recalc(EpcRunV98::Improvement);
        PotentialEnergyAndEmissions();
        PotentialCostsAreCurrent(d);
        StoreImproved(EpcMeasure::LowEnergyLighting);
    }

    // The hot water store beside the standard solar system: a store that may be enlarged is made
    // 190 litres and shared unless the source needs a separate solar cylinder; a micro-CHP or
    // database heat pump without a store gets a separate cylinder and none of its own; a
    // community scheme's store outside the dwelling keeps its volume beside a separate cylinder.
    // The run takes its store from the entered volume, so both volumes are set.
    void SetUpSolarStore() {
        const Source W = d.HotWaterSource;
        const double saved = m_saved.TankVolumeRealToUseInCalculation;
        const double volume = d.TankVolumeRealToUseInCalculation;
        if (SolarStoreMayBeEnlarged(W, volume) && volume < kEnlargedStoreVolume)
            SetBothTankVolumes(d, kEnlargedStoreVolume);
        d.SeparateSolarCylinder = !SolarSharesStore(W, volume);
        d.SolarPoweredPump = false;
        if (W == Source::id_HotWaterFromMicroCHPOrDBHeatPump && saved == 0) {
            d.SeparateSolarCylinder = true;
            SetBothTankVolumes(d, 0);
        }
        if ((W == Source::id_HotWaterCommunityHeating && !d.ComunityHeatHotWaterCylInHousez) ||
            (W == Source::id_HotWaterCommunityDHWOnly &&
             !d.DHWOnlyComunityHeatHotWaterCylInHousez)) {
            SetBothTankVolumes(d, saved);
            d.SeparateSolarCylinder = true;
        }
    }

    // 102: the standard solar system with the store it needs.
    void SolarWaterHeating() {
        if (d.SolarPannelArea != 0) {
            d.ImprovedSAPValue_102 = d.ImprovedSAPValue_101;
            return;
        }
        SetStandardSolarSystem(d);
        SetUpSolarStore();
        d.SolarWaterHeatingUsefullImprovement_102 =
            TryMeasure(EpcMeasure::SolarWaterHeating, d.ImprovedSAPValue_101, kUsefulSapGain);
        Recalc(EpcRunV98::Price);
        if (d.SolarWaterHeatingUsefullImprovement_102) {
            d.AnnualCostSaving_102 = d.AnnualTotalCostCurrent - d.AnnualCostSaving_101 - CostOf(d);
            return;
        }
        PutBackSolarInputs(d, m_saved);
        OmitMeasure(EpcMeasure::SolarWaterHeating);
    }

    // 103: 2.5 kWp; the saving counts the photovoltaic electricity's value.
    void Photovoltaics() {
        if (d.PhotovoltaicsPeakkW != 0) {
            d.ImprovedSAPValue_103 = d.ImprovedSAPValue_102;
            return;
        }
        SetStandardPhotovoltaics(d);
        d.PhotovoltaicsUsefullImprovement_103 =
            TryMeasure(EpcMeasure::Photovoltaics, d.ImprovedSAPValue_102, kUsefulSapGain);
        Recalc(EpcRunV98::Price);
        if (d.PhotovoltaicsUsefullImprovement_103) {
            d.AnnualCostSaving_103 = d.AnnualTotalCostCurrent - d.AnnualCostSaving_101 -
                                     d.AnnualCostSaving_102 - CostOf(d) + d.PVCostSaved;
            return;
        }
        PutBackPhotovoltaics(d, m_saved);
        OmitMeasure(EpcMeasure::Photovoltaics);
    }

    // 104: one turbine; the saving counts the turbine's electricity and the photovoltaic
    // electricity's value again.
    void WindTurbine() {
        if (d.WindTurbines_NumberOfTurbines != 0) {
            d.ImprovedSAPValue_104 = d.ImprovedSAPValue_103;
            return;
        }
        SetWindTurbine(d, kTurbineAboveRidge, kTurbineRotorDiameter);
        d.WindTurbineUsefullImprovement_104 =
            TryMeasure(EpcMeasure::WindTurbine, d.ImprovedSAPValue_103, kUsefulSapGain);
        Recalc(EpcRunV98::Price);
        if (d.WindTurbineUsefullImprovement_104) {
            d.AnnualCostSaving_104 =
                d.AnnualTotalCostCurrent - d.AnnualCostSaving_101 - d.AnnualCostSaving_102 -
                (d.AnnualCostSaving_103 - d.PVCostSaved) - CostOf(d) + d.EWindCost;
            return;
        }
        PutBackWindTurbine(d, m_saved);
        OmitMeasure(EpcMeasure::WindTurbine);
    }

    TSAP_V98_Dwelling& d;
    const EpcRecalcV98& m_recalc;
    const TSAP_V98_DwellingInputs& m_saved;
};

} // namespace

void RecalcForEPCV98(TSAP_V98_Dwelling& D, EpcRunV98 Run) {
    const RunFlags& f = kRunFlags[static_cast<std::size_t>(Run)];
    D.RecalcV98(f.First, f.PriceForEPC, f.SupressLELOverWrite);
}

EpcDataV98Result FillEPCDataV98(TSAP_V98_Dwelling& D, const EpcRecalcV98& Recalc) {
    // 1. The inputs and the country as they are, put back on every way out; a Scottish dwelling
    // runs as one in England.
    RestoreSap2005InputsOnExit inputs(D);
    const Countries country = D.Country;
    if (country == Countries::id_Scotland)
        D.Country = Countries::id_England;
    Recalc(D, EpcRunV98::Plain);

    // 2. The current ratings.
    ClearMeasureFigures(D);
    D.BaseSAPValue = D.getV98SAPvalue();
    D.BaseEIValue = D.getEIValue();

    {
        const SuppressMessagesGuard quiet;
        // 3. The current costs at EPC prices.
        Recalc(D, EpcRunV98::Price);
        D.AnnualLightingCostCurrent = D.AnnualLightingCost;
        D.AnnualHeatingCostCurrent = D.AnnualHeatingCost;
        D.AnnualHotWaterCostCurrent = D.AnnualHotwaterCost;
        D.AnnualTotalCostCurrent = CostOf(D);

        // 4. to 6. The measures, from the settings as they are now.
        const TSAP_V98_DwellingInputs settings = D;
        D.SavedLELPercent = D.LowEnergyLightingFraction;
        MeasuresV98(D, Recalc, settings).Run();

        // 7. The settings again.
        static_cast<TSAP_V98_DwellingInputs&>(D) = settings;
        Recalc(D, EpcRunV98::Improvement);
    }

    // 8. to 11. The feature table and the low and zero carbon sources.
    FillEPCDescriptionTableV98(D, country);

    // 12. The record.
    CopyIntoEPCRecordV98(D, kFeatureRows);
    D.DynamicEPCRecord.NITypicalNewBuild = D.NITypicalNewBuild;

    // 13. The dwelling calculated for the current case in its own country, as the user entered it.
    Recalc(D, EpcRunV98::Plain);
    inputs.Restore();
    inputs.Keep();
    Recalc(D, EpcRunV98::Plain);
    return {D.HasSAPRating(), D.getNoSAPRatingReason()};
}

void CopyIntoEPCRecordV98(TSAP_V98_Dwelling& D, int Rows) {
    EPCRecord& e = D.DynamicEPCRecord;
    e.EPCHasHotWaterTank = D.EPCHasHotWaterTank;
    e.BuildingProjectStrs = D.BuildingProjectStrs;
    for (int row = 0; row < Rows; ++row) {
        const auto r = static_cast<std::size_t>(row);
        e.Page3TableCol2Strs[r] = D.Page3TableCol2Strs[row];
        e.Page3TableCol3Strs[r] = D.Page3TableCol3Strs[row];
        e.Page3TableCol4Strs[r] = D.Page3TableCol4Strs[row];
    }
    e.HouseType = D.HouseType;
    e.BuildingProjectDate = D.BuildingProjectDate;
    e.EPCReferenceNumber = D.EPCReferenceNumber;
    e.TotalFloorArea = D.TotalFloorArea;
    e.ImprovedSAPValue_101 = D.ImprovedSAPValue_101;
    e.ImprovedSAPValue_102 = D.ImprovedSAPValue_102;
    e.ImprovedSAPValue_103 = D.ImprovedSAPValue_103;
    e.ImprovedSAPValue_104 = D.ImprovedSAPValue_104;
    e.ImprovedEIValue_101 = D.ImprovedEIValue_101;
    e.ImprovedEIValue_102 = D.ImprovedEIValue_102;
    e.ImprovedEIValue_103 = D.ImprovedEIValue_103;
    e.ImprovedEIValue_104 = D.ImprovedEIValue_104;
    e.AnnualCostSaving_101 = D.AnnualCostSaving_101;
    e.AnnualCostSaving_102 = D.AnnualCostSaving_102;
    e.AnnualCostSaving_103 = D.AnnualCostSaving_103;
    e.AnnualCostSaving_104 = D.AnnualCostSaving_104;
    e.BaseSAPValue = D.BaseSAPValue;
    e.BaseEIValue = D.BaseEIValue;
    e.BaseTotalPrimaryEnergyPerm2 = D.BaseTotalPrimaryEnergyPerm2;
    e.BaseTonnesOfCO2PerYear = D.BaseTonnesOfCO2PerYear;
    e.PotentailCO2AnnualEmmisions_101 = D.PotentailCO2AnnualEmmisions_101;
    e.TonnesOfCO2PerYear = D.TonnesOfCO2PerYear;
    e.PotentailAnnualEnergyUse_101 = D.PotentailAnnualEnergyUse_101;
    e.TotalPrimaryEnergyPerm2 = D.TotalPrimaryEnergyPerm2;
    e.AnnualHeatingCostCurrent = D.AnnualHeatingCostCurrent;
    e.AnnualLightingCostCurrent = D.AnnualLightingCostCurrent;
    e.AnnualHotWaterCostCurrent = D.AnnualHotWaterCostCurrent;
    e.AnnualHeatingCostPotential_101 = D.AnnualHeatingCostPotential_101;
    e.AnnualLightingCostPotential_101 = D.AnnualLightingCostPotential_101;
    e.AnnualHotWaterCostPotential_101 = D.AnnualHotWaterCostPotential_101;
    e.LEL_UsefullImprovement_101 = D.LEL_UsefullImprovement_101;
    e.SolarWaterHeatingUsefullImprovement_102 = D.SolarWaterHeatingUsefullImprovement_102;
    e.PhotovoltaicsUsefullImprovement_103 = D.PhotovoltaicsUsefullImprovement_103;
    e.WindTurbineUsefullImprovement_104 = D.WindTurbineUsefullImprovement_104;
    e.PrimeHeatingGroup = D.PrimeHeatingGroup;
    e.CHPFuelName = D.CHPFuelName;
    e.PrimeFuelName = D.PrimeFuelName;
    e.SecondFuelName = D.SecondaryHeatingToUseInCalculation().FuelName;
    e.GlobalPrimeHeatingSystemGroupCode = D.GlobalPrimeHeatingSystem.GroupCode;
    e.GlobalPrimeHeatingSystemSubGroupCode = D.GlobalPrimeHeatingSystem.SubGroupCode;
    e.GlobalPrimeHeatingSystemSystemCode = D.GlobalPrimeHeatingSystem.SystemCode;
    e.SolarPannelArea = D.SolarPannelArea;
    e.PhotovoltaicsPeakkW = D.PhotovoltaicsPeakkW;
    e.WindTurbines_NumberOfTurbines = D.WindTurbines_NumberOfTurbines;
    e.SeparatedConservatoryWithFixedHeater = D.SeparatedConservatoryWithFixedHeater;
    e.DwellingHasFixedAirConditioning = D.DwellingHasFixedAirConditioning;
    e.IntSmokelessArea = D.IntSmokelessArea;
    e.zLowOrZeroCarbonEnergySources = D.zLowOrZeroCarbonEnergySources;
    e.EPCLanguage_id = D.EPCLanguage_id;
    e.EPCRecordAssessorCompanyRelatedPartDisclosure = D.ProjectAssessorCompanyRelatedPartDisclosure;
}

void ClearEPCRecord(EPCRecord Record) {
    // The record is the caller's copy: nothing here reaches the caller's record.
    (void)Record;
}
