/*
 * Builds the schema 17 SAP-Report lodgement document of a dwelling and returns either its bytes or
 * the reason there are none. GenerateXML17 drives it: it prepares the dwelling, asks whether a
 * report is possible, takes one snapshot of the program's settings and date, and turns dwelling
 * and snapshot into plain field structs before any XML is written. The register, derived from the
 * dwelling's country, then decides the namespaces, version texts and revision numbers. The
 * dwelling is changed on the way, so preparation has to come before the check and the fields.
 */
#include "epc/xml/SapReportXml.h"

#include "core/Common.h"
#include "core/seams/Clock.h"
#include "core/text/NumberFormat.h"
#include "epc/EpcSettings.h"
#include "epc/content/EpcData.h"
#include "epc/xml/EnergyAssessmentXml.h"
#include "epc/xml/SapPropertyDetailsXml.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sapmodel/SapModelGlobals.h"
#include "sapmodel/lookups/SapBilingualTexts.h"
#include "sapmodel/lookups/SapDescriptiveLookups.h"
#include "sapmodel/tables/SapVersionSet.h"

namespace {

constexpr QStringView kSchemaInstanceNamespace = u"http://www.w3.org/2001/XMLSchema-instance";
constexpr QStringView kZeroReference = u"0000-0000-0000-0000-0000";

// The prologue and root tag of the register: its namespace (a setting per register) and the
// schema location built from the register host settings.
void StartSapReport(XmlTextWriter& Writer, LodgementRegister Register,
                    const SapReportSettings& Settings) {
    const QString root = QStringLiteral("SAP-Report");
    switch (Register) {
    case LodgementRegister::Scotland: {
        const QString& ns = Settings.NamespaceScotland;
        // The schema location is a pair, the namespace and then where its schema lies, so the
        // blank that starts the literal is the separator and must stay.
        const QString location = ns + QStringLiteral(" SAP-Report.xsd");
        Writer.startDocument(root, {{u"", ns}, {u"xsi", kSchemaInstanceNamespace}},
                             {{u"xsi:schemaLocation", location}});
        return;
    }
    case LodgementRegister::NorthernIreland: {
        const QString& ns = Settings.NamespaceNorthernIreland;
        const QString location =
            ns + QStringLiteral(" ../SAP-Schema-NI-18.0.0/SAP/Templates/SAP-Report.xsd");
        Writer.startDocument(root, {{u"", ns}, {u"xsi", kSchemaInstanceNamespace}},
                             {{u"xsi:schemaLocation", location}});
        return;
    }
    case LodgementRegister::EnglandWales: {
        const QString& ns = Settings.NamespaceEnglandWales;
        const QString location = ns + QStringLiteral(" https://") + Settings.RegisterHost +
                                 QStringLiteral("/xsd/SAP/Templates/SAP-Report.xsd");
        // Here xsi is passed before the default namespace, the reverse of the other two registers.
        // XML gives that order no meaning, but a byte comparison of documents may notice it.
        Writer.startDocument(root, {{u"xsi", kSchemaInstanceNamespace}, {u"", ns}},
                             {{u"xsi:schemaLocation", location}});
        return;
    }
    }
}

} // namespace

SapReportSettings SapReportSettings::FromProgramState() {
    SapReportSettings settings;
    settings.RegisterHost = gEpc.SAPReportRegisterHost;
    settings.NamespaceEnglandWales = gEpc.SapReportNamespaceEnglandWales;
    settings.NamespaceNorthernIreland = gEpc.SapReportNamespaceNorthernIreland;
    settings.NamespaceScotland = gEpc.SapReportNamespaceScotland;
    settings.PcdbRevision2009 = gSapModel.PCDBRevision2009;
    settings.PcdbRevision2012 = gSapModel.PCDBRevision2012;
    settings.ExternalDefinitionsRevision = gEpc.ExternalDefinitionsRevision;
    // The leading :: is needed: inside this member function a plain Today would name the struct's
    // own date field instead of the clock function.
    settings.Today = ::Today();
    return settings;
}

QString LodgementCountryCode(Countries Country) {
    switch (Country) {
    case Countries::id_England:
        return QStringLiteral("ENG");
    case Countries::id_Scotland:
        return QStringLiteral("SCT");
    case Countries::id_NortherIreland:
        return QStringLiteral("NIR");
    case Countries::id_Wales:
        return QStringLiteral("WLS");
    default:
        return QStringLiteral("EAW");
    }
}

QString NoLodgementReportReason(const TSAP_V99_Dwelling& Dwelling) {
    // The rating is tested first, so the sub-dwelling check runs for a rated dwelling and its
    // text, empty when nothing is missing, becomes the answer.
    if (!Dwelling.HasSAPRating())
        return QStringLiteral("The dwelling has no SAP rating: %1")
            .arg(Dwelling.getNoSAPRatingReason());
    return MissingEnergyAssessmentSources(Dwelling);
}

LodgementRegister LodgementRegisterOf(const TSAP_V99_Dwelling& Dwelling) {
    switch (Dwelling.Country) {
    case Countries::id_Scotland:
        return LodgementRegister::Scotland;
    case Countries::id_NortherIreland:
        return LodgementRegister::NorthernIreland;
    default:
        return LodgementRegister::EnglandWales;
    }
}

ReportHeaderFields ReportHeaderFieldsOf(const TSAP_V99_Dwelling& Dwelling,
                                        LodgementRegister Register,
                                        const LodgementAssessor& Assessor, const QDate& Today) {
    ReportHeaderFields f;
    f.Register = Register;
    f.RRN = Dwelling.EPCReferenceNumber;
    f.InspectionDate = Dwelling.ApplicationDate.date();
    f.CompletionDate = Today;
    f.RegistrationDate = Today;
    f.LanguageCode = LanguageFieldIndex(Dwelling.EPCLanguage_id);
    // Data types of 5 and above give transaction type 1, while 4 and below give 6. GenerateXML14
    // uses the same split.
    f.TransactionType = Dwelling.XMLSAPDataTypeInt > 4 ? 1 : 6;
    f.PropertyType = DwellingTypeToPropertyType(Dwelling.HouseType);
    f.InspectorEmail = Assessor.Email;
    f.InspectorNumber = Assessor.AccreditationNumber;
    const auto& lines = Dwelling.BuildingProjectStrs;
    // Index 4 is skipped on purpose of the layout: entries 0 to 2 are the address lines, 3 the
    // post town and 5 the postcode, as the schema 14 header also writes them.
    f.Address = {lines[0], lines[1], lines[2], lines[3], lines[5]};
    f.UPRN = Dwelling.UPRN;
    f.RegionCode = Dwelling.LocationInCountry;
    f.CountryCode = LodgementCountryCode(Dwelling.Country);
    f.RelatedPartyDisclosureNumber =
        LeadingCode(Dwelling.ProjectAssessorCompanyRelatedPartDisclosure);
    return f;
}

SapReportFields SapReportFieldsOf(const TSAP_V99_Dwelling& Dwelling,
                                  const LodgementAssessor& Assessor,
                                  const SapReportSettings& Settings) {
    SapReportFields f;
    f.Register = LodgementRegisterOf(Dwelling);
    // Northern Ireland departs from the other registers in four fields: SchemaVersionOriginal and
    // SapDataVersion keep their defaults, while BedfRevision and Sap09Data are switched on.
    const bool ni = f.Register == LodgementRegister::NorthernIreland;
    if (!ni)
        f.SchemaVersionOriginal = QStringLiteral("LIG-17.0");
    if (f.Register == LodgementRegister::Scotland) {
        // A Scottish report states 9.92 whatever the dwelling's own version is; the other
        // registers choose between 9.92 and 9.90 by that version.
        f.SapVersion = QStringLiteral("9.92");
        f.PcdfRevision = StrToIntDefault(Settings.PcdbRevision2009, false);
    } else {
        f.SapVersion = IsSap2012OrLater(Dwelling.getSAPVersion()) ? QStringLiteral("9.92")
                                                                  : QStringLiteral("9.90");
        f.PcdfRevision = StrToIntDefault(Settings.PcdbRevision2012, false);
    }
    // Has to follow the branches above, because it copies the SapVersion they have just chosen.
    if (!ni)
        f.SapDataVersion = f.SapVersion;
    f.BedfRevision = ni;
    f.Header = ReportHeaderFieldsOf(Dwelling, f.Register, Assessor, Settings.Today);
    f.Sap09Data = ni;
    f.DataType = Dwelling.XMLSAPDataTypeInt;
    // One decimal place turns 17.2 into "17.2", so the text is "LIG-17.2".
    f.DataSchemaVersion = QStringLiteral("LIG-") + FormatFixed(17.2, 1);
    f.ExternalDefinitionsRevision = Settings.ExternalDefinitionsRevision;
    return f;
}

LodgementXmlResult GenerateXML17(TSAP_V99_Dwelling& Dwelling, bool ZeroReference,
                                 const LodgementAssessor& Assessor) {
    // Done before the header fields are collected, since they copy this number. The caller's
    // dwelling keeps the zeros even when no document results.
    if (ZeroReference)
        Dwelling.EPCReferenceNumber = kZeroReference.toString();
    // The refill precedes the check below, which must judge the fresh data, and the static record
    // is copied straight after so that both records agree.
    if (!IsSap2012OrLater(Dwelling.getSAPVersion())) {
        FillEPCData(Dwelling, false);
        Dwelling.StaticEPCRecord = Dwelling.DynamicEPCRecord;
    }
    LodgementXmlResult result;
    result.Error = NoLodgementReportReason(Dwelling);
    if (!result.ok())
        return result;

    // Read once, so that the header dates and the year passed to the property details come from
    // the same day even if midnight passes during writing.
    const SapReportSettings settings = SapReportSettings::FromProgramState();
    const SapReportFields fields = SapReportFieldsOf(Dwelling, Assessor, settings);
    EnergyAssessmentFields energyAssessment = EnergyAssessmentFieldsOf(Dwelling);
    QByteArray bytes;
    {
        // The inner scope ends the writer's life before its output buffer is moved into the
        // result.
        XmlTextWriter writer(bytes, kSchema17Profile);
        StartSapReport(writer, fields.Register, settings);
        XmlWritingIo io(writer);
        // The two callbacks let the body place the energy assessment and the property details at
        // their positions in the report, both through the same writer.
        TransferSapReportBody(
            io, fields,
            [&](XmlWritingIo& Io) { TransferEnergyAssessmentChildren(Io, energyAssessment); },
            [&](XmlWritingIo& Io) {
                WriteSapPropertyDetails(Io, Dwelling, fields.Register, settings.Today.year());
            });
        writer.XMLCloseElement(u"", u"SAP-Report");
        // On failure the partly filled buffer is dropped: Document stays empty and Error carries
        // the writer's reason, which keeps ok() truthful.
        if (!writer.finish()) {
            result.Error = writer.error();
            return result;
        }
    }
    result.Document = std::move(bytes);
    return result;
}
