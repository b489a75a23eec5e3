#pragma once

#include "sapmodel/products/LineText.h"
#include "sapmodel/products/ProductIdentity.h"

#include <QString>
#include <vector>

// A heat pump of the SAP 2009 ($361,462) or SAP 2012 ($362,464) file. Keeps
// its table key and line and is rebuilt from them. Its line ends with a table
// of test results by air flow rate and plant size ratio, kept as text in
// PlantSizeData and read into the two-level lists below.
class THeatPump2009 : public TProductIdentity {
public:
    THeatPump2009() = default;
    THeatPump2009(const QString& Table, const QString& Line)
        : THeatPump2009(Table, ProductLine(Line)) {}
    THeatPump2009(const QString& Table, ProductLine Line);

    // The field (counted from 1) of a line of the table that holds Model.
    static int ModelField(const QString& Table);

    int Status = 0;
    LineText APMVersionNumber;
    LineText Manu;
    int DataQuality = 0;
    int Fuel = 0;
    int EmitterType = 0;
    int FlueType = 0;
    int HeatSource = 0;
    int ServiceProvision = 0;
    int HWVessel = 0;
    double VesselVolume = 0;
    double VesselHeatLoss = 0;
    double VesselHeatExchangerArea = 0;
    LineText EnergyEfficiencyClass;
    double zWaterHeatingEfficiency_Schedule2 = 0;
    double NetSpecificElectricityConsumed_Schedule2 = 0;
    double WaterHeatingEfficiency_Schedule3 = 0;
    double NetSpecificElectricityConsumed_Schedule3 = 0;
    LineText ControlCapabilities;
    int Reversible = 0;
    double EER = 0;
    double MaximumOutput = 0;
    LineText HeatingDuration;
    LineText MEV_or_MVHR_ProductIndex;
    int CompensatorEffect = 0;
    int SeparateCirculator = 0;
    int NumberOfAirFlowRates = 0;
    double Air_flow_rate_1 = 0;
    double Air_flow_rate_2 = 0;
    double Air_flow_rate_3 = 0;
    int Number_of_plant_size_ratios = 0;
    // The rest of the line after the number of plant size ratios.
    LineText PlantSizeData;

    // Test results at [f][n]: air flow rate f from 1 (a record with fewer than
    // two air flow rates has one block), plant size ratio n from 1 to
    // Number_of_plant_size_ratios. Index 0 of both levels is not used; empty
    // when the record has no plant size ratios.
    using Table2 = std::vector<std::vector<double>>;
    Table2 HeatPumpPlantSizeRations;
    Table2 HeatPumpSpaceHeatingEffs;
    Table2 HeatPumpNetSpecificEllecConsumedSpaceHeating;
    Table2 HeatPumpRunningHours;

    bool operator==(const THeatPump2009&) const = default;

    // Air flow rates and plant size ratios kept at most, whatever a malformed
    // line claims.
    static constexpr int MaxAirFlowRates = 16;
    static constexpr int MaxPlantSizeRatios = 256;

private:
    void readPlantSizeTable();
};
