// The U-value mode's construction editing commands: layers inserted, edited, cut, copied,
// pasted, deleted and moved in the two grids, the construction's dialogs and windows, and the
// project tree's "Duplicate item". The rules are LayerCommandRules.h; these steps show the
// dialogs and messages, mark the project changed and refresh the panel.
#include "app/TCalvixMainForm.h"
#include "app/commands/uvalue/DuplicateItem.h"
#include "app/commands/uvalue/UvalueCommandServices.h"
#include "app/mainwindow/ProjectTreeModel.h"
#include "app/mainwindow/UvalueResultPanel.h"
#include "app/settings/ShellGlobals.h"
#include "app/startup/ProgramDialogs.h"
#include "core/seams/UserInteraction.h"
#include "corewidgets/dialogs/ModalRunner.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "uvalue/engine/UvalueCalculation.h"
#include "uvalue/model/EditLoftSpace.h"
#include "uvalue/model/TConstruction.h"
#include "uvalue/texts/UvalueVocabulary.h"
#include "uvalueui/construction/TzEditConstructionDlg.h"
#include "uvalueui/environment/TzEnvironmentalDlg.h"
#include "uvalueui/material/TzEditMaterial.h"
#include "uvalueui/results/TzCondensationGraphWindow.h"
#include "uvalueui/results/TzResultsTableForm.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

namespace {

const QString GroundCondensationMessage = QStringLiteral(
    "Ground and basement U-value calculations are incompatible with the condensation risk "
    "method. Use \"Floor other than ground floor\" for any ground or basement floor condensation "
    "analysis and \"Wall\" for basement wall condensation analysis. See Kivoworks Technical Note "
    "2016/01");

void ShowOutcomeMessage(const QString& Text, MessageKind Kind) {
    MessageRequest request;
    request.kind = Kind;
    request.text = Text;
    ShowMessage(request);
}

} // namespace

// Answers the services object set on the form, or the program's shared default when there is none.
// ConnectUvalueCommands asks its Has... methods once to decide which commands to connect, so a
// replacement has to be in place before that call; one set later would not bring the products
// database commands to life.
UvalueCommandServices& TCalvixMainForm::UvalueServices() const {
    return m_uvalueServices ? *m_uvalueServices : DefaultUvalueCommandServices();
}

// Real keyboard focus wins. When a button or another widget has taken the focus, the grid
// remembered in m_focusedLayerGrid decides, so a command still acts on the grid the user last
// clicked. That field is set by clicks in either grid and by ApplyLayerOutcome; moving into a grid
// with the keyboard does not set it.
LayerGrid TCalvixMainForm::FocusedLayerGrid() const {
    if (UvalueSG->hasFocus())
        return LayerGrid::Layers;
    if (UvalueVarLayerSG->hasFocus())
        return LayerGrid::VariableLayers;
    return m_focusedLayerGrid;
}

// The answer is a grid row, not a layer index: the first layer stands in row 1, so code that needs
// an index subtracts 1. No grid gives -1, the same value currentRow() gives when no cell is
// current.
int TCalvixMainForm::CurrentRowOf(LayerGrid Grid) const {
    switch (Grid) {
    case LayerGrid::Layers:
        return UvalueSG->currentRow();
    case LayerGrid::VariableLayers:
        return UvalueVarLayerSG->currentRow();
    case LayerGrid::None:
        break;
    }
    return -1;
}

bool TCalvixMainForm::PasteLayerEnabled() const {
    return m_pasteLayerEnabled;
}

// With true the construction is calculated first, with the condensation risk method included when
// its box is ticked, and the panel is updated afterwards so that it shows the new figures. With
// false CalculateUvalue is not run here. Without a selected construction nothing happens.
void TCalvixMainForm::RefreshUvalue(bool Recalculate) {
    TConstruction* construction = SelectedConstruction();
    if (!construction)
        return;
    if (Recalculate)
        CalculateUvalue(*construction, CondensationRiskCB->isChecked());
    UpdateUvalueDisplay(PanelSender::Other);
}

// Carries out what a layer rule asked for, in a fixed order: focus, changed mark, refresh, layout,
// message. The message comes last so that the panel already shows the new state while the user
// reads it. A change recalculates; an outcome with only Refresh set calls RefreshUvalue(false) and
// leaves the project unmarked.
void TCalvixMainForm::ApplyLayerOutcome(const LayerCommandOutcome& Outcome) {
    if (Outcome.FocusLayerGrid) {
        UvalueSG->setFocus();
        // Remembered as well as focused, because hasFocus() turns false as soon as another widget
        // takes the focus.
        m_focusedLayerGrid = LayerGrid::Layers;
    }
    if (Outcome.Changed)
        GlobalProject().SetDirtyBit(true);
    if (Outcome.Changed || Outcome.Refresh)
        RefreshUvalue(Outcome.Changed);
    if (Outcome.Relayout)
        UvaluePanelResize();
    if (!Outcome.Message.isEmpty())
        ShowOutcomeMessage(Outcome.Message, Outcome.Kind);
}

// ---- Insert ----

void TCalvixMainForm::InsertLayerfromdatabaseClick() {
    TConstruction* construction = SelectedConstruction();
    if (!construction)
        return;
    const LayerGrid grid = FocusedLayerGrid();
    LayerCommandOutcome outcome = ApplyLayerCommand(
        *construction, {LayerGridCommand::InsertFromDatabase, grid, CurrentRowOf(grid)}, nullptr);
    // The dialog runs before the outcome is applied, so that the refresh the outcome may ask for
    // comes after whatever the dialog did to the construction.
    if (outcome.OpenDatabase)
        UvalueServices().RunProductsDatabase(*construction, grid == LayerGrid::VariableLayers);
    ApplyLayerOutcome(outcome);
}

void TCalvixMainForm::InsertBlankLayerClick() {
    TConstruction* construction = SelectedConstruction();
    if (!construction)
        return;
    const LayerGrid grid = FocusedLayerGrid();
    ApplyLayerOutcome(ApplyLayerCommand(
        *construction, {LayerGridCommand::InsertBlank, grid, CurrentRowOf(grid)}, nullptr));
}

void TCalvixMainForm::InsertVariablelayerMNClick() {
    TConstruction* construction = SelectedConstruction();
    if (!construction)
        return;
    const LayerGrid grid = FocusedLayerGrid();
    ApplyLayerOutcome(ApplyLayerCommand(
        *construction, {LayerGridCommand::InsertVariable, grid, CurrentRowOf(grid)}, nullptr));
}

void TCalvixMainForm::TaperedlayerClick() {
    TConstruction* construction = SelectedConstruction();
    if (!construction)
        return;
    const LayerGrid grid = FocusedLayerGrid();
    // Read before the insert: applying the outcome can refresh the grid, and the current row need
    // not be the same afterwards.
    const int row = CurrentRowOf(grid);
    const LayerCommandOutcome outcome =
        ApplyLayerCommand(*construction, {LayerGridCommand::InsertTapered, grid, row}, nullptr);
    ApplyLayerOutcome(outcome);
    // EditLayerOfGrid takes its row from the grid's current cell, so the row kept from before the
    // insert has to be selected first. The column stays as it was.
    if (outcome.EditInsertedLayer) {
        UvalueSG->setCurrentCell(row, UvalueSG->currentColumn());
        EditLayerOfGrid(LayerGrid::Layers);
    }
}

// ---- Edit ----

void TCalvixMainForm::EditLayerClick() {
    EditLayerOfGrid(FocusedLayerGrid());
}

// ChooseLayerEdit picks the editor from the construction, the grid and the row; this method only
// opens it. Targets that return hand over to a method that marks the project and refreshes by
// itself. Targets that break reach the shared marking and refresh at the end. A new target must
// take one of these two ways, or the panel keeps showing the old layer.
void TCalvixMainForm::EditLayerOfGrid(LayerGrid Grid) {
    TConstruction* construction = SelectedConstruction();
    if (!construction)
        return;
    const int row = CurrentRowOf(Grid);
    const LayerEditChoice choice = ChooseLayerEdit(*construction, Grid, row);
    switch (choice.Target) {
    case LayerEditTarget::Nothing:
        return;
    case LayerEditTarget::ConstructionType:
        EditConstructiontypeClick();
        return;
    case LayerEditTarget::GroundFloor:
        EditGroundFloor(Grid, construction->ConstructionElement);
        return;
    case LayerEditTarget::LoftSpace:
        EditLoftSpace(*choice.Layer);
        break;
    case LayerEditTarget::VariableLayerMessage:
        ShowInformation(QStringLiteral("To edit variable layers, double click on the layer you "
                                       "wish to edit in the variable layer list."));
        break;
    case LayerEditTarget::TaperedLayer:
        EditTaperedLayer(Grid, *choice.Layer);
        return;
    case LayerEditTarget::MaterialEditor: {
        TLayer& layer = *choice.Layer;
        // Taken before the editor opens, because GetControls overwrites the layer and
        // ApplyWellVentedCavityRule needs to know what the layer was before the edit.
        const bool wasWellVented =
            layer.GetLayerType() == LayerTypes::id_VentedClearCavity6946_2007;
        TzEditMaterial editor(this);
        editor.setWindowTitle(QStringLiteral("Edit Material"));
        editor.CurrentRegion = construction->ConstructionProjectRegion;
        editor.FillControls(layer);
        // The rule looks at the construction's main layers, so it is asked only for that grid. An
        // entry of the variable layer list gets a default rule instead.
        const FastenerGroupRule rule = Grid == LayerGrid::Layers
                                           ? MaterialFastenerGroupRule(*construction, row)
                                           : FastenerGroupRule{};
        // The editor is not on screen yet, so isVisible() would be false whatever the group's own
        // state. isVisibleTo(&editor) tells whether the group will appear once the editor is
        // shown, and that state is put back after the run.
        const bool groupShown = editor.MechanicalFastenersBracketsGB->isVisibleTo(&editor);
        if (rule.HideGroup)
            editor.MechanicalFastenersBracketsGB->setVisible(false);
        editor.LayerControledByConstructionST->setVisible(rule.ControlledByConstruction);
        editor.PerLayerMechFastenersNotAvailableWithSCIP312OrLightSteelFrameST->setVisible(
            rule.NotAvailable);
        const bool ok = RunModal(editor) == QDialog::Accepted;
        // The group and the two notes are reset before GetControls reads the editor, so it meets
        // the group as FillControls left it and not as the fastener rule changed it for display.
        editor.MechanicalFastenersBracketsGB->setVisible(groupShown);
        editor.LayerControledByConstructionST->setVisible(false);
        editor.PerLayerMechFastenersNotAvailableWithSCIP312OrLightSteelFrameST->setVisible(false);
        if (ok) {
            editor.GetControls(layer);
            // Runs after GetControls, when the layer already has its new type, so the rule can
            // compare it with wasWellVented. An empty text means there is nothing to tell the
            // user.
            const QString message = ApplyWellVentedCavityRule(*construction, wasWellVented, layer);
            if (!message.isEmpty())
                ShowOutcomeMessage(message, MessageKind::Plain);
        }
        break;
    }
    }
    // After Cancel too: the editors may have written into the layer.
    GlobalProject().SetDirtyBit(true);
    RefreshUvalue(false);
}

// The two flags give three actions. Cut false is a copy, whatever SaveToClipboard says; Cut with
// SaveToClipboard is a cut; Cut without it is a delete. Index counts layers from 0 in the list
// VarList names and may be negative when nothing is selected; it is passed to RemoveGridLayer as
// it comes.
void TCalvixMainForm::CopyClearLayer(LayerGrid Sender, int Index, bool VarList, bool Cut,
                                     bool SaveToClipboard) {
    Q_UNUSED(Sender);
    TConstruction* construction = SelectedConstruction();
    if (!construction)
        return;
    const LayerRemoval removal =
        !Cut ? LayerRemoval::Copy : (SaveToClipboard ? LayerRemoval::Cut : LayerRemoval::Delete);
    const LayerRemovalOutcome result = RemoveGridLayer(*construction, Index, VarList, removal);
    // Taken from the result after a copy, a cut and a delete alike. The field and the menu action
    // are set together, so that PasteLayerEnabled() agrees with what the menu shows.
    m_pasteLayerEnabled = result.PasteEnabled;
    MenuBarItems(MenuBars::UvalueMainMenu).action("PasteLayer1")->setEnabled(m_pasteLayerEnabled);
    ApplyLayerOutcome(result.Outcome);
}

void TCalvixMainForm::EditCutLayerClick() {
    const LayerGrid grid = FocusedLayerGrid();
    const int row = CurrentRowOf(grid);
    // Grid row 3 becomes layer index 2. Row 0 gives -1, and a grid without a current cell gives
    // -2, so a negative index here means no layer and not just the single value -1.
    CopyClearLayer(grid, grid == LayerGrid::None ? -1 : row - 1, grid == LayerGrid::VariableLayers,
                   true, true);
}

void TCalvixMainForm::EditDeleteLayerClick() {
    const LayerGrid grid = FocusedLayerGrid();
    const int row = CurrentRowOf(grid);
    // The last argument, false, turns the cut into a delete.
    CopyClearLayer(grid, grid == LayerGrid::None ? -1 : row - 1, grid == LayerGrid::VariableLayers,
                   true, false);
}

void TCalvixMainForm::EditCopyLayerClick() {
    const LayerGrid grid = FocusedLayerGrid();
    const int row = CurrentRowOf(grid);
    CopyClearLayer(grid, grid == LayerGrid::None ? -1 : row - 1, grid == LayerGrid::VariableLayers,
                   false, true);
}

void TCalvixMainForm::EditPasteLayerClick() {
    TConstruction* construction = SelectedConstruction();
    if (!construction)
        return;
    const LayerGrid grid = FocusedLayerGrid();
    // Of the layer commands here only paste hands the clipboard's layer to the rules; the others
    // pass nullptr. LayerClipboard keeps ownership of the layer, so the rule works on a borrowed
    // pointer.
    ApplyLayerOutcome(ApplyLayerCommand(
        *construction, {LayerGridCommand::Paste, grid, CurrentRowOf(grid)}, LayerClipboard.get()));
}

// Both indexes arrive unchanged from the header's move, so they are grid rows and not the layer
// indexes CopyClearLayer works with. Subtracting 1 here would move the wrong layer.
void TCalvixMainForm::UvalueSGRowMoved(int FromIndex, int ToIndex) {
    TConstruction* construction = SelectedConstruction();
    if (!construction)
        return;
    ApplyLayerOutcome(ApplyLayerCommand(
        *construction, {LayerGridCommand::MoveLayerRow, LayerGrid::Layers, FromIndex, ToIndex},
        nullptr));
}

void TCalvixMainForm::UvalueVarLayerSGRowMoved(int FromIndex, int ToIndex) {
    TConstruction* construction = SelectedConstruction();
    if (!construction)
        return;
    ApplyLayerOutcome(ApplyLayerCommand(
        *construction,
        {LayerGridCommand::MoveVariableRow, LayerGrid::VariableLayers, FromIndex, ToIndex},
        nullptr));
}

// The grid is remembered before the checks, so a click counts for later commands even when it
// changes nothing else. Only column 9 goes further: there a click toggles the linked mark of the
// row, and the project is marked and the panel refreshed only if ToggleLinkedMark did something.
void TCalvixMainForm::UvalueSGClick(int Row, int Column) {
    m_focusedLayerGrid = LayerGrid::Layers;
    TConstruction* construction = SelectedConstruction();
    if (!construction || Column != 9)
        return;
    if (!ToggleLinkedMark(*construction, Row))
        return;
    GlobalProject().SetDirtyBit(true);
    RefreshUvalue(false);
}

void TCalvixMainForm::ConvertVariableLayerToChosenLayerClick() {
    TConstruction* construction = SelectedConstruction();
    if (!construction)
        return;
    // Checked before the question, so that the user is not asked to confirm something that would
    // then be refused.
    if (const QString refused = PromotionCheck(*construction); !refused.isEmpty()) {
        ShowOutcomeMessage(refused, MessageKind::Plain);
        return;
    }
    if (AskConfirmation(QStringLiteral("This action will replace the variable layer within the "
                                       "construction with the selected layer from the variable "
                                       "layer list. Do you want to continue?")) !=
        MessageResult::Yes)
        return;
    // The list's first entry stands in grid row 1, so row 1 promotes entry 0. The row is read only
    // after the user has agreed.
    const VariablePromotion promotion =
        PromoteVariableEntry(*construction, UvalueVarLayerSG->currentRow() - 1);
    ApplyLayerOutcome(promotion.Outcome);
    // LayerRow is a grid row, and 0 or less means there is no row to select. The selection follows
    // ApplyLayerOutcome because that call can refresh the grid.
    if (promotion.LayerRow > 0)
        UvalueSG->setCurrentCell(promotion.LayerRow, UvalueSG->currentColumn());
}

// ---- The construction's dialogs and windows ----

void TCalvixMainForm::EditDatabaseClick() {
    TConstruction* construction = SelectedConstruction();
    if (construction && UvalueServices().HasEditDatabase())
        UvalueServices().RunEditDatabase(*construction);
}

// Asks again until the folder exists, the entry is empty or the user cancels. The folder variable
// is both the suggestion and the answer, so a mistyped path is offered again for correction. An
// empty entry stores the program's own folder and ends the loop without the existence check.
void TCalvixMainForm::Uv1Click() {
    QString folder = gShell.PennockUvalueVariantsDatabasePath;
    while (true) {
        if (!PromptText(QStringLiteral("U-values Database Location"),
                        QStringLiteral("Enter path to the U-values database:"), folder))
            return;
        gShell.PennockUvalueVariantsDatabasePath =
            folder.isEmpty() ? QCoreApplication::applicationDirPath() : folder;
        if (folder.isEmpty() || QDir(folder).exists())
            break;
        ShowOutcomeMessage(QStringLiteral("Directory does not exist"), MessageKind::Plain);
    }
}

void TCalvixMainForm::EditConstructiontypeClick() {
    TConstruction* construction = SelectedConstruction();
    if (!construction)
        return;
    TzEditConstructionDlg dialog(this);
    dialog.Construction = construction;
    // One text is added for each grid row, an empty one where the cell has no item, so that a
    // position in the list is also the grid's row number and fits LayerGridCurrentRow.
    for (int row = 0; row < UvalueSG->rowCount(); ++row)
        dialog.LayerGridFirstColumn
            << (UvalueSG->item(row, 0) ? UvalueSG->item(row, 0)->text() : QString());
    dialog.LayerGridCurrentRow = UvalueSG->currentRow();
    // Until the ground-floor dialogs are in the program the dialog takes a ground element as
    // confirmed, so the element can still be chosen.
    if (UvalueServices().HasGroundFloorDialogs())
        dialog.GroundFloor = [this](TConstruction&, UElementTypes Element) {
            // A negative result means the ground-floor dialogs were not confirmed. EditGroundFloor
            // marks the project and refreshes the panel itself, so a confirmed ground floor has
            // taken effect even if the construction dialog is cancelled afterwards.
            const int result = EditGroundFloor(LayerGrid::None, Element);
            return GroundFloorOutcome{result >= 0, result == id_GroundFloorAustralian};
        };
    if (RunModal(dialog) == QDialog::Accepted)
        GlobalProject().SetDirtyBit(true);
    // Also after Cancel, although only an accepted dialog marks the project here.
    RefreshUvalue(false);
}

void TCalvixMainForm::EditEnvirnomentalconditionsClick() {
    TConstruction* construction = SelectedConstruction();
    if (!construction)
        return;
    TzEnvironmentalDlg dialog(this);
    dialog.Construction = construction;
    dialog.setShowAllZones(gShell.ShowAllZonesInternalConditions);
    RunModal(dialog);
    // The choice of zones is a program setting, not part of the construction, so it is kept
    // however the dialog was closed.
    gShell.ShowAllZonesInternalConditions = dialog.showAllZones();
    RefreshUvalue(false);
    GlobalProject().SetDirtyBit(true);
}

void TCalvixMainForm::ViewResultsTableClick() {
    TConstruction* construction = SelectedConstruction();
    if (!construction)
        return;
    // The table is made at the first use and kept; later calls only give it the selected
    // construction and show it again. The form is its parent and so deletes it.
    if (!m_resultsTable) {
        m_resultsTable = new TzResultsTableForm(this);
        // Makes the table a window of its own; a plain child widget would be drawn inside the
        // form.
        m_resultsTable->setWindowFlag(Qt::Window);
        // The window receives the addresses of the settings, not their values, so both work on the
        // same two flags.
        m_resultsTable->setFlags({&gShell.ResultsVisible, &gShell.ResultsAlwaysOnTop});
    }
    m_resultsTable->setConstruction(construction);
    m_resultsTable->show();
    m_resultsTable->AlwaysOnTopCB->setChecked(gShell.ResultsAlwaysOnTop);
    TzResultsTableForm::Placement().restore(*m_resultsTable);
}

void TCalvixMainForm::ViewDewpointGraphClick() {
    TConstruction* construction = SelectedConstruction();
    if (!construction)
        return;
    // The graph comes from ProgramDialog and is not held by this form, so its flags are handed
    // over at each call and not just at creation, as they are for the results table.
    auto& graph = ProgramDialog<TzCondensationGraphWindow>();
    graph.setFlags({&gShell.GraphVisible, &gShell.GraphAlwaysOnTop});
    graph.setConstruction(construction);
    graph.show();
    graph.AlwaysOnTopCB->setChecked(gShell.GraphAlwaysOnTop);
    TzCondensationGraphWindow::Placement().restore(graph);
}

// Takes back a tick on a ground element and explains why; for other elements and for unticking it
// does nothing. The flag makes a call that arrives while setChecked runs return at once. The box
// is cleared before the message, so the user already sees it unticked.
void TCalvixMainForm::CondensationRiskCBClick() {
    TConstruction* construction = SelectedConstruction();
    if (m_untickingCondensation || !construction || !CondensationRiskCB->isChecked() ||
        !IsGroundElement(construction->ConstructionElement))
        return;
    m_untickingCondensation = true;
    CondensationRiskCB->setChecked(false);
    m_untickingCondensation = false;
    ShowInformation(GroundCondensationMessage);
}

void TCalvixMainForm::WrapTextCBClick() {
    RefreshUvalue(false);
}

void TCalvixMainForm::DuplicateItemClick() {
    // Without a selection an empty object is passed on, and DuplicateProjectItem decides. When it
    // answers false, the tree is not rebuilt and the project is not marked.
    const std::optional<int> selected = ProjectTreeSelected->selectedAbsoluteIndex();
    const ProjectObject object = selected ? ProjectObjectByTreeIndex(*selected) : ProjectObject{};
    if (!DuplicateProjectItem(GlobalProject(), object))
        return;
    UpdateProjectManagerTreeView();
    GlobalProject().SetDirtyBit(true);
}

int TCalvixMainForm::EditGroundFloor(LayerGrid Sender, UElementTypes PassedConstructionElement) {
    Q_UNUSED(Sender);
    TConstruction* construction = SelectedConstruction();
    // The leading :: picks the free function of the same name; without it the compiler would find
    // this member instead. A result of 0 or more counts as confirmed, and the number itself goes
    // back to the caller, which compares it with id_GroundFloorAustralian.
    const int result = ::EditGroundFloor(construction, PassedConstructionElement, UvalueServices());
    if (result >= 0) {
        GlobalProject().SetDirtyBit(true);
        RefreshUvalue(false);
    }
    return result;
}

// The form works on a copy of the areas, which is written to the construction and the layer only
// when the form is accepted. That path recalculates; a cancelled form only refreshes the panel.
void TCalvixMainForm::EditTaperedLayer(LayerGrid Sender, TLayer& Layer) {
    Q_UNUSED(Sender);
    TConstruction* construction = SelectedConstruction();
    if (!construction)
        return;
    TaperedAreaValues values = TaperedAreaValuesOf(*construction, Layer);
    if (UvalueServices().RunTaperedAreas(values)) {
        ApplyTaperedAreaValues(*construction, Layer, values);
        GlobalProject().SetDirtyBit(true);
        RefreshUvalue(true);
        return;
    }
    // A cancelled form marks the project changed as a cancelled material editor does.
    GlobalProject().SetDirtyBit(true);
    RefreshUvalue(false);
}

// Ties action names and grid signals to the methods above. It is meant to run once for a form: the
// lambda connections would be made again by a second call, and one double click would then open
// the editor twice.
void TCalvixMainForm::ConnectUvalueCommands() {
    using F = TCalvixMainForm;
    // Holds only methods without parameters. Those that need a row, a column or a grid are
    // connected through lambdas further down.
    struct Item {
        const char* Name;
        void (F::*Command)();
    };
    static constexpr Item menuItems[] = {
        {"ConstructionType1", &F::EditConstructiontypeClick},
        {"EnvironmentalConditions1", &F::EditEnvirnomentalconditionsClick},
        {"EditLayer1", &F::EditLayerClick},
        {"MoveVariableLayer1", &F::ConvertVariableLayerToChosenLayerClick},
        {"CutLayer1", &F::EditCutLayerClick},
        {"DeleteLayer1", &F::EditDeleteLayerClick},
        {"CopyLayer1", &F::EditCopyLayerClick},
        {"InsertVariableLayer1", &F::InsertVariablelayerMNClick},
        {"InsertTaperedLayer1", &F::TaperedlayerClick},
        {"InsertBlankLayer1", &F::InsertBlankLayerClick},
        {"DewpointGraph1", &F::ViewDewpointGraphClick},
        {"ResultsTable1", &F::ViewResultsTableClick},
    };
    const MenuItems& uvalue = MenuBarItems(MenuBars::UvalueMainMenu);
    for (const Item& item : menuItems)
        Connect(uvalue.action(item.Name), item.Command);
    // Paste starts disabled: cut and copy enable it.
    connect(uvalue.action("PasteLayer1"), &QAction::triggered, this, &F::EditPasteLayerClick);
    // The products database and its editor come with their dialogs.
    if (UvalueServices().HasProductsDatabase())
        Connect(uvalue.action("InsertLayerFromDatabase1"), &F::InsertLayerfromdatabaseClick);
    if (UvalueServices().HasEditDatabase())
        Connect(uvalue.action("EditDatabase"), &F::EditDatabaseClick);

    static constexpr Item buttons[] = {
        {"CutBT", &F::EditCutLayerClick},
        {"CopyBT", &F::EditCopyLayerClick},
        {"PasteBT", &F::EditPasteLayerClick},
        {"ConstructionTypeBT", &F::EditConstructiontypeClick},
        {"EnvironmentalConditionsBT", &F::EditEnvirnomentalconditionsClick},
        {"DewPointGraphBT", &F::ViewDewpointGraphClick},
        {"ResultsTableBT", &F::ViewResultsTableClick},
    };
    for (const Item& button : buttons)
        Connect(SpeedBarItems(SpeedBars::UvalueSpeedBar).action(button.Name), button.Command);
    if (UvalueServices().HasProductsDatabase())
        Connect(SpeedBarItems(SpeedBars::UvalueSpeedBar).action("InsertMaterialBT"),
                &F::InsertLayerfromdatabaseClick);
    for (const char* name : {"DuplicateItem1"})
        Connect(MenuBarItems(MenuBars::MainMenu).action(name), &F::DuplicateItemClick);
    Connect(m_popupItems.action("PopupDuplicateItem1"), &F::DuplicateItemClick);
    Connect(MenuBarItems(MenuBars::MainMenu).action("MultiUvalueFile1"), &F::MultiUvalueFile1Click);

    connect(UvalueSG, &QTableWidget::cellClicked, this,
            [this](int Row, int Column) { UvalueSGClick(Row, Column); });
    // The grid is named outright, so the edit does not depend on which widget has the focus.
    connect(UvalueSG, &QTableWidget::cellDoubleClicked, this,
            [this] { EditLayerOfGrid(LayerGrid::Layers); });
    connect(UvalueVarLayerSG, &QTableWidget::cellClicked, this,
            [this] { m_focusedLayerGrid = LayerGrid::VariableLayers; });
    connect(UvalueVarLayerSG, &QTableWidget::cellDoubleClicked, this,
            [this] { EditLayerOfGrid(LayerGrid::VariableLayers); });
    // A dragged row: the grid's own move is put back and the construction moves the layer.
    const auto rowMoves = [this](QTableWidget* Grid, void (F::*Move)(int, int)) {
        connect(Grid->verticalHeader(), &QHeaderView::sectionMoved, this,
                [this, Grid, Move](int, int From, int To) {
                    QHeaderView* header = Grid->verticalHeader();
                    // moveSection emits sectionMoved itself, so without the blocker putting the
                    // row back would start this handler again.
                    const QSignalBlocker block(header);
                    // The arguments are reversed to undo the drag. A row dragged from 2 to 4
                    // arrives as From 2 and To 4; moveSection(4, 2) restores the header, and then
                    // the construction is told to move 2 to 4. Were the header left moved, its
                    // positions would no longer match the grid's row numbers.
                    header->moveSection(To, From);
                    (this->*Move)(From, To);
                });
    };
    rowMoves(UvalueSG, &F::UvalueSGRowMoved);
    rowMoves(UvalueVarLayerSG, &F::UvalueVarLayerSGRowMoved);
    // clicked comes only from the user; setChecked() calls made by the program do not emit it.
    connect(CondensationRiskCB, &QCheckBox::clicked, this, &F::CondensationRiskCBClick);
}
