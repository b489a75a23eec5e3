// The schema 15 lodgement document of the shared house at SAP 2009: the register each country and
// installation names, the request frame and the Scottish certificate, the bodies and report
// headers of the registers, the EPC data's edge cases, no document without a rating, golden
// documents of five countries compared canonically, the whole documents of the reference
// dwellings and the house's variants against the register schemas, and a document without a
// required element failing its schema.

#include "epc/xml/Schema15Xml.h"

#include "epc/content/EpcData.h"
#include "epc/xml/EnergyAssessmentXml.h"
#include "epc/xml/LodgementRequestFrame.h"
#include "epc/xml/XmlElementTree.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/SapModelGlobals.h"
#include "sapmodel/community/HeatSourceRows.h"
#include "sapmodel/fabric/TElement.h"
#include "sapmodel/lookups/SapBilingualTexts.h"
#include "tests/epc/support/LodgedDwellings.h"
#include "tests/epc/support/XmlDocumentChecks.h"
#include "tests/epc/support/XsdValidation.h"
#include "tests/sap2012/support/Sap2012TestDwelling.h"
#include "tests/sap2012/support/reference/ReferenceServicesBuilder.h"
#include "tests/support/FixedClock.h"

#include <QTimeZone>

#include <functional>
#include <iostream>
#include <utility>

namespace {

// The insurance DocumentOfHouse passes unless a caller brings its own. The PI limit has a blank on
// each side, and the Scottish check expects "1000000", so the trimming is tested along with the
// value. The request bodies are compared as whole lists without "Insurance-Details", so insurance
// that turned up in a request would fail there.
const InsuranceDetailsFields kInsurance{QStringLiteral("Shield Mutual"), QStringLiteral("PI-2201"),
                                        QDate(2025, 4, 1), QDate(2026, 3, 31),
                                        QStringLiteral(" 1000000 ")};

// A request of the installation: its flavour and the assessor's scheme index.
struct Installation {
    // Handed to GenerateXML15 unchanged. The rows of the register test call 0 live, 1 development
    // and 2 training.
    int Flavour = 0;
    // 1 stands for the program's scheme in the register test. The test host needs both halves: {1,
    // 1} and {2, 1} reach it in England and Wales, while {1, 0} and {0, 1} stay on the live host.
    int SchemeIndex = 0;
};

// The document of the house at 9.90 in Country, after Change, at lodgement XML version
// XmlVersion.
LodgementXmlResult DocumentOfHouse(Countries Country,
                                   const std::function<void(TSAP_V99_Dwelling&)>& Change = {},
                                   int XmlVersion = 15, Installation Install = {},
                                   const InsuranceDetailsFields& Insurance = kInsurance) {
    // Each call builds its own house, so what one row's Change does can't reach the next row.
    auto house = MakeSemiDetachedHouse2012();
    house->SetSAPVersion(990);
    // Prepared before the country and Change are applied, so what they set is not overwritten by
    // the preparation. Some changes assign single entries of BuildingProjectStrs, which must exist
    // by then.
    PrepareForLodgement(*house);
    house->Country = Country;
    // The default Change is an empty function, and calling an empty std::function throws, hence
    // the test.
    if (Change)
        Change(*house);
    return GenerateXML15(*house, XmlVersion, Install.Flavour, Install.SchemeIndex, Insurance);
}

// The first child of Element named Local, whatever its prefix; none when there is none.
const XmlElement* Child(const XmlElement& Element, QStringView Local) {
    // The pointer leads into the tree that Element belongs to, so that tree must outlive its use.
    const auto found = ChildrenNamed(Element, Local);
    return found.empty() ? nullptr : found.front();
}
// A missing child and an empty one both compare equal to an empty text here. Where the difference
// matters, the tests compare ChildNames or look at the child itself.
QString ChildText(const XmlElement& Element, QStringView Local) {
    const XmlElement* child = Child(Element, Local);
    return child ? child->text() : QString();
}

// The EPC data of a document: the request's "SAP-EPC-Data", or the Scottish certificate's root.
const XmlElement* EpcData(const XmlElementTree& Tree) {
    // The root's local name decides between the two shapes, so the prefix plays no part. Null
    // comes back when a request lacks "Content" or has no "SAP-EPC-Data" in it. The result points
    // into Tree.
    const XmlElement& root = Tree.documentElement();
    if (root.localName() == u"Energy-Performance-Certificate")
        return &root;
    const XmlElement* content = Child(root, u"Content");
    return content ? Child(*content, u"SAP-EPC-Data") : nullptr;
}

// Compared as a whole list with the children's local names, so an element that is missing, extra
// or out of place fails alike. As prefixes are left out, the one list serves both the "SAP:" and
// the "SAP09:" bodies.
const QStringList kRequestBody{"SAP-Version",
                               "SAP-Data-Version",
                               "BEDF-Revision-Number",
                               "Calculation-Software-Name",
                               "Calculation-Software-Version",
                               "Report-Header",
                               "Energy-Assessment",
                               "SAP09-Data",
                               "PDF",
                               "ExternalDefinitions-Revision-Number"};
// The Scottish certificate: no data version, its insurance details before the definitions
// revision.
QStringList CertificateBody() {
    // Worked through: the ten request names lose the data version and become nine. Inserting at 9
    // - 1 = 8 puts the insurance details in front of the last name, which moves to index 9.
    QStringList names = kRequestBody;
    names.removeOne(QStringLiteral("SAP-Data-Version"));
    names.insert(names.size() - 1, QStringLiteral("Insurance-Details"));
    return names;
}
// Must stay below kRequestBody. Objects of one source file are initialised in the order they are
// written, and CertificateBody copies that list while the program is starting.
const QStringList kCertificateBody = CertificateBody();

// The report header of England and Wales (no "Tenure"); Scotland has it before
// "Transaction-Type", Northern Ireland after it.
const QStringList kHeader{"RRN",
                          "Inspection-Date",
                          "Report-Type",
                          "Completion-Date",
                          "Registration-Date",
                          "Status",
                          "Language-Code",
                          "Restricted-Access",
                          "Transaction-Type",
                          "Seller-Commission-Report",
                          "Property-Type",
                          "Home-Inspector",
                          "Property",
                          "Region-Code",
                          "Country-Code",
                          "Related-Party-Disclosure"};
// Offset counts from "Transaction-Type", which is at index 8 of kHeader. 0 inserts at 8 and pushes
// it down, so "Tenure" comes first (Scotland). 1 inserts at 9, between it and
// "Seller-Commission-Report" (Northern Ireland).
QStringList HeaderWithTenure(int Offset) {
    QStringList names = kHeader;
    names.insert(names.indexOf(QStringLiteral("Transaction-Type")) + Offset,
                 QStringLiteral("Tenure"));
    return names;
}

} // namespace

using Schema15Xml = EpcImprovementRun;

// For each country and installation a whole document is made and the host is looked for in the
// three places that carry it: the root's namespace, the schema location and the default namespace
// declaration. The three must agree, or a validator could not match the document to its schema.
TEST_F(Schema15Xml, TheRegisterOfEachCountryAndInstallation) {
    struct Row {
        const char* what;
        Countries country;
        Installation install;
        const char* host;
    };
    // The rows for England show that flavour and scheme count together: either one alone leaves
    // the live host. Jersey shows that the test host also exists for the condition-report
    // register, and Northern Ireland that {1, 1} changes nothing there.
    const Row rows[] = {
        {"England", Countries::id_England, {}, "www.epcregister.com"},
        {"Wales exactly as England", Countries::id_Wales, {}, "www.epcregister.com"},
        {"England, development, the program's scheme",
         Countries::id_England,
         {1, 1},
         "test.epcregister.com"},
        {"Wales, training, the program's scheme",
         Countries::id_Wales,
         {2, 1},
         "test.epcregister.com"},
        {"England, development, another scheme",
         Countries::id_England,
         {1, 0},
         "www.epcregister.com"},
        {"England, live, the program's scheme",
         Countries::id_England,
         {0, 1},
         "www.epcregister.com"},
        {"Jersey keeps the condition-report register",
         Countries::id_Jersey,
         {},
         "www.hcrregister.com"},
        {"Southern Ireland too", Countries::id_SoutherIreland, {}, "www.hcrregister.com"},
        {"Jersey, training, the program's scheme",
         Countries::id_Jersey,
         {2, 1},
         "test.hcrregister.com"},
        {"Northern Ireland has no test register",
         Countries::id_NortherIreland,
         {1, 1},
         "www.epbniregister.com"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const LodgementXmlResult result = DocumentOfHouse(row.country, {}, 15, row.install);
        ASSERT_TRUE(result.ok()) << result.Error.toStdString();
        const auto tree = ReadDocument(result.Document);
        ASSERT_TRUE(tree);
        const XmlElement& root = tree->documentElement();
        const QString host = QString::fromUtf8(row.host);
        EXPECT_EQ(root.qualifiedName(), QStringLiteral("ConditionReportCreateRequest_1"));
        EXPECT_EQ(root.namespaceUri(), QStringLiteral("http://") + host);
        // The attribute holds a pair parted by a blank: the namespace, then the place of its
        // schema. Both are built from the same host, so %1 is filled in twice.
        EXPECT_EQ(root.attribute(u"xsi:schemaLocation"),
                  QStringLiteral("http://%1 https://%1/RequestServices/xsd/Messages/"
                                 "ConditionReportCreateRequest_1.xsd")
                      .arg(host));
        // Northern Ireland declares "SAP09" beside "SAP" and writes its EPC data behind it.
        const bool ni = row.country == Countries::id_NortherIreland;
        const auto ns = [](const char* Prefix, const QString& Uri) {
            return XmlNamespaceDeclaration{QString::fromUtf8(Prefix), Uri};
        };
        // The declarations are compared in document order, so this list must be built in the order
        // the writer uses: five of them, or six for Northern Ireland.
        std::vector<XmlNamespaceDeclaration> declared{
            ns("xsi", kSchemaInstanceNamespaceUri.toString()),
            ns("", QStringLiteral("http://") + host), ns("HIP", QStringLiteral("DCLG-HIP")),
            ns("SAP", QStringLiteral("DCLG-SAP09"))};
        // Has to be pushed between "SAP" and "CS" to keep that order. Both prefixes stand for the
        // same namespace, so a reader that resolves namespaces sees no difference; the qualified
        // name checked at the end of the loop does.
        if (ni)
            declared.push_back(ns("SAP09", QStringLiteral("DCLG-SAP09")));
        declared.push_back(ns("CS", QStringLiteral("DCLG-HIP/CommonStructures")));
        const auto declarations = root.namespaceDeclarations();
        // The form of std::equal with both ends also compares the lengths, so a declaration too
        // many or too few fails instead of being read past.
        EXPECT_TRUE(
            std::equal(declarations.begin(), declarations.end(), declared.begin(), declared.end()));
        const XmlElement* data = EpcData(*tree);
        // The pointer is used right below, so the test has to stop here when there is no EPC data.
        ASSERT_TRUE(data);
        EXPECT_EQ(data->qualifiedName(), QStringLiteral("SAP-EPC-Data"));
        // Checked by its qualified name because the prefix is the point: "SAP-EPC-Data" itself has
        // none and lies in the register's default namespace, while its children carry the prefix
        // of the country's body.
        EXPECT_EQ(data->firstChild()->qualifiedName(),
                  ni ? QStringLiteral("SAP09:SAP-Version") : QStringLiteral("SAP:SAP-Version"));
    }
}

TEST(Schema15RequestHost, HostsAreReplacedAsTextsIgnoringCase) {
    // The live host is part of the test host, in other letter case: a test installation in
    // England makes the condition-report test host, whose live part then becomes the England and
    // Wales live host, so the England and Wales test host is never reached.
    LodgementRequestSettings settings;
    settings.CRRegisterLiveHost = QStringLiteral("hcrregister.com");
    settings.CRRegisterTestHost = QStringLiteral("test.HCRregister.com");
    settings.EWRegisterLiveHost = QStringLiteral("epcregister.com");
    settings.EWRegisterTestHost = QStringLiteral("uat.epcregister.com");
    settings.NIRegisterLiveHost = QStringLiteral("epbniregister.com");
    // Only the part that matches is exchanged. The "test." in front of it survives, and the "uat."
    // of the England and Wales test host does not appear in the result.
    EXPECT_EQ(Schema15RequestHost(Countries::id_England, 1, 1, settings),
              QStringLiteral("test.epcregister.com"));
    // Jersey keeps the condition-report host, so no second exchange follows and the capitals of
    // the setting come through as they were typed.
    EXPECT_EQ(Schema15RequestHost(Countries::id_Jersey, 1, 1, settings),
              QStringLiteral("test.HCRregister.com"));
    // With flavour 0 the condition-report live host is exchanged as a whole for that of England
    // and Wales, although the scheme index is 1.
    EXPECT_EQ(Schema15RequestHost(Countries::id_Wales, 0, 1, settings),
              QStringLiteral("epcregister.com"));
    // An empty host to replace replaces nothing (it would stand between every two letters).
    settings.CRRegisterTestHost.clear();
    EXPECT_EQ(Schema15RequestHost(Countries::id_England, 0, 0, settings),
              QStringLiteral("epcregister.com"));
}

// Looks at the raw bytes first and the tree afterwards, since parsing hides the declaration, a
// byte-order mark and the kind of line end. The request wraps the EPC data in a frame of three
// parts; the Scottish certificate has no frame and its root is the data itself.
TEST_F(Schema15Xml, TheRequestFrameAndTheScottishCertificate) {
    const LodgementXmlResult request = DocumentOfHouse(Countries::id_England);
    ASSERT_TRUE(request.ok()) << request.Error.toStdString();
    // UTF-8 without a byte-order mark, declared so, closed by CR LF.
    EXPECT_TRUE(request.Document.startsWith(
        R"(<?xml version="1.0" encoding="UTF-8"?><ConditionReportCreateRequest_1 )"));
    // Has to be tested on the bytes: an XML parser turns CR LF into LF, so the tree could not show
    // which of them was written.
    EXPECT_TRUE(request.Document.endsWith("</SAP-EPC-Data>\r\n</Content>\r\n"
                                          "</ConditionReportCreateRequest_1>\r\n"));
    const auto tree = ReadDocument(request.Document);
    ASSERT_TRUE(tree);
    const XmlElement& root = tree->documentElement();
    EXPECT_EQ(ChildNames(root), QStringList({"Identification", "Configuration", "Content"}));
    // firstChild and childText are given names with their prefix, unlike Child and ChildText
    // above, so a "CS" element written under another prefix is not found here.
    const XmlElement& identification = *root.firstChild(u"Identification");
    EXPECT_EQ(identification.childText(u"CS:ServiceName"), QStringLiteral("CreateReport"));
    EXPECT_EQ(identification.childText(u"CS:Operation"), QStringLiteral("Create"));
    EXPECT_EQ(identification.childText(u"CS:TermsAndConditions"), QStringLiteral("Y"));
    const XmlElement& details = *identification.firstChild(u"CS:TransactionDetails");
    EXPECT_EQ(ChildNames(details),
              QStringList({"OriginatingID", "RecipientID", "Timestamp", "TransactionID"}));
    EXPECT_EQ(details.childText(u"CS:OriginatingID"), QStringLiteral("Calvix"));
    EXPECT_EQ(details.childText(u"CS:RecipientID"), QStringLiteral("Landmark"));
    EXPECT_EQ(details.childText(u"CS:TransactionID"), QStringLiteral("string"));
    const XmlElement& configuration = *root.firstChild(u"Configuration");
    EXPECT_EQ(configuration.childText(u"CS:StopOnFirstError"), QStringLiteral("No"));
    EXPECT_EQ(configuration.childText(u"CS:ReasonForChange"), QStringLiteral("N/A"));
    EXPECT_EQ(ChildNames(*root.firstChild(u"Content")), QStringList{"SAP-EPC-Data"});

    const LodgementXmlResult certificate = DocumentOfHouse(Countries::id_Scotland);
    ASSERT_TRUE(certificate.ok()) << certificate.Error.toStdString();
    EXPECT_TRUE(certificate.Document.startsWith(
        R"(<?xml version="1.0" encoding="UTF-8"?><Energy-Performance-Certificate )"));
    EXPECT_TRUE(certificate.Document.endsWith("</Energy-Performance-Certificate>\r\n"));
    const auto scottish = ReadDocument(certificate.Document);
    ASSERT_TRUE(scottish);
    const XmlElement& body = scottish->documentElement();
    // Stands both as the root's namespace and as the first half of the schema location, so the two
    // checks below can't drift apart.
    const QString ns = QStringLiteral("http://www.est.org.uk/epc/estcrV1/DCLG-SAP09");
    EXPECT_EQ(body.namespaceUri(), ns);
    EXPECT_EQ(body.attribute(u"xsi:schemaLocation"),
              ns + QStringLiteral(" https://shared.scottishepcregister.org.uk/Schemas/Domestic/"
                                  "V16.1/SAP-EPC/Templates/SAP09-Report.xsd"));
    EXPECT_EQ(ChildNames(body), kCertificateBody);
    // Every element of the body is behind "SAP09:", in the certificate's namespace.
    for (const XmlElement* child = body.firstChild(); child; child = child->nextSibling()) {
        // The walk goes over the root's direct children. Name and namespace are checked
        // separately, as the right prefix could still be bound to a wrong namespace.
        EXPECT_TRUE(child->qualifiedName().startsWith(u"SAP09:"))
            << child->qualifiedName().toStdString();
        EXPECT_EQ(child->namespaceUri(), ns);
    }
}

// The second row is chosen so that the date changes too: 00:20:07 at an offset of 3600 seconds is
// 23:20:07 of the day before, which here is also the month before. A writer that only put "Z"
// behind local time would pass the winter row and fail this one.
TEST_F(Schema15Xml, TheTimestampIsUniversalTime) {
    struct Row {
        const char* what;
        QDateTime now;
        const char* timestamp;
    };
    const Row rows[] = {
        {"winter: local time is universal time",
         QDateTime(QDate(2026, 1, 15), QTime(10, 30, 5), QTimeZone::utc()),
         "2026-01-15T10:30:05.0Z"},
        {"summer: an hour ahead of universal time",
         QDateTime(QDate(2026, 7, 1), QTime(0, 20, 7), QTimeZone(3600)), "2026-06-30T23:20:07.0Z"},
    };
    for (const Row& row : rows) {
        // The clock is set inside Change, which runs after the house is prepared and just before
        // GenerateXML15, so the document is written at the row's time.
        const LodgementXmlResult result = DocumentOfHouse(
            Countries::id_England, [&](TSAP_V99_Dwelling&) { TestClock().set(row.now); });
        ASSERT_TRUE(result.ok()) << result.Error.toStdString();
        const auto tree = ReadDocument(result.Document);
        ASSERT_TRUE(tree);
        EXPECT_EQ(tree->documentElement()
                      .firstChild(u"Identification")
                      ->firstChild(u"CS:TransactionDetails")
                      ->childText(u"CS:Timestamp"),
                  QString::fromUtf8(row.timestamp))
            << row.what;
    }
}

// Each row names the country and lodgement version and lists what they must lead to: the body, the
// header, the country code and the version of the SAP data. The house is otherwise the same, so a
// difference between rows comes from these two inputs.
TEST_F(Schema15Xml, BodiesAndHeadersOfTheRegisters) {
    struct Row {
        Countries country;
        int xmlVersion;
        QStringList body;
        QStringList header;
        const char* countryCode;
        const char* dataSchemaVersion;
    };
    // The definitions revision is the last name of kRequestBody, so removing the last one drops
    // just that. A name added at the end of that list would break this.
    QStringList withoutDefinitions = kRequestBody;
    withoutDefinitions.removeLast();
    // The version in a request's data follows the lodgement version: 13 gives "LIG-13.0" and 15
    // gives "LIG-15.0". The Scottish row is at 13 so that its "LIG-16.1" and its definitions
    // revision can't be mistaken for an effect of a high version.
    const Row rows[] = {
        {Countries::id_England, 15, kRequestBody, kHeader, "EAW", "LIG-15.0"},
        {Countries::id_Wales, 14, kRequestBody, kHeader, "EAW", "LIG-14.0"},
        {Countries::id_Jersey, 15, kRequestBody, kHeader, "EAW", "LIG-15.0"},
        // Versions 12 and 13 write no definitions revision in a request.
        {Countries::id_England, 13, withoutDefinitions, kHeader, "EAW", "LIG-13.0"},
        {Countries::id_NortherIreland, 15, kRequestBody, HeaderWithTenure(1), "NIR", "LIG-15.0"},
        // The Scottish certificate writes it at every version; its data are of version 16.1.
        {Countries::id_Scotland, 13, kCertificateBody, HeaderWithTenure(0), "SCT", "LIG-16.1"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.countryCode + std::to_string(row.xmlVersion));
        const LodgementXmlResult result = DocumentOfHouse(row.country, {}, row.xmlVersion);
        ASSERT_TRUE(result.ok()) << result.Error.toStdString();
        const auto tree = ReadDocument(result.Document);
        ASSERT_TRUE(tree);
        const XmlElement& data = *EpcData(*tree);
        EXPECT_EQ(ChildNames(data), row.body);
        const bool scotland = row.country == Countries::id_Scotland;
        // The house is at 9.90 throughout. A request says so in "SAP-Version" and gives 9.91 as
        // its data version; the certificate has no data version and gives 9.91 in "SAP-Version"
        // itself.
        EXPECT_EQ(ChildText(data, u"SAP-Version"),
                  scotland ? QStringLiteral("9.91") : QStringLiteral("9.90"));
        if (!scotland) {
            EXPECT_EQ(ChildText(data, u"SAP-Data-Version"), QStringLiteral("9.91"));
        }
        EXPECT_EQ(ChildText(data, u"BEDF-Revision-Number"), QStringLiteral("377"));
        EXPECT_EQ(ChildText(data, u"Calculation-Software-Name"), QStringLiteral("Calvix"));
        EXPECT_EQ(ChildText(data, u"Calculation-Software-Version"), QStringLiteral("6.05.074"));
        EXPECT_EQ(ChildText(data, u"PDF"), QStringLiteral("UERGIG9mIGlucHV0IGRhdGEgZ29lcyBoZXJl"));
        // The list of children fixes their order: the type and the schema version come before the
        // property details.
        const XmlElement& sapData = *Child(data, u"SAP09-Data");
        EXPECT_EQ(ChildNames(sapData),
                  QStringList({"Data-Type", "Schema-Version", "SAP-Property-Details"}));
        EXPECT_EQ(ChildText(sapData, u"Data-Type"), QStringLiteral("2"));
        EXPECT_EQ(ChildText(sapData, u"Schema-Version"), QString::fromUtf8(row.dataSchemaVersion));

        const XmlElement& header = *Child(data, u"Report-Header");
        EXPECT_EQ(ChildNames(header), row.header);
        EXPECT_EQ(ChildText(header, u"Country-Code"), QString::fromUtf8(row.countryCode));
        // Completed yesterday, registered today (the clock's 2026-01-15).
        EXPECT_EQ(ChildText(header, u"Completion-Date"), QStringLiteral("2026-01-14"));
        EXPECT_EQ(ChildText(header, u"Registration-Date"), QStringLiteral("2026-01-15"));
        EXPECT_EQ(ChildText(header, u"Restricted-Access"), QStringLiteral("0"));
        // The element has to be there, as the header list demands, but without children. The
        // validation test below lists the schema error this causes.
        EXPECT_EQ(Child(header, u"Home-Inspector")->childCount(), 0);
        const XmlElement& disclosure = *Child(header, u"Related-Party-Disclosure");
        // Two shapes of the same element: plain text up to version 13 and a numbered child from 14
        // on. The child count is checked as well, because the text alone would not show that both
        // had been written. The Scottish row, at 13, takes the text branch.
        if (row.xmlVersion <= 13) {
            EXPECT_EQ(disclosure.childCount(), 0);
            EXPECT_EQ(disclosure.text(), QStringLiteral("No related party"));
        } else {
            EXPECT_EQ(ChildText(disclosure, u"Related-Party-Disclosure-Number"),
                      QStringLiteral("1"));
        }
        if (scotland) {
            const XmlElement& insurance = *Child(data, u"Insurance-Details");
            EXPECT_EQ(ChildNames(insurance), QStringList({"Insurer", "Policy-No", "Effective-Date",
                                                          "Expiry-Date", "PI-Limit"}));
            EXPECT_EQ(ChildText(insurance, u"Insurer"), QStringLiteral("Shield Mutual"));
            EXPECT_EQ(ChildText(insurance, u"Policy-No"), QStringLiteral("PI-2201"));
            EXPECT_EQ(ChildText(insurance, u"Effective-Date"), QStringLiteral("2025-04-01"));
            EXPECT_EQ(ChildText(insurance, u"Expiry-Date"), QStringLiteral("2026-03-31"));
            // Without the blanks kInsurance has around the number.
            EXPECT_EQ(ChildText(insurance, u"PI-Limit"), QStringLiteral("1000000"));
        }
    }
}

// Each row changes some fields of the house and brings its own check. The check is given the raw
// bytes beside the tree because some results, such as an empty element's short form, can't be seen
// after parsing.
TEST_F(Schema15Xml, HeaderValuesByTheDwellingsFields) {
    struct Row {
        const char* what;
        Countries country;
        int xmlVersion;
        std::function<void(TSAP_V99_Dwelling&)> change;
        std::function<void(const XmlElement& data, const QByteArray& bytes)> check;
        // Rows that leave this out take kInsurance; the blank limit in the last row replaces it.
        InsuranceDetailsFields insurance = kInsurance;
    };
    InsuranceDetailsFields blankLimit = kInsurance;
    blankLimit.PILimit = QStringLiteral("   ");
    // Expects the whole path from the report header to the address to be there, since each step is
    // followed without a test. The rows' checks capture it by reference, which holds because they
    // run within this function.
    const auto address = [](const XmlElement& data) -> const XmlElement& {
        return *Child(*Child(*Child(data, u"Report-Header"), u"Property"), u"Address");
    };
    const Row rows[] = {
        {"a Welsh certificate: language code 2, English descriptions, the Welsh disclosure at 12",
         Countries::id_Wales, 12,
         [](TSAP_V99_Dwelling& d) {
             // Version 12 is used because up to 13 the disclosure is plain text, so its language
             // can be seen; from 14 on the document gives a number in its place.
             d.EPCLanguage_id = WelshEPCLanguage;
             d.HouseType = QStringLiteral("Detached house");
         },
         [](const XmlElement& data, const QByteArray&) {
             const XmlElement& header = *Child(data, u"Report-Header");
             EXPECT_EQ(ChildText(header, u"Language-Code"), QStringLiteral("2"));
             EXPECT_EQ(ChildText(header, u"Related-Party-Disclosure"),
                       QStringLiteral("Dim parti cysylltiedig"));
             const XmlElement& summary =
                 *Child(*Child(data, u"Energy-Assessment"), u"Property-Summary");
             EXPECT_EQ(ChildText(*Child(summary, u"Main-Heating"), u"Description"),
                       QStringLiteral("Boiler and radiators, mains gas"));
             EXPECT_EQ(ChildText(summary, u"Dwelling-Type"), QStringLiteral("Detached house"));
         }},
        {"an empty second address line leaves it out; town and postcode always written",
         Countries::id_England, 15,
         [](TSAP_V99_Dwelling& d) {
             d.BuildingProjectStrs = {QStringLiteral("Flat 2"),      QString(),
                                      QStringLiteral(" Mill Lane "), QString(),
                                      QStringLiteral("ignored"),     QString()};
         },
         [&](const XmlElement& data, const QByteArray& bytes) {
             EXPECT_EQ(ChildNames(address(data)),
                       QStringList({"Address-Line-1", "Address-Line-3", "Post-Town", "Postcode"}));
             // A parser can't tell a short empty element from an opening and closing pair, so the
             // form is checked on the bytes. The line break comes after the written address line,
             // and none stands between the two empty elements.
             EXPECT_TRUE(bytes.contains(
                 "<SAP:Address-Line-3>Mill Lane</SAP:Address-Line-3>\r\n<SAP:Post-Town/>"
                 "<SAP:Postcode/>"));
             EXPECT_FALSE(bytes.contains("ignored"));
         }},
        {"\"&\" and \"<\" in address lines read back as they were", Countries::id_England, 15,
         [](TSAP_V99_Dwelling& d) {
             d.BuildingProjectStrs[0] = QStringLiteral("Smith & Sons <Unit 4>");
             d.BuildingProjectStrs[3] = QStringLiteral("A<B & C");
         },
         [&](const XmlElement& data, const QByteArray&) {
             // An "&" written without escaping would already stop ReadDocument. Escaping twice
             // would still parse, but would read back here as a different text.
             EXPECT_EQ(ChildText(address(data), u"Address-Line-1"),
                       QStringLiteral("Smith & Sons <Unit 4>"));
             EXPECT_EQ(ChildText(address(data), u"Post-Town"), QStringLiteral("A<B & C"));
         }},
        {"a pseudo UPRN is written as it is", Countries::id_NortherIreland, 15,
         [](TSAP_V99_Dwelling& d) { d.UPRN = QStringLiteral("NPRN-000000123"); },
         [](const XmlElement& data, const QByteArray&) {
             EXPECT_EQ(ChildText(*Child(*Child(data, u"Report-Header"), u"Property"), u"UPRN"),
                       QStringLiteral("NPRN-000000123"));
         }},
        {"data type 5: transaction type 1, the RHI of an existing dwelling", Countries::id_England,
         15, [](TSAP_V99_Dwelling& d) { d.XMLSAPDataTypeInt = 5; },
         [](const XmlElement& data, const QByteArray&) {
             // The data type is the only field changed, so the transaction type and the choice of
             // the "RHI-Existing-Dwelling" branch both follow from it.
             EXPECT_EQ(ChildText(*Child(data, u"Report-Header"), u"Transaction-Type"),
                       QStringLiteral("1"));
             const XmlElement& rhi =
                 *Child(*Child(*Child(data, u"Energy-Assessment"), u"Renewable-Heat-Incentive"),
                        u"RHI-Existing-Dwelling");
             EXPECT_EQ(
                 ChildNames(rhi),
                 QStringList({"Space-Heating-Existing-Dwelling",
                              "Space-Heating-With-Loft-And-Cavity-Insulation", "Water-Heating"}));
             // Compared with each other and not with a number, so a change in the house's heat
             // demand leaves this alone. Two missing elements would also compare equal, which the
             // list of names above rules out.
             EXPECT_EQ(ChildText(rhi, u"Space-Heating-With-Loft-And-Cavity-Insulation"),
                       ChildText(rhi, u"Space-Heating-Existing-Dwelling"));
         }},
        {"a blank PI limit is 0.0",
         Countries::id_Scotland,
         15,
         {},
         [](const XmlElement& data, const QByteArray&) {
             // Trimming leaves nothing of the three blanks, and the element is then written with
             // "0.0" instead of being empty. A limit that is given keeps its own form: " 1000000 "
             // becomes "1000000" without decimals.
             EXPECT_EQ(ChildText(*Child(data, u"Insurance-Details"), u"PI-Limit"),
                       QStringLiteral("0.0"));
         },
         blankLimit},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // The fourth argument is the default installation, flavour 0 and scheme 0.
        const LodgementXmlResult result =
            DocumentOfHouse(row.country, row.change, row.xmlVersion, {}, row.insurance);
        ASSERT_TRUE(result.ok()) << result.Error.toStdString();
        const auto tree = ReadDocument(result.Document);
        ASSERT_TRUE(tree);
        row.check(*EpcData(*tree), result.Document);
    }
}

// Goes around GenerateXML15: the fields are taken from the record and written as an
// "Energy-Assessment" element alone. That lets a row set values in the record that the house would
// not produce by itself.
TEST_F(Schema15Xml, EnergyAssessmentEdgeCases) {
    // The fields of the house's record after its EPC runs, changed as each row says.
    struct Row {
        const char* what;
        Countries country;
        std::function<void(TSAP_V99_Dwelling&)> change;
        std::function<void(const XmlElement& assessment)> check;
    };
    // Switches off all four measures, so a row can turn on just the one it is about. Without this
    // the house's own results would decide how many improvements are written.
    const auto clearMeasures = [](EPCRecord& r) {
        r.LEL_UsefullImprovement_101 = false;
        r.SolarWaterHeatingUsefullImprovement_102 = false;
        r.PhotovoltaicsUsefullImprovement_103 = false;
        r.WindTurbineUsefullImprovement_104 = false;
    };
    const Row rows[] = {
        {"no useful improvement: no suggested improvements", Countries::id_England,
         [&](TSAP_V99_Dwelling& d) { clearMeasures(d.StaticEPCRecord); },
         [](const XmlElement& a) { EXPECT_FALSE(a.firstChild(u"Suggested-Improvements")); }},
        {"photovoltaics alone: sequence 1, number 34", Countries::id_England,
         [&](TSAP_V99_Dwelling& d) {
             clearMeasures(d.StaticEPCRecord);
             // This is the third of the four measures, yet the sequence must be 1: it counts the
             // improvements that are written, not their place in the record.
             d.StaticEPCRecord.PhotovoltaicsUsefullImprovement_103 = true;
             d.StaticEPCRecord.ImprovedSAPValue_103 = 88.5;
         },
         [](const XmlElement& a) {
             const XmlElement& list = *a.firstChild(u"Suggested-Improvements");
             // Stops before the improvement is dereferenced. An ASSERT leaves only the function it
             // stands in, here the row's check, so the loop goes on with the next row.
             ASSERT_EQ(list.childCount(), 1);
             const XmlElement& improvement = *list.firstChild(u"Improvement");
             EXPECT_EQ(improvement.childText(u"Sequence"), QStringLiteral("1"));
             EXPECT_EQ(improvement.childText(u"Improvement-Category"), QStringLiteral("3"));
             EXPECT_EQ(improvement.childText(u"Improvement-Type"), QStringLiteral("U"));
             EXPECT_EQ(
                 improvement.firstChild(u"Improvement-Details")->childText(u"Improvement-Number"),
                 QStringLiteral("34"));
             // 88.5 rounds half to even.
             EXPECT_EQ(improvement.childText(u"Energy-Performance-Rating"), QStringLiteral("88"));
             EXPECT_FALSE(improvement.firstChild(u"Green-Deal-Category"));
         }},
        {"floor area 0: per-area emissions 0", Countries::id_England,
         [](TSAP_V99_Dwelling& d) { d.StaticEPCRecord.TotalFloorArea = 0; },
         [](const XmlElement& a) {
             // The emissions are divided by the floor area. With an area of 0 the document must
             // still hold a number, not the text of an infinity or of a value that is no number.
             EXPECT_EQ(
                 a.firstChild(u"Energy-Use")->childText(u"CO2-Emissions-Current-Per-Floor-Area"),
                 QStringLiteral("0"));
         }},
        {"Northern Ireland: average 60, typical new build last, no RHI",
         Countries::id_NortherIreland,
         [](TSAP_V99_Dwelling& d) { d.StaticEPCRecord.NITypicalNewBuild = 74.4; },
         [](const XmlElement& a) {
             const XmlElement& use = *a.firstChild(u"Energy-Use");
             EXPECT_EQ(use.childText(u"Energy-Rating-Average"), QStringLiteral("60"));
             // The schema fixes the order of the children, so it matters that this one comes last
             // as well as that it exists. Its value is rounded: 74.4 gives 74.
             EXPECT_EQ(ChildNames(use).last(), QStringLiteral("Energy-Rating-Typical-Newbuild"));
             EXPECT_EQ(use.childText(u"Energy-Rating-Typical-Newbuild"), QStringLiteral("74"));
             EXPECT_FALSE(a.firstChild(u"Renewable-Heat-Incentive"));
         }},
        {"Scotland: averages 61 and 59",
         Countries::id_Scotland,
         {},
         [](const XmlElement& a) {
             const XmlElement& use = *a.firstChild(u"Energy-Use");
             EXPECT_EQ(use.childText(u"Energy-Rating-Average"), QStringLiteral("61"));
             EXPECT_EQ(use.childText(u"Environmental-Impact-Average"), QStringLiteral("59"));
         }},
        {"Jersey: no average",
         Countries::id_Jersey,
         {},
         [](const XmlElement& a) {
             // The element must be absent; a 0 or an empty one would not do.
             EXPECT_FALSE(a.firstChild(u"Energy-Use")->firstChild(u"Energy-Rating-Average"));
         }},
        {"two low and zero carbon sources: their codes", Countries::id_England,
         [](TSAP_V99_Dwelling& d) {
             // Each source ends with "¬" and holds two texts parted by "|", each followed by "^"
             // and its code. The document takes the code once for each source: 4, then 1. The "¬"
             // at the very end must not lead to a third, empty source, which the list of two names
             // checks.
             d.StaticEPCRecord.zLowOrZeroCarbonEnergySources =
                 QStringLiteral("Solar photovoltaics^4|Ffotofoltäig solar^4¬Biomass^1|Biomas^1¬");
         },
         [](const XmlElement& a) {
             const XmlElement& list = *a.firstChild(u"LZC-Energy-Sources");
             EXPECT_EQ(ChildNames(list), QStringList({"LZC-Energy-Source", "LZC-Energy-Source"}));
             EXPECT_EQ(list.firstChild()->text(), QStringLiteral("4"));
             EXPECT_EQ(list.firstChild()->nextSibling()->text(), QStringLiteral("1"));
         }},
        {"the summary: the dwelling's own cylinder flag, and no closing element",
         Countries::id_England,
         [](TSAP_V99_Dwelling& d) {
             // The two flags are set against each other so that the result shows which one is
             // read: "false" can only come from the dwelling itself, not from its ratings
             // dwelling.
             d.EPCHasHotWaterTank = false;
             d.RattingsSAP_V99_Dwelling->EPCHasHotWaterTank = true;
         },
         [](const XmlElement& a) {
             const XmlElement& summary = *a.firstChild(u"Property-Summary");
             EXPECT_EQ(summary.childText(u"Has-Hot-Water-Cylinder"), QStringLiteral("false"));
             EXPECT_EQ(ChildNames(summary).last(), QStringLiteral("Total-Floor-Area"));
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        auto house = House2009();
        house->Country = row.country;
        // The order matters. FillEPCData fills the dynamic record, the copy makes it the static
        // one the rows work on, and only then is the row's change applied. A change made any
        // earlier to the static record would be overwritten by the copy.
        FillEPCData(*house, false);
        house->StaticEPCRecord = house->DynamicEPCRecord;
        if (row.change)
            row.change(*house);
        EnergyAssessmentFields f = EnergyAssessmentFieldsOf(*house, LodgementSchema::Schema15);
        // The root is named here without a prefix, and the children follow suit, so the rows'
        // checks use bare names where the whole documents have "SAP:" or "SAP09:".
        const QByteArray bytes = Schema17Document(u"Energy-Assessment", [&](XmlWritingIo& Io) {
            TransferEnergyAssessmentChildren(Io, f);
        });
        const auto tree = ReadDocument(bytes);
        ASSERT_TRUE(tree);
        row.check(tree->documentElement());
    }
}

// A plain TEST and not a TEST_F, so the fixture of the other tests does not take part. The case
// holds only while no tables are loaded; with them the house would get its rating and a document.
TEST(Schema15XmlWithoutTables, ADwellingWithoutARatingGetsNoDocument) {
    // No heating tables are loaded: the run finds no row for the main heating.
    auto house = MakeSemiDetachedHouse2012();
    house->SetSAPVersion(990);
    PrepareForLodgement(*house);
    const LodgementXmlResult result = GenerateXML15(*house, 15, 0, 0, kInsurance);
    // Asked after GenerateXML15, as the calculation is part of that call. Stopping here when there
    // is a rating keeps the checks below from failing for an unrelated reason.
    ASSERT_FALSE(house->HasSAPRating());
    EXPECT_FALSE(result.ok());
    EXPECT_TRUE(result.Document.isEmpty());
    // The reason is read from the house itself, so a new wording there needs no change here. The
    // sentence in front of it is fixed.
    EXPECT_EQ(result.Error,
              QStringLiteral("The dwelling has no SAP rating: ") + house->getNoSAPRatingReason());
}

// The rows spread the variants over the files: lodgement versions 13, 14 and 15, a test
// installation, data type 5, characters that need escaping and Welsh letters outside ASCII. The
// documents contain a timestamp and dates, so they repeat only because the clock is fixed.
TEST_F(Schema15Xml, GoldenDocuments) {
    // Set CALVIX_UPDATE_GOLDENS=1 to write the goldens afresh (then read them before committing).
    struct Row {
        // The file's name below the schema-15 fixtures, and also the trace shown when the row
        // fails.
        const char* file;
        Countries country;
        int xmlVersion;
        Installation install;
        std::function<void(TSAP_V99_Dwelling&)> change;
    };
    const Row rows[] = {
        {"england.xml",
         Countries::id_England,
         15,
         {},
         [](TSAP_V99_Dwelling& d) {
             d.BuildingProjectStrs[0] = QStringLiteral("Smith & Sons <Unit 4>");
         }},
        {"wales.xml",
         Countries::id_Wales,
         13,
         {},
         [](TSAP_V99_Dwelling& d) {
             d.EPCLanguage_id = WelshEPCLanguage;
             d.BuildingProjectStrs[2] = QStringLiteral("Tŷ pâr, Heol Fawr");
             d.BuildingProjectStrs[3] = QStringLiteral("Caerdydd");
         }},
        {"northern-ireland.xml", Countries::id_NortherIreland, 15, {}, {}},
        {"scotland.xml",
         Countries::id_Scotland,
         15,
         {},
         [](TSAP_V99_Dwelling& d) { d.XMLSAPDataTypeInt = 5; }},
        {"jersey.xml", Countries::id_Jersey, 14, {1, 1}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.file);
        const LodgementXmlResult result =
            DocumentOfHouse(row.country, row.change, row.xmlVersion, row.install);
        ASSERT_TRUE(result.ok()) << result.Error.toStdString();
        ExpectGoldenDocument(result.Document, QStringLiteral(CALVIX_TEST_FIXTURES "/schema-15/") +
                                                  QString::fromUtf8(row.file));
    }
}

using Schema15Validation = ReferenceLodgementRun;

// The lists of differences are held to in both directions. An error that is not listed fails the
// document it occurs in, and a listed one that no document of the row shows fails the row, so a
// list can't go stale unnoticed.
TEST_F(Schema15Validation, WholeDocumentsAgainstTheRegisterSchemas) {
    // The documents of the reference dwellings and the house's variants at SAP 9.90 and 9.91
    // validate but for the elements where they differ from the register's schemas, listed here;
    // everything else must be valid. Each document is validated once and read back.
    if (const QString reason = XsdSkipReason(); !reason.isEmpty())
        GTEST_SKIP() << reason.toStdString();
    if (!LoadReferenceDatabase())
        GTEST_SKIP() << "no reference product database in the shared data";
    struct Row {
        Countries country;
        const char* schema;
        // Texts that MatchSchemaErrors looks for in the validator's errors. Each entry must be
        // found at least once in the row's documents.
        QStringList expected; // element: what the schema misses or refuses
        // Whether the reference dwellings are validated beside the house's variants.
        bool references = false;
        // The condition-report register's SAP versions end at 9.90.
        bool sap991 = true;
    };
    const QStringList frame{
        // The report header writes "Home-Inspector" without children; the schemas want the
        // assessor's name, contact address, company and scheme.
        "Home-Inspector: Missing child",
        // A dwelling without a turbine and without a terrain type: the unset terrain plus 1.
        "Wind-Turbine-Terrain-Type: [facet 'enumeration'] The value '0'"};
    // An electric CPSU's water heating has no code in the hot water description.
    const QStringList references = frame + QStringList{"Water-Heating-Code: '0'"};
    // Added to the frame for Jersey alone. The data version is refused even for a house at 9.90,
    // because a request gives 9.91 there whatever the dwelling's own version.
    const QStringList conditionReportRegister{
        // The condition-report register of version 15.0 knows SAP data up to 9.90, and wants the
        // certificate's PDF in the request's content.
        "SAP-Data-Version: [facet 'enumeration'] The value '9.91'",
        "Content: Missing child element(s). Expected is ( {http://www.hcrregister.com}PDF )"};
    // Jersey is the one row that leaves out the houses at 9.91, by its last value.
    const Row rows[] = {
        {Countries::id_England, "SAP-Schema-16.0", frame},
        {Countries::id_England, "SAP-Schema-16.3", references, true},
        {Countries::id_Wales, "SAP-Schema-16.1", frame},
        {Countries::id_Jersey, "SAP-Schema-15.0", frame + conditionReportRegister, false, false},
        {Countries::id_NortherIreland, "SAP-Schema-NI-17.0", frame},
        {Countries::id_NortherIreland, "SAP-Schema-NI-17.2", references, true},
        {Countries::id_Scotland, "SAP-Schema-S-16.1", references, true},
    };
    // Made once and kept to the end of the test: the document list of each row holds pointers into
    // these two vectors, so neither may grow or be moved meanwhile.
    const std::vector<LodgedDwelling> houses = Schema15HouseVariants();
    const std::vector<LodgedDwelling> referenceDwellings = ReferenceDwellings();
    // CALVIX_REPORT_SCHEMA_ERRORS=1 prints every error xmllint gives.
    const bool report = qEnvironmentVariableIsSet("CALVIX_REPORT_SCHEMA_ERRORS");
    for (const Row& row : rows) {
        const QString xsd = EntryXsdOf(QString::fromUtf8(row.schema));
        const XsdRoot root = ExpectedRootOf(xsd);
        // The houses at 9.90 (and 9.91), the reference dwellings at their own versions.
        std::vector<std::pair<const LodgedDwelling*, int>> documents;
        // With 9.91 allowed, each house appears twice in the list and each reference dwelling
        // once, if the row wants them. The version 0 given with a reference dwelling tells
        // DwellingToLodge to leave its own version alone.
        for (const int version : {990, 991})
            if (version == 990 || row.sap991)
                for (const LodgedDwelling& house : houses)
                    documents.emplace_back(&house, version);
        if (row.references)
            for (const LodgedDwelling& reference : referenceDwellings)
                documents.emplace_back(&reference, 0);
        QStringList found;
        for (const auto& [fixture, version] : documents) {
            SCOPED_TRACE(std::string(row.schema) + ", " + fixture->Name + " " +
                         std::to_string(version));
            // Gives nothing where the fixture is not to be lodged for this country and version,
            // and the document is passed over. If that happened to all of them, nothing would be
            // found and the count below would fail.
            auto d = DwellingToLodge(*fixture, row.country, version);
            if (!d)
                continue;
            const LodgementXmlResult result = GenerateXML15(*d, 15, 0, 0, kInsurance);
            ASSERT_TRUE(result.ok()) << result.Error.toStdString();
            EXPECT_TRUE(ReadDocument(result.Document));
            const XsdValidation check = ValidateAgainstXsd(result.Document, xsd);
            // The document must carry the very root that the entry schema declares, name and
            // namespace, so it is known to be validated as the kind of document meant.
            EXPECT_EQ(check.RootNamespace, root.Namespace);
            EXPECT_EQ(check.RootLocalName, root.LocalName);
            const ListedSchemaErrors errors = MatchSchemaErrors(check, row.expected);
            if (report)
                for (const QString& error : errors.Unlisted)
                    std::cout << row.schema << "\t" << fixture->Name << "\t" << error.toStdString()
                              << "\n";
            EXPECT_TRUE(errors.Unlisted.isEmpty()) << errors.Unlisted.join(u'\n').toStdString();
            // Collected over all documents of the row, as a difference may show in only some of
            // them, such as the one of the electric CPSU.
            found << errors.Listed;
        }
        // The same difference turns up in many documents. Without this the count would grow with
        // the number of houses instead of matching the length of the list.
        found.removeDuplicates();
        EXPECT_EQ(found.size(), row.expected.size())
            << row.schema << ": a listed difference is gone; found "
            << found.join(", ").toStdString();
    }
}

// Shows that the validation can fail, without which the clean results of the test above would say
// little.
TEST_F(Schema15Xml, ADocumentWithoutARequiredElementFailsItsSchema) {
    if (const QString reason = XsdSkipReason(); !reason.isEmpty())
        GTEST_SKIP() << reason.toStdString();
    // The same two differences as the frame above, so that they don't count as errors here.
    const QStringList listed{"Home-Inspector: Missing child",
                             "Wind-Turbine-Terrain-Type: [facet 'enumeration'] The value '0'"};
    const QString xsd = EntryXsdOf(QStringLiteral("SAP-Schema-16.3"));
    const LodgementXmlResult result = DocumentOfHouse(Countries::id_England);
    ASSERT_TRUE(result.ok()) << result.Error.toStdString();
    // The untouched document comes first: as it has no unlisted error, the one found later must
    // come from the cut.
    EXPECT_TRUE(
        MatchSchemaErrors(ValidateAgainstXsd(result.Document, xsd), listed).Unlisted.isEmpty());
    // The living area taken out of the property details: the schema misses it.
    QByteArray without = result.Document;
    const qsizetype from = without.indexOf("<SAP:Living-Area>");
    const QByteArray end = "</SAP:Living-Area>";
    const qsizetype to = without.indexOf(end);
    // indexOf gives -1 for a text that is not there. Both checks come before the cut, as a wrong
    // position would take out some other part of the document.
    ASSERT_GT(from, 0);
    ASSERT_GT(to, from);
    // The length reaches from the start of the opening tag to the end of the closing one. With
    // from at 100 and a value of four characters, to is 121, and 121 + 18 - 100 = 39 characters
    // go: 17 for the opening tag, 4 for the value and 18 for the closing tag. The rest stays
    // well-formed, so what fails is the schema and not the parser.
    without.remove(from, to + end.size() - from);
    const QStringList unlisted =
        MatchSchemaErrors(ValidateAgainstXsd(without, xsd), listed).Unlisted;
    // Has to stop the test when the count is wrong, since an empty list has no first entry to read
    // below.
    ASSERT_EQ(unlisted.size(), 1) << unlisted.join(u'\n').toStdString();
    EXPECT_TRUE(unlisted[0].contains(QStringLiteral("Living-Area"))) << unlisted[0].toStdString();
}
