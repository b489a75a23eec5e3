#pragma once

#include "uvalue/engine/UvalueOptions.h"
#include "uvalue/model/UvalueTypes.h"

#include <cstdint>

class TConstruction;

// U-value of a construction by the combined method of BS EN ISO 6946: the
// U-value discounting bridging, the lower limit (isothermal planes) and the
// upper limit (a tree of heat-flow paths) with their weighting, the
// light-steel-frame and rail-and-bracket weightings, variable layers, tapered
// layers, the ground-floor method, the corrections, condensation and dynamic
// properties. Every result field of the construction is rewritten (those a
// calculation of the U-value alone is not asked for excepted); no input
// is changed, so a calculation depends only on the construction and its
// options.

// Maximum number of bridged layers per element (and in the bridged-layer
// tables of a construction); 2^10 heat-flow paths, which is also the most
// the heat-flow path tree of the upper limit takes.
inline constexpr int kMaxBridgedLayers = 10;

// What a calculation is asked for: every result the construction's reports
// show, or its U-value alone (the linked U-values of the SAP calculations).
// The U-value alone leaves the condensation, the dynamic properties, the
// heat-flow path list with its texts, the fastener report lines and the
// bridged-layer tables of the report (the elements of the element-wise set-up,
// the material and path tables) as the last full calculation left them, and
// makes no zero vapour resistance check; every other result, the U-values
// first, comes out as a full calculation's, to the last bit.
enum class UvalueResults : std::uint8_t {
    Everything,
    UvalueOnly,
};

// The entry. Constructions of the inward/outward regions are calculated for
// outward and inward heat flow and take the mean (all other results are those
// of the inward pass). Elsewhere one pass is made; a slightly ventilated
// cavity adds a pass with the cavity well ventilated and interpolates between
// the two by the cavity's opening. CheckVapour asks for the zero vapour
// resistance message of the condensation stage (shown at most once). A
// construction beyond the bridged-layer limit gets the limit message once.
// Without Options, the program's current settings.
void CalculateUvalue(TConstruction& Construction, bool CheckVapour);
void CalculateUvalue(TConstruction& Construction, bool CheckVapour, const UvalueOptions& Options,
                     UvalueResults Results = UvalueResults::Everything);

// One pass for one heat-flow direction: U-value discounting bridging,
// variable-layer alternatives, the combined method, ground floors, tapered
// layers, the corrections by the 3 % rule, condensation and dynamic
// properties. The result is left in CombinedMethodUvalue.
void CalculateConstruction(TConstruction& Construction, bool CheckVapour,
                           AustralianHeatflowInOutTypes Direction);
void CalculateConstruction(TConstruction& Construction, bool CheckVapour,
                           AustralianHeatflowInOutTypes Direction, const UvalueOptions& Options);

// The ΔUg + ΔUf + ΔUp + ΔUr corrections are added only when their sum
// reaches 3 % of the U-value, 0.03 / RT (RT the total resistance). A sum that
// is 3 % on paper counts as reaching it.
bool CorrectionsReachThreePercent(double DeltaU, double RT);

// U-value with a slightly ventilated air layer (BS EN ISO 6946:2007 5.3.3):
// the total resistances Ru (layer unventilated) and Rv (well ventilated)
// interpolated by the opening Av in mm² per m. The interpolation holds for
// openings from 500 to 1500 only, so the opening is taken into that range
// first: below 500 the layer counts as unventilated, above 1500 as well
// ventilated.
double SlightlyVentedCavityUvalue(double Ru, double Rv, int Opening);
