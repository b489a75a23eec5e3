/*
 * Decides what the layer grid commands may do to a construction and carries out the permitted
 * ones. ApplyLayerCommand sends a request to one helper, which checks its refusals first and then
 * changes the layer lists; the returned outcome tells the window which message to show and what to
 * update. Grid rows count from 1 and list positions from 0, so most steps convert with Row - 1.
 * Cutting, promoting and moving a construction layer share the global LayerClipboard, while Paste
 * takes its layer from the caller. The remaining functions choose the editor for a row and apply
 * rules tied to the material editor.
 */
#include "app/commands/uvalue/LayerCommandRules.h"

#include "uvalue/model/TConstruction.h"
#include "uvalue/model/TLayer.h"
#include "uvalue/texts/UvalueVocabulary.h"

#include <array>

using LT = LayerTypes;

const QString RoofRowsMessage =
    QStringLiteral("Layers cannot be added above the roof construction.");

namespace {

// The layer types that Paste keeps out of the variable-layer list.
constexpr std::array CavityTypes{LT::id_UnVentedClearCavityz, LT::id_BridgedCavity,
                                 LT::id_VentedClearCavityz, LT::id_VentedClearCavity6946_2007,
                                 LT::id_SlightlyVentedCavity6946_2007};

bool IsCavity(LT Type) {
    return std::find(CavityTypes.begin(), CavityTypes.end(), Type) != CavityTypes.end();
}

bool CeilingInsulatedRoof(const TConstruction& Construction) {
    return Construction.ConstructionElement ==
           UElementTypes::id_BRE443PitchedRoofInsulationAtCeilingz;
}

// Changed and Refresh stay false, so a refusal built here asks the window for nothing beyond the
// message and, if requested, the focus.
LayerCommandOutcome Refusal(const QString& Text, MessageKind Kind = MessageKind::Information,
                            bool FocusLayerGrid = false) {
    LayerCommandOutcome outcome;
    outcome.Message = Text;
    outcome.Kind = Kind;
    outcome.FocusLayerGrid = FocusLayerGrid;
    return outcome;
}

LayerCommandOutcome ChangedAndRefreshed() {
    LayerCommandOutcome outcome;
    outcome.Changed = true;
    outcome.Refresh = true;
    return outcome;
}

TLayer NewLayer(const QString& Name, LT Type) {
    return TLayer(TLayerCreationArgs{.NewName = Name, .NewLayerType = Type});
}

// The roof rule: rows 1 and 2 of the ceiling-insulated pitched roof take no layer.
bool RoofRowsRefused(const TConstruction& Construction, const LayerCommandRequest& Request) {
    // The title row 0 is refused as well. A request from the variable-layer grid passes whatever
    // its row, because its rows name entries of another list.
    return Request.Focused == LayerGrid::Layers && Request.Row <= 2 &&
           CeilingInsulatedRoof(Construction);
}

LayerCommandOutcome InsertFromDatabase(const TConstruction& Construction,
                                       const LayerCommandRequest& Request) {
    if (RoofRowsRefused(Construction, Request))
        return Refusal(RoofRowsMessage);
    if (Request.Focused == LayerGrid::None)
        return Refusal(
            QStringLiteral("Please click on the layer you want to insert a new layer below."));
    // Nothing is inserted at this point: the outcome just asks the window to open the products
    // database.
    LayerCommandOutcome outcome = ChangedAndRefreshed();
    outcome.OpenDatabase = true;
    return outcome;
}

LayerCommandOutcome InsertBlank(TConstruction& Construction, const LayerCommandRequest& Request) {
    const TLayer blank = NewLayer(QStringLiteral("Blank layer, double click to edit..."),
                                  LT::id_NormalUndefinedLayerType);
    if (Request.Focused == LayerGrid::Layers) {
        if (RoofRowsRefused(Construction, Request))
            return Refusal(RoofRowsMessage);
        // Rows 0 and 1 are the title and the outer surface, and no layer may go outside that
        // surface. Row 2 is the first valid one and inserts at position 1, directly behind it.
        if (Request.Row <= 1)
            return Refusal(QStringLiteral("Select the layer below the one to be inserted."),
                           MessageKind::Information, true);
        Construction.AddLayer(Request.Row - 1, false, blank);
        return ChangedAndRefreshed();
    }
    if (Request.Focused == LayerGrid::VariableLayers) {
        // Here the new entry goes below the selected one, unlike in the layer grid: row 2 is entry
        // 1, and the blank becomes entry 2. Row 0, or a negative row, inserts at the front.
        Construction.AddLayer(std::max(Request.Row, 0), true, blank);
        return ChangedAndRefreshed();
    }
    // Without a focused grid the command ends silently, with no message and no change.
    return {};
}

LayerCommandOutcome InsertVariable(TConstruction& Construction,
                                   const LayerCommandRequest& Request) {
    if (RoofRowsRefused(Construction, Request))
        return Refusal(RoofRowsMessage);
    if (Request.Focused != LayerGrid::Layers || Request.Row < 2)
        return Refusal(
            QStringLiteral("Select the layer above which the variable layer will be inserted."),
            MessageKind::Information, true);
    // A construction holds at most one variable layer; PromoteVariableEntry relies on this when it
    // looks up the single index to replace.
    if (Construction.ContainsVarLayer())
        return Refusal(QStringLiteral("The construction already contains a varaible layer."));
    Construction.AddLayer(Request.Row - 1, false,
                          NewLayer(QStringLiteral("Variable layer"), LT::id_VariableLayer));
    LayerCommandOutcome outcome = ChangedAndRefreshed();
    // The variable-layer grid has to appear now, which takes a new layout and not just a refresh.
    outcome.Relayout = true;
    return outcome;
}

LayerCommandOutcome InsertTapered(TConstruction& Construction, const LayerCommandRequest& Request) {
    if (Construction.ConstructionIsTapered())
        return Refusal(QStringLiteral("Your construction already contains a tapered layer"),
                       MessageKind::Plain);
    if (Request.Focused != LayerGrid::Layers || Request.Row <= 1)
        return Refusal(
            QStringLiteral("Select the layer above which the tapered layer will be inserted."),
            MessageKind::Plain, true);
    Construction.AddLayer(Request.Row - 1, false,
                          NewLayer(QStringLiteral("Tapered Insulation"), LT::id_TapperedLayer));
    LayerCommandOutcome outcome = ChangedAndRefreshed();
    // The layer was created with just a name and a type, so its editor is opened to supply the
    // rest.
    outcome.EditInsertedLayer = true;
    return outcome;
}

// Puts the clipboard layer into the focused list after checks that depend on its type. The order
// of the checks decides which message is shown when several apply, and a missing focus is tested
// last, so the earlier refusals are still reported without one.
LayerCommandOutcome Paste(TConstruction& Construction, const LayerCommandRequest& Request,
                          const TLayer* Clipboard) {
    if (!Clipboard)
        return Refusal(QStringLiteral("There is no layer on the clipboard."), MessageKind::Plain);
    if (RoofRowsRefused(Construction, Request))
        return Refusal(RoofRowsMessage);
    const LT type = Clipboard->GetLayerType();
    if (type == LT::id_VariableLayer && Construction.ContainsVarLayer())
        return Refusal(QStringLiteral(
            "You cannot paste a variable layer into a construction which already has one."));
    if (type == LT::id_VariableLayer && Request.Focused == LayerGrid::VariableLayers)
        return Refusal(
            QStringLiteral("You cannot paste a variable layer into the variable layer list."));
    // Cavities are barred from the variable-layer list only; in the layer grid they paste like
    // other layers.
    if (IsCavity(type) && Request.Focused == LayerGrid::VariableLayers)
        return Refusal(QStringLiteral("Cavities cannot be inserted pasted as variable layers."));
    if (Request.Focused == LayerGrid::None)
        return {};
    const bool varList = Request.Focused == LayerGrid::VariableLayers;
    // In the layer grid, rows 0 and 1 are raised to 2, so the layer lands at position 1, behind
    // the outer surface, where InsertBlank would refuse. Variable entries have no surface to
    // protect and keep their row.
    const int row = varList ? Request.Row : std::max(Request.Row, 2);
    Construction.AddLayer(row - 1, varList, *Clipboard);
    return ChangedAndRefreshed();
}

// A layer dragged from row F to row T: it is cut to the clipboard and a copy goes in at T - 1.
LayerCommandOutcome MoveLayerRow(TConstruction& Construction, const LayerCommandRequest& Request) {
    LayerCommandOutcome refused;
    // A refused move still asks for a refresh, so the panel is drawn again from the unchanged
    // layers.
    refused.Refresh = true;
    // Row r shows layer r - 1, so the layer count is also the row of the inner surface.
    const int lastRow = Construction.ConstructionLayers.count();
    // This test precedes the surface test, so a drop on row 1 of such a roof gets the roof message
    // and not the one about surfaces.
    if ((Request.ToRow == 1 || Request.ToRow == 2) && CeilingInsulatedRoof(Construction)) {
        refused.Message = RoofRowsMessage;
        return refused;
    }
    if (Request.Row == 1 || Request.Row == lastRow || Request.ToRow == 1 ||
        Request.ToRow == lastRow) {
        refused.Message = QStringLiteral("Surface resistances cannot be moved.");
        refused.Kind = MessageKind::Plain;
        return refused;
    }
    // ClearLayer may refuse a layer that has to stay, and the clipboard is dereferenced below, so
    // both are checked before anything is added. A successful move replaces what the clipboard
    // held.
    if (Construction.ClearLayer(Request.Row - 1, false, true, true) !=
            TConstruction::id_LayerCleared ||
        !LayerClipboard)
        return refused;
    Construction.AddLayer(Request.ToRow - 1, false, *LayerClipboard);
    return ChangedAndRefreshed();
}

LayerCommandOutcome MoveVariableRow(TConstruction& Construction,
                                    const LayerCommandRequest& Request) {
    TLayerList& list = Construction.VarLayerCollection;
    const int from = Request.Row - 1;
    if (from < 0 || from >= list.count())
        return ChangedAndRefreshed();
    // The copy is made while the entry is still in the list; the entry itself is not touched after
    // its removal. Unlike MoveLayerRow, this move leaves the clipboard alone.
    const TLayer copy(list.object(from)->CreationArgs(), *list.object(from));
    RemoveLayerAtPosition(list, from);
    Construction.AddLayer(Request.ToRow - 1, true, copy);
    return ChangedAndRefreshed();
}

} // namespace

// Just Paste uses the Clipboard argument; MoveLayerRow works through the global LayerClipboard
// instead.
LayerCommandOutcome ApplyLayerCommand(TConstruction& Construction,
                                      const LayerCommandRequest& Request, const TLayer* Clipboard) {
    switch (Request.Command) {
    case LayerGridCommand::InsertFromDatabase:
        return InsertFromDatabase(Construction, Request);
    case LayerGridCommand::InsertBlank:
        return InsertBlank(Construction, Request);
    case LayerGridCommand::InsertVariable:
        return InsertVariable(Construction, Request);
    case LayerGridCommand::InsertTapered:
        return InsertTapered(Construction, Request);
    case LayerGridCommand::Paste:
        return Paste(Construction, Request, Clipboard);
    case LayerGridCommand::MoveLayerRow:
        return MoveLayerRow(Construction, Request);
    case LayerGridCommand::MoveVariableRow:
        return MoveVariableRow(Construction, Request);
    }
    return {};
}

// GroundElement matters for the last surface alone, which is a floor in ground constructions and
// inside air otherwise.
QString ClearLayerMessage(int Answer, bool GroundElement) {
    switch (Answer) {
    case TConstruction::id_FirstSurfaceKept:
        return QStringLiteral("The the outside air surface cannot be deleted.");
    case TConstruction::id_LastSurfaceKept:
        return GroundElement ? QStringLiteral("The the ground floor cannot be deleted.")
                             : QStringLiteral("The the inside air surface cannot be deleted.");
    case TConstruction::id_LoftSpaceKept:
        return QStringLiteral("To remove the loft, select View|Construction and click on an "
                              "Element other than \"Pitched roof, horizontal ceiling\".");
    case TConstruction::id_FloorLayerKept:
        return QStringLiteral("You cannot delete the floor deck, screed or subfloor air film.");
    default:
        return {};
    }
}

LayerRemovalOutcome RemoveGridLayer(TConstruction& Construction, int Index, bool VarList,
                                    LayerRemoval Removal) {
    LayerRemovalOutcome result;
    // The two flags spell out the three removals: Cut takes the layer off and saves it, Copy saves
    // it without taking it off, and Delete takes it off without saving it.
    const bool cut = Removal != LayerRemoval::Copy;
    const bool save = Removal != LayerRemoval::Delete;
    result.Answer = Construction.ClearLayer(Index, VarList, cut, save);
    // The refresh is requested whether or not ClearLayer accepted, while a new layout is needed
    // only when a layer may have left the grid.
    result.Outcome.Refresh = true;
    result.Outcome.Relayout = Removal != LayerRemoval::Copy;
    result.PasteEnabled = Removal != LayerRemoval::Delete;
    if (result.Answer == TConstruction::id_LayerCleared) {
        if (VarList && cut &&
            Construction.CurrentVarLayerNo == Construction.VarLayerCollection.count() - 1)
            --Construction.CurrentVarLayerNo;
        result.Outcome.Changed = true;
    } else {
        result.Outcome.Message =
            ClearLayerMessage(result.Answer, IsGroundElement(Construction.ConstructionElement));
    }
    return result;
}

QString PromotionCheck(const TConstruction& Construction) {
    if (!Construction.ContainsVarLayer())
        return QStringLiteral("The construction does not contain an variable layer.");
    return {};
}

// Replaces the variable layer of the construction with a copy of the chosen entry, at the same
// position. Both refusals come before the clipboard is overwritten, so a refused promotion leaves
// its content as it was.
VariablePromotion PromoteVariableEntry(TConstruction& Construction, int Entry) {
    VariablePromotion result;
    if (Entry < 0 || Entry >= Construction.VarLayerCollection.count()) {
        result.Outcome = Refusal(QStringLiteral(
            "Please select the variable layer you want to promote to the construction."));
        return result;
    }
    const TLayer* entry = Construction.VarLayerCollection.object(Entry);
    // The copy is taken before ClearLayer alters the construction, so the result does not depend
    // on the entry outliving that call.
    auto copy = std::make_unique<TLayer>(entry->CreationArgs(), *entry);
    const int index = Construction.getVarLayerIndex();
    if (index < 0) {
        result.Outcome = Refusal(PromotionCheck(Construction), MessageKind::Plain);
        return result;
    }
    LayerClipboard = std::move(copy);
    // Cut without save: saving would overwrite the clipboard with the variable layer, and the next
    // line would put that back in place of the promoted entry.
    Construction.ClearLayer(index, false, true, false);
    Construction.AddLayer(index, false, *LayerClipboard);
    // From position to grid row: position 3 is shown in row 4.
    result.LayerRow = index + 1;
    result.Outcome = ChangedAndRefreshed();
    result.Outcome.Relayout = true;
    result.Outcome.FocusLayerGrid = true;
    return result;
}

bool ToggleLinkedMark(TConstruction& Construction, int Row) {
    if (Row < 2 || Row - 1 >= Construction.ConstructionLayers.count())
        return false;
    TLayer* layer = Construction.ConstructionLayers.object(Row - 1);
    layer->Linked = !layer->Linked;
    return true;
}

// Finds the editor for a row, first by position and then by layer type. Layer stays null when
// position alone decides, so callers must go by Target before using it.
LayerEditChoice ChooseLayerEdit(const TConstruction& Construction, LayerGrid Grid, int Row) {
    LayerEditChoice choice;
    if (Grid == LayerGrid::Layers) {
        const int lastRow = Construction.ConstructionLayers.count();
        // This has to precede the surface test, which would otherwise send the last row of a
        // ground construction to the construction type.
        if (Row == lastRow && IsGroundElement(Construction.ConstructionElement)) {
            choice.Target = LayerEditTarget::GroundFloor;
            return choice;
        }
        // Both surfaces, and rows outside the list, lead to the construction type. With five
        // layers, rows 2 to 4 go on to the choice by type.
        if (Row <= 1 || Row >= lastRow) {
            choice.Target = LayerEditTarget::ConstructionType;
            return choice;
        }
        choice.Layer = Construction.ConstructionLayers.object(Row - 1);
    } else if (Grid == LayerGrid::VariableLayers) {
        // The variable-layer list has no surfaces, so its first and last rows are ordinary
        // entries; other rows leave the target at Nothing.
        if (Row < 1 || Row > Construction.VarLayerCollection.count())
            return choice;
        choice.Layer = Construction.VarLayerCollection.object(Row - 1);
    } else {
        return choice;
    }
    switch (choice.Layer->GetLayerType()) {
    case LT::id_LoftSpace:
        choice.Target = LayerEditTarget::LoftSpace;
        break;
    case LT::id_VariableLayer:
        choice.Target = LayerEditTarget::VariableLayerMessage;
        break;
    case LT::id_BridgedFloorSlab:
    case LT::id_BridgedFloorSlabScreed:
    case LT::id_TimberFloorDeck:
    // ApplyAuzGroundFloorValues builds this layer from the ground-floor dialog's values, so it is
    // edited there and not as a material.
    case LT::id_AuzSubfloorAirFilm:
        choice.Target = LayerEditTarget::GroundFloor;
        break;
    case LT::id_TapperedLayer:
        choice.Target = LayerEditTarget::TaperedLayer;
        break;
    default:
        choice.Target = LayerEditTarget::MaterialEditor;
        break;
    }
    return choice;
}

// Compares the layer type before and after the edit. The caller must record WasWellVented
// beforehand, because Layer already carries the new type; if both agree, nothing happens.
QString ApplyWellVentedCavityRule(TConstruction& Construction, bool WasWellVented,
                                  const TLayer& Layer) {
    const bool isWellVented = Layer.GetLayerType() == LT::id_VentedClearCavity6946_2007;
    // The former external resistance is not known here, so the user is asked to review it and no
    // value is changed.
    if (WasWellVented && !isWellVented)
        return QStringLiteral("Please review the external surface resistance which was set to Rsi "
                              "when the layer was a well ventilated cavity.");
    if (!WasWellVented && isWellVented) {
        // The internal surface stays; negative values leave a resistance as it is.
        using Dir = AustralianHeatflowInOutTypes;
        // The second and fourth arguments are the external surface, outward and inward, and each
        // receives the internal value for the same direction.
        Construction.SetSurfRes(-1, Construction.getInternalSurfaceResistance(Dir::id_Outwardz), -1,
                                Construction.getInternalSurfaceResistance(Dir::id_Inwardz));
    }
    return {};
}

FastenerGroupRule MaterialFastenerGroupRule(TConstruction& Construction, int Row) {
    FastenerGroupRule rule;
    const int roleIndex = Construction.getSteelFrameAndRailLayerTypesLayerIndex(
        SteelFrameAndRailLayerTypes::
            id_BridgedByFastenersInLightSteelOrBridgedByMehanicalFasteners);
    // The index is negative when no layer has the role. Without the first test, row 0 would give
    // -1 and match it.
    if (roleIndex >= 0 && Row - 1 == roleIndex) {
        rule.HideGroup = true;
        rule.ControlledByConstruction = true;
    }
    // This holds for the whole construction whatever the row, and may be set together with the
    // flag above.
    if (Construction.isSCI_P312 ||
        Construction.ConstructionSteelFrameType != ConstructionSteelFrameTypes::id_NotSteelFrame) {
        rule.HideGroup = true;
        rule.NotAvailable = true;
    }
    return rule;
}
