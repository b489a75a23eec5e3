/*
 * Runs the SAP 9.70 worksheet dialog modally for a dwelling, opening it at the requested page and
 * element and carrying the U-value folder in and out.
 */
#include "app/commands/sap/Sap970Worksheet.h"

#include "app/commands/CommandServices.h"
#include "app/settings/ShellGlobals.h"
#include "corewidgets/dialogs/ModalRunner.h"
#include "sapui/worksheet970/TEditWorksheetValuesDlg.h"

#include <QApplication>
#include <QTabWidget>

std::optional<int>
ProjectCommandServices::RunSap970Worksheet(TDwelling& Dwelling,
                                           const Sap970WorksheetRequest& Request) {
    TEditWorksheetValuesDlg dialog(Dwelling, QApplication::activeWindow());
    dialog.TabbedNotebook->setCurrentIndex(Request.Page);
    // The element editors start from the U-value file folder of the settings and leave it as
    // they end.
    dialog.UvalueFilePath = gShell.UvalueFilePath;
    if (Request.UpdateDisplay)
        dialog.SetUpdateDisplay(Request.UpdateDisplay);
    // Tag 0 stands for no element, and the test also keeps a negative tag from turning into a
    // large unsigned value.
    if (Request.EditElementTag > 0)
        dialog.SetEditElement(static_cast<unsigned>(Request.EditElementTag),
                              Request.EditElementUvalue);
    const int result = RunModal(dialog);
    // Taken back whatever the dialog's result, so a folder changed before a cancel is kept too.
    gShell.UvalueFilePath = dialog.UvalueFilePath;
    return result;
}
