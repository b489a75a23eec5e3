/*
 * Builds the named Qt controls and the OK/Cancel row that the dialogs are put together from. The
 * object names are part of the contract: the close checks in MaterialEditorRules.cpp give the
 * control to focus by the same strings. A control made here without a parent stays the caller's
 * until a layout or parent widget takes it, while the button row belongs to its dialog from the
 * start.
 */
#include "uvalueui/material/DialogParts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

QLineEdit* NamedEdit(const QString& Name, QWidget* Parent) {
    auto* edit = new QLineEdit(Parent);
    edit->setObjectName(Name);
    return edit;
}

QLabel* NamedLabel(const QString& Text, const QString& Name, QWidget* Parent) {
    auto* label = new QLabel(Text, Parent);
    if (!Name.isEmpty())
        label->setObjectName(Name);
    return label;
}

namespace {

// Returns the pointer with its own type, so a caller can go on configuring the control without a
// cast.
template <class Control> Control* Named(Control* Made, const QString& Name) {
    if (!Name.isEmpty())
        Made->setObjectName(Name);
    return Made;
}

} // namespace

QCheckBox* NamedCheckBox(const QString& Caption, const QString& Name) {
    return Named(new QCheckBox(Caption), Name);
}

QRadioButton* NamedRadioButton(const QString& Caption, const QString& Name) {
    return Named(new QRadioButton(Caption), Name);
}

QPushButton* NamedPushButton(const QString& Caption, const QString& Name) {
    return Named(new QPushButton(Caption), Name);
}

QComboBox* NamedComboBox(const QString& Name, bool Editable) {
    auto* combo = Named(new QComboBox, Name);
    combo->setEditable(Editable);
    return combo;
}

QGroupBox* NamedGroupBox(const QString& Caption, const QString& Name) {
    return Named(new QGroupBox(Caption), Name);
}

QDialogButtonBox* OkCancelButtons(QDialog* Dialog, bool WithCancel) {
    auto* buttons = new QDialogButtonBox(
        WithCancel ? QDialogButtonBox::Ok | QDialogButtonBox::Cancel : QDialogButtonBox::Ok,
        Dialog);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    ok->setObjectName(QStringLiteral("OKBtn"));
    ok->setText(QStringLiteral("&OK"));
    if (WithCancel) {
        // button() gives null for a button that was not requested, so this lookup must stay under
        // WithCancel.
        QPushButton* cancel = buttons->button(QDialogButtonBox::Cancel);
        cancel->setObjectName(QStringLiteral("CancelBtn"));
        cancel->setText(QStringLiteral("Cancel"));
    }
    // The new captions leave the button roles unchanged, so OK still raises accepted. accept and
    // reject are virtual, so a dialog's overrides run.
    QObject::connect(buttons, &QDialogButtonBox::accepted, Dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, Dialog, &QDialog::reject);
    return buttons;
}
