#pragma once

#include "uvalue/model/UvalueTypes.h"

#include <QString>
#include <initializer_list>
#include <optional>

// Display names of the layer types, and the region tests, element groups and
// rounding helpers that every step of the U-value calculation uses.

// The display name of a layer type; any value outside the enumeration gives
// "Error in function LayerTypeToLayerTypeName".
QString LayerTypeToLayerTypeName(LayerTypes layerType);

// Whether a layer type is one of the given types.
bool IsOneOf(LayerTypes layerType, std::initializer_list<LayerTypes> types);

// A vapour resistivity or resistance as shown in the layer and product
// tables: two decimals, from 100000 up without decimals.
QString VapourText(double value);

// Australia and New Zealand: their result text is an R-value.
bool IsAustralasianRegion(UValueRegions region);

// Australia, New Zealand and the Middle East: constructions of these regions
// are calculated twice, for outward and for inward heat flow, and their
// surfaces and marked products carry separate inward and outward resistances.
bool IsInwardOutwardRegion(UValueRegions region);

// Whether a layer answers a heat-flow direction with its own inward or outward
// resistance: the layer's construction exists (constructionRegion is its
// region, empty when there is no construction), that region is an
// inward/outward region, and the layer is an external or internal surface or a
// loft space, or carries the Australian-product mark.
bool UsesDirectionalResistance(std::optional<UValueRegions> constructionRegion,
                               LayerTypes layerType, bool australianProductMark);

// Row (1, 2 or 3) of the default surface resistances: 2 for Australia and the
// Middle East, 3 for New Zealand, 1 for every other region.
int SurfaceResistanceRegionIndex(UValueRegions region);

// Scaling of a layer's resistance by the roof pitch: 1 in the Australian
// region, else cos(pitch). The layer type is not consulted. Callers pass the
// roof pitch for pitched elements and 0 otherwise, and 0 from the first loft
// space on.
double PitchFactor(LayerTypes layerType, UValueRegions constructionRegion, double pitchDegrees);

// Level of an air-gap correction ΔU″ (BS EN ISO 6946 Annex D): 0 below 0.005,
// 1 from 0.005 to below 0.025, 2 from 0.025 upward.
int AirGapLevel(double deltaU);

// A U-value rounded for display to 3 decimals when threeDecimals is set, else
// to 2, halves away from zero; a value that is an exact half on paper rounds
// as on paper (0.285 to two decimals gives 0.29).
double RoundUvalue(bool threeDecimals, double value);

// Filter of the products dialogs: true when showAll and systemCategory are
// both set, or when the category is Australian exactly when the project
// region is Australia.
bool CategoryMatchesRegion(UValueRegions categoryRegion, UValueRegions projectRegion, bool showAll,
                           bool systemCategory);

// Floor-ordered elements (floors, ground floors, basement walls and floors)
// keep their layers inside first, so a walk from the outside face runs
// downward through the list.
bool IsFloorOrderedElement(UElementTypes element);

// Elements calculated by the ground-floor method.
bool IsGroundElement(UElementTypes element);

// Elements whose layers are scaled by the roof pitch.
bool IsPitchedElement(UElementTypes element);

// Folder of the U-value products files, with a trailing "/": the user data
// folder, or the program's data folder when no user data folder is set (files
// are never read from or written to the current folder).
QString DatabaseFolder();
