#pragma once

#include "epc/xml/XmlFieldIo.h"

#include <QDateTime>
#include <QString>

// The register request frame of the schema 14 and 15 documents, "ConditionReportCreateRequest_1":
// its "Identification" and "Configuration" elements, described once over an XML io
// (epc/xml/XmlFieldIo.h) and written with the prefix "CS:" of the common structures namespace.

// "DCLG-HIP/CommonStructures", declared with the prefix "CS".
inline constexpr QStringView kCommonStructuresNamespace = u"DCLG-HIP/CommonStructures";
inline constexpr QStringView kHipNamespace = u"DCLG-HIP";
inline constexpr QStringView kSchemaInstanceNamespaceUri =
    u"http://www.w3.org/2001/XMLSchema-instance";
// The path of the request's schema below a register host.
inline constexpr QStringView kRequestSchemaPath =
    u"/RequestServices/xsd/Messages/ConditionReportCreateRequest_1.xsd";

// The request's "Identification" (children behind the io's prefix, "CS:").
struct RequestIdentificationFields {
    QString ServiceName = QStringLiteral("CreateReport");
    QString Operation = QStringLiteral("Create");
    QString OriginatingID = QStringLiteral("Calvix");
    QString RecipientID = QStringLiteral("Landmark");
    // "yyyy-mm-ddThh:mm:ss.0Z" in universal time (XMLDateTimeUtc).
    QString Timestamp;
    QString TransactionID = QStringLiteral("string");
    QString TermsAndConditions = QStringLiteral("Y");
    bool operator==(const RequestIdentificationFields&) const = default;
};

// The request's "Configuration".
struct RequestConfigurationFields {
    QString StopOnFirstError = QStringLiteral("No");
    QString ReasonForChange = QStringLiteral("N/A");
    bool operator==(const RequestConfigurationFields&) const = default;
};

// Io writes the wrapper without prefix and Cs the children with "CS:".
template <class Io, class Fields> void TransferRequestIdentification(Io& io, Io& Cs, Fields& f) {
    io.group(u"Identification", [&] {
        Cs.text(u"ServiceName", f.ServiceName);
        Cs.text(u"Operation", f.Operation);
        Cs.group(u"TransactionDetails", [&] {
            Cs.text(u"OriginatingID", f.OriginatingID);
            Cs.text(u"RecipientID", f.RecipientID);
            Cs.text(u"Timestamp", f.Timestamp);
            Cs.text(u"TransactionID", f.TransactionID);
        });
        Cs.text(u"TermsAndConditions", f.TermsAndConditions);
    });
}

template <class Io, class Fields> void TransferRequestConfiguration(Io& io, Io& Cs, Fields& f) {
    io.group(u"Configuration", [&] {
        Cs.text(u"StopOnFirstError", f.StopOnFirstError);
        Cs.text(u"ReasonForChange", f.ReasonForChange);
    });
}

// The request's "Identification", time stamped Now, and its "Configuration", written through
// Frame (no prefix) with their children behind "CS:".
void WriteRequestIdentificationAndConfiguration(XmlWritingIo& Frame, const QDateTime& Now);

// What the register request documents (schemas 14 and 15) read of the program's state, once at
// their writer's entry: the register hosts, the SAP 2005 and SAP 2009 product database revisions,
// the external definitions revision and now (the clock seam).
struct LodgementRequestSettings {
    QString CRRegisterLiveHost;
    QString CRRegisterTestHost;
    QString EWRegisterLiveHost;
    QString EWRegisterTestHost;
    QString NIRegisterLiveHost;
    QString ScotlandNamespaceHost;
    QString ScotlandSchemaHost;
    QString PcdbRevision2005;
    QString PcdbRevision2009;
    QString ExternalDefinitionsRevision;
    QDateTime Now;

    static LodgementRequestSettings FromProgramState();
};

// The request's time stamp of a moment: its universal time as "yyyy-mm-ddThh:mm:ss" and ".0Z"
// (2013-02-27T09:05:07.0Z).
QString XMLDateTimeUtc(const QDateTime& Moment);
// XMLDateTimeUtc of now (the clock seam).
QString XMLDateTimeNowUtc();
