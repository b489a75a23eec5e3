#pragma once

#include <QStringView>

#include <array>

// Lists of the reduced-data building part and date dialogs. A row holds the code that the
// reduced-data record keeps, "|" and the text shown for it (the conservatory list holds plain
// texts).

// Conservatory of the dwelling; plain texts, no codes.
extern const std::array<QStringView, 4> ConservatoryKindNames;

// What lies below the floor.
extern const std::array<QStringView, 6> FloorBelowNames;

// Wall construction.
extern const std::array<QStringView, 7> WallConstructionNames;

// Floor construction.
extern const std::array<QStringView, 5> FloorConstructionNames;

// Floor insulation.
extern const std::array<QStringView, 5> FloorInsulationNames;

// Floor insulation thickness; row 1 has an empty code.
extern const std::array<QStringView, 6> FloorInsulationThicknessNames;

// Wall insulation.
extern const std::array<QStringView, 7> WallInsulationNames;

// Wall insulation thickness ("aplicable" as stored).
extern const std::array<QStringView, 5> WallInsulationThicknessNames;

// Roof construction; rows 3 and 4 read alike.
extern const std::array<QStringView, 7> RoofConstructionNames;

// Where the roof insulation is.
extern const std::array<QStringView, 6> RoofInsulationLocationNames;

// Loft insulation thickness.
extern const std::array<QStringView, 12> RoofInsulationThicknessNames;

// Rafter insulation thickness.
extern const std::array<QStringView, 4> RafterInsulationThicknessNames;

// Flat roof insulation thickness.
extern const std::array<QStringView, 4> FlatRoofInsulationThicknessNames;

// Amount of glazing against a typical dwelling.
extern const std::array<QStringView, 6> GlazedAreaNames;

// Kind of glazing.
extern const std::array<QStringView, 9> GlazingKindNames;

// Source of the glazing data.
extern const std::array<QStringView, 2> GlazingDataSourceNames;

// Ventilation of the building part.
extern const std::array<QStringView, 3> VentilationKindNames;
