/*
 * Tests the checks run when the SAP 9.70 dialog is closed, by handing CheckSap970DialogClose plain
 * facts about the controls instead of a real dialog. Passing() builds facts that raise no message,
 * and a test changes a few of them and looks at the returned messages; an empty list lets the
 * dialog close. The checks run in a fixed order and stop at the first failure, so a case must
 * satisfy the checks ahead of its own. The facts are local to a test, while the heating system
 * rows sit in the global gSapModel and are installed again before each test.
 */
#include "sap2005/dialog/Sap970CloseChecks.h"

#include "sapmodel/SapModelGlobals.h"
#include "tests/sap2005/support/Sap970TestDwelling.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace Sap970House;
using Facts = Sap970CloseCheckFacts;
namespace F = Sap970CloseFacts;

// The SAP 9.70 test house as the dialog shows it: every check passes. Its boiler row supplies
// the hot water of its cylinder.
class Sap970CloseChecks : public ::testing::Test {
protected:
    // GoogleTest calls this before each test of the fixture, so a test starts from newly installed
    // rows whatever ran before it.
    void SetUp() override {
        InstallSap970FixtureRows();
        // The row is taken by reference because the flag has to land in the global table itself.
        // Only rows named MainType are changed, and clash 3 below relies on that: it switches the
        // primary system to CpsuType and expects the hot water complaint.
        for (HeatingSystemRecord& row : gSapModel.GlobalHeatingSystemRows.HeatingSystemTableV97)
            if (row.zSystemName == QLatin1String(MainType))
                row.SuppliesHotWater = true;
    }

    // Returns a new object by value, so a test can alter its facts without affecting another.
    // Changing a value here shifts the starting point of the whole table below.
    static Facts Passing() {
        Facts f;
        f.LivingArea = QStringLiteral("20.00");
        f.DwellingVolume = QStringLiteral("200.00");
        // The list facts are filled in the order text, selected item, visible. An item of -1 means
        // nothing is selected.
        f.HotWaterSource = {QStringLiteral("Hot water storage tank"), F::StorageTankSource, true};
        f.SolarPanelArea = QStringLiteral("0.00");
        f.TankHeaterVisible = true;
        f.TankHeaterItem = F::BoilerFeed;
        f.TankInsulationVisible = true;
        // 35.00 is above zero and above the 25 mm of check 23, but below the 38 mm of check 26. It
        // passes because no thermal store type is shown here.
        f.InsulationThickness = QStringLiteral("35.00");
        f.InsulationTypeItem = 0;
        f.TankVolumeVisible = true;
        f.TankVolume = QStringLiteral("110.0");
        f.PrimaryGroup = {QStringLiteral("Central heating systems with radiators or underfloor "
                                         "heating"),
                          1, true};
        f.PrimarySubGroup = {QString::fromLatin1(MainSubGroup), 0, true};
        f.PrimarySystem = {QString::fromLatin1(MainType), 0, true};
        f.PrimaryFuel = {QString::fromLatin1(Gas), 0, true};
        // Nothing is selected, yet this passes because the list is hidden. The second case
        // numbered 19 only makes it visible and then expects a failure.
        f.ChpFuel = {QString(), -1, false};
        f.PrimaryControls = {QString::fromLatin1(MainControls), 0, true};
        f.BoilerEfficiencyVisible = true;
        f.EfficiencySourceItem = F::DefaultEfficiency;
        f.UseDefaultVisible = true;
        // Zero is accepted even when the declared efficiency is chosen: case 14 makes that choice,
        // keeps 0.00 and still gets past check 12.
        f.DeclaredSedbuk = QStringLiteral("0.00");
        f.KeepHotItem = F::NoKeepHot;
        f.SecondaryGroup = {QStringLiteral("Room heater systems"), 1, true};
        f.SecondarySubGroup = {QString::fromLatin1(SecondSubGroup), 0, true};
        f.SecondarySystem = {QString::fromLatin1(SecondType), 0, true};
        f.SecondaryFuel = {QString::fromLatin1(Gas), 0, true};
        // Item 1 stands for no test carried out, so the 0.00 result below is not questioned. With
        // item 0 the same 0.00 fails check 2.
        f.PressureTestItem = 1;
        f.PressureTestResult = QStringLiteral("0.00");
        f.VentilationTypeItem = 0;
        f.ConstructionVisible = true;
        f.ConstructionTypeItem = 0;
        f.LobbyTypeItem = 0;
        f.FloorTypeItem = 0;
        f.Storeys = QStringLiteral("2");
        return f;
    }
};

TEST_F(Sap970CloseChecks, TheTestHouseCloses) {
    EXPECT_TRUE(CheckSap970DialogClose(Passing()).empty());
    // A tested dwelling has no construction questions; no secondary heating needs no lists.
    Facts tested = Passing();
    // Item 0 means a test was carried out, which makes a result necessary; 7.50 replaces the 0.00
    // that check 2 would reject.
    tested.PressureTestItem = 0;
    tested.PressureTestResult = QStringLiteral("7.50");
    tested.ConstructionVisible = false;
    // These -1 values are the ones cases 4 to 6 reject. They pass here because the construction
    // questions are hidden.
    tested.ConstructionTypeItem = tested.LobbyTypeItem = tested.FloorTypeItem = -1;
    // No secondary heating is an explicit choice, the item "None" at index 0. An empty group fact
    // instead fails check 20.
    tested.SecondaryGroup = {QStringLiteral("None"), 0, true};
    tested.SecondarySubGroup = tested.SecondarySystem = tested.SecondaryFuel = {};
    EXPECT_TRUE(CheckSap970DialogClose(tested).empty());
}

// One row of the table: the name starts with the number of the check, change edits the passing
// facts in place, and the rest is the expected message, dialog page and control to receive the
// focus.
struct Case {
    const char* name;
    std::function<void(Facts&)> change;
    const char* message;
    int page;
    const char* focus;
};

// Each check failing alone (or first), from the passing house: its message, page and control.
TEST_F(Sap970CloseChecks, EachCheckFromThePassingHouse) {
    // Rows follow the order in which the checks run. A row that sets more than one fact often does
    // so to get past an earlier check or to make the tested one apply.
    const std::vector<Case> cases = {
        {"1 test asked", [](Facts& f) { f.PressureTestItem = -1; },
         "Select whether a pressurisation test has been carried out.", 6, "PressTestYesRB"},
        {"2 test result", [](Facts& f) { f.PressureTestItem = 0; },
         "Enter a pressurisation test result.", 6, "L50EC"},
        {"3 ventilation", [](Facts& f) { f.VentilationTypeItem = -1; },
         "Select a ventilation type.", 6, "VentilationTypeRG"},
        {"4 construction", [](Facts& f) { f.ConstructionTypeItem = -1; },
         "Select a construction type.", 6, "ConstructionTypeRG"},
        {"5 lobby", [](Facts& f) { f.LobbyTypeItem = -1; }, "Select a lobby type.", 6,
         "LobbyTypeRG"},
        {"6 floor", [](Facts& f) { f.FloorTypeItem = -1; }, "Select a floor type.", 6,
         "FloorTypeRG"},
        {"7 storeys", [](Facts& f) { f.Storeys = QStringLiteral("x"); },
         "Enter the number of storeys.", 6, "NumberOfStoreysEC"},
        {"8 solar", [](Facts& f) { f.SolarPanelArea.clear(); }, "Enter a solar panel area.", 3,
         "SolarPanelAreaEC"},
        {"9 coupling", [](Facts& f) { f.CloseCoupledVisible = true; },
         "Select a Thermal Store coupling.", 3, "ThermalStoreCloseCoupledRB"},
        {"10 efficiency source", [](Facts& f) { f.EfficiencySourceItem = -1; },
         "Select a boiler efficiency.", 4, "UseDefaultSEDBUKRB"},
        {"11 database boiler", [](Facts& f) { f.EfficiencySourceItem = F::DatabaseEfficiency; },
         "You need to select a boiler from the database.", 4, "SelectBoilerBT"},
        {"12 declared value",
         [](Facts& f) {
             // The negative value matters, since 0.00 gets past this check with the same
             // efficiency choice.
             f.EfficiencySourceItem = F::DeclaredEfficiency;
             f.DeclaredSedbuk = QStringLiteral("-1");
         },
         "Enter a manufacturer's declared SEDBUK value.", 4, "DeclaredSEDBUKEC"},
        {"13 distribution",
         [](Facts& f) {
             f.CommunityHeatingVisible = true;
             f.TankHeaterItem = 0;
         },
         "Select a heat distribution system.", 4, "ComunityHeatDistSystemCB"},
        {"14 keep-hot without an instantaneous combination boiler",
         [](Facts& f) {
             // The source is still the storage tank from Passing(), so asking for keep-hot item 1
             // has no instantaneous combination boiler behind it.
             f.EfficiencySourceItem = F::DeclaredEfficiency;
             f.KeepHotItem = 1;
         },
         "You need to select an Instantaneous Combination Boiler for Water Heating if you are "
         "specifying a keep-hot function.",
         3, "HotWaterSourceCB"},
        {"15 clash 1: community heating with a thermal store",
         [](Facts& f) {
             f.CommunityHeatingVisible = true;
             // A distribution system must be selected here, or check 13 would answer first with
             // its own message.
             f.DistributionSystemItem = 0;
             f.HotWaterSource = {QStringLiteral("Boiler with a thermal store"), 5, true};
             f.TankHeaterItem = 0;
         },
         "Water heating not compatible with space heating (1).", 3, "HotWaterSourceCB"},
        {"15 clash 2: community heating feeding a cylinder's boiler coil",
         [](Facts& f) {
             f.CommunityHeatingVisible = true;
             f.DistributionSystemItem = 0;
         },
         "Water heating not compatible with space heating (2).", 3, "HotWaterSourceCB"},
        {"15 clash 3: a boiler feed from a system without hot water",
         [](Facts& f) { f.PrimarySystem.text = QString::fromLatin1(CpsuType); },
         "Water heating not compatible with space heating (3).", 3, "HotWaterSourceCB"},
        {"15 clash 4: a combination boiler source under a non-combination boiler",
         [](Facts& f) {
             // Only the source changes; the primary system stays MainType, which is not a
             // combination boiler, and that mismatch is the clash.
             f.HotWaterSource = {QStringLiteral("Combination boiler"), F::CombinationBoilerSource,
                                 true};
         },
         "Water heating not compatible with space heating (4).", 3, "HotWaterSourceCB"},
        {"16 tank heater", [](Facts& f) { f.TankHeaterItem = -1; },
         "Select a \"Hot water tank heater\"", 3, "SingleImmersionHeaterRB"},
        {"17 source",
         [](Facts& f) {
             f.HotWaterSource = {QString(), -1, true};
             f.TankHeaterItem = 0;
         },
         "Select a \"Source of domestic hot water\"", 3, "HotWaterSourceCB"},
        {"18 Southern Ireland system",
         [](Facts& f) {
             // The visible flag alone brings in these lists, as Country is left unchanged.
             // Controls are selected and the system is not, so the focus goes to the system list;
             // the next case is the reverse.
             f.SouthernIrelandPrimaryVisible = true;
             f.SouthernIrelandControlsItem = 0;
         },
         "Specify the heating system fully.", 4, "SIHeatingSystemCB"},
        {"18 Southern Ireland controls",
         [](Facts& f) {
             f.SouthernIrelandPrimaryVisible = true;
             f.SouthernIrelandSystemItem = 0;
         },
         "Specify the heating system fully.", 4, "SIHeatingControlsCB"},
        {"19 primary fuel", [](Facts& f) { f.PrimaryFuel.item = -1; },
         "Specify the heating system fully.", 4, "PrimSpaceHeatingFuelCB"},
        {"19 a shown CHP fuel", [](Facts& f) { f.ChpFuel.visible = true; },
         "Specify the heating system fully.", 4, "CHPFuelCB"},
        {"20 no secondary group", [](Facts& f) { f.SecondaryGroup = {}; },
         "Specify the heating system fully.", 5, "SecondSpaceHeatingGroupCB"},
        {"20 secondary fuel", [](Facts& f) { f.SecondaryFuel.item = -1; },
         "Specify the heating system fully.", 5, "SecondSpaceHeatingFuelCB"},
        {"21 storage combination with the default efficiency",
         [](Facts& f) {
             f.CombiTypeVisible = true;
             f.CombiTypeItem = 1;
         },
         "Combination boiler type must be \"instantaneous\" with default boiler efficiency.", 3,
         "InstantCombiRB"},
        {"22 thickness", [](Facts& f) { f.InsulationThickness = QStringLiteral("0"); },
         "Insulation thickness must be greater than zero.", 3, "TankInsulationThicknessEC"},
        {"23 thickness in Southern Ireland",
         [](Facts& f) {
             f.Country = Countries::id_SoutherIreland;
             // Just under the limit of 25. The 35.00 from Passing() is accepted for the same
             // country in the last test.
             f.InsulationThickness = QStringLiteral("24.9");
         },
         "Insulation thickness must be greater 25mm or more.", 3, "TankInsulationThicknessEC"},
        {"24 insulation type", [](Facts& f) { f.InsulationTypeItem = -1; },
         "Please select a storage tank insulation type.", 3, "FoamRB"},
        {"25 volume", [](Facts& f) { f.TankVolume.clear(); },
         "Tank volume must be greater than zero.", 3, "TankVolumeEC"},
        {"26 integrated thermal store",
         [](Facts& f) {
             f.ThermalStoreTypeVisible = true;
             f.ThermalStoreTypeItem = F::IntegratedThermalStore;
             // Just under the limit of 38, so the case pins the boundary and not merely a thin
             // jacket.
             f.InsulationThickness = QStringLiteral("37.9");
         },
         "Tank insulation thickness must be 38mm or more.", 3, "TankInsulationThicknessEC"},
        {"27 living area", [](Facts& f) { f.LivingArea = QStringLiteral("0.00"); },
         "The living area and dwelling volume must be greater than zero.", 0, "LivingAreaEC"},
        {"27 volume", [](Facts& f) { f.DwellingVolume = QStringLiteral("0.00"); },
         "The living area and dwelling volume must be greater than zero.", 0, "LivingAreaEC"},
    };
    for (const Case& c : cases) {
        // Adds the case name to a failure report, as the assertions below are shared by the whole
        // table.
        SCOPED_TRACE(c.name);
        Facts f = Passing();
        c.change(f);
        const CloseCheckMessages messages = CheckSap970DialogClose(f);
        // Exactly one message shows that checking stopped at the first failure. It has to be an
        // ASSERT because messages[0] is read next; a wrong count ends the test, leaving later
        // cases unrun.
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, QString::fromUtf8(c.message));
        EXPECT_EQ(messages[0].box, CloseCheckMessage::Box::Information);
        EXPECT_EQ(messages[0].page, c.page);
        EXPECT_EQ(messages[0].focusControl, QString::fromLatin1(c.focus));
        EXPECT_TRUE(messages[0].keepsOpen);
    }
}

// A keep-hot function with an instantaneous combination boiler as the source lets the dialog
// close at once: the checks after it are not run, even those that fail.
TEST_F(Sap970CloseChecks, AKeepHotInstantaneousCombinationBoilerClosesAtOnce) {
    Facts f = Passing();
    f.HotWaterSource = {QStringLiteral("Combination boiler"), F::CombinationBoilerSource, true};
    f.CombiTypeVisible = true;
    f.CombiTypeItem = F::InstantaneousCombi;
    // Same efficiency choice as case 14, which is refused for its storage tank source; here the
    // source and combination type satisfy the keep-hot check.
    f.EfficiencySourceItem = F::DeclaredEfficiency;
    f.KeepHotItem = 2;
    f.LivingArea = QStringLiteral("0.00"); // check 27 would fail
    EXPECT_TRUE(CheckSap970DialogClose(f).empty());
    // Without keep-hot the early exit is gone and the same facts reach clash 4. That check comes
    // before 27, so the zero living area is still not the one reported.
    f.KeepHotItem = F::NoKeepHot;
    ASSERT_EQ(CheckSap970DialogClose(f).size(), 1u);
    EXPECT_EQ(CheckSap970DialogClose(f)[0].text,
              QStringLiteral("Water heating not compatible with space heating (4)."));
}

// In Southern Ireland the living area is hidden, and 0 does not keep the dialog open.
TEST_F(Sap970CloseChecks, SouthernIrelandClosesWithoutALivingArea) {
    Facts f = Passing();
    f.Country = Countries::id_SoutherIreland;
    // The same 0.00 fails check 27 in the table, where the country is left as Passing() has it.
    // The dwelling volume stays at 200.00.
    f.LivingArea = QStringLiteral("0.00");
    EXPECT_TRUE(CheckSap970DialogClose(f).empty());
}

} // namespace
