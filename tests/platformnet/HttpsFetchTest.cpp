#include "platformnet/HttpsFetch.h"

#include "tests/support/RunEventsUntil.h"
#include "tests/support/net/LoopbackHttpsServer.h"

#include <QBuffer>
#include <QTcpServer>
#include <gtest/gtest.h>

namespace {

FetchTransport TestTransport(qint64 Cap = 4096, int StallMs = 1500) {
    FetchTransport transport;
    transport.CaCertificates = TestCaCertificates();
    transport.MaxBodyBytes = Cap;
    transport.StallTimeoutMs = StallMs;
    return transport;
}

FetchOutcome FetchOnce(const QString& Address, const FetchTransport& Transport,
                       QIODevice* Sink = nullptr) {
    HttpsFetch fetch(Transport);
    bool done = false;
    QObject::connect(&fetch, &HttpsFetch::finished, [&] { done = true; });
    fetch.start(Address, Sink);
    EXPECT_TRUE(RunEventsUntil([&] { return done; }));
    return fetch.outcome();
}

TEST(HttpsFetch, WholeReplyOf200IsTheDocument) {
    LoopbackHttpsServer server;
    server.queueReply(200, "25/12/2026 10:00:00");
    const FetchOutcome outcome =
        FetchOnce(server.baseAddress() + "downloads/installer_version.asp", TestTransport());
    EXPECT_TRUE(outcome.ok()) << outcome.ErrorText.toStdString();
    EXPECT_EQ(outcome.StatusCode, 200);
    EXPECT_EQ(outcome.Body, "25/12/2026 10:00:00");
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].Path, "/downloads/installer_version.asp");
}

TEST(HttpsFetch, BodyGoesToTheSinkAsItArrives) {
    LoopbackHttpsServer server;
    ScriptedReply reply;
    reply.How = ScriptedReply::Mode::Stream;
    reply.StreamBytes = 700 * 1024;
    server.queueReply(reply);
    QBuffer sink;
    sink.open(QIODevice::WriteOnly);
    const FetchOutcome outcome =
        FetchOnce(server.baseAddress() + "data1/pcdf2009.dat", TestTransport(1024 * 1024), &sink);
    EXPECT_TRUE(outcome.ok()) << outcome.ErrorText.toStdString();
    EXPECT_EQ(sink.data().size(), 700 * 1024);
    EXPECT_TRUE(outcome.Body.isEmpty());
}

// Each refusal: the server's certificate or reply, and the failure it must give.
struct RefusalCase {
    const char* Name;
    TestCertificate Certificate;
    ScriptedReply Reply;
    FetchFailure Expected;
    // A GET whose connection closed unanswered is sent once more by the network layer.
    bool MayRetry = false;
};

ScriptedReply Answer(int Status, QByteArray Body,
                     QList<std::pair<QByteArray, QByteArray>> Headers = {}) {
    ScriptedReply reply;
    reply.Status = Status;
    reply.Body = std::move(Body);
    reply.Headers = std::move(Headers);
    return reply;
}

ScriptedReply Mode(ScriptedReply::Mode How) {
    ScriptedReply reply;
    reply.How = How;
    return reply;
}

TEST(HttpsFetch, RefusalsGiveNoDocument) {
    ScriptedReply cut = Answer(200, "half of it");
    cut.DeclaredBytes = 100;
    const RefusalCase cases[] = {
        {"self-signed", TestCertificate::SelfSigned, Answer(200, "x"),
         FetchFailure::CertificateRefused},
        {"expired", TestCertificate::Expired, Answer(200, "x"), FetchFailure::CertificateRefused},
        {"wrong host", TestCertificate::WrongHost, Answer(200, "x"),
         FetchFailure::CertificateRefused},
        {"stalled", TestCertificate::Good, Mode(ScriptedReply::Mode::Stall),
         FetchFailure::TimedOut},
        {"closed unanswered", TestCertificate::Good, Mode(ScriptedReply::Mode::CloseAfterRead),
         FetchFailure::NoConnection, true},
        {"declared past the cap", TestCertificate::Good, Answer(200, QByteArray(5000, 'x')),
         FetchFailure::TooLarge},
        {"redirect to http", TestCertificate::Good,
         Answer(302, "", {{"Location", "http://localhost/elsewhere"}}), FetchFailure::Redirected},
        {"not found", TestCertificate::Good, Answer(404, "missing"), FetchFailure::HttpError},
        {"cut before its length", TestCertificate::Good, cut, FetchFailure::Incomplete},
    };
    for (const RefusalCase& row : cases) {
        SCOPED_TRACE(row.Name);
        LoopbackHttpsServer server(row.Certificate);
        server.queueReply(row.Reply);
        server.queueReply(row.Reply);
        const FetchOutcome outcome = FetchOnce(server.baseAddress() + "file", TestTransport());
        EXPECT_EQ(outcome.Failure, row.Expected) << outcome.ErrorText.toStdString();
        EXPECT_FALSE(outcome.ErrorText.isEmpty());
        EXPECT_TRUE(outcome.Body.isEmpty());
        // The redirect is an answer of its own: nothing else was asked for.
        EXPECT_LE(server.requests().size(), row.MayRetry ? 2u : 1u);
    }
}

TEST(HttpsFetch, ConnectionRefusedIsNoConnection) {
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();
    const FetchOutcome outcome =
        FetchOnce(QStringLiteral("https://localhost:%1/x").arg(port), TestTransport());
    EXPECT_EQ(outcome.Failure, FetchFailure::NoConnection);
}

TEST(HttpsFetch, AddressesThatAreNotHttpsWithAHostAreNeverSent) {
    for (const char* address : {"http://localhost/x", "ftp://localhost/x", "https:///x", "", "x",
                                "https://user:secret@localhost/x"}) {
        SCOPED_TRACE(address);
        const FetchOutcome outcome = FetchOnce(QString::fromLatin1(address), TestTransport());
        EXPECT_EQ(outcome.Failure, FetchFailure::NotSent);
        EXPECT_FALSE(outcome.ErrorText.contains(QStringLiteral("secret")));
    }
}

TEST(HttpsFetch, TheProxyCarriesTheRequestOnlyWhenSet) {
    LoopbackHttpsServer server;
    LoopbackConnectProxy proxy;
    server.queueReply(200, "one");
    server.queueReply(200, "two");
    FetchTransport direct = TestTransport();
    EXPECT_TRUE(FetchOnce(server.baseAddress() + "a", direct).ok());
    EXPECT_TRUE(proxy.connectLines().isEmpty());

    FetchTransport proxied = TestTransport();
    proxied.Proxy.Host = QStringLiteral("127.0.0.1");
    proxied.Proxy.Port = proxy.port();
    const FetchOutcome outcome = FetchOnce(server.baseAddress() + "b", proxied);
    EXPECT_TRUE(outcome.ok()) << outcome.ErrorText.toStdString();
    EXPECT_EQ(outcome.Body, "two");
    ASSERT_EQ(proxy.connectLines().size(), 1);
    EXPECT_TRUE(proxy.connectLines()[0].startsWith("CONNECT "));
    EXPECT_TRUE(proxy.connectLines()[0].contains(":" + QByteArray::number(server.port())));
}

TEST(HttpsFetch, JoinWebAddressPutsOneSlashBetween) {
    EXPECT_EQ(JoinWebAddress("https://a.example/", "/downloads/x"),
              "https://a.example/downloads/x");
    EXPECT_EQ(JoinWebAddress("https://a.example", "downloads/x"), "https://a.example/downloads/x");
    EXPECT_EQ(JoinWebAddress("https://a.example/sap//", "/data1/y"),
              "https://a.example/sap/data1/y");
}

} // namespace
