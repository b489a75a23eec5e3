/*
 * Exercises the lodgement web service calls against HTTPS servers on the loopback interface and
 * checks both ends: the requests the server recorded and the result the caller received. The
 * fixture supplies the account, the secret store and the transport; a test starts a server,
 * usually points the addresses in the global settings at it, queues replies and then makes its
 * calls. Replies are used up in the order they were queued, so the order of calls in a test must
 * match. The settings, the project and the scripted user are shared with the code under test,
 * which reads addresses, proxy and flavour from there and not from arguments alone.
 */
#include "epc/lodgement/LodgementWebService.h"

#include "core/seams/ProxyPassword.h"
#include "core/seams/SecretStore.h"
#include "epc/EpcSettings.h"
#include "epc/lodgement/ServiceReplies.h"
#include "sapmodel/SapEnumerations.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "tests/support/net/LoopbackHttpsServer.h"
#include "tests/support/ScriptedUserInteraction.h"

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The password test searches logs and messages for these exact texts, so they must stay unlike
// anything that ordinary output could contain.
const QString kServicePassword = QStringLiteral("k3z8i1c8f4d0o7n5");
const QString kServiceUser = QStringLiteral("kivo_lodger");
const QString kProxyPassword = QStringLiteral("proxy-pass-77");

// Every text logged while it lives, whatever its category.
class AllLogs {
public:
    // The instance is registered before the handler is installed, so a message arriving straight
    // away already finds its list. The rule switches on debug output in every category, which
    // would otherwise be filtered out before the handler saw it.
    AllLogs() {
        current() = this;
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=true"));
        m_previous = qInstallMessageHandler(&AllLogs::handle);
    }
    ~AllLogs() {
        // Undone in the reverse order: the old handler is back in place before the pointer is
        // cleared and the list dies.
        qInstallMessageHandler(m_previous);
        QLoggingCategory::setFilterRules(QString());
        current() = nullptr;
    }
    const QStringList& texts() const { return m_texts; }

private:
    // Qt takes a plain function as message handler, with no argument for an object, so the live
    // instance is reached through this static. It holds one pointer: a second AllLogs alive at the
    // same time would take over the messages of the first.
    static AllLogs*& current() {
        static AllLogs* instance = nullptr;
        return instance;
    }
    // Messages are collected and not passed on to the previous handler, so they do not appear in
    // the test output while an instance lives.
    static void handle(QtMsgType, const QMessageLogContext&, const QString& Text) {
        if (current() != nullptr)
            current()->m_texts << Text;
    }
    QtMessageHandler m_previous = nullptr;
    QStringList m_texts;
};

// Gives each test a complete account and a transport that accepts the loopback server's
// certificate. Server addresses are left to pointAt, because the port is known only once a server
// runs.
class WebServiceClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The store is handed over as a pointer to a member of the fixture. TearDown takes it back
        // before that member is destroyed, so no dangling pointer stays behind for the next test.
        SetSecretStore(&m_store);
        m_store.write(QStringLiteral("EPC_API_Password"), kServicePassword);
        gEpc.EPC_API_UserName = kServiceUser;
        // The loopback servers' certificates are not issued by a public authority, so without
        // these the good certificate would be refused like the bad ones.
        m_transport.CaCertificates = TestCaCertificates();
        // Long enough for a slow machine, yet it ends a test whose reply never comes.
        m_transport.TimeoutMs = 5000;
    }
    void TearDown() override { SetSecretStore(nullptr); }

    // Each flavour's base address on the server, under a folder of its own.
    void pointAt(const LoopbackHttpsServer& Server) {
        // The base address already ends in a slash, so the folder is simply appended. The folder
        // then shows up in the recorded path and reveals which setting a call used: a live
        // lodgement arrives under /live/, a live certificate query under /cert/.
        const QString base = Server.baseAddress();
        gEpc.EPC_API_LiveAddress = base + QStringLiteral("live/");
        gEpc.EPC_API_DevelopmentAddress = base + QStringLiteral("dev/");
        gEpc.EPC_API_TrainingAddress = base + QStringLiteral("train/");
        gEpc.EPC_API_LiveCertificateAddress = base + QStringLiteral("cert/");
    }
    // The settings' proxy: the loopback proxy, switched on.
    static void useProxy(const LoopbackConnectProxy& Proxy) {
        // This changes the global project, which the calls consult by themselves; nothing about
        // the proxy is passed to them.
        TUvalueAndSAPProject& project = GlobalProject();
        project.UseProxyServer = true;
        project.ProxyServer = QStringLiteral("127.0.0.1");
        project.ProxyPort = QString::number(Proxy.port());
    }
    // HTTP Basic authentication: user, colon and password as UTF-8, then Base64. Built here
    // independently of the code under test.
    QByteArray expectedAuthorization() const {
        return "Basic " + (kServiceUser + u':' + kServicePassword).toUtf8().toBase64();
    }

    InMemorySecretStore m_store;
    ServiceTransport m_transport;
};

// What the server must see of each operation.
struct OperationRow {
    // The path is compared exactly as it came over the wire, with its escapes and with the folder
    // set by pointAt, so a row checks the choice of address and the encoding at once.
    const char* Name;
    // Binds all arguments but the transport, so functions with different parameters fit in one
    // table and run only when their row's turn comes.
    std::function<ServiceResult(const ServiceTransport&)> Call;
    const char* Method;
    const char* Path;
};

TEST_F(WebServiceClientTest, EveryOperationSendsItsMethodPathAndHeaders) {
    // The inner lambda copies its captures, because it is called long after the parameters of the
    // outer one are gone.
    const auto lodge = [](int Flavour, Countries Country) {
        return [=](const ServiceTransport& T) {
            return LodgeSAPReport(QStringLiteral("<x/>"), Flavour, Country, T);
        };
    };
    const auto list = [](const char* Postcode, Countries Country, int Flavour) {
        return [=](const ServiceTransport& T) {
            return GetAddressList(QString::fromUtf8(Postcode), Country, Flavour, T);
        };
    };
    // GetLodgedEPCURL takes no flavour; it reads the installed one from the settings. The
    // assignment therefore sits inside the inner lambda and happens when the row runs. Done while
    // the table is built, the last value, 2, would apply to all three certificate rows.
    const auto certificate = [](int Flavour) {
        return [=](const ServiceTransport& T) {
            gEpc.GlobalInstallationFlavour = Flavour;
            return GetLodgedEPCURL(QStringLiteral("0123-4567-8901-2345-6789"), T).Request;
        };
    };
// A macro, because adjacent string literals are joined at compile time: "/cert/" followed by it
// gives one literal path.
#define CERTIFICATE_PATH "service/report/getLodgedSAP_EPC_URL/Kivo/0123-4567-8901-2345-6789/"
    // Flavours 0, 1 and 2 select the live, development and training addresses. For lodging,
    // England, Wales and Northern Ireland share one operation and Scotland has its own; address
    // queries use EAW or SCT in the path. Each blank of a postcode becomes one plus sign, so two
    // blanks give "SW1A++1AA" and are not merged. Slash, question mark and hash are escaped as
    // %2F, %3F and %23, which keeps the whole postcode inside a single path segment.
    const std::vector<OperationRow> rows = {
        {"lodge live England", lodge(0, Countries::id_England), "POST",
         "/live/service/report/lodgeEnglishSAPReport/xml"},
        {"lodge development Wales", lodge(1, Countries::id_Wales), "POST",
         "/dev/service/report/lodgeEnglishSAPReport/xml"},
        {"lodge training Northern Ireland", lodge(2, Countries::id_NortherIreland), "POST",
         "/train/service/report/lodgeEnglishSAPReport/xml"},
        {"lodge live Scotland", lodge(0, Countries::id_Scotland), "POST",
         "/live/service/report/lodgeScottishSAPReport/xml"},
        {"lodge training Scotland", lodge(2, Countries::id_Scotland), "POST",
         "/train/service/report/lodgeScottishSAPReport/xml"},
        {"list, no blank", list("SW1A1AA", Countries::id_England, 0), "GET",
         "/live/service/address/Dom/getAddressList/EAW/SW1A1AA"},
        {"list, one blank", list("SW1A 1AA", Countries::id_England, 1), "GET",
         "/dev/service/address/Dom/getAddressList/EAW/SW1A+1AA"},
        {"list, two blanks", list("SW1A  1AA", Countries::id_Wales, 2), "GET",
         "/train/service/address/Dom/getAddressList/EAW/SW1A++1AA"},
        {"list, Scotland", list("EH1 1YZ", Countries::id_Scotland, 0), "GET",
         "/live/service/address/Dom/getAddressList/SCT/EH1+1YZ"},
        {"list, a path in the postcode", list("EH1/../x?y#z", Countries::id_England, 0), "GET",
         "/live/service/address/Dom/getAddressList/EAW/EH1%2F..%2Fx%3Fy%23z"},
        {"detail, England",
         [](const ServiceTransport& T) {
             // Flavour 1 with England must give both the /dev/ folder and the EAW segment.
             return GetAddressDetail(QStringLiteral("1234567"), Countries::id_England, 1, T);
         },
         "GET", "/dev/service/address/Dom/getAddress/EAW/1234567"},
        {"detail, a path in the identifier",
         [](const ServiceTransport& T) {
             // With its slashes escaped, "../../report/x?a" stays one segment. Unescaped, the dots
             // would climb to another operation and the question mark would start a query.
             return GetAddressDetail(QStringLiteral("../../report/x?a"), Countries::id_England, 0,
                                     T);
         },
         "GET", "/live/service/address/Dom/getAddress/EAW/..%2F..%2Freport%2Fx%3Fa"},
        {"certificate, live", certificate(0), "GET", "/cert/" CERTIFICATE_PATH},
        {"certificate, development", certificate(1), "GET", "/dev/" CERTIFICATE_PATH},
        {"certificate, training", certificate(2), "GET", "/train/" CERTIFICATE_PATH},
    };
#undef CERTIFICATE_PATH
    for (const OperationRow& row : rows) {
        SCOPED_TRACE(row.Name);
        // A fresh server for each row, so the request count and the first request below belong to
        // this row alone.
        LoopbackHttpsServer server;
        pointAt(server);
        // One reply serves all rows; the Code element is there for the certificate rows, which
        // look for it in the body.
        server.queueReply(200, "<r><Code>https://find.example/a</Code></r>");
        const ServiceResult result = row.Call(m_transport);
        EXPECT_EQ(result.StatusCode, 200) << result.ErrorText.toStdString();
        // An assertion and not an expectation, because front() on an empty list is undefined.
        ASSERT_EQ(server.requests().size(), 1u);
        const RecordedRequest& seen = server.requests().front();
        EXPECT_EQ(seen.Method, QByteArray(row.Method));
        EXPECT_EQ(seen.Path.toStdString(), std::string(row.Path));
        EXPECT_EQ(seen.Headers.value("authorization"), expectedAuthorization());
        // A GET carries no body, so its content type is not checked.
        if (seen.Method == "POST") {
            EXPECT_EQ(seen.Headers.value("content-type"), "text/plain");
        }
        EXPECT_FALSE(seen.Headers.contains("cookie"));
    }
}

TEST_F(WebServiceClientTest, TheEnvelopeIsOneLineWithTheDocumentInBase64) {
    // The accented letter shows that the document is turned into UTF-8 before Base64. Its tags and
    // ampersand need no escaping inside the envelope, since Base64 output contains none of those
    // characters.
    const QString xml = QStringLiteral("<SAP-Report>Caf\u00e9 & co</SAP-Report>");
    const QByteArray expected =
        "<OstrelServiceRequest><Company_ID>Kivo</Company_ID><Company_Job_Ref>1234567890"
        "</Company_Job_Ref><Notes></Notes><Assessor_ID>OST&amp;1&lt;2&gt;</Assessor_ID><EPC_XML>" +
        xml.toUtf8().toBase64() + "</EPC_XML></OstrelServiceRequest>";
    // The assessor's identifier is inserted as text and must be escaped: "OST&1<2>" becomes
    // "OST&amp;1&lt;2&gt;", or the envelope would not be well-formed XML.
    EXPECT_EQ(LodgementEnvelope(xml, QStringLiteral("OST&1<2>"), 1234567890), expected);
    // A real accreditation number goes as it stands; an empty document still gives the whole
    // envelope with an empty EPC_XML.
    EXPECT_EQ(LodgementEnvelope(QString(), QStringLiteral("OST123456"), 1000000001),
              QByteArray("<OstrelServiceRequest><Company_ID>Kivo</Company_ID><Company_Job_Ref>"
                         "1000000001</Company_Job_Ref><Notes></Notes><Assessor_ID>OST123456"
                         "</Assessor_ID><EPC_XML></EPC_XML></OstrelServiceRequest>"));
}

TEST_F(WebServiceClientTest, ALodgementPostsTheEnvelopeWithAFreshJobReferenceEachTime) {
    LoopbackHttpsServer server;
    pointAt(server);
    gEpc.AssessorAccrediationNumber = QStringLiteral("OST900001");
    // The letter lies outside Latin-1, so a conversion through that encoding would lose it and the
    // decoded document would differ.
    const QString xml = QStringLiteral("<?xml version=\"1.0\"?><SAP-Report>\u0175</SAP-Report>");
    server.queueReply(200, "accepted");
    server.queueReply(200, "accepted");
    for (int i = 0; i < 2; ++i) {
        const ServiceResult result = LodgeSAPReport(xml, 0, Countries::id_England, m_transport);
        EXPECT_TRUE(ServiceResponseOK(result.StatusCode));
        EXPECT_TRUE(result.ErrorText.isEmpty());
        EXPECT_TRUE(result.Body.isEmpty()); // the body of a lodgement reply is not kept
    }
    ASSERT_EQ(server.requests().size(), 2u);
    // Anchored at both ends, so any extra text, line break or changed field makes the match fail.
    // The first group is the job reference without leading zeros, the second the Base64 document.
    static const QRegularExpression form(QStringLiteral(
        "^<OstrelServiceRequest><Company_ID>Kivo</Company_ID><Company_Job_Ref>([1-9][0-9]*)"
        "</Company_Job_Ref><Notes></Notes><Assessor_ID>OST900001</Assessor_ID><EPC_XML>"
        "([A-Za-z0-9+/=]*)</EPC_XML></OstrelServiceRequest>$"));
    QList<qint64> references;
    for (const RecordedRequest& seen : server.requests()) {
        const QRegularExpressionMatch match = form.match(QString::fromUtf8(seen.Body));
        ASSERT_TRUE(match.hasMatch()) << seen.Body.toStdString();
        // Decoding what the server received must give back the very bytes of the document.
        EXPECT_EQ(QByteArray::fromBase64(match.captured(2).toLatin1()), xml.toUtf8());
        references << match.captured(1).toLongLong();
    }
    // Both limits have ten digits and the upper one is one below the largest signed 32-bit number,
    // 2147483647, so each reference has the same length and fits such a field.
    for (qint64 reference : references) {
        EXPECT_GE(reference, 1000000001);
        EXPECT_LE(reference, 2147483646);
    }
    // The same document lodged twice still gets two references. The range holds 1,147,483,646
    // values, so equal ones would point to a reused reference rather than to chance.
    EXPECT_NE(references[0], references[1]);
    // Two lodgements say little about the limits, so the draw itself is repeated without a server.
    // The assertion stops at the first value out of range and prints it.
    for (int i = 0; i < 1000; ++i) {
        const qint64 drawn = DrawJobReference();
        ASSERT_TRUE(drawn >= 1000000001 && drawn <= 2147483646) << drawn;
    }
}

// A reply of the service and the result it gives.
struct StatusRow {
    const char* Name;
    int Status;
    QByteArray Body;
    bool Ok;
    QString ErrorText; // "*": any non-empty text
    // What the caller gets as the body. Here the 200 and 201 replies keep theirs, while an error
    // page is turned into ErrorText and its body is dropped.
    QByteArray BodyKept;
};

TEST_F(WebServiceClientTest, StatusCodesAndErrorPagesGiveTheirResults) {
    // Only the message and the description of such a page are shown, joined by a blank: "Bad data"
    // and "This request requires HTTP authentication." The title and the heading with the status
    // are left out.
    const QByteArray tomcat =
        "<html><head><title>Apache Tomcat/7.0 - Error report</title></head><body><h1>HTTP "
        "Status 401</h1><p><b>type</b> Status report</p><p><b>message</b> <u>Bad data</u></p>"
        "<p><b>description</b> <u>This request requires HTTP authentication.</u></p></body>"
        "</html>";
    // Without a message to pick out, the page's visible text is used. Title, heading and paragraph
    // are joined with single blanks, the style rules are dropped and "&amp;" becomes "&".
    const QByteArray page500 = "<!DOCTYPE html><html><head><title>500</title><style>p{}</style>"
                               "</head><body><h1>Internal error</h1>\n<p>Try &amp; try "
                               "again</p></body></html>";
    // Must be longer than kMaxShownErrorText, or nothing would be cut. The expected text is
    // shortened by the length of the mark, so text and mark together fill the limit exactly.
    const QByteArray longText(5000, 'e');
    // Only 200 counts as success. 201 and 204 are successes in HTTP terms, yet here they must be
    // reported with an error text.
    const std::vector<StatusRow> rows = {
        {"200 with a body", 200, "<list/>", true, {}, "<list/>"},
        {"200 without a body", 200, {}, true, {}, {}},
        {"201", 201, "made", false, QStringLiteral("*"), "made"},
        {"204", 204, {}, false, QStringLiteral("*"), {}},
        {"401 Tomcat page",
         401,
         tomcat,
         false,
         QStringLiteral("Bad data This request requires HTTP authentication."),
         {}},
        {"404 with a message",
         404,
         "<error><message>No such postcode</message></error>",
         false,
         QStringLiteral("No such postcode"),
         {}},
        {"500 HTML page",
         500,
         page500,
         false,
         QStringLiteral("500 Internal error Try & try again"),
         {}},
        {"500 plain text",
         500,
         "The database is down",
         false,
         QStringLiteral("The database is down"),
         {}},
        {"500 long text",
         500,
         longText,
         false,
         QString(kMaxShownErrorText - kErrorTextCutMark.size(), u'e') + kErrorTextCutMark,
         {}},
    };
    for (const StatusRow& row : rows) {
        SCOPED_TRACE(row.Name);
        LoopbackHttpsServer server;
        pointAt(server);
        server.queueReply(row.Status, row.Body);
        const ServiceResult result =
            GetAddressList(QStringLiteral("AB1 2CD"), Countries::id_England, 0, m_transport);
        EXPECT_EQ(result.StatusCode, row.Status);
        // Replied says that an answer arrived, not that it was a good one, so it is true for 401
        // and 500 as well.
        EXPECT_TRUE(result.Replied);
        EXPECT_EQ(ServiceResponseOK(result.StatusCode), row.Ok);
        // For 201 and 204 the wording is left open; only the presence of a text is required.
        if (row.ErrorText == u"*") {
            EXPECT_FALSE(result.ErrorText.isEmpty());
        } else {
            EXPECT_EQ(result.ErrorText, row.ErrorText);
        }
        EXPECT_EQ(result.Body, row.BodyKept);
        EXPECT_LE(result.ErrorText.size(), kMaxShownErrorText);
    }
}

TEST_F(WebServiceClientTest, TheCertificateAddressComesFromTheReplysCode) {
    LoopbackHttpsServer server;
    pointAt(server);
    // The service puts "200:" in front of the XML, and it must go before parsing. The address
    // contains "200:" too and must keep it, so only the leading one may be removed.
    server.queueReply(200, "200:<?xml version=\"1.0\" encoding=\"utf-8\"?><EPC><Code>"
                           "https://find.example/200:abc</Code></EPC>");
    // Four replies for the four calls below, in this order: an address, XML without a Code, text
    // that is not XML, and an error status.
    server.queueReply(200, "200:<EPC><Other/></EPC>");
    server.queueReply(200, "200:this is not XML");
    server.queueReply(404, "<message>Not lodged</message>");
    const QString rrn = QStringLiteral("0123-4567-8901-2345-6789");
    EXPECT_EQ(GetLodgedEPCURL(rrn, m_transport).Url,
              QStringLiteral("https://find.example/200:abc"));
    EXPECT_TRUE(GetLodgedEPCURL(rrn, m_transport).Url.isEmpty());
    // Checked before the third call. Well-formed XML without a Code gives an empty address
    // silently, so the single message counted later must come from the malformed reply.
    EXPECT_TRUE(TestUser().messages().empty());
    const LodgedEpcUrlResult malformed = GetLodgedEPCURL(rrn, m_transport);
    EXPECT_TRUE(malformed.Url.isEmpty());
    ASSERT_EQ(TestUser().messages().size(), 1u);
    // The message quotes the reply after the "200:" has been removed.
    EXPECT_EQ(TestUser().messages().front().text,
              QStringLiteral("Error parsing XML : \"this is not XML\""));
    // With an error status the text of the reply goes into the request's result and no address is
    // given.
    const LodgedEpcUrlResult missing = GetLodgedEPCURL(rrn, m_transport);
    EXPECT_EQ(missing.Request.StatusCode, 404);
    EXPECT_EQ(missing.Request.ErrorText, QStringLiteral("Not lodged"));
    EXPECT_TRUE(missing.Url.isEmpty());
}

TEST_F(WebServiceClientTest, RefusedCertificatesAndOldTlsSendNothing) {
    struct Row {
        const char* Name;
        TestCertificate Certificate;
        bool Tls10Only;
    };
    // The first three rows differ in the certificate alone. The last has a good one, so its
    // refusal can only come from the protocol version.
    for (const Row& row : {Row{"expired", TestCertificate::Expired, false},
                           Row{"self-signed", TestCertificate::SelfSigned, false},
                           Row{"wrong host", TestCertificate::WrongHost, false},
                           Row{"TLS 1.0 only", TestCertificate::Good, true}}) {
        SCOPED_TRACE(row.Name);
        LoopbackHttpsServer server(row.Certificate, row.Tls10Only);
        pointAt(server);
        const ServiceResult result =
            LodgeSAPReport(QStringLiteral("<x/>"), 0, Countries::id_England, m_transport);
        EXPECT_FALSE(result.Replied);
        // A failed handshake is reported as a missing connection, with no reply and no status to
        // interpret.
        EXPECT_EQ(result.Failure, ServiceFailure::NoConnection);
        EXPECT_FALSE(result.ErrorText.isEmpty());
        // The account travels in a request header, so the refusal has to come before any request
        // is written.
        EXPECT_TRUE(server.requests().empty());
        EXPECT_FALSE(result.ErrorText.contains(kServicePassword));
    }
}

TEST_F(WebServiceClientTest, AddressesThatAreNotHttpsWithAHostAndAFinalSlashAreRefused) {
    LoopbackHttpsServer server;
    const QString port = QString::number(server.port());
    // One broken rule per entry, among them: no address, wrong scheme, no final slash, no host, a
    // user name inside, a query. The final slash matters because the operation's path is appended
    // directly: "/api" followed by "service/" would become "/apiservice/".
    const QStringList bases = {
        QString(),
        QStringLiteral("http://localhost:%1/").arg(port),
        QStringLiteral("https://localhost:%1").arg(port),
        QStringLiteral("https://localhost:%1/api").arg(port),
        QStringLiteral("https:///"),
        QStringLiteral("https://user:pw@localhost:%1/").arg(port),
        QStringLiteral("https://localhost:%1/?q=1").arg(port),
        QStringLiteral("ftp://localhost:%1/").arg(port),
        QStringLiteral("localhost/"),
    };
    for (const QString& base : bases) {
        SCOPED_TRACE(base.toStdString());
        // Flavour 0 lodges through the live address, so it is enough to replace that one.
        gEpc.EPC_API_LiveAddress = base;
        const ServiceResult result =
            LodgeSAPReport(QStringLiteral("<x/>"), 0, Countries::id_England, m_transport);
        EXPECT_EQ(result.Failure, ServiceFailure::NotSent);
        EXPECT_FALSE(result.ErrorText.isEmpty());
    }
    // Good addresses are put back first, so each refusal below is caused by its own argument.
    // Flavour 3 lies outside the known 0 to 2.
    pointAt(server);
    EXPECT_EQ(LodgeSAPReport(QStringLiteral("<x/>"), 3, Countries::id_England, m_transport).Failure,
              ServiceFailure::NotSent);
    // ServiceGet receives a complete address and applies the https rule to it as well.
    EXPECT_EQ(ServiceGet(QStringLiteral("http://localhost:%1/x").arg(port), m_transport).Failure,
              ServiceFailure::NotSent);
    // A dot segment would name another folder of the service.
    EXPECT_EQ(GetAddressDetail(QStringLiteral(".."), Countries::id_England, 0, m_transport).Failure,
              ServiceFailure::NotSent);
    EXPECT_EQ(GetAddressList(QStringLiteral("."), Countries::id_England, 0, m_transport).Failure,
              ServiceFailure::NotSent);
    EXPECT_EQ(GetLodgedEPCURL(QStringLiteral(".."), m_transport).Request.Failure,
              ServiceFailure::NotSent);
    // Scotland's address details are never asked for.
    const ServiceResult scotland =
        GetAddressDetail(QStringLiteral("1"), Countries::id_Scotland, 0, m_transport);
    EXPECT_EQ(scotland.Failure, ServiceFailure::NotSent);
    // Comparing the whole list also shows that none of the earlier refusals displayed a message to
    // the user.
    EXPECT_EQ(
        TestUser().messageTexts(),
        QStringList{QStringLiteral("Error this procedure should never be called for Scotland")});
    // Stricter than counting requests: the refusals happen before a connection to the server is
    // even opened.
    EXPECT_EQ(server.connections(), 0);
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(WebServiceClientTest, AStalledReplyTimesOutAndCancelEndsTheWaitAtOnce) {
    LoopbackHttpsServer server;
    pointAt(server);
    ScriptedReply stall;
    stall.How = ScriptedReply::Mode::Stall;
    server.queueReply(stall);
    server.queueReply(stall);
    ServiceTransport quick = m_transport;
    // The limit of four seconds below leaves room for a slow machine but stays under the fixture's
    // 5000 ms, so using that timeout in place of this one would fail the test.
    quick.TimeoutMs = 400;
    QElapsedTimer clock;
    clock.start();
    const ServiceResult timedOut =
        GetAddressList(QStringLiteral("AB1 2CD"), Countries::id_England, 0, quick);
    EXPECT_EQ(timedOut.Failure, ServiceFailure::TimedOut);
    EXPECT_FALSE(timedOut.Replied);
    EXPECT_LT(clock.elapsed(), 4000);

    // Scripted beforehand, because the call blocks until it is over and the test could not press
    // anything meanwhile.
    TestUser().pressCancelInProgress(2);
    ServiceTransport slow = m_transport;
    // With a minute allowed, an end within three seconds can only come from the cancel and not
    // from the timeout.
    slow.TimeoutMs = 60000;
    clock.restart();
    const ServiceResult cancelled =
        GetAddressList(QStringLiteral("AB1 2CD"), Countries::id_England, 0, slow);
    EXPECT_EQ(cancelled.Failure, ServiceFailure::Cancelled);
    EXPECT_FALSE(cancelled.ErrorText.isEmpty());
    EXPECT_LT(clock.elapsed(), 3000);
    // The stalled request was read; the cancelled one may have been stopped before it arrived.
    EXPECT_GE(server.requests().size(), 1u);
}

TEST_F(WebServiceClientTest, AnOverlongBodyIsCutOff) {
    LoopbackHttpsServer server;
    pointAt(server);
    ScriptedReply huge;
    huge.How = ScriptedReply::Mode::Stream;
    // 100 MB, far beyond the 16 MB named in the error text, so the reading must stop while the
    // server is still sending.
    huge.StreamBytes = qint64{100} * 1024 * 1024;
    server.queueReply(huge);
    const ServiceResult result =
        GetAddressList(QStringLiteral("AB1 2CD"), Countries::id_England, 0, m_transport);
    EXPECT_EQ(result.Failure, ServiceFailure::CutOff);
    // The part already read is not handed over, so a caller cannot mistake it for a complete
    // reply.
    EXPECT_TRUE(result.Body.isEmpty());
    EXPECT_TRUE(result.ErrorText.contains(QStringLiteral("16 MB")));
}

TEST_F(WebServiceClientTest, ARedirectIsNotFollowed) {
    LoopbackHttpsServer server;
    pointAt(server);
    // The target is plain http on another host. Following it could carry the document and the
    // account there, so the address is only named in the error text.
    server.queueReply(302, "moved", {{"Location", "http://elsewhere.example/steal"}});
    const ServiceResult result =
        LodgeSAPReport(QStringLiteral("<x/>"), 0, Countries::id_England, m_transport);
    EXPECT_EQ(result.Failure, ServiceFailure::Redirected);
    EXPECT_EQ(result.StatusCode, 302);
    EXPECT_FALSE(ServiceResponseOK(result.StatusCode));
    EXPECT_TRUE(result.ErrorText.contains(QStringLiteral("http://elsewhere.example/steal")));
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(WebServiceClientTest, APostWhoseReplyIsLostIsNotSentAgain) {
    LoopbackHttpsServer server;
    pointAt(server);
    ScriptedReply close;
    close.How = ScriptedReply::Mode::CloseAfterRead;
    // More replies than needed: a repeated post would be answered and recorded too, and the count
    // at the end would show it.
    for (int i = 0; i < 4; ++i)
        server.queueReply(close);
    const ServiceResult result =
        LodgeSAPReport(QStringLiteral("<x/>"), 0, Countries::id_England, m_transport);
    EXPECT_FALSE(result.Replied);
    EXPECT_EQ(result.Failure, ServiceFailure::NoConnection);
    // The server read the request before closing, so the lodgement may already have been accepted.
    // Sending it again could lodge the same report twice.
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(WebServiceClientTest, TheProxyOfTheSettingsCarriesTheTunnel) {
    LoopbackHttpsServer server;
    LoopbackConnectProxy proxy;
    pointAt(server);
    useProxy(proxy);
    server.queueReply(200, "<list/>");
    const ServiceResult result =
        GetAddressList(QStringLiteral("AB1 2CD"), Countries::id_England, 0, m_transport);
    EXPECT_EQ(result.StatusCode, 200) << result.ErrorText.toStdString();
    // The proxy sees a CONNECT line and then only the encrypted tunnel. One line means one tunnel
    // for the one request.
    ASSERT_EQ(proxy.connectLines().size(), 1);
    const QByteArray line = proxy.connectLines().front();
    EXPECT_TRUE(line.startsWith("CONNECT ")) << line.toStdString();
    // The port ties the tunnel to this server; the host name before it is not compared.
    EXPECT_TRUE(line.endsWith(":" + QByteArray::number(server.port()) + " HTTP/1.1"))
        << line.toStdString();
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(WebServiceClientTest, NoLogMessageOrErrorOfAFullRunHoldsThePasswords) {
    LoopbackHttpsServer server;
    LoopbackConnectProxy proxy;
    pointAt(server);
    useProxy(proxy);
    GlobalProject().ProxyUsername = QStringLiteral("proxyuser");
    // Asserted, because without a proxy password in place the search for it below would prove
    // nothing.
    ASSERT_TRUE(EncodeProxyPassword(kProxyPassword).Ok);
    QStringList texts;
    {
        // The collector lives only in this block, so its handler is gone again before the checks
        // start to print. Its texts have to be copied out before the block ends.
        const AllLogs logs;
        // The replies go to the lodgement, the address list, the certificate query and the England
        // detail, in that order, so a success, a refused account, malformed XML and a server
        // failure each leave their messages.
        server.queueReply(200, "accepted");
        server.queueReply(401, "<message>Bad account</message>");
        server.queueReply(200, "200:not xml");
        server.queueReply(500, "<html><body>down</body></html>");
        texts << LodgeSAPReport(QStringLiteral("<x/>"), 0, Countries::id_England, m_transport)
                     .ErrorText;
        texts << GetAddressList(QStringLiteral("AB1 2CD"), Countries::id_England, 0, m_transport)
                     .ErrorText;
        texts << GetLodgedEPCURL(QStringLiteral("1"), m_transport).Request.ErrorText;
        texts << GetAddressDetail(QStringLiteral("1"), Countries::id_England, 0, m_transport)
                     .ErrorText;
        // Refused before sending, so it takes no reply from the queue but adds its own message.
        texts << GetAddressDetail(QStringLiteral("1"), Countries::id_Scotland, 0, m_transport)
                     .ErrorText;
        // Adds what a failed handshake writes to the log. It replaces the live address, so it
        // comes after the calls meant for the first server.
        LoopbackHttpsServer expired(TestCertificate::Expired);
        gEpc.EPC_API_LiveAddress = expired.baseAddress();
        texts << GetAddressList(QStringLiteral("AB1 2CD"), Countries::id_England, 0, m_transport)
                     .ErrorText;
        texts << logs.texts();
    }
    texts << TestUser().messageTexts();
    // Captions and lines of the progress windows are visible to the user too, so they are searched
    // as well.
    for (const auto& record : TestUser().progressWindows())
        texts << record.caption << record.messages;
    // Guards against an empty success: had the calls failed early, there would be little text to
    // search.
    EXPECT_GE(server.requests().size(), 4u);
    // Base64 is easily decoded, so the header's value gives the password away just as the plain
    // text would and is searched for too.
    const QString encoded =
        QString::fromLatin1((kServiceUser + u':' + kServicePassword).toUtf8().toBase64());
    for (const QString& text : texts) {
        EXPECT_FALSE(text.contains(kServicePassword)) << text.toStdString();
        EXPECT_FALSE(text.contains(kProxyPassword)) << text.toStdString();
        EXPECT_FALSE(text.contains(encoded)) << text.toStdString();
    }
}

TEST_F(WebServiceClientTest, TheDefinitionsFetchSendsNoAccount) {
    LoopbackHttpsServer server;
    server.queueReply(200, "<EPC:ExternalDefinitions/>");
    server.queueReply(404, "<message>gone</message>");
    WebDocumentFetch fetch(m_transport);
    // The complete address is passed in, so this test has no need of pointAt.
    const FetchResult fetched =
        fetch.fetch(server.baseAddress() + QStringLiteral("downloads/d.xml"));
    EXPECT_TRUE(fetched.ok()) << fetched.Error.toStdString();
    EXPECT_EQ(fetched.Bytes, QByteArray("<EPC:ExternalDefinitions/>"));
    EXPECT_FALSE(fetch.fetch(server.baseAddress() + QStringLiteral("d.xml")).ok());
    // Refused because it is not https. It never reaches the server, which is why two requests are
    // counted for three fetches.
    EXPECT_FALSE(fetch.fetch(QStringLiteral("http://localhost/d.xml")).ok());
    ASSERT_EQ(server.requests().size(), 2u);
    for (const RecordedRequest& seen : server.requests()) {
        // The fixture has set up a user and a password, so their absence here is the fetch's own
        // doing and not a missing account.
        EXPECT_FALSE(seen.Headers.contains("authorization"));
    }
}

} // namespace
