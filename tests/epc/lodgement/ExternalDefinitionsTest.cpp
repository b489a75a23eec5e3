/*
 * These tests drive the loading of disclosure rows and recommendation texts from a definitions XML
 * file, with the web client replaced by an in-memory or a local-file one. Each load takes its
 * address and client from gEpc and puts its results into GlobalProject(), except the revision,
 * which goes back into gEpc. Both objects are shared state, so a test sets the address and client
 * before it loads, and loops that load repeatedly reset the project first. The remaining tests
 * check how the address is built, how a title or text is looked up by country and language, and
 * what the local-file client refuses.
 */
#include "epc/lodgement/ExternalDefinitions.h"

#include "epc/EpcSettings.h"
#include "epc/lodgement/DocumentFetch.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "tests/support/ScriptedUserInteraction.h"

#include <QDirIterator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// CALVIX_SHARED_DATA has to expand to a plain string literal, because it is joined to the path at
// compile time. The tests that read from this folder skip themselves when the data is not there.
const QString kSchemas = QStringLiteral(CALVIX_SHARED_DATA "/epc-schemas/api/schemas/xml");
// The https scheme matters here: the loaders ask the client for nothing when the address has
// another scheme.
const QString kSite = QStringLiteral("https://maker.example");

// A site that serves given bytes (or fails) and counts what it is asked.
class FakeSite final : public DocumentFetch {
public:
    // A non-empty Error makes each fetch fail; left out, each fetch succeeds with Bytes, even if
    // those are empty.
    explicit FakeSite(QByteArray Bytes, QString Error = {})
        : m_bytes(std::move(Bytes)), m_error(std::move(Error)) {}
    // The address is recorded before the outcome is decided, so failed fetches are counted too.
    FetchResult fetch(const QString& Address) override {
        Addresses << Address;
        // On an error the bytes are withheld, so a failed result never carries content that a
        // loader could parse by mistake.
        return {m_error.isEmpty() ? m_bytes : QByteArray(), m_error};
    }
    QStringList Addresses;

private:
    QByteArray m_bytes;
    QString m_error;
};

// Sets both the address and the client, since a load needs the two together. The caller shares
// ownership of the site and can still read its Addresses after gEpc.Fetch has been replaced or
// reset. Each call makes a new site, so the count starts again at zero.
std::shared_ptr<FakeSite> Serve(const QByteArray& Bytes, const QString& Error = {}) {
    auto site = std::make_shared<FakeSite>(Bytes, Error);
    gEpc.MakerWebSiteAddress = kSite;
    gEpc.Fetch = site;
    return site;
}

// The rows are held as the keys of the project's container, each as code, English and Welsh text
// joined by bars, for example "2|Second|Ail".
QStringList DisclosureRows() {
    return GlobalProject().XMLRelatedPartyDisclosureStrings.keys();
}

// A definitions document of the file's layout with the given children of the document element.
QByteArray Definitions(const QByteArray& Children) {
    // Only the document element carries the EPC prefix; the children stand without one. Children
    // are inserted unescaped, so callers must pass finished markup.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<EPC:ExternalDefinitions xmlns:EPC=\"EPC\">\n" +
           Children + "\n</EPC:ExternalDefinitions>\n";
}

// Language 1 is English and 2 is Welsh. Disclosure("2", "Second", "Ail") is expected to load as
// the row "2|Second|Ail".
QByteArray Disclosure(const char* Code, const char* English, const char* Welsh) {
    return QByteArray("<Related-Party-Disclosure><Disclosure-Code>") + Code +
           "</Disclosure-Code><Disclosure-Text language=\"1\">" + English +
           "</Disclosure-Text><Disclosure-Text language=\"2\">" + Welsh +
           "</Disclosure-Text></Related-Party-Disclosure>";
}

// The summary is there as a decoy: a reader that took it for the heading would show "unused" in a
// title. Texts keep the order the caller gives them, which the edge cases depend on.
QByteArray Recommendation(const char* Number, const QByteArray& Texts) {
    return QByteArray("<Recommendation><Improvement-Number>") + Number +
           "</Improvement-Number><Improvement-Summary language=\"1\">unused</Improvement-Summary>" +
           Texts + "</Recommendation>";
}

// Name is used for both the opening and the closing tag, so it must be a bare element name without
// attributes.
QByteArray Text(const char* Name, const char* Language, const char* Value) {
    return QByteArray("<") + Name + " language=\"" + Language + "\">" + Value + "</" + Name + ">";
}

// The code selects which set of project fields the recommendations fill: EAW the English and Welsh
// ones, NIR and SCT those with the same suffix.
QByteArray Country(const char* Code, const QByteArray& Recommendations) {
    return QByteArray("<Country><Country-Code>") + Code + "</Country-Code>" + Recommendations +
           "</Country>";
}

} // namespace

TEST(ExternalDefinitions, AddressIsTheMakersSiteWithTheDownloadsPath) {
    // This has to run before the loop sets an address. Without a site the result is empty, not a
    // bare downloads path.
    EXPECT_EQ(ExternalDefinitionsAddress(), QString());
    // The three spellings must give one address: a closing slash is not doubled and surrounding
    // spaces are dropped.
    for (const char* base :
         {"https://maker.example", "https://maker.example/", " https://maker.example "}) {
        gEpc.MakerWebSiteAddress = QString::fromLatin1(base);
        EXPECT_EQ(ExternalDefinitionsAddress(),
                  QStringLiteral("https://maker.example/downloads/ExternalDefinitions.xml"))
            << base;
    }
}

// The register's own file, read through the fetch interface from the staged copy.
TEST(ExternalDefinitions, ReadsTheRegistersDefinitionsFile) {
    const QString file = kSchemas + QStringLiteral("/SAP-Schema-17.1/SAP/ExternalDefinitions.xml");
    if (!QFile::exists(file))
        GTEST_SKIP() << "no staged EPC schemas";
    // An https address is needed even though the bytes come from a local file, because the loader
    // checks it before it asks the client.
    gEpc.MakerWebSiteAddress = kSite;
    gEpc.Fetch = std::make_shared<LocalFileFetch>(file);

    LoadXMLRelatedPartyDisclosure();
    const TUvalueAndSAPProject& project = GlobalProject();
    EXPECT_TRUE(project.zLoadXMLRelatedPartyDisclosureXMLLoaded);
    // The revision is already set by the disclosure load; the recommendations have not been read
    // at this point.
    EXPECT_EQ(gEpc.ExternalDefinitionsRevision, QStringLiteral("4.8"));
    const QStringList rows = DisclosureRows();
    ASSERT_EQ(rows.size(), 7);
    EXPECT_EQ(rows[0], QStringLiteral("1|No related party|Dim parti perthnasol"));
    // The file's wording, which differs from the built-in row.
    EXPECT_EQ(rows[1], QStringLiteral("2|Relative of homeowner or of occupier of the property|"
                                      "Perthynas i berchennog y cartref neu ddeiliad yr eiddo"));
    // Index 0 must begin with "1|" and index 6 with "7|", so the codes run in order without a gap.
    // The bar in the prefix keeps a code such as 10 from passing as 1.
    for (int i = 0; i < rows.size(); ++i)
        EXPECT_TRUE(rows[i].startsWith(QString::number(i + 1) + u'|')) << rows[i].toStdString();
    EXPECT_TRUE(project.EPCRecommendationsXMLDoc.isEmpty());

    // The two loads keep separate loaded flags, so this one still does its work after the
    // disclosures are in.
    LoadEPCRecommendationsXML();
    EXPECT_TRUE(project.zEPCRecommendationsxmlLoaded);
    EXPECT_EQ(project.Rec35TitleEng, QStringLiteral("Low energy lighting"));
    EXPECT_EQ(project.Rec35TitleWelsh, QStringLiteral("Goleuo ynni isel"));
    EXPECT_EQ(project.Rec19TextWelsh, QStringLiteral("Gwresogi dŵr solar"));
    EXPECT_EQ(project.Rec34TitleWelsh, QStringLiteral("Paneli solar ffotofoltäig"));
    EXPECT_EQ(project.Rec44TitleEng, QStringLiteral("Wind turbine"));
    EXPECT_EQ(project.Rec34TitleSCT, QStringLiteral("Solar photovoltaic (PV) panels"));
    EXPECT_TRUE(project.Rec19TextSCT.startsWith(QStringLiteral("A solar water heating panel")));
    EXPECT_TRUE(project.Rec19TextNIR.contains(QStringLiteral("The Solar Trade Association")));
    // The lookup functions are checked on top of the fields, so a number or country wired to the
    // wrong field shows up as an empty result. These four numbers are the ones with fields of
    // their own in the tests.
    for (const int number : {19, 34, 35, 44}) {
        for (const Countries country :
             {Countries::id_England, Countries::id_NortherIreland, Countries::id_Scotland}) {
            EXPECT_FALSE(EPCRecommendationTitle(country, number, false).isEmpty()) << number;
            EXPECT_FALSE(EPCRecommendationText(country, number, false).isEmpty()) << number;
        }
        // Welsh is asked for under Wales only, since Scotland and Northern Ireland have a single
        // text whatever the language.
        EXPECT_FALSE(EPCRecommendationTitle(Countries::id_Wales, number, true).isEmpty());
        EXPECT_FALSE(EPCRecommendationText(Countries::id_Wales, number, true).isEmpty());
    }
}

// Every definitions file of the staged register folders reads, with the revision it ships.
TEST(ExternalDefinitions, ReadsEveryStagedDefinitionsFile) {
    if (!QDir(kSchemas).exists())
        GTEST_SKIP() << "no staged EPC schemas";
    // Keyed by the top folder below kSchemas. The revisions are compared as text, not as numbers,
    // because some have a letter, as in "2.1a".
    const QMap<QString, QString> revisions = {
        {"SAP-Schema-14.2", "2.1a"},    {"SAP-Schema-15.0", "3.0"},
        {"SAP-Schema-16.0", "3.0"},     {"SAP-Schema-16.1", "4.6"},
        {"SAP-Schema-16.2", "4.6"},     {"SAP-Schema-16.3", "4.7"},
        {"SAP-Schema-17.0", "4.6"},     {"SAP-Schema-17.1", "4.8"},
        {"SAP-Schema-NI-14.2", "2.1a"}, {"SAP-Schema-NI-15.0", "3.0"},
        {"SAP-Schema-NI-16.0", "3.0"},  {"SAP-Schema-NI-16.1", "4.3"},
        {"SAP-Schema-NI-17.0", "4.5"},  {"SAP-Schema-NI-17.1", "4.6"},
        {"SAP-Schema-NI-17.2", "4.7"},  {"SAP-Schema-NI-17.3", "4.7"},
        {"SAP-Schema-NI-17.4", "4.8"},  {"SAP-Schema-S-16.1", "6.0"},
        {"SAP-Schema-S-17.0", "6.0"},   {"RdSAP-Schema-17.0", "5.0"},
        {"RdSAP-Schema-17.1", "5.1"},
    };
    int files = 0;
    // The search goes into subfolders because the files lie below the schema folder, for example
    // in SAP-Schema-17.1/SAP.
    QDirIterator it(kSchemas, {QStringLiteral("ExternalDefinitions.xml")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        // The first part of the relative path is the key into revisions:
        // "SAP-Schema-17.1/SAP/ExternalDefinitions.xml" gives "SAP-Schema-17.1".
        const QString folder = QDir(kSchemas).relativeFilePath(file).section(u'/', 0, 0);
        SCOPED_TRACE(folder.toStdString());
        // Without the reset, the loaded flag left by the previous file would make the disclosure
        // load return without fetching this one.
        ResetGlobalProject();
        // The revision lives in gEpc and so outlasts the project reset. Several folders ship the
        // same revision, such as 3.0 for 15.0 and 16.0, so a leftover value could hide a file that
        // was not read.
        gEpc.ExternalDefinitionsRevision.clear();
        gEpc.MakerWebSiteAddress = kSite;
        gEpc.Fetch = std::make_shared<LocalFileFetch>(file);
        LoadXMLRelatedPartyDisclosure();
        LoadEPCRecommendationsXML();
        const TUvalueAndSAPProject& project = GlobalProject();
        EXPECT_TRUE(project.zLoadXMLRelatedPartyDisclosureXMLLoaded);
        EXPECT_TRUE(project.zEPCRecommendationsxmlLoaded);
        // A folder that is not in the table yields an empty expected value, so a newly staged
        // schema fails here until its revision is added.
        EXPECT_EQ(gEpc.ExternalDefinitionsRevision, revisions.value(folder));
        EXPECT_EQ(project.XMLRelatedPartyDisclosureStrings.count(), 7);
        EXPECT_FALSE(project.Rec35TitleEng.isEmpty());
        EXPECT_FALSE(project.Rec35TitleWelsh.isEmpty());
        EXPECT_FALSE(project.Rec44TextSCT.isEmpty());
        EXPECT_FALSE(project.Rec19TitleNIR.isEmpty());
        ++files;
    }
    // The count catches a listed folder without a definitions file, which the loop alone would
    // pass over in silence.
    EXPECT_EQ(files, revisions.size());
}

TEST(ExternalDefinitions, RecommendationEdgeCases) {
    Serve(Definitions(
        // England and Wales: 35 with its Welsh heading first; 19 given twice, the later wins.
        Country("EAW",
                Recommendation("35", Text("Improvement-Heading", "2", "Goleuo") +
                                         Text("Improvement-Heading", "1", "Lighting") +
                                         Text("Improvement-Description", "1", "Lighting text") +
                                         Text("Improvement-Description", "2", "Testun goleuo")) +
                    Recommendation("19", Text("Improvement-Heading", "1", "Solar old")) +
                    Recommendation("19", Text("Improvement-Heading", "1", "Solar") +
                                             Text("Improvement-Heading", "2", "Solar cy"))) +
        // Two for Northern Ireland, the first without 19; its Welsh text is not kept.
        Country("NIR", Recommendation("35", Text("Improvement-Heading", "1", "NI lighting"))) +
        Country("NIR", Recommendation("19", Text("Improvement-Heading", "1", "NI solar") +
                                                Text("Improvement-Heading", "2", "NI cy") +
                                                Text("Improvement-Description", "1", "NI text"))) +
        // Scotland reads only the first heading: a second English one is not looked at.
        Country("SCT", Recommendation("44", Text("Improvement-Heading", "1", "Wind") +
                                                Text("Improvement-Heading", "1", "Other")))));
    TUvalueAndSAPProject& project = GlobalProject();
    // Seeds a field that the document has no recommendation for, to show that a successful load
    // clears old texts before it fills in new ones.
    project.Rec34TitleEng = QStringLiteral("left from before");
    LoadEPCRecommendationsXML();
    // The document has neither a revision nor disclosures, so the recommendations load must not
    // depend on them.
    ASSERT_TRUE(project.zEPCRecommendationsxmlLoaded);
    // The Welsh heading comes first in the document, so a correct result here means the language
    // attribute decides and not the position.
    EXPECT_EQ(project.Rec35TitleEng, QStringLiteral("Lighting"));
    EXPECT_EQ(project.Rec35TitleWelsh, QStringLiteral("Goleuo"));
    EXPECT_EQ(project.Rec35TextEng, QStringLiteral("Lighting text"));
    EXPECT_EQ(project.Rec35TextWelsh, QStringLiteral("Testun goleuo"));
    // "Solar old" came from the earlier of the two recommendations numbered 19 and must have been
    // overwritten.
    EXPECT_EQ(project.Rec19TitleEng, QStringLiteral("Solar"));
    EXPECT_EQ(project.Rec19TitleWelsh, QStringLiteral("Solar cy"));
    EXPECT_EQ(project.Rec34TitleEng, QString()); // cleared: the file has no 34
    // Recommendations 35 and 19 come from two separate NIR blocks, so the blocks add up and the
    // second does not wipe what the first filled in.
    EXPECT_EQ(project.Rec35TitleNIR, QStringLiteral("NI lighting"));
    EXPECT_EQ(project.Rec19TitleNIR, QStringLiteral("NI solar"));
    EXPECT_EQ(project.Rec19TextNIR, QStringLiteral("NI text"));
    // Inside one recommendation the first heading is kept, unlike the repeated recommendation 19,
    // where the later one replaces the earlier.
    EXPECT_EQ(project.Rec44TitleSCT, QStringLiteral("Wind"));
    // Recommendation 35 is given for EAW and NIR but not for SCT. The field stays empty and does
    // not borrow another country's text.
    EXPECT_EQ(project.Rec35TitleSCT, QString());
}

TEST(ExternalDefinitions, TitleAndTextByCountryAndLanguage) {
    // The fields are filled by hand and nothing is loaded, so the lookups must work from the
    // project's fields alone.
    TUvalueAndSAPProject& project = GlobalProject();
    project.Rec34TitleEng = QStringLiteral("en");
    project.Rec34TitleWelsh = QStringLiteral("cy");
    project.Rec34TitleNIR = QStringLiteral("ni");
    project.Rec34TitleSCT = QStringLiteral("sct");
    project.Rec34TextEng = QStringLiteral("en text");
    project.Rec34TextWelsh = QStringLiteral("cy text");
    project.Rec34TextNIR = QStringLiteral("ni text");
    project.Rec34TextSCT = QStringLiteral("sct text");
    struct Case {
        Countries country;
        bool welsh;
        const char* title;
    };
    // England, Wales, Southern Ireland and Jersey draw on the English and Welsh fields. Scotland
    // and Northern Ireland have one text each, so asking for Welsh there changes nothing. An
    // undefined country gives an empty string.
    const Case cases[] = {
        {Countries::id_England, false, "en"},        {Countries::id_England, true, "cy"},
        {Countries::id_Wales, false, "en"},          {Countries::id_Wales, true, "cy"},
        {Countries::id_SoutherIreland, true, "cy"},  {Countries::id_Jersey, false, "en"},
        {Countries::id_Scotland, true, "sct"},       {Countries::id_NortherIreland, true, "ni"},
        {Countries::id_UndefinedCountry, false, ""},
    };
    for (const Case& c : cases) {
        const QString title = QString::fromLatin1(c.title);
        EXPECT_EQ(EPCRecommendationTitle(c.country, 34, c.welsh), title) << c.title;
        // Each text is its title plus " text", so "cy" pairs with "cy text" and a lookup that
        // mixed up title and text would fail. The empty title is handled apart, or the expected
        // value would be " text".
        EXPECT_EQ(EPCRecommendationText(c.country, 34, c.welsh),
                  title.isEmpty() ? QString() : title + QStringLiteral(" text"))
            << c.title;
    }
    // Numbers without fields, here 33 and 45, give an empty string for a valid country too.
    EXPECT_EQ(EPCRecommendationTitle(Countries::id_England, 33, false), QString());
    EXPECT_EQ(EPCRecommendationText(Countries::id_Scotland, 45, false), QString());
}

// Whatever fails, the list is exactly the built-in rows, the revision is that of the last file
// read in full, and the next call tries again.
TEST(ExternalDefinitions, AFailedReadGivesTheBuiltInRowsAndIsRetried) {
    const QByteArray good =
        Definitions("<Revision-Number>4.8</Revision-Number>" +
                    Disclosure("1", "No related party", "Dim") + Disclosure("2", "Second", "Ail"));
    // A file whose revision reads but whose second disclosure lacks its Welsh text.
    const QByteArray brokenDisclosure =
        Definitions("<Revision-Number>9.9</Revision-Number>" + Disclosure("1", "One", "Un") +
                    "<Related-Party-Disclosure><Disclosure-Code>2</Disclosure-Code>"
                    "<Disclosure-Text language=\"1\">Two</Disclosure-Text>"
                    "</Related-Party-Disclosure>");
    struct Case {
        const char* name;
        QByteArray bytes;
        QString fetchError;
    };
    // Three of the four documents hold a 9.9 that a reader could pick up before it fails, the last
    // one through an entity. That is why the revision is checked after each failure as well as the
    // rows.
    const Case cases[] = {
        {"no connection", {}, QStringLiteral("Host not found")},
        {"malformed XML", "<EPC:ExternalDefinitions><Revision-Number>9.9</Revision-Number>", {}},
        {"a disclosure without its Welsh text", brokenDisclosure, {}},
        {"a document type declaration",
         "<!DOCTYPE x [<!ENTITY e \"9.9\">]>" +
             Definitions("<Revision-Number>&e;</Revision-Number>"),
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetGlobalProject();
        // The value differs from both 9.9 and 4.8, so a write by a failed load cannot go
        // unnoticed.
        gEpc.ExternalDefinitionsRevision = QStringLiteral("earlier");
        Serve(c.bytes, c.fetchError);
        LoadXMLRelatedPartyDisclosure();
        // The flag has to stay false after a failure, as a true flag makes later calls return
        // without fetching.
        EXPECT_FALSE(GlobalProject().zLoadXMLRelatedPartyDisclosureXMLLoaded);
        EXPECT_EQ(DisclosureRows(), BuiltInRelatedPartyDisclosures());
        EXPECT_EQ(gEpc.ExternalDefinitionsRevision, QStringLiteral("earlier"));
        EXPECT_TRUE(GlobalProject().EPCRecommendationsXMLDoc.isEmpty());

        // Again, still failing: the same seven rows, not fourteen.
        LoadXMLRelatedPartyDisclosure();
        EXPECT_EQ(DisclosureRows(), BuiltInRelatedPartyDisclosures());

        // The next call reads the file once it can be read.
        const auto site = Serve(good);
        LoadXMLRelatedPartyDisclosure();
        EXPECT_TRUE(GlobalProject().zLoadXMLRelatedPartyDisclosureXMLLoaded);
        // Only two rows are expected, fewer than the seven built-in ones, which proves that the
        // fallback rows are removed and not merged with the file's.
        EXPECT_EQ(DisclosureRows(), QStringList({"1|No related party|Dim", "2|Second|Ail"}));
        EXPECT_EQ(gEpc.ExternalDefinitionsRevision, QStringLiteral("4.8"));
        // Done: a further call fetches nothing.
        LoadXMLRelatedPartyDisclosure();
        // Two calls were made since this site was installed, and only the first may have reached
        // it.
        EXPECT_EQ(site->Addresses.size(), 1);
    }
}

TEST(ExternalDefinitions, BuiltInRowsCharacterForCharacter) {
    const QStringList& rows = BuiltInRelatedPartyDisclosures();
    ASSERT_EQ(rows.size(), 7);
    // This row has no "of" before "occupier", whereas the 17.1 file does. The difference shows
    // whether a row came from the file or from the built-in list.
    EXPECT_EQ(rows[1], QStringLiteral("2|Relative of homeowner or occupier of the property|"
                                      "Perthynas i berchennog y cartref neu ddeiliad yr eiddo"));
    // The escapes spell out the curly apostrophe and the a with a circumflex, so a straight
    // apostrophe or a plain a in the built-in row fails the comparison.
    EXPECT_EQ(rows[4], QStringLiteral("5|Owner or Director of the organisation dealing with the "
                                      "property transaction|Perchennog neu Gyfarwyddwr y corff "
                                      "sy\u2019n delio \u00e2\u2019r trafodyn eiddo"));
    EXPECT_EQ(rows[6],
              QStringLiteral("7|Relative of the professional dealing with the property "
                             "transaction|Perthynas i\u2019r person proffesiynol sy\u2019n "
                             "delio \u00e2\u2019r trafodyn eiddo"));
}

TEST(ExternalDefinitions, RecommendationsThatCannotBeReadKeepTheTexts) {
    TUvalueAndSAPProject& project = GlobalProject();
    project.Rec35TitleEng = QStringLiteral("kept");
    // The element is never closed, so the document fails as a whole. Old texts may be cleared only
    // once a document has been read in full, otherwise a failed read would leave the project
    // without any.
    Serve("<not-closed>");
    LoadEPCRecommendationsXML();
    EXPECT_FALSE(project.zEPCRecommendationsxmlLoaded);
    EXPECT_EQ(project.Rec35TitleEng, QStringLiteral("kept"));
}

// Only an https address is fetched; without an address or a web client nothing is asked for.
TEST(ExternalDefinitions, FetchesOnlyAnHttpsAddress) {
    struct Case {
        const char* name;
        const char* base;
        bool withClient;
        bool message;
    };
    // A wrong scheme is reported to the user, while an empty address or an absent client is passed
    // over quietly.
    const Case cases[] = {
        {"http", "http://maker.example", true, true},
        {"file", "file:///etc", true, true},
        {"ftp", "ftp://maker.example", true, true},
        {"no scheme", "maker.example", true, true},
        {"no address", "", true, false},
        {"no web client", "https://maker.example", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetGlobalProject();
        TestUser().clear();
        const auto site = Serve(Definitions("<Revision-Number>4.8</Revision-Number>"));
        // This must follow Serve, which sets the https address and would overwrite the case's own.
        gEpc.MakerWebSiteAddress = QString::fromLatin1(c.base);
        if (!c.withClient)
            gEpc.Fetch.reset();
        LoadXMLRelatedPartyDisclosure();
        LoadEPCRecommendationsXML();
        // The site is still owned here even where gEpc.Fetch was reset, so its list can be read in
        // each case.
        EXPECT_TRUE(site->Addresses.isEmpty());
        EXPECT_EQ(DisclosureRows(), BuiltInRelatedPartyDisclosures());
        EXPECT_TRUE(gEpc.ExternalDefinitionsRevision.isEmpty());
        EXPECT_FALSE(GlobalProject().zEPCRecommendationsxmlLoaded);
        // Each of the two loads reports the bad address once, which makes two messages.
        EXPECT_EQ(TestUser().messages().size(), c.message ? 2u : 0u);
        if (c.message) {
            EXPECT_TRUE(TestUser().messageTexts().first().contains(QLatin1String("only an https "
                                                                                 "address")));
        }
    }
}

TEST(ExternalDefinitions, LocalFileFetchRefusesWhatItCannotServe) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The path comes from the constructor; kSite is passed only because fetch needs an address.
    EXPECT_FALSE(LocalFileFetch(dir.filePath(QStringLiteral("missing.xml"))).fetch(kSite).ok());
    const QString big = dir.filePath(QStringLiteral("big.xml"));
    {
        // The inner scope closes the file before the fetch opens it.
        QFile file(big);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The size is 68,157,440 bytes, one megabyte above the limit of 67,108,864. Resizing sets
        // the length without the test having to write the data.
        ASSERT_TRUE(file.resize(65 * 1024 * 1024));
    }
    const FetchResult result = LocalFileFetch(big).fetch(kSite);
    EXPECT_FALSE(result.ok());
    // An oversized file must be refused whole, not cut off at the limit and handed on.
    EXPECT_TRUE(result.Bytes.isEmpty());
    EXPECT_TRUE(result.Error.contains(QLatin1String("larger than 64 MB")));
}
