/*
 * Edits the address, subject and body of an email. loadFrom and saveTo copy the three fields
 * between the widgets and a ContactDetails, and canClose lets ContactDetailsCloseChecks decide
 * whether the dialog may go.
 */
#include "app/dialogs/TMultiCalcContactDetailsForm.h"

#include "app/dialogs/ShellDialogChecks.h"
#include "corewidgets/dialogs/CloseCheckWalker.h"
#include "uvalueui/material/DialogParts.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

TMultiCalcContactDetailsForm::TMultiCalcContactDetailsForm(QWidget* parent) : CalvixDialog(parent) {
    setObjectName(QStringLiteral("TMultiCalcContactDetailsForm"));
    setWindowTitle(QStringLiteral("Contact Details"));

    EmailAddressEC = NamedEdit(QStringLiteral("EmailAddressEC"));
    SubjectEC = NamedEdit(QStringLiteral("SubjectEC"));
    BodyTextMemo = new QPlainTextEdit;
    BodyTextMemo->setObjectName(QStringLiteral("BodyTextMemo"));
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Email address to send to"), EmailAddressEC);
    form->addRow(QStringLiteral("Email subject"), SubjectEC);
    form->addRow(QStringLiteral("Email body text"), BodyTextMemo);
    // The widgets were created without a parent; this layout, set on the dialog, makes the dialog
    // their owner.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(OkCancelButtons(this));
    setMinimumWidth(460);
}

void TMultiCalcContactDetailsForm::loadFrom(const ContactDetails& Value) {
    EmailAddressEC->setText(Value.EmailAddress);
    SubjectEC->setText(Value.Subject);
    BodyTextMemo->setPlainText(Value.Body);
}

void TMultiCalcContactDetailsForm::saveTo(ContactDetails& Value) const {
    // The texts are handed back as typed. Trimming happens only inside the close check, so " a "
    // passes and keeps its spaces here.
    Value.EmailAddress = EmailAddressEC->text();
    Value.Subject = SubjectEC->text();
    Value.Body = BodyTextMemo->toPlainText();
}

bool TMultiCalcContactDetailsForm::canClose(int result) {
    // A Rejected result is passed on as cancelled, which yields no message even when both fields
    // are empty.
    return WalkCloseChecks(*this, nullptr,
                           ContactDetailsCloseChecks(result == QDialog::Rejected,
                                                     EmailAddressEC->text(), SubjectEC->text()));
}
