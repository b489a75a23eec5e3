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
    // ("EWRegisterLiveHost").
    QString SAPReportRegisterHost = QStringLiteral("www.epcregister.com");
    QString EWRegisterLiveHost = QStringLiteral("www.epcregister.com");
    // The namespace of the SAP-Report root per register, character for character the
    // targetNamespace of the register's schema.
    QString SapReportNamespaceEnglandWales = QStringLiteral("http://www.epcregister.com/xsd/sap");
    QString SapReportNamespaceNorthernIreland =
        QStringLiteral("http://www.epbniregister.com/xsd/sap");
    QString SapReportNamespaceScotland = QStringLiteral("http://www.epcregister.com/xsd/sap");
    // The register hosts of the schema 14 and 15 request documents: the condition-report
    // register, live ("CRRegisterLiveHost") and test ("CRRegisterTestHost"), and the Northern
    // Ireland register ("NIRegisterLiveHost"). Host names only, without scheme or path.
    QString CRRegisterLiveHost = QStringLiteral("www.hcrregister.com");
    QString CRRegisterTestHost = QStringLiteral("test.hcrregister.com");
    QString NIRegisterLiveHost = QStringLiteral("www.epbniregister.com");
    // How the certificate and input-data PDFs that a lodgement document embeds are printed
    // (epc/xml/LodgementPdfs.h): the printing library registers its printer; with none, a
    // document that asks for either PDF is not made.
    std::shared_ptr<LodgementPdfPrinter> PdfPrinter;
    // How documents are fetched from an https address (epc/lodgement/DocumentFetch.h): the
    // web-service client registers its own, with its certificate and host checks, time-outs and
    // size cap; none fetches nothing.
    std::shared_ptr<DocumentFetch> Fetch;

    void resetToDefaults() { *this = EpcSettings{}; }
};

extern EpcSettings gEpc;
