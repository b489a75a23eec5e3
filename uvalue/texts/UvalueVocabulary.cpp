/*
 * Answers small questions about layer types, regions and elements from the arguments alone, except
 * for DatabaseFolder, which looks up the program's folders. The region tests build on each other:
 * IsInwardOutwardRegion widens IsAustralasianRegion by the Middle East, and
 * UsesDirectionalResistance starts from that, so a region added to the first reaches all three.
 * IsFloorOrderedElement takes in IsGroundElement in the same way. No function keeps state between
 * calls, so they may be called in any order.
 */
#include "uvalue/texts/UvalueVocabulary.h"

#include "core/CoreGlobals.h"
#include "core/text/NumberFormat.h"
#include "platform/ProgramFolders.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

// Display names by layer type ordinal.
constexpr std::array<const char*, 21> kLayerTypeNames = {
    "Normal or Undefined",
    "Normal",
    "Not Used - Reserved",
    "Membrane",
    "Composite",
    "UnVentedClearCavity",
    "Ext Air Surface",
    "Int Air Surface",
    "Loft Space",
    "Variable Layer",
    "Bridged Cavity",
    "Vented Clear Cavity",
    "Bridged Floor Slab",
    "Bridged Floor Slab Screed",
    "Timber Floor Deck",
    "Fixed Vapour Resistance",
    "Layer List",
    "Tappered Layer",
    "Vented Clear Cavity 6946:2007",
    "Slightly Vented Cavity 6946:2007",
    "Auz Sub-floor Air Film",
};
// Ties the number of names to the ordinal of id_AuzSubfloorAirFilm: an enumerator inserted before
// it without a name here stops the build. The order is not checked, so a new name must go in at
// its enumerator's ordinal.
static_assert(kLayerTypeNames.size() ==
              static_cast<std::size_t>(LayerTypes::id_AuzSubfloorAirFilm) + 1);

} // namespace

QString LayerTypeToLayerTypeName(LayerTypes layerType) {
    // A negative ordinal turns into a very large unsigned number, so the one comparison below
    // catches values on both sides of the table.
    const auto ordinal = static_cast<std::size_t>(layerType);
    if (ordinal >= kLayerTypeNames.size())
        return QStringLiteral("Error in function LayerTypeToLayerTypeName");
    return QString::fromLatin1(kLayerTypeNames[ordinal]);
}

bool IsOneOf(LayerTypes layerType, std::initializer_list<LayerTypes> types) {
    return std::find(types.begin(), types.end(), layerType) != types.end();
}

QString VapourText(double value) {
    return FormatFixed(value, value >= 100000 ? 0 : 2);
}

bool IsAustralasianRegion(UValueRegions region) {
    return region == UValueRegions::id_Australia_UvalueRegion ||
           region == UValueRegions::id_NewZealand_UvalueRegion;
}

bool IsInwardOutwardRegion(UValueRegions region) {
    return IsAustralasianRegion(region) || region == UValueRegions::id_MiddleEast_UvalueRegionz;
}

bool UsesDirectionalResistance(std::optional<UValueRegions> constructionRegion,
                               LayerTypes layerType, bool australianProductMark) {
    // The empty case is tested first because the region may only be dereferenced when there is
    // one.
    if (!constructionRegion || !IsInwardOutwardRegion(*constructionRegion))
        return false;
    return layerType == LayerTypes::id_ExtAirSurface || layerType == LayerTypes::id_IntAirSurface ||
           layerType == LayerTypes::id_LoftSpace || australianProductMark;
}

int SurfaceResistanceRegionIndex(UValueRegions region) {
    switch (region) {
    case UValueRegions::id_Australia_UvalueRegion:
    case UValueRegions::id_MiddleEast_UvalueRegionz:
        return 2;
    case UValueRegions::id_NewZealand_UvalueRegion:
        return 3;
    default:
        return 1;
    }
}

double PitchFactor([[maybe_unused]] LayerTypes layerType, UValueRegions constructionRegion,
                   double pitchDegrees) {
    if (constructionRegion == UValueRegions::id_Australia_UvalueRegion)
        return 1.0;
    // std::cos takes radians; a pitch of 60 degrees gives 0.5, and a pitch of 0 leaves the factor
    // at 1.
    return std::cos(pitchDegrees * std::numbers::pi / 180.0);
}

int AirGapLevel(double deltaU) {
    // Tested from the top down: 0.01 fails here, passes the next test and gives 1.
    if (deltaU >= 0.025)
        return 2;
    if (deltaU >= 0.005)
        return 1;
    return 0;
}

double RoundUvalue(bool threeDecimals, double value) {
    return RoundDecimal(value, threeDecimals ? 3 : 2);
}

bool CategoryMatchesRegion(UValueRegions categoryRegion, UValueRegions projectRegion, bool showAll,
                           bool systemCategory) {
    if (showAll && systemCategory)
        return true;
    // Only Australia is set apart: a New Zealand category matches a Middle East project, because
    // both sides are then false.
    return (categoryRegion == UValueRegions::id_Australia_UvalueRegion) ==
           (projectRegion == UValueRegions::id_Australia_UvalueRegion);
}

bool IsGroundElement(UElementTypes element) {
    switch (element) {
    case UElementTypes::id_USuspendedGroundFloor:
    case UElementTypes::id_USolidGroundFloorz:
    case UElementTypes::id_BasementWall:
    case UElementTypes::id_BasementFloor:
        return true;
    default:
        return false;
    }
}

bool IsFloorOrderedElement(UElementTypes element) {
    return element == UElementTypes::id_UFloor || IsGroundElement(element);
}

bool IsPitchedElement(UElementTypes element) {
    return element == UElementTypes::id_UPitchedRoofz ||
           element == UElementTypes::id_BRE443PitchedRoofInsulationAtRafterFlatCeilingz;
}

QString DatabaseFolder() {
    const QString& userFolder = gCore.GlobalUserDataFolder;
    if (!userFolder.isEmpty())
        return userFolder + u'/';
    return ProgramFolders::ProgramDataFolder() + u'/';
}
