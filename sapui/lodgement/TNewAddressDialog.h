#pragma once

#include "corewidgets/dialogs/CalvixDialog.h"
#include "epc/lodgement/AddressReplies.h"

class QLabel;
class QLineEdit;
class QPushButton;

// "New Address": an address the web service does not know yet, typed by hand. Line 1 is
// mandatory; the postcode is the one typed in the UPRN address dialog and cannot be changed.
// Made for one use by TUPRNAddressDlg.
class TNewAddressDialog final : public CalvixDialog {
public:
    explicit TNewAddressDialog(QWidget* parent = nullptr);

    // OK disabled, the focus in line 1, the postcode disabled, the error line hidden.
    void FormShow();
    // Line 1 not empty once trimmed: OK enabled, the error line hidden; else OK disabled and
    // "Address line 1 is mandatory" shown.
    void Add1ECChange();

    // The four lines and the postcode (no UPRN).
    AddressLines address() const;

    QLineEdit* Add1EC;
    QLineEdit* Add2EC;
    QLineEdit* Add3EC;
    QLineEdit* Add4EC;
    QLineEdit* PostCodeEC;
    QLabel* ErrorLbl;
    QPushButton* OKBtn;
    QPushButton* Button1;
};
