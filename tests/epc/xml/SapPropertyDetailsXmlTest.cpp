// "SAP-Property-Details" of the SAP-Report on the shared house and small variants of it: the
// frame in order with its conditions and flats by country, the openings numbered by element and
// opening, roof lights, opening types, the lists of a dwelling without elements, the floor
// dimensions by storey, the thermal bridges with the code 3 message, and goldens.

#include "epc/xml/SapPropertyDetailsXml.h"

#include "epc/xml/XmlElementTree.h"
#include "sap2012/HeatingSystemHelpers.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/fabric/TElement.h"
#include "sapmodel/openings/TGlassElementV98.h"
#include "tests/epc/support/XmlDocumentChecks.h"
#include "tests/epc/support/XsdValidation.h"
#include "tests/sap2012/support/Sap2012TestDwelling.h"
#include "tests/support/ScriptedUserInteraction.h"

#include <functional>

namespace {

using E = ElementTypes;
using K = WindowRooflightDoorElements;
namespace Figures = SemiDetachedHouse2012;

// Handed to the writer as the year and read back as "Construction-Year", which the frame test
// expects as 2026. Because it is a constant, the documents compared with the goldens don't change
// with the day the tests run.
constexpr int kYear = 2026;

// The children of "SAP-Property-Details" of Dwelling for Register, as a document of their own.
QByteArray PropertyDetailsDocument(TSAP_V99_Dwelling& Dwelling,
                                   LodgementRegister Register = LodgementRegister::EnglandWales) {
    // The lambda captures Dwelling and Register by reference. That works because the finished
    // bytes are returned from here, so the writing is over before either goes out of scope. The
    // register is passed separately from the dwelling's Country, so a test can set one without the
    // other.
    return Schema17Document(u"SAP-Property-Details", [&](XmlWritingIo& Io) {
        WriteSapPropertyDetails(Io, Dwelling, Register, kYear);
    });
}

// Root must hold both elements, since neither pointer is tested before it is followed. The result
// refers into the parsed tree, so callers keep that tree in a local variable for as long as they
// use the part.
const XmlElement& BuildingPart(const XmlElement& Root) {
    return *Root.firstChild(u"SAP-Building-Parts")->firstChild(u"SAP-Building-Part");
}

// The house at Version in Country.
std::unique_ptr<TSAP_V99_Dwelling> House(int Version = 992,
                                         Countries Country = Countries::id_England) {
    // Builds a new dwelling on every call, so a table row can change its house freely without
    // affecting the next row. Without arguments it is a SAP 2012 house (992) in England.
    auto house = MakeSemiDetachedHouse2012();
    house->SetSAPVersion(Version);
    house->Country = Country;
    return house;
}

// The element of the house of that type (the first one).
TElement& ElementOfType(TSAP_V99_Dwelling& d, ElementTypes Type) {
    // Returns a reference to the element in the dwelling's own collection, so an opening added
    // through it shows up in the document written later. A missing type throws instead of
    // returning null, which spares the callers a check.
    for (int i = 0; i < d.ElementCollection->count(); ++i)
        if (d.ElementCollection->object(i)->ElementType == Type)
            return *d.ElementCollection->object(i);
    throw std::logic_error("no such element");
}

// Builds an expected value in the order code, y-value, reference, junctions. The defaults let a
// row name just what its code carries: Bridges(1) also demands y 0, no reference and no junctions.
SapThermalBridgesFields Bridges(int Code, double Y = 0, const QString& Reference = {},
                                std::vector<SapThermalBridgeFields> Junctions = {}) {
    return {Code, Y, Reference, std::move(Junctions)};
}

// Child order of the unchanged house. The frame test derives its other two lists from this one, so
// a name added or moved here changes those expectations as well.
const QStringList kFrame{"Property-Type",
                         "Built-Form",
                         "Living-Area",
                         "Orientation",
                         "Conservatory-Type",
                         "Is-In-Smoke-Control-Area",
                         "Additional-Allowable-Electricity-Generation",
                         "SAP-Heating",
                         "SAP-Energy-Source",
                         "SAP-Building-Parts",
                         "SAP-Opening-Types",
                         "SAP-Ventilation",
                         "Design-Water-Use"};

} // namespace

// Each row gets its own house, changes it, writes the document for the register that fits the
// country, and compares the top-level child names in order before looking at single values.
TEST(SapPropertyDetailsXml, TheFrameInOrderWithItsConditions) {
    struct Row {
        const char* what;
        int version;
        Countries country;
        // May be empty, as in the first row, where the house stays as built. The loop tests it
        // first, because calling an empty std::function throws. The same goes for check below.
        std::function<void(TSAP_V99_Dwelling&)> change;
        QStringList names;
        std::function<void(const XmlElement&)> check;
    };
    // A flat has "SAP-Flat-Details" instead of "Built-Form", and at another place. The name is
    // swapped in at index 1 and then moved to index 5, where the smoke control entry was. Taking
    // it out shifts that entry down to 4, so the flat details end up directly after it and before
    // "Additional-Allowable-Electricity-Generation".
    QStringList flat = kFrame;
    flat.replace(flat.indexOf(QStringLiteral("Built-Form")), QStringLiteral("SAP-Flat-Details"));
    flat.move(flat.indexOf(QStringLiteral("SAP-Flat-Details")),
              flat.indexOf(QStringLiteral("Is-In-Smoke-Control-Area")));
    // "Design-Water-Use" is the last name in the frame, so removeLast() drops exactly that one.
    // Special features and cooling then follow "SAP-Ventilation", in this order.
    QStringList extras = kFrame;
    extras.removeLast();
    extras << "SAP-Special-Features"
           << "SAP-Cooling";
    // The type text decides the level: a ground-floor flat gives 1, a mid-floor flat 2 and a
    // top-floor flat 3. Those flats have "Property-Type" 2 where the house has 0.
    const Row rows[] = {
        {"the house",
         992,
         Countries::id_England,
         {},
         kFrame,
         [](const XmlElement& r) {
             EXPECT_EQ(r.childText(u"Property-Type"), QStringLiteral("0"));
             EXPECT_EQ(r.childText(u"Built-Form"), QStringLiteral("2"));
             EXPECT_EQ(r.childText(u"Living-Area"), QStringLiteral("20.00"));
             EXPECT_EQ(r.childText(u"Orientation"), QStringLiteral("5"));
             EXPECT_EQ(r.childText(u"Conservatory-Type"), QStringLiteral("1"));
             EXPECT_EQ(r.childText(u"Design-Water-Use"), QStringLiteral("1"));
             // Compares just the first four children. What follows them depends on the elements
             // and openings of the dwelling and is covered by the openings test.
             EXPECT_EQ(ChildNames(BuildingPart(r)).mid(0, 4),
                       QStringList({"Building-Part-Number", "Identifier", "Construction-Year",
                                    "Overshading"}));
             EXPECT_EQ(BuildingPart(r).childText(u"Construction-Year"), QStringLiteral("2026"));
         }},
        {"a flat in England writes its level only", 992, Countries::id_England,
         [](TSAP_V99_Dwelling& d) {
             // The number of dwellings below is set here as well, so its absence from the England
             // document is shown to come from the country and register and not from a missing
             // value.
             d.HouseType = QStringLiteral("Top-floor flat");
             d.SetAI(IntValue::DwellingsBelow, 2);
         },
         flat,
         [](const XmlElement& r) {
             const XmlElement& f = *r.firstChild(u"SAP-Flat-Details");
             EXPECT_EQ(ChildNames(f), QStringList{"Level"});
             EXPECT_EQ(f.childText(u"Level"), QStringLiteral("3"));
             EXPECT_EQ(r.childText(u"Property-Type"), QStringLiteral("2"));
         }},
        {"a flat in Scotland adds the dwellings below and above", 992, Countries::id_Scotland,
         [](TSAP_V99_Dwelling& d) {
             // Level and counts are independent: the level 2 comes from the words "Mid-floor",
             // while the two dwellings below and the one above are copied from their own values.
             d.HouseType = QStringLiteral("Mid-floor flat");
             d.SetAI(IntValue::DwellingsBelow, 2);
             d.SetAI(IntValue::DwellingsAbove, 1);
         },
         flat,
         [](const XmlElement& r) {
             const XmlElement& f = *r.firstChild(u"SAP-Flat-Details");
             EXPECT_EQ(ChildNames(f), QStringList({"Level", "Number-Of-Dwellings-Below",
                                                   "Number-Of-Dwellings-Above"}));
             EXPECT_EQ(f.childText(u"Level"), QStringLiteral("2"));
             EXPECT_EQ(f.childText(u"Number-Of-Dwellings-Below"), QStringLiteral("2"));
             EXPECT_EQ(f.childText(u"Number-Of-Dwellings-Above"), QStringLiteral("1"));
         }},
        {"a SAP 2009 dwelling's type is the one its record keeps", 990, Countries::id_England,
         [](TSAP_V99_Dwelling& d) {
             // The dwelling's own HouseType still describes the house. Getting the flat's frame
             // and level 1 therefore proves that version 990 reads the type from StaticEPCRecord.
             d.StaticEPCRecord.HouseType = QStringLiteral("Ground-floor flat");
         },
         flat,
         [](const XmlElement& r) {
             EXPECT_EQ(r.firstChild(u"SAP-Flat-Details")->childText(u"Level"), QStringLiteral("1"));
         }},
        {"so is Northern Ireland's",
         992,
         Countries::id_NortherIreland,
         [](TSAP_V99_Dwelling& d) {
             // Here the version is 992, so it is Northern Ireland and not the SAP version that
             // makes the record's type count. The list of names is enough to show it, hence no
             // check.
             d.StaticEPCRecord.HouseType = QStringLiteral("Ground-floor flat");
         },
         flat,
         {}},
        {"special features, cooling; no design water use", 992, Countries::id_England,
         [](TSAP_V99_Dwelling& d) {
             // Several independent switches in one row: the description brings
             // "SAP-Special-Features", air conditioning brings "SAP-Cooling", and LowWaterUse off
             // removes "Design-Water-Use". IntSmokelessArea 2 is written as "true", and the heated
             // separate conservatory turns "Conservatory-Type" from 1 into 3.
             d.AltTechDescription = QStringLiteral("Heat recovery from grey water");
             d.DwellingHasFixedAirConditioning = true;
             d.SetAB(BoolValue::LowWaterUse, false);
             d.IntSmokelessArea = 2;
             d.SeparatedConservatoryWithFixedHeater = true;
         },
         extras,
         [](const XmlElement& r) {
             EXPECT_EQ(r.childText(u"Is-In-Smoke-Control-Area"), QStringLiteral("true"));
             EXPECT_EQ(r.childText(u"Conservatory-Type"), QStringLiteral("3"));
         }},
        {"a blank special feature is none", 992, Countries::id_England,
         [](TSAP_V99_Dwelling& d) {
             // Three spaces are not an empty string, so this row fails if the writer tests for
             // emptiness without trimming. It also covers the other smoke control value: 1 is
             // written as "false", against 2 for "true" in the row before.
             d.AltTechDescription = QStringLiteral("   ");
             d.IntSmokelessArea = 1;
         },
         kFrame,
         [](const XmlElement& r) {
             EXPECT_EQ(r.childText(u"Is-In-Smoke-Control-Area"), QStringLiteral("false"));
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        auto house = House(row.version, row.country);
        if (row.change)
            row.change(*house);
        // The register must agree with the country, since the flat details and the source of the
        // house type differ between them. Any country other than Scotland and Northern Ireland
        // falls to England and Wales.
        const LodgementRegister reg =
            row.country == Countries::id_Scotland         ? LodgementRegister::Scotland
            : row.country == Countries::id_NortherIreland ? LodgementRegister::NorthernIreland
                                                          : LodgementRegister::EnglandWales;
        const auto tree = ReadDocument(PropertyDetailsDocument(*house, reg));
        // A document that can't be read ends the whole test here, not just this row, because the
        // lines below dereference the tree.
        ASSERT_TRUE(tree);
        EXPECT_EQ(ChildNames(tree->documentElement()), row.names);
        if (row.check)
            row.check(tree->documentElement());
    }
}

// An opening's name starts with two zero-based numbers: the position of its element in the
// dwelling and its position within that element. Elements without openings use up a number, so the
// numbers can have gaps.
TEST(SapPropertyDetailsXml, OpeningsAreNumberedByElementAndOpening) {
    auto house = House();
    // The party wall is the last element and has no openings of its own yet; the ground floor
    // before it has none either and still counts.
    AddOpening2012(ElementOfType(*house, E::id_PartyWall), K::id_Window,
                   GlassElementTypesNew::id_DblArgonLowESoft, 1.4, 500, 500)
        .Description = QStringLiteral("Stair window");
    const auto tree = ReadDocument(PropertyDetailsDocument(*house));
    ASSERT_TRUE(tree);
    const XmlElement& part = BuildingPart(tree->documentElement());
    // The building part with elements present: "SAP-Roofs" stands between openings and floors, and
    // the walls come after the thermal bridges.
    EXPECT_EQ(ChildNames(part),
              QStringList({"Building-Part-Number", "Identifier", "Construction-Year", "Overshading",
                           "SAP-Openings", "SAP-Roofs", "SAP-Floor-Dimensions",
                           "SAP-Thermal-Bridges", "SAP-Walls"}));
    QStringList names;
    for (const XmlElement* o : ChildrenNamed(*part.firstChild(u"SAP-Openings"), u"SAP-Opening")) {
        // Takes the first two words of the name, so "5 0 Stair window Party wall, ..." becomes "5
        // 0". The descriptions are checked separately below.
        names << o->childText(u"Name").section(u' ', 0, 1);
        // An opening points to its type by name, and that name is its own. If the two texts
        // differed, the opening would refer to an entry that "SAP-Opening-Types" doesn't have.
        EXPECT_EQ(o->childText(u"Type"), o->childText(u"Name"));
    }
    // Element 0 is the roof with one opening; elements 1, 2 and 3 are walls with three, two and
    // one. The step from "3 0" to "5 0" is the ground floor at position 4, which has no opening
    // but keeps its number.
    EXPECT_EQ(names, QStringList({"0 0", "1 0", "1 1", "1 2", "2 0", "2 1", "3 0", "5 0"}));
    const auto openings = ChildrenNamed(*part.firstChild(u"SAP-Openings"), u"SAP-Opening");
    // The full name is made of element number, opening number, the opening's description and the
    // element's description. The location below leaves out the two parts that belong to the
    // opening.
    EXPECT_EQ(openings.back()->childText(u"Name"),
              QStringLiteral("5 0 Stair window Party wall, filled and sealed cavity"));
    EXPECT_EQ(openings.back()->childText(u"Location"),
              QStringLiteral("5 Party wall, filled and sealed cavity"));
    // The opening was added with 500 by 500 and is written as 0.50, so sizes are kept in
    // millimetres and written in metres with two decimals.
    EXPECT_EQ(openings.back()->childText(u"Width"), QStringLiteral("0.50"));
    // The opening types in the same order and names.
    const auto types = ChildrenNamed(*tree->documentElement().firstChild(u"SAP-Opening-Types"),
                                     u"SAP-Opening-Type");
    // The sizes have to match before the loop, because n indexes both lists. A difference stops
    // the test here instead of reading past the shorter one.
    ASSERT_EQ(types.size(), openings.size());
    for (std::size_t n = 0; n < types.size(); ++n)
        EXPECT_EQ(types[n]->childText(u"Name"), openings[n]->childText(u"Name"));
    // Walls and roofs are named by their element.
    QStringList walls;
    // Joins the element number from the name with the wall type. "12" is thus element 1 of type 2,
    // and "54" is element 5, the party wall, of type 4. The gap at 4 is again the ground floor.
    for (const XmlElement* w : ChildrenNamed(*part.firstChild(u"SAP-Walls"), u"SAP-Wall"))
        walls << w->childText(u"Name").section(u' ', 0, 0) + w->childText(u"Wall-Type");
    EXPECT_EQ(walls, QStringList({"12", "22", "32", "54"}));
    const XmlElement& roof = *part.firstChild(u"SAP-Roofs")->firstChild(u"SAP-Roof");
    EXPECT_EQ(roof.childText(u"Name"),
              QStringLiteral("0 Pitched roof, insulated at ceiling level"));
    EXPECT_EQ(roof.childText(u"Roof-Type"), QStringLiteral("2"));
    EXPECT_EQ(roof.childText(u"Total-Roof-Area"), QStringLiteral("48.00"));
    EXPECT_EQ(roof.childText(u"Kappa-Value"), QStringLiteral("9.00"));
}

// The kind of roof light, its pitch, the SAP version and the register together decide two things:
// the orientation, which is 9 for a flat one and otherwise the 5 of its front, and whether "Pitch"
// is written at all.
TEST(SapPropertyDetailsXml, RooflightsAndTheirPitch) {
    struct Row {
        const char* what;
        K kind;
        double pitch;
        int version;
        LodgementRegister reg;
        const char* orientation;
        const char* writtenPitch; // nullptr: no "Pitch"
    };
    // The last two rows separate version from register: for Northern Ireland, 990 leaves the pitch
    // out and 992 writes it. The 990 row still gets orientation 9, so the pitch of 0 is taken into
    // account even where it isn't written.
    const Row rows[] = {
        {"under 70 degrees with pitch 0 is horizontal", K::id_RLightDblUnder70, 0, 992,
         LodgementRegister::EnglandWales, "9", "0"},
        {"under 70 degrees with its pitch faces the front", K::id_RLightDblUnder70, 35, 992,
         LodgementRegister::EnglandWales, "5", "35"},
        {"70 degrees or more has no pitch", K::id_RLightDblOver70, 0, 992,
         LodgementRegister::EnglandWales, "5", nullptr},
        {"Northern Ireland's SAP 2009 document has no pitch", K::id_RLightDblUnder70, 0, 990,
         LodgementRegister::NorthernIreland, "9", nullptr},
        {"Northern Ireland's SAP 2012 document has it", K::id_RLightDblUnder70, 40, 992,
         LodgementRegister::NorthernIreland, "5", "40"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // The country stays England in all five rows. Northern Ireland comes in through the
        // register alone, so these differences follow from the register and the version.
        auto house = House(row.version);
        TGlassElementV98& rooflight =
            AddOpening2012(ElementOfType(*house, E::id_PitchedRoofsInsuBetweenJoist), row.kind,
                           GlassElementTypesNew::id_DblArgonLowESoft, 1.7, 600, 900);
        // Set through the reference that AddOpening2012 returned, and before the document is
        // written; a later change would not reach the bytes.
        rooflight.RooflightPitch = row.pitch;
        const auto tree = ReadDocument(PropertyDetailsDocument(*house, row.reg));
        ASSERT_TRUE(tree);
        // The added rooflight is one of the roof's two openings, in the front.
        const XmlElement* found = nullptr;
        // The roof already has an opening, so the added one is found by the text in its name and
        // not by position. The loop doesn't stop at a match, which is harmless while a single
        // opening carries that text.
        for (const XmlElement* o :
             ChildrenNamed(*BuildingPart(tree->documentElement()).firstChild(u"SAP-Openings"),
                           u"SAP-Opening"))
            if (o->childText(u"Name").contains(QStringLiteral("Added opening")))
                found = o;
        ASSERT_TRUE(found);
        const XmlElement& added = *found;
        // The pitched roof is element 0, so the added opening must be numbered under it.
        EXPECT_TRUE(added.childText(u"Name").startsWith(QStringLiteral("0 ")));
        EXPECT_EQ(added.childText(u"Orientation"), QString::fromUtf8(row.orientation));
        // A null writtenPitch means that the element itself must be missing. An empty expected
        // text would not say this as clearly, because an element that is present but empty could
        // match it too.
        if (row.writtenPitch)
            EXPECT_EQ(added.childText(u"Pitch"), QString::fromUtf8(row.writtenPitch));
        else
            EXPECT_FALSE(added.firstChild(u"Pitch"));
    }
}

// The kind of opening and the source of its U-value choose which children an opening type has.
// Table values bring the glazing gap and argon flag, and the solar figures are left out for the
// two kinds of door tested.
TEST(SapPropertyDetailsXml, OpeningTypesByKindAndSource) {
    using S = SourcesOfGlassUvalue;
    struct Row {
        const char* what;
        K kind;
        S source;
        QStringList names;
        const char* dataSource;
        const char* type;
    };
    // The longest list, for a window or roof light with table values. A manufacturer's source
    // drops gap, argon and frame type, and BFRC also drops the frame factor. The doors keep gap
    // and argon but lose frame type, transmittance and frame factor.
    const QStringList table{"Name",         "Data-Source",   "Type",       "Glazing-Type",
                            "Glazing-Gap",  "IsArgonFilled", "Frame-Type", "Solar-Transmittance",
                            "Frame-Factor", "U-Value"};
    // The two codes vary independently. Data source is 3 for the table, 2 for the manufacturer and
    // 4 for BFRC. Type is 4 for a window and a fully glazed door, 2 for a half-glazed door and 5
    // for a roof light.
    const Row rows[] = {
        {"a table window", K::id_Window, S::id_Table6e_SourceOfGlassUvalue, table, "3", "4"},
        {"a manufacturer's window: no gap, no frame type", K::id_Window,
         S::id_ManufactureDeclaired_SourceOfGlassUvalue,
         QStringList({"Name", "Data-Source", "Type", "Glazing-Type", "Solar-Transmittance",
                      "Frame-Factor", "U-Value"}),
         "2", "4"},
        {"a BFRC window: no frame factor either", K::id_Window, S::id_BFRC_SourceOfGlassUvalue,
         QStringList(
             {"Name", "Data-Source", "Type", "Glazing-Type", "Solar-Transmittance", "U-Value"}),
         "4", "4"},
        {"a half-glazed door from the table: its U-value, no solar figures", K::id_HalfGlazedDoor,
         S::id_Table6e_SourceOfGlassUvalue,
         QStringList({"Name", "Data-Source", "Type", "Glazing-Type", "Glazing-Gap", "IsArgonFilled",
                      "U-Value"}),
         "3", "2"},
        {"a fully glazed door counts as type 4 without solar figures", K::id_FullGlazedDoor,
         S::id_Table6e_SourceOfGlassUvalue,
         QStringList({"Name", "Data-Source", "Type", "Glazing-Type", "Glazing-Gap", "IsArgonFilled",
                      "U-Value"}),
         "3", "4"},
        {"a roof light is type 5", K::id_RLightDblOver70, S::id_Table6e_SourceOfGlassUvalue, table,
         "3", "5"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        auto house = House();
        // With the house's own elements gone, the new wall's opening is the one opening left. The
        // first child of "SAP-Opening-Types" is then certain to be the type under test.
        house->ClearElements();
        TElement& wall = AddElement2012(*house, E::id_ExposedWall, 0.25, 20, 60,
                                        "{2012ABCD-0000-0000-0000-0000000000F1}");
        TGlassElementV98& opening = AddOpening2012(
            wall, row.kind, GlassElementTypesNew::id_DblArgonLowESoft, 1.5, 1000, 1200);
        opening.SetSourceOfGlassUvalue(row.source);
        const auto tree = ReadDocument(PropertyDetailsDocument(*house));
        ASSERT_TRUE(tree);
        const XmlElement& type =
            *tree->documentElement().firstChild(u"SAP-Opening-Types")->firstChild();
        EXPECT_EQ(ChildNames(type), row.names);
        EXPECT_EQ(type.childText(u"Data-Source"), QString::fromUtf8(row.dataSource));
        EXPECT_EQ(type.childText(u"Type"), QString::fromUtf8(row.type));
        // The expected U-value is asked of the opening after its source was set, so the test
        // checks that the writer uses this figure with two decimals, not what the figure is.
        EXPECT_EQ(type.childText(u"U-Value"),
                  QString::number(opening.getGlassFactoredUvalue(false), 'f', 2));
    }
}

// Clearing the elements shows which lists are optional: "SAP-Roofs" disappears, while openings,
// floor dimensions, walls and opening types are still written as empty elements.
TEST(SapPropertyDetailsXml, WithoutRoofsTheOtherListsStandEmpty) {
    auto house = House();
    house->ClearElements();
    const QByteArray bytes = PropertyDetailsDocument(*house);
    const auto tree = ReadDocument(bytes);
    ASSERT_TRUE(tree);
    const XmlElement& part = BuildingPart(tree->documentElement());
    EXPECT_FALSE(part.firstChild(u"SAP-Roofs"));
    for (const char* list : {"SAP-Openings", "SAP-Floor-Dimensions", "SAP-Walls"}) {
        const XmlElement* e = part.firstChild(QString::fromUtf8(list));
        ASSERT_TRUE(e) << list;
        EXPECT_FALSE(e->firstChild()) << list;
    }
    const XmlElement* types = tree->documentElement().firstChild(u"SAP-Opening-Types");
    ASSERT_TRUE(types);
    EXPECT_FALSE(types->firstChild());
    // Thermal bridges don't depend on the elements being there. The house as built has a
    // user-defined y-value, so code, value and reference appear; code 3 in a later test writes the
    // code alone.
    EXPECT_EQ(
        ChildNames(*part.firstChild(u"SAP-Thermal-Bridges")),
        QStringList({"Thermal-Bridge-Code", "User-Defined-Y-Value", "Calculation-Reference"}));
}

// Checks the computed rows directly, without writing XML. Without user-defined thermal mass the
// rows come from the floor elements; with it, the upper storeys come from the stored areas and the
// elements supply just the exposed floors.
TEST(SapPropertyDetailsXml, FloorDimensionsByStorey) {
    struct Row {
        const char* what;
        std::function<void(TSAP_V99_Dwelling&)> change;
        std::vector<SapFloorDimensionFields> expected;
    };
    // A second ground floor of 20 m2 and a basement floor of 30 m2.
    const auto groundFloors = [](TSAP_V99_Dwelling& d) {
        // The storey arrays are not indexed by storey number. Height 1 goes to the basement, 2 to
        // the first ground floor and 3 to the second, as the expected 2.2, 2.5 and 2.4 show. The
        // extension's 20 m2 is the area of its element, and the basement's blank description is
        // expected as no description.
        d.zFloorAreaV98[2] = Figures::GroundFloorArea;
        d.zRoomHeightV98[2] = 2.5;
        d.zRoomHeightV98[3] = 2.4;
        d.zRoomHeightV98[1] = 2.2;
        AddElement2012(d, E::id_GroundFloor, 0.2, 20, 100, "{2012ABCD-0000-0000-0000-0000000000A1}")
            .Description = QStringLiteral("Extension floor");
        AddElement2012(d, E::id_BasementFloorV98SAP, 0.3, 30, 120,
                       "{2012ABCD-0000-0000-0000-0000000000A2}")
            .Description = QStringLiteral("  ");
    };
    // The fields run in this order: storey, description, floor type, total area, height, heat loss
    // area, U-value, kappa, kappa from below. For a ground floor the total and heat loss areas are
    // equal. The last field is empty, which is not the same as the 0.0 of some upper rows.
    const SapFloorDimensionFields houseGround{0,
                                              QStringLiteral("Ground floor, insulated slab"),
                                              2,
                                              Figures::GroundFloorArea,
                                              2.5,
                                              Figures::GroundFloorArea,
                                              Figures::GroundFloorU,
                                              Figures::GroundFloorHeatCap,
                                              std::nullopt};
    // Exposed floors: 10 m2 at U 0.2 over storey 0, 5 m2 at U 0.4 over storey 2; a party floor
    // over storey 1 and an internal floor over storey 2 linked to the party floor below it.
    const auto upperFloors = [](TSAP_V99_Dwelling& d) {
        // Upper storeys use indexes 5 and 6 for storeys 1 and 2, hence the expected heights 2.45
        // and 2.35. The exposed floor with RelativeStory 0 counts towards the row of storey 1, and
        // the one with RelativeStory 2 towards storey 2.
        d.zRoomHeightV98[5] = 2.45;
        d.zRoomHeightV98[6] = 2.35;
        AddElement2012(d, E::id_ExposedFloor, 0.2, 10, 20, "{2012ABCD-0000-0000-0000-0000000000B1}")
            .RelativeStory = 0;
        AddElement2012(d, E::id_ExposedFloor, 0.4, 5, 20, "{2012ABCD-0000-0000-0000-0000000000B2}")
            .RelativeStory = 2;
        AddElement2012(d, E::id_PartyFloor, 0, 48, 40, "{2012ABCD-0000-0000-0000-0000000000B3}")
            .RelativeStory = 1;
        TElement& internal = AddElement2012(d, E::id_InternalFloor, 0, 40, 18,
                                            "{2012ABCD-0000-0000-0000-0000000000B4}");
        // The link must repeat the party floor's GUID exactly. Through it the row of storey 2 gets
        // that floor's kappa of 40 as its kappa from below, next to its own 18.
        internal.RelativeStory = 2;
        internal.LinkedGUID = QStringLiteral("{2012ABCD-0000-0000-0000-0000000000B3}");
    };
    const Row rows[] = {
        {"the house: its ground floor", {}, {houseGround}},
        {"two ground floors by gross area and a basement floor",
         groundFloors,
         {houseGround,
          {0, QStringLiteral("Extension floor"), 2, 20, 2.4, 20, 0.2, 100, std::nullopt},
          {-1, std::nullopt, 1, 30, 2.2, 30, 0.3, 120, std::nullopt}}},
        {"storey rows of the party and internal floors carry the exposed floors",
         upperFloors,
         {houseGround,
          // Storey 1: the exposed floor over storey 0 alone.
          {1, std::nullopt, 3, 48, 2.45, 10, 0.2, 40, 0.0},
          // Storey 2: only its own exposed floor, and the party floor's kappa from below.
          {2, std::nullopt, 3, 40, 2.35, 5, 0.4, 18, 40.0}}},
        {"user-defined thermal mass: rows by storey, a party first floor",
         [&](TSAP_V99_Dwelling& d) {
             // The elements are added as in the row before, yet their areas and kappas no longer
             // appear. Storey 1 has kappa 0 instead of 40, and just the exposed floor's 10 m2 at U
             // 0.2 is carried over.
             upperFloors(d);
             d.SetAB(BoolValue::UserDefinedThermalMass, true);
             d.SetAB(BoolValue::FirstFloorPartyFloor, true);
             d.zFloorAreaV98[5] = 48;
             // An area of 0 removes storey 2 from the result, so the rows go from 1 to 3. Index 7
             // is storey 3, while the fourth storey has real values of its own.
             d.zFloorAreaV98[6] = 0;
             d.zFloorAreaV98[7] = 30;
             d.zRoomHeightV98[7] = 2.3;
             d.SetAR(RealValue::FourthStoreyFloorArea, 25);
             d.SetAR(RealValue::FourthStoreyHeight, 2.2);
             // Names storey 4 as the party floor while the flag below is off. The expected floor
             // type stays 3 and not 4, so the storey number has no effect without the flag.
             d.SetAI(IntValue::FourthOrHigherPartyFloorStorey, 4);
             d.SetAB(BoolValue::HigherPartyFloor, false);
         },
         {houseGround,
          {1, std::nullopt, 4, 48, 2.45, 10, 0.2, 0, std::nullopt},
          // Storey 2 has no area, so its exposed floor is not written: storey 3 has none.
          {3, std::nullopt, 3, 30, 2.3, 0, 0, 0, 0.0},
          {4, std::nullopt, 3, 25, 2.2, 0, 0, 0, 0.0}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        auto house = House();
        if (row.change)
            row.change(*house);
        const std::vector<SapFloorDimensionFields> rowsOf = SapFloorDimensionsOf(*house);
        // Must hold before the loop, since n indexes both vectors; otherwise a missing row would
        // be read past the end.
        ASSERT_EQ(rowsOf.size(), row.expected.size());
        for (std::size_t n = 0; n < rowsOf.size(); ++n) {
            const SapFloorDimensionFields& a = rowsOf[n];
            const SapFloorDimensionFields& b = row.expected[n];
            SCOPED_TRACE(n);
            EXPECT_EQ(a.Storey, b.Storey);
            EXPECT_EQ(a.Description, b.Description);
            EXPECT_EQ(a.FloorType, b.FloorType);
            EXPECT_DOUBLE_EQ(a.TotalFloorArea, b.TotalFloorArea);
            EXPECT_DOUBLE_EQ(a.StoreyHeight, b.StoreyHeight);
            // Heat loss area and U-value may differ by 1e-9, while the other figures must agree to
            // within a few units in the last place.
            EXPECT_NEAR(a.HeatLossArea, b.HeatLossArea, 1e-9);
            EXPECT_NEAR(a.UValue, b.UValue, 1e-9);
            EXPECT_DOUBLE_EQ(a.KappaValue, b.KappaValue);
            // Compares presence first, so an absent value never passes for 0.0. The inner check
            // then dereferences when both are there, and a mismatch has already been reported.
            EXPECT_EQ(a.KappaValueFromBelow.has_value(), b.KappaValueFromBelow.has_value());
            if (a.KappaValueFromBelow && b.KappaValueFromBelow) {
                EXPECT_DOUBLE_EQ(*a.KappaValueFromBelow, *b.KappaValueFromBelow);
            }
        }
    }
}

// The written counterpart of the party row above: an empty kappa from below leaves its element
// out, while the kappa of the row itself is still written.
TEST(SapPropertyDetailsXml, APartyFloorRowHasNoKappaFromBelowInTheDocument) {
    auto house = House();
    house->SetAB(BoolValue::UserDefinedThermalMass, true);
    house->SetAB(BoolValue::FirstFloorPartyFloor, true);
    house->zFloorAreaV98[5] = 48;
    house->OverheatingTMP = 187.456;
    const auto tree = ReadDocument(PropertyDetailsDocument(*house));
    ASSERT_TRUE(tree);
    const XmlElement& part = BuildingPart(tree->documentElement());
    const auto rows =
        ChildrenNamed(*part.firstChild(u"SAP-Floor-Dimensions"), u"SAP-Floor-Dimension");
    // The ground floor and storey 1, whose area was set through index 5. The second row is the
    // party floor, and it has no description either.
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(ChildNames(*rows[1]),
              QStringList({"Storey", "Floor-Type", "Total-Floor-Area", "Storey-Height",
                           "Heat-Loss-Area", "U-Value", "Kappa-Value"}));
    EXPECT_EQ(rows[1]->childText(u"Floor-Type"), QStringLiteral("4"));
    // No exposed floor was added here, so the heat loss area is zero, but it is still written.
    EXPECT_EQ(rows[1]->childText(u"Heat-Loss-Area"), QStringLiteral("0.00"));
    // With user-defined thermal mass the parameter closes the building part, after the walls.
    // 187.456 is rounded to two decimals, giving 187.46.
    EXPECT_EQ(ChildNames(part).last(), QStringLiteral("Thermal-Mass-Parameter"));
    EXPECT_EQ(part.childText(u"Thermal-Mass-Parameter"), QStringLiteral("187.46"));
}

// Covers which input wins. The user's y-value or heat loss gives code 4, junctions together with
// the user's heat loss give code 5, robust details give code 3, and with none of these the code is
// 1.
TEST(SapPropertyDetailsXml, ThermalBridgesByWhatTheDwellingSays) {
    struct Row {
        const char* what;
        int version;
        LodgementRegister reg;
        std::function<void(TSAP_V99_Dwelling&)> change;
        SapThermalBridgesFields expected;
    };
    // Switches off whatever the house already says about thermal bridges. Each row starts from
    // this and adds its own inputs, so no setting left over from the house can decide the code.
    const auto plain = [](TSAP_V99_Dwelling& d) {
        d.EnterThermalBridgingYvalue = false;
        d.UserSpecifiedHtb = false;
        d.AllDetailsAreRobust = AllDetailsAreRobustType::id_AllDetailsAreNOTRobust;
        d.SetAS(StringValue::JunctionList, QString());
        d.UserDefinedYCalcRef.clear();
    };
    // Three junctions: one written; one of no length and one without a code left out. A fourth
    // of a code the table does not know.
    const QString junctions = QStringLiteral("E2|Other lintels|10.5|0.05|1|0¬"
                                             "E3|Sill|0|0.04|0|0¬"
                                             "|Blank|5|0.1|0|0¬"
                                             "Q9|Unknown|2|0.123456|2|0¬");
    // A junction reads code, description, length, psi value, source and one more field, separated
    // by "|" and ended by "¬". Source 1 is expected as 3 and source 2 as 4. An unknown code such
    // as Q9 keeps its junction but loses its type, whereas a length of 0 or a blank code drops the
    // junction.
    const Row rows[] = {
        {"nothing said: code 1", 992, LodgementRegister::EnglandWales, plain, Bridges(1)},
        {"all details robust: code 3", 992, LodgementRegister::EnglandWales,
         [&](TSAP_V99_Dwelling& d) {
             plain(d);
             d.AllDetailsAreRobust = AllDetailsAreRobustType::id_AllDetailsAreRobust;
         },
         Bridges(3)},
        {"junctions without the user's heat loss: code 1", 992, LodgementRegister::EnglandWales,
         [&](TSAP_V99_Dwelling& d) {
             plain(d);
             d.SetAS(StringValue::JunctionList, junctions);
         },
         Bridges(1)},
        {"the user's y-value: code 4", 992, LodgementRegister::EnglandWales,
         [&](TSAP_V99_Dwelling& d) {
             plain(d);
             d.EnterThermalBridgingYvalue = true;
             d.ThermalBridgingYvalue = 0.043;
             d.UserDefinedYCalcRef = QStringLiteral("Calc 7");
         },
         Bridges(4, 0.043, QStringLiteral("Calc 7"))},
        {"the user's heat loss of 20 W/K over 200 m2: code 4, y 0.100", 992,
         LodgementRegister::EnglandWales,
         [&](TSAP_V99_Dwelling& d) {
             // The y-value is the heat loss spread over the exposed surface: 20 / 200 = 0.1.
             plain(d);
             d.UserSpecifiedHtb = true;
             d.UserSpecifiedHtbValue = 20;
             d.TotalExposedSurfaceArea = 200;
         },
         Bridges(4, 0.1)},
        {"no exposed surface: y 0", 992, LodgementRegister::EnglandWales,
         [&](TSAP_V99_Dwelling& d) {
             // 0.00004 m2 is treated as no surface at all. Dividing by it would give a y-value of
             // 500000, so 0 is expected instead.
             plain(d);
             d.UserSpecifiedHtb = true;
             d.UserSpecifiedHtbValue = 20;
             d.TotalExposedSurfaceArea = 0.00004;
         },
         Bridges(4, 0)},
        {"junctions and the user's heat loss: code 5", 992, LodgementRegister::EnglandWales,
         [&](TSAP_V99_Dwelling& d) {
             plain(d);
             d.UserSpecifiedHtb = true;
             d.SetAS(StringValue::JunctionList, junctions);
         },
         Bridges(5, 0, QString(),
                 {{QStringLiteral("E2"), 10.5, 0.05, 3}, {QString(), 2, 0.123456, 4}})},
        {"Northern Ireland's SAP 2009 junctions by their type code", 990,
         LodgementRegister::NorthernIreland,
         [&](TSAP_V99_Dwelling& d) {
             // The expected types come from the same conversion function, so this row shows that
             // the function is used for this register and version, not what it returns. Q9 is
             // passed through it too, instead of being left empty as above.
             plain(d);
             d.UserSpecifiedHtb = true;
             d.SetAS(StringValue::JunctionList, junctions);
         },
         Bridges(5, 0, QString(),
                 {{ThermalBridgeTypeToXML(QStringLiteral("E2")), 10.5, 0.05, 3},
                  {ThermalBridgeTypeToXML(QStringLiteral("Q9")), 2, 0.123456, 4}})},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        auto house = House(row.version);
        // Called without a test for empty, because every row in this table has a change. A new row
        // needs one as well, if only plain.
        row.change(*house);
        EXPECT_EQ(SapThermalBridgesOf(*house, row.reg), row.expected);
    }
}

// The message goes to the scripted user, whose record is cleared before each document; otherwise
// messages from earlier writing would be counted too.
TEST(SapPropertyDetailsXml, CodeThreeShowsItsMessageOncePerDocument) {
    auto house = House();
    house->EnterThermalBridgingYvalue = false;
    house->UserSpecifiedHtb = false;
    house->AllDetailsAreRobust = AllDetailsAreRobustType::id_AllDetailsAreRobust;
    // An as-designed document, so that the ventilation shows no message of its own.
    house->XMLSAPDataTypeInt = 1;
    TestUser().clear();
    const auto tree = ReadDocument(PropertyDetailsDocument(*house));
    ASSERT_TRUE(tree);
    EXPECT_EQ(TestUser().messageTexts(), QStringList{"Thermal-Bridge-Code"});
    // Asserted, not just expected, because the next line reads the first message.
    ASSERT_EQ(TestUser().messages().size(), 1U);
    EXPECT_EQ(TestUser().messages()[0].kind, MessageKind::Plain);
    // Writing went on: the code and the walls after it.
    const XmlElement& part = BuildingPart(tree->documentElement());
    EXPECT_EQ(ChildNames(*part.firstChild(u"SAP-Thermal-Bridges")),
              QStringList{"Thermal-Bridge-Code"});
    EXPECT_EQ(part.firstChild(u"SAP-Thermal-Bridges")->childText(u"Thermal-Bridge-Code"),
              QStringLiteral("3"));
    EXPECT_TRUE(part.firstChild(u"SAP-Walls"));
    // Junctions are written with their length, psi value to four places and source.
    house->UserSpecifiedHtb = true;
    house->SetAS(StringValue::JunctionList, QStringLiteral("E2|Other lintels|10.5|0.05|1|0¬"));
    TestUser().clear();
    const QByteArray bytes = PropertyDetailsDocument(*house);
    EXPECT_TRUE(TestUser().messageTexts().isEmpty());
    // Compares raw bytes because a parsed tree would not show the unusual line breaks between the
    // elements. It also fixes the number formats: 10.5 becomes 10.50, 0.05 becomes 0.0500, and
    // source 1 is written as 3.
    EXPECT_TRUE(
        bytes.contains("<SAP-Thermal-Bridge>\n\r<Thermal-Bridge-Type>E2</Thermal-Bridge-Type>"
                       "\n\n\r<Length>10.50</Length>\n\n\r<Psi-Value>0.0500</Psi-Value>"
                       "\n\n\r<Psi-Value-Source>3</Psi-Value-Source>\n"
                       "</SAP-Thermal-Bridge>"));
}

// Compares complete documents for three combinations of version, country and register, so a change
// in a part the other tests don't look at still shows up.
TEST(SapPropertyDetailsXml, Goldens) {
    struct Row {
        const char* file;
        int version;
        Countries country;
        LodgementRegister reg;
    };
    const Row rows[] = {
        {"england-992.xml", 992, Countries::id_England, LodgementRegister::EnglandWales},
        {"scotland-992.xml", 992, Countries::id_Scotland, LodgementRegister::Scotland},
        {"northern-ireland-990.xml", 990, Countries::id_NortherIreland,
         LodgementRegister::NorthernIreland},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.file);
        auto house = House(row.version, row.country);
        // SAP 2009 and Northern Ireland documents take the house type from the record, so it is
        // given the dwelling's type before writing. The other rows get it too, which keeps the
        // set-up the same for all three.
        house->StaticEPCRecord.HouseType = house->HouseType;
        const QByteArray bytes = PropertyDetailsDocument(*house, row.reg);
        // CALVIX_TEST_FIXTURES has to be a string literal, since it is joined with the folder name
        // at compile time inside QStringLiteral.
        ExpectGoldenDocument(bytes, QStringLiteral(CALVIX_TEST_FIXTURES "/property-details/") +
                                        QString::fromUtf8(row.file));
    }
}
