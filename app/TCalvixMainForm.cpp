/*
 * Builds and runs the main window, a stack of pages with the project manager and its tree beside
 * the SAP and U-value panels. The constructor makes the controls first, then runs the startup data
 * steps that read the settings and fill the template lists, and only then places the window and
 * refreshes the tree from that data. The destructor hands the recent files back to the shared
 * settings before these are written, and saves the user files last. Both ways of closing meet in
 * closeEvent, which sees to it that the question about unsaved changes is asked once. An
 * automation start skips the placement, the logo and part of the saving.
 */
#include "app/TCalvixMainForm.h"
#include "app/mainwindow/ModePanelRefresh.h"
#include "app/mainwindow/OtherResultPanels.h"
#include "app/mainwindow/SapResultPanels.h"
#include "app/mainwindow/UvalueResultPanel.h"

#include "app/TfrmSystemInformation.h"
#include "app/dialogs/TemplateCatalogue.h"
#include "app/dialogs/TemplateComboBoxes.h"
#include "app/mainwindow/ProjectTreeModel.h"
#include "app/settings/SettingsFile.h"
#include "app/settings/ShellGlobals.h"
#include "app/startup/HintPauses.h"
#include "app/startup/ProgramDialogs.h"
#include "app/startup/QuorvHandOverImport.h"
#include "app/startup/QuorvImportDialogs.h"
#include "app/startup/StartupData.h"
#include "app/startup/StartupGlobals.h"
#include "app/startup/SubsystemServices.h"
#include "core/Common.h"
#include "core/CoreGlobals.h"
#include "core/seams/Clock.h"
#include "core/seams/UserInteraction.h"
#include "corewidgets/dialogs/DialogRules.h"
#include "corewidgets/dialogs/ModalRunner.h"
#include "platform/ProgramFolders.h"
#include "sapmodel/lookups/SapLookupGlobals.h"
#include "sapmodel/products/ProductDatabaseLists.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "uvalue/products/UvalueDatabase.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QFontDialog>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>
#include <QShowEvent>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolTip>
#include <QTreeView>
#include <algorithm>
#include <cfenv>
#include <cmath>
#include <stdexcept>

namespace {

// The element-type labels of the SAP 9.70 panel (the SAP 2005 panel's end in "V98LB") and their
// captions.
struct ElementTypeLabel {
    const char* Name;
    const char* Caption;
};
// The order counts: SetUvalueLabelCaptions gives caption i to label i of a panel and hangs the two
// hints on indexes 1 and 2, so the rafter and the integrated insulation must stay second and
// third. Each name must end in two letters that BuildControls can cut off.
constexpr ElementTypeLabel ElementTypeLabels[] = {
    {"RoofsJoistInsuLB", "Pitched roofs insulated between joists"},
    {"RoofsRafterInsuLB", "Pitched roofs insulated between rafters"},
    {"RoofsIntInsuLB", "Pitched roofs with integrated insulation"},
    {"FlatRoofsLB", "Flat roofs"},
    {"SkillingsLB", "Sloping walls, skillings, cambceils"},
    {"ExpWallsLB", "Walls"},
    {"ExpFloorsLB", "Floors"},
    {"GroundFloorsLB", "Ground floors"},
};
const QString RafterHint = QStringLiteral(
    "Roofing systems where insulation is applied after the assembly of the rafters.\r"
    "The insulation can be above, below or between the rafters, or a combination "
    "of these.");
const QString IntegratedHint = QStringLiteral(
    "Metal-faced composite panels (factory assembled), usually mounted on metal purlins OR\r"
    "Twin skin metal cladding (site assembled), in which the insulation is placed in between two "
    "profiled metal sheets OR\r"
    "Structural insulated panel systems, in the form of timber-based composite panels (factory "
    "assembled),\r"
    "  usually mounted on timber purlins although they can span directly between walls.");

// A U-value grid: row height 18, lines between all cells (the headers draw theirs), whole rows
// selected one at a time with the current cell drawn in the selection, rows that move, Tab
// between cells, the view following the scroll bar's thumb; Sizing lets rows and columns be
// sized.
QTableWidget* MakeUvalueGrid(QWidget* Parent, const char* Name, int Columns, bool Sizing) {
    auto* grid = new QTableWidget(2, Columns, Parent);
    grid->setObjectName(QLatin1String(Name));
    grid->verticalHeader()->setDefaultSectionSize(18);
    grid->setShowGrid(true);
    grid->setGridStyle(Qt::SolidLine);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->horizontalScrollBar()->setTracking(true);
    grid->verticalScrollBar()->setTracking(true);
    grid->setTabKeyNavigation(true);
    grid->verticalHeader()->setSectionsMovable(true);
    const QHeaderView::ResizeMode mode = Sizing ? QHeaderView::Interactive : QHeaderView::Fixed;
    grid->horizontalHeader()->setSectionResizeMode(mode);
    grid->verticalHeader()->setSectionResizeMode(mode);
    // Needs the two rows made above and at least two columns; the callers ask for 10 and 8.
    grid->setCurrentCell(1, 1);
    return grid;
}

} // namespace

TCalvixMainForm::TCalvixMainForm(QWidget* parent, const QStringList& Arguments)
    : TfrmKivoBase(parent) {
    // Read before any control is made, so the figure leaves out the rest of this constructor.
    gStartup.SupportFactsMs = static_cast<double>(m_factsClock.nsecsElapsed()) / 1e6;
    // The first entry is the program name. The data steps get the whole list, while
    // CommandLineParameters drops that entry.
    const QStringList arguments = Arguments.isEmpty() ? QCoreApplication::arguments() : Arguments;
    gCore.GlobalMainFormShown = false;
    InstallHintStyle();
    BuildControls();
    ConnectShowCommands();
    ConnectSmallCommands();
    CommandLineParameters = arguments.mid(1);
    SetModePanelRefresher(
        [](TCalvixMainForm& Window, PanelRefreshes Refresh) { Window.RefreshPanel(Refresh); });
    // Step 2: the two clipboard entries belong to the modes; rounding to nearest; flags.
    SapToClipboard->setVisible(false);
    DERtoclipboard1->setVisible(false);
    // Holds for the calling thread's floating-point arithmetic, so it is set before the data steps
    // run.
    std::fesetround(FE_TONEAREST);
    SmokyStatementST->clear();
    gStartup.GlobalMultiUvalueObject = nullptr;
    // A start time that was set earlier is kept.
    if (!m_systemInformation->ApplicationStartDateTime().isValid())
        m_systemInformation->SetApplicationStartDateTime(Now());
    FormShowing = true;

    // The data steps: run mode, settings, tables, product database, user lists and files.
    const bool automation = gCore.GlobalRunningAsMode == RunningAsModes::id_ComObject;
    // The callback fills the two combo boxes from inside the data steps, so BuildControls must
    // have run by now.
    const SettingsFileChoice settings =
        RunStartupDataSteps(arguments, automation, *UvalueSingle(), [this] {
            FillUvalueTemplateLists(*AllTemplatesCB, *UvalueTemplatesMakersCB);
        });
    RecordSettingsFileFact(settings, *m_systemInformation);

    // The global is read again instead of the flag taken above, so a mode changed by the data
    // steps counts from here on.
    if (gCore.GlobalRunningAsMode != RunningAsModes::id_ComObject) {
        // Must be set before PlaceWindow, which passes it on as the least height.
        MinHeight = MainWindowMinHeight;
        setMinimumSize(MainWindowMinWidth, MinHeight);
        ShowSectionTitle = true;
        // The tree's tooltips take this pause in milliseconds: 1000000 is about 16 minutes 40
        // seconds.
        SetHintHidePause(1000000);
        setWindowTitle(ProductTitle());
        PlaceWindow();
        // Sets ten seconds as the interval but leaves the timer stopped.
        aUvalueFileWatchTimer->setInterval(10000);
        aUvalueFileWatchTimer->stop();
        // Copied only after the data steps have read the settings. From here the window's own list
        // is the current one, until the destructor copies it back.
        RecentFilesList = gShell.RecentFilesList;
        RebuildRecentFilesMenu();
        LoadLogo();
    }
    if (!IsAutomationMode())
        SetUvalueLabelCaptions();
    UpdateProjectManagerTreeView();
    ProjectManagerBTClick();
    SetHintPause(50);
    EditDatabase->setEnabled(true);
}

TCalvixMainForm::~TCalvixMainForm() {
    // The finders no longer read this window's tree.
    SetProjectTreeSelection(nullptr);
    // In automation mode the constructor did not take the recent files from the settings, so
    // copying the window's list back would replace them with one that was not loaded.
    const bool normal = gCore.GlobalRunningAsMode != RunningAsModes::id_ComObject;
    // The recent files go back with the settings.
    if (normal)
        gShell.RecentFilesList = RecentFilesList;
    // The settings go back to the file (never in automation mode).
    WriteSettings();
    gSapLookups.GlobalWelshTranslations.clear();
    gSapLookups.GlobalAnomalyList.clear();
    ResetGlobalProject();
    if (normal) {
        FreeGlobalLists();
        SaveUserDatabaseFiles();
    }
    // Runs in automation mode too, unlike the two calls above.
    SaveUserFiles(*UvalueSingle());
    gStartup.resetToDefaults();
    // These lists stay filled until the saves above are done.
    if (normal) {
        gUvalueDatabase.EnvironmentalConditionsList.clear();
        gUvalueDatabase.UvalueNotesList.clear();
    }
}

// Makes the controls with plain new; each has a parent, so Qt deletes them with the window.
// Positions inside the manager panel are left to PlaceProjectManager.
void TCalvixMainForm::BuildControls() {
    setObjectName(QStringLiteral("CalvixMainForm"));
    setWindowTitle(QStringLiteral("Calvix"));

    MainPages = new QStackedWidget(this);
    MainPages->setObjectName(QStringLiteral("MainPages"));
    setCentralWidget(MainPages);

    // The project manager: the tree above the bottom panel with the logo; placed by resize.
    ManagerPanel = new QWidget(MainPages);
    ManagerPanel->setObjectName(QStringLiteral("ManagerPanel"));
    ProjectManagerTreeView = new QTreeView(ManagerPanel);
    ProjectManagerTreeView->setObjectName(QStringLiteral("ProjectManagerTreeView"));
    BuildProjectTree();
    // Qt sends the tooltip events of an item view to its viewport, so a filter on the tree itself
    // would miss them.
    ProjectManagerTreeView->viewport()->installEventFilter(this);
    // No layout manages the panel, so its resize events have to trigger the placing.
    ManagerPanel->installEventFilter(this);
    MainBottomPannel = new QWidget(ManagerPanel);
    MainBottomPannel->setObjectName(QStringLiteral("MainBottomPannel"));
    MainBottomPannel->setFixedHeight(60);
    LogoImage = new QLabel(MainBottomPannel);
    LogoImage->setObjectName(QStringLiteral("LogoImage"));
    LogoImage->setScaledContents(true);
    SmokyStatementST = new QLabel(MainBottomPannel);
    SmokyStatementST->setObjectName(QStringLiteral("SmokyStatementST"));
    SummaryST = new QLabel(MainBottomPannel);
    SummaryST->setObjectName(QStringLiteral("SummaryST"));
    // Stays hidden as the full list of templates; choosing a category passes it on with the two
    // visible boxes, so that the second one shows the templates of that category.
    AllTemplatesCB = new QComboBox(ManagerPanel);
    AllTemplatesCB->setObjectName(QStringLiteral("AllTemplatesCB"));
    AllTemplatesCB->hide();
    UvalueTemplatesMakersLB = new QLabel(QStringLiteral("Category"), ManagerPanel);
    UvalueTemplatesMakersCB = new TemplateComboBox(TemplateComboBox::Shows::Category, ManagerPanel);
    UvalueTemplatesMakersCB->setObjectName(QStringLiteral("UvalueTemplatesMakersCB"));
    UvalueTemplatesLB = new QLabel(QStringLiteral("Templates"), ManagerPanel);
    UvalueTemplatesCB = new TemplateComboBox(TemplateComboBox::Shows::Template, ManagerPanel);
    UvalueTemplatesCB->setObjectName(QStringLiteral("UvalueTemplatesCB"));
    ConnectChoiceRule(UvalueTemplatesMakersCB, this, [this] {
        ShowTemplatesOfCategory(*AllTemplatesCB, *UvalueTemplatesMakersCB, *UvalueTemplatesCB);
    });
    MainPages->addWidget(ManagerPanel);

    // The panels of the modes; their contents belong to the result panels.
    SAPPanel = new QWidget(MainPages);
    SAPPanel->setObjectName(QStringLiteral("SAPPanel"));
    SAP_V98_SAPPanel = new QWidget(MainPages);
    SAP_V98_SAPPanel->setObjectName(QStringLiteral("SAP_V98_SAPPanel"));
    UvaluePanel = new QWidget(MainPages);
    UvaluePanel->setObjectName(QStringLiteral("UvaluePanel"));
    for (QWidget* panel : {SAPPanel, SAP_V98_SAPPanel, UvaluePanel})
        MainPages->addWidget(panel);
    // These must be the first labels made directly in the two panels, because
    // SetUvalueLabelCaptions finds them by position and not by name.
    for (const ElementTypeLabel& label : ElementTypeLabels) {
        // The second panel's name swaps the ending: "FlatRoofsLB" loses "LB" and becomes
        // "FlatRoofsV98LB".
        const QString name = QLatin1String(label.Name);
        (new QLabel(SAPPanel))->setObjectName(name);
        (new QLabel(SAP_V98_SAPPanel))->setObjectName(name.chopped(2) + QStringLiteral("V98LB"));
    }
    UvalueSG = MakeUvalueGrid(UvaluePanel, "UvalueSG", 10, false);
    UvalueVarLayerSG = MakeUvalueGrid(UvaluePanel, "UvalueVarLayerSG", 8, true);
    aUvalueFileWatchTimer = new QTimer(this);
    aUvalueFileWatchTimer->setObjectName(QStringLiteral("aUvalueFileWatchTimer"));
    BuildModes();

    btnRaiseException = new QPushButton(QStringLiteral("Raise Exception"), this);
    btnRaiseException->setObjectName(QStringLiteral("btnRaiseException"));
    btnRaiseException->hide();
    connect(btnRaiseException, &QPushButton::clicked, this, &TCalvixMainForm::RaiseTestException);
    // Only a first size: outside automation mode PlaceWindow replaces it.
    resize(1024, 720);
}

void TCalvixMainForm::PlaceWindow() {
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    // Without a screen a desktop of 1024 by 768 is assumed, so the placement still has an area to
    // work with.
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    const MainWindowPlacement placement =
        PlaceMainWindow(gShell.WindowState, gShell.MainFormHeight, gShell.MainFormTop,
                        gShell.MainFormWidth, gShell.MainFormLeft, available, MinHeight);
    // Only a stored 2 starts the window maximized; any other value gives a normal window.
    GlobalStoredWindowState = placement.WindowState == 2 ? Qt::WindowMaximized : Qt::WindowNoState;
    // Set before the window state, so that a maximized window has this geometry to return to. The
    // saved fields likewise keep the placed size and not the maximized one.
    setGeometry(placement.Left, placement.Top, placement.Width, placement.Height);
    SavedTop = placement.Top;
    SavedLeft = placement.Left;
    setWindowState(GlobalStoredWindowState);
    GlobalSavedHeight = placement.Height;
    GlobalSavedWidth = placement.Width;
}

void TCalvixMainForm::SetUvalueLabelCaptions() {
    for (QWidget* panel : {SAPPanel, SAP_V98_SAPPanel}) {
        // Qt lists children in the order they were added, so index i meets row i of the caption
        // table, and labels beyond the table keep their text. Raising or lowering a label would
        // change that order.
        const QList<QLabel*> labels = panel->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
        for (int i = 0; i < labels.size() && i < static_cast<int>(std::size(ElementTypeLabels));
             ++i)
            labels.at(i)->setText(QLatin1String(ElementTypeLabels[i].Caption));
        // The second and third labels explain themselves in their hints.
        labels.at(1)->setToolTip(RafterHint);
        // The fixed indexes need at least three labels in the panel; BuildControls makes eight.
        labels.at(2)->setToolTip(IntegratedHint);
    }
}

void TCalvixMainForm::LoadLogo() {
    // Named as the program that was started: calvix hands its command name on to calvix-desktop.
    const QString picture = QFileInfo(QCoreApplication::arguments().value(0)).completeBaseName();
    // A start as "calvix.exe" looks for "calvix.BMP" in the program's folder. The ending is in
    // capitals, which matters where file names are case-sensitive.
    const QString path =
        QDir(ProgramFolders::ExecutableFolder()).filePath(picture + QStringLiteral(".BMP"));
    // The picture is optional: without it the label stays empty and nothing is reported.
    if (!QFileInfo::exists(path))
        return;
    const QPixmap logo(path);
    // Covers a file that is no readable picture, and keeps the division below from dividing by
    // zero.
    if (logo.isNull() || logo.height() == 0)
        return;
    LogoImage->setPixmap(logo);
    const int height = MainBottomPannel->height();
    // Scales the logo to the panel's height and keeps its proportions. Multiplying first saves the
    // fraction: 100 by 40 pixels at height 60 gives 60 * 100 / 40 = 150, where 100 / 40 taken
    // first would be cut to 2 and give 120.
    LogoImage->setGeometry(0, 0, height * logo.width() / logo.height(), height);
}

void TCalvixMainForm::ViewSupportInformation() {
    TfrmSystemInformation form(this);
    RunModal(form);
}

// RunCalvix's hand-over server calls this with the file another instance passes on. The window
// comes to the front first, since the import may need its dialogs answered.
void TCalvixMainForm::WMCopyData(const QString& Path) {
    raise();
    activateWindow();
    ImportQuorvModel(Path, false);
}

void TCalvixMainForm::ImportQuorvModel(const QString& Path, bool CheckNetAreas) {
    // Services set in m_quorvServices take the place of the default ones. The two dialogs are
    // shared by the whole program and freed by RunCalvix before this window goes, so they are not
    // deleted here.
    ImportHandedOverFile(
        Path, m_quorvServices ? *m_quorvServices : DefaultQuorvImportServices(),
        ProgramDialog<TSelectBuildingToRefreshForm>(), ProgramDialog<TQuorvImportOptionsDlg>(),
        [this] { UpdateProjectManagerTreeView(); }, CheckNetAreas);
}

void TCalvixMainForm::FileExitClick() {
    if (!QuerySaveChanges())
        return;
    // The question has been answered, so closeEvent, which runs inside close(), must not ask it
    // again.
    m_closeAsked = true;
    close();
    // Reset in case the window is still there, so that a later close asks again.
    m_closeAsked = false;
}

void TCalvixMainForm::Exit1Click() {
    // Asks nothing itself; closeEvent does, because m_closeAsked is not set on this path.
    close();
}

void TCalvixMainForm::Mainscreenfont1Click() {
    QFontDialog dialog(ProjectManagerTreeView->font(), this);
    dialog.setObjectName(QStringLiteral("MainScreenFontDialog"));
    // A cancelled dialog leaves the tree's font as it was.
    if (RunModal(dialog) != QDialog::Accepted)
        return;
    ProjectManagerTreeView->setFont(dialog.selectedFont());
    UpdateProjectManagerTreeView();
}

void TCalvixMainForm::closeEvent(QCloseEvent* event) {
    // Refusing the event keeps the window open, and FormClose has not yet touched anything.
    if (!m_closeAsked && !QuerySaveChanges()) {
        event->ignore();
        return;
    }
    FormClose();
    QMainWindow::closeEvent(event);
}

void TCalvixMainForm::FormClose() {
    // Leaves an open mode through the button's own handler instead of switching the page directly,
    // so whatever that handler does on the way back is done before the program ends.
    if (MainPages->currentWidget() != ManagerPanel)
        ProjectManagerBTClick();
    CloseLocalEpcDatabase();
    // The name is empty when no such file was noted. A file that cannot be removed stays behind
    // without a message.
    if (!MultiUvaluePdfFile.isEmpty() && QFile::exists(MultiUvaluePdfFile))
        QFile::remove(MultiUvaluePdfFile);
}

void TCalvixMainForm::paintEvent(QPaintEvent* event) {
    // Set by the constructor and cleared by the first paint, so true means the window has not been
    // drawn yet.
    FormShowing = false;
    QMainWindow::paintEvent(event);
}

void TCalvixMainForm::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    FormResize();
}

void TCalvixMainForm::FormResize() {
    // The inner resize brings another resize event, but by then both sides have reached their
    // minimum, so the recursion ends there. A side that is already large enough keeps its size.
    if (height() < MinHeight || width() < MainWindowMinWidth)
        resize(std::max(width(), MainWindowMinWidth), std::max(height(), MinHeight));
}

bool TCalvixMainForm::eventFilter(QObject* watched, QEvent* event) {
    // The resize branches do not return, so the event still goes on to the widget itself.
    if (watched == ManagerPanel && event->type() == QEvent::Resize)
        PlaceProjectManager();
    if (watched == UvaluePanel && event->type() == QEvent::Resize)
        UvaluePanelResize();
    // The tree's hint stays for the hint hide pause.
    if (watched == ProjectManagerTreeView->viewport() && event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        // The position is relative to the viewport, as indexAt expects. Below the last row the
        // index is invalid, its hint is empty, and a tooltip still showing is hidden.
        const QModelIndex row = ProjectManagerTreeView->indexAt(help->pos());
        const QString hint = row.data(Qt::ToolTipRole).toString();
        if (hint.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), hint, ProjectManagerTreeView->viewport(),
                               ProjectManagerTreeView->visualRect(row), HintHidePause());
        // Stops the view from handling the event as well, which would show the hint for Qt's own
        // time.
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void TCalvixMainForm::PlaceProjectManager() {
    // The tree over the panel's width less 20, above the bottom panel.
    const int panelHeight = ManagerPanel->height();
    const int bottomHeight = MainBottomPannel->height();
    // With a panel 720 high and the bottom panel's 60, the tree gets 720 - 76 - 51 = 593. It ends
    // at 596, the template row starts at 614 and is 24 high, and the bottom panel begins at 660. A
    // very low panel gives height 0 instead of a negative one.
    ProjectManagerTreeView->setGeometry(4, 4, width() - 20,
                                        std::max(0, panelHeight - (bottomHeight + 16) - 51));
    MainBottomPannel->setGeometry(0, panelHeight - bottomHeight, ManagerPanel->width(),
                                  bottomHeight);
    // The template boxes in one row between the tree and the bottom panel.
    const int rowTop = ProjectManagerTreeView->geometry().bottom() + 18;
    // The template button at the row's right end; the category takes a third of the width left
    // (60 to 260), the templates the rest (at least 60).
    const int buttonWidth =
        NewUvalueFromTemplateBT ? NewUvalueFromTemplateBT->sizeHint().width() : 0;
    // The sum is the fixed part of the row: 70 up to the category box, a gap of 16, 72 for the
    // second label, 8 before the button and 16 at the right edge. A panel 1024 wide with a button
    // of 150 leaves 1024 - 182 - 150 = 692.
    const int freeWidth = ManagerPanel->width() - (70 + 16 + 72 + 8 + 16) - buttonWidth;
    // From 692 the category takes 230 and the templates 462. From 900 a third would be 300, so it
    // stops at 260. From 90 both boxes get their least width of 60, and the row outgrows the room
    // left.
    const int categoryWidth = std::clamp(freeWidth / 3, 60, 260);
    UvalueTemplatesMakersLB->setGeometry(8, rowTop + 3, 60, 20);
    UvalueTemplatesMakersCB->setGeometry(70, rowTop, categoryWidth, 24);
    UvalueTemplatesLB->setGeometry(70 + categoryWidth + 16, rowTop + 3, 70, 20);
    const int templatesLeft = 70 + categoryWidth + 16 + 72;
    UvalueTemplatesCB->setGeometry(templatesLeft, rowTop, std::max(60, freeWidth - categoryWidth),
                                   24);
    // Without the button its width counted as 0 above, and the template boxes have taken its room.
    if (NewUvalueFromTemplateBT) {
        const int buttonLeft = UvalueTemplatesCB->geometry().right() + 8;
        // The button shrinks to what is left before the right margin, but not below 60: with 100
        // left a button of 150 becomes 100, with 40 left it becomes 60.
        NewUvalueFromTemplateBT->setGeometry(
            buttonLeft, rowTop - 1,
            std::min(buttonWidth, std::max(60, ManagerPanel->width() - 16 - buttonLeft)), 26);
    }
    // Both texts start 8 to the right of the logo. LoadLogo sets the logo's width without calling
    // this method, so a new width takes effect at the panel's next resize.
    SmokyStatementST->setGeometry(LogoImage->width() + 8, 4,
                                  std::max(0, ManagerPanel->width() - LogoImage->width() - 16), 20);
    SummaryST->setGeometry(LogoImage->width() + 8, 28,
                           std::max(0, ManagerPanel->width() - LogoImage->width() - 16), 20);
}

void TCalvixMainForm::RaiseTestException() {
    // Leaves the click handler uncaught, so CalvixApplication::notify receives it and hands its
    // text to the crash handler.
    throw std::runtime_error("Test Exception");
}
