/*
 * Runs ResumeLodgement against a loopback HTTPS server and a real database row, to pin down when a
 * waiting request may be posted again. The server is first asked by GET about the row's RRN, and
 * the stored document is posted only after a 404 to that question. Tests queue the replies in the
 * order the requests will arrive, call resume, then check the outcome, the recorded requests and
 * the row together.
 */
#include "epc/lodgement/database/ResumeLodgement.h"

#include "core/seams/SecretStore.h"
#include "epc/EpcSettings.h"
#include "sapmodel/SapEnumerations.h"
#include "tests/epc/lodgement/database/EpcDatabaseFixture.h"
#include "tests/support/net/LoopbackHttpsServer.h"

namespace {

const QString kRrn = QStringLiteral("3704-7072-0765-4321-0002");
const QByteArray kStoredXml =
    QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><SAP-Report>Tŷ Gwyn</SAP-Report>");

class ResumeLodgementTest : public EpcDatabaseTest {
protected:
    void SetUp() override {
        EpcDatabaseTest::SetUp();
        SetSecretStore(&m_store);
        m_store.write(QStringLiteral("EPC_API_Password"), QStringLiteral("secret"));
        gEpc.EPC_API_UserName = QStringLiteral("kivo");
        // Both addresses lead to the one loopback server, so questions and posts land in a single
        // requests() list and their order and number can be checked.
        const QString base = m_server.baseAddress();
        gEpc.EPC_API_LiveAddress = base + QStringLiteral("live/");
        gEpc.EPC_API_LiveCertificateAddress = base + QStringLiteral("cert/");
        // The loopback server's certificate is checked against the test authority, which the
        // transport has to be given.
        m_transport.CaCertificates = TestCaCertificates();
        m_transport.TimeoutMs = 3000;
        ASSERT_TRUE(m_database.open(m_file).ok());
    }
    // The store is a member of the fixture, so the global pointer to it must be cleared before the
    // fixture is destroyed.
    void TearDown() override { SetSecretStore(nullptr); }

    // A request left at Status with an RRN and its stored document.
    qint64 addRequest(int Status, const QString& Rrn, const QByteArray& Xml = kStoredXml) {
        // The row is built directly, so a test can start from any status, RRN or document,
        // including combinations that must be turned away.
        EpcRowValues row;
        row.set(u"Status", Status);
        row.set(u"EPCReferenceNumber", Rrn);
        row.set(u"SAP05-ReportXML", QString::fromUtf8(Xml));
        return m_database.appendRow(row).EpcId;
    }
    ResumeLodgementResult resume(qint64 EpcId) {
        return ResumeLodgement(m_database, EpcId, Countries::id_England, m_transport);
    }

    InMemorySecretStore m_store;
    LoopbackHttpsServer m_server;
    ServiceTransport m_transport;
};

} // namespace

TEST_F(ResumeLodgementTest, ACertificateFoundMeansLodgedAndNothingIsPosted) {
    const qint64 id = addRequest(1, kRrn);
    m_server.queueReply(200, "200:<EPC><Code>https://find.example/cert</Code></EPC>");
    const ResumeLodgementResult result = resume(id);
    EXPECT_EQ(result.Outcome, ResumeOutcome::AlreadyLodged);
    // An ASSERT, because the next lines index the first request and would read past an empty list.
    ASSERT_EQ(m_server.requests().size(), 1u);
    EXPECT_EQ(m_server.requests()[0].Method, QByteArray("GET"));
    EXPECT_TRUE(m_server.requests()[0].Path.contains(kRrn.toLatin1()));
    const EpcRowReadResult row = m_database.readRow(id);
    // The row went in with status 1. Finding the certificate leaves the same 11, 200 and "None" as
    // an accepted post.
    EXPECT_EQ(row.Row.Status, 11);
    EXPECT_EQ(row.Row.UploadResultID, 200);
    EXPECT_EQ(row.Row.UploadResultText, QStringLiteral("None"));
    EXPECT_EQ(row.Row.EPCReferenceNumber, kRrn);
}

TEST_F(ResumeLodgementTest, NotLodgedPostsTheStoredBytesOnceUnderTheSameRrn) {
    struct Case {
        const char* Name;
        int PostStatus;
        QByteArray PostBody;
        int Status;
        const char* Text;
    };
    // Both cases count as PostedAgain, since the outcome tells that the post was answered and the
    // row tells how. For the refusal, the text inside the message element becomes
    // UploadResultText.
    const Case cases[] = {
        {"accepted", 200, "", 11, "None"},
        {"refused", 500, "<message>Schema error</message>", 12, "Schema error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const qint64 id = addRequest(1, kRrn);
        // The server keeps its requests across the cases: before is 0 and then 2, so the posts are
        // found at index 1 and 3.
        const std::size_t before = m_server.requests().size();
        m_server.queueReply(404, "<message>Not lodged</message>");
        m_server.queueReply(c.PostStatus, c.PostBody);
        const ResumeLodgementResult result = resume(id);
        EXPECT_EQ(result.Outcome, ResumeOutcome::PostedAgain);
        EXPECT_EQ(result.Post.StatusCode, c.PostStatus);
        ASSERT_EQ(m_server.requests().size(), before + 2);
        const RecordedRequest& post = m_server.requests()[before + 1];
        EXPECT_EQ(post.Method, QByteArray("POST"));
        // The document travels as base64 inside the body. Looking for the encoding of the exact
        // stored bytes catches a document that was rebuilt or re-encoded before posting.
        EXPECT_TRUE(post.Body.contains(kStoredXml.toBase64()));
        const EpcRowReadResult row = m_database.readRow(id);
        EXPECT_EQ(row.Row.Status, c.Status);
        EXPECT_EQ(row.Row.UploadResultID, c.PostStatus);
        EXPECT_EQ(row.Row.UploadResultText, QString::fromLatin1(c.Text));
        EXPECT_EQ(row.Row.EPCReferenceNumber, kRrn);
    }
    // No new row was made for the retries.
    EXPECT_EQ(m_database.rowCount(), 2);
}

TEST_F(ResumeLodgementTest, WithoutAnAnswerNothingIsPostedAndTheRowIsKept) {
    const qint64 id = addRequest(1, kRrn);
    ScriptedReply stalled;
    stalled.How = ScriptedReply::Mode::Stall;
    m_server.queueReply(stalled);
    // Shortened so that the stalled reply ends the wait quickly, then put back for the second
    // attempt.
    m_transport.TimeoutMs = 400;
    const ResumeLodgementResult unasked = resume(id);
    m_transport.TimeoutMs = 3000;
    EXPECT_EQ(unasked.Outcome, ResumeOutcome::NoAnswer);
    EXPECT_TRUE(unasked.Error.contains(QStringLiteral("Nothing was posted")));
    EXPECT_EQ(m_server.requests().size(), 1u);

    // The question answered, the post's reply lost: the row waits for the next attempt.
    ScriptedReply closed;
    // The request is read and recorded before the connection closes, so the post counts although
    // its reply is lost: one question earlier, then a question and a post, make 3.
    closed.How = ScriptedReply::Mode::CloseAfterRead;
    m_server.queueReply(404, "<message>Not lodged</message>");
    m_server.queueReply(closed);
    const ResumeLodgementResult lost = resume(id);
    EXPECT_EQ(lost.Outcome, ResumeOutcome::NoAnswer);
    EXPECT_EQ(m_server.requests().size(), 3u);
    const EpcRowReadResult row = m_database.readRow(id);
    // Status, RRN and document must all survive both failures, because a row lacking any of them
    // can't be resumed.
    EXPECT_EQ(row.Row.Status, 1);
    EXPECT_EQ(row.Row.EPCReferenceNumber, kRrn);
    EXPECT_EQ(m_database.readDocument(id, EpcDocument::ReportXml).Bytes, kStoredXml);
}

TEST_F(ResumeLodgementTest, OnlyARequestWaitingWithItsRrnAndDocumentIsResumed) {
    // Each of these rows breaks one condition and meets the others, so a refusal points to that
    // condition alone.
    const qint64 lodged = addRequest(11, kRrn);
    const qint64 placeholder = addRequest(1, QStringLiteral("0000-0000-0000-0000-0000"));
    const qint64 noDocument = addRequest(1, kRrn, QByteArray());
    // The braces give 99 the type of the other ids, as the list needs a single element type.
    for (const qint64 id : {lodged, placeholder, noDocument, qint64{99}}) {
        SCOPED_TRACE(id);
        const ResumeLodgementResult result = resume(id);
        EXPECT_EQ(result.Outcome, ResumeOutcome::NotResumable);
        EXPECT_FALSE(result.Error.isEmpty());
    }
    // No reply was queued: these requests must be turned away before even the question is sent.
    EXPECT_TRUE(m_server.requests().empty());
}
