/*
 * Finds an address and its UPRN in two steps: a postcode gives a list of addresses, and the item
 * chosen from it gives the full address. RunUprnAddressDialog loads the choice, calls FormShow,
 * runs the dialog and saves back on OK. Outside Scotland the second step depends on the first,
 * because it searches the reply kept in ShortAddressXMLList for the identifier of the chosen item.
 * Looked up or typed by hand, the result passes through showAddress into disabled boxes, and
 * saveTo and canClose read it from there.
 */
#include "sapui/lodgement/TUPRNAddressDlg.h"

#include "core/seams/UserInteraction.h"
#include "corewidgets/dialogs/CloseCheckWalker.h"
#include "corewidgets/dialogs/CodedLists.h"
#include "corewidgets/dialogs/ModalRunner.h"
#include "epc/EpcSettings.h"
#include "epc/lodgement/LodgementDialogValues.h"
#include "epc/lodgement/ServiceReplies.h"
#include "sapui/lodgement/LodgementDialogParts.h"
#include "sapui/lodgement/TNewAddressDialog.h"
#include "uvalueui/material/DialogParts.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The hourglass while a look-up runs, restored however it ends.
class WaitCursor {
public:
    // Override cursors are stacked, so each one set needs exactly one restore. Tying the pair to a
    // scope keeps the count right on early returns as well.
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    // A copy would run the destructor a second time and take off a cursor it had not set.
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// Code 500 with the text "down" from getAddressLineLst reads: Error ResponseCode from function
// getAddressLineLst was 500 "down". ErrorText is put in last, so a "%1" inside it is not mistaken
// for a place to fill.
QString ResponseCodeMessage(const char* Function, const ServiceResult& Result) {
    return QStringLiteral("Error ResponseCode from function %1 was %2 \"%3\"")
        .arg(QLatin1String(Function))
        .arg(Result.StatusCode)
        .arg(Result.ErrorText);
}

QPushButton* NamedButton(const QString& Text, const QString& Name) {
    auto* button = new QPushButton(Text);
    button->setObjectName(Name);
    return button;
}

} // namespace

// The look-ups start out as the real service calls. Both are called without a test for emptiness,
// so whatever replaces them must hold a function.
TUPRNAddressDlg::TUPRNAddressDlg(QWidget* parent)
    : CalvixDialog(parent),
      AddressListLookUp([](const QString& Postcode, Countries Where, int Flavour) {
          return GetAddressList(Postcode, Where, Flavour);
      }),
      AddressDetailLookUp([](const QString& Id, Countries Where, int Flavour) {
          return GetAddressDetail(Id, Where, Flavour);
      }) {
    setObjectName(QStringLiteral("TUPRNAddressDlg"));
    setWindowTitle(QStringLiteral("UPRN Address"));

    auto* instruction =
        NamedLabel(QStringLiteral("Enter a Postcode and press, \"Look-up...\" button "
                                  "then select the address from the list and press "
                                  "\"Look-up UPRN...\" button"));
    instruction->setWordWrap(true);
    UserEnteredPostCodeEC = NamedEdit(QStringLiteral("UserEnteredPostCodeEC"));
    LookupPostcodeBT =
        NamedButton(QStringLiteral("Look-up..."), QStringLiteral("LookupPostcodeBT"));
    AddressesLB = new QListWidget;
    AddressesLB->setObjectName(QStringLiteral("AddressesLB"));
    AddressesLB->setUniformItemSizes(true);
    // The delegate changes only how an item is drawn; the item keeps its full text, which
    // LookupUPRNBTClick needs. A view does not own its delegate, so the list is also given as the
    // parent that deletes it.
    AddressesLB->setItemDelegate(new CodedItemDelegate(AddressesLB, &AddressItemDisplayText));
    AddressesLB->setMinimumSize(440, 160);
    LookupUPRNBT = NamedButton(QStringLiteral("Look-up UPRN..."), QStringLiteral("LookupUPRNBT"));
    NewAddressBT = NamedButton(QStringLiteral("New Address..."), QStringLiteral("NewAddressBT"));
    Add1EC = NamedEdit(QStringLiteral("Add1EC"));
    Add2EC = NamedEdit(QStringLiteral("Add2EC"));
    Add3EC = NamedEdit(QStringLiteral("Add3EC"));
    Add4EC = NamedEdit(QStringLiteral("Add4EC"));
    PostCodeEC = NamedEdit(QStringLiteral("PostCodeEC"));
    UPRNEC = NamedEdit(QStringLiteral("UPRNEC"));
    // setText still works on a disabled box, so showAddress can fill these while the user cannot
    // type a UPRN of their own.
    for (QLineEdit* edit : {Add1EC, Add2EC, Add3EC, Add4EC, PostCodeEC, UPRNEC})
        edit->setEnabled(false);

    auto* postcode = new QHBoxLayout;
    postcode->addWidget(NamedLabel(QStringLiteral("Postcode")));
    postcode->addWidget(UserEnteredPostCodeEC);
    postcode->addWidget(LookupPostcodeBT);
    postcode->addStretch();
    auto* listButtons = new QHBoxLayout;
    listButtons->addWidget(LookupUPRNBT);
    listButtons->addWidget(NewAddressBT);
    listButtons->addStretch();
    auto* boxes = new QGridLayout;
    const std::pair<const char*, QLineEdit*> rows[] = {
        {"Address 1", Add1EC}, {"Address 2", Add2EC},    {"Address 3", Add3EC},
        {"Address 4", Add4EC}, {"Postcode", PostCodeEC}, {"UPRN", UPRNEC}};
    int row = 0;
    for (const auto& [label, edit] : rows) {
        boxes->addWidget(NamedLabel(QString::fromLatin1(label)), row, 0);
        // The row moves on only after the box is placed, so a label and its box share one row.
        boxes->addWidget(edit, row++, 1);
    }

    // The doubled ampersand is drawn as a single one; alone it would mark the next character as a
    // shortcut key.
    const DialogButtonRow buttons = MakeDialogButtonRow(
        this, QStringLiteral("Use this UPRN && address"), QStringLiteral("CancelBtn"));
    OKBtn = buttons.Ok;
    CancelBtn = buttons.Cancel;

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(instruction);
    layout->addLayout(postcode);
    layout->addWidget(NamedLabel(QStringLiteral("Matching addresses:-")));
    layout->addWidget(AddressesLB);
    layout->addLayout(listButtons);
    layout->addLayout(boxes);
    layout->addWidget(buttons.Box);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    QObject::connect(LookupPostcodeBT, &QPushButton::clicked, this,
                     [this] { LookupPostcodeBTClick(); });
    QObject::connect(LookupUPRNBT, &QPushButton::clicked, this, [this] { LookupUPRNBTClick(); });
    QObject::connect(AddressesLB, &QListWidget::itemDoubleClicked, this,
                     [this] { LookupUPRNBTClick(); });
    QObject::connect(NewAddressBT, &QPushButton::clicked, this, [this] { NewAddressBTClick(); });
}

// Has to run before FormShow, which reads Country to decide about the "New Address..." button.
void TUPRNAddressDlg::loadFrom(const UprnAddressChoice& Choice) {
    UserEnteredPostCodeEC->setText(Choice.PostcodeTyped);
    Country = Choice.Country;
    showAddress(Choice.Address);
}

// The country is not written back, as nothing in the dialog changes it.
void TUPRNAddressDlg::saveTo(UprnAddressChoice& Choice) const {
    Choice.PostcodeTyped = UserEnteredPostCodeEC->text();
    Choice.Address = {Add1EC->text(), Add2EC->text(),     Add3EC->text(),
                      Add4EC->text(), PostCodeEC->text(), UPRNEC->text()};
}

void TUPRNAddressDlg::showAddress(const AddressLines& Address) {
    Add1EC->setText(Address.Line1);
    Add2EC->setText(Address.Line2);
    Add3EC->setText(Address.Line3);
    Add4EC->setText(Address.PostTown);
    PostCodeEC->setText(Address.Postcode);
    UPRNEC->setText(Address.UPRN);
}

void TUPRNAddressDlg::FormShow() {
    // The address boxes are left as loadFrom filled them, so an address that already has its UPRN
    // can be accepted again without a look-up. ShortAddressXMLList is not reset either, but it is
    // read only once an item is selected.
    AddressesLB->clear();
    XMLAddressList = {};
    const bool scotland = Country == Countries::id_Scotland;
    NewAddressBT->setVisible(!scotland);
    NewAddressBT->setEnabled(false);
}

void TUPRNAddressDlg::LookupPostcodeBTClick() {
    AddressesLB->clear();
    const bool scotland = Country == Countries::id_Scotland;
    {
        const WaitCursor wait;
        const ServiceResult result = AddressListLookUp(UserEnteredPostCodeEC->text(), Country,
                                                       gEpc.GlobalInstallationFlavour);
        // A bare "&" is not valid in XML, so "Smith & Sons" becomes "Smith &amp; Sons" before it
        // is read. The text is kept before the status is tested, so a failed request also replaces
        // the previous reply; the list was emptied above and holds no items from that one.
        ShortAddressXMLList = EscapeAmpersands(ReplyText(result.Body));
        if (ServiceResponseOK(result.StatusCode)) {
            XMLAddressList = ReadAddressList(ShortAddressXMLList, scotland);
            AddressesLB->addItems(XMLAddressList.Items);
            // Items and an error can come together: whatever could be read stays listed when the
            // message is shown.
            if (!XMLAddressList.Error.isEmpty())
                ShowError(XMLAddressList.Error);
        } else {
            XMLAddressList = {};
            ShowError(ResponseCodeMessage("getAddressLineLst", result));
        }
    }
    // Done whatever the reply was, so an address can still be typed by hand after an error or an
    // empty list.
    if (!scotland)
        NewAddressBT->setEnabled(true);
}

void TUPRNAddressDlg::LookupUPRNBTClick() {
    const QListWidgetItem* chosen = AddressesLB->currentItem();
    // The current item of a list need not be selected, so both are tested before it counts as
    // chosen.
    if (chosen == nullptr || !chosen->isSelected()) {
        ShowInformation(QStringLiteral("Please select an address from the list above."));
        return;
    }
    const QString item = chosen->text();
    // The old address goes first. If a later step fails, the UPRN box is then empty and canClose
    // has no stale number to accept.
    showAddress({});
    const WaitCursor wait;
    if (Country == Countries::id_Scotland) {
        showAddress(ScottishItemAddress(item));
        return;
    }
    // The identifier for the detail request is found by matching the item's text against the kept
    // list reply, so the item must come from that same reply.
    const AddressIdResult id = FindAddressTempId(ShortAddressXMLList, item);
    if (!id.Error.isEmpty())
        ShowError(id.Error);
    const ServiceResult result =
        AddressDetailLookUp(id.Id, Country, gEpc.GlobalInstallationFlavour);
    if (!ServiceResponseOK(result.StatusCode)) {
        ShowError(ResponseCodeMessage("getAddressDetailEngland", result));
        return;
    }
    const AddressDetailResult detail = ReadAddressDetail(result.Body);
    if (!detail.Error.isEmpty()) {
        ShowError(detail.Error);
        return;
    }
    // Reached only when the status and the reading were both good; the failures above return with
    // the boxes still empty.
    showAddress(detail.Address);
}

void TUPRNAddressDlg::NewAddressBTClick() {
    TNewAddressDialog dialog(this);
    // Set before the dialog runs because its own postcode box cannot be typed in.
    dialog.PostCodeEC->setText(UserEnteredPostCodeEC->text());
    dialog.FormShow();
    if (RunModal(dialog) != QDialog::Accepted)
        return;
    // address() leaves the UPRN empty and canClose asks for one, so a generated number is added
    // before the address is shown. A cancel has already returned and leaves the boxes as they
    // were.
    AddressLines address = dialog.address();
    address.UPRN = TGenerateUPRN::GenerateNewAddressUPRN();
    showAddress(address);
}

QString TUPRNAddressDlg::AddressesLBDrawItem(int Index) const {
    // With three items, 0 to 2 are valid; -1 and 3 give an empty string instead of reaching
    // item(), which returns null for them.
    if (AddressesLB->count() == 0 || Index < 0 || Index >= AddressesLB->count())
        return {};
    return AddressItemDisplayText(AddressesLB->item(Index)->text());
}

void TUPRNAddressDlg::FormDblClick() {
    QGuiApplication::clipboard()->setText(UPRNEC->text());
}

bool TUPRNAddressDlg::canClose(int result) {
    // Only Rejected counts as a cancel. The check is given the text of the UPRN box, the same text
    // that saveTo would store.
    return WalkCloseChecks(*this, nullptr,
                           UprnAddressCloseChecks(result == QDialog::Rejected, UPRNEC->text()));
}

void TUPRNAddressDlg::mouseDoubleClickEvent(QMouseEvent* event) {
    CalvixDialog::mouseDoubleClickEvent(event);
    FormDblClick();
}

// After a cancel Choice is untouched, so the caller keeps the address it came with.
bool RunUprnAddressDialog(TUPRNAddressDlg& Dialog, UprnAddressChoice& Choice) {
    Dialog.loadFrom(Choice);
    Dialog.FormShow();
    if (RunModal(Dialog) != QDialog::Accepted)
        return false;
    Dialog.saveTo(Choice);
    return true;
}
