#include "epc/content/EpcRecommendations.h"

#include "core/CoreGlobals.h"
#include "epc/content/EpcImprovements.h"
#include "sap2012/TSAP_V99_Dwelling.h"

namespace {

using Kind = V98SAPTypes;

// The measures as the worksheet's improvement sub-dwellings know them.
const EpcImprovementVariant kInCalculationVariant{QStringLiteral("$181,283"), QStringLiteral("V2"),
                                                  10, 4, true};

// Every run is a ratings-only run of S itself, at EPC prices for the EPC figures' dwelling.
class RecommendationRuns final : public EpcImprovementRuns {
public:
    explicit RecommendationRuns(TSAP_V99_Dwelling& S)
        : s(S), m_prices(S.V98SAPType == Kind::ImprovedEPCCostEmmAndPrimEnergy_V98SAPType),
          m_decided(m_prices && S.ParentSAP_V99_Dwelling
                        ? S.ParentSAP_V99_Dwelling->ImprovedDwellingSAP_V99_Dwelling.get()
                        : nullptr) {}

    void Run() { s.RecalcV99(false, m_prices, true, false, true, false, 0); }

    void ImprovementRun(const QString& Stage) override {
        (void)Stage;
        Run();
    }
    void CostRun(const QString& Stage) override { (void)Stage; }
    TSAP_V99_Dwelling& Results() override { return s; }
    // The EPC figures' dwelling recommends what the improved dwelling found useful.
    bool UsefulFromElsewhere(EpcMeasure Measure, bool& Useful) const override {
        if (!m_decided)
            return false;
        Useful = ResultsOf(*m_decided, Measure).Useful;
        return true;
    }

private:
    TSAP_V99_Dwelling& s;
    const bool m_prices;
    TSAP_V99_Dwelling* m_decided;
};

} // namespace

void CalcEPCRecommendations(TSAP_V99_Dwelling& S) {
    if (gCore.GlobalRunningAsMode == RunningAsModes::id_ComObject)
        return;
    RecommendationRuns runs(S);
    S.DynamicEPCRecord.NITypicalNewBuild = S.NITypicalNewBuild;
    ClearImprovementResults(S);
    StoreBaseFigures(S, S);

    const SuppressMessagesGuard quiet;
    runs.Run();
    double T = StoreCurrentCosts(S, S);
    RunEpcMeasures(S, runs, kInCalculationVariant, SavedDwellingInputs::Of(S), T);
    runs.Run();
}
