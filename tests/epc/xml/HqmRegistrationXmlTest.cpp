// The HQM registration document on the shared SAP 2012 house and variants of it: the frame and its
// line breaks byte for byte, goldens compared canonically, no document without a rating, the
// dwelling left as it was, and the property details, fabric, ventilation and heating rows.

#include "epc/xml/HqmRegistrationXml.h"

#include "epc/EpcSettings.h"
#include "epc/xml/XmlElementTree.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/community/HeatSourceRows.h"
#include "sapmodel/fabric/TElement.h"
#include "sapmodel/openings/TGlassElementV98.h"
#include "tests/epc/content/EpcImprovementRunFixture.h"
#include "tests/epc/support/SapReportLodgement.h"
#include "tests/epc/support/SapReportVariants.h"
#include "tests/epc/support/XmlDocumentChecks.h"
#include "tests/support/ScriptedUserInteraction.h"

#include <functional>
#include <stdexcept>

namespace {

// Fixed settings keep the documents independent of gEpc and the clock. The frame test spells out
// this namespace literally, and ConstructionYear is expected to come back as 2026, so a change
// here must be made in those expectations and the goldens too.
const HqmSettings kSettings{QStringLiteral("http://www.hqm-scheme.example"), 2026};

using Change = std::function<void(TSAP_V99_Dwelling&)>;

// The house, calculated as the export command does, then changed (the writer only reads what it
// is given, so a change after the run shows what the writer does with it).
std::unique_ptr<TSAP_V99_Dwelling> CalculatedHouse(const Change& Before = {}) {
    // Before runs after PrepareForLodgement, so it can override what that call sets, and ahead of
    // the run, so the results reflect it. The caller owns the returned house and may change it
    // further without triggering a new calculation.
    auto house = MakeSemiDetachedHouse2012();
    PrepareForLodgement(*house);
    if (Before)
        Before(*house);
    // The returned value is dropped because the run is wanted for what it leaves in the dwelling,
    // such as whether there is a rating and the worksheet values the writer reads.
    house->getV99SAPvalue();
    return house;
}

// Builds a new house for each call, so no change leaks from one document to the next. After is
// applied once the figures are fixed. Passing {} gives an empty function, which is skipped because
// calling an empty std::function throws.
QByteArray DocumentOf(const Change& After, const Change& Before = {}) {
    auto house = CalculatedHouse(Before);
    if (After)
        After(*house);
    const LodgementXmlResult result = GenerateHQMXML(*house, kSettings);
    // EXPECT is used because GoogleTest's ASSERT macros return without a value and so cannot stand
    // in a function that returns one. After a failure the result's document is still handed back,
    // which is why callers check it for being empty.
    EXPECT_TRUE(result.ok()) << result.Error.toStdString();
    return result.Document;
}

// Looks at direct children only. It tells an element that is present but empty from one that was
// not written, a difference several rows depend on.
bool HasChild(const XmlElement& Element, QStringView Name) {
    return Element.firstChild(Name) != nullptr;
}

// "PropertyDetails" of a document, read back.
struct ReadBack {
    // The tree owns the elements and details points into it, so a ReadBack must outlive every
    // reference taken from details. Moving the struct is harmless, because only the pointer to the
    // tree moves and not the tree itself.
    std::unique_ptr<const XmlElementTree> tree;
    const XmlElement* details = nullptr;
};

// Parses the document and walks down the fixed frame to PropertyDetails. It throws when the
// document does not parse, because a function with a return value cannot use ASSERT. RunRows and
// the ventilation test catch the exception and record it as a failure of that one row.
ReadBack Read(const QByteArray& Document) {
    ReadBack r;
    r.tree = ReadDocument(Document);
    if (!r.tree)
        throw std::runtime_error("the document does not read");
    // The walk starts at the root element, so BREEAM itself is not in the list of names. Each step
    // replaces e with its child, and after eight steps e stands on PropertyDetails.
    const XmlElement* e = &r.tree->documentElement();
    for (QStringView name : {u"Assessment", u"Section", u"Category", u"Issue", u"Criterion",
                             u"inputs", u"SAP2012Data", u"PropertyDetails"})
        e = &ChildOf(*e, name);
    r.details = e;
    return r;
}

// One table entry: a label for failure messages, a change made after the calculation (empty means
// the house as it is) and the checks on PropertyDetails. RunRows calls check without testing it,
// so every row must supply one.
struct Row {
    const char* what;
    Change change;
    std::function<void(const XmlElement& Details)> check;
};

// Runs each row on its own newly calculated house, so rows can be added, removed or reordered
// without affecting each other.
void RunRows(const std::vector<Row>& Rows) {
    for (const Row& row : Rows) {
        // Adds the row's label to any failure reported until the end of this loop pass, including
        // failures inside the check lambdas, whose line numbers alone would not name the row.
        SCOPED_TRACE(row.what);
        const QByteArray document = DocumentOf(row.change);
        // An empty document ends the whole table, since ASSERT returns from RunRows. An ASSERT
        // inside a check lambda returns from that lambda only, and an exception is caught below,
        // so in those two cases the remaining rows still run.
        ASSERT_FALSE(document.isEmpty());
        try {
            // Held in a local variable so that the tree stays alive while check uses the element.
            const ReadBack r = Read(document);
            row.check(*r.details);
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
    }
}

// The common starting point of the three community rows: one boiler source for the space heating,
// with hot water from the same scheme. Rows that need other hot water or more sources call this
// first and then change the result.
void MakeCommunity(TSAP_V99_Dwelling& d) {
    d.PrimeHeatingGroup = HeatingSystemGroups::id_zCommunityHeatingscheme;
    d.HotWaterSource = HotWaterSources::id_HotWaterCommunityHeating;
    d.ComunityHeatDistSystem = 5; // its own loss factor
    // This entered factor is the one the document must repeat, as 1.35. It is set beside
    // distribution system 5, which stands for an entered value and not a tabulated one.
    d.SetAR(RealValue::CommunityDistributionLossFactor, 1.35);
    // The second argument is the efficiency in per cent, which the boiler row reads back as 90.00.
    // The first is the heat-to-power ratio, 0 here and 2 in the CHP row.
    d.CommunityHeatingHeatSourceCollection.add(
        HeatSourceRow(0, 90, 0.6, HeatSourceKinds::Boilers, V98FuelIDs::id_GasMains_V98FuelID));
}

const XmlElement& Heating(const XmlElement& Details) {
    return ChildOf(Details, u"Heating");
}
// Meant for rows with a single main system, or where only the first one matters. The two-system
// row collects all MainHeating elements itself. The reference points into the tree of the
// ReadBack, so it must not outlive that.
const XmlElement& FirstMain(const XmlElement& Details) {
    return ChildOf(ChildOf(Heating(Details), u"MainHeatingDetails"), u"MainHeating");
}
const XmlElement& Part(const XmlElement& Details) {
    return ChildOf(ChildOf(Details, u"BuildingParts"), u"BuildingPart");
}

// Every element of a kind becomes another.
void Retype(TSAP_V99_Dwelling& d, std::initializer_list<ElementTypes> From, ElementTypes To) {
    // Only the type is rewritten. Elements stay in the collection with their areas and U-values,
    // so the count is stable during the loop and the fabric is moved to another group, not
    // removed.
    for (int i = 0; i < d.ElementCollection->count(); ++i) {
        TElement& e = *d.ElementCollection->object(i);
        for (const ElementTypes type : From)
            if (e.ElementType == type)
                e.ElementType = To;
    }
}

} // namespace

using HqmRegistrationXml = EpcImprovementRun;

TEST_F(HqmRegistrationXml, FrameLineBreaksAndAttributesByteForByte) {
    // The unchanged house is compared as raw bytes, because line breaks and attribute text are
    // exactly what the tests that read the document back do not look at.
    const QByteArray document = DocumentOf({});
    // The break is LF followed by CR, not the usual CR LF. Elements with content have one break
    // before the start tag and one after the end tag, so two neighbouring leaves are two breaks
    // apart. An empty element has two breaks before it and none after, as HQMregistration shows.
    const QByteArray start =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
        "<BREEAM xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
        "xmlns=\"http://www.hqm-scheme.example\">"
        "\n\r<Assessment>"
        "\n\r\n\r<HQMregistration/>"
        "\n\r<Section id=\"2\">"
        "\n\r<Category id=\"2.02\">"
        "\n\r<Issue id=\"2.02.01\" toolType=\"data_input\" toolStatus=\"Export\">"
        "\n\r<Criterion id=\"01-03\">"
        "\n\r<inputs>"
        "\n\r<SAP2012Data>"
        "\n\r<DataType>2</DataType>\n\r"
        "\n\r<SAPDetails>"
        "\n\r<SchemaVersion>HQM0.1</SchemaVersion>\n\r"
        "\n\r<SAPVersion>9.92</SAPVersion>\n\r"
        "\n\r<CalculationSoftwareName>Calvix</CalculationSoftwareName>\n\r"
        "\n\r<CalculationSoftwareVersion>6.05.074</CalculationSoftwareVersion>\n\r"
        "\n\r<RRN>1234-5678-9012-3456-7890</RRN>\n\r"
        "</SAPDetails>\n\r";
    // Only as many bytes as the expected start are compared, since the dwelling's own data
    // follows. The conversion to std::string makes a mismatch print as readable text.
    EXPECT_EQ(document.left(start.size()).toStdString(), start.toStdString());
    // The tags close in the reverse of the order in which they were opened, each followed by its
    // break, and the document ends with the break after the root's end tag.
    const QByteArray end = "</SAP2012Data>\n\r</inputs>\n\r</Criterion>\n\r</Issue>\n\r"
                           "</Category>\n\r</Section>\n\r</Assessment>\n\r</BREEAM>\n\r";
    EXPECT_TRUE(document.endsWith(end));
    // These three bytes are the UTF-8 byte order mark; the XML declaration must be the very first
    // thing in the document.
    EXPECT_FALSE(document.startsWith("\xEF\xBB\xBF"));
    // The empty elements of the house, each after its two line breaks.
    EXPECT_TRUE(document.contains("\n\r\n\r<GPS/>"));
}

TEST_F(HqmRegistrationXml, GoldenDocumentsOfTheHouse) {
    // Set CALVIX_UPDATE_GOLDENS=1 to write the goldens afresh (then read them before committing).
    const struct {
        const char* file;
        Change change;
    } rows[] = {
        {"england-992.xml", {}},
        {"every-variant-992.xml", [](TSAP_V99_Dwelling& d) { AddEveryReportVariant(d); }},
    };
    // The first row pins the plain house and the second the house with every report variant added
    // after the calculation, so optional elements are covered as well. The file name is added to
    // the messages because there is no SCOPED_TRACE here.
    for (const auto& row : rows) {
        const QByteArray document = DocumentOf(row.change);
        ASSERT_FALSE(document.isEmpty()) << row.file;
        // Parsing comes before the golden step, so a document that is not well-formed stops the
        // test here and cannot be written out as a new golden.
        ASSERT_TRUE(ReadDocument(document)) << row.file;
        ExpectGoldenDocument(document, QStringLiteral(CALVIX_TEST_FIXTURES "/hqm/") +
                                           QString::fromUtf8(row.file));
    }
}

TEST_F(HqmRegistrationXml, SettingsFromTheProgramAndTheClock) {
    // This house is a temporary, gone at the end of the statement. The call matters for the
    // program state it sets up, which FromProgramState reads below.
    PrepareForLodgement(*MakeSemiDetachedHouse2012());
    // Set after PrepareForLodgement. CalculatedHouse calls that function again further down, so
    // the namespace check on the document also needs it to leave this value alone.
    gEpc.HqmNamespace = QStringLiteral("http://operator.example");
    const HqmSettings settings = HqmSettings::FromProgramState();
    EXPECT_EQ(settings.Namespace, QStringLiteral("http://operator.example"));
    EXPECT_EQ(settings.Year, 2026);
    auto house = CalculatedHouse();
    // Called without settings, the writer has to find them itself. The checks below expect the
    // same namespace and year that FromProgramState returned.
    const LodgementXmlResult result = GenerateHQMXML(*house);
    ASSERT_TRUE(result.ok()) << result.Error.toStdString();
    const ReadBack r = Read(result.Document);
    EXPECT_EQ(r.tree->documentElement().namespaceUri(), QStringLiteral("http://operator.example"));
    // The year has no element of its own in the frame. It is visible as the construction year of
    // the building part, so that is where it is checked.
    EXPECT_EQ(Part(*r.details).childText(u"ConstructionYear"), QStringLiteral("2026"));
}

TEST_F(HqmRegistrationXml, TheDwellingIsOnlyRead) {
    // The variants go in as Before, so they take part in the calculation and the value store holds
    // their results. The writer then passes through as many of its optional branches as possible
    // while being watched for side effects.
    auto house = CalculatedHouse([](TSAP_V99_Dwelling& d) { AddEveryReportVariant(d); });
    // Both copies are taken after the run and before the first document. Each copies one base
    // class of the dwelling, the inputs here and the worksheet values next, and these are the two
    // parts compared afterwards.
    const TSAP_V98_DwellingInputs before = *house;
    const WorksheetValueStore storeBefore = *house;
    // This is a pointer to the dwelling used for hot water, so it is remembered and compared by
    // itself.
    const auto hotWaterBefore = house->ObjectToUseForHotwater;
    const LodgementXmlResult first = GenerateHQMXML(*house, kSettings);
    // The second document is written before anything is compared, so the checks cover the effect
    // of both calls. Equal bytes also show that the first call left nothing behind that alters the
    // next.
    const LodgementXmlResult second = GenerateHQMXML(*house, kSettings);
    ASSERT_TRUE(first.ok());
    // The cast selects the base class's comparison, matching the type of the saved copy.
    EXPECT_TRUE(static_cast<const TSAP_V98_DwellingInputs&>(*house) == before);
    EXPECT_TRUE(static_cast<const WorksheetValueStore&>(*house) == storeBefore);
    EXPECT_EQ(house->ObjectToUseForHotwater, hotWaterBefore);
    EXPECT_EQ(first.Document, second.Document);
}

TEST(HqmRegistrationXmlWithoutTables, ADwellingWithoutARatingGetsNoDocument) {
    // No heating tables are loaded: the run finds no row for the main heating.
    auto house = MakeSemiDetachedHouse2012();
    // This test is a plain TEST and not a TEST_F on the shared fixture, so it starts without the
    // tables that the other tests rely on.
    PrepareForLodgement(*house);
    house->getV99SAPvalue();
    // Checks the premise first: had the run produced a rating, the expectations below would be
    // testing something else.
    ASSERT_FALSE(house->HasSAPRating());
    const LodgementXmlResult result = GenerateHQMXML(*house, kSettings);
    EXPECT_FALSE(result.ok());
    EXPECT_TRUE(result.Document.isEmpty());
    // The expected text takes the reason from the dwelling itself, so the test pins the fixed
    // prefix and the joining, while the wording of the reason may change elsewhere.
    EXPECT_EQ(result.Error,
              QStringLiteral("The dwelling has no SAP rating: ") + house->getNoSAPRatingReason());
}

TEST_F(HqmRegistrationXml, PropertyDetails) {
    RunRows({
        {"the house: the children in order",
         {},
         [](const XmlElement& p) {
             // Compares the complete list, so a missing, extra or misplaced child fails. Cooling
             // and the property-level feature elements are absent because the plain house has
             // neither; later rows bring them in.
             EXPECT_EQ(ChildNames(p), (QStringList{"PropertyLocation",
                                                   "SiteLocation",
                                                   "PropertyType",
                                                   "DwellingType",
                                                   "BuiltForm",
                                                   "BlockScale",
                                                   "DwellingScale",
                                                   "EnergyUse",
                                                   "LivingArea",
                                                   "Orientation",
                                                   "ConservatoryType",
                                                   "HasSpecialFeature",
                                                   "IsInSmokeControlArea",
                                                   "AdditionalAllowableElectricityGeneration",
                                                   "Heating",
                                                   "EnergySource",
                                                   "BuildingParts",
                                                   "OpeningTypes",
                                                   "Ventilation",
                                                   "SpecialFeatures",
                                                   "DesignWaterUse"}));
             EXPECT_EQ(p.childText(u"BlockScale"), QStringLiteral("low rise"));
             EXPECT_EQ(ChildOf(p, u"EnergyUse").childText(u"EnergyRatingAverage"),
                       QStringLiteral("60"));
             EXPECT_EQ(ChildOf(p, u"SiteLocation").childText(u"CountryCode"),
                       QStringLiteral("ENG"));
         }},
        {"a technology of blanks: no feature elements, the Appendix Q rows still written",
         [](TSAP_V99_Dwelling& d) {
             // Blanks, not an empty string: the row shows that a description with no visible text
             // counts as no technology at all.
             d.AltTechDescription = QStringLiteral("   ");
             // Description, energy saved, its fuel, energy used, its fuel, emissions saved and
             // created, the months' use, whether monthly values follow (-1), the twelve values.
             d.AppendixQCollection.add(QStringLiteral("A creates emissions|0|1|0|1|0|0.5|0|0"));
             // Reads as 120 saved on fuel 30, 15 used on fuel 30, no emissions, and -1 to announce
             // the monthly list. The values rise from 0.1 to 1.2 by month, so a shifted list would
             // show up in the December check.
             d.AppendixQCollection.add(QStringLiteral(
                 "B monthly|120|30|15|30|0|0|0|-1|0.1|0.2|0.3|0.4|0.5|0.6|0.7|0.8|0.9|1|1.1|1.2"));
             // Nothing is used and no monthly values follow, so this feature must come out without
             // EnergyUsedFuel and without AirChangeRates, although a fuel code is entered for the
             // energy used.
             d.AppendixQCollection.add(QStringLiteral("C saves energy|100|30|0|30|0|0|0|0"));
         },
         [](const XmlElement& p) {
             EXPECT_EQ(p.childText(u"HasSpecialFeature"), QStringLiteral("false"));
             // These property-level elements describe the dwelling's own technology only. The
             // Appendix Q rows added above have savings and fuels of their own, and those must not
             // appear here.
             for (QStringView name : {u"SpecialFeatureDescription", u"EnergySavedOrGenerated",
                                      u"SavedOrGeneratedFuel", u"EnergyUsed", u"EnergyUsedFuel"})
                 EXPECT_FALSE(HasChild(p, name)) << name.toString().toStdString();
             const auto features = ChildrenNamed(ChildOf(p, u"SpecialFeatures"), u"SpecialFeature");
             // Exactly the three Appendix Q rows: the blank technology adds no feature. The size
             // is asserted because the checks below index into the list.
             ASSERT_EQ(features.size(), 3U);
             EXPECT_EQ(features[0]->childText(u"Description"),
                       QStringLiteral("A creates emissions"));
             EXPECT_EQ(ChildOf(*features[0], u"EmissionsFeature").childText(u"EmissionsCreated"),
                       QStringLiteral("0.50"));
             // Row A has 0 for both energy saved and energy used, so it gets only the emissions
             // group, even though its fuel fields are filled in.
             EXPECT_FALSE(HasChild(*features[0], u"EnergyFeature"));
             const auto rates =
                 ChildrenNamed(ChildOf(ChildOf(*features[1], u"EnergyFeature"), u"AirChangeRates"),
                               u"AirChangeRate");
             // The twelfth entry, index 11, is December. Its 1.2 is written with four decimals,
             // whereas the energy and emissions amounts have two.
             ASSERT_EQ(rates.size(), 12U);
             EXPECT_EQ(rates[11]->childText(u"AirChangeRateMonth"), QStringLiteral("Dec"));
             EXPECT_EQ(rates[11]->childText(u"AirChangeRateValue"), QStringLiteral("1.2000"));
             const XmlElement& plain = ChildOf(*features[2], u"EnergyFeature");
             EXPECT_EQ(plain.childText(u"EnergySavedOrGenerated"), QStringLiteral("100.00"));
             EXPECT_FALSE(HasChild(plain, u"AirChangeRates"));
             EXPECT_FALSE(HasChild(plain, u"EnergyUsedFuel"));
         }},
        {"a technology of its own: the property-level elements, its feature first, cooling C",
         [](TSAP_V99_Dwelling& d) {
             // The helper comes first so that the description and energy set below replace
             // whatever it entered.
             AddCoolingAndFeatures(d);
             d.AltTechDescription = QStringLiteral("Smith & Sons <grey water>");
             // An amount above 0 is what brings in the fuel of the energy used; it is written as
             // 12.50.
             d.AltTechEnergyUsed = 12.5;
         },
         [](const XmlElement& p) {
             EXPECT_EQ(p.childText(u"HasSpecialFeature"), QStringLiteral("true"));
             // The parser turns the escapes back into characters, so the plain text is expected
             // here. The escaped bytes are checked in AFeatureDescriptionIsEscapedOnce.
             EXPECT_EQ(p.childText(u"SpecialFeatureDescription"),
                       QStringLiteral("Smith & Sons <grey water>"));
             EXPECT_EQ(p.childText(u"EnergySavedOrGenerated"), QStringLiteral("350.00"));
             EXPECT_EQ(p.childText(u"EnergyUsed"), QStringLiteral("12.50"));
             EXPECT_TRUE(HasChild(p, u"EnergyUsedFuel"));
             const auto features = ChildrenNamed(ChildOf(p, u"SpecialFeatures"), u"SpecialFeature");
             // The dwelling's own technology comes first, and the two other features follow it.
             ASSERT_EQ(features.size(), 3U);
             EXPECT_EQ(features[0]->childText(u"Description"),
                       QStringLiteral("Smith & Sons <grey water>"));
             const XmlElement& cooling = ChildOf(p, u"Cooling");
             EXPECT_EQ(cooling.childText(u"CoolingSystemClass"), QStringLiteral("C"));
             EXPECT_EQ(ChildNames(p).back(), QStringLiteral("Cooling"));
         }},
        {"the Republic of Ireland: EAW and no average rating",
         [](TSAP_V99_Dwelling& d) { d.Country = Countries::id_SoutherIreland; },
         [](const XmlElement& p) {
             // The country is changed after the run, so the rating is still there and the document
             // is written. Only the code and the average depend on the new country, and the
             // average is left out, not written as 0.
             EXPECT_EQ(ChildOf(p, u"SiteLocation").childText(u"CountryCode"),
                       QStringLiteral("EAW"));
             EXPECT_FALSE(HasChild(ChildOf(p, u"EnergyUse"), u"EnergyRatingAverage"));
         }},
        {"Jersey: EAW and no average rating",
         [](TSAP_V99_Dwelling& d) { d.Country = Countries::id_Jersey; },
         [](const XmlElement& p) {
             EXPECT_EQ(ChildOf(p, u"SiteLocation").childText(u"CountryCode"),
                       QStringLiteral("EAW"));
             EXPECT_FALSE(HasChild(ChildOf(p, u"EnergyUse"), u"EnergyRatingAverage"));
         }},
        {"Scotland 61, Northern Ireland's is a row of its own below",
         [](TSAP_V99_Dwelling& d) { d.Country = Countries::id_Scotland; },
         [](const XmlElement& p) {
             // The average follows the country held when the document is written, not the one used
             // in the calculation: 60 for the unchanged house, 61 here and 57 in the next row.
             EXPECT_EQ(ChildOf(p, u"EnergyUse").childText(u"EnergyRatingAverage"),
                       QStringLiteral("61"));
         }},
        {"Northern Ireland 57",
         [](TSAP_V99_Dwelling& d) { d.Country = Countries::id_NortherIreland; },
         [](const XmlElement& p) {
             EXPECT_EQ(ChildOf(p, u"EnergyUse").childText(u"EnergyRatingAverage"),
                       QStringLiteral("57"));
         }},
        {"address line 2 of blanks: the empty element; an empty line 3: none",
         [](TSAP_V99_Dwelling& d) {
             d.BuildingProjectStrs[1] = QStringLiteral("   ");
             d.BuildingProjectStrs[2] = QString();
         },
         [](const XmlElement& p) {
             const XmlElement& address = ChildOf(ChildOf(p, u"PropertyLocation"), u"Address");
             ASSERT_TRUE(HasChild(address, u"AddressLine2"));
             EXPECT_TRUE(address.childText(u"AddressLine2").isEmpty());
             EXPECT_FALSE(HasChild(address, u"AddressLine3"));
             // The site's address is the short form: the street lines appear only under
             // PropertyLocation.
             EXPECT_EQ(ChildNames(ChildOf(ChildOf(p, u"SiteLocation"), u"Address")),
                       (QStringList{"PostTown", "Postcode"}));
         }},
        {"a floor area of 0: the emissions per area 0",
         [](TSAP_V99_Dwelling& d) { d.TotalFloorArea = 0; },
         [](const XmlElement& p) {
             // Emissions per area would be a division by zero here. The writer must give a plain 0
             // and still produce the element.
             EXPECT_EQ(ChildOf(p, u"EnergyUse").childText(u"CO2EmissionsCurrentPerFloorArea"),
                       QStringLiteral("0"));
         }},
        {"more than four dwellings below: high rise",
         [](TSAP_V99_Dwelling& d) { d.SetAI(IntValue::DwellingsBelow, 5); },
         [](const XmlElement& p) {
             // Five is the first count above the limit of four; the unchanged house reads as low
             // rise.
             EXPECT_EQ(p.childText(u"BlockScale"), QStringLiteral("high rise"));
         }},
    });
}

TEST_F(HqmRegistrationXml, AFeatureDescriptionIsEscapedOnce) {
    // The description holds an ampersand and both angle brackets, and it is written in two places,
    // at the property level and in its feature. The searches run over the raw bytes, because
    // parsing would undo the escaping under test.
    const QByteArray document = DocumentOf([](TSAP_V99_Dwelling& d) {
        d.AltTechDescription = QStringLiteral("Smith & Sons <grey water>");
    });
    EXPECT_TRUE(document.contains("Smith &amp; Sons &lt;grey water&gt;"));
    // Escaping twice would turn & into &amp;amp; and < into &amp;lt;, so neither sequence may
    // occur anywhere in the document.
    EXPECT_FALSE(document.contains("&amp;amp;"));
    EXPECT_FALSE(document.contains("&amp;lt;"));
}

TEST_F(HqmRegistrationXml, Fabric) {
    RunRows({
        {"the house: the building part in order, its roofs and walls in HQM names",
         {},
         [](const XmlElement& p) {
             const XmlElement& part = Part(p);
             // Only the first nine names are compared, as their order is the subject here and
             // further children may follow, such as ThermalMassParameter in a later row.
             EXPECT_EQ(
                 ChildNames(part).mid(0, 9),
                 (QStringList{"BuildingPartNumber", "Identifier", "ConstructionYear", "Overshading",
                              "Openings", "Roofs", "FloorDimensions", "ThermalBridges", "Walls"}));
             EXPECT_EQ(part.childText(u"ConstructionYear"), QStringLiteral("2026"));
             EXPECT_TRUE(HasChild(ChildOf(part, u"Roofs"), u"Roof"));
             EXPECT_TRUE(HasChild(ChildOf(part, u"Walls"), u"Wall"));
             EXPECT_TRUE(HasChild(ChildOf(part, u"Openings"), u"Opening"));
             EXPECT_TRUE(HasChild(ChildOf(p, u"OpeningTypes"), u"OpeningType"));
         }},
        {"no roofs: no Roofs element",
         [](TSAP_V99_Dwelling& d) {
             // Party ceilings are in the list as well as the real roofs, because they too would
             // keep the Roofs element alive. The elements become exposed walls, so the building
             // part still has fabric.
             Retype(d,
                    {ElementTypes::id_PitchedRoofsInsuBetweenJoist, ElementTypes::id_FlatRoofz,
                     ElementTypes::id_PitchedRoofsIntegratedInsulation,
                     ElementTypes::id_PitchedRoofsInsuBetweenRafters,
                     ElementTypes::id_PartyCeiling},
                    ElementTypes::id_ExposedWall);
         },
         [](const XmlElement& p) { EXPECT_FALSE(HasChild(Part(p), u"Roofs")); }},
        {"no walls: an empty Walls element",
         [](TSAP_V99_Dwelling& d) {
             Retype(d,
                    {ElementTypes::id_ExposedWall, ElementTypes::id_Skillingzz,
                     ElementTypes::id_BasementWallV98SAP, ElementTypes::id_PartyWall,
                     ElementTypes::id_InternalWall},
                    ElementTypes::id_FlatRoofz);
         },
         [](const XmlElement& p) {
             ASSERT_TRUE(HasChild(Part(p), u"Walls"));
             // Walls differ from roofs here: without any walls the element is still written, with
             // no children, whereas Roofs disappears altogether.
             EXPECT_EQ(Part(p).firstChild(u"Walls")->firstChild(), nullptr);
         }},
        {"a flat roof light of 1.2 m by 1.5 m: horizontal, its pitch, its size in metres",
         [](TSAP_V99_Dwelling& d) {
             // The roof is added last, so its light becomes the last opening and the last opening
             // type in the document, which is why the checks use back().
             TElement& roof = AddElement2012(d, ElementTypes::id_FlatRoofz, 0.18, 20, 9, "R-HQM");
             roof.Description = QStringLiteral("Flat roof");
             // The last two arguments are width and height in millimetres. The document gives
             // metres with two decimals, so 1200 by 1500 becomes 1.20 by 1.50.
             TGlassElementV98& light =
                 AddOpening2012(roof, WindowRooflightDoorElements::id_RLightDblUnder70,
                                GlassElementTypesNew::id_DblAir, 1.6, 1200, 1500);
             light.RooflightPitch = 0;
         },
         [](const XmlElement& p) {
             const auto openings = ChildrenNamed(ChildOf(Part(p), u"Openings"), u"Opening");
             ASSERT_FALSE(openings.empty());
             const XmlElement& light = *openings.back();
             EXPECT_EQ(light.childText(u"Orientation"), QStringLiteral("9"));
             EXPECT_EQ(light.childText(u"Width"), QStringLiteral("1.20"));
             EXPECT_EQ(light.childText(u"Height"), QStringLiteral("1.50"));
             EXPECT_EQ(light.childText(u"Pitch"), QStringLiteral("0"));
             // Location ends with a space and the description of the element that holds the
             // opening; what comes before it is not pinned here.
             EXPECT_TRUE(light.childText(u"Location").endsWith(QStringLiteral(" Flat roof")));
             // An opening's Type is a reference to an opening type by name. Every opening has a
             // type of its own with the same name, so both lists have the same length and the last
             // entries belong together.
             EXPECT_EQ(light.childText(u"Type"), light.childText(u"Name"));
             const auto types = ChildrenNamed(ChildOf(p, u"OpeningTypes"), u"OpeningType");
             ASSERT_EQ(types.size(), openings.size());
             EXPECT_EQ(types.back()->childText(u"Name"), light.childText(u"Name"));
             EXPECT_EQ(types.back()->childText(u"Type"), QStringLiteral("5"));
         }},
        {"the same roof light in Northern Ireland at 9.91: no pitch",
         [](TSAP_V99_Dwelling& d) {
             TElement& roof = AddElement2012(d, ElementTypes::id_FlatRoofz, 0.18, 20, 9, "R-HQM");
             AddOpening2012(roof, WindowRooflightDoorElements::id_RLightDblUnder70,
                            GlassElementTypesNew::id_DblAir, 1.6, 1200, 1500);
             // Country and version are both changed after the run, so the writer decides about the
             // pitch from the values it finds and not from the calculation.
             d.Country = Countries::id_NortherIreland;
             d.SetSAPVersion(991);
         },
         [](const XmlElement& p) {
             const auto openings = ChildrenNamed(ChildOf(Part(p), u"Openings"), u"Opening");
             ASSERT_FALSE(openings.empty());
             EXPECT_FALSE(HasChild(*openings.back(), u"Pitch"));
         }},
        {"a user's y-value: code 4 with that value and its reference",
         [](TSAP_V99_Dwelling& d) {
             // The entered y-value is used only when the user's own heat loss figure is switched
             // off, so both flags are set whatever the shared house holds.
             d.UserSpecifiedHtb = false;
             d.EnterThermalBridgingYvalue = true;
             d.ThermalBridgingYvalue = 0.067;
             d.UserDefinedYCalcRef = QStringLiteral("Calc 7");
         },
         [](const XmlElement& p) {
             const XmlElement& bridges = ChildOf(Part(p), u"ThermalBridges");
             EXPECT_EQ(bridges.childText(u"ThermalBridgeCode"), QStringLiteral("4"));
             EXPECT_EQ(bridges.childText(u"UserDefinedYValue"), QStringLiteral("0.067"));
             EXPECT_EQ(bridges.childText(u"CalculationReference"), QStringLiteral("Calc 7"));
         }},
        {"a party floor of the user's thermal mass: floor type 4 and no kappa from below",
         [](TSAP_V99_Dwelling& d) {
             // With a thermal mass entered by the user, 250 is written as the part's
             // ThermalMassParameter, and the upper floor must not carry a kappa value from below.
             d.SetAB(BoolValue::UserDefinedThermalMass, true);
             d.OverheatingTMP = 250;
             d.SetAB(BoolValue::FirstFloorPartyFloor, true);
         },
         [](const XmlElement& p) {
             const auto floors =
                 ChildrenNamed(ChildOf(Part(p), u"FloorDimensions"), u"FloorDimension");
             ASSERT_FALSE(floors.empty());
             // The floor is looked up by its storey text, not by position, so the check does not
             // depend on how many floors the shared house has.
             const XmlElement* upper = nullptr;
             for (const XmlElement* f : floors)
                 if (f->childText(u"Storey") == QStringLiteral("1"))
                     upper = f;
             ASSERT_TRUE(upper);
             EXPECT_EQ(upper->childText(u"FloorType"), QStringLiteral("4"));
             EXPECT_FALSE(HasChild(*upper, u"KappaValueFromBelow"));
             EXPECT_EQ(Part(p).childText(u"ThermalMassParameter"), QStringLiteral("250.00"));
         }},
        {"only a second floor entered: it carries the ground-level and its own exposed floors, "
         "a later third floor without exposed floors 0.00",
         [](TSAP_V99_Dwelling& d) {
             d.SetAB(BoolValue::UserDefinedThermalMass, true);
             // Index 5 belongs to storey 1, 6 to storey 2 and 7 to storey 3. Clearing storey 1
             // leaves a gap, so storey 2 is the first upper floor and has to take over the exposed
             // floor at ground level.
             d.zFloorAreaV98[5] = 0;
             d.zFloorAreaV98[6] = 40;
             d.zFloorAreaV98[7] = 30;
             // 10 m2 at U 0.2 over storey 0, 10 m2 at U 0.4 over storey 2: 20 m2 at U 0.3.
             AddElement2012(d, ElementTypes::id_ExposedFloor, 0.2, 10, 20, "X-0").RelativeStory = 0;
             AddElement2012(d, ElementTypes::id_ExposedFloor, 0.4, 10, 20, "X-2").RelativeStory = 2;
         },
         [](const XmlElement& p) {
             const auto floors =
                 ChildrenNamed(ChildOf(Part(p), u"FloorDimensions"), u"FloorDimension");
             ASSERT_EQ(floors.size(), 3U);
             EXPECT_EQ(floors[1]->childText(u"Storey"), QStringLiteral("2"));
             EXPECT_EQ(floors[1]->childText(u"HeatLossArea"), QStringLiteral("20.00"));
             // The U-value is weighted by area: (10 × 0.2 + 10 × 0.4) / 20 = 0.3. Both elements
             // count towards storey 2 although one of them belongs to storey 0.
             EXPECT_EQ(floors[1]->childText(u"UValue"), QStringLiteral("0.30"));
             EXPECT_EQ(floors[2]->childText(u"Storey"), QStringLiteral("3"));
             // Storey 3 has no exposed floor and storey 2 has already taken both elements, so
             // nothing is left. The fields are written as 0.00, not omitted.
             EXPECT_EQ(floors[2]->childText(u"HeatLossArea"), QStringLiteral("0.00"));
             EXPECT_EQ(floors[2]->childText(u"UValue"), QStringLiteral("0.00"));
             EXPECT_EQ(floors[2]->childText(u"KappaValueFromBelow"), QStringLiteral("0.00"));
         }},
    });
}

TEST_F(HqmRegistrationXml, Ventilation) {
    // Like Row, but with the messages shown to the user, which RunRows does not look at; hence a
    // table and loop of its own.
    struct Case {
        const char* what;
        Change change;
        // The full list in the order shown, so an empty list means that the case must not produce
        // any message.
        QStringList messages;
        std::function<void(const XmlElement&)> check;
    };
    const Case cases[] = {
        {"natural ventilation, a tested dwelling: no message, no mechanical elements",
         [](TSAP_V99_Dwelling& d) { d.AsDesigned = false; },
         {},
         [](const XmlElement& v) {
             EXPECT_EQ(
                 ChildNames(v).mid(0, 3),
                 (QStringList{"OpenFireplacesCount", "OpenFluesCount", "FluelessGasFiresCount"}));
             EXPECT_FALSE(HasChild(v, u"ExtractFansCount"));
             EXPECT_FALSE(HasChild(v, u"MechanicalVentilationDataSource"));
         }},
        {"an as-built document of an as-designed test: the message, the element all the same",
         [](TSAP_V99_Dwelling& d) {
             // The message depends on these three settings together: a Q50 taken from a test, no
             // exemption for a small development, and the as-designed flag. It only informs the
             // user; PressureTest is written regardless.
             d.PressTest = PressTestsV98::id_PressTestSourceOfQ50;
             d.SmallDevelopmentNoPressureTesting = false;
             d.AsDesigned = true;
         },
         {"Error in ventilation - Project is \"as-built\" but pressure test is \"as designed\"."},
         [](const XmlElement& v) { EXPECT_EQ(v.childText(u"PressureTest"), QStringLiteral("2")); }},
        {"a database unit without its index number: the message after the element",
         [](TSAP_V99_Dwelling& d) {
             d.VentType = BuildingVentilationsV98::id_V98BalancedMechWithRecover;
             d.SourceOfMechVentParams = 2;
             // Index 0 means that no product was chosen. The writer reports this but still writes
             // the 0, so the element and the message are both expected.
             d.zCentralMEV_MVHR_2009->Index = 0;
             d.NumberOfFans = 2;
             d.AsDesigned = false;
         },
         {"Error - Mechanical-Vent-System-Index-Number"},
         [](const XmlElement& v) {
             EXPECT_EQ(v.childText(u"MechanicalVentSystemIndexNumber"), QStringLiteral("0"));
             EXPECT_EQ(v.childText(u"MechanicalVentDuctInsulation"), QStringLiteral("1"));
             QStringList names = ChildNames(v);
             // The extract fans follow the mechanical ventilation elements. Two fans are entered
             // above so that the count is present to compare.
             EXPECT_LT(names.indexOf(QStringLiteral("MechanicalVentDuctType")),
                       names.indexOf(QStringLiteral("ExtractFansCount")));
             EXPECT_EQ(v.childText(u"ExtractFansCount"), QStringLiteral("2"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Messages gather in one shared test user, so the earlier cases' messages must go first.
        // Clearing before DocumentOf means that messages raised while the house is calculated
        // count as well.
        TestUser().clear();
        const QByteArray document = DocumentOf(c.change);
        // Compared before the document is parsed, so a wrong message is reported even if the
        // reading below throws.
        EXPECT_EQ(TestUser().messageTexts(), c.messages);
        try {
            const ReadBack r = Read(document);
            c.check(ChildOf(*r.details, u"Ventilation"));
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
    }
}

TEST_F(HqmRegistrationXml, HeatingAndEnergySources) {
    RunRows({
        {"the house: the water heating first, then the main system",
         {},
         [](const XmlElement& p) {
             const QStringList names = ChildNames(Heating(p));
             ASSERT_FALSE(names.isEmpty());
             EXPECT_EQ(names.first(), QStringLiteral("WaterHeatingCode"));
             EXPECT_LT(names.indexOf(QStringLiteral("HotWaterStoreSize")),
                       names.indexOf(QStringLiteral("MainHeatingDetails")));
             // With one main system the whole heat demand falls to it, hence 1.00; the next row
             // splits it.
             EXPECT_EQ(FirstMain(p).childText(u"MainHeatingFraction"), QStringLiteral("1.00"));
             EXPECT_TRUE(HasChild(ChildOf(p, u"EnergySource"), u"ElectricityTariff"));
         }},
        {"two main systems, 0.7 and 0.3, each with its own category and controls",
         [](TSAP_V99_Dwelling& d) {
             // The second system is held as a dwelling object of its own. It is filled with the
             // same house first and then given another heating group and control, because filling
             // it afterwards could overwrite them. The differing group is what makes the two
             // categories differ.
             FillSemiDetachedHouse2012(*d.SecondMainHeatingSAP_V99_Dwelling);
             d.SecondMainHeatingSAP_V99_Dwelling->PrimeHeatingGroup = HeatingSystemGroups::id_Room;
             d.SecondMainHeatingSAP_V99_Dwelling->PrimeControlXMLCode = 2601;
             d.SetAB(BoolValue::TwoMainHeatingSystems, true);
             // Only the first system's share is entered. The second is the remainder, 1 - 0.7 =
             // 0.3, written as 0.30.
             d.SetAR(RealValue::MainSystem1Fraction, 0.7);
         },
         [](const XmlElement& p) {
             const auto mains =
                 ChildrenNamed(ChildOf(Heating(p), u"MainHeatingDetails"), u"MainHeating");
             ASSERT_EQ(mains.size(), 2U);
             EXPECT_EQ(mains[0]->childText(u"MainHeatingFraction"), QStringLiteral("0.70"));
             EXPECT_EQ(mains[1]->childText(u"MainHeatingFraction"), QStringLiteral("0.30"));
             EXPECT_EQ(mains[1]->childText(u"MainHeatingNumber"), QStringLiteral("2"));
             EXPECT_EQ(mains[1]->childText(u"MainHeatingControl"), QStringLiteral("2601"));
             EXPECT_NE(mains[0]->childText(u"MainHeatingCategory"),
                       mains[1]->childText(u"MainHeatingCategory"));
             // The emitter belongs to the first system only: room heaters, the second system's
             // group, get no emitter type.
             EXPECT_TRUE(HasChild(*mains[0], u"HeatEmitterType"));
             EXPECT_FALSE(HasChild(*mains[1], u"HeatEmitterType"));
             // Checks only that a one-character code is written, not which code it is.
             EXPECT_EQ(Heating(p).childText(u"MainHeatingSystemsInteraction").size(), 1);
         }},
        {"community boilers only: 301, no main fuel, the loss factor before the sources",
         MakeCommunity,
         [](const XmlElement& p) {
             const XmlElement& m = FirstMain(p);
             EXPECT_EQ(m.childText(u"MainHeatingCode"), QStringLiteral("301"));
             EXPECT_FALSE(HasChild(m, u"MainFuelType"));
             const XmlElement& system = ChildOf(ChildOf(Heating(p), u"CommunityHeatingSystems"),
                                                u"CommunityHeatingSystem");
             const QStringList names = ChildNames(system);
             EXPECT_EQ(system.childText(u"CommunityHeatingDistributionLossFactor"),
                       QStringLiteral("1.35"));
             EXPECT_LT(names.indexOf(QStringLiteral("CommunityHeatingDistributionLossFactor")),
                       names.indexOf(QStringLiteral("CommunityHeatSources")));
             const XmlElement& source =
                 ChildOf(ChildOf(system, u"CommunityHeatSources"), u"CommunityHeatSource");
             // The two checks go together: the description must be there and must be empty.
             EXPECT_TRUE(HasChild(source, u"Description"));
             EXPECT_TRUE(source.childText(u"Description").isEmpty());
             EXPECT_EQ(source.childText(u"HeatEfficiency"), QStringLiteral("90.00"));
             EXPECT_FALSE(HasChild(source, u"PowerEfficiency"));
         }},
        {"CHP beside the boilers: 302 with its heat and power efficiencies",
         [](TSAP_V99_Dwelling& d) {
             MakeCommunity(d);
             // Appended after the boilers, so it is the second source in the document. A CHP
             // source among them changes the heating code from 301 to 302.
             d.CommunityHeatingHeatSourceCollection.add(HeatSourceRow(
                 2, 75, 0.4, HeatSourceKinds::CHP, V98FuelIDs::id_GasMains_V98FuelID));
         },
         [](const XmlElement& p) {
             EXPECT_EQ(FirstMain(p).childText(u"MainHeatingCode"), QStringLiteral("302"));
             const auto sources =
                 ChildrenNamed(ChildOf(ChildOf(ChildOf(Heating(p), u"CommunityHeatingSystems"),
                                               u"CommunityHeatingSystem"),
                                       u"CommunityHeatSources"),
                               u"CommunityHeatSource");
             ASSERT_EQ(sources.size(), 2U);
             // 75 % split by a heat-to-power ratio of 2: 50 % heat, 25 % power.
             EXPECT_EQ(sources[1]->childText(u"HeatEfficiency"), QStringLiteral("50.00"));
             EXPECT_EQ(sources[1]->childText(u"PowerEfficiency"), QStringLiteral("25.00"));
         }},
        {"a hot-water-only scheme with a heat pump: 304, its sources before its loss factor, "
         "written before the space heating's system",
         [](TSAP_V99_Dwelling& d) {
             MakeCommunity(d);
             // Set after MakeCommunity, which has already chosen hot water from the space
             // heating's scheme. With the hot-water-only source, the separate DHWOnly fields and
             // source collection come into use.
             d.HotWaterSource = HotWaterSources::id_HotWaterCommunityDHWOnly;
             d.DHWOnlyComunityHeatDistSystem = 5;
             d.SetAR(RealValue::DHWOnlyDistributionLossFactor, 1.5);
             d.DHWOnlyCommunityHeatingHeatSourceCollection.add(HeatSourceRow(
                 0, 300, 1, HeatSourceKinds::HeatPumps, V98FuelIDs::id_StandardTarriff_V98FuelID));
         },
         [](const XmlElement& p) {
             // The space heating still has boilers alone, which gave 301 above. The heat pump in
             // the hot-water-only scheme is enough to turn the code into 304.
             EXPECT_EQ(FirstMain(p).childText(u"MainHeatingCode"), QStringLiteral("304"));
             const auto systems = ChildrenNamed(ChildOf(Heating(p), u"CommunityHeatingSystems"),
                                                u"CommunityHeatingSystem");
             ASSERT_EQ(systems.size(), 2U);
             EXPECT_EQ(systems[0]->childText(u"CommunityHeatingUse"), QStringLiteral("2"));
             const QStringList names = ChildNames(*systems[0]);
             // The reverse of the order checked in the boilers-only row, where the loss factor
             // precedes the sources. The two kinds of system must not be unified.
             EXPECT_LT(names.indexOf(QStringLiteral("CommunityHeatSources")),
                       names.indexOf(QStringLiteral("CommunityHeatingDistributionLossFactor")));
             EXPECT_EQ(systems[1]->childText(u"CommunityHeatingUse"), QStringLiteral("1"));
         }},
        {"a declared combi with untimed keep-hot on electricity: 7, and its declared values",
         [](TSAP_V99_Dwelling& d) {
             // The combi type here comes from the declared keep-hot data: untimed and electric
             // give 7. The row after this one leaves both that data and the combi type undefined,
             // and then no element is written.
             d.HotWaterSource = HotWaterSources::id_HotWaterCombiBoiler;
             d.SourceOfBoilerEff = SourceOfBoilerEffs::id_SourceOfBoilerEffsSEDBUK;
             d.SEDBUKKeepHot = SEDBUKKeepHots::id_KeepHotUnTimed;
             d.SEDBUKKeepHotFuel = SEDBUKKeepHotFuels::id_KeepHotElec;
         },
         [](const XmlElement& p) {
             const XmlElement& m = FirstMain(p);
             EXPECT_EQ(m.childText(u"CombiBoilerType"), QStringLiteral("7"));
             EXPECT_EQ(ChildNames(ChildOf(m, u"MainHeatingDeclaredValues")),
                       (QStringList{"Efficiency", "MakeModel", "TestMethod"}));
         }},
        {"a declared combi without keep-hot data and of no type: no combi type",
         [](TSAP_V99_Dwelling& d) {
             d.HotWaterSource = HotWaterSources::id_HotWaterCombiBoiler;
             d.SourceOfBoilerEff = SourceOfBoilerEffs::id_SourceOfBoilerEffsSEDBUK;
             d.SEDBUKKeepHot = SEDBUKKeepHots::id_KeepHotUndefined;
             d.CombiBoilerType = CombiBoilerTypes::id_UndefinedCombiBoilerType;
         },
         [](const XmlElement& p) { EXPECT_FALSE(HasChild(FirstMain(p), u"CombiBoilerType")); }},
        {"a combi from the product database: no hot-water store",
         [](TSAP_V99_Dwelling& d) {
             d.HotWaterSource = HotWaterSources::id_HotWaterCombiBoiler;
             d.SourceOfBoilerEff = SourceOfBoilerEffs::id_FromDatabaseSourceOfBoilerEffs;
             // The dwelling owns this new boiler record, of which only the index number is filled
             // in. That number must reappear as MainHeatingIndexNumber.
             d.Boiler = std::make_unique<TBoiler2009>();
             d.Boiler->Index = 691234;
             // The hot water is pointed at this same dwelling, so its database combi is what the
             // writer examines when it decides to leave out the store.
             d.ObjectToUseForHotwater = &d;
         },
         [](const XmlElement& p) {
             EXPECT_FALSE(HasChild(Heating(p), u"HotWaterStoreSize"));
             EXPECT_EQ(FirstMain(p).childText(u"MainHeatingIndexNumber"), QStringLiteral("691234"));
         }},
        {"only the second waste-water system instantaneous: numbered 1, its own showers",
         [](TSAP_V99_Dwelling& d) {
             d.SetAB(BoolValue::WWHRSPresent, true);
             // The value 2 marks a storage system and 1 an instantaneous one, so the first slot
             // goes to StorageWWHRS and the second to InstantaneousWWHRS.
             d.WWHRSystem1->WWHRInstantaneousOrStorage = 2;
             d.WWHRSystem1->Index = 70011;
             d.WWHRSystem2->WWHRInstantaneousOrStorage = 1;
             d.WWHRSystem2->Index = 70012;
             d.SetAI(IntValue::WWHRSSystem2ShowersWithBath, 3);
             d.SetAI(IntValue::WWHRSSystem2ShowersWithoutBath, 4);
         },
         [](const XmlElement& p) {
             const XmlElement& w = ChildOf(Heating(p), u"InstantaneousWWHRS");
             // Numbers in the document count the instantaneous systems, not the slots. The second
             // slot is the only one of its kind, so it becomes number 1, and the shower counts
             // entered for system 2 (3 with a bath, 4 without) move to the System1 elements with
             // it.
             EXPECT_EQ(w.childText(u"WWHRSIndexNumber1"), QStringLiteral("70012"));
             EXPECT_FALSE(HasChild(w, u"WWHRSIndexNumber2"));
             EXPECT_EQ(w.childText(u"MixerShowersWithSystem1WithBath"), QStringLiteral("3"));
             EXPECT_EQ(w.childText(u"MixerShowersWithSystem1WithoutBath"), QStringLiteral("4"));
             EXPECT_EQ(ChildOf(Heating(p), u"StorageWWHRS").childText(u"WWHRSIndexNumber"),
                       QStringLiteral("70011"));
         }},
        {"solar water heating and three arrays: the shared groups in HQM names",
         [](TSAP_V99_Dwelling& d) {
             // Both helpers run after the calculation, so the document must take these details
             // from the inputs: the aperture area of 3.20, the three arrays and the single
             // turbine.
             AddSolarWaterHeating(d);
             AddThreeArraysAndATurbine(d);
         },
         [](const XmlElement& p) {
             const XmlElement& solar = ChildOf(Heating(p), u"SolarHeatingDetails");
             EXPECT_EQ(solar.childText(u"SolarPanelApertureArea"), QStringLiteral("3.20"));
             const auto arrays =
                 ChildrenNamed(ChildOf(ChildOf(p, u"EnergySource"), u"PVArrays"), u"PVArray");
             EXPECT_EQ(arrays.size(), 3U);
             EXPECT_EQ(ChildOf(p, u"EnergySource").childText(u"WindTurbinesCount"),
                       QStringLiteral("1"));
         }},
    });
}
