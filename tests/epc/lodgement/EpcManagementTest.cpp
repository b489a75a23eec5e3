/*
 * Drives the window logic that manages stored lodgement requests, using a real database file,
 * scripted answers to questions and recorded desktop calls. A test adds rows, shows the window to
 * fill the list, changes columns directly in the database where needed, and then calls the click
 * handlers with list row numbers. Rows are listed newest first, so list row 0 is the last request
 * added. Results are checked in the recorded clipboard and opened paths, the messages shown, the
 * extracted files and the database itself. Answers have to be queued before the click that asks
 * for them.
 */
#include "epc/lodgement/EpcManagement.h"

#include "core/seams/SecretStore.h"
#include "epc/EpcSettings.h"
#include "epc/lodgement/ProjectArchive.h"
#include "tests/epc/lodgement/database/EpcDatabaseFixture.h"
#include "tests/support/net/LoopbackHttpsServer.h"
#include "tests/support/ScriptedUserInteraction.h"

#include <QFileInfo>
#include <zip.h>

namespace {

struct RequestRow {
    int Status;
    const char* Uprn;
    const char* Add1;
    const char* PostCode;
};

// Replaces the desktop with recorders, so no test touches the real clipboard or starts a program.
// Files, folders and addresses all land in m_opened, in the order they were opened.
class EpcManagementTest : public EpcDatabaseTest {
protected:
    void SetUp() override {
        EpcDatabaseTest::SetUp();
        EpcDesktop desktop;
        desktop.SetClipboardText = [this](const QString& Text) { m_clipboard << Text; };
        desktop.OpenFile = [this](const QString& File) { m_opened << File; };
        desktop.OpenFolder = [this](const QString& Folder) { m_opened << Folder; };
        desktop.OpenUrl = [this](const QUrl& Url) { m_opened << Url.toString(); };
        // Built only after the base fixture has run its own set-up, since it takes that fixture's
        // database and file. That is why the member is optional.
        m_management.emplace(m_database, m_file, desktop);
        m_management->setTemporaryFolder(m_extracted.path());
    }

    // Requests added in order (so the last is the newest), then the window shown.
    void addRequests(const std::vector<RequestRow>& Rows) {
        // ASSERT in a helper leaves only the helper, not the calling test, so a failure here is
        // followed by further failures in the test.
        ASSERT_TRUE(m_database.open(m_file).ok());
        for (const RequestRow& r : Rows) {
            EpcRowValues row;
            row.set(u"Status", r.Status);
            row.set(u"UPRN", QString::fromLatin1(r.Uprn));
            row.set(u"Add1", QString::fromUtf8(r.Add1));
            row.set(u"PostCode", QString::fromLatin1(r.PostCode));
            // The surrounding spaces are deliberate: the test that copies the RRN expects them to
            // be trimmed.
            row.set(u"EPCReferenceNumber", QStringLiteral(" 3704-7072-0765-4321-0002 "));
            // The status goes into the file and dwelling names, so a test can tell from them which
            // request is selected.
            row.set(u"Kivo_CXPFileName", QStringLiteral("/home/a/house %1.CXP").arg(r.Status));
            row.set(u"DwellingNameWithinCXPProject", QStringLiteral("Plot %1").arg(r.Status));
            ASSERT_TRUE(m_database.appendRow(row).ok());
        }
        // Shown after the rows are in, because the list is filled at this point.
        m_management->FormShow();
    }
    // The identifier of list row Row.
    qint64 idAt(int Row) { return m_management->list().epcIdAt(Row); }
    // Changes the database but does not refill the list. Tests that use it depend on the click
    // handlers reading the row afresh.
    void setColumn(qint64 Id, const char16_t* Column, const QVariant& Value) {
        EpcRowValues row;
        row.set(QStringView(Column), Value);
        ASSERT_TRUE(m_database.updateRow(Id, row).ok());
    }

    QTemporaryDir m_extracted;
    QStringList m_clipboard;
    QStringList m_opened;
    std::optional<EpcManagement> m_management;
};

} // namespace

TEST(EpcStatusColours, TheStandardColoursOfTheStatusValues) {
    // Some statuses share a colour: 2 and 4 are blue, 3, 12 and 18 red, 11 and 101 dark green.
    // Both 19 and -1 give black.
    const std::pair<int, QColor> rows[] = {
        {0, QColor(128, 0, 128)}, {1, QColor(128, 0, 0)},      {2, QColor(0, 0, 255)},
        {4, QColor(0, 0, 255)},   {3, QColor(255, 0, 0)},      {12, QColor(255, 0, 0)},
        {18, QColor(255, 0, 0)},  {6, QColor(0, 255, 0)},      {8, QColor(255, 255, 0)},
        {9, QColor(255, 0, 255)}, {10, QColor(166, 202, 240)}, {11, QColor(0, 128, 0)},
        {101, QColor(0, 128, 0)}, {19, QColor(0, 0, 0)},       {-1, QColor(0, 0, 0)},
    };
    for (const auto& [status, colour] : rows)
        EXPECT_EQ(EpcStatusColour(status), colour) << status;
}

TEST_F(EpcManagementTest, TheListIsNewestFirstWithItsStatusColoursAndAddresses) {
    addRequests({{1, "0001234567", "1 High St", "AB1 2CD"},
                 {11, "0001234568", "2 Stryd Fawr", "LL55 1AA"},
                 {12, "0001234569", "3 Low St", "EH1 1YZ"}});
    EpcRequestListModel& list = m_management->list();
    ASSERT_EQ(list.rowCount(), 3);
    ASSERT_EQ(list.columnCount(), 4);
    const QStringList headers = {QStringLiteral("id"), QStringLiteral("Date Submitted"),
                                 QStringLiteral("Status"), QStringLiteral("Property address")};
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(list.headerData(c, Qt::Horizontal).toString(), headers[c]);
    // The colours for statuses 12, 11 and 1, the reverse of the order in which the rows were
    // added.
    const QColor expected[] = {QColor(255, 0, 0), QColor(0, 128, 0), QColor(128, 0, 0)};
    for (int row = 0; row < 3; ++row) {
        // Identifiers count up from 1 in a new database, so with three rows list row 0 has
        // identifier 3 and row 2 has identifier 1.
        EXPECT_EQ(list.epcIdAt(row), 3 - row);
        EXPECT_EQ(
            list.data(list.index(row, 2), EpcRequestListModel::StatusColourRole).value<QColor>(),
            expected[row]);
    }
    EXPECT_EQ(list.data(list.index(0, 3)).toString(), QStringLiteral("3 Low St, EH1 1YZ"));
    EXPECT_FALSE(list.data(list.index(0, 1)).toString().isEmpty());
    EXPECT_EQ(m_management->databaseLocation(), m_file);
    // Filling the list disables the request commands.
    EXPECT_EQ(m_management->buttons(), EpcManagementButtons{});
}

TEST_F(EpcManagementTest, SelectionRulesAndTheFinalCertificateRule) {
    addRequests({{11, "0001234567", "a", "b"},
                 {11, "UPRN-0001234567", "c", "d"},
                 {12, "UPRN-0001234567", "e", "f"}});
    // Rows: 0 is status 12 prefixed, 1 status 11 prefixed, 2 status 11 ten digits.
    m_management->SubmisionsSGClick({1}, 1);
    // The commands expected for a single selected request. All changes below are made to this one
    // value, so each check differs from it in just the final certificate command.
    EpcManagementButtons single;
    single.ViewReturnedValue = single.GetRRN = single.OpenDraftCertificate = single.ExtractCXPFile =
        single.MakeXML = single.DeleteRecord = true;
    single.DeleteSelectedRecords = false;
    // Needs both status 11 and a UPRN with the "UPRN-" prefix. Row 1 has both; row 2 lacks the
    // prefix and row 0 has the wrong status, so each condition is tested alone.
    single.OpenFinalCertificate = true;
    EXPECT_EQ(m_management->buttons(), single);
    // List row 1 is the second request added, whose status 11 is part of its file name.
    EXPECT_EQ(m_management->cxpFileName(), QStringLiteral("/home/a/house 11.CXP"));
    EXPECT_EQ(m_management->dwellingDescription(), QStringLiteral("Plot 11"));

    single.OpenFinalCertificate = false;
    m_management->SubmisionsSGClick({2}, 2); // ten digits without prefix
    EXPECT_EQ(m_management->buttons(), single);
    m_management->SubmisionsSGClick({0}, 0); // status 12
    EXPECT_EQ(m_management->buttons(), single);

    m_management->SubmisionsSGClick({0, 1}, 1);
    // With more than one row selected, the buttons equal the default set, the same as just after
    // the list is filled.
    EpcManagementButtons several;
    EXPECT_EQ(m_management->buttons(), several);
}

TEST_F(EpcManagementTest, TheReturnedValueAndItsLines) {
    addRequests({{12, "1", "a", "b"}, {11, "2", "c", "d"}, {12, "3", "e", "f"}});
    setColumn(idAt(0), u"UploadResultID", 500);
    // Mixes both kinds of line ending; each must end a line without leaving a stray carriage
    // return behind.
    setColumn(idAt(0), u"UploadResultText", QStringLiteral("line one\nline two\r\nline three"));
    setColumn(idAt(1), u"UploadResultID", 200);
    setColumn(idAt(1), u"UploadResultText", QStringLiteral("None"));
    setColumn(idAt(2), u"UploadResultID", 404);
    setColumn(idAt(2), u"UploadResultText", QStringLiteral("  "));

    const std::optional<LodgementReturnValues> three = m_management->ViewReturnedValueClick(0);
    ASSERT_TRUE(three.has_value());
    EXPECT_EQ(three->RetValue, QStringLiteral("500"));
    EXPECT_EQ(three->Lines, (QStringList{QStringLiteral("line one"), QStringLiteral("line two"),
                                         QStringLiteral("line three")}));
    const std::optional<LodgementReturnValues> none = m_management->ViewReturnedValueClick(1);
    ASSERT_TRUE(none.has_value());
    // "None" is ordinary text here and is shown as a line, not treated as a missing value.
    EXPECT_EQ(none->Lines, QStringList{QStringLiteral("None")});
    EXPECT_TRUE(TestUser().messages().empty());
    // The stored text is only blanks, so there are no lines to show: no value is returned, and a
    // message gives the number instead.
    EXPECT_FALSE(m_management->ViewReturnedValueClick(2).has_value());
    EXPECT_EQ(TestUser().messageTexts(), QStringList{QStringLiteral("Returned integer : 404")});
}

TEST_F(EpcManagementTest, DeletingSelectedRowsSkipsOnesDeletedElsewhere) {
    addRequests({{1, "1", "a", "b"}, {11, "2", "c", "d"}, {12, "3", "e", "f"}, {1, "4", "g", "h"}});
    // List row 1 is identifier 3 of the four. The list is not refilled, so the row is still there
    // to be selected although its record is gone.
    ASSERT_TRUE(m_database.deleteRow(idAt(1)).ok()); // another program deleted it
    TestUser().queueAnswer(MessageResult::Yes);
    // The rows stand for identifiers 2, 4 and 3 and are deliberately unsorted. Each has to be
    // matched to its own record even while others are being deleted, which leaves identifier 1.
    m_management->DeleteSelectedRecordsBTClick({2, 0, 1});
    // One question covers the whole selection, and the record that was already gone adds no
    // message.
    EXPECT_EQ(TestUser().messageTexts(),
              QStringList{QStringLiteral("Are you sure you want to delete ALL selected "
                                         "submission including the Certificates?")});
    ASSERT_EQ(m_management->list().rowCount(), 1);
    EXPECT_EQ(m_management->list().epcIdAt(0), 1);

    // One record: No keeps it, Yes deletes it; a row gone elsewhere does nothing.
    TestUser().clear();
    TestUser().queueAnswer(MessageResult::No);
    m_management->DeleteRecordBTClick(0);
    EXPECT_EQ(m_database.rowCount(), 1);
    TestUser().queueAnswer(MessageResult::Yes);
    m_management->DeleteRecordBTClick(0);
    EXPECT_EQ(m_database.rowCount(), 0);
    EXPECT_EQ(m_management->list().rowCount(), 0);
    TestUser().clear();
    // The list is empty by now, so row 0 matches nothing and not even the question is asked.
    m_management->DeleteRecordBTClick(0);
    EXPECT_TRUE(TestUser().messages().empty());
}

TEST_F(EpcManagementTest, TheRrnTheXmlAndTheDraftCertificateGoToTheDesktop) {
    addRequests({{11, "0001234567", "a", "b"}});
    // The Welsh letters take more than one byte in UTF-8, so the byte comparison below fails if
    // the text is written in another encoding.
    const QByteArray xml("<?xml version=\"1.0\" encoding=\"UTF-8\"?><Address>Tŷ Ŵ</Address>");
    setColumn(idAt(0), u"SAP05-ReportXML", QString::fromUtf8(xml));
    setColumn(idAt(0), u"DrafteEPC_PDF", QByteArray("%PDF-1.4 draft"));

    m_management->GetRRNBTClick(0);
    EXPECT_EQ(m_clipboard, QStringList{QStringLiteral("3704-7072-0765-4321-0002")});
    EXPECT_EQ(TestUser().messageTexts().last(),
              QStringLiteral("RRN 3704-7072-0765-4321-0002 has been copied to the clipboard."));

    m_management->MakeXMLBTClick(0);
    // The file name is chosen by the code under test, so it is looked up by extension in the
    // extraction folder, which must hold exactly one match.
    const QStringList xmlFiles = QDir(m_extracted.path()).entryList({QStringLiteral("*.XML")});
    ASSERT_EQ(xmlFiles.size(), 1);
    EXPECT_EQ(FileBytes(QDir(m_extracted.path()).filePath(xmlFiles[0])), xml);
    // Only the file name appears in this message and no answer is queued, since it merely
    // announces the folder. The draft certificate below shows the full path and asks before
    // opening.
    EXPECT_EQ(TestUser().messageTexts().last(),
              QStringLiteral("Your XML file (%1) has been extracted. Press OK to open the folder.")
                  .arg(xmlFiles[0]));
    EXPECT_EQ(QFileInfo(m_opened.last()).absoluteFilePath(),
              QFileInfo(m_extracted.path()).absoluteFilePath());

    TestUser().queueAnswer(MessageResult::Yes);
    m_management->OpenDraftCertificateBTClick(0);
    const QStringList pdfs = QDir(m_extracted.path()).entryList({QStringLiteral("*.PDF")});
    ASSERT_EQ(pdfs.size(), 1);
    const QString pdf = QDir(m_extracted.path()).filePath(pdfs[0]);
    EXPECT_EQ(FileBytes(pdf), QByteArray("%PDF-1.4 draft"));
    EXPECT_EQ(TestUser().messageTexts().last(),
              QStringLiteral("Your EPC PDF has been extracted to %1. Do you want to open it now?")
                  .arg(pdf));
    EXPECT_EQ(m_opened.last(), pdf);
}

TEST_F(EpcManagementTest, TheStoredArchiveIsExtractedSafely) {
    addRequests({{11, "0001234567", "a", "b"}});
    const QString project = m_folder.filePath(QStringLiteral("house.CXP"));
    WriteBytes(project, "A.35\r\nCALVIXA.01\r\n");
    // The archive is made by the program's own zip function, so the extraction is tested against
    // the format that it really stores.
    const ProjectArchiveResult zipped = ZipProjectFile(project);
    ASSERT_TRUE(zipped.ok());
    setColumn(idAt(0), u"Kivo_CXPFile", zipped.Bytes);
    TestUser().queueAnswer(MessageResult::Yes);
    m_management->ExtractCXPFileBTClick(0);
    ASSERT_EQ(m_opened.size(), 1);
    // The target folder is not known beforehand; it is taken from the recorded desktop call, and
    // the file inside must have its original name and bytes.
    EXPECT_EQ(FileBytes(QDir(m_opened[0]).filePath(QStringLiteral("house.CXP"))),
              QByteArray("A.35\r\nCALVIXA.01\r\n"));
    EXPECT_EQ(TestUser().messageTexts(),
              QStringList{QStringLiteral("Your CXP file has been extracted to %1. Do you want to "
                                         "open the folder now?")
                              .arg(m_opened[0])});

    // Bytes that are no archive: the reason, nothing opened.
    setColumn(idAt(0), u"Kivo_CXPFile", QByteArray("PK\x03\x04 broken"));
    TestUser().clear();
    m_management->ExtractCXPFileBTClick(0);
    ASSERT_EQ(TestUser().messages().size(), 1u);
    EXPECT_EQ(TestUser().messages()[0].kind, MessageKind::Error);
    // Still the one folder opened by the successful extraction above.
    EXPECT_EQ(m_opened.size(), 1);
}

TEST_F(EpcManagementTest, TheFinalCertificateOpensOnlyOnTheRegistersHost) {
    InMemorySecretStore store;
    // The store is a local object registered through a plain pointer, so it is unregistered at the
    // end of the test.
    SetSecretStore(&store);
    LoopbackHttpsServer server;
    // Points the certificate service at the local server, whose port is known only once it has
    // been created. The addresses in the replies are judged against this host.
    gEpc.EPC_API_LiveCertificateAddress = server.baseAddress() + QStringLiteral("cert/");
    ServiceTransport transport;
    // Lets the client accept the certificate of the local server; the short timeout keeps a
    // missing reply from holding up the run.
    transport.CaCertificates = TestCaCertificates();
    transport.TimeoutMs = 3000;
    m_management->setTransport(transport);
    // Status 11 with a prefixed UPRN, the combination for which the final certificate command is
    // enabled.
    addRequests({{11, "UPRN-0001234567", "a", "b"}});
    const QString own = QStringLiteral("https://localhost:%1/find/3704").arg(server.port());
    // The replies are used in the order queued, one per click. The first address has the
    // register's scheme, host and port and is opened. The second names another host, the third has
    // the host but uses http, and the fourth is an error reply; none of these three is opened.
    server.queueReply(200, "200:<EPC><Code>" + own.toLatin1() + "</Code></EPC>");
    server.queueReply(200, "200:<EPC><Code>https://elsewhere.example/x</Code></EPC>");
    server.queueReply(200, "200:<EPC><Code>http://localhost/x</Code></EPC>");
    server.queueReply(404, "<message>Not lodged</message>");
    m_management->OpenFinalCertificateBTClick(0);
    EXPECT_EQ(m_opened, QStringList{own});
    for (int i = 0; i < 3; ++i)
        m_management->OpenFinalCertificateBTClick(0);
    EXPECT_EQ(m_opened.size(), 1);
    const QStringList texts = TestUser().messageTexts();
    // One message per refused click: the first two quote the address that was not opened, the last
    // passes on the text of the service's reply.
    ASSERT_EQ(texts.size(), 3);
    EXPECT_TRUE(texts[0].contains(QStringLiteral("https://elsewhere.example/x")));
    EXPECT_TRUE(texts[1].contains(QStringLiteral("http://localhost/x")));
    EXPECT_TRUE(texts[2].contains(QStringLiteral("Not lodged")));
    SetSecretStore(nullptr);
}

TEST_F(EpcManagementTest, CompactionAsksForABackupFirst) {
    addRequests({{1, "1", "a", "b"}, {11, "2", "c", "d"}});
    // The first click is answered No and the second Yes, so both branches run on the same
    // database.
    TestUser().queueAnswer(MessageResult::No);
    m_management->CompactDBBTClick();
    TestUser().queueAnswer(MessageResult::Yes);
    m_management->CompactDBBTClick();
    const std::vector<MessageRequest>& asked = TestUser().messages();
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].text, QStringLiteral("This operation may cause data loss. Do you have an "
                                            "adequate backup of the EPC database?"));
    EXPECT_EQ(asked[0].kind, MessageKind::Information);
    // Both requests are still listed and the file passes its integrity check, so compaction has
    // not lost or damaged any rows.
    EXPECT_EQ(m_management->list().rowCount(), 2);
    EXPECT_EQ(Pragma(m_database, QStringLiteral("integrity_check")).toString(),
              QStringLiteral("ok"));
}

TEST_F(EpcManagementTest, ARefusedDatabaseIsNamedAndTheListStaysEmpty) {
    // Overwrites the database file with bytes that cannot be opened as one, before the window is
    // first shown.
    WriteBytes(m_file, "not a database");
    m_management->FormShow();
    ASSERT_EQ(TestUser().messages().size(), 1u);
    EXPECT_TRUE(TestUser().messages()[0].text.contains(m_file));
    EXPECT_EQ(m_management->list().rowCount(), 0);
    // The refused file keeps its bytes: it is neither replaced by a new database nor repaired.
    EXPECT_EQ(FileBytes(m_file), QByteArray("not a database"));
    // With an empty list there is no row 0, and the command has to leave the clipboard alone.
    m_management->GetRRNBTClick(0);
    EXPECT_TRUE(m_clipboard.isEmpty());
}
