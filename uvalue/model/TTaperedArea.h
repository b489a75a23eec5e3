#pragma once

#include "uvalue/model/UvalueTypes.h"

#include <QString>

// The inputs of one area of a tapered insulation layer.
struct TTaperedAreaInputs {
    TaperTypes TaperType = TaperTypes::id_RectArea;
    QString TaperDescription;
    double mmTaperThickness = 0;
    double TaperArea = 0; // m²
    double mmTaperMinThickness = 0;
    double TaperLambda = 0; // W/mK

    bool operator==(const TTaperedAreaInputs&) const = default;
};

// One area of a tapered insulation layer (BS EN ISO 6946 Annex C). The
// inputs are set by the caller; the calculation fills TaperUvalue and UA.
class TTaperedArea : public TTaperedAreaInputs {
public:
    TTaperedArea() = default;
    explicit TTaperedArea(const TTaperedAreaInputs& Inputs) : TTaperedAreaInputs(Inputs) {}

    // Results.
    double TaperUvalue = 0; // W/m²K
    double UA = 0;          // W/K
};
