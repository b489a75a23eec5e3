// The Wexlow layer rules on small template constructions named as the firm's templates name
// their layers: one row per element group, the flat-roof qualification and the warm flat-roof
// table.

#include "app/automation/object/WexlowLayerRules.h"
#include "app/automation/object/FirmLayers.h"
#include "uvalue/model/TConstruction.h"
#include "uvalue/model/TLayer.h"

#include <gtest/gtest.h>

namespace {

// A construction with the two surfaces and interior layers of these names, each 50 mm thick of
// conductivity 0.5.
std::unique_ptr<TConstruction> Template(const QStringList& Names) {
    // The construction starts with its two surfaces already in it, so LayerCount() is 2 before any
    // name is added.
    auto construction = std::make_unique<TConstruction>(QStringLiteral("1|Template"), QString());
    for (const QString& name : Names) {
        const TLayer layer(TLayerCreationArgs{.NewName = name,
                                              .NewThickness = 50,
                                              .Newlambda = 0.5,
                                              .NewLayerType = LayerTypes::id_Normal});
        // The index is that of the last layer, the inner surface, and is read afresh for each
        // name: 1 for the first, 2 for the second. Each layer so lands just in front of that
        // surface, and the names keep their order from outside to inside.
        construction->AddLayer(construction->LayerCount() - 1, false, layer);
    }
    return construction;
}

// The interior layers as "name@thickness".
QStringList Interior(const TConstruction& Construction) {
    QStringList layers;
    // Index 0 and the last index are the surfaces and are left out. QString::number drops trailing
    // zeros, so 50.0 reads "50" and 12.5 reads "12.5", which is how the expected texts must be
    // written.
    for (int i = 1; i < Construction.LayerCount() - 1; ++i)
        layers << Construction.Layer(i)->LayerName + u'@' +
                      QString::number(Construction.Layer(i)->GetmmThickness());
    return layers;
}

// The arguments every row starts from: insulations of 100 mm (id 0) and 30 mm (id 2).
WexlowInputs BaseInputs(int Element) {
    // Fields not set here, such as OuterLeaf, OuterFinish and InnerFinish, keep the defaults of
    // WexlowInputs; the rows that need them set them in their Change.
    WexlowInputs in;
    in.Element = Element;
    in.Insulation1 = 100;
    // The ids pick products from the warm flat-roof table: 0 gives Plankor F and 2 gives Caldura
    // Dravdeck, as the "warm flat roof" row expects. The rows of other elements expect names that
    // come from their templates instead.
    in.Insulation1Id = 0;
    in.Insulation2 = 30;
    in.Insulation2Id = 2;
    in.Insulation2Name = QStringLiteral("2");
    in.RafterSpacing = 600;
    // The roof cavities are what the insulation leaves of this depth: 150 - 30 = 120 mm.
    in.RafterDepth = 150;
    in.RafterWidth = 47;
    // Membrane 1 becomes 7.6 mm built-up felt and deck 1 becomes 18 mm plywood over 2 mm
    // bitumen-laid felt, in place of the template's single ply, metal deck and VCL.
    in.WaterproofMembrane = 1;
    in.Deck = 1;
    in.Ceiling = 1;
    // In both cavity wall rows the expected clear cavity and the upper bound add up to this depth:
    // 50 + 100 and 10 + 140.
    in.WallCavityDepth = 150;
    in.InnerLeafConductivity = 0.15;
    in.InnerLeafThickness = 100;
    // The clear cavity between studs is this depth less the insulation there, 140 - 100 = 40 mm,
    // and the depth is also the upper bound when that insulation is the variable layer.
    in.StudDepth = 140;
    in.OuterLeafThickness = 102;
    in.SlabThickness = 150;
    return in;
}

// One row of the table: the template's interior layers, the change to the base inputs, and what
// the rules must leave behind. Layers and Expected both run from outside to inside, without the
// surfaces.
struct RuleCase {
    const char* What;
    int Element;
    QStringList Layers;
    // Runs after BaseInputs and before the rules. It must hold a function, as calling an empty
    // std::function throws; rows without a change pass the no-op "none".
    std::function<void(WexlowInputs&)> Change;
    QStringList Expected;
    QString Variable; // empty: none
    // The bounds are compared exactly. The over-rafters row alone has a lower bound above 0: 30,
    // the same figure as its insulation between the rafters.
    double Lower;
    double Upper;
};

// The text begins with a space and a dash because it is appended straight to the layer's name; of
// these rows, just the over-rafters one expects it, on its breather membrane.
const QString kNote = QStringLiteral(
    " - Installation should be in accordance with manufacturers instructions and certification");

TEST(WexlowLayerRules, EachElementGroupChangesItsLayers) {
    const auto none = [](WexlowInputs&) {};
    const RuleCase cases[] = {
        {"pitched roof over rafters",
         0,
         {"Caldura GP, over rafters", "Breather membrane (BS5250)", "Caldura GP, between rafters",
          "Clear cavity, unvented (roof)"},
         none,
         // The cavity is the rafter depth less the insulation between the rafters.
         {"Caldura GP, over rafters@100", "Breather membrane (BS5250)" + kNote + "@50",
          "Caldura GP, between rafters@30", "Clear cavity, unvented (roof)@120"},
         "Caldura GP, over rafters",
         30,
         999},
        {"pitched roof under rafters, vented",
         1,
         {"Caldura GP, between rafters", "Clear cavity, vented (roof)",
          "Caldura GP, under rafters"},
         none,
         {"Caldura GP, between rafters@30", "Clear cavity, vented (roof)@120",
          "Caldura GP, under rafters@100"},
         "Caldura GP, under rafters",
         0,
         999},
        {"pitched roof under rafters, unvented",
         2,
         {"Clear cavity, unvented (roof)", "Caldura GP, under rafters"},
         none,
         {"Clear cavity, unvented (roof)@120", "Caldura GP, under rafters@100"},
         "Caldura GP, under rafters",
         0,
         999},
        {"ceiling over joists",
         3,
         {"Caldura GP, over joists"},
         none,
         {"Caldura GP, over joists@100"},
         "Caldura GP, over joists",
         0,
         999},
        {"warm flat roof",
         4,
         {"Polymeric Single Ply", "Caldura DravDeck", "Polythene VCL, 1000 gauge",
          "Profiled metal deck with unsealed lapped joints (BS6229)",
          "Clear cavity, unvented (roof)", "Plasterboard - standard wallboard"},
         [](WexlowInputs& in) { in.Ceiling = 0; },
         // Membrane 1, the second insulation after the first, deck 1, no ceiling.
         {"Built-up felt@7.6", "Plankor F@100", "Caldura Dravdeck@30",
          "Roofing felt laid in bitumen (BS5250)@2", "Plywood (BS10456)@18"},
         "Plankor F",
         0,
         999},
        {"warm flat roof on plywood insulation",
         4,
         {"Caldura DravDeck", "Polythene VCL, 1000 gauge",
          "Profiled metal deck with unsealed lapped joints (BS6229)"},
         [](WexlowInputs& in) {
             // Product 4 takes two layers, a 6 mm plywood facing and the insulation itself, and
             // the variable layer must be the insulation and not the facing.
             in.Insulation1Id = 4;
             // A thickness of 0 means no second insulation layer is added at all, rather than one
             // 0 mm thick.
             in.Insulation2 = 0;
             // With deck 3 both the VCL and the metal deck of the template go, and nothing takes
             // their place.
             in.Deck = 3;
         },
         {"Caldura Merrow (plywood)@6", "Caldura Merrow (insulation)@100"},
         "Caldura Merrow (insulation)",
         0,
         999},
        {"ceiling between joists",
         5,
         {"Caldura GP, between joists", "Caldura GP, fixed below joists"},
         none,
         {"Caldura GP, between joists@100", "Caldura GP, fixed below joists@30"},
         "Caldura GP, between joists",
         0,
         999},
        {"cavity wall, blockwork and render outside, dabs inside",
         8,
         {"Brick - outer leaf (BRE)", "Clear cavity, unvented (wall)", "Tarnell Cavity",
          "Blockwork, lightweight (no data) (BS5250)", "Plaster, gypsum (BS5250)"},
         [](WexlowInputs& in) {
             // The outer leaf changes its name from brick to blockwork but takes its thickness,
             // 102 mm, from OuterLeafThickness as before.
             in.OuterLeaf = 4;
             // The meaning of this number depends on the element: here 2 adds 19 mm render outside
             // the leaf, while in the weatherboarding row of the timber frame it replaces the tile
             // airspace.
             in.OuterFinish = 2;
             // Finish 1 turns the single plaster layer into two, a 15 mm dabs cavity and 12.5 mm
             // plasterboard; the next row goes the other way with finish 2, from those two to 13
             // mm plaster.
             in.InnerFinish = 1;
             in.Insulation2 = 0;
         },
         {"Render (BS5250)@19", "Blockwork@102", "Clear cavity, unvented (wall)@50",
          "Tarnell Cavity@100", "Blockwork@100", "Plaster dabs cavity@15",
          "Plasterboard - standard wallboard@12.5"},
         "Tarnell Cavity",
         0,
         100},
        {"cavity wall plus, second insulation, plaster in place of dabs",
         26,
         {"Clear cavity, unvented (wall)", "Tarnell Cavity", "Plaster dabs cavity",
          "Plasterboard - standard wallboard"},
         [](WexlowInputs& in) { in.InnerFinish = 2; },
         {"Clear cavity, unvented (wall)@10", "Tarnell +@100", "Tarnell +@30",
          "Plaster, gypsum (BS5250)@13"},
         "Tarnell +",
         0,
         140},
        {"solid wall, stone outer leaf",
         10,
         {"Brick - outer leaf (BRE)", "Caldura GP", "Caldura GP"},
         [](WexlowInputs& in) { in.OuterLeaf = 3; },
         {"Stone@102", "Caldura GP@100", "Caldura GP@50"},
         "Caldura GP",
         0,
         999},
        {"timber frame",
         14,
         {"Brick - outer leaf (BRE)", "Caldura GP over timber studs",
          "Clear cavity between studs, unvented", "Caldura GP between timber studs"},
         none,
         {"Brick - outer leaf (BRE)@102", "Caldura GP over timber studs@30",
          "Clear cavity between studs, unvented@40", "Caldura GP between timber studs@100"},
         "Caldura GP between timber studs",
         0,
         140},
        {"timber frame with weatherboarding, nothing between the studs",
         17,
         {"Airspace between tiles and roofing felt (inc. resistance of tiles) (BS5250)",
          "Caldura GP as Sheathing", "Clear cavity between studs, unvented",
          "Caldura GP between timber studs"},
         [](WexlowInputs& in) {
             in.OuterFinish = 2;
             // Without insulation between the studs its layer is removed, the cavity takes the
             // full 140 mm, and the sheathing becomes the variable layer in its place.
             in.Insulation1 = 0;
         },
         {"Weatherboarding@50", "Caldura GP as Sheathing@30",
          "Clear cavity between studs, unvented@140"},
         "Caldura GP as Sheathing",
         0,
         999},
        {"ground floor",
         19,
         {"Caldura GP", "Caldura FP", "Concrete, high density (BS 10456)"},
         none,
         {"Caldura GP@100", "Caldura GP@30",
          "Caldura FP (assumed fixed using thermally broken fixings)@50",
          "Concrete, high density (BS 10456)@150"},
         "Caldura GP",
         0,
         999},
        {"exposed floor",
         24,
         {"Caldura FP"},
         [](WexlowInputs& in) { in.Insulation2 = 0; },
         {"Caldura FP (assumed fixed using thermally broken fixings)@100"},
         "Caldura FP (assumed fixed using thermally broken fixings)",
         0,
         999},
        {"an element without rules",
         6,
         {"Caldura GP", "Tarnell Cavity"},
         none,
         {"Caldura GP@50", "Tarnell Cavity@50"},
         QString(),
         0,
         999},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.What);
        // The rules edit the construction in place, so each row needs a new one. It must also
        // outlive the result, whose Variable is read below.
        auto construction = Template(c.Layers);
        WexlowInputs in = BaseInputs(c.Element);
        c.Change(in);
        const WexlowRuleResult result = ApplyWexlowLayerRules(*construction, in);
        EXPECT_EQ(Interior(*construction), c.Expected);
        // An element without rules gives a null Variable, which is turned into an empty name here
        // so that one comparison serves all rows.
        EXPECT_EQ(result.Variable ? result.Variable->LayerName : QString(), c.Variable);
        EXPECT_EQ(result.LowerBound, c.Lower);
        EXPECT_EQ(result.UpperBound, c.Upper);
    }
}

TEST(WexlowLayerRules, LayersKeepOrChangeTheirResistanceAsTheRulesSay) {
    auto construction = Template(
        {"Brick - outer leaf (BRE)", "Clear cavity, unvented (roof)", "Caldura GP, over rafters"});
    // 0.13 is chosen to differ from the 0.05 / 0.5 = 0.1 that the template's thickness and
    // conductivity would give, so a recalculation would show.
    construction->Layer(1)->SetThermalResistance(0.13, AustralianHeatflowInOutTypes::id_ReturnUK);
    WexlowInputs in = BaseInputs(0);
    in.RafterDepth = 50; // the cavity: 50 - 30 = 20 mm, between 10 and 25 mm
    ApplyWexlowLayerRules(*construction, in);
    // The brick of a roof keeps its stored resistance; the cavity over rafters takes the fixed
    // value of its thickness; the insulation is worked out from thickness and conductivity.
    EXPECT_DOUBLE_EQ(construction->Layer(1)->getResistance(), 0.13);
    // Working it out from thickness and conductivity would give 0.02 / 0.5 = 0.04 instead.
    EXPECT_DOUBLE_EQ(construction->Layer(2)->getResistance(), 0.16);
    // The thickness counts in metres and is the 100 mm of the inputs; the template's own 50 mm
    // would give 0.1.
    EXPECT_DOUBLE_EQ(construction->Layer(3)->getResistance(), 0.1 / 0.5);
    // Bridged by rafters: 47 mm rafters at 600 mm, the bridge as thick as the cavity.
    EXPECT_DOUBLE_EQ(construction->Layer(2)->zBridgeWidth, 47);
    // The clear width between rafters is the spacing less the rafter, 600 - 47 = 553 mm.
    EXPECT_DOUBLE_EQ(construction->Layer(2)->zNonBridgeWidth, 553);
    EXPECT_DOUBLE_EQ(construction->Layer(2)->BridgeThickness, 20);
}

TEST(WexlowLayerRules, WarmFlatRoofTableAndQualification) {
    struct Row {
        int Id;
        double Thickness;
        const char* Name;
        double Conductivity;
    };
    // Products 0 and 1 each have two rows 1 mm apart, to pin where the conductivity drops: 80 mm
    // and 120 mm already get the lower value. Id 5 is unknown and gives an error text with the id
    // in it and conductivity 0.
    const Row rows[] = {
        {0, 79, "Plankor F", 0.026},
        {0, 80, "Plankor F", 0.025},
        {1, 119, "Plankor U", 0.025},
        {1, 120, "Plankor U", 0.024},
        {2, 50, "Caldura Dravdeck", 0.022},
        {3, 50, "Caldura Brinmore", 0.023},
        {4, 50, "Caldura Merrow (insulation)", 0.022},
        {5, 50, "Error in getWarmFlatRoofInsulationNameFromID - 5", 0},
    };
    for (const Row& row : rows) {
        const WarmFlatRoofInsulation product =
            getWarmFlatRoofInsulationNameFromID(row.Id, row.Thickness);
        EXPECT_EQ(product.Name, QString::fromLatin1(row.Name));
        EXPECT_DOUBLE_EQ(product.Conductivity, row.Conductivity) << row.Id << " " << row.Thickness;
    }
    QStringList qualifying;
    // The membrane is the outer loop, so the pairs come out grouped by membrane, each written as
    // id/membrane. Both ranges include values that must yield no pair: membrane 4, and ids 3 and
    // 5.
    for (int membrane = 0; membrane <= 4; ++membrane)
        for (int id = 0; id <= 5; ++id)
            if (WarmFlatRoofCandidateQualifies(id, membrane))
                qualifying << QStringLiteral("%1/%2").arg(id).arg(membrane);
    // Comparing the whole joined list checks the refused pairs as well as the qualifying ones.
    EXPECT_EQ(qualifying.join(u' '), QStringLiteral("0/0 0/1 4/1 0/2 1/2 0/3 2/3 4/3"));
}

TEST(WexlowLayerRules, FixedLayersKeepTheirDefinedResistance) {
    const auto dabs = MakeFirmLayer(FirmLayer::PlasterDabs);
    EXPECT_EQ(dabs->LayerName, QStringLiteral("Plaster dabs cavity"));
    EXPECT_EQ(dabs->GetLayerType(), LayerTypes::id_UnVentedClearCavityz);
    EXPECT_DOUBLE_EQ(dabs->getResistance(), 0.17);
    EXPECT_EQ(dabs->getBridgeType(), 1);
    EXPECT_DOUBLE_EQ(dabs->StoredBridgeThResT(), 0.03488);
    EXPECT_EQ(dabs->BridgeName, QStringLiteral("Plaster Dabs"));
    // The second argument becomes the board's conductivity but must leave its resistance alone;
    // dividing would give about 0.066.
    const auto board = MakeFirmLayer(FirmLayer::Plasterboard, 0.19);
    EXPECT_DOUBLE_EQ(board->lambda, 0.19);
    EXPECT_DOUBLE_EQ(board->getResistance(), 0.06); // not 0.0125 / 0.19
    EXPECT_EQ(board->IntSurfEm, static_cast<int>(Emmissivitys::HighEmmissivity));
}

} // namespace
