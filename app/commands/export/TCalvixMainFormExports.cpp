// The main window's export commands: spreadsheets as .xlsx workbooks, the checklist as RTF, the
// SAP value or DER to the clipboard.
#include "app/TCalvixMainForm.h"
#include "app/commands/export/ChecklistRtf.h"
#include "app/commands/export/CondensationSheets.h"
#include "app/commands/export/InstallationsSheet.h"
#include "app/commands/export/SapSummarySheet.h"
#include "app/commands/print/ReportPdfNames.h"
#include "app/mainwindow/OtherPanelContents.h"
#include "core/CoreGlobals.h"
#include "core/files/FileOpener.h"
#include "core/seams/UserInteraction.h"
#include "core/seams/XlsxSpreadsheetSink.h"
#include "core/text/NumberFormat.h"
#include "epc/content/EpcData.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sapmodel/project/ProjectFinders.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>

namespace {

// The spreadsheet question, then the workbook's name: the project's name with ".xlsx" proposed.
// Empty when the person declined or cancelled.
QString ChooseWorkbook() {
    MessageRequest question;
    question.kind = MessageKind::Information;
    question.text = QStringLiteral("This action will change the Excel spreadsheet you are working "
                                   "on. Are you sure you want to proceed?");
    question.buttons = MessageButtons::YesNo;
    question.defaultResult = MessageResult::No;
    // Any answer but Yes ends here with an empty name, which the callers take as the signal to
    // stop before they create a sink.
    if (ShowMessage(question) != MessageResult::Yes)
        return {};
    const QString project = GlobalProject().ProjectFileName;
    FileChoiceRequest request;
    request.mode = FileChoiceMode::Save;
    request.title = QStringLiteral("Save the workbook");
    request.filters = QStringLiteral("Excel workbook (*.xlsx)");
    request.startFolder = PdfOutputFolder(project, gCore.GlobalUserDataFolder);
    // The proposed name drops only the last extension: a project file House.v2.abc gives
    // House.v2.xlsx, and a project without a file name gives Calvix.xlsx.
    request.suggestedName =
        (project.isEmpty() ? QStringLiteral("Calvix") : QFileInfo(project).completeBaseName()) +
        QStringLiteral(".xlsx");
    QString file;
    if (!ChooseFile(request, file))
        return {};
    // The check ignores case and only ever appends: Report becomes Report.xlsx, Report.XLSX stays
    // as it is, and plan.xls becomes plan.xls.xlsx.
    if (!file.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive))
        file += QStringLiteral(".xlsx");
    return file;
}

// Writes the workbook and opens it with the desktop's program; a failure is shown.
void FinishWorkbook(XlsxSpreadsheetSink& Sink) {
    // The file name goes to the desktop only after finish() has succeeded, so a workbook that
    // could not be written is never opened.
    if (!Sink.finish()) {
        ShowError(Sink.errorString());
        return;
    }
    OpenFileWithDesktop(Sink.fileName());
}

} // namespace

// Exports the rows held for the selected water calculation. The selection is checked before
// ChooseWorkbook, so with nothing selected the person is asked neither the question nor the file
// name.
void TCalvixMainForm::SendAllInstallationsToExcellBTClick() {
    TWaterCalculation* calculation = SelectedWaterCalculation();
    if (!calculation)
        return;
    const QString file = ChooseWorkbook();
    if (file.isEmpty())
        return;
    XlsxSpreadsheetSink sink(file);
    WriteInstallationsSheet(sink, WaterPanelFor(*calculation).Rows);
    FinishWorkbook(sink);
}

// Puts the SAP value, or the DER when Der is set, on the clipboard as text. Without a dwelling, or
// without the sub-dwelling the DER is read from, the text stays empty and that empty text still
// replaces what the clipboard held.
void TCalvixMainForm::SapToClipboardClick(bool Der) {
    QString text;
    TSAP_V98_Dwelling* dwelling = SelectedSAPDwelling(0);
    if (dwelling) {
        // The guard lives to the end of this block, so it covers every value read below and is
        // gone before the clipboard is set.
        const SuppressMessagesGuard quiet;
        dwelling->NeedsRecalc = true;
        if (!Der) {
            TSAP_V99_Dwelling* v99 = dwelling->asSap2012Dwelling();
            // v99 is null for a dwelling that is not a SAP 2009/2012 one, and the older getter
            // then supplies the value; both are formatted with two decimals.
            text = FormatFixed(v99 ? v99->getV99SAPvalue() : dwelling->getV98SAPvalue(), 2);
        } else if (TBuilding* ratings = dwelling->subDwellingOfKind(2)) {
            // Both the sub-dwelling and its conversion can be null, and either leaves the text
            // empty.
            if (TSAP_V98_Dwelling* r = ratings->asSap2005Dwelling())
                text = r->getDCERAsStr();
        }
    }
    QApplication::clipboard()->setText(text);
}

// Exports the selected dwelling's checklist. Unlike the workbook commands it goes straight to the
// file dialog without a question first, and cancelling that dialog returns before anything is
// written or opened.
void TCalvixMainForm::ExportChecklisttoRTF1Click() {
    const QString project = GlobalProject().ProjectFileName;
    FileChoiceRequest request;
    request.mode = FileChoiceMode::Save;
    request.title = QStringLiteral("Export Checklist to RTF");
    request.filters = QStringLiteral("Rich Text File (*.RTF)");
    request.startFolder = PdfOutputFolder(project, gCore.GlobalUserDataFolder);
    request.suggestedName =
        (project.isEmpty() ? QStringLiteral("Checklist") : QFileInfo(project).completeBaseName()) +
        QStringLiteral(".RTF");
    QString file;
    if (!ChooseFile(request, file))
        return;
    if (TSAP_V98_Dwelling* dwelling = SelectedV98Dwelling(0)) {
        // The writer reports failure through a non-empty text, which is shown as it stands.
        if (const QString error = WriteChecklistRtf(file, ChecklistRtf(*dwelling));
            !error.isEmpty())
            ShowError(error);
    }
    if (AskConfirmation(QStringLiteral("Do you want to open the RTF file now?"),
                        MessageButtons::YesNo, MessageResult::Yes) == MessageResult::Yes)
        OpenFileWithDesktop(file);
}

void TCalvixMainForm::ExporttoExcel1Click() {
    const QString file = ChooseWorkbook();
    if (file.isEmpty())
        return;
    XlsxSpreadsheetSink sink(file);
    // The sheet writer calls this for each SAP 2009/2012 dwelling ahead of writing its column,
    // because the column reads the results of the worksheet run.
    WriteSapSummarySheet(sink, *GlobalProject().Buildings, [](TSAP_V99_Dwelling& Dwelling) {
        // Filling comes before the run and before the guard exists, so the guard suppresses
        // messages of the recalculation only.
        if (Dwelling.getSAPVersion() < 992)
            FillEPCData(Dwelling, false);
        const SuppressMessagesGuard quiet;
        Dwelling.NeedsRecalc = true;
        Dwelling.RecalcV99(false, false, false, false, false, false, 0);
    });
    FinishWorkbook(sink);
}

void TCalvixMainForm::ExportCondensationtoExcel1Click() {
    const QString file = ChooseWorkbook();
    if (file.isEmpty())
        return;
    XlsxSpreadsheetSink sink(file);
    // An error returns before FinishWorkbook, so the sink is not finished and no workbook is
    // opened.
    if (const QString error = WriteCondensationSheets(sink, GlobalProject()); !error.isEmpty()) {
        ShowError(error);
        return;
    }
    FinishWorkbook(sink);
}
