/*
 * Talks to the EPC web service and fetches web documents, one blocking request at a time. The
 * named operations build an address with UnderBase and pass it through ServiceGet or ServicePost
 * to Request, which checks it before RunRequest opens a connection. RunRequest waits in its own
 * event loop until the reply ends, falls silent for too long, grows too long or is cancelled. The
 * outcome travels back in a ServiceResult: Failure tells why a request was stopped or not sent,
 * StatusCode what the server said, and ErrorText what to show. WebDocumentFetch uses the same
 * RunRequest but leaves out the account.
 */
#include "epc/lodgement/LodgementWebService.h"

#include "core/seams/ProxyPassword.h"
#include "core/seams/SecretStore.h"
#include "core/seams/UserInteraction.h"
#include "epc/EpcLogging.h"
#include "epc/EpcSettings.h"
#include "epc/lodgement/ServiceReplies.h"
#include "sapmodel/SapEnumerations.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRandomGenerator>
#include <QSslConfiguration>
#include <QTimer>
#include <QUrl>

namespace {

const QString kServicePasswordKey = QStringLiteral("EPC_API_Password");
// A cancel is noticed at the next tick, about a twentieth of a second later at most while the loop
// is running.
constexpr int kCancelPollMs = 50;

// The service account: the user name of the settings and the password of the secret store (or
// the run's value of an older settings file when the store could not take it).
QByteArray AccountHeader() {
    QString password = gEpc.EPC_API_Password;
    // The settings' password stands unless the store both worked and held an entry, so a failed
    // read and a missing entry end the same way.
    const SecretResult stored = CurrentSecretStore().read(kServicePasswordKey);
    if (stored.Ok && stored.Found)
        password = stored.Value;
    // HTTP Basic form: name and password joined by a colon, then Base64. The receiver splits at
    // the first colon, so the user name must not contain one, while the password may.
    return "Basic " + (gEpc.EPC_API_UserName + u':' + password).toUtf8().toBase64();
}

// The proxy of the settings, or none (never the system's: a request goes where the settings
// say).
QNetworkProxy SettingsProxy() {
    const TUvalueAndSAPProject& project = GlobalProject();
    if (!project.UseProxyServer || project.ProxyServer.trimmed().isEmpty())
        return QNetworkProxy(QNetworkProxy::NoProxy);
    bool ok = false;
    // A port that is not a number from 1 to 65535 becomes 80: "8080" is used as it is, while
    // "abc", "0" and "70000" give 80. The range is tested before the cast, which would otherwise
    // wrap 70000 round to 4464.
    const int port = project.ProxyPort.trimmed().toInt(&ok);
    QNetworkProxy proxy(QNetworkProxy::HttpProxy, project.ProxyServer.trimmed(),
                        static_cast<quint16>(ok && port > 0 && port < 65536 ? port : 80));
    // Tunnelling makes the proxy pass the connection through unread, so the TLS session is between
    // this program and the service itself.
    proxy.setCapabilities(QNetworkProxy::TunnelingCapability);
    if (!project.ProxyUsername.isEmpty()) {
        proxy.setUser(project.ProxyUsername);
        proxy.setPassword(DecodeProxyPassword(project.ProxyPassword).Text);
    }
    return proxy;
}

// Why Url may not be requested; empty when it may.
QString AddressRefusal(const QUrl& Url, const QString& Text) {
    // Text is the address as it was written; the message quotes it because a QUrl that failed to
    // parse may have nothing left to show. A user name in the address is refused, as the account
    // travels in its own header, and so is a fragment, which HTTP does not send.
    if (!Url.isValid() || Url.scheme() != QLatin1String("https") || Url.host().isEmpty() ||
        !Url.userInfo().isEmpty() || Url.hasFragment())
        return CapErrorText(QStringLiteral("The address \"%1\" is not an absolute https address "
                                           "with a host name: nothing was sent.")
                                .arg(Text));
    return {};
}

// Why a base address may not be used; empty when it may.
QString BaseAddressRefusal(const QString& Base) {
    const QUrl url(Base, QUrl::StrictMode);
    if (Base.isEmpty())
        return QStringLiteral("The web service address of this installation is not set: "
                              "nothing was sent.");
    if (!AddressRefusal(url, Base).isEmpty() || url.hasQuery() || !url.path().endsWith(u'/'))
        return CapErrorText(QStringLiteral("The web service address \"%1\" is not an absolute "
                                           "https address ending in \"/\": nothing was sent.")
                                .arg(Base));
    return {};
}

// Gives a refusal the same shape as a finished request, so callers handle both alike, and logs the
// reason.
ServiceResult NotSent(const QString& Why) {
    ServiceResult result;
    result.ErrorText = Why;
    result.Failure = ServiceFailure::NotSent;
    qCWarning(lcEpc).noquote() << "web request not sent:" << Why;
    return result;
}

// The device a post reads its bytes from: sequential, so the network layer cannot rewind it and
// send the post a second time on its own after a lost reply.
class OneTimeUpload final : public QIODevice {
public:
    // Opened here because the network layer expects a device that is already open for reading. The
    // bytes are held by the device itself and do not depend on the caller's array.
    explicit OneTimeUpload(QByteArray Bytes) : m_bytes(std::move(Bytes)) {
        open(QIODevice::ReadOnly);
    }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override {
        // The base class may hold bytes it has read ahead in its own buffer; leaving them out
        // would report too little.
        return m_bytes.size() - m_position + QIODevice::bytesAvailable();
    }
    qint64 size() const override { return m_bytes.size(); }
    // Refuses a rewind, which a repeated sending would need.
    bool reset() override { return false; }

protected:
    // Hands out each byte once and moves the position on. With 10 bytes held and 8 asked for
    // twice, the first call gives 8 and the second 2.
    qint64 readData(char* Data, qint64 MaxSize) override {
        const qint64 count = std::min(MaxSize, m_bytes.size() - m_position);
        std::copy_n(m_bytes.constData() + m_position, count, Data);
        m_position += count;
        return count;
    }
    // The base class demands this method; the device is read-only, so a write is answered with an
    // error.
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    qint64 m_position = 0;
};

enum class Method { Get, Post };

// Call sites fill this by position, so the order of the members matters. Bytes is used for a post
// only.
struct RequestSpec {
    Method Verb = Method::Get;
    QUrl Url;
    QByteArray Bytes;
    bool WithAccount = true;
};

// Makes the one request and waits for its end.
ServiceResult RunRequest(const RequestSpec& Spec, const ServiceTransport& Transport) {
    // Declared before the reply so that it is destroyed after it: the reply belongs to this
    // manager while it runs.
    QNetworkAccessManager manager;
    manager.setProxy(SettingsProxy());
    manager.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);

    QNetworkRequest request(Spec.Url);
    // A redirect comes back as an ordinary 3xx reply and is reported below. Following it would
    // send the request to an address that AddressRefusal has not seen.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    // This and the next three settings keep requests independent of each other: the answer comes
    // from the server and not from a cache, nothing is saved, and no cookies are sent or kept.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setProtocol(QSsl::TlsV1_2OrLater);
    // A certificate that cannot be verified ends the connection before the request and its account
    // header are sent.
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    // Certificates given by the transport replace the default authorities for this request; they
    // are not added to them.
    if (!Transport.CaCertificates.isEmpty())
        tls.setCaCertificates(Transport.CaCertificates);
    request.setSslConfiguration(tls);
    if (Spec.WithAccount)
        request.setRawHeader("Authorization", AccountHeader());

    // Declared before the reply's owner, so the device outlives the reply that reads from it.
    std::unique_ptr<OneTimeUpload> upload;
    QNetworkReply* reply = nullptr;
    if (Spec.Verb == Method::Post) {
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("text/plain"));
        // The length has to be stated because the upload is sequential and unbuffered, so the
        // network layer cannot find it out by itself.
        request.setHeader(QNetworkRequest::ContentLengthHeader, Spec.Bytes.size());
        // With buffering, the network layer would keep its own copy of the bytes and could rewind
        // that, which would undo the purpose of OneTimeUpload.
        request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
        upload = std::make_unique<OneTimeUpload>(Spec.Bytes);
        reply = manager.post(request, upload.get());
    } else {
        reply = manager.get(request);
    }
    // From here on each return deletes the reply, before the upload device and the manager go.
    const std::unique_ptr<QNetworkReply> owned(reply);
    qCInfo(lcEpc).noquote() << (Spec.Verb == Method::Post ? "POST" : "GET")
                            << Spec.Url.toDisplayString();

    ServiceResult result;
    QByteArray body;
    QStringList tlsErrors;
    // The connections below use this loop as their context. It is declared after the result, the
    // body and the error list and so is destroyed before them, which cuts the connections while
    // the captured variables still exist.
    QEventLoop loop;
    // Limits silence, not the total time: each sign of life starts it again. With a limit of 30
    // seconds, a transfer that moves something every 10 seconds may run for minutes.
    QTimer stall;
    stall.setSingleShot(true);
    stall.setInterval(Transport.TimeoutMs);
    QTimer poll;
    poll.setInterval(kCancelPollMs);
    const std::unique_ptr<ProgressWindow> progress =
        OpenProgress(QStringLiteral("Contacting the EPC web service..."));
    progress->setMessage(Spec.Url.host());

    // The first reason is kept, so that a cancel seen during the abort cannot replace a cut-off.
    // It is recorded before the abort because abort raises the finished signal, which ends the
    // loop.
    const auto stop = [&](ServiceFailure Why) {
        if (result.Failure == ServiceFailure::None)
            result.Failure = Why;
        reply->abort();
    };
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, [&] {
        stall.start();
        // Reads at most one byte beyond the limit: with a limit of 10 and 8 bytes held it asks for
        // 3, and an eleventh byte proves the reply too long without the rest being stored.
        body += reply->read(Transport.MaxBodyBytes + 1 - body.size());
        if (body.size() > Transport.MaxBodyBytes)
            stop(ServiceFailure::CutOff);
    });
    for (auto progressSignal : {&QNetworkReply::uploadProgress, &QNetworkReply::downloadProgress})
        QObject::connect(reply, progressSignal, &loop, [&] { stall.start(); });
    QObject::connect(reply, &QNetworkReply::encrypted, &loop, [&] { stall.start(); });
    // The errors are collected for the message and not ignored, so the connection still fails.
    QObject::connect(reply, &QNetworkReply::sslErrors, &loop, [&](const QList<QSslError>& Errors) {
        for (const QSslError& error : Errors)
            tlsErrors << error.errorString();
    });
    QObject::connect(&stall, &QTimer::timeout, &loop, [&] { stop(ServiceFailure::TimedOut); });
    // The waiting loop leaves out user input, so a cancel has to be asked for: each tick refreshes
    // the window and then reads its state.
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        progress->refresh();
        if (progress->cancelRequested())
            stop(ServiceFailure::Cancelled);
    });
    stall.start();
    poll.start();
    // A reply that has already finished would have sent its quit before the loop ran, where it has
    // no effect, and the wait would go on without it. Leaving out user input keeps the person from
    // starting something else in the program meanwhile.
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    stall.stop();
    poll.stop();

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // The status attribute is missing when the connection failed before an HTTP answer came;
    // StatusCode is then 0. It is read before the failure cases, so a stopped request still shows
    // a status that had arrived.
    result.Replied = status.isValid() && status.toInt() > 0;
    result.StatusCode = result.Replied ? status.toInt() : 0;
    switch (result.Failure) {
    case ServiceFailure::CutOff:
        result.ErrorText = QStringLiteral("The reply of the web service was longer than %1 MB "
                                          "and was cut off.")
                               .arg(Transport.MaxBodyBytes / (1024 * 1024));
        return result;
    case ServiceFailure::TimedOut:
        // Divided as a floating-point number so that parts of a second show: 2500 ms reads as 2.5
        // seconds.
        result.ErrorText = QStringLiteral("The web service did not answer within %1 seconds.")
                               .arg(Transport.TimeoutMs / 1000.0);
        return result;
    case ServiceFailure::Cancelled:
        result.ErrorText = QStringLiteral("The request to the web service was cancelled.");
        return result;
    default:
        break;
    }
    if (!result.Replied) {
        result.Failure = ServiceFailure::NoConnection;
        // Certificate errors take the place of the general network error because they name the
        // actual cause.
        QString why = reply->errorString();
        if (!tlsErrors.isEmpty())
            why = QStringLiteral("the certificate of the web service was refused (%1)")
                      .arg(tlsErrors.join(QStringLiteral("; ")));
        result.ErrorText =
            CapErrorText(QStringLiteral("No reply from the web service: %1").arg(why));
        qCWarning(lcEpc).noquote() << result.ErrorText;
        return result;
    }
    // Bytes may be left over that the readyRead handler did not collect, so the rest is taken here
    // and the size is tested again.
    body += reply->readAll();
    if (body.size() > Transport.MaxBodyBytes) {
        result.Failure = ServiceFailure::CutOff;
        result.ErrorText = QStringLiteral("The reply of the web service was longer than %1 MB "
                                          "and was cut off.")
                               .arg(Transport.MaxBodyBytes / (1024 * 1024));
        return result;
    }
    if (result.StatusCode >= 300 && result.StatusCode < 400) {
        result.Failure = ServiceFailure::Redirected;
        result.ErrorText = CapErrorText(
            QStringLiteral("The web service answered with status %1, a redirect to \"%2\", "
                           "which is not followed.")
                .arg(result.StatusCode)
                .arg(QString::fromUtf8(reply->rawHeader("Location"))));
    } else if (result.StatusCode >= 400 || result.StatusCode < 200) {
        // The reply is read for the service's own explanation. Failure stays None, because the
        // exchange itself worked: callers recognise this case by StatusCode and ErrorText.
        result.ErrorText = ParseResponseMessage(body);
    } else {
        // The body of a post's reply is not passed on; for a post the status and the error text
        // are the outcome.
        if (Spec.Verb == Method::Get)
            result.Body = body;
        // Other statuses of the 200 range count as unexpected: a 204 gets an error text although
        // it is no HTTP error.
        if (!ServiceResponseOK(result.StatusCode))
            result.ErrorText = QStringLiteral("The web service answered with status %1 where "
                                              "200 was expected.")
                                   .arg(result.StatusCode);
    }
    qCInfo(lcEpc).noquote() << "web service status" << result.StatusCode;
    return result;
}

ServiceResult Request(const RequestSpec& Spec, const QString& Text,
                      const ServiceTransport& Transport) {
    if (const QString refused = AddressRefusal(Spec.Url, Text); !refused.isEmpty())
        return NotSent(refused);
    return RunRequest(Spec, Transport);
}

// The address of a path under the flavour's base address, or why there is none.
struct ServiceAddress {
    QString Url;
    QString Refusal;
};
// Path has to arrive escaped, while Segment is the outside text before escaping and serves the
// test for dots alone. The result holds either an address or a refusal, so callers test whether
// Url is empty.
ServiceAddress UnderBase(const QString& Base, int Flavour, const QString& Path,
                         const QString& Segment = {}) {
    // "." and ".." would name another folder of the service (the encoding of a dot does not
    // survive in an address).
    if (Segment == u"." || Segment == u"..")
        return {{}, QStringLiteral("\"%1\" cannot be looked up: nothing was sent.").arg(Segment)};
    // Relies on the flavours being numbered without a gap from live to training; a new flavour
    // outside that range would be refused here.
    if (Flavour < InstallationLive || Flavour > InstallationTraining)
        return {{},
                QStringLiteral("The installation flavour %1 has no web service address: "
                               "nothing was sent.")
                    .arg(Flavour)};
    if (const QString refused = BaseAddressRefusal(Base); !refused.isEmpty())
        return {{}, refused};
    return {Base + Path, {}};
}

QString CountryPart(Countries Country) {
    // Northern Ireland and the other countries besides Scotland share the second part.
    return Country == Countries::id_Scotland ? QStringLiteral("SCT/") : QStringLiteral("EAW/");
}

QString EscapedText(QString Text) {
    // The ampersand has to go first; otherwise the ampersands that the next two lines bring in
    // would be escaped a second time. Quotation marks stay as they are, so the result suits text
    // between tags but not an attribute value.
    Text.replace(u'&', QLatin1String("&amp;"));
    Text.replace(u'<', QLatin1String("&lt;"));
    Text.replace(u'>', QLatin1String("&gt;"));
    return Text;
}

} // namespace

const ServiceTransport& ProgramServiceTransport() {
    // Built with its default values on the first call and kept until the program ends, so the
    // reference stays valid.
    static const ServiceTransport transport;
    return transport;
}

// Stricter than the usual reading of success: 201 or 204 gives false.
bool ServiceResponseOK(int StatusCode) {
    return StatusCode == 200;
}

ServiceResult ServiceGet(const QString& Url, const ServiceTransport& Transport) {
    return Request({Method::Get, QUrl(Url, QUrl::StrictMode), {}, true}, Url, Transport);
}

ServiceResult ServicePost(const QString& Url, const QByteArray& Bytes,
                          const ServiceTransport& Transport) {
    return Request({Method::Post, QUrl(Url, QUrl::StrictMode), Bytes, true}, Url, Transport);
}

QString ServiceBaseAddress(int Flavour) {
    switch (Flavour) {
    case InstallationLive:
        return gEpc.EPC_API_LiveAddress;
    case InstallationDevelopment:
        return gEpc.EPC_API_DevelopmentAddress;
    case InstallationTraining:
        return gEpc.EPC_API_TrainingAddress;
    default:
        return {};
    }
}

QString CertificateBaseAddress(int Flavour) {
    // The live installation alone has a separate address for certificates; the other flavours use
    // their service address for both.
    return Flavour == InstallationLive ? gEpc.EPC_API_LiveCertificateAddress
                                       : ServiceBaseAddress(Flavour);
}

QByteArray LodgementEnvelope(const QString& Xml, const QString& AssessorId, qint64 JobReference) {
    QByteArray envelope = "<OstrelServiceRequest><Company_ID>Kivo</Company_ID><Company_Job_Ref>";
    envelope += QByteArray::number(JobReference);
    envelope += "</Company_Job_Ref><Notes></Notes><Assessor_ID>";
    envelope += EscapedText(AssessorId).toUtf8();
    envelope += "</Assessor_ID><EPC_XML>";
    // Base64 keeps the inner document's tags and its own XML declaration from mixing with the
    // envelope, so it needs no escaping. The bytes are UTF-8, which an encoding declared in Xml
    // has to match.
    envelope += Xml.toUtf8().toBase64();
    envelope += "</EPC_XML></OstrelServiceRequest>";
    return envelope;
}

qint64 DrawJobReference() {
    // The upper bound is left out of the draw, so the result runs from 1000000001 to 2147483646:
    // ten digits throughout, and small enough for a signed 32-bit integer.
    return QRandomGenerator::global()->bounded(qint64{1000000001}, qint64{2147483647});
}

QString PostcodePathSegment(const QString& Postcode) {
    QString segment;
    for (const QChar c : Postcode) {
        if (c == u' ')
            segment += u'+';
        else if (c.unicode() < 128 && c.isLetterOrNumber())
            segment += c;
        else
            segment +=
                QString::fromLatin1(QByteArray(QString(c).toUtf8())
                                        .toPercentEncoding(QByteArray(), QByteArray("-._~")));
    }
    return segment;
}

QString IdentifierPathSegment(const QString& Identifier) {
    // A slash is escaped too, so the identifier stays one part of the path: "12/3 4" becomes
    // "12%2F3%204". Unlike in a postcode, a space is not turned into a plus sign.
    return QString::fromLatin1(Identifier.toUtf8().toPercentEncoding());
}

ServiceResult LodgeSAPReport(const QString& Xml, int Flavour, Countries Country,
                             const ServiceTransport& Transport) {
    const QString path =
        QStringLiteral("service/report/") + (Country == Countries::id_Scotland
                                                 ? QStringLiteral("lodgeScottishSAPReport/xml")
                                                 : QStringLiteral("lodgeEnglishSAPReport/xml"));
    // No segment is passed because this path is made of fixed text alone.
    const ServiceAddress address = UnderBase(ServiceBaseAddress(Flavour), Flavour, path);
    if (address.Url.isEmpty())
        return NotSent(address.Refusal);
    // A new job reference is drawn for each call, so calling again after a failure sends a new
    // job, not a repeat of the earlier one. The accreditation number is the one in gEpc at this
    // moment.
    return ServicePost(address.Url,
                       LodgementEnvelope(Xml, gEpc.AssessorAccrediationNumber, DrawJobReference()),
                       Transport);
}

ServiceResult GetAddressList(const QString& Postcode, Countries Country, int Flavour,
                             const ServiceTransport& Transport) {
    // The postcode goes in twice: escaped as part of the path, and as typed for the test for dots.
    const ServiceAddress address =
        UnderBase(ServiceBaseAddress(Flavour), Flavour,
                  QStringLiteral("service/address/Dom/getAddressList/") + CountryPart(Country) +
                      PostcodePathSegment(Postcode),
                  Postcode);
    if (address.Url.isEmpty())
        return NotSent(address.Refusal);
    return ServiceGet(address.Url, Transport);
}

ServiceResult GetAddressDetail(const QString& AddressId, Countries Country, int Flavour,
                               const ServiceTransport& Transport) {
    // Stops before an address is built: the message is shown and also returned as a request that
    // was not sent. The country part of the path below can therefore be fixed.
    if (Country == Countries::id_Scotland) {
        const QString text =
            QStringLiteral("Error this procedure should never be called for Scotland");
        ShowError(text);
        return NotSent(text);
    }
    const ServiceAddress address = UnderBase(ServiceBaseAddress(Flavour), Flavour,
                                             QStringLiteral("service/address/Dom/getAddress/EAW/") +
                                                 IdentifierPathSegment(AddressId),
                                             AddressId);
    if (address.Url.isEmpty())
        return NotSent(address.Refusal);
    return ServiceGet(address.Url, Transport);
}

LodgedEpcUrlResult GetLodgedEPCURL(const QString& Rrn, const ServiceTransport& Transport) {
    // The flavour comes from the settings here, while the other operations take it as an argument.
    const int flavour = gEpc.GlobalInstallationFlavour;
    LodgedEpcUrlResult result;
    const ServiceAddress address =
        UnderBase(CertificateBaseAddress(flavour), flavour,
                  QStringLiteral("service/report/getLodgedSAP_EPC_URL/Kivo/") +
                      IdentifierPathSegment(Rrn) + u'/',
                  Rrn);
    if (address.Url.isEmpty()) {
        result.Request = NotSent(address.Refusal);
        return result;
    }
    result.Request = ServiceGet(address.Url, Transport);
    // Request already holds the reason at this point, so the caller finds the error there and no
    // message is shown.
    if (!ServiceResponseOK(result.Request.StatusCode))
        return result;
    const LodgedEpcUrlReply reply = ReadLodgedEpcUrlReply(result.Request.Body);
    // The service can answer with status 200 and still report an error inside the reply. Url is
    // then left unset while Request shows success, so callers have to look at Url and not only at
    // the status.
    if (!reply.Error.isEmpty()) {
        ShowError(reply.Error);
        return result;
    }
    result.Url = reply.Url;
    return result;
}

FetchResult WebDocumentFetch::fetch(const QString& Address) {
    FetchResult fetched;
    const QUrl url(Address, QUrl::StrictMode);
    if (const QString refused = AddressRefusal(url, Address); !refused.isEmpty()) {
        fetched.Error = refused;
        return fetched;
    }
    // The account is left out because the document need not lie on the EPC service. The address
    // was checked above, since RunRequest itself does not do so.
    const ServiceResult result = RunRequest({Method::Get, url, {}, false}, m_transport);
    if (!ServiceResponseOK(result.StatusCode)) {
        // The request's own explanation is preferred; the status is named only when there is none.
        fetched.Error =
            result.ErrorText.isEmpty()
                ? QStringLiteral("The web site answered with status %1.").arg(result.StatusCode)
                : result.ErrorText;
        return fetched;
    }
    fetched.Bytes = result.Body;
    return fetched;
}

void RegisterWebDocumentFetch() {
    // Replaces whatever fetcher was set before. It has to run before code that loads documents
    // through gEpc.Fetch, such as the external definitions.
    gEpc.Fetch = std::make_shared<WebDocumentFetch>();
}
