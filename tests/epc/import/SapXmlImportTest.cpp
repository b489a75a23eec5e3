// The SAP XML import: the document kinds and their namespaces, the version check, the report
// header, the addenda, the property details, the opening types and building parts of full SAP
// and reduced-data files, and every way a file is refused, each leaving the dwelling as it was.

#include "epc/import/SapXmlImport.h"

#include "epc/lodgement/ExternalDefinitions.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/lookups/SapDescriptiveLookups.h"
#include "sapmodel/openings/TGlassElementV98.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "tests/support/ScriptedUserInteraction.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <vector>

namespace {

const QString kFailure = QStringLiteral("Error, Exception : ");

// A schema 17 SAP-Report of a full SAP assessment: every element the import needs, and a
// building part with a roof, a wall, two storeys, a junction and a window.
QString ReadFixture() {
    QFile file(QStringLiteral(CALVIX_TEST_FIXTURES "/sap-xml/full-sap-992.xml"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}
const QString kReport = ReadFixture();

// Text with the first match of Pattern replaced by Replacement (which must match once).
QString Replaced(QString Text, const QString& Pattern, const QString& Replacement) {
    const QRegularExpression expression(Pattern, QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = expression.match(Text);
    EXPECT_TRUE(match.hasMatch()) << Pattern.toStdString();
    if (match.hasMatch())
        Text.replace(match.capturedStart(), match.capturedLength(), Replacement);
    return Text;
}
// The report with the element Name's text (its first occurrence) set to Value.
QString WithText(const QString& Name, const QString& Value, const QString& Document = kReport) {
    return Replaced(Document, QStringLiteral("<%1>[^<]*</%1>").arg(Name),
                    QStringLiteral("<%1>%2</%1>").arg(Name, Value));
}
// The report without the element Name (its first occurrence, with its children).
QString Without(const QString& Name, const QString& Document = kReport) {
    return Replaced(Document, QStringLiteral("<%1>.*?</%1>|<%1/>").arg(Name), QString());
}
// The report with the building parts given.
QString WithParts(const QString& Parts, const QString& Document = kReport) {
    return Replaced(Document, QStringLiteral("<SAP-Building-Parts>(.|\\n)*</SAP-Building-Parts>"),
                    QStringLiteral("<SAP-Building-Parts>%1</SAP-Building-Parts>").arg(Parts));
}

// What the import writes into a dwelling, compared with ==.
struct ImportedFields {
    QString Reference, Uprn, Disclosure, HouseType;
    std::array<QString, 6> Lines;
    int Language = 0, Location = 0, DataType = 0, Elements = 0, Parts = 0;
    Countries Country = Countries::id_England;
    Orientations Faces = Orientations::id_UndefinedOrientation;
    bool Gross = false;
    bool operator==(const ImportedFields&) const = default;

    explicit ImportedFields(const TSAP_V99_Dwelling& d)
        : Reference(d.EPCReferenceNumber), Uprn(d.UPRN),
          Disclosure(d.ProjectAssessorCompanyRelatedPartDisclosure), HouseType(d.HouseType),
          Lines(d.BuildingProjectStrs), Language(d.EPCLanguage_id), Location(d.LocationInCountry),
          DataType(d.XMLSAPDataTypeInt),
          Elements(d.ElementCollection ? d.ElementCollection->count() : 0),
          Parts(d.rdSAPBuildingParts.count()), Country(d.Country), Faces(d.BuildingFaces),
          Gross(d.ElementAreasAreGross) {}
};

// The dwelling's inputs, value store and imported fields equal those of Other.
testing::AssertionResult SameInputs(const TSAP_V99_Dwelling& Dwelling,
                                    const TSAP_V99_Dwelling& Other) {
    if (!(static_cast<const TSAP_V98_DwellingInputs&>(Dwelling) ==
          static_cast<const TSAP_V98_DwellingInputs&>(Other)))
        return testing::AssertionFailure() << "the inputs differ";
    if (!(static_cast<const WorksheetValueStore&>(Dwelling) ==
          static_cast<const WorksheetValueStore&>(Other)))
        return testing::AssertionFailure() << "the value store differs";
    if (!(ImportedFields(Dwelling) == ImportedFields(Other)))
        return testing::AssertionFailure() << "the project fields differ";
    return testing::AssertionSuccess();
}

std::unique_ptr<TSAP_V99_Dwelling> NewDwelling() {
    return std::make_unique<TSAP_V99_Dwelling>(V98SAPTypes::ActualDER_V98SAPTypes);
}

// The glazing of an element.
std::vector<const TGlassElementV98*> OpeningsOf(const TElement& Element) {
    std::vector<const TGlassElementV98*> openings;
    if (Element.GlassCollection) {
        for (int i = 0; i < Element.GlassCollection->count(); ++i)
            openings.push_back(Element.GlassCollection->object(i)->v98());
    }
    return openings;
}

// The elements of a dwelling of that type.
std::vector<const TElement*> ElementsOf(const TSAP_V99_Dwelling& d, ElementTypes Type) {
    std::vector<const TElement*> elements;
    for (int i = 0; i < d.ElementCollection->count(); ++i) {
        if (d.ElementCollection->object(i)->ElementType == Type)
            elements.push_back(d.ElementCollection->object(i));
    }
    return elements;
}

class SapXmlImport : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        // The disclosures as the external definitions would give them, so nothing is fetched.
        for (const QString& row : BuiltInRelatedPartyDisclosures())
            GlobalProject().XMLRelatedPartyDisclosureStrings.add(row);
    }

    // Imports the bytes as a file into Dwelling; the message.
    QString ImportBytes(const QByteArray& Bytes, TSAP_V99_Dwelling& Dwelling) {
        const QString path = m_dir.filePath(QStringLiteral("import%1.xml").arg(++m_files));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Bytes);
        file.close();
        return ImportSAPXMLFile(path, Dwelling);
    }
    QString Import(const QString& Document, TSAP_V99_Dwelling& Dwelling) {
        return ImportBytes(Document.toUtf8(), Dwelling);
    }
    // Imports Document into a new dwelling that must take it without a message.
    std::unique_ptr<TSAP_V99_Dwelling> Imported(const QString& Document) {
        auto d = NewDwelling();
        EXPECT_EQ(Import(Document, *d).toStdString(), "");
        return d;
    }
    // The import of Document fails, with the failure's prefix, and leaves the dwelling as new.
    void ExpectRefused(const QByteArray& Bytes, const std::string& Why) {
        auto d = NewDwelling();
        const QString message = ImportBytes(Bytes, *d);
        EXPECT_TRUE(message.startsWith(kFailure)) << Why << ": " << message.toStdString();
        EXPECT_TRUE(SameInputs(*d, *NewDwelling())) << Why;
    }

    QTemporaryDir m_dir;
    int m_files = 0;
};

} // namespace

TEST_F(SapXmlImport, ReportHeaderAndPropertyDetailsOfASapReport) {
    auto d = Imported(kReport);
    // The report's namespace is not one of the data node's: any namespace matches.
    EXPECT_EQ(d->getSAPVersion(), 992);
    EXPECT_TRUE(d->ElementAreasAreGross);
    EXPECT_EQ(d->EPCReferenceNumber, "1111-2222-3333-4444-5555");
    EXPECT_EQ(d->ApplicationDate.date(), QDate(2025, 11, 3));
    EXPECT_EQ(d->getAI(IntValue::XMLReportType), 3);
    EXPECT_EQ(d->EPCLanguage_id, 1); // code 2 is Welsh
    EXPECT_EQ(d->getAI(IntValue::XMLTransactionType), 6);
    EXPECT_TRUE(d->getAB(BoolValue::RdSapSellerCommission)); // "y" in any case
    const std::array<QString, 6> lines{"1 High Street", "Hollowmere", "",
                                       "Brackton",      "",           "HM4 2QT"};
    EXPECT_EQ(d->BuildingProjectStrs, lines);
    EXPECT_EQ(d->UPRN, "1000233369");
    EXPECT_EQ(d->LocationInCountry, 14);
    EXPECT_EQ(d->Country, Countries::id_England);
    EXPECT_EQ(d->ProjectAssessorCompanyRelatedPartDisclosure,
              "3|Residing at the property|Yn byw yn yr eiddo");
    EXPECT_EQ(d->getAS(StringValue::XMLAddenda), "1|4|");
    EXPECT_EQ(d->XMLSAPDataTypeInt, 2);
    EXPECT_EQ(d->getAI(IntValue::XMLBuiltForm), 2);
    EXPECT_EQ(d->getAI(IntValue::RdSapDoors), 2);
    EXPECT_EQ(d->getAI(IntValue::RdSapInsulatedDoors), -1); // missing: whole reads -1
    EXPECT_DOUBLE_EQ(d->getAR(RealValue::RdSapWindowU), 1.4);
    EXPECT_DOUBLE_EQ(d->PercentDraughtStripped, 75);
    EXPECT_EQ(d->getAI(IntValue::RdSapHabitableRooms), 5);
    EXPECT_FALSE(d->getAB(BoolValue::RdSapSolarWaterHeating));
    EXPECT_EQ(d->getAI(IntValue::DwellingsBelow), 0); // no flat details
    EXPECT_EQ(d->getAS(StringValue::ElectricityTariff), "7-hour tariff (on-peak)");
    EXPECT_DOUBLE_EQ(d->LivingArea, 21.5);
    EXPECT_EQ(d->BuildingFaces, Orientations::id_S);
    EXPECT_TRUE(d->SeparatedConservatoryWithFixedHeater);
    EXPECT_EQ(d->IntSmokelessArea, 2);
    EXPECT_TRUE(d->getAB(BoolValue::LowWaterUse));
    EXPECT_EQ(d->HouseType, DwellingTypeName(0, 2));
    EXPECT_TRUE(d->NeedsRecalc);
    EXPECT_TRUE(TestUser().messages().empty());
}

TEST_F(SapXmlImport, VersionsNamespacesAndDataElements) {
    // A schema 15 request: the data node's namespace is the first of three that holds the
    // version; the SAP data comes from SAP09-Data under "DCLG-SAP09", else from SAP-Data.
    const QString request =
        QStringLiteral(R"(<ConditionReportCreateRequest_1 xmlns="http://www.hcrregister.com">
<Content><SAP-EPC-Data xmlns="%1"><SAP-Version>9.90</SAP-Version>
HEADER<Energy-Assessment/>
<SAP-Data><Data-Type>5</Data-Type>DETAILS</SAP-Data>
<SAP09-Data><Data-Type>4</Data-Type>DETAILS</SAP09-Data>
</SAP-EPC-Data></Content></ConditionReportCreateRequest_1>)");
    QString headerOnly = kReport.mid(kReport.indexOf(QStringLiteral("<Report-Header>")));
    headerOnly.truncate(headerOnly.indexOf(QStringLiteral("</Report-Header>")) + 16);
    const QString details = QStringLiteral(
        "<SAP-Property-Details><SAP-Energy-Source/><SAP-Heating><Main-Heating-Details/>"
        "</SAP-Heating><SAP-Building-Parts/><SAP-Ventilation><PSV-Count>0</PSV-Count>"
        "<Flueless-Gas-Fires-Count>0</Flueless-Gas-Fires-Count><Pressure-Test>1</Pressure-Test>"
        "</SAP-Ventilation></SAP-Property-Details>");
    struct Row {
        const char* Namespace;
        int DataType;
    };
    for (const Row& row : {Row{"DCLG-SAP09", 4}, Row{"DCLG-SAP", 5}, Row{"DCLG-HIP", 5}}) {
        QString document = request.arg(QString::fromLatin1(row.Namespace));
        document.replace(QStringLiteral("HEADER"), headerOnly);
        document.replace(QStringLiteral("DETAILS"), details);
        auto d = Imported(document);
        EXPECT_EQ(d->XMLSAPDataTypeInt, row.DataType) << row.Namespace;
        EXPECT_EQ(d->getSAPVersion(), 990) << row.Namespace;
        EXPECT_EQ(d->EPCReferenceNumber, "1111-2222-3333-4444-5555") << row.Namespace;
    }
    // In a namespace that is none of the three the version is not found.
    {
        QString document = request.arg(QStringLiteral("DCLG-SAP05"));
        document.replace(QStringLiteral("HEADER"), headerOnly);
        document.replace(QStringLiteral("DETAILS"), details);
        ExpectRefused(document.toUtf8(), "DCLG-SAP05");
    }

    // 9.91 and 9.92 are read; any other version only gives the message, and nothing is read.
    EXPECT_EQ(
        Imported(WithText(QStringLiteral("SAP-Version"), QStringLiteral("9.91")))->getSAPVersion(),
        991);
    for (const char* version : {"9.80", "9.9", "9.920", ""}) {
        auto d = NewDwelling();
        d->Country = Countries::id_Scotland;
        auto fresh = NewDwelling();
        fresh->Country = Countries::id_Scotland;
        const QString text = QString::fromLatin1(version);
        EXPECT_EQ(Import(WithText(QStringLiteral("SAP-Version"), text), *d),
                  text + QStringLiteral(" not supported. Only V9.90 && V9.91 Supported"));
        EXPECT_TRUE(SameInputs(*d, *fresh)) << version;
    }
}

TEST_F(SapXmlImport, SapReportOfAnotherSchemaNamesItsDataElement) {
    // A SAP 2009 report of the England and Wales schema holds SAP2012-Data, a SAP 2012 report of
    // the Northern Ireland one SAP09-Data: each is read from the name it has.
    QString sap2009 = WithText(QStringLiteral("SAP-Version"), QStringLiteral("9.90"));
    EXPECT_EQ(Imported(sap2009)->XMLSAPDataTypeInt, 2);
    QString ni = kReport;
    ni.replace(QStringLiteral("SAP2012-Data>"), QStringLiteral("SAP09-Data>"));
    EXPECT_EQ(Imported(ni)->XMLSAPDataTypeInt, 2);
}

TEST_F(SapXmlImport, CountryCodesAddendaDisclosuresAndFlats) {
    struct CountryRow {
        const char* Code;
        Countries Expected;
    };
    for (const CountryRow& row :
         {CountryRow{"WLS", Countries::id_Wales}, CountryRow{"EAW", Countries::id_England},
          CountryRow{"SCT", Countries::id_Scotland},
          CountryRow{"NIR", Countries::id_NortherIreland}, CountryRow{"XYZ", Countries::id_Jersey},
          CountryRow{"", Countries::id_Jersey}}) {
        auto d = NewDwelling();
        d->Country = Countries::id_Jersey;
        EXPECT_EQ(
            Import(WithText(QStringLiteral("Country-Code"), QString::fromLatin1(row.Code)), *d),
            QString());
        EXPECT_EQ(d->Country, row.Expected) << row.Code;
    }

    EXPECT_EQ(Imported(Without(QStringLiteral("Addendum")))->getAS(StringValue::XMLAddenda), "");

    struct DisclosureRow {
        const char* Number;
        const char* Expected;
    };
    for (const DisclosureRow& row : {DisclosureRow{"1", "1|No related party|Dim parti perthnasol"},
                                     DisclosureRow{"99", ""}, DisclosureRow{"", ""}}) {
        EXPECT_EQ(Imported(WithText(QStringLiteral("Related-Party-Disclosure-Number"),
                                    QString::fromLatin1(row.Number)))
                      ->ProjectAssessorCompanyRelatedPartDisclosure,
                  QString::fromUtf8(row.Expected))
            << row.Number;
    }

    // Without disclosures in the project they are loaded; when that fails (nothing to fetch
    // from here) the message says so and the reading goes on with the built-in rows.
    GlobalProject().XMLRelatedPartyDisclosureStrings.clear();
    TestUser().clear();
    EXPECT_EQ(Imported(kReport)->ProjectAssessorCompanyRelatedPartDisclosure,
              BuiltInRelatedPartyDisclosures()[2]);
    EXPECT_TRUE(TestUser().messageTexts().contains(QStringLiteral(
        "Related Party Disclosure load failed, ensure you have an internet connection.")));

    // A flat by the dwellings below and above it; a house by its built form.
    struct FlatRow {
        int Below;
        int Above;
        const char* Expected;
    };
    for (const FlatRow& row :
         {FlatRow{0, 0, "Ground-floor flat"}, FlatRow{0, 3, "Ground-floor flat"},
          FlatRow{2, 0, "Top-floor flat"}, FlatRow{1, 1, "Mid-floor flat"}}) {
        // The header's property type and the property details' one, which wins.
        QString flat = kReport;
        flat.replace(QStringLiteral("<Property-Type>0</Property-Type>"),
                     QStringLiteral("<Property-Type>2</Property-Type>"));
        flat = Replaced(
            flat, QStringLiteral("<Living-Area>"),
            QStringLiteral(
                "<SAP-Flat-Details><Number-Of-Dwellings-Below>%1</Number-Of-Dwellings-Below>"
                "<Number-Of-Dwellings-Above>%2</Number-Of-Dwellings-Above></"
                "SAP-Flat-Details><Living-Area>")
                .arg(row.Below)
                .arg(row.Above));
        auto d = Imported(flat);
        EXPECT_EQ(d->HouseType, row.Expected) << row.Below << " " << row.Above;
        EXPECT_EQ(d->getAI(IntValue::XMLPropertyType), 2);
    }
}

TEST_F(SapXmlImport, FullSapBuildingPart) {
    auto d = Imported(kReport);
    EXPECT_EQ(d->getAI(IntValue::XMLOvershading), 2);
    EXPECT_TRUE(d->getAB(BoolValue::JunctionsInListForm));

    const auto roofs = ElementsOf(*d, ElementTypes::id_PitchedRoofsInsuBetweenRafters);
    ASSERT_EQ(roofs.size(), 1u);
    EXPECT_EQ(roofs[0]->Description, "Roof 1");
    EXPECT_DOUBLE_EQ(roofs[0]->HeatCap, 9);
    const auto walls = ElementsOf(*d, ElementTypes::id_ExposedWall);
    ASSERT_EQ(walls.size(), 1u);
    EXPECT_DOUBLE_EQ(walls[0]->getUvalue(), 0.28);
    EXPECT_DOUBLE_EQ(walls[0]->getUserEnteredArea(), 90);

    // Thermal bridges: code 5 is a user-specified HTB, the junction row and the sum.
    EXPECT_TRUE(d->UserSpecifiedHtb);
    EXPECT_DOUBLE_EQ(d->UserSpecifiedHtbValue, 10 * 0.05);
    EXPECT_TRUE(d->getAS(StringValue::JunctionList).startsWith(QStringLiteral("E2|")));
    EXPECT_TRUE(
        d->getAS(StringValue::JunctionList).endsWith(QStringLiteral("|10.0000|0.0500|1|0¬")));

    // Storeys: the ground floor in slot 2 (ground floor (1)), the first floor in slot 5.
    EXPECT_DOUBLE_EQ(d->zFloorAreaV98[2], 48);
    EXPECT_DOUBLE_EQ(d->zRoomHeightV98[2], 2.5);
    EXPECT_DOUBLE_EQ(d->zFloorAreaV98[5], 48);
    EXPECT_EQ(d->NumberOfStoreys, 2);
    EXPECT_EQ(d->OverheatingBuildingForm, 2);
    EXPECT_DOUBLE_EQ(d->OverheatingEnterAirChangeValue, 1.0);
    EXPECT_EQ(d->OverheatingWindowOpening, 0);
    EXPECT_EQ(d->OverheatingTMP_Type, 0);
    const auto ground = ElementsOf(*d, ElementTypes::id_GroundFloor);
    ASSERT_EQ(ground.size(), 1u);
    EXPECT_EQ(ground[0]->Description, "Ground level 0");
    const auto internal = ElementsOf(*d, ElementTypes::id_InternalFloor);
    ASSERT_EQ(internal.size(), 1u);
    EXPECT_DOUBLE_EQ(internal[0]->getUvalue(), 0); // an internal floor takes no U-value
    EXPECT_EQ(internal[0]->RelativeStory, 1);

    // The window: 1.25 m by 0.8 m is 1.0 m2, 1250 by 800 mm, on the wall it names.
    const auto openings = OpeningsOf(*walls[0]);
    ASSERT_EQ(openings.size(), 1u);
    const TGlassElementV98& w = *openings[0];
    EXPECT_DOUBLE_EQ(w.getGlassArea(), 1.0);
    EXPECT_EQ(w.getmmWindowWidth(false), 1250);
    EXPECT_EQ(w.getmmWindowHeight(false), 800);
    EXPECT_DOUBLE_EQ(w.GetGlassUvalue(false), 1.4);
    EXPECT_EQ(w.Description, "W1 - Double");
    EXPECT_EQ(w.getStdWindowSize(), -1);
    EXPECT_TRUE(w.UseUserdefinedFrameFactor);
    EXPECT_DOUBLE_EQ(w.UserdefinedFrameFactor, 0.7);
    EXPECT_DOUBLE_EQ(w.BFRC_GWindow, 0.63);
    EXPECT_DOUBLE_EQ(w.RooflightPitch, 90);
    EXPECT_EQ(w.getWindowRooflightDoorElement(), WindowRooflightDoorElements::id_Window);
    EXPECT_EQ(w.FaceOfBuilding, RelativeOrientation(Orientations::id_S, Orientations::id_S));
}

TEST_F(SapXmlImport, OpeningTypesAndOpenings) {
    const QString type = QStringLiteral(
        "<SAP-Opening-Type><Name>%1</Name><Description>%2</Description><Type>4</Type>"
        "<Glazing-Type>3</Glazing-Type><U-Value>%3</U-Value></SAP-Opening-Type>");
    const QString types = QStringLiteral("<SAP-Opening-Types>%1%2%3</SAP-Opening-Types>")
                              .arg(type.arg("W1", "First", "1.2"), type.arg("w1", "Second", "1.8"),
                                   type.arg("W1", "Third", "2.0"));
    const QString document =
        Replaced(kReport, QStringLiteral("<SAP-Opening-Types>(.|\\n)*</SAP-Opening-Types>"), types);
    const QString opening = QStringLiteral("<SAP-Opening><Type>%1</Type><Location>%2</Location>"
                                           "<Width>1</Width><Height>1</Height></SAP-Opening>");
    struct Row {
        const char* Type;
        const char* Location;
        const char* Description; // empty: no opening on the wall
        const char* Message;     // empty: none
    };
    for (const Row& row :
         {Row{"W1", "Wall 1", "W1 - First", ""}, Row{"W1 (1)", "Wall 1", "W1 (1) - Second", ""},
          Row{"W1 (2)", "Wall 1", "W1 (2) - Third", ""}, Row{"W1", "Wall 9", "", ""},
          Row{"W7", "Wall 1", "", "Glazing type \"W7\" element not found."}}) {
        TestUser().clear();
        const QString withOpening =
            Replaced(document, QStringLiteral("<SAP-Openings>(.|\\n)*</SAP-Openings>"),
                     QStringLiteral("<SAP-Openings>%1</SAP-Openings>")
                         .arg(opening.arg(row.Type, row.Location)));
        auto d = Imported(withOpening);
        const auto openings = OpeningsOf(*ElementsOf(*d, ElementTypes::id_ExposedWall)[0]);
        const QString expected = QString::fromLatin1(row.Description);
        ASSERT_EQ(openings.size(), expected.isEmpty() ? 0u : 1u) << row.Type << " " << row.Location;
        if (!expected.isEmpty()) {
            EXPECT_EQ(openings[0]->Description, expected);
        }
        EXPECT_EQ(TestUser().messageTexts().join(u'\n'), QString::fromLatin1(row.Message));
    }
}

TEST_F(SapXmlImport, StoreysAndJunctions) {
    const QString storey = QStringLiteral(
        "<SAP-Floor-Dimension><Storey>%1</Storey><Description>S</Description><Floor-Type>%2</"
        "Floor-Type>"
        "<Total-Floor-Area>%3</Total-Floor-Area><Storey-Height>2.5</Storey-Height>"
        "<Heat-Loss-Area>%4</Heat-Loss-Area><U-Value>0.2</U-Value>%5</SAP-Floor-Dimension>");
    const auto withStoreys = [&](const QString& Storeys) {
        return Replaced(
            kReport, QStringLiteral("<SAP-Floor-Dimensions>(.|\\n)*</SAP-Floor-Dimensions>"),
            QStringLiteral("<SAP-Floor-Dimensions>%1</SAP-Floor-Dimensions>").arg(Storeys));
    };
    {
        // A party floor on level 2 with a heat-loss area of 10: a party floor and an exposed
        // floor of 10 on level 2, three storeys; without a thermal mass parameter the party
        // floor of the first floor is flagged.
        auto d = Imported(withStoreys(storey.arg("2", "4", "40", "10", "")));
        EXPECT_EQ(d->NumberOfStoreys, 3);
        EXPECT_DOUBLE_EQ(d->zFloorAreaV98[6], 40);
        const auto party = ElementsOf(*d, ElementTypes::id_PartyFloor);
        const auto exposed = ElementsOf(*d, ElementTypes::id_ExposedFloor);
        ASSERT_EQ(party.size(), 1u);
        ASSERT_EQ(exposed.size(), 1u);
        EXPECT_EQ(party[0]->RelativeStory, 2);
        EXPECT_EQ(exposed[0]->RelativeStory, 2);
        EXPECT_DOUBLE_EQ(exposed[0]->getUserEnteredArea(), 10);
        EXPECT_EQ(exposed[0]->Description, "S level 2");
        EXPECT_TRUE(d->getAB(BoolValue::FirstFloorPartyFloor));
        EXPECT_FALSE(d->getAB(BoolValue::GroundFloorPartyFloor));
    }
    {
        // A third ground floor leaves both ground-floor slots as they were; its element is
        // still added. A kappa value from below adds the internal ceiling linked to the floor.
        auto d = Imported(withStoreys(
            storey.arg("0", "2", "30", "0", "") + storey.arg("0", "2", "20", "0", "") +
            storey.arg("0", "2", "10", "0", "<Kappa-Value-From-Below>9</Kappa-Value-From-Below>")));
        EXPECT_DOUBLE_EQ(d->zFloorAreaV98[2], 30);
        EXPECT_DOUBLE_EQ(d->zFloorAreaV98[3], 20);
        EXPECT_DOUBLE_EQ(d->zFloorAreaV98[4], 0);
        const auto ground = ElementsOf(*d, ElementTypes::id_GroundFloor);
        EXPECT_EQ(ground.size(), 3u);
        const auto ceilings = ElementsOf(*d, ElementTypes::id_InternalCeiling);
        ASSERT_EQ(ceilings.size(), 1u);
        EXPECT_DOUBLE_EQ(ceilings[0]->HeatCap, 9);
        const bool linked = std::any_of(ground.begin(), ground.end(), [&](const TElement* e) {
            return e->LinkedGUID == ceilings[0]->GUID;
        });
        EXPECT_TRUE(linked);
        EXPECT_EQ(d->NumberOfStoreys, 1);
        EXPECT_DOUBLE_EQ(d->OverheatingEnterAirChangeValue, 0.8);
    }
    {
        // A junction of length 0 adds no row and nothing to the sum.
        auto d = Imported(WithText(QStringLiteral("Length"), QStringLiteral("0")));
        EXPECT_EQ(d->getAS(StringValue::JunctionList), "");
        EXPECT_DOUBLE_EQ(d->UserSpecifiedHtbValue, 0);
    }
}

TEST_F(SapXmlImport, ReducedDataBuildingParts) {
    const QString part = QStringLiteral(
        "<SAP-Building-Part><Construction-Age-Band>%1</Construction-Age-Band>"
        "<Building-Part-Number>%2</Building-Part-Number><Identifier>Main</Identifier>"
        "<Roof-U-Value>0.3</Roof-U-Value><Wall-Construction>4</Wall-Construction>"
        "<Wall-Thickness-Measured>Y</Wall-Thickness-Measured><Wall-Thickness>280.7</Wall-Thickness>"
        "<SAP-Floor-Dimensions>%3</SAP-Floor-Dimensions>"
        "<SAP-Room-In-Roof>%4</SAP-Room-In-Roof></SAP-Building-Part>");
    const QString floor = QStringLiteral(
        "<SAP-Floor-Dimension><Floor>%1</Floor><Total-Floor-Area>40</Total-Floor-Area>"
        "<Room-Height>2.4</Room-Height></SAP-Floor-Dimension>");
    const QString room =
        QStringLiteral("<SAP-Room-In-Roof><Floor-Area>12</Floor-Area><Insulation>%1</Insulation>"
                       "<Roof-Insulation-Thickness>%2</Roof-Insulation-Thickness>"
                       "<Roof-Room-Connected>N</Roof-Room-Connected></SAP-Room-In-Roof>");
    const QString reduced = WithText(QStringLiteral("Report-Type"), QStringLiteral("2"));
    {
        auto d = Imported(
            WithParts(part.arg("B", "1", floor.arg("0") + floor.arg("1"), room.arg("1", "100")) +
                          part.arg("", "2", "", ""),
                      reduced));
        ASSERT_EQ(d->rdSAPBuildingParts.count(), 2);
        EXPECT_EQ(d->rdSAPBuildingParts.key(0), "0001");
        const TrdSAPBuildingPart& main = *d->rdSAPBuildingParts.object(0);
        EXPECT_EQ(main.ConstructionAgeBand, QChar(u'B'));
        EXPECT_EQ(main.Identifier, "Main");
        EXPECT_TRUE(main.RoofUvalueKnown);
        EXPECT_FALSE(main.WallUvalueKnown);
        EXPECT_TRUE(main.WallThicknessMeasured);
        EXPECT_EQ(main.mmWallThickness, 280);
        EXPECT_EQ(main.WallInsulationType, -1); // missing
        ASSERT_EQ(main.rdSAPFloorDimensions.count(), 2);
        EXPECT_EQ(main.rdSAPFloorDimensions.key(1), "0001");
        EXPECT_DOUBLE_EQ(main.rdSAPFloorDimensions.object(1)->RoomHeight, 2.4);
        ASSERT_EQ(main.rdSAPRoomInRoofs.count(), 1);
        EXPECT_EQ(main.rdSAPRoomInRoofs.object(0)->RoofInsulationThickness, 100);
        EXPECT_TRUE(d->rdSAPBuildingParts.object(1)->ConstructionAgeBand.isNull());
        // A reduced-data file reads no fabric elements.
        EXPECT_EQ(d->ElementCollection->count(), 0);
    }
    // The same floor twice, the same part number twice, a room in the roof without a strict
    // whole insulation: each ends the import.
    ExpectRefused(
        WithParts(part.arg("B", "1", floor.arg("0") + floor.arg("0"), ""), reduced).toUtf8(),
        "floor twice");
    ExpectRefused(
        WithParts(part.arg("B", "1", "", "") + part.arg("C", "1", "", ""), reduced).toUtf8(),
        "part twice");
    ExpectRefused(WithParts(part.arg("B", "1", "", room.arg("x", "100")), reduced).toUtf8(),
                  "insulation");
    ExpectRefused(WithParts(part.arg("B", "1", "", room.arg("1", "")), reduced).toUtf8(),
                  "thickness");
}

TEST_F(SapXmlImport, MissingRequiredElementsAndMalformedValuesChangeNothing) {
    for (const char* name : {"SAP-Version",
                             "Report-Header",
                             "RRN",
                             "Inspection-Date",
                             "Report-Type",
                             "Language-Code",
                             "Transaction-Type",
                             "Seller-Commission-Report",
                             "Property-Type",
                             "Property",
                             "Address",
                             "Region-Code",
                             "Related-Party-Disclosure",
                             "Energy-Assessment",
                             "SAP2012-Data",
                             "Data-Type",
                             "SAP-Property-Details",
                             "SAP-Energy-Source",
                             "SAP-Building-Parts",
                             "Overshading"})
        ExpectRefused(Without(QString::fromLatin1(name)).toUtf8(), name);

    struct Row {
        const char* Name;
        const char* Text;
    };
    for (const Row& row :
         {Row{"Report-Type", "x"}, Row{"Language-Code", "1.5"}, Row{"Transaction-Type", ""},
          Row{"Region-Code", ""}, Row{"Inspection-Date", "2025-13-01"},
          Row{"Inspection-Date", "3/11/2025"}, Row{"Glazing-Type", "double"}})
        ExpectRefused(
            WithText(QString::fromLatin1(row.Name), QString::fromLatin1(row.Text)).toUtf8(),
            std::string(row.Name) + "=" + row.Text);
}

TEST_F(SapXmlImport, FileCutAtEveryElementBoundaryChangesNothing) {
    const QByteArray bytes = kReport.toUtf8();
    int cuts = 0;
    for (qsizetype at = bytes.indexOf('>'); at >= 0 && at + 2 < bytes.size();
         at = bytes.indexOf('>', at + 1)) {
        ++cuts;
        ExpectRefused(bytes.left(at + 1), "cut after byte " + std::to_string(at));
    }
    EXPECT_GT(cuts, 100);
}

TEST_F(SapXmlImport, HostileFilesEndQuicklyWithAMessage) {
    const QByteArray report = kReport.toUtf8();
    QByteArray withManyTypes = report;
    const QByteArray body = report.mid(report.indexOf("<SAP-Report"));
    QByteArray deep;
    for (int i = 0; i < 300; ++i)
        deep += "<a>";
    QByteArray manyTypes = "<SAP-Opening-Types>";
    for (int i = 0; i < 20000; ++i)
        manyTypes += "<T><Name>W</Name></T>";
    manyTypes += "</SAP-Opening-Types>";
    QByteArray large = report;
    large.insert(report.indexOf("<SAP-Version>"), QByteArray(65 * 1024 * 1024, ' '));
    struct Row {
        const char* Why;
        QByteArray Bytes;
    };
    const std::vector<Row> rows{
        {"entity", "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY e \"x\">]>" + body},
        {"external entity", "<!DOCTYPE r [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><r>&e;</r>"},
        {"depth", deep},
        {"size", large},
        {"encoding", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>" + body},
        {"UTF-16 without a byte-order mark", QByteArray("<\0r\0/\0>\0", 8)},
        {"NUL", report.left(200) + QByteArray(1, '\0') + report.mid(200)},
        {"invalid UTF-8", report.left(200) + "\xC3\x28" + report.mid(200)},
        {"many opening types", withManyTypes.replace(report.indexOf("<SAP-Opening-Types>"),
                                                     report.indexOf("</SAP-Opening-Types>") + 20 -
                                                         report.indexOf("<SAP-Opening-Types>"),
                                                     manyTypes)},
        {"empty", QByteArray()},
        {"not XML", "SAP-Version 9.92"},
    };
    for (const Row& row : rows) {
        QElapsedTimer timer;
        timer.start();
        ExpectRefused(row.Bytes, row.Why);
        EXPECT_LT(timer.elapsed(), 10000) << row.Why;
    }
    auto d = NewDwelling();
    EXPECT_TRUE(
        ImportSAPXMLFile(m_dir.filePath(QStringLiteral("none.xml")), *d).startsWith(kFailure));
}

TEST_F(SapXmlImport, RegisterSamples) {
    const QDir samples(QStringLiteral(CALVIX_SHARED_DATA "/epc-schemas/spec/fixtures/samples"));
    if (!samples.exists(QStringLiteral("SAP-Schema-17.1/epc.xml")))
        GTEST_SKIP() << "no register samples in " << samples.path().toStdString();
    // The SAP samples of 9.90 to 9.92 are read whole; their dummy product index numbers give the
    // look-up messages listed, and reading goes on. The SAP-Reports of 9.80 are not supported.
    // Every other sample is refused with the failure's message: the reduced-data requests (their
    // header has no address), the SAP 2005 documents of namespace "DCLG-SAP05" and the Northern
    // Ireland requests of 15.0 to 16.1, whose SAP-Version is in that namespace too.
    const QString centralUnit = QStringLiteral("MEV not found in \"getCentralMEVMVHRFromIndex\"");
    const QString sapHeatGenerator = QStringLiteral("Boiler or heat pump \"016685\" not found");
    const std::map<QString, QStringList> read{
        {"SAP-Schema-15.0/sap.xml", {sapHeatGenerator, centralUnit}},
        {"SAP-Schema-16.0/sap.xml", {sapHeatGenerator, centralUnit}},
        {"SAP-Schema-16.1/sap.xml", {sapHeatGenerator, centralUnit}},
        {"SAP-Schema-16.2/sap.xml", {sapHeatGenerator, centralUnit}},
        {"SAP-Schema-16.3/sap.xml", {sapHeatGenerator, centralUnit}},
        {"SAP-Schema-NI-17.0/sap.xml", {sapHeatGenerator, centralUnit}},
        {"SAP-Schema-NI-17.1/sap.xml", {sapHeatGenerator, centralUnit}},
        {"SAP-Schema-NI-17.2/sap.xml", {sapHeatGenerator, centralUnit}},
        {"SAP-Schema-S-16.1/epc.xml",
         {"Boiler or heat pump \"016402\" not found",
          "MEV not found in \"getDeCentralMEVFromIndex\""}},
        {"SAP-Schema-S-17.0/epc.xml", {"Boiler or heat pump \"016550\" not found"}},
    };
    const QStringList notSupported{"SAP-Schema-17.0/epc.xml",    "SAP-Schema-17.1/epc.xml",
                                   "SAP-Schema-NI-17.3/epc.xml", "SAP-Schema-NI-17.4/epc.xml",
                                   "RdSAP-Schema-17.0/epc.xml",  "RdSAP-Schema-17.1/epc.xml"};
    const QRegularExpression rrn(QStringLiteral("<(?:\\w+:)?RRN>([^<]*)<"));
    int count = 0;
    QElapsedTimer timer;
    timer.start();
    for (const QString& folder : samples.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QDir dir(samples.filePath(folder));
        for (const QString& file : dir.entryList({QStringLiteral("*.xml")}, QDir::Files)) {
            const QString name = folder + u'/' + file;
            SCOPED_TRACE(name.toStdString());
            QFile in(dir.filePath(file));
            ASSERT_TRUE(in.open(QIODevice::ReadOnly));
            const QByteArray bytes = in.readAll();
            auto d = NewDwelling();
            TestUser().clear();
            const QString message = ImportBytes(bytes, *d);
            ++count;
            if (const auto found = read.find(name); found != read.end()) {
                EXPECT_EQ(message.toStdString(), "");
                EXPECT_EQ(TestUser().messageTexts(), found->second);
                EXPECT_EQ(d->EPCReferenceNumber, rrn.match(QString::fromUtf8(bytes)).captured(1));
                EXPECT_GT(d->getAR(RealValue::MainSystem1Fraction), 0);
                continue;
            }
            EXPECT_TRUE(message.startsWith(notSupported.contains(name) ? QStringLiteral("9.80 not")
                                                                       : kFailure))
                << message.toStdString();
            EXPECT_TRUE(SameInputs(*d, *NewDwelling()));
        }
    }
    EXPECT_EQ(count, 42);
    // All of them together take well under a second.
    EXPECT_LT(timer.elapsed(), 10000);
}
