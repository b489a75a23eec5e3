/*
 * Gates closing: done asks canClose where checks apply, then runs closing before QDialog::done
 * hides the dialog.
 */
#include "corewidgets/dialogs/CalvixDialog.h"

void CalvixDialog::done(int result) {
    const bool checked = result != QDialog::Rejected || m_checksOnCancel;
    if (checked && !canClose(result))
        return;
    closing(result);
    QDialog::done(result);
}

bool CalvixDialog::canClose(int) {
    return true;
}

void CalvixDialog::closing(int) {}
