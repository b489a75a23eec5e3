/*
 * Checks how a building layer derives, adjusts, rounds and prints its thermal and vapour values,
 * along with the free functions and the layer list that work on such layers. MakeLayer builds a
 * layer without an owner; where a result depends on the region, the layer gets a construction from
 * ConstructionIn and its getters find the region through that owner. Thicknesses go in as
 * millimetres and are divided by 1000 before use, so 100 mm at 0.04 gives 0.1 / 0.04 = 2.5. Flags
 * in gUvalue and gCore are read when a getter runs, so some tests change one between two calls on
 * the same layer.
 */
#include "uvalue/model/TLayer.h"

#include "core/CoreGlobals.h"
#include "tests/support/ScriptedUserInteraction.h"
#include "uvalue/TUvalueSingle.h"
#include "uvalue/UvalueGlobals.h"
#include "uvalue/model/EditLoftSpace.h"
#include "uvalue/model/TConstruction.h"
#include "uvalue/model/TListOfLayers.h"
#include "uvalue/products/LayerFromProduct.h"
#include "uvalue/products/TUvalueProduct.h"
#include "uvalue/texts/UvalueVocabulary.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>

namespace {

using Dir = AustralianHeatflowInOutTypes;
using LT = LayerTypes;

constexpr int kInsulation = -1; // moisture code of an insulation layer
// The default in MakeLayer, so a test gets resistances that are not rounded down unless it passes
// kInsulation.
constexpr int kMasonry = 4;

// A resistance of 0 means "not given": the layer then derives it from thickness and conductivity
// when both allow it. A test that wants an exact stored value passes thickness and conductivity as
// 0 and the resistance itself, which leaves nothing to derive.
std::unique_ptr<TLayer> MakeLayer(LayerTypes type, double thickness, double lambda,
                                  double resistance = 0, int moisture = kMasonry) {
    return std::make_unique<TLayer>(TLayerCreationArgs{
        .NewName = QStringLiteral("Layer"),
        .NewThickness = thickness,
        .Newlambda = lambda,
        .NewResistance = resistance,
        .NewLayerType = type,
        .NewMoistSens = moisture,
    });
}

// A construction of the given region for layers that need an owner.
std::unique_ptr<TConstruction> ConstructionIn(UValueRegions region) {
    auto construction = std::make_unique<TConstruction>(QStringLiteral("Wall"), QString());
    // Layers reach the region through OwnerConstruction, which the tests fill from
    // construction.get(). The pointer does not keep the construction alive, so the construction
    // has to outlive the layers that refer to it.
    construction->ConstructionProjectRegion = region;
    return construction;
}

// A bridged brick layer with most of its creation values set.
TLayerCreationArgs BrickArgs() {
    // Designated initialisers must follow the order in which the fields are declared.
    // NewResistance and NewBridgeThickness are left out here, which is what lets the tests see
    // both being derived.
    return TLayerCreationArgs{
        .NewName = QStringLiteral("Brick"),
        .NewBridgeName = QStringLiteral("Mortar"),
        .NewThickness = 102.5,
        .Newlambda = 0.77,
        .NewVpResV = 50,
        .NewDensity = 1700,
        .NewBridgeLambda = 0.88,
        .NewNonBridgeWidth = 215,
        .NewNonBridgeHeight = 65,
        .NewBridgeWidth = 10,
        .NewIntSurfEm = 1,
        .NewExtSurfEm = 2,
        .NewBridgeType = 2,
        .NewBridgeThicknessFlag = BridgeThicknessFlags::id_BridgeThicknessFollowsMaterial,
        .NewLayerType = LT::id_Normal,
        .NewMoistSens = 4,
        .NewAirGapDeltaU = 0.01,
        .NewPattern = 3,
        .NewSecondBridgeName = QStringLiteral("Tie"),
        .NewSpecificHeatCapacity = 800,
        .NewSteelFrameAndRailLayerType = SteelFrameAndRailLayerTypes::id_XPSLayerIndex,
        .NewSpareInt5 = 7,
        .NewIsXPSLayer = true,
    };
}

} // namespace

TEST(TLayer, CreationDerivesResistancesAndBridgeThickness) {
    const TLayer layer(BrickArgs());
    // 102.5 mm becomes 0.1025 m, so the brick gets 0.1025 / 0.77, about 0.133.
    EXPECT_DOUBLE_EQ(layer.getResistance(), 0.1025 / 0.77);
    // No bridge thickness was given; the flag id_BridgeThicknessFollowsMaterial makes the bridge
    // take the 102.5 mm of the material.
    EXPECT_DOUBLE_EQ(layer.BridgeThickness, 102.5);
    // Because the bridge thickness is known at creation, its resistance is worked out and stored
    // there and then: 0.1025 / 0.88, about 0.116.
    EXPECT_DOUBLE_EQ(layer.StoredBridgeThResT(), 0.1025 / 0.88);
    EXPECT_DOUBLE_EQ(layer.GetUnAdjustedVpResT(), 50 * 0.1025);
    EXPECT_EQ(layer.getBridgeType(), 2);

    // A given resistance is kept; a vented clear cavity never derives one.
    EXPECT_DOUBLE_EQ(MakeLayer(LT::id_Normal, 100, 0.04, 1.9)->getResistance(), 1.9);
    EXPECT_DOUBLE_EQ(MakeLayer(LT::id_Normal, 100, 0.04)->getResistance(), 2.5);
    // The same 100 mm at 0.04 that gave 2.5 one line above gives 0 here, so the layer type is
    // checked before the division.
    EXPECT_DOUBLE_EQ(MakeLayer(LT::id_VentedClearCavityz, 100, 0.04)->getResistance(), 0);
    // Without a thickness nothing is derived (and nothing divides by zero).
    EXPECT_DOUBLE_EQ(MakeLayer(LT::id_Normal, 0, 0)->getResistance(), 0);
}

// The air space defaults 5.1, 0.9 and 0.9 are the same values that the SmallAirspaceResistance
// test passes in. A direction of -1 lies outside the 0, 1 and 2 used there, so it can stand for
// "not set".
TEST(TLayer, DefaultsOfTheCarriedFields) {
    const auto layer = MakeLayer(LT::id_Normal, 10, 1);
    EXPECT_DOUBLE_EQ(layer->SmallAirSpace_hro, 5.1);
    EXPECT_DOUBLE_EQ(layer->SmallAirSpace_E1, 0.9);
    EXPECT_DOUBLE_EQ(layer->SmallAirSpace_E2, 0.9);
    EXPECT_EQ(layer->SmallAirSpace_HeatFlowDirection, -1);
    EXPECT_FALSE(layer->OutsideVentedCavity);
    EXPECT_FALSE(layer->OutsideVentedCavity6946_2007);
    EXPECT_EQ(layer->OwnerConstruction, nullptr);
    EXPECT_TRUE(layer->ListOfThicknesses.sorted());
    EXPECT_EQ(layer->ListOfThicknesses.duplicates(), StringListDuplicates::Ignore);
    EXPECT_EQ(layer->ListOfLayersNotToUseWithThisOne.duplicates(), StringListDuplicates::Ignore);
}

// The format is positional: strings and booleans are in quotes, floating point values have five
// decimals, enums and integers are plain numbers. A new, removed or moved creation value shifts
// whatever follows it, so the expected text must change with it.
TEST(TLayer, CreationStringOfAKnownLayer) {
    const TLayer layer(BrickArgs());
    // The values as given, not the derived ones (resistance 0 stays 0 here).
    EXPECT_EQ(layer.CreationString,
              QStringLiteral("\"Brick\", \"Mortar\", 102.50000, 0.77000, 0.00000, 50.00000, "
                             "0.00000, 1700.00000, 0.88000, 0.00000, 215.00000, 65.00000, "
                             "10.00000, 1, 2, 2, 0.00000, 1, 1, 4, 0.01000, 3, 0, 0, 0, 0, 0, "
                             "\"FALSE\", 0.00000, 0.00000, \"Tie\", 0.00000, 800.00000, 0.00000, "
                             "0.00000, 4, 0, 0, 0, 7, \"FALSE\", \"TRUE\""));
}

// The string is a record made at creation. Neither ChangeName nor SetmmThickness refreshes it, so
// it cannot be used to read the current state of a layer.
TEST(TLayer, CreationStringKeepsTheValuesTheLayerWasCreatedWith) {
    TLayer layer(BrickArgs());
    layer.ChangeName(QStringLiteral("Engineering brick"));
    layer.SetmmThickness(215);
    // Compares with a fresh layer from the same arguments, so this check holds even if the text
    // format changes; the next one pins the actual start of the text.
    EXPECT_EQ(layer.CreationString, TLayer(BrickArgs()).CreationString);
    EXPECT_TRUE(layer.CreationString.text().startsWith(
        QStringLiteral("\"Brick\", \"Mortar\", 102.50000, ")));
}

// CreationArgs turns a finished layer back into arguments. A field that it forgets would silently
// fall back to its default in the copy, so this layer sets values that differ from the defaults,
// such as the second bridge and the compressed layer flag.
TEST(TLayer, CreationArgsRebuildTheSameLayer) {
    TLayer layer(TLayerCreationArgs{
        .NewName = QStringLiteral("Stud wall"),
        .NewBridgeName = QStringLiteral("Timber"),
        .NewThickness = 89,
        .Newlambda = 0.035,
        .NewBridgeLambda = 0.13,
        .NewNonBridgeWidth = 560,
        .NewBridgeWidth = 40,
        .NewBridgeType = 1,
        .NewBridgeThickness = 89,
        .NewLayerType = LT::id_Normal,
        .NewMoistSens = kInsulation,
        .NewLayerHasSecondBridge = true,
        .NewSecondBridgeWidth = 5,
        .NewSecondBridgeName = QStringLiteral("Noggin"),
        .NewIsSecondCompressedLayer = true,
    });
    const TLayer copy(layer.CreationArgs());
    EXPECT_EQ(copy.LayerName, layer.LayerName);
    EXPECT_EQ(copy.GetBridgeName(), layer.GetBridgeName());
    EXPECT_EQ(copy.SecondBridgeName, layer.SecondBridgeName);
    // Both sides come to 0.089 / 0.035, about 2.543.
    EXPECT_DOUBLE_EQ(copy.getResistance(), layer.getResistance());
    EXPECT_DOUBLE_EQ(copy.GetmmThickness(), 89);
    EXPECT_DOUBLE_EQ(copy.zBridgeWidth, 40);
    EXPECT_EQ(copy.getBridgeType(), 1);
    EXPECT_EQ(copy.GetMoistSensAndPatCodez(), kInsulation);
    EXPECT_TRUE(copy.LayerHasSecondBridge);
    EXPECT_TRUE(copy.IsSecondCompressedLayer);
    // Compares the stored bridge resistance and not the derived one, so a copy that stored a value
    // where the original holds none would fail here.
    EXPECT_DOUBLE_EQ(copy.StoredBridgeThResT(), layer.StoredBridgeThResT());
}

// Insulation resistances are rounded down to 0.05 by the decimal rule: a
// quotient that is a multiple of 0.05 on paper stays that multiple even where
// the double falls just below it.
TEST(TLayer, RoundDownOfInsulationKeepsPaperValues) {
    // Flooring the raw quotient could lose a whole step: 40 mm at 0.025 is 1.5999999999999999 as a
    // double, just under 32 steps of 0.05, and 31 steps would give 1.55 instead of 1.60. Real
    // remainders still go down: 100 mm at 0.038 is 2.63, or 52.6 steps, which gives 52 x 0.05 =
    // 2.60.
    const struct {
        double thickness;
        double lambda;
        double rounded;
    } cases[] = {
        {40, 0.025, 1.60},  // 1.5999999999999999 as a double
        {80, 0.025, 3.20},  // 3.1999999999999997
        {75, 0.025, 3.00},  // 2.9999999999999996
        {65, 0.025, 2.60},  //
        {100, 0.04, 2.50},  //
        {100, 0.038, 2.60}, // 2.63 rounds down
        {52, 0.025, 2.05},  // 2.08 rounds down
        {90, 0.018, 5.00},  //
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 mm at %2").arg(c.thickness).arg(c.lambda).toStdString());
        const auto layer = MakeLayer(LT::id_Normal, c.thickness, c.lambda, 0, kInsulation);
        // The tolerance covers the last bits of a multiple of 0.05, which has no exact binary
        // form. It is far smaller than a rounding step, so a wrong step still fails.
        EXPECT_NEAR(layer->GetRoundedThermalResistance(Dir::id_ReturnUK), c.rounded, 1e-12);
    }
    // A value below a multiple by more than the decimal allowance rounds down.
    EXPECT_NEAR(MakeLayer(LT::id_Normal, 0, 0, 1.5999, kInsulation)
                    ->GetRoundedThermalResistance(Dir::id_ReturnUK),
                1.55, 1e-12);
}

TEST(TLayer, RoundDownOnlyForInsulationAndOnlyWhileSwitchedOn) {
    // 2.53 lies between two steps: 2.53 / 0.05 = 50.6, so insulation drops to 50 steps, which is
    // 2.50. Masonry with the same stored value stays at 2.53.
    const auto insulation = MakeLayer(LT::id_Normal, 0, 0, 2.53, kInsulation);
    const auto masonry = MakeLayer(LT::id_Normal, 0, 0, 2.53, kMasonry);
    EXPECT_NEAR(insulation->GetRoundedThermalResistance(Dir::id_ReturnUK), 2.50, 1e-12);
    EXPECT_DOUBLE_EQ(masonry->GetRoundedThermalResistance(Dir::id_ReturnUK), 2.53);
    EXPECT_DOUBLE_EQ(insulation->GetUNRoundedThermalResistance(Dir::id_ReturnUK), 2.53);

    // The switch is looked up in the getter and nothing rounded is kept in the layer: the object
    // that returned 2.50 above now returns its stored 2.53. The checks before this line need the
    // switch to be on.
    gUvalue.GlobalRoundDownThermalResistance = false;
    EXPECT_DOUBLE_EQ(insulation->GetRoundedThermalResistance(Dir::id_ReturnUK), 2.53);
}

TEST(TLayer, ResistanceByHeatFlowDirection) {
    // Layer kind, region, stored/outward/inward resistance, and the expected
    // unrounded value for no direction, outward and inward.
    const struct {
        // A directional value is used only when both the region and the layer qualify: the UK
        // ignores it even for a marked product, and Australia ignores it for an unmarked plain
        // layer. Directional values of 0 are treated in two ways: a marked product falls back to
        // its stored 1.5, while a loft space returns the 0 itself. A membrane gives 0 in the three
        // queries whatever it stores.
        const char* name;
        LayerTypes type;
        bool australianProduct;
        UValueRegions region;
        double resistance, outward, inward;
        double expectUK, expectOut, expectIn;
    } cases[] = {
        {"plain layer in the UK", LT::id_Normal, true, UValueRegions::id_UK_UvalueRegion, 1.0, 2.0,
         3.0, 1.0, 1.0, 1.0},
        {"unmarked layer in Australia", LT::id_Normal, false,
         UValueRegions::id_Australia_UvalueRegion, 1.0, 2.0, 3.0, 1.0, 1.0, 1.0},
        {"Australian product", LT::id_Normal, true, UValueRegions::id_Australia_UvalueRegion, 1.0,
         2.0, 3.0, 1.0, 2.0, 3.0},
        {"surface in the Middle East", LT::id_ExtAirSurface, false,
         UValueRegions::id_MiddleEast_UvalueRegionz, 0.03, 0.03, 0.04, 0.03, 0.03, 0.04},
        {"product without directional values", LT::id_Normal, true,
         UValueRegions::id_NewZealand_UvalueRegion, 1.5, 0, 0, 1.5, 1.5, 1.5},
        {"loft space without directional values", LT::id_LoftSpace, false,
         UValueRegions::id_NewZealand_UvalueRegion, 0.2, 0, 0, 0.2, 0, 0},
        {"membrane", LT::id_Membrane, true, UValueRegions::id_Australia_UvalueRegion, 1.0, 2.0, 3.0,
         0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto construction = ConstructionIn(c.region);
        auto layer = MakeLayer(c.type, 0, 0, c.resistance);
        // The construction is declared before the layer, so it is destroyed after it and this
        // pointer stays valid for the whole pass.
        layer->OwnerConstruction = construction.get();
        layer->TLayer_AustralianProductCB = c.australianProduct;
        layer->TLayer_OutwardThermalResistance = c.outward;
        layer->TLayer_InwardThermalResistance = c.inward;
        // id_ReturnUK asks for the value without a direction, so the outward and inward fields
        // play no part in it.
        EXPECT_DOUBLE_EQ(layer->GetUNRoundedThermalResistance(Dir::id_ReturnUK), c.expectUK);
        EXPECT_DOUBLE_EQ(layer->GetUNRoundedThermalResistance(Dir::id_Outwardz), c.expectOut);
        EXPECT_DOUBLE_EQ(layer->GetUNRoundedThermalResistance(Dir::id_Inwardz), c.expectIn);
    }
    // A free layer has no region and so no directional values.
    auto free = MakeLayer(LT::id_Normal, 0, 0, 1.0);
    // The product mark and an outward value of 2.0 are both present, yet the stored 1.0 is
    // returned. The getter has to cope with a null OwnerConstruction.
    free->TLayer_AustralianProductCB = true;
    free->TLayer_OutwardThermalResistance = 2.0;
    EXPECT_DOUBLE_EQ(free->GetUNRoundedThermalResistance(Dir::id_Outwardz), 1.0);
}

// The decrease is a percentage per degree of difference from a reference temperature: R - R x
// percent / 100 x difference. Colder than the reference raises the resistance, warmer lowers it.
// Mode 1 adjusts both directions, mode 2 only the inward one, modes 0 and 3 neither. By the same
// formula the New Zealand results 2.22 and 1.92 stand for differences of -11 and +4 degrees.
TEST(TLayer, MeanTemperatureAdjustmentOfAustralianProducts) {
    const struct {
        UValueRegions region;
        int mode;
        double outward, inward;
    } cases[] = {
        {UValueRegions::id_NewZealand_UvalueRegion, 1, 2.22, 1.92},
        {UValueRegions::id_NewZealand_UvalueRegion, 2, 2.00, 1.92},
        {UValueRegions::id_NewZealand_UvalueRegion, 0, 2.00, 2.00},
        {UValueRegions::id_NewZealand_UvalueRegion, 3, 2.00, 2.00},
        // Australia: 2 - 2 x 0.01 x (15 - 23) and 2 - 2 x 0.01 x (30 - 23).
        {UValueRegions::id_Australia_UvalueRegion, 1, 2.16, 1.86},
        // The Middle East has no mean temperature: no adjustment.
        {UValueRegions::id_MiddleEast_UvalueRegionz, 1, 2.00, 2.00},
    };
    for (const auto& c : cases) {
        // Region and mode are packed into one number, so a failure message shows which row was
        // running.
        SCOPED_TRACE(static_cast<int>(c.region) * 10 + c.mode);
        gUvalue.TwoDirectionTreatment = c.mode;
        auto construction = ConstructionIn(c.region);
        // The stored 9.0 is far from the expected values, so a fall back to the resistance without
        // direction would be noticed.
        auto layer = MakeLayer(LT::id_Normal, 0, 0, 9.0);
        layer->OwnerConstruction = construction.get();
        layer->TLayer_AustralianProductCB = true;
        layer->TLayer_OutwardThermalResistance = 2.0;
        layer->TLayer_InwardThermalResistance = 2.0;
        layer->TLayer_AuzInsulationDecreasePercent = 1;
        EXPECT_NEAR(layer->GetUNRoundedThermalResistance(Dir::id_Outwardz), c.outward, 1e-12);
        EXPECT_NEAR(layer->GetUNRoundedThermalResistance(Dir::id_Inwardz), c.inward, 1e-12);
    }
}

TEST(TLayer, WellVentedCavityAndTheLayersOutsideItCountNothing) {
    // The given 0.18 is ignored: for this cavity type the getter returns 0 whatever the layer
    // stores.
    const auto cavity = MakeLayer(LT::id_VentedClearCavity6946_2007, 50, 0, 0.18);
    EXPECT_DOUBLE_EQ(cavity->GetUNRoundedThermalResistance(Dir::id_ReturnUK), 0);

    // On its own this brick would count 0.1025 / 0.77, about 0.133. The flag alone removes it, in
    // the rounded as well as the unrounded getter.
    auto brick = MakeLayer(LT::id_Normal, 102.5, 0.77);
    brick->OutsideVentedCavity6946_2007 = true;
    EXPECT_DOUBLE_EQ(brick->GetUNRoundedThermalResistance(Dir::id_ReturnUK), 0);
    EXPECT_DOUBLE_EQ(brick->GetRoundedThermalResistance(Dir::id_ReturnUK), 0);

    // The external surface lies outside the cavity too, but it keeps its 0.04. Dropping it with
    // the other outer layers would leave the construction without an external surface resistance.
    auto surface = MakeLayer(LT::id_ExtAirSurface, 0, 0, 0.04);
    surface->OutsideVentedCavity6946_2007 = true;
    EXPECT_DOUBLE_EQ(surface->GetUNRoundedThermalResistance(Dir::id_ReturnUK), 0.04);
}

TEST(TLayer, TaperedLayerUsesItsThinnestEnd) {
    // The given 7.0 loses against the value derived from the thickness: 0.05 / 0.025 = 2.0. The
    // thickness field holds the thin end, which the display text marks with "d0=".
    const auto tapered = MakeLayer(LT::id_TapperedLayer, 50, 0.025, 7.0, kInsulation);
    EXPECT_DOUBLE_EQ(tapered->GetUNRoundedThermalResistance(Dir::id_ReturnUK), 2.0);
    EXPECT_EQ(tapered->GetResistanceStr(Dir::id_ReturnUK), QStringLiteral("2.000"));
    EXPECT_EQ(tapered->GetmmThicknessStr(), QStringLiteral("d0=50.0"));
}

TEST(TLayer, SetAndResetThermalResistance) {
    auto construction = ConstructionIn(UValueRegions::id_Australia_UvalueRegion);
    auto layer = MakeLayer(LT::id_Normal, 100, 0.03);
    layer->OwnerConstruction = construction.get();
    layer->TLayer_AustralianProductCB = true;
    // The direction picks the field that is written. The three values differ, so a write to the
    // wrong field, or to more than one, shows up below.
    layer->SetThermalResistance(4.1, Dir::id_Outwardz);
    layer->SetThermalResistance(4.2, Dir::id_Inwardz);
    layer->SetThermalResistance(4.3, Dir::id_ReturnUK);
    EXPECT_DOUBLE_EQ(layer->TLayer_OutwardThermalResistance, 4.1);
    EXPECT_DOUBLE_EQ(layer->TLayer_InwardThermalResistance, 4.2);
    EXPECT_DOUBLE_EQ(layer->getResistance(), 4.3);

    // Replaces the 4.3 set by hand with the value derived from thickness and conductivity. The
    // argument decides whether that value is kept in full or rounded to three decimals.
    layer->ResetThermalResistance(false);
    EXPECT_DOUBLE_EQ(layer->getResistance(), 0.1 / 0.03);
    layer->ResetThermalResistance(true);
    EXPECT_DOUBLE_EQ(layer->getResistance(), 3.334); // 3.3333 to three decimals, away from zero
}

TEST(TLayer, ConductivityAndBridgeResistanceAreDerivedWhenMissing) {
    auto layer = MakeLayer(LT::id_Normal, 50, 0, 2.0);
    // Works backwards from the resistance: 0.05 / 2.0 = 0.025. The two checks below cover a
    // missing thickness and a missing resistance, where the getter answers 0 instead of dividing
    // by zero.
    EXPECT_DOUBLE_EQ(layer->Getlambda(), 0.025);
    EXPECT_DOUBLE_EQ(MakeLayer(LT::id_Normal, 0, 0, 2.0)->Getlambda(), 0);
    EXPECT_DOUBLE_EQ(MakeLayer(LT::id_Normal, 50, 0, 0)->Getlambda(), 0);

    // A fixed bridge thickness is used for the derived bridge resistance; the
    // getter stores nothing, so the field stays 0 and follows later changes.
    TLayer bridged(TLayerCreationArgs{
        .NewThickness = 100,
        .Newlambda = 0.04,
        .NewBridgeLambda = 0.13,
        .NewBridgeType = 1,
        .NewBridgeThickness = 65,
        .NewLayerType = LT::id_Normal,
    });
    // Unlike the brick, whose bridge follows the material and has its resistance stored at
    // creation, a fixed bridge thickness leaves the stored value at 0.
    EXPECT_DOUBLE_EQ(bridged.StoredBridgeThResT(), 0);
    EXPECT_DOUBLE_EQ(bridged.getBridgeThResT(), 0.065 / 0.13);
    EXPECT_DOUBLE_EQ(bridged.StoredBridgeThResT(), 0);
    // Doubling the conductivity halves the answer from 0.5 to 0.25. A value stored by the earlier
    // getter call would have gone stale here.
    bridged.BridgeLambda = 0.26;
    EXPECT_DOUBLE_EQ(bridged.getBridgeThResT(), 0.065 / 0.26);
}

TEST(TLayer, VapourResistanceIsZeroOutsideAVentedCavityWhileSetAllToZero) {
    auto layer = MakeLayer(LT::id_Normal, 100, 0.5);
    // The two values agree with each other: 50 x 0.1 m = 5.
    layer->SetVpResV(50);
    layer->SetVpResT(5);
    layer->OutsideVentedCavity = true;
    EXPECT_DOUBLE_EQ(layer->getVpResV(), 50);
    EXPECT_DOUBLE_EQ(layer->getVpResT(), 5);

    // Zeroing takes both this switch and one of the two vented cavity flags on the layer; the flag
    // alone changed nothing above. It happens in the getters, so the stored 5 can still be read
    // through GetUnAdjustedVpResT and comes back once the flags are cleared.
    gUvalue.SetAllToZero = true;
    EXPECT_DOUBLE_EQ(layer->getVpResV(), 0);
    EXPECT_DOUBLE_EQ(layer->getVpResT(), 0);
    EXPECT_DOUBLE_EQ(layer->GetUnAdjustedVpResT(), 5);
    EXPECT_EQ(layer->GetVpResTStr(), QStringLiteral("0.00"));

    layer->OutsideVentedCavity = false;
    // Either cavity flag is enough on its own, so both have to be cleared before the stored value
    // returns.
    layer->OutsideVentedCavity6946_2007 = true;
    EXPECT_DOUBLE_EQ(layer->getVpResT(), 0);
    layer->OutsideVentedCavity6946_2007 = false;
    EXPECT_DOUBLE_EQ(layer->getVpResT(), 5);
}

// Display texts by layer type: thickness, conductivity, resistance and
// vapour resistance columns of the layer tables.
TEST(TLayer, DisplayTextsByLayerType) {
    // A dash means that the column does not apply to the type, while "0.000" is a real zero. The
    // well vented cavity shows "0.000" despite its stored 0.18, because its text comes from the
    // adjusted value. A composite shows its thickness only when it has one: 0 gives a dash, 12
    // gives "12.0". The screed derives 0.065 / 0.41 = 0.1585, shown as "0.159".
    const struct {
        LayerTypes type;
        double thickness, lambda, resistance;
        const char *thicknessText, *lambdaText, *resistanceText, *vapourText;
    } cases[] = {
        {LT::id_Normal, 100, 0.04, 0, "100.0", "0.040", "2.500", "1.00"},
        {LT::id_Normal, 0, 0, 0.5, "0.0", "0.000", "0.500", "1.00"},
        {LT::id_Membrane, 0.2, 0, 0, "-", "-", "-", "1.00"},
        {LT::id_Composite, 0, 0, 0.3, "-", "-", "0.300", "1.00"},
        {LT::id_Composite, 12, 0, 0.3, "12.0", "-", "0.300", "1.00"},
        {LT::id_UnVentedClearCavityz, 50, 0, 0.18, "50.0", "-", "0.180", "1.00"},
        {LT::id_ExtAirSurface, 0, 0, 0.04, "-", "-", "0.040", "-"},
        {LT::id_IntAirSurface, 0, 0, 0, "-", "-", "-", "-"},
        {LT::id_LoftSpace, 0, 0, 0.2, "-", "-", "0.200", "-"},
        {LT::id_VariableLayer, 0, 0, 1, "-", "-", "-", "-"},
        {LT::id_BridgedCavity, 25, 0, 0.15, "25.0", "-", "0.150", "1.00"},
        {LT::id_BridgedFloorSlab, 0, 0, 0.2, "0.0", "-", "0.200", "-"},
        {LT::id_BridgedFloorSlabScreed, 65, 0.41, 0, "65.0", "0.410", "0.159", "-"},
        {LT::id_TimberFloorDeck, 18, 0, 0.13, "18.0", "-", "0.130", "-"},
        {LT::id_FixedVPRes, 0, 0, 0, "-", "0.000", "0.000", "1.00"},
        {LT::id_LayerList, 0, 0, 1, "-", "-", "-", "-"},
        {LT::id_VentedClearCavity6946_2007, 50, 0, 0.18, "50.0", "-", "0.000", "1.00"},
        {LT::id_AuzSubfloorAirFilm, 0, 0, 0.3, "-", "-", "0.300", "-"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(LayerTypeToLayerTypeName(c.type).toStdString());
        auto layer = MakeLayer(c.type, c.thickness, c.lambda, c.resistance);
        // Gives the layer a vapour resistance that is not zero, so a dash in the last column comes
        // from the layer type and not from a missing value.
        layer->SetVpResT(1);
        EXPECT_EQ(layer->GetmmThicknessStr(), QString::fromUtf8(c.thicknessText));
        EXPECT_EQ(layer->GetlambdaStr(), QString::fromUtf8(c.lambdaText));
        EXPECT_EQ(layer->GetResistanceStr(Dir::id_ReturnUK), QString::fromUtf8(c.resistanceText));
        EXPECT_EQ(layer->GetVpResTStr(), QString::fromUtf8(c.vapourText));
    }
}

TEST(TLayer, SlightlyVentedCavityShowsBothResistances) {
    auto cavity = MakeLayer(LT::id_SlightlyVentedCavity6946_2007, 50, 0, 0.18);
    // The second figure comes from this field and the first from the layer's own resistance.
    cavity->SavedResWhenFullyVented = 0.09;
    EXPECT_EQ(cavity->GetResistanceStr(Dir::id_ReturnUK), QStringLiteral("0.180/0.090"));
    EXPECT_EQ(cavity->GetResistanceStrWithUnits(Dir::id_ReturnUK),
              QStringLiteral("0.180/0.090 m²K/W"));
    // A dash stays bare: units are added only to a text that holds a number.
    EXPECT_EQ(MakeLayer(LT::id_Membrane, 0, 0)->GetResistanceStrWithUnits(Dir::id_ReturnUK),
              QStringLiteral("-"));
}

TEST(TLayer, VapourTextsDropDecimalsFrom100000) {
    auto layer = MakeLayer(LT::id_Normal, 1, 1);
    // The limit is inclusive: exactly 100000 already loses its decimals, while 99999.994 still
    // shows two. The resistivity and the resistance follow the same rule.
    const struct {
        double value;
        const char* text;
    } cases[] = {{150000, "150000"},
                 {100000, "100000"},
                 {99999.994, "99999.99"},
                 {12.345, "12.35"},
                 {0, "0.00"}};
    for (const auto& c : cases) {
        layer->SetVpResV(c.value);
        layer->SetVpResT(c.value);
        EXPECT_EQ(layer->GetVpResVStr(), QString::fromUtf8(c.text));
        EXPECT_EQ(layer->GetVpResTStr(), QString::fromUtf8(c.text));
    }
    // A composite has no resistivity to show, although the table in DisplayTextsByLayerType
    // expects a vapour resistance for it.
    EXPECT_EQ(MakeLayer(LT::id_Composite, 1, 1)->GetVpResVStr(), QStringLiteral("-"));
}

TEST(TLayer, BridgingFractionsAndAirspaces) {
    auto layer = MakeLayer(LT::id_BridgedCavity, 40, 0, 0.18);
    layer->zNonBridgeWidth = 400;
    layer->zNonBridgeHeight = 600;
    layer->zBridgeWidth = 50;
    layer->SetBridgeType(1);
    // Type 1 repeats in one direction only, so the height is ignored: 400 / (400 + 50), about
    // 0.889.
    EXPECT_DOUBLE_EQ(layer->getMatFractionz(), 400.0 / 450.0);
    EXPECT_DOUBLE_EQ(layer->getmmAirSpaceWidth(), 400);
    EXPECT_FALSE(layer->isSmallOrDividedUnventedAirspace()); // 400 is not below 10 x 40

    layer->SetBridgeType(2);
    // Type 2 has the bridge on both axes, and the bridge width is added to width and height alike:
    // 400 x 600 over 450 x 650, about 0.821.
    EXPECT_DOUBLE_EQ(layer->getMatFractionz(), 240000.0 / (450.0 * 650.0));
    EXPECT_DOUBLE_EQ(layer->getmmAirSpaceWidth(), 400);

    // One more millimetre tips the comparison: 10 x 41 = 410 and the width of 400 is now below it.
    // At 40 mm the two sides were equal, which does not count as small.
    layer->SetmmThickness(41);
    EXPECT_TRUE(layer->isSmallOrDividedUnventedAirspace());

    // A proportion set by the user replaces the geometry. It is the share of the bridge, so the
    // material gets 1 - 0.15 = 0.85.
    layer->TLayer_UseUserDefinedThermalBridgeProportion = true;
    layer->TLayer_UserDefinedThermalBridgeProportion = 0.15;
    EXPECT_DOUBLE_EQ(layer->getMatFractionz(), 0.85);
    // Type 0 wins over the user's proportion, which is still switched on. The fraction of a layer
    // without bridging is 0 and not 1, so callers must check the bridge type before they multiply
    // by it.
    layer->SetBridgeType(0);
    EXPECT_DOUBLE_EQ(layer->getMatFractionz(), 0);
    EXPECT_DOUBLE_EQ(layer->getmmAirSpaceWidth(), 0);
}

TEST(TLayer, FastenerDescriptionsThatMeanNone) {
    auto layer = MakeLayer(LT::id_Normal, 100, 0.04);
    // The description acts as the switch for the layer's own fasteners. Blanks count as empty, so
    // a text of three spaces must not turn the correction on.
    for (const char* text : {"", "   ", "~None"}) {
        layer->TLayer_MechanicalFastenerCorrectionDescription = QString::fromUtf8(text);
        EXPECT_FALSE(layer->isBridgedByMechanicalFasteners()) << text;
    }
    layer->TLayer_MechanicalFastenerCorrectionDescription = QStringLiteral("Screws");
    EXPECT_TRUE(layer->isBridgedByMechanicalFasteners());
}

TEST(TLayer, OwnFastenerCorrection) {
    // 100 mm at λ 0.04 (R 2.5), λf 50, nf 4, Af 12.6 mm², RT,h 4.
    auto layer = MakeLayer(LT::id_Normal, 100, 0.04, 0, kInsulation);
    layer->TLayer_MechanicalFastenerCorrectionDescription = QStringLiteral("Screws");
    layer->TLayer_Alpha = 0.8;
    layer->TLayer_FastenerTC = 50;
    layer->TLayer_Fastenerpm = 4;
    layer->TLayer_mmsquFastenersxArea = 12.6;
    // The second argument of getLayerDeltaUf is a U-value of 0.25, so RT,h is 1 / 0.25 = 4. The
    // area is converted from mm² to m², and the result is 0.002016 x 0.390625 / 0.1 = 0.007875.
    const double expected = 0.8 * 50 * 4 * 0.0000126 * (2.5 / 4) * (2.5 / 4) / 0.1;
    EXPECT_NEAR(layer->getLayerDeltaUf(Dir::id_ReturnUK, 0.25, true), expected, 1e-12);
    // A recess deeper than the layer counts as no recess.
    layer->TLayer_FastenersRecess = 150;
    EXPECT_NEAR(layer->getLayerDeltaUf(Dir::id_ReturnUK, 0.25, true), expected, 1e-12);
    // The recess acts twice: the factor 0.8 is scaled by 80 / 100, and R1 becomes 0.08 / 0.04 =
    // 2.0, so the squared ratio is (2 / 4)² = 0.25. The division still uses the full 0.1 m. The
    // older rule below ignores the recess, although it is still set.
    layer->TLayer_FastenersRecess = 20; // d1 = 80 mm: R1 = 2.0
    EXPECT_NEAR(layer->getLayerDeltaUf(Dir::id_ReturnUK, 0.25, true),
                0.8 * 0.8 * 50 * 4 * 0.0000126 * 0.25 / 0.1, 1e-12);
    // The older rule: α λf nf Af.
    EXPECT_NEAR(layer->getLayerDeltaUf(Dir::id_ReturnUK, 0.25, false), 0.8 * 50 * 4 * 0.0000126,
                1e-15);
    // In this mode TLayer_FastenerTC is read as the transmittance of one fastener and simply
    // multiplied by the number per square metre: 50 x 4 = 200. Area, recess and resistances drop
    // out.
    layer->TLayer_UsePointThermalTransmittancez = true;
    EXPECT_DOUBLE_EQ(layer->getLayerDeltaUf(Dir::id_ReturnUK, 0.25, true), 200);
    // The description outranks the numbers: they are still in place, yet the correction is 0.
    layer->TLayer_MechanicalFastenerCorrectionDescription = QStringLiteral("~None");
    EXPECT_DOUBLE_EQ(layer->getLayerDeltaUf(Dir::id_ReturnUK, 0.25, true), 0);
}

TEST(TLayer, BuildupsRoundAwayFromZero) {
    auto layer = MakeLayer(LT::id_Normal, 1, 1);
    // Rounding away from zero takes 12.2 to 13 and -3.5 to -4. Tiny amounts are exempt: -0.0005
    // becomes 0 and not -1, so calculation noise does not appear as a whole unit.
    layer->SetWinterBuildupBelow(12.2);
    layer->SetSummerBuildupBelow(-3.5);
    layer->SetWinterBuildupAbove(0);
    layer->SetSummerBuildupAbove(-0.0005);
    EXPECT_EQ(layer->GetWinterBuildupBelowRounded(), 13);
    EXPECT_EQ(layer->GetSummerBuildupBelowRounded(), -4);
    EXPECT_EQ(layer->GetWinterBuildupAboveRounded(), 0);
    EXPECT_EQ(layer->GetSummerBuildupAboveRounded(), 0);
    // The balance adds winter and summer with their signs: 12.2 - 3.5 = 8.7, rounded up to 9.
    EXPECT_EQ(layer->GetBuildupBallanceBelowRounded(), 9); // 8.7
    EXPECT_EQ(layer->GetBuildupBallanceAboveRounded(), 0);
}

TEST(TLayer, NameWithoutProductDecorationsInTheUnattendedModes) {
    auto layer = MakeLayer(LT::id_Normal, 1, 1);
    layer->ChangeName(QStringLiteral("$|KX|Board{17}"));
    // Calls GetName afresh for each check, so it sees the current globals. A null construction is
    // accepted here, where no fastener details are asked for.
    auto name = [&] { return layer->GetName(false, false, nullptr, 1, Dir::id_ReturnUK); };
    EXPECT_EQ(name(), QStringLiteral("$|KX|Board{17}"));
    // This mode strips the decorations without further conditions. id_ComObject strips them only
    // when GlobalRemoveProductDecorationsInAutomation is set as well, so a caller there gets the
    // raw name by default.
    gCore.GlobalRunningAsMode = RunningAsModes::id_MultiCalcClient;
    EXPECT_EQ(name(), QStringLiteral("Board"));
    gCore.GlobalRunningAsMode = RunningAsModes::id_ComObject;
    EXPECT_EQ(name(), QStringLiteral("$|KX|Board{17}"));
    gUvalue.GlobalRemoveProductDecorationsInAutomation = true;
    EXPECT_EQ(name(), QStringLiteral("Board"));
}

TEST(TLayer, NameWithFastenerDetails) {
    // Keeps the shared state alive for the length of the test. It must come before the loop, which
    // fills the list in that shared state.
    SingletonRef<TUvalueSingle> single;
    for (const QString& entry : TUvalueSingle::BuiltInMechFastCorrEntries())
        gUvalueShared.MechFastCorrList->add(entry);
    auto construction = ConstructionIn(UValueRegions::id_UK_UvalueRegion);
    // The layer from MakeLayer is gone at the end of this statement. Later changes therefore have
    // to go through the returned pointer, which refers to the layer in the construction.
    TLayer* marked = construction->AddLayer(1, false, *MakeLayer(LT::id_Normal, 100, 0.04));
    marked->ChangeName(QStringLiteral("Insulation"));
    // This type makes the layer take its fastener text from the row chosen in the construction.
    // The second layer carries a description of its own instead, so the two sources are tested
    // side by side.
    marked->SteelFrameAndRailLayerType =
        SteelFrameAndRailLayerTypes::id_BridgedByFastenersInLightSteelOrBridgedByMehanicalFasteners;
    TLayer* own = construction->AddLayer(2, false, *MakeLayer(LT::id_Normal, 100, 0.04, 0, -1));
    own->ChangeName(QStringLiteral("Batts"));
    own->TLayer_MechanicalFastenerCorrectionDescription = QStringLiteral("Screws");
    own->TLayer_UsePointThermalTransmittancez = true;
    own->TLayer_FastenerTC = 0.002;
    own->TLayer_Fastenerpm = 4;

    // Without a chosen row the marked layer gets nothing added.
    EXPECT_EQ(marked->GetName(true, false, construction.get(), 1, Dir::id_ReturnUK),
              QStringLiteral("Insulation"));
    // The index picks a row of the list filled above, and the name gains that row's description on
    // a new line.
    construction->zMechanicalFastenerCorrectionCBIndex = 6;
    EXPECT_EQ(marked->GetName(true, false, construction.get(), 1, Dir::id_ReturnUK),
              QStringLiteral("Insulation\r\nMechanical fasteners : Warm pitched roof - insulation "
                             "over rafters"));
    // Asked at another position, the marked layer is not the one meant.
    EXPECT_EQ(marked->GetName(true, false, construction.get(), 2, Dir::id_ReturnUK),
              QStringLiteral("Insulation"));
    // Delta Uf is 0.002 x 4 = 0.008, since the layer uses the point transmittance mode. The
    // details appear only when the first argument is true, as the next check shows.
    EXPECT_EQ(own->GetName(true, false, construction.get(), 2, Dir::id_ReturnUK),
              QStringLiteral("Batts\r\nMechanical fasteners : Screws\r\nDelta Uf : 0.008"));
    EXPECT_EQ(own->GetName(false, false, construction.get(), 2, Dir::id_ReturnUK),
              QStringLiteral("Batts"));
    // Steel frames and rail systems take their fasteners from the construction.
    construction->ConstructionSteelFrameType = ConstructionSteelFrameTypes::id_WarmSteelFrame;
    EXPECT_EQ(own->GetName(true, false, construction.get(), 2, Dir::id_ReturnUK),
              QStringLiteral("Batts"));
}

TEST(TLayer, NameWithThickness) {
    auto layer = MakeLayer(LT::id_Normal, 100, 0.04);
    layer->ChangeName(QStringLiteral("PIR"));
    EXPECT_EQ(LayerNameWithThickness(*layer), QStringLiteral("PIR (100.0mm)"));
    // Once the list has entries, it replaces the layer's own 100 mm in the text. The entries are
    // read as numbers and shown with one decimal: 75.25, a tie that is exact in binary, goes up to
    // 75.3.
    layer->ListOfThicknesses.add(QStringLiteral("50"));
    layer->ListOfThicknesses.add(QStringLiteral("75.25"));
    EXPECT_EQ(LayerNameWithThickness(*layer), QStringLiteral("PIR (50.0mm, 75.3mm)"));
    // The name "None" suppresses the thickness even though the list is still filled.
    layer->ChangeName(QStringLiteral("None"));
    EXPECT_EQ(LayerNameWithThickness(*layer), QStringLiteral("None"));
    auto membrane = MakeLayer(LT::id_Membrane, 1, 0);
    membrane->ChangeName(QStringLiteral("VCL"));
    EXPECT_EQ(LayerNameWithThickness(*membrane), QStringLiteral("VCL"));
}

TEST(TLayer, LayerFromProduct) {
    TUvalueProduct product;
    product.Name = QStringLiteral("#PIR#PIR board{3}");
    product.Thickness = 40;
    // The product holds a resistivity, so the conductivity is its reciprocal: 1 / 40 = 0.025.
    product.zThResV = 40; // resistivity: λ 0.025
    product.ProductType = LT::id_Normal;
    product.Moisturesens = kInsulation;
    product.VpResV = 300;
    product.Pattern1 = 5;
    product.Pattern3 = 2;
    // Arrives in the layer as IsXPSLayer, so this field is in use despite its name.
    product.SpareBool2 = true;
    product.UProduct_AustralianProductCB = true;
    product.UProduct_InwardThermalResistance = 1.7;
    product.UProduct_OutwardThermalResistance = 1.5;
    product.UProduct_ProdIDz = 812;
    product.UProduct_MechanicalFastenerCorrectionDescription = QStringLiteral("Screws");
    product.UProduct_Fastenerpm = 4;
    product.UProduct_SourceStr = QStringLiteral("BBA 12/345");
    product.UProduct_UseUserDefinedThermalBridgeProportion = true;
    product.UProduct_UserDefinedThermalBridgeProportion = 0.1;

    auto construction = ConstructionIn(UValueRegions::id_NewZealand_UvalueRegion);
    TLayer* layer =
        CreateLayerFromProduct(construction->ConstructionLayers, product, 1, construction.get());
    // A new construction already holds two surfaces, so one insertion makes three. The keys are
    // the positions as five digits and are renumbered when a layer is inserted, which keeps key
    // order and position in step.
    ASSERT_EQ(construction->ConstructionLayers.count(), 3);
    EXPECT_EQ(construction->ConstructionLayers.object(1), layer);
    EXPECT_EQ(
        construction->ConstructionLayers.keys(),
        QStringList({QStringLiteral("00000"), QStringLiteral("00001"), QStringLiteral("00002")}));
    // Both decorations are removed on the way in: the "#PIR#" in front and the "{3}" at the end.
    EXPECT_EQ(layer->LayerName, QStringLiteral("PIR board"));
    EXPECT_EQ(layer->OwnerConstruction, construction.get());
    EXPECT_DOUBLE_EQ(layer->lambda, 0.025);
    EXPECT_TRUE(layer->IsXPSLayer);
    EXPECT_EQ(layer->Pattern, 5);
    EXPECT_EQ(layer->ThirdPattern, 2);
    EXPECT_DOUBLE_EQ(layer->AirGapDeltaU, 0);
    // 300 x 0.04 m = 12.
    EXPECT_DOUBLE_EQ(layer->GetUnAdjustedVpResT(), 12);
    EXPECT_EQ(layer->TLayer_ProdIDz, 812);
    EXPECT_EQ(layer->TLayer_SourceStr, QStringLiteral("BBA 12/345"));
    EXPECT_DOUBLE_EQ(layer->TLayer_Fastenerpm, 4);
    EXPECT_DOUBLE_EQ(layer->getMatFractionz(), 0); // a proportion without bridging
    // Without a direction the value is derived as 0.04 / 0.025, which is just below 1.6 as a
    // double and must still round to 1.60. The directional queries return the product's own 1.5
    // and 1.7, because New Zealand is a region with directional values.
    EXPECT_NEAR(layer->GetRoundedThermalResistance(Dir::id_ReturnUK), 1.60, 1e-12);
    EXPECT_NEAR(layer->GetRoundedThermalResistance(Dir::id_Outwardz), 1.50, 1e-12);
    EXPECT_NEAR(layer->GetRoundedThermalResistance(Dir::id_Inwardz), 1.70, 1e-12);

    // A position below 0 counts as 0; the surfaces move up.
    CreateLayerFromProduct(construction->ConstructionLayers, product, -5, construction.get());
    EXPECT_EQ(construction->ConstructionLayers.object(0)->LayerName, QStringLiteral("PIR board"));
    EXPECT_EQ(construction->ConstructionLayers.key(3), QStringLiteral("00003"));
}

TEST(TLayer, EditLoftSpaceAsksThroughThePromptSeam) {
    auto construction = ConstructionIn(UValueRegions::id_UK_UvalueRegion);
    TLayer* loft = construction->AddLayer(1, false, *MakeLayer(LT::id_LoftSpace, 0, 0, 0.2));
    // The answers are used up in the order they are queued, so they must be in place before
    // EditLoftSpace runs: thickness first, then resistance. The blanks around 0.25 are tolerated.
    TestUser().queuePromptAnswer(QStringLiteral("300"));
    TestUser().queuePromptAnswer(QStringLiteral(" 0.25 "));
    EditLoftSpace(*loft);
    EXPECT_EQ(TestUser().prompts(),
              QStringList({QStringLiteral("Edit Loft Space: Enter loft thickness (mm):"),
                           QStringLiteral("Edit Loft Space: Enter loft thermal resistance "
                                          "(W/m²K):")}));
    EXPECT_DOUBLE_EQ(loft->GetmmThickness(), 300);
    EXPECT_DOUBLE_EQ(loft->getResistance(), 0.25);

    // Cancelled, unchanged and unreadable answers leave the values.
    TestUser().clear();
    // The false marks the prompt as cancelled, so the readable 400 must not be taken over. The
    // second answer is confirmed but is not a number, and it is dropped as well.
    TestUser().queuePromptAnswer(QStringLiteral("400"), false);
    TestUser().queuePromptAnswer(QStringLiteral("abc"));
    EditLoftSpace(*loft);
    EXPECT_DOUBLE_EQ(loft->GetmmThickness(), 300);
    EXPECT_DOUBLE_EQ(loft->getResistance(), 0.25);

    // Inward/outward regions ask for both directions.
    TestUser().clear();
    // Changing the owner's region is enough to change the questions, since the region is looked up
    // during the edit. The thickness prompt is followed by the outward and then the inward
    // resistance.
    construction->ConstructionProjectRegion = UValueRegions::id_Australia_UvalueRegion;
    TestUser().queuePromptAnswer(QStringLiteral("300.0"));
    TestUser().queuePromptAnswer(QStringLiteral("0.31"));
    TestUser().queuePromptAnswer(QStringLiteral("0.42"));
    EditLoftSpace(*loft);
    // Stops the test here if a prompt is missing, because at(1) below needs a second entry. The
    // count of 3 also relies on clear() having emptied the record of earlier prompts.
    ASSERT_EQ(TestUser().prompts().size(), 3);
    EXPECT_EQ(TestUser().prompts().at(1),
              QStringLiteral("Edit Loft Space: Enter loft outward thermal resistance (W/m²K):"));
    EXPECT_DOUBLE_EQ(loft->TLayer_OutwardThermalResistance, 0.31);
    EXPECT_DOUBLE_EQ(loft->TLayer_InwardThermalResistance, 0.42);
    // The directional answers go to their own fields, and the resistance without direction keeps
    // the value from the first edit.
    EXPECT_DOUBLE_EQ(loft->getResistance(), 0.25);
}

TEST(TLayer, SmallAirspaceResistance) {
    bool isSmall = false;
    // 25 mm by 100 mm, horizontal heat flow, high emissivities.
    const double small = SmallAirspaceResistance(0, isSmall, 0.025, 0.1, 0.9, 0.9, 5.1);
    EXPECT_TRUE(isSmall);
    const double ratio = 0.25;
    const double hr =
        5.1 / (1 / 0.9 + 1 / 0.9 - 2 + 2 / (1 + std::sqrt(1 + ratio * ratio) - ratio));
    EXPECT_DOUBLE_EQ(small, 1 / (1.25 + hr));

    // A width of 1.0 m is above ten times the thickness, so the plain formula for parallel
    // surfaces applies. The flag is an output that each call sets again: it goes from true back to
    // false here.
    const double wide = SmallAirspaceResistance(1, isSmall, 0.025, 1.0, 0.9, 0.9, 5.1);
    EXPECT_FALSE(isSmall);
    EXPECT_DOUBLE_EQ(wide, 1 / (1.95 + 5.1 / (1 / 0.9 + 1 / 0.9 - 1)));

    // Downward: 0.12 d^-0.44, but never below 0.025 / d.
    const double downward = SmallAirspaceResistance(2, isSmall, 0.3, 10, 0.9, 0.9, 5.1);
    EXPECT_DOUBLE_EQ(downward, 1 / (std::max(0.12 * std::pow(0.3, -0.44), 0.025 / 0.3) +
                                    5.1 / (1 / 0.9 + 1 / 0.9 - 1)));
    // No thickness gives a finite value, never a division by zero.
    EXPECT_TRUE(std::isfinite(SmallAirspaceResistance(2, isSmall, 0, 0, 0, 0, 5.1)));
}

TEST(TLayer, AustralianInsulationTypeFactors) {
    // The lookup works on the exact label text, so a changed label would lose its factor without
    // an error. Unknown labels and an empty string give 0, the same answer as "Other".
    EXPECT_DOUBLE_EQ(InsulationTypeFactor(QStringLiteral("Glass wool / polyester / sheep's wool")),
                     0.65);
    EXPECT_DOUBLE_EQ(InsulationTypeFactor(QStringLiteral("Stennet")), 0.39);
    EXPECT_DOUBLE_EQ(InsulationTypeFactor(QStringLiteral("Cellulose")), 0.52);
    EXPECT_DOUBLE_EQ(InsulationTypeFactor(QStringLiteral("Other")), 0);
    EXPECT_DOUBLE_EQ(InsulationTypeFactor(QString()), 0);
    EXPECT_DOUBLE_EQ(InsulationTypeFactor(QStringLiteral("Rock wool")), 0);
}

TEST(TLayer, FastenerCorrectionSelection) {
    // Must run before the SingletonRef below, because it checks that the function answers false
    // when the shared list does not exist yet.
    EXPECT_FALSE(IsFastenerCorrectionSelected(0)); // no shared state at all
    SingletonRef<TUvalueSingle> single;
    // Fields are separated by "|" and the first one is the description.
    gUvalueShared.MechFastCorrList->add(QStringLiteral("Ties|0.8|17|2.5|12.5||"));
    gUvalueShared.MechFastCorrList->add(QStringLiteral("~None"));
    EXPECT_TRUE(IsFastenerCorrectionSelected(0));
    EXPECT_FALSE(IsFastenerCorrectionSelected(1));
    // The list has two rows, so 2 is just past the end and -1 lies before the start. Both mean
    // that nothing is selected and must not reach into the list.
    EXPECT_FALSE(IsFastenerCorrectionSelected(2));
    EXPECT_FALSE(IsFastenerCorrectionSelected(-1));
}

TEST(TListOfLayers, HoldsAlternativesUnderUniqueNames) {
    TListOfLayers list(QStringLiteral("Insulation"), QStringLiteral("Pick one"));
    EXPECT_EQ(list.ListDescription, QStringLiteral("Insulation"));
    EXPECT_EQ(list.AdditionalHelp, QStringLiteral("Pick one"));
    EXPECT_TRUE(list.NoUsedBoolTrue3);
    EXPECT_FALSE(list.NoUsedBoolFalse3);
    EXPECT_TRUE(
        list.LayersInThisList.add(QStringLiteral("PIR"), MakeLayer(LT::id_Normal, 1, 1)).added());
    // Names are compared without regard to case, so "pir" collides with "PIR". The list keeps the
    // first layer and its count stays at 1.
    auto refused = list.LayersInThisList.add(QStringLiteral("pir"), MakeLayer(LT::id_Normal, 2, 1));
    EXPECT_EQ(refused.status, StringListStatus::Duplicate);
    // The refused layer travels back in the result, so the caller still owns it and can add it
    // under another name.
    ASSERT_NE(refused.rejected, nullptr); // handed back, not destroyed
    EXPECT_EQ(list.LayersInThisList.count(), 1);
}
