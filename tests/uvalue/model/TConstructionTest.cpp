/*
 * Tests a construction as a container of layers and inputs: what the constructor sets up, how
 * layers are inserted, copied, cut and refused, what the resetting and cloning methods carry over,
 * and the simpler resistance and lookup queries. A construction starts with an outside and an
 * inside surface, and interior layers go between them, so in a wall of n interior layers these
 * have the indices 1 to n. AddLayer stores a copy of the layer it is given and returns that copy.
 * The constructor reads region, screed conductivity and date from shared globals, so a test that
 * varies one sets it before building.
 */
#include "uvalue/model/TConstruction.h"

#include "tests/support/FixedClock.h"
#include "tests/uvalue/model/LayerListKeys.h"
#include "uvalue/TUvalueSingle.h"
#include "uvalue/UvalueGlobals.h"
#include "uvalue/engine/VapourPressure.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <numbers>

namespace {

using Dir = AustralianHeatflowInOutTypes;
using LT = LayerTypes;
using E = UElementTypes;

// The defaults give a resistance of 0.1 / 0.5 = 0.2, which the resistance tests below count on.
// The caller may pass the result as a temporary, because AddLayer copies it.
std::unique_ptr<TLayer> MakeLayer(const QString& name, LayerTypes type = LT::id_Normal,
                                  double thickness = 100, double lambda = 0.5, int moisture = 4) {
    return std::make_unique<TLayer>(TLayerCreationArgs{
        .NewName = name,
        .NewThickness = thickness,
        .Newlambda = lambda,
        .NewLayerType = type,
        .NewMoistSens = moisture,
    });
}

// A wall with interior layers named A, B, ... between its surfaces.
std::unique_ptr<TConstruction> WallWith(const QStringList& names) {
    // Position 0 belongs to the outside surface, so the first name goes in at 1 and the inside
    // surface moves back with every insert. For A and B the result is outside, A, B, inside. The
    // false picks the construction's own layers; true would pick the variable alternatives.
    auto construction = std::make_unique<TConstruction>(QStringLiteral("Wall"), QString());
    for (int i = 0; i < names.size(); ++i)
        construction->AddLayer(i + 1, false, *MakeLayer(names.at(i)));
    return construction;
}

} // namespace

// The table has an outward and an inward value for both surfaces. Regions marked as not
// directional still store an inward value on the layer, such as 0.12 beside 0.13 for the UK, but
// the getters do not hand it out.
TEST(TConstruction, SurfaceResistancesByRegion) {
    const struct {
        UValueRegions region;
        double external, externalInward, internal, internalInward;
        bool directional;
    } cases[] = {
        {UValueRegions::id_UK_UvalueRegion, 0.04, 0, 0.13, 0.12, false},
        {UValueRegions::id_Ireland_UvalueRegion, 0.04, 0, 0.13, 0.12, false},
        {UValueRegions::id_Australia_UvalueRegion, 0.03, 0.04, 0.12, 0.12, true},
        {UValueRegions::id_NewZealand_UvalueRegion, 0.03, 0.03, 0.09, 0.09, true},
        {UValueRegions::id_Asia_UvalueRegion, 0.04, 0, 0.13, 0.12, false},
        {UValueRegions::id_MiddleEast_UvalueRegionz, 0.03, 0.04, 0.12, 0.12, true},
        {UValueRegions::id_Europe_UvalueRegion, 0.04, 0, 0.13, 0.12, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.region));
        // Set before the constructor runs, which copies the region and chooses the surface
        // resistances by it.
        gUvalue.DefaultUvalueRegionID = static_cast<int>(c.region);
        const TConstruction construction(QStringLiteral("Wall"), QStringLiteral("Cavity wall"));
        EXPECT_EQ(construction.ConstructionProjectRegion, c.region);
        // The constructor itself makes the two surfaces, so a construction without interior layers
        // already has two.
        ASSERT_EQ(construction.LayerCount(), 2);
        EXPECT_EQ(construction.ConstructionLayers.keys(), LayerKeys(2));

        const TLayer& outside = *construction.Layer(0);
        const TLayer& inside = *construction.Layer(1);
        EXPECT_EQ(outside.GetLayerType(), LT::id_ExtAirSurface);
        EXPECT_EQ(inside.GetLayerType(), LT::id_IntAirSurface);
        EXPECT_EQ(outside.LayerName, QStringLiteral("Outside surface resistance"));
        EXPECT_EQ(inside.LayerName, QStringLiteral("Inside surface resistance"));
        EXPECT_EQ(outside.GetMoistSensAndPatCodez(), 3);
        EXPECT_EQ(outside.BridgeThicknessFlag,
                  BridgeThicknessFlags::id_BridgeThicknessFollowsMaterial);
        // The layer points back to the construction that holds it; the pointer is not owning and
        // has to name this very object.
        EXPECT_EQ(outside.OwnerConstruction, &construction);
        // The layer's plain resistance and its outward value are the same number; the inward one
        // is kept apart.
        EXPECT_DOUBLE_EQ(outside.getResistance(), c.external);
        EXPECT_DOUBLE_EQ(outside.TLayer_OutwardThermalResistance, c.external);
        EXPECT_DOUBLE_EQ(outside.TLayer_InwardThermalResistance, c.externalInward);
        EXPECT_DOUBLE_EQ(inside.getResistance(), c.internal);
        EXPECT_DOUBLE_EQ(inside.TLayer_InwardThermalResistance, c.internalInward);

        // Only the inward/outward regions answer a direction with the inward column.
        EXPECT_DOUBLE_EQ(construction.zgetExternalSurfaceResistance(Dir::id_ReturnUK), c.external);
        EXPECT_DOUBLE_EQ(construction.zgetExternalSurfaceResistance(Dir::id_Outwardz), c.external);
        // For Australia this asks for the inward 0.04 and gets it; for the UK the stored inward
        // value is 0, and the answer stays 0.04 from the plain value.
        EXPECT_DOUBLE_EQ(construction.zgetExternalSurfaceResistance(Dir::id_Inwardz),
                         c.directional ? c.externalInward : c.external);
        // The inside surface tells the two columns apart for the UK: 0.13 is returned although
        // 0.12 is stored as the inward value.
        EXPECT_DOUBLE_EQ(construction.getInternalSurfaceResistance(Dir::id_Inwardz),
                         c.directional ? c.internalInward : c.internal);
    }
}

TEST(TConstruction, AnUnknownDefaultRegionCountsAsTheUK) {
    // 42 matches no region. The stored region itself becomes the UK, not just the resistances
    // chosen by it, so later code does not meet the unknown number.
    gUvalue.DefaultUvalueRegionID = 42;
    const TConstruction construction(QStringLiteral("Wall"), QString());
    EXPECT_EQ(construction.ConstructionProjectRegion, UValueRegions::id_UK_UvalueRegion);
    EXPECT_DOUBLE_EQ(construction.Layer(0)->getResistance(), 0.04);
}

// Pins the values a new construction starts with. A changed default alters every calculation that
// does not set the field itself, so an edit here should be a deliberate one.
TEST(TConstruction, CreationDefaults) {
    const TConstruction c(QStringLiteral("Roof"), QStringLiteral("Warm roof"));
    EXPECT_EQ(c.ConstructionName, QStringLiteral("Roof"));
    EXPECT_EQ(c.ConstructionDescription, QStringLiteral("Warm roof"));
    EXPECT_EQ(c.VarLayer, nullptr);
    EXPECT_TRUE(c.Use6946Post2007);
    EXPECT_TRUE(c.CalcIntBasedOnExt);
    EXPECT_FALSE(c.UseInternalDesignData);
    // For the two file notes and the fastener row, -1 stands for none chosen, since 0 would be a
    // usable index.
    EXPECT_EQ(c.FileNote1, -1);
    EXPECT_EQ(c.FileNote2, -1);
    EXPECT_EQ(c.zMechanicalFastenerCorrectionCBIndex, -1);
    EXPECT_DOUBLE_EQ(c.RoofPitch, 30);
    EXPECT_EQ(c.zExposure, ExposureTypes::id_NormalExp);
    EXPECT_EQ(c.ConstructionElement, E::id_UWall);
    EXPECT_EQ(c.InternalEmis, Emmissivitys::HighEmmissivity);
    EXPECT_TRUE(c.BS5250);
    EXPECT_TRUE(c.Use2003CondensationMethod);
    EXPECT_EQ(c.GroundFloorCalcMethod, GroundFloorCalcMethods::id_PerimeterArea);
    EXPECT_EQ(c.GroundFloorType, GroundFloorTypes::id_SolidFloor);
    EXPECT_EQ(c.EdgeInsulationType, EdgeInsulationTypes::id_NoEdgeInsulation);
    EXPECT_DOUBLE_EQ(c.EIIntSurfaceRes, 0.14);
    EXPECT_DOUBLE_EQ(c.mmBlockWidth, 440);
    EXPECT_DOUBLE_EQ(c.BeamConductivity, 1.13);
    // Compared with the setting and not with a number, because the constructor copies it from
    // there; the fallback for a setting of zero has a test of its own.
    EXPECT_DOUBLE_EQ(c.ScreedConductivity, gUvalue.DefaultScreedConductivity);
    EXPECT_DOUBLE_EQ(c.VentOpening, 0.0015);
    EXPECT_DOUBLE_EQ(c.zSuspendedGroundFloorUndersideSurfaceResistance, 0.17);
    EXPECT_DOUBLE_EQ(c.zDeckResistance, 0);
    EXPECT_DOUBLE_EQ(c.DeckThickness, 0);
    EXPECT_EQ(c.ConstructionSteelFlangeWidth,
              ConstructionSteelFlangeWidths::id_SteelFlangNotLessThan80mm);
    EXPECT_DOUBLE_EQ(c.mmConstructionSteelStudSpacing, 400);
    EXPECT_DOUBLE_EQ(c.P312_mm_RailSpacing_s, 1200);
    EXPECT_DOUBLE_EQ(c.P312_mm_Dp_DepthOfProfile, 20);
    EXPECT_DOUBLE_EQ(c.InvertedRoof_p, 3);
    EXPECT_DOUBLE_EQ(c.RainscreenCladding_NorA_2, 2.77);
    EXPECT_EQ(c.RainAndBrackectSystem1, RailAndBracketTypes::id_BracketType);
    EXPECT_EQ(c.RainAndBrackectSystem2, RailAndBracketTypes::id_UndefineRailAndBracketType);
    EXPECT_DOUBLE_EQ(c.WindpostPsiz, 0.18);
    EXPECT_DOUBLE_EQ(c.ISOInternalTemperature, 20);

    // The lists and their rules.
    EXPECT_TRUE(c.ConstructionLayers.sorted());
    // Position keys have to be unique, so a duplicate is an error here. Tapered areas accept
    // duplicates, so two areas may share a key.
    EXPECT_EQ(c.ConstructionLayers.duplicates(), StringListDuplicates::Error);
    EXPECT_EQ(c.VarLayerCollection.duplicates(), StringListDuplicates::Error);
    EXPECT_TRUE(c.TaperedAreas.sorted());
    EXPECT_EQ(c.TaperedAreas.duplicates(), StringListDuplicates::Accept);
    // Unsorted, so heat paths stay in the order in which they were added.
    EXPECT_FALSE(c.HeatPathList.sorted());
    EXPECT_TRUE(c.zElements.sorted());
    EXPECT_FALSE(c.ExternalElements.sorted());
    EXPECT_FALSE(c.JunctionsCollection.sorted());

    // Climate and project date.
    EXPECT_EQ(c.BuildingUseStr, QStringLiteral("BS5250 dry/moist occupancy"));
    EXPECT_DOUBLE_EQ(c.BuildUpPeriod, 60);
    EXPECT_DOUBLE_EQ(c.ExternalWntTemp, 5);
    EXPECT_DOUBLE_EQ(c.ExternalWntRH, 95);
    EXPECT_DOUBLE_EQ(c.ExternalSumTemp, 18);
    // The stored pressure is derived: saturation pressure at the design temperature times the
    // relative humidity, here 95 percent at 5 degrees.
    EXPECT_DOUBLE_EQ(c.ExternalWntPress, SaturationVapourPressure(5) * 0.95);
    // This also pins the summer inside climate of 15 degrees and 65 percent, which is not read
    // directly here.
    EXPECT_DOUBLE_EQ(c.InternalSumPress, SaturationVapourPressure(15) * 0.65);
    // Comes from the test clock, so the expected text does not depend on the day of the run.
    EXPECT_EQ(c.ConstructionProjectDate, QStringLiteral("15 January 2026"));
}

TEST(TConstruction, ScreedConductivityFromTheSettingWhenAboveZero) {
    // Zero counts as not set, and the constructor falls back to 0.41 so that no zero conductivity
    // gets into the floor calculation. The setting is read at construction, so it is changed
    // before each object is made.
    gUvalue.DefaultScreedConductivity = 0;
    EXPECT_DOUBLE_EQ(TConstruction(QStringLiteral("F"), QString()).ScreedConductivity, 0.41);
    gUvalue.DefaultScreedConductivity = 0.9;
    EXPECT_DOUBLE_EQ(TConstruction(QStringLiteral("F"), QString()).ScreedConductivity, 0.9);
}

TEST(TConstruction, SaturationVapourPressure) {
    EXPECT_DOUBLE_EQ(SaturationVapourPressure(0), 6.105);
    EXPECT_NEAR(SaturationVapourPressure(20), 23.37, 0.005);
    // Below freezing the curve has other constants. At -5 degrees the exponent is 21.875 * -5 /
    // 260.5 = -0.42, which gives about 4.01.
    EXPECT_DOUBLE_EQ(SaturationVapourPressure(-5), 6.105 * std::exp(21.875 * -5 / (265.5 - 5)));
}

TEST(TConstruction, InsertingAndRemovingRewritesThePositionKeys) {
    auto c = WallWith({QStringLiteral("A"), QStringLiteral("B")});
    ASSERT_EQ(c->LayerCount(), 4);
    // Position 2 is where "B" stands, so the new layer takes that index and "B" moves on to 3.
    TLayer* inserted = c->AddLayer(2, false, *MakeLayer(QStringLiteral("New")));
    EXPECT_EQ(c->ConstructionLayers.keys(), LayerKeys(5));
    // The returned pointer is the stored copy itself, so a caller can go on setting fields through
    // it.
    EXPECT_EQ(c->Layer(2), inserted);
    EXPECT_EQ(LayerNames(c->ConstructionLayers),
              QStringList({QStringLiteral("Outside surface resistance"), QStringLiteral("A"),
                           QStringLiteral("New"), QStringLiteral("B"),
                           QStringLiteral("Inside surface resistance")}));
    EXPECT_EQ(inserted->OwnerConstruction, c.get());

    // Move "B" to the front of the interior layers: cut it to the clipboard,
    // then insert the clipboard's copy.
    EXPECT_EQ(c->ClearLayer(3, false, true, true), 0);
    EXPECT_EQ(c->ConstructionLayers.keys(), LayerKeys(4));
    // "B" was removed above, so the clipboard holds the one remaining copy. Position 1 is the
    // first place after the outside surface.
    c->AddLayer(1, false, *LayerClipboard);
    EXPECT_EQ(LayerNames(c->ConstructionLayers),
              QStringList({QStringLiteral("Outside surface resistance"), QStringLiteral("B"),
                           QStringLiteral("A"), QStringLiteral("New"),
                           QStringLiteral("Inside surface resistance")}));
    EXPECT_EQ(c->ConstructionLayers.keys(), LayerKeys(5));

    // A position past the end appends; variable alternatives below 0 go first.
    c->AddLayer(99, true, *MakeLayer(QStringLiteral("Alt 1")));
    // "Alt 1" was appended to an empty list at position 99 and became entry 0; this one is moved
    // up to position 0 and pushes it on to 1. There are no surfaces in this list, so 0 is a proper
    // place for a layer.
    c->AddLayer(-3, true, *MakeLayer(QStringLiteral("Alt 0")));
    EXPECT_EQ(LayerNames(c->VarLayerCollection),
              QStringList({QStringLiteral("Alt 0"), QStringLiteral("Alt 1")}));
    EXPECT_EQ(c->VarLayerCollection.keys(), LayerKeys(2));
    // Here the second argument picks the alternatives and the last one leaves the clipboard alone.
    // Index 0 is allowed, whereas in the construction's own layers it is the outside surface and
    // refused.
    EXPECT_EQ(c->ClearLayer(0, true, true, false), 0);
    EXPECT_EQ(LayerNames(c->VarLayerCollection), QStringList({QStringLiteral("Alt 1")}));
    EXPECT_EQ(c->VarLayerCollection.keys(), LayerKeys(1));
}

// AddLayer copies in two parts: the creation arguments, and a set of details assigned to the layer
// afterwards. This test sets fields of both kinds, as well as a few that have to start afresh, so
// a newly added layer field needs a decision on which group it joins.
TEST(TConstruction, CopiesKeepCreationValuesAndCarriedDetailsButNotResults) {
    auto c = WallWith({});
    auto source = MakeLayer(QStringLiteral("Batts"), LT::id_Normal, 100, 0.04, -1);
    // One of the three values the copy must not have, with the bridged resistance and the
    // interface temperature set below.
    source->ListOfThicknesses.add(QStringLiteral("50"));
    source->Linked = true;
    source->Angle = 90;
    source->TLayer_AustralianProductCB = true;
    source->TLayer_OutwardThermalResistance = 2.4;
    source->TLayer_ProdIDz = 77;
    source->TLayer_StandardThermalBridgestr = QStringLiteral("Timber|1|2|3|0");
    source->TLayer_MechanicalFastenerCorrectionDescription = QStringLiteral("Screws");
    source->TLayer_mmsquFastenersxArea = 12.6;
    source->TLayer_SourceIDs = QStringLiteral("7|8");
    source->SmallAirSpace_hro = 4.9;
    source->VentedCavityOpening = 900;
    source->Layer_ConstructionSteelFrameType = ConstructionSteelFrameTypes::id_WarmSteelFrame;
    // A calculation result. Carried into the copy, it would look like the outcome of a calculation
    // that never ran for the new construction.
    source->SetBridgedThermalResistance(1.234);
    source->InterfaceTempAbove = 12;

    const TLayer* copy = c->AddLayer(1, false, *source);
    EXPECT_NE(copy, source.get());
    // Compared with a layer freshly made from the source's arguments, which shows that the copy
    // went through normal creation with the same values.
    EXPECT_EQ(copy->CreationString, TLayer(source->CreationArgs()).CreationString);
    EXPECT_TRUE(copy->Linked);
    EXPECT_EQ(copy->Angle, 90);
    EXPECT_TRUE(copy->TLayer_AustralianProductCB);
    EXPECT_DOUBLE_EQ(copy->TLayer_OutwardThermalResistance, 2.4);
    EXPECT_EQ(copy->TLayer_ProdIDz, 77);
    EXPECT_EQ(copy->TLayer_StandardThermalBridgestr, QStringLiteral("Timber|1|2|3|0"));
    EXPECT_EQ(copy->TLayer_MechanicalFastenerCorrectionDescription, QStringLiteral("Screws"));
    EXPECT_DOUBLE_EQ(copy->TLayer_mmsquFastenersxArea, 12.6);
    EXPECT_EQ(copy->TLayer_SourceIDs, QStringLiteral("7|8"));
    EXPECT_DOUBLE_EQ(copy->SmallAirSpace_hro, 4.9);
    EXPECT_EQ(copy->VentedCavityOpening, 900);
    EXPECT_EQ(copy->Layer_ConstructionSteelFrameType,
              ConstructionSteelFrameTypes::id_WarmSteelFrame);
    // Results and string lists start afresh.
    EXPECT_DOUBLE_EQ(copy->getBridgedThermalResistance(), 0);
    EXPECT_DOUBLE_EQ(copy->InterfaceTempAbove, 0);
    // The thickness "50" of the source is gone: code that needs the list has to fill it for the
    // copy itself.
    EXPECT_TRUE(copy->ListOfThicknesses.isEmpty());
}

// Only the names change places. The stored order and the surface types remain, so code that looks
// for the outside surface has to go by type or index and not by name.
TEST(TConstruction, FloorsKeepTheirLayersInsideFirst) {
    const struct {
        UElementTypes element;
        const char *first, *last;
    } cases[] = {
        {E::id_UWall, "Outside surface resistance", "Inside surface resistance"},
        {E::id_UPitchedRoofz, "Outside surface resistance", "Inside surface resistance"},
        {E::id_UFloor, "Inside surface resistance", "Outside surface resistance"},
        {E::id_USuspendedGroundFloor, "Inside surface", "Ground"},
        {E::id_USolidGroundFloorz, "Inside surface", "Ground"},
        {E::id_BasementWall, "Inside surface", "Ground"},
        {E::id_BasementFloor, "Inside surface", "Ground"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.element));
        auto construction = WallWith({QStringLiteral("Screed"), QStringLiteral("Slab")});
        // A plain field: assigning it renames nothing, so SetSurfaceNames has to follow each
        // change of element.
        construction->ConstructionElement = c.element;
        construction->SetSurfaceNames();
        // Two interior layers put the last surface at index 3.
        EXPECT_EQ(construction->Layer(0)->LayerName, QString::fromUtf8(c.first));
        EXPECT_EQ(construction->Layer(3)->LayerName, QString::fromUtf8(c.last));
        // The surfaces keep their types whatever the order.
        EXPECT_EQ(construction->Layer(0)->GetLayerType(), LT::id_ExtAirSurface);
        EXPECT_EQ(construction->Layer(3)->GetLayerType(), LT::id_IntAirSurface);
    }
}

// Builds a wall with one ordinary layer and the kinds that ClearLayer will not take, and checks
// the code returned for each. From the outside the list is: surface, Plain, Loft, four floor
// layers, surface, at the indices 0 to 7.
TEST(TConstruction, ClearLayerRefusals) {
    auto c = WallWith({QStringLiteral("Plain")});
    c->AddLayer(2, false, *MakeLayer(QStringLiteral("Loft"), LT::id_LoftSpace));
    const LayerTypes floorLayers[] = {LT::id_BridgedFloorSlab, LT::id_BridgedFloorSlabScreed,
                                      LT::id_TimberFloorDeck, LT::id_AuzSubfloorAirFilm};
    // Inserting at 3 each time puts the last type first. That does not matter, since the four
    // share one refusal code.
    for (LayerTypes type : floorLayers)
        c->AddLayer(3, false, *MakeLayer(QStringLiteral("Floor"), type));
    const int last = c->LayerCount() - 1;
    // Seeds the clipboard with a known layer, so that a refusal that copied before refusing would
    // be noticed.
    LayerClipboard = MakeLayer(QStringLiteral("Earlier"));

    // Code 1 is the outside surface, 2 the inside one, 3 the loft space, 4 a floor layer, and -1
    // an index with no layer. The last group includes 0 in the alternatives, because that list is
    // empty here.
    const struct {
        int index;
        bool varList;
        int code;
    } cases[] = {
        {0, false, 1}, {last, false, 2}, {2, false, 3}, {3, false, 4},   {4, false, 4},
        {5, false, 4}, {6, false, 4},    {0, true, -1}, {-1, false, -1}, {last + 1, false, -1},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.index);
        // Asks for both removal and copying, so that the checks afterwards cover the two effects.
        EXPECT_EQ(c->ClearLayer(k.index, k.varList, true, true), k.code);
    }
    // Nothing was copied or removed by a refusal.
    EXPECT_EQ(c->LayerCount(), last + 1);
    EXPECT_EQ(LayerClipboard->LayerName, QStringLiteral("Earlier"));

    // With the third argument false the layer stays and is just copied, which is the plain copy
    // command.
    EXPECT_EQ(c->ClearLayer(1, false, false, true), 0);
    EXPECT_EQ(LayerClipboard->LayerName, QStringLiteral("Plain"));
    // The owner has to be null because the clipboard is global: a pointer kept here would dangle
    // once the construction is destroyed.
    EXPECT_EQ(LayerClipboard->OwnerConstruction, nullptr); // outlives the construction
    EXPECT_EQ(c->LayerCount(), last + 1);                  // copied, not cut
}

// VarLayer is a plain pointer into the layer list. It has to be set when a layer of the variable
// type is added and cleared when that layer goes, or it would point at a deleted object.
TEST(TConstruction, VariableLayerFollowsTheList) {
    auto c = WallWith({QStringLiteral("Brick")});
    EXPECT_FALSE(c->ContainsVarLayer());
    TLayer* variable =
        c->AddLayer(2, false, *MakeLayer(QStringLiteral("Var"), LT::id_VariableLayer));
    EXPECT_EQ(c->VarLayer, variable);
    // Looked up as a position in the list; -1 means there is no variable layer.
    EXPECT_EQ(c->getVarLayerIndex(), 2);
    EXPECT_TRUE(c->ContainsVarLayer());
    EXPECT_EQ(c->ClearLayer(2, false, true, false), 0);
    EXPECT_EQ(c->VarLayer, nullptr);
    EXPECT_EQ(c->getVarLayerIndex(), -1);
}

// These methods remove the kinds of layer that ClearLayer refuses. They find the layer by its type
// and return the index it had, or -1 if there was none.
TEST(TConstruction, RemovingSpecialLayersByType) {
    auto c = WallWith({QStringLiteral("Brick")});
    c->AddLayer(2, false, *MakeLayer(QStringLiteral("Loft"), LT::id_LoftSpace));
    c->AddLayer(3, false, *MakeLayer(QStringLiteral("Slab"), LT::id_BridgedFloorSlab));
    c->AddLayer(4, false, *MakeLayer(QStringLiteral("Screed"), LT::id_BridgedFloorSlabScreed));
    c->AddLayer(5, false, *MakeLayer(QStringLiteral("Deck"), LT::id_TimberFloorDeck));

    // The argument switches between the vented and the plain name; the layer keeps its place and
    // type.
    c->SetLoftSpaceName(1);
    EXPECT_EQ(c->Layer(2)->LayerName, QStringLiteral("Vented Loft Space"));
    c->SetLoftSpaceName(0);
    EXPECT_EQ(c->Layer(2)->LayerName, QStringLiteral("Loft Space"));

    EXPECT_EQ(c->ClearAuzSubFloorAirFilm(), -1);
    // The removals go from the back, so the indices returned are still the ones the layers were
    // added at: deck 5, slab 3, loft 2.
    EXPECT_EQ(c->zClearTimberFloorDeck(), 5);
    // Returns the slab's index, and the screed goes along with the slab: the list compared at the
    // end has neither, though no call names the screed.
    EXPECT_EQ(c->zClearBridgedFloorDeck(), 3);
    EXPECT_EQ(c->ClearLoftSpace(), 2);
    // A second call finds nothing and says so with -1, which makes it harmless to call without
    // asking first.
    EXPECT_EQ(c->zClearBridgedFloorDeck(), -1);
    EXPECT_EQ(LayerNames(c->ConstructionLayers),
              QStringList({QStringLiteral("Outside surface resistance"), QStringLiteral("Brick"),
                           QStringLiteral("Inside surface resistance")}));
    EXPECT_EQ(c->ConstructionLayers.keys(), LayerKeys(3));
}

TEST(TConstruction, SurfaceResistanceSetter) {
    auto c = WallWith({QStringLiteral("Brick")});
    // The order is inside, outside, inside inward, outside inward. -1 means leave as it is, so
    // this call touches the inside surface alone.
    c->SetSurfRes(0.17, -1, 0.2, -1);
    EXPECT_DOUBLE_EQ(c->Layer(2)->getResistance(), 0.17);
    // Setting the resistance updates the outward value too, which keeps the two equal as they are
    // after construction.
    EXPECT_DOUBLE_EQ(c->Layer(2)->TLayer_OutwardThermalResistance, 0.17);
    EXPECT_DOUBLE_EQ(c->Layer(2)->TLayer_InwardThermalResistance, 0.2);
    EXPECT_DOUBLE_EQ(c->Layer(0)->getResistance(), 0.04); // unchanged
    // The reverse case: the outside pair is set, and the inside surface keeps the 0.17 of the
    // first call.
    c->SetSurfRes(-1, 0.06, -1, 0.05);
    EXPECT_DOUBLE_EQ(c->Layer(0)->getResistance(), 0.06);
    EXPECT_DOUBLE_EQ(c->Layer(0)->TLayer_InwardThermalResistance, 0.05);
    EXPECT_DOUBLE_EQ(c->Layer(2)->getResistance(), 0.17);
}

// Fills a construction with something of nearly every kind, then expects an empty wall. The reset
// is not the same as constructing anew: a few values end up different from the creation defaults,
// and some inputs survive.
TEST(TConstruction, ClearConsAndSetDefaultLeavesAnEmptyWall) {
    auto c = WallWith({QStringLiteral("Screed"), QStringLiteral("Insulation")});
    // Slab and variable layer are of special kinds; the reset takes them out as well, along with
    // the pointer to the variable layer.
    c->AddLayer(1, false, *MakeLayer(QStringLiteral("Slab"), LT::id_BridgedFloorSlab));
    c->AddLayer(1, false, *MakeLayer(QStringLiteral("Var"), LT::id_VariableLayer));
    c->AddLayer(0, true, *MakeLayer(QStringLiteral("Alt")));
    c->TaperedAreas.add(QStringLiteral("Area"), std::make_unique<TTaperedArea>());
    c->ExternalElements.add(QStringLiteral("10|0.3"));
    // Turns the surface names round, so that the test can tell whether the reset names them for a
    // wall again.
    c->ConstructionElement = E::id_UFloor;
    c->SetSurfaceNames();
    c->FileNote1 = 3;
    c->FileNote2 = 4;
    c->A_Internal = 12;
    c->Alpha = 0.8;
    c->RoofPitch = 45;
    c->isSCI_P312 = true;
    c->RainscreenCladding_Psi_2 = 0.4;
    c->ExtConditions[3] = 7;
    c->UseInternalDesignData = true;
    c->ConstructionDescription = QStringLiteral("Old");
    c->ExternalWntTemp = -3;

    c->ClearConsAndSetDefault();
    ASSERT_EQ(c->LayerCount(), 2);
    EXPECT_EQ(c->ConstructionLayers.keys(), LayerKeys(2));
    EXPECT_EQ(c->VarLayer, nullptr);
    EXPECT_TRUE(c->VarLayerCollection.isEmpty());
    EXPECT_TRUE(c->TaperedAreas.isEmpty());
    EXPECT_TRUE(c->ExternalElements.isEmpty());
    // Differs from a new construction, which has 0.04 and 0.13 in the UK. The reset writes 0.06
    // and 0.12 and sets both inward values to 0.
    EXPECT_DOUBLE_EQ(c->Layer(0)->getResistance(), 0.06);
    EXPECT_DOUBLE_EQ(c->Layer(1)->getResistance(), 0.12);
    EXPECT_DOUBLE_EQ(c->Layer(0)->TLayer_InwardThermalResistance, 0);
    EXPECT_DOUBLE_EQ(c->Layer(1)->TLayer_InwardThermalResistance, 0);
    // Named as the wall it now is.
    EXPECT_EQ(c->ConstructionElement, E::id_UWall);
    // The names have to be set after the element has gone back to a wall; the other way round they
    // would still be in floor order.
    EXPECT_EQ(c->Layer(0)->LayerName, QStringLiteral("Outside surface resistance"));
    EXPECT_EQ(c->Layer(1)->LayerName, QStringLiteral("Inside surface resistance"));
    EXPECT_EQ(c->FileNote1, -1);
    EXPECT_EQ(c->FileNote2, -1);
    EXPECT_DOUBLE_EQ(c->A_Internal, 0);
    EXPECT_DOUBLE_EQ(c->Alpha, 0);
    EXPECT_DOUBLE_EQ(c->RoofPitch, 30);
    EXPECT_FALSE(c->isSCI_P312);
    EXPECT_DOUBLE_EQ(c->RainscreenCladding_Psi_2, 0);
    EXPECT_DOUBLE_EQ(c->ExtConditions[3], 0);
    // Another difference from creation, where the deck's resistance and thickness both start at 0.
    EXPECT_DOUBLE_EQ(c->zDeckResistance, 0.2);
    EXPECT_DOUBLE_EQ(c->DeckThickness, 18);
    // The current layer is the inside surface at index 1, the last one left.
    EXPECT_EQ(c->CurrentLayerNo, 1);
    EXPECT_EQ(c->CurrentVarLayerNo, 0);
    EXPECT_TRUE(c->ConstructionDescription.isEmpty());
    // The -3 set above is gone, so the design climate is among the values reset, unlike in Clone.
    EXPECT_DOUBLE_EQ(c->ExternalWntTemp, 5);
    EXPECT_TRUE(c->UseInternalDesignData); // not among the values reset
}

TEST(TConstruction, ClearProjectInfo) {
    auto c = WallWith({});
    c->Specification = QStringLiteral("Spec");
    c->ConstructionClient[0] = QStringLiteral("Client");
    c->ConstructionProjectStrs[5] = QStringLiteral("AB1 2CD");
    c->ConstructionProjectRef = QStringLiteral("R-1");
    c->ClientTel = QStringLiteral("0123");
    // The clock moves after the construction was made, so the new date can only have been read by
    // ClearProjectInfo. The day is written without a leading zero.
    TestClock().set(QDateTime(QDate(2026, 3, 5), QTime(9, 0)));
    c->ClearProjectInfo();
    EXPECT_TRUE(c->Specification.isEmpty());
    EXPECT_TRUE(c->ConstructionClient[0].isEmpty());
    EXPECT_TRUE(c->ConstructionProjectStrs[5].isEmpty());
    EXPECT_TRUE(c->ConstructionProjectRef.isEmpty());
    EXPECT_EQ(c->ConstructionProjectDate, QStringLiteral("5 March 2026"));
    EXPECT_EQ(c->ClientTel, QStringLiteral("0123")); // not among the project texts
}

// Every input Clone copies is set on the source and compared on the copy.
TEST(TConstruction, CloneCopiesTheInputs) {
    using C = TConstruction;
    // Pointers to members let one loop set and compare all the inputs of a type. A new double that
    // Clone copies has to be added here, or its absence from Clone would go unnoticed by this
    // test.
    const std::vector<double C::*> reals = {
        &C::RoofPitch,
        &C::zDeckResistance,
        &C::DeckThickness,
        &C::FloorLength,
        &C::FloorBreadth,
        &C::FloorPerimeter,
        &C::FloorArea,
        &C::FloorPOverA,
        &C::EIIntSurfaceRes,
        &C::EIExtSurfaceRes,
        &C::EIInsulationThickness,
        &C::EIInsulationConductivity,
        &C::EIInsulationWidthDepth,
        &C::BlockConductivity,
        &C::mmBlockWidth,
        &C::BeamConductivity,
        &C::mmBeamWidth,
        &C::EarthConductivity,
        &C::WallThickness,
        &C::zSuspendedGroundFloorUndersideSurfaceResistance,
        &C::zSuspendedGroundFloorSubfloorGroundSurfaceResistance,
        &C::ResistanceOfInsulationOnGroundRg,
        &C::mmScreedDepth,
        &C::ScreedConductivity,
        &C::mmBlockThickness,
        &C::MeterFloorHeightAboveExtGround,
        &C::UnderfloorWallUvalue,
        &C::VentOpening,
        &C::AverageWindSpeed,
        &C::WindShieldFactor,
        &C::Alpha,
        &C::FastenerTC,
        &C::Fastenerpm,
        &C::mmsquFastenersxArea,
        &C::FastenersRecess,
        &C::ThermalResistanceOffInsulationLayer,
        &C::ThicknessOffInsulationLayer,
        &C::A_Internal,
        &C::A_Externalz,
        &C::VentilationRate,
        &C::VolumeOfUnheatedSpace,
        &C::mmConstructionSteelStudSpacing,
        &C::mmConstructionSteelStudDepth,
        &C::ISOInternalTemperature,
        &C::P312_mm_RailWidth_w,
        &C::P312_mm_RailSpacing_s,
        &C::P312_mm_RailDepth_d,
        &C::P312_mm_Dr_DistanceBetweenRibs,
        &C::P312_mm_Dp_WidthOfProfile,
        &C::P312_mm_Dp_DepthOfProfile,
        &C::InvertedRoof_fx,
        &C::InvertedRoof_p,
        &C::RainscreenCladding_XorL_1,
        &C::RainscreenCladding_NorA_1,
        &C::RainscreenCladding_Psi_1,
        &C::RainscreenCladding_XorL_2,
        &C::RainscreenCladding_NorA_2,
        &C::RainscreenCladding_Psi_2,
        &C::WindpostLengthMeter,
        &C::WindpostArea,
        &C::WindpostPsiz,
        &C::AuzOutwardSubfloorAirfilmResistance,
        &C::AuzInwardSubfloorAirfilmResistance,
        &C::AuzOutwardGroundResistance,
        &C::AuzIntwardGroundResistance};
    // Just the flags that Clone copies. Others, such as BS5250 and UseInternalDesignData, stay the
    // target's own and are covered by the next test.
    const std::vector<bool C::*> flags = {&C::CalcDeck,
                                          &C::TrenchBlock,
                                          &C::PoverACalculated,
                                          &C::UsePointThermalTransmittance,
                                          &C::Use2003CondensationMethod,
                                          &C::isSCI_P312,
                                          &C::isInsulationCompressed,
                                          &C::isInvertedRoof,
                                          &C::isRainscreenCladding,
                                          &C::HasWindpost,
                                          &C::Use6946Post2007};
    // Specification is left out on purpose, as a clone keeps its own.
    const std::vector<QString C::*> texts = {&C::ConstructionName,
                                             &C::ConstructionDescription,
                                             &C::ConstructionProjectDate,
                                             &C::ConstructionProjectRef,
                                             &C::BuildingUseStr,
                                             &C::BlockAndBeamDescription,
                                             &C::EdgeBlockDiscription,
                                             &C::InsulationName,
                                             &C::NewBuildingLocation,
                                             &C::NewBuildingUse,
                                             &C::ClientTel,
                                             &C::ClientFax,
                                             &C::ClientEmail,
                                             &C::RainAndBrackectDescription1,
                                             &C::RainAndBrackectDescription2,
                                             &C::UvalueReportNotes};
    const std::vector<int C::*> integers = {&C::zMechanicalFastenerCorrectionCBIndex,
                                            &C::FileNote1,
                                            &C::FileNote2,
                                            &C::RiskLevel,
                                            &C::EnvironmentalClimat,
                                            &C::EnvironmentalOccupancy};

    auto source = WallWith({QStringLiteral("Brick"), QStringLiteral("Batts")});
    // A different number for each field, so that copying one into another's place shows up as well
    // as not copying at all. The numbers need not fit together: perimeter 105.5 and area 106.5
    // stand beside a ratio of 107.5, which shows that Clone copies the ratio and does not work it
    // out again.
    for (std::size_t i = 0; i < reals.size(); ++i)
        (*source).*reals[i] = 100.5 + static_cast<double>(i);
    // Source and target are created alike, so inverting a flag makes sure the two differ before
    // the copy. A fixed true would prove nothing for a flag that is true from the start.
    for (bool C::*flag : flags)
        (*source).*flag = !((*source).*flag);
    for (std::size_t i = 0; i < texts.size(); ++i)
        (*source).*texts[i] = QStringLiteral("text %1").arg(i);
    for (std::size_t i = 0; i < integers.size(); ++i)
        (*source).*integers[i] = 50 + static_cast<int>(i);
    // One element per array is enough, because the arrays are compared whole below.
    source->ConstructionClient[2] = QStringLiteral("Client line 3");
    source->ConstructionProjectStrs[4] = QStringLiteral("Project line 5");
    // The enumerations have different types and cannot share a loop, so each gets a line here and
    // another in the comparison.
    source->ConstructionProjectRegion = UValueRegions::id_Europe_UvalueRegion;
    source->zExposure = ExposureTypes::id_ExposedExp;
    source->ConstructionElement = E::id_UPitchedRoofz;
    source->InternalEmis = Emmissivitys::LowEmmissivity;
    source->ExternalEmis = Emmissivitys::NoEmmissivity;
    source->GroundFloorCalcMethod = GroundFloorCalcMethods::id_LengthBreadth;
    source->GroundFloorType = GroundFloorTypes::id_BeamAndBlockFloor;
    source->EdgeInsulationType = EdgeInsulationTypes::id_VertEdgeInsulation;
    source->ConstructionSteelFlangeWidth =
        ConstructionSteelFlangeWidths::id_SteelFlangNotLessThan50mm;
    source->ConstructionSteelFrameType = ConstructionSteelFrameTypes::id_ColdOrHybridSteelFrame;
    source->RainAndBrackectSystem1 = RailAndBracketTypes::id_RailType;
    source->RainAndBrackectSystem2 = RailAndBracketTypes::id_BracketType;
    source->LoftHatchInsulation = LoftHatchInsulationTypes::id_50mmLoftHatchInsulation;
    source->AuzVentedGroundFloor = AuzVentedGroundFloorTypes::id_Vented;
    source->AuzEmmGroundFloorCavity = AuzEmmGroundFloorCavityTypes::id_LowEmmGroundFloorCavity;
    source->RoofConstruction = RoofConstructionTypes::id_SheetedRoofOverCladding;
    source->ExtConditions[0] = -2;
    source->IntConditions[23] = 55;
    source->ExternalElements.add(QStringLiteral("10|0.3"));
    source->AddLayer(0, true, *MakeLayer(QStringLiteral("Alt")));
    auto area = std::make_unique<TTaperedArea>();
    area->TaperType = TaperTypes::id_TriangThinAtApexz;
    area->TaperDescription = QStringLiteral("Gully");
    area->mmTaperThickness = 120;
    area->TaperArea = 8;
    area->mmTaperMinThickness = 40;
    area->TaperLambda = 0.022;
    area->TaperUvalue = 0.3; // a result: not copied
    source->TaperedAreas.add(QStringLiteral("Gully"), std::move(area));
    // A result, like LowerLimit below; the target has to show 0 for both afterwards.
    source->SetCombinedMethodUvalue(0.27);
    source->LowerLimit = 3.1;

    // The target's own climate, alternatives and tapered areas.
    TConstruction target(QStringLiteral("Target"), QString());
    // Only temperature and humidity are set, without recomputing the pressures. They are out of
    // step until Clone brings them into line.
    target.ExternalWntTemp = -4;
    target.InternalSumRH = 50;
    // This alternative and the tapered area below must disappear: Clone replaces the lists and
    // does not add to them.
    target.AddLayer(0, true, *MakeLayer(QStringLiteral("Old alternative")));
    target.TaperedAreas.add(QStringLiteral("Old"), std::make_unique<TTaperedArea>());
    target.Clone(*source);

    // The index is printed because a member pointer carries no name; count along the list above to
    // find the field that failed.
    for (std::size_t i = 0; i < reals.size(); ++i)
        EXPECT_DOUBLE_EQ(target.*reals[i], (*source).*reals[i]) << "real " << i;
    for (std::size_t i = 0; i < flags.size(); ++i)
        EXPECT_EQ(target.*flags[i], (*source).*flags[i]) << "flag " << i;
    for (std::size_t i = 0; i < texts.size(); ++i)
        EXPECT_EQ(target.*texts[i], (*source).*texts[i]) << "text " << i;
    for (std::size_t i = 0; i < integers.size(); ++i)
        EXPECT_EQ(target.*integers[i], (*source).*integers[i]) << "integer " << i;
    EXPECT_EQ(target.ConstructionClient, source->ConstructionClient);
    EXPECT_EQ(target.ConstructionProjectStrs, source->ConstructionProjectStrs);
    EXPECT_EQ(target.ConstructionProjectRegion, source->ConstructionProjectRegion);
    EXPECT_EQ(target.zExposure, source->zExposure);
    EXPECT_EQ(target.ConstructionElement, source->ConstructionElement);
    EXPECT_EQ(target.InternalEmis, source->InternalEmis);
    EXPECT_EQ(target.ExternalEmis, source->ExternalEmis);
    EXPECT_EQ(target.GroundFloorCalcMethod, source->GroundFloorCalcMethod);
    EXPECT_EQ(target.GroundFloorType, source->GroundFloorType);
    EXPECT_EQ(target.EdgeInsulationType, source->EdgeInsulationType);
    EXPECT_EQ(target.ConstructionSteelFlangeWidth, source->ConstructionSteelFlangeWidth);
    EXPECT_EQ(target.ConstructionSteelFrameType, source->ConstructionSteelFrameType);
    EXPECT_EQ(target.RainAndBrackectSystem1, source->RainAndBrackectSystem1);
    EXPECT_EQ(target.RainAndBrackectSystem2, source->RainAndBrackectSystem2);
    EXPECT_EQ(target.LoftHatchInsulation, source->LoftHatchInsulation);
    EXPECT_EQ(target.AuzVentedGroundFloor, source->AuzVentedGroundFloor);
    EXPECT_EQ(target.AuzEmmGroundFloorCavity, source->AuzEmmGroundFloorCavity);
    EXPECT_EQ(target.RoofConstruction, source->RoofConstruction);
    EXPECT_EQ(target.ExtConditions, source->ExtConditions);
    EXPECT_EQ(target.IntConditions, source->IntConditions);
    EXPECT_EQ(target.ExternalElements.keys(), source->ExternalElements.keys());

    // Layers and alternatives as copies owned by the target.
    EXPECT_EQ(LayerNames(target.ConstructionLayers), LayerNames(source->ConstructionLayers));
    // Two surfaces and two interior layers. The target's own surfaces are replaced, not kept
    // beside the source's.
    EXPECT_EQ(target.ConstructionLayers.keys(), LayerKeys(4));
    for (int i = 0; i < target.LayerCount(); ++i) {
        EXPECT_NE(target.Layer(i), source->Layer(i));
        // A copy still pointing at the source would dangle as soon as the source is destroyed.
        EXPECT_EQ(target.Layer(i)->OwnerConstruction, &target);
        EXPECT_DOUBLE_EQ(target.Layer(i)->getResistance(), source->Layer(i)->getResistance());
    }
    EXPECT_EQ(LayerNames(target.VarLayerCollection), QStringList({QStringLiteral("Alt")}));

    // Tapered areas as new objects with their inputs.
    ASSERT_EQ(target.TaperedAreas.count(), 1);
    const TTaperedArea& copied = *target.TaperedAreas.object(0);
    // A new object under the same key; the two constructions never share an area.
    EXPECT_NE(&copied, source->TaperedAreas.object(0));
    EXPECT_EQ(target.TaperedAreas.key(0), QStringLiteral("Gully"));
    EXPECT_EQ(copied.TaperType, TaperTypes::id_TriangThinAtApexz);
    EXPECT_EQ(copied.TaperDescription, QStringLiteral("Gully"));
    EXPECT_DOUBLE_EQ(copied.mmTaperThickness, 120);
    EXPECT_DOUBLE_EQ(copied.TaperArea, 8);
    EXPECT_DOUBLE_EQ(copied.mmTaperMinThickness, 40);
    EXPECT_DOUBLE_EQ(copied.TaperLambda, 0.022);
    EXPECT_DOUBLE_EQ(copied.TaperUvalue, 0);

    // The target's design climate stays, with its vapour pressures recomputed.
    EXPECT_DOUBLE_EQ(target.ExternalWntTemp, -4);
    // -4 degrees and the default 95 percent give 4.37 * 0.95, about 4.15. The test did not call
    // SetDesignVapourPressures on the target, so Clone must have done the work.
    EXPECT_DOUBLE_EQ(target.ExternalWntPress, SaturationVapourPressure(-4) * 0.95);
    // The factor 0.5 is the 50 percent humidity set on the target; the source has the default 65.
    EXPECT_DOUBLE_EQ(target.InternalSumPress, SaturationVapourPressure(15) * 0.5);
    // Results are not copied.
    EXPECT_DOUBLE_EQ(target.getCombinedMethodUvalue(), 0);
    EXPECT_DOUBLE_EQ(target.LowerLimit, 0);
}

// Looks at Clone from the other side: it compares the whole TConstructionInputs part in one go,
// and so also catches an input that the field lists of the test above leave out. What the target
// keeps of its own is written into the expected value by hand.
TEST(TConstruction, ACloneHasEqualInputsAndItsOwnCopiesOfTheChildren) {
    auto source = WallWith({QStringLiteral("Brick"), QStringLiteral("Studs")});
    source->ConstructionDescription = QStringLiteral("Timber frame");
    source->ConstructionClient[1] = QStringLiteral("Client line 2");
    source->RoofPitch = 12;
    source->Alpha = 0.8;
    source->ExtConditions[3] = 4.5;
    source->ConstructionProjectRegion = UValueRegions::id_Ireland_UvalueRegion;
    // Inputs the copy keeps of its own.
    source->InternalWntTemp = 21;
    source->ExternalSumRH = 80;
    source->BuildUpPeriod = 90;
    source->BS5250 = false;
    source->Specification = QStringLiteral("Source specification");
    source->TovrelAutoCreatedFile = true;
    source->CalcIntBasedOnExt = false;
    source->UseInternalDesignData = true;
    source->InternalConditionsStr = QStringLiteral("Offices");
    source->notusedmmMinimumTaperedLayerThickness = 25;
    // Brings the source's pressures into line with its new climate, so they differ from the
    // target's and a wrongly copied one would be seen.
    source->SetDesignVapourPressures();

    TLayer& studs = *source->Layer(2);
    // From here on the layer gets bridging inputs, carried details, a thickness list and a result,
    // so the copy is tested on a layer with all of these.
    studs.SetBridgeType(1);
    studs.BridgeName = QStringLiteral("Timber");
    studs.zNonBridgeWidth = 562;
    studs.zBridgeWidth = 38;
    studs.Linked = true;
    studs.TLayer_ProdIDz = 12;
    studs.TLayer_MechanicalFastenerCorrectionDescription = QStringLiteral("Nails");
    studs.ListOfThicknesses.add(QStringLiteral("89"));
    studs.SetBridgedThermalResistance(2.1); // a result
    source->AddLayer(0, true, *MakeLayer(QStringLiteral("PIR 50"), LT::id_Normal, 50, 0.022, -1));
    source->AddLayer(1, true, *MakeLayer(QStringLiteral("PIR 75"), LT::id_Normal, 75, 0.022, -1));
    for (const char* description : {"North", "South"}) {
        auto area = std::make_unique<TTaperedArea>();
        area->TaperDescription = QString::fromUtf8(description);
        area->TaperArea = 12;
        area->mmTaperThickness = 150;
        area->TaperUvalue = 0.2; // a result
        // Taken before the move. Written straight into the call, the area might already have been
        // moved from when its description is read, as the order in which arguments are evaluated
        // is not fixed.
        const QString key = area->TaperDescription;
        source->TaperedAreas.add(key, std::move(area));
    }
    source->ExternalElements.add(QStringLiteral("10|0.3"));

    TConstruction target(QStringLiteral("Target"), QString());
    target.ExternalWntTemp = -4;
    // Done before the inputs are saved below, so the saved pressures already match what Clone will
    // compute from the same climate.
    target.SetDesignVapourPressures();
    target.Specification = QStringLiteral("Own specification");
    target.AddLayer(0, true, *MakeLayer(QStringLiteral("Old alternative")));
    target.TaperedAreas.add(QStringLiteral("Old"), std::make_unique<TTaperedArea>());
    target.ExternalElements.add(QStringLiteral("5|1.0"));
    // Copies the inputs part alone, without layers, lists and results, and has to happen before
    // Clone overwrites it.
    const TConstructionInputs own = target;

    target.Clone(*source);

    // The source's inputs, but for the design climate and the other inputs
    // that a copy keeps of its own.
    TConstructionInputs expected = *source;
    // The pressures belong with the temperatures and humidities: if one of them came from the
    // source, the target's climate would contradict itself.
    for (double TConstructionInputs::*climate :
         {&TConstructionInputs::InternalWntTemp, &TConstructionInputs::ExternalWntTemp,
          &TConstructionInputs::InternalWntPress, &TConstructionInputs::ExternalWntPress,
          &TConstructionInputs::InternalWntRH, &TConstructionInputs::ExternalWntRH,
          &TConstructionInputs::InternalSumTemp, &TConstructionInputs::ExternalSumTemp,
          &TConstructionInputs::InternalSumPress, &TConstructionInputs::ExternalSumPress,
          &TConstructionInputs::InternalSumRH, &TConstructionInputs::ExternalSumRH,
          &TConstructionInputs::BuildUpPeriod,
          &TConstructionInputs::notusedmmMinimumTaperedLayerThickness})
        expected.*climate = own.*climate;
    for (bool TConstructionInputs::*flag :
         {&TConstructionInputs::BS5250, &TConstructionInputs::TovrelAutoCreatedFile,
          &TConstructionInputs::CalcIntBasedOnExt, &TConstructionInputs::UseInternalDesignData})
        expected.*flag = own.*flag;
    // Completes the kept inputs. An input that Clone is changed to keep or to copy has to be added
    // to, or taken out of, this group.
    expected.Specification = own.Specification;
    expected.InternalConditionsStr = own.InternalConditionsStr;
    // The cast limits the comparison to the inputs, leaving out children and results.
    EXPECT_TRUE(static_cast<const TConstructionInputs&>(target) == expected);
    // Guards the check above: the kept inputs really differ between the two, so equality with the
    // expected value is not reached by copying everything.
    EXPECT_FALSE(static_cast<const TConstructionInputs&>(target) == *source);

    // Layers and alternatives: the target's own objects with the same inputs;
    // their results and lists start empty.
    const auto expectCopies = [&](const TLayerList& copies, const TLayerList& originals) {
        // Stops the helper on a wrong count, before the loop could index past the shorter list. It
        // leaves the lambda only, and the test goes on.
        ASSERT_EQ(copies.count(), originals.count());
        EXPECT_EQ(copies.keys(), originals.keys());
        for (int i = 0; i < copies.count(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_NE(copies.object(i), originals.object(i));
            EXPECT_EQ(copies.object(i)->OwnerConstruction, &target);
            // Compares inputs but neither owner nor results, which are meant to differ.
            EXPECT_TRUE(copies.object(i)->SameInputs(*originals.object(i)));
        }
    };
    expectCopies(target.ConstructionLayers, source->ConstructionLayers);
    expectCopies(target.VarLayerCollection, source->VarLayerCollection);
    // The source has 2.1 here, so a copied result would show.
    EXPECT_DOUBLE_EQ(target.Layer(2)->getBridgedThermalResistance(), 0);
    EXPECT_TRUE(target.Layer(2)->ListOfThicknesses.isEmpty());

    // Tapered areas and external elements: the source's only.
    ASSERT_EQ(target.TaperedAreas.count(), 2);
    // The list is sorted by key, so North and South stand at the same index in both constructions.
    for (int i = 0; i < 2; ++i) {
        const TTaperedArea& copy = *target.TaperedAreas.object(i);
        const TTaperedArea& original = *source->TaperedAreas.object(i);
        EXPECT_NE(&copy, &original);
        EXPECT_TRUE(static_cast<const TTaperedAreaInputs&>(copy) == original);
        EXPECT_EQ(target.TaperedAreas.key(i), source->TaperedAreas.key(i));
        EXPECT_DOUBLE_EQ(copy.TaperUvalue, 0);
    }
    // The target's own "5|1.0" is gone, so this list too is replaced and not extended.
    EXPECT_EQ(target.ExternalElements.keys(), QStringList{"10|0.3"});

    // A change to the source afterwards leaves the copy as it was.
    source->Layer(1)->ChangeName(QStringLiteral("Render"));
    source->TaperedAreas.object(0)->TaperArea = 1;
    EXPECT_EQ(target.Layer(1)->LayerName, QStringLiteral("Brick"));
    EXPECT_DOUBLE_EQ(target.TaperedAreas.object(0)->TaperArea, 12);
}

// The lookup is not a mere query: it returns the first interior layer with the mark and wipes the
// mark from the later ones. Calling it can therefore change the construction.
TEST(TConstruction, SteelFrameAndRailMarksAreKeptOnTheFirstLayerOnly) {
    auto c = WallWith({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    c->Layer(2)->SteelFrameAndRailLayerType = SteelFrameAndRailLayerTypes::id_BridgedByRail;
    c->Layer(3)->SteelFrameAndRailLayerType = SteelFrameAndRailLayerTypes::id_BridgedByRail;
    c->Layer(1)->IsSecondCompressedLayer = true;
    c->Layer(3)->IsSecondCompressedLayer = true;
    // Surfaces are never looked at.
    c->Layer(0)->SteelFrameAndRailLayerType = SteelFrameAndRailLayerTypes::id_BridgedByRail;

    // Indices 0, 2 and 3 carry the mark. The answer 2 shows that the outside surface is passed
    // over, and the next check that layer 3 has lost its mark.
    EXPECT_EQ(
        c->getSteelFrameAndRailLayerTypesLayerIndex(SteelFrameAndRailLayerTypes::id_BridgedByRail),
        2);
    EXPECT_EQ(c->Layer(3)->SteelFrameAndRailLayerType,
              SteelFrameAndRailLayerTypes::id_UndefinedSteelFrameAndRailLayerTypes);
    // This value of the enumeration is looked up in the flag IsSecondCompressedLayer and not in
    // the layer's own type, and the same clearing applies to the flag.
    EXPECT_EQ(c->getSteelFrameAndRailLayerTypesLayerIndex(
                  SteelFrameAndRailLayerTypes::id_NewIsSecondCompressedLayer),
              1);
    EXPECT_FALSE(c->Layer(3)->IsSecondCompressedLayer);
    EXPECT_EQ(c->getNameOfSteelFrameAndRailLayer(SteelFrameAndRailLayerTypes::id_BridgedByRail),
              QStringLiteral("B"));
    // No layer has this mark, so the name is a fixed text and not empty; a caller must not take it
    // for a layer's name.
    EXPECT_EQ(c->getNameOfSteelFrameAndRailLayer(SteelFrameAndRailLayerTypes::id_XPSLayerIndex),
              QStringLiteral("None."));
}

TEST(TConstruction, BridgedAndLinkedLayers) {
    auto c = WallWith(
        {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")});
    // Makes a layer of 38 mm bridges at the given clear width. For 562 the bridges take 38 / 600,
    // about 6.3 percent of the area; for 400 it is 38 / 438, about 8.7 percent.
    auto bridge = [](TLayer* layer, double width) {
        layer->SetBridgeType(1);
        layer->zNonBridgeWidth = width;
        layer->zBridgeWidth = 38;
    };
    bridge(c->Layer(1), 562);
    bridge(c->Layer(2), 562); // bridged like the layer before it
    bridge(c->Layer(4), 400);
    EXPECT_TRUE(c->isConstructionBridged(false));
    // Counts layers 1, 2 and 4.
    EXPECT_EQ(c->getNumberOfBridgedLayersInConstruction(false), 3);
    // With true, a layer bridged like the one before it is not counted again: 1 and 2 make one,
    // and 4 the second.
    EXPECT_EQ(c->getNumberOfBridgedLayersInConstruction(true), 2);
    // A bridged layer outside a vented cavity drops out of the count, leaving 1 and 2.
    c->Layer(4)->OutsideVentedCavity6946_2007 = true;
    EXPECT_EQ(c->getNumberOfBridgedLayersInConstruction(false), 2);

    // The steps that follow change one side at a time. A proportion set by the user has to be in
    // use on both layers, and with the same value, before they count as alike again.
    EXPECT_TRUE(SameBridging(*c->Layer(2), *c->Layer(1)));
    c->Layer(2)->TLayer_UseUserDefinedThermalBridgeProportion = true;
    EXPECT_FALSE(SameBridging(*c->Layer(2), *c->Layer(1)));
    c->Layer(1)->TLayer_UseUserDefinedThermalBridgeProportion = true;
    c->Layer(1)->TLayer_UserDefinedThermalBridgeProportion = 0.1;
    // Both now use their own proportion, but just one of them has been given 0.1, so they still
    // differ.
    EXPECT_FALSE(SameBridging(*c->Layer(2), *c->Layer(1)));
    c->Layer(2)->TLayer_UserDefinedThermalBridgeProportion = 0.1;
    EXPECT_TRUE(SameBridging(*c->Layer(2), *c->Layer(1)));

    c->Layer(1)->Linked = true;
    c->Layer(2)->Linked = true;
    c->Layer(4)->Linked = true;
    // Counts the run of linked layers starting at the index: 1 and 2 are linked and 3 ends the
    // run. An unlinked start gives 0, and layer 4 alone gives 1.
    EXPECT_EQ(c->LayerAreLinked(1), 2);
    EXPECT_EQ(c->LayerAreLinked(3), 0);
    EXPECT_EQ(c->LayerAreLinked(4), 1);

    auto plain = WallWith({QStringLiteral("A")});
    EXPECT_FALSE(plain->isConstructionBridged(true));
    plain->AddLayer(0, true, *MakeLayer(QStringLiteral("Alt")));
    // Here true means that the variable alternatives are looked at too, unlike in
    // getNumberOfBridgedLayersInConstruction, where it merges equal neighbours.
    plain->VarLayerCollection.object(0)->SetBridgeType(2);
    EXPECT_FALSE(plain->isConstructionBridged(false));
    EXPECT_TRUE(plain->isConstructionBridged(true));
}

TEST(TConstruction, UnbridgedResistance) {
    // 0.04 + 100 mm at λ 0.04 + 0.13; a bridged layer does not count.
    auto wall = WallWith({});
    // 0.1 / 0.04 = 2.5, which with the two surfaces makes the 2.67 expected below.
    wall->AddLayer(1, false, *MakeLayer(QStringLiteral("Batts"), LT::id_Normal, 100, 0.04, -1));
    wall->AddLayer(2, false, *MakeLayer(QStringLiteral("Studs"), LT::id_Normal, 100, 0.13));
    // Without the bridge this layer would add 0.1 / 0.13, about 0.77, to the sum.
    wall->Layer(2)->SetBridgeType(1);
    EXPECT_NEAR(wall->getUnBridgedThermalResistance(Dir::id_ReturnUK), 2.67, 1e-12);

    // A pitched roof scales the layers before its loft space by cos(pitch).
    auto roof = WallWith({});
    roof->ConstructionElement = E::id_UPitchedRoofz;
    roof->RoofPitch = 60;
    roof->AddLayer(1, false, *MakeLayer(QStringLiteral("Tiles"), LT::id_Normal, 10, 0.1)); // 0.1
    roof->AddLayer(2, false, *MakeLayer(QStringLiteral("Loft"), LT::id_LoftSpace, 0, 0));
    // A loft space has no thickness to work from, so its resistance is set directly.
    roof->Layer(2)->SetThermalResistance(0.2, Dir::id_ReturnUK);
    roof->AddLayer(3, false, *MakeLayer(QStringLiteral("Board"), LT::id_Normal, 10, 0.05)); // 0.2
    const double cos60 = std::cos(60 * std::numbers::pi / 180);
    // At 60 degrees the cosine is 0.5: 0.14 * 0.5 = 0.07 for surface and tiles, then 0.2 + 0.2 +
    // 0.13 unscaled, 0.60 in all. The loft space itself is not scaled.
    EXPECT_NEAR(roof->getUnBridgedThermalResistance(Dir::id_ReturnUK),
                (0.04 + 0.1) * cos60 + 0.2 + 0.2 + 0.13, 1e-12);

    // A suspended ground floor leaves out its last layer and adds the
    // underside resistance.
    auto floor = WallWith({QStringLiteral("Deck")});
    floor->ConstructionElement = E::id_USuspendedGroundFloor;
    // 0.04 + 0.2 + 0.17 = 0.41. The layer left out is the inside surface with its 0.13, and 0.17
    // is the default underside resistance.
    EXPECT_NEAR(floor->getUnBridgedThermalResistance(Dir::id_ReturnUK), 0.04 + 0.2 + 0.17, 1e-12);
}

// Covers both ways of working out the resistance of an unheated space, chosen by Use6946Post2007,
// and the empty inputs for each.
TEST(TConstruction, UnheatedSpaceResistance) {
    auto c = WallWith({});
    EXPECT_DOUBLE_EQ(c->getUnheatedSpaceResistance(), 0);
    c->A_Internal = 10;
    // An entry is an area and a U-value with a bar between them, so this one loses 5 * 0.5 = 2.5
    // and the next 10 * 0.3 = 3.
    c->ExternalElements.add(QStringLiteral("5|0.5"));
    c->ExternalElements.add(QStringLiteral("10|0.3"));
    c->VentilationRate = 1;
    c->VolumeOfUnheatedSpace = 20;
    // Ventilation adds 0.33 * 1 * 20 = 6.6 to the losses, 12.1 in all, and 10 / 12.1 is about
    // 0.83.
    EXPECT_DOUBLE_EQ(c->getUnheatedSpaceResistance(), 10 / (2.5 + 3 + 0.33 * 20));

    c->Use6946Post2007 = false;
    c->A_Externalz = 10;
    // The older rule goes by the ratio of inside to outside area: 0.09 + 0.4 * 10 / 10 = 0.49.
    EXPECT_NEAR(c->getUnheatedSpaceResistance(), 0.49, 1e-12);
    c->A_Internal = 20;
    // Twice the inside area would give 0.09 + 0.8 = 0.89, so the limit of 0.5 takes over.
    EXPECT_DOUBLE_EQ(c->getUnheatedSpaceResistance(), 0.5);
    c->A_Internal = 0;
    c->A_Externalz = 0;
    // With no outside area there is no ratio to form, and the answer is 0 instead of a division by
    // zero.
    EXPECT_DOUBLE_EQ(c->getUnheatedSpaceResistance(), 0);
}

// Lookups by layer type on a wall with two tapered layers and a slightly ventilated cavity at
// indices 2, 3 and 4.
TEST(TConstruction, LayerQueries) {
    auto c = WallWith({QStringLiteral("A")});
    c->AddLayer(2, false, *MakeLayer(QStringLiteral("Taper 1"), LT::id_TapperedLayer, 50, 0.025));
    c->AddLayer(3, false, *MakeLayer(QStringLiteral("Taper 2"), LT::id_TapperedLayer, 0, 0.025));
    c->AddLayer(4, false,
                *MakeLayer(QStringLiteral("Vented"), LT::id_SlightlyVentedCavity6946_2007, 50, 0));
    EXPECT_TRUE(c->ConstructionIsTapered());
    // With several tapered layers the last one is returned, not the first.
    EXPECT_EQ(c->getTaperedLayer()->LayerName, QStringLiteral("Taper 2"));
    EXPECT_EQ(c->getSlightleyVentedCavityLayerIndex(), 4);
    EXPECT_EQ(c->getSlightleyVentedCavityLayer(), c->Layer(4));
    // No such layer gives a null pointer, which the caller has to check for.
    EXPECT_EQ(c->getWellVentedCavityLayer(), nullptr);
    EXPECT_DOUBLE_EQ(c->GetTotalThickness(false), 100 + 50 + 0 + 50);
    // With true the total is 10 more than the 200 that the layers' own thicknesses add up to.
    EXPECT_DOUBLE_EQ(c->GetTotalThickness(true), 210);
    EXPECT_EQ(c->GetConstructionHeatFlowPaths(), 0);
    c->HeatPathList.add(QStringLiteral("Path"),
                        std::make_unique<THeatPathObject>(0.9, 2, QStringLiteral("A"), 2));
    c->HeatPathList.add(QStringLiteral("Path"),
                        std::make_unique<THeatPathObject>(0.1, 1, QStringLiteral("A"), 2));
    // The list is not sorted and takes both entries although their keys are equal, so the count is
    // that of the paths and not of distinct names.
    EXPECT_EQ(c->GetConstructionHeatFlowPaths(), 2); // equal descriptions both count
    EXPECT_DOUBLE_EQ(c->getTotalRatePerSquare(), 0);
}

TEST(TConstruction, MechanicalFastenerRowName) {
    auto c = WallWith({});
    c->zMechanicalFastenerCorrectionCBIndex = 2;
    EXPECT_TRUE(c->getConstructionMechanicalFastenerCorrectionStr().isEmpty()); // no table
    SingletonRef<TUvalueSingle> single;
    // The table is a shared list and starts without the built-in rows here; the index in the
    // construction refers to positions in it.
    for (const QString& entry : TUvalueSingle::BuiltInMechFastCorrEntries())
        gUvalueShared.MechFastCorrList->add(entry);
    // Index 2 picks the third row. The check covers just the beginning of its text.
    EXPECT_TRUE(c->getConstructionMechanicalFastenerCorrectionStr().startsWith(
        QStringLiteral("Wall with cavity fill, SS double triangle ties")));
    c->zMechanicalFastenerCorrectionCBIndex = -1;
    EXPECT_TRUE(c->getConstructionMechanicalFastenerCorrectionStr().isEmpty());
    // An index past the end is answered like -1, with an empty text, so an index that no longer
    // fits the table does not read outside it.
    c->zMechanicalFastenerCorrectionCBIndex = 99;
    EXPECT_TRUE(c->getConstructionMechanicalFastenerCorrectionStr().isEmpty());
}
