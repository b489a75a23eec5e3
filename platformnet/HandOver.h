#pragma once

#include <QByteArray>
#include <QLocalSocket>
#include <QObject>
#include <QPointer>
#include <QString>
#include <deque>
#include <functional>
#include <optional>
#include <sys/types.h>

class QLocalServer;

// The hand-over of a file named on the command line to the main window of an instance that is
// already running (platformnet/SingleInstance.h finds it). The sender connects to the running
// instance's local server and sends one message: a 4-byte little-endian byte count, then the path
// as UTF-16LE with its terminating null (202 bytes for 100 characters). The receiver hands the
// path to its handler and, once the handler has finished (dialogs and import included), answers
// with a 4-byte little-endian HandOverReply; the sender waits for it. Any other outcome is 0.

// The answer of a receiver that has handled a message.
inline constexpr int HandOverReply = 1805;
// The largest byte count a receiver takes.
inline constexpr int HandOverMaxBytes = 64 * 1024;
// How long a receiver waits for a whole message before it closes the connection.
inline constexpr int HandOverMessageTimeoutMs = 5000;

// The message for Path: the byte count, then the path in UTF-16LE and its null.
QByteArray EncodeHandOver(const QString& Path);

// Reading a message as its bytes arrive.
struct HandOverParse {
    enum class State { NeedMore, Complete, Refused };
    State Status = State::NeedMore;
    QString Path; // when Complete, without its terminating null
};
// Reads the bytes received so far: Refused for a byte count that is odd, 0 or above
// HandOverMaxBytes, or for more bytes than the count announced.
HandOverParse ParseHandOver(const QByteArray& Received);

// Whether a peer whose credential gave PeerUid (none when it could not be read) may hand a file
// over to a receiver running as OwnUid: only the same user.
bool HandOverPeerAccepted(std::optional<uid_t> PeerUid, uid_t OwnUid);
// The user id of the process at the other end of a connected local socket (SO_PEERCRED).
std::optional<uid_t> PeerUidOfSocket(qintptr SocketDescriptor);

// Whether the folder that holds a local server may be used: a real folder (no link), the user's
// own, mode 0700. Reason says why not.
bool LocalServerFolderUsable(const QString& Folder, QString* Reason = nullptr);

// Sends Path to the receiver listening at ServerName and waits for its answer, however long its
// handler takes (the receiver may be showing dialogs). The answer, or 0 when there was none
// (no receiver, a refused message, a connection closed without an answer). ConnectTimeoutMs
// limits only the connection.
int SendHandOver(const QString& ServerName, const QString& Path, int ConnectTimeoutMs = 2000);

// The receiving side: a local server of the running instance.
class HandOverServer final : public QObject {
    Q_OBJECT
public:
    // Handles one handed-over path; the answer is sent when it returns. A message that arrives
    // while it runs is handled after it.
    using Handler = std::function<void(const QString& Path)>;

    explicit HandOverServer(Handler OnHandOver, QObject* Parent = nullptr);
    ~HandOverServer() override;

    // Listens at ServerName, accessible to the user only. Not when its folder is unusable
    // (LocalServerFolderUsable), nor when another instance answers there; a socket left by an
    // instance that has ended is removed first, and only after a connection to it failed. The
    // check and the listen are done under a lock beside the socket, so of two instances starting
    // at once one listens. False (logged) when not listening.
    bool Listen(const QString& ServerName);
    bool IsListening() const;
    // Why the last Listen failed.
    QString ListenFailure() const { return m_failure; }

    // The user id that connections must come from (the process's own; tests fake another).
    void SetOwnUid(uid_t Uid) { m_ownUid = Uid; }
    // How long a message may take to arrive (HandOverMessageTimeoutMs; tests shorten it).
    void SetMessageTimeoutMs(int Ms) { m_timeoutMs = Ms; }

private:
    void acceptConnections();
    void readFrom(QLocalSocket* Socket);

    Handler m_handler;
    QLocalServer* m_server = nullptr;
    QString m_failure;
    struct Pending {
        QPointer<QLocalSocket> Socket;
        QString Path;
    };
    std::deque<Pending> m_pending;
    bool m_handling = false;
    uid_t m_ownUid;
    int m_timeoutMs = HandOverMessageTimeoutMs;
};
