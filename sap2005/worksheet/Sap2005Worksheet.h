#pragma once

#include "core/text/StringList.h"
#include "sap2005/worksheet/Sap2005EnergyTerms.h"
#include "sap2005/worksheet/Sap2005RunProblems.h"
#include "sap2005/worksheet/Sap2005UvalueLimits.h"
#include "sapmodel/tables/HeatingControlsRecord.h"
#include "sapmodel/tables/HeatingSystemRecord.h"
#include "uvalue/engine/UvalueOptions.h"

class TConstruction;
class TSAP_V98_Dwelling;

// The caller's flags of one SAP 2005 worksheet run. First: no heating-system message (the
// sub-dwelling runs pass it). PriceForEPC: SAP 9.81 prices from the product database.
// SupressLELOverWrite: a Scottish actual dwelling keeps its own low-energy lighting fraction.
struct Sap2005RunFlags {
    bool First = false;
    bool PriceForEPC = false;
    bool SupressLELOverWrite = false;
};

// The program-wide values a run reads, read once at its entry.
struct Sap2005RunOptions {
    bool SuppressMessages = false;
    bool MainFormShown = false;
    // The settings of the U-value engine for the linked constructions.
    UvalueOptions Uvalue;
    // The U-value constructions of the open project that elements link to; null for none.
    StringList<TConstruction>* Constructions = nullptr;

    static Sap2005RunOptions FromProgramState();
};

// One run of the SAP 2005 worksheet (SAP 9.80 and 9.81) over one dwelling: Run() goes through
// the worksheet in its order and writes every box and result into the dwelling. A run depends
// only on the dwelling (with its sub-dwellings and parent), the options and the open project's
// U-value constructions, never on what is selected in the project tree. Problems found are added
// to Problems, the list of the dwelling that started the run.
class Sap2005Worksheet {
public:
    Sap2005Worksheet(TSAP_V98_Dwelling& Dwelling, Sap2005RunFlags Flags,
                     const Sap2005RunOptions& Options, RunProblems& Problems);

    void Run();

    // The summer overheating step: Tthreshold and the summer fields from the summer solar gains
    // of the openings, box 55, box 35, DwellingVolume and the region's summer temperature. Only
    // the worksheet's own stages call it, after the heat loss and gains of the same run. The
    // second form works the gains out with the dwelling's front facing Faces.
    void CalcSummerOverheating();
    void CalcSummerOverheating(Orientations Faces);

private:
    bool isActual() const;
    bool isSap981() const;
    void addProblem(const QString& What);

    // ---- The frame ----
    void ResetAtEntry();
    void ResetResults();
    // False, after the message, when the run must stop for want of a main heating system.
    bool HeatingSystemCheck();
    // Drops the Scottish panel heaters of the run and publishes the run's limiting U-values.
    void Exit();
    // Inputs no real dwelling has (ImpossibleInputs.h) of the actual dwelling: each a run problem.
    void RecordImpossibleInputs();
    // Every box, the SAP value, DER and environmental impact value that is not a finite number
    // becomes 0, with a run problem naming the first.
    void ReplaceNonFiniteResults();

    // ---- Fabric, dimensions, ventilation and heat loss ----
    void SpecificFanPowerAtEntry();
    void ElementSummaries();
    void OpeningSummaries();
    void RefreshLinkedUvalues();
    void Dimensions();
    void Ventilation();
    double EffectiveAirChangeRate();
    void HeatLosses();

    // Runs the worksheet on a sub-dwelling of this actual dwelling as the target and ratings
    // stage does: without messages (the look-up errors too: the problems list has them), with
    // this run's PriceForEPC, its problems added to this run's list and kept as the
    // sub-dwelling's own.
    void RunSubDwelling(TSAP_V98_Dwelling& Sub);

    // ---- Heating systems, water heating, gains and space heating ----
    // False, after its message, when the heating rows do not allow a rating of this version.
    bool HeatingControlsAndSystems();
    void LookUpControls();
    void LookUpSystems();
    bool HeatingRowsAllowRun();
    void SystemFields();
    void MicroChpInterpolation();
    void WaterHeating();
    void StorageLoss(bool DeclaredLoss);
    double PrimaryCircuitLoss() const;
    void HotWaterSeasonSplits();
    void GainsTemperaturesAndSpaceHeating();
    void LightingGains(bool ForDER);
    double SolarGains(bool ForDER) const;
    void MeanInternalTemperature();
    void SpaceHeatingRequirement();
    void IndividualHeatingEnergyAndCosts();
    void CommunityHeatingEnergyAndCosts();
    // The photovoltaic, wind turbine and special technology lines, run by both cost stages
    // after the heating and water costs.
    void Renewables();
    void RatingEmissionsAndPrimaryEnergy();
    void SummerOverheating();
    void ComplianceChecks();
    void TargetAndRatingsRuns();
    void ZeroCarbonTest();

    // ---- Rating, emissions and primary energy (RatingAndEmissions.cpp) ----
    // True when the main heating is a community scheme with CHP: its emissions are boxes 101 to
    // 120 and 146 to 171 of the CHP lines, and its DER is box 120 (else box 113).
    bool isCommunityWithChp() const;
    void SapRating();
    void IndividualSystemEmissions();
    void CommunityBoilerEmissions();
    // Boxes 146 to 153 and 177 to 183: the factors of hot water from a CHP scheme that supplies
    // only hot water.
    void HotWaterOnlyChpFactors();
    void CommonEmissionLines();
    void ChpEmissions();
    void NorthernIrelandAndEnvironmentalImpact();

    // Lets tests run single stages over inputs they put in place.
    friend struct Sap2005WorksheetStages;

    // ---- Fuel prices of the cost stages ----
    // price(id) in p/kWh: the SAP 9.80 or 9.81 price, or with PriceForEPC on a 9.81 dwelling the
    // product database's. Quantity is what the price multiplies: a price the tables do not hold
    // (-1) that meets a quantity would enter the costs as a negative price, so it is a problem
    // of the run, named after the fuel (GivenName, the dwelling's own name for it, when the
    // table does not know the fuel).
    double price(V98FuelIDs Fuel, double Quantity, const QString& GivenName = QString());
    // The standing charge (pounds a year) of a fuel, from the same source as its price.
    double standingCharge(V98FuelIDs Fuel, const QString& GivenName = QString());
    // Price as looked up; a missing one (below 0) with a quantity is recorded, once a run.
    double checkedPrice(double Price, double Quantity, V98FuelIDs Fuel, const QString& GivenName,
                        const char* What);

    // ---- Energy requirements and costs of individual systems ----
    void SecondaryFraction();
    void ElectricCpsu();
    void MicroChpFuelAndCosts();
    void SpaceHeatingFuel();
    void PumpsAndFans();
    void WaterHeatingEfficiency();
    void WaterHeatingFuel();
    void SpaceHeatingCosts();
    void WaterHeatingCosts();
    void OffPeakWaterHeatingCosts();
    void PumpsAndFansCost();
    void StandingCharges();
    void LightingCost();
    void TotalCosts();
    // ---- Renewables ----
    void PhotovoltaicRadiation();
    void WindTurbine();
    void PhotovoltaicOutputAndValue();
    void AlternativeTechnology();

    TSAP_V98_Dwelling& d;
    const Sap2005RunFlags m_flags;
    const Sap2005RunOptions& m_options;
    RunProblems& m_problems;
    // The limiting U-values of the dwelling's country, set at the entry and published at the exit.
    Sap2005UvalueLimits m_limits{};

    // ---- Working values of one run, set by the heating and water heating stages ----
    HeatingControlsRecord m_mainControls;
    HeatingControlsRecord m_secondControls;
    bool m_mainControlsFound = false;
    bool m_secondControlsFound = false;
    HeatingSystemRecord m_mainSystem;
    HeatingSystemRecord m_secondSystem;
    bool m_mainSystemFound = false;
    bool m_secondSystemFound = false;
    double m_mainSpaceAdjustment = 0;
    double m_mainWaterAdjustment = 0;
    double m_secondSpaceAdjustment = 0;
    // Percent: the main system's space efficiency after the look-up's multiplier and adjustment,
    // and the secondary system's after its adjustment.
    double m_mainSpaceEfficiency = 0;
    double m_secondSpaceEfficiency = 0;
    // The main controls' temperature adjustment (K), box 71.
    double m_controlTemperatureAdjustment = 0;
    // Litres a day.
    double m_dailyHotWaterUse = 0;

    // ---- Working values of the energy and cost stage of individual systems ----
    // The main system is an electric CPSU: its on-peak share is the secondary heating.
    bool m_electricCpsu = false;
    // Pumps of the main and the secondary system counted for box 145.
    int m_mainPumps = 0;
    int m_secondPumps = 0;

    // ---- Working values of the compliance checks and the target and ratings runs ----
    // The run put the Scottish default secondary heating in place of none.
    bool m_scottishSecondarySubstituted = false;
};
