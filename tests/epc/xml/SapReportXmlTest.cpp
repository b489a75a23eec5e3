// The SAP-Report lodgement document's frame and report header on the shared house: the roots and
// bodies of the four countries, the header's conditions, the refreshed EPC records of a SAP 2009
// dwelling, no document without a rating, and golden frames compared canonically.

#include "epc/xml/SapReportXml.h"

#include "epc/EpcSettings.h"
#include "epc/xml/XmlElementTree.h"
#include "sapmodel/SapModelGlobals.h"
#include "tests/epc/content/EpcImprovementRunFixture.h"
#include "tests/epc/support/SapReportLodgement.h"
#include "tests/epc/support/XmlDocumentChecks.h"
#include "tests/epc/support/XsdValidation.h"
#include "tests/support/FixedClock.h"

#include <QFile>

#include <functional>

namespace {

// Every GenerateXML17 call in these tests is given this assessor, so the accreditation number the
// header check expects is the same object's field that the writer was handed.
const LodgementAssessor& kAssessor = kLodgementAssessor;

// The child names of the root for every country tested but Northern Ireland. The lists are
// compared whole and by position, so an element that is missing, added or moved fails the test,
// not just one that is misspelt.
const QStringList kBody{"Schema-Version-Original",
                        "SAP-Version",
                        "SAP-Data-Version",
                        "PCDF-Revision-Number",
                        "Calculation-Software-Name",
                        "Calculation-Software-Version",
                        "Report-Header",
                        "Energy-Assessment",
                        "SAP2012-Data",
                        "Insurance-Details",
                        "ExternalDefinitions-Revision-Number"};
// Nine names against the eleven of kBody: there is no "Schema-Version-Original" or
// "SAP-Data-Version", the product data revision goes by "BEDF", and the data element is
// "SAP09-Data" even for a dwelling at version 992.
const QStringList kNorthernIrelandBody{"SAP-Version",
                                       "BEDF-Revision-Number",
                                       "Calculation-Software-Name",
                                       "Calculation-Software-Version",
                                       "Report-Header",
                                       "Energy-Assessment",
                                       "SAP09-Data",
                                       "Insurance-Details",
                                       "ExternalDefinitions-Revision-Number"};
// This list must stay above kNorthernIrelandHeader, whose initialiser copies it. Objects at
// namespace scope in one source file are initialised from top to bottom, so the other order would
// read a list not yet built.
const QStringList kHeader{"RRN",
                          "Inspection-Date",
                          "Report-Type",
                          "Completion-Date",
                          "Registration-Date",
                          "Status",
                          "Language-Code",
                          "Tenure",
                          "Transaction-Type",
                          "Seller-Commission-Report",
                          "Property-Type",
                          "Home-Inspector",
                          "Property",
                          "Region-Code",
                          "Country-Code",
                          "Related-Party-Disclosure"};
// Northern Ireland: "Restricted-Access" before "Transaction-Type", "Tenure" after it.
QStringList NorthernIrelandHeader() {
    // Works on a copy, so kHeader keeps its own order. "Tenure" stands at index 7 and
    // "Transaction-Type" at 8; once "Tenure" is removed, "Transaction-Type" is at 7.
    QStringList names = kHeader;
    names.removeOne(QStringLiteral("Tenure"));
    // Inserting at index 7 puts "Restricted-Access" there and pushes "Transaction-Type" to 8.
    names.insert(names.indexOf(QStringLiteral("Transaction-Type")),
                 QStringLiteral("Restricted-Access"));
    // The index is looked up again because the insertion above moved it: "Transaction-Type" is now
    // at 8, so "Tenure" goes to 9, before "Seller-Commission-Report". The result has 17 names, one
    // more than kHeader.
    names.insert(names.indexOf(QStringLiteral("Transaction-Type")) + 1, QStringLiteral("Tenure"));
    return names;
}
const QStringList kNorthernIrelandHeader = NorthernIrelandHeader();

// The document of the house in Country at Version, after Change; a SAP 2012 house is calculated
// first, as the lodgement command does (the writer fills a SAP 2009 one's EPC data itself).
LodgementXmlResult DocumentOfHouse(Countries Country, int Version = 992,
                                   const std::function<void(TSAP_V99_Dwelling&)>& Change = {}) {
    // Each call builds a new house, so no change reaches a later document. Version and country are
    // set before Change runs, which lets Change override the country; the calculation comes after
    // it, so the rating belongs to the dwelling as changed.
    auto house = MakeSemiDetachedHouse2012();
    PrepareForLodgement(*house);
    house->SetSAPVersion(Version);
    house->Country = Country;
    // Calling an empty std::function throws, and the default argument is an empty one, hence the
    // test.
    if (Change)
        Change(*house);
    // The condition reads the Version argument and not the house, so a Change must leave the SAP
    // version alone or the calculation step no longer fits the dwelling.
    if (IsSap2012OrLater(Version))
        house->getV99SAPvalue();
    // With false the writer does not put the all-zero reference on the dwelling;
    // TheZeroReferenceIsKeptByTheDwelling covers true.
    return GenerateXML17(*house, false, kAssessor);
}

// The writer's bytes in the character form of the golden files: "&#60;" and "&#62;" for the
// angle brackets of values and a blank before the slash of an empty element. The two forms read
// the same to every parser (the goldens are compared canonically); the byte check maps the
// golden back.
QByteArray ReferenceForm(QByteArray Bytes) {
    // Example: "&lt;Unit 4&gt;" becomes "&#60;Unit 4&#62;" and "<UPRN/>" becomes "<UPRN />". The
    // parameter is taken by value because replace changes the array in place; the caller's
    // document stays as it was.
    return Bytes.replace("&lt;", "&#60;").replace("&gt;", "&#62;").replace("/>", " />");
}
// Undoes ReferenceForm step by step, so a golden written from a document maps back to the same
// bytes. Only codes 60 and 62 are touched; other character references, such as "&#375;", must
// already agree. Exactly one blank before the slash is taken out.
QByteArray WriterForm(QByteArray Bytes) {
    return Bytes.replace("&#60;", "&lt;").replace("&#62;", "&gt;").replace(" />", "/>");
}

} // namespace

using SapReportXml = EpcImprovementRun;

// Runs one house through each country and checks it twice: the raw bytes for what parsing
// discards, then the parsed tree for names, order and values. An ASSERT that fails ends the whole
// test, so the rows after it are not tried.
TEST_F(SapReportXml, RootsAndBodiesOfTheFourCountries) {
    struct Row {
        Countries country;
        const char* rootNamespace;
        const char* schemaLocation;
        const QStringList* body;
        const QStringList* header;
        const char* countryCode;
        const char* inspectorNumber;
    };
    // England, Wales and every other country: the same register.
    const char* ew = "http://www.epcregister.com/xsd/sap";
    // The attribute holds pairs of a namespace and a schema location parted by a blank; the two
    // literals join into one such pair, so the blank at the end of the first is needed.
    const char* ewLocation = "http://www.epcregister.com/xsd/sap "
                             "https://www.epcregister.com/xsd/SAP/Templates/SAP-Report.xsd";
    // Jersey covers the countries outside the four: it gets England's root, body and header, with
    // "EAW" as the country code. Scotland shares the namespace but has its own schema location,
    // and identifies the inspector by "Membership-Number".
    const Row rows[] = {
        {Countries::id_England, ew, ewLocation, &kBody, &kHeader, "ENG", "Certificate-Number"},
        {Countries::id_Wales, ew, ewLocation, &kBody, &kHeader, "WLS", "Certificate-Number"},
        {Countries::id_Jersey, ew, ewLocation, &kBody, &kHeader, "EAW", "Certificate-Number"},
        {Countries::id_NortherIreland, "http://www.epbniregister.com/xsd/sap",
         "http://www.epbniregister.com/xsd/sap "
         "../SAP-Schema-NI-18.0.0/SAP/Templates/SAP-Report.xsd",
         &kNorthernIrelandBody, &kNorthernIrelandHeader, "NIR", "Certificate-Number"},
        {Countries::id_Scotland, ew, "http://www.epcregister.com/xsd/sap SAP-Report.xsd", &kBody,
         &kHeader, "SCT", "Membership-Number"},
    };
    for (const Row& row : rows) {
        // No version is passed, so every row, Northern Ireland's included, is a calculated SAP
        // 2012 house at 992.
        const LodgementXmlResult result = DocumentOfHouse(row.country);
        ASSERT_TRUE(result.ok()) << result.Error.toStdString();
        // Looks at the bytes because a parsed tree no longer shows the declaration, nor that the
        // root follows it without a line break.
        EXPECT_TRUE(
            result.Document.startsWith(R"(<?xml version="1.0" encoding="UTF-8"?><SAP-Report )"))
            << row.countryCode;
        EXPECT_TRUE(result.Document.endsWith("</SAP-Report>\n")) << row.countryCode;
        const auto tree = ReadDocument(result.Document);
        ASSERT_TRUE(tree);
        const XmlElement& root = tree->documentElement();
        EXPECT_EQ(root.namespaceUri(), QString::fromUtf8(row.rootNamespace)) << row.countryCode;
        EXPECT_EQ(root.attribute(u"xsi:schemaLocation"), QString::fromUtf8(row.schemaLocation))
            << row.countryCode;
        EXPECT_EQ(ChildNames(root), *row.body) << row.countryCode;
        const XmlElement* header = root.firstChild(u"Report-Header");
        ASSERT_TRUE(header);
        EXPECT_EQ(ChildNames(*header), *row.header) << row.countryCode;
        EXPECT_EQ(header->childText(u"Country-Code"), QString::fromUtf8(row.countryCode));
        const XmlElement* number =
            header->firstChild(u"Home-Inspector")->firstChild(u"Identification-Number");
        // Comparing with a list of one name also proves that the other kind of number is not
        // written beside it.
        EXPECT_EQ(ChildNames(*number), QStringList{QString::fromUtf8(row.inspectorNumber)});
        EXPECT_EQ(number->childText(QString::fromUtf8(row.inspectorNumber)),
                  kAssessor.AccreditationNumber);
        const bool ni = row.country == Countries::id_NortherIreland;
        const XmlElement* data = root.firstChild(ni ? u"SAP09-Data" : u"SAP2012-Data");
        ASSERT_TRUE(data);
        // "Schema-Version" is expected inside the data element for Northern Ireland only, and
        // between the other two children.
        EXPECT_EQ(ChildNames(*data),
                  ni ? QStringList({"Data-Type", "Schema-Version", "SAP-Property-Details"})
                     : QStringList({"Data-Type", "SAP-Property-Details"}));
        if (ni) {
            EXPECT_EQ(data->childText(u"Schema-Version"), QStringLiteral("LIG-17.2"));
        }
        // Scotland's document carries another revision, 377 against 386, so taking the wrong
        // source for a country shows here. England's number comes from gSapModel.PCDBRevision2012,
        // as RevisionNumbersReadAsWholeNumbers shows.
        EXPECT_EQ(root.childText(ni ? u"BEDF-Revision-Number" : u"PCDF-Revision-Number"),
                  row.country == Countries::id_Scotland ? QStringLiteral("377")
                                                        : QStringLiteral("386"));
    }
}

// A SAP 2009 dwelling is handed to the writer without getV99SAPvalue: filling the EPC records is
// part of GenerateXML17 for such a dwelling, and the last checks prove that it happened.
TEST_F(SapReportXml, VersionsOfASap2009DwellingAndItsRefreshedRecords) {
    struct Row {
        Countries country;
        const char* version;
    };
    // The version written depends on the country and not on the dwelling's exact number: the same
    // house at 991 gives "9.90" in England and "9.92" in Scotland, in both version elements.
    const Row rows[] = {{Countries::id_England, "9.90"}, {Countries::id_Scotland, "9.92"}};
    for (const Row& row : rows) {
        auto house = MakeSemiDetachedHouse2012();
        PrepareForLodgement(*house);
        house->SetSAPVersion(991);
        house->Country = row.country;
        // Emptied so that the equal values checked below can only come from the copy made during
        // the writer's run, not from an earlier one.
        house->StaticEPCRecord = {};
        const LodgementXmlResult result = GenerateXML17(*house, false, kAssessor);
        ASSERT_TRUE(result.ok()) << result.Error.toStdString();
        const auto tree = ReadDocument(result.Document);
        ASSERT_TRUE(tree);
        EXPECT_EQ(tree->documentElement().childText(u"SAP-Version"),
                  QString::fromUtf8(row.version));
        EXPECT_EQ(tree->documentElement().childText(u"SAP-Data-Version"),
                  QString::fromUtf8(row.version));
        // FillEPCData ran and its record was copied for the certificate pages.
        EXPECT_GT(house->DynamicEPCRecord.BaseSAPValue, 0);
        // Equality alone would prove little, since two records that were never filled could also
        // agree; the check above zero rules that out.
        EXPECT_EQ(house->StaticEPCRecord.BaseSAPValue, house->DynamicEPCRecord.BaseSAPValue);
        EXPECT_EQ(house->StaticEPCRecord.BaseEIValue, house->DynamicEPCRecord.BaseEIValue);
    }
}

// Each row pairs a change to a fresh house with a check of the resulting header. To add a case,
// add a row; the loop below does the building, writing and parsing.
TEST_F(SapReportXml, HeaderValuesByTheDwellingsFields) {
    struct Row {
        const char* what;
        std::function<void(TSAP_V99_Dwelling&)> change;
        // The check gets the bytes as well as the parsed header because some rules are lost in
        // parsing: "<UPRN/>" and "<UPRN></UPRN>" read the same, and line breaks between elements
        // matter only in the text.
        std::function<void(const XmlElement& header, const QByteArray& bytes)> check;
    };
    const auto property = [](const XmlElement& header) {
        return ChildNames(*header.firstChild(u"Property"));
    };
    const auto address = [](const XmlElement& header) {
        return ChildNames(*header.firstChild(u"Property")->firstChild(u"Address"));
    };
    const Row rows[] = {
        {"a pseudo reference leaves UPRN out",
         [](TSAP_V99_Dwelling& d) { d.UPRN = QStringLiteral("NPRN-000000123"); },
         [&](const XmlElement& h, const QByteArray&) {
             EXPECT_EQ(property(h), QStringList{"Address"});
         }},
        {"an empty UPRN is the empty element", [](TSAP_V99_Dwelling& d) { d.UPRN.clear(); },
         [&](const XmlElement& h, const QByteArray& bytes) {
             EXPECT_EQ(property(h), QStringList({"Address", "UPRN"}));
             EXPECT_TRUE(bytes.contains("</Address>\n<UPRN/>"));
         }},
        {"data type 5 is transaction type 1", [](TSAP_V99_Dwelling& d) { d.XMLSAPDataTypeInt = 5; },
         [](const XmlElement& h, const QByteArray&) {
             EXPECT_EQ(h.childText(u"Transaction-Type"), QStringLiteral("1"));
         }},
        {"data type 4 is transaction type 6", [](TSAP_V99_Dwelling& d) { d.XMLSAPDataTypeInt = 4; },
         [](const XmlElement& h, const QByteArray&) {
             EXPECT_EQ(h.childText(u"Transaction-Type"), QStringLiteral("6"));
         }},
        {"address lines 1 and 3 only; a line of blanks is written trimmed",
         [](TSAP_V99_Dwelling& d) {
             // Lines keep their number when one before them is empty: the second string is empty,
             // so there is no "Address-Line-2", yet the third is still "Address-Line-3". The fifth
             // string must not appear anywhere in the document.
             d.BuildingProjectStrs = {QStringLiteral("Flat 2"),      QString(),
                                      QStringLiteral(" Mill Lane "), QStringLiteral("   "),
                                      QStringLiteral("ignored"),     QString()};
         },
         [&](const XmlElement& h, const QByteArray& bytes) {
             EXPECT_EQ(address(h),
                       QStringList({"Address-Line-1", "Address-Line-3", "Post-Town", "Postcode"}));
             // Unlike the numbered lines, which are left out when empty, the post town and
             // postcode stay as empty elements.
             EXPECT_TRUE(bytes.contains("<Address-Line-3>Mill Lane</Address-Line-3>\n<Post-Town/>"
                                        "<Postcode/>"));
             EXPECT_FALSE(bytes.contains("ignored"));
         }},
        {"a Welsh certificate is language code 2",
         [](TSAP_V99_Dwelling& d) {
             d.Country = Countries::id_Wales;
             // The code written is not the id itself: id 1 gives language code "2".
             d.EPCLanguage_id = 1;
         },
         [](const XmlElement& h, const QByteArray&) {
             EXPECT_EQ(h.childText(u"Language-Code"), QStringLiteral("2"));
         }},
        {"dates, property type and the disclosure's leading code",
         [](TSAP_V99_Dwelling& d) { d.HouseType = QStringLiteral("Top-floor flat"); },
         [](const XmlElement& h, const QByteArray&) {
             // The row sets only the house type, and "Top-floor flat" gives property type 2. The
             // dates, region and disclosure come from the shared setup, so a change there must be
             // followed here.
             EXPECT_EQ(h.childText(u"Inspection-Date"), QStringLiteral("2025-11-03"));
             EXPECT_EQ(h.childText(u"Completion-Date"), QStringLiteral("2026-01-15"));
             EXPECT_EQ(h.childText(u"Registration-Date"), QStringLiteral("2026-01-15"));
             EXPECT_EQ(h.childText(u"Property-Type"), QStringLiteral("2"));
             EXPECT_EQ(h.childText(u"Region-Code"), QStringLiteral("14"));
             EXPECT_EQ(h.firstChild(u"Related-Party-Disclosure")
                           ->childText(u"Related-Party-Disclosure-Number"),
                       QStringLiteral("1"));
         }},
        {"markup in an address reads back as it was",
         [](TSAP_V99_Dwelling& d) {
             d.BuildingProjectStrs[0] = QStringLiteral("Smith & Sons <Unit 4>");
         },
         [](const XmlElement& h, const QByteArray&) {
             EXPECT_EQ(
                 h.firstChild(u"Property")->firstChild(u"Address")->childText(u"Address-Line-1"),
                 QStringLiteral("Smith & Sons <Unit 4>"));
         }},
    };
    for (const Row& row : rows) {
        auto house = MakeSemiDetachedHouse2012();
        PrepareForLodgement(*house);
        row.change(*house);
        const LodgementXmlResult result = GenerateXML17(*house, false, kAssessor);
        ASSERT_TRUE(result.ok()) << row.what << ": " << result.Error.toStdString();
        const auto tree = ReadDocument(result.Document);
        ASSERT_TRUE(tree) << row.what;
        const XmlElement* header = tree->documentElement().firstChild(u"Report-Header");
        ASSERT_TRUE(header) << row.what;
        // The checks run inside the lambdas, where a failure does not know its row; the trace adds
        // the row's description to it. The assertions above print it themselves.
        SCOPED_TRACE(row.what);
        row.check(*header, result.Document);
    }
}

TEST_F(SapReportXml, TheZeroReferenceIsKeptByTheDwelling) {
    auto house = MakeSemiDetachedHouse2012();
    PrepareForLodgement(*house);
    // The writer changes the dwelling it is given: with true, the all-zero reference is stored in
    // it as well as written, so whoever uses the dwelling afterwards sees that reference.
    const LodgementXmlResult result = GenerateXML17(*house, true, kAssessor);
    ASSERT_TRUE(result.ok());
    EXPECT_TRUE(result.Document.contains("<RRN>0000-0000-0000-0000-0000</RRN>"));
    EXPECT_EQ(house->EPCReferenceNumber, QStringLiteral("0000-0000-0000-0000-0000"));
}

TEST_F(SapReportXml, ATextXmlCannotCarryGivesNoDocument) {
    auto house = MakeSemiDetachedHouse2012();
    PrepareForLodgement(*house);
    // The escape ends at "m" because that is no hexadecimal digit; a letter from a to f there
    // would be read as part of the code. 0x0B is 11, the code named in the message, and the second
    // string is "Address-Line-2". Of the codes below 32, XML 1.0 allows only tab, line feed and
    // carriage return.
    house->BuildingProjectStrs[1] = QStringLiteral("Hollow\x0Bmere");
    const LodgementXmlResult result = GenerateXML17(*house, false, kAssessor);
    EXPECT_FALSE(result.ok());
    EXPECT_TRUE(result.Document.isEmpty());
    EXPECT_EQ(result.Error,
              QStringLiteral("The text of \"Address-Line-2\" holds a character that XML cannot "
                             "carry (code 11)."));
}

// A plain TEST and not a TEST_F on purpose of the case: the fixture's setup must not run for this
// house, or it could get a rating.
TEST(SapReportXmlWithoutTables, ADwellingWithoutARatingGetsNoDocument) {
    // No heating tables are loaded: the run finds no row for the main heating.
    auto house = MakeSemiDetachedHouse2012();
    PrepareForLodgement(*house);
    // The calculation is run and its lack of a rating asserted first, so the refusal below is
    // known to come from the missing rating.
    house->getV99SAPvalue();
    ASSERT_FALSE(house->HasSAPRating());
    const LodgementXmlResult result = GenerateXML17(*house, false, kAssessor);
    EXPECT_FALSE(result.ok());
    EXPECT_TRUE(result.Document.isEmpty());
    // The expected reason is asked of the dwelling, so the test fixes the prefix and that the
    // reason is passed on, not the reason's wording.
    EXPECT_EQ(result.Error,
              QStringLiteral("The dwelling has no SAP rating: ") + house->getNoSAPRatingReason());
}

TEST_F(SapReportXml, TheFrameAgainstTheRegisterSchemas) {
    // The house's document validates but for the elements where it differs from the register's
    // schema: those are listed here, everything else must be valid (the whole documents of many
    // dwellings are validated in SapReportValidationTest.cpp).
    if (const QString reason = XsdSkipReason(); !reason.isEmpty())
        GTEST_SKIP() << reason.toStdString();
    struct Row {
        Countries country;
        const char* schema;
        QStringList expected; // element: what the schema misses or refuses
        // Rows that leave the version out get 992; only the last two name 990.
        int version = 992;
    };
    const QStringList written{
        // The assessor's name, contact address, company and scheme are required by the schema;
        // the document gives the e-mail address and the accreditation number.
        "Home-Inspector: Missing child",
        // The house has no wind turbine and no terrain type: the document writes the unset
        // terrain plus 1.
        "Wind-Turbine-Terrain-Type: [facet 'enumeration'] The value '0'"};
    const QStringList insurance{"Insurance-Details: Missing child"};
    // Northern Ireland's schema wants the PDF where the insurance details stand, and its
    // versions end at 9.91: it knows neither the SAP 2012 improvement category nor the Green
    // Deal category nor a roof light's pitch nor the pump age. The typical new build rating of the
    // house's improved dwelling is below 0, which the schema refuses.
    const QStringList pdf{"Insurance-Details: This element is not expected"};
    const QStringList sap2012InNorthernIreland{
        "SAP-Version: [facet 'enumeration'] The value '9.92'",
        "Improvement-Category: [facet 'enumeration'] The value '5'",
        "Green-Deal-Category: This element is not expected", "Pitch: This element is not expected",
        "Energy-Rating-Typical-Newbuild: [facet 'minInclusive']",
        // The pump age of a SAP 2012 dwelling's wet system.
        "Central-Heating-Pump-Age: This element is not expected"};
    // The lists add up per row: England, Wales and Scotland expect 2 + 1 = 3 differences, Northern
    // Ireland at 992 expects 2 + 1 + 6 = 9, and at 990 only 3, because the SAP 2012 ones fall
    // away.
    const Row rows[] = {
        {Countries::id_England, "SAP-Schema-17.1", written + insurance},
        {Countries::id_England, "SAP-Schema-17.0", written + insurance},
        {Countries::id_Wales, "SAP-Schema-17.1", written + insurance},
        {Countries::id_Scotland, "SAP-Schema-S-17.0", written + insurance},
        {Countries::id_NortherIreland, "SAP-Schema-NI-17.4",
         written + pdf + sap2012InNorthernIreland},
        {Countries::id_NortherIreland, "SAP-Schema-NI-17.4", written + pdf, 990},
        {Countries::id_England, "SAP-Schema-17.1", written + insurance, 990},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.version);
        const LodgementXmlResult result = DocumentOfHouse(row.country, row.version);
        ASSERT_TRUE(result.ok()) << result.Error.toStdString();
        const QString schema = QString::fromUtf8(row.schema);
        const XsdValidation check = ValidateAgainstXsd(result.Document, EntryXsdOf(schema));
        const XsdRoot root = ExpectedRootOf(EntryXsdOf(schema));
        EXPECT_EQ(check.RootNamespace, root.Namespace) << row.schema;
        EXPECT_EQ(check.RootLocalName, root.LocalName) << row.schema;
        // The match is used both ways: an error outside the row's list fails, and so does a listed
        // one that no longer occurs. When the writer or a schema changes, the lists above must
        // change with it.
        const ListedSchemaErrors errors = MatchSchemaErrors(check, row.expected);
        EXPECT_TRUE(errors.Unlisted.isEmpty()) << row.schema << ":\n"
                                               << errors.Unlisted.join(u'\n').toStdString();
        EXPECT_EQ(errors.Listed.size(), row.expected.size())
            << row.schema << ": a listed difference is gone; found "
            << errors.Listed.join(", ").toStdString();
    }
}

TEST_F(SapReportXml, GoldenFrames) {
    // Set CALVIX_UPDATE_GOLDENS=1 to write the goldens afresh (then read them before committing).
    struct Row {
        const char* file;
        Countries country;
        int version;
        std::function<void(TSAP_V99_Dwelling&)> change;
    };
    const Row rows[] = {
        {"england-992.xml", Countries::id_England, 992,
         [](TSAP_V99_Dwelling& d) {
             d.BuildingProjectStrs[0] = QStringLiteral("Smith & Sons <Unit 4>");
         }},
        {"england-990.xml", Countries::id_England, 990, [](TSAP_V99_Dwelling&) {}},
        {"wales-992.xml", Countries::id_Wales, 992,
         [](TSAP_V99_Dwelling& d) {
             d.EPCLanguage_id = 1;
             // The letter "ŷ" is U+0177, which is 375 in decimal, so this row is the one that
             // brings "&#375;" into a golden.
             d.BuildingProjectStrs[2] = QStringLiteral("Tŷ pâr, Heol Fawr");
             d.BuildingProjectStrs[3] = QStringLiteral("Caerdydd");
         }},
        {"northern-ireland-992.xml", Countries::id_NortherIreland, 992,
         [](TSAP_V99_Dwelling& d) { d.UPRN = QStringLiteral("NPRN-000000123"); }},
        {"scotland-992.xml", Countries::id_Scotland, 992,
         [](TSAP_V99_Dwelling& d) { d.XMLSAPDataTypeInt = 5; }},
    };
    // Only the presence of the variable counts, not its value: setting it to 0 also rewrites the
    // goldens.
    const bool update = qEnvironmentVariableIsSet("CALVIX_UPDATE_GOLDENS");
    for (const Row& row : rows) {
        const LodgementXmlResult result = DocumentOfHouse(row.country, row.version, row.change);
        ASSERT_TRUE(result.ok()) << row.file << ": " << result.Error.toStdString();
        QFile file(QStringLiteral(CALVIX_TEST_FIXTURES "/sap-report/") +
                   QString::fromUtf8(row.file));
        // In this mode nothing is compared, so a pass says only that the documents were made and
        // the files opened. Opening for writing alone empties the old file first.
        if (update) {
            ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << row.file;
            // Stored in the reference form because the comparison below passes the file through
            // WriterForm; writing the plain bytes would lose the form the goldens are kept in.
            file.write(ReferenceForm(result.Document));
            continue;
        }
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << row.file;
        const QByteArray golden = file.readAll();
        // Byte for byte: the prologue, no byte-order mark, the line breaks and "&#375;".
        EXPECT_EQ(result.Document.toStdString(), WriterForm(golden).toStdString()) << row.file;
        // The golden goes in unmapped here, since canonical XML gives both spellings the same
        // form. Without xmllint only the byte check above runs.
        if (XmllintAvailable()) {
            QString error;
            const QByteArray canonical = CanonicalXml(result.Document, &error);
            ASSERT_FALSE(canonical.isEmpty()) << row.file << ": " << error.toStdString();
            EXPECT_EQ(canonical, CanonicalXml(golden)) << row.file;
        }
    }
}

TEST_F(SapReportXml, RevisionNumbersReadAsWholeNumbers) {
    struct Row {
        const char* revision;
        const char* written;
    };
    // Text that is no whole number, the empty one included, is written as "0"; the element is
    // neither left out nor left empty.
    const Row rows[] = {{"386", "386"}, {"", "0"}, {"not a number", "0"}};
    for (const Row& row : rows) {
        const LodgementXmlResult result =
            DocumentOfHouse(Countries::id_England, 992, [&](TSAP_V99_Dwelling&) {
                // The change ignores the house and sets the globals instead. DocumentOfHouse calls
                // it after the house is prepared and before it is calculated and written, so the
                // preparation cannot put other values back.
                gSapModel.PCDBRevision2012 = QString::fromUtf8(row.revision);
                gEpc.ExternalDefinitionsRevision.clear();
            });
        ASSERT_TRUE(result.ok());
        const auto tree = ReadDocument(result.Document);
        ASSERT_TRUE(tree);
        EXPECT_EQ(tree->documentElement().childText(u"PCDF-Revision-Number"),
                  QString::fromUtf8(row.written))
            << row.revision;
        // The external definitions revision follows another rule than the product data one: empty
        // text stays an empty element and does not become "0".
        EXPECT_TRUE(result.Document.contains("<ExternalDefinitions-Revision-Number/>"));
    }
}
