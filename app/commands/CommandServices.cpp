/*
 * Supplies the program's own file choosers, importers and dialogs behind the replaceable command
 * services, mostly by handing each call to the library that does the work. It also keeps a table
 * of hooks, one slot per main window command, through which other parts of the program plug in
 * commands. A hook has to be registered before its command is run; until then running it only
 * logs.
 */
#include "app/commands/CommandServices.h"

#include "app/commands/ProjectInfoDialog.h"

#include "core/CoreGlobals.h"
#include "core/ProgramState.h"
#include "corewidgets/dialogs/ModalRunner.h"
#include "epc/import/SapXmlImport.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/imports/LarkwayDwellingImport.h"
#include "sapui/lodgement/TEnergyAssessoraccreditationdetailsDlg.h"
#include "sapui/sap2005/TShortFallWizard_1.h"

#include <QFileDialog>
#include <QLoggingCategory>
#include <array>

Q_DECLARE_LOGGING_CATEGORY(lcMainWindow)

namespace {

// The table is built on first use, so registering works even during static initialisation. Its
// size must match the number of MainWindowCommand values, since at() throws for an index beyond
// it.
std::array<MainWindowCommandHook, 2>& Hooks() {
    static std::array<MainWindowCommandHook, 2> hooks;
    return hooks;
}
const ProgramState::ResetRegistrar hooksRegistrar([] {
    for (MainWindowCommandHook& hook : Hooks())
        hook = nullptr;
});

} // namespace

QStringList ProjectCommandServices::ChooseFiles(const FileChoiceRequest& Request, bool Multiple) {
    // A save has one target, so it takes the single chooser even when Multiple is set. The
    // suggested name goes in and is replaced by the choice.
    if (!Multiple || Request.mode == FileChoiceMode::Save) {
        QString file = Request.suggestedName;
        if (!ChooseFile(Request, file))
            return {};
        return {file};
    }
    // Nobody is there to answer a dialog, so the caller gets the same empty list as after a
    // cancel.
    if (IsAutomationMode())
        return {};
    // Folder "C:/Jobs" with name "a.cxp" starts at "C:/Jobs/a.cxp"; without a folder the name
    // stands alone.
    QString start = Request.startFolder;
    if (!Request.suggestedName.isEmpty())
        start = start.isEmpty() ? Request.suggestedName
                                : start + QLatin1Char('/') + Request.suggestedName;
    return QFileDialog::getOpenFileNames(nullptr, Request.title, start, Request.filters);
}

QString ProjectCommandServices::ImportSapXml(const QString& FileName, TSAP_V99_Dwelling& Dwelling) {
    return ImportSAPXMLFile(FileName, Dwelling);
}

int ProjectCommandServices::ImportLarkway(const QString& FileName, TSAP_V99_Dwelling& Dwelling) {
    return ImportLarkwayDwellingFile(FileName, Dwelling);
}

bool ProjectCommandServices::RunShortFallWizard(TSAP_V98_Dwelling& Dwelling) {
    TShortFallWizard_1 wizard;
    wizard.DwellingToShortFallForm(Dwelling);
    // Any result but Accepted returns before the wizard's values are copied back.
    if (RunModal(wizard) != QDialog::Accepted)
        return false;
    wizard.ShortFallFormToDwelling(Dwelling);
    return true;
}

bool ProjectCommandServices::RunProjectInformation(const ProjectInfoRequest& Request,
                                                   ProjectInfoValues& Answer) {
    return RunProjectInfoDialog(Request, Answer);
}

void ProjectCommandServices::RunAccreditationDetails() {
    TEnergyAssessoraccreditationdetailsDlg dialog;
    RunAccreditationDetailsDialog(dialog);
}

ProjectCommandServices& DefaultProjectCommandServices() {
    static ProjectCommandServices services;
    return services;
}

void SetMainWindowCommandHook(MainWindowCommand Command, MainWindowCommandHook Hook) {
    // Replaces whatever hook the command had before.
    Hooks().at(static_cast<std::size_t>(Command)) = std::move(Hook);
}

void RunMainWindowCommand(TCalvixMainForm& Window, MainWindowCommand Command) {
    const MainWindowCommandHook& hook = Hooks().at(static_cast<std::size_t>(Command));
    // Calling an empty std::function would throw, so an unregistered command is logged and
    // dropped.
    if (!hook) {
        qCInfo(lcMainWindow) << "command not in the program yet:" << static_cast<int>(Command);
        return;
    }
    hook(Window);
}
