#pragma once

#include "core/seams/UserInteraction.h"

#include <QString>

class TConstruction;
class TLayer;

// The U-value panel's grid that has the keyboard focus (or sent the command).
enum class LayerGrid { None, Layers, VariableLayers };

// The layer grid commands that insert, paste or move layers.
enum class LayerGridCommand {
    InsertFromDatabase,
    InsertBlank,
    InsertVariable,
    InsertTapered,
    Paste,
    MoveLayerRow,
    MoveVariableRow,
};

// One layer command on a construction: the grid with the focus, its current row (row 0 the
// title row, row r the layer or entry r - 1) and, for a row move, the row it was dropped on.
struct LayerCommandRequest {
    LayerGridCommand Command = LayerGridCommand::InsertBlank;
    LayerGrid Focused = LayerGrid::None;
    int Row = 0;
    int ToRow = 0;
};

// What a layer command did, or why it refused: the message (empty for none) and its box, and
// what the window does next. A refusal changes nothing in the construction.
struct LayerCommandOutcome {
    QString Message;
    MessageKind Kind = MessageKind::Information;
    bool Changed = false;           // dirty flag and recalculation
    bool Refresh = false;           // the U-value panel refreshed
    bool Relayout = false;          // the panel laid out again (the variable-layer grid shows)
    bool FocusLayerGrid = false;    // the layer grid takes the focus
    bool OpenDatabase = false;      // the products database dialog is shown
    bool EditInsertedLayer = false; // the layer edit command runs on the new layer
};

// Runs one insert, paste or row-move command on the construction with the layer clipboard
// Clipboard (may be null): the refusal rules in their order, then the change.
LayerCommandOutcome ApplyLayerCommand(TConstruction& Construction,
                                      const LayerCommandRequest& Request, const TLayer* Clipboard);

// The three ways of taking a layer off a grid.
enum class LayerRemoval { Cut, Copy, Delete };

// Cut, copy or delete of the layer at Index (-1 when no grid) of the layer list or, with VarList,
// the variable-layer list through TConstruction::ClearLayer, with the answer's message and the
// lowering of CurrentVarLayerNo when the last variable entry goes. PasteEnabled: whether the
// paste command is enabled afterwards (cut and copy enable it, delete disables it).
struct LayerRemovalOutcome {
    int Answer = -1;
    LayerCommandOutcome Outcome;
    bool PasteEnabled = false;
};
LayerRemovalOutcome RemoveGridLayer(TConstruction& Construction, int Index, bool VarList,
                                    LayerRemoval Removal);

// The message of a ClearLayer answer (empty for done and for unknown answers).
QString ClearLayerMessage(int Answer, bool GroundElement);

// "Move selected variable layer into construction": the chosen entry of the variable-layer list
// (Entry, 0-based) replaces the construction's variable layer. The question is asked by the
// caller; Promoted tells which layer grid row the new layer went to (-1 refused).
struct VariablePromotion {
    LayerCommandOutcome Outcome;
    int LayerRow = -1;
};
QString PromotionCheck(const TConstruction& Construction);
VariablePromotion PromoteVariableEntry(TConstruction& Construction, int Entry);

// The linked mark of column 9: toggles the layer's Linked flag of grid row Row (2 or later);
// false when the row names no interior layer.
bool ToggleLinkedMark(TConstruction& Construction, int Row);

// The layer a double click or "Edit layer" of the grid names, and what opens for it.
enum class LayerEditTarget {
    Nothing,
    ConstructionType,
    GroundFloor,
    LoftSpace,
    VariableLayerMessage,
    TaperedLayer,
    MaterialEditor,
};
struct LayerEditChoice {
    LayerEditTarget Target = LayerEditTarget::Nothing;
    TLayer* Layer = nullptr;
};
LayerEditChoice ChooseLayerEdit(const TConstruction& Construction, LayerGrid Grid, int Row);

// After the material editor's OK: the well-ventilated cavity rule. WasWellVented: the layer's
// type before the edit. Returns the message to show (plain box), empty for none; a layer that
// has become a well-ventilated cavity sets the external surface resistances to the internal ones.
QString ApplyWellVentedCavityRule(TConstruction& Construction, bool WasWellVented,
                                  const TLayer& Layer);

// Whether the material editor hides its mechanical fasteners group for the layer at grid row
// Row, and which of its two notes shows: the construction controls the layer, or per-layer
// fasteners are not available.
struct FastenerGroupRule {
    bool HideGroup = false;
    bool ControlledByConstruction = false;
    bool NotAvailable = false;
};
FastenerGroupRule MaterialFastenerGroupRule(TConstruction& Construction, int Row);

// The roof message of the pitched roof with the insulation at the ceiling.
extern const QString RoofRowsMessage;
