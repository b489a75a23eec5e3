/*
 * Passes a file path from a newly started instance to the running one over a local socket, and
 * carries the answer back. SendHandOver writes one encoded message and blocks until the reply or
 * the end of the connection. On the other side HandOverServer gathers the bytes of each connection
 * until ParseHandOver calls them complete or refuses them, then queues the path and runs the
 * handler for one path after another. Both ends check the other's user id before any data is
 * exchanged. Listen must succeed before connections arrive, and the receiver depends on a running
 * event loop.
 */
#include "platformnet/HandOver.h"

#include "platformnet/SingleInstance.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QLoggingCategory>
#include <QPointer>
#include <QTimer>
#include <QtEndian>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcHandOver, "calvix.handover")

namespace {

constexpr int CountBytes = 4;
// Names the dynamic property in which a socket carries the part of its message that has arrived so
// far.
const char* const ReceivedProperty = "calvixHandOverReceived";

QByteArray LittleEndian32(quint32 Value) {
    QByteArray bytes(CountBytes, '\0');
    qToLittleEndian(Value, bytes.data());
    return bytes;
}

} // namespace

QByteArray EncodeHandOver(const QString& Path) {
    // Counts UTF-16 units with the terminating null: "/a" gives 3 units, a byte count of 6 and a
    // message of 10 bytes.
    const auto units = static_cast<quint32>(Path.size() + 1);
    QByteArray message = LittleEndian32(units * 2);
    for (const QChar unit : Path)
        message.append(LittleEndian32(unit.unicode()).left(2));
    message.append(2, '\0');
    return message;
}

HandOverParse ParseHandOver(const QByteArray& Received) {
    HandOverParse parse;
    if (Received.size() < CountBytes)
        return parse;
    const quint32 count = qFromLittleEndian<quint32>(Received.constData());
    // The count is judged as soon as its four bytes are there, so a bad one is refused without
    // waiting for the rest. The limit also bounds what a connection can make the receiver gather.
    if (count == 0 || count % 2 != 0 || count > HandOverMaxBytes ||
        Received.size() > CountBytes + static_cast<qsizetype>(count)) {
        parse.Status = HandOverParse::State::Refused;
        return parse;
    }
    if (Received.size() < CountBytes + static_cast<qsizetype>(count))
        return parse;
    QString path;
    path.reserve(static_cast<qsizetype>(count / 2));
    for (quint32 at = 0; at < count; at += 2) {
        const quint16 unit = qFromLittleEndian<quint16>(Received.constData() + CountBytes + at);
        // A null before the announced end cuts the path there; a null in first place gives a
        // complete message with an empty path.
        if (unit == 0)
            break; // the terminating null
        path.append(QChar(unit));
    }
    parse.Status = HandOverParse::State::Complete;
    parse.Path = path;
    return parse;
}

// A credential that could not be read counts as a refusal, never as a match.
bool HandOverPeerAccepted(std::optional<uid_t> PeerUid, uid_t OwnUid) {
    return PeerUid.has_value() && *PeerUid == OwnUid;
}

std::optional<uid_t> PeerUidOfSocket(qintptr SocketDescriptor) {
    ucred credential{};
    socklen_t length = sizeof credential;
    if (::getsockopt(static_cast<int>(SocketDescriptor), SOL_SOCKET, SO_PEERCRED, &credential,
                     &length) != 0 ||
        length != sizeof credential)
        return std::nullopt;
    return credential.uid;
}

bool LocalServerFolderUsable(const QString& Folder, QString* Reason) {
    const auto refuse = [Reason](const QString& Why) {
        if (Reason)
            *Reason = Why;
        return false;
    };
    if (Folder.isEmpty())
        return refuse(QStringLiteral("no runtime folder"));
    struct stat info {};
    // lstat does not follow a link, so a link to a folder fails the folder test below.
    if (::lstat(QFile::encodeName(Folder).constData(), &info) != 0)
        return refuse(QStringLiteral("the runtime folder %1 does not exist").arg(Folder));
    if (!S_ISDIR(info.st_mode))
        return refuse(QStringLiteral("%1 is not a folder").arg(Folder));
    if (info.st_uid != ::geteuid())
        return refuse(QStringLiteral("%1 belongs to another user").arg(Folder));
    // The mode must match exactly: 0750 is refused because the group may enter, 0500 because the
    // owner may not write.
    if ((info.st_mode & 0777) != 0700)
        return refuse(QStringLiteral("%1 has mode %2, not 700")
                          .arg(Folder)
                          .arg(info.st_mode & 0777, 3, 8, QLatin1Char('0')));
    return true;
}

int SendHandOver(const QString& ServerName, const QString& Path, int ConnectTimeoutMs) {
    QLocalSocket socket;
    socket.connectToServer(ServerName);
    if (!socket.waitForConnected(ConnectTimeoutMs))
        return 0;
    // The receiver must be of this user too.
    if (!HandOverPeerAccepted(PeerUidOfSocket(socket.socketDescriptor()), ::geteuid())) {
        qCWarning(lcHandOver) << "the receiver at" << ServerName << "is of another user";
        return 0;
    }
    socket.write(EncodeHandOver(Path));
    // Without an event loop here, the waits drive the sending; -1 sets no time limit, and a lost
    // connection ends the wait with false.
    while (socket.bytesToWrite() > 0)
        if (!socket.waitForBytesWritten(-1))
            return 0;
    QByteArray reply;
    while (reply.size() < CountBytes) {
        // Bytes already buffered are taken first, since waitForReadyRead waits for new ones and
        // could block although the reply is there. The reply may come in pieces, hence the loop.
        if (socket.bytesAvailable() == 0 && !socket.waitForReadyRead(-1))
            break;
        reply.append(socket.readAll());
    }
    if (reply.size() < CountBytes)
        return 0;
    return static_cast<int>(qFromLittleEndian<qint32>(reply.constData()));
}

HandOverServer::HandOverServer(Handler OnHandOver, QObject* Parent)
    : QObject(Parent), m_handler(std::move(OnHandOver)), m_ownUid(::geteuid()) {}

HandOverServer::~HandOverServer() = default;

bool HandOverServer::IsListening() const {
    return m_server != nullptr && m_server->isListening();
}

bool HandOverServer::Listen(const QString& ServerName) {
    m_failure.clear();
    // Every failure goes through here, which also drops a server from an earlier successful
    // Listen, so IsListening is false afterwards.
    const auto fail = [this, &ServerName](const QString& Why) {
        m_failure = Why;
        qCWarning(lcHandOver).noquote() << "no hand-over server at" << ServerName << "-" << Why;
        delete m_server;
        m_server = nullptr;
        return false;
    };
    QString reason;
    if (!LocalServerFolderUsable(QFileInfo(ServerName).absolutePath(), &reason))
        return fail(reason);
    // Held until the function returns, so the check, the removal and the listen are one step to
    // other instances.
    QLockFile lock(ServerName + QStringLiteral(".lock"));
    if (!lock.tryLock(3000))
        return fail(QStringLiteral("the start-up lock is held by another instance"));
    // The server's listen would replace a socket that is there (it is put in place by a
    // rename): an instance that answers on it keeps it, one that does not has ended.
    if (QFileInfo::exists(ServerName) || QFileInfo(ServerName).isSymLink()) {
        if (FindRunningMainWindow(ServerName, 500))
            return fail(QStringLiteral("another instance listens there"));
        QLocalServer::removeServer(ServerName);
    }
    delete m_server;
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(ServerName))
        return fail(m_server->errorString());
    connect(m_server, &QLocalServer::newConnection, this, &HandOverServer::acceptConnections);
    return true;
}

void HandOverServer::acceptConnections() {
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!HandOverPeerAccepted(PeerUidOfSocket(socket->socketDescriptor()), m_ownUid)) {
            qCWarning(lcHandOver) << "a hand-over from another user was refused";
            socket->abort();
            socket->deleteLater();
            continue;
        }
        // As a child of the socket the timer goes with it and cannot fire for a freed one.
        auto* timer = new QTimer(socket);
        timer->setObjectName(QStringLiteral("handOverTimeout"));
        timer->setSingleShot(true);
        connect(timer, &QTimer::timeout, socket, [socket] {
            qCWarning(lcHandOver) << "a hand-over message did not arrive in time";
            socket->abort();
        });
        timer->start(m_timeoutMs);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readFrom(socket); });
        // Bytes that came before readyRead was connected may not raise the signal again, so they
        // are read at once.
        if (socket->bytesAvailable() > 0)
            readFrom(socket);
    }
}

void HandOverServer::readFrom(QLocalSocket* Socket) {
    QByteArray received = Socket->property(ReceivedProperty).toByteArray() + Socket->readAll();
    const HandOverParse parse = ParseHandOver(received);
    if (parse.Status == HandOverParse::State::NeedMore) {
        Socket->setProperty(ReceivedProperty, received);
        return;
    }
    // One message a connection: nothing more is read from it.
    Socket->disconnect(this);
    // The limit covers only the arrival of the message; left running, the timer would abort the
    // connection while a slow handler works.
    if (auto* timer = Socket->findChild<QTimer*>(QStringLiteral("handOverTimeout")))
        timer->stop();
    if (parse.Status == HandOverParse::State::Refused) {
        qCWarning(lcHandOver) << "a malformed hand-over message was refused";
        // The abort raises disconnected, which is still tied to deleteLater at this point and so
        // frees the socket.
        Socket->abort();
        return;
    }
    // The socket must outlive the handler, which may run dialogs (and so events): it is freed
    // only after the answer.
    QObject::disconnect(Socket, &QLocalSocket::disconnected, Socket, &QObject::deleteLater);
    // The socket belongs to the server and may be destroyed while the entry waits; the QPointer
    // then turns null and the loop below skips the answer.
    m_pending.push_back({QPointer<QLocalSocket>(Socket), parse.Path});
    // A message that arrives while the handler runs waits for it: one import at a time.
    if (m_handling)
        return;
    // A handler that runs events can re-enter this method. The inner call only queues its path and
    // returns, and this loop picks it up after the current one.
    m_handling = true;
    while (!m_pending.empty()) {
        const Pending next = m_pending.front();
        m_pending.pop_front();
        if (m_handler)
            m_handler(next.Path);
        if (!next.Socket)
            continue;
        // A sender that has gone gets no answer, though its path has been handled all the same.
        if (next.Socket->state() == QLocalSocket::ConnectedState) {
            next.Socket->write(LittleEndian32(static_cast<quint32>(HandOverReply)));
            next.Socket->flush();
            next.Socket->disconnectFromServer();
        }
        next.Socket->deleteLater();
    }
    m_handling = false;
}
