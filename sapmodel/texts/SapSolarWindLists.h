#pragma once

#include <QStringView>

#include <array>

// Display texts of solar collectors, photovoltaics and wind turbines, with the collector
// defaults.

// Collector tilts by SolarPannelPitchs; row 0 is empty.
extern const std::array<QStringView, 6> CollectorTiltNames;

// Collector orientations by SolarTankDirections; row 0 is empty.
extern const std::array<QStringView, 6> CollectorOrientationNames;

// Collector overshading; row 0 is empty, row 4 has two blanks after "little".
extern const std::array<QStringView, 5> CollectorOvershadingNames;

// Collector types by SolarCollectorTypes; row 0 is empty.
extern const std::array<QStringView, 4> CollectorTypeNames;

// Default figures of a solar collector type.
struct CollectorDefaults {
    double ZeroLossEfficiency;
    double HeatLossCoefficient;
    // Used by the SAP 2009/2012 dialog only.
    double SecondOrderHeatLossCoefficient;
};

// Defaults of the evacuated tube, flat plate and unglazed collector (row = SolarCollectorTypes
// ordinal - 1); the worksheet dialogs fill the collector boxes with them.
extern const std::array<CollectorDefaults, 3> CollectorTypeDefaults;

// Terrain of a wind turbine; the last row is empty ("suburan" as stored).
extern const std::array<QStringView, 4> TerrainTypeNames;

// Row labels of the solar water heating sub-calculation in the SAP 2005 reports.
extern const std::array<QStringView, 16> SolarWaterHeatingRowLabels;

// Row labels of the same sub-calculation for a solar system from the product database.
extern const std::array<QStringView, 13> SolarStoreRowLabels;
