#pragma once

#include <QString>
#include <memory>

class TLayer;

// The layers the firm U-value methods make: the fixed layer definitions the layer rules insert
// and the warm flat-roof insulations.

enum class FirmLayer {
    Plasterboard,   // "Plasterboard - standard wallboard"
    PlasterDabs,    // "Plaster dabs cavity"
    GypsumPlaster,  // "Plaster, gypsum (BS5250)"
    Render,         // "Render (BS5250)"
    TilesOnBattens, // "Tiles on battens"
    MerrowPlywood,  // "Caldura Merrow (plywood)"
};

// A new layer of the definition, its stored resistance as the definition gives it (not worked
// out from thickness and conductivity); the plasterboard takes Conductivity, which the rule
// gives, the others their own.
std::unique_ptr<TLayer> MakeFirmLayer(FirmLayer Which, double Conductivity = 0);

// A warm flat-roof insulation: its layer name and conductivity (W/mK).
struct WarmFlatRoofInsulation {
    QString Name;
    double Conductivity = 0;
};
// The insulation of an id at a thickness in mm: ids 0 and 1 by thickness (0.026 below 80 mm,
// 0.025 below 120 mm, 0.024 from 120 mm), 2 to 4 fixed; any other id gives the error text
// "Error in getWarmFlatRoofInsulationNameFromID - %d" and conductivity 0.
WarmFlatRoofInsulation getWarmFlatRoofInsulationNameFromID(int Id, double Thickness);
