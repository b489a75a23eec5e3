// The frame of a SAP 2009/2012 worksheet run: its entry, the working copies, start values and
// resets, the program-wide limits, the nested run of main system 2, the early stop, the order of
// the stages and the tail.

#include "sap2012/worksheet/Sap2012Worksheet.h"

#include "sap2005/worksheet/ImpossibleInputs.h"
#include "sap2005/worksheet/SharedWorksheetSteps.h"
#include "sap2012/DwellingResolution.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/SapCountryLookups.h"
#include "sapmodel/SapModelGlobals.h"
#include "sapmodel/community/HeatSourceRows.h"
#include "sapmodel/tables/SapVersionSet.h"

#include <array>

namespace {

using Kind = V98SAPTypes;

// The separator of the rows of a stored list.
constexpr QChar kRowSeparator = QChar(0x00AC); // "¬"

// Rows of the stored text, each brought to the current layout by Upgrade, in order into List.
void RebuildList(StringList<>& List, const QString& Stored, QString (*Upgrade)(const QString&)) {
    List.clear();
    const QStringList rows = Stored.split(kRowSeparator, Qt::SkipEmptyParts);
    for (const QString& row : rows)
        List.add(Upgrade(row));
}

} // namespace

Sap2012Worksheet::Sap2012Worksheet(TSAP_V99_Dwelling& Dwelling, const Sap2012RunFlags& Flags,
                                   const Sap2012RunOptions& Options, RunProblems& Problems)
    : d(Dwelling), m_flags(Flags), m_options(Options), m_problems(Problems) {}

bool Sap2012Worksheet::isKind(V98SAPTypes Kind) const {
    return d.V98SAPType == Kind;
}

int Sap2012Worksheet::version() const {
    return d.getSAPVersion();
}

void Sap2012Worksheet::addProblem(const QString& What) {
    m_problems.push_back(RunProblem{d.V98SAPType, What});
}

void Sap2012Worksheet::addDataProblem(RunProblemSubject Subject, const QString& Name, int Number,
                                      const QString& What) {
    m_problems.push_back(RunProblem{d.V98SAPType, What, Subject, Name, Number});
}

void Sap2012Worksheet::RunSubDwelling(TSAP_V99_Dwelling& Sub, const Sap2012RunFlags& Flags) {
    const std::size_t first = m_problems.size();
    Sap2012Worksheet(Sub, Flags, m_options, m_problems).Run();
    Sub.LastRunProblems.assign(m_problems.begin() + static_cast<std::ptrdiff_t>(first),
                               m_problems.end());
}

void Sap2012Worksheet::Run() {
    WorkingCopies();
    PostcodeClimate();
    StartValues();
    SecondMainSystemPreRun();
    Resets();
    RebuildLists();
    SetLimitingUvalues();
    CopyToSubDwellings();
    MechanicalVentilationDefaults();
    LinkedUvalues();
    ElementAndGlazingSummaries();
    if (StopsEarly()) {
        m_stoppedEarly = true;
        addProblem(NoMainHeatingGroupText());
        Tail();
        ReplaceNonFiniteResults();
        PublishProgramWideValues();
        return;
    }
    PrepareHeatingSystems();
    Dimensions();
    RecordImpossibleInputs();
    Ventilation();
    FabricHeatLoss();
    HotWaterDwellings();
    OccupancyAndHotWaterDemand();
    HeatPumpsAndMicroCHP();
    WaterHeating();
    GainsAndMeanInternalTemperature();
    SpaceHeatingAndCooling();
    EnergyRequirements();
    PumpsFansAndGeneration();
    DeliveredEnergyTotal();
    FuelCostsAndRating();
    EmissionsAndPrimaryEnergy();
    ComplianceChecks();
    NotionalAndSubDwellingRuns();
    Tail();
    ReplaceNonFiniteResults();
    PublishProgramWideValues();
}

// Stage 1: the stages below may replace the store's volume, loss factor, insulation and place,
// the cylinder thermostat, the water timer and the pumps' place; the entered values stay.
void Sap2012Worksheet::WorkingCopies() {
    StartWorkingCopies(d);
}

// Stage 2: the heat demand and EPC-figure dwellings of SAP 2012 use the climate of the postcode.
void Sap2012Worksheet::PostcodeClimate() {
    if (!UsesPostcodeClimate(d.V98SAPType) || !IsSap2012OrLater(version()))
        return;
    const QString& postcode = d.BuildingProjectStrs[5];
    d.ATable171PostcodeRegion2012 = FindPostcodeRegion2012(postcode);
    // Without the row these figures are worked out at 0 degrees and without sun: they look valid
    // but are not.
    if (!d.ATable171PostcodeRegion2012)
        addDataProblem(RunProblemSubject::PostcodeWithoutClimate, postcode, 0,
                       QStringLiteral("no climate data for the postcode \"%1\"").arg(postcode));
}

// Stage 3.
void Sap2012Worksheet::StartValues() {
    d.CSHStandardCaseCO2Emmisions = 0;
    d.CSHActualCaseCO2Emmisions = 0;
    d.zLowOrZeroCarbonEnergySources.clear();
    d.SeparateDHWTestsStr.clear();
    d.SecondMainHeatingSystemHeatsMostOfHouse = false;
    d.SetAS(StringValue::CSHReductionText, QString());
    d.SetAS(StringValue::CSHLevelText, QString());
    d.SetAI(IntValue::CSHLevel, -1);
    if (d.HotWaterSource == HotWaterSources::id_HotWaterCombiBoiler)
        d.zCylinderStatToUseInCalculation = true;
    if (d.isHeatPumpFromDatabase() && d.HeatPump2009 && d.HeatPump2009->HWVessel == 1 &&
        d.HotWaterSource == HotWaterSources::id_HotWaterFromMicroCHPOrDBHeatPump) {
        d.zCylinderStatToUseInCalculation = true;
        d.SeperateTimerForDHWToUseInCalculation = true;
    }
}

// Stage 4: main system 2 of an actual dwelling is calculated first; the later stages read its
// heating system, pump gains and control type.
void Sap2012Worksheet::SecondMainSystemPreRun() {
    if (!isKind(Kind::ActualDER_V98SAPTypes) || !d.SecondMainHeatingSAP_V99_Dwelling)
        return;
    TSAP_V99_Dwelling& second = *d.SecondMainHeatingSAP_V99_Dwelling;
    second.SetAI(IntValue::SAPVersion, version());
    Sap2012RunFlags flags = m_flags;
    flags.First = true;
    flags.ForNIBenchmark = false;
    flags.PassedEmissionFactor = 0;
    RunSubDwelling(second, flags);
}

// Stage 5: every result a run writes starts from zero, so a run depends only on its inputs.
void Sap2012Worksheet::Resets() {
    d.OverheatingBuildingRegionzToUseInCalculation = d.LocationInCountry;
    d.NeedsRecalc = false;
    ClearWorksheetResults(d);

    // What the SAP 2009/2012 run adds to the SAP 2005 results: the monthly arrays, the totals
    // kept before the zero-carbon adjustments, the heating-system working values.
    static_cast<Sap2012WorksheetState&>(d) = Sap2012WorksheetState{};
    static_cast<SapRunFuels&>(d) = SapRunFuels{};

    d.NI_Es = d.NI_Ew = d.NI_Epf = d.NI_El = d.NI_Csandw = d.NI_Cl = 0;
    d.NITypicalNewBuild = 0;
    d.FractionHeatFromCHP = 0;
    d.FractionHeatFromCHP_DHW = 0;
    d.HeatPumpSupplyingAllHotWater = false;
    d.HeatPumpUnitPrice = 0;
    d.DHWOnlyComunityHeatDistLoss = 0;
    d.UseSecondCommunityBoiler = false;
    d.ChecklistLELFail = d.LowEnergyLightingFraction < 0.75;
    d.ChecklistPrimaryHeatingSystemAssessed = true;
    d.ChecklistSecondaryHeatingSystemAssessed = true;
    d.SetAR(RealValue::PV2AnnualSolarRadiation, 0);
    d.SetAR(RealValue::PV2OvershadingFactor, 0);
    d.SetAR(RealValue::PV3AnnualSolarRadiation, 0);
    d.SetAR(RealValue::PV3OvershadingFactor, 0);
    d.WaterEffIncreasedByTable4c = false;
    d.IncrementControlStar = false;
    if (!d.getAB(BoolValue::TwoMainHeatingSystems))
        d.SetAR(RealValue::MainSystem1Fraction, 1);

    // The generation, micro-CHP and cost results that the SAP 2005 clearing leaves.
    for (double* value : {&d.EWindPrice,
                          &d.UnitCostOfHydroElectric,
                          &d.MechVentFanEnergyCost,
                          &d.MicroCHPFuelSoldBack,
                          &d.MicroCHPFuelSoldBackUnitCost,
                          &d.MicroCHPFuelSoldBackCostPerYear,
                          &d.MicroCHPFuelSoldBackEmm,
                          &d.MicroCHPFuelSoldBackEmmPerYear,
                          &d.MicroCHPFuelSoldBackPrime,
                          &d.MicroCHPFuelSoldBackPrimePerYear,
                          &d.microCHRWinterWaterHeatingFuel,
                          &d.microCHRSummerWaterHeatingFuel,
                          &d.microCHRWinterWaterHeatingFuelCost,
                          &d.microCHRSummerWaterHeatingFuelCost,
                          &d.WaterHeatingFuelBoiler,
                          &d.WaterHeatingFuelImmersion,
                          &d.WaterHeatingCostBoiler,
                          &d.WaterHeatingCostImmersion,
                          &d.WaterHeatingUnitCostBoiler,
                          &d.WaterHeatingUnitCostImmersion,
                          &d.AnnualHeatingCost,
                          &d.AnnualHotwaterCost,
                          &d.AnnualLightingCost,
                          &d.ActualSAP})
        *value = 0;
}

// Stage 6: the lists of the Appendix Q features and of the community heat sources, from their
// stored texts, each row in the current layout.
void Sap2012Worksheet::RebuildLists() {
    d.AdditionalStandingChargesCollection.clear();
    RebuildList(d.AppendixQCollection, d.getAS(StringValue::AppendixQRows), UpgradeAltTechRow);
    RebuildList(d.CommunityHeatingHeatSourceCollection, d.getAS(StringValue::HeatNetworkSources),
                UpgradeHeatSourceRow);
    RebuildList(d.DHWOnlyCommunityHeatingHeatSourceCollection,
                d.getAS(StringValue::DHWOnlyHeatNetworkSources), UpgradeHeatSourceRow);
}

// Stage 7: the run's limits for its country and version, read by the compliance checks (stage 22).
void Sap2012Worksheet::SetLimitingUvalues() {
    m_limits = LimitingUvaluesV99(d.Country, version());
}

// The program-wide copies of the run's limiting U-values and regional-climate switch, which the
// checklists and reports read after the run. Every run sets all of them, so none is left from
// the dwelling calculated before; a nested run publishes its own and its starter's follow.
void Sap2012Worksheet::PublishProgramWideValues() const {
    gSapModel.GlobalAverageWallUvalueLimit = m_limits.Wall;
    gSapModel.GlobalAverageRoofUvalueLimit = m_limits.Roof;
    gSapModel.GlobalAverageFloorUvalueLimit = m_limits.Floor;
    gSapModel.GlobalAverageWindowUvalueLimit = m_limits.Window;
    gSapModel.CurtainWallUvalueLimit = m_limits.CurtainWall;
    gSapModel.CurtainWallHighestUvalueLimit = m_limits.SingleCurtainWall;
    gSapModel.GlobalRegionalClimate = m_flags.ForRHI;
}

// Stage 8.
void Sap2012Worksheet::CopyToSubDwellings() {
    if (!isKind(Kind::ActualDER_V98SAPTypes))
        return;
    for (int kind = 1; kind <= 10; ++kind)
        if (TSAP_V99_Dwelling* sub = d.SubDwelling(kind))
            sub->SAP_981 = d.SAP_981;
    if (d.TargetSAP_V99_Dwelling2)
        d.TargetSAP_V99_Dwelling2->SetSAPVersion(version());
}

// Stage 9, before the summaries that read the element U-values, so that they and the compliance
// checks see this run's U-values rather than those of the run before. Only the actual dwelling of
// a run that goes on takes the linked constructions' U-values.
void Sap2012Worksheet::LinkedUvalues() {
    if (isKind(Kind::ActualDER_V98SAPTypes) && !StopsEarly())
        RefreshLinkedUvalues(d, m_options.Constructions, m_options.Uvalue);
}

bool Sap2012Worksheet::StopsEarly() const {
    return m_options.StartupComplete && !m_flags.First && !m_options.SuppressMessages &&
           isKind(Kind::ActualDER_V98SAPTypes) &&
           d.PrimeHeatingGroup == HeatingSystemGroups::id_UndefinedHeatingSystemGroup;
}

// Stage 15: the dwellings whose hot water and main system 2 the later stages calculate.
void Sap2012Worksheet::HotWaterDwellings() {
    TSAP_V99_Dwelling* second = SecondMainHeatingDwellingOf(d);
    d.SecondMainHeatingSystemObjectToUse = second;
    const bool fromSecondSystem = d.getAB(BoolValue::HotWaterFromSecondMainSystem) &&
                                  d.getAB(BoolValue::TwoMainHeatingSystems) &&
                                  d.TankHeater == HotWaterHeatings::id_BoilerFeedz;
    d.ObjectToUseForHotwater = fromSecondSystem && second ? second : &d;
}

// Stage 24: reached by every run, an early stop included. No stage of this worksheet changes the
// secondary heating description, so there is none to restore.
void Sap2012Worksheet::Tail() {
    if ((isKind(Kind::ActualDER_V98SAPTypes) || isKind(Kind::StandardCase_V98SAPTypes)) &&
        !m_flags.RatingsOnly)
        ClosingStage();
}

// ---- Stages that their own groups fill ----

// Stage 23: the notional dwelling and the target fabric energy efficiency first; the other
// sub-dwellings read their TER and TFEE.
void Sap2012Worksheet::NotionalAndSubDwellingRuns() {
    NotionalDwellingRuns();
    SubDwellingRuns();
}
