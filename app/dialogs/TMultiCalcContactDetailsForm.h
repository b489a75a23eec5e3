#pragma once

#include "corewidgets/dialogs/CalvixDialog.h"

class QLineEdit;
class QPlainTextEdit;

// The address, subject and body a calculation's PDF is e-mailed with.
struct ContactDetails {
    QString EmailAddress;
    QString Subject;
    QString Body;
    bool operator==(const ContactDetails&) const = default;
};

// "Contact Details": unless Cancel is pressed, the address and the subject must be filled in.
class TMultiCalcContactDetailsForm final : public CalvixDialog {
public:
    explicit TMultiCalcContactDetailsForm(QWidget* parent = nullptr);

    void loadFrom(const ContactDetails& Value);
    void saveTo(ContactDetails& Value) const;

    QLineEdit* EmailAddressEC;
    QLineEdit* SubjectEC;
    QPlainTextEdit* BodyTextMemo;

protected:
    bool canClose(int result) override;
};
