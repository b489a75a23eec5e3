/*
 * Reads a heat pump's product tables at a plant size ratio and its hot water figures at a vessel
 * volume. HeatPumpValuesAtPSR checks that the tables cover the requested row and columns,
 * interpolates between the two columns and adds the figure from PlantSizeRatioTableValue, while
 * ScheduleValueForVessel supplies the hot water figures. Space heating values that cannot be read
 * keep their defaults.
 */
#include "sapmodel/formulas/HeatPumpFormulas.h"

#include "core/Common.h"
#include "sapmodel/formulas/ClampedTableLookup.h"
#include "sapmodel/lookups/SapTextLookups.h"
#include "sapmodel/products/HeatPumpRecord.h"
#include "sapmodel/tables/SapNumericTables.h"

#include <cstddef>

double ScheduleValueForVessel(double Schedule2, double Schedule3, double Volume) {
    // A Schedule3 of -1 or less counts as absent. The negated comparison sends NaN this way too.
    if (!(Schedule3 > -1))
        return Schedule2;
    if (Volume >= 199.8)
        return Schedule3;
    // The divisor is 199.8 - 100.2, so the slope meets both held values without a step. At 150 the
    // fraction is 49.8 / 99.6 = 0.5.
    if (Volume > 100.2)
        return Schedule2 + (Schedule3 - Schedule2) * (Volume - 100.2) / 99.6;
    return Schedule2;
}

namespace {

// Whether Table has an entry at [Row][Column].
bool HasHeatPumpTableEntry(const THeatPump2009::Table2& Table, int Row, int Column) {
    if (Row < 0 || static_cast<std::size_t>(Row) >= Table.size())
        return false;
    const auto& row = Table[static_cast<std::size_t>(Row)];
    return Column >= 0 && static_cast<std::size_t>(Column) < row.size();
}

// Makes no range check of its own: HasHeatPumpTableEntry must have accepted the same row and
// column first.
double HeatPumpTableEntry(const THeatPump2009::Table2& Table, int Row, int Column) {
    return Table[static_cast<std::size_t>(Row)][static_cast<std::size_t>(Column)];
}

} // namespace

double PlantSizeRatioTableValue(double PSR, int TableColumn) {
    if (TableColumn < 2 || TableColumn > 5)
        return 0;
    // Index 0 holds the ratios, so TableColumn 2 to 5, counted from 1, becomes index 1 to 4.
    const auto column = static_cast<std::size_t>(TableColumn - 1);
    const double value = ClampedTableLookup(
        HeatPumpPSRTable.size(), [](std::size_t k) { return HeatPumpPSRTable[k][0]; },
        [&](std::size_t k) { return HeatPumpPSRTable[k][column]; }, PSR);
    return RoundToPlaces(3, value);
}

HeatPumpValues HeatPumpValuesAtPSR(const THeatPump2009& HeatPump, int Column1, int Column2, int Row,
                                   double PSR, double VesselVolume, int TableColumn) {
    HeatPumpValues out;
    const double volume = VesselVolume;
    const auto& ratios = HeatPump.HeatPumpPlantSizeRations;
    const auto& efficiencies = HeatPump.HeatPumpSpaceHeatingEffs;
    const auto& electricity = HeatPump.HeatPumpNetSpecificEllecConsumedSpaceHeating;
    const auto& hours = HeatPump.HeatPumpRunningHours;
    bool hasData = !ratios.empty();
    // The four tables are separate and their rows have their own lengths, so each is checked at
    // both columns. One gap withholds every figure of the block below.
    for (const auto* table : {&ratios, &efficiencies, &electricity, &hours})
        hasData = hasData && HasHeatPumpTableEntry(*table, Row, Column1) &&
                  HasHeatPumpTableEntry(*table, Row, Column2);
    if (hasData) {
        const double p1 = HeatPumpTableEntry(ratios, Row, Column1);
        const double p2 = HeatPumpTableEntry(ratios, Row, Column2);
        const auto at = [&](const THeatPump2009::Table2& Table, auto Transform) {
            return InterpolateLinear(Transform(HeatPumpTableEntry(Table, Row, Column1)),
                                     Transform(HeatPumpTableEntry(Table, Row, Column2)), p1, p2,
                                     PSR);
        };
        const auto inverse = [](double v) { return Over(1, v); };
        const auto same = [](double v) { return v; };
        // Efficiencies are interpolated as reciprocals and turned back: midway between 200 and 300
        // this gives 240, not 250.
        out.SpaceHeatingEfficiency = Over(1, at(efficiencies, inverse));
        out.NetSpecificElectricitySpaceHeating = at(electricity, same);
        out.RunningHours = at(hours, same);
        out.TableValue = PlantSizeRatioTableValue(PSR, TableColumn);
        out.NetSpecificElectricityWaterHeating =
            ScheduleValueForVessel(HeatPump.NetSpecificElectricityConsumed_Schedule2,
                                   HeatPump.NetSpecificElectricityConsumed_Schedule3, volume);
    }
    // Stands outside the block because it needs none of the ratio tables, so it is set even when
    // hasData is false.
    out.WaterHeatingEfficiency =
        ScheduleValueForVessel(HeatPump.zWaterHeatingEfficiency_Schedule2,
                               HeatPump.WaterHeatingEfficiency_Schedule3, volume);
    return out;
}
