/*
 * Picks a maximum U-value by country first and element type second, from constant rows indexed by
 * type. The base lookup serves every country; the full SAP 9.70 lookup starts from it and swaps in
 * a stricter row only for Scotland, when the main heating fails the group or efficiency test.
 * Nothing is stored between calls, so the result depends on the arguments alone.
 */
#include "sapmodel/tables/SapRequiredUvaluesV97.h"

#include "sapmodel/lookups/SapFuelLookups.h"
#include "sapmodel/tables/SapTableLookup.h"

#include <array>

namespace {

// Required U-values by element type 0 to 19 (W/m2K); 0 where a type has none.
using UvalueRow = std::array<double, 20>;

// clang-format off
//                                        0  1     2     3     4  5  6     7     8     9     10    11   12 ...
constexpr UvalueRow kSouthernIrelandNew = {0, 0.16, 0.27, 0.25, 0, 0, 0.25, 0.2,  0.22, 0.2,  0.2,  0};
// Entries 12 to 19 are not listed and are zero-filled, so they read as having no requirement.
constexpr UvalueRow kSouthernIrelandOld = {0, 0.35, 0.6,  0,    0, 0, 0.6,  0.35, 0.35, 0.35, 0.35, 0};
// Walls (type 2) are set by the country.
constexpr UvalueRow kOtherCountries     = {0, 0.16, 0,    0.25, 0, 0, 0.25, 0.2,  0.25, 0.25, 0.2,  0.7};
// Scotland without an efficient enough wet or warm-air main heating system.
constexpr UvalueRow kScotlandTighter    = {0, 0.16, 0.27, 0.22, 0, 0, 0.22, 0.18, 0.25, 0.22, 0.18, 0.7};
// clang-format on

} // namespace

double RequiredElementUvalueBase(ElementTypes Type, Countries Country, bool NewBuilding) {
    if (Country == Countries::id_SoutherIreland)
        return TableEntry(NewBuilding ? kSouthernIrelandNew : kSouthernIrelandOld, Type);
    // Walls must be caught before the table read, because kOtherCountries holds 0 for them and
    // would report no requirement.
    if (Type == ElementTypes::id_ExposedWall)
        return Country == Countries::id_Scotland ? 0.30 : 0.35;
    return TableEntry(kOtherCountries, Type);
}

bool ScottishHeatingKeepsBaseAllowances(HeatingSystemGroups MainHeatingGroup, int MainFuelCodeV97,
                                        double BoilerEfficiency, HotWaterSources HotWaterSource,
                                        bool OlderRules) {
    const bool wetOrWarmAir = MainHeatingGroup == HeatingSystemGroups::id_Wet ||
                              MainHeatingGroup == HeatingSystemGroups::id_WarmAir;
    const double minimum = MinimumBoilerEfficiency(MainFuelCodeV97, HotWaterSource, OlderRules);
    // Without the test above 0, a fuel with no positive minimum would pass at any efficiency, even
    // 0.
    return wetOrWarmAir && minimum > 0 && BoilerEfficiency >= minimum;
}

double RequiredElementUvalueV97(ElementTypes Type, Countries Country,
                                HeatingSystemGroups MainHeatingGroup, bool OlderRules,
                                bool NewBuilding, int MainFuelCodeV97, double BoilerEfficiency,
                                HotWaterSources HotWaterSource) {
    const double base = RequiredElementUvalueBase(Type, Country, NewBuilding);
    if (Country != Countries::id_Scotland)
        return base;
    if (ScottishHeatingKeepsBaseAllowances(MainHeatingGroup, MainFuelCodeV97, BoilerEfficiency,
                                           HotWaterSource, OlderRules))
        return base;
    // This row replaces the base value outright, walls included: an exposed wall drops from 0.30
    // to 0.27, while type 1 stays at 0.16.
    return TableEntry(kScotlandTighter, Type);
}
