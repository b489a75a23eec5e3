/*
 * Turns one heat pump line into typed fields by reading it left to right, so the order of the
 * statements is the layout of the line. The table key decides whether the two extra 2012 fields
 * are taken on the way. The constructor then caps the number of plant size ratios, keeps the rest
 * of the line as text and, as its last step, unpacks that text into four parallel tables.
 */
#include "sapmodel/products/HeatPumpRecord.h"

#include "sapmodel/products/PcdbTableKeys.h"
#include "sapmodel/products/ProductLineReader.h"

#include <algorithm>
#include <cstddef>

namespace {
// The SAP 2012 format carries Status after ManuRef and ControlCapabilities.
bool isFormat2012(const QString& Table) {
    return Table == PcdbTable::T362_464;
}
} // namespace

// Must stay in step with the constructor's reads: Model is the seventh value read, or the eighth
// once Status comes before it.
int THeatPump2009::ModelField(const QString& Table) {
    // Index, ManuRef, [Status], Updated, APMVersionNumber, Manu, Brand, Model
    return isFormat2012(Table) ? 8 : 7;
}

THeatPump2009::THeatPump2009(const QString& Table, ProductLine Line) {
    TableStr = Table;
    const bool format2012 = isFormat2012(Table);
    // The reader works on the member, not the parameter: Line is moved from here, and text fields
    // are ranges into bytes that OriginalStr keeps alive.
    ProductLineReader r(OriginalStr = std::move(Line));
    Index = r.integer();
    ManuRef = r.integer();
    if (format2012)
        Status = r.integer();
    Updated = r.text();
    APMVersionNumber = r.text();
    Manu = r.text();
    Brand = r.text();
    Model = r.text();
    Quaifier = r.text();
    Firstyear = r.text();
    Lastyear = r.text();
    DataQuality = r.integer();
    Fuel = r.integer();
    EmitterType = r.integer();
    FlueType = r.integer();
    HeatSource = r.integer();
    ServiceProvision = r.integer();
    HWVessel = r.integer();
    VesselVolume = r.real();
    VesselHeatLoss = r.real();
    VesselHeatExchangerArea = r.real();
    EnergyEfficiencyClass = r.text();
    zWaterHeatingEfficiency_Schedule2 = r.real();
    NetSpecificElectricityConsumed_Schedule2 = r.real();
    WaterHeatingEfficiency_Schedule3 = r.real();
    NetSpecificElectricityConsumed_Schedule3 = r.real();
    // Read for a 2009 line, this would swallow Reversible and shift what follows.
    if (format2012)
        ControlCapabilities = r.text();
    Reversible = r.integer();
    EER = r.real();
    MaximumOutput = r.real();
    HeatingDuration = r.text();
    MEV_or_MVHR_ProductIndex = r.text();
    CompensatorEffect = r.integer();
    SeparateCirculator = r.integer();
    NumberOfAirFlowRates = r.integer();
    Air_flow_rate_1 = r.real();
    Air_flow_rate_2 = r.real();
    Air_flow_rate_3 = r.real();
    Number_of_plant_size_ratios = std::min(r.integer(), MaxPlantSizeRatios);
    PlantSizeData = r.rest();
    readPlantSizeTable();
}

void THeatPump2009::readPlantSizeTable() {
    if (Number_of_plant_size_ratios <= 0)
        return;
    // A count of 0 still reads one block.
    const int flows = std::clamp(NumberOfAirFlowRates, 1, MaxAirFlowRates);
    const auto rows = static_cast<std::size_t>(flows) + 1;
    const auto columns = static_cast<std::size_t>(Number_of_plant_size_ratios) + 1;
    for (Table2* table : {&HeatPumpPlantSizeRations, &HeatPumpSpaceHeatingEffs,
                          &HeatPumpNetSpecificEllecConsumedSpaceHeating, &HeatPumpRunningHours})
        table->assign(rows, std::vector<double>(columns, 0));
    // With 2 flows and 3 ratios, 24 values are read, four per cell with the ratio running fastest,
    // so [2][1] starts at the 13th.
    ProductLineReader r(PlantSizeData);
    for (std::size_t f = 1; f < rows; ++f) {
        for (std::size_t n = 1; n < columns; ++n) {
            HeatPumpPlantSizeRations[f][n] = r.real();
            HeatPumpSpaceHeatingEffs[f][n] = r.real();
            HeatPumpNetSpecificEllecConsumedSpaceHeating[f][n] = r.real();
            HeatPumpRunningHours[f][n] = r.real();
        }
    }
}
