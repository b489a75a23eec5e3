// "SAP-Heating" of the SAP-Report on the shared house and small variants of it: community
// schemes, two main systems, database and declared efficiencies, the hot-water store, solar water
// heating, waste-water and flue-gas heat recovery, the Northern Ireland variant and the dwelling
// that heats the water.

#include "epc/xml/SapHeatingXml.h"

#include "epc/xml/XmlElementTree.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/community/HeatSourceRows.h"
#include "tests/epc/support/SapReportVariants.h"
#include "tests/epc/support/XmlDocumentChecks.h"
#include "tests/sap2012/support/Sap2012TestDwelling.h"

#include <functional>

namespace {

using R = LodgementRegister;

// Builds a document whose root is SAP-Heating, runs the writer inside it and returns the bytes.
// The dwelling is taken by non-const reference because writing may change it: the last test of the
// file calls this for the pointer it leaves behind and drops the bytes.
QByteArray SapHeatingDocument(TSAP_V99_Dwelling& Dwelling, R Register) {
    return Schema17Document(u"SAP-Heating",
                            [&](XmlWritingIo& Io) { WriteSapHeating(Io, Dwelling, Register); });
}

// Asks only whether the element is there. The checks use it where absence is the expected result,
// or where an element must be present although its text is empty.
bool HasChild(const XmlElement& Element, QStringView Name) {
    return Element.firstChild(Name) != nullptr;
}

// Returns the first Main-Heating, which is system 1 when there are two. The reference points into
// the parsed tree, so it may be used only while that tree lives. Checks on both systems go through
// ChildrenNamed instead.
const XmlElement& FirstMainHeating(const XmlElement& Heating) {
    return ChildOf(ChildOf(Heating, u"Main-Heating-Details"), u"Main-Heating");
}

// Turns the shared house into one whose space heating and hot water both come from a community
// scheme with a single boiler source. Rows build on it by calling it first and then overriding or
// adding; a row that reversed this order would lose its own hot-water source.
void MakeCommunityDwelling(TSAP_V99_Dwelling& d) {
    d.PrimeHeatingGroup = HeatingSystemGroups::id_zCommunityHeatingscheme;
    d.HotWaterSource = HotWaterSources::id_HotWaterCommunityHeating;
    d.ComunityHeatDistSystem = 5; // 5 gives its own loss factor
    d.SetAR(RealValue::CommunityDistributionLossFactor, 1.35);
    // The text itself is the input here: no other setting of this helper concerns charging, and
    // the check expects Charging-Linked-To-Heat-Use to be true.
    d.PrimeControlsName = QStringLiteral("Charging system linked to use of community heating");
    d.HeatNetwork->Index = 123;
    // The arguments are heat-to-power ratio, efficiency in percent, share of the heat, kind and
    // fuel. A boiler makes no power, so its ratio is 0 and the 90 comes out whole as a
    // Heat-Efficiency of 90.00. The share of 0.6 leaves 0.4 for the CHP source another row adds.
    d.CommunityHeatingHeatSourceCollection.add(
        HeatSourceRow(0, 90, 0.6, HeatSourceKinds::Boilers, V98FuelIDs::id_GasMains_V98FuelID));
}

// Makes the boiler efficiency come from the database and supplies the record that goes with it.
// Source and record are separate settings: another row sets the source alone and gets an empty
// index number.
void DatabaseBoiler(TSAP_V99_Dwelling& d) {
    d.SourceOfBoilerEff = SourceOfBoilerEffs::id_FromDatabaseSourceOfBoilerEffs;
    // The dwelling owns the new record, which replaces any boiler it held before.
    d.Boiler = std::make_unique<TBoiler2009>();
    d.Boiler->Index = 691234;
}

// Gives the secondary heater declared values but leaves its test method to the caller, since the
// rows that use this helper each check a different method. Make and model are stored apart and
// expected back as one text joined by a space.
void DeclaredSecondaryHeater(TSAP_V99_Dwelling& d) {
    d.SecondHeatingUseManuSEDBUK = true;
    d.SecondHeatingDeclaredSEDBUK = 72.5;
    d.SecondHeatingBoilerMake = QStringLiteral("Stovax");
    d.SecondHeatingBoilerModel = QStringLiteral("Riva 40");
}

// One case of a table: how to change a fresh house, for which register to write it, and what the
// parsed result must hold.
struct HeatingRow {
    const char* what;
    R reg;
    // May be left empty, in which case the shared house is written as it stands.
    std::function<void(TSAP_V99_Dwelling&)> change;
    // Must be set in every row. It is called without a test, and calling an empty std::function
    // throws std::bad_function_call, which is not a std::runtime_error and so would escape the
    // handler in RunHeatingRows.
    std::function<void(const XmlElement&, const TSAP_V99_Dwelling&)> check;
};

// Builds, changes, writes, parses and checks each row in turn. Failures in a check leave the
// remaining rows to run, but an unreadable document ends the whole table.
void RunHeatingRows(std::span<const HeatingRow> Rows) {
    for (const HeatingRow& row : Rows) {
        // Adds the row's description to every failure raised in this pass of the loop; without it
        // a failure would name only a line inside a check, not the row it belongs to.
        SCOPED_TRACE(row.what);
        // Each row gets its own house, so the settings of one row cannot leak into the next.
        auto house = MakeSemiDetachedHouse2012();
        if (row.change)
            row.change(*house);
        // The tree has to stay in a local variable: the elements handed to the check are
        // references into it.
        const auto tree = ReadDocument(SapHeatingDocument(*house, row.reg));
        // ASSERT_TRUE returns from this function, so the rows after an unreadable document are not
        // run. It also keeps a null tree from being dereferenced below.
        ASSERT_TRUE(tree);
        // A lookup that throws std::runtime_error becomes a failure of its own row, and the loop
        // goes on. An ASSERT inside a check needs no such care: it returns from that lambda only.
        try {
            row.check(tree->documentElement(), *house);
        } catch (const std::runtime_error& e) {
            ADD_FAILURE() << e.what();
        }
    }
}

} // namespace

// Space heating: which source, code, efficiency and index elements the writer picks for each kind
// of main system, and how a community scheme is set out beside it.
TEST(SapHeatingXml, MainAndCommunityHeating) {
    const HeatingRow rows[] = {
        {"a boiler with declared efficiency: its declared values, the test method empty",
         R::EnglandWales,
         {},
         [](const XmlElement& h, const TSAP_V99_Dwelling&) {
             // The community element is left out altogether for a house with its own boiler,
             // rather than written empty.
             EXPECT_FALSE(HasChild(h, u"SAP-Community-Heating-Systems"));
             const XmlElement& m = FirstMainHeating(h);
             EXPECT_EQ(m.childText(u"Main-Heating-Number"), QStringLiteral("1"));
             EXPECT_EQ(m.childText(u"Main-Heating-Data-Source"), QStringLiteral("2"));
             EXPECT_EQ(m.childText(u"Main-Fuel-Type"), QStringLiteral("1"));
             EXPECT_EQ(m.childText(u"Is-Condensing-Boiler"), QStringLiteral("true"));
             EXPECT_EQ(m.childText(u"Efficiency-Type"), QStringLiteral("3"));
             EXPECT_EQ(m.childText(u"Burner-Control"), QStringLiteral("3"));
             EXPECT_EQ(m.childText(u"Has-Separate-Delayed-Start"), QStringLiteral("false"));
             // A boiler described by declared values carries no heating code; the code belongs to
             // cases such as the community scheme, which expects 301.
             EXPECT_FALSE(HasChild(m, u"Main-Heating-Code"));
             const XmlElement& v = ChildOf(m, u"Main-Heating-Declared-Values");
             // Comparing the list of names checks three things at once: which elements are there,
             // that there are no others, and their order.
             EXPECT_EQ(ChildNames(v), QStringList({"Efficiency", "Make-Model", "Test-Method"}));
             EXPECT_EQ(v.childText(u"Efficiency"), QStringLiteral("89.50"));
             EXPECT_EQ(v.childText(u"Make-Model"), QStringLiteral("Hartwell Thermal HT 24 System"));
             // The element has to exist and be empty. Dropping it when there is no test method
             // would already fail the list of names above.
             EXPECT_TRUE(ChildOf(v, u"Test-Method").text().isEmpty());
             EXPECT_FALSE(HasChild(h, u"Main-Heating-Systems-Interaction"));
         }},
        {"a community scheme on boilers: data source 2, code 301, no main fuel", R::EnglandWales,
         MakeCommunityDwelling,
         [](const XmlElement& h, const TSAP_V99_Dwelling&) {
             // The position matters as well as the presence: the schemes come before every other
             // child of SAP-Heating.
             EXPECT_EQ(ChildNames(h).front(), QStringLiteral("SAP-Community-Heating-Systems"));
             const XmlElement& s = ChildOf(ChildOf(h, u"SAP-Community-Heating-Systems"),
                                           u"SAP-Community-Heating-System");
             EXPECT_EQ(ChildNames(s),
                       QStringList(
                           {"Community-Heating-Use", "Is-Community-Heating-Cylinder-In-Dwelling",
                            "Community-Heating-Distribution-Type",
                            "Community-Heating-Distribution-Loss-Factor", "Community-Heat-Sources",
                            "Charging-Linked-To-Heat-Use", "Heat-Network-Index-Number"}));
             // One scheme serves both rooms and water here, which is use 3. The row with a
             // separate hot-water scheme splits this into 2 for the water and 1 for the rooms.
             EXPECT_EQ(s.childText(u"Community-Heating-Use"), QStringLiteral("3"));
             EXPECT_EQ(s.childText(u"Community-Heating-Distribution-Type"), QStringLiteral("5"));
             EXPECT_EQ(s.childText(u"Community-Heating-Distribution-Loss-Factor"),
                       QStringLiteral("1.35"));
             EXPECT_EQ(s.childText(u"Charging-Linked-To-Heat-Use"), QStringLiteral("true"));
             EXPECT_EQ(s.childText(u"Heat-Network-Index-Number"), QStringLiteral("123"));
             const XmlElement& source =
                 ChildOf(ChildOf(s, u"Community-Heat-Sources"), u"Community-Heat-Source");
             EXPECT_EQ(ChildNames(source),
                       QStringList({"Heat-Source-Type", "Description", "Heat-Fraction", "Fuel-Type",
                                    "Heat-Efficiency"}));
             // The register's numbers for the kinds are not in the order in which the sources were
             // added: boilers are 2 and CHP is 1, as the next row shows.
             EXPECT_EQ(source.childText(u"Heat-Source-Type"), QStringLiteral("2"));
             EXPECT_EQ(source.childText(u"Heat-Fraction"), QStringLiteral("0.60"));
             EXPECT_EQ(source.childText(u"Heat-Efficiency"), QStringLiteral("90.00"));
             const XmlElement& m = FirstMainHeating(h);
             EXPECT_EQ(m.childText(u"Main-Heating-Data-Source"), QStringLiteral("2"));
             EXPECT_EQ(m.childText(u"Main-Heating-Code"), QStringLiteral("301"));
             // The fuel is given with each heat source, so the main system does not repeat it.
             EXPECT_FALSE(HasChild(m, u"Main-Fuel-Type"));
             EXPECT_FALSE(HasChild(h, u"Thermal-Store"));
         }},
        {"CHP beside the boilers: 302, its heat and power efficiencies", R::EnglandWales,
         [](TSAP_V99_Dwelling& d) {
             // The boiler source added by the helper stays first, so the CHP source is second and
             // the shares are 0.6 and 0.4, together the whole heat.
             MakeCommunityDwelling(d);
             d.CommunityHeatingHeatSourceCollection.add(HeatSourceRow(
                 1.5, 75, 0.4, HeatSourceKinds::CHP, V98FuelIDs::id_GasMains_V98FuelID));
         },
         [](const XmlElement& h, const TSAP_V99_Dwelling&) {
             // One CHP source among boilers is enough to turn the code from 301 into 302, although
             // the boilers carry the larger share.
             EXPECT_EQ(FirstMainHeating(h).childText(u"Main-Heating-Code"), QStringLiteral("302"));
             const auto sources =
                 ChildrenNamed(ChildOf(ChildOf(ChildOf(h, u"SAP-Community-Heating-Systems"),
                                               u"SAP-Community-Heating-System"),
                                       u"Community-Heat-Sources"),
                               u"Community-Heat-Source");
             // Stops this check before sources[1] is read, which would be out of bounds if the
             // second source were missing.
             ASSERT_EQ(sources.size(), 2U);
             const XmlElement& chp = *sources[1];
             EXPECT_EQ(chp.childText(u"Heat-Source-Type"), QStringLiteral("1"));
             // The overall efficiency of 75 is split by the heat-to-power ratio of 1.5. Heat is 75
             // * 1.5 / 2.5 = 45 and power is 75 / 2.5 = 30, so the two add up to 75 again.
             EXPECT_EQ(chp.childText(u"Heat-Efficiency"), QStringLiteral("45.00"));
             EXPECT_EQ(chp.childText(u"Power-Efficiency"), QStringLiteral("30.00"));
         }},
        {"a heat pump in the hot-water-only scheme: 304 and the water's own system first",
         R::EnglandWales,
         [](TSAP_V99_Dwelling& d) {
             MakeCommunityDwelling(d);
             // Overrides the hot-water source set by the helper, so the water gets a scheme of its
             // own while the rooms stay on the boiler scheme.
             d.HotWaterSource = HotWaterSources::id_HotWaterCommunityDHWOnly;
             d.DHWOnlyComunityHeatDistSystem = 0;
             d.SetAI(IntValue::DHWOnlyChargingMethod, 1);
             // The 300 percent of the heat pump goes into the collection for hot water only; the
             // collection for the rooms still holds just the boilers.
             d.DHWOnlyCommunityHeatingHeatSourceCollection.add(HeatSourceRow(
                 0, 300, 1, HeatSourceKinds::HeatPumps, V98FuelIDs::id_StandardTarriff_V98FuelID));
         },
         [](const XmlElement& h, const TSAP_V99_Dwelling&) {
             // The rooms' scheme has only boilers, which alone would give 301. The heat pump of
             // the water's scheme decides the code, so both collections have to be looked at.
             EXPECT_EQ(FirstMainHeating(h).childText(u"Main-Heating-Code"), QStringLiteral("304"));
             const auto systems = ChildrenNamed(ChildOf(h, u"SAP-Community-Heating-Systems"),
                                                u"SAP-Community-Heating-System");
             ASSERT_EQ(systems.size(), 2U);
             EXPECT_EQ(systems[0]->childText(u"Community-Heating-Use"), QStringLiteral("2"));
             // Distribution type 0 of the water's scheme is written as 1, whereas type 5 in the
             // plain community row is written as 5.
             EXPECT_EQ(systems[0]->childText(u"Community-Heating-Distribution-Type"),
                       QStringLiteral("1"));
             // A loss factor appears only beside a distribution type that needs one of its own:
             // type 5 has its 1.35, type 1 has none.
             EXPECT_FALSE(HasChild(*systems[0], u"Community-Heating-Distribution-Loss-Factor"));
             EXPECT_EQ(systems[0]->childText(u"Charging-Linked-To-Heat-Use"),
                       QStringLiteral("false"));
             EXPECT_EQ(systems[1]->childText(u"Community-Heating-Use"), QStringLiteral("1"));
         }},
        {"two main systems, 70 % in the first: numbers, fractions and the interaction",
         R::EnglandWales,
         [](TSAP_V99_Dwelling& d) {
             // The second system is described by a complete dwelling held inside the first. It is
             // filled with the same house before the flag below makes the writer use it.
             FillSemiDetachedHouse2012(*d.SecondMainHeatingSAP_V99_Dwelling);
             d.SetAB(BoolValue::TwoMainHeatingSystems, true);
             d.SetAR(RealValue::MainSystem1Fraction, 0.7);
             d.SetAB(BoolValue::BothMainSystemsHeatWholeHouse, false);
         },
         [](const XmlElement& h, const TSAP_V99_Dwelling&) {
             const auto mains = ChildrenNamed(ChildOf(h, u"Main-Heating-Details"), u"Main-Heating");
             ASSERT_EQ(mains.size(), 2U);
             EXPECT_EQ(mains[0]->childText(u"Main-Heating-Number"), QStringLiteral("1"));
             EXPECT_EQ(mains[0]->childText(u"Main-Heating-Fraction"), QStringLiteral("0.70"));
             EXPECT_EQ(mains[1]->childText(u"Main-Heating-Number"), QStringLiteral("2"));
             // Only the first fraction is set; the second is the rest, 1 - 0.7 = 0.3, written with
             // two decimals.
             EXPECT_EQ(mains[1]->childText(u"Main-Heating-Fraction"), QStringLiteral("0.30"));
             EXPECT_EQ(h.childText(u"Main-Heating-Systems-Interaction"), QStringLiteral("2"));
             // The interaction closes the element when there are two systems. The first row of
             // this table checks that a single system has none.
             EXPECT_EQ(ChildNames(h).back(), QStringLiteral("Main-Heating-Systems-Interaction"));
         }},
        {"a database boiler: its index number", R::EnglandWales, DatabaseBoiler,
         [](const XmlElement& h, const TSAP_V99_Dwelling&) {
             const XmlElement& m = FirstMainHeating(h);
             EXPECT_EQ(m.childText(u"Main-Heating-Index-Number"), QStringLiteral("691234"));
             EXPECT_EQ(m.childText(u"Main-Heating-Data-Source"), QStringLiteral("1"));
             // The index number stands in place of the declared values and the efficiency type, so
             // the two ways of describing a boiler never appear together here.
             EXPECT_FALSE(HasChild(m, u"Main-Heating-Declared-Values"));
             EXPECT_FALSE(HasChild(m, u"Efficiency-Type"));
         }},
        {"a database efficiency without its record: the empty index number", R::EnglandWales,
         [](TSAP_V99_Dwelling& d) {
             d.SourceOfBoilerEff = SourceOfBoilerEffs::id_FromDatabaseSourceOfBoilerEffs;
             // The source still says database but there is no record to take a number from. The
             // writer must cope with the null pointer and not fall back to declared values.
             d.Boiler.reset();
         },
         [](const XmlElement& h, const TSAP_V99_Dwelling&) {
             // Presence and emptiness are checked apart, because the element has to be written
             // even though there is nothing to put in it.
             EXPECT_TRUE(HasChild(FirstMainHeating(h), u"Main-Heating-Index-Number"));
             EXPECT_TRUE(FirstMainHeating(h).childText(u"Main-Heating-Index-Number").isEmpty());
         }},
        {"a declared combi: keep-hot timed by electricity 8, untimed by the fuel 5",
         R::EnglandWales,
         [](TSAP_V99_Dwelling& d) {
             d.HotWaterSource = HotWaterSources::id_HotWaterCombiBoiler;
             // Both settings count towards the one code: timed keep-hot together with electricity
             // as its fuel gives 8.
             d.SEDBUKKeepHot = SEDBUKKeepHots::id_KeepHotTimed;
             d.SEDBUKKeepHotFuel = SEDBUKKeepHotFuels::id_KeepHotElec;
         },
         [](const XmlElement& h, const TSAP_V99_Dwelling&) {
             EXPECT_EQ(FirstMainHeating(h).childText(u"Combi-Boiler-Type"), QStringLiteral("8"));
         }},
        {"a declared combi without keep-hot data and of no type: no combi type", R::EnglandWales,
         [](TSAP_V99_Dwelling& d) {
             d.HotWaterSource = HotWaterSources::id_HotWaterCombiBoiler;
             // Keep-hot and boiler type are both undefined, so nothing is left to derive a combi
             // type from and the element has to be absent, not filled with a default.
             d.SEDBUKKeepHot = SEDBUKKeepHots::id_KeepHotUndefined;
             d.CombiBoilerType = CombiBoilerTypes::id_UndefinedCombiBoilerType;
         },
         [](const XmlElement& h, const TSAP_V99_Dwelling&) {
             EXPECT_FALSE(HasChild(FirstMainHeating(h), u"Combi-Boiler-Type"));
         }},
        {"an unknown flue is the register's unknown 5; underfloor in screed with radiators",
         R::EnglandWales,
         [](TSAP_V99_Dwelling& d) {
             d.zFlueTypeV98 = FlueTypesV98::id_UnknownFlueType;
             d.WetHeatingEmitter = WetHeatingEmitters::id_WetUnderScreed;
             // Underfloor pipes and radiators are reported in two elements: the mix as emitter
             // type 3, and the pipes in screed as underfloor type 2.
             d.SetAB(BoolValue::UnderfloorWithRadiators, true);
             // Weather and load compensation are both switched on, yet the register has one
             // element for them, and the check expects the single code 3.
             d.CombiWithWeatherCompensator = true;
             d.SetAB(BoolValue::EnhancedLoadCompensator, true);
         },
         [](const XmlElement& h, const TSAP_V99_Dwelling&) {
             const XmlElement& m = FirstMainHeating(h);
             EXPECT_EQ(m.childText(u"Main-Heating-Flue-Type"), QStringLiteral("5"));
             EXPECT_EQ(m.childText(u"Heat-Emitter-Type"), QStringLiteral("3"));
             EXPECT_EQ(m.childText(u"Underfloor-Heat-Emitter-Type"), QStringLiteral("2"));
             EXPECT_EQ(m.childText(u"Load-Or-Weather-Compensation"), QStringLiteral("3"));
         }},
        {"storage heaters of the database: one element per entry", R::EnglandWales,
         [](TSAP_V99_Dwelling& d) {
             // Entries end with ¬ and their fields are parted by |, in the order number of
             // heaters, index number, high heat retention. The first entry therefore means two
             // heaters of index 693001. The blank after the last ¬ must not be taken for an entry.
             d.SetAS(StringValue::DatabaseStorageHeaters,
                     QStringLiteral("2|693001|true¬1|693002|false¬ "));
         },
         [](const XmlElement& h, const TSAP_V99_Dwelling&) {
             const auto heaters =
                 ChildrenNamed(ChildOf(FirstMainHeating(h), u"Storage-Heaters"), u"Storage-Heater");
             // Exactly two: the blank tail of the list gives no third element. The assertion also
             // guards the indexing below.
             ASSERT_EQ(heaters.size(), 2U);
             EXPECT_EQ(ChildNames(*heaters[0]),
                       QStringList({"Number-Of-Heaters", "Index-Number", "High-Heat-Retention"}));
             EXPECT_EQ(heaters[1]->childText(u"Index-Number"), QStringLiteral("693002"));
             EXPECT_EQ(heaters[1]->childText(u"High-Heat-Retention"), QStringLiteral("false"));
         }},
    };
    RunHeatingRows(rows);
}

// The water side: store, immersion, solar collector and the two kinds of heat recovery, including
// how Northern Ireland sets the same data out flat.
TEST(SapHeatingXml, HotWaterSolarAndHeatRecovery) {
    // Fills both waste-water systems. A kind of 1 means instantaneous and 2 means storage. The
    // indices and the four shower counts 1 to 4 all differ, so a value written under the wrong
    // system or the wrong element shows up in the checks.
    const auto instantaneous = [](TSAP_V99_Dwelling& d, int Kind1, int Kind2) {
        d.SetAB(BoolValue::WWHRSPresent, true);
        d.WWHRSystem1->WWHRInstantaneousOrStorage = Kind1;
        d.WWHRSystem1->Index = 70011;
        d.WWHRSystem2->WWHRInstantaneousOrStorage = Kind2;
        d.WWHRSystem2->Index = 70012;
        d.SetAI(IntValue::WWHRSRoomsWithBathOrShower, 3);
        d.SetAI(IntValue::WWHRSSystem1ShowersWithBath, 1);
        d.SetAI(IntValue::WWHRSSystem1ShowersWithoutBath, 2);
        d.SetAI(IntValue::WWHRSSystem2ShowersWithBath, 3);
        d.SetAI(IntValue::WWHRSSystem2ShowersWithoutBath, 4);
        // Used by storage systems only: five baths and showers in all, two of them routed to the
        // store of 150.
        d.SetAI(IntValue::WWHRSBathsAndShowers, 5);
        d.SetAI(IntValue::WWHRSBathsAndShowersRouted, 2);
        d.SetAR(RealValue::WWHRSDedicatedStorageVolume, 150);
    };
    // Shared by the standard and the Northern Ireland rows, so that both write the same collector
    // and differ only in layout. Like the lambda above, it is declared before the table, because
    // rows capture it by reference and run it later.
    const auto solar = [](TSAP_V99_Dwelling& d) {
        d.SolarPannelArea = 3.2;
        d.SolarCollectorType = SolarCollectorTypes::id_EvacTubeSolarCollectorType;
        // Held as a fraction but reported in percent with one decimal, so 0.8 becomes 80.0.
        d.SolarZeroLossEff = 0.8;
        d.SolarCollectorHeatLossCoef = 3.63;
        d.SolarTankDirection = SolarTankDirections::id_SESWSolarTankDirection;
        d.SolarPannelPitch = SolarPannelPitchs::id_45SolarPannelPitch;
        // The dwelling and the register number overshading differently: 1 here is expected as 3 in
        // the document.
        d.SolarPannelsOvershading = 1;
        d.SetAI(IntValue::ShowerTypes, 2);
    };
    const HeatingRow rows[] = {
        {"a cylinder heated by the boiler: the store elements", R::EnglandWales,
         [](TSAP_V99_Dwelling& d) {
             d.TankVolumeRealToUseInCalculation = 150;
             // Zero means that no loss factor was declared. The writer then reports heat-loss
             // source 3 with the insulation type and thickness, and leaves out
             // Hot-Water-Store-Heat-Loss.
             d.ManuDeclaredHotWaterTankLossFactorToUseInCalculation = 0;
             d.SetAI(IntValue::PrimaryPipeworkInsulation, 1);
         },
         [](const XmlElement& h, const TSAP_V99_Dwelling&) {
             EXPECT_EQ(h.childText(u"Water-Fuel-Type"), QStringLiteral("1"));
             EXPECT_EQ(h.childText(u"Thermal-Store"), QStringLiteral("1"));
             EXPECT_EQ(h.childText(u"Hot-Water-Store-Size"), QStringLiteral("150.00"));
             EXPECT_EQ(h.childText(u"Hot-Water-Store-Heat-Loss-Source"), QStringLiteral("3"));
             EXPECT_EQ(h.childText(u"Hot-Water-Store-Insulation-Type"), QStringLiteral("1"));
             EXPECT_EQ(h.childText(u"Hot-Water-Store-Insulation-Thickness"),
                       QStringLiteral("50.00"));
             // The pipework setting of 1 is written as 4, so the dwelling's number must not be
             // copied straight into the document.
             EXPECT_EQ(h.childText(u"Primary-Pipework-Insulation"), QStringLiteral("4"));
             EXPECT_EQ(h.childText(u"Has-Cylinder-Thermostat"), QStringLiteral("true"));
             EXPECT_FALSE(HasChild(h, u"Hot-Water-Store-Heat-Loss"));
             EXPECT_FALSE(HasChild(h, u"Solar-Heating-Details"));
         }},
        {"a storage combi from the database: Thermal-Store 1 and no store elements",
         R::EnglandWales,
         [](TSAP_V99_Dwelling& d) {
             d.HotWaterSource = HotWaterSources::id_HotWaterCombiBoiler;
             d.CombiBoilerType = CombiBoilerTypes::id_CombiBoilerTypeStorageCombiPrim;
             // This line is what separates the row from the next one. With a database boiler the
             // store elements are dropped, although the dwelling still has a volume of 40.
             d.SourceOfBoilerEff = SourceOfBoilerEffs::id_FromDatabaseSourceOfBoilerEffs;
             d.TankVolumeRealToUseInCalculation = 40;
         },
         [](const XmlElement& h, const TSAP_V99_Dwelling&) {
             EXPECT_EQ(h.childText(u"Thermal-Store"), QStringLiteral("1"));
             EXPECT_FALSE(HasChild(h, u"Hot-Water-Store-Size"));
             EXPECT_FALSE(HasChild(h, u"Has-Cylinder-Thermostat"));
         }},
        {"the same combi with declared efficiency keeps its store elements", R::EnglandWales,
         [](TSAP_V99_Dwelling& d) {
             d.HotWaterSource = HotWaterSources::id_HotWaterCombiBoiler;
             d.CombiBoilerType = CombiBoilerTypes::id_CombiBoilerTypeStorageCombiPrim;
             d.TankVolumeRealToUseInCalculation = 40;
             // Above zero, so this is a declared loss factor. It is written as 0.90 and takes the
             // place of the insulation type; compare the cylinder row, where it is 0.
             d.ManuDeclaredHotWaterTankLossFactorToUseInCalculation = 0.9;
         },
         [](const XmlElement& h, const TSAP_V99_Dwelling&) {
             EXPECT_EQ(h.childText(u"Hot-Water-Store-Size"), QStringLiteral("40.00"));
             EXPECT_EQ(h.childText(u"Hot-Water-Store-Heat-Loss"), QStringLiteral("0.90"));
             EXPECT_FALSE(HasChild(h, u"Hot-Water-Store-Insulation-Type"));
             EXPECT_EQ(FirstMainHeating(h).childText(u"Combi-Boiler-Type"), QStringLiteral("2"));
         }},
        {"a thermal store of no type: 1 and no store elements", R::EnglandWales,
         [](TSAP_V99_Dwelling& d) {
             d.HotWaterSource = HotWaterSources::id_HotWaterBoilerWithThermalStore;
             d.ThermalStoreType = ThermalStoreTypes::id_UndefinedThermalStoreType;
             // The volume is set on purpose: a store of undefined type must not produce a size
             // element even when there is a size to write.
             d.TankVolumeRealToUseInCalculation = 120;
         },
         [](const XmlElement& h, const TSAP_V99_Dwelling&) {
             EXPECT_EQ(h.childText(u"Thermal-Store"), QStringLiteral("1"));
             EXPECT_FALSE(HasChild(h, u"Hot-Water-Store-Size"));
         }},
        {"an integrated thermal store: 3, near the boiler, in the airing cupboard", R::EnglandWales,
         [](TSAP_V99_Dwelling& d) {
             d.HotWaterSource = HotWaterSources::id_HotWaterBoilerWithThermalStore;
             d.ThermalStoreType = ThermalStoreTypes::id_IntegratedThermalStoreType;
             // Close coupling is what the check expects to find as Is-Thermal-Store-Near-Boiler.
             d.ThermalStoreCoupling = ThermalStoreCouplings::id_CloseCoupledThermalStore;
             d.ThermalStoreOrCPSUInAiringCupboard = true;
             d.TankVolumeRealToUseInCalculation = 120;
         },
         [](const XmlElement& h, const TSAP_V99_Dwelling&) {
             EXPECT_EQ(h.childText(u"Thermal-Store"), QStringLiteral("3"));
             EXPECT_EQ(h.childText(u"Is-Thermal-Store-Near-Boiler"), QStringLiteral("true"));
             EXPECT_EQ(h.childText(u"Is-Thermal-Store-Or-CPSU-In-Airing-Cupboard"),
                       QStringLiteral("true"));
         }},
        {"a single immersion used in summer too: 1; a multipoint heater's fuel 1", R::EnglandWales,
         [](TSAP_V99_Dwelling& d) {
             d.HotWaterSource = HotWaterSources::id_HotWaterMultiPoint;
             // An immersion heater is set although the water comes from a multipoint heater. The
             // immersion type is still written, while the fuel follows the multipoint heater.
             d.TankHeater = HotWaterHeatings::id_SingleElecImmersion;
             d.SummerImmersionHeater = true;
         },
         [](const XmlElement& h, const TSAP_V99_Dwelling&) {
             EXPECT_EQ(h.childText(u"Immersion-Heating-Type"), QStringLiteral("1"));
             EXPECT_EQ(h.childText(u"Water-Fuel-Type"), QStringLiteral("1"));
         }},
        {"solar water heating: zero-loss 0.8 gives 80.0, the coefficient with 27 decimals",
         R::EnglandWales, solar,
         [](const XmlElement& h, const TSAP_V99_Dwelling&) {
             const XmlElement& s = ChildOf(h, u"Solar-Heating-Details");
             EXPECT_EQ(s.childText(u"Solar-Panel-Collector-Type"), QStringLiteral("3"));
             EXPECT_EQ(s.childText(u"Solar-Panel-Collector-Zero-Loss-Efficiency"),
                       QStringLiteral("80.0"));
             const QString coefficient =
                 s.childText(u"Solar-Panel-Collector-Linear-Heat-Loss-Coefficient");
             // Every digit the double holds; the zeros that would pad it to 27 decimals make a
             // decimal the register's validator refuses.
             EXPECT_EQ(coefficient, QStringLiteral("3.6299999999999999"));
             // An exact comparison is right here: the text holds enough digits to convert back to
             // the very same double as the literal 3.63.
             EXPECT_EQ(coefficient.toDouble(), 3.63);
             // The solar lambda sets no second-order coefficient, and the element is then left out
             // rather than written as zero.
             EXPECT_FALSE(HasChild(s, u"Solar-Panel-Collector-Second-Order-Heat-Loss-Coefficient"));
             EXPECT_EQ(s.childText(u"Solar-Panel-Collector-Orientation"), QStringLiteral("4"));
             EXPECT_EQ(s.childText(u"Solar-Panel-Collector-Pitch"), QStringLiteral("3"));
             EXPECT_EQ(s.childText(u"Solar-Panel-Collector-Overshading"), QStringLiteral("3"));
             EXPECT_EQ(s.childText(u"Shower-Types"), QStringLiteral("2"));
             EXPECT_FALSE(HasChild(h, u"Has-Solar-Panel"));
         }},
        {"Northern Ireland: the collector flat with its heat loss rate, no shower types",
         R::NorthernIreland,
         [&](TSAP_V99_Dwelling& d) {
             // The solar settings are applied to the house first, then its version is changed, so
             // this row differs from the one above by register and version only.
             solar(d);
             d.SetSAPVersion(990);
         },
         [](const XmlElement& h, const TSAP_V99_Dwelling&) {
             EXPECT_FALSE(HasChild(h, u"Solar-Heating-Details"));
             EXPECT_EQ(h.childText(u"Has-Solar-Panel"), QStringLiteral("true"));
             EXPECT_EQ(h.childText(u"Solar-Panel-Collector-Zero-Loss-Efficiency"),
                       QStringLiteral("80.0"));
             // The same coefficient of 3.63 has two decimals and another element name here, not
             // the full digits of the standard variant.
             EXPECT_EQ(h.childText(u"Solar-Panel-Collector-Heat-Loss-Rate"),
                       QStringLiteral("3.63"));
             // The shower type was set to 2 by the solar lambda, so its absence comes from the
             // variant and not from missing data.
             EXPECT_FALSE(HasChild(h, u"Shower-Types"));
         }},
        {"both recovery systems instantaneous: numbers 1 and 2", R::EnglandWales,
         [&](TSAP_V99_Dwelling& d) { instantaneous(d, 1, 1); },
         [](const XmlElement& h, const TSAP_V99_Dwelling&) {
             const XmlElement& w = ChildOf(h, u"Instantaneous-WWHRS");
             // With both systems instantaneous the numbers 1 and 2 match the dwelling's own
             // systems, and the storage element is left out.
             EXPECT_EQ(ChildNames(w), QStringList({"WWHRS-Index-Number1", "WWHRS-Index-Number2",
                                                   "Rooms-With-Bath-And-Or-Shower",
                                                   "Mixer-Showers-With-System1-With-Bath",
                                                   "Mixer-Showers-With-System1-Without-Bath",
                                                   "Mixer-Showers-With-System2-With-Bath",
                                                   "Mixer-Showers-With-System2-Without-Bath"}));
             EXPECT_EQ(w.childText(u"WWHRS-Index-Number2"), QStringLiteral("70012"));
             EXPECT_EQ(w.childText(u"Mixer-Showers-With-System2-With-Bath"), QStringLiteral("3"));
             EXPECT_FALSE(HasChild(h, u"Storage-WWHRS"));
         }},
        {"only system 2 instantaneous: its values under number 1; system 1 stores", R::EnglandWales,
         [&](TSAP_V99_Dwelling& d) { instantaneous(d, 2, 1); },
         [](const XmlElement& h, const TSAP_V99_Dwelling&) {
             const XmlElement& w = ChildOf(h, u"Instantaneous-WWHRS");
             // The remaining instantaneous system moves up to number 1, and the elements for a
             // second system vanish.
             EXPECT_EQ(ChildNames(w),
                       QStringList({"WWHRS-Index-Number1", "Rooms-With-Bath-And-Or-Shower",
                                    "Mixer-Showers-With-System1-With-Bath",
                                    "Mixer-Showers-With-System1-Without-Bath"}));
             // These are the values of system 2 under the names for system 1: index 70012 and
             // shower counts 3 and 4. Taking index and counts from different systems would mix up
             // two installations.
             EXPECT_EQ(w.childText(u"WWHRS-Index-Number1"), QStringLiteral("70012"));
             EXPECT_EQ(w.childText(u"Mixer-Showers-With-System1-With-Bath"), QStringLiteral("3"));
             EXPECT_EQ(w.childText(u"Mixer-Showers-With-System1-Without-Bath"),
                       QStringLiteral("4"));
             const XmlElement& s = ChildOf(h, u"Storage-WWHRS");
             EXPECT_EQ(ChildNames(s),
                       QStringList({"WWHRS-Index-Number", "Total-Showers-And-Baths",
                                    "Baths-And-Showers-To-WWHRS", "WWHRS-Store-Volume"}));
             // The storing system is found by its kind and not by its position; here it is system
             // 1 with index 70011.
             EXPECT_EQ(s.childText(u"WWHRS-Index-Number"), QStringLiteral("70011"));
             EXPECT_EQ(s.childText(u"Baths-And-Showers-To-WWHRS"), QStringLiteral("2"));
             EXPECT_EQ(s.childText(u"WWHRS-Store-Volume"), QStringLiteral("150.00"));
         }},
        {"Northern Ireland: Has-WWHRS and both systems' numbers flat", R::NorthernIreland,
         [&](TSAP_V99_Dwelling& d) {
             instantaneous(d, 2, 1);
             d.SetSAPVersion(990);
         },
         [](const XmlElement& h, const TSAP_V99_Dwelling&) {
             EXPECT_EQ(h.childText(u"Has-WWHRS"), QStringLiteral("true"));
             // The same input as the row above, but without moving up: each system keeps its own
             // number, whether it stores or not.
             EXPECT_EQ(h.childText(u"WWHRS-Index-Number1"), QStringLiteral("70011"));
             EXPECT_EQ(h.childText(u"WWHRS-Index-Number2"), QStringLiteral("70012"));
             EXPECT_EQ(h.childText(u"Mixer-Showers-With-System2-Without-Bath"),
                       QStringLiteral("4"));
             EXPECT_FALSE(HasChild(h, u"Instantaneous-WWHRS"));
         }},
        {"flue-gas heat recovery with a module of no power: Peak-Power 0.00 alone", R::EnglandWales,
         [](TSAP_V99_Dwelling& d) {
             d.SetAB(BoolValue::FGHRSPresent, true);
             d.FGHRSystem->Index = 60011;
             d.FGHRSystem->PhotovoltaicModule = 1;
             // A module is present but has no power. The array is still written, with Peak-Power
             // alone, because direction, pitch and the rest are left out when the power is 0.
             d.SetAR(RealValue::FGHRSPVPeakPower, 0);
         },
         [](const XmlElement& h, const TSAP_V99_Dwelling&) {
             const XmlElement& m = FirstMainHeating(h);
             EXPECT_EQ(m.childText(u"Has-FGHRS"), QStringLiteral("true"));
             EXPECT_EQ(m.childText(u"FGHRS-Index-Number"), QStringLiteral("60011"));
             const XmlElement& array =
                 ChildOf(ChildOf(ChildOf(m, u"FGHRS-Energy-Source"), u"PV-Arrays"), u"PV-Array");
             EXPECT_EQ(ChildNames(array), QStringList{"Peak-Power"});
             EXPECT_EQ(array.childText(u"Peak-Power"), QStringLiteral("0.00"));
         }},
        {"flue-gas heat recovery with a module: its own array", R::EnglandWales,
         [](TSAP_V99_Dwelling& d) {
             d.SetAB(BoolValue::FGHRSPresent, true);
             d.FGHRSystem->PhotovoltaicModule = 1;
             d.SetAR(RealValue::FGHRSPVPeakPower, 0.25);
             d.SetAI(IntValue::FGHRSPVDirection, 3);
             d.SetAI(IntValue::FGHRSPVPitch, 2);
             // Overshading 0 is written as 4, so the number is converted; the orientation of 3
             // passes through unchanged.
             d.SetAI(IntValue::FGHRSPVOvershading, 0);
             d.SetAI(IntValue::FGHRSPVMeterConnection, 2);
         },
         [](const XmlElement& h, const TSAP_V99_Dwelling&) {
             const XmlElement& array = ChildOf(
                 ChildOf(ChildOf(FirstMainHeating(h), u"FGHRS-Energy-Source"), u"PV-Arrays"),
                 u"PV-Array");
             // Any power above 0 brings the remaining four elements along, in this order.
             EXPECT_EQ(ChildNames(array), QStringList({"Peak-Power", "Orientation", "Pitch",
                                                       "Overshading", "PV-Connection"}));
             EXPECT_EQ(array.childText(u"Orientation"), QStringLiteral("3"));
             EXPECT_EQ(array.childText(u"Overshading"), QStringLiteral("4"));
         }},
    };
    RunHeatingRows(rows);
}

// Covers the Northern Ireland layout of main, community and secondary heating. Setting version 990
// is a separate choice from the register: the pump-age row leaves it out and keeps the house's own
// version. The last row writes the standard variant for comparison.
TEST(SapHeatingXml, NorthernIrelandVariant) {
    const HeatingRow rows[] = {
        {"declared boiler: make, model and efficiency first, no wrapper", R::NorthernIreland,
         [](TSAP_V99_Dwelling& d) { d.SetSAPVersion(990); },
         [](const XmlElement& h, const TSAP_V99_Dwelling&) {
             const XmlElement& m = FirstMainHeating(h);
             const QStringList names = ChildNames(m);
             // Takes three names starting at the fifth child, so this checks the place of the
             // declared values as well as their order: exactly four elements come before them.
             EXPECT_EQ(names.mid(4, 3),
                       QStringList({"Main-Heating-Make-Model", "Main-Heating-Efficiency",
                                    "Is-Condensing-Boiler"}));
             EXPECT_FALSE(HasChild(m, u"Main-Heating-Declared-Values"));
             EXPECT_FALSE(HasChild(m, u"Emitter-Temperature"));
             // Missing because of version 990 and not because of the register; the next row writes
             // the same register without changing the version and does have the pump age.
             EXPECT_FALSE(HasChild(m, u"Central-Heating-Pump-Age"));
             EXPECT_EQ(m.childText(u"Has-Delayed-Start-Thermostat"), QStringLiteral("false"));
             EXPECT_FALSE(HasChild(m, u"Has-Separate-Delayed-Start"));
             EXPECT_EQ(h.childText(u"Has-WWHRS"), QStringLiteral("false"));
             EXPECT_EQ(h.childText(u"Has-Solar-Panel"), QStringLiteral("false"));
         }},
        {"a SAP 2012 dwelling's pump age; a database boiler's Boiler-Index-Number",
         R::NorthernIreland, DatabaseBoiler,
         [](const XmlElement& h, const TSAP_V99_Dwelling&) {
             const XmlElement& m = FirstMainHeating(h);
             EXPECT_EQ(m.childText(u"Central-Heating-Pump-Age"), QStringLiteral("2"));
             // The index number is the same as in the standard variant, but it goes under another
             // element name, so the usual one has to be absent.
             EXPECT_EQ(m.childText(u"Boiler-Index-Number"), QStringLiteral("691234"));
             EXPECT_FALSE(HasChild(m, u"Main-Heating-Index-Number"));
         }},
        {"a community scheme has no heating code", R::NorthernIreland,
         [](TSAP_V99_Dwelling& d) {
             MakeCommunityDwelling(d);
             d.SetSAPVersion(990);
         },
         [](const XmlElement& h, const TSAP_V99_Dwelling&) {
             // The same scheme has code 301 in the standard variant. Only the code goes; the
             // description of the scheme itself stays.
             EXPECT_FALSE(HasChild(FirstMainHeating(h), u"Main-Heating-Code"));
             EXPECT_TRUE(HasChild(h, u"SAP-Community-Heating-Systems"));
         }},
        {"a declared secondary heater: the flat elements before the flue type", R::NorthernIreland,
         [](TSAP_V99_Dwelling& d) {
             d.SetSAPVersion(990);
             DeclaredSecondaryHeater(d);
             // Method 1 is written out as the name of its standard, not as a number; method 4 in
             // the next row gives another name.
             d.SecondHeaterTestMethod = 1;
         },
         [](const XmlElement& h, const TSAP_V99_Dwelling&) {
             const QStringList names = ChildNames(h);
             const qsizetype at = names.indexOf(QStringLiteral("Secondary-Heating-Efficiency"));
             // indexOf gives -1 for a missing name. Stopping here keeps that from being used as a
             // start position and producing a confusing list.
             ASSERT_GE(at, 0);
             // The declared values sit directly among the children of SAP-Heating, with the flue
             // type straight after them.
             EXPECT_EQ(
                 names.mid(at, 4),
                 QStringList({"Secondary-Heating-Efficiency", "Secondary-Heating-Make-Model",
                              "Secondary-Heating-Test-Method", "Secondary-Heating-Flue-Type"}));
             EXPECT_EQ(h.childText(u"Secondary-Heating-Test-Method"),
                       QStringLiteral("BS EN 13240"));
             EXPECT_FALSE(HasChild(h, u"Secondary-Heating-Code"));
         }},
        {"the standard variant wraps them", R::EnglandWales,
         [](TSAP_V99_Dwelling& d) {
             DeclaredSecondaryHeater(d);
             d.SecondHeaterTestMethod = 4;
         },
         [](const XmlElement& h, const TSAP_V99_Dwelling&) {
             EXPECT_EQ(h.childText(u"Secondary-Heating-Data-Source"), QStringLiteral("2"));
             EXPECT_EQ(h.childText(u"Secondary-Heating-Flue-Type"), QStringLiteral("5"));
             // The same helper data as in the row above, now inside one wrapper and under shorter
             // names: 72.5 becomes 72.50, and make and model share one element.
             const XmlElement& v = ChildOf(h, u"Secondary-Heating-Declared-Values");
             EXPECT_EQ(v.childText(u"Efficiency"), QStringLiteral("72.50"));
             EXPECT_EQ(v.childText(u"Make-Model"), QStringLiteral("Stovax Riva 40"));
             EXPECT_EQ(v.childText(u"Test-Method"), QStringLiteral("OFS A102"));
         }},
    };
    RunHeatingRows(rows);
}

// Checks an effect on the dwelling and not the document: writing has to settle which dwelling
// heats the water and leave that in ObjectToUseForHotwater.
TEST(SapHeatingXml, TheDwellingThatHeatsTheWater) {
    struct Case {
        bool fromSecond;
        bool twoSystems;
        HotWaterHeatings heater;
        // True when the second system's dwelling is expected, false for the house itself.
        bool second;
    };
    // The second dwelling is chosen only when all three conditions hold: water from the second
    // system, two systems present, and a cylinder fed by a boiler. The first case meets them all,
    // and each of the others breaks exactly one.
    const Case cases[] = {
        {true, true, HotWaterHeatings::id_BoilerFeedz, true},
        {true, false, HotWaterHeatings::id_BoilerFeedz, false},
        {true, true, HotWaterHeatings::id_DualElecImmersion, false},
        {false, true, HotWaterHeatings::id_BoilerFeedz, false},
    };
    for (const Case& c : cases) {
        auto house = MakeSemiDetachedHouse2012();
        // Filled in every case, even where there is only one system, so that the choice rests on
        // the flags and not on whether the second dwelling holds data.
        FillSemiDetachedHouse2012(*house->SecondMainHeatingSAP_V99_Dwelling);
        house->SetAB(BoolValue::HotWaterFromSecondMainSystem, c.fromSecond);
        house->SetAB(BoolValue::TwoMainHeatingSystems, c.twoSystems);
        house->TankHeater = c.heater;
        // Cleared first, so that a pointer left over from building the house cannot pass for the
        // result. The check then also proves that the writer falls back to the house and does not
        // leave null.
        house->ObjectToUseForHotwater = nullptr;
        // Called for its side effect alone; the bytes are not needed.
        SapHeatingDocument(*house, R::EnglandWales);
        // Compares addresses, since both dwellings were filled with the same data and their
        // contents would not tell them apart. The values streamed after it identify the failing
        // case, as this loop has no trace of its own.
        EXPECT_EQ(house->ObjectToUseForHotwater,
                  c.second ? house->SecondMainHeatingSAP_V99_Dwelling.get() : house.get())
            << c.fromSecond << c.twoSystems << static_cast<int>(c.heater);
    }
}
