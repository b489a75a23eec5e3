#include "uvalueui/material/DialogParts.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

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

QDialogButtonBox* OkCancelButtons(QDialog* Dialog, bool WithCancel) {
    auto* buttons = new QDialogButtonBox(
        WithCancel ? QDialogButtonBox::Ok | QDialogButtonBox::Cancel : QDialogButtonBox::Ok,
        Dialog);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    ok->setObjectName(QStringLiteral("OKBtn"));
    ok->setText(QStringLiteral("&OK"));
    if (WithCancel) {
        QPushButton* cancel = buttons->button(QDialogButtonBox::Cancel);
        cancel->setObjectName(QStringLiteral("CancelBtn"));
        cancel->setText(QStringLiteral("Cancel"));
    }
    QObject::connect(buttons, &QDialogButtonBox::accepted, Dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, Dialog, &QDialog::reject);
    return buttons;
}
