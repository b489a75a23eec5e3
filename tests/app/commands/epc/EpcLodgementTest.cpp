/*
 * Runs LodgeEpc and RequestSchema14Epc against a database file in a temporary folder and a
 * register played by FakeLodgementServices. A request passes its checks and questions, adds a row,
 * obtains an RRN, builds and saves the document, posts it and records the reply; the tests break
 * this path off at different points and see what is left. They compare the row, the stored
 * documents, the dwelling, the progress steps and the messages with what the fake recorded.
 * Answers and replies have to be queued before the call that uses them.
 */
#include "app/commands/epc/EpcLodgement.h"

#include "epc/EpcSettings.h"
#include "epc/lodgement/database/LocalEpcDatabase.h"
#include "epc/lodgement/database/LodgementRows.h"
#include "sap2005/TSAP_V98_Dwelling.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScriptedUserInteraction.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <deque>
#include <optional>

namespace {

// A fixed present. The checks receive it through m_checks.Now and the application dates are
// counted back from it, so no result depends on the day the tests run.
const QDateTime kNow(QDate(2026, 1, 15), QTime(10, 30));
const QString kUprn = QStringLiteral("100023336956");

// The register and the database of a test: a database file of its own, documents that carry the
// dwelling's RRN, the register's replies from a queue, and every call recorded.
class FakeLodgementServices final : public EpcLodgementServices {
public:
    explicit FakeLodgementServices(const QString& File) : m_file(File) {}
    // Hands out the member itself, so a test can look into the same database after the run.
    TTableContForm& Database() override { return database; }
    QString DatabaseFile() override { return m_file; }
    bool CheckProjectInformation(TSAP_V98_Dwelling&) override { return true; }
    void FillEpcData(TSAP_V99_Dwelling&) override { ++fills; }
    // Writes the RRN the dwelling has at this moment. A document built before the RRN was assigned
    // would therefore lack it, and the tests that look for the RRN in the posted bytes would fail.
    LodgementXmlResult BuildXml(TSAP_V99_Dwelling& Dwelling, LodgementItem) override {
        ++builds;
        return {QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><SAP-Report><RRN>") +
                    Dwelling.EPCReferenceNumber.toUtf8() + "</RRN></SAP-Report>",
                {}};
    }
    // Notes the file name, writes nothing and returns false. The runs that end as lodged show that
    // a missing input data PDF does not stop a lodgement.
    bool PrintInputDataPdf(TSAP_V98_Dwelling&, const QString& File) override {
        pdfFiles << File;
        return false;
    }
    // Uses the real generator with constant last arguments, so equal UPRNs and dates give equal
    // results. The counter tells whether a run asked for an RRN at all.
    GenerateRRNResult GenerateRrn(const QString& Uprn, const QDate& Date) override {
        ++rrns;
        return TGenerateRRN::GenerateRRN(Uprn, Date, 3, 42);
    }
    ServiceResult Lodge(const QByteArray& Xml, int, Countries) override {
        posts.push_back(Xml);
        // With nothing queued the caller gets a default ServiceResult, which stands for a reply
        // that was lost and not for a refusal.
        ServiceResult reply = replies.empty() ? ServiceResult{} : replies.front();
        if (!replies.empty())
            replies.pop_front();
        return reply;
    }
    // The resume of the database library asks the register first; here the register has no
    // certificate, so the stored document is posted again.
    ResumeLodgementResult Resume(TTableContForm& Database, qint64 EpcId,
                                 Countries Country) override {
        resumed.push_back(EpcId);
        ResumeLodgementResult result;
        // The stored bytes are sent as they are and no document is built. Going through Lodge
        // means that the attempt is recorded in posts and takes its reply from the same queue, and
        // RecordLodgementReply then brings the row up to date.
        const QByteArray stored = Database.readDocument(EpcId, EpcDocument::ReportXml).Bytes;
        result.Post = Lodge(stored, 0, Country);
        RecordLodgementReply(Database, EpcId, result.Post);
        result.Outcome = ResumeOutcome::PostedAgain;
        return result;
    }
    void ShowEpcManagement() override { ++managementWindows; }
    void FillEpcDataV98(TSAP_V98_Dwelling&) override { ++fills; }
    LodgementXmlResult BuildXml14(TSAP_V98_Dwelling& Dwelling, int Version) override {
        versions << Version;
        return {"<ConditionReportCreateRequest_1>" + Dwelling.EPCReferenceNumber.toUtf8() +
                    "</ConditionReportCreateRequest_1>",
                {}};
    }
    // Each certificate printed is a small PDF named after its print.
    bool PrintEpcPdf(TSAP_V98_Dwelling&, const QString& File) override {
        // The running number makes each print differ, so a draft can be told from a final
        // certificate by its bytes. The file is closed when pdf goes out of scope, so the caller
        // finds it complete.
        QFile pdf(File);
        return pdf.open(QIODevice::WriteOnly) &&
               pdf.write("%PDF-1.4 print " + QByteArray::number(++certificates)) > 0;
    }
    bool ApproveDraftEpc(const QString& File) override {
        // The file name is noted whatever the answer, so a test can see that the draft was reached
        // even when approve is false.
        approvals << File;
        return approve;
    }
    QList<int> versions;
    QStringList approvals;
    bool approve = true;
    int certificates = 0;

    TTableContForm database;
    std::deque<ServiceResult> replies;
    std::vector<QByteArray> posts;
    std::vector<qint64> resumed;
    QStringList pdfFiles;
    int fills = 0;
    int builds = 0;
    int rrns = 0;
    int managementWindows = 0;

private:
    QString m_file;
};

// A reply that did arrive, good or bad: a 500 sets Replied as well, which separates a refusal from
// a lost reply.
ServiceResult Reply(int Code, const QString& Text = {}) {
    ServiceResult reply;
    reply.StatusCode = Code;
    reply.ErrorText = Text;
    reply.Replied = true;
    return reply;
}

class EpcLodgementTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_folder.isValid());
        // Built here because the path depends on the temporary folder, which is checked first. The
        // folder is declared before the services, so the database object is gone before the folder
        // is removed.
        m_services.emplace(m_folder.filePath(QStringLiteral("Kivo_EPCS.sqlite")));
        m_dwelling = std::make_unique<TSAP_V99_Dwelling>(V98SAPTypes::ActualDER_V98SAPTypes);
        m_dwelling->SetSAPVersion(992);
        m_dwelling->BuildingDescription = QStringLiteral("Plot 4");
        m_dwelling->UPRN = kUprn;
        // Ten days before the fixed present, so the application lies in the past for the checks.
        m_dwelling->ApplicationDate = kNow.addDays(-10);
        m_dwelling->XMLSAPDataTypeInt = 2;
        m_checks.XmlVersion = 15;
        m_checks.SchemeIndex = 1;
        m_checks.Now = kNow;
        m_settings.SchemeIndex = 1;
        m_settings.ProjectFileName = QStringLiteral("/home/a/Plots.CXP");
        GlobalProject().SetDirtyBit(false);
    }

    // Queues its own Yes with each call. A test that expects a refusal before the charge question
    // calls LodgeEpc directly, so that no answer is left over.
    LodgementRun lodge() {
        TestUser().queueAnswer(MessageResult::Yes); // the charge question
        return LodgeEpc(m_dwelling.get(), LodgementItem::Schema17, m_checks, m_settings,
                        *m_services);
    }
    qint64 rows() { return m_services->database.rowCount(); }
    // The step texts of the progress window, without their memory figures.
    static QStringList StepTexts() {
        // Looks at the latest progress window only and gives an empty list if there was none. Each
        // line is cut at the first " (", so a step text that held one itself would be shortened
        // too.
        QStringList steps;
        if (TestUser().progressWindows().empty())
            return steps;
        for (const QString& line : TestUser().progressWindows().back().log)
            steps << line.section(QStringLiteral(" ("), 0, 0);
        return steps;
    }

    QTemporaryDir m_folder;
    std::optional<FakeLodgementServices> m_services;
    std::unique_ptr<TSAP_V99_Dwelling> m_dwelling;
    LodgementCheckState m_checks;
    LodgementSettings m_settings;
};

} // namespace

// The row is added before the RRN is asked for, so a failure at that point has to take it out
// again. Both cases fail there, each with its own message.
TEST_F(EpcLodgementTest, WithoutAnRrnTheRowGoesAgainAndNothingIsPosted) {
    const struct {
        const char* Name;
        int Scheme;
        QString Uprn;
        QString Message;
    } cases[] = {
        {"another scheme", 0, kUprn, QStringLiteral("An error (-1) occured obtaining the RRN")},
        {"a UPRN of 7 digits", 1, QStringLiteral("1234567"),
         QStringLiteral("UPRN must be 10 or 12 digits in Length")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TestUser().clear();
        // Only the settings get the other scheme; m_checks keeps 1, so the run passes the checks
        // and fails no earlier than the RRN.
        m_settings.SchemeIndex = c.Scheme;
        m_dwelling->UPRN = c.Uprn;
        m_dwelling->EPCReferenceNumber = QStringLiteral("8000-1111-2222-3333-4444");
        const LodgementRun run = lodge();
        // The dwelling keeps the RRN it had.
        EXPECT_EQ(m_dwelling->EPCReferenceNumber, QStringLiteral("8000-1111-2222-3333-4444"));
        EXPECT_EQ(run.Outcome, LodgementOutcome::NoRrn);
        EXPECT_EQ(TestUser().messageTexts().last(), c.Message);
        // An empty table alone could mean that no row was ever added. Together with the deleting
        // step below it shows that one was added and removed.
        EXPECT_EQ(rows(), 0);
        EXPECT_TRUE(m_services->posts.empty());
        EXPECT_TRUE(StepTexts().contains(QStringLiteral("Deleting record....")));
        EXPECT_FALSE(GlobalProject().getDirtyBit());
    }
}

// A 200 gives status 11 and any other code in the table 12. An empty error text is stored as
// "None", while the message to the user ends with the empty text itself.
TEST_F(EpcLodgementTest, TheReplyIsRecordedInTheRow) {
    const struct {
        const char* Name;
        ServiceResult Reply;
        int Status;
        QString Text;
        QString Message;
    } cases[] = {
        {"accepted", Reply(200), 11, QStringLiteral("None"),
         QStringLiteral(
             "Your EPC has been submitted to Ostrel successfully. You can track it\u2019s "
             "progress from the EPC Manager.")},
        {"refused", Reply(500, QStringLiteral("Schema error")), 12, QStringLiteral("Schema error"),
         QStringLiteral("Upload to Ostrel failed - Code was 500 Messsage was Schema error")},
        {"refused without a text", Reply(403), 12, QStringLiteral("None"),
         QStringLiteral("Upload to Ostrel failed - Code was 403 Messsage was ")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TestUser().clear();
        GlobalProject().SetDirtyBit(false);
        // Emptied so that the RRN compared below is the one this run assigned and not that of the
        // case before.
        m_dwelling->EPCReferenceNumber.clear();
        m_services->replies = {c.Reply};
        // The posts pile up over the cases, so each case counts from where the last one ended.
        const std::size_t postsBefore = m_services->posts.size();
        const LodgementRun run = lodge();
        // 0 would mean that there is no row to read.
        ASSERT_NE(run.EpcId, 0);
        const EpcRequestRow row = m_services->database.readRow(run.EpcId).Row;
        EXPECT_EQ(row.Status, c.Status);
        EXPECT_EQ(row.UploadResultID, c.Reply.StatusCode);
        EXPECT_EQ(row.UploadResultText, c.Text);
        EXPECT_EQ(row.UPRN, kUprn);
        EXPECT_EQ(row.DwellingNameWithinCXPProject, QStringLiteral("Plot 4"));
        EXPECT_EQ(row.Kivo_CXPFileName, QStringLiteral("/home/a/Plots.CXP"));
        EXPECT_EQ(row.ApprovalCompanyID, 1);
        // The register's RRN is in the row, the dwelling, its records and the document sent.
        const QString rrn = m_dwelling->EPCReferenceNumber;
        EXPECT_EQ(row.EPCReferenceNumber, rrn);
        EXPECT_NE(rrn, kZeroRrn);
        EXPECT_EQ(m_dwelling->StaticEPCRecord.EPCReferenceNumber, rrn);
        // Holds for the refused cases too: the flag records that the document was sent, not that
        // it was accepted.
        EXPECT_TRUE(m_dwelling->FileHasBeenSubmittedForEPC);
        ASSERT_EQ(m_services->posts.size(), postsBefore + 1);
        EXPECT_TRUE(m_services->posts.back().contains(rrn.toUtf8()));
        // The stored report must equal the posted one byte for byte, because a resumed lodgement
        // sends the stored bytes again.
        EXPECT_EQ(m_services->database.readDocument(run.EpcId, EpcDocument::ReportXml).Bytes,
                  m_services->posts.back());
        EXPECT_TRUE(GlobalProject().getDirtyBit());
        EXPECT_EQ(TestUser().messageTexts().last(), c.Message);
    }
    // A 9.92 dwelling fills no EPC data of its own; the input-data PDF went to a private folder.
    EXPECT_EQ(m_services->fills, 0);
    ASSERT_FALSE(m_services->pdfFiles.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(m_services->pdfFiles.back()));
    // One management window for each of the three cases, so a refusal opens it as well.
    EXPECT_EQ(m_services->managementWindows, 3);
}

TEST_F(EpcLodgementTest, ProgressStepsInOrderAndNoPasswordLogged) {
    gEpc.EPC_API_Password = QStringLiteral("Pa55word-secret");
    m_services->replies = {Reply(200)};
    // Has to exist before the run, as it collects what is logged from here on.
    LogCapture messages("calvix.messages");
    lodge();
    // Read after the run, because it is the run that gives the dwelling its RRN.
    const QString rrn = m_dwelling->EPCReferenceNumber;
    // The order matters for recovery. The record comes before the RRN and so can be deleted if
    // none is obtained, and the final XML is saved before the upload, so a lost reply leaves a
    // document to post again.
    const QStringList expected = {"Connecting to EPC database...",
                                  "Connected.",
                                  "Table opened.",
                                  "Record added.",
                                  "Posting data...",
                                  "Data posted.",
                                  "Building input data PDF....",
                                  "Obtaining RRN...",
                                  "RRN OK. " + rrn,
                                  "Storing...",
                                  "Building XML submission...",
                                  "Saving final XML...",
                                  "Uploading XML...",
                                  "Posting XML...",
                                  "Result - True",
                                  "All done."};
    EXPECT_EQ(StepTexts(), expected);
    const QStringList captions = TestUser().progressWindows().back().messages;
    EXPECT_TRUE(captions.contains(QStringLiteral("Finsihed")));
    // Searches the log, the progress steps and the messages to the user, each of which could carry
    // the password.
    for (const QString& text : messages.texts() + StepTexts() + TestUser().messageTexts())
        EXPECT_FALSE(text.contains(gEpc.EPC_API_Password)) << text.toStdString();
}

// The first run gets no reply, so nobody knows whether the register has the document. The row
// therefore stays at status 1 with its RRN, and the second run must finish that row instead of
// starting another.
TEST_F(EpcLodgementTest, ALostReplyKeepsTheRowAndTheNextAttemptFinishesIt) {
    m_services->replies = {ServiceResult{}};
    const LodgementRun first = lodge();
    EXPECT_EQ(first.Outcome, LodgementOutcome::NoReply);
    const QString rrn = m_dwelling->EPCReferenceNumber;
    EpcRequestRow row = m_services->database.readRow(first.EpcId).Row;
    EXPECT_EQ(row.Status, 1);
    EXPECT_EQ(row.EPCReferenceNumber, rrn);
    EXPECT_TRUE(TestUser().messageTexts().last().contains(rrn));
    // A copy and not a reference, since the second post makes the vector grow and may move its
    // elements.
    const QByteArray sent = m_services->posts.back();

    TestUser().clear();
    m_services->replies = {Reply(200)};
    const LodgementRun second = lodge();
    EXPECT_TRUE(second.Resumed);
    EXPECT_EQ(second.Outcome, LodgementOutcome::Lodged);
    EXPECT_EQ(m_services->resumed, std::vector<qint64>{first.EpcId});
    EXPECT_EQ(rows(), 1);
    // Still one RRN after two runs: the second took the first one's from the row. A fresh number
    // could have lodged the same dwelling twice.
    EXPECT_EQ(m_services->rrns, 1);
    ASSERT_EQ(m_services->posts.size(), 2u);
    EXPECT_EQ(m_services->posts.back(), sent);
    row = m_services->database.readRow(first.EpcId).Row;
    EXPECT_EQ(row.Status, 11);
    EXPECT_EQ(row.EPCReferenceNumber, rrn);
    EXPECT_EQ(m_dwelling->EPCReferenceNumber, rrn);
}

TEST_F(EpcLodgementTest, ARefusalWritesNothing) {
    // No answer is queued, because the run must end before the charge question is put.
    m_checks.HasAnomalies = true;
    const LodgementRun run =
        LodgeEpc(m_dwelling.get(), LodgementItem::Schema17, m_checks, m_settings, *m_services);
    EXPECT_EQ(run.Outcome, LodgementOutcome::Refused);
    EXPECT_EQ(TestUser().messageTexts(),
              QStringList{QStringLiteral("There is one or more anomaly, which need to be corrected "
                                         "before submission.")});
    // Not even opened, so the refusal comes before any work on the database and not after a row
    // was undone.
    EXPECT_FALSE(m_services->database.isOpen());
    EXPECT_TRUE(m_services->posts.empty());
}

TEST_F(EpcLodgementTest, Schema14RequestKeepsItsCertificatesAndArchive) {
    auto sap2005 = std::make_unique<TSAP_V98_Dwelling>(V98SAPTypes::ActualDER_V98SAPTypes);
    sap2005->SAP_981 = true;
    sap2005->UPRN = kUprn;
    sap2005->BuildingDescription = QStringLiteral("Flat 3");
    sap2005->ApplicationDate = kNow.addDays(-1);
    sap2005->XMLSAPDataTypeInt = 2;
    m_checks.XmlVersion = 14;
    // The request stores an archive of the project, so this test needs a file that is really
    // there; the fixture's file name is only a text to record. What the file contains does not
    // matter here.
    const QString project = m_folder.filePath(QStringLiteral("Flats.CXP"));
    {
        QFile file(project);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("project file");
    }
    m_settings.ProjectFileName = project;
    // Captures by reference, so each call sees the settings and replies as they are at that
    // moment. Both answers are queued again for each request.
    const auto request = [&] {
        TestUser().queueAnswer(MessageResult::Yes); // version 14 after April 2011
        TestUser().queueAnswer(MessageResult::Yes); // the charge
        return RequestSchema14Epc(sap2005.get(), m_checks, m_settings, *m_services);
    };

    // A cancelled approval removes the row and says nothing about an RRN.
    m_services->approve = false;
    // The draft is printed and shown, as the one approval proves, and the row added for it goes
    // again when the user declines.
    LodgementRun run = request();
    EXPECT_EQ(run.Outcome, LodgementOutcome::Refused);
    EXPECT_EQ(rows(), 0);
    EXPECT_EQ(m_services->approvals.size(), 1);
    EXPECT_EQ(TestUser().messages().size(), 2u); // the two questions, no RRN message
    EXPECT_TRUE(m_services->posts.empty());

    m_services->approve = true;
    m_services->replies = {Reply(200)};
    TestUser().clear();
    run = request();
    EXPECT_EQ(run.Outcome, LodgementOutcome::Lodged);
    EXPECT_EQ(m_services->database.readRow(run.EpcId).Row.Status, 11);
    // Two requests ran but one version was recorded, so the XML is built only after the draft has
    // been approved.
    EXPECT_EQ(m_services->versions, QList<int>{14});
    const auto stored = [&](EpcDocument Document) {
        return m_services->database.readDocument(run.EpcId, Document).Bytes;
    };
    EXPECT_TRUE(stored(EpcDocument::DraftPdf).startsWith("%PDF-1.4 print"));
    EXPECT_TRUE(stored(EpcDocument::FinalPdf).startsWith("%PDF-1.4 print"));
    // The two differ by their print number, so the final certificate is a print of its own and not
    // a copy of the approved draft.
    EXPECT_NE(stored(EpcDocument::DraftPdf), stored(EpcDocument::FinalPdf));
    // A zip file begins with these two letters.
    EXPECT_TRUE(stored(EpcDocument::ProjectArchive).startsWith("PK"));
    EXPECT_EQ(stored(EpcDocument::ReportXml), m_services->posts.back());
    EXPECT_TRUE(m_services->posts.back().contains(sap2005->EPCReferenceNumber.toUtf8()));
    // The scratch files went with the request.
    EXPECT_FALSE(QFileInfo::exists(m_services->approvals.last()));
}

// Both versions must be turned down while the checks run, before the database is opened. The
// country belongs to the case: version 15 is refused here for a dwelling in England.
TEST_F(EpcLodgementTest, Schema14VersionsThatCannotBeWrittenAreRefusedBeforeTheRow) {
    auto sap2005 = std::make_unique<TSAP_V98_Dwelling>(V98SAPTypes::ActualDER_V98SAPTypes);
    sap2005->SAP_981 = true;
    sap2005->UPRN = kUprn;
    sap2005->ApplicationDate = kNow.addDays(-1);
    sap2005->XMLSAPDataTypeInt = 2;
    const struct {
        int Version;
        Countries Country;
        const char* Starts;
    } cases[] = {
        {15, Countries::id_England, "A SAP 2005 dwelling outside Northern Ireland"},
        {12, Countries::id_Wales, "XML V12 no longer supported."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Version);
        // Also drops the answers the previous case did not use, which would otherwise be taken for
        // replies to this one.
        TestUser().clear();
        TestUser().queueAnswer(MessageResult::Yes); // version 12: the first question
        TestUser().queueAnswer(MessageResult::Yes); // the second, or the charge question
        TestUser().queueAnswer(MessageResult::Yes);
        m_checks.XmlVersion = c.Version;
        sap2005->Country = c.Country;
        RequestSchema14Epc(sap2005.get(), m_checks, m_settings, *m_services);
        EXPECT_TRUE(TestUser().messageTexts().last().startsWith(QLatin1String(c.Starts)));
        EXPECT_FALSE(m_services->database.isOpen());
    }
}
