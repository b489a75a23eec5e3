#pragma once

#include "core/text/StringList.h"
#include "sap2005/worksheet/Sap2005RunProblems.h"
#include "sap2012/worksheet/ComplianceChecks.h"
#include "sapmodel/SapEnumerations.h"
#include "uvalue/engine/UvalueOptions.h"

class TConstruction;
class TSAP_V99_Dwelling;
struct HeatSourceEmissionTotals;

// The caller's arguments of one SAP 2009/2012 worksheet run (RecalcV99), in its order.
struct Sap2012RunFlags {
    // Never stop early for want of a main heating system; every nested run passes it.
    bool First = false;
    // EPC fuel prices in every unit price look-up.
    bool PassedPriceForEPC = false;
    // Handed unchanged to every nested run.
    bool SupressLELOverWrite = false;
    // The regional climate, handed to every stage that reads the climate (the program-wide switch
    // is set from it at the end of the run).
    bool ForRHI = false;
    // No target or fabric-energy-efficiency dwelling and no closing stage.
    bool RatingsOnly = false;
    // Typical rather than reduced internal gains for kinds 0, 1, 3, 5 and 6.
    bool ForNIBenchmark = false;
    // Above 0 under 9.92: the emission factor of the main heating and water heating fuel.
    double PassedEmissionFactor = 0;
};

// The program-wide values a run reads, read once at the entry of the run that the caller
// started and handed to its nested runs.
struct Sap2012RunOptions {
    bool SuppressMessages = false;
    // The main window has finished its first showing.
    bool StartupComplete = false;
    // The settings of the U-value engine for the linked constructions.
    UvalueOptions Uvalue;
    // The U-value constructions of the open project that elements link to; null for none.
    StringList<TConstruction>* Constructions = nullptr;
    // The program runs as the automation object: the heat-demand and EPC-figure sub-dwellings are
    // not run.
    bool AutomationObject = false;

    static Sap2012RunOptions FromProgramState();
};

// One run of the SAP 2009/2012 worksheet (versions 9.90, 9.91 and 9.92) over one dwelling: Run()
// goes through the worksheet's stages in their order and leaves every result in the dwelling. A
// run depends only on the dwelling with its sub-dwellings, the product database, the options and
// the open project's U-value constructions; it reaches other dwellings through the dwelling's
// own sub-dwelling and parent links (sap2012/DwellingResolution.h), never through the project
// tree's selection. Problems found are added to Problems, the list of the dwelling that started
// the run.
class Sap2012Worksheet {
public:
    Sap2012Worksheet(TSAP_V99_Dwelling& Dwelling, const Sap2012RunFlags& Flags,
                     const Sap2012RunOptions& Options, RunProblems& Problems);

    void Run();

private:
    bool isKind(V98SAPTypes Kind) const;
    int version() const;
    void addProblem(const QString& What);
    // A gap in the program's own data (a fuel without a price, a product of the notional dwelling
    // not loaded, a postcode without climate data), which the input checks list by its subject.
    void addDataProblem(RunProblemSubject Subject, const QString& Name, int Number,
                        const QString& What);
    // Runs the worksheet on Sub with Flags, its problems added to this run's list and kept as
    // Sub's own.
    void RunSubDwelling(TSAP_V99_Dwelling& Sub, const Sap2012RunFlags& Flags);

    // ---- The frame (Sap2012Worksheet.cpp) ----
    void WorkingCopies();          // 1
    void PostcodeClimate();        // 2
    void StartValues();            // 3
    void SecondMainSystemPreRun(); // 4
    void Resets();                 // 5
    void RebuildLists();           // 6
    void SetLimitingUvalues();     // 7
    // Stage 24's end: the limits and the regional-climate switch become program-wide.
    void PublishProgramWideValues() const;
    void CopyToSubDwellings(); // 8
    bool StopsEarly() const;   // 10
    void HotWaterDwellings();  // 15
    void Tail();               // 24
    // Inputs no real dwelling has (sap2005/worksheet/ImpossibleInputs.h), after the dimensions of
    // the actual and standard-case dwellings: each a run problem.
    void RecordImpossibleInputs();
    // Every box or monthly value, the SAP value, DER and environmental impact value that is not
    // a finite number becomes 0, with a run problem naming the first.
    void ReplaceNonFiniteResults();

    // ---- Heating-system preparation (HeatingSystemPreparation.cpp), stage 11 ----
    void PrepareHeatingSystems();
    void FuelIds();
    void HeatingControls();
    void BoilerEfficiencies();
    void SecondaryFraction();
    void DeclaredRoomHeaterSEDBUK();
    void Emitters();
    void FabricEnergyEfficiencyKinds();
    bool MainBoilerFromSEDBUK2009() const;
    void SEDBUK2009Offsets();
    void DatabaseHeatPumpStore();
    void DatabaseStorageCombiStore();
    void SecondMainSystemHotWater();
    void FlueGasHeatRecoveryStore();
    void MicroCHPStore();
    void DeclaredLossFactor();
    void StoreHeatingResults();
    void ScottishPackage();
    void CombinedEfficiencies();

    // ---- Stages filled by their own groups ----
    void MechanicalVentilationDefaults(); // 9
    void LinkedUvalues();                 // 9
    void ElementAndGlazingSummaries();    // 9
    void GlazingSummaries();
    void Dimensions();  // 12
    void Ventilation(); // 13
    void WindSpeeds();
    double HeatRecoveryEfficiency() const;
    void AppendixQAirChangeRates();
    void MechanicalVentilationChecklist();
    void FabricHeatLoss();             // 14
    void OccupancyAndHotWaterDemand(); // 15
    void HeatPumpsAndMicroCHP();       // 16
    void DatabaseHeatPump();
    void DatabaseMicroCHP();
    void WaterHeating(); // 17
    void CommunityAssumedCylinder();
    bool HasHotWaterStore() const;
    bool HasFlueGasHeatRecovery() const;
    void StorageLoss();
    void PrimaryLoss();
    bool IsSummerImmersionMonth(int Month) const;
    void GainsAndMeanInternalTemperature(); // 18
    bool HasReducedGains() const;
    double LightingAndApplianceGains();
    double SecondMainSystemPumpGains() const;
    void InternalAndSolarGains(double FanGains);
    double DayWeightedTemperature(int Month, double Weekday, double Weekend, double Th) const;
    double MicroCogenHeatingTemperature(double HLP) const;
    void MeanInternalTemperature();
    void SpaceHeatingAndCooling();     // 19
    void EnergyRequirements();         // 20
    void PumpsFansAndGeneration();     // 20
    void FuelCostsAndRating();         // 20
    void EmissionsAndPrimaryEnergy();  // 21
    void ComplianceChecks();           // 22
    void NotionalAndSubDwellingRuns(); // 23
    void ClosingStage();               // 24

    // ---- Space heating and cooling requirement (SpaceHeatingAndCooling.cpp), stage 19 ----
    void RangeCookerFactor();
    void SpaceHeatingRequirement();
    void SummerHeatingRequirement();
    void SpaceCoolingRequirement();

    // ---- Energy requirements (EnergyRequirements.cpp, CommunityHeatingEnergy.cpp,
    // IndividualHeatingEnergy.cpp), stage 20 ----
    void CommunitySchemeFactors();
    void DHWOnlySchemeEnergies();
    void CoolingElectricity();
    void CommunityHeatingEnergies();
    void CommunityDeliveredEnergy();
    void IndividualHeatingFractions();
    void DatabaseMicroCHPOrHeatPump();
    void IndividualHeatingEfficiencies();
    void WaterHeaterEfficiency();
    void IndividualHeatingEnergies();
    void ElectricCPSUSplit();
    void IndividualAnnualTotals();
    // (238) or (338), after the pump, fan and generation figures.
    void DeliveredEnergyTotal();

    // ---- Pumps, fans and generation (PumpsFansAndGeneration.cpp), stage 20 ----
    void PhotovoltaicRadiation();
    void WindTurbines();
    void VentilationAndSolarPumps();
    void HeatingPumpsAndFans();
    void PhotovoltaicGeneration();
    void MicroHydro();
    void MicroCHPElectricity();

    // ---- Fuel costs and the SAP rating (FuelCostsAndRating.cpp), stage 20 ----
    // The version the prices are asked with: a 9.91 dwelling is priced as a 9.90 one.
    int priceVersion() const;
    // The unit price P(Fuel), p/kWh, of the run's price source; a price the source cannot give
    // (-1) is kept, and recorded as a problem.
    double price(V98FuelIDs Fuel);
    // The price of a fuel-table position (BlendedFuelPriceV99), recorded likewise.
    double blendedPrice(int Position);
    // Asks the prices of the fuels the heat sources are priced at, so that a missing one is
    // recorded.
    void CheckHeatSourcePrices(const StringList<>& Sources);
    // The standing charge of a fuel, pounds a year, recorded likewise.
    double standingCharge(V98FuelIDs Fuel);
    double WaterOnlySchemeWaterCost() const;
    // Records that the price source gave no price (What: "price" or "standing charge") for the
    // fuel of that id and name, once a run.
    void recordMissingPrice(int FuelId, const QString& Name, const QString& What);
    void ElectricityTariff();
    void CommunityHeatingCosts();
    void IndividualHeatingCosts();
    void SpaceHeatingCosts();
    double OffPeakHighRateFraction() const;
    double SecondaryHeatingPrice();
    void WaterHeatingCosts();
    void PumpFanAndLightingCosts();
    void AppendixQCosts();
    void StandingCharges();
    void IndividualTotals();
    void SapRating();

    // ---- Emissions, primary energy and environmental impact (EmissionsAndPrimaryEnergy.cpp),
    // stage 21 ----
    // The emission (EF) and primary energy (PEF) factors of a fuel for this run's country, kind
    // and version.
    double EmissionFactor(V98FuelIDs Fuel) const;
    double PrimaryFactor(V98FuelIDs Fuel) const;
    // Slots 0 to 2 and boxes (261) to (265) of individual heating; returns the primary energy of
    // main system 2.
    double IndividualHeatingEmissions();
    // The fuel of the water heating factors of slot 2 (unidentified: factors 0).
    V98FuelIDs WaterHeatingFuel() const;
    // The electricity tariff's on-peak fuel as the tariff stage works it out, but with "Default"
    // read from the main fuel as it is named now: a community scheme's heat sources may have
    // renamed it since.
    V98FuelIDs ElectricityTariffOfNamedMainFuel() const;
    // The community section (372) to (376) with the main fuel (PrimeFuelNameSetByRun)
    // named after the heat sources;
    // returns the primary energies of (373), (374) and of all the community heating, (376) with
    // a hot-water-only scheme beside the main one.
    struct CommunityPrimaryEnergy {
        double SpaceAndWater = 0;
        double Secondary = 0;
        double Total = 0;
        // kg/year of a hot-water-only scheme beside a community space heating scheme, which
        // count in (272) but not in (373) and (376).
        double WaterSchemeEmissions = 0;
    };
    CommunityPrimaryEnergy CommunityHeatingEmissions();
    HeatSourceEmissionTotals WaterOnlySchemeEmissions();
    CommunityPrimaryEnergy WaterOnlySchemeOfIndividualHeating();
    void NameCommunityMainFuel();
    // (274), the environmental impact value, from (272).
    void EnvironmentalImpact();

    // ---- The notional dwelling and the target fabric energy efficiency (NotionalDwelling.cpp),
    // stage 23 ----
    // Every run: the Northern Ireland typical new build figure. An actual dwelling: the notional
    // dwelling set up and run unless RatingsOnly (TER, Northern Ireland benchmark, Scottish
    // packages), then the target fabric energy efficiency.
    void NotionalDwellingRuns();
    void TypicalNewBuildRating();
    // A nested run of the notional dwelling: First, the caller's prices, LEL and RHI flags, not
    // for the ratings only or the benchmark, with that emission factor.
    Sap2012RunFlags NotionalRunFlags(double EmissionFactor) const;
    // Runs the notional dwelling and takes its lighting, heating and pumps-and-fans emissions as
    // the target figures of this dwelling and of the notional dwelling itself.
    void RunNotional(TSAP_V99_Dwelling& Notional, const Sap2012RunFlags& Flags);
    // A product of the notional dwelling missing from the loaded product database.
    void addNotionalProductMissing(int Index, const QString& Product);
    // The heating of a fuel class; a database boiler missing from the loaded database is a
    // problem of the run.
    void NotionalHeating(int FuelClass, TSAP_V99_Dwelling& Notional);
    // The Scottish notional WWHRS systems A and B; a missing record is a problem of the run.
    void ScottishNotionalWWHRS(TSAP_V99_Dwelling& Notional);
    // From SAP 2012: the notional photovoltaics cleared, then sized unless the unmodified
    // package is electricity or biomass.
    void ScottishNotionalPV(int UnmodifiedPackage);
    void NorthernIrelandBenchmark(TSAP_V99_Dwelling& Notional);
    void ScottishTwoMainSystemsTarget(TSAP_V99_Dwelling& Notional);
    void ScottishCommunityTarget(TSAP_V99_Dwelling& Notional);
    void TargetFabricEnergyEfficiency(const TSAP_V99_Dwelling& Notional);

    // Tests run single stages on dwellings whose inputs they set themselves.
    friend struct Sap2012WorksheetTestAccess;

    // ---- Sub-dwelling runs (SubDwellingRuns.cpp), the rest of stage 23 ----
    void SubDwellingRuns();
    // The arguments of a sub-dwelling run: First, the caller's SupressLELOverWrite and ForRHI,
    // PriceForEPC, everything else false or 0.
    Sap2012RunFlags SubDwellingFlags(bool PriceForEPC) const;
    void HeatDemandRun();
    void RatingsRun();
    // Returns whether the restored community emissions of 9.92 also went to the ratings and the
    // EPC-cost dwellings, so the improved EPC-cost dwelling takes them too.
    bool FabricRun();
    void ImprovedRuns(bool RestoredEmissionsEI);
    // The environmental impact of Dwelling with the community scheme's negative space and water
    // heating emissions restored: SpaceAndWaterEmmsionBeforeZeroing becomes box (373) and is
    // added to (376) and (272); (273), TonnesOfCO2PerYear and kgOfCO2PerYearPerm2 follow, and
    // EIValue is the environmental impact of (272) over the floor area plus 45.
    static void CalcEIRating(TSAP_V99_Dwelling& Dwelling);

    // ---- Closing stage (ClosingStage.cpp), stage 24 ----
    // Boxes ZC1 to ZC8 (ZCBoxes[1] to [8]) and the four zero-carbon flags.
    void ZeroCarbonBoxes();
    // The Code for Sustainable Homes standard case and its emissions.
    void StandardCaseRun();
    // String values 14 and 15 and integer value 27.
    void CodeForSustainableHomesTexts();
    // The run stopped early (stage 10): the closing stage makes only the input checks.
    bool m_stoppedEarly = false;
    // The limiting U-values of stage 7.
    LimitingUvalues m_limits{};

    // ---- Input validation (sap2012/validation/), the last step of the closing stage ----
    // The input checks of the dwelling over the problems of this run and its nested runs; their
    // lines go to the program-wide anomaly list and to the dwelling's AnomalyLines.
    void InputValidation();

    TSAP_V99_Dwelling& d;
    const Sap2012RunFlags m_flags;
    const Sap2012RunOptions& m_options;
    RunProblems& m_problems;
    // Where this run's problems begin in m_problems (a nested run adds to its starter's list).
    const std::size_t m_firstProblem = m_problems.size();
};
