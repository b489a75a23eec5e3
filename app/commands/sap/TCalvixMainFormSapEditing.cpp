// The main window's commands that edit the SAP dwelling selected in the project tree: the
// worksheet dialogs on the page a tagged item asks for, the element shortcuts of the result
// panels, the copies into another SAP generation and into the other dwellings of a generation,
// and the short-fall and rdSAP set-ups.
#include "app/TCalvixMainForm.h"
#include "app/commands/CommandServices.h"
#include "app/commands/sap/DwellingCopies.h"
#include "app/commands/sap/ElementShortcuts.h"
#include "app/commands/sap/MultipleDwellingCommands.h"
#include "app/commands/sap/Sap970Worksheet.h"
#include "app/commands/sap/WorksheetPages.h"
#include "app/mainwindow/ProjectTreeModel.h"
#include "app/mainwindow/SapResultPanels.h"
#include "app/settings/ShellGlobals.h"
#include "core/CoreGlobals.h"
#include "core/seams/UserInteraction.h"
#include "corewidgets/dialogs/ModalRunner.h"
#include "sap2005/SimplifiedDwellingSetUp.h"
#include "sap2005/TSAP_V98_Dwelling.h"
#include "sap2005/sap970/TDwelling.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sapmodel/project/ProjectFinders.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "sapui/sap2005/TScotishSimplifiedApproachDlg.h"
#include "sapui/worksheet2005/TSAP_V98_EditWorksheetValuesDlg.h"
#include "sapui/worksheet2012/TSAP_V99_EditWorksheetValuesDlg.h"

#include <QAction>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>

namespace {

const QString RestartWizardQuestion = QStringLiteral(
    "This will delete every calculation in this project. Are you sure you want to continue?");

// The building of the project manager's selected node; none for nothing selected or another
// object.
TBuilding* SelectedTreeBuilding(const ProjectTreeSelectionModel& Selection) {
    // With nothing selected the object is a default one, and get_if gives null for anything that
    // is not a TBuilding*, so both cases come out as a null building.
    const std::optional<int> selected = Selection.selectedAbsoluteIndex();
    const ProjectObject object = selected ? ProjectObjectByTreeIndex(*selected) : ProjectObject{};
    auto* const* building = std::get_if<TBuilding*>(&object);
    return building ? *building : nullptr;
}

// Runs a SAP 2005 or SAP 2009/2012 worksheet dialog made for the dwelling on Page, Prepare
// setting it up further; Apply and OK run the refresh, OK marks the project changed first. The
// element editors start from the U-value file folder of the settings and leave it as they end.
template <class Dialog, class Dwelling>
int RunWorksheetDialog(QWidget* Parent, Dwelling& ToEdit, int Page,
                       const std::function<void()>& UpdateDisplay,
                       const std::function<void(Dialog&)>& Prepare = {}) {
    Dialog dialog(ToEdit, Parent);
    // The page is set before Prepare runs, so SetEditElement is called on a dialog that already
    // stands on the elements page.
    dialog.TabbedNotebook->setCurrentIndex(Page);
    dialog.UvalueFilePath = gShell.UvalueFilePath;
    // Only a dialog type that has this member gets the setting; for one without it the assignment
    // is not compiled, which lets one template serve both dialogs.
    if constexpr (requires(Dialog & D) { D.DefaultGlazingOvershading; })
        dialog.DefaultGlazingOvershading = gShell.DefaultGlazingOvershading;
    dialog.SetUpdateDisplay(UpdateDisplay);
    if (Prepare)
        Prepare(dialog);
    const int result = RunModal(dialog);
    // Taken back before the result is looked at, so a folder changed in the dialog is kept after
    // Cancel too.
    gShell.UvalueFilePath = dialog.UvalueFilePath;
    // An Apply has already run the refresh from within the dialog through SetUpdateDisplay; this
    // branch is for the closing OK alone.
    if (result == QDialog::Accepted) {
        GlobalProject().SetDirtyBit(true);
        UpdateDisplay();
    }
    return result;
}

} // namespace

// Looks for a dwelling of each generation in turn and opens the matching dialog, each branch
// returning when it is done. The tag is turned into a page for that generation: tag 2 is page 1 in
// the SAP 2009/2012 dialog but page 6 in the SAP 2005 one. A tag outside 1 to 9, such as the 0 a
// new project passes, gives page 0.
void TCalvixMainForm::EditWorksheetValues(int Tag) {
    TDwelling* old = nullptr;
    TSAP_V98_Dwelling* v98 = nullptr;
    TSAP_V99_Dwelling* v99 = nullptr;
    {
        // The look-ups ask nothing; the command says what is missing.
        const SuppressMessagesGuard quiet;
        // Each look-up runs only if those before it found nothing, so at most one of the three
        // pointers is set and the order of the branches below does not change the outcome.
        old = SelectedDwelling();
        if (!old)
            v98 = SelectedV98Dwelling(0);
        if (!old && !v98)
            v99 = SelectedV99Dwelling(0);
    }
    TUvalueAndSAPProject& project = GlobalProject();
    if (old) {
        Sap970WorksheetRequest request;
        request.Page = WorksheetPageToShow(WorksheetGeneration::Sap970, Tag);
        request.UpdateDisplay = [this] { UpdateSAPDisplay(PanelSender::Other); };
        const std::optional<int> result = CommandServices().RunSap970Worksheet(*old, request);
        // The result is optional: one without a value is not equal to Accepted, so it leaves the
        // project unmarked, just as Cancel does.
        if (result == QDialog::Accepted) {
            project.SetDirtyBit(true);
            UpdateSAPDisplay(PanelSender::Other);
        }
        return;
    }
    // Tested before the general SAP 2005 branch, which would otherwise open the full worksheet for
    // such a dwelling. The tag plays no part here, since this dialog is not opened on a page.
    if (v98 && v98->Country == Countries::id_Scotland && v98->UseScotishSimplified) {
        {
            // The inner block destroys the dialog before the approach is applied and the display
            // refreshed.
            TScotishSimplifiedApproachDlg dialog(this);
            dialog.loadFrom(*v98);
            const int result = RunModal(dialog);
            if (result == QDialog::Accepted ||
                result == TScotishSimplifiedApproachDlg::ConvertToFullApproach) {
                // Both ways of closing store the values; they differ in this flag. OK leaves the
                // simplified approach on, ConvertToFullApproach turns it off, and from then on the
                // command opens the full worksheet for this dwelling.
                v98->UseScotishSimplified = result == QDialog::Accepted;
                dialog.saveTo(*v98);
            }
        }
        // Also after Cancel: the approach is applied again to the values as they are.
        project.SetDirtyBit(true);
        ApplyScottishSimplifiedApproach(*v98);
        UpdateSAP_V98_Display(PanelSender::Other);
        return;
    }
    if (v98) {
        RunWorksheetDialog<TSAP_V98_EditWorksheetValuesDlg>(
            this, *v98, WorksheetPageToShow(WorksheetGeneration::Sap2005, Tag),
            [this] { UpdateSAP_V98_Display(PanelSender::Other); });
        return;
    }
    if (v99) {
        RunWorksheetDialog<TSAP_V99_EditWorksheetValuesDlg>(
            this, *v99, WorksheetPageToShow(WorksheetGeneration::Sap2012, Tag),
            [this] { UpdateSAP_V99_Display(PanelSender::Other); });
        return;
    }
    // Reached only when none of the three look-ups found a dwelling. They ran with their messages
    // suppressed, so this is the one message the user sees.
    MessageRequest error;
    error.kind = MessageKind::Error;
    error.text = QStringLiteral("Error finding dwelling (EditWorksheetValues).");
    ShowMessage(error);
}

// Tag 3 is the walls, roofs and floors page: page 2 in the SAP 2009/2012 dialog and page 1 in the
// other two.
void TCalvixMainForm::EditOpaqueElementsSBClick() {
    EditWorksheetValues(3);
}

// One set of buttons serves the dwellings of two generations, so the selected building decides
// which dialog opens. A selection that is no building, or a building of neither generation, is
// passed over without a message.
void TCalvixMainForm::EditElementUvaluesV98(SapElementButton Button) {
    TBuilding* building = SelectedTreeBuilding(*ProjectTreeSelected);
    if (!building)
        return;
    const int tag = ElementKindTagOf(Button);
    // The button's enum value is the index into ElementUvalues, so the two must keep the same
    // order. Without the panel the U-value passed on is 0.
    const double uvalue =
        m_sapV98Panel ? m_sapV98Panel->ElementUvalues.at(static_cast<std::size_t>(Button)) : 0;
    if (TSAP_V99_Dwelling* v99 = building->asSap2012Dwelling()) {
        // The Prepare function captures tag and uvalue by reference; that holds because it is run
        // inside this call, while both still exist.
        RunWorksheetDialog<TSAP_V99_EditWorksheetValuesDlg>(
            this, *v99, ElementPageToShow(WorksheetGeneration::Sap2012),
            [this] { UpdateSAP_V99_Display(PanelSender::Other); },
            [&](TSAP_V99_EditWorksheetValuesDlg& Dialog) { Dialog.SetEditElement(tag, uvalue); });
    } else if (TSAP_V98_Dwelling* v98 = building->asSap2005Dwelling()) {
        RunWorksheetDialog<TSAP_V98_EditWorksheetValuesDlg>(
            this, *v98, ElementPageToShow(WorksheetGeneration::Sap2005),
            [this] { UpdateSAP_V98_Display(PanelSender::Other); },
            [&](TSAP_V98_EditWorksheetValuesDlg& Dialog) {
                Dialog.SetEditElement(static_cast<unsigned>(tag), uvalue);
            });
    }
}

// The SAP 9.70 counterpart of EditElementUvaluesV98. The dialog is made behind CommandServices, so
// the element to edit travels in the request instead of being set on the dialog by a Prepare
// function.
void TCalvixMainForm::EditElementUvalues(Sap970Element Row) {
    TDwelling* dwelling = nullptr;
    {
        const SuppressMessagesGuard quiet;
        dwelling = SelectedDwelling();
    }
    if (!dwelling)
        return;
    Sap970WorksheetRequest request;
    request.Page = ElementPageToShow(WorksheetGeneration::Sap970);
    request.EditElementTag = ElementKindTagOf(Row);
    // Row serves twice: as the index into AchievedUvalues here and, through ElementKindTagOf, as
    // the element kind above. Without the panel the U-value is 0.
    request.EditElementUvalue =
        m_sap970Panel ? m_sap970Panel->AchievedUvalues.at(static_cast<std::size_t>(Row)) : 0;
    request.UpdateDisplay = [this] { UpdateSAPDisplay(PanelSender::Other); };
    if (CommandServices().RunSap970Worksheet(*dwelling, request) == QDialog::Accepted) {
        GlobalProject().SetDirtyBit(true);
        UpdateSAPDisplay(PanelSender::Other);
    }
}

// The building is null both for no selection and for a node that is not a building; the last
// argument lets CopyToGeneration tell the two apart. A copy that was not made shows its refusal
// and leaves the tree alone, while one that was made has the tree rebuilt to include it.
void TCalvixMainForm::CopyToOtherGeneration(GenerationCopy Copy) {
    const std::optional<int> selected = ProjectTreeSelected->selectedAbsoluteIndex();
    const GenerationCopyResult result = CopyToGeneration(
        GlobalProject(), SelectedTreeBuilding(*ProjectTreeSelected), Copy, selected.has_value());
    if (!result.made()) {
        ShowInformation(result.Refusal);
        return;
    }
    UpdateProjectManagerTreeView();
}

void TCalvixMainForm::ConvertFromV97toV98Click() {
    CopyToOtherGeneration(GenerationCopy::V970ToV980);
}
void TCalvixMainForm::CopyselectedSAPV98x2005dwellingtoaV9902009dwelling1Click() {
    CopyToOtherGeneration(GenerationCopy::V98xToV990);
}
void TCalvixMainForm::CopyselectedSAPV9602009dwellingtoaV9922012dwelling1Click() {
    CopyToOtherGeneration(GenerationCopy::V990ToV992);
}
void TCalvixMainForm::ConvertselectedSAP990dwellingto98xDwelling1Click() {
    CopyToOtherGeneration(GenerationCopy::V990ToV98x);
}
void TCalvixMainForm::CopyselectedSAPV9922012dwellingtoaV9902009dwelling1Click() {
    CopyToOtherGeneration(GenerationCopy::V992ToV990);
}

// The type is compared before the question is asked, so a confirmation always concerns a dwelling
// of the generation the menu item names. The call that does the copying needs its leading ::,
// because inside this method the plain name finds the method itself and hides the free function.
void TCalvixMainForm::CopyDetailsToOtherDwellings(BuildingTypes Type, const QString& Refusal) {
    TBuilding* source = SelectedTreeBuilding(*ProjectTreeSelected);
    if (!source || source->BuildingType != Type) {
        MessageRequest message;
        message.kind = MessageKind::Plain;
        message.text = Refusal;
        ShowMessage(message);
        return;
    }
    if (AskConfirmation(CopyDetailsQuestion(*source)) != MessageResult::Yes)
        return;
    TUvalueAndSAPProject& project = GlobalProject();
    // The overwritten dwellings are the project's change: an exit asks before they are lost.
    if (::CopyDetailsToOtherDwellings(project, *source) > 0) {
        // Only when at least one dwelling was changed. The click command is then run again on the
        // node still selected, as the selection itself has not changed and would not trigger it.
        project.SetDirtyBit(true);
        ProjectManagerTreeViewClick();
    }
}

void TCalvixMainForm::Copynongeometrydetailstoallother990dwellings1Click() {
    CopyDetailsToOtherDwellings(BuildingTypes::id_SAP_V99_Dwelling,
                                QStringLiteral("Select a 9.90 dwelling."));
}

void TCalvixMainForm::Copyspacewaterheatingwaterdetailstootherdwellings1Click() {
    CopyDetailsToOtherDwellings(BuildingTypes::id_SAP_V98_Dwellingz,
                                QStringLiteral("Select a 9.81 dwelling."));
}

void TCalvixMainForm::EditShortFallSAPV981Click() {
    TSAP_V98_Dwelling* dwelling = nullptr;
    {
        const SuppressMessagesGuard quiet;
        dwelling = SelectedV98Dwelling(0);
    }
    // A missing dwelling ends the command before the wizard is asked for, and a wizard that
    // reports false leaves the dwelling's inputs unapplied and the project unmarked.
    if (!dwelling || !CommandServices().RunShortFallWizard(*dwelling))
        return;
    GlobalProject().SetDirtyBit(true);
    // The inputs are applied before the refresh, so that the panel is drawn from the dwelling as
    // they leave it.
    ApplyShortFallInputs(*dwelling);
    UpdateSAP_V98_Display(PanelSender::Other);
}

void TCalvixMainForm::Restartwizard1Click() {
    // One click from the Edit menu would otherwise throw every calculation away.
    if (AskConfirmation(RestartWizardQuestion, MessageButtons::YesNo, MessageResult::No) !=
        MessageResult::Yes)
        return;
    // The last building is freed each time until the count is 0. The loop ends only because
    // FreeBuilding takes the building out of the list, so that must stay part of its work.
    TUvalueAndSAPProject& project = GlobalProject();
    while (project.Buildings->count() > 0)
        project.FreeBuilding(project.Buildings->object(project.Buildings->count() - 1));
    // In force to the end of the method, so it covers the insertion, the selection and the display
    // of the new dwelling. It starts after the question, which has to reach the user.
    const SuppressMessagesGuard quiet;
    PrivateInsertNewSAP_V98_Dwelling(InsertSender::ShortFallSAP, false);
    ProjectTreeSelected->SelectAbsolute(1);
    ShowSAP_V98_Dwelling();
}

void TCalvixMainForm::rdSAP1Click() {
    PrivateInsertNewrdSAPCalculation(InsertSender::RdSAP, false);
}

// Meant to run once: each connection made again would run its command once more for each click.
// The items are looked up by name, so renaming an action means changing its entry in these tables
// too.
void TCalvixMainForm::ConnectSapEditingCommands() {
    using F = TCalvixMainForm;
    // The tagged worksheet items of the SAP and rdSAP bars: each opens the page of its tag.
    static constexpr const char* worksheetItems[] = {
        "DwellingDimensions1", "Ventilation1",       "WallsRoofsFloors1",
        "WindowsDoors1",       "WaterHeating1",      "PrimaryHeating1",
        "SecondaryHeating1",   "SummerOverheating1", "Photovoltaic1"};
    static constexpr const char* worksheetButtons[] = {
        "DimensionsBT",   "WindowsBT",     "SecondaryHeatingBT", "VentilationBT",
        "WaterHeatingBT", "MainHeatingBT", "OverheatingBT",      "PhotovoltaicBT"};
    const auto connectTagged = [this](QAction* Item) {
        // The tag is read now and kept by value in the connection, so the items need their data
        // before this runs and a later change to it has no effect. The item is used without a null
        // test, so each name in the tables must exist in both bars of its loop.
        const int tag = Item->data().toInt();
        connect(Item, &QAction::triggered, this, [this, tag] { EditWorksheetValues(tag); });
        Item->setEnabled(true);
    };
    for (MenuBars bar : {MenuBars::SAPMainMenu, MenuBars::rdSAPMenu}) {
        const MenuItems& items = MenuBarItems(bar);
        for (const char* name : worksheetItems)
            connectTagged(items.action(name));
        Connect(items.action("RestartWizard1"), &F::Restartwizard1Click);
        Connect(items.action("EditShortFallSAPV981"), &F::EditShortFallSAPV981Click);
    }
    for (SpeedBars bar : {SpeedBars::SAPSpeedBar, SpeedBars::rdSAPSpeedBar}) {
        const MenuItems& items = SpeedBarItems(bar);
        for (const char* name : worksheetButtons)
            connectTagged(items.action(name));
        // Left out of the tagged buttons because its method supplies the tag 3 itself; the item's
        // own data is not read.
        Connect(items.action("RoofsWallsFloorsBT"), &F::EditOpaqueElementsSBClick);
    }

    // The project manager's copies and its Insert "rdSAP...".
    const MenuItems& main = MenuBarItems(MenuBars::MainMenu);
    // Pairs each action's name with the method it runs, so a further command of the main menu
    // needs only a row here.
    static constexpr std::pair<const char*, void (F::*)()> mainCommands[] = {
        {"Copy970To980", &F::ConvertFromV97toV98Click},
        {"Copy98xTo990", &F::CopyselectedSAPV98x2005dwellingtoaV9902009dwelling1Click},
        {"Copy990To992", &F::CopyselectedSAPV9602009dwellingtoaV9922012dwelling1Click},
        {"Copy990To98x", &F::ConvertselectedSAP990dwellingto98xDwelling1Click},
        {"Copy992To990", &F::CopyselectedSAPV9922012dwellingtoaV9902009dwelling1Click},
        {"CopyNonGeometry990", &F::Copynongeometrydetailstoallother990dwellings1Click},
        {"CopyNonGeometry981", &F::Copyspacewaterheatingwaterdetailstootherdwellings1Click},
        {"InsertRdSAP1", &F::rdSAP1Click},
    };
    for (const auto& [name, command] : mainCommands)
        Connect(main.action(name), command);

    Connect(SpeedBarItems(SpeedBars::MultipleDwellingsSpeedBar).action("ProjectInformationBT"),
            &F::EditMultipleDwellingsProjectInfoSBClick);

    // A new SAP project goes on to the worksheet editor, on its first page.
    SetMainWindowCommandHook(MainWindowCommand::WorksheetEditor,
                             [](TCalvixMainForm& Window) { Window.EditWorksheetValues(0); });
}

void TCalvixMainForm::ConnectElementShortcuts() {
    // Each panel's buttons once, when the panel has been made.
    static constexpr const char* connected = "ElementShortcutConnected";
    // The mark is a dynamic property on the panel's first button. A button without it reads as
    // false, so a panel made anew has unmarked buttons and is connected, while a repeated call for
    // the same panel does nothing. This keeps one click from opening the editor twice.
    const auto firstTime = [](QPushButton* Button) {
        if (Button->property(connected).toBool())
            return false;
        Button->setProperty(connected, true);
        return true;
    };
    // A panel that does not exist yet is skipped without being marked, so a later call can still
    // connect it. Each connection keeps its own copy of i, which becomes the button's enum value
    // on a click.
    if (m_sapV98Panel && firstTime(m_sapV98Panel->ElementButtons.front()))
        for (int i = 0; i < SapElementButtonCount; ++i)
            connect(m_sapV98Panel->ElementButtons.at(static_cast<std::size_t>(i)),
                    &QPushButton::clicked, this,
                    [this, i] { EditElementUvaluesV98(static_cast<SapElementButton>(i)); });
    // Rows whose kind is 0 have no element to open and are left unconnected, so EditElementUvalues
    // gets only rows with a real kind from here.
    if (m_sap970Panel && firstTime(m_sap970Panel->AchievedButtons.front()))
        for (int i = 0; i < Sap970ElementCount; ++i)
            if (ElementKindTagOf(static_cast<Sap970Element>(i)) > 0)
                connect(m_sap970Panel->AchievedButtons.at(static_cast<std::size_t>(i)),
                        &QPushButton::clicked, this,
                        [this, i] { EditElementUvalues(static_cast<Sap970Element>(i)); });
}
