/*
 * Builds one schema 15 document in memory: it refreshes the dwelling's EPC data, derives the
 * report fields from them and streams everything through a single XML writer. Scotland gets a bare
 * certificate and every other country a register request, but both carry the same report body,
 * whose energy assessment and property details are written by callbacks while the body is in
 * progress. The refreshed record must be in StaticEPCRecord before the fields are derived, because
 * the header's address is read from there. One settings object supplies the hosts, the revisions
 * and the moment "Now", so every date in a document comes from the same instant.
 */
#include "epc/xml/Schema15Xml.h"

#include "core/Common.h"
#include "core/text/NumberFormat.h"
#include "epc/EpcSettings.h"
#include "epc/content/EpcData.h"
#include "epc/xml/EnergyAssessmentXml.h"
#include "epc/xml/LodgementRequestFrame.h"
#include "epc/xml/SapPropertyDetailsXml.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sapmodel/lookups/SapBilingualTexts.h"

#include <vector>

namespace {

constexpr QStringView kRequestRoot = u"ConditionReportCreateRequest_1";
constexpr QStringView kCertificateRoot = u"Energy-Performance-Certificate";
// Bound to the prefix "SAP" in each request and, for Northern Ireland, to "SAP09" as well, so both
// prefixes mean the same namespace there.
constexpr QStringView kSap09Namespace = u"DCLG-SAP09";
// The Scottish certificate's namespace and schema below their hosts.
constexpr QStringView kScotlandNamespacePath = u"/epc/estcrV1/DCLG-SAP09";
constexpr QStringView kScotlandSchemaPath =
    u"/Schemas/Domestic/V16.1/SAP-EPC/Templates/SAP09-Report.xsd";
// The register takes the input data as a PDF of its own: the EPC data carry this fixed text, the
// Base64 form of "PDF of input data goes here".
constexpr QStringView kInputDataPdfText = u"UERGIG9mIGlucHV0IGRhdGEgZ29lcyBoZXJl";
// The Scottish certificate's data wrapper is of the register's version 16.1; the requests' of the
// lodgement XML version.
constexpr double kScotlandSchemaVersion = 16.1;

// The schema 15 country codes: England, Wales and every country but Scotland and Northern
// Ireland are "EAW".
QString CountryCodeOf(LodgementRegister Register) {
    // There is no default label: England and Wales leave the switch, and the return below it gives
    // "EAW".
    switch (Register) {
    case LodgementRegister::Scotland:
        return QStringLiteral("SCT");
    case LodgementRegister::NorthernIreland:
        return QStringLiteral("NIR");
    case LodgementRegister::EnglandWales:
        break;
    }
    return QStringLiteral("EAW");
}

// Every occurrence of Before in Text made After, letter case ignored; an empty Before changes
// nothing.
void ReplaceHost(QString& Text, const QString& Before, const QString& After) {
    // Qt finds an empty search text at every position, so without this test After would be
    // inserted between all the characters of Text.
    if (!Before.isEmpty())
        Text.replace(Before, After, Qt::CaseInsensitive);
}

// The Scottish certificate's root: no request wrapper, its namespace the default one and
// "SAP09".
void StartCertificate(XmlTextWriter& Writer, const LodgementRequestSettings& Settings) {
    const QString ns = QStringLiteral("http://") + Settings.ScotlandNamespaceHost +
                       kScotlandNamespacePath.toString();
    // The schema location attribute is a pair, the namespace and then the schema's address, parted
    // by white space; hence the blank before "https".
    const QString location = ns + QStringLiteral(" https://") + Settings.ScotlandSchemaHost +
                             kScotlandSchemaPath.toString();
    const XmlTagAttribute attributes[] = {{u"xmlns:xsi", kSchemaInstanceNamespaceUri},
                                          {u"xsi:schemaLocation", location},
                                          {u"xmlns", ns},
                                          {u"xmlns:SAP09", ns}};
    // The root stays open for the report body; GenerateXML15 closes it under the same name.
    Writer.startDocument(kCertificateRoot, attributes);
}

// The request's root in the namespace of its register host; Northern Ireland declares "SAP09"
// beside "SAP" for its EPC data.
void StartRequest(XmlTextWriter& Writer, LodgementRegister Register, const QString& Host) {
    const QString ns = QStringLiteral("http://") + Host;
    const QString location =
        ns + QStringLiteral(" https://") + Host + kRequestSchemaPath.toString();
    // A vector and not an array, because the optional "SAP09" declaration has to stand between
    // "SAP" and "CS".
    std::vector<XmlTagAttribute> attributes{{u"xmlns:xsi", kSchemaInstanceNamespaceUri},
                                            {u"xsi:schemaLocation", location},
                                            {u"xmlns", ns},
                                            {u"xmlns:HIP", kHipNamespace},
                                            {u"xmlns:SAP", kSap09Namespace}};
    if (Register == LodgementRegister::NorthernIreland)
        attributes.push_back({u"xmlns:SAP09", kSap09Namespace});
    attributes.push_back({u"xmlns:CS", kCommonStructuresNamespace});
    Writer.startDocument(kRequestRoot, attributes);
}

// The schema 15 report header: the SAP-Report's, completed yesterday, with the address of the
// EPC record, the schema 15 country codes and, at lodgement XML versions 12 and 13, the related
// party disclosure's text in the certificate's language.
ReportHeaderFields Schema15ReportHeaderOf(const TSAP_V99_Dwelling& Dwelling,
                                          LodgementRegister Register, int XmlVersion,
                                          const QDateTime& Now) {
    ReportHeaderFields f = ReportHeaderFieldsOf(Dwelling, Register, {}, Now.date());
    f.Schema = LodgementSchema::Schema15;
    // A full 24 hours are taken off before the time of day is dropped: 10:00 on 1 March 2023 gives
    // 28 February 2023.
    f.CompletionDate = Now.addSecs(-24 * 3600).date();
    const auto& lines = Dwelling.StaticEPCRecord.BuildingProjectStrs;
    // Index 4 of the record's lines is passed over; the fifth address part comes from index 5.
    f.Address = {lines[0], lines[1], lines[2], lines[3], lines[5]};
    f.CountryCode = CountryCodeOf(Register);
    // From version 14 on, the text stays as ReportHeaderFieldsOf left it.
    if (XmlVersion <= 13)
        f.RelatedPartyDisclosureText = BilingualRowText(
            Dwelling.EPCLanguage_id, Dwelling.ProjectAssessorCompanyRelatedPartDisclosure);
    return f;
}

} // namespace

void WriteSchema15SapData(XmlWritingIo& Io, TSAP_V99_Dwelling& Dwelling, LodgementRegister Register,
                          int ConstructionYear) {
    WriteSapPropertyDetails(Io, Dwelling, Register, ConstructionYear, LodgementSchema::Schema15);
}

// Works by successive replacements on one text. With condition-report hosts "live.cr" and
// "test.cr" and England and Wales hosts "live.ew" and "test.ew", England at flavour 1 and scheme 1
// goes from "live.cr" to "test.cr" and then to "test.ew"; at scheme 0 it goes from "live.cr"
// straight to "live.ew". Scotland stops at the condition-report host.
QString Schema15RequestHost(Countries Country, int InstallationFlavour, int SchemeIndex,
                            const LodgementRequestSettings& Settings) {
    // Decided before flavour and scheme are looked at, so neither affects Northern Ireland's host.
    if (Country == Countries::id_NortherIreland)
        return Settings.NIRegisterLiveHost;
    QString host = Settings.CRRegisterLiveHost;
    if (SchemeIndex == 1 && InstallationFlavour != InstallationLive)
        ReplaceHost(host, Settings.CRRegisterLiveHost, Settings.CRRegisterTestHost);
    if (Country == Countries::id_England || Country == Countries::id_Wales) {
        // At most one of these two replacements is meant to find its text, which requires that the
        // live host's text does not occur inside the test host's.
        ReplaceHost(host, Settings.CRRegisterLiveHost, Settings.EWRegisterLiveHost);
        ReplaceHost(host, Settings.CRRegisterTestHost, Settings.EWRegisterTestHost);
    }
    return host;
}

// Only reads the dwelling, so its EPC record must already be filled. Scotland differs from the
// requests in the SAP version, the missing data version, the schema version and the insurance
// details. The external definitions revision is left unset only for requests at version 13 or
// below.
SapReportFields Schema15FieldsOf(const TSAP_V99_Dwelling& Dwelling, LodgementRegister Register,
                                 int XmlVersion, const InsuranceDetailsFields& Insurance,
                                 const LodgementRequestSettings& Settings) {
    const bool scotland = Register == LodgementRegister::Scotland;
    SapReportFields f;
    f.Register = Register;
    f.SapVersion = scotland ? QStringLiteral("9.91") : QStringLiteral("9.90");
    if (!scotland)
        f.SapDataVersion = QStringLiteral("9.91");
    f.BedfRevision = true;
    f.PcdfRevision = StrToIntDefault(Settings.PcdbRevision2009, false);
    f.Header = Schema15ReportHeaderOf(Dwelling, Register, XmlVersion, Settings.Now);
    f.Sap09Data = true;
    f.DataType = Dwelling.XMLSAPDataTypeInt;
    // One decimal is always written: version 15 gives "LIG-15.0", and Scotland gives "LIG-16.1"
    // whatever XmlVersion is.
    f.DataSchemaVersion =
        QStringLiteral("LIG-") + FormatFixed(scotland ? kScotlandSchemaVersion : XmlVersion, 1);
    f.Pdf = kInputDataPdfText.toString();
    if (scotland) {
        f.InsuranceForm = InsuranceDetailsForm::Written;
        f.Insurance = Insurance;
        // Trimmed before the test for emptiness, so a limit of blanks alone also becomes "0.0".
        f.Insurance.PILimit = Insurance.PILimit.trimmed();
        if (f.Insurance.PILimit.isEmpty())
            f.Insurance.PILimit = QStringLiteral("0.0");
    } else {
        f.InsuranceForm = InsuranceDetailsForm::Absent;
    }
    // Every value of these documents is trimmed; the others are the program's own texts.
    if (scotland || XmlVersion > 13)
        f.ExternalDefinitionsRevision = Settings.ExternalDefinitionsRevision.trimmed();
    return f;
}

LodgementXmlResult GenerateXML15(TSAP_V99_Dwelling& Dwelling, int XmlVersion,
                                 int InstallationFlavour, int SchemeIndex,
                                 const InsuranceDetailsFields& Insurance) {
    // Runs before the check for a report, so the dwelling's records are refreshed even when no
    // document results.
    FillEPCData(Dwelling, false);
    Dwelling.StaticEPCRecord = Dwelling.DynamicEPCRecord;
    LodgementXmlResult result;
    result.Error = NoLodgementReportReason(Dwelling);
    if (!result.ok())
        return result;

    // Taken once: the header dates, the request's identification and the construction year all use
    // this Now and cannot fall on different days when midnight passes during the writing.
    const LodgementRequestSettings settings = LodgementRequestSettings::FromProgramState();
    const LodgementRegister reg = LodgementRegisterOf(Dwelling);
    const SapReportFields fields = Schema15FieldsOf(Dwelling, reg, XmlVersion, Insurance, settings);
    const EnergyAssessmentFields energyAssessment =
        EnergyAssessmentFieldsOf(Dwelling, LodgementSchema::Schema15);
    // Handed to TransferSapReportBody, which calls it at the place in the body where the energy
    // assessment belongs; the values themselves were gathered before any writing.
    const auto writeEnergyAssessment = [&](XmlWritingIo& Io) {
        TransferEnergyAssessmentChildren(Io, energyAssessment);
    };
    // Captures the dwelling by reference and may change it, since writing the heating sets a field
    // of it.
    const auto writePropertyDetails = [&](XmlWritingIo& Io) {
        WriteSchema15SapData(Io, Dwelling, reg, settings.Now.date().year());
    };

    // The writer lives in the inner block, so it is gone before these bytes are moved into the
    // result.
    QByteArray bytes;
    {
        XmlTextWriter writer(bytes, kSchema15Profile);
        XmlWritingIo data(writer, reg == LodgementRegister::EnglandWales
                                      ? QStringLiteral("SAP:")
                                      : QStringLiteral("SAP09:"));
        if (reg == LodgementRegister::Scotland) {
            StartCertificate(writer, settings);
            TransferSapReportBody(data, fields, writeEnergyAssessment, writePropertyDetails);
            writer.XMLCloseElement(u"", kCertificateRoot);
        } else {
            StartRequest(
                writer, reg,
                Schema15RequestHost(Dwelling.Country, InstallationFlavour, SchemeIndex, settings));
            // A second view of the same writer without a prefix: the request's own elements fall
            // in the default namespace, while those written through data carry theirs. Since both
            // feed one writer, the order of the calls is the order in the document.
            XmlWritingIo frame(writer);
            WriteRequestIdentificationAndConfiguration(frame, settings.Now);
            frame.group(u"Content", [&] {
                frame.group(u"SAP-EPC-Data", [&] {
                    TransferSapReportBody(data, fields, writeEnergyAssessment,
                                          writePropertyDetails);
                });
            });
            writer.XMLCloseElement(u"", kRequestRoot);
        }
        // On failure only the error is returned; the partly written bytes are dropped and Document
        // stays empty.
        if (!writer.finish()) {
            result.Error = writer.error();
            return result;
        }
    }
    result.Document = std::move(bytes);
    return result;
}
