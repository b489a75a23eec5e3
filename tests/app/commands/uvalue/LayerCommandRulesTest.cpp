/*
 * Runs the layer grid's insert, paste, move, remove, edit and promote rules on small constructions
 * built in memory, and checks the message, the flags and the resulting layer order. Most tests
 * build a fresh CommandWall, adjust it, call one rule function and compare the outcome. Grid rows
 * count from 1 and layer indices from 0, so row 3 is Layer(2), the mineral wool of an unaltered
 * wall. Moves and removals also write the global LayerClipboard, which outlives a single test, so
 * a test that reads it has to set it first or run a command that fills it.
 */
#include "app/commands/uvalue/LayerCommandRules.h"
#include "tests/app/commands/uvalue/UvalueCommandFixtures.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using C = LayerGridCommand;
using G = LayerGrid;
using LT = LayerTypes;

// The name "Clip" occurs in no fixture wall, so a pasted layer can be recognised by its name
// alone. The caller owns the result and passes a raw pointer on, so the unique_ptr has to stay
// alive until the command returns.
std::unique_ptr<TLayer> ClipboardOf(LT Type) {
    return std::make_unique<TLayer>(CommandLayer(QStringLiteral("Clip"), 50, 0.04, 4, Type));
}

// Changes the element type only and leaves the five layers of the wall as they are. The refusals
// for rows 1 and 2 therefore come from the element: a blank layer on row 2 is accepted for a plain
// wall and refused here.
void MakeCeilingRoof(TConstruction& C) {
    C.ConstructionElement = UElementTypes::id_BRE443PitchedRoofInsulationAtCeilingz;
}
// Index 2 lies between the brick and the mineral wool, so the variable layer becomes grid row 3
// and the wall grows from five layers to six.
void AddVariable(TConstruction& C) {
    C.AddLayer(2, false,
               TLayer(CommandLayer(QStringLiteral("Var"), 0, 0, 4, LT::id_VariableLayer)));
}
// Uses the same index as AddVariable, so the row 3 selected in the "second tapered layer" case is
// the existing tapered layer itself.
void AddTapered(TConstruction& C) {
    C.AddLayer(2, false,
               TLayer(CommandLayer(QStringLiteral("Tap"), 0, 0, 4, LT::id_TapperedLayer)));
}

} // namespace

// Every refusal: its message in its box, and the construction as it was.
TEST(LayerCommandRules, RefusalsChangeNothing) {
    struct Row {
        const char* name;
        std::function<void(TConstruction&)> setup;
        // Holds the command, the grid and the selected row, plus the drop row for a move.
        // {MoveLayerRow, Layers, 4, 2} picks up the block at index 3 and aims it at row 2.
        LayerCommandRequest request;
        // An empty optional becomes a null clipboard pointer, which is how the "paste from an
        // empty clipboard" case is expressed.
        std::optional<LT> clipboard;
        const char* message;
        MessageKind kind;
    };
    // A callable that does nothing is needed for rows without a setup, because calling an empty
    // std::function throws std::bad_function_call.
    const auto none = [](TConstruction&) {};
    const QString roof = RoofRowsMessage;
    const std::vector<Row> rows = {
        {"database into the roof rows",
         MakeCeilingRoof,
         {C::InsertFromDatabase, G::Layers, 2},
         {},
         "Layers cannot be added above the roof construction.",
         MessageKind::Information},
        {"database without a grid",
         none,
         {C::InsertFromDatabase, G::None, 3},
         {},
         "Please click on the layer you want to insert a new layer below.",
         MessageKind::Information},
        {"blank layer on row 1",
         none,
         {C::InsertBlank, G::Layers, 1},
         {},
         "Select the layer below the one to be inserted.",
         MessageKind::Information},
        {"blank layer into the roof rows",
         MakeCeilingRoof,
         {C::InsertBlank, G::Layers, 2},
         {},
         "Layers cannot be added above the roof construction.",
         MessageKind::Information},
        {"variable layer into the roof rows",
         MakeCeilingRoof,
         {C::InsertVariable, G::Layers, 1},
         {},
         "Layers cannot be added above the roof construction.",
         MessageKind::Information},
        {"variable layer from the variable grid",
         none,
         {C::InsertVariable, G::VariableLayers, 3},
         {},
         "Select the layer above which the variable layer will be inserted.",
         MessageKind::Information},
        {"second variable layer",
         AddVariable,
         {C::InsertVariable, G::Layers, 3},
         {},
         "The construction already contains a varaible layer.",
         MessageKind::Information},
        {"second tapered layer",
         AddTapered,
         {C::InsertTapered, G::Layers, 3},
         {},
         "Your construction already contains a tapered layer",
         MessageKind::Plain},
        {"tapered layer on row 1",
         none,
         {C::InsertTapered, G::Layers, 1},
         {},
         "Select the layer above which the tapered layer will be inserted.",
         MessageKind::Plain},
        {"paste from an empty clipboard",
         none,
         {C::Paste, G::Layers, 3},
         {},
         "There is no layer on the clipboard.",
         MessageKind::Plain},
        {"paste into the roof rows",
         MakeCeilingRoof,
         {C::Paste, G::Layers, 2},
         LT::id_Normal,
         "Layers cannot be added above the roof construction.",
         MessageKind::Information},
        {"paste a second variable layer",
         AddVariable,
         {C::Paste, G::Layers, 3},
         LT::id_VariableLayer,
         "You cannot paste a variable layer into a construction which already has one.",
         MessageKind::Information},
        {"paste a variable layer into the variable list",
         none,
         {C::Paste, G::VariableLayers, 0},
         LT::id_VariableLayer,
         "You cannot paste a variable layer into the variable layer list.",
         MessageKind::Information},
        {"paste a cavity into the variable list",
         none,
         {C::Paste, G::VariableLayers, 0},
         LT::id_VentedClearCavity6946_2007,
         "Cavities cannot be inserted pasted as variable layers.",
         MessageKind::Information},
        {"move into the roof rows",
         MakeCeilingRoof,
         {C::MoveLayerRow, G::Layers, 4, 2},
         {},
         "Layers cannot be added above the roof construction.",
         MessageKind::Information},
        {"move the outside surface",
         none,
         {C::MoveLayerRow, G::Layers, 1, 3},
         {},
         "Surface resistances cannot be moved.",
         MessageKind::Plain},
        {"move onto the inside surface",
         none,
         {C::MoveLayerRow, G::Layers, 2, 5},
         {},
         "Surface resistances cannot be moved.",
         MessageKind::Plain},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto wall = CommandWall();
        row.setup(*wall);
        // Has to be taken after the setup and before the command. Taken earlier, it would count
        // the added variable or tapered layer as a change and fail those rows.
        const ConstructionSnapshot before(*wall);
        const std::unique_ptr<TLayer> clip = row.clipboard ? ClipboardOf(*row.clipboard) : nullptr;
        // The request is applied directly to the wall, so a refusal must be decided before
        // anything is modified; there is no working copy to throw away.
        const LayerCommandOutcome outcome = ApplyLayerCommand(*wall, row.request, clip.get());
        EXPECT_EQ(outcome.Message, QString::fromUtf8(row.message));
        EXPECT_EQ(outcome.Kind, row.kind);
        // Changed is what the command reports and the snapshot is what really happened. Checking
        // both catches a command that alters a layer and still reports no change.
        EXPECT_FALSE(outcome.Changed);
        EXPECT_TRUE(before.matches(*wall));
    }
}

// Where each insertion puts its layer, by grid and row.
TEST(LayerCommandRules, InsertionsGoAboveTheSelectedLayer) {
    struct Row {
        const char* name;
        LayerCommandRequest request;
        // Chooses the list to inspect: VarLayerCollection when true, ConstructionLayers when
        // false.
        bool varList;
        // Zero-based position of the new layer. In the layer grid it is the selected row minus 1:
        // a blank on row 5 lands at index 4 and pushes the inside surface to index 5. In the empty
        // variable list, row -1 gives index 0.
        int index;
        LT type;
        const char* layerName;
    };
    const std::vector<Row> rows = {
        {"blank on the last row: above the inside surface",
         {C::InsertBlank, G::Layers, 5},
         false,
         4,
         LT::id_NormalUndefinedLayerType,
         "Blank layer, double click to edit..."},
        {"blank on row 2",
         {C::InsertBlank, G::Layers, 2},
         false,
         1,
         LT::id_NormalUndefinedLayerType,
         "Blank layer, double click to edit..."},
        {"blank in the variable grid: below the entry",
         {C::InsertBlank, G::VariableLayers, -1},
         true,
         0,
         LT::id_NormalUndefinedLayerType,
         "Blank layer, double click to edit..."},
        {"variable layer",
         {C::InsertVariable, G::Layers, 3},
         false,
         2,
         LT::id_VariableLayer,
         "Variable layer"},
        {"tapered layer",
         {C::InsertTapered, G::Layers, 4},
         false,
         3,
         LT::id_TapperedLayer,
         "Tapered Insulation"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto wall = CommandWall();
        const LayerCommandOutcome outcome = ApplyLayerCommand(*wall, row.request, nullptr);
        EXPECT_TRUE(outcome.Message.isEmpty());
        EXPECT_TRUE(outcome.Changed);
        const TLayerList& list = row.varList ? wall->VarLayerCollection : wall->ConstructionLayers;
        // Stops the test before object() is called with an index past the end, as would happen if
        // nothing had been inserted.
        ASSERT_LT(row.index, list.count());
        EXPECT_EQ(list.object(row.index)->GetLayerType(), row.type);
        EXPECT_EQ(list.object(row.index)->LayerName, QString::fromUtf8(row.layerName));
        // The tapered layer is the one insertion here that asks for its editor to open at once,
        // and the variable layer is the one that asks for a new layout. The other rows must leave
        // both flags false.
        EXPECT_EQ(outcome.EditInsertedLayer, row.type == LT::id_TapperedLayer);
        EXPECT_EQ(outcome.Relayout, row.type == LT::id_VariableLayer);
    }
}

// Paste in the layer grid below row 2 goes in at row 2; a move re-inserts at the drop row.
TEST(LayerCommandRules, PasteAndRowMoves) {
    auto wall = CommandWall();
    const auto clip = ClipboardOf(LT::id_Normal);
    // Row 0 would be above the outside surface, so the paste is raised to row 2, which is index 1.
    // The clip lands directly under the outside surface, and the brick moves down to index 2.
    ApplyLayerCommand(*wall, {C::Paste, G::Layers, 0}, clip.get());
    EXPECT_EQ(wall->Layer(1)->LayerName, QStringLiteral("Clip"));
    EXPECT_EQ(wall->LayerCount(), 6);

    auto moved = CommandWall();
    // The brick is taken out of row 2 first, leaving outside, wool, block, inside. It is then
    // inserted at index 3, the drop row 4 minus 1, which gives outside, wool, block, brick,
    // inside.
    const LayerCommandOutcome outcome =
        ApplyLayerCommand(*moved, {C::MoveLayerRow, G::Layers, 2, 4}, nullptr);
    EXPECT_TRUE(outcome.Changed);
    EXPECT_EQ(moved->Layer(1)->LayerName, QStringLiteral("Mineral wool"));
    EXPECT_EQ(moved->Layer(3)->LayerName, QStringLiteral("Brick"));
    // A move leaves the moved layer on the global clipboard, even though the clipboard argument
    // was null. The assertion guards the dereference that follows.
    ASSERT_TRUE(LayerClipboard);
    EXPECT_EQ(LayerClipboard->LayerName, QStringLiteral("Brick"));

    auto variable = CommandWall();
    for (const char* name : {"A", "B", "C"})
        variable->AddLayer(variable->VarLayerCollection.count(), true,
                           TLayer(CommandLayer(QString::fromUtf8(name), 10, 0.04)));
    // The same remove-then-insert rule applies to the variable list: A, B, C becomes B, C once A
    // is out, and inserting A at index 2 gives B, C, A.
    ApplyLayerCommand(*variable, {C::MoveVariableRow, G::VariableLayers, 1, 3}, nullptr);
    EXPECT_EQ(variable->VarLayerCollection.object(2)->LayerName, QStringLiteral("A"));
    EXPECT_EQ(variable->VarLayerCollection.object(0)->LayerName, QStringLiteral("B"));
}

// The ClearLayer answers 0 to 4 and the paste enabling of cut, copy and delete.
TEST(LayerCommandRules, CutCopyDelete) {
    struct Row {
        const char* name;
        UElementTypes element;
        // This is a zero-based layer index, not a grid row: 2 is the mineral wool, 0 the outside
        // surface and 4 the inside surface.
        int index;
        LayerRemoval removal;
        // 0 means the removal or copy went through, 1 that the outside surface was refused and 2
        // that the last layer was refused. The ground floor shares answer 2 with the inside
        // surface and differs only in its message.
        int answer;
        const char* message;
        int layersLeft;
    };
    const std::vector<Row> rows = {
        {"cut a layer", UElementTypes::id_UWall, 2, LayerRemoval::Cut, 0, "", 4},
        {"copy a layer", UElementTypes::id_UWall, 2, LayerRemoval::Copy, 0, "", 5},
        {"delete a layer", UElementTypes::id_UWall, 2, LayerRemoval::Delete, 0, "", 4},
        {"the outside surface", UElementTypes::id_UWall, 0, LayerRemoval::Cut, 1,
         "The the outside air surface cannot be deleted.", 5},
        {"the inside surface", UElementTypes::id_UWall, 4, LayerRemoval::Delete, 2,
         "The the inside air surface cannot be deleted.", 5},
        {"the ground", UElementTypes::id_USolidGroundFloorz, 4, LayerRemoval::Delete, 2,
         "The the ground floor cannot be deleted.", 5},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Gives the clipboard a known layer before each case, so a refused cut or a delete can be
        // shown to leave it alone, and no layer from an earlier case can pass for a fresh copy.
        LayerClipboard = std::make_unique<TLayer>(CommandLayer(QStringLiteral("Before"), 1, 1));
        auto wall = CommandWall(row.element);
        const LayerRemovalOutcome result = RemoveGridLayer(*wall, row.index, false, row.removal);
        EXPECT_EQ(result.Answer, row.answer);
        EXPECT_EQ(result.Outcome.Message, QString::fromUtf8(row.message));
        EXPECT_EQ(wall->LayerCount(), row.layersLeft);
        // Depends on the kind of removal and not on its success: the refused cut of the outside
        // surface still reports paste as enabled, while a delete reports it as disabled.
        EXPECT_EQ(result.PasteEnabled, row.removal != LayerRemoval::Delete);
        // Only a cut or copy that was accepted replaces the clipboard, so "Mineral wool" is
        // expected for the first two rows and "Before" for the other four.
        const bool copied = row.answer == 0 && row.removal != LayerRemoval::Delete;
        EXPECT_EQ(LayerClipboard->LayerName,
                  copied ? QStringLiteral("Mineral wool") : QStringLiteral("Before"));
    }
    // Answers 3 and 4 do not arise in the table above, so their texts are checked by calling the
    // message function directly.
    EXPECT_EQ(ClearLayerMessage(3, false),
              QStringLiteral("To remove the loft, select View|Construction and click on an "
                             "Element other than \"Pitched roof, horizontal ceiling\"."));
    EXPECT_EQ(ClearLayerMessage(4, true),
              QStringLiteral("You cannot delete the floor deck, screed or subfloor air film."));
    EXPECT_TRUE(ClearLayerMessage(-1, false).isEmpty());
}

// Removing the last variable entry lowers the current variable layer number.
TEST(LayerCommandRules, LastVariableEntryLowersTheCurrentNumber) {
    auto wall = CommandWall();
    for (const char* name : {"A", "B", "C"})
        wall->AddLayer(wall->VarLayerCollection.count(), true,
                       TLayer(CommandLayer(QString::fromUtf8(name), 10, 0.04)));
    wall->CurrentVarLayerNo = 1;
    // Index 2 is the last of the three entries, C. Cutting it takes the current number from 1 to
    // 0, although that number did not refer to C.
    RemoveGridLayer(*wall, 2, true, LayerRemoval::Cut);
    EXPECT_EQ(wall->CurrentVarLayerNo, 0);
    // A copy removes nothing, so A and B stay in the list and the number keeps its value.
    RemoveGridLayer(*wall, 0, true, LayerRemoval::Copy);
    EXPECT_EQ(wall->CurrentVarLayerNo, 0);
}

// Which editor a row opens.
TEST(LayerCommandRules, LayerEditDispatch) {
    auto floor = CommandWall(UElementTypes::id_USuspendedGroundFloor);
    // The order of these insertions matters. The loft goes to index 1 and the deck to index 2,
    // which gives outside, loft, deck, brick, wool, block, inside.
    floor->AddLayer(1, false,
                    TLayer(CommandLayer(QStringLiteral("Loft"), 0, 0, 4, LT::id_LoftSpace)));
    floor->AddLayer(
        2, false,
        TLayer(CommandLayer(QStringLiteral("Deck"), 20, 0.13, 4, LT::id_TimberFloorDeck)));
    floor->AddLayer(0, true, TLayer(CommandLayer(QStringLiteral("Alt"), 20, 0.13)));
    // Read after both insertions, so it is 7, the row of the inside surface. Entries of the
    // variable list are not part of this count.
    const int last = floor->LayerCount();
    struct Row {
        G grid;
        int row;
        LayerEditTarget target;
    };
    // Row 4 is the brick, an ordinary material. The variable list holds one entry, so its row 2 is
    // past the end and opens nothing, as does a click with no grid selected.
    for (const Row& row : std::vector<Row>{{G::Layers, 1, LayerEditTarget::ConstructionType},
                                           {G::Layers, last, LayerEditTarget::GroundFloor},
                                           {G::Layers, 2, LayerEditTarget::LoftSpace},
                                           {G::Layers, 3, LayerEditTarget::GroundFloor},
                                           {G::Layers, 4, LayerEditTarget::MaterialEditor},
                                           {G::VariableLayers, 1, LayerEditTarget::MaterialEditor},
                                           {G::VariableLayers, 2, LayerEditTarget::Nothing},
                                           {G::None, 2, LayerEditTarget::Nothing}}) {
        SCOPED_TRACE(row.row);
        EXPECT_EQ(ChooseLayerEdit(*floor, row.grid, row.row).Target, row.target);
    }
    auto wall = CommandWall();
    // The last row of a wall opens the construction type, while the same position in the suspended
    // floor opens the ground floor: the element type decides.
    EXPECT_EQ(ChooseLayerEdit(*wall, G::Layers, wall->LayerCount()).Target,
              LayerEditTarget::ConstructionType);
}

// A layer that becomes a well-ventilated cavity takes the inside surface's resistances outside;
// one that stops being one asks for a review.
TEST(LayerCommandRules, WellVentilatedCavityRule) {
    auto wall = CommandWall();
    TLayer* brick = wall->Layer(1);
    // Read before the rule runs, so the later comparisons use the original value and would notice
    // if the two surfaces had been swapped instead of one being copied.
    const double inside = wall->Layer(4)->getResistance();
    // The layer must already carry its new type when the rule is called; the boolean argument
    // tells the rule whether it was a well-ventilated cavity before.
    brick->LayerType = LT::id_VentedClearCavity6946_2007;
    EXPECT_TRUE(ApplyWellVentedCavityRule(*wall, false, *brick).isEmpty());
    EXPECT_DOUBLE_EQ(wall->Layer(0)->getResistance(), inside);
    EXPECT_DOUBLE_EQ(wall->Layer(4)->getResistance(), inside);

    brick->LayerType = LT::id_Normal;
    EXPECT_EQ(ApplyWellVentedCavityRule(*wall, true, *brick),
              QStringLiteral("Please review the external surface resistance which was set to "
                             "Rsi when the layer was a well ventilated cavity."));
}

// Promoting an entry of the variable list replaces the construction's variable layer.
TEST(LayerCommandRules, PromoteVariableEntry) {
    auto wall = CommandWall();
    EXPECT_EQ(PromotionCheck(*wall),
              QStringLiteral("The construction does not contain an variable layer."));
    AddVariable(*wall);
    wall->AddLayer(0, true, TLayer(CommandLayer(QStringLiteral("Alt"), 20, 0.13)));
    // The list has a single entry at index 0, so index 3 selects nothing and the call answers with
    // a request to choose one.
    EXPECT_EQ(PromoteVariableEntry(*wall, 3).Outcome.Message,
              QStringLiteral("Please select the variable layer you want to promote to the "
                             "construction."));
    const VariablePromotion done = PromoteVariableEntry(*wall, 0);
    // LayerRow is a grid row: the variable layer stood at index 2, so the promoted entry is
    // reported as row 3.
    EXPECT_EQ(done.LayerRow, 3);
    EXPECT_EQ(wall->Layer(2)->LayerName, QStringLiteral("Alt"));
    EXPECT_FALSE(wall->ContainsVarLayer());
    // Five layers plus the variable layer made six, and the promotion swaps one layer for another,
    // so the count stays the same.
    EXPECT_EQ(wall->LayerCount(), 6);
}

// The material editor's fastener group: hidden for the layer the construction's fasteners bridge
// (the construction controls it) and for SCI P312 or steel-frame constructions (not available).
TEST(LayerCommandRules, MaterialFastenerGroup) {
    struct Row {
        const char* name;
        bool markInsulation;
        bool p312;
        // A grid row: 3 is the mineral wool that the loop marks as bridged, and 2 is the brick,
        // which stays unmarked. This is why the second and third cases differ although both use a
        // marked construction.
        int row;
        FastenerGroupRule expected;
    };
    const std::vector<Row> rows = {
        {"plain layer", false, false, 3, {false, false, false}},
        {"the bridged layer", true, false, 3, {true, true, false}},
        {"another layer of a bridged construction", true, false, 2, {false, false, false}},
        {"SCI P312", false, true, 2, {true, false, true}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto wall = CommandWall();
        if (row.markInsulation)
            wall->Layer(2)->SteelFrameAndRailLayerType = SteelFrameAndRailLayerTypes::
                id_BridgedByFastenersInLightSteelOrBridgedByMehanicalFasteners;
        wall->isSCI_P312 = row.p312;
        const FastenerGroupRule rule = MaterialFastenerGroupRule(*wall, row.row);
        EXPECT_EQ(rule.HideGroup, row.expected.HideGroup);
        EXPECT_EQ(rule.ControlledByConstruction, row.expected.ControlledByConstruction);
        EXPECT_EQ(rule.NotAvailable, row.expected.NotAvailable);
    }
}

// The linked mark of column 9 toggles an interior layer's flag; surfaces and row 1 do nothing.
TEST(LayerCommandRules, LinkedMark) {
    auto wall = CommandWall();
    // The return value tells whether a flag was toggled. Calling twice on row 3 sets the mark and
    // clears it again.
    EXPECT_TRUE(ToggleLinkedMark(*wall, 3));
    EXPECT_TRUE(wall->Layer(2)->Linked);
    EXPECT_TRUE(ToggleLinkedMark(*wall, 3));
    EXPECT_FALSE(wall->Layer(2)->Linked);
    EXPECT_FALSE(ToggleLinkedMark(*wall, 1));
    // Row 9 lies beyond the five rows of the wall and has to be turned down without reaching for a
    // layer.
    EXPECT_FALSE(ToggleLinkedMark(*wall, 9));
}
