#pragma once

#include <functional>

class QWidget;
class TSAP_V99_EditWorksheetValuesDlg;

// The SAP 2009/2012 worksheet dialog opened for the dwelling selected in the project tree: the
// dwelling is looked up once (SelectedV99Dwelling, kind 0, with its error message when the
// selection is of another kind) and handed to the dialog for its life. The dialog starts on tab
// Page; Prepare (when given) runs before it is shown (SetEditElement ...). UpdateDisplay is the
// recalculation and results panel, run by Apply with messages suppressed and after OK, which also
// marks the project changed. The modal result; -1 when no SAP 2009/2012 dwelling is selected.
int RunSap2012WorksheetDialog(
    QWidget* Parent, int Page, const std::function<void()>& UpdateDisplay,
    const std::function<void(TSAP_V99_EditWorksheetValuesDlg&)>& Prepare = {});
