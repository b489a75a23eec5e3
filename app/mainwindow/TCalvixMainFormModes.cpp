// The main window's modes: its menu bars, speed bars and panels, and the commands that switch
// between them or that every mode shares (help, options, the exception handler).
#include "app/TCalvixMainForm.h"
#include "app/dialogs/TPrintAndStartupOptions.h"
#include "app/mainwindow/ModePanelRefresh.h"
#include "app/settings/ShellGlobals.h"
#include "app/startup/StartupData.h"
#include "core/CoreGlobals.h"
#include "corewidgets/dialogs/ModalRunner.h"
#include "sap2005/TSAP_V98_Dwelling.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/project/OpenHelp.h"
#include "sapmodel/project/ProjectFinders.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"

#include <QAction>
#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QLoggingCategory>
#include <QMenu>
#include <QMenuBar>
#include <QStackedWidget>
#include <QToolBar>
#include <QTreeView>

// Only a declaration: the category must be defined once elsewhere in the program, or linking
// fails.
Q_DECLARE_LOGGING_CATEGORY(lcMainWindow)

namespace {

// The SAP speed bar's worksheet buttons that every mode change shows again, and its buttons
// that it hides.
constexpr const char* SapWorksheetButtons[] = {"VentilationBT",  "RoofsWallsFloorsBT",
                                               "WaterHeatingBT", "WindowsBT",
                                               "MainHeatingBT",  "SecondaryHeatingBT"};
constexpr const char* SapHiddenButtons[] = {"QuickCalculatorBT", "EPCBT"};
// What the single U-value mode enables.
constexpr const char* UvalueToolItems[] = {"InsertTaperedLayer1", "DewpointGraph1",
                                           "ResultsTable1"};
// Looked up by name at run time, so the compiler does not notice a spelling that differs from the
// bar's.
constexpr const char* UvalueToolButtons[] = {"EnvironmentalConditionsBT", "DewPointGraphBT",
                                             "ResultsTableBT"};

// The stack owns the page. Adding it does not bring it to the front; SetupMenus does that with
// setCurrentWidget.
QWidget* MakePanel(QStackedWidget* Pages, const char* Name) {
    auto* panel = new QWidget(Pages);
    panel->setObjectName(QLatin1String(Name));
    Pages->addWidget(panel);
    return panel;
}

} // namespace

// The order matters: the pages come first, then the frames inside them, then the bars, and
// ConnectCommands last, because it looks up actions that the bars must already hold.
void TCalvixMainForm::BuildModes() {
    // These four pages must exist before this runs; the others are made here as empty widgets. The
    // enum value is the index, so every panel needs an entry.
    m_panels[static_cast<int>(Panels::ManagerPanel)] = ManagerPanel;
    m_panels[static_cast<int>(Panels::SAPPanel)] = SAPPanel;
    m_panels[static_cast<int>(Panels::SAP_V98_SAPPanel)] = SAP_V98_SAPPanel;
    m_panels[static_cast<int>(Panels::UvaluePanel)] = UvaluePanel;
    m_panels[static_cast<int>(Panels::rdSAPPanel)] = MakePanel(MainPages, "rdSAPPanel");
    m_panels[static_cast<int>(Panels::SolarPaybackPanel)] =
        MakePanel(MainPages, "SolarPaybackPanel");
    m_panels[static_cast<int>(Panels::MultiUvaluePanel)] = MakePanel(MainPages, "MultiUvaluePanel");
    m_panels[static_cast<int>(Panels::MultipleDwellingsPanel)] =
        MakePanel(MainPages, "MultipleDwellingsPanel");
    m_panels[static_cast<int>(Panels::WaterPanel)] = MakePanel(MainPages, "WaterPanel");
    m_panels[static_cast<int>(Panels::PsiPanel)] = MakePanel(MainPages, "PsiPanel");
    // Even None has a page, so Panel always finds a widget and a mode without a panel shows a
    // blank one.
    m_panels[static_cast<int>(Panels::None)] = MakePanel(MainPages, "EmptyPanel");

    // The frames of the SAP modes; the result panels fill them.
    ElementalPanel = new QWidget(SAPPanel);
    ElementalPanel->setObjectName(QStringLiteral("ElementalPanel"));
    // Starts at 24, right under the name label, which covers 4 to 24.
    ElementalPanel->setGeometry(0, 24, 760, 480);
    ObjectNameST = new QLabel(SAPPanel);
    ObjectNameST->setObjectName(QStringLiteral("ObjectNameST"));
    ObjectNameST->setGeometry(8, 4, 600, 20);
    Panel1 = new QWidget(SAP_V98_SAPPanel);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(0, 24, 760, 480);
    ObjectNameV98ST = new QLabel(SAP_V98_SAPPanel);
    ObjectNameV98ST->setObjectName(QStringLiteral("ObjectNameV98ST"));
    ObjectNameV98ST->setGeometry(8, 4, 600, 20);
    CondensationRiskCB = new QCheckBox(QStringLiteral("Condensation risk"), UvaluePanel);
    CondensationRiskCB->setObjectName(QStringLiteral("CondensationRiskCB"));
    CondensationRiskCB->setGeometry(270, 4, 180, 20);
    // Stays disabled until SetupMenus enters a mode with EnablesUvalueTools.
    CondensationRiskCB->setEnabled(false);

    for (int bar = 0; bar < MenuBarCount; ++bar)
        m_menuBars[bar] = BuildMenuBar(static_cast<MenuBars>(bar), this);
    ProjectManagerPopupMenu = BuildProjectManagerPopupMenu(this, m_popupItems);
    // Each bar's actions are collected in the entry of m_speedBarItems with the same index, which
    // SpeedBarItems reads later. The bars start hidden, and SetupMenus shows the one a mode needs.
    for (int bar = 0; bar < SpeedBarCount; ++bar) {
        QToolBar* speedBar = BuildSpeedBar(static_cast<SpeedBars>(bar), this, m_speedBarItems[bar]);
        addToolBar(Qt::TopToolBarArea, speedBar);
        speedBar->hide();
        m_speedBars[bar] = speedBar;
    }

    // An item name can occur on several bars, each with its own action. The pointers kept here are
    // those of the bar named in the look-up.
    const MenuItems& main = MenuBarItems(MenuBars::MainMenu);
    SapToClipboard = main.action("SapToClipboard");
    DERtoclipboard1 = main.action("DERtoclipboard1");
    FileNew = main.action("FileNew");
    FileExit = main.action("FileExit");
    Mainscreenfont1 = main.action("Mainscreenfont1");
    Exit1 = MenuBarItems(MenuBars::MultiUvalueMainMenu).action("Exit1");
    EditDatabase = MenuBarItems(MenuBars::UvalueMainMenu).action("EditDatabase");
    TargetUvalue1 = MenuBarItems(MenuBars::SAPMainMenu).action("TargetUvalue1");
    ConnectCommands();
}

// Connecting also enables the item, so one that is not passed here keeps the state it was built
// with. Item must not be null. A second call for the same item and command would run the command
// twice on each click.
void TCalvixMainForm::Connect(QAction* Item, void (TCalvixMainForm::*Command)()) {
    connect(Item, &QAction::triggered, this, Command);
    Item->setEnabled(true);
}

// Runs once, at the end of BuildModes. Most commands go through Connect; those that need to know
// their sender use a lambda and enable the item themselves.
void TCalvixMainForm::ConnectCommands() {
    using F = TCalvixMainForm;
    // The commands every bar that has the item shares.
    struct Shared {
        const char* Name;
        void (F::*Command)();
    };
    // Matched by name against each menu bar, so a new bar that uses one of these names gets the
    // command without a change here.
    static constexpr Shared shared[] = {
        {"FileExit", &F::FileExitClick},
        {"ReturnToProjectManager", &F::ProjectManagerBTClick},
        {"FileHelp", &F::FileHelpClick},
        {"FileMenuHelp", &F::MainHelpClick},
        {"Expertmode1", &F::Expertmode1Click},
        {"Exit1", &F::Exit1Click},
        {"NewSAPProject", &F::NewSAPProjectClick},
        {"NewUvalueProject", &F::NewUvalueProjectClick},
        {"OpenSAPProject", &F::OpenSAPProjectClick},
        {"FileSave", &F::FileSaveClick},
        {"FileSaveAs", &F::FileSaveAsClick},
        {"FileJournalPath", &F::FileJournalPathClick},
        {"FileClearJournal", &F::FileClearJournalClick},
    };
    // A bar without the name gives null and is skipped. The loop also enables Exit1, which is why
    // that item is switched off after it and not before.
    for (const MenuItems& bar : m_menuBars)
        for (const Shared& command : shared)
            if (QAction* item = bar.Actions.value(QLatin1String(command.Name)))
                Connect(item, command.Command);
    // "E&xit" of the multi-U-value mode is designed disabled.
    Exit1->setEnabled(false);

    const MenuItems& main = MenuBarItems(MenuBars::MainMenu);
    // Unlike the shared commands, these are looked up on the main bar alone and without a test for
    // null, so each name must exist there.
    static constexpr Shared mainCommands[] = {
        {"Mainscreenfont1", &F::Mainscreenfont1Click},
        {"ViewSupportInformation1", &F::ViewSupportInformation},
        {"MainHelp", &F::MainHelpClick},
        {"Options1", &F::OptionsClick},
        {"EditSelectedItem", &F::EditSelectedItemClick},
        {"DeleteSelectedItem", &F::DeleteSelectedItemClick},
        {"Renameselecteditem1", &F::Renameselecteditem1Click},
        // The project file commands.
        {"FileNew", &F::FileNewClick},
        {"FileOpen", &F::FileOpenClick},
        {"SaveProjectasTemplate1", &F::SaveProjectasTemplate1Click},
        {"MergeFile", &F::MergeFileClick},
        {"FileAddKivoSAPfiletothisProject", &F::FileAddKivoSAPfiletothisProjectClick},
        {"Reload1", &F::Reload1Click},
        {"FileSharedFilesPath", &F::FileSharedFilesPathClick},
        {"Data1", &F::Data1Click},
        // The imports.
        {"ImportUvalue1", &F::ImportUvaluefromanotherCalvixproject1Click},
        {"ImportSAP1", &F::ImportSAPfromanotherCalvixproject1Click},
        {"ImportLarkway1", &F::ImportLarkwayMenuClick},
        {"ImportQuorv1", &F::ImportQuorvFileClick},
        {"ImportXML1", &F::ImportXML1Click},
        // The Insert menu.
        {"InsertUvalue1", &F::InsertNewUvalueCalculation},
        {"InsertPsivalue1", &F::Psivaluecalculation1Click},
        {"InsertV992Dwelling", &F::DwellingSAPV9922009calculation1Click},
        {"InsertV992Multiple", &F::Buildingcontainingmultipledwellings1Click},
        {"InsertV990Dwelling", &F::SingleDwellingSAP9_90Click},
        {"InsertV990Multiple", &F::Buildingcontainingmultipledwellings990Click},
        {"InsertV981Dwelling", &F::SingleDwellingSAP9_81Click},
        {"InsertV980Dwelling", &F::DwellingSAPV9802005calculation1Click},
        {"InsertV980Scottish", &F::ScotishSimplifiedapproachClick},
        {"InsertV970Dwelling", &F::InsertNewDwelling},
        {"InsertWater1", &F::WaterEfficiencyCalculationClick},
        {"InsertPayback1", &F::SolarPaybackcalculation1Click},
        {"InsertShortFall1", &F::StartQuickSapV98MenuItemClick},
    };
    for (const Shared& command : mainCommands)
        Connect(main.action(command.Name), command.Command);
    // One handler serves the V9.81 and V9.80 multiple-dwelling items; the item says which.
    for (const auto& [name, sender] :
         {std::pair{"InsertV981Multiple", InsertSender::V981MultipleDwellings},
          std::pair{"InsertV980Multiple", InsertSender::V980MultipleDwellings}}) {
        QAction* item = main.action(name);
        // The lambda holds its own copy of sender, so each item still passes the right value after
        // the loop has ended.
        connect(item, &QAction::triggered, this,
                [this, sender] { Buildingcontainingmultipledwellings980Click(sender); });
        // The lambda bypasses Connect, which would otherwise have enabled the item.
        item->setEnabled(true);
    }
    // The U-value bar's "&File" menu clears the journal each time it opens.
    if (QMenu* file = MenuBarItems(MenuBars::UvalueMainMenu).menu(QStringLiteral("&File")))
        connect(file, &QMenu::aboutToShow, this, &F::FileClearJournalClick);
    Connect(MenuBarItems(MenuBars::UvalueMainMenu).action("MainHelp"), &F::MainHelpClick);
    // Only the rdSAP bar's "View Support Information" has a command.
    Connect(MenuBarItems(MenuBars::rdSAPMenu).action("ViewSupportInformation1"),
            &F::ViewSupportInformation);
    // The popup's rename item runs the same command as Renameselecteditem1 on the main bar.
    Connect(m_popupItems.action("Rename1"), &F::Renameselecteditem1Click);
    // The project information commands, by bar.
    Connect(main.action("ProjectAddress1"), &F::EditMainProjectInfoClick);
    Connect(main.action("AssessorDetails1"), &F::EnergyAssessoraccreditationdetails1Click);
    Connect(MenuBarItems(MenuBars::UvalueMainMenu).action("ProjectInformation1"),
            &F::EditUvalueProjectInfo);
    Connect(MenuBarItems(MenuBars::SolarPaybackMenu).action("ProjectInformation1"),
            &F::SolarPaybackProjectinformationClick);
    // The button has the same name on each of these bars but opens different information. The SAP
    // bar is not in the table, because its handler takes an argument and does not fit the pointer
    // type.
    static constexpr std::pair<SpeedBars, void (F::*)()> informationButtons[] = {
        {SpeedBars::DesignerSpeedBar, &F::EditMainProjectInfoClick},
        {SpeedBars::UvalueSpeedBar, &F::EditUvalueProjectInfo},
        {SpeedBars::rdSAPSpeedBar, &F::EditrdSAPProjectInformationMenuClick},
        {SpeedBars::PaybackSpeedBar, &F::SolarPaybackProjectinformationClick},
    };
    for (const auto& [bar, command] : informationButtons)
        Connect(SpeedBarItems(bar).action("ProjectInformationBT"), command);
    // The SAP menu item and the SAP button share one handler, which is told through its argument
    // that the call comes from the SAP mode.
    for (QAction* item : {MenuBarItems(MenuBars::SAPMainMenu).action("ProjectInformation1"),
                          SpeedBarItems(SpeedBars::SAPSpeedBar).action("ProjectInformationBT")}) {
        connect(item, &QAction::triggered, this,
                [this] { EditSAPProjectInfoClick(ProjectInfoSender::Sap); });
        item->setEnabled(true);
    }
    Connect(MenuBarItems(MenuBars::rdSAPMenu).action("ProjectInformation1"),
            &F::EditrdSAPProjectInformationMenuClick);
    // The print, preview and PDF commands (app/commands/print/).
    ConnectPrintCommands();
    ConnectEpcCommands();
    ConnectUvalueCommands();

    const MenuItems& designer = SpeedBarItems(SpeedBars::DesignerSpeedBar);
    Connect(designer.action("ExitProgrammeBT"), &F::FileExitClick);
    Connect(designer.action("EditSelectedItemBT"), &F::EditSelectedItemClick);
    Connect(designer.action("DeleteSelectedItemBT"), &F::DeleteSelectedItemClick);
    Connect(designer.action("NewBT"), &F::FileNewClick);
    Connect(designer.action("OpenBT"), &F::FileOpenClick);
    Connect(designer.action("SaveBT"), &F::FileSaveClick);
    Connect(designer.action("SaveAsBT"), &F::FileSaveAsClick);
    // Both names lead back to the project manager; a bar that has neither is passed over.
    for (const MenuItems& bar : m_speedBarItems)
        for (const char* name : {"ExitToProjectManagerBT", "ProjectManagerBT"})
            if (QAction* item = bar.Actions.value(QLatin1String(name)))
                Connect(item, &F::ProjectManagerBTClick);
    ConnectSapEditingCommands();
}

// Bar must be a real bar. SetupMenus tests for Unchanged before it gets here through ShowMenuBar.
const MenuItems& TCalvixMainForm::MenuBarItems(MenuBars Bar) const {
    return m_menuBars.at(static_cast<std::size_t>(Bar));
}

const MenuItems& TCalvixMainForm::SpeedBarItems(SpeedBars Bar) const {
    return m_speedBarItems.at(static_cast<std::size_t>(Bar));
}

// None gives null, which SetupMenus takes as a mode without a speed bar: all of them then stay
// hidden.
QToolBar* TCalvixMainForm::SpeedBar(SpeedBars Bar) const {
    return Bar == SpeedBars::None ? nullptr : m_speedBars.at(static_cast<std::size_t>(Bar));
}

QWidget* TCalvixMainForm::Panel(Panels Which) const {
    return m_panels.at(static_cast<std::size_t>(Which));
}

void TCalvixMainForm::ShowMenuBar(MenuBars Bar) {
    // One bar for the window's life: a mode's menus are put in and taken out, so only the
    // shortcuts of the mode's own menus work.
    menuBar()->clear();
    // Adding an action does not hand over its ownership, so the same entries can be put back at
    // the next switch to this bar.
    for (QAction* entry : MenuBarItems(Bar).TopLevel)
        menuBar()->addAction(entry);
    CurrentMenuBar = Bar;
}

// False when no such dwelling is selected. The guard lasts until the return, so the look-up stays
// silent.
bool TCalvixMainForm::SelectedV99Flag(int Value) const {
    const SuppressMessagesGuard quiet;
    const TSAP_V99_Dwelling* dwelling = SelectedV99Dwelling(0);
    return dwelling && dwelling->getAB(Value);
}

// Switches the window to a mode in three steps: undo what the last mode left on the speed bars,
// have ArrangementFor choose the arrangement from the product and the flags, then apply it field
// by field. A field with an "unchanged", zero or null value leaves that part of the window as it
// was.
void TCalvixMainForm::SetupMenus(Products ProductToShow, bool UvalueMulti) {
    // Reset: every speed bar hidden, the SAP bar's worksheet buttons back, its quick-calculator
    // and EPC buttons hidden.
    for (QToolBar* bar : m_speedBars)
        bar->hide();
    const MenuItems& sapButtons = SpeedBarItems(SpeedBars::SAPSpeedBar);
    for (const char* name : SapWorksheetButtons)
        sapButtons.action(name)->setVisible(true);
    for (const char* name : SapHiddenButtons)
        sapButtons.action(name)->setVisible(false);

    const bool v99 = ProductToShow == Products::id_KivoSAPV99;
    // The flags are read only for the V99 product. When both are set, rdSAP wins, because payback
    // is considered only if rdSap is false.
    const bool rdSap = v99 && SelectedV99Flag(BoolValue::RdSapCalculation);
    const bool payback = v99 && !rdSap && SelectedV99Flag(BoolValue::PaybackCalculation);
    const ModeArrangement mode = ArrangementFor(ProductToShow, UvalueMulti, rdSap, payback);
    if (mode.MenuBar != MenuBars::Unchanged)
        ShowMenuBar(mode.MenuBar);
    MainPages->setCurrentWidget(Panel(mode.Panel));
    if (QToolBar* bar = SpeedBar(mode.SpeedBar)) {
        // Zero means that the bar keeps its present height.
        if (mode.SpeedBarHeight > 0)
            bar->setFixedHeight(mode.SpeedBarHeight);
        bar->show();
    }
    // Without a caption the item keeps the text of the mode before.
    if (mode.TargetUvalueCaption)
        TargetUvalue1->setText(QString::fromUtf8(mode.TargetUvalueCaption));
    if (mode.ShortFallFollowsDwelling) {
        const SuppressMessagesGuard quiet;
        // Either kind of dwelling is read through the V98 type. With no dwelling selected, or with
        // zero storeys, the item is disabled; one storey is enough to enable it.
        const TSAP_V98_Dwelling* dwelling = v99 ? SelectedV99Dwelling(0) : SelectedV98Dwelling(0);
        MenuBarItems(MenuBars::SAPMainMenu)
            .action("EditShortFallSAPV981")
            ->setEnabled(dwelling && dwelling->SortFall_NumberOfStories > 0);
    }
    // The names are looked up on the U-value menu bar and speed bar, whose items are separate
    // actions, so both need enabling.
    if (mode.EnablesUvalueTools) {
        for (const char* name : UvalueToolItems)
            MenuBarItems(MenuBars::UvalueMainMenu).action(name)->setEnabled(true);
        for (const char* name : UvalueToolButtons)
            SpeedBarItems(SpeedBars::UvalueSpeedBar).action(name)->setEnabled(true);
        CondensationRiskCB->setEnabled(true);
    }
    // The focus is not moved while FormShowing is set.
    if (mode.FocusesTree && !FormShowing)
        ProjectManagerTreeView->setFocus();
    CurrentProduct = ProductToShow;
    // Comes last, when the page, the bars and CurrentProduct already belong to the new mode.
    FormResize();
}

// Starts from the defaults, so that a missing or unreadable file still leaves a usable project.
// The panel is refreshed at the very end, once project and window are set up.
void TCalvixMainForm::StartMultiUvalueMode() {
    TUvalueAndSAPProject& project = GlobalProject();
    project.SetProjectDefaults();
    const QString file = gShell.PennockUvalueMulticalculationFile;
    // The project takes the file's name only if the file exists and loading returns 0. The test
    // for existence comes first, so a missing file is not opened at all.
    if (QFileInfo::exists(file) && project.loadProjectFile(file, false, QString(), false) == 0)
        project.ProjectFileName = file;
    SetupMenus(Products::id_Kivo_Uvalue, true);
    // Saved before the next line resets it; afterwards a maximised window could no longer be told
    // from a normal one.
    GlobalStoredWindowState = windowState();
    // A maximised or full-screen window has to return to normal first for the size set below to
    // apply.
    setWindowState(Qt::WindowNoState);
    SetMinHeight(450);
    resize(770, 450);
    // Cleared after the defaults, the load and the mode switch, so that none of them leaves the
    // project marked as changed.
    project.SetDirtyBit(false);
    RefreshModePanel(*this, PanelRefreshes::UpdateMultiUvalueDisplay);
}

// The height is also kept in MinHeight; the minimum width is the same for every mode.
void TCalvixMainForm::SetMinHeight(int Height) {
    MinHeight = Height;
    setMinimumSize(MainWindowMinWidth, MinHeight);
}

void TCalvixMainForm::MainHelpClick() {
    OpenHelp(false);
}

// The inner block ends the guard before the help opens, so messages are silenced for the look-up
// only.
void TCalvixMainForm::FileHelpClick() {
    {
        // The look-up of the selected SAP 9.70 dwelling asks nothing.
        const SuppressMessagesGuard quiet;
        (void)SelectedDwelling();
    }
    OpenHelp(true);
}

void TCalvixMainForm::OptionsClick() {
    // Lives on the stack, so it must be modal: it is destroyed as soon as RunModal returns. The
    // outcome is not used here.
    TPrintAndStartupOptions dialog(this);
    RunModal(dialog);
}

// Writes the text to the log and returns, so the program carries on and the user sees no message.
void TCalvixMainForm::MyExceptionHandler(const std::exception& E) {
    qCWarning(lcMainWindow).noquote() << "exception swallowed by the main window:" << E.what();
}
