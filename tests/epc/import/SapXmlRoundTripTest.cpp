// The program's own SAP-Report read back: the fields the writer puts in the document frame and
// report header come back into a new dwelling as the shared house had them, for every register.

#include "epc/import/SapXmlImport.h"

#include "epc/EpcSettings.h"
#include "epc/lodgement/ExternalDefinitions.h"
#include "epc/xml/SapReportXml.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/SapModelGlobals.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "tests/epc/content/EpcImprovementRunFixture.h"
#include "tests/support/FixedClock.h"

#include <QFile>
#include <QTemporaryDir>

#include <functional>

namespace {

// Passed to the writer for every row, but not among the fields compared afterwards.
const LodgementAssessor kAssessor{QStringLiteral("assessor@example.org"),
                                  QStringLiteral("OSTR900123")};

// One field of the round trip: its name and how to read it off a dwelling.
struct Field {
    const char* Name;
    // The same function is applied to the written and to the read dwelling, and both results are
    // compared as text.
    std::function<QString(const TSAP_V99_Dwelling&)> Of;
};

// Uses the default six significant digits, which is enough for the small whole numbers compared
// here. A longer identifier such as the UPRN is held as text and must not go through this.
QString Number(double Value) {
    return QString::number(Value);
}

// The names serve only as labels in failure messages. The address slots are 0 to 2 for the lines,
// 3 for the town and 5 for the postcode; slot 4 has no entry, so it is not compared. A new field
// needs a value set on the house below, otherwise two defaults may simply match.
const std::vector<Field> kFields{
    {"EPCReferenceNumber", [](const TSAP_V99_Dwelling& d) { return d.EPCReferenceNumber; }},
    {"ApplicationDate",
     [](const TSAP_V99_Dwelling& d) { return d.ApplicationDate.date().toString(Qt::ISODate); }},
    {"EPCLanguage_id", [](const TSAP_V99_Dwelling& d) { return Number(d.EPCLanguage_id); }},
    {"Address-Line-1", [](const TSAP_V99_Dwelling& d) { return d.BuildingProjectStrs[0]; }},
    {"Address-Line-2", [](const TSAP_V99_Dwelling& d) { return d.BuildingProjectStrs[1]; }},
    {"Address-Line-3", [](const TSAP_V99_Dwelling& d) { return d.BuildingProjectStrs[2]; }},
    {"Post-Town", [](const TSAP_V99_Dwelling& d) { return d.BuildingProjectStrs[3]; }},
    {"Postcode", [](const TSAP_V99_Dwelling& d) { return d.BuildingProjectStrs[5]; }},
    {"UPRN", [](const TSAP_V99_Dwelling& d) { return d.UPRN; }},
    {"LocationInCountry", [](const TSAP_V99_Dwelling& d) { return Number(d.LocationInCountry); }},
    {"Country", [](const TSAP_V99_Dwelling& d) { return Number(static_cast<int>(d.Country)); }},
    {"ProjectAssessorCompanyRelatedPartDisclosure",
     [](const TSAP_V99_Dwelling& d) { return d.ProjectAssessorCompanyRelatedPartDisclosure; }},
    {"XMLSAPDataTypeInt", [](const TSAP_V99_Dwelling& d) { return Number(d.XMLSAPDataTypeInt); }},
    {"SAP version", [](const TSAP_V99_Dwelling& d) { return Number(d.getSAPVersion()); }},
};

} // namespace

using SapXmlRoundTrip = EpcImprovementRun;

TEST_F(SapXmlRoundTrip, ReportHeaderOfEveryRegisterComesBack) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The project gets the same list from which the house takes its disclosure text, entry 2,
    // further down.
    for (const QString& row : BuiltInRelatedPartyDisclosures())
        GlobalProject().XMLRelatedPartyDisclosureStrings.add(row);
    gSapModel.PCDBRevision2012 = QStringLiteral("386");
    gEpc.ExternalDefinitionsRevision = QStringLiteral("5");
    // A fixed clock keeps the written documents independent of the day the test runs.
    TestClock().set(QDateTime(QDate(2026, 1, 15), QTime(10, 30)));

    struct Row {
        Countries Country;
        int Version;
        int Language;
    };
    // Incremented before use, so the five rows write report1.xml to report5.xml and no row can
    // read the file of another.
    int file = 0;
    // England appears with two versions, so the version has to come from the document and not from
    // the country. The Wales row is the one with a language other than 0.
    for (const Row& row : {Row{Countries::id_England, 992, 0}, Row{Countries::id_England, 990, 0},
                           Row{Countries::id_Wales, 992, 1}, Row{Countries::id_Scotland, 992, 0},
                           Row{Countries::id_NortherIreland, 992, 0}}) {
        // A new house for each row, so no change made for one row carries over to the next.
        auto house = MakeSemiDetachedHouse2012();
        house->SetSAPVersion(row.Version);
        house->Country = row.Country;
        house->EPCLanguage_id = row.Language;
        house->EPCReferenceNumber = QStringLiteral("1234-5678-9012-3456-7890");
        house->ApplicationDate = QDateTime(QDate(2025, 11, 3), QTime(0, 0));
        house->UPRN = QStringLiteral("1000233369");
        house->XMLSAPDataTypeInt = 2;
        house->LocationInCountry = 14;
        // The first line holds characters that XML must escape, so it only comes back intact if
        // writer and reader agree on the escaping. The empty third line must come back empty and
        // not let the town move up a slot.
        house->BuildingProjectStrs = {QStringLiteral("Smith & Sons <Unit 4>"),
                                      QStringLiteral("Hollowmere"),
                                      QString(),
                                      QStringLiteral("Brackton"),
                                      QString(),
                                      QStringLiteral("HM4 2QT")};
        house->ProjectAssessorCompanyRelatedPartDisclosure = BuiltInRelatedPartyDisclosures()[2];
        // Identifies the row in failure messages, since the assertions run inside a loop.
        const std::string label =
            std::to_string(static_cast<int>(row.Country)) + "/" + std::to_string(row.Version);

        LodgementXmlResult written = GenerateXML17(*house, false, kAssessor);
        ASSERT_TRUE(written.ok()) << written.Error.toStdString();
        // A reference into written, which therefore has to stay alive until the bytes are on disk.
        const QByteArray& document = written.Document;
        const QString path = dir.filePath(QStringLiteral("report%1.xml").arg(++file));
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(document);
        // Closing flushes the buffered bytes before the import opens the same path.
        out.close();

        // A separate dwelling that shares nothing with house directly; the two are linked through
        // the file alone.
        TSAP_V99_Dwelling read(V98SAPTypes::ActualDER_V98SAPTypes);
        // The import reports failure as a text, so an empty result means success, and comparing
        // the text prints the reason when it fails.
        EXPECT_EQ(ImportSAPXMLFile(path, read).toStdString(), "") << label;
        for (const Field& field : kFields)
            EXPECT_EQ(field.Of(read).toStdString(), field.Of(*house).toStdString())
                << label << " " << field.Name;
        // These three are not set on the house in this test; the same values are expected for
        // every country and version.
        EXPECT_EQ(read.getAI(IntValue::XMLReportType), 3) << label;
        EXPECT_EQ(read.getAI(IntValue::XMLTransactionType), 6) << label;
        EXPECT_FALSE(read.getAB(BoolValue::RdSapSellerCommission)) << label;
    }
}
