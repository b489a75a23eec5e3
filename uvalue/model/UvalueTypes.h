#pragma once

#include <array>
#include <cstdint>

// Enumerations and fixed-size arrays shared by the U-value engine. Project
// files and the U-value dialogs store the enumerations by ordinal, so members
// keep their order and every ordinal is written explicitly: never renumber or
// insert.

// Kind of a layer.
enum class LayerTypes : std::uint8_t {
    id_NormalUndefinedLayerType = 0,
    id_Normal = 1,
    id_NotUsedReserved = 2,
    id_Membrane = 3,
    id_Composite = 4,
    id_UnVentedClearCavityz = 5,
    id_ExtAirSurface = 6,
    id_IntAirSurface = 7,
    id_LoftSpace = 8,
    id_VariableLayer = 9,
    id_BridgedCavity = 10,
    id_VentedClearCavityz = 11,
    id_BridgedFloorSlab = 12,
    id_BridgedFloorSlabScreed = 13,
    id_TimberFloorDeck = 14,
    id_FixedVPRes = 15,
    id_LayerList = 16,
    id_TapperedLayer = 17,
    id_VentedClearCavity6946_2007 = 18,
    id_SlightlyVentedCavity6946_2007 = 19,
    id_AuzSubfloorAirFilm = 20,
};

// The building element a construction is.
enum class UElementTypes : std::uint8_t {
    id_UndefinedUElementType = 0,
    id_UFlatRoof = 1,
    id_UWall = 2,
    id_UFloor = 3,
    id_UPitchedRoofz = 4,
    id_UCathRoof = 5,
    id_USuspendedGroundFloor = 6,
    id_USolidGroundFloorz = 7,
    id_BasementWall = 8,
    id_BasementFloor = 9,
    id_BRE443PitchedRoofInsulationAtCeilingz = 10,
    id_BRE443PitchedRoofInsulationAtRafterFlatCeilingz = 11,
};

// Element kinds of the SAP side.
enum class ElementTypes : std::uint8_t {
    id_UndefinedElementType = 0,
    id_PitchedRoofsInsuBetweenJoist = 1,
    id_ExposedWall = 2,
    id_GroundFloor = 3,
    id_OldSemiExposedWall = 4,
    id_OldSemiExposedFloor = 5,
    id_ExposedFloor = 6,
    id_Skillingzz = 7,
    id_FlatRoofz = 8,
    id_PitchedRoofsIntegratedInsulation = 9,
    id_PitchedRoofsInsuBetweenRafters = 10,
    id_VehicelDoorsz = 11,
    id_BasementWallV98SAP = 12,
    id_BasementFloorV98SAP = 13,
    id_PartyWall = 14,
    id_PartyFloor = 15,
    id_PartyCeiling = 16,
    id_InternalWall = 17,
    id_InternalFloor = 18,
    id_InternalCeiling = 19,
};

// Region of a construction.
enum class UValueRegions : std::uint8_t {
    id_UK_UvalueRegion = 0,
    id_Ireland_UvalueRegion = 1,
    id_Australia_UvalueRegion = 2,
    id_NewZealand_UvalueRegion = 3,
    id_Asia_UvalueRegion = 4,
    id_MiddleEast_UvalueRegionz = 5,
    id_Europe_UvalueRegion = 6,
};

// Heat-flow direction asked of the resistance getters; id_ReturnUK asks for
// the plain values, without a direction.
enum class AustralianHeatflowInOutTypes : std::uint8_t {
    id_ReturnUK = 0,
    id_Outwardz = 1,
    id_Inwardz = 2,
};

enum class GroundFloorTypes : std::uint8_t {
    id_DontKnowFloorType = 0,
    id_SolidFloor = 1,
    id_BeamAndBlockFloor = 2,
    id_SupendedFloor = 3,
};

// How a ground floor's perimeter-to-area ratio was obtained.
enum class GroundFloorCalcMethods : std::uint8_t {
    id_DontKnowCalcMethod = 0,
    id_LengthBreadth = 1,
    id_PerimeterArea = 2,
};

enum class EdgeInsulationTypes : std::uint8_t {
    id_HorizEdgeInsulation = 0,
    id_VertEdgeInsulation = 1,
    id_NoEdgeInsulation = 2,
};

// Emissivity class of a construction's faces.
enum class Emmissivitys : std::uint8_t {
    NoEmmissivity = 0,
    HighEmmissivity = 1,
    LowEmmissivity = 2,
};

enum class ExposureTypes : std::uint8_t {
    id_UndefinedExposureType = 0,
    id_ShelteredExp = 1,
    id_NormalExp = 2,
    id_ExposedExp = 3,
};

// Shape of one area of a tapered layer.
enum class TaperTypes : std::uint8_t {
    id_RectArea = 0,
    id_TriangThickAtApex = 1,
    id_TriangThinAtApexz = 2,
    id_SumpGullyFlatArea = 3,
};

// Stored, copied and edited with the construction; the calculation does not
// read it.
enum class RoofConstructionTypes : std::uint8_t {
    id_UndefinedRoofConstructionType = 0,
    id_TiledRoofNoFelt = 1,
    id_SheetedRoofOverUnderlay = 2,
    id_SheetedRoofOverCladding = 3,
    id_RoofLinedWithBoardsAndFelt = 4,
};

enum class LoftHatchInsulationTypes : std::uint8_t {
    id_NoLoftHatch = 0,
    id_UninsulatedLoftHatch = 1,
    id_25mmLoftHatchInsulation = 2,
    id_50mmLoftHatchInsulation = 3,
};

// Light steel frame kind.
enum class ConstructionSteelFrameTypes : std::uint8_t {
    id_NotSteelFrame = 0,
    id_WarmSteelFrame = 1,
    id_ColdOrHybridSteelFrame = 2,
};

enum class ConstructionSteelFlangeWidths : std::uint8_t {
    id_SteelFlangNotLessThan50mm = 0,
    id_SteelFlangNotLessThan80mm = 1,
};

// Role mark a layer can carry for the corrections.
enum class SteelFrameAndRailLayerTypes : std::uint8_t {
    id_UndefinedSteelFrameAndRailLayerTypes = 0,
    id_BridgedByRail = 1,
    id_NewIsSecondCompressedLayer = 2,
    id_BridgedByFastenersInLightSteelOrBridgedByMehanicalFasteners = 3,
    id_XPSLayerIndex = 4,
};

// Kind of a rain-screen cladding support system.
enum class RailAndBracketTypes : std::uint8_t {
    id_UndefineRailAndBracketType = 0,
    id_BracketType = 1,
    id_RailType = 2,
};

// Whether a bridge's thickness is its own value or the layer's thickness.
enum class BridgeThicknessFlags : std::uint8_t {
    id_BridgeThicknessFixedAtValue = 0,
    id_BridgeThicknessFollowsMaterial = 1,
};

enum class AuzVentedGroundFloorTypes : std::uint8_t {
    id_UndefinedVented = 0,
    id_NonVented = 1,
    id_Vented = 2,
};

enum class AuzEmmGroundFloorCavityTypes : std::uint8_t {
    id_UndefinedAuzEmmGroundFloorCavity = 0,
    id_LowEmmGroundFloorCavity = 1,
    id_HighEmmGroundFloorCavity = 2,
};

// Monthly climate: elements 0..11 are the temperatures (°C) of January to
// December, elements 12..23 the relative humidities (%) of the same months.
using ConditionArray = std::array<double, 24>;

// One value per heat-flow path of the bridged-layer calculation: 2 to the
// power of at most 10 bridged layers.
using TBridgeReals = std::array<double, 1024>;

// Two values (main material, bridge) for each of at most 10 bridged layers:
// element 2 (k - 1) + m belongs to bridged layer k (from 1) and material m
// (0 main, 1 bridge).
using TMaterialArray = std::array<double, 20>;

// Bridging of a layer (TLayer::getBridgeType). Unscoped, since the layer, its
// creation values and the project file hold the number.
enum LayerBridgeTypes : int {
    id_NotBridged = 0,
    id_BridgedOneWay = 1,  // studs, joists
    id_BridgedTwoWays = 2, // blocks with mortar joints
};

// The "TwoDirectionTreatment" setting: the mean-temperature adjustment of
// Australian products (UvalueGlobals::TwoDirectionTreatment holds the
// number; any other number counts as off).
enum TwoDirectionTreatments : int {
    id_NoMeanTemperatureAdjustment = 0,
    id_MeanTemperatureAdjustment = 1,
    // Only decreases of the resistance are applied.
    id_MeanTemperatureAdjustmentWithoutIncreases = 2,
};
