// The schema 14 lodgement document of the shared SAP 2005 house: its roots and register
// addresses, the report header and energy assessment, the embedded PDFs (printed through a fake
// printer, or the blank one), the SAP 2005 data rows of heating, fabric and ventilation, no
// document without a rating or a PDF, and the documents of every country validated against the
// register schemas.

#include "epc/xml/Schema14Xml.h"

#include "epc/EpcSettings.h"
#include "epc/xml/LodgementPdfs.h"
#include "epc/xml/LodgementRequestFrame.h"
#include "epc/xml/XmlElementTree.h"
#include "sap2005/TSAP_V98_Dwelling.h"
#include "sapmodel/IntegerConversions.h"
#include "sapmodel/SapModelGlobals.h"
#include "sapmodel/fabric/TElement.h"
#include "sapmodel/lookups/SapFuelLookups.h"
#include "tests/epc/support/XsdValidation.h"
#include "tests/sap2005/Sap2005ResultsAccess.h"
#include "tests/sap2005/Sap2005TestDwelling.h"
#include "tests/support/FixedClock.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>

#include <functional>
#include <vector>

namespace {

// PrepareForLodgement gives this number to the house. ZeroReferenceIsWrittenAndKept expects it to
// survive a lodgement and an export that keeps it, and to be replaced by zeros in the other
// exports.
constexpr const char* kRrn = "1234-5678-9012-3456-7890";

// These are the same four name parts that kRegisterHomeInspector holds further down, so putting
// the register's record in place of the written one leaves the assessor's name as it was.
const Schema14Assessor kAssessor{QStringLiteral("Mr"), QStringLiteral("Ann"),
                                 QStringLiteral("Assessor"), QStringLiteral("BSc")};

// The house with the project fields the header reads, on a fixed clock.
void PrepareForLodgement(TSAP_V98_Dwelling& d) {
    d.EPCReferenceNumber = QString::fromLatin1(kRrn);
    // The header writes this day as the Inspection-Date, 2008-11-03. It lies well before the
    // clock's day, so a mix-up with the completion or registration date would show.
    d.ApplicationDate = QDateTime(QDate(2008, 11, 3), QTime(9, 0));
    d.UPRN = QStringLiteral("1000233369");
    d.XMLSAPDataTypeInt = 2;
    d.LocationInCountry = 2;
    // Three parts between bars. The header test finds the part before the first bar, "1", as the
    // Related-Party-Disclosure-Number.
    d.ProjectAssessorCompanyRelatedPartDisclosure =
        QStringLiteral("1|No related party|Dim parti cysylltiedig");
    // Six slots, the second and fifth blank. The header test relies on the blank second one to
    // show that an empty address line is still written, and on the last slot being the Postcode.
    d.BuildingProjectStrs = {QStringLiteral("1 Test Street"), QString(), QStringLiteral("Testham"),
                             QStringLiteral("Testtown"),      QString(), QStringLiteral("TE1 1ST")};
    d.HouseType = QStringLiteral("Semi-detached house");
    d.BuildingDescription = QStringLiteral("Plot 1");
    // This and the next line write to globals and not to the house, so the values stay after the
    // house is gone. Each case that calls this function sets them anew.
    gSapModel.PCDBRevision2005 = QStringLiteral("251");
    gEpc.ExternalDefinitionsRevision = QStringLiteral("2.1a");
    // The registration date is this day, 2009-01-15, and the completion date the day before it,
    // 2009-01-14. A test that needs another moment must set the clock after this function has run,
    // or its own setting is overwritten.
    TestClock().set(QDateTime(QDate(2009, 1, 15), QTime(10, 30), QTimeZone::utc()));
}

// A request with both PDFs the blank one.
Schema14Request BlankPdfRequest(int Version = 14) {
    // With the certificate asked for and no printer in gEpc.PdfPrinter there is no document at
    // all. Both flags are off here so that tests with no interest in printing do not depend on
    // what the global holds.
    Schema14Request request;
    request.XmlVersion = Version;
    request.IncludeEPCPdf = false;
    request.IncludeInputDataPdf = false;
    request.Assessor = kAssessor;
    return request;
}

using Change = std::function<void(TSAP_V98_Dwelling&)>;

// The heated house, changed, prepared and written.
LodgementXmlResult DocumentOfHouse(const Change& Changes = {},
                                   const Schema14Request& Request = BlankPdfRequest()) {
    // The order matters: the preparation comes before the changes, so that a change can override a
    // prepared field, and the writing comes last. The house dies on return, so a test that looks
    // at what the writing left on it has to build its own and call GenerateXML14 directly.
    const auto house = MakeHeatedTwoStoreyHouse();
    PrepareForLodgement(*house);
    // Calling an empty std::function throws, and the default argument and a bare {} are both
    // empty.
    if (Changes)
        Changes(*house);
    return GenerateXML14(*house, Request);
}

// The checks record a failure without ending the test, so the tree can come back null. At, TextAt
// and PropertyDetails accept that; a caller that goes to the root directly has to assert first.
// Keep the returned tree in a local for as long as its elements are in use, because the element
// pointers lead into it.
std::unique_ptr<const XmlElementTree> Read(const LodgementXmlResult& Result) {
    EXPECT_TRUE(Result.ok()) << Result.Error.toStdString();
    XmlReadResult read = ReadXmlElementTree(Result.Document);
    EXPECT_TRUE(read.ok()) << read.Error.toStdString();
    // The tree is a member of a local, which a plain return would try to copy, and a unique_ptr
    // cannot be copied. Hence the explicit move.
    return std::move(read.Tree);
}

// The element at Path of qualified names below the root; none when one is missing.
const XmlElement* At(const XmlElementTree* Tree, std::initializer_list<QStringView> Path) {
    if (Tree == nullptr)
        return nullptr;
    // The walk starts at the root itself, so the path names its children first and an empty path
    // gives the root.
    const XmlElement* element = &Tree->documentElement();
    for (QStringView name : Path) {
        // The first child of that name is taken. Where an element repeats, as SAP-Opening does,
        // the path reaches the first one and the others have to be walked with nextSibling.
        element = element->firstChild(name);
        if (element == nullptr)
            return nullptr;
    }
    return element;
}

QString TextAt(const XmlElementTree* Tree, std::initializer_list<QStringView> Path) {
    const XmlElement* element = At(Tree, Path);
    // The marker keeps a missing element apart from one that is present but empty, whose text
    // would be an empty string.
    return element == nullptr ? QStringLiteral("<missing>") : element->text();
}

// The children of the SAP data's property details.
const XmlElement* PropertyDetails(const XmlElementTree* Tree) {
    // The outer two elements carry no prefix and the inner two do. The names are matched with the
    // prefix as written, so both forms have to be spelled out here.
    return At(Tree, {u"Content", u"SAP-EPC-Data", u"SAP:SAP05-Data", u"SAP:SAP-Property-Details"});
}

// Order and repeats are kept, so comparing the list with an expected one checks the sequence as
// well as the set of children. A null element gives an empty list, which makes such a comparison
// fail instead of crashing.
QStringList ChildNames(const XmlElement* Element) {
    QStringList names;
    for (const XmlElement* child = Element ? Element->firstChild() : nullptr; child;
         child = child->nextSibling())
        names << child->qualifiedName();
    return names;
}

// Reads the shipped file itself, so the expected text follows the file when it is replaced. If it
// cannot be opened the result is empty, which the caller has to rule out before comparing.
QByteArray BlankPdfBase64() {
    QFile file(BlankPdfPath());
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << BlankPdfPath().toStdString();
    return file.readAll().toBase64();
}

// A printer that writes the given bytes and records the files it was given.
class FakePrinter final : public LodgementPdfPrinter {
public:
    // Both defaults begin with the PDF signature, and each has its own text, so a certificate put
    // in the place of the input data would be noticed.
    QByteArray Certificate = "%PDF-1.4 certificate";
    QByteArray InputData = "%PDF-1.4 input data";
    // Makes both print methods report failure without creating a file.
    bool Fails = false;
    // Holds the names in the order of the calls, over the life of the printer. The PDF test checks
    // afterwards that these files are gone.
    QStringList Files;

    bool PrintEPCToPDF(TSAP_V98_Dwelling&, const QString& FileName) override {
        return write(FileName, Certificate);
    }
    bool PrintInputDataToPDF(TSAP_V98_Dwelling&, const QString& FileName) override {
        return write(FileName, InputData);
    }

private:
    bool write(const QString& FileName, const QByteArray& Bytes) {
        // Recorded before the failure is decided, so the name of a print that fails can be checked
        // too.
        Files << FileName;
        if (Fails)
            return false;
        QFile file(FileName);
        // QFile::write returns -1 on an error, so writing zero bytes counts as a success. The row
        // in which the printer writes nothing needs just that: a print that reports success and
        // leaves an empty file. The file is closed when this function returns, so the bytes are on
        // disk before the caller reads them.
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(Bytes) >= 0;
    }
};

} // namespace

// ---- The frame ----

TEST(Schema14Frame, RootsByCallerCountryVersionAndInstallation) {
    // A row holds the settings of one request and the root they must give. The first group of
    // fields goes into the request and the country of the house, the last three are what is
    // expected.
    struct Row {
        const char* Name;
        Countries Country;
        int Version;
        bool UseSchemaLocation;
        const char* SchemaLocation;
        int SchemeIndex;
        int Flavour;
        // The default namespace (empty for none) and the schema location attribute.
        const char* Namespace;
        const char* LocationAttribute;
        const char* Location;
    };
    // Expected in each row that is not Northern Ireland at 15, not the test installation and gives
    // no schema location of its own.
    const char* live = "https://www.hcrregister.com/RequestServices/xsd/Messages/"
                       "ConditionReportCreateRequest_1.xsd";
    // The rows come in near pairs that differ in one setting. Northern Ireland gets its own
    // namespace and host at 15 but not at 14. Scheme 1 with flavour 2 gives the test host, while
    // scheme 0 with flavour 1 and scheme 1 with flavour 0 stay on the live one. A schema location
    // given by the caller wins even over Northern Ireland at 15, and an empty one falls back to
    // the live address. With a namespace the attribute holds a pair, namespace then address;
    // without one, the address alone.
    const Row rows[] = {
        {"England", Countries::id_England, 14, false, "", 0, 0, "", "xsi:noNamespaceSchemaLocation",
         live},
        {"Scotland keeps the condition-report register", Countries::id_Scotland, 14, false, "", 0,
         0, "", "xsi:noNamespaceSchemaLocation", live},
        {"Northern Ireland at 14", Countries::id_NortherIreland, 14, false, "", 0, 0, "",
         "xsi:noNamespaceSchemaLocation", live},
        {"Northern Ireland at 15", Countries::id_NortherIreland, 15, false, "", 0, 0,
         "http://www.epbniregister.com", "xsi:schemaLocation",
         "http://www.epbniregister.com https://www.epbniregister.com/RequestServices/xsd/"
         "Messages/ConditionReportCreateRequest_1.xsd"},
        {"England at 15", Countries::id_England, 15, false, "", 0, 0, "",
         "xsi:noNamespaceSchemaLocation", live},
        {"test installation of the scheme", Countries::id_England, 14, false, "", 1, 2, "",
         "xsi:noNamespaceSchemaLocation",
         "https://test.hcrregister.com/RequestServices/xsd/Messages/"
         "ConditionReportCreateRequest_1.xsd"},
        {"test installation of another scheme", Countries::id_England, 14, false, "", 0, 1, "",
         "xsi:noNamespaceSchemaLocation", live},
        {"live installation of the scheme", Countries::id_Wales, 14, false, "", 1, 0, "",
         "xsi:noNamespaceSchemaLocation", live},
        {"the export's schema location", Countries::id_NortherIreland, 15, true,
         "C:/Schemas/ConditionReportCreateRequest_1.xsd", 1, 1, "", "xsi:noNamespaceSchemaLocation",
         "C:/Schemas/ConditionReportCreateRequest_1.xsd"},
        {"an empty schema location", Countries::id_England, 14, true, "", 0, 0, "",
         "xsi:noNamespaceSchemaLocation", live},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        Schema14Request request = BlankPdfRequest(row.Version);
        request.UseSchemaLocation = row.UseSchemaLocation;
        request.SchemaLocation = QString::fromLatin1(row.SchemaLocation);
        request.SchemeIndex = row.SchemeIndex;
        request.InstallationFlavour = row.Flavour;
        const LodgementXmlResult result =
            DocumentOfHouse([&](TSAP_V98_Dwelling& d) { d.Country = row.Country; }, request);
        const auto tree = Read(result);
        // The next line dereferences the tree. A failure here ends the whole test, so the rows
        // after it do not run.
        ASSERT_TRUE(tree);
        const XmlElement& root = tree->documentElement();
        EXPECT_EQ(root.qualifiedName(), QStringLiteral("ConditionReportCreateRequest_1"));
        EXPECT_EQ(root.namespaceUri(), QString::fromLatin1(row.Namespace));
        EXPECT_EQ(root.attribute(QString::fromLatin1(row.LocationAttribute)),
                  QString::fromLatin1(row.Location));
        // Declarations are gathered as prefix=namespace and only looked up below, so neither their
        // order nor further ones, such as the schema instance prefix, matter.
        QStringList declared;
        for (const XmlNamespaceDeclaration& ns : root.namespaceDeclarations())
            declared << ns.Prefix + u'=' + ns.NamespaceUri;
        EXPECT_TRUE(declared.contains(QStringLiteral("SAP=DCLG-SAP05")))
            << declared.join(u' ').toStdString();
        EXPECT_TRUE(declared.contains(QStringLiteral("CS=DCLG-HIP/CommonStructures")));
        EXPECT_TRUE(declared.contains(QStringLiteral("HIP=DCLG-HIP")));
        // The whole list is compared, so an extra part or a changed order fails as well as a
        // missing one.
        EXPECT_EQ(ChildNames(&root), (QStringList{"Identification", "Configuration", "Content"}));
        EXPECT_EQ(ChildNames(At(tree.get(), {u"Content"})), (QStringList{"SAP-EPC-Data", "PDF"}));
        const QString countryCode = TextAt(
            tree.get(), {u"Content", u"SAP-EPC-Data", u"SAP:Report-Header", u"SAP:Country-Code"});
        // England and Wales share one code. Scotland has its own here although its root is the
        // same as England's.
        EXPECT_EQ(countryCode, row.Country == Countries::id_Scotland         ? "SCT"
                               : row.Country == Countries::id_NortherIreland ? "NIR"
                                                                             : "EAW");
        // The version is put before ".0", so 14 gives LIG-14.0 and 15 gives LIG-15.0.
        EXPECT_EQ(TextAt(tree.get(),
                         {u"Content", u"SAP-EPC-Data", u"SAP:SAP05-Data", u"SAP:Schema-Version"}),
                  QStringLiteral("LIG-%1.0").arg(row.Version));
    }
}

TEST(Schema14Frame, RequestWrapperOnOneLineWithTheUniversalTimeStamp) {
    // 10:30 in British summer time is 09:30 universal time.
    const auto house = MakeHeatedTwoStoreyHouse();
    PrepareForLodgement(*house);
    // Set after PrepareForLodgement, which sets the clock itself. A summer moment in London is
    // used because local and universal time differ by an hour then; in winter a missing conversion
    // would go unseen.
    TestClock().set(QDateTime(QDate(2009, 7, 15), QTime(10, 30), QTimeZone("Europe/London")));
    const LodgementXmlResult result = GenerateXML14(*house, BlankPdfRequest());
    const auto tree = Read(result);
    // Besides the hour, this fixes the form: one decimal of the second and a closing Z.
    EXPECT_EQ(TextAt(tree.get(), {u"Identification", u"CS:TransactionDetails", u"CS:Timestamp"}),
              QStringLiteral("2009-07-15T09:30:00.0Z"));
    EXPECT_EQ(ChildNames(At(tree.get(), {u"Identification"})),
              (QStringList{"CS:ServiceName", "CS:Operation", "CS:TransactionDetails",
                           "CS:TermsAndConditions"}));
    EXPECT_EQ(
        TextAt(tree.get(), {u"Identification", u"CS:TransactionDetails", u"CS:OriginatingID"}),
        QStringLiteral("Calvix"));
    EXPECT_EQ(ChildNames(At(tree.get(), {u"Configuration"})),
              (QStringList{"CS:StopOnFirstError", "CS:ReasonForChange"}));
    // No line break anywhere in the document.
    EXPECT_FALSE(result.Document.contains('\n'));
    EXPECT_FALSE(result.Document.contains('\r'));
    // The conversion by itself, on a time whose parts have one digit: month 2, hour 9, minute 5
    // and second 7 are each padded to two digits.
    EXPECT_EQ(XMLDateTimeUtc(QDateTime(QDate(2013, 2, 27), QTime(9, 5, 7), QTimeZone::utc())),
              QStringLiteral("2013-02-27T09:05:07.0Z"));
}

// Writing is not read-only towards the dwelling: when the reference is written as zeros, the
// dwelling's own EPCReferenceNumber becomes zeros too. The test compares both with the same
// expected value.
TEST(Schema14Frame, ZeroReferenceIsWrittenAndKept) {
    struct Row {
        const char* Name;
        Schema14Request Request;
        const char* Rrn;
    };
    // All rows start from a house that carries kRrn. It stays for the lodgement and for the export
    // whose third argument is true; the export with false and the spreadsheet export, which has no
    // such argument, give zeros.
    const Row rows[] = {
        {"lodgement", Schema14Request::ForLodgement(), kRrn},
        {"export with the RRN", Schema14Request::ForXmlExport(false, false, true), kRrn},
        {"export without the RRN", Schema14Request::ForXmlExport(false, false, false),
         "0000-0000-0000-0000-0000"},
        {"export to the spreadsheet", Schema14Request::ForSpreadsheetExport(false, false),
         "0000-0000-0000-0000-0000"},
    };
    for (const Row& row : rows) {
        // A fresh house for each row matters here, since a row that writes zeros also leaves them
        // on its house.
        SCOPED_TRACE(row.Name);
        // The lodgement asks for printed PDFs.
        gEpc.PdfPrinter = std::make_shared<FakePrinter>();
        // Built here and not through DocumentOfHouse, because the checks below read the house
        // after the document has been written.
        const auto house = MakeHeatedTwoStoreyHouse();
        PrepareForLodgement(*house);
        const LodgementXmlResult result = GenerateXML14(*house, row.Request);
        const auto tree = Read(result);
        EXPECT_EQ(
            TextAt(tree.get(), {u"Content", u"SAP-EPC-Data", u"SAP:Report-Header", u"SAP:RRN"}),
            QString::fromLatin1(row.Rrn));
        EXPECT_EQ(house->EPCReferenceNumber, QString::fromLatin1(row.Rrn));
        // The record the certificate pages print is the one written.
        EXPECT_EQ(house->StaticEPCRecord.BaseSAPValue, house->DynamicEPCRecord.BaseSAPValue);
        // Without this, the comparison before it would also hold for two records that were never
        // filled.
        EXPECT_GT(house->StaticEPCRecord.BaseSAPValue, 0);
    }
}

TEST(Schema14Frame, ValuesTrimmedOnOneLineAndEscaped) {
    const LodgementXmlResult result = DocumentOfHouse([](TSAP_V98_Dwelling& d) {
        // The wall is found by its GUID and not by its place in the collection, so the test does
        // not depend on the order of the house's elements.
        const ElementList& elements = *d.ElementCollection;
        for (int i = 0; i < elements.count(); ++i)
            if (elements.object(i)->GUID == QLatin1String(TwoStoreyHouse::FrontWallGuid))
                elements.object(i)->Description = QStringLiteral("  Front\r\nwall <A> & B  ");
    });
    const auto tree = Read(result);
    const XmlElement* walls =
        At(tree.get(),
           {u"Content", u"SAP-EPC-Data", u"SAP:SAP05-Data", u"SAP:SAP-Property-Details",
            u"SAP:SAP-Building-Parts", u"SAP:SAP-Building-Part", u"SAP:SAP-Exposed-Walls"});
    // Needed before the loop, which starts from this pointer.
    ASSERT_TRUE(walls);
    QStringList descriptions;
    for (const XmlElement* wall = walls->firstChild(); wall; wall = wall->nextSibling())
        descriptions << wall->childText(u"SAP:Description");
    // The line feed left out, the carriage return a blank, the ends trimmed.
    EXPECT_TRUE(descriptions.contains(QStringLiteral("Front wall <A> & B")))
        << descriptions.join(u'|').toStdString();
    // The reader turns the entities back into characters, so the check on the tree cannot show the
    // escaping. This one and the next look at the raw bytes.
    EXPECT_TRUE(result.Document.contains("<SAP:Description>Front wall &lt;A&gt; &amp; B</"));
    // The blank at the start shows that the wall's Name holds other text before its description,
    // and that the description is trimmed before the two are joined and not just at the ends of
    // the whole.
    EXPECT_TRUE(result.Document.contains(" Front wall &lt;A&gt; &amp; B</SAP:Name>"));
}

// ---- The EPC data ----

TEST(Schema14EpcData, HeaderAndAssessmentOfTheHouse) {
    // The house is kept in this test because the energy figures are compared with the record that
    // the writing leaves on it.
    const auto house = MakeHeatedTwoStoreyHouse();
    PrepareForLodgement(*house);
    const auto tree = Read(GenerateXML14(*house, BlankPdfRequest()));
    const XmlElement* data = At(tree.get(), {u"Content", u"SAP-EPC-Data"});
    ASSERT_TRUE(data);
    // The sequence is part of the check here and in the lists below, since the register schemas
    // fix the order of the children.
    EXPECT_EQ(ChildNames(data),
              (QStringList{"SAP:SAP-Version", "SAP:BEDF-Revision-Number",
                           "SAP:Calculation-Software-Name", "SAP:Calculation-Software-Version",
                           "SAP:Report-Header", "SAP:Energy-Assessment", "SAP:SAP05-Data",
                           "SAP:PDF", "SAP:ExternalDefinitions-Revision-Number"}));
    EXPECT_EQ(data->childText(u"SAP:SAP-Version"), QStringLiteral("9.81"));
    EXPECT_EQ(data->childText(u"SAP:BEDF-Revision-Number"), QStringLiteral("251"));
    const XmlElement* header = data->firstChild(u"SAP:Report-Header");
    EXPECT_EQ(ChildNames(header),
              (QStringList{"SAP:RRN", "SAP:Inspection-Date", "SAP:Report-Type",
                           "SAP:Completion-Date", "SAP:Registration-Date", "SAP:Status",
                           "SAP:Language-Code", "SAP:Restricted-Access", "SAP:Transaction-Type",
                           "SAP:Seller-Commission-Report", "SAP:Property-Type",
                           "SAP:Home-Inspector", "SAP:Property", "SAP:Region-Code",
                           "SAP:Country-Code", "SAP:Related-Party-Disclosure"}));
    EXPECT_EQ(header->childText(u"SAP:Inspection-Date"), QStringLiteral("2008-11-03"));
    EXPECT_EQ(header->childText(u"SAP:Completion-Date"), QStringLiteral("2009-01-14"));
    EXPECT_EQ(header->childText(u"SAP:Registration-Date"), QStringLiteral("2009-01-15"));
    EXPECT_EQ(header->childText(u"SAP:Transaction-Type"), QStringLiteral("6"));
    // Every address line is there, a blank one empty.
    const XmlElement* address = header->firstChild(u"SAP:Property")->firstChild(u"SAP:Address");
    EXPECT_EQ(ChildNames(address),
              (QStringList{"SAP:Address-Line-1", "SAP:Address-Line-2", "SAP:Address-Line-3",
                           "SAP:Post-Town", "SAP:Postcode"}));
    // The list of names above has shown that the line is there; this shows that its text is empty.
    EXPECT_EQ(address->childText(u"SAP:Address-Line-2"), QString());
    EXPECT_EQ(address->childText(u"SAP:Postcode"), QStringLiteral("TE1 1ST"));
    // The number comes from the prepared string "1|No related party|...", cut at the first bar.
    EXPECT_EQ(header->firstChild(u"SAP:Related-Party-Disclosure")
                  ->childText(u"SAP:Related-Party-Disclosure-Number"),
              QStringLiteral("1"));

    // Read after GenerateXML14, which has filled it by then.
    const EPCRecord& r = house->StaticEPCRecord;
    const XmlElement* assessment = data->firstChild(u"SAP:Energy-Assessment");
    const XmlElement* summary = assessment->firstChild(u"SAP:Property-Summary");
    const XmlElement* walls = summary->firstChild(u"SAP:Walls");
    EXPECT_EQ(walls->childText(u"SAP:Description"),
              QStringLiteral("Average thermal transmittance 0.28 W/m²K"));
    EXPECT_EQ(walls->childText(u"SAP:Energy-Efficiency-Rating"), QStringLiteral("5"))
        << "Very Good";
    EXPECT_EQ(summary->childCount(), 15);
    const XmlElement* use = assessment->firstChild(u"SAP:Energy-Use");
    // The record keeps the unrounded rating and the document the whole number, so the expected
    // text goes through the rounding.
    EXPECT_EQ(use->childText(u"SAP:Energy-Rating-Current"),
              QString::number(RoundNonNegative(r.BaseSAPValue)));
    // The first nine children are compared by name and order. What follows them is left open here.
    EXPECT_EQ(ChildNames(use).mid(0, 9),
              (QStringList{"SAP:Energy-Rating-Current", "SAP:Energy-Rating-Potential",
                           "SAP:Environmental-Impact-Current", "SAP:Environmental-Impact-Potential",
                           "SAP:Energy-Consumption-Current", "SAP:Energy-Consumption-Potential",
                           "SAP:CO2-Emissions-Current", "SAP:CO2-Emissions-Current-Per-Floor-Area",
                           "SAP:CO2-Emissions-Potential"}));
}

TEST(Schema14EpcData, ImprovementsInOrderWithTheirCategories) {
    // A worksheet of a few lines on which every measure is worth its points: SAP 50, then 5 for
    // low-energy lighting, 4 for solar water heating, 3 for photovoltaics and 2 for the turbine.
    const EpcRecalcV98 worksheet = [](TSAP_V98_Dwelling& d, EpcRunV98) {
        // The rating depends on the dwelling's fields alone, so it rises only when a measure has
        // really been applied to the dwelling. Low-energy lighting counts when its fraction
        // reaches 1; the other three count as soon as their area, peak power or number is above
        // zero. As the points add up independently, each step's rating shows which measures are in
        // place.
        const double sap = 50 + (d.LowEnergyLightingFraction >= 1 ? 5 : 0) +
                           (d.SolarPannelArea > 0 ? 4 : 0) + (d.PhotovoltaicsPeakkW > 0 ? 3 : 0) +
                           (d.WindTurbines_NumberOfTurbines > 0 ? 2 : 0);
        Sap2005DwellingResultsAccess::SetResults(d, sap, 20);
        // The environmental impact is held five below the rating, so the two columns of an
        // improvement can be told apart and both follow from one expected number.
        Sap2005DwellingResultsAccess::SetEIValue(d, sap - 5);
        // The running costs are the same on each run, whatever measures are applied. The test
        // therefore looks for the presence of Typical-Saving and says nothing about its amount.
        d.AnnualHeatingCost = 400;
        d.AnnualLightingCost = 60;
        d.AnnualHotwaterCost = 120;
    };
    const auto house = MakeHeatedTwoStoreyHouse();
    PrepareForLodgement(*house);
    // The third argument takes the place of the full calculation, so the ratings are the round
    // numbers of the worksheet and not those of the real house.
    const auto tree = Read(GenerateXML14(*house, BlankPdfRequest(), worksheet));
    const XmlElement* improvements =
        At(tree.get(),
           {u"Content", u"SAP-EPC-Data", u"SAP:Energy-Assessment", u"SAP:Suggested-Improvements"});
    ASSERT_TRUE(improvements);
    struct Expected {
        const char* Category;
        const char* Type;
        const char* Number;
        int Sap;
    };
    // The ratings are cumulative, each measure on top of those before it: 50 + 5 = 55 for
    // lighting, 55 + 4 = 59 for solar water heating, 59 + 3 = 62 for photovoltaics and 62 + 2 = 64
    // for the turbine. A changed order of the measures would change the sums in between.
    const Expected expected[] = {
        {"1", "E", "35", 55}, {"3", "N", "19", 59}, {"3", "U", "34", 62}, {"2", "V", "44", 64}};
    const XmlElement* improvement = improvements->firstChild(u"SAP:Improvement");
    int sequence = 1;
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.Number);
        // With fewer improvements than expected the pointer is null here, and the test ends before
        // it is used.
        ASSERT_TRUE(improvement);
        EXPECT_EQ(ChildNames(improvement),
                  (QStringList{"SAP:Sequence", "SAP:Improvement-Category", "SAP:Improvement-Type",
                               "SAP:Typical-Saving", "SAP:Energy-Performance-Rating",
                               "SAP:Environmental-Impact-Rating", "SAP:Improvement-Details"}));
        // The numbering starts at 1 and has no gaps. It belongs to the list and is separate from
        // the Improvement-Number, which names the measure.
        EXPECT_EQ(improvement->childText(u"SAP:Sequence"), QString::number(sequence++));
        EXPECT_EQ(improvement->childText(u"SAP:Improvement-Category"), e.Category);
        EXPECT_EQ(improvement->childText(u"SAP:Improvement-Type"), e.Type);
        EXPECT_EQ(improvement->firstChild(u"SAP:Improvement-Details")
                      ->childText(u"SAP:Improvement-Number"),
                  e.Number);
        EXPECT_EQ(improvement->childText(u"SAP:Energy-Performance-Rating"), QString::number(e.Sap));
        EXPECT_EQ(improvement->childText(u"SAP:Environmental-Impact-Rating"),
                  QString::number(e.Sap - 5));
        improvement = improvement->nextSibling(u"SAP:Improvement");
    }
    // After the four expected ones nothing may be left, which catches an improvement too many.
    EXPECT_FALSE(improvement);
}

// A refusal gives an empty document and a reason in Error, never a partial document. Read is not
// used here because it would count the refusal as a failure.
TEST(Schema14EpcData, NoDocumentWithoutARating) {
    const LodgementXmlResult result = DocumentOfHouse([](TSAP_V98_Dwelling& d) {
        d.VentType = BuildingVentilationsV98::id_V98UndefinedBuildingVentilation;
    });
    EXPECT_TRUE(result.Document.isEmpty());
    EXPECT_EQ(result.Error,
              QStringLiteral("The dwelling has no SAP rating: ventilation type not given"));
}

// ---- The embedded PDFs ----

TEST(Schema14Pdfs, BlankOrPrintedAndNeverAnythingElse) {
    const QByteArray blank = BlankPdfBase64();
    // If the blank file were missing, the expected text would be empty and an empty PDF element
    // would pass as correct.
    ASSERT_FALSE(blank.isEmpty());
    // A row sets up the printer and the two flags of the request. An empty Error marks a row that
    // must give a document, and only then are the two Base64 fields compared.
    struct Row {
        const char* Name;
        bool Printer;
        bool Fails;
        // Replaces what the fake writes for the certificate when the row has a printer. The input
        // data keeps the default of FakePrinter.
        const char* CertificateBytes;
        bool EpcPdf;
        bool InputPdf;
        // The Base64 of the certificate and input-data PDFs, or the error.
        QByteArray Certificate;
        QByteArray InputData;
        const char* Error;
    };
    const QByteArray certificate = QByteArray("%PDF-1.4 certificate").toBase64();
    const QByteArray inputData = QByteArray("%PDF-1.4 input data").toBase64();
    // The first row needs no printer, since nothing is to be printed. The fourth asks for a
    // certificate and has none. In the last two the print itself reports success, so only a look
    // at the bytes can reject them: one file is empty and one holds other content. Each message
    // names the PDF that failed.
    const Row rows[] = {
        {"both blank", false, false, "%PDF-1.4 certificate", false, false, blank, blank, ""},
        {"both printed", true, false, "%PDF-1.4 certificate", true, true, certificate, inputData,
         ""},
        {"the certificate printed", true, false, "%PDF-1.4 certificate", true, false, certificate,
         blank, ""},
        {"no printing",
         false,
         false,
         "",
         true,
         false,
         {},
         {},
         "The certificate PDF could not be made: no PDF printing is available."},
        {"the printer fails",
         true,
         true,
         "",
         false,
         true,
         {},
         {},
         "The input data PDF could not be made."},
        {"the printer writes nothing",
         true,
         false,
         "",
         true,
         true,
         {},
         {},
         "The certificate PDF is empty or not a PDF"},
        {"the printer writes no PDF",
         true,
         false,
         "<html/>",
         true,
         true,
         {},
         {},
         "The certificate PDF is empty or not a PDF"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        std::shared_ptr<FakePrinter> printer;
        if (row.Printer) {
            printer = std::make_shared<FakePrinter>();
            printer->Fails = row.Fails;
            // The assignment copies up to the terminating zero, so an empty string makes the fake
            // write a file of no bytes.
            printer->Certificate = row.CertificateBytes;
        }
        // Assigned for rows without a printer too. The null pointer then removes the printer that
        // an earlier row left in the global. The local pointer keeps the fake readable after the
        // document is made.
        gEpc.PdfPrinter = printer;
        Schema14Request request = BlankPdfRequest();
        request.IncludeEPCPdf = row.EpcPdf;
        request.IncludeInputDataPdf = row.InputPdf;
        const LodgementXmlResult result = DocumentOfHouse({}, request);
        if (*row.Error != '\0') {
            EXPECT_TRUE(result.Document.isEmpty());
            // The start of the message is compared, because the texts for a bad certificate are
            // given without their ending.
            EXPECT_TRUE(result.Error.startsWith(QString::fromUtf8(row.Error)))
                << result.Error.toStdString();
        } else {
            const auto tree = Read(result);
            // The certificate goes in the PDF element directly under Content, and the input data
            // in the one inside SAP-EPC-Data. Base64 is plain ASCII, so the conversion loses
            // nothing.
            EXPECT_EQ(TextAt(tree.get(), {u"Content", u"PDF"}).toLatin1(), row.Certificate);
            EXPECT_EQ(TextAt(tree.get(), {u"Content", u"SAP-EPC-Data", u"SAP:PDF"}).toLatin1(),
                      row.InputData);
        }
        // The printer was given unique ".PDF" files in the temporary folder, removed after.
        for (const QString& file : printer ? printer->Files : QStringList()) {
            // The loop runs for failing rows as well, so it also proves that the temporary file is
            // removed when the print fails or its bytes are rejected.
            EXPECT_TRUE(file.startsWith(QDir::tempPath())) << file.toStdString();
            EXPECT_TRUE(file.endsWith(QStringLiteral(".PDF"))) << file.toStdString();
            EXPECT_FALSE(QFile::exists(file)) << file.toStdString();
        }
        // Two names exist only when both PDFs were sent to the printer, so the size is tested
        // before indexing.
        if (printer && printer->Files.size() == 2) {
            EXPECT_NE(printer->Files[0], printer->Files[1]);
        }
    }
}

TEST(Schema14Pdfs, MissingBlankPdfGivesNoDocument) {
    // An existing folder without the blank PDF. It deletes itself at the end of the test.
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    const QByteArray previous = qgetenv("CALVIX_DATA_DIR");
    // The variable belongs to the whole process. Nothing between here and the restoring may leave
    // the test early, which is why no assertion stands in between and the result is checked
    // afterwards.
    qputenv("CALVIX_DATA_DIR", empty.path().toLocal8Bit());
    const LodgementXmlResult result = DocumentOfHouse();
    // qgetenv gives an empty array both for an unset variable and for one set to nothing, so
    // either is restored as unset.
    if (previous.isEmpty())
        qunsetenv("CALVIX_DATA_DIR");
    else
        qputenv("CALVIX_DATA_DIR", previous);
    EXPECT_TRUE(result.Document.isEmpty());
    // The message holds the full path, which also shows that the folder from the variable was the
    // one searched.
    EXPECT_EQ(
        result.Error,
        QStringLiteral("The blank PDF could not be read (%1/BlankPDF.PDF).").arg(empty.path()));
}

TEST(Schema14Pdfs, ShippedBlankPdfIsOnePage) {
    QFile file(BlankPdfPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF-1."));
    EXPECT_TRUE(bytes.trimmed().endsWith("%%EOF"));
    // The blank after "Page" is needed: without it the search would also count the "/Type /Pages"
    // node of the page tree.
    EXPECT_EQ(bytes.count("/Type /Page "), 1);
    // The cross-reference table counts bytes: each object is where it says.
    const int xref = bytes.indexOf("xref\n");
    // The word "startxref" contains "xref" too, but it follows the table, and the first match is
    // taken. A file without the table gives -1 and fails here.
    ASSERT_GT(xref, 0);
    // A reader finds the table through this number, so it must be the exact byte offset. Changed
    // line endings or an edit by hand would shift it.
    EXPECT_TRUE(bytes.contains("startxref\n" + QByteArray::number(xref) + "\n"));
    for (int object = 1; object <= 4; ++object) {
        const int at = bytes.indexOf(QByteArray::number(object) + " 0 obj");
        // A table entry is the offset padded to ten digits, then the generation and "n": an object
        // at byte 15 gives "0000000015 00000 n". An object that is not found has the offset -1,
        // whose padded form matches no entry, so the check fails as it should.
        EXPECT_TRUE(bytes.contains(QByteArray::number(at).rightJustified(10, '0') + " 00000 n"))
            << object;
    }
}

// ---- The SAP 2005 data ----

namespace {

// An exposed floor of the given area and U-value on the house's elements.
void AddExposedFloor(TSAP_V98_Dwelling& d, double Area, double Uvalue, const char* Guid) {
    // The constructor takes the U-value before the area, the reverse of this function's own
    // parameters. Both are plain numbers, so the compiler would not notice a swap.
    auto floor = std::make_unique<TElement>(
        ElementTypes::id_ExposedFloor, Uvalue, Area, 0, 0, QStringLiteral("Over garage"), 0,
        QString(), 0, 0, -1, true, false, QString(), 0, 0, 1, QString::fromLatin1(Guid), QString());
    // Copied out first, because the floor is handed over in the same call that needs the key. The
    // GUID is the key, so the two floors of a case carry different ones.
    const QString key = floor->GUID;
    d.ElementCollection->add(key, std::move(floor));
}

// The expected code is taken from the fuel table, so the test fixes which column of the table is
// written and not the number itself.
QString Fuel2005(V98FuelIDs Fuel) {
    return QString::number(FuelRecordByFuelID(Fuel).XMLHeatingFuelTypeCode);
}

// The texts of the elements of Name under Parent, in order.
QStringList TextsOf(const XmlElement* Parent, QStringView Name) {
    // A null parent gives an empty list, so a caller can compare sizes without a test of its own.
    QStringList texts;
    for (const XmlElement* e = Parent ? Parent->firstChild(Name) : nullptr; e;
         e = e->nextSibling(Name))
        texts << e->text();
    return texts;
}

// The counterpart of At for a walk that starts at an element already found. A null start is
// accepted, and a missing step gives null.
const XmlElement* Below(const XmlElement* Element, std::initializer_list<QStringView> Path) {
    for (QStringView name : Path) {
        if (Element == nullptr)
            return nullptr;
        Element = Element->firstChild(name);
    }
    return Element;
}

} // namespace

TEST(Schema14SapData, FuelsCommunityFloorsBridgesAndVentilation) {
    using F = V98FuelIDs;
    // A row builds its own house, changes it after the preparation and checks the property details
    // of its document. Changes may be left empty; Check may take the details as present, since the
    // loop asserts that before calling it.
    struct Row {
        const char* Name;
        std::function<std::unique_ptr<TSAP_V98_Dwelling>()> Make;
        Change Changes;
        std::function<void(const XmlElement& Details)> Check;
    };
    const auto heatedHouse = [] { return MakeHeatedTwoStoreyHouse(); };
    // The plain scheme that the community rows start from: on its own it gives heating code 301,
    // and the rows below turn that into 302, 304 and 305 by changing a field or two.
    const auto communityHouse = [] {
        return MakeCommunityHeatedTwoStoreyHouse(CommunityScheme::BoilersOnly);
    };
    const Row rows[] = {
        {"a wood-pellet boiler writes the SAP 2005 fuel code", heatedHouse,
         [](TSAP_V98_Dwelling& d) {
             d.PrimeFuelName = FuelNameByFuelID(F::id_BulkWoodPellets_V98FuelID);
         },
         [](const XmlElement& details) {
             const XmlElement* heating = details.firstChild(u"SAP:SAP-Heating");
             EXPECT_EQ(heating->childText(u"SAP:Main-Fuel-Type"),
                       Fuel2005(F::id_BulkWoodPellets_V98FuelID));
             EXPECT_EQ(heating->childText(u"SAP:Is-Main-Heating-HETAS-Approved"), "false");
         }},
        {"community boilers on mains gas: code 1 of SAP 2005, not 51",
         communityHouse,
         {},
         [](const XmlElement& details) {
             const XmlElement* heating = details.firstChild(u"SAP:SAP-Heating");
             EXPECT_EQ(heating->childText(u"SAP:Main-Heating-Code"), "301");
             // A community scheme has no main fuel of the dwelling's own. What describes the
             // scheme goes in the SAP-Community-Heating-System element instead.
             EXPECT_FALSE(heating->firstChild(u"SAP:Main-Fuel-Type"));
             EXPECT_FALSE(heating->firstChild(u"SAP:Thermal-Store"));
             const XmlElement* system = Below(heating, {u"SAP:SAP-Community-Heating-Systems",
                                                        u"SAP:SAP-Community-Heating-System"});
             ASSERT_TRUE(system);
             EXPECT_EQ(system->childText(u"SAP:Community-Heating-Use"), "3");
             EXPECT_EQ(system->childText(u"SAP:Community-Heating-CHP-Fraction"), "0.000");
             EXPECT_EQ(system->childText(u"SAP:Community-Heating-Distribution-Type"), "1");
         }},
        {"a community heat pump on an electricity tariff", communityHouse,
         [](TSAP_V98_Dwelling& d) {
             // Two fuels play different parts here: the first names the heat pump as the source of
             // the heat and leads to code 304, the second is the electricity tariff it runs on.
             d.CHPFuelName = FuelNameByFuelID(F::id_HeatFromHeatPump_V98FuelID);
             d.PrimeFuelName = FuelNameByFuelID(F::id_7HourTarriffOffPeak_V98FuelID);
             d.CommunityHeatingsBoilerEfficiency = 320;
         },
         [](const XmlElement& details) {
             const XmlElement* heating = details.firstChild(u"SAP:SAP-Heating");
             EXPECT_EQ(heating->childText(u"SAP:Main-Heating-Code"), "304");
             const XmlElement* system = Below(heating, {u"SAP:SAP-Community-Heating-Systems",
                                                        u"SAP:SAP-Community-Heating-System"});
             ASSERT_TRUE(system);
             EXPECT_EQ(system->childText(u"SAP:Community-Heat-Pump-Seasonal-Performance-Factor"),
                       "320.000");
             EXPECT_EQ(system->childText(u"SAP:Community-Heating-Heat-Pump-Fuel-Type"), "39");
             // The heat pump's fuel has an element of its own, checked just before, and no boiler
             // fuel stands beside it.
             EXPECT_FALSE(system->firstChild(u"SAP:Community-Heating-Boilers1-Fuel-Type"));
         }},
        {"two upper storeys over exposed floors", heatedHouse,
         [](TSAP_V98_Dwelling& d) {
             // Index 6 of the two arrays is the storey written with number 2: its 40 and 2.3 come
             // back in the third row as 40.00 and 2.30. The house has two storeys already, so this
             // makes a third.
             d.zFloorAreaV98[6] = 40;
             d.zRoomHeightV98[6] = 2.3;
             AddExposedFloor(d, 10, 0.2, "{00000000-0000-0000-0000-0000000000f1}");
             AddExposedFloor(d, 5, 0.5, "{00000000-0000-0000-0000-0000000000f2}");
         },
         [](const XmlElement& details) {
             const XmlElement* floors =
                 Below(&details, {u"SAP:SAP-Building-Parts", u"SAP:SAP-Building-Part",
                                  u"SAP:SAP-Floor-Dimensions"});
             ASSERT_TRUE(floors);
             // Each storey becomes one line of six values: storey, floor type, total area, height,
             // heat-loss area and U-value. One comparison then covers the number of storeys, their
             // order and the form of the decimals.
             QStringList rows;
             for (const XmlElement* f = floors->firstChild(); f; f = f->nextSibling())
                 rows << QStringList{f->childText(u"SAP:Storey"),
                                     f->childText(u"SAP:Floor-Type"),
                                     f->childText(u"SAP:Total-Floor-Area"),
                                     f->childText(u"SAP:Storey-Height"),
                                     f->childText(u"SAP:Heat-Loss-Area"),
                                     f->childText(u"SAP:U-Value")}
                             .join(u' ');
             // The ground floor, then the whole 15 m2 of exposed floor on the first storey and
             // none on the second, both at (10 x 0.2 + 5 x 0.5) / 15 = 0.30.
             EXPECT_EQ(rows, (QStringList{"0 2 45.00 2.50 45.00 0.22", "1 3 45.00 2.40 15.00 0.30",
                                          "2 3 40.00 2.30 0.00 0.30"}));
         }},
        {"junction 3 with its psi value", heatedHouse,
         [](TSAP_V98_Dwelling& d) {
             // The index is the junction's number, so both arrays have to be filled at 3, and the
             // document writes that 3 as the Thermal-Bridge-Type.
             d.LinearThermalTransmittance[3] = 0.08;
             d.TheralBridegLength[3] = 10;
             d.UserSpecifiedHtb = true;
             // Agrees with the junction given above: 10 of length times a psi value of 0.08 is
             // 0.8.
             d.UserSpecifiedHtbValue = 0.8;
         },
         [](const XmlElement& details) {
             const XmlElement* bridges =
                 Below(&details, {u"SAP:SAP-Building-Parts", u"SAP:SAP-Building-Part",
                                  u"SAP:SAP-Thermal-Bridges"});
             ASSERT_TRUE(bridges);
             EXPECT_EQ(bridges->childText(u"SAP:Thermal-Bridge-Code"), "5");
             // Just the junction given here is written; the other places of the arrays do not
             // become bridges.
             EXPECT_EQ(TextsOf(bridges, u"SAP:SAP-Thermal-Bridge").size(), 1);
             const XmlElement* bridge = bridges->firstChild(u"SAP:SAP-Thermal-Bridge");
             EXPECT_EQ(ChildNames(bridge),
                       (QStringList{"SAP:Thermal-Bridge-Type", "SAP:Length", "SAP:Psi-Value"}));
             EXPECT_EQ(bridge->childText(u"SAP:Thermal-Bridge-Type"), "3");
             EXPECT_EQ(bridge->childText(u"SAP:Length"), "10.000");
             EXPECT_EQ(bridge->childText(u"SAP:Psi-Value"), "0.080");
         }},
        {"positive input ventilation from outside", heatedHouse,
         [](TSAP_V98_Dwelling& d) {
             d.VentType = BuildingVentilationsV98::id_PositiveInputFromOutside;
             d.SourceOfMechVentParams = 1;
         },
         [](const XmlElement& details) {
             const XmlElement* ventilation = details.firstChild(u"SAP:SAP-Ventilation");
             ASSERT_TRUE(ventilation);
             EXPECT_EQ(ventilation->childText(u"SAP:Ventilation-Type"), "4");
             // Nothing may follow the type for this kind of ventilation, so an element with
             // details of the system would fail here.
             EXPECT_EQ(ChildNames(ventilation).last(), "SAP:Ventilation-Type");
         }},
        // The choices the register's codes settle.
        {"fan coil units have no emitter code; a flue type past room-sealed is unknown",
         heatedHouse,
         [](TSAP_V98_Dwelling& d) {
             d.WetHeatingEmitter = WetHeatingEmitters::id_FanCoilUnitsHeatEmmiters;
             d.zFlueTypeV98 = static_cast<FlueTypesV98>(3);
         },
         [](const XmlElement& details) {
             const XmlElement* heating = details.firstChild(u"SAP:SAP-Heating");
             // Neither emitter element may appear: where the codes have no match, the element is
             // left out and no substitute code is written. The flue type takes the other way and
             // gets a code for unknown.
             EXPECT_FALSE(heating->firstChild(u"SAP:Heat-Emitter-Type"));
             EXPECT_FALSE(heating->firstChild(u"SAP:Underfloor-Heat-Emitter-Type"));
             EXPECT_EQ(heating->childText(u"SAP:Main-Heating-Flue-Type"), "5");
         }},
        {"underfloor heating in screed", heatedHouse,
         [](TSAP_V98_Dwelling& d) { d.WetHeatingEmitter = WetHeatingEmitters::id_WetUnderScreed; },
         [](const XmlElement& details) {
             // Underfloor heating fills both elements, the general one and the one that tells how
             // the pipes are laid. The case of fan coil units has neither.
             const XmlElement* heating = details.firstChild(u"SAP:SAP-Heating");
             EXPECT_EQ(heating->childText(u"SAP:Heat-Emitter-Type"), "2");
             EXPECT_EQ(heating->childText(u"SAP:Underfloor-Heat-Emitter-Type"), "2");
         }},
        {"a combination boiler with an undefined keep-hot is one without", heatedHouse,
         [](TSAP_V98_Dwelling& d) {
             // The combination boiler's code depends on several fields together: where the
             // efficiency comes from, the hot water source, the boiler type and its keep-hot
             // facility. All of them are set so that the case does not lean on the defaults of the
             // house.
             d.SourceOfBoilerEff = SourceOfBoilerEffs::id_SourceOfBoilerEffsSEDBUK;
             d.HotWaterSource = HotWaterSources::id_HotWaterCombiBoiler;
             d.CombiBoilerType = CombiBoilerTypes::id_CombiBoilerTypeInstantCombi;
             d.SEDBUKKeepHot = SEDBUKKeepHots::id_KeepHotUndefined;
         },
         [](const XmlElement& details) {
             EXPECT_EQ(details.firstChild(u"SAP:SAP-Heating")->childText(u"SAP:Combi-Boiler-Type"),
                       "1");
         }},
        {"a timed keep-hot of an undefined fuel is by the main fuel", heatedHouse,
         [](TSAP_V98_Dwelling& d) {
             d.SourceOfBoilerEff = SourceOfBoilerEffs::id_SourceOfBoilerEffsSEDBUK;
             d.HotWaterSource = HotWaterSources::id_HotWaterCombiBoiler;
             d.CombiBoilerType = CombiBoilerTypes::id_CombiBoilerTypeInstantCombi;
             d.SEDBUKKeepHot = SEDBUKKeepHots::id_KeepHotTimed;
             // The keep-hot facility is there but its fuel is not given, so the code has to come
             // from the house's main fuel. The case before it has no keep-hot at all and ends at 1
             // instead of 6.
             d.SEDBUKKeepHotFuel = SEDBUKKeepHotFuels::id_KeepFuleUndefined;
         },
         [](const XmlElement& details) {
             EXPECT_EQ(details.firstChild(u"SAP:SAP-Heating")->childText(u"SAP:Combi-Boiler-Type"),
                       "6");
         }},
        {"community boilers on LPG with CHP heat", communityHouse,
         [](TSAP_V98_Dwelling& d) {
             d.CHPFuelName = FuelNameByFuelID(F::id_HeatFromBoilersLPG_V98FuelID);
             // Half of the heat from CHP is what turns code 301 of the plain scheme into 302,
             // although the fuel named above is that of boilers.
             d.FractionHeatFromCHP = 0.5;
         },
         [](const XmlElement& details) {
             EXPECT_EQ(details.firstChild(u"SAP:SAP-Heating")->childText(u"SAP:Main-Heating-Code"),
                       "302");
         }},
        {"a geothermal community scheme", communityHouse,
         [](TSAP_V98_Dwelling& d) { d.Geothermal = true; },
         [](const XmlElement& details) {
             // The flag alone changes the code: the fuels of the plain community house are left as
             // they were.
             const XmlElement* heating = details.firstChild(u"SAP:SAP-Heating");
             EXPECT_EQ(heating->childText(u"SAP:Main-Heating-Code"), "305");
             const XmlElement* system = Below(heating, {u"SAP:SAP-Community-Heating-Systems",
                                                        u"SAP:SAP-Community-Heating-System"});
             ASSERT_TRUE(system);
             EXPECT_TRUE(system->firstChild(u"SAP:Community-Heating-Geothermal-Heat-Fraction"));
         }},
        {"the house's own ventilation and openings",
         heatedHouse,
         {},
         [](const XmlElement& details) {
             const XmlElement* ventilation = details.firstChild(u"SAP:SAP-Ventilation");
             // The full list for a house without mechanical ventilation. The air permeability is
             // there together with the pressure test.
             EXPECT_EQ(ChildNames(ventilation),
                       (QStringList{"SAP:Open-Fireplaces-Count", "SAP:Open-Flues-Count",
                                    "SAP:Fans-Vents-Count", "SAP:Flueless-Gas-Fires-Count",
                                    "SAP:Pressure-Test", "SAP:Air-Permeability",
                                    "SAP:Sheltered-Sides-Count", "SAP:Ventilation-Type"}));
             EXPECT_EQ(ventilation->childText(u"SAP:Open-Fireplaces-Count"), "1");
             EXPECT_EQ(ventilation->childText(u"SAP:Pressure-Test"), "2");
             EXPECT_EQ(ventilation->childText(u"SAP:Air-Permeability"), "7.00");
             const XmlElement* openings =
                 Below(&details,
                       {u"SAP:SAP-Building-Parts", u"SAP:SAP-Building-Part", u"SAP:SAP-Openings"});
             // A missing element counts as zero, so the comparison reports it instead of crashing.
             EXPECT_EQ(openings ? openings->childCount() : 0, TwoStoreyHouse::OpeningCount);
             const XmlElement* types = details.firstChild(u"SAP:SAP-Opening-Types");
             // There are as many types as openings: alike openings do not share one.
             EXPECT_EQ(types ? types->childCount() : 0, TwoStoreyHouse::OpeningCount);
             // Every opening names its type.
             EXPECT_EQ(TextsOf(openings, u"SAP:SAP-Opening").size(), TwoStoreyHouse::OpeningCount);
             // An opening finds its type by name, and as each has its own type, that name is the
             // opening's own.
             for (const XmlElement* o = openings->firstChild(); o; o = o->nextSibling())
                 EXPECT_EQ(o->childText(u"SAP:Type"), o->childText(u"SAP:Name"));
             const XmlElement* walls =
                 Below(&details, {u"SAP:SAP-Building-Parts", u"SAP:SAP-Building-Part",
                                  u"SAP:SAP-Exposed-Walls"});
             EXPECT_EQ(walls ? walls->childCount() : 0, 3) << "front, back and side";
             EXPECT_EQ(details.firstChild(u"SAP:SAP-Heating")->childText(u"SAP:Has-PFGHRD"),
                       "false");
         }},
    };
    // The steps follow DocumentOfHouse, with the house built by the row: make, prepare, change,
    // write. Changes made before the preparation could be overwritten by it.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        const auto house = row.Make();
        PrepareForLodgement(*house);
        if (row.Changes)
            row.Changes(*house);
        const auto tree = Read(GenerateXML14(*house, BlankPdfRequest()));
        const XmlElement* details = PropertyDetails(tree.get());
        ASSERT_TRUE(details);
        row.Check(*details);
    }
}

// ---- Validation against the register schemas ----

namespace {

// The register's own record of an assessor, which its schemas ask for in place of the name
// alone that the document writes (the program holds no certification date, status or scheme
// addresses to write).
constexpr const char* kRegisterHomeInspector =
    "<SAP:Home-Inspector><SAP:Name><SAP:Prefix>Mr</SAP:Prefix><SAP:First-Name>Ann</SAP:First-Name>"
    "<SAP:Surname>Assessor</SAP:Surname><SAP:Suffix>BSc</SAP:Suffix></SAP:Name>"
    "<SAP:Certification-Date>2007-11-23</SAP:Certification-Date><SAP:Status>Registered</SAP:Status>"
    "<SAP:Certification-Scheme><SAP:Scheme-Name>Scheme</SAP:Scheme-Name><SAP:Complaints-Address>"
    "<SAP:Address-Line-1>1 Street</SAP:Address-Line-1><SAP:Post-Town>Town</SAP:Post-Town>"
    "<SAP:Postcode>TE1 1ST</SAP:Postcode></SAP:Complaints-Address><SAP:Contact-Address>"
    "<SAP:Address-Line-1>1 Street</SAP:Address-Line-1><SAP:Post-Town>Town</SAP:Post-Town>"
    "<SAP:Postcode>TE1 1ST</SAP:Postcode></SAP:Contact-Address><SAP:Web-Site></SAP:Web-Site>"
    "<SAP:E-Mail>a@b.c</SAP:E-Mail><SAP:Registered-Name></SAP:Registered-Name>"
    "<SAP:Fax>111222333</SAP:Fax><SAP:Telephone>111222333</SAP:Telephone>"
    "</SAP:Certification-Scheme><SAP:Identification-Number>"
    "<SAP:Certificate-Number>SPEC000000</SAP:Certificate-Number></SAP:Identification-Number>"
    "<SAP:Inspector-Report-Types><SAP:Report-Type>3</SAP:Report-Type></SAP:Inspector-Report-Types>"
    "</SAP:Home-Inspector>";

// Document with its "Home-Inspector" replaced by the register's record.
QByteArray WithRegisterHomeInspector(const QByteArray& Document) {
    // A document without the element, or without its end, is returned unchanged, and the
    // validation then reports what it finds.
    const qsizetype begin = Document.indexOf("<SAP:Home-Inspector>");
    const QByteArray end = "</SAP:Home-Inspector>";
    // The search starts at the opening tag, so the end found is that of the same element.
    const qsizetype close = Document.indexOf(end, begin);
    if (begin < 0 || close < 0)
        return Document;
    QByteArray copy = Document;
    // The length runs to the end of the closing tag, which has 21 bytes. With the opening tag at
    // 100 and the closing one at 180, it is 180 + 21 - 100 = 101 bytes, both tags included.
    return copy.replace(begin, close + end.size() - begin, kRegisterHomeInspector);
}

// Success when Document lodges as SchemaName once the register's assessor record stands in for
// its "Home-Inspector", and, as written, fails on nothing but that element's missing children.
testing::AssertionResult LodgesWithTheRegisterAssessor(const QByteArray& Document,
                                                       const QString& SchemaName) {
    // The first pass proves that the rest of the document is valid once the assessor is complete.
    // Its own message is passed on, since it names the error.
    const testing::AssertionResult lodges =
        LodgesAs(WithRegisterHomeInspector(Document), SchemaName);
    if (!lodges)
        return lodges;
    // The second pass takes the document as written. It catches what the replacement would hide:
    // an error in a child inside the written element is reported under the child's name and fails
    // here.
    const QList<XsdError> errors =
        SchemaErrors(ValidateAgainstXsd(Document, EntryXsdOf(SchemaName)));
    for (const XsdError& error : errors)
        if (error.Element != QStringLiteral("Home-Inspector"))
            return testing::AssertionFailure()
                   << error.Element.toStdString() << ": " << error.Message.toStdString();
    return testing::AssertionSuccess();
}

} // namespace

TEST(Schema14Validation, EveryCountryLodgesAgainstItsRegisterSchemas) {
    // Leaves the test as skipped, with the reason shown, when the validation cannot run. The test
    // of the variants does the same.
    if (const QString reason = XsdSkipReason(); !reason.isEmpty())
        GTEST_SKIP() << reason.toStdString();
    struct Row {
        Countries Country;
        int Version;
        QStringList Schemas;
    };
    const QStringList englandWales{"SAP-Schema-14.0", "SAP-Schema-14.1", "SAP-Schema-14.2"};
    // One document has to satisfy each of its row's schemas, not just the newest. Scotland and
    // Jersey are held against the same schemas as England and Wales; Northern Ireland has its own,
    // and at 15 a single one.
    const Row rows[] = {
        {Countries::id_England, 14, englandWales},
        {Countries::id_Wales, 14, englandWales},
        {Countries::id_Scotland, 14, englandWales},
        {Countries::id_Jersey, 14, englandWales},
        {Countries::id_NortherIreland,
         14,
         {"SAP-Schema-NI-14.0", "SAP-Schema-NI-14.1", "SAP-Schema-NI-14.2"}},
        {Countries::id_NortherIreland, 15, {"SAP-Schema-NI-15.0"}},
    };
    for (const Row& row : rows) {
        const LodgementXmlResult result = DocumentOfHouse(
            [&](TSAP_V98_Dwelling& d) { d.Country = row.Country; }, BlankPdfRequest(row.Version));
        // An empty document would fail against each schema in turn, so the row is given up here
        // with the writer's own message.
        ASSERT_TRUE(result.ok()) << result.Error.toStdString();
        for (const QString& schema : row.Schemas) {
            SCOPED_TRACE(schema.toStdString() + " country " +
                         std::to_string(static_cast<int>(row.Country)));
            // An expectation and not an assertion, so that one run shows all the schemas that
            // reject the document.
            EXPECT_TRUE(LodgesWithTheRegisterAssessor(result.Document, schema));
        }
    }
}

TEST(Schema14Validation, CommunityAndMechanicalVariantsLodge) {
    if (const QString reason = XsdSkipReason(); !reason.isEmpty())
        GTEST_SKIP() << reason.toStdString();
    // These variants reach parts of the document that the gas-heated house of the country test
    // does not: community schemes with CHP, a second boiler or waste heat, hot water from CHP, and
    // ventilation with heat recovery.
    const std::function<std::unique_ptr<TSAP_V98_Dwelling>()> variants[] = {
        [] { return MakeCommunityHeatedTwoStoreyHouse(CommunityScheme::ChpAndBoilers); },
        [] { return MakeCommunityHeatedTwoStoreyHouse(CommunityScheme::WithSecondBoiler); },
        [] { return MakeCommunityHeatedTwoStoreyHouse(CommunityScheme::WasteHeatAndBoilers); },
        [] { return MakeTwoStoreyHouseWithHotWaterFromChp(); },
        [] {
            auto house = MakeHeatedTwoStoreyHouse();
            // The system's data are given by hand: the model name, 1.2 for the fan power and 85
            // for the efficiency, so that the elements that describe the system have something to
            // write.
            house->VentType = BuildingVentilationsV98::id_V98BalancedMechWithRecover;
            house->SourceOfMechVentParams = 1;
            house->UserDefinedMechVentBrandModel = QStringLiteral("Maker MVHR 1");
            house->MechVentUserDefinedSPF = 1.2;
            house->MechVentUserDefinedEfficiency = 85;
            return house;
        },
    };
    // The variants have no names, so a failure is traced by its number, counted from 0 in the
    // order of the array.
    int n = 0;
    for (const auto& make : variants) {
        SCOPED_TRACE(n++);
        const auto house = make();
        // The preparation sets project fields and leaves heating and ventilation alone, so it may
        // follow the changes made inside the last variant.
        PrepareForLodgement(*house);
        const LodgementXmlResult result = GenerateXML14(*house, BlankPdfRequest());
        ASSERT_TRUE(result.ok()) << result.Error.toStdString();
        EXPECT_TRUE(
            LodgesWithTheRegisterAssessor(result.Document, QStringLiteral("SAP-Schema-14.2")));
    }
}
