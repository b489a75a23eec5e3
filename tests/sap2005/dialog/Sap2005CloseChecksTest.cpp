/*
 * Checks which messages CheckSap2005DialogClose returns for a set of dialog entries, in what
 * order, and on which page the last one lies. Passing() gives entries that raise no message; a
 * test copies them, spoils one or a few, and compares the resulting texts. The large table does
 * this one check at a time, and the tests after it cover message kinds, limits and what happens
 * when several checks fail together. The fixture also prepares the global heating rows, because
 * some checks depend on the row behind a system name and not just on the entries.
 */
#include "sap2005/dialog/Sap2005CloseChecks.h"

#include "sapmodel/SapModelGlobals.h"
#include "tests/sap2005/Sap2005TestDwelling.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace TwoStoreyHouse;
using Facts = Sap2005CloseCheckFacts;

// Shared by the primary and secondary heating cases. The text can't tell them apart, so the
// expected page does: 4 for primary, 5 for secondary.
const char* const kSpecifyFully = "Specify the heating system fully.";

// The heated test house as the dialog shows it: every check passes. Its rows are installed; the
// house's regular boiler feeds its cylinder.
class Sap2005CloseChecks : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to come before the changes to the global table below, which build on the rows
        // installed with the house. The fixture keeps the dwelling for the length of the test.
        house = MakeHeatedTwoStoreyHouse();
        // Passing() selects this system together with boiler feed, a pair that is accepted only if
        // the system's row supplies hot water. Without this flag the passing house would raise
        // compatibility message 3, as the case with the rowless "Condensing" system does.
        for (HeatingSystemRecord& row : gSapModel.GlobalHeatingSystemRows.HeatingSystemTable2009)
            if (row.zSystemName == QLatin1String(MainType))
                row.SuppliesHotWater = true;
        gSapModel.GlobalHeatingSystemRows.HeatingSystemTable2009.append(
            PanelRow(3, 1, "Panel, convector or radiant heaters"));
        gSapModel.GlobalHeatingSystemRows.HeatingSystemTable2009.append(PanelRow(1, 2, "Gas fire"));
    }

    // Builds a row of group 4, whatever its sub-group, and marks it as backed for all SAP
    // versions, so a test that switches Sap981 finds the same row.
    static HeatingSystemRecord PanelRow(int SubGroup, int Code, const char* Name) {
        HeatingSystemRecord row;
        row.GroupCode = 4;
        row.SubGroupCode = SubGroup;
        row.SystemCode = Code;
        row.zSystemName = QString::fromLatin1(Name);
        row.BackedVersions = SapVersionSet::all();
        return row;
    }

    // Returns a new copy on each call, so a test may change it freely. Numbers are held as text,
    // the way they are typed, and list selections as an index where -1 means nothing selected.
    // Facts not set here keep their defaults, and several cases rely on that: making a hidden
    // control visible is enough to raise its message, because its default is unselected.
    static Facts Passing() {
        Facts f;
        f.LowEnergyLightingFraction = QStringLiteral("0.30");
        f.LivingArea = QStringLiteral("18.00");
        f.DwellingVolume = QStringLiteral("220.50");
        f.BuildingFacesItem = 4;
        f.DetailingItem = 0;
        // List facts are given as text, selected item and visibility, in that order. Some checks
        // go by the text and others by the item, so a test that changes one has to consider
        // whether the other should follow.
        f.HotWaterSource = {QStringLiteral("Hot water storage tank"), 0, true};
        f.KeepHotItem = 0;
        f.TankHeaterVisible = true;
        // Boiler feed ties the tank to the primary system. Tests that change the primary system or
        // turn to community heating often move this to 0, so that a compatibility message doesn't
        // come in place of the one they want.
        f.TankHeaterItem = Sap2005CloseFacts::BoilerFeed;
        f.TankInsulationVisible = true;
        f.TankInsulationThickness = QStringLiteral("50.00");
        f.TankInsulationTypeItem = 0;
        f.TankVolumeVisible = true;
        f.TankVolume = QStringLiteral("150.0");
        f.SolarVisible = true;
        // A zero area means there is no panel, so the other solar facts may stay unset although
        // the controls are visible. With 3.00 the same gaps raise three messages.
        f.SolarArea = QStringLiteral("0.00");
        f.PrimaryGroup = {QStringLiteral("Central heating systems with radiators or underfloor "
                                         "heating"),
                          1, true};
        f.PrimarySubGroup = {QString::fromLatin1(MainSubGroup), 0, true};
        f.PrimarySystem = {QString::fromLatin1(MainType), 1, true};
        f.PrimaryFuel = {QString::fromLatin1(GasFuel), 0, true};
        // Hidden, so its selection isn't tested; case 27 sets it to -1 and still passes.
        f.PrimaryFuel2 = {QString::fromLatin1(GasFuel), 0, false};
        f.CHPFuel = {QString(), -1, false};
        f.PrimaryControls = {QString::fromLatin1(MainControls), 5, true};
        f.BoilerEfficiencyVisible = true;
        // Decides which efficiency entry is tested: with the declared source it is DeclaredSEDBUK
        // just below, with the database source a chosen boiler.
        f.BoilerEfficiencySourceItem = Sap2005CloseFacts::DeclaredSEDBUK;
        f.DeclaredSEDBUK = QStringLiteral("90.00");
        f.HeatEmittersVisible = true;
        f.HeatEmitterItem = 0;
        f.FlueVisible = true;
        f.FlueItem = 2;
        f.DraughtVisible = true;
        f.DraughtItem = 2;
        f.SecondaryGroup = {QStringLiteral("Room heater systems"), 1, true};
        f.SecondarySubGroup = {QString::fromLatin1(SecondSubGroup), 0, true};
        f.SecondarySystem = {QString::fromLatin1(SecondType), 0, true};
        f.SecondaryFuel = {QString::fromLatin1(GasFuel), 0, true};
        f.Q50SourceItem = Sap2005CloseFacts::PressureTest;
        f.DesignQ50 = QStringLiteral("5.00");
        f.VentilationTypeItem = 1;
        f.BuildingRegionItem = 0;
        f.EffectiveAirChangeRate = QStringLiteral("4.0");
        f.ThermalMassRow = 4;
        f.ThermalMassParameter = QStringLiteral("8.000");
        f.NumberOfTurbines = QStringLiteral("0");
        return f;
    }

    std::unique_ptr<TSAP_V98_Dwelling> house;
};

// Keeps the order of the messages, so a comparison with an expected list catches a missing, extra
// or reordered message alike.
QStringList Texts(const CloseCheckMessages& Messages) {
    QStringList texts;
    for (const CloseCheckMessage& message : Messages)
        texts << message.text;
    return texts;
}

// Gives -1 when there are no messages, which the table uses as the expected page of its passing
// cases. With several messages just the last page is seen, so the texts need a test of their own.
int LastPage(const CloseCheckMessages& Messages) {
    return Messages.empty() ? -1 : Messages.back().page;
}

TEST_F(Sap2005CloseChecks, TheHeatedHouseCloses) {
    EXPECT_TRUE(CheckSap2005DialogClose(Passing()).empty());
    Facts community = Passing();
    community.PrimaryGroup = {QStringLiteral("Community Heating Scheme"), 6, true};
    community.PrimarySubGroup.visible = false;
    community.PrimarySystem.visible = false;
    // Turning this list visible makes it subject to the selection test. It passes because
    // Passing() gave it item 0 while it was hidden.
    community.PrimaryFuel2.visible = true;
    community.CHPFuel = {QStringLiteral("Heat from boilers - mains gas"), 0, true};
    community.BoilerEfficiencyVisible = false;
    community.HeatEmittersVisible = community.FlueVisible = community.DraughtVisible = false;
    community.CommunityHeatingVisible = true;
    community.CommunityDistribution.item = 2;
    community.CommunityBoiler1Efficiency = QStringLiteral("80.00");
    // The whole of the heat comes from boiler 1, so no efficiency for boiler 2 is asked for. Case
    // 46 uses 0.6, which leaves 0.4 to another boiler, and gets that message.
    community.Boiler1HeatFraction = QStringLiteral("1.000");
    // Boiler feed from Passing() would clash with community heating and raise compatibility
    // message 2.
    community.TankHeaterItem = 0;
    community.SecondaryGroup = {QStringLiteral("None"), 0, true};
    // Compares texts instead of testing for empty, so that a failure prints the messages that came
    // up.
    EXPECT_EQ(Texts(CheckSap2005DialogClose(community)), QStringList());
}

TEST_F(Sap2005CloseChecks, CancelAsksBeforeTheEntriesAreLost) {
    // Left at the defaults on purpose: such entries would fail many checks, so a single message
    // proves that cancelling bypasses them.
    Facts f;
    f.Cancelling = true; // nothing else is looked at
    const CloseCheckMessages messages = CheckSap2005DialogClose(f);
    // ASSERT stops the test here when the count is wrong, because messages[0] would otherwise be
    // read from an empty list.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].box, CloseCheckMessage::Box::Question);
    EXPECT_EQ(messages[0].text, QStringLiteral("If you cancel you will lose all the information "
                                               "you have entered. Are you sure you want to "
                                               "cancel?"));
}

struct Case {
    const char* name;
    // Applied to a fresh Passing() copy, and holds all that sets the case apart from the passing
    // house.
    std::function<void(Facts&)> change;
    QStringList expected;
    // Page of the last expected message, or -1 when expected is empty. The two fields have to
    // agree.
    int lastPage;
};

// Each check failing alone, from the passing house.
TEST_F(Sap2005CloseChecks, EachCheckFromThePassingHouse) {
    using namespace Sap2005CloseFacts;
    auto str = [](const char* t) { return QString::fromUtf8(t); };
    // The number in a name is that of the check, and some checks have several cases. Cases with an
    // empty list matter as much as the others: they pin down when a check must stay silent, for
    // example for a hidden control.
    const std::vector<Case> cases = {
        {"2 lighting",
         [](Facts& f) { f.LowEnergyLightingFraction = "1.5"; },
         {str("\"Fraction of low energy lighting\" must be between 0 and 1.")},
         0},
        {"3 q50 source",
         [](Facts& f) { f.Q50SourceItem = -1; },
         {str("Select a source of q50.")},
         6},
        {"4 q50",
         [](Facts& f) { f.DesignQ50 = ""; },
         {str("Enter a pressurisation test result.")},
         6},
        {"5 ventilation",
         [](Facts& f) { f.VentilationTypeItem = -1; },
         {str("Select a ventilation type.")},
         6},
        {"6 construction",
         [](Facts& f) {
             f.ConstructionVisible = true;
             // Showing the construction controls makes four entries necessary at once. This case
             // and the three after it fill three of them and leave a different one unset, so the
             // message names exactly the missing one.
             f.LobbyTypeItem = f.FloorTypeItem = 0;
             f.NumberOfStoreys = "2";
         },
         {str("Select a construction type.")},
         6},
        {"7 lobby",
         [](Facts& f) {
             f.ConstructionVisible = true;
             f.ConstructionTypeItem = f.FloorTypeItem = 0;
             f.NumberOfStoreys = "2";
         },
         {str("Select a lobby type.")},
         6},
        {"8 floor",
         [](Facts& f) {
             f.ConstructionVisible = true;
             f.ConstructionTypeItem = f.LobbyTypeItem = 0;
             f.NumberOfStoreys = "2";
         },
         {str("Select a floor type.")},
         6},
        {"9 storeys",
         [](Facts& f) {
             f.ConstructionVisible = true;
             // Fills the three lists in one go and leaves NumberOfStoreys at its default, the one
             // gap in this case.
             f.ConstructionTypeItem = f.LobbyTypeItem = f.FloorTypeItem = 0;
         },
         {str("Enter the number of storeys.")},
         6},
        {"10 coupling",
         [](Facts& f) { f.ThermalStoreCouplingVisible = true; },
         {str("Select a Thermal Store coupling.")},
         3},
        {"11 source",
         [](Facts& f) { f.BoilerEfficiencySourceItem = -1; },
         {str("Select a boiler efficiency.")},
         4},
        {"12 database",
         [](Facts& f) { f.BoilerEfficiencySourceItem = DatabaseBoiler; },
         {str("You need to select a boiler from the database.")},
         4},
        {"13 declared",
         [](Facts& f) { f.DeclaredSEDBUK = "-1"; },
         {str("Enter a manufacturer's declared SEDBUK value.")},
         4},
        {"14 emitters",
         [](Facts& f) { f.HeatEmitterItem = -1; },
         {str("Select an \"Heat emmiters\".")},
         4},
        {"15 flue", [](Facts& f) { f.FlueItem = -1; }, {str("Select a Flue type.")}, 4},
        {"16 draught", [](Facts& f) { f.DraughtItem = -1; }, {str("Select a Draugh type.")}, 4},
        {"17 natural draught, automatic ignition",
         [](Facts& f) {
             // Neither change is enough by itself: the check needs natural draught together with a
             // sub-group whose text names automatic ignition.
             f.DraughtItem = NaturalDraught;
             f.PrimarySubGroup.text = "Gas boilers with automatic ignition";
         },
         {str("A \"Natural Draught\" should not be used with a Auto ignition boiler because of "
              "the risk of freezing.")},
         4},
        {"18 community distribution",
         [](Facts& f) {
             // Boiler feed is still selected, which clashes with community heating in a later
             // case. Here the missing distribution comes first and ends the chain, so
             // compatibility message 2 doesn't appear.
             f.CommunityHeatingVisible = true;
             f.CommunityBoiler1Efficiency = "80";
             f.Boiler1HeatFraction = "1";
         },
         {str("Select a heat distribution system.")},
         4},
        {"19 hot-water-only fuel",
         [](Facts& f) {
             // Fills the distribution and leaves the fuel unset; the next case does the reverse.
             // Together they show that the two entries are tested separately.
             f.DHWOnlyCommunityVisible = true;
             f.DHWOnlyCommunityDistribution.item = 0;
         },
         {str("Select a \"Fuel used by community scheme\".")},
         3},
        {"20 hot-water-only distribution",
         [](Facts& f) {
             f.DHWOnlyCommunityVisible = true;
             f.DHWOnlyCommunityFuel.item = 0;
         },
         {str("Select a heat distribution system.")},
         3},
        {"21 keep-hot without an instantaneous combination boiler",
         [](Facts& f) { f.KeepHotItem = 1; },
         {str("You need to select an Instantaneous Combination Boiler for Water Heating if you "
              "are specifying a keep-hot function.")},
         3},
        {"22 compatibility 3: boiler feed from a system without hot water",
         [](Facts& f) { f.PrimarySystem.text = "Condensing"; }, // no row: no hot water
         {str("Water heating not compatible with space heating (3).")},
         3},
        {"22 compatibility 4: combination water, no combination boiler",
         [](Facts& f) {
             f.HotWaterSource = {"Combination boiler", CombinationBoilerSource, true};
             // A combination boiler has no tank heater to choose, so the list is both hidden and
             // unselected. What remains wrong is that the primary system isn't a combination
             // boiler.
             f.TankHeaterItem = -1;
             f.TankHeaterVisible = false;
         },
         {str("Water heating not compatible with space heating (4).")},
         3},
        {"22 compatibility 1: community heating, a multi-point heater",
         [](Facts& f) {
             f.CommunityHeatingVisible = true;
             // The distribution, efficiency and heat fraction are filled so that the community
             // checks pass and the compatibility check is reached.
             f.CommunityDistribution.item = 0;
             f.CommunityBoiler1Efficiency = "80";
             f.Boiler1HeatFraction = "1";
             f.HotWaterSource.item = 4;
             // Moves the tank heater off boiler feed, so that the answer is compatibility message
             // 1 for the water source and not 2 for the feed. The next case keeps the feed and
             // gets 2.
             f.TankHeaterItem = 0;
         },
         {str("Water heating not compatible with space heating (1).")},
         3},
        {"22 compatibility 2: community heating, boiler feed",
         [](Facts& f) {
             f.CommunityHeatingVisible = true;
             f.CommunityDistribution.item = 0;
             f.CommunityBoiler1Efficiency = "80";
             f.Boiler1HeatFraction = "1";
         },
         {str("Water heating not compatible with space heating (2).")},
         3},
        {"23 micro-CHP water only",
         [](Facts& f) {
             // Just the water side is set to micro-CHP. The primary heating keeps the ordinary
             // boiler of the passing house, and that mismatch is what the check reports.
             f.HotWaterSource.item = MicroChpSource;
             f.TankHeaterItem = 0;
         },
         {str("For micro-CHP, select micro-CHP for both water and space heating.")},
         3},
        {"24 tank heater",
         [](Facts& f) { f.TankHeaterItem = -1; },
         {str("Select a \"Hot water tank heater\"")},
         3},
        {"25 hot water only boiler",
         [](Facts& f) { f.TankHeaterItem = HotWaterOnlyBoiler; },
         {str("Select a hot water only boiler type and fuel")},
         3},
        {"26 source",
         [](Facts& f) {
             f.HotWaterSource.item = -1;
             // Boiler feed would bring the primary system into the question; another heater leaves
             // the missing source as the one fault.
             f.TankHeaterItem = 0;
         },
         {str("Select a \"Source of domestic hot water\"")},
         3},
        {"27 primary controls",
         [](Facts& f) { f.PrimaryControls.item = -1; },
         {str(kSpecifyFully)},
         4},
        {"27 a hidden list without a selection passes",
         [](Facts& f) { f.PrimaryFuel2.item = -1; },
         {},
         -1},
        {"28 secondary group",
         [](Facts& f) { f.SecondaryGroup.item = -1; },
         {str(kSpecifyFully)},
         5},
        {"28 secondary fuel", [](Facts& f) { f.SecondaryFuel.item = -1; }, {str(kSpecifyFully)}, 5},
        {"28 None needs nothing below it",
         [](Facts& f) {
             f.SecondaryGroup = {"None", 0, true};
             // The lists stay visible and lack a selection, which fails for other groups, as the
             // fuel case above shows. Choosing "None" is what excuses them.
             f.SecondarySubGroup.item = f.SecondarySystem.item = f.SecondaryFuel.item = -1;
         },
         {},
         -1},
        {"29 24-hour tariff with a gas fire",
         [](Facts& f) { f.PrimaryFuel.text = "24-hour heating tariff"; },
         {str("The secondary heating needs to be \"Panel, convector or radiant heaters\" on a 24 "
              "hour tariff when the primary heating is on a 24 hour tariff.")},
         5},
        {"30 7-hour tariff, panel heaters on standard",
         [](Facts& f) {
             // Primary on the 7-hour tariff with panel heaters on the standard one. The next case
             // turns the pair round, a gas primary with off-peak panel heaters, and gets the
             // opposite demand.
             f.PrimaryFuel.text = "7-hour tariff (on-peak)";
             f.SecondaryGroup = {"Room heater systems", 1, true};
             f.SecondarySubGroup = {"Electric (direct acting)", 2, true};
             f.SecondarySystem.text = "Panel, convector or radiant heaters";
             f.SecondaryFuel.text = "Standard tariff";
         },
         {str("The secondary heating fuel need to be 7 hour tariff when the primary heating is 7 "
              "hour tariff or off peak electricity immersion heaters are selected.")},
         5},
        {"31 gas boiler, panel heaters off-peak",
         [](Facts& f) {
             f.SecondarySubGroup = {"Electric (direct acting)", 2, true};
             f.SecondarySystem.text = "Panel, convector or radiant heaters";
             f.SecondaryFuel.text = "7-hour tariff (on-peak)";
         },
         {str("The secondary heating fuel need to be standard tariff when the primary heating is "
              "not electric.")},
         5},
        {"32 CELECT",
         [](Facts& f) {
             f.PrimarySystem.text = "CELECT-type storage";
             // Boiler feed requires a primary system that supplies hot water; another heater keeps
             // that check out of this case.
             f.TankHeaterItem = 0;
             f.TankVolume = ""; // the tank checks are not made after it
         },
         {str("The heating controls should be CELECT type with your selected heating system.")},
         4},
        {"32 passes with CELECT controls",
         [](Facts& f) {
             f.PrimarySystem.text = "CELECT-type storage";
             // The controls text is what satisfies the check; the selected item is still the one
             // from Passing(). The tank volume is also left valid here, since the tank checks do
             // run once the controls agree.
             f.PrimaryControls.text = "CELECT-type controls";
             f.TankHeaterItem = 0;
         },
         {},
         -1},
        {"33 combination type",
         [](Facts& f) { f.CombiTypeVisible = true; },
         {str("Select a \"Combination boiler type\".")},
         3},
        {"34 storage combination with the default efficiency",
         [](Facts& f) {
             f.CombiTypeVisible = true;
             // Needs a selected type, or the check of the case above would answer first. Item 1 is
             // a type other than instantaneous, which the default efficiency doesn't allow.
             f.CombiTypeItem = 1;
             f.BoilerEfficiencySourceItem = DefaultEfficiency;
         },
         {str("Combination boiler type must be \"instantaneous\" with default boiler "
              "efficiency.")},
         3},
        {"35 no insulation",
         [](Facts& f) { f.TankInsulationThickness = "0"; },
         {str("Insulation thickness must be greater than zero.")},
         3},
        {"37 insulation type",
         [](Facts& f) { f.TankInsulationTypeItem = -1; },
         // check 54 asks again only while valid
         {str("Please select a storage tank insulation type.")},
         3},
        {"38 tank volume",
         [](Facts& f) { f.TankVolume = ""; },
         {str("Tank volume must be greater than zero.")},
         3},
        {"38 no volume needed from community heating",
         [](Facts& f) {
             f.TankVolume = "";
             // The blank volume fails in the case above. The water source alone makes the
             // difference here, so the check must look at it before it reads the volume.
             f.HotWaterSource.item = 3;
         },
         {},
         -1},
        {"39 integrated thermal store",
         [](Facts& f) {
             f.ThermalStoreTypeVisible = true;
             f.ThermalStoreTypeItem = IntegratedThermalStore;
             // 30 mm is more than zero and so passes the general thickness check; it fails here
             // because an integrated store needs at least 38 mm.
             f.TankInsulationThickness = "30";
         },
         {str("Tank insulation thickness must be 38mm or more.")},
         3},
        {"40 dimensions",
         [](Facts& f) { f.DwellingVolume = "0.00"; },
         {str("The living area and dwelling volume must be greater than zero.")},
         0},
        {"41 detailing",
         [](Facts& f) { f.DetailingItem = -1; },
         {str("Select whether the detailing is robust.")},
         1},
        {"42 Htb",
         [](Facts& f) {
             // Both flags are needed for the zero to be refused. The next case sets EnterHtb alone
             // and passes, as the entry isn't visible.
             f.EnterHtb = f.HtbVisible = true;
             f.Htb = "0";
         },
         {str("Enter a value for Htb.")},
         1},
        {"42 a hidden Htb passes",
         [](Facts& f) {
             f.EnterHtb = true;
             f.Htb = "0";
         },
         {},
         -1},
        {"43 y",
         [](Facts& f) {
             f.EnterYvalue = true;
             // The reference is given so that the missing y value is the one fault. The next case
             // gives the value and spoils the reference.
             f.YCalcReference = "Ref 1";
         },
         {str("Enter a value for thermal bridging \"y\".")},
         1},
        {"44 y reference",
         [](Facts& f) {
             f.EnterYvalue = true;
             f.Yvalue = "0.08";
             // Spaces alone count as no reference, so the text has to be trimmed before it is
             // tested for empty.
             f.YCalcReference = "  ";
         },
         {str("Enter a user defined Y calculation reference.")},
         1},
        {"45 community boiler 1",
         [](Facts& f) {
             f.CommunityHeatingVisible = true;
             f.CommunityDistribution.item = 0;
             // Takes the water from a source that goes with community heating. With the tank
             // source of Passing() and boiler feed, compatibility message 2 would come instead.
             f.HotWaterSource.item = 3;
             f.Boiler1HeatFraction = "1";
         },
         {str("Enter a \"Community heating boiler 1 efficiency (%)\"")},
         4},
        {"46 community boiler 2",
         [](Facts& f) {
             f.CommunityHeatingVisible = true;
             f.CommunityDistribution.item = 0;
             f.HotWaterSource.item = 3;
             f.CommunityBoiler1Efficiency = "80";
             // Boiler 1 supplies 0.6 of the heat, so 0.4 is left for a second boiler and its
             // efficiency becomes necessary. With "1", as in the case above, it isn't asked for.
             f.Boiler1HeatFraction = "0.6";
         },
         {str("Enter a \"Community heating boiler 2 efficiency (%)\"")},
         4},
        {"47 test method",
         [](Facts& f) { f.SecondaryUseDeclared = true; },
         {str("Select a \"BS Test Method\"")},
         5},
        {"48 solar panel, every part",
         [](Facts& f) { f.SolarArea = "3.00"; },
         {str("Complete the solar panel details."),
          str("Enter a \"Dedicated solar storage (litres)\"."),
          str("Enter a \"Zero-loss collector efficiency\" and \"Collector heat loss "
              "coeffficient\".")},
         3},
        {"48 a hidden solar panel passes",
         [](Facts& f) {
             f.SolarArea = "3.00";
             // The area is the same as in the case above, which raises three messages; hiding the
             // controls removes all three.
             f.SolarVisible = false;
         },
         {},
         -1},
        {"49 region",
         [](Facts& f) { f.BuildingRegionItem = -1; },
         {str("Enter a \"Building region\".")},
         7},
        {"50 faces",
         [](Facts& f) { f.BuildingFacesItem = -1; },
         {str("Enter a \"Building faces\".")},
         0},
        {"51 air change",
         [](Facts& f) { f.EffectiveAirChangeRate = "-1.0"; },
         {str("Enter a value for \"Effective air change rate\".")},
         7},
        {"52 thermal mass row",
         [](Facts& f) { f.ThermalMassRow = -1; },
         {str("Select a construction type.")},
         7},
        {"53 thermal mass",
         [](Facts& f) { f.ThermalMassParameter = "0.000"; },
         {str("Enter a value for \"Thermal Mass Parameter\".")},
         7},
        {"55 terrain on 9.81",
         [](Facts& f) { f.Sap981 = true; },
         {str("Please select a \"Terrain type\" (needed for the EPC even if there is no wind "
              "turbine at present).")},
         8},
        {"56 Appendix Q fuels",
         [](Facts& f) {
             f.AltTechDescription = "Heat recovery shower";
             // One of the two fuel lists is selected. The other keeps its default, which is enough
             // for the message that names both.
             f.AltTechFuelSavedItem = 0;
         },
         {str("Please select a \"Type of fuel saved\" and \"Type of fuel saved.\"")},
         8},
        {"57 turbine figures",
         [](Facts& f) {
             f.Sap981 = true;
             // Sap981 makes the terrain necessary, so it is chosen here to keep check 55 silent.
             // One turbine then needs both a rotor diameter and a hub height, and the two messages
             // come together.
             f.TerrainTypeItem = 1;
             f.NumberOfTurbines = "1";
         },
         {str("Please enter a \"Rotor diameter (m)\"."),
          str("Please enter a \"Height of turbine hub...\".")},
         8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts again from the passing house, so cases don't depend on their order and one can be
        // added anywhere.
        Facts f = Passing();
        c.change(f);
        const CloseCheckMessages messages = CheckSap2005DialogClose(f);
        EXPECT_EQ(Texts(messages), c.expected);
        // EXPECT and not ASSERT, so that one failing case doesn't hide the results of those after
        // it; the trace above names the case.
        EXPECT_EQ(LastPage(messages), c.lastPage);
    }
}

TEST_F(Sap2005CloseChecks, MessageKindsAndFocus) {
    Facts f = Passing();
    f.SecondaryUseDeclared = true;
    CloseCheckMessages messages = CheckSap2005DialogClose(f);
    ASSERT_EQ(messages.size(), 1u);
    // The control is compared by name, so a renamed control in the dialog has to be changed here
    // as well.
    EXPECT_EQ(messages[0].focusControl, QStringLiteral("SecondHeaterTestMethodCB"));
    EXPECT_TRUE(messages[0].keepsOpen);

    f = Passing();
    f.TankHeaterItem = Sap2005CloseFacts::HotWaterOnlyBoiler;
    messages = CheckSap2005DialogClose(f);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].box, CloseCheckMessage::Box::Plain);

    f = Passing();
    f.SolarArea = QStringLiteral("3");
    // Fills the solar entries but for the dedicated storage volume. Of the three messages an
    // otherwise empty panel raises, that leaves one, so the focus expected below belongs to the
    // storage volume alone.
    f.SolarDirectionItem = f.SolarPitchItem = f.SolarCollectorTypeItem = 0;
    f.SolarOvershadingItem = 2;
    f.SolarZeroLossEfficiency = QStringLiteral("0.6");
    f.SolarHeatLossCoefficient = QStringLiteral("3");
    messages = CheckSap2005DialogClose(f);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].focusControl, QStringLiteral("DedecatedSolarTankVolumeEC"));
}

TEST_F(Sap2005CloseChecks, LowEnergyLightingReadsAsANumber) {
    Facts f = Passing();
    f.LowEnergyLightingFraction.clear(); // reads as 0
    EXPECT_TRUE(CheckSap2005DialogClose(f).empty());
    // Both ends of the range are allowed; -0.1 below and the 1.5 of the table lie just outside it.
    for (const char* text : {"1", "0"}) {
        f.LowEnergyLightingFraction = QString::fromLatin1(text);
        EXPECT_TRUE(CheckSap2005DialogClose(f).empty()) << text;
    }
    f.LowEnergyLightingFraction = QStringLiteral("-0.1");
    EXPECT_EQ(LastPage(CheckSap2005DialogClose(f)), 0);
}

TEST_F(Sap2005CloseChecks, TheSmokeControlReminderStillCloses) {
    Facts f = Passing();
    // The fuel is recognised by its text; the selected item stays as it was in Passing().
    f.SecondaryFuel.text = QStringLiteral("House coal");
    CloseCheckMessages messages = CheckSap2005DialogClose(f);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, QStringLiteral("Select a \"Dwelling in smoke control area\""));
    EXPECT_EQ(messages[0].box, CloseCheckMessage::Box::Plain);
    EXPECT_EQ(messages[0].page, 4);
    // Sets this message apart from the others: it is shown, but the dialog may still close. A
    // caller therefore can't take a non-empty list as a refusal and has to look at keepsOpen.
    EXPECT_FALSE(messages[0].keepsOpen);
    f.SmokeControlItem = 1;
    EXPECT_TRUE(CheckSap2005DialogClose(f).empty());
}

TEST_F(Sap2005CloseChecks, KeepHotWithAnInstantaneousCombiEndsTheChain) {
    // Compatibility, micro-CHP, tank heater, source and "Specify fully" would all fail.
    Facts f = Passing();
    f.KeepHotItem = 1;
    // The instantaneous type is what makes keep-hot acceptable; the same KeepHotItem without it
    // raises message 21. Once accepted, it ends the chain, so none of the faults set below is
    // reported.
    f.CombiTypeItem = Sap2005CloseFacts::InstantaneousCombi;
    f.HotWaterSource = {QStringLiteral("Combination boiler"),
                        Sap2005CloseFacts::CombinationBoilerSource, true};
    f.PrimarySubGroup.text = QStringLiteral("micro-CHP");
    f.TankHeaterItem = -1;
    f.PrimaryControls.item = -1;
    f.SecondaryGroup.item = -1;
    EXPECT_EQ(Texts(CheckSap2005DialogClose(f)), QStringList());
}

TEST_F(Sap2005CloseChecks, SeveralMessagesInOneAttempt) {
    Facts f = Passing();
    // Lighting is a check of its own ahead of the chain. Its failure silences the missing
    // efficiency source but not the missing database boiler tested next, so the two boiler checks
    // can't be treated alike.
    f.LowEnergyLightingFraction = QStringLiteral("1.5");
    f.BoilerEfficiencySourceItem = -1;
    // The failed lighting check skips "Select a boiler efficiency.", the chain goes on.
    EXPECT_EQ(Texts(CheckSap2005DialogClose(f)),
              QStringList({QStringLiteral("\"Fraction of low energy lighting\" must be between 0 "
                                          "and 1.")}));
    f.BoilerEfficiencySourceItem = Sap2005CloseFacts::DatabaseBoiler;
    CloseCheckMessages messages = CheckSap2005DialogClose(f);
    EXPECT_EQ(Texts(messages),
              QStringList({QStringLiteral("\"Fraction of low energy lighting\" must be between 0 "
                                          "and 1."),
                           QStringLiteral("You need to select a boiler from the database.")}));
    // The page follows the last message, the boiler's 4, and not the 0 of the lighting message
    // before it.
    EXPECT_EQ(LastPage(messages), 4);

    // One of the first chain, then one of the tank chain; the later checks stay silent.
    f = Passing();
    // Three faults on pages 6, 3 and 1. The first two lie in separate chains and give one message
    // each; the missing detailing comes later and is held back until the tank volume is right.
    f.VentilationTypeItem = -1;
    f.TankVolume = QStringLiteral("0");
    f.DetailingItem = -1;
    messages = CheckSap2005DialogClose(f);
    EXPECT_EQ(Texts(messages),
              QStringList({QStringLiteral("Select a ventilation type."),
                           QStringLiteral("Tank volume must be greater than zero.")}));
    EXPECT_EQ(LastPage(messages), 3);
}

TEST_F(Sap2005CloseChecks, TurbinesOfASap981Dwelling) {
    Facts f = Passing();
    // Terrain, rotor and hub are filled beforehand, so that the number of turbines is the one
    // thing left to fail.
    f.TerrainTypeItem = 0;
    f.RotorDiameter = QStringLiteral("1.750");
    f.HubAboveRidge = QStringLiteral("2.000");
    const QString message =
        QStringLiteral("\"Number of turbines\" must be zero or an positive integer.");
    // One negative and one fractional count, the two ways in which a number fails to be zero or a
    // positive integer.
    for (const char* count : {"-2", "2.5"}) {
        f.NumberOfTurbines = QString::fromLatin1(count);
        f.Sap981 = true;
        EXPECT_EQ(Texts(CheckSap2005DialogClose(f)), QStringList({message})) << count;
        // A SAP 9.80 dwelling is asked for no terrain and its turbines are not tested.
        f.Sap981 = false;
        f.TerrainTypeItem = -1;
        EXPECT_TRUE(CheckSap2005DialogClose(f).empty()) << count;
        // Puts the terrain back for the next count, since the SAP 9.81 half of the loop would
        // otherwise raise the terrain message.
        f.TerrainTypeItem = 0;
    }
    f.Sap981 = true;
    f.NumberOfTurbines = QStringLiteral("2");
    EXPECT_TRUE(CheckSap2005DialogClose(f).empty());
}

TEST_F(Sap2005CloseChecks, SouthernIreland) {
    Facts f = Passing();
    f.Country = Countries::id_SoutherIreland;
    // Above zero, so the general thickness check would accept it, but below the 25 mm asked for
    // here. The next step uses exactly 25 and passes, so the limit itself is allowed.
    f.TankInsulationThickness = QStringLiteral("20");
    // A fault elsewhere, set from the start. It stays silent for this country and shows up on page
    // 0 as soon as the country becomes England, with nothing else changed.
    f.LivingArea = QStringLiteral("0");
    EXPECT_EQ(Texts(CheckSap2005DialogClose(f)),
              QStringList({QStringLiteral("Insulation thickness must be greater 25mm or more.")}));
    f.TankInsulationThickness = QStringLiteral("25");
    EXPECT_TRUE(CheckSap2005DialogClose(f).empty()); // the zero living area passes there
    f.Country = Countries::id_England;
    EXPECT_EQ(LastPage(CheckSap2005DialogClose(f)), 0);
}

} // namespace
