// The payback mode's details, print and PDF commands and the psi mode's project information.
#include "app/TCalvixMainForm.h"
#include "app/commands/CommandServices.h"
#include "app/commands/modes/PsiProjectInfo.h"
#include "app/commands/print/PrintCommandServices.h"
#include "app/commands/print/ReportPdfNames.h"
#include "core/CoreGlobals.h"
#include "core/files/FileOpener.h"
#include "core/seams/UserInteraction.h"
#include "printing/sapreport/SapReportState.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sapmodel/project/ProjectFinders.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "sapmodel/psi/TPsivalueCalculation.h"

#include <QFileInfo>

namespace {

// The payback report: three pages of the selected calculation.
ReportRun paybackRun() {
    ReportRun run;
    // The page count is fixed here, and the print and PDF commands copy it to the shared report
    // state before the preview runs.
    run.Kind = KivoProducts::id_CalvixSAPV98;
    run.Project = &GlobalProject();
    run.FixedPageCount = 3;
    return run;
}

} // namespace

// Runs the payback details for the selected dwelling, then recalculates it and updates the
// display. If the dialog returns false, the project is not marked as changed and no recalculation
// follows here.
void TCalvixMainForm::PaybackDetailsClick() {
    TSAP_V99_Dwelling* dwelling = SelectedV99Dwelling(0);
    if (!dwelling)
        return;
    // Handed to the dialog so that it can have the payback display updated; each call suppresses
    // messages for its own duration only.
    const auto refresh = [this] {
        const SuppressMessagesGuard quiet;
        UpdateSolarPaybackDisplay(PanelSender::Other);
    };
    if (!PrintServices().RunPaybackDetails(*dwelling, refresh))
        return;
    GlobalProject().SetDirtyBit(true);
    const SuppressMessagesGuard quiet;
    // The selection is read again after the dialog instead of reusing the earlier pointer, and a
    // null result skips the recalculation.
    if (TSAP_V99_Dwelling* selected = SelectedV99Dwelling(0)) {
        selected->RecalcV99(false, false, false, false, false, false, 0);
        UpdateSolarPaybackDisplay(PanelSender::Other);
    }
}

void TCalvixMainForm::PaybackPrintClick() {
    const ReportRun run = paybackRun();
    gSapReport.PrintPageCount = run.FixedPageCount;
    // The printer run starts only when the preview returns true, with the same run the preview was
    // given.
    if (PrintServices().RunPreview(run))
        PrintRunOnPrinter(run);
}

void TCalvixMainForm::PaybackCreatePDFClick() {
    // Asked before the preview and kept until the file is written; any answer but Yes leaves the
    // PDF unopened.
    const bool openWhenReady =
        AskConfirmation(QStringLiteral("Would you like to open the PDF when it's ready?"),
                        MessageButtons::YesNo, MessageResult::No) == MessageResult::Yes;
    const ReportRun run = paybackRun();
    gSapReport.PrintPageCount = run.FixedPageCount;
    if (!PrintServices().RunPreview(run))
        return;
    // The building's description goes into the file name, so without a selected building no PDF is
    // written.
    TBuilding* building = SelectedBuilding();
    if (!building)
        return;
    // Beside the project file (the user data folder for a project never saved), never into
    // whatever folder the program happens to run in.
    const QString folder =
        PdfOutputFolder(GlobalProject().ProjectFileName, gCore.GlobalUserDataFolder);
    const QString name = PaybackPdfFileName(folder, building->BuildingDescription);
    if (!WriteRunToPdf(name, run))
        return;
    if (openWhenReady)
        OpenFileWithDesktop(name);
    // The folder is opened after every successful write, whether or not the PDF itself was.
    OpenFileWithDesktop(QFileInfo(name).absolutePath());
}

void TCalvixMainForm::PsiProjectInformationClick() {
    TPsivalueCalculation* calculation = SelectedPsivalueCalculation();
    if (!calculation)
        return;
    ProjectInfoValues answer;
    // The answer is copied into the calculation only when the dialog returns true, so a cancelled
    // dialog leaves its texts alone.
    if (CommandServices().RunProjectInformation(PsiInfoRequest(*calculation), answer))
        StorePsiInfo(answer, *calculation);
    GlobalProject().SetDirtyBit(true);
}
