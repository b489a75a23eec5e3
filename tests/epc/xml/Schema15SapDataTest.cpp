// The SAP data of the schema 15 document on the shared house and small variants of it: the
// openings, roofs, walls, floor dimensions and thermal bridges with their message, the heating
// (two main systems, a community scheme, a database combi, waste-water heat recovery), the
// energy sources (arrays, tariffs), the ventilation, special features, and the document against
// the register's schema when a required element is taken out.

#include "epc/xml/Schema15Xml.h"

#include "epc/xml/SapPropertyDetailsXml.h"
#include "epc/xml/XmlElementTree.h"
#include "sap2012/HeatingSystemHelpers.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/community/HeatSourceRows.h"
#include "sapmodel/fabric/TElement.h"
#include "sapmodel/lookups/SapFuelLookups.h"
#include "sapmodel/openings/TGlassElementV98.h"
#include "sapmodel/products/Boiler2009Record.h"
#include "sapmodel/products/VentilationRecords.h"
#include "tests/epc/support/SapReportVariants.h"
#include "tests/epc/support/XmlDocumentChecks.h"
#include "tests/epc/support/XsdValidation.h"
#include "tests/sap2012/support/Sap2012TestDwelling.h"
#include "tests/support/ScriptedUserInteraction.h"

#include <QRegularExpression>

#include <functional>
#include <span>
#include <stdexcept>

namespace {

using E = ElementTypes;
using K = WindowRooflightDoorElements;
using R = LodgementRegister;

// The same year goes into every document these tests write, so the expected values do not depend
// on the day the tests run.
constexpr int kYear = 2026;

// The children of "SAP-Property-Details" of Dwelling's schema 15 document for Register, as a
// document of their own (its elements without a prefix).
QByteArray SapDataDocument(TSAP_V99_Dwelling& Dwelling, R Register = R::EnglandWales) {
    // The writer fills this array, so finish() has to run before the array is returned.
    QByteArray bytes;
    XmlTextWriter writer(bytes, kSchema15Profile);
    // WriteSchema15SapData writes the children alone, so the root element is opened by hand here
    // and closed by hand after it. Without it the result would have no single root to parse.
    writer.startDocument(u"SAP-Property-Details", {}, {});
    XmlWritingIo io(writer);
    WriteSchema15SapData(io, Dwelling, Register, kYear);
    writer.XMLCloseElement(u"", u"SAP-Property-Details");
    // ASSERT_TRUE cannot be used in a function that returns a value, so a writer error is recorded
    // and the bytes are still returned. RunCases then stops if they cannot be read as a document.
    EXPECT_TRUE(writer.finish()) << writer.error().toStdString();
    return bytes;
}

// The reference points into the tree of Root and is good only as long as that tree lives. In
// RunCases that is until the end of one case.
const XmlElement& BuildingPart(const XmlElement& Root) {
    return ChildOf(ChildOf(Root, u"SAP-Building-Parts"), u"SAP-Building-Part");
}

// Takes the Name of each direct child called Item and keeps document order, so comparing two of
// these lists also compares the order of their items.
QStringList NamesOf(const XmlElement& List, QStringView Item) {
    QStringList names;
    for (const XmlElement* e : ChildrenNamed(List, Item))
        names << e->childText(u"Name");
    return names;
}

// The house at SAP 9.90, as an as-designed document (no ventilation message), nothing said of
// its thermal bridges.
std::unique_ptr<TSAP_V99_Dwelling> House() {
    auto house = MakeSemiDetachedHouse2012();
    house->SetSAPVersion(990);
    house->XMLSAPDataTypeInt = 1;
    // The thermal bridge switches are all off and the junction list is empty, so a case turns on
    // just the inputs it is about. The code written then follows from those inputs and not from
    // what the shared house brings with it.
    house->EnterThermalBridgingYvalue = false;
    house->UserSpecifiedHtb = false;
    house->AllDetailsAreRobust = AllDetailsAreRobustType::id_AllDetailsAreNOTRobust;
    house->SetAS(StringValue::JunctionList, QString());
    return house;
}

// A case: a change of the house, and checks of its SAP data with the messages it showed.
struct Case {
    // Also the trace text of the case, so a failure inside a check names the case it came from.
    const char* what;
    // May be left empty, written {} in the tables, for a case on the unchanged house; RunCases
    // tests it before the call.
    std::function<void(TSAP_V99_Dwelling&)> change;
    // Has to be set, since RunCases calls it without a test. The element belongs to a tree that is
    // dropped after the case, so a check must not keep references to it.
    std::function<void(const XmlElement&, const QStringList& Messages)> check;
    // Stands last with a default, so a case for England and Wales can leave it out of its braces.
    R reg = R::EnglandWales;
};

// Each case gets a new house, so changes do not carry over from one to the next. The order is
// change, clear the messages, write and read back, then check.
void RunCases(std::span<const Case> Cases) {
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.what);
        auto house = House();
        if (c.change)
            c.change(*house);
        // Cleared after the change and before the writing, so a check sees only what the writing
        // showed. Messages of an earlier case would otherwise break the exact comparisons of the
        // message lists.
        TestUser().clear();
        const auto tree = ReadDocument(SapDataDocument(*house, c.reg));
        // A failed ASSERT returns from RunCases itself, so the remaining cases are not run. An
        // ASSERT inside a check leaves only that check's lambda, and the loop goes on.
        ASSERT_TRUE(tree);
        // A runtime_error thrown while checking becomes a failure of this case, and the cases
        // after it still run.
        try {
            c.check(tree->documentElement(), TestUser().messageTexts());
        } catch (const std::runtime_error& e) {
            ADD_FAILURE() << e.what();
        }
    }
}

// The element stays owned by the house, so an opening added through this reference is part of the
// document written later.
TElement& FirstElement(TSAP_V99_Dwelling& d) {
    return *d.ElementCollection->object(0);
}

// Rows end with ¬ and their fields are split by |, starting with type, description, length and
// psi-value. E2 loses 10.5 x 0.05 = 0.525 W/K; E3 loses 4 x 0 = 0, which makes it the row that a
// list of heat-losing junctions leaves out.
const QString kJunctions = QStringLiteral("E2|Other lintels|10.5|0.05|1|0¬"
                                          "E3|Sill|4|0|0|0¬");

} // namespace

// The cases run from openings to roofs, walls, thermal bridges and flat details. The bridge cases
// pair the user's heat loss with the junction list: the list alone gives code 1, the heat loss
// alone code 4, both together code 5, and robust details give code 3.
TEST(Schema15SapData, FabricAndThermalBridges) {
    const Case cases[] = {
        {"two openings in the first element: 0 0 and 0 1, their types named alike",
         [](TSAP_V99_Dwelling& d) {
             // The first element already holds the loft rooflight, so the new opening becomes its
             // second and takes the number 0 1.
             AddOpening2012(FirstElement(d), K::id_RLightDblOver70,
                            GlassElementTypesNew::id_DblArgonLowESoft, 1.7, 600, 900);
         },
         [](const XmlElement& root, const QStringList&) {
             // The names begin with the element's number and a space, so the anchored pattern
             // keeps the openings of element 0 and passes over a name such as "1 0" or "10 0".
             const QStringList openings =
                 NamesOf(ChildOf(BuildingPart(root), u"SAP-Openings"), u"SAP-Opening")
                     .filter(QRegularExpression(QStringLiteral("^0 ")));
             // Has to be an ASSERT, as the two lines below index into the list.
             ASSERT_EQ(openings.size(), 2);
             EXPECT_TRUE(openings[0].startsWith(QStringLiteral("0 0 Loft rooflight")));
             EXPECT_TRUE(openings[1].startsWith(QStringLiteral("0 1 Added opening")));
             // Compares the full lists, not the filtered ones: there is one opening type for each
             // opening, under the same name and in the same order.
             EXPECT_EQ(NamesOf(ChildOf(root, u"SAP-Opening-Types"), u"SAP-Opening-Type"),
                       NamesOf(ChildOf(BuildingPart(root), u"SAP-Openings"), u"SAP-Opening"));
         }},
        {"a horizontal rooflight 9 and no pitch; the table U-value left out",
         {},
         [](const XmlElement& root, const QStringList&) {
             const XmlElement& rooflight =
                 ChildOf(ChildOf(BuildingPart(root), u"SAP-Openings"), u"SAP-Opening");
             EXPECT_EQ(rooflight.childText(u"Orientation"), QStringLiteral("9"));
             // The element itself has to be missing; an empty Pitch would fail here.
             EXPECT_FALSE(rooflight.firstChild(u"Pitch"));
             const XmlElement& type =
                 ChildOf(ChildOf(root, u"SAP-Opening-Types"), u"SAP-Opening-Type");
             EXPECT_EQ(type.childText(u"Data-Source"), QStringLiteral("3"));
             EXPECT_FALSE(type.firstChild(u"U-Value"));
         }},
        {"a dwelling facing east or west: its windows 0",
         [](TSAP_V99_Dwelling& d) { d.BuildingFaces = Orientations::id_EW; },
         [](const XmlElement& root, const QStringList&) {
             // The loop takes in every opening of the part, so the first one, which reads 9 in the
             // case above, has to read 0 here as well.
             for (const XmlElement* o :
                  ChildrenNamed(ChildOf(BuildingPart(root), u"SAP-Openings"), u"SAP-Opening"))
                 EXPECT_EQ(o->childText(u"Orientation"), QStringLiteral("0"));
         }},
        {"no roofs: no SAP-Roofs; no walls: SAP-Walls empty",
         [](TSAP_V99_Dwelling& d) { d.ClearElements(); },
         [](const XmlElement& root, const QStringList&) {
             const XmlElement& part = BuildingPart(root);
             // The two lists differ when there is nothing to put in them: the roofs element is
             // dropped, while the walls element must still be there with no children.
             EXPECT_FALSE(part.firstChild(u"SAP-Roofs"));
             EXPECT_EQ(ChildOf(part, u"SAP-Walls").childCount(), 0);
         }},
        {"junctions without the user's heat loss: code 1 and no list",
         [](TSAP_V99_Dwelling& d) { d.SetAS(StringValue::JunctionList, kJunctions); },
         [](const XmlElement& root, const QStringList& messages) {
             const XmlElement& bridges = ChildOf(BuildingPart(root), u"SAP-Thermal-Bridges");
             // The exact list of child names shows that neither a y-value nor a junction was
             // written beside the code, although the house has two junctions.
             EXPECT_EQ(ChildNames(bridges), QStringList{"Thermal-Bridge-Code"});
             EXPECT_EQ(bridges.childText(u"Thermal-Bridge-Code"), QStringLiteral("1"));
             EXPECT_TRUE(messages.isEmpty());
         }},
        {"all details robust: code 3, its message once, no y-value or list",
         [](TSAP_V99_Dwelling& d) {
             d.AllDetailsAreRobust = AllDetailsAreRobustType::id_AllDetailsAreRobust;
         },
         [](const XmlElement& root, const QStringList& messages) {
             const XmlElement& part = BuildingPart(root);
             const XmlElement& bridges = ChildOf(part, u"SAP-Thermal-Bridges");
             EXPECT_EQ(ChildNames(bridges), QStringList{"Thermal-Bridge-Code"});
             EXPECT_EQ(bridges.childText(u"Thermal-Bridge-Code"), QStringLiteral("3"));
             // Comparing with a list of one also shows that the message came once and that no
             // other message joined it.
             EXPECT_EQ(messages, QStringList{"Thermal-Bridge-Code"});
             // Writing went on.
             EXPECT_TRUE(part.firstChild(u"SAP-Walls"));
         }},
        {"the user's 20 W/K over 200 m2 and no junctions: code 4, y 0.100",
         [](TSAP_V99_Dwelling& d) {
             // The y-value is the heat loss over the exposed area, 20 / 200 = 0.1, written with
             // three decimals as 0.100. The junction list stays empty, as set by House(); with
             // junctions in it the code would be 5.
             d.UserSpecifiedHtb = true;
             d.UserSpecifiedHtbValue = 20;
             d.TotalExposedSurfaceArea = 200;
             d.UserDefinedYCalcRef = QStringLiteral("Calc 7");
         },
         [](const XmlElement& root, const QStringList&) {
             const XmlElement& bridges = ChildOf(BuildingPart(root), u"SAP-Thermal-Bridges");
             EXPECT_EQ(bridges.childText(u"Thermal-Bridge-Code"), QStringLiteral("4"));
             EXPECT_EQ(bridges.childText(u"User-Defined-Y-Value"), QStringLiteral("0.100"));
             EXPECT_EQ(bridges.childText(u"Calculation-Reference"), QStringLiteral("Calc 7"));
         }},
        {"junctions with the user's heat loss: code 5, by type code, those with a heat loss",
         [](TSAP_V99_Dwelling& d) {
             // Both inputs are needed for code 5. The list without this switch gives code 1, and
             // the switch without a list gives code 4.
             d.UserSpecifiedHtb = true;
             d.SetAS(StringValue::JunctionList, kJunctions);
         },
         [](const XmlElement& root, const QStringList&) {
             const XmlElement& bridges = ChildOf(BuildingPart(root), u"SAP-Thermal-Bridges");
             EXPECT_EQ(bridges.childText(u"Thermal-Bridge-Code"), QStringLiteral("5"));
             // The sill has a length but no psi-value: no heat loss, not listed.
             const auto listed = ChildrenNamed(bridges, u"SAP-Thermal-Bridge");
             // One of the two junctions is left, so the ASSERT also guards the indexing below.
             ASSERT_EQ(listed.size(), 1U);
             // The expected type goes through the same conversion function, so this checks which
             // junction was written and not the value that E2 is turned into.
             EXPECT_EQ(listed[0]->childText(u"Thermal-Bridge-Type"),
                       ThermalBridgeTypeToXML(QStringLiteral("E2")));
             // Lengths have two decimals and psi-values four: 10.5 becomes 10.50 and 0.05 becomes
             // 0.0500.
             EXPECT_EQ(listed[0]->childText(u"Length"), QStringLiteral("10.50"));
             EXPECT_EQ(listed[0]->childText(u"Psi-Value"), QStringLiteral("0.0500"));
         }},
        {"a Scottish flat: its level alone; the stored dwelling type",
         [](TSAP_V99_Dwelling& d) {
             // The two house types disagree, so the flat's property type and its level 2 below can
             // only come from the stored record and not from the dwelling's own "Detached house".
             d.StaticEPCRecord.HouseType = QStringLiteral("Mid-floor flat");
             d.HouseType = QStringLiteral("Detached house");
         },
         [](const XmlElement& root, const QStringList&) {
             EXPECT_EQ(root.childText(u"Property-Type"), QStringLiteral("2"));
             EXPECT_EQ(ChildNames(ChildOf(root, u"SAP-Flat-Details")), QStringList{"Level"});
             EXPECT_EQ(ChildOf(root, u"SAP-Flat-Details").childText(u"Level"), QStringLiteral("2"));
         },
         R::Scotland},
    };
    RunCases(cases);
}

// Builds floors that share a storey and checks the rows worked out for them directly, without
// writing a document. The same house is asked for schema 15 rows and for the default rows, because
// the two count an exposed floor differently.
TEST(Schema15SapData, StoreyRowsCountAnExposedFloorOnce) {
    // An exposed floor of 6 m2 (U 0.22) over storey 1, then an internal floor of 42 m2 over the
    // same storey, linked to the ground floor below it.
    auto house = House();
    // This height has to come back as the StoreyHeight of the storey 1 row checked below.
    house->zRoomHeightV98[5] = 2.45;
    // The numbers are the U-value, the area and the kappa value; they return in the row as 0.22, 6
    // and 20.
    AddElement2012(*house, E::id_ExposedFloor, 0.22, 6, 20,
                   "{2015ABCD-0000-0000-0000-0000000000D1}")
        .RelativeStory = 1;
    TElement& internal = AddElement2012(*house, E::id_InternalFloor, 0, 42, 18,
                                        "{2015ABCD-0000-0000-0000-0000000000D2}");
    internal.RelativeStory = 1;
    // The identifier is the one given to the exposed floor just added. Its kappa value of 20 is
    // what the internal floor's row has to show as KappaValueFromBelow, beside the internal
    // floor's own 18.
    internal.LinkedGUID = QStringLiteral("{2015ABCD-0000-0000-0000-0000000000D1}");

    const auto rows = SapFloorDimensionsOf(*house, LodgementSchema::Schema15);
    // Row 0 is the floor the house already has and is not checked here. The two added floors
    // follow it in the order they were added.
    ASSERT_EQ(rows.size(), 3U);
    // The exposed floor's row: the heat-loss area holds the floor, so its floor area is that
    // area alone (6, not 6 + 6).
    EXPECT_EQ(rows[1].Storey, 1);
    EXPECT_EQ(rows[1].FloorType, 3);
    EXPECT_DOUBLE_EQ(rows[1].TotalFloorArea, 6);
    EXPECT_DOUBLE_EQ(rows[1].HeatLossArea, 6);
    // U-values are compared with a small tolerance, which leaves room for rounding; the areas have
    // to match to within a few last digits.
    EXPECT_NEAR(rows[1].UValue, 0.22, 1e-12);
    EXPECT_DOUBLE_EQ(rows[1].StoreyHeight, 2.45);
    EXPECT_DOUBLE_EQ(rows[1].KappaValue, 20);
    // Nothing is linked below the exposed floor, so its value from below is zero.
    EXPECT_EQ(rows[1].KappaValueFromBelow, 0.0);
    // The internal floor's row: its own area and the exposed floor it carries.
    EXPECT_DOUBLE_EQ(rows[2].TotalFloorArea, 42 + 6);
    // The 6 m2 of exposed floor show up in this row's heat-loss area as well as in the row before.
    // The total area of 48 is the internal floor's 42 and these 6.
    EXPECT_DOUBLE_EQ(rows[2].HeatLossArea, 6);
    EXPECT_EQ(rows[2].KappaValueFromBelow, 20.0);
    // The SAP-Report writes the internal floor alone, with its own area.
    const auto report = SapFloorDimensionsOf(*house);
    // The exposed floor has no row of its own here, so the house's first floor and the internal
    // floor make two rows. The internal one keeps 42, where schema 15 gives 48.
    ASSERT_EQ(report.size(), 2U);
    EXPECT_DOUBLE_EQ(report[1].TotalFloorArea, 42);

    // An exposed floor over storey 0 starts the heat-loss area; its own row of storey 0 does not
    // add it a second time.
    auto low = House();
    AddElement2012(*low, E::id_ExposedFloor, 0.3, 8, 20, "{2015ABCD-0000-0000-0000-0000000000D3}")
        .RelativeStory = 0;
    const auto lowRows = SapFloorDimensionsOf(*low, LodgementSchema::Schema15);
    ASSERT_EQ(lowRows.size(), 2U);
    EXPECT_EQ(lowRows[1].Storey, 0);
    // Counting the floor twice would give 16 here, so 8 shows that the area went in once.
    EXPECT_DOUBLE_EQ(lowRows[1].HeatLossArea, 8);
    EXPECT_DOUBLE_EQ(lowRows[1].TotalFloorArea, 8);
    EXPECT_NEAR(lowRows[1].UValue, 0.3, 1e-12);
}

// Each case sets up one heating or hot water arrangement and reads it back under SAP-Heating. Many
// checks are on elements that must be missing, since a leftover code, fuel or store would
// contradict the system described.
TEST(Schema15SapData, HeatingAndHotWater) {
    // The return type is spelled out because a lambda without it would return the element by value
    // and not a reference into the tree.
    const auto heating = [](const XmlElement& Root) -> const XmlElement& {
        return ChildOf(Root, u"SAP-Heating");
    };
    const Case cases[] = {
        {"two main systems: fractions adding up to 1 and the interaction",
         [](TSAP_V99_Dwelling& d) {
             // The second main system is a dwelling object of its own. It is filled before the
             // flag is set, so the writer finds a complete system behind it.
             FillSemiDetachedHouse2012(*d.SecondMainHeatingSAP_V99_Dwelling);
             d.SetAB(BoolValue::TwoMainHeatingSystems, true);
             // Only the first share is stored; the second is what remains, 1 - 0.65 = 0.35.
             d.SetAR(RealValue::MainSystem1Fraction, 0.65);
             d.SetAB(BoolValue::BothMainSystemsHeatWholeHouse, true);
         },
         [&](const XmlElement& root, const QStringList&) {
             const XmlElement& h = heating(root);
             const auto mains = ChildrenNamed(ChildOf(h, u"Main-Heating-Details"), u"Main-Heating");
             ASSERT_EQ(mains.size(), 2U);
             EXPECT_EQ(mains[0]->childText(u"Main-Heating-Fraction"), QStringLiteral("0.65"));
             EXPECT_EQ(mains[1]->childText(u"Main-Heating-Number"), QStringLiteral("2"));
             EXPECT_EQ(mains[1]->childText(u"Main-Heating-Fraction"), QStringLiteral("0.35"));
             // The interaction has to be the last child of the heating element, so this checks its
             // place and the next line its value.
             EXPECT_EQ(ChildNames(h).back(), QStringLiteral("Main-Heating-Systems-Interaction"));
             EXPECT_EQ(h.childText(u"Main-Heating-Systems-Interaction"), QStringLiteral("1"));
         }},
        {"a community scheme with CHP: data source 2, no code, fuel or store; its sources",
         [](TSAP_V99_Dwelling& d) {
             // Space heating and hot water both come from the scheme, and the
             // Community-Heating-Use expected for the pair is 3.
             d.PrimeHeatingGroup = HeatingSystemGroups::id_zCommunityHeatingscheme;
             d.HotWaterSource = HotWaterSources::id_HotWaterCommunityHeating;
             d.ComunityHeatDistSystem = 5;
             d.SetAR(RealValue::CommunityDistributionLossFactor, 1.35);
             // The name of the controls decides Charging-Linked-To-Heat-Use: a flat rate does not
             // follow the heat used, so the check expects false.
             d.PrimeControlsName = QStringLiteral("Flat rate charging, TRVs");
             d.HeatNetwork->Index = 123;
             // Heat-to-power ratio | efficiency | heat fraction | kind | fuel.
             d.CommunityHeatingHeatSourceCollection.add(
                 QStringLiteral("1.8|75|0.4|%1|%2|||")
                     .arg(static_cast<int>(HeatSourceKinds::CHP))
                     .arg(static_cast<int>(V98FuelIDs::id_GasMains_V98FuelID)));
             d.CommunityHeatingHeatSourceCollection.add(
                 QStringLiteral("0|88|0.6|%1|%2|||")
                     .arg(static_cast<int>(HeatSourceKinds::Boilers))
                     .arg(static_cast<int>(V98FuelIDs::id_GasMains_V98FuelID)));
         },
         [&](const XmlElement& root, const QStringList&) {
             const XmlElement& h = heating(root);
             const XmlElement& system = ChildOf(ChildOf(h, u"SAP-Community-Heating-Systems"),
                                                u"SAP-Community-Heating-System");
             // The list is exact, in order as well. The loss factor of 1.35 and the network index
             // of 123 set above have no elements of their own in it.
             EXPECT_EQ(
                 ChildNames(system),
                 QStringList({"Community-Heating-Use", "Is-Community-Heating-Cylinder-In-Dwelling",
                              "Community-Heating-Distribution-Type", "Community-Heat-Sources",
                              "Charging-Linked-To-Heat-Use"}));
             EXPECT_EQ(system.childText(u"Community-Heating-Use"), QStringLiteral("3"));
             EXPECT_EQ(system.childText(u"Charging-Linked-To-Heat-Use"), QStringLiteral("false"));
             const auto sources = ChildrenNamed(ChildOf(system, u"Community-Heat-Sources"),
                                                u"Community-Heat-Source");
             ASSERT_EQ(sources.size(), 2U);
             EXPECT_EQ(ChildNames(*sources[0]),
                       QStringList({"Heat-Source-Type", "Heat-Fraction", "Fuel-Type", "Efficiency",
                                    "CHP-Heat-To-Power-Ratio"}));
             // The row's 0.4, 75 and 1.8 all come out with two decimals.
             EXPECT_EQ(sources[0]->childText(u"Heat-Fraction"), QStringLiteral("0.40"));
             EXPECT_EQ(sources[0]->childText(u"Efficiency"), QStringLiteral("75.00"));
             EXPECT_EQ(sources[0]->childText(u"CHP-Heat-To-Power-Ratio"), QStringLiteral("1.80"));
             // The boilers have a heat-to-power ratio of 0 in their row, and the ratio element is
             // left out instead of being written as zero.
             EXPECT_EQ(ChildNames(*sources[1]), QStringList({"Heat-Source-Type", "Heat-Fraction",
                                                             "Fuel-Type", "Efficiency"}));
             const XmlElement& main = ChildOf(ChildOf(h, u"Main-Heating-Details"), u"Main-Heating");
             EXPECT_EQ(main.childText(u"Main-Heating-Data-Source"), QStringLiteral("2"));
             EXPECT_FALSE(main.firstChild(u"Main-Heating-Code"));
             EXPECT_FALSE(main.firstChild(u"Main-Fuel-Type"));
             EXPECT_FALSE(h.firstChild(u"Thermal-Store"));
         }},
        {"a database combi: no store details",
         [](TSAP_V99_Dwelling& d) {
             d.HotWaterSource = HotWaterSources::id_HotWaterCombiBoiler;
             d.CombiBoilerType = CombiBoilerTypes::id_CombiBoilerTypeStorageCombiPrim;
             // With the efficiency taken from the database, the system is identified by its
             // Boiler-Index-Number, so the record below needs an index.
             d.SourceOfBoilerEff = SourceOfBoilerEffs::id_FromDatabaseSourceOfBoilerEffs;
             d.Boiler = std::make_unique<TBoiler2009>();
             d.Boiler->Index = 691234;
             // A volume is given, yet no store size may be written: the storage belongs to the
             // combi boiler and is not a separate cylinder.
             d.TankVolumeRealToUseInCalculation = 40;
         },
         [&](const XmlElement& root, const QStringList&) {
             const XmlElement& h = heating(root);
             const XmlElement& main = ChildOf(ChildOf(h, u"Main-Heating-Details"), u"Main-Heating");
             EXPECT_EQ(main.childText(u"Boiler-Index-Number"), QStringLiteral("691234"));
             EXPECT_EQ(h.childText(u"Thermal-Store"), QStringLiteral("1"));
             // The name is streamed into the failure text, since the loop would otherwise not tell
             // which of the four elements was written.
             for (const char* name : {"Hot-Water-Store-Size", "Hot-Water-Store-Heat-Loss-Source",
                                      "Is-Primary-Pipework-Insulated", "Has-Cylinder-Thermostat"})
                 EXPECT_FALSE(h.firstChild(QString::fromUtf8(name))) << name;
         }},
        {"heat recovery of records not found: both index numbers 0, the showers in order",
         [](TSAP_V99_Dwelling& d) {
             d.SetAB(BoolValue::WWHRSPresent, true);
             // Two ways of having no record are tried together: system 1 has a record with index
             // -1, system 2 has no record at all. Both must be written as 0, and the missing one
             // must not be read through.
             d.WWHRSystem1->Index = -1;
             d.WWHRSystem2.reset();
             // The five counts are all different, so two showers written in each other's place
             // would show up in the checks.
             d.SetAI(IntValue::WWHRSRoomsWithBathOrShower, 3);
             d.SetAI(IntValue::WWHRSSystem1ShowersWithBath, 1);
             d.SetAI(IntValue::WWHRSSystem1ShowersWithoutBath, 2);
             d.SetAI(IntValue::WWHRSSystem2ShowersWithBath, 4);
             d.SetAI(IntValue::WWHRSSystem2ShowersWithoutBath, 5);
         },
         [&](const XmlElement& root, const QStringList&) {
             const XmlElement& h = heating(root);
             EXPECT_EQ(h.childText(u"Has-WWHRS"), QStringLiteral("true"));
             EXPECT_EQ(h.childText(u"WWHRS-Index-Number1"), QStringLiteral("0"));
             EXPECT_EQ(h.childText(u"WWHRS-Index-Number2"), QStringLiteral("0"));
             EXPECT_EQ(h.childText(u"Rooms-With-Bath-And-Or-Shower"), QStringLiteral("3"));
             EXPECT_EQ(h.childText(u"Mixer-Showers-With-System1-With-Bath"), QStringLiteral("1"));
             EXPECT_EQ(h.childText(u"Mixer-Showers-With-System1-Without-Bath"),
                       QStringLiteral("2"));
             EXPECT_EQ(h.childText(u"Mixer-Showers-With-System2-With-Bath"), QStringLiteral("4"));
             EXPECT_EQ(h.childText(u"Mixer-Showers-With-System2-Without-Bath"),
                       QStringLiteral("5"));
         }},
        {"flue-gas heat recovery with a module of no power: Peak-Power 0.00 alone",
         [](TSAP_V99_Dwelling& d) {
             d.SetAB(BoolValue::FGHRSPresent, true);
             d.FGHRSystem->Index = 60011;
             d.FGHRSystem->PhotovoltaicModule = 1;
             // The module is present but has no power, so the array is still written, with its
             // peak power and without orientation, pitch or overshading.
             d.SetAR(RealValue::FGHRSPVPeakPower, 0);
         },
         [&](const XmlElement& root, const QStringList&) {
             const XmlElement& main =
                 ChildOf(ChildOf(heating(root), u"Main-Heating-Details"), u"Main-Heating");
             const XmlElement& array =
                 ChildOf(ChildOf(ChildOf(main, u"FGHRS-Energy-Source"), u"PV-Arrays"), u"PV-Array");
             EXPECT_EQ(ChildNames(array), QStringList{"Peak-Power"});
             EXPECT_EQ(array.childText(u"Peak-Power"), QStringLiteral("0.00"));
         }},
    };
    RunCases(cases);
}

// Covers the arrays and tariffs, the ventilation with its message, and the special features. The
// tariff cases differ only in the main fuel, the tariff's name and the number expected, so a small
// function builds them.
TEST(Schema15SapData, EnergySourcesVentilationAndFeatures) {
    const auto sources = [](const XmlElement& Root) -> const XmlElement& {
        return ChildOf(Root, u"SAP-Energy-Source");
    };
    // The lambdas inside capture by copy, because they run from RunCases after this call has
    // returned and its parameters are gone. Tariff is copied as a pointer only, so it has to be
    // given a string literal or other text that lives as long.
    const auto tariffCase = [&](const char* What, V98FuelIDs Main, const QString& Named,
                                const char* Tariff) {
        return Case{What,
                    [=](TSAP_V99_Dwelling& d) {
                        d.PrimeFuelName = FuelNameByFuelID(Main);
                        d.SetAS(StringValue::ElectricityTariff, Named);
                    },
                    [=](const XmlElement& root, const QStringList&) {
                        EXPECT_EQ(sources(root).childText(u"Electricity-Tariff"),
                                  QString::fromUtf8(Tariff));
                    }};
    };
    const Case cases[] = {
        {"a horizontal array ND, a pitched one by its direction; two arrays, no connection",
         [](TSAP_V99_Dwelling& d) {
             // Of the arrays the helper sets up, two reach the document. The pitch below applies
             // to the first, which as a horizontal array gets ND in place of a direction.
             AddThreePvArrays(d);
             d.PVPitch = SolarPannelPitchs::id_HorizontalSolarPannelPitch;
         },
         [&](const XmlElement& root, const QStringList&) {
             const auto arrays = ChildrenNamed(ChildOf(sources(root), u"PV-Arrays"), u"PV-Array");
             ASSERT_EQ(arrays.size(), 2U);
             // The exact list also shows that no connection element is written within the array.
             EXPECT_EQ(ChildNames(*arrays[0]),
                       QStringList({"Peak-Power", "Orientation", "Pitch", "Overshading"}));
             EXPECT_EQ(arrays[0]->childText(u"Orientation"), QStringLiteral("ND"));
             EXPECT_EQ(arrays[0]->childText(u"Pitch"), QStringLiteral("1"));
             EXPECT_EQ(arrays[0]->childText(u"Overshading"), QStringLiteral("1"));
             EXPECT_EQ(arrays[1]->childText(u"Peak-Power"), QStringLiteral("1.25"));
             EXPECT_EQ(arrays[1]->childText(u"Orientation"), QStringLiteral("3"));
             EXPECT_EQ(arrays[1]->childText(u"Overshading"), QStringLiteral("3"));
         }},
        tariffCase("a 10-hour main fuel: tariff 3", V98FuelIDs::id_10HourTarriffOffPeak_V98FuelID,
                   QStringLiteral("Default"), "3"),
        tariffCase("the named 10-hour tariff beside a standard main fuel: 3",
                   V98FuelIDs::id_StandardTarriff_V98FuelID,
                   FuelNameByFuelID(V98FuelIDs::id_10HourTarriffOnPeak_V98FuelID), "3"),
        tariffCase("the named 18-hour tariff is no schema 15 tariff: standard 1",
                   V98FuelIDs::id_StandardTarriff_V98FuelID,
                   FuelNameByFuelID(V98FuelIDs::id_18HourTarriffOffPeak_V98FuelID), "1"),
        {"an as-built document with an as-designed test: the message, then the rest",
         [](TSAP_V99_Dwelling& d) {
             // House() sets 1, an as-designed document. With 2 here and AsDesigned true for the
             // pressure test, the two disagree and the message is shown.
             d.XMLSAPDataTypeInt = 2;
             d.PressTest = PressTestsV98::id_PressTestSourceOfQ50;
             d.AsDesigned = true;
         },
         [](const XmlElement& root, const QStringList& messages) {
             EXPECT_EQ(messages, QStringList{"Error in ventilation - Project is \"as-built\" but "
                                             "pressure test is \"as designed\"."});
             const XmlElement& v = ChildOf(root, u"SAP-Ventilation");
             EXPECT_EQ(v.childText(u"Pressure-Test"), QStringLiteral("2"));
             // Ventilation-Type is still present, so the message did not cut the element short.
             EXPECT_TRUE(v.firstChild(u"Ventilation-Type"));
         }},
        {"balanced recovery from the database with a rigid duct: duct type 2, no duct index",
         [](TSAP_V99_Dwelling& d) {
             d.VentType = BuildingVentilationsV98::id_V98BalancedMechWithRecover;
             d.SourceOfMechVentParams = 2;
             d.zCentralMEV_MVHR_2009 = std::make_unique<TCentralMEV_MVHR_2009>();
             d.zCentralMEV_MVHR_2009->Index = 500123;
             // The dwelling's own number for the duct is not the one in the document: 3 here is
             // written as 2.
             d.zMechVentDuctType = 3;
             // Even with the duct marked as coming from the database, only the system's index
             // number is written and no index for the ducts.
             d.SetAB(BoolValue::MVHRDuctFromDatabase, true);
         },
         [](const XmlElement& root, const QStringList& messages) {
             EXPECT_TRUE(messages.isEmpty());
             const XmlElement& v = ChildOf(root, u"SAP-Ventilation");
             EXPECT_EQ(v.childText(u"Mechanical-Vent-System-Index-Number"),
                       QStringLiteral("500123"));
             EXPECT_EQ(v.childText(u"Mechanical-Vent-Duct-Type"), QStringLiteral("2"));
             EXPECT_FALSE(v.firstChild(u"Mechanical-Vent-Ducts-Index-Number"));
         }},
        {"special features flat: energy saved to 0.1, used to 1, no emissions feature",
         [](TSAP_V99_Dwelling& d) {
             d.AltTechDescription = QStringLiteral("Heat recovery from grey water");
             // Energy saved is rounded to one decimal, 350.26 to 350.3, while energy used is
             // rounded to a whole number, 12.6 to 13.
             d.AltTechEnergySaved = 350.26;
             d.AltTechFuelTypeSaved = V98FuelIDs::id_StandardTarriff_V98FuelID;
             d.AltTechEnergyUsed = 12.6;
             d.AltTechFuelTypeUsed = V98FuelIDs::id_StandardTarriff_V98FuelID;
             // This row becomes a second feature, written after the one made from the AltTech
             // fields.
             d.AppendixQCollection.add(QStringLiteral("Flue heat store|0|1|0|1|0.5|0|0|0"));
         },
         [](const XmlElement& root, const QStringList&) {
             const auto features =
                 ChildrenNamed(ChildOf(root, u"SAP-Special-Features"), u"SAP-Special-Feature");
             ASSERT_EQ(features.size(), 2U);
             EXPECT_EQ(ChildNames(*features[0]),
                       QStringList({"Description", "Energy-Saved-Or-Generated",
                                    "Saved-Or-Generated-Fuel", "Energy-Used", "Energy-Used-Fuel"}));
             EXPECT_EQ(features[0]->childText(u"Energy-Saved-Or-Generated"),
                       QStringLiteral("350.3"));
             EXPECT_EQ(features[0]->childText(u"Energy-Used"), QStringLiteral("13"));
             // A row saving emissions is written with its energies all the same.
             EXPECT_EQ(ChildNames(*features[1]),
                       QStringList({"Description", "Energy-Saved-Or-Generated",
                                    "Saved-Or-Generated-Fuel", "Energy-Used"}));
         }},
    };
    RunCases(cases);
}
