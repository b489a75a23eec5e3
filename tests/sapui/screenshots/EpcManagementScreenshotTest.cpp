/*
 * These tests draw the two lodgement windows and check their pictures. The first fills a database
 * from the fixture with requests and opens the management window on it; the second loads a reply
 * straight into the return dialog, with no database.
 */
#include "sapui/lodgement/TEPCManagmentForm.h"
#include "tests/epc/lodgement/database/EpcDatabaseFixture.h"
#include "tests/support/Screenshot.h"

#include <QTableView>

// Requests of every status colour the program writes and a few an older database may hold, the
// lodged one selected.
TEST_F(EpcDatabaseTest, EpcManagementWindowScreenshot) {
    // The rows below cannot be added without an open database, so a failure ends the test here.
    ASSERT_TRUE(m_database.open(m_file).ok());
    const std::tuple<int, const char*, const char*> rows[] = {
        {0, "12 Mill Lane", "AB1 2CD"},   {10, "Flat 3, The Old Mill", "AB1 2CE"},
        {6, "The Cottage", "LL55 1AA"},   {1, "4 Stryd Fawr", "LL55 2BB"},
        {12, "7 Church Road", "EH1 1YZ"}, {11, "Tŷ Gwyn, Heol y Bryn", "SA1 1AA"},
        {11, "1 High Street", "AB1 2CD"},
    };
    for (const auto& [status, add1, postcode] : rows) {
        EpcRowValues row;
        row.set(u"Status", status);
        row.set(u"UPRN", QStringLiteral("UPRN-100023336956"));
        // The address is decoded as UTF-8 because the ŷ in "Tŷ Gwyn" does not exist in Latin-1.
        // Postcodes are plain ASCII, where both decodings agree.
        row.set(u"Add1", QString::fromUtf8(add1));
        row.set(u"PostCode", QString::fromLatin1(postcode));
        row.set(u"Kivo_CXPFileName", QStringLiteral("/home/assessor/EPC/High Street.CXP"));
        row.set(u"DwellingNameWithinCXPProject", QStringLiteral("Plot 1 - semi-detached"));
        ASSERT_TRUE(m_database.appendRow(row).ok());
    }
    EpcDesktop desktop;
    // Callbacks that do nothing keep the test away from the real clipboard, files and browser.
    desktop.SetClipboardText = desktop.OpenFile = desktop.OpenFolder = [](const QString&) {};
    desktop.OpenUrl = [](const QUrl&) {};
    TEPCManagmentForm form(m_database, m_file, desktop);
    form.show();
    // Selected before the picture is taken, so that the row is drawn as chosen.
    form.SubmisionsSG->selectRow(0);
    ExpectScreenshotDrawn(form, QStringLiteral("TEPCManagmentForm"),
                          {"SubmisionsSG", "CXPFileNameST", "DwellingDescriptionST",
                           "DatabaseLocationST", "RefreshListBT", "OpenDraftCertificateBT",
                           "OpenFinalCertificateBT", "ExtractCXPFileBT", "MakeXMLBT",
                           "ViewReturnedValue", "GetRRNBT", "DeleteRecordBT",
                           "DeleteSelectedRecordsBT", "CompactDBBT", "OKBtn"});
}

TEST(LodgementReturnScreenshot, LodgementReturnDialog) {
    TLodgementReturnDlg dialog;
    // The reply is a status as text, followed by its body with one list entry per line.
    dialog.loadFrom(
        {QStringLiteral("500"),
         {QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"), QStringLiteral("<errors>"),
          QStringLiteral("  <error code=\"2010\">The RRN is already lodged for another "
                         "property.</error>"),
          QStringLiteral("</errors>")}});
    ExpectScreenshotDrawn(dialog, QStringLiteral("TLodgementReturnDlg"),
                          {"RetValueST", "ReturnXMLMemo", "OKBtn", "Button1"});
}
