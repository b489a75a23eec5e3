#pragma once

#include "epc/lodgement/DocumentFetch.h"

#include <QByteArray>
#include <QList>
#include <QSslCertificate>
#include <QString>

#include <cstdint>

enum class Countries : std::uint8_t;

// The client of the lodgement and address web service: it posts lodgement documents, looks up
// addresses by postcode and asks for the web address of a lodged certificate. Every operation
// makes exactly one HTTPS request and returns its result; nothing is ever sent again by itself.
//
// Each request has a fresh network manager (no cookie, cache or connection survives it), checks
// the certificate and the host name (TLS 1.2 or later), follows no redirect, sends the account
// ("EPC_API_UserName" of gEpc, the password the secret store's "EPC_API_Password") with the
// request itself, and waits in a local event loop behind a progress window whose Cancel aborts
// it. A base address that is not an absolute https address with a host and a final "/" is
// refused before anything is sent. The proxy of the settings (the open project's proxy values,
// its password from the secret store) carries the request when it is switched on. The password
// never reaches a log, a message or an error text.

// How a request is carried: the certificate authorities trusted (empty: the system's), the time
// a request may go without any progress (connecting included) and the longest reply body.
struct ServiceTransport {
    QList<QSslCertificate> CaCertificates;
    int TimeoutMs = 10000;
    qint64 MaxBodyBytes = qint64{16} * 1024 * 1024;
};

// Why a request gave no usable reply.
enum class ServiceFailure : std::uint8_t {
    None,         // a reply came (its status may still be an error)
    NotSent,      // refused before sending: the address, the flavour or the country
    NoConnection, // no connection, a TLS failure, a connection closed before the reply
    TimedOut,     // no progress within the time-out
    Cancelled,    // the person pressed Cancel
    CutOff,       // the body was longer than the limit
    Redirected,   // the service answered with a redirect, which is not followed
};

// The outcome of one request: the status code (0 without a reply), the body (of a reply with
// status 200 to 299 only) and the readable error text (empty on success).
struct ServiceResult {
    int StatusCode = 0;
    QByteArray Body;
    QString ErrorText;
    // A reply came at all (its status line was received).
    bool Replied = false;
    ServiceFailure Failure = ServiceFailure::None;
};

// The request set-up of the program: the system's certificate authorities, 10 s, 16 MB.
const ServiceTransport& ProgramServiceTransport();

// True for status 200 only (201 and 204 are failures too).
bool ServiceResponseOK(int StatusCode);

// One authenticated GET of Url.
ServiceResult ServiceGet(const QString& Url,
                         const ServiceTransport& Transport = ProgramServiceTransport());
// One authenticated POST of Bytes to Url with the content type "text/plain"; the body of the
// reply is not kept.
ServiceResult ServicePost(const QString& Url, const QByteArray& Bytes,
                          const ServiceTransport& Transport = ProgramServiceTransport());

// The base address of the flavour (InstallationLive, InstallationDevelopment,
// InstallationTraining); empty for another value. The certificate-address request of the live
// flavour uses "EPC_API_LiveCertificateAddress".
QString ServiceBaseAddress(int Flavour);
QString CertificateBaseAddress(int Flavour);

// The lodgement envelope: one line "<OstrelServiceRequest>" ... "</OstrelServiceRequest>" with
// the company "Kivo", the job reference, empty notes, the assessor's accreditation number ("&",
// "<" and ">" escaped) and the document's UTF-8 bytes in Base64.
QByteArray LodgementEnvelope(const QString& Xml, const QString& AssessorId, qint64 JobReference);
// A fresh job reference, 1000000001 to 2147483646.
qint64 DrawJobReference();

// The path segments: a postcode's blanks become "+", other characters than ASCII letters and
// digits are percent-encoded; an identifier or RRN is percent-encoded but for letters, digits
// and "-._~". A postcode, identifier or RRN that is "." or ".." is refused unsent.
QString PostcodePathSegment(const QString& Postcode);
QString IdentifierPathSegment(const QString& Identifier);

// Posts the lodgement document to the service of the flavour: the Scottish path for Scotland,
// the English path for every other country.
ServiceResult LodgeSAPReport(const QString& Xml, int Flavour, Countries Country,
                             const ServiceTransport& Transport = ProgramServiceTransport());
// The address list of a postcode (Body: the reply); "SCT/" for Scotland, else "EAW/".
ServiceResult GetAddressList(const QString& Postcode, Countries Country, int Flavour,
                             const ServiceTransport& Transport = ProgramServiceTransport());
// The details of an address of England and Wales (Body: the reply). For Scotland it shows
// "Error this procedure should never be called for Scotland" and sends nothing.
ServiceResult GetAddressDetail(const QString& AddressId, Countries Country, int Flavour,
                               const ServiceTransport& Transport = ProgramServiceTransport());

// The web address of the certificate of a lodged RRN (flavour: gEpc's). With status 200 the
// reply's "Code"; a reply that is not XML shows "Error parsing XML : " with the reply and gives
// no address.
struct LodgedEpcUrlResult {
    ServiceResult Request;
    QString Url;
};
LodgedEpcUrlResult GetLodgedEPCURL(const QString& Rrn,
                                   const ServiceTransport& Transport = ProgramServiceTransport());

// Documents from the maker's web site over the same transport and limits, without the service's
// account (it is another host). Only an https address is fetched.
class WebDocumentFetch final : public DocumentFetch {
public:
    explicit WebDocumentFetch(ServiceTransport Transport = ProgramServiceTransport())
        : m_transport(std::move(Transport)) {}
    FetchResult fetch(const QString& Address) override;

private:
    ServiceTransport m_transport;
};

// Registers WebDocumentFetch as gEpc.Fetch (the program does at start).
void RegisterWebDocumentFetch();
