#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QSslCertificate>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <memory>

class QIODevice;
class QNetworkAccessManager;
class QNetworkReply;

// One GET of a web document over verified HTTPS, without waiting: the caller keeps its event loop
// running and hears the end through `finished`. Only an absolute https address with a host is
// fetched (anything else is refused before a connection is made); the certificate and the host
// name are checked against the trusted authorities, TLS 1.2 or later; a redirect is an answer of
// its own and never followed; no cookie, cache or connection outlives the fetch. The fetch ends by
// itself when nothing arrives for the stall time, when the body passes the cap or when the reply
// ends before its declared length. The proxy, when given, carries the request as a CONNECT tunnel;
// its password goes to the proxy only and never into a log or an error text.

// The proxy of the settings (none when Host is empty).
struct FetchProxy {
    QString Host;
    quint16 Port = 80;
    QString User;
    QString Password;
    bool isSet() const { return !Host.trimmed().isEmpty(); }
};

// How a fetch is carried: the certificate authorities trusted (empty: the system's), the longest
// time without any progress (connecting included), the longest body and the proxy.
struct FetchTransport {
    QList<QSslCertificate> CaCertificates;
    int StallTimeoutMs = 15000;
    qint64 MaxBodyBytes = qint64{64} * 1024 * 1024;
    FetchProxy Proxy;
};

// Why a fetch gave no usable document.
enum class FetchFailure : std::uint8_t {
    None,               // a reply with status 200 and the whole body
    NotSent,            // the address is not an absolute https address with a host
    NoConnection,       // no connection, or it closed before the reply
    CertificateRefused, // the certificate or the host name did not check
    TimedOut,           // nothing arrived within the stall time
    TooLarge,           // the body (or its declared length) passed the cap
    Incomplete,         // the reply ended before its declared length
    Redirected,         // a redirect, which is not followed
    HttpError,          // a reply with another status than 200
    WriteFailed,        // the body could not be written where it was to go
    Cancelled,          // the caller aborted it
};

struct FetchOutcome {
    FetchFailure Failure = FetchFailure::None;
    // The reply's status (0 without a reply).
    int StatusCode = 0;
    // The body, when it was kept in memory (no sink given).
    QByteArray Body;
    // Bytes of the body received.
    qint64 Bytes = 0;
    // The readable reason (empty on success).
    QString ErrorText;
    bool ok() const { return Failure == FetchFailure::None; }
};

class HttpsFetch final : public QObject {
    Q_OBJECT
public:
    explicit HttpsFetch(FetchTransport Transport, QObject* Parent = nullptr);
    ~HttpsFetch() override;

    // Starts the GET of Address. The body goes to Sink (open for writing, not owned) as it
    // arrives, else into the outcome's Body. A refused address ends at once (finished is still
    // emitted, from the event loop).
    void start(const QString& Address, QIODevice* Sink = nullptr);
    // Ends a running fetch as cancelled.
    void abort();
    bool isRunning() const { return m_reply != nullptr; }
    const FetchOutcome& outcome() const { return m_outcome; }

signals:
    // Bytes of the body received and its declared length (-1 when not declared).
    void progress(qint64 Done, qint64 Total);
    void finished();

private:
    void readBody();
    void stop(FetchFailure Why, const QString& Text);
    void end();

    FetchTransport m_transport;
    std::unique_ptr<QNetworkAccessManager> m_manager;
    QNetworkReply* m_reply = nullptr;
    QIODevice* m_sink = nullptr;
    QTimer m_stall;
    QStringList m_tlsErrors;
    FetchOutcome m_outcome;
};

// "https://host..." joined with a path: one "/" between them.
QString JoinWebAddress(const QString& Base, const QString& Path);
