/*
 * Exercises the address look-up dialog, its sub-dialog for typing a new address, and the run that
 * joins the two. The dialog reaches the web service through two replaceable callbacks, one for the
 * list of a postcode and one for the detail of an entry; the tests script their replies and log
 * the requests. An English choice needs a second request for its detail, while a Scottish list
 * already carries the full address. Failures show up as messages, which one test collects over
 * several look-ups and compares in order at the end.
 */
#include "sapui/lodgement/TNewAddressDialog.h"
#include "sapui/lodgement/TUPRNAddressDlg.h"

#include "corewidgets/dialogs/ModalRunner.h"
#include "epc/EpcSettings.h"
#include "tests/support/ScriptedUserInteraction.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// The web service as the dialog sees it: scripted replies, and the requests made.
struct ScriptedAddressService {
    ServiceResult ListReply;
    ServiceResult DetailReply;
    QStringList Requests; // "list <postcode> <country> <flavour>", "detail <id> ..."

    // The callbacks hold a pointer to this object, so it must stay alive and in place for as long
    // as the dialog may look something up. They read the reply at the time of the call, so a test
    // can change ListReply or DetailReply between two clicks.
    void install(TUPRNAddressDlg& Dialog) {
        Dialog.AddressListLookUp = [this](const QString& Postcode, Countries Where, int Flavour) {
            Requests << QStringLiteral("list %1 %2 %3").arg(Postcode).arg(int(Where)).arg(Flavour);
            return ListReply;
        };
        Dialog.AddressDetailLookUp = [this](const QString& Id, Countries Where, int Flavour) {
            Requests << QStringLiteral("detail %1 %2 %3").arg(Id).arg(int(Where)).arg(Flavour);
            return DetailReply;
        };
    }
};

// Replied is set for error codes too: a 404 or 500 made here is an answer from the service, not a
// failed connection.
ServiceResult Reply(int Status, const QByteArray& Body, const QString& Error = {}) {
    ServiceResult result;
    result.StatusCode = Status;
    result.Replied = true;
    result.Body = Body;
    result.ErrorText = Error;
    return result;
}

// Five entries, of which four are listed. The one whose id starts with RRN is dropped, the one
// without an id stays. The bare ampersand does not make the reply unreadable, and the escaped one
// is shown as it stands, not decoded. The first and last entries share a text but have different
// ids.
const QByteArray kEnglishList =
    "<r><Property-List>"
    "<Property><tempId>11</tempId><addressLine>1 Mill Lane, Town</addressLine></Property>"
    "<Property><tempId>RRN-1234</tempId><addressLine>2 Mill Lane, Town</addressLine></Property>"
    "<Property><addressLine>Flat A & B, Town</addressLine></Property>"
    "<Property><tempId>44</tempId><addressLine>C &amp; D, Town</addressLine></Property>"
    "<Property><tempId>55</tempId><addressLine>1 Mill Lane, Town</addressLine></Property>"
    "</Property-List></r>";

// The entry has its UPRN and the address in separate parts but no second address line after "Old
// Town", which leaves a gap in the listed text.
const QByteArray kScottishList =
    "<r><Property-List><Property><UPRN>906700012345</UPRN><Address><Address-Line-1>1 Castle "
    "Wynd</Address-Line-1><Address-Line-2>Old Town</Address-Line-2><Post-Town>Edinburgh"
    "</Post-Town><Postcode>EH1 2NG</Postcode></Address></Property></Property-List></r>";

// Asks for the text the list draws for each row, which is what the user sees.
QStringList ListTexts(const TUPRNAddressDlg& Dialog) {
    QStringList texts;
    for (int i = 0; i < Dialog.AddressesLB->count(); ++i)
        texts << Dialog.AddressesLBDrawItem(i);
    return texts;
}

// Reads the address boxes by way of saveTo, so the checks also cover the path by which a caller
// gets the result.
AddressLines Boxes(const TUPRNAddressDlg& Dialog) {
    UprnAddressChoice choice;
    Dialog.saveTo(choice);
    return choice.Address;
}

TEST(UprnAddressDialog, AnEnglishLookUpListsAddressesWithoutReportEntries) {
    TUPRNAddressDlg dialog;
    ScriptedAddressService service;
    service.install(dialog);
    // The flavour is taken from the global settings and goes out with each request; it is the
    // final 2 in the expected request texts. The 0 before it is England.
    gEpc.GlobalInstallationFlavour = InstallationTraining;
    dialog.loadFrom({QStringLiteral("AB1 2CD"), Countries::id_England, {}});
    dialog.FormShow();
    EXPECT_FALSE(dialog.NewAddressBT->isHidden());
    // A new address can be typed only after a look-up has been tried.
    EXPECT_FALSE(dialog.NewAddressBT->isEnabled());
    // A row beyond the end of the list draws as empty text; the list has no rows yet.
    EXPECT_EQ(dialog.AddressesLBDrawItem(0), QString());

    service.ListReply = Reply(200, kEnglishList);
    dialog.LookupPostcodeBTClick();
    EXPECT_EQ(service.Requests, QStringList{QStringLiteral("list AB1 2CD 0 2")});
    EXPECT_EQ(
        ListTexts(dialog),
        (QStringList{QStringLiteral("1 Mill Lane, Town"), QStringLiteral("Flat A & B, Town"),
                     QStringLiteral("C &amp; D, Town"), QStringLiteral("1 Mill Lane, Town")}));
    EXPECT_TRUE(dialog.NewAddressBT->isEnabled());
    EXPECT_TRUE(TestUser().messages().empty());

    // Two entries of the same text both resolve to the first one's identifier.
    service.DetailReply = Reply(200, "<a><addressLine1>1 Mill Lane</addressLine1><postTown>Town"
                                     "</postTown><postCode>AB1 2CD</postCode><UPRN>100023336956"
                                     "</UPRN></a>");
    dialog.AddressesLB->setCurrentRow(3);
    dialog.LookupUPRNBTClick();
    // Row 3 is the entry with id 55, but the request asks for 11, because the id is found through
    // the text.
    EXPECT_EQ(service.Requests.last(), QStringLiteral("detail 11 0 2"));
    // The order is three address lines, post town, postcode and UPRN. Lines the reply lacks come
    // out empty.
    EXPECT_EQ(Boxes(dialog), (AddressLines{QStringLiteral("1 Mill Lane"),
                                           {},
                                           {},
                                           QStringLiteral("Town"),
                                           QStringLiteral("AB1 2CD"),
                                           QStringLiteral("100023336956")}));
}

TEST(UprnAddressDialog, AScottishLookUpFillsTheBoxesWithoutASecondRequest) {
    TUPRNAddressDlg dialog;
    ScriptedAddressService service;
    service.install(dialog);
    dialog.loadFrom({QStringLiteral("EH1 2NG"), Countries::id_Scotland, {}});
    dialog.FormShow();
    EXPECT_TRUE(dialog.NewAddressBT->isHidden());
    service.ListReply = Reply(200, kScottishList);
    dialog.LookupPostcodeBTClick();
    // All five parts are joined, empty ones included, so the missing third line shows as two
    // commas in a row.
    EXPECT_EQ(ListTexts(dialog),
              QStringList{QStringLiteral("1 Castle Wynd, Old Town, , Edinburgh, EH1 2NG")});
    EXPECT_FALSE(dialog.NewAddressBT->isEnabled());
    dialog.AddressesLB->setCurrentRow(0);
    dialog.LookupUPRNBTClick();
    // The single request is the postcode look-up; the choice is resolved from the list reply
    // already held.
    EXPECT_EQ(service.Requests.size(), 1);
    EXPECT_EQ(Boxes(dialog), (AddressLines{QStringLiteral("1 Castle Wynd"),
                                           QStringLiteral("Old Town"),
                                           {},
                                           QStringLiteral("Edinburgh"),
                                           QStringLiteral("EH1 2NG"),
                                           QStringLiteral("906700012345")}));
}

// Provokes five messages in turn: a failed list look-up, no chosen entry, a failed detail look-up,
// an unreadable detail and an unreadable list. The messages are compared together at the end, so a
// step added in between shifts the indexes there.
TEST(UprnAddressDialog, ServiceErrorsAndAMissingChoiceAreShown) {
    TUPRNAddressDlg dialog;
    ScriptedAddressService service;
    service.install(dialog);
    dialog.loadFrom({QStringLiteral("ZZ9 9ZZ"),
                     Countries::id_Wales,
                     {QStringLiteral("old"), {}, {}, {}, {}, QStringLiteral("1")}});
    dialog.FormShow();
    service.ListReply = Reply(404, {}, QStringLiteral("No such postcode"));
    dialog.LookupPostcodeBTClick();
    EXPECT_EQ(dialog.AddressesLB->count(), 0);
    EXPECT_TRUE(dialog.NewAddressBT->isEnabled()); // whatever the outcome, outside Scotland
    // With nothing chosen the look-up stops at its message, before the boxes are cleared.
    dialog.LookupUPRNBTClick();
    // The boxes keep the previous address until a look-up clears them.
    EXPECT_EQ(Boxes(dialog).Line1, QStringLiteral("old"));

    service.ListReply = Reply(200, "<r><Property-List><Property><tempId>7</tempId><addressLine>"
                                   "X</addressLine></Property></Property-List></r>");
    dialog.LookupPostcodeBTClick();
    dialog.AddressesLB->setCurrentRow(0);
    service.DetailReply = Reply(500, {}, QStringLiteral("down"));
    dialog.LookupUPRNBTClick();
    // The boxes are cleared before the reply is judged, so a failed detail look-up leaves them
    // empty and "old" is gone.
    EXPECT_EQ(Boxes(dialog), AddressLines{});
    // The UPRN element is not closed, so the reply has status 200 but cannot be parsed. The list
    // reply below is cut short for the same purpose.
    service.DetailReply = Reply(200, "<a><UPRN>1</a>");
    dialog.LookupUPRNBTClick();
    service.ListReply = Reply(200, "<r><Property-List>");
    dialog.LookupPostcodeBTClick();

    const QStringList shown = TestUser().messageTexts();
    // Fatal, because the lines below index the list up to 4.
    ASSERT_EQ(shown.size(), 5);
    EXPECT_EQ(shown[0],
              QStringLiteral("Error ResponseCode from function getAddressLineLst was 404 \"No such "
                             "postcode\""));
    EXPECT_EQ(shown[1], QStringLiteral("Please select an address from the list above."));
    // The place in the list looked up is in Wales, yet the message names the England function,
    // which serves both.
    EXPECT_EQ(shown[2],
              QStringLiteral("Error ResponseCode from function getAddressDetailEngland was 500 "
                             "\"down\""));
    EXPECT_TRUE(shown[3].startsWith(QStringLiteral("The reply of the address service could not be "
                                                   "read")));
    EXPECT_TRUE(shown[4].startsWith(QStringLiteral("The reply of the address service could not be "
                                                   "read")));
}

TEST(UprnAddressDialog, ClosingNeedsAUprnAndTheBackgroundCopiesIt) {
    TUPRNAddressDlg dialog;
    dialog.loadFrom({});
    // A known text is put on the clipboard first, so finding it empty proves that the double click
    // wrote the empty UPRN.
    QApplication::clipboard()->setText(QStringLiteral("before"));
    dialog.FormDblClick();
    EXPECT_EQ(QApplication::clipboard()->text(), QString());
    // Calls done directly, without a modal run; the message shows that the close was refused. A
    // UPRN of blanks is refused like an empty one.
    dialog.done(QDialog::Accepted);
    EXPECT_EQ(TestUser().messageTexts(), QStringList{QStringLiteral("No UPRN selected.")});
    dialog.UPRNEC->setText(QStringLiteral("   "));
    dialog.done(QDialog::Accepted);
    EXPECT_EQ(TestUser().messageTexts().size(), 2);
    dialog.done(QDialog::Rejected); // Cancel is never checked
    EXPECT_EQ(TestUser().messageTexts().size(), 2);
    dialog.UPRNEC->setText(QStringLiteral("100023336956"));
    dialog.FormDblClick();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("100023336956"));
}

TEST(NewAddressDialog, LineOneIsMandatory) {
    TNewAddressDialog dialog;
    dialog.PostCodeEC->setText(QStringLiteral("AB1 2CD"));
    // Showing the form disables OK but keeps the error label hidden, so the user is not blamed
    // before typing. The postcode comes from the caller and cannot be edited.
    dialog.FormShow();
    EXPECT_FALSE(dialog.OKBtn->isEnabled());
    EXPECT_FALSE(dialog.PostCodeEC->isEnabled());
    EXPECT_TRUE(dialog.ErrorLbl->isHidden());
    struct Row {
        const char* Typed;
        bool Ok;
    };
    // Each text differs from the one before it, which matters because QLineEdit signals a change
    // only when the text really changes. An empty first row would change nothing.
    for (const Row& row : {Row{"   ", false}, Row{"1 New Road", true}, Row{"", false}}) {
        dialog.Add1EC->setText(QString::fromLatin1(row.Typed));
        EXPECT_EQ(dialog.OKBtn->isEnabled(), row.Ok) << row.Typed;
        EXPECT_EQ(dialog.ErrorLbl->isHidden(), row.Ok) << row.Typed;
        if (!row.Ok) {
            EXPECT_EQ(dialog.ErrorLbl->text(), QStringLiteral("Address line 1 is mandatory"));
        }
    }
}

// The caller's run: a new address typed in the sub-dialog, a pseudo-UPRN made, OK.
TEST(UprnAddressDialog, AScriptedRunTakesANewAddress) {
    TUPRNAddressDlg dialog;
    ScriptedModalRunner runner;
    // Scripts are used in the order in which dialogs open. The click in this one opens the
    // sub-dialog, so the second script runs in full while this one is still waiting inside
    // click().
    runner.queue([](QDialog& Shown) {
        auto& uprn = static_cast<TUPRNAddressDlg&>(Shown);
        // No look-up has been made in this run, so the button has to be enabled by hand; clicking
        // a disabled button does nothing.
        uprn.NewAddressBT->setEnabled(true);
        uprn.NewAddressBT->click();
        return int(QDialog::Accepted);
    });
    runner.queue([](QDialog& Shown) {
        auto& address = static_cast<TNewAddressDialog&>(Shown);
        address.Add1EC->setText(QStringLiteral("Plot 4"));
        address.Add2EC->setText(QStringLiteral("Mill Lane"));
        address.Add4EC->setText(QStringLiteral("Town"));
        return int(QDialog::Accepted);
    });
    UprnAddressChoice choice{QStringLiteral("AB1 2CD"), Countries::id_England, {}};
    // OK passes the UPRN check because the sub-dialog's result has already filled the UPRN box.
    ASSERT_TRUE(RunUprnAddressDialog(dialog, choice));
    EXPECT_EQ(runner.opened(), (QStringList{QStringLiteral("TUPRNAddressDlg"),
                                            QStringLiteral("TNewAddressDialog")}));
    EXPECT_EQ(choice.Address.Line1, QStringLiteral("Plot 4"));
    EXPECT_EQ(choice.Address.Line2, QStringLiteral("Mill Lane"));
    EXPECT_EQ(choice.Address.PostTown, QStringLiteral("Town"));
    // No script types the postcode; it travels from the caller's choice through both dialogs and
    // back.
    EXPECT_EQ(choice.Address.Postcode, QStringLiteral("AB1 2CD"));
    EXPECT_TRUE(choice.Address.UPRN.startsWith(QStringLiteral("NPRN-")));
    // The five characters of the prefix and twelve more.
    EXPECT_EQ(choice.Address.UPRN.size(), 17);
}

} // namespace
