#pragma once

#include "core/seams/UserInteraction.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

struct ProjectInfoRequest;
struct ProjectInfoValues;
struct Sap970WorksheetRequest;
class TCalvixMainForm;
class TDwelling;
class TSAP_V98_Dwelling;
class TSAP_V99_Dwelling;

// The file choosers, readers and dialogs of other libraries that the main window's file, insert
// and import commands use. The program's are these defaults; tests derive and replace them (a
// scripted chooser, fake readers).
class ProjectCommandServices {
public:
    virtual ~ProjectCommandServices() = default;
    // The files chosen, none when cancelled; Multiple lets an open chooser take several. The
    // program's: the person's file chooser (QFileDialog; nothing in the automation mode).
    virtual QStringList ChooseFiles(const FileChoiceRequest& Request, bool Multiple);
    // Reads a SAP XML file into the dwelling (epc/import/SapXmlImport.h); the reader's message,
    // empty when there is none.
    virtual QString ImportSapXml(const QString& FileName, TSAP_V99_Dwelling& Dwelling);
    // Reads a Larkway dwelling file into the dwelling; 0 when it was read.
    virtual int ImportLarkway(const QString& FileName, TSAP_V99_Dwelling& Dwelling);
    // The short-fall wizard ("Short Fall SAP") filled from the dwelling and shown modally; on OK
    // its values go back into the dwelling. True on OK.
    virtual bool RunShortFallWizard(TSAP_V98_Dwelling& Dwelling);
    // "Project Information & Options" made for the request, shown modally and read back into
    // Answer on OK (app/commands/ProjectInfoDialog.h). True on OK.
    virtual bool RunProjectInformation(const ProjectInfoRequest& Request,
                                       ProjectInfoValues& Answer);
    // The assessor accreditation dialog, modal; it stores its own settings.
    virtual void RunAccreditationDetails();
    // The SAP 9.70 worksheet dialog made for the dwelling as the request asks
    // (app/commands/sap/Sap970Worksheet.h), shown modally; its modal result (none when no dialog
    // was shown).
    virtual std::optional<int> RunSap970Worksheet(TDwelling& Dwelling,
                                                  const Sap970WorksheetRequest& Request);
};
// The program's services.
ProjectCommandServices& DefaultProjectCommandServices();

// Commands of the main window that other parts of the program carry out (the worksheet editor,
// a new construction from a template). A file or insert command that ends in one of them runs
// its hook, which does nothing (but log) until the command is in the program.
enum class MainWindowCommand {
    WorksheetEditor,    // the SAP worksheet editor
    UvalueFromTemplate, // a new U-value calculation from the template boxes' choice
};
using MainWindowCommandHook = std::function<void(TCalvixMainForm&)>;
// Registers the hook; an empty one removes it. The program-wide reset removes them all.
void SetMainWindowCommandHook(MainWindowCommand Command, MainWindowCommandHook Hook);
void RunMainWindowCommand(TCalvixMainForm& Window, MainWindowCommand Command);
