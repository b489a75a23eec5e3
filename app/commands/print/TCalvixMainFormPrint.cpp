// The main window's print, preview and PDF commands: the SAP, U-value, multiple-dwelling and
// psi-value reports to the printer or a PDF, the batch PDFs, the compliance-check preview, the
// printer set-up and report font, and the PDF buttons of the multi-U-value panel. Every report is
// drawn by the report runner of the printing library.
#include "app/TCalvixMainForm.h"
#include "app/commands/print/CheckPreviewLayout.h"
#include "app/commands/print/MailHandOver.h"
#include "app/commands/print/PrintCommandServices.h"
#include "app/commands/print/PrintCommandsState.h"
#include "app/commands/print/PrintParameters.h"
#include "app/commands/print/ReportPdfNames.h"
#include "app/dialogs/TMultiCalcContactDetailsForm.h"
#include "app/mainwindow/ProjectTreeModel.h"
#include "app/settings/ShellGlobals.h"
#include "core/Common.h"
#include "core/CoreGlobals.h"
#include "core/files/FileOpener.h"
#include "core/print/PrintFont.h"
#include "core/print/PrintState.h"
#include "core/seams/UserInteraction.h"
#include "epc/content/EpcData.h"
#include "epc/content/EpcDataV98.h"
#include "epc/lodgement/ExternalDefinitions.h"
#include "epc/lodgement/ProjectInformationCheck.h"
#include "printing/sapreport/SapReportState.h"
#include "printing/uvaluereport/UvalueReportState.h"
#include "printing/widgets/TzCheckPreviewForm.h"
#include "sap2005/TSAP_V98_Dwelling.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sapmodel/lookups/SapProgramUtilities.h"
#include "sapmodel/project/ProjectFinders.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "uvalue/engine/Condensation.h"
#include "uvalue/model/TConstruction.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QPrinter>
#include <QScreen>
#include <QTabBar>
#include <algorithm>

PrintCommandsState::PrintCommandsState(QObject* Window) : QObject(Window) {
    setObjectName(QStringLiteral("PrintCommandsState"));
}

// Defined here, where QPrinter is a complete type: the header just declares it, and the owning
// pointer needs the full type to delete it.
PrintCommandsState::~PrintCommandsState() = default;

QPrinter& PrintCommandsState::printer() {
    // Made at the first use, so a session that prints nothing sets up no printer. Later calls
    // return the same object with the choices made on it.
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_printer;
}

namespace {

const QString OpenWhenReadyQuestion =
    QStringLiteral("Would you like to open the PDF when it's ready?");
const QString NotFinished = QStringLiteral("The print job did not finish printing.");
const QString AllDone = QStringLiteral("All done.");

// Every answer but Yes counts as no, so closing the question leaves the PDF unopened.
bool askOpenWhenReady() {
    return AskConfirmation(OpenWhenReadyQuestion, MessageButtons::YesNo, MessageResult::No) ==
           MessageResult::Yes;
}

QString projectFileName() {
    return GlobalProject().ProjectFileName;
}

// The report's outcome told: an aborted job, or the reason a run failed. True when all pages
// were drawn.
bool tellOutcome(const ReportRunResult& Result) {
    // The abort is tested first, so a job the person stopped is told as information and not as an
    // error. Both cases return the run's Ok, which callers use to decide whether to open the file.
    if (Result.Aborted)
        ShowInformation(NotFinished);
    else if (!Result.Ok)
        ShowError(Result.ErrorText);
    return Result.Ok;
}

// The folder of a written file, opened in the desktop's file manager.
void openFolderOf(const QString& File) {
    OpenFileWithDesktop(QFileInfo(File).absolutePath());
}

// The project is pointed to, not owned, so it has to stay loaded until the run has ended.
ReportRun projectRun(KivoProducts Kind) {
    ReportRun run;
    run.Kind = Kind;
    run.Project = &GlobalProject();
    return run;
}

// A PDF of every page: the page range of an earlier print plays no part.
ReportRun allPages(ReportRun Run) {
    // A last page of 0 sets no upper limit. Run is a copy, so the caller's range is kept.
    Run.FirstPage = 1;
    Run.LastPage = 0;
    return Run;
}

// The U-value report's options of the settings: the watermarks, shading, total thickness and
// the logo's picture and place; the sections stay as the last report left them.
UvalueReportOptions uvalueReportSettings() {
    // Starts from the last report's options, which keeps its sections; the settings then overwrite
    // what may have changed since.
    UvalueReportOptions options = gUvalueReport.Options;
    options.PrintUvalueWatermark = gShell.PrintUvalueWatermark;
    options.PrintSAPWatermark = gPrint.PrintSAPWatermark;
    options.PrintUvalueTableRowShading = gShell.PrintUvalueTableRowShading;
    options.PrintUvalueConstructionTotalThickness = gShell.PrintUvalueConstructionTotalThickness;
    options.AssociationLogoFileName = gShell.TIMSAFileName;
    options.mmAssociationLogoTop = gShell.mmTIMSATop;
    options.mmAssociationLogoLeft = gShell.mmTIMSALeft;
    options.mmAssociationLogoWidth = gShell.mmTIMSAWidth;
    // Both flags are switched off so that a value left in the stored options by an earlier run
    // does not reach this one.
    options.AutomationUvaluePrint = false;
    options.PrintingMultiUvaluePDF = false;
    return options;
}

// The U-value "Sections To Print" set up from the settings.
UvalueSectionsRequest uvalueSectionsRequest() {
    UvalueSectionsRequest request;
    SectionsToPrintPreparation& p = request.Preparation;
    p.PrintBridgeDetailsCBChecked = gShell.PrintBridgeDetailsCBChecked;
    p.PrintAssociationLogo = gShell.DefualtToPrintTIMSALogo;
    p.PrintWatermarkText = gShell.PrintUvalueWatermarkTextBool;
    p.WatermarkText = gShell.PrintUvalueWatermarkText;
    // The dialog edits the angle and size as text, so the numbers are converted here.
    p.WatermarkTextAngle = QString::number(gShell.PrintUvalueWatermarkTextAngle);
    p.WatermarkTextSize = QString::number(gShell.PrintUvalueWatermarkTextSize);
    request.Base = uvalueReportSettings();
    return request;
}

// The answer of the U-value sections dialog taken over; false on Cancel.
bool takeUvalueSections(const UvalueSectionsAnswer& Answer) {
    if (!Answer.Ok)
        return false;
    // Empty when the box was not shown, for instance for a printed construction with a variable
    // layer. The saved setting then stays as it was.
    if (Answer.BridgeDetails)
        gShell.PrintBridgeDetailsCBChecked = *Answer.BridgeDetails;
    gUvalueReport.Options = Answer.Options;
    return true;
}

// Releases the reports' working lists (the U-value report's page lists, the SAP report's
// continuation lists) when the command ends, however it ends.
class ReportLayoutRelease {
public:
    // Meant as a local variable: made once the sections are accepted, it covers every later
    // return, such as a cancelled preview.
    ReportLayoutRelease() = default;
    ~ReportLayoutRelease() {
        gUvalueReport.clearLayout();
        gSapReport.clearContinuation();
    }
    // A copy would release the lists a second time when it ended, perhaps while a report still
    // uses them.
    ReportLayoutRelease(const ReportLayoutRelease&) = delete;
    ReportLayoutRelease& operator=(const ReportLayoutRelease&) = delete;
};

// The hourglass while a command works, back however it ends.
class BusyCursor {
public:
    // Override cursors are stacked, so each one set needs exactly one restore. Tying the pair to
    // this object's life keeps that true on early returns.
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

} // namespace

// ---- Services and the printer ----

PrintCommandServices& TCalvixMainForm::PrintServices() const {
    // Services given to the window take precedence, which lets tests replace the dialogs;
    // otherwise the shared defaults are used.
    return m_printServices ? *m_printServices : DefaultPrintCommandServices();
}

PrintCommandsState& TCalvixMainForm::PrintCommands() {
    // The window becomes the parent and deletes the object, so the pointer is not deleted
    // elsewhere.
    if (!m_printState)
        m_printState = new PrintCommandsState(this);
    return *m_printState;
}

QPrinter& TCalvixMainForm::Printer() {
    return PrintCommands().printer();
}

// Asks for the pages, then prints them. Callers run the preview first, as the page count read here
// comes from the report state unless the run fixes it.
bool TCalvixMainForm::PrintRunOnPrinter(ReportRun Run) {
    QPrinter& printer = Printer();
    // A fixed count goes first. Without one, a stored count of -1 becomes 1, so the dialog gets a
    // range it can show.
    const int count =
        std::max(1, Run.FixedPageCount > 0 ? Run.FixedPageCount : gSapReport.PrintPageCount);
    if (!PrintServices().RunPrintDialog(printer, count))
        return false;
    printer.setDocName(
        QStringLiteral("%1 %2").arg(ProductTitle(), QFileInfo(projectFileName()).fileName()));
    // Has to follow the dialog, as it reads the resolution and page range of the printer chosen
    // there. The results go into the local copy of the run.
    const PrintPageRange range = InitParameters(printer, count);
    Run.FirstPage = range.First;
    Run.LastPage = range.Last;
    return tellOutcome(PrintServices().PrintReport(printer, Run, projectFileName()));
}

bool TCalvixMainForm::WriteRunToPdf(const QString& FileName, const ReportRun& Run) {
    return tellOutcome(PrintServices().WritePdf(FileName, allPages(Run), projectFileName()));
}

void TCalvixMainForm::FilePrinterSetupClick() {
    PrintServices().RunPrinterSetup(Printer());
}

void TCalvixMainForm::FileFontClick() {
    if (!GlobalPrintFont)
        return;
    // The dialog works on a copy, so the report font changes after OK alone.
    QFont font = *GlobalPrintFont;
    if (PrintServices().RunFontDialog(font))
        *GlobalPrintFont = font;
}

void TCalvixMainForm::UvalueFontClick() {
    FileFontClick();
}

// ---- The compliance-check preview ----

void TCalvixMainForm::ShowPreviewForm(PreviewSender Sender) {
    if (gCore.GlobalRunningAsMode == RunningAsModes::id_RavelinSAP)
        return;
    const BusyCursor busy;
    PrintCommandsState& state = PrintCommands();
    // The pointer turns null by itself when the form is deleted, so a form destroyed elsewhere is
    // made again here even though the flag still says it exists.
    if (!CheckPreviewFormCreated || !state.CheckPreview) {
        state.CheckPreview = new TzCheckPreviewForm(this);
        CheckPreviewFormCreated = true;
    }
    TzCheckPreviewForm& form = *state.CheckPreview;
    // The form is reused, so a construction left from an earlier preview is cleared before it
    // draws a SAP page.
    form.Construction = nullptr;
    form.setVerticalRange(CheckPreviewRange(gShell.BigPreviewForm));
    TSAP_V98_Dwelling* dwelling = SelectedSAPDwelling(0);
    // No later dwelling means the SAP 9.70 layout. Otherwise the SAP 2012 test decides, as that
    // kind is a special case of the other.
    const PreviewLayout layout =
        !dwelling
            ? PreviewLayout::Sap970
            : (dwelling->asSap2012Dwelling() ? PreviewLayout::Sap2012 : PreviewLayout::Sap2005);
    const bool scotland = dwelling && dwelling->Country == Countries::id_Scotland;
    form.ProductToDisplay = dwelling ? KivoProducts::id_CalvixSAPV98 : KivoProducts::id_SAP;
    const QStringList tabs = CheckPreviewTabs(layout, scotland);
    QStringList shown;
    for (int t = 0; t < form.TabSet->count(); ++t)
        shown << form.TabSet->tabText(t);
    // The tabs are rebuilt when their texts differ. Leaving equal tabs alone keeps the current
    // tab, which the choice below starts from.
    if (shown != tabs)
        form.setTabs(tabs);
    const int tab =
        SelectedCheckPreviewTab(CheckPreviewOpeningTab(layout, Sender, scotland),
                                static_cast<int>(tabs.size()), form.TabSet->currentIndex());

    // A window without a screen falls back to the primary one, and then to a fixed area, so the
    // placement has a rectangle to work with.
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    const CheckPreviewPlacement place =
        PlaceCheckPreview(available, frameGeometry().width(), gShell.PreviewFormAtTopLeft);
    move(place.MainWindow);
    form.setGeometry(place.Preview);
    form.showNormal();
    // The tab bar signals a change when the index really changes. If the wanted tab is already
    // current, the page has to be redrawn by hand or it would show the earlier dwelling.
    if (tab != form.TabSet->currentIndex())
        form.TabSet->setCurrentIndex(tab); // draws the tab's group
    else
        form.redraw();
}

TzCheckPreviewForm* TCalvixMainForm::CheckPreviewForm() const {
    return m_printState ? m_printState->CheckPreview.data() : nullptr;
}

void TCalvixMainForm::FreeCheckPreviewForm() {
    // Deleting the form also clears the guarded pointer, so the next preview makes a new one.
    if (m_printState && m_printState->CheckPreview)
        delete m_printState->CheckPreview.data();
    CheckPreviewFormCreated = false;
}

// ---- The SAP report ----

void TCalvixMainForm::FileSAPPrintClick() {
    RunSapReport(SapReportOutput::Print);
}

void TCalvixMainForm::CreateSAPPDFClick() {
    RunSapReport(SapReportOutput::Pdf);
}

// The callbacks are the printer set-up, the options and the font, in the order the dialog's
// structure holds them. They refer to this window, so it must outlive the dialog.
SectionsToPrintCommands TCalvixMainForm::SectionsDialogCommands() {
    return {[this] { FilePrinterSetupClick(); }, [this] { OptionsClick(); },
            [this] { FileFontClick(); }};
}

// Runs the SAP report from the choice of sections through the preview to the printer or file. Each
// question can end the command. The stored sections change once the first dialog is accepted,
// before the preview.
void TCalvixMainForm::RunSapReport(SapReportOutput Output) {
    const bool pdf = Output == SapReportOutput::Pdf;
    // The question is asked for a PDF alone, and before anything is selected or drawn.
    const bool openWhenReady = pdf && askOpenWhenReady();
    TBuilding* building = nullptr;
    {
        // The guard covers just the lookup, so a selection without a building ends the command
        // quietly while later messages still appear.
        const SuppressMessagesGuard quiet;
        building = SelectedBuilding();
    }
    if (!building)
        return;
    SectionsToPrint chosen = gSapReport.Sections;
    const SapSectionsSetup setup =
        SetUpSapSections(gSapReport.Sections, SapSectionsCaseOf(building), Output);
    if (!PrintServices().RunSapSections(setup, SectionsDialogCommands(), chosen))
        return;
    // Stored before the preview, so the ticks are remembered even if the preview is then
    // cancelled.
    gSapReport.Sections = chosen;
    const ReportLayoutRelease release;

    TSAP_V98_Dwelling* dwelling = building->asSap2005Dwelling();
    // A building that is no later dwelling counts as version 970. Versions below 980 are drawn as
    // the older product: 970 takes the first kind, 981 the second.
    const int version = dwelling ? dwelling->getSAPVersion() : 970;
    ReportRun run =
        projectRun(version < 980 ? KivoProducts::id_SAP : KivoProducts::id_CalvixSAPV98);
    if (dwelling) {
        LoadXMLRelatedPartyDisclosure();
        // A false result stops the report before the preview. The related-party list is loaded
        // just before this check.
        if (!CheckEPCProjectInformation(dwelling, false, false))
            return;
        // The certificate's figures, when a section that prints them is chosen.
        const bool certificate = chosen.checked(SectionBox::EnergyRatingNoticeCB);
        const bool codeForSustainableHomes =
            !pdf && chosen.checked(SectionBox::CodeForSustainableHomesCB);
        if (certificate || codeForSustainableHomes) {
            // Version 981 takes the older filler and 991 the newer one. From 992 on, neither is
            // called.
            if (version < 990)
                FillEPCDataV98(*dwelling);
            else if (version < 992)
                FillEPCData(*building->asSap2012Dwelling(), false);
        }
    }
    // Clears the count of the previous report, so it cannot be mistaken for this one's.
    gSapReport.PrintPageCount = -1;
    if (!PrintServices().RunPreview(run))
        return;
    if (!pdf) {
        PrintRunOnPrinter(run);
        return;
    }
    QString name = ReportPdfFileName(projectFileName(), building->BuildingDescription);
    if (!AskPDFFileName(name))
        return;
    // A failed or aborted run has already been told, so neither the file nor its folder is opened.
    if (!WriteRunToPdf(name, run))
        return;
    if (openWhenReady)
        OpenFileWithDesktop(name);
    // The folder is opened whatever was answered to the question, which concerns the file alone.
    openFolderOf(name);
}

// ---- The U-value report ----

void TCalvixMainForm::FileUvaluePrintClick() {
    RunUvalueReport(SapReportOutput::Print);
}

void TCalvixMainForm::FileCreatePDFClick() {
    RunUvalueReport(SapReportOutput::Pdf);
}

// Unlike the SAP report, a PDF asks for its file name before the sections, so cancelling the name
// leaves the stored options unchanged. The preview still comes before anything is printed or
// written.
void TCalvixMainForm::RunUvalueReport(SapReportOutput Output) {
    TConstruction* construction = SelectedConstruction();
    if (!construction)
        return;
    const bool pdf = Output == SapReportOutput::Pdf;
    // A missing check box counts as unticked, so the command also works when that part of the
    // window has not been made.
    const bool condensation = CondensationRiskCB && CondensationRiskCB->isChecked();
    // A true result ends the command before any question is asked.
    if (CheckZeroVapourResistance(*construction, condensation))
        return;
    bool openWhenReady = false;
    QString name;
    if (pdf) {
        openWhenReady = askOpenWhenReady();
        name = ReportPdfFileName(projectFileName(), construction->ConstructionName);
        if (!AskPDFFileName(name))
            return;
    }
    UvalueSectionsRequest request = uvalueSectionsRequest();
    request.Preparation.CondensationRisk = condensation;
    // These facts about the construction tell the dialog which boxes apply; the variable layer
    // matters when printing.
    request.Preparation.Bridged = construction->isConstructionBridged(true);
    request.Preparation.Tapered = construction->ConstructionIsTapered();
    request.Printing = !pdf;
    request.VariableLayer = construction->VarLayer != nullptr;
    if (!takeUvalueSections(PrintServices().RunUvalueSections(request)))
        return;
    const ReportLayoutRelease release;
    ReportRun run = projectRun(KivoProducts::id_UvaluePro2003);
    run.Construction = construction;
    run.CondensationRisk = condensation;
    gSapReport.PrintPageCount = -1;
    if (!PrintServices().RunPreview(run))
        return;
    if (!pdf) {
        PrintRunOnPrinter(run);
        return;
    }
    // The order of the test matters: the file is written first, whatever the answer was, and
    // opened if both hold.
    if (WriteRunToPdf(name, run) && openWhenReady)
        OpenFileWithDesktop(name);
}

// ---- Batch PDFs ----

void TCalvixMainForm::PrintallUvaluecalculationsinthisProject1Click() {
    UvalueSectionsRequest request = uvalueSectionsRequest();
    // One dialog serves all constructions, so these values are fixed instead of being read from a
    // single one. Bridged is set so that the bridge details can be chosen for those that have
    // them.
    request.Preparation.CondensationRisk = false;
    request.Preparation.Bridged = true;
    request.Preparation.Tapered = false;
    if (!takeUvalueSections(PrintServices().RunUvalueSections(request)))
        return;
    const ReportLayoutRelease release;
    const QString folder = PdfOutputFolder(projectFileName(), gCore.GlobalUserDataFolder);
    QString last;
    // The row count is taken once; the loop changes the selection, not the rows.
    const int rows = static_cast<int>(ProjectTreeItems->Texts().size());
    for (int row = 0; row < rows; ++row) {
        // The lookup below works from the selection, so each row is selected first. Rows without a
        // construction are passed over. The selection is not put back afterwards.
        ProjectTreeSelected->SelectAbsolute(row);
        TConstruction* construction = SelectedConstruction();
        if (!construction)
            continue;
        // The proposed name carries the project's path, so it is cut to the file name before the
        // folder is added. "/jobs/Mill.prj" with "Roof" gives "Mill - Roof.PDF" in the output
        // folder. Constructions of the same name share one file name.
        const QString name = InFolder(
            folder, QFileInfo(ReportPdfFileName(projectFileName(), construction->ConstructionName))
                        .fileName());
        ReportRun run = allPages(projectRun(KivoProducts::id_UvaluePro2003));
        run.Construction = construction;
        const bool written = tellOutcome(PrintServices().WriteBatchPdf(name, run));
        // The page lists are cleared after every construction, before the result is tested, so
        // none of them reach the next report.
        gUvalueReport.clearLayout();
        // One failure ends the batch. Files already written stay, but the closing message and the
        // folder are left out.
        if (!written)
            return;
        last = name;
    }
    if (gShell.OpenDestinationFolderAfterPrintToPDF && !last.isEmpty())
        openFolderOf(last);
    ShowInformation(AllDone);
}

void TCalvixMainForm::PrintselectedSAPcalculationstoPDF1Click() {
    SectionsToPrint chosen = gSapReport.Sections;
    if (!PrintServices().RunSapSections(SetUpBatchSapSections(gSapReport.Sections),
                                        SectionsDialogCommands(), chosen))
        return;
    gSapReport.Sections = chosen;
    const ReportLayoutRelease release;
    LoadXMLRelatedPartyDisclosure();
    // The rows are copied first because the loop below changes the selection it would otherwise be
    // reading.
    const QList<int> remembered = ProjectTreeSelected->SelectedAbsoluteIndices();
    ProjectTreeSelected->clearSelection();
    const QString folder = PdfOutputFolder(projectFileName(), gCore.GlobalUserDataFolder);
    QString last;
    bool stopped = false;
    for (const int row : remembered) {
        // A flag ends the loop instead of a return, so the selection is still put back after a
        // failure.
        if (stopped)
            break;
        ProjectTreeSelected->SelectAbsolute(row);
        TSAP_V99_Dwelling* dwelling = nullptr;
        {
            // A selected row may hold something other than a suitable dwelling; the guard keeps
            // the lookup quiet and the row is passed over.
            const SuppressMessagesGuard quiet;
            dwelling = SelectedV99Dwelling(0);
        }
        if (dwelling) {
            const QString name = InFolder(
                folder,
                QFileInfo(ReportPdfFileName(projectFileName(), dwelling->BuildingDescription))
                    .fileName());
            // The certificate's figures are filled for each dwelling, whichever sections are
            // ticked, unlike in the single report.
            if (dwelling->getSAPVersion() < 992)
                FillEPCData(*dwelling, false);
            {
                const SuppressMessagesGuard quiet;
                dwelling->NeedsRecalc = true;
            }
            // The run carries the kind and the project but no dwelling, so the row selected above
            // has to stay selected until the file is written.
            if (tellOutcome(PrintServices().WriteBatchPdf(
                    name, allPages(projectRun(KivoProducts::id_CalvixSAPV98)))))
                last = name;
            else
                stopped = true;
        }
        ProjectTreeSelected->clearSelection();
    }
    // Each row is added to the selection. Replacing it each time would leave just the last of the
    // remembered rows selected.
    for (const int row : remembered)
        ProjectTreeSelected->select(ProjectTreeItems->IndexOfAbsolute(row),
                                    QItemSelectionModel::Select);
    if (stopped)
        return;
    if (gShell.OpenDestinationFolderAfterPrintToPDF && !last.isEmpty())
        openFolderOf(last);
    ShowInformation(AllDone);
}

// ---- Multiple dwellings and psi values ----

void TCalvixMainForm::PrintMultipleDwellingsSBClick() {
    // The report covers the whole project, so nothing has to be selected. The preview's print
    // answer leads straight to the print dialog.
    const ReportRun run = projectRun(KivoProducts::id_CalvixMultiDwelling);
    gSapReport.PrintPageCount = -1;
    if (PrintServices().RunPreview(run))
        PrintRunOnPrinter(run);
}

void TCalvixMainForm::CreatePDF1Click() {
    const ReportRun run = projectRun(KivoProducts::id_CalvixMultiDwelling);
    gSapReport.PrintPageCount = -1;
    // Here the preview comes first, so a cancel spares the person both the opening question and
    // the file name.
    if (!PrintServices().RunPreview(run))
        return;
    const bool openWhenReady = askOpenWhenReady();
    QString name = InFolder(PdfOutputFolder(projectFileName(), gCore.GlobalUserDataFolder),
                            MultipleDwellingPdfFileName(GlobalProject().ProjectDescription));
    if (!AskPDFFileName(name))
        return;
    if (WriteRunToPdf(name, run) && openWhenReady)
        OpenFileWithDesktop(name);
}

void TCalvixMainForm::PrintPsiValueBTClick() {
    ReportRun run = projectRun(KivoProducts::id_PsiValue);
    // The fixed count goes before the stored one when the print dialog is prepared, so its range
    // is 1 to 1.
    run.FixedPageCount = 1;
    gSapReport.PrintPageCount = 1;
    if (PrintServices().RunPreview(run))
        PrintRunOnPrinter(run);
}

// Prints a picture of the whole window instead of a drawn report, so there is no preview or
// progress, and the dialog is offered one page.
void TCalvixMainForm::MenuItem70Click() {
    QPrinter& printer = Printer();
    if (!PrintServices().RunPrintDialog(printer, 1))
        return;
    if (!PrintServices().PrintWidgetImage(*this, printer))
        ShowError(QStringLiteral("The printer could not be started."));
}

void TCalvixMainForm::UvalueDatabaseReporting1Click() {
    // The setting is changed for the length of the dialog and then put back. A return added
    // between these lines would leave it switched on.
    const bool kept = gShell.ShowGenericProductDataForAllRegions;
    gShell.ShowGenericProductDataForAllRegions = true;
    PrintServices().RunUvalueProductsReport();
    gShell.ShowGenericProductDataForAllRegions = kept;
}

// ---- The multi-U-value panel's PDF ----

QString TCalvixMainForm::MultiUvaluePdfPath() const {
    // The labels are found by their object names, so renaming them in the panel breaks the lookup.
    // A missing label or an empty file name gives an empty path, which the open and print buttons
    // take as nothing to do.
    const auto* folder = findChild<QLabel*>(QStringLiteral("PDFFolderNameST"));
    const auto* file = findChild<QLabel*>(QStringLiteral("PDFFileNameST"));
    if (!folder || !file || file->text().isEmpty())
        return {};
    return InFolder(folder->text(), file->text());
}

void TCalvixMainForm::OpenPDFBTClick() {
    const QString path = MultiUvaluePdfPath();
    if (!path.isEmpty())
        OpenFileWithDesktop(path);
}

void TCalvixMainForm::OpenPDFFolderBTClick() {
    if (const auto* folder = findChild<QLabel*>(QStringLiteral("PDFFolderNameST"));
        folder && !folder->text().isEmpty())
        OpenFileWithDesktop(folder->text());
}

void TCalvixMainForm::PrintPDFBTClick() {
    const QString path = MultiUvaluePdfPath();
    if (path.isEmpty())
        return;
    // The default printer, as the desktop's print of a file uses it.
    QPrinter& printer = Printer();
    // No print dialog is shown, so the file prints with the settings the window's printer holds at
    // that moment.
    const QString failure = PrintServices().PrintPdfFile(path, printer);
    if (!failure.isEmpty())
        ShowError(failure);
}

void TCalvixMainForm::EmailPDFBTClick() {
    // The form edits a copy, so a cancel keeps the details of the last e-mail.
    ContactDetails details = PrintCommands().LastContact;
    if (!PrintServices().RunContactDetails(details))
        return;
    // Stored before the hand-over, so the text is offered again even if the mail program could not
    // take it.
    PrintCommands().LastContact = details;
    const MailHandOverResult result =
        HandMailToProgram(details, MultiUvaluePdfPath(), InstalledMailProgram());
    if (result.Handed)
        ShowInformation(result.Message);
    else
        ShowError(result.Message);
}
