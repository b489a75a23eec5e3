/*
 * Plays the two far ends a network client can meet: an HTTPS server with scripted replies and a
 * CONNECT proxy, both driven by Qt signals on the event loop. In the server a socket passes from
 * accept to readFrom, which gathers one whole request, then to answer, which takes the next reply
 * from a queue shared by all connections; streamMore feeds long bodies. The proxy reads one
 * CONNECT head per client, then relays bytes both ways. Connection and Tunnel records are kept
 * until their owner is destroyed, because the signal handlers hold raw pointers to them.
 */
#include "tests/support/net/LoopbackHttpsServer.h"

#include <QFile>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpSocket>

namespace {

QByteArray TlsFixture(const QString& Name) {
    QFile file(QStringLiteral(CALVIX_TLS_FIXTURES "/") + Name);
    // A missing file ends the whole test program, as no TLS test can run without it.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("test certificate %s missing", qPrintable(Name));
    return file.readAll();
}

QString CertificateName(TestCertificate Certificate) {
    switch (Certificate) {
    case TestCertificate::Good:
        return QStringLiteral("server");
    case TestCertificate::Expired:
        return QStringLiteral("expired");
    case TestCertificate::SelfSigned:
        return QStringLiteral("selfsigned");
    case TestCertificate::WrongHost:
        return QStringLiteral("wronghost");
    }
    return {};
}

} // namespace

QList<QSslCertificate> TestCaCertificates() {
    return QSslCertificate::fromData(TlsFixture(QStringLiteral("ca.crt")));
}

// The state of one client. Socket is not owned here but is a child of the server object; Answered
// limits a connection to one request, and StreamLeft counts the body bytes not yet written.
struct LoopbackHttpsServer::Connection {
    QSslSocket* Socket = nullptr;
    QByteArray Buffer;
    bool Answered = false;
    qint64 StreamLeft = 0;
};

LoopbackHttpsServer::LoopbackHttpsServer(TestCertificate Certificate, bool Tls10Only) {
    const QString name = CertificateName(Certificate);
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(QSslCertificate(TlsFixture(name + QStringLiteral(".crt"))));
    tls.setPrivateKey(QSslKey(TlsFixture(name + QStringLiteral(".key")), QSsl::Rsa));
    // The server asks the client for no certificate.
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    // Qt marks the TLS 1.0 value as deprecated, so the warning is silenced for this one call.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    tls.setProtocol(Tls10Only ? QSsl::TlsV1_0 : QSsl::TlsV1_2OrLater);
    QT_WARNING_POP
    m_server.setSslConfiguration(tls);
    // Counted when the handshake starts, so a client that then refuses the certificate is counted
    // too, though it never reaches accept.
    QObject::connect(&m_server, &QSslServer::startedEncryptionHandshake, this,
                     [this](QSslSocket*) { ++m_connections; });
    QObject::connect(&m_server, &QTcpServer::pendingConnectionAvailable, this,
                     [this] { accept(); });
    // No port is given, so the system picks a free one, which port() reports.
    if (!m_server.listen(QHostAddress::LocalHost))
        qFatal("the loopback server cannot listen");
}

LoopbackHttpsServer::~LoopbackHttpsServer() {
    // The sockets are deleted by the QObject base after m_clients is gone; without this, a late
    // signal would run a handler on a freed Connection.
    for (auto& client : m_clients)
        client->Socket->disconnect(this);
}

QString LoopbackHttpsServer::baseAddress() const {
    return QStringLiteral("https://localhost:%1/").arg(port());
}

void LoopbackHttpsServer::queueReply(int Status, const QByteArray& Body,
                                     QList<std::pair<QByteArray, QByteArray>> Headers) {
    ScriptedReply reply;
    reply.Status = Status;
    // A 302 gets "OK" and a 404 gets "Error".
    reply.Reason = Status < 400 ? "OK" : "Error";
    reply.Body = Body;
    reply.Headers = std::move(Headers);
    queueReply(std::move(reply));
}

void LoopbackHttpsServer::accept() {
    while (QTcpSocket* next = m_server.nextPendingConnection()) {
        auto client = std::make_unique<Connection>();
        client->Socket = qobject_cast<QSslSocket*>(next);
        client->Socket->setParent(this);
        Connection* raw = client.get();
        QObject::connect(client->Socket, &QSslSocket::readyRead, this,
                         [this, raw] { readFrom(*raw); });
        QObject::connect(client->Socket, &QSslSocket::encryptedBytesWritten, this,
                         [this, raw] { streamMore(*raw); });
        m_clients.push_back(std::move(client));
        // Bytes that arrived before readyRead was connected raise no new signal, so they are read
        // here.
        if (raw->Socket->bytesAvailable() > 0)
            readFrom(*raw);
    }
}

// Runs for each arriving piece and returns until the head and the whole body are in the buffer;
// the next piece then parses from the start again.
void LoopbackHttpsServer::readFrom(Connection& Client) {
    Client.Buffer += Client.Socket->readAll();
    if (Client.Answered)
        return;
    const qsizetype end = Client.Buffer.indexOf("\r\n\r\n");
    if (end < 0)
        return;
    RecordedRequest request;
    // Splitting at the line feed leaves a carriage return on the lines, which trimmed() removes. A
    // repeated header keeps its last value.
    const QList<QByteArray> lines = Client.Buffer.left(end).split('\n');
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    request.Method = first.value(0);
    request.Path = first.value(1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon > 0)
            request.Headers.insert(lines[i].left(colon).trimmed().toLower(),
                                   lines[i].mid(colon + 1).trimmed());
    }
    const qint64 length = request.Headers.value("content-length", "0").toLongLong();
    // With the head ending at 100 and a Content-Length of 5, this waits for 109 bytes: the blank
    // line takes 4. Without the header the body counts as empty.
    if (Client.Buffer.size() < end + 4 + length)
        return;
    request.Body = Client.Buffer.mid(end + 4, length);
    // Recorded before answering, so requests that are stalled or cut off are listed too.
    m_requests.push_back(request);
    Client.Answered = true;
    answer(Client);
}

void LoopbackHttpsServer::answer(Connection& Client) {
    // With no reply queued, this default goes out: status 200 and an empty body.
    ScriptedReply reply;
    if (!m_replies.empty()) {
        reply = std::move(m_replies.front());
        m_replies.pop_front();
    }
    switch (reply.How) {
    case ScriptedReply::Mode::Stall:
        // The socket stays open and silent, so the client has to end the wait itself.
        return;
    case ScriptedReply::Mode::CloseAfterRead:
        Client.Socket->disconnectFromHost();
        return;
    default:
        break;
    }
    // Zero counts as a declared length; a negative one means none. A Body of 10 bytes with
    // DeclaredBytes 100 promises 100, sends 10 and closes.
    const qint64 length = reply.DeclaredBytes >= 0                   ? reply.DeclaredBytes
                          : reply.How == ScriptedReply::Mode::Stream ? reply.StreamBytes
                                                                     : reply.Body.size();
    QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.Status) + ' ' + reply.Reason + "\r\n";
    for (const auto& [name, value] : reply.Headers)
        head += name + ": " + value + "\r\n";
    head += "Content-Length: " + QByteArray::number(length) + "\r\nConnection: close\r\n\r\n";
    Client.Socket->write(head);
    if (reply.How == ScriptedReply::Mode::Stream) {
        Client.StreamLeft = reply.StreamBytes;
        streamMore(Client);
        return;
    }
    Client.Socket->write(reply.Body);
    // Qt sends what is still buffered before it closes.
    Client.Socket->disconnectFromHost();
}

// Writes at most one piece per call, and encryptedBytesWritten calls it again as data leaves, so
// memory stays bounded however long the body. A StreamBytes of 600000 goes out as 262144, 262144
// and 75712 bytes, then the connection closes.
void LoopbackHttpsServer::streamMore(Connection& Client) {
    constexpr qint64 kPiece = 256 * 1024;
    if (Client.StreamLeft <= 0 ||
        Client.Socket->bytesToWrite() + Client.Socket->encryptedBytesToWrite() > 2 * kPiece)
        return;
    const qint64 piece = std::min(kPiece, Client.StreamLeft);
    Client.StreamLeft -= piece;
    Client.Socket->write(QByteArray(piece, 'x'));
    if (Client.StreamLeft == 0)
        Client.Socket->disconnectFromHost();
}

// One client and its onward connection. Target lives and dies with this record, while Client is a
// child of the proxy.
struct LoopbackConnectProxy::Tunnel {
    QTcpSocket* Client = nullptr;
    QTcpSocket Target;
    QByteArray Buffer;
    bool Open = false;
};

LoopbackConnectProxy::LoopbackConnectProxy() {
    QObject::connect(&m_server, &QTcpServer::pendingConnectionAvailable, this, [this] {
        while (QTcpSocket* next = m_server.nextPendingConnection()) {
            auto tunnel = std::make_unique<Tunnel>();
            tunnel->Client = next;
            next->setParent(this);
            Tunnel* raw = tunnel.get();
            QObject::connect(next, &QTcpSocket::readyRead, this, [this, raw] {
                // After the CONNECT head the bytes pass unread, so TLS runs end to end between
                // client and target.
                if (raw->Open) {
                    raw->Target.write(raw->Client->readAll());
                    return;
                }
                raw->Buffer += raw->Client->readAll();
                const qsizetype end = raw->Buffer.indexOf("\r\n\r\n");
                if (end < 0)
                    return;
                const QList<QByteArray> lines = raw->Buffer.left(end).split('\n');
                m_lines << lines.value(0).trimmed();
                // The name is matched in any case and is 20 characters long with its colon; the
                // value is recorded as sent and not checked.
                for (const QByteArray& line : lines)
                    if (line.toLower().startsWith("proxy-authorization:"))
                        m_authorizations << line.mid(20).trimmed();
                // Bytes that came along with the head belong to the tunnel; they are kept until
                // the target is connected.
                const QByteArray rest = raw->Buffer.mid(end + 4);
                const QList<QByteArray> parts = lines.value(0).split(' ');
                const QByteArray hostPort = parts.value(1);
                // The last colon is the one before the port, also for "[::1]:8443".
                const qsizetype colon = hostPort.lastIndexOf(':');
                raw->Open = true;
                QObject::connect(&raw->Target, &QTcpSocket::connected, this, [raw, rest] {
                    raw->Client->write("HTTP/1.1 200 Connection established\r\n\r\n");
                    if (!rest.isEmpty())
                        raw->Target.write(rest);
                });
                QObject::connect(&raw->Target, &QTcpSocket::readyRead, this,
                                 [raw] { raw->Client->write(raw->Target.readAll()); });
                QObject::connect(&raw->Target, &QTcpSocket::disconnected, this,
                                 [raw] { raw->Client->disconnectFromHost(); });
                // Only the port of the CONNECT line is used: "host.test:8443" leads to port 8443
                // on the loopback interface, whatever the host name.
                raw->Target.connectToHost(QHostAddress::LocalHost,
                                          hostPort.mid(colon + 1).toUShort());
            });
            m_tunnels.push_back(std::move(tunnel));
        }
    });
    if (!m_server.listen(QHostAddress::LocalHost))
        qFatal("the loopback proxy cannot listen");
}

// Destroying an open Target emits disconnected, and the clients are deleted after the tunnels;
// both are cut off first so that no handler runs on a record being torn down.
LoopbackConnectProxy::~LoopbackConnectProxy() {
    for (auto& tunnel : m_tunnels) {
        tunnel->Target.disconnect(this);
        tunnel->Client->disconnect(this);
    }
}
