#pragma once

#include <QDialog>

// Base of every modal dialog of the data-entry windows. Every way out (OK,
// Cancel, Esc, the close box, done(), accept(), reject()) passes done(), which
// asks canClose() first: the dialog's close checks run for every result but
// Rejected (Cancel, Esc and the close box), and for Rejected too when
// setChecksOnCancel(true). A refusal keeps the dialog open with every value as
// entered. A dialog with a larger form derives from TfrmKivoBase<CalvixDialog>
// (uvalueui/TfrmKivoBase.h).
class CalvixDialog : public QDialog {
public:
    explicit CalvixDialog(QWidget* parent = nullptr) : QDialog(parent) {}

    void done(int result) final;

    // Whether the close checks also run when the dialog is left with Cancel.
    void setChecksOnCancel(bool on) { m_checksOnCancel = on; }
    bool checksOnCancel() const { return m_checksOnCancel; }

protected:
    // The dialog's close checks for the given result: true lets it close. The
    // default has no checks.
    virtual bool canClose(int result);
    // Runs once the dialog may close, before it hides: a dialog writes its
    // values back here unless result is Rejected.
    virtual void closing(int result);

private:
    bool m_checksOnCancel = false;
};
