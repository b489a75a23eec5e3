#pragma once

#include <QString>

class TConstruction;
class TLayer;

// The layer rules of the Wexlow roofs, walls and floors: how the arguments of the method change
// the layers of a template construction, by the element's group and the layer's name. Headless;
// the method (DontUseWexlowUvalue) reads the arguments and calculates.

// The arguments the rules read. Thicknesses and sizes in mm, conductivities in W/mK.
struct WexlowInputs {
    int Element = 0;
    // The first insulation: the first "^" field of InsulationLayer1CB (its id) and the second
    // (its thickness); the same of the second insulation, whose first field is also a name.
    int Insulation1Id = 0;
    double Insulation1 = 0;
    int Insulation2Id = 0;
    QString Insulation2Name;
    double Insulation2 = 0;
    double RafterSpacing = 0;
    double RafterDepth = 0;
    double RafterWidth = 0;
    int WaterproofMembrane = 0;
    int Deck = 0;
    int Ceiling = 0;
    double WallCavityDepth = 0;
    double InnerLeafConductivity = 0;
    double InnerLeafThickness = 0;
    int InnerFinish = 0;
    int OuterFinish = 0;
    int OuterLeaf = 0;
    double OuterLeafThickness = 0;
    double StudDepth = 0;
    double SlabThickness = 0;
};

// What the rules leave for the target search: the layer that varies (none when the group has
// none) and the bounds of the candidates' thickness, inclusive.
struct WexlowRuleResult {
    TLayer* Variable = nullptr;
    double LowerBound = 0;
    double UpperBound = 999;
};

// Walks the layers between the two surfaces and applies the rules of the element's group.
WexlowRuleResult ApplyWexlowLayerRules(TConstruction& Construction, const WexlowInputs& Inputs);

// Whether a candidate insulation may be tried on the warm flat roof (element 4) with the
// membrane: id 0 with membranes 0 to 3, id 1 with 2, id 2 with 3, id 4 with 1 or 3.
bool WarmFlatRoofCandidateQualifies(int Id, int Membrane);

// The target search: for each candidate of AllInsulations ("|"-separated, each
// "id^thickness^name") in order, with its thickness within the bounds and (element 4) passing
// the flat-roof rule, the variable layer takes it (element 4: the warm flat-roof product of its
// id), the construction is calculated, and "%s^%s^%s^%0.2f" of the id and thickness as given,
// the name and the U-value to two decimals is kept when that U-value is at most Target. The
// kept entries joined by "|".
QString WexlowTargetSearch(TConstruction& Construction, const WexlowRuleResult& Rules,
                           const WexlowInputs& Inputs, const QString& AllInsulations,
                           double Target);
