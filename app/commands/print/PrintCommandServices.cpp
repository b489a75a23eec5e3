/*
 * Shows the dialogs of the print, preview and PDF commands and starts their outputs, so that the
 * commands can run against replaced services. Most methods follow one pattern: fill a dialog from
 * the caller's data, run it modally, and hand the result back when it was accepted. Reports go
 * through the report runner, with a progress dialog except for batch PDFs. A widget's image and
 * the pages of an existing PDF are painted straight onto the printer. The printer belongs to the
 * caller, so what a dialog sets on it lasts beyond the call.
 */
#include "app/commands/print/PrintCommandServices.h"

#include "app/commands/print/PrintParameters.h"
#include "app/dialogs/TMultiCalcContactDetailsForm.h"
#include "app/startup/ProgramDialogs.h"
#include "core/Common.h"
#include "corewidgets/dialogs/ModalRunner.h"
#include "printing/widgets/TPrintAbort.h"
#include "printing/widgets/TzPreviewForm.h"
#include "sapui/tools/TSolarPanelPaybackDlg.h"

#include <QCheckBox>
#include <QFontDialog>
#include <QLoggingCategory>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPdfDocument>
#include <QPrintDialog>
#include <QPrinter>
#include <QWidget>

Q_DECLARE_LOGGING_CATEGORY(lcMainWindow)

bool PrintCommandServices::RunSapSections(const SapSectionsSetup& Setup,
                                          const SectionsToPrintCommands& Commands,
                                          SectionsToPrint& Chosen) {
    // The dialog is made anew for each call, so the ticks and captions have to be loaded before it
    // runs.
    TSectionsToPrintDlg dialog;
    dialog.loadFrom(Setup.Sections);
    dialog.box(SectionBox::PartLcheckCB)->setText(Setup.PartLcheckCaption);
    dialog.box(SectionBox::PartLComplianceCB)->setText(Setup.PartLComplianceCaption);
    dialog.setCommands(Commands);
    if (RunModal(dialog) != QDialog::Accepted)
        return false;
    // Chosen is written after OK alone; a cancel leaves the caller's boxes as they were.
    dialog.saveTo(Chosen);
    return true;
}

UvalueSectionsAnswer PrintCommandServices::RunUvalueSections(const UvalueSectionsRequest& Request) {
    // This dialog is shared and outlives the call, so its boxes carry state from one use to the
    // next. The preparation therefore comes first and the adjustments for printing after it.
    TUSectionsToPrintDlg& dialog = ProgramDialog<TUSectionsToPrintDlg>();
    dialog.prepare(Request.Preparation);
    if (Request.Printing) {
        if (Request.VariableLayer) {
            dialog.PrintBridgeDetailsCB->setVisible(false);
            dialog.PrintBridgeDetailsCB->setChecked(false);
        }
        // The enabled state is read after the preparation above, so a disabled box keeps the tick
        // the preparation gave it.
        if (dialog.TaperedInsulationCB->isEnabled())
            dialog.TaperedInsulationCB->setChecked(true);
    }
    UvalueSectionsAnswer answer;
    // The remaining fields are filled after a cancel too, so a caller has to look at Ok before
    // taking them over.
    answer.Ok = RunModal(dialog) == QDialog::Accepted;
    answer.BridgeDetails = dialog.bridgeDetailsForSetting();
    answer.Options = dialog.reportOptions(Request.Base);
    return answer;
}

bool PrintCommandServices::RunPreview(const ReportRun& Run) {
    TzPreviewForm preview;
    preview.ProductToDraw = Run.Kind;
    preview.Construction = Run.Construction;
    preview.Project = Run.Project;
    preview.CondensationRisk = Run.CondensationRisk;
    return RunModal(preview) == QDialog::Accepted;
}

bool PrintCommandServices::RunPrintDialog(QPrinter& Printer, int PageCount) {
    // The dialog works on the caller's printer itself, so the choices are there for the print that
    // follows and for the next dialog.
    QPrintDialog dialog(&Printer);
    InitPrintDialog(dialog, PageCount);
    return RunModal(dialog) == QDialog::Accepted;
}

void PrintCommandServices::RunPrinterSetup(QPrinter& Printer) {
    QPageSetupDialog dialog(&Printer);
    RunModal(dialog);
}

bool PrintCommandServices::RunFontDialog(QFont& Font) {
    QFontDialog dialog(Font);
    dialog.setObjectName(QStringLiteral("ReportFontDialog"));
    if (RunModal(dialog) != QDialog::Accepted)
        return false;
    // The caller's font is replaced after OK alone, so it can be passed in without a copy.
    Font = dialog.selectedFont();
    return true;
}

ReportRunResult PrintCommandServices::PrintReport(QPrinter& Printer, const ReportRun& Run,
                                                  const QString& FileLabel) {
    TPrintAbort progress;
    // The lambda refers to the caller's printer, so it must not be kept beyond this call. The
    // progress dialog likewise lives until the run returns.
    return RunReportWithProgress(
        progress, ProductTitle(), FileLabel, Run,
        [&Printer](const ReportRun& R) { return RunReportToPrinter(Printer, R); });
}

ReportRunResult PrintCommandServices::WritePdf(const QString& FileName, const ReportRun& Run,
                                               const QString& FileLabel) {
    TPrintAbort progress;
    return RunReportWithProgress(
        progress, ProductTitle(), FileLabel, Run,
        [&FileName](const ReportRun& R) { return RunReportToPdf(FileName, R); });
}

ReportRunResult PrintCommandServices::WriteBatchPdf(const QString& FileName, const ReportRun& Run) {
    return RunReportToPdf(FileName, Run);
}

bool PrintCommandServices::RunPaybackDetails(TSAP_V99_Dwelling& Dwelling,
                                             const std::function<void()>& Refresh) {
    TSolarPanelPaybackDlg dialog(Dwelling);
    // Set before the dialog runs, as its Apply needs the callback while the dialog is still open.
    dialog.UpdateSolarPaybackDisplay = Refresh;
    return RunModal(dialog) == QDialog::Accepted;
}

bool PrintCommandServices::RunContactDetails(ContactDetails& Details) {
    TMultiCalcContactDetailsForm dialog;
    dialog.loadFrom(Details);
    if (RunModal(dialog) != QDialog::Accepted)
        return false;
    dialog.saveTo(Details);
    return true;
}

bool PrintCommandServices::PrintWidgetImage(QWidget& Widget, QPrinter& Printer) {
    const QPixmap image = Widget.grab();
    QPainter painter;
    if (!painter.begin(&Printer))
        return false;
    // The image as large as the page allows, its proportions kept.
    const QRect page = Printer.pageLayout().paintRectPixels(Printer.resolution());
    // The smaller of the two ratios decides. An image of 1200 by 800 on a page of 4800 by 6800
    // grows by 4, not 8.5, and becomes 4800 by 3200.
    const QSize size = image.size().scaled(page.size(), Qt::KeepAspectRatio);
    painter.drawPixmap(QRect(QPoint(0, 0), size), image);
    return painter.end();
}

QString PrintCommandServices::PrintPdfFile(const QString& FileName, QPrinter& Printer) {
    QPdfDocument document;
    if (document.load(FileName) != QPdfDocument::Error::None)
        return QStringLiteral("The PDF \"%1\" could not be read.").arg(FileName);
    QPainter painter;
    if (!painter.begin(&Printer))
        return QStringLiteral("The printer could not be started.");
    const QRect page = Printer.pageLayout().paintRectPixels(Printer.resolution());
    // The printer already stands on its first page after begin, so a new page is asked for from
    // the second on: a file of three pages asks twice.
    for (int p = 0; p < document.pageCount(); ++p) {
        if (p > 0 && !Printer.newPage()) {
            painter.end();
            return QStringLiteral("A new page could not be started.");
        }
        // The size in points serves for its proportions, and the scaling turns it into printer
        // pixels. A page of 595 by 842 on 4800 by 6800 becomes 4800 by 6792. Rendering at that
        // size saves a second scaling when the image is drawn.
        const QSize size =
            document.pagePointSize(p).toSize().scaled(page.size(), Qt::KeepAspectRatio);
        painter.drawImage(QRect(QPoint(0, 0), size), document.render(p, size));
    }
    painter.end();
    // An empty string means success; callers show any other text as the error.
    return {};
}

bool PrintCommandServices::RunUvalueProductsReport() {
    qCInfo(lcMainWindow) << "the U-value products report is not in the program yet";
    return false;
}

PrintCommandServices& DefaultPrintCommandServices() {
    // Made on the first call and kept until the program ends, so the reference can be held. Every
    // window without services of its own shares this object.
    static PrintCommandServices services;
    return services;
}
