/*
 * Looks up two SAP 2005 panel tables, checking the range first so that an undefined input gives 0
 * instead of reading outside the table.
 */
#include "sap2005/worksheet/SolarCollectorFactors.h"

#include "sapmodel/tables/SapNumericTables.h"

#include <cstddef>

double PanelRadiationV98(SolarPannelPitchs Pitch, SolarTankDirections Direction) {
    const int row = static_cast<int>(Pitch);
    const int column = static_cast<int>(Direction);
    if (row < 1 || row > 5 || column < 1 || column > 5)
        return 0;
    // Enumeration values count from 1 and the table from 0: pitch 1 with direction 5 reads row 0,
    // column 4.
    return SolarRadiationV98[static_cast<std::size_t>(row - 1)]
                            [static_cast<std::size_t>(column - 1)];
}

double PanelOvershadingFactorV98(int Overshading) {
    if (Overshading < 0 || Overshading > 3)
        return 0;
    return CollectorOvershadingFactors[static_cast<std::size_t>(Overshading)];
}
