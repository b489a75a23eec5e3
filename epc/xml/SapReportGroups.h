#pragma once

#include "epc/xml/XmlFieldIo.h"

#include <QDate>
#include <QString>

// The element groups of the SAP-Report lodgement document (schema 17): the report's frame, the
// report header, the address and the two data wrappers, each described once over an XML io
// (epc/xml/XmlFieldIo.h). The fields are the values as the document holds them; the writer
// works them out from the dwelling (epc/xml/SapReportXml.h), a reader would set the dwelling
// from them. Element names are those of schema 17; the HQM document spells them without
// hyphens through its writer profile, and schema 15 puts its prefix in front of them.

// The register a document is for: its root, its body's order and its country-dependent
// elements.
enum class LodgementRegister : unsigned char { EnglandWales, NorthernIreland, Scotland };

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

// "Report-Header". Northern Ireland writes "Restricted-Access" before "Transaction-Type" and
// "Tenure" after it; Scotland names the assessor's number "Membership-Number".
struct ReportHeaderFields {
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
    // Left out of the document when it holds "NPRN-" (a pseudo reference).
    QString UPRN;
    int RegionCode = 0;
    // "ENG", "SCT", "NIR", "WLS" or "EAW".
    QString CountryCode;
    int RelatedPartyDisclosureNumber = -1;
    bool operator==(const ReportHeaderFields&) const = default;
};

template <class Io, class Fields> void TransferReportHeader(Io& io, Fields& f) {
    const bool ni = f.Register == LodgementRegister::NorthernIreland;
    io.group(u"Report-Header", [&] {
        io.text(u"RRN", f.RRN, XmlTrim::Yes);
        io.date(u"Inspection-Date", f.InspectionDate);
        io.integer(u"Report-Type", f.ReportType);
        io.date(u"Completion-Date", f.CompletionDate);
        io.date(u"Registration-Date", f.RegistrationDate);
        io.text(u"Status", f.Status, XmlTrim::Yes);
        io.integer(u"Language-Code", f.LanguageCode);
        if (ni)
            io.integer(u"Restricted-Access", f.RestrictedAccess);
        else
            io.text(u"Tenure", f.Tenure, XmlTrim::Yes);
        io.integer(u"Transaction-Type", f.TransactionType);
        if (ni)
            io.text(u"Tenure", f.Tenure, XmlTrim::Yes);
        io.text(u"Seller-Commission-Report", f.SellerCommissionReport, XmlTrim::Yes);
        io.integer(u"Property-Type", f.PropertyType);
        io.group(u"Home-Inspector", [&] {
            io.text(u"E-Mail", f.InspectorEmail, XmlTrim::Yes);
            io.group(u"Identification-Number", [&] {
                io.text(f.Register == LodgementRegister::Scotland ? u"Membership-Number"
                                                                  : u"Certificate-Number",
                        f.InspectorNumber, XmlTrim::Yes);
            });
        });
        io.group(u"Property", [&] {
            TransferAddress(io, f.Address);
            if (io.has(u"UPRN", !f.UPRN.contains(QStringLiteral("NPRN-"))))
                io.text(u"UPRN", f.UPRN, XmlTrim::Yes);
        });
        io.integer(u"Region-Code", f.RegionCode);
        io.text(u"Country-Code", f.CountryCode, XmlTrim::Yes);
        io.group(u"Related-Party-Disclosure", [&] {
            io.integer(u"Related-Party-Disclosure-Number", f.RelatedPartyDisclosureNumber);
        });
    });
}

// The body of the SAP-Report, the elements inside its root. Northern Ireland has no
// "Schema-Version-Original" and no "SAP-Data-Version", names its revision
// "BEDF-Revision-Number" and its data wrapper "SAP09-Data" (with its own "Schema-Version");
// England, Wales and Scotland name them "PCDF-Revision-Number" and "SAP2012-Data".
struct SapReportFields {
    LodgementRegister Register = LodgementRegister::EnglandWales;
    QString SchemaVersionOriginal = QStringLiteral("LIG-17.0");
    QString SapVersion;
    QString SapDataVersion;
    int PcdfRevision = 0;
    QString SoftwareName = QStringLiteral("Calvix");
    QString SoftwareVersion = QStringLiteral("6.05.074");
    ReportHeaderFields Header;
    int DataType = 0;
    // The "Schema-Version" of the Northern Ireland data wrapper.
    QString DataSchemaVersion;
    QString ExternalDefinitionsRevision;
    bool operator==(const SapReportFields&) const = default;
};

// EnergyAssessment and PropertyDetails write the children of "Energy-Assessment" and
// "SAP-Property-Details" (each called with the io).
template <class Io, class Fields, class EnergyAssessment, class PropertyDetails>
void TransferSapReportBody(Io& io, Fields& f, EnergyAssessment&& WriteEnergyAssessment,
                           PropertyDetails&& WritePropertyDetails) {
    const bool ni = f.Register == LodgementRegister::NorthernIreland;
    if (!ni)
        io.text(u"Schema-Version-Original", f.SchemaVersionOriginal);
    io.text(u"SAP-Version", f.SapVersion);
    if (!ni)
        io.text(u"SAP-Data-Version", f.SapDataVersion);
    io.integer(ni ? u"BEDF-Revision-Number" : u"PCDF-Revision-Number", f.PcdfRevision);
    io.text(u"Calculation-Software-Name", f.SoftwareName);
    io.text(u"Calculation-Software-Version", f.SoftwareVersion);
    TransferReportHeader(io, f.Header);
    io.group(u"Energy-Assessment", [&] { WriteEnergyAssessment(io); });
    io.group(ni ? u"SAP09-Data" : u"SAP2012-Data", [&] {
        io.integer(u"Data-Type", f.DataType);
        if (ni)
            io.text(u"Schema-Version", f.DataSchemaVersion);
        io.group(u"SAP-Property-Details", [&] { WritePropertyDetails(io); });
    });
    io.empty(u"Insurance-Details");
    io.text(u"ExternalDefinitions-Revision-Number", f.ExternalDefinitionsRevision);
}
