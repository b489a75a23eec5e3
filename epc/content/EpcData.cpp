#include "epc/content/EpcData.h"

#include "core/CoreGlobals.h"
#include "core/seams/UserInteraction.h"
#include "epc/content/EpcFeatureTable.h"
#include "epc/content/EpcImprovements.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/worksheet/Sap2012Worksheet.h"

#include <array>
#include <cstddef>
#include <stdexcept>

namespace {

// The recalculations of the EPC data.
enum class EpcRun { Ratings, Improvement, Price, RHI, Full };

// Their arguments, by EpcRun.
constexpr std::array<Sap2012RunFlags, 5> kEpcRunFlags{{
    {.RatingsOnly = true},
    {.SupressLELOverWrite = true, .RatingsOnly = true},
    {.PassedPriceForEPC = true, .SupressLELOverWrite = true, .RatingsOnly = true},
    {.SupressLELOverWrite = true, .ForRHI = true, .RatingsOnly = true},
    {},
}};

// The measures as a SAP 2009 dwelling's certificate knows them.
const EpcImprovementVariant kSap2009Variant{QStringLiteral("$181,281"), QStringLiteral("V"), 2, 2,
                                            false};

constexpr int kProgressSteps = 18;

void Recalc(TSAP_V99_Dwelling& D, EpcRun Run) {
    const Sap2012RunFlags& f = kEpcRunFlags[static_cast<std::size_t>(Run)];
    D.RecalcV99(f.First, f.PassedPriceForEPC, f.SupressLELOverWrite, f.ForRHI, f.RatingsOnly,
                f.ForNIBenchmark, f.PassedEmissionFactor);
}

TSAP_V99_Dwelling& RatingsOf(TSAP_V99_Dwelling& D) {
    if (!D.RattingsSAP_V99_Dwelling)
        throw std::logic_error("the EPC data needs an actual dwelling with its ratings dwelling");
    return *D.RattingsSAP_V99_Dwelling;
}

// The runs of the EPC data on D, each a named stage of the progress window; the ratings, costs
// and emissions are those of D's ratings sub-dwelling.
class EpcDataRuns final : public EpcImprovementRuns {
public:
    explicit EpcDataRuns(TSAP_V99_Dwelling& D) : d(D), m_progress(OpenProgress(QString())) {
        m_progress->setRange(0, kProgressSteps);
        m_progress->setPosition(0);
        m_progress->refresh();
    }

    void Stage(const QString& Text) {
        m_progress->setMessage(Text);
        m_progress->setPosition(++m_position);
        m_progress->refresh();
    }
    void Run(const QString& Text, EpcRun Run) {
        Stage(Text);
        Recalc(d, Run);
    }

    void ImprovementRun(const QString& Text) override { Run(Text, EpcRun::Improvement); }
    void CostRun(const QString& Text) override { Run(Text, EpcRun::Price); }
    TSAP_V99_Dwelling& Results() override { return RatingsOf(d); }
    bool UsefulFromElsewhere(EpcMeasure Measure, bool& Useful) const override {
        (void)Measure;
        (void)Useful;
        return false;
    }

private:
    TSAP_V99_Dwelling& d;
    std::unique_ptr<ProgressWindow> m_progress;
    int m_position = 0;
};

// The record's copy of D's certificate content, field by field.
void CopyIntoEPCRecord(TSAP_V99_Dwelling& D) {
    EPCRecord& e = D.DynamicEPCRecord;
    e.EPCHasHotWaterTank = D.EPCHasHotWaterTank;
    e.BuildingProjectStrs = D.BuildingProjectStrs;
    for (int row = 0; row < 12; ++row) {
        const auto r = static_cast<std::size_t>(row);
        e.Page3TableCol2Strs[r] = D.Page3TableCol2Strs[row];
        e.Page3TableCol3Strs[r] = D.Page3TableCol3Strs[row];
        e.Page3TableCol4Strs[r] = D.Page3TableCol4Strs[row];
    }
    e.HouseType = D.HouseType;
    e.BuildingProjectDate = D.BuildingProjectDate;
    e.EPCReferenceNumber = D.EPCReferenceNumber;
    e.TotalFloorArea = D.TotalFloorArea;
    e.AnnualCostSaving_101 = D.AnnualCostSaving_101;
    e.AnnualCostSaving_102 = D.AnnualCostSaving_102;
    e.AnnualCostSaving_103 = D.AnnualCostSaving_103;
    e.AnnualCostSaving_104 = D.AnnualCostSaving_104;
    e.ImprovedEIValue_101 = D.ImprovedEIValue_101;
    e.ImprovedEIValue_102 = D.ImprovedEIValue_102;
    e.ImprovedEIValue_103 = D.ImprovedEIValue_103;
    e.ImprovedEIValue_104 = D.ImprovedEIValue_104;
    e.ImprovedSAPValue_101 = D.ImprovedSAPValue_101;
    e.ImprovedSAPValue_102 = D.ImprovedSAPValue_102;
    e.ImprovedSAPValue_103 = D.ImprovedSAPValue_103;
    e.ImprovedSAPValue_104 = D.ImprovedSAPValue_104;
    e.IndicativeCost_101 = D.IndicativeCost_101;
    e.IndicativeCost_102 = D.IndicativeCost_102;
    e.IndicativeCost_103 = D.IndicativeCost_103;
    e.IndicativeCost_104 = D.IndicativeCost_104;
    e.RHI_SpaceHeating = D.RHI_SpaceHeating;
    e.RHI_WaterHeating = D.RHI_WaterHeating;
    e.BaseSAPValue = D.BaseSAPValue;
    e.BaseEIValue = D.BaseEIValue;
    e.BaseTotalPrimaryEnergyPerm2 = D.BaseTotalPrimaryEnergyPerm2;
    e.BaseTonnesOfCO2PerYear = D.BaseTonnesOfCO2PerYear;
    e.BasekgOfCO2PerYearPerm2 = D.BasekgOfCO2PerYearPerm2;
    e.PotentailCO2AnnualEmmisions_101 = D.PotentailCO2AnnualEmmisions_101;
    e.PotentailAnnualEnergyUse_101 = D.PotentailAnnualEnergyUse_101;
    e.AnnualHeatingCostPotential_101 = D.AnnualHeatingCostPotential_101;
    e.AnnualLightingCostPotential_101 = D.AnnualLightingCostPotential_101;
    e.AnnualHotWaterCostPotential_101 = D.AnnualHotWaterCostPotential_101;
    e.TonnesOfCO2PerYear = D.TonnesOfCO2PerYear;
    e.TotalPrimaryEnergyPerm2 = D.TotalPrimaryEnergyPerm2;
    e.AnnualHeatingCostCurrent = D.AnnualHeatingCostCurrent;
    e.AnnualLightingCostCurrent = D.AnnualLightingCostCurrent;
    e.AnnualHotWaterCostCurrent = D.AnnualHotWaterCostCurrent;
    e.LEL_UsefullImprovement_101 = D.LEL_UsefullImprovement_101;
    e.SolarWaterHeatingUsefullImprovement_102 = D.SolarWaterHeatingUsefullImprovement_102;
    e.PhotovoltaicsUsefullImprovement_103 = D.PhotovoltaicsUsefullImprovement_103;
    e.WindTurbineUsefullImprovement_104 = D.WindTurbineUsefullImprovement_104;
    e.PrimeHeatingGroup = D.PrimeHeatingGroup;
    e.CHPFuelName = D.CHPFuelName;
    e.PrimeFuelName = D.PrimeFuelName;
    e.SecondFuelName = D.SecondFuelName;
    e.GlobalPrimeHeatingSystemGroupCode = D.GlobalPrimeHeatingSystem.GroupCode;
    e.GlobalPrimeHeatingSystemSubGroupCode = D.GlobalPrimeHeatingSystem.SubGroupCode;
    e.GlobalPrimeHeatingSystemSystemCode = D.GlobalPrimeHeatingSystem.SystemCode;
    e.SolarPannelArea = D.SolarPannelArea;
    e.PhotovoltaicsPeakkW = D.PhotovoltaicsPeakkW;
    e.WindTurbines_NumberOfTurbines = D.WindTurbines_NumberOfTurbines;
    e.SeparatedConservatoryWithFixedHeater = D.SeparatedConservatoryWithFixedHeater;
    e.DwellingHasFixedAirConditioning = D.DwellingHasFixedAirConditioning;
    e.IntSmokelessArea = D.IntSmokelessArea;
    e.AirTested = D.AirTested;
    e.zLowOrZeroCarbonEnergySources = D.zLowOrZeroCarbonEnergySources;
    e.EPCLanguage_id = D.EPCLanguage_id;
    e.EPCRecordAssessorCompanyRelatedPartDisclosure = D.ProjectAssessorCompanyRelatedPartDisclosure;
}

} // namespace

void FillEPCData(TSAP_V99_Dwelling& D, bool KeepImprovedSettings) {
    (void)KeepImprovedSettings;
    EpcDataRuns runs(D);
    // The inputs and the country as they are, put back on every way out.
    D.DynamicEPCRecord.NITypicalNewBuild = D.NITypicalNewBuild;
    RestoreInputsOnExit inputs(D);

    // The current ratings.
    runs.Run(QStringLiteral("Initialization"), EpcRun::Ratings);
    ClearImprovementResults(D);
    StoreBaseFigures(D, RatingsOf(D));

    {
        const SuppressMessagesGuard quiet;
        // The current costs at EPC prices, the start of the running total.
        runs.Run(QStringLiteral("Current Costs"), EpcRun::Price);
        double T = StoreCurrentCosts(D, RatingsOf(D));
        // The measures, from the settings as they are now.
        RunEpcMeasures(D, runs, kSap2009Variant, SavedDwellingInputs::Of(D), T);
        // The user's settings again.
        inputs.Restore();
        runs.ImprovementRun(QStringLiteral("Resetting"));
    }

    // The heat demands for the renewable heat incentive, without solar water heating.
    double rhiSpaceHeating = 0;
    double rhiWaterHeating = 0;
    {
        const SuppressMessagesGuard quiet;
        runs.Stage(QStringLiteral("RHI"));
        D.SolarPannelArea = 0;
        Recalc(D, EpcRun::RHI);
        const TSAP_V99_Dwelling& r = RatingsOf(D);
        rhiSpaceHeating = r.Box[98];
        rhiWaterHeating =
            SumOfMonths(r.Monthly.Box64) + SumOfMonths(r.Monthly.Box64SummerImmersion);
        D.SolarPannelArea = inputs.Saved().Inputs.SolarPannelArea;
        runs.ImprovementRun(QStringLiteral("Resetting"));
    }
    // Every run of an actual dwelling writes the heat demand sub-dwelling's figures here: the
    // record takes those of the heat incentive run.
    D.RHI_SpaceHeating = rhiSpaceHeating;
    D.RHI_WaterHeating = rhiWaterHeating;

    // The feature table and the record.
    FillSap2009EPCDescriptionTable(D, RatingsOf(D));
    CopyIntoEPCRecord(D);

    // The dwelling calculated for the current case, as the user entered it.
    runs.Run(QStringLiteral("Transfering"), EpcRun::Ratings);
    inputs.Restore();
    inputs.Keep();
    Recalc(D, EpcRun::Full);
}
