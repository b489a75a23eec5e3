#pragma once

#include <QStringView>

#include <array>

// Texts of the U-value dialogs: the layer grid headings, construction and material kinds, and
// the condensation conditions.

// Lines of a layer grid heading are separated by a line feed followed by a carriage
// return (in that order).
inline constexpr QStringView LayerGridHeadingLineBreak = u"\n\r";

// Column headings of the layer grid when the condensation columns are shown.
extern const std::array<QStringView, 10> LayerGridHeadingsCondensation;

// Their widths in pixels.
extern const std::array<int, 10> LayerGridWidthsCondensation;

// Column headings of the layer grid in the U-value view.
extern const std::array<QStringView, 8> LayerGridHeadingsUvalue;

// Their widths in pixels.
extern const std::array<int, 8> LayerGridWidthsUvalue;

// Construction kinds offered when a new construction is created.
extern const std::array<QStringView, 16> ConstructionKindNames;

// Kind of a material in the material editor ("Solid black" as stored).
extern const std::array<QStringView, 13> MaterialKindNames;

// Internal humidity classes of the condensation conditions.
extern const std::array<QStringView, 5> HumidityClassNames;

// Climate year of the condensation conditions.
extern const std::array<QStringView, 5> ReturnPeriodNames;

// Internal temperature (degrees C) and relative humidity (per cent) by the building use
// chosen in the condensation conditions dialog.
extern const std::array<double, 8> BuildingUseTemperatures;
extern const std::array<double, 8> BuildingUseHumidities;
