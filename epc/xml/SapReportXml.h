#pragma once

#include "epc/xml/SapReportGroups.h"
#include "sapmodel/SapEnumerations.h"

#include <QByteArray>
#include <QDate>
#include <QString>

class TSAP_V99_Dwelling;

// The assessor's details that the report header carries, from the settings
// ("AssessorCompanyEmail", "AssessorAccrediationNumber"); the caller reads them.
struct LodgementAssessor {
    QString Email;
    QString AccreditationNumber;
};

// What the SAP-Report reads of the program's settings and state, read once at the writer's
// entry: the register hosts and namespaces, the product database revisions, the external
// definitions revision and today's date (the clock seam).
struct SapReportSettings {
    QString RegisterHost;
    QString NamespaceEnglandWales;
    QString NamespaceNorthernIreland;
    QString NamespaceScotland;
    QString PcdbRevision2009;
    QString PcdbRevision2012;
    QString ExternalDefinitionsRevision;
    QDate Today;

    static SapReportSettings FromProgramState();
};

// A lodgement document, or none and why.
struct LodgementXmlResult {
    // The UTF-8 bytes of the whole document (no byte-order mark); empty when there is none.
    QByteArray Document;
    // Why there is no document; empty when there is one.
    QString Error;
    bool ok() const { return Error.isEmpty(); }
};

// Why a lodgement report of Dwelling, its EPC data just filled, cannot be written: it has no SAP
// rating, or lacks the EPC sub-dwellings its energy assessment reads; empty when it can.
QString NoLodgementReportReason(const TSAP_V99_Dwelling& Dwelling);

// The lodgement code of a country: "ENG", "SCT", "NIR", "WLS"; "EAW" for any other.
QString LodgementCountryCode(Countries Country);

// The register of a dwelling's country: Scotland and Northern Ireland their own, every other
// country England and Wales.
LodgementRegister LodgementRegisterOf(const TSAP_V99_Dwelling& Dwelling);

// The report header of Dwelling for Register, completed and registered on Today.
ReportHeaderFields ReportHeaderFieldsOf(const TSAP_V99_Dwelling& Dwelling,
                                        LodgementRegister Register,
                                        const LodgementAssessor& Assessor, const QDate& Today);
// The frame of the SAP-Report of Dwelling: versions, revision numbers, header and data type.
SapReportFields SapReportFieldsOf(const TSAP_V99_Dwelling& Dwelling,
                                  const LodgementAssessor& Assessor,
                                  const SapReportSettings& Settings);

// The SAP-Report lodgement document (schema 17) of Dwelling, a SAP 2009/2012 dwelling of kind 0
// (the main window passes the one selected in the project tree). With ZeroReference the
// dwelling's report reference number becomes "0000-0000-0000-0000-0000" and stays so. A SAP 2009
// dwelling (below 9.92) gets its EPC data refilled (FillEPCData) and copied into its
// StaticEPCRecord first; a SAP 2012 dwelling is written as its last run left it. A dwelling
// without a SAP rating gets no document, and the result says why; so does a text that XML cannot
// carry. Every country's document declares and is UTF-8.
LodgementXmlResult GenerateXML17(TSAP_V99_Dwelling& Dwelling, bool ZeroReference,
                                 const LodgementAssessor& Assessor);
