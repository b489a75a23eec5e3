#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslServer>
#include <QString>
#include <QTcpServer>
#include <deque>
#include <memory>
#include <vector>

class QSslSocket;
class QTcpSocket;

// A web server on the loopback interface for the tests of the network clients: HTTPS with one of
// the test certificates of tests/support/net/tls/ (made by make-test-certificates.sh), or TLS
// 1.0 only. It records every request it reads whole (method, path, headers, body) and answers
// with the next scripted reply. It runs in the test's thread: the client's wait runs it.

// The test certificates.
enum class TestCertificate { Good, Expired, SelfSigned, WrongHost };

// The test certificate authority, which the client trusts through its transport argument.
QList<QSslCertificate> TestCaCertificates();

struct RecordedRequest {
    QByteArray Method;
    QByteArray Path;
    // Header names in lower case.
    QMap<QByteArray, QByteArray> Headers;
    QByteArray Body;
};

struct ScriptedReply {
    enum class Mode {
        Answer,         // status, headers and body
        Stall,          // never answers
        CloseAfterRead, // closes the connection once the request is read, answering nothing
        Stream,         // a body of StreamBytes bytes written as the client takes it
    };
    Mode How = Mode::Answer;
    int Status = 200;
    QByteArray Reason = "OK";
    QList<std::pair<QByteArray, QByteArray>> Headers;
    QByteArray Body;
    qint64 StreamBytes = 0;
    // The Content-Length sent, when not the body's own (a reply cut before its end).
    qint64 DeclaredBytes = -1;
};

class LoopbackHttpsServer final : public QObject {
public:
    explicit LoopbackHttpsServer(TestCertificate Certificate = TestCertificate::Good,
                                 bool Tls10Only = false);
    ~LoopbackHttpsServer() override;

    quint16 port() const { return m_server.serverPort(); }
    // "https://localhost:<port>/" and the same with a path.
    QString baseAddress() const;

    void queueReply(ScriptedReply Reply) { m_replies.push_back(std::move(Reply)); }
    // A reply of Status with Body (and the reason "OK" or "Error").
    void queueReply(int Status, const QByteArray& Body,
                    QList<std::pair<QByteArray, QByteArray>> Headers = {});

    const std::vector<RecordedRequest>& requests() const { return m_requests; }
    // Connections that began a TLS handshake.
    int connections() const { return m_connections; }

private:
    struct Connection;
    void accept();
    void readFrom(Connection& Client);
    void answer(Connection& Client);
    void streamMore(Connection& Client);

    QSslServer m_server;
    std::deque<ScriptedReply> m_replies;
    std::vector<RecordedRequest> m_requests;
    std::vector<std::unique_ptr<Connection>> m_clients;
    int m_connections = 0;
};

// A loopback HTTP proxy that carries CONNECT tunnels, recording each CONNECT line.
class LoopbackConnectProxy final : public QObject {
public:
    LoopbackConnectProxy();
    ~LoopbackConnectProxy() override;
    quint16 port() const { return m_server.serverPort(); }
    const QList<QByteArray>& connectLines() const { return m_lines; }
    // The Proxy-Authorization headers seen.
    const QList<QByteArray>& proxyAuthorizations() const { return m_authorizations; }

private:
    struct Tunnel;
    QTcpServer m_server;
    QList<QByteArray> m_lines;
    QList<QByteArray> m_authorizations;
    std::vector<std::unique_ptr<Tunnel>> m_tunnels;
};
