/*
 * Looks up the selected dwelling, runs the dialog on it as a local object and passes the modal
 * result back, so the dialog is already gone when the caller gets its answer.
 */
#include "sapui/worksheet2012/OpenWorksheetDialog.h"

#include "corewidgets/dialogs/ModalRunner.h"
#include "sapmodel/project/ProjectFinders.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "sapui/worksheet2012/TSAP_V99_EditWorksheetValuesDlg.h"

#include <QTabWidget>

int RunSap2012WorksheetDialog(
    QWidget* Parent, int Page, const std::function<void()>& UpdateDisplay,
    const std::function<void(TSAP_V99_EditWorksheetValuesDlg&)>& Prepare) {
    TSAP_V99_Dwelling* dwelling = SelectedV99Dwelling(0);
    if (!dwelling)
        return -1;
    TSAP_V99_EditWorksheetValuesDlg dialog(*dwelling, Parent);
    dialog.TabbedNotebook->setCurrentIndex(Page);
    dialog.SetUpdateDisplay(UpdateDisplay);
    // Runs after the page and the display callback are set, so Prepare can still override either
    // of them.
    if (Prepare)
        Prepare(dialog);
    const int result = RunModal(dialog);
    if (result == QDialog::Accepted) {
        GlobalProject().SetDirtyBit(true);
        if (UpdateDisplay)
            UpdateDisplay();
    }
    return result;
}
