// The main window's project file commands: new, open, merge, save, the recent files, and the
// File menu's folders and product database reload.
#include "app/TCalvixMainForm.h"
#include "app/commands/CommandMessages.h"
#include "app/commands/CommandServices.h"
#include "app/commands/RecentFiles.h"
#include "app/dialogs/TNewWhatForm.h"
#include "app/dialogs/TemplateCatalogue.h"
#include "app/dialogs/TemplateComboBoxes.h"
#include "app/downloads/DataReloads.h"
#include "app/mainwindow/ProjectTreeModel.h"
#include "app/settings/SettingsFile.h"
#include "app/settings/SettingsFileChoice.h"
#include "app/settings/ShellGlobals.h"
#include "app/startup/StartupGlobals.h"
#include "app/startup/SubsystemServices.h"
#include "core/Common.h"
#include "core/CoreGlobals.h"
#include "core/seams/UserInteraction.h"
#include "corewidgets/dialogs/ModalRunner.h"
#include "sapmodel/SapModelGlobals.h"
#include "sapmodel/products/ProductDatabaseLoader.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>

namespace {

const QString TemplateFilter = QStringLiteral("Calvix Templates (*.CXT *.cxt)");
const QString MulticalcRefusal = QStringLiteral("Cannot save in Multicalc mode.");

// In this mode the save commands refuse before they touch LastSaveResult or the project, so a
// caller sees the refusal only by the dirty bit staying set.
bool MulticalcClient() {
    return gCore.GlobalRunningAsMode == RunningAsModes::id_MultiCalcClient;
}

// The path with its extension (the part after the last dot of the file name) replaced.
QString WithExtension(const QString& Path, const QString& Extension) {
    // Only the file name is searched for a dot, so one in a folder name is left alone: with .CXP,
    // C:/v1.2/House becomes C:/v1.2/House.CXP and House.old.txt becomes House.old.CXP. An empty
    // path gives the bare extension.
    const QFileInfo file(Path);
    const QString name = file.fileName();
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    const QString base = dot < 0 ? name : name.left(dot);
    const QString folder = Path.left(Path.size() - name.size());
    return folder + base + Extension;
}

QString FolderOf(const QString& Path) {
    return QFileInfo(Path).absolutePath();
}

QString CaptionFor(const QString& Path) {
    // Both texts go into one arg call, so a %1 or %2 inside the title or path isn't taken for a
    // placeholder.
    return QStringLiteral("%1 - %2").arg(ProductTitle(), Path);
}

} // namespace

ProjectCommandServices& TCalvixMainForm::CommandServices() const {
    return m_commandServices ? *m_commandServices : DefaultProjectCommandServices();
}

QString TCalvixMainForm::ChooserFolder() const {
    return gStartup.StartFolder;
}

// Asked before the open project is replaced; true means the caller may go ahead. Automation mode,
// no project and an unchanged project pass without a question.
bool TCalvixMainForm::QuerySaveChanges() {
    // Reset first so that the failure of an earlier save isn't taken for this one's.
    LastSaveResult = 0;
    if (IsAutomationMode() || !GlobalProjectExists() || !GlobalProject().getDirtyBit())
        return true;
    const MessageResult answer = ShowMessage(
        {MessageKind::Information,
         {},
         QStringLiteral("This calculation has changed, do you want to save your changes?"),
         MessageButtons::YesNoCancel,
         MessageResult::Yes});
    if (answer == MessageResult::Cancel || answer == MessageResult::None)
        return false;
    if (answer == MessageResult::Yes) {
        FileSaveClick();
        // Two tests, because a save can fall short in two ways: a cancelled Save As or a failed
        // write leaves LastSaveResult non-zero, while the Multicalc refusal leaves it 0 and the
        // dirty bit set.
        if (LastSaveResult != 0 || GlobalProject().getDirtyBit())
            return false;
    }
    GlobalProject().SetDirtyBit(false);
    return true;
}

// Shared by loading and by saving under a chosen name. The dirty bit is cleared last, so the
// project ends up unchanged whatever the steps before it do to that bit.
void TCalvixMainForm::SetProjectFile(const QString& FileName) {
    TUvalueAndSAPProject& project = GlobalProject();
    project.ProjectFileName = FileName;
    setWindowTitle(CaptionFor(FileName));
    project.SetIsNewFile(false);
    project.SetDirtyBit(false);
}

bool TCalvixMainForm::LoadAndUpdate(const QString& FileName, bool BringPanelToTop,
                                    const QString& SearchUvalueName, bool SetDefaults) {
    (void)BringPanelToTop;
    // Read beside the open project first: only a file read whole replaces it, so a failed read
    // leaves the open project with its file name, caption and flags.
    TUvalueAndSAPProject read{TUvalueAndSAPProject::ForReading{}};
    // 0 is success. The second argument is false to read a project and true in MergeFileClick to
    // add to one; the file goes into the local object, which TakeOver then hands to the open
    // project.
    const bool loaded = read.loadProjectFile(FileName, false, SearchUvalueName, true) == 0;
    if (loaded) {
        TUvalueAndSAPProject& project = GlobalProject();
        gStartup.GlobalMultiUvalueObject = nullptr;
        if (SetDefaults)
            project.SetProjectDefaults();
        project.TakeOver(read, false);
        // The absolute path keeps later saves on the same file if the working directory changes.
        SetProjectFile(QFileInfo(FileName).absoluteFilePath());
    }
    UpdateProjectManagerTreeView();
    return loaded;
}

// Asks nothing: callers run QuerySaveChanges first, since the open project is lost here. The flags
// are written only after the reset, so that they land on the new project.
void TCalvixMainForm::ReplaceWithNewProject() {
    gStartup.GlobalMultiUvalueObject = nullptr;
    GlobalProject().SetProjectDefaults();
    ResetGlobalProject();
    TUvalueAndSAPProject& project = GlobalProject();
    project.SetIsNewFile(true);
    project.SetDirtyBit(false);
    UpdateProjectManagerTreeView();
    setWindowTitle(ProductTitle());
}

void TCalvixMainForm::FileNewClick() {
    TNewWhatForm dialog(this);
    NewWhatResult value;
    value.DontShowOnStartup = !gShell.ShowStartupDialogue2014;
    dialog.loadFrom(value);
    int result = QDialog::Rejected;
    if (gShell.ShowStartupDialogue2014) {
        result = RunModal(dialog);
    } else {
        // With the startup dialogue switched off the form isn't shown; it's only loaded with
        // NewProject as the choice and read back, so both ways continue through the same code.
        value.Choice = NewWhatChoice::NewProject;
        dialog.loadFrom(value);
    }
    dialog.saveTo(value);
    // Stored before the return below, so a cancelled dialog still keeps the state of its box.
    gShell.ShowStartupDialogue2014 = !value.DontShowOnStartup;
    // A dialog that wasn't shown leaves result at Rejected; its ticked box is what lets the new
    // project go ahead. A cancelled dialog with the box ticked passes as well and acts on its
    // choice.
    if (result != QDialog::Accepted && !value.DontShowOnStartup)
        return;
    switch (value.Choice) {
    case NewWhatChoice::NewProject:
        // Asked only once this choice is known; OpenProject leaves the question to FileOpenClick,
        // so it isn't put twice.
        if (!QuerySaveChanges())
            return;
        ProjectManagerBTClick();
        ReplaceWithNewProject();
        EditMainProjectInfoClick();
        return;
    case NewWhatChoice::NewUvalue:
        if (value.CategoryIndex < 0) {
            PrivateInsertNewUvalueCalculation(InsertSender::UvalueCalculation, false);
            return;
        }
        // The order counts: the category decides which templates go into UvalueTemplatesCB, and
        // TemplateIndex is a position in that filled list. The command comes last, once both boxes
        // are set.
        UvalueTemplatesMakersCB->setCurrentIndex(value.CategoryIndex);
        ShowTemplatesOfCategory(*AllTemplatesCB, *UvalueTemplatesMakersCB, *UvalueTemplatesCB);
        UvalueTemplatesCB->setCurrentIndex(value.TemplateIndex);
        RunMainWindowCommand(*this, MainWindowCommand::UvalueFromTemplate);
        return;
    case NewWhatChoice::NewSAPV992:
        DwellingSAPV9922009calculation1Click();
        return;
    case NewWhatChoice::NewSAPV990:
        SingleDwellingSAP9_90Click();
        return;
    case NewWhatChoice::OpenProject:
        FileOpenClick();
        return;
    case NewWhatChoice::None:
        return;
    }
}

void TCalvixMainForm::NewSAPProjectClick() {
    if (!QuerySaveChanges())
        return;
    ReplaceWithNewProject();
    PrivateInsertNewSAP_V98_Dwelling(InsertSender::NewProject, false);
    // The old project is already gone at this point, so cancelling leaves an empty new one.
    if (GlobalProject().Buildings->count() == 0)
        return; // the name question was cancelled
    ProjectTreeSelected->SelectAbsolute(1);
    ShowSAP_V98_Dwelling();
    EditSAPProjectInfoClick(ProjectInfoSender::Sap);
    RunMainWindowCommand(*this, MainWindowCommand::WorksheetEditor);
}

void TCalvixMainForm::NewUvalueProjectClick() {
    if (!QuerySaveChanges())
        return;
    ReplaceWithNewProject();
    PrivateInsertNewUvalueCalculation(InsertSender::NewProject, true);
    ProjectTreeSelected->SelectAbsolute(1);
    ShowUvalueCalculation();
}

void TCalvixMainForm::FileOpenClick() {
    if (!QuerySaveChanges())
        return;
    const QStringList files =
        CommandServices().ChooseFiles({FileChoiceMode::Open, QStringLiteral("Open"),
                                       ProjectFileFilter, ChooserFolder(), QString()},
                                      false);
    if (files.isEmpty())
        return;
    const QString path = QFileInfo(files.first()).absoluteFilePath();
    // Listed, and its folder remembered, before loading, so both also happen for a file that then
    // fails to load.
    AddRecentFile(path);
    gShell.LastStartupFolder = FolderOf(path);
    gStartup.StartFolder = FolderOf(path);
    LoadAndUpdate(path);
}

// Unlike FileOpenClick, leaves the recent list and the start folders as they are.
void TCalvixMainForm::OpenSAPProjectClick() {
    if (!QuerySaveChanges())
        return;
    const QStringList files =
        CommandServices().ChooseFiles({FileChoiceMode::Open, QStringLiteral("Open"),
                                       ProjectFileFilter, ChooserFolder(), QStringLiteral("*.CXP")},
                                      false);
    if (!files.isEmpty())
        LoadAndUpdate(files.first());
}

void TCalvixMainForm::ProjectManagerFileMenuClick(int Tag) {
    // The number is checked first, so one outside the list returns without a question; the check
    // also guarantees that the move below succeeds.
    if (Tag < 1 || Tag > RecentFilesList.size() || !QuerySaveChanges())
        return;
    MoveRecentFileToTop(RecentFilesList, Tag);
    RebuildRecentFilesMenu();
    const QString path = RecentFilesList.first();
    gShell.LastStartupFolder = FolderOf(path);
    gStartup.StartFolder = FolderOf(path);
    LoadAndUpdate(path);
}

// The :: in the call picks the list function of RecentFiles.h; without it the name would resolve
// to this member.
void TCalvixMainForm::AddRecentFile(const QString& Path) {
    ::AddRecentFile(RecentFilesList, Path);
    RebuildRecentFilesMenu();
}

void TCalvixMainForm::RebuildRecentFilesMenu() {
    QMenu* file = MenuBarItems(MenuBars::MainMenu).menu(QStringLiteral("&File"));
    if (file == nullptr)
        return;
    // The entries (and their separator) go; one of them may be the item being clicked, so
    // they are deleted once its signal has returned.
    for (QAction* item : std::as_const(m_recentFileItems)) {
        file->removeAction(item);
        item->deleteLater();
    }
    m_recentFileItems.clear();
    if (RecentFilesList.isEmpty())
        return;
    m_recentFileItems << file->addSeparator();
    // Numbers start at 1 and are fixed into the captions and click handlers, so a change of the
    // list has to be followed by a new build of the menu.
    for (int n = 1; n <= RecentFilesList.size(); ++n) {
        QAction* item = file->addAction(RecentFileCaption(n, RecentFilesList.at(n - 1)));
        item->setData(n);
        item->setObjectName(QStringLiteral("RecentFile%1").arg(n));
        connect(item, &QAction::triggered, this, [this, n] { ProjectManagerFileMenuClick(n); });
        m_recentFileItems << item;
    }
}

void TCalvixMainForm::MergeFileClick() {
    const QString start =
        gShell.StartupFolder.isEmpty() ? ChooserFolder() : PathFromSetting(gShell.StartupFolder);
    const QStringList files =
        CommandServices().ChooseFiles({FileChoiceMode::Open, QStringLiteral("Merge"),
                                       ProjectFileFilter, start, QStringLiteral("*.CXP")},
                                      false);
    if (files.isEmpty())
        return;
    // Adds to the open project, which keeps its file name and caption; nothing is discarded, so
    // there's no save question, but the project has to be marked as changed.
    GlobalProject().loadProjectFile(files.first(), true, QString(), true);
    GlobalProject().SetDirtyBit(true);
    UpdateProjectManagerTreeView();
}

// On failure the project keeps its former name and caption, and LastSaveResult holds the error for
// QuerySaveChanges.
bool TCalvixMainForm::SaveTo(const QString& FileName) {
    LastSaveResult = GlobalProject().saveProjectFile(FileName);
    if (LastSaveResult != 0)
        return false;
    SetProjectFile(FileName);
    return true;
}

void TCalvixMainForm::FileSaveClick() {
    if (MulticalcClient()) {
        ShowInformation(MulticalcRefusal);
        return;
    }
    const QString name = GlobalProject().ProjectFileName;
    if (name.isEmpty()) {
        FileSaveAsClick();
        return;
    }
    LastSaveResult = GlobalProject().saveProjectFile(name);
    if (LastSaveResult == 0)
        GlobalProject().SetDirtyBit(false);
}

void TCalvixMainForm::FileSaveAsClick() {
    if (MulticalcClient()) {
        ShowInformation(MulticalcRefusal);
        return;
    }
    const QStringList files = CommandServices().ChooseFiles(
        {FileChoiceMode::Save, QStringLiteral("Save As"), ProjectFileFilter, ChooserFolder(),
         QFileInfo(GlobalProject().ProjectFileName).fileName()},
        false);
    if (files.isEmpty()) {
        // Non-zero tells QuerySaveChanges that nothing was saved, so the command that asked stops.
        LastSaveResult = -1;
        return;
    }
    QString path = QFileInfo(files.first()).absoluteFilePath();
    // Upper-cased for the comparison only: House.cxt keeps its name, House and House.txt both
    // become House.CXP, and House v1.2 becomes House v1.CXP because .2 counts as its extension.
    const QString extension = QStringLiteral(".") + QFileInfo(path).suffix().toUpper();
    if (QFileInfo(path).suffix().isEmpty() ||
        (extension != QStringLiteral(".CXP") && extension != QStringLiteral(".CXT")))
        path = WithExtension(path, QStringLiteral(".CXP"));
    if (SaveTo(path))
        AddRecentFile(path);
}

void TCalvixMainForm::SaveProjectasTemplate1Click() {
    if (MulticalcClient()) {
        ShowInformation(MulticalcRefusal);
        return;
    }
    const QString proposal = WithExtension(QFileInfo(GlobalProject().ProjectFileName).fileName(),
                                           QStringLiteral(".CXT"));
    const QStringList files = CommandServices().ChooseFiles(
        {FileChoiceMode::Save, QStringLiteral("Save Project as Template"), TemplateFilter,
         gCore.GlobalUserDataFolder, proposal},
        false);
    if (files.isEmpty()) {
        LastSaveResult = -1;
        return;
    }
    // The extension is forced here, so plan.CXP is written as plan.CXT.
    const QString path =
        WithExtension(QFileInfo(files.first()).absoluteFilePath(), QStringLiteral(".CXT"));
    // SaveTo also makes the template the open project's file, so later saves go to it.
    if (SaveTo(path))
        AddRecentFile(path);
    // The catalogue offers the new template.
    FillUvalueTemplateLists(*AllTemplatesCB, *UvalueTemplatesMakersCB);
}

void TCalvixMainForm::FileAddKivoSAPfiletothisProjectClick() {
    const QStringList files = CommandServices().ChooseFiles(
        {FileChoiceMode::Open, QStringLiteral("Import Kivo SAP file"),
         QStringLiteral("SAP files (*.SAP *.sap)"), ChooserFolder(), QStringLiteral("*.SAP")},
        false);
    if (files.isEmpty())
        return;
    if (GlobalProject().addSAPFileToProject(files.first()) == 0)
        UpdateProjectManagerTreeView();
    GlobalProject().SetDirtyBit(true);
}

void TCalvixMainForm::Reload1Click() {
    ReloadProductCharacteristicsData();
}

void TCalvixMainForm::FileJournalPathClick() {
    // The prompt edits a copy, so cancelling leaves the setting alone.
    QString folder = gShell.JRdirect;
    if (PromptText(QStringLiteral("Journal File Location"),
                   QStringLiteral("Enter path to journal file:"), folder))
        gShell.JRdirect = folder;
}

void TCalvixMainForm::FileSharedFilesPathClick() {
    QString folder = gShell.SharedFileDirect;
    if (PromptText(QStringLiteral("Shared Files Location"),
                   QStringLiteral("Enter path to shared files:"), folder))
        gShell.SharedFileDirect = folder;
}

void TCalvixMainForm::FileClearJournalClick() {
    // Any failure (no such file, no rights) is ignored.
    QFile::remove(QDir(PathFromSetting(gShell.JRdirect)).filePath(QStringLiteral("JOURNALX.TXT")));
}

void TCalvixMainForm::Data1Click() {
    ShowInstallationFlavourNotice();
    // Kept outside the loop so that a path that was refused comes back for correction.
    QString folder = gShell.EPCDatabasePath;
    while (true) {
        // Cancel keeps the location as it was.
        if (!PromptText(QStringLiteral("EPC Database Location"),
                        QStringLiteral("Enter path to the EPC database:"), folder))
            return;
        // Empty is accepted without a check and becomes the program's own folder below.
        if (folder.isEmpty() || QFileInfo(PathFromSetting(folder)).isDir())
            break;
        ShowInformation(QStringLiteral("Directory does not exist"));
    }
    if (folder.isEmpty())
        folder = AppFolder();
    // Either separator counts as an ending: D:/EPC gains a slash, D:/EPC/ stays as typed.
    if (!folder.endsWith(QLatin1Char('/')) && !folder.endsWith(QLatin1Char('\\')))
        folder += QLatin1Char('/');
    gShell.EPCDatabasePath = folder;
    CloseLocalEpcDatabase();
}
