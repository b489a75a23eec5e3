#pragma once

#include <QString>

#include <memory>

class DocumentFetch;
class LodgementPdfPrinter;

// Program-wide values of the EPC library. The main window fills the settings from the settings
// file at start; until then they hold the defaults below. Reset with the rest of the program
// state.
struct EpcSettings {
    // Base address of the maker's web site ("MakerWebSiteAddress"), under which the external
    // definitions are published; empty: they are not fetched and the built-in related party
    // disclosures are used.
    QString MakerWebSiteAddress;
    // The revision number of the external definitions read last in this run; empty until a
    // definitions file has been read in full. Written into the lodgement XML as
    // "ExternalDefinitions-Revision-Number".
    QString ExternalDefinitionsRevision;
    // The register hosts of the SAP-Report lodgement document's schema locations: England, Wales
    // and Northern Ireland ("SAPReportRegisterHost"), and the England and Wales live register
    // ("EWRegisterLiveHost"), whose test host ("EWRegisterTestHost") a schema 15 request of a
    // test installation names.
    QString SAPReportRegisterHost = QStringLiteral("www.epcregister.com");
    QString EWRegisterLiveHost = QStringLiteral("www.epcregister.com");
    QString EWRegisterTestHost = QStringLiteral("test.epcregister.com");
    // The namespace of the SAP-Report root per register, character for character the
    // targetNamespace of the register's schema.
    QString SapReportNamespaceEnglandWales = QStringLiteral("http://www.epcregister.com/xsd/sap");
    QString SapReportNamespaceNorthernIreland =
        QStringLiteral("http://www.epbniregister.com/xsd/sap");
    QString SapReportNamespaceScotland = QStringLiteral("http://www.epcregister.com/xsd/sap");
    // The default namespace of the HQM registration document's root: the web address of the
    // scheme operator, without a path ("HQMNamespace").
    QString HqmNamespace = QStringLiteral("http://www.hqm-scheme.example");
    // The register hosts of the schema 14 and 15 request documents: the condition-report
    // register, live ("CRRegisterLiveHost") and test ("CRRegisterTestHost"), and the Northern
    // Ireland register ("NIRegisterLiveHost"). Host names only, without scheme or path.
    QString CRRegisterLiveHost = QStringLiteral("www.hcrregister.com");
    QString CRRegisterTestHost = QStringLiteral("test.hcrregister.com");
    QString NIRegisterLiveHost = QStringLiteral("www.epbniregister.com");
    // The Scottish schema 15 certificate: the host of its namespace ("ScotlandNamespaceHost") and
    // the host that serves its schema ("ScotlandSchemaHost").
    QString ScotlandNamespaceHost = QStringLiteral("www.est.org.uk");
    QString ScotlandSchemaHost = QStringLiteral("shared.scottishepcregister.org.uk");
    // How the certificate and input-data PDFs that a lodgement document embeds are printed
    // (epc/xml/LodgementPdfs.h): the printing library registers its printer; with none, a
    // document that asks for either PDF is not made.
    std::shared_ptr<LodgementPdfPrinter> PdfPrinter;
    // How documents are fetched from an https address (epc/lodgement/DocumentFetch.h): the
    // web-service client registers its own, with its certificate and host checks, time-outs and
    // size cap; none fetches nothing.
    std::shared_ptr<DocumentFetch> Fetch;

    // The lodgement and address web service ([SAP_2]). The installation flavour
    // ("EPC_API_Selection": InstallationLive, InstallationDevelopment, InstallationTraining)
    // chooses the base address; each base address is an absolute https address ending in "/"
    // (installation data, empty until set). The certificate-address request of the live flavour
    // has a base address of its own.
    int GlobalInstallationFlavour = 0;
    QString EPC_API_LiveAddress;
    QString EPC_API_DevelopmentAddress;
    QString EPC_API_TrainingAddress;
    QString EPC_API_LiveCertificateAddress;
    // The service account's user name. Its password is the secret store's entry
    // "EPC_API_Password", read at each request; EPC_API_Password here holds it for this run only
    // when an older settings file had it in clear text and the store could not take it.
    QString EPC_API_UserName;
    QString EPC_API_Password;

    // The energy assessor ([SAP_2]): the accreditation scheme, the accreditation number (the
    // lodgement envelope's assessor identifier), the company's name, address, telephone, fax and
    // e-mail address that the certificate pages print, and the name parts that AssessorFullName
    // joins.
    QString AssessorSchemeName;
    QString AssessorAccrediationNumber;
    QString AssessorCompanyName;
    QString AssessorCompanyAddress1;
    QString AssessorCompanyAddress2;
    QString AssessorCompanyAddress3;
    QString AssessorCompanyAddress4;
    QString AssessorCompanyPostcode;
    QString AssessorCompanyPhone;
    QString AssessorCompanyFax;
    QString AssessorCompanyEmail;
    // The web address of energy advice printed in the certificate's advice banner
    // ("EPCAdviceWebAddress").
    QString EPCAdviceWebAddress = QStringLiteral("www.energysavingtrust.org.uk/myhome");
    // The government's web address for certificate information printed on the about this
    // document page ("EPCGovernmentWebAddress").
    QString EPCGovernmentWebAddress = QStringLiteral("www.communities.gov.uk/epbd");
    QString AssessorPrefix;
    QString AssessorFirstName;
    QString AssessorLastName;
    QString AssessorSuffix;

    // The XML export options ([SAP_2]): the lodgement XML schema version (12 to 15; the settings
    // read makes it 14 or 15 by today's date), the PDFs and assessor details an exported file
    // includes and the root's schema location. IncludeRRN is the export dialog's "Include RRN",
    // kept for the run only (never in the settings file).
    int GlobalLandmarkXMLVersion = 13;
    bool IncludeEPCPDF = false;
    bool IncludeInoutDataPDF = false;
    bool IncludeAssessorDetails = false;
    QString SchemaLocation;
    bool IncludeRRN = false;

    void resetToDefaults() { *this = EpcSettings{}; }
};

// The values of the installation flavour.
enum InstallationFlavours : int {
    InstallationLive = 0,
    InstallationDevelopment = 1,
    InstallationTraining = 2,
};

extern EpcSettings gEpc;

// The assessor's name for the certificate pages: prefix, first name, last name and suffix joined
// by one blank each (three blanks, also around empty parts).
QString AssessorFullName();
