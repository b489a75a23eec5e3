/*
 * Draws four lodgement dialogs and checks that the named controls appear. Each test builds a
 * dialog, loads it with sample data, brings it to the wanted state by calling its handlers
 * directly, and passes it to ExpectLodgementDialogDrawn. The address look-up gets its replies from
 * lambdas set on the dialog, so the picture does not depend on a service being reachable.
 */
#include "epc/EpcSettings.h"
#include "sapui/lodgement/TEnergyAssessoraccreditationdetailsDlg.h"
#include "sapui/lodgement/TExportXMLOptionsDlg.h"
#include "sapui/lodgement/TNewAddressDialog.h"
#include "sapui/lodgement/TUPRNAddressDlg.h"
#include "tests/support/Screenshot.h"

#include <QLineEdit>
#include <QListWidget>
#include <gtest/gtest.h>

namespace {

// An EXPECT and not an ASSERT, so a failure is recorded without ending the test. The message joins
// all the problems found, which shows several missing controls in one run.
void ExpectLodgementDialogDrawn(QWidget& Window, const QString& Name, const QStringList& Controls) {
    const ScreenshotCheck check = TakeScreenshot(Window, Name, Controls);
    EXPECT_TRUE(check.ok()) << Name.toStdString() << ": "
                            << check.problems.join("; ").toStdString();
}

} // namespace

// A postcode looked up (a scripted reply with an "&" in an address) and one address chosen.
TEST(LodgementDialogsScreenshot, UprnAddressDialog) {
    TUPRNAddressDlg dialog;
    // Both look-ups have to be replaced before the button handlers below are called, as those
    // handlers are what use them. The arguments are ignored: the same three addresses come back
    // for whatever postcode is asked.
    dialog.AddressListLookUp = [](const QString&, Countries, int) {
        ServiceResult reply;
        reply.StatusCode = 200;
        reply.Replied = true;
        // The bare "&" in the third address is not well-formed XML, where it would be written as
        // an entity. A change to a strict XML reader could lose that address or the whole list, so
        // keep it unescaped here.
        reply.Body = "<r><Property-List>"
                     "<Property><tempId>1</tempId><addressLine>1 Mill Lane, Newtown, AB1 2CD"
                     "</addressLine></Property>"
                     "<Property><tempId>2</tempId><addressLine>2 Mill Lane, Newtown, AB1 2CD"
                     "</addressLine></Property>"
                     "<Property><tempId>3</tempId><addressLine>Flat A & B, The Old Mill, Mill "
                     "Lane, Newtown, AB1 2CD</addressLine></Property>"
                     "</Property-List></r>";
        return reply;
    };
    // This reply describes 2 Mill Lane whatever address is asked for, so it agrees with the list
    // only while the row chosen below is that address.
    dialog.AddressDetailLookUp = [](const QString&, Countries, int) {
        ServiceResult reply;
        reply.StatusCode = 200;
        reply.Replied = true;
        reply.Body = "<a><addressLine1>2 Mill Lane</addressLine1><addressLine2></addressLine2>"
                     "<addressLine3></addressLine3><postTown>Newtown</postTown><postCode>AB1 2CD"
                     "</postCode><UPRN>100023336956</UPRN></a>";
        return reply;
    };
    dialog.loadFrom({QStringLiteral("AB1 2CD"), Countries::id_England, {}});
    dialog.FormShow();
    // The order matters: the postcode look-up fills the list, a row can be chosen only then, and
    // the second look-up needs a chosen row. Rows count from 0, so row 1 is the second address, 2
    // Mill Lane.
    dialog.LookupPostcodeBTClick();
    dialog.AddressesLB->setCurrentRow(1);
    dialog.LookupUPRNBTClick();
    ExpectLodgementDialogDrawn(dialog, QStringLiteral("TUPRNAddressDlg"),
                               {"UserEnteredPostCodeEC", "LookupPostcodeBT", "AddressesLB",
                                "LookupUPRNBT", "NewAddressBT", "Add1EC", "Add2EC", "Add3EC",
                                "Add4EC", "PostCodeEC", "UPRNEC", "OKBtn", "CancelBtn"});
}

// Line 1 left empty: the error line shows.
TEST(LodgementDialogsScreenshot, NewAddressDialog) {
    TNewAddressDialog dialog;
    dialog.PostCodeEC->setText(QStringLiteral("AB1 2CD"));
    dialog.FormShow();
    dialog.Add2EC->setText(QStringLiteral("Mill Lane"));
    // A single space and not an empty text: a QLineEdit sends textChanged only when its text
    // really changes, so clearing a line that is already empty would send nothing.
    dialog.Add1EC->setText(QStringLiteral(" "));
    ExpectLodgementDialogDrawn(
        dialog, QStringLiteral("TNewAddressDialog"),
        {"Add1EC", "Add2EC", "Add3EC", "Add4EC", "PostCodeEC", "ErrorLbl", "OKBtn", "Button1"});
}

// A training installation: the panel shows.
TEST(LodgementDialogsScreenshot, AccreditationDetailsDialog) {
    TEnergyAssessoraccreditationdetailsDlg dialog;
    // The values are matched by position: scheme, number, e-mail address, then the kind of
    // installation. The last one is what brings pnlEpcApi into the picture.
    dialog.loadFrom({QStringLiteral("Ostrel"), QStringLiteral("OST123456"),
                     QStringLiteral("assessor@example.org"), InstallationTraining});
    ExpectLodgementDialogDrawn(dialog, QStringLiteral("TEnergyAssessoraccreditationdetailsDlg"),
                               {"AssessorSchemeNameCB", "AssessorAccrediationNumberEC",
                                "AssessorCompanyEmailEC", "OKBtn", "Button1", "pnlEpcApi"});
}

TEST(LodgementDialogsScreenshot, ExportXmlOptionsDialog) {
    TExportXMLOptionsDlg dialog;
    // These values are matched by position too. Swapping two of the booleans would still compile
    // and would show only as a different box ticked in the picture.
    dialog.loadFrom(
        {15, false, true, true, QStringLiteral("https://register.example/xsd/sap"), false});
    ExpectLodgementDialogDrawn(dialog, QStringLiteral("TExportXMLOptionsDlg"),
                               {"GroupBox1", "V12RB", "V13RB", "V14RB", "V15RB", "IncludeEPCPDFRB",
                                "IncludeInoutDataPDFRB", "IncludeAssessorDetailsCB", "IncludeRRNCB",
                                "SchemaLocationEC", "OKBtn", "CancelBtn"});
}
