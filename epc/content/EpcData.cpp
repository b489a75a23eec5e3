#include "epc/content/EpcData.h"

#include "core/CoreGlobals.h"
#include "core/seams/UserInteraction.h"
#include "epc/content/EpcDataV98.h"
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

// The record's copy of D's certificate content: that of a SAP 2005 dwelling, all twelve rows,
// with the indicative costs, the heat incentive figures, the CO2 per m2 and AirTested.
void CopyIntoEPCRecord(TSAP_V99_Dwelling& D) {
    CopyIntoEPCRecordV98(D, 12);
    EPCRecord& e = D.DynamicEPCRecord;
    e.IndicativeCost_101 = D.IndicativeCost_101;
    e.IndicativeCost_102 = D.IndicativeCost_102;
    e.IndicativeCost_103 = D.IndicativeCost_103;
    e.IndicativeCost_104 = D.IndicativeCost_104;
    e.RHI_SpaceHeating = D.RHI_SpaceHeating;
    e.RHI_WaterHeating = D.RHI_WaterHeating;
    e.BasekgOfCO2PerYearPerm2 = D.BasekgOfCO2PerYearPerm2;
    e.AirTested = D.AirTested;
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
