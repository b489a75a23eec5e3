/*
 * Runs one HTTPS GET at a time on the caller's event loop. start() either refuses the address or
 * opens a reply, and from then on the reply's signals drive the work. readBody() drains what has
 * arrived, the stall timer is restarted by each sign of progress, and stop() records why a fetch
 * must end early and aborts the reply. Both a normal end and an abort arrive at end(), which
 * classifies the result and emits finished. A non-null m_reply is what marks a fetch as running.
 */
#include "platformnet/HttpsFetch.h"

#include <QIODevice>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QUrl>

Q_LOGGING_CATEGORY(lcHttpsFetch, "calvix.net")

namespace {

// The cap is checked after each piece, so a body passes it by less than one piece before the fetch
// stops, and that piece is not kept.
constexpr qint64 kChunkBytes = 64 * 1024;

// QUrl holds the scheme in lower case, so the exact comparison also accepts "HTTPS". Addresses
// carrying a user name or password are refused outright.
bool FetchableAddress(const QUrl& Url) {
    return Url.isValid() && Url.scheme() == QLatin1String("https") && !Url.host().isEmpty() &&
           Url.userInfo().isEmpty();
}

// Without a proxy the answer is an explicit NoProxy, which keeps a proxy set for the whole
// application from being used. Password is ignored when User is empty.
QNetworkProxy ProxyOf(const FetchProxy& Proxy) {
    if (!Proxy.isSet())
        return QNetworkProxy(QNetworkProxy::NoProxy);
    QNetworkProxy proxy(QNetworkProxy::HttpProxy, Proxy.Host.trimmed(), Proxy.Port);
    proxy.setCapabilities(QNetworkProxy::TunnelingCapability);
    if (!Proxy.User.isEmpty()) {
        proxy.setUser(Proxy.User);
        proxy.setPassword(Proxy.Password);
    }
    return proxy;
}

// Whole megabytes are shown as such, anything else in kilobytes rounded up: 67108864 gives "64
// MB", 1572864 gives "1536 KB" and 1025 gives "2 KB".
QString MegabytesText(qint64 Bytes) {
    if (Bytes % (1024 * 1024) == 0)
        return QStringLiteral("%1 MB").arg(Bytes / (1024 * 1024));
    return QStringLiteral("%1 KB").arg((Bytes + 1023) / 1024);
}

} // namespace

HttpsFetch::HttpsFetch(FetchTransport Transport, QObject* Parent)
    : QObject(Parent), m_transport(std::move(Transport)) {
    m_stall.setSingleShot(true);
    connect(&m_stall, &QTimer::timeout, this, [this] {
        stop(
            FetchFailure::TimedOut,
            QStringLiteral("no answer within %1 seconds").arg(m_transport.StallTimeoutMs / 1000.0));
    });
}

// The reply is disconnected before the abort because aborting emits its finished signal, which
// would run end() on an object being destroyed. It is deleted here, before m_manager, its parent,
// goes.
HttpsFetch::~HttpsFetch() {
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
        delete m_reply;
    }
}

void HttpsFetch::start(const QString& Address, QIODevice* Sink) {
    // Aborting runs end() for the old fetch, so its listeners hear finished, as cancelled, before
    // the outcome is reset below.
    if (m_reply)
        abort();
    m_outcome = {};
    m_tlsErrors.clear();
    m_sink = Sink;
    // StrictMode turns a malformed address into an invalid QUrl instead of repairing it, so it is
    // refused below.
    const QUrl url(Address, QUrl::StrictMode);
    if (!FetchableAddress(url)) {
        m_outcome.Failure = FetchFailure::NotSent;
        // The address is shown without a user name or password it may carry.
        const QString shown =
            url.isValid() ? url.toDisplayString(QUrl::RemoveUserInfo) : Address.left(200);
        m_outcome.ErrorText =
            QStringLiteral("the address \"%1\" is not an https address with a host name")
                .arg(shown);
        qCWarning(lcHttpsFetch).noquote() << "not fetched:" << m_outcome.ErrorText;
        // The signal waits for the event loop so that start() has returned before any listener
        // runs. m_reply stays null, so isRunning() is already false.
        QTimer::singleShot(0, this, &HttpsFetch::finished);
        return;
    }

    // A new manager for each fetch leaves behind the cookies and open connections of the one
    // before.
    m_manager = std::make_unique<QNetworkAccessManager>();
    m_manager->setProxy(ProxyOf(m_transport.Proxy));
    m_manager->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    // The declared length must be the body's own, not that of a compressed form.
    request.setRawHeader("Accept-Encoding", "identity");
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setProtocol(QSsl::TlsV1_2OrLater);
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    if (!m_transport.CaCertificates.isEmpty())
        tls.setCaCertificates(m_transport.CaCertificates);
    request.setSslConfiguration(tls);

    m_reply = m_manager->get(request);
    qCInfo(lcHttpsFetch).noquote() << "GET" << url.toDisplayString();
    connect(m_reply, &QNetworkReply::readyRead, this, &HttpsFetch::readBody);
    connect(m_reply, &QNetworkReply::finished, this, &HttpsFetch::end);
    // A finished handshake counts as progress although no reply data has come yet.
    connect(m_reply, &QNetworkReply::encrypted, this, [this] { m_stall.start(); });
    // The errors are only collected. As ignoreSslErrors() is not called, Qt drops the connection,
    // and end() reports these texts.
    connect(m_reply, &QNetworkReply::sslErrors, this, [this](const QList<QSslError>& Errors) {
        for (const QSslError& error : Errors)
            m_tlsErrors << error.errorString();
    });
    // A declared length over the cap ends the fetch before the body is read.
    connect(m_reply, &QNetworkReply::metaDataChanged, this, [this] {
        m_stall.start();
        const QVariant declared = m_reply->header(QNetworkRequest::ContentLengthHeader);
        if (declared.isValid() && declared.toLongLong() > m_transport.MaxBodyBytes)
            stop(FetchFailure::TooLarge, QStringLiteral("the file is larger than %1")
                                             .arg(MegabytesText(m_transport.MaxBodyBytes)));
    });
    // This sets the interval that the start() calls without an argument reuse.
    m_stall.start(m_transport.StallTimeoutMs);
}

void HttpsFetch::abort() {
    stop(FetchFailure::Cancelled, QStringLiteral("cancelled"));
}

// The first reason wins, so the abort's own error cannot replace it. Without a reply nothing
// happens, which covers an abort() after the end and a timer that readBody() restarted while end()
// was draining.
void HttpsFetch::stop(FetchFailure Why, const QString& Text) {
    if (!m_reply)
        return;
    if (m_outcome.Failure == FetchFailure::None) {
        m_outcome.Failure = Why;
        m_outcome.ErrorText = Text;
    }
    m_reply->abort();
}

void HttpsFetch::readBody() {
    if (!m_reply || m_outcome.Failure != FetchFailure::None)
        return;
    m_stall.start();
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Only the body of a 200 reply is a document; another one is read and dropped.
    while (m_reply->bytesAvailable() > 0) {
        const QByteArray chunk = m_reply->read(kChunkBytes);
        m_outcome.Bytes += chunk.size();
        if (m_outcome.Bytes > m_transport.MaxBodyBytes) {
            stop(FetchFailure::TooLarge, QStringLiteral("the file is larger than %1")
                                             .arg(MegabytesText(m_transport.MaxBodyBytes)));
            return;
        }
        // A body that is dropped still counts towards Bytes and the cap.
        if (status != 200)
            continue;
        if (m_sink) {
            // A short write counts as a failure, just like an error.
            if (m_sink->write(chunk) != chunk.size()) {
                stop(FetchFailure::WriteFailed,
                     QStringLiteral("it could not be written (%1)").arg(m_sink->errorString()));
                // stop() may already have run end() and cleared m_reply, so nothing after it may
                // touch the reply.
                return;
            }
        } else {
            m_outcome.Body += chunk;
        }
    }
    const QVariant declared = m_reply->header(QNetworkRequest::ContentLengthHeader);
    emit progress(m_outcome.Bytes, declared.isValid() ? declared.toLongLong() : -1);
}

void HttpsFetch::end() {
    if (!m_reply)
        return;
    m_stall.stop();
    // Data can still be buffered when the reply finishes, so it is drained while m_reply is set
    // and before the length is compared.
    readBody();
    QNetworkReply* reply = m_reply;
    m_reply = nullptr;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    m_outcome.StatusCode = status.isValid() ? status.toInt() : 0;
    const QVariant declared = reply->header(QNetworkRequest::ContentLengthHeader);
    // The order matters: a refused certificate also leaves status 0, so it is tested first, and
    // lengths are compared only for status 200. With 1000 bytes declared and 600 received the text
    // is "the reply ended after 600 of 1000 bytes".
    if (m_outcome.Failure == FetchFailure::None) {
        if (!m_tlsErrors.isEmpty()) {
            m_outcome.Failure = FetchFailure::CertificateRefused;
            m_outcome.ErrorText = QStringLiteral("the certificate of the site was refused (%1)")
                                      .arg(m_tlsErrors.join(QStringLiteral("; ")));
        } else if (m_outcome.StatusCode == 0) {
            m_outcome.Failure = FetchFailure::NoConnection;
            m_outcome.ErrorText =
                QStringLiteral("no connection to the site (%1)").arg(reply->errorString());
        } else if (m_outcome.StatusCode >= 300 && m_outcome.StatusCode < 400) {
            m_outcome.Failure = FetchFailure::Redirected;
            m_outcome.ErrorText =
                QStringLiteral("the site answered with a redirect (status %1), which is not "
                               "followed")
                    .arg(m_outcome.StatusCode);
        } else if (m_outcome.StatusCode != 200) {
            m_outcome.Failure = FetchFailure::HttpError;
            m_outcome.ErrorText =
                QStringLiteral("the site answered with status %1").arg(m_outcome.StatusCode);
        } else if ((declared.isValid() && m_outcome.Bytes != declared.toLongLong()) ||
                   reply->error() != QNetworkReply::NoError) {
            m_outcome.Failure = FetchFailure::Incomplete;
            m_outcome.ErrorText =
                QStringLiteral("the reply ended after %1 of %2 bytes")
                    .arg(m_outcome.Bytes)
                    .arg(declared.isValid() ? QString::number(declared.toLongLong())
                                            : QStringLiteral("an unknown number of"));
        }
    }
    // A failed fetch leaves no partial Body, but bytes already written to a sink stay there.
    if (!m_outcome.ok()) {
        m_outcome.Body.clear();
        qCWarning(lcHttpsFetch).noquote()
            << "GET" << reply->url().toDisplayString() << "failed:" << m_outcome.ErrorText;
    }
    reply->disconnect(this);
    // This runs inside the reply's own signal, so the deletion is left to the event loop.
    reply->deleteLater();
    emit finished();
}

// Trailing slashes of Base are all dropped, while Path is kept as given: "host//" and "a" give
// "host/a", and an empty Path gives "host/".
QString JoinWebAddress(const QString& Base, const QString& Path) {
    QString base = Base.trimmed();
    while (base.endsWith(u'/'))
        base.chop(1);
    return Path.startsWith(u'/') ? base + Path : base + u'/' + Path;
}
