#pragma once

#include "app/commands/print/SapSectionsSetup.h"
#include "printing/sapreport/ReportRunner.h"
#include "printing/uvaluereport/UvalueReportOptions.h"
#include "printing/widgets/TSectionsToPrintDlg.h"
#include "uvalueui/report/TUSectionsToPrintDlg.h"

#include <QString>
#include <functional>
#include <optional>

class QFont;
class QPrinter;
class QWidget;
class TSAP_V99_Dwelling;
struct ContactDetails;

// What the U-value print commands set up in the U-value "Sections To Print" before showing it.
struct UvalueSectionsRequest {
    SectionsToPrintPreparation Preparation;
    // The report's settings and caller's state, which the answer's options keep.
    UvalueReportOptions Base;
    // Printing (not a PDF): "Bridge details" hidden for a construction with a variable layer,
    // "Tapered insulation" ticked whenever it is enabled.
    bool Printing = false;
    bool VariableLayer = false;
};
// The dialog's answer: OK, the report's sections and options, and the "Bridge details" choice
// when the box was shown.
struct UvalueSectionsAnswer {
    bool Ok = false;
    UvalueReportOptions Options;
    std::optional<bool> BridgeDetails;
};

// The dialogs and outputs of the print, preview and PDF commands. The program's are these
// defaults (the printing library's dialogs, the print progress, the desktop's printer); tests
// derive and replace them (scripted answers, reports written to PDF files).
class PrintCommandServices {
public:
    virtual ~PrintCommandServices() = default;
    // The SAP "Sections To Print" set up as given, modal; on OK the boxes into Chosen.
    virtual bool RunSapSections(const SapSectionsSetup& Setup,
                                const SectionsToPrintCommands& Commands, SectionsToPrint& Chosen);
    // The U-value "Sections To Print" (the program's one dialog), prepared and shown modally.
    virtual UvalueSectionsAnswer RunUvalueSections(const UvalueSectionsRequest& Request);
    // The print preview of the run, modal, made for this use; true when it ended with print.
    virtual bool RunPreview(const ReportRun& Run);
    // The print dialog on the printer, prepared for PageCount pages (InitPrintDialog); true on
    // OK, the printer then holds the choices.
    virtual bool RunPrintDialog(QPrinter& Printer, int PageCount);
    // The printer set-up dialog on the printer.
    virtual void RunPrinterSetup(QPrinter& Printer);
    // The font dialog starting with Font; on OK the chosen font into Font.
    virtual bool RunFontDialog(QFont& Font);
    // The run on the printer or into a PDF file, with the print progress dialog captioned with
    // the product title and showing FileLabel's name.
    virtual ReportRunResult PrintReport(QPrinter& Printer, const ReportRun& Run,
                                        const QString& FileLabel);
    virtual ReportRunResult WritePdf(const QString& FileName, const ReportRun& Run,
                                     const QString& FileLabel);
    // A batch command's PDF, without progress dialog.
    virtual ReportRunResult WriteBatchPdf(const QString& FileName, const ReportRun& Run);
    // "Solar Panels & Wind Turbines" on the dwelling, modal; its Apply refreshes through
    // Refresh. True on OK.
    virtual bool RunPaybackDetails(TSAP_V99_Dwelling& Dwelling,
                                   const std::function<void()>& Refresh);
    // "Contact Details", modal; on OK the values into Details.
    virtual bool RunContactDetails(ContactDetails& Details);
    // The widget's image printed on one page of the printer; false when the printer would not
    // start.
    virtual bool PrintWidgetImage(QWidget& Widget, QPrinter& Printer);
    // The pages of a PDF file printed on the printer; the reason when it could not be.
    virtual QString PrintPdfFile(const QString& FileName, QPrinter& Printer);
    // The U-value products report dialog with no construction, "My categories" chosen; false
    // when the program has none.
    virtual bool RunUvalueProductsReport();
};
// The program's services.
PrintCommandServices& DefaultPrintCommandServices();
