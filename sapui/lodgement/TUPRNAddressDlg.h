#pragma once

#include "corewidgets/dialogs/CalvixDialog.h"
#include "epc/lodgement/AddressReplies.h"
#include "epc/lodgement/LodgementWebService.h"
#include "sapmodel/SapEnumerations.h"

#include <functional>

class QLineEdit;
class QListWidget;
class QPushButton;

// What the UPRN address dialog edits: the postcode typed, the dwelling's country and the
// address chosen with its UPRN.
struct UprnAddressChoice {
    QString PostcodeTyped;
    Countries Country = Countries::id_England;
    AddressLines Address;
};

// "UPRN Address": the addresses of a postcode from the web service, one chosen and its UPRN
// looked up; outside Scotland a new address typed by hand gets a pseudo-UPRN. The address lines
// and UPRN boxes only show what a look-up gave. Closing with OK needs a UPRN.
class TUPRNAddressDlg final : public CalvixDialog {
public:
    explicit TUPRNAddressDlg(QWidget* parent = nullptr);

    // The postcode typed, the country and the address boxes.
    void loadFrom(const UprnAddressChoice& Choice);
    void saveTo(UprnAddressChoice& Choice) const;

    // An empty list and no reply read; "New Address..." hidden in Scotland, else shown disabled
    // until the first postcode look-up.
    void FormShow();
    // Fetches and lists the addresses of the postcode typed.
    void LookupPostcodeBTClick();
    // Fetches the address chosen (in Scotland it is in the item: no request); also a double
    // click on the list.
    void LookupUPRNBTClick();
    // A new address by hand with a pseudo-UPRN.
    void NewAddressBTClick();
    // The text the list draws for item Index (empty for none).
    QString AddressesLBDrawItem(int Index) const;
    // A double click on the dialog's background: the UPRN to the clipboard.
    void FormDblClick();

    // Set by the caller before showing.
    Countries Country = Countries::id_England;
    // The last address-list reply with every "&" written "&amp;".
    QString ShortAddressXMLList;
    // The reading of the last address-list reply.
    AddressListResult XMLAddressList;
    // The web service's two look-ups (postcode, country, flavour; identifier, country,
    // flavour): GetAddressList and GetAddressDetail over the program's transport unless a test
    // puts a scripted service in their place.
    using LookUp = std::function<ServiceResult(const QString&, Countries, int)>;
    LookUp AddressListLookUp;
    LookUp AddressDetailLookUp;

    QLineEdit* UserEnteredPostCodeEC;
    QPushButton* LookupPostcodeBT;
    QListWidget* AddressesLB;
    QPushButton* LookupUPRNBT;
    QPushButton* NewAddressBT;
    QLineEdit* Add1EC;
    QLineEdit* Add2EC;
    QLineEdit* Add3EC;
    QLineEdit* Add4EC;
    QLineEdit* PostCodeEC;
    QLineEdit* UPRNEC;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;

protected:
    // FormCloseQuery: unless cancelled, "No UPRN selected." keeps the dialog open.
    bool canClose(int result) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void showAddress(const AddressLines& Address);
};

// The caller's run: loads the choice, shows the dialog and on OK saves it back; true for OK.
bool RunUprnAddressDialog(TUPRNAddressDlg& Dialog, UprnAddressChoice& Choice);
