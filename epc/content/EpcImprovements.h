#pragma once

#include "sap2005/TSAP_V98_DwellingInputs.h"
#include "sap2012/WorksheetValueStore.h"
#include "sapmodel/SapEnumerations.h"

#include <QString>

#include <array>

class TSAP_V98_Dwelling;
class TSAP_V99_Dwelling;

// The EPC improvement measures and what the places that try them share: FillEPCData (a SAP 2009
// dwelling, EpcData.h), the recommendations of the worksheet's improvement sub-dwellings
// (EpcRecommendations.h) and, for the standard systems, the saved inputs and the usefulness by
// SAP gain, FillEPCDataV98 (a SAP 2005 dwelling, EpcDataV98.h). The measures are tried in the
// order of their numbers, each on top of the useful ones before it.

enum class EpcMeasure {
    LowEnergyLighting = 101,
    SolarWaterHeating = 102,
    Photovoltaics = 103,
    WindTurbine = 104
};

inline constexpr std::array<EpcMeasure, 4> kEpcMeasures{
    EpcMeasure::LowEnergyLighting, EpcMeasure::SolarWaterHeating, EpcMeasure::Photovoltaics,
    EpcMeasure::WindTurbine};

// The SAP points a solar water heating system, a wind turbine or (SAP 2005) photovoltaics must
// add, and the volume (litres) of the hot water store enlarged for solar water heating.
inline constexpr double kUsefulSapGain = 0.95;
inline constexpr double kEnlargedStoreVolume = 190;

// ---- When a measure is worth recommending ----
// The measure raises the SAP value by Gain less the 0.005 tolerance or more.
bool SapGainReaches(double SapWith, double SapBefore, double Gain);
// Low-energy lighting: the dwelling had less than 75 % of it.
bool LowEnergyLightingUseful(double SavedLowEnergyFraction);
// Solar water heating: it raises the SAP value by more than 0.95 (beyond the 0.005 tolerance).
bool SolarWaterHeatingUseful(double SapWith, double SapBefore);
// Photovoltaics: the dwelling had less than 1 kWp.
bool PhotovoltaicsUseful(double SavedPeakkW);
// A wind turbine: the dwelling had none and it raises the SAP value by 0.95 less the 0.005
// tolerance or more.
bool WindTurbineUseful(double SapWith, double SapBefore, int SavedTurbines);

// The results of one measure on a dwelling.
struct EpcMeasureResults {
    double& ImprovedSAPValue;
    double& ImprovedEIValue;
    double& AnnualCostSaving;
    QString& IndicativeCost;
    bool& Useful;
};
EpcMeasureResults ResultsOf(TSAP_V98_Dwelling& Dwelling, EpcMeasure Measure);

// The three potential costs of measure 101: those of Costs's last run, or the current ones.
void StorePotentialCosts(TSAP_V98_Dwelling& Dwelling, const TSAP_V98_Dwelling& Costs);
void PotentialCostsAreCurrent(TSAP_V98_Dwelling& Dwelling);

// Sets to 0 or false the improved values, cost savings and useful flags of the four measures and
// the five potential figures of measure 101.
void ClearMeasureFigures(TSAP_V98_Dwelling& Dwelling);
// The same with the measures' indicative costs emptied and the renewable heat incentive figures
// 0.
void ClearImprovementResults(TSAP_V99_Dwelling& Dwelling);

// The dwelling's base figures from Ratings, the dwelling its runs leave the ratings in: the SAP
// and environmental impact values, primary energy per m2 and CO2 a year and per m2.
void StoreBaseFigures(TSAP_V99_Dwelling& Dwelling, TSAP_V99_Dwelling& Ratings);
// The dwelling's current lighting, heating and hot water costs and total (EPCTotalRunningCost)
// from Costs, the dwelling its last run at EPC prices left them in; returns the total.
double StoreCurrentCosts(TSAP_V99_Dwelling& Dwelling, const TSAP_V99_Dwelling& Costs);

// The annual running cost of the EPC: the lighting, heating and hot water costs and the micro-CHP
// fuel sold back of Costs, less the photovoltaic and wind savings of Dwelling, plus its space
// cooling cost (box 248).
double EPCTotalRunningCost(const TSAP_V99_Dwelling& Costs, const TSAP_V99_Dwelling& Dwelling);

// What the improvement runs change of a dwelling, as it stood before them: every input (the SAP
// 2005 inputs, the value store and the country).
struct SavedDwellingInputs {
    TSAP_V98_DwellingInputs Inputs;
    WorksheetValueStore Values;
    Countries Country = Countries::id_England;

    static SavedDwellingInputs Of(const TSAP_V99_Dwelling& Dwelling);
    void RestoreInto(TSAP_V99_Dwelling& Dwelling) const;
};

// The same of a SAP 2005 dwelling: its inputs and its country.
struct SavedSap2005Inputs {
    TSAP_V98_DwellingInputs Inputs;
    Countries Country = Countries::id_England;

    static SavedSap2005Inputs Of(const TSAP_V98_Dwelling& Dwelling);
    void RestoreInto(TSAP_V98_Dwelling& Dwelling) const;
};

// Puts the saved inputs back into the dwelling when it goes out of scope (an early return or an
// exception of a run included), unless Keep() was called after the last Restore().
template <class SavedInputs, class Dwelling> class BasicRestoreInputsOnExit {
public:
    explicit BasicRestoreInputsOnExit(Dwelling& D) : m_dwelling(D), m_saved(SavedInputs::Of(D)) {}
    ~BasicRestoreInputsOnExit() {
        if (!m_keep)
            Restore();
    }
    BasicRestoreInputsOnExit(const BasicRestoreInputsOnExit&) = delete;
    BasicRestoreInputsOnExit& operator=(const BasicRestoreInputsOnExit&) = delete;

    const SavedInputs& Saved() const { return m_saved; }
    void Restore() const { m_saved.RestoreInto(m_dwelling); }
    // The inputs are the saved ones again (Restore was called); nothing is put back on exit.
    void Keep() { m_keep = true; }

private:
    Dwelling& m_dwelling;
    SavedInputs m_saved;
    bool m_keep = false;
};
using RestoreInputsOnExit = BasicRestoreInputsOnExit<SavedDwellingInputs, TSAP_V99_Dwelling>;
using RestoreSap2005InputsOnExit = BasicRestoreInputsOnExit<SavedSap2005Inputs, TSAP_V98_Dwelling>;

// ---- The measures' systems ----
// The standard solar water heating system: evacuated tube, zero-loss efficiency 0.7, heat loss
// coefficient 1.8, facing south at 30 degrees, overshading 2, a 75 litre solar store and 3 m2.
void SetStandardSolarSystem(TSAP_V98_Dwelling& Dwelling);
// The hot water store beside a solar system may be enlarged to 190 litres: a tank, point of use
// heaters, community heating, a thermal store, micro-CHP or a database heat pump, community hot
// water only, or a multi-point heater with a store (StoreVolume, litres, above 0).
bool SolarStoreMayBeEnlarged(HotWaterSources Source, double StoreVolume);
// The solar system shares that store (no separate solar cylinder): a tank, community heating,
// micro-CHP or a database heat pump, or a multi-point heater with a store.
bool SolarSharesStore(HotWaterSources Source, double StoreVolume);
// Both the entered and the calculation's hot water store volume (litres).
void SetBothTankVolumes(TSAP_V98_Dwelling& Dwelling, double Litres);
// The hot water store beside the standard solar system, for a dwelling whose inputs were Saved:
// a store that may be enlarged is made 190 litres, and the solar system shares it or has a
// cylinder of its own by the hot water source; a community hot-water-only cylinder in the
// dwelling is shared, a micro-CHP or database heat pump store keeps its volume beside a separate
// cylinder (none without a store), a micro-CHP main heating shares a 190 litre store, a community
// scheme's store outside the dwelling and a boiler-fed tank of a heat pump keep theirs beside a
// separate cylinder, the solar pump is not solar powered, and a shared store's declared loss
// factor is scaled to its new volume. InCalculation (the recommendations of the improvement
// sub-dwellings): with the hot water from main system 2 through a boiler-fed tank, that system's
// dwelling heats the water (ObjectToUseForHotwater) and a database heat pump's separate vessel
// keeps the store's size, its own or integral vessel giving the solar system a separate cylinder.
void SetUpSolarStore(TSAP_V99_Dwelling& Dwelling, const TSAP_V98_DwellingInputs& Saved,
                     bool InCalculation);
// The solar system and hot water store as Saved had them, without solar water heating (area 0):
// the inputs of a SAP 2005 dwelling, and of a SAP 2009/2012 dwelling with its value store.
void PutBackSolarInputs(TSAP_V98_Dwelling& Dwelling, const TSAP_V98_DwellingInputs& Saved);
void PutBackSolarSystem(TSAP_V99_Dwelling& Dwelling, const SavedDwellingInputs& Saved);
// 2.5 kWp of photovoltaics facing south at 30 degrees, overshading 2.
void SetStandardPhotovoltaics(TSAP_V98_Dwelling& Dwelling);
void PutBackPhotovoltaics(TSAP_V98_Dwelling& Dwelling, const TSAP_V98_DwellingInputs& Saved);
// One turbine of that height above the ridge and rotor diameter (m).
void SetWindTurbine(TSAP_V98_Dwelling& Dwelling, double AboveRidge, double RotorDiameter);
void PutBackWindTurbine(TSAP_V98_Dwelling& Dwelling, const TSAP_V98_DwellingInputs& Saved);

// ---- The runs of the measures ----
// How the two places differ in running and booking the measures.
class EpcImprovementRuns {
public:
    virtual ~EpcImprovementRuns() = default;
    // Recalculates the dwelling as its settings now stand; Stage names the step for the progress.
    virtual void ImprovementRun(const QString& Stage) = 0;
    // Recalculates it for the costs of a measure at EPC prices (nothing where the improvement run
    // already gives them).
    virtual void CostRun(const QString& Stage) = 0;
    // The dwelling whose ratings, costs and emissions the runs leave.
    virtual TSAP_V99_Dwelling& Results() = 0;
    // The usefulness of a measure when another dwelling decided it; false to apply the rule.
    virtual bool UsefulFromElsewhere(EpcMeasure Measure, bool& Useful) const = 0;
};

// What differs in the measures themselves.
struct EpcImprovementVariant {
    // The cost table header and the code of the wind turbine handed to IndicativeCostText.
    QString CostTableHeader;
    QString WindTurbineCode;
    // The turbine tried (m above the ridge, rotor diameter).
    double TurbineAboveRidge = 0;
    double TurbineRotorDiameter = 0;
    // The recommendations of the worksheet's improvement sub-dwellings: the outlets with the
    // lighting, the solar system's second-order loss and shower code, the store kept for a heat
    // pump's own vessel, the solar runs made twice and the turbine only on open terrain.
    bool InCalculation = false;
};

// The four measures on Dwelling, run through Runs, each useful one booked against the running
// total T (the cost saving T minus the new total, then T the new total). Saved is the dwelling as
// it stood before (its settings are not put back here).
void RunEpcMeasures(TSAP_V99_Dwelling& Dwelling, EpcImprovementRuns& Runs,
                    const EpcImprovementVariant& Variant, const SavedDwellingInputs& Saved,
                    double& T);
