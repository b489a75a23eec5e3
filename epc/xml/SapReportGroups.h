#pragma once

#include "epc/xml/XmlFieldIo.h"

#include <QDate>
#include <QString>

#include <optional>

// The element groups of the lodgement reports, the SAP-Report (schema 17) and the EPC data of the
// schema 15 documents: the report's body, the report header, the address, the data wrappers and
// the insurance details, each described once over an XML io (epc/xml/XmlFieldIo.h). The fields
// are the values as the document holds them; the writers work them out from the dwelling
// (epc/xml/SapReportXml.h, epc/xml/Schema15Xml.h), a reader would set the dwelling from them.
// Element names are those of schema 17; the HQM document spells them without hyphens through
// its writer profile, and schema 15 puts its prefix in front of them.

// The register a document is for: its root, its body's order and its country-dependent
// elements.
enum class LodgementRegister : unsigned char { EnglandWales, NorthernIreland, Scotland };

// The schema of a lodgement report: the SAP-Report of schema 17, or the EPC data of a schema 15
// request or Scottish certificate.
enum class LodgementSchema : unsigned char { SapReport, Schema15 };

// "Address": lines 1 to 3 each only when given (a line of blanks is written, as the empty
// element), the post town and the postcode always. All values trimmed.
struct AddressFields {
    QString Line1;
    QString Line2;
    QString Line3;
    QString PostTown;
    QString Postcode;
    bool operator==(const AddressFields&) const = default;
};

// The address lines alone (the HQM document's property location has no town or postcode).
template <class Io, class Fields> void TransferAddressLines(Io& io, Fields& f) {
    if (io.has(u"Address-Line-1", !f.Line1.isEmpty()))
        io.text(u"Address-Line-1", f.Line1, XmlTrim::Yes);
    if (io.has(u"Address-Line-2", !f.Line2.isEmpty()))
        io.text(u"Address-Line-2", f.Line2, XmlTrim::Yes);
    if (io.has(u"Address-Line-3", !f.Line3.isEmpty()))
        io.text(u"Address-Line-3", f.Line3, XmlTrim::Yes);
}

// The post town and postcode alone.
template <class Io, class Fields> void TransferPostTownAndCode(Io& io, Fields& f) {
    io.text(u"Post-Town", f.PostTown, XmlTrim::Yes);
    io.text(u"Postcode", f.Postcode, XmlTrim::Yes);
}

template <class Io, class Fields> void TransferAddress(Io& io, Fields& f) {
    io.group(u"Address", [&] {
        TransferAddressLines(io, f);
        TransferPostTownAndCode(io, f);
    });
}

// "Report-Header". In the SAP-Report, Northern Ireland writes "Restricted-Access" before
// "Transaction-Type" and "Tenure" after it, the others "Tenure" before it; Scotland names the
// assessor's number "Membership-Number", and a pseudo UPRN is left out. Schema 15 writes
// "Restricted-Access" for every register and "Tenure" only for Scotland (before
// "Transaction-Type") and Northern Ireland (after it), leaves "Home-Inspector" without children,
// writes the UPRN whatever it holds and, at lodgement XML versions 12 and 13, the related party
// disclosure as its text.
struct ReportHeaderFields {
    LodgementSchema Schema = LodgementSchema::SapReport;
    LodgementRegister Register = LodgementRegister::EnglandWales;
    QString RRN;
    QDate InspectionDate;
    int ReportType = 3;
    QDate CompletionDate;
    QDate RegistrationDate;
    QString Status = QStringLiteral("entered");
    // 1 English, 2 Welsh.
    int LanguageCode = 1;
    QString Tenure = QStringLiteral("ND");
    int RestrictedAccess = 0;
    // 1 for data types above 4, else 6.
    int TransactionType = 6;
    QString SellerCommissionReport = QStringLiteral("N");
    // 0 house, 1 bungalow, 2 flat, 3 maisonette.
    int PropertyType = 0;
    QString InspectorEmail;
    QString InspectorNumber;
    AddressFields Address;
    // Left out of the SAP-Report when it holds "NPRN-" (a pseudo reference).
    QString UPRN;
    int RegionCode = 0;
    // "ENG", "SCT", "NIR", "WLS" or "EAW".
    QString CountryCode;
    int RelatedPartyDisclosureNumber = -1;
    // Schema 15 at lodgement XML versions 12 and 13: the disclosure's text in place of its number.
    std::optional<QString> RelatedPartyDisclosureText;
    bool operator==(const ReportHeaderFields&) const = default;
};

template <class Io, class Fields> void TransferReportHeader(Io& io, Fields& f) {
    const bool ni = f.Register == LodgementRegister::NorthernIreland;
    const bool schema15 = f.Schema == LodgementSchema::Schema15;
    const bool tenureBefore = schema15 ? f.Register == LodgementRegister::Scotland : !ni;
    io.group(u"Report-Header", [&] {
        io.text(u"RRN", f.RRN, XmlTrim::Yes);
        io.date(u"Inspection-Date", f.InspectionDate);
        io.integer(u"Report-Type", f.ReportType);
        io.date(u"Completion-Date", f.CompletionDate);
        io.date(u"Registration-Date", f.RegistrationDate);
        io.text(u"Status", f.Status, XmlTrim::Yes);
        io.integer(u"Language-Code", f.LanguageCode);
        if (ni || schema15)
            io.integer(u"Restricted-Access", f.RestrictedAccess);
        if (tenureBefore)
            io.text(u"Tenure", f.Tenure, XmlTrim::Yes);
        io.integer(u"Transaction-Type", f.TransactionType);
        if (ni)
            io.text(u"Tenure", f.Tenure, XmlTrim::Yes);
        io.text(u"Seller-Commission-Report", f.SellerCommissionReport, XmlTrim::Yes);
        io.integer(u"Property-Type", f.PropertyType);
        io.group(u"Home-Inspector", [&] {
            if (schema15)
                return;
            io.text(u"E-Mail", f.InspectorEmail, XmlTrim::Yes);
            io.group(u"Identification-Number", [&] {
                io.text(f.Register == LodgementRegister::Scotland ? u"Membership-Number"
                                                                  : u"Certificate-Number",
                        f.InspectorNumber, XmlTrim::Yes);
            });
        });
        io.group(u"Property", [&] {
            TransferAddress(io, f.Address);
            if (io.has(u"UPRN", schema15 || !f.UPRN.contains(QStringLiteral("NPRN-"))))
                io.text(u"UPRN", f.UPRN, XmlTrim::Yes);
        });
        io.integer(u"Region-Code", f.RegionCode);
        io.text(u"Country-Code", f.CountryCode, XmlTrim::Yes);
        if (f.RelatedPartyDisclosureText) {
            io.text(u"Related-Party-Disclosure", *f.RelatedPartyDisclosureText, XmlTrim::Yes);
            return;
        }
        io.group(u"Related-Party-Disclosure", [&] {
            io.integer(u"Related-Party-Disclosure-Number", f.RelatedPartyDisclosureNumber);
        });
    });
}

// "Insurance-Details": the SAP-Report writes it empty, the Scottish schema 15 certificate with
// the assessor's insurance, the schema 15 request not at all.
enum class InsuranceDetailsForm : unsigned char { Empty, Written, Absent };

// The assessor's professional indemnity insurance, from the settings
// ("AssessorInsuranceCompany", "AssessorInsurancePolicyNumber",
// "AssessorInsurancePolicyEffectiveDate", "AssessorInsurancePolicyExpiryDate",
// "AssessorInsurancePolicyPIlimit"); the caller reads them.
struct InsuranceDetailsFields {
    QString Insurer;
    QString PolicyNumber;
    QDate EffectiveDate;
    QDate ExpiryDate;
    // Written "0.0" when blank.
    QString PILimit;
    bool operator==(const InsuranceDetailsFields&) const = default;
};

template <class Io, class Fields> void TransferInsuranceDetails(Io& io, Fields& f) {
    io.group(u"Insurance-Details", [&] {
        io.text(u"Insurer", f.Insurer, XmlTrim::Yes);
        io.text(u"Policy-No", f.PolicyNumber, XmlTrim::Yes);
        io.date(u"Effective-Date", f.EffectiveDate);
        io.date(u"Expiry-Date", f.ExpiryDate);
        io.text(u"PI-Limit", f.PILimit, XmlTrim::Yes);
    });
}

// The body of a lodgement report: the elements inside the SAP-Report's root, inside the schema 15
// request's "SAP-EPC-Data" or inside the Scottish schema 15 certificate's root. The SAP-Report
// writes "Schema-Version-Original" and "SAP-Data-Version" but in Northern Ireland, the schema 15
// request "SAP-Data-Version" and the Scottish certificate neither. Northern Ireland's SAP-Report
// and every schema 15 document name the revision "BEDF-Revision-Number" and the data wrapper
// "SAP09-Data" (with its own "Schema-Version"), the others "PCDF-Revision-Number" and
// "SAP2012-Data". Schema 15 writes the input-data "PDF" after the data; the definitions revision
// is written when it is there.
struct SapReportFields {
    LodgementRegister Register = LodgementRegister::EnglandWales;
    std::optional<QString> SchemaVersionOriginal;
    QString SapVersion;
    std::optional<QString> SapDataVersion;
    bool BedfRevision = false;
    int PcdfRevision = 0;
    QString SoftwareName = QStringLiteral("Calvix");
    QString SoftwareVersion = QStringLiteral("6.05.074");
    ReportHeaderFields Header;
    bool Sap09Data = false;
    int DataType = 0;
    // The "Schema-Version" of "SAP09-Data".
    QString DataSchemaVersion;
    std::optional<QString> Pdf;
    InsuranceDetailsForm InsuranceForm = InsuranceDetailsForm::Empty;
    InsuranceDetailsFields Insurance;
    std::optional<QString> ExternalDefinitionsRevision;
    bool operator==(const SapReportFields&) const = default;
};

// EnergyAssessment and PropertyDetails write the children of "Energy-Assessment" and
// "SAP-Property-Details" (each called with the io).
template <class Io, class Fields, class EnergyAssessment, class PropertyDetails>
void TransferSapReportBody(Io& io, Fields& f, EnergyAssessment&& WriteEnergyAssessment,
                           PropertyDetails&& WritePropertyDetails) {
    if (io.has(u"Schema-Version-Original", f.SchemaVersionOriginal.has_value()))
        io.text(u"Schema-Version-Original", f.SchemaVersionOriginal.value());
    io.text(u"SAP-Version", f.SapVersion);
    if (io.has(u"SAP-Data-Version", f.SapDataVersion.has_value()))
        io.text(u"SAP-Data-Version", f.SapDataVersion.value());
    io.integer(f.BedfRevision ? u"BEDF-Revision-Number" : u"PCDF-Revision-Number", f.PcdfRevision);
    io.text(u"Calculation-Software-Name", f.SoftwareName);
    io.text(u"Calculation-Software-Version", f.SoftwareVersion);
    TransferReportHeader(io, f.Header);
    io.group(u"Energy-Assessment", [&] { WriteEnergyAssessment(io); });
    io.group(f.Sap09Data ? u"SAP09-Data" : u"SAP2012-Data", [&] {
        io.integer(u"Data-Type", f.DataType);
        if (f.Sap09Data)
            io.text(u"Schema-Version", f.DataSchemaVersion);
        io.group(u"SAP-Property-Details", [&] { WritePropertyDetails(io); });
    });
    if (io.has(u"PDF", f.Pdf.has_value()))
        io.text(u"PDF", f.Pdf.value());
    if (f.InsuranceForm == InsuranceDetailsForm::Empty)
        io.empty(u"Insurance-Details");
    else if (f.InsuranceForm == InsuranceDetailsForm::Written)
        TransferInsuranceDetails(io, f.Insurance);
    if (io.has(u"ExternalDefinitions-Revision-Number", f.ExternalDefinitionsRevision.has_value()))
        io.text(u"ExternalDefinitions-Revision-Number", f.ExternalDefinitionsRevision.value());
}
