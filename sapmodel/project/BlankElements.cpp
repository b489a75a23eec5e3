/*
 * Builds the starting entries for elements and openings by calling the full constructors with
 * neutral values. The functions share no state, and the caller owns what they return. The
 * arguments are positional and many are plain zeros, so a changed parameter order in a constructor
 * could still compile here while filling the wrong fields.
 */
#include "sapmodel/project/BlankElements.h"

#include "sapmodel/fabric/TElement.h"
#include "sapmodel/openings/TGlassElementOld.h"
#include "sapmodel/openings/TGlassElementV98.h"

namespace {

constexpr double kBlankElementCostPerM2 = 9.0;
constexpr int kBlankOpeningOvershading = 2;

// An enumeration does not convert implicitly from 0, hence the cast; it works whether or not the
// enumeration names a value 0.
template <class Enum> constexpr Enum NoneOf() {
    return static_cast<Enum>(0);
}

} // namespace

std::unique_ptr<TElement> NewBlankElement(bool ElementAreasAreGross) {
    return std::make_unique<TElement>(
        ElementTypes::id_UndefinedElementType, 0, 0, 0, 0, QString(), kBlankElementCostPerM2,
        QString(), 0, 0, -1, ElementAreasAreGross, false, QString(), 0, 0, 0, QString(), QString());
}

std::unique_ptr<TGlassElementOld> NewBlankGlassElementOld() {
    return std::make_unique<TGlassElementOld>(
        GlassElementTypesNew::id_NewzUndefinedGlassElementType, 0, 0, 1.0, NoneOf<Orientations>(),
        NoneOf<NewSAPWindowFrames>(), NoneOf<GlassSpaces>(), QString(), QString(), 0, 0, 0, 0, 1.0,
        false, NoneOf<WindowRooflightDoorElements>());
}

std::unique_ptr<TGlassElementV98> NewBlankGlassElementV98() {
    return std::make_unique<TGlassElementV98>(
        GlassElementTypesNew::id_NewzUndefinedGlassElementType, 0, 0, 1.0,
        NoneOf<NewBuildingOrientations>(), NoneOf<NewSAPWindowFrames>(), NoneOf<GlassSpaces>(),
        QString(), QString(), 0, 0, 0, 0, kBlankOpeningOvershading, NoneOf<SourcesOfGlassUvalue>(),
        NoneOf<WindowRooflightDoorElements>(), 0, 0, 0, 0, 1.0, 0, false, 0, 0);
}
