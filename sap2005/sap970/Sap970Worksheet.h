#pragma once

#include "core/text/StringList.h"
#include "sapmodel/tables/HeatingControlsRecord.h"
#include "sapmodel/tables/HeatingSystemRecord.h"
#include "uvalue/engine/UvalueOptions.h"

#include <QString>

class TConstruction;
class TDwelling;

// The program-wide switches the SAP 9.70 worksheet reads, taken once at its entry.
struct Sap970Options {
    bool MainFormShown = false;    // the main window has been shown (no more automation start)
    bool SuppressMessages = false; // look-up messages are not shown
    UvalueOptions Uvalue;          // for recalculating linked constructions
    // The U-value constructions of the open project that elements link to; null for none.
    StringList<TConstruction>* Constructions = nullptr;

    static Sap970Options FromProgramState();
    bool operator==(const Sap970Options&) const = default;
};

// One run of the SAP 9.70 worksheet over one dwelling. Run() works through the worksheet in the
// order of its boxes: start, linked U-values, heating systems and controls, dimensions,
// ventilation, fabric heat loss, water heating, gains, the Irish Heat Energy Rating,
// temperatures and space heating, fuel and costs (individual or community heating), the SAP
// value, CO2 and the Carbon Index, and the building-regulation checks. It writes the dwelling's
// boxes and results, and the run problems (heating rows missing or not backed) that take away
// its SAP rating; what it substitutes for the run (the electric CPSU's secondary system) stays
// in the pass. Energies in GJ a year, prices in pounds per GJ.
class Sap970Worksheet {
public:
    Sap970Worksheet(TDwelling& Dwelling, const Sap970Options& Options);
    void Run(bool First);

private:
    bool Start(bool First);
    void RefreshLinkedUvalues();
    bool SetUpSystems();
    void Dimensions();
    void Ventilation();
    void IrishVentilation();
    void FabricHeatLoss();
    void WaterHeating();
    double PrimaryLoss() const;
    void StorageExceptions();
    void CombiKeepHot();
    void IrishPrimaryLoss();
    void WaterHeatingEnergy();
    void InternalGains();
    void SolarGains();
    void IrishHeatEnergyRating();
    void TemperaturesAndSpaceHeating();
    void FuelRequirements();
    void ElectricCpsu();
    void PumpsAndFans();
    void FuelCosts();
    void WaterHeatingCost();
    void StandingCharges();
    void CommunityHeating();
    void SapValue();
    void CarbonDioxide();
    void CommunityCarbonDioxideWithChp();
    void CarbonDioxideOfSystems();
    void Compliance();
    void ElementalAchieved();
    void ElementalRequired();
    void ExposedAreaAndAverageUvalue();
    void SolarAllowance();
    void RoofAndGroundFloorAreas();
    void BoilerAgainstFabric();
    void TargetUvalue();
    void ElementalFailure();
    void TargetAndCarbonIndexFailure();
    void ElementMaxima();
    bool CondensingBoilerFails();
    void OtherRequirements();

    // Records a run problem of the dwelling: it then has no SAP rating.
    void addProblem(const QString& What);
    // Inputs no real dwelling has (sap2005/worksheet/ImpossibleInputs.h): each a run problem.
    void RecordImpossibleInputs();
    // Every box and the SAP value that is not a finite number becomes 0, with a run problem
    // naming the first.
    void ReplaceNonFiniteResults();
    double price(int FuelCode) const;
    double charge(int FuelCode) const;
    double factor(int FuelCode) const;
    bool isCommunity() const;
    bool hasHotWaterStore() const;
    // The store heater the costs and the carbon dioxide calculate with: a storage combination
    // boiler's store is heated as a boiler feeds a cylinder (StoreHeaterInCalculation).
    HotWaterHeatings tankHeater() const;
    bool isHeatPump() const;
    bool isHeatPumpWaterHeater() const;
    bool olderRules() const;
    double groundFloorArea() const;

    TDwelling& d;
    const Sap970Options m_options;
    // The run's rows and working values.
    HeatingSystemRecord m_main;
    HeatingSystemRecord m_second;
    HeatingControlsRecord m_mainControls;
    HeatingControlsRecord m_secondControls;
    double m_E = 0;  // adjusted main efficiency, %
    double m_E2 = 0; // adjusted secondary efficiency, %
    double m_temperatureAdjustment = 0;
    int m_mainFuel = 0;        // SAP 9.70 codes; the main and CHP fuels read on-peak as off-peak
    int m_mainFuelAsNamed = 0; // the main fuel's code as named (an on-peak tariff stays on-peak)
    int m_secondFuel = 0;      // the entered secondary fuel, or the CPSU's 10-hour on-peak tariff
    bool m_secondGroup = false;
    bool m_electricCpsu = false;
    bool m_electricKeepHot = false;
    double m_keepHotElectricity = 0; // k of a declared-SEDBUK combi's electric keep-hot
};
