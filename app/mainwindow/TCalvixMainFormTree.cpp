// The project manager's tree: its rebuild, the summary of a click, the opening of the selected
// object in its mode, and the rename and delete commands.
#include "app/TCalvixMainForm.h"
#include "app/mainwindow/ModePanelRefresh.h"
#include "app/mainwindow/ProjectTreeModel.h"
#include "app/mainwindow/ProjectTreeSummary.h"
#include "app/startup/StartupGlobals.h"
#include "core/CoreGlobals.h"
#include "core/seams/UserInteraction.h"
#include "sap2005/TSAP_V98_Dwelling.h"
#include "sap2005/sap970/TDwelling.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/SapModelGlobals.h"
#include "sapmodel/fabric/TElement.h"
#include "sapmodel/project/TMultipleDwelling.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "uvalue/model/TLayer.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <QTreeView>
#include <set>

namespace {

const QString ProjectNameCaption = QStringLiteral("Project Name");
const QString ProjectNamePrompt = QStringLiteral("Enter a name for this Project:");

// Asks for the project's name; a non-empty answer renames it. True when it was renamed.
bool AskProjectName() {
    // The prompt starts with the present name and edits a local copy, so cancelling or clearing
    // the text leaves the project untouched. Rebuilding the tree and setting the dirty bit are
    // left to the caller, which does both only on true.
    TUvalueAndSAPProject& project = GlobalProject();
    QString name = project.ProjectDescription;
    if (!PromptText(ProjectNameCaption, ProjectNamePrompt, name) || name.isEmpty())
        return false;
    project.ProjectDescription = name;
    return true;
}

// Whether an entry of the list other than Self has the key (in any case): an object may keep its
// own name.
template <class T>
bool TakenByAnother(const StringList<T>& List, const QString& Name, const T* Self) {
    // Self is recognised by its address, not its name. With "Wall" (Self) and "Roof" in the list,
    // "WALL" is free for Self because its own entry is skipped, while "roof" is taken.
    for (int i = 0; i < List.count(); ++i)
        if (List.object(i) != Self && StringList<T>::compare(List.key(i), Name) == 0)
            return true;
    return false;
}

} // namespace

// Sets up the members that the other tree methods use without checking, so it must run before any
// of them. The model and the selection model are children of the form, since a view does not take
// ownership of either.
void TCalvixMainForm::BuildProjectTree() {
    ProjectTreeItems = new ProjectTreeModel(this);
    ProjectTreeSelected = new ProjectTreeSelectionModel(ProjectTreeItems, this);
    ProjectManagerTreeView->setModel(ProjectTreeItems);
    // Has to follow setModel, which gives the view a fresh selection model of its own and would
    // replace this one.
    ProjectManagerTreeView->setSelectionModel(ProjectTreeSelected);
    ProjectManagerTreeView->setHeaderHidden(true);
    // Lets several rows be selected at once, which DeleteSelectedItemClick relies on to remove
    // them together.
    ProjectManagerTreeView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ProjectManagerTreeView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ProjectManagerTreeView->setUniformRowHeights(true);
    // The view emits customContextMenuRequested only under this policy.
    ProjectManagerTreeView->setContextMenuPolicy(Qt::CustomContextMenu);
    SetProjectTreeSelection(ProjectTreeSelected);
    connect(ProjectTreeSelected, &QItemSelectionModel::currentChanged, this,
            &TCalvixMainForm::ProjectManagerTreeViewChange);
    connect(ProjectManagerTreeView, &QTreeView::clicked, this,
            &TCalvixMainForm::ProjectManagerTreeViewClick);
    connect(ProjectManagerTreeView, &QTreeView::doubleClicked, this,
            &TCalvixMainForm::ProjectManagerTreeViewDblClick);
    connect(ProjectManagerTreeView, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& At) {
                // The position arrives in the viewport's coordinates, so the viewport does the
                // mapping, not the view.
                ProjectManagerPopupMenu->popup(ProjectManagerTreeView->viewport()->mapToGlobal(At));
            });
}

// Rebuilds the rows from the project and then tries to get the user's selection back by its text,
// as row numbers may have changed. Call it after any change to the project's objects or their
// names.
void TCalvixMainForm::UpdateProjectManagerTreeView() {
    gSapModel.ShownMainHeatingNumber = 1;
    // The SAP dwelling modes start this timer; going back to the tree ends the watch.
    aUvalueFileWatchTimer->stop();
    ProjectTreeItems->Rebuild();
    ProjectManagerTreeView->expandAll();
    SetupMenus(Products::id_Calvix);
    // Every row of the remembered text is selected in turn: the last one stays selected.
    const QStringList& texts = ProjectTreeItems->Texts();
    // The position in Texts is also the absolute row index. If no text equals the remembered one,
    // nothing is selected here.
    for (int i = 0; i < texts.size(); ++i)
        if (texts.at(i) == OldSelectedItem)
            ProjectTreeSelected->SelectAbsolute(i);
}

// While a mouse button is down the view's clicked signal will do the work, so the change of
// current row is ignored to avoid handling it twice. Moves by keyboard or by code have no click
// and are passed on.
void TCalvixMainForm::ProjectManagerTreeViewChange() {
    if (QApplication::mouseButtons() != Qt::NoButton)
        return;
    ProjectManagerTreeViewClick();
}

// Remembers the row's text for the next rebuild and shows a summary of its object. With no
// selected row the object is empty and the summary line ends up blank.
void TCalvixMainForm::ProjectManagerTreeViewClick() {
    const std::optional<int> selected = ProjectTreeSelected->selectedAbsoluteIndex();
    QString rowText;
    if (selected) {
        rowText = ProjectTreeItems->Texts().value(*selected);
        OldSelectedItem = rowText;
    }
    const ProjectObject object = selected ? ProjectObjectByTreeIndex(*selected) : ProjectObject{};
    const ProjectTreeSummary summary =
        SummarizeProjectObject(object, CondensationRiskCB->isChecked());
    // A summary without a hint leaves the hint already in the tree.
    if (summary.Hint)
        ProjectTreeItems->SetHint(*summary.Hint);
    SummaryST->clear();
    if (selected)
        SummaryST->setText(ProjectTreeSummaryLine(rowText, summary));
}

// Opens the selected object in the mode for its type; for the project itself it asks for a new
// name instead. The remembered text is cleared first, so it is empty rather than stale when no row
// is selected.
void TCalvixMainForm::ProjectManagerTreeViewDblClick() {
    OldSelectedItem.clear();
    const std::optional<int> selected = ProjectTreeSelected->selectedAbsoluteIndex();
    const ProjectObject object = selected ? ProjectObjectByTreeIndex(*selected) : ProjectObject{};
    if (selected)
        OldSelectedItem = ProjectTreeItems->Texts().value(*selected);
    // The empty alternative stands both for no selection and for a row that resolves to no object.
    if (std::holds_alternative<std::monostate>(object)) {
        ShowInformation(QStringLiteral("Please select an item in the list to edit"));
        return;
    }
    if (std::holds_alternative<TUvalueAndSAPProject*>(object)) {
        if (AskProjectName()) {
            UpdateProjectManagerTreeView();
            GlobalProject().SetDirtyBit(true);
        }
    } else if (std::holds_alternative<TPsivalueCalculation*>(object)) {
        ShowPsivalueCalculation();
    } else if (std::holds_alternative<TWaterCalculation*>(object)) {
        ShowWaterCalculation();
    } else if (std::holds_alternative<TConstruction*>(object)) {
        ShowUvalueCalculation();
    } else if (TBuilding* building = std::get<TBuilding*>(object)) {
        // Most derived first: a SAP 2009/2012 dwelling is also a SAP 2005 one.
        if (building->asSap970Dwelling())
            ShowSAP_V97_Dwelling();
        else if (TSAP_V99_Dwelling* v99 = building->asSap2012Dwelling())
            v99->getAB(BoolValue::PaybackCalculation) ? ShowSolarPaybackCalculation()
                                                      : ShowSAP_V99_Dwelling();
        else if (building->asSap2005Dwelling())
            ShowSAP_V98_Dwelling();
        else if (dynamic_cast<TMultipleDwelling*>(building))
            ShowMultipleDwelling();
    }
}

void TCalvixMainForm::EnterNormalState(bool RememberState) {
    // The state has to be stored before the window is made normal, as afterwards there is nothing
    // left to remember. ProjectManagerBTClick puts the stored state back.
    if (RememberState)
        GlobalStoredWindowState = windowState();
    setWindowState(Qt::WindowNoState);
}

// Remembers the window state but does not change it, so a maximised window stays maximised in this
// mode, unlike in the dwelling modes. The warnings come after the refresh, with the panel already
// filled.
void TCalvixMainForm::ShowUvalueCalculation() {
    SetupMenus(Products::id_Kivo_Uvalue, false);
    GlobalStoredWindowState = windowState();
    RefreshModePanel(*this, PanelRefreshes::UpdateUvalueDisplay);
    CheckUvalueForNegValues();
    const TConstruction* construction = SelectedConstruction();
    if (construction &&
        IsFastenerCorrectionSelected(construction->zMechanicalFastenerCorrectionCBIndex - 1) &&
        construction->ThermalResistanceOffInsulationLayer == 0 &&
        construction->ThicknessOffInsulationLayer == 0)
        ShowInformation(
            QStringLiteral("You need to select a \"Layer bridged by mechanical fasteners\" "
                           "in the Construction Dialogue."));
}

void TCalvixMainForm::ShowMultipleDwelling() {
    SetupMenus(Products::id_MultipleDwellings);
    // The window leaves a maximised or full-screen state before the resize, because the size below
    // is meant for a normal window.
    EnterNormalState(true);
    // The width follows the panel with 20 pixels added: a panel 700 wide gives a window 720 wide.
    resize(ElementalPanel->width() + 20, 580);
    RefreshModePanel(*this, PanelRefreshes::UpdateMultipleDwellingsDisplay);
}

void TCalvixMainForm::ShowSAP_V97_Dwelling() {
    SetupMenus(Products::id_KivoSAP);
    EnterNormalState(true);
    resize(ElementalPanel->width() + 20, MinHeight);
    // Works until the function returns, so it covers the refresh as well.
    const SuppressMessagesGuard quiet;
    const TDwelling* dwelling = SelectedDwelling();
    ObjectNameST->setText(dwelling ? dwelling->BuildingDescription : QString());
    RefreshModePanel(*this, PanelRefreshes::UpdateSAPDisplay);
}

// The common path of the V98, V99 and payback modes: save the size, set up the menus, make the
// window normal, resize it, then fill the panel. The callers hold a message guard around the whole
// of it.
void TCalvixMainForm::ShowSapDwelling(Products Kind, bool StartsFileWatch, int Width,
                                      const TBuilding* Dwelling, PanelRefreshes Refresh) {
    // Only a normal window's size is worth saving; a maximised one would otherwise come back later
    // as a normal window of full-screen size. This must precede the resize below, which overwrites
    // the size.
    if (windowState() == Qt::WindowNoState) {
        GlobalSavedHeight = height();
        GlobalSavedWidth = width();
    }
    SetupMenus(Kind);
    // The payback mode passes false and so neither starts the file watch nor sets the minimum
    // height.
    if (StartsFileWatch) {
        aUvalueFileWatchTimer->start();
        SetMinHeight(540);
    }
    EnterNormalState(true);
    resize(Width, 540);
    ObjectNameV98ST->setText(Dwelling ? Dwelling->BuildingDescription : QString());
    RefreshModePanel(*this, Refresh);
}

void TCalvixMainForm::ShowSAP_V98_Dwelling() {
    const SuppressMessagesGuard quiet;
    // The panel width and the building are read as arguments, before the menus and the window
    // state change. A Panel1 600 wide gives a window 616 wide.
    ShowSapDwelling(Products::id_KivoSAPV98, true, Panel1->width() + 16,
                    SelectedV98DwellingBuilding(0), PanelRefreshes::UpdateSAP_V98_Display);
}

void TCalvixMainForm::ShowSAP_V99_Dwelling() {
    const SuppressMessagesGuard quiet;
    ShowSapDwelling(Products::id_KivoSAPV99, true, Panel1->width() + 16,
                    SelectedV99DwellingBuilding(0), PanelRefreshes::UpdateSAP_V99_Display);
}

void TCalvixMainForm::ShowSolarPaybackCalculation() {
    const SuppressMessagesGuard quiet;
    // A fixed square of 540 by 540, with no file watch, although the menus are those of the V99
    // mode.
    ShowSapDwelling(Products::id_KivoSAPV99, false, 540, SelectedV99DwellingBuilding(0),
                    PanelRefreshes::UpdateSolarPaybackDisplay);
}

// Leaves the window's state and size alone; only the menus and the panel change.
void TCalvixMainForm::ShowPsivalueCalculation() {
    SetupMenus(Products::id_Kivo_PsivalueCalc);
    RefreshModePanel(*this, PanelRefreshes::UpdatePsivalueDisplay);
}

void TCalvixMainForm::ShowWaterCalculation() {
    SetupMenus(Products::id_Kivo_WaterCalc);
    RefreshModePanel(*this, PanelRefreshes::UpdateWaterDisplay);
}

// The way back from a mode to the tree: the window state stored on entry is restored, the tree is
// rebuilt and the saved size is applied.
void TCalvixMainForm::ProjectManagerBTClick() {
    FreeCheckPreviewForm();
    setWindowState(GlobalStoredWindowState);
    ProjectManagerTreeView->setEnabled(true);
    UpdateProjectManagerTreeView();
    // Tested after the state is restored. A window that was maximised when the mode was opened
    // stays maximised and is not resized, and saved sizes of 0 are ignored.
    if (windowState() == Qt::WindowNoState && GlobalSavedWidth > 0 && GlobalSavedHeight > 0)
        resize(GlobalSavedWidth, GlobalSavedHeight);
}

void TCalvixMainForm::Expertmode1Click() {
    ProjectManagerTreeView->setEnabled(true);
    UpdateProjectManagerTreeView();
}

// Null when no row is selected or when the selected row is another kind of object, so callers must
// test it.
TConstruction* TCalvixMainForm::SelectedConstruction() const {
    const std::optional<int> selected = ProjectTreeSelected->selectedAbsoluteIndex();
    if (!selected)
        return nullptr;
    const ProjectObject object = ProjectObjectByTreeIndex(*selected);
    // get_if yields a pointer to the stored pointer, or null if the variant holds another type,
    // hence the second dereference on return.
    auto* const* construction = std::get_if<TConstruction*>(&object);
    return construction ? *construction : nullptr;
}

std::optional<QString>
TCalvixMainForm::AskFreeName(const QString& Caption, const QString& Prompt, const QString& Current,
                             const QString& TakenMessage,
                             const std::function<bool(const QString&)>& Taken) {
    // Each round starts from the last text entered. If "Roof" is taken, the message names it and
    // the next prompt shows "Roof" again for the user to change. Only a cancelled or empty answer,
    // or a free name, ends the loop.
    QString name = Current;
    while (true) {
        if (!PromptText(Caption, Prompt, name) || name.isEmpty())
            return std::nullopt;
        if (!Taken(name))
            return name;
        ShowInformation(TakenMessage.arg(name));
    }
}

// Renames the project, a construction or a building. A name is kept in the object and also as the
// key of its list entry, and both must change together because the uniqueness test reads the keys.
void TCalvixMainForm::Renameselecteditem1Click() {
    const std::optional<int> selected = ProjectTreeSelected->selectedAbsoluteIndex();
    const ProjectObject object = selected ? ProjectObjectByTreeIndex(*selected) : ProjectObject{};
    if (std::holds_alternative<std::monostate>(object)) {
        ShowInformation(QStringLiteral("Please select an item in the list to rename"));
        return;
    }
    TUvalueAndSAPProject& project = GlobalProject();
    if (std::holds_alternative<TUvalueAndSAPProject*>(object)) {
        if (AskProjectName()) {
            UpdateProjectManagerTreeView();
            project.SetDirtyBit(true);
        }
        return;
    }
    if (auto* const* found = std::get_if<TConstruction*>(&object)) {
        TConstruction* construction = *found;
        const std::optional<QString> name = AskFreeName(
            QStringLiteral("U-value Name"),
            QStringLiteral("Enter a name for this U-value calculation:"),
            construction->ConstructionName,
            QStringLiteral("This project already contains an element named \"%1\". Please "
                           "enter a unique name."),
            [&project, construction](const QString& Name) {
                return TakenByAnother(project.UvalueObjectsList, Name, construction);
            });
        if (!name)
            return;
        // Elements link to a construction by its name, so the old one is copied before it is
        // overwritten; without it the links could not be found.
        const QString oldName = construction->ConstructionName;
        construction->ConstructionName = *name;
        // Every element that linked the old name (exactly) links the new one.
        for (int b = 0; b < project.Buildings->count(); ++b) {
            const TBuilding* building = project.Buildings->object(b);
            // A building may have no element collection, and then has no links to update.
            if (!building->ElementCollection)
                continue;
            for (int e = 0; e < building->ElementCollection->count(); ++e) {
                TElement* element = building->ElementCollection->object(e);
                // Case matters here, unlike in the uniqueness test: after "Wall" becomes "Hall",
                // an element linked to "Wall" follows but one linked to "wall" does not.
                if (element->UvalueFileName == oldName)
                    element->UvalueFileName = *name;
            }
        }
        const int index = project.UvalueObjectsList.indexOfObject(construction);
        // The key is set only if the construction is found in the list; the new name and links
        // stand either way.
        if (index >= 0)
            project.UvalueObjectsList.setKey(index, *name);
    } else if (auto* const* found = std::get_if<TBuilding*>(&object)) {
        TBuilding* building = *found;
        const std::optional<QString> name = AskFreeName(
            QStringLiteral("SAP Name"), QStringLiteral("Enter a name for this SAP calculation:"),
            building->BuildingDescription,
            QStringLiteral("This project already contains a SAP named \"%1\". Please enter a "
                           "unique name."),
            [&project, building](const QString& Name) {
                return TakenByAnother(*project.Buildings, Name, building);
            });
        if (!name)
            return;
        building->BuildingDescription = *name;
        // The list's entry follows the name, so later uniqueness tests read it.
        const int index = project.Buildings->indexOfObject(building);
        if (index >= 0)
            project.Buildings->setKey(index, *name);
    } else {
        // Water and psi-value calculations keep their names here.
        return;
    }
    // Reached only after a construction or building was really renamed, since cancelled prompts
    // and the other kinds return earlier.
    UpdateProjectManagerTreeView();
    project.SetDirtyBit(true);
}

// Removes all selected objects after one confirmation. The first checks look at the single
// selected index, while the removal works on the full list of selected rows.
void TCalvixMainForm::DeleteSelectedItemClick() {
    const std::optional<int> selected = ProjectTreeSelected->selectedAbsoluteIndex();
    const ProjectObject current = selected ? ProjectObjectByTreeIndex(*selected) : ProjectObject{};
    if (std::holds_alternative<std::monostate>(current)) {
        ShowInformation(QStringLiteral("Please select an item in the list to delete"));
        return;
    }
    if (std::holds_alternative<TUvalueAndSAPProject*>(current)) {
        ShowInformation(QStringLiteral("You cannot delete the project, only the items within it."));
        return;
    }
    // No is the default answer, and anything other than Yes leaves the project as it is.
    if (ShowMessage({MessageKind::Information,
                     {},
                     QStringLiteral("Are you sure you want to delete the selected item(s)?"),
                     MessageButtons::YesNo,
                     MessageResult::No}) != MessageResult::Yes)
        return;
    // Every selected row is resolved before anything is removed; each object goes once.
    std::set<TBuilding*> buildings;
    std::set<TConstruction*> constructions;
    std::set<TWaterCalculation*> waters;
    std::set<TPsivalueCalculation*> psis;
    // A row for the project itself, or one with no object, matches no branch and is left out, so a
    // mixed selection still deletes only the items within the project.
    for (int index : ProjectTreeSelected->SelectedAbsoluteIndices()) {
        const ProjectObject object = ProjectObjectByTreeIndex(index);
        if (auto* const* b = std::get_if<TBuilding*>(&object))
            buildings.insert(*b);
        else if (auto* const* c = std::get_if<TConstruction*>(&object))
            constructions.insert(*c);
        else if (auto* const* w = std::get_if<TWaterCalculation*>(&object))
            waters.insert(*w);
        else if (auto* const* p = std::get_if<TPsivalueCalculation*>(&object))
            psis.insert(*p);
    }
    TUvalueAndSAPProject& project = GlobalProject();
    // Buildings go through the project's own method, while the other kinds are taken straight out
    // of their lists.
    for (TBuilding* building : buildings)
        project.FreeBuilding(building);
    for (TConstruction* construction : constructions) {
        // Cleared before the construction leaves the list, so the global does not go on pointing
        // to an object that is no longer in the project.
        if (gStartup.GlobalMultiUvalueObject == construction)
            gStartup.GlobalMultiUvalueObject = nullptr;
        // The index is looked up again for each object because a removal shifts the later entries:
        // once entry 0 of three is gone, the one at 2 is at 1.
        project.UvalueObjectsList.removeAt(project.UvalueObjectsList.indexOfObject(construction));
    }
    for (TWaterCalculation* water : waters)
        project.WaterCalculationsObjectsList.removeAt(
            project.WaterCalculationsObjectsList.indexOfObject(water));
    for (TPsivalueCalculation* psi : psis)
        project.PsiValueCalculationsObjectsList.removeAt(
            project.PsiValueCalculationsObjectsList.indexOfObject(psi));
    // The tree is rebuilt once, after the last removal, so its rows match the objects that remain.
    UpdateProjectManagerTreeView();
    project.SetDirtyBit(true);
}
