#include "sapui/lodgement/TNewAddressDialog.h"

#include "corewidgets/dialogs/DialogRules.h"
#include "sapui/lodgement/LodgementDialogParts.h"
#include "uvalueui/material/DialogParts.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TNewAddressDialog::TNewAddressDialog(QWidget* parent) : CalvixDialog(parent) {
    setObjectName(QStringLiteral("TNewAddressDialog"));
    setWindowTitle(QStringLiteral("New Address"));
    Add1EC = NamedEdit(QStringLiteral("Add1EC"));
    Add2EC = NamedEdit(QStringLiteral("Add2EC"));
    Add3EC = NamedEdit(QStringLiteral("Add3EC"));
    Add4EC = NamedEdit(QStringLiteral("Add4EC"));
    PostCodeEC = NamedEdit(QStringLiteral("PostCodeEC"));
    // Only typing is blocked; the owner can still fill the box with setText.
    PostCodeEC->setReadOnly(true);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Address 1"), Add1EC);
    form->addRow(QStringLiteral("Address 2"), Add2EC);
    form->addRow(QStringLiteral("Address 3"), Add3EC);
    form->addRow(QStringLiteral("Address 4"), Add4EC);
    form->addRow(QStringLiteral("Postcode"), PostCodeEC);
    for (QLineEdit* edit : {Add1EC, Add2EC, Add3EC, Add4EC})
        edit->setMinimumWidth(260);
    ErrorLbl = NamedLabel(QString(), QStringLiteral("ErrorLbl"));
    ErrorLbl->setStyleSheet(QStringLiteral("color: red;"));

    const DialogButtonRow buttons =
        MakeDialogButtonRow(this, QStringLiteral("OK"), QStringLiteral("Button1"));
    OKBtn = buttons.Ok;
    Button1 = buttons.Cancel;

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(ErrorLbl);
    layout->addWidget(buttons.Box);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    ConnectChangeRule(Add1EC, this, [this] { Add1ECChange(); });
}

void TNewAddressDialog::FormShow() {
    OKBtn->setEnabled(false);
    Add1EC->setFocus();
    PostCodeEC->setEnabled(false);
    ErrorLbl->hide();
}

void TNewAddressDialog::Add1ECChange() {
    // Blanks do not count as an address: two spaces give false, "Flat 2" gives true.
    const bool given = !Add1EC->text().trimmed().isEmpty();
    OKBtn->setEnabled(given);
    if (given) {
        ErrorLbl->hide();
        return;
    }
    ErrorLbl->setText(QStringLiteral("Address line 1 is mandatory"));
    ErrorLbl->show();
}

AddressLines TNewAddressDialog::address() const {
    // Filled by position and as typed, without trimming. The last value, the UPRN, is left empty
    // for the owner to fill.
    return {Add1EC->text(), Add2EC->text(), Add3EC->text(), Add4EC->text(), PostCodeEC->text(), {}};
}
