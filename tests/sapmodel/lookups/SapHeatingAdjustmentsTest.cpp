/*
 * Runs the SAP 2005 and SAP 9.70 heating adjustments on a small set of table rows and pins down
 * the efficiencies, percentages and control adjustments that come out. The fixture writes the rows
 * into the shared gSapModel before each test, because the calculations look systems and controls
 * up there by group and name. A test starts from one complete condensing gas boiler, changes the
 * inputs it is about and passes them to run, which picks the calculation by the input type.
 * Expected numbers rest on both the rows and that starting boiler, so changing either can move
 * many tests.
 */
#include "sapmodel/lookups/SapHeatingAdjustments.h"

#include "sapmodel/SapModelGlobals.h"
#include "sapmodel/products/Boiler2005Record.h"
#include "sapmodel/products/BoilerRecord.h"

#include <gtest/gtest.h>

namespace {

using H = HeatingSystemGroups;
using S = HotWaterSources;
using T = HotWaterHeatings;

// These texts are lookup keys. A changed spelling makes a lookup fail instead of shifting a
// number, so the system and controls names have to stay the same as in the rows SetUp writes.
const QString kGasBoilers = QStringLiteral("Gas boilers (including LPG) 1998 or later");
const QString kOilBoilers = QStringLiteral("Oil boilers");
const QString kHeatPumps = QStringLiteral("Heat pumps");
const QString kCondensingGas = QStringLiteral("Condensing with automatic ignition");
const QString kStandardGas = QStringLiteral("Non-condensing with automatic ignition");
const QString kCondensingOil = QStringLiteral("Condensing boiler");
const QString kAirToWater = QStringLiteral("Air-to-water heat pump");
const QString kTrvs = QStringLiteral("Programmer + roomstat + TRVs");
const QString kNoControl = QStringLiteral("No thermostatic control of room temperature");
const QString kRoomstat = QStringLiteral("Programmer + room thermostat");

HeatingSystemRecord systemRow(int group, int subGroup, const QString& name, FuelGroups fuel,
                              int code) {
    HeatingSystemRecord row;
    row.GroupCode = group;
    row.SubGroupCode = subGroup;
    row.zSystemName = name;
    row.FuelGroup = fuel;
    // The three efficiencies differ so that a result of 70, 65 or 60 tells which column was read.
    row.SpaceEfficiency = 70;
    row.HETASSpaceEfficiency = 65;
    row.LPGSpaceEfficiency = 60;
    // The count of 2 lets the database boiler test see whether the row's value was kept or
    // replaced by 1.
    row.NumberOfPumps = 2;
    row.XMLSystemCode = code;
    return row;
}

// A controls row that passes the checklist rules Passes lists ("s" small, "m" medium, "l" large,
// "h" heat pump).
HeatingControlsRecord controlsRow(int group, int order, const QString& name, double tempAdj,
                                  int code, const char* passes = "smlh") {
    HeatingControlsRecord row;
    row.GroupCode = group;
    row.OrderCode = order;
    row.ControlsName = name;
    row.TempAdj = tempAdj;
    row.XMLSystemCode = code;
    // Each letter is searched for on its own: "sml" sets three flags, and an empty text leaves all
    // four false.
    const QString p = QString::fromLatin1(passes);
    row.ChecklistControlsSmallPass = p.contains(u's');
    row.ChecklistControlsMediumPass = p.contains(u'm');
    row.ChecklistControlsLargePass = p.contains(u'l');
    row.ChecklistControlsHeatPumpPass = p.contains(u'h');
    return row;
}

class HeatingAdjustmentsTest : public ::testing::Test {
protected:
    // Whole lists are assigned, not appended to, so each test sees the same rows whatever ran
    // before it. Nothing is put back afterwards, so the rows stay in gSapModel until they are
    // assigned again.
    void SetUp() override {
        // The two gas boilers share group 1 and sub-group 1 and differ by name. The air-to-water
        // heat pump is also a group 1 system, although its controls are kept under group 8 below.
        const QList<HeatingSystemRecord> systems = {
            systemRow(1, 1, kCondensingGas, FuelGroups::id_Gas, 102),
            systemRow(1, 1, kStandardGas, FuelGroups::id_Gas, 101),
            systemRow(1, 5, kCondensingOil, FuelGroups::id_Oil, 127),
            systemRow(1, 8, kAirToWater, FuelGroups::id_Electric, 204),
            systemRow(6, 1, QStringLiteral("All"), FuelGroups::id_Gas, 0),
            systemRow(4, 1, QStringLiteral("Gas fire, flueless"), FuelGroups::id_Gas, 613),
            systemRow(4, 2, QStringLiteral("Open fire in grate"), FuelGroups::id_Solid, 631),
            systemRow(4, 2, QStringLiteral("Closed room heater"), FuelGroups::id_Solid, 633),
        };
        // Rows that pass a single size, such as "Small only", let the checklist result reveal
        // which dwelling size was chosen. The list is not const because the community rows are
        // added after it.
        QList<HeatingControlsRecord> controls = {
            controlsRow(1, 1, kNoControl, 0.6, 2101, ""),
            controlsRow(1, 6, kTrvs, 0, 2106),
            controlsRow(1, 4, QStringLiteral("Small only"), 0.1, 2104, "s"),
            controlsRow(1, 5, QStringLiteral("Medium only"), 0.1, 2105, "m"),
            controlsRow(1, 7, QStringLiteral("Large only"), 0.1, 2107, "l"),
            controlsRow(8, 4, kRoomstat, 0.6, 2204, "h"),
            controlsRow(8, 5, QStringLiteral("No heat pump pass"), 0.6, 2205, "sml"),
            controlsRow(4, 1, kNoControl, 0.3, 2601, ""),
            controlsRow(4, 2, QStringLiteral("Appliance thermostats"), 0, 2602, ""),
            controlsRow(4, 4, QStringLiteral("Room thermostats only"), 0, 2604, ""),
        };
        // Order 3 becomes "Community 3" with a temperature adjustment of 0.3 and code 2303, so a
        // test can work out the expected adjustment from the order alone.
        for (int order = 1; order <= 5; ++order)
            controls << controlsRow(6, order, QStringLiteral("Community %1").arg(order),
                                    0.1 * order, 2300 + order);
        // Both calculations get the same rows, so a difference between their results comes from
        // the rules and not from the data.
        gSapModel.GlobalHeatingSystemRows.HeatingSystemTable2009 = systems;
        gSapModel.GlobalHeatingSystemRows.HeatingSystemTableV97 = systems;
        gSapModel.GlobalHeatingControlRows.HeatingControlsTable2009 = controls;
        gSapModel.GlobalHeatingControlRows.HeatingControlsTableV97 = controls;
    }

    // A condensing gas boiler with radiators, a weather compensator, a declared efficiency of 90
    // and a boiler-fed cylinder with thermostat and interlock.
    template <class Inputs> static Inputs condensingGasBoiler() {
        // The template is compiled for both input types, so only fields that both of them have can
        // be set here.
        Inputs in;
        in.Group = H::id_Wet;
        in.SubGroupName = kGasBoilers;
        in.TypeName = kCondensingGas;
        in.ControlsName = kTrvs;
        in.TankHeater = T::id_BoilerFeedz;
        in.BoilerInterlock = true;
        in.CylinderStat = true;
        in.Compensator = true;
        in.HotWaterSource = S::id_HotWaterTank;
        // This value counts only while the source set on the next line points to it; with another
        // source the result can be the table's 70.
        in.DeclaredSEDBUK = 90;
        in.SourceOfBoilerEff = SourceOfBoilerEffs::id_SourceOfBoilerEffsSEDBUK;
        in.WetHeatingEmitter = WetHeatingEmitters::id_WetEmmitterRadsz;
        return in;
    }
    static HeatingAdjustmentInputsV98 v98() {
        auto in = condensingGasBoiler<HeatingAdjustmentInputsV98>();
        // A living area of 80 in 100 is a share of 0.8, clear of the 0.7 limit that the checklist
        // test probes.
        in.TotalFloorArea = 100;
        in.LivingArea = 80;
        return in;
    }
    static HeatingAdjustmentInputsV97 v97() {
        return condensingGasBoiler<HeatingAdjustmentInputsV97>();
    }
    // The expectation does not end the test when it fails, so the caller still receives the result
    // and reports its own mismatches. A lookup that is meant to fail has to call the calculation
    // directly, as the last test does.
    static HeatingAdjustments run(const HeatingAdjustmentInputsV98& in) {
        HeatingAdjustments out;
        EXPECT_TRUE(HeatingSystemAdjustmentsV98(in, out));
        return out;
    }
    static HeatingAdjustments run(const HeatingAdjustmentInputsV97& in) {
        HeatingAdjustments out;
        EXPECT_TRUE(HeatingSystemAdjustmentsV97(in, out));
        return out;
    }
};

TEST_F(HeatingAdjustmentsTest, CondensingGasBoilerWithCompensatorAndMissingThermostat) {
    const HeatingAdjustments v98Out = run(v98());
    // The 2 is the gas rise for the compensator; the radiators contribute nothing to it.
    EXPECT_EQ(v98Out.SpaceAdjustment, 2);
    EXPECT_EQ(v98Out.WaterAdjustment, 2); // the cylinder is fed by the boiler
    // The declared 90 has replaced the 70 of the table row.
    EXPECT_EQ(v98Out.System.SpaceEfficiency, 90);
    EXPECT_EQ(v98Out.SpaceEfficiencyPercent, 100);
    EXPECT_EQ(run(v97()).SpaceAdjustment, 2);

    // Without a cylinder thermostat SAP 2005 lowers the rise by 5, SAP 9.70 sets -5.
    auto in98 = v98();
    // Starting from the rise of 2 this gives 2 - 5 = -3, while SAP 9.70 loses the 2 altogether.
    in98.CylinderStat = false;
    EXPECT_EQ(run(in98).SpaceAdjustment, -3);
    auto in97 = v97();
    in97.CylinderStat = false;
    EXPECT_EQ(run(in97).SpaceAdjustment, -5);
    // The same for a missing interlock and for no thermostatic control at all.
    in98 = v98();
    // The inputs are built afresh for each case, so only one cause of the reduction is present at
    // a time.
    in98.BoilerInterlock = false;
    EXPECT_EQ(run(in98).SpaceAdjustment, -3);
    in98 = v98();
    in98.ControlsName = kNoControl;
    EXPECT_EQ(run(in98).SpaceAdjustment, -3);
    in97 = v97();
    in97.ControlsName = kNoControl;
    EXPECT_EQ(run(in97).SpaceAdjustment, -5);
    // A non-condensing boiler gets no rise, only the controls' reduction.
    in98 = v98();
    // The compensator is still on, so if the boiler counted as condensing the result would be 2 -
    // 5 = -3.
    in98.TypeName = kStandardGas;
    in98.CylinderStat = false;
    EXPECT_EQ(run(in98).SpaceAdjustment, -5);
}

TEST_F(HeatingAdjustmentsTest, CompensatorAndUnderfloorRisesByFuelAndHotWater) {
    // Hot water is compared for SAP 2005 only, which is why there is one water column beside two
    // space columns.
    struct Case {
        bool oil;
        bool compensator;
        WetHeatingEmitters emitter;
        S source;
        T tankHeater;
        double v98;
        double v97;
        double water98;
    };
    const auto rads = WetHeatingEmitters::id_WetEmmitterRadsz;
    const auto screed = WetHeatingEmitters::id_WetUnderScreed;
    const auto concrete = WetHeatingEmitters::id_WetUnderConcrete;
    const auto chipboard = WetHeatingEmitters::id_WetUnderChipBoardz;
    // Rises are not added up. Oil with a compensator and a concrete floor could take 1 and 2 and
    // expects 2; gas with a compensator, screed and a combination boiler could take 2 and 3 under
    // SAP 9.70 and expects 3. In these rows the water rise equals the SAP 2005 space rise when the
    // boiler also makes the hot water, and it is 0 with an immersion heater.
    const Case cases[] = {
        {false, true, rads, S::id_HotWaterCombiBoiler, T::id_UndefinedHotWaterHeating, 2, 2, 2},
        {true, true, rads, S::id_HotWaterCombiBoiler, T::id_UndefinedHotWaterHeating, 1, 1, 1},
        {false, false, rads, S::id_HotWaterTank, T::id_SingleElecImmersion, 0, 0, 0},
        // Underfloor emitters: 3 for gas, 2 for oil, unless the hot water keeps the return warm.
        {false, false, screed, S::id_HotWaterTank, T::id_SingleElecImmersion, 3, 3, 0},
        {true, true, concrete, S::id_HotWaterTank, T::id_DualElecImmersion, 2, 2, 0},
        {false, true, chipboard, S::id_HotWaterTank, T::id_BoilerFeedz, 2, 2, 2},
        {false, false, screed, S::id_HotWaterCPSU, T::id_BoilerFeedz, 0, 0, 0},
        {false, false, screed, S::id_HotWaterTank, T::id_HotWaterOnlyBoiler, 0, 3, 0},
        // Combination boilers are exempt under SAP 2005 only.
        {false, false, screed, S::id_HotWaterCombiBoiler, T::id_UndefinedHotWaterHeating, 0, 3, 0},
        {false, true, screed, S::id_HotWaterCombiBoiler, T::id_UndefinedHotWaterHeating, 2, 3, 2},
    };
    for (const Case& c : cases) {
        auto in98 = v98();
        auto in97 = v97();
        // Both inputs are filled through their common base, so the two calculations cannot be
        // given different values by mistake. The casts are needed because the elements of a braced
        // list must all have one type.
        for (HeatingAdjustmentInputs* in : {static_cast<HeatingAdjustmentInputs*>(&in98),
                                            static_cast<HeatingAdjustmentInputs*>(&in97)}) {
            // Gas or oil is chosen by naming another system row, whose fuel group then applies.
            // Sub-group and type have to change together, or no row is found.
            in->SubGroupName = c.oil ? kOilBoilers : kGasBoilers;
            in->TypeName = c.oil ? kCondensingOil : kCondensingGas;
            in->Compensator = c.compensator;
            in->WetHeatingEmitter = c.emitter;
            in->HotWaterSource = c.source;
            in->TankHeater = c.tankHeater;
        }
        // All cases share the same assertions, so the trace is what tells which of them failed.
        SCOPED_TRACE(testing::Message()
                     << "oil " << c.oil << " compensator " << c.compensator << " emitter "
                     << static_cast<int>(c.emitter) << " source " << static_cast<int>(c.source));
        const HeatingAdjustments out98 = run(in98);
        EXPECT_EQ(out98.SpaceAdjustment, c.v98);
        EXPECT_EQ(out98.WaterAdjustment, c.water98);
        EXPECT_EQ(run(in97).SpaceAdjustment, c.v97);
    }
}

TEST_F(HeatingAdjustmentsTest, EfficiencySourcesOtherThanTablesDeclaredAndDatabaseGetNoRise) {
    auto in = v98();
    in.SourceOfBoilerEff = SourceOfBoilerEffs::id_NotNeededSourceOfBoilerEffs;
    // A missing thermostat would normally cost 5, so the 0 expected below shows that this source
    // switches off the reduction as well as the rise.
    in.CylinderStat = false;
    const HeatingAdjustments out = run(in);
    EXPECT_EQ(out.SpaceAdjustment, 0);
    EXPECT_EQ(out.System.SpaceEfficiency, 70); // the table's
}

TEST_F(HeatingAdjustmentsTest, CommunityHeatingByControlsOrder) {
    for (int order = 1; order <= 5; ++order) {
        auto in98 = v98();
        auto in97 = v97();
        for (HeatingAdjustmentInputs* in : {static_cast<HeatingAdjustmentInputs*>(&in98),
                                            static_cast<HeatingAdjustmentInputs*>(&in97)}) {
            in->Group = H::id_zCommunityHeatingscheme;
            // Group 6 has a single system row named "All", which leaves the controls as the only
            // thing that differs between the runs.
            in->SubGroupName = QStringLiteral("All");
            in->TypeName = QStringLiteral("All");
            in->ControlsName = QStringLiteral("Community %1").arg(order);
            in->HotWaterSource = S::id_HotWaterCommunityHeating;
            in->TankHeater = T::id_BoilerFeedz;
        }
        // Under SAP 2005 orders 1 and 2 give -10 and orders 3 and 4 give -5. SAP 9.70 gives -10
        // for order 1 alone, -5 for order 2 and 0 from order 3 on.
        const double v98Expected = order <= 2 ? -10 : order <= 4 ? -5 : 0.1 * order;
        const double v97Expected = order == 1 ? -10 : order == 2 ? -5 : 0;
        const HeatingAdjustments out = run(in98);
        EXPECT_DOUBLE_EQ(out.SpaceAdjustment, v98Expected) << order;
        // The cylinder is fed by the scheme, so hot water takes the same adjustment as space
        // heating.
        EXPECT_DOUBLE_EQ(out.WaterAdjustment, v98Expected) << order;
        EXPECT_DOUBLE_EQ(out.TemperatureAdjustment, 0.1 * order) << order;
        EXPECT_DOUBLE_EQ(run(in97).SpaceAdjustment, v97Expected) << order;
    }
}

TEST_F(HeatingAdjustmentsTest, ChecklistControlsRuleByDwellingSize) {
    struct Case {
        const char* controls;
        double floorArea;
        double livingArea;
        int storeys;
        bool fail;
    };
    // Each size is tried with controls that pass it and with controls that pass only another size.
    // A share of exactly 70 / 100 = 0.7 is still small and a floor of exactly 150 is still medium.
    // With 150 of 150 the share is 1, yet the second storey keeps the dwelling out of the small
    // class.
    const Case cases[] = {
        {"Small only", 100, 70, 1, false}, // one storey, living area 0.7 of the floor: small
        {"Medium only", 100, 70, 1, true},
        {"Medium only", 100, 69, 1, false}, // living area below 0.7: medium
        {"Medium only", 150, 150, 2, false},
        {"Small only", 150, 150, 2, true},
        {"Large only", 150.5, 150, 2, false}, // above 150 m2: large
        {"Medium only", 150.5, 150, 2, true},
    };
    for (const Case& c : cases) {
        auto in = v98();
        in.ControlsName = QString::fromLatin1(c.controls);
        in.TotalFloorArea = c.floorArea;
        in.LivingArea = c.livingArea;
        in.Storeys = c.storeys;
        EXPECT_EQ(run(in).ChecklistControlsFail, c.fail)
            << c.controls << " " << c.floorArea << " " << c.livingArea << " " << c.storeys;
    }
}

TEST_F(HeatingAdjustmentsTest, ChecklistExceptionsForHeatPumpsAndRoomHeaters) {
    auto in = v98();
    in.SubGroupName = kHeatPumps;
    in.TypeName = kAirToWater;
    // This row carries the heat pump flag alone, so a pass shows that the flags for dwelling size
    // are not consulted.
    in.ControlsName = kRoomstat;
    EXPECT_FALSE(run(in).ChecklistControlsFail);
    // This is the opposite row: it passes all three sizes and still fails for a heat pump.
    in.ControlsName = QStringLiteral("No heat pump pass");
    EXPECT_TRUE(run(in).ChecklistControlsFail);

    struct Case {
        const char* subGroup;
        const char* system;
        const char* controls;
        bool fail;
    };
    // The group 4 controls rows have no pass flags at all, so each false here comes from an
    // exception for the appliance. A thermostat of either kind is enough for the flueless gas
    // fire. With no control the open fire still passes, while the closed room heater fails.
    const Case cases[] = {
        {"Gas", "Gas fire, flueless", "Appliance thermostats", false},
        {"Gas", "Gas fire, flueless", "Room thermostats only", false},
        {"Gas", "Gas fire, flueless", "No thermostatic control of room temperature", true},
        {"Solid fuel", "Open fire in grate", "No thermostatic control of room temperature", false},
        {"Solid fuel", "Closed room heater", "No thermostatic control of room temperature", true},
        {"Solid fuel", "Closed room heater", "Appliance thermostats", false},
    };
    for (const Case& c : cases) {
        auto room = v98();
        room.Group = H::id_Room;
        // The sub-group name has to lead to the code in the system row, 1 for "Gas" and 2 for
        // "Solid fuel", or run reports a failed lookup.
        room.SubGroupName = QString::fromLatin1(c.subGroup);
        room.TypeName = QString::fromLatin1(c.system);
        room.ControlsName = QString::fromLatin1(c.controls);
        EXPECT_EQ(run(room).ChecklistControlsFail, c.fail) << c.system << " " << c.controls;
    }
}

TEST_F(HeatingAdjustmentsTest, HeatPumpsWithRadiatorsTakeTheirPercentages) {
    struct Case {
        bool compensator;
        T tankHeater;
        bool immersion;
        WetHeatingEmitters emitter;
        double space;
        double water;
    };
    const auto rads = WetHeatingEmitters::id_WetEmmitterRadsz;
    // Space heating takes 75 with a compensator and 72 without. Hot water takes 70 when the heat
    // pump system heats the cylinder and 100 once an immersion heater supplies or supplements it.
    // With a screed floor both stay at 100, even with the compensator that gives 75 for radiators.
    const Case cases[] = {
        {true, T::id_BoilerFeedz, false, rads, 75, 70},
        {false, T::id_BoilerFeedz, false, rads, 72, 70},
        {false, T::id_HotWaterOnlyBoiler, false, rads, 72, 70},
        {false, T::id_BoilerFeedz, true, rads, 72, 100},
        {false, T::id_SingleElecImmersion, false, rads, 72, 100},
        {true, T::id_BoilerFeedz, false, WetHeatingEmitters::id_WetUnderScreed, 100, 100},
    };
    for (const Case& c : cases) {
        auto in = v98();
        in.SubGroupName = kHeatPumps;
        in.TypeName = kAirToWater;
        in.ControlsName = kRoomstat;
        in.Compensator = c.compensator;
        in.TankHeater = c.tankHeater;
        in.HeatPumpSupplementedByImmersion = c.immersion;
        in.WetHeatingEmitter = c.emitter;
        const HeatingAdjustments out = run(in);
        EXPECT_EQ(out.SpaceEfficiencyPercent, c.space);
        EXPECT_EQ(out.WaterEfficiencyPercent, c.water);
        // Heat pumps take their controls from group 8, 0.6 read as 0.3.
        EXPECT_DOUBLE_EQ(out.TemperatureAdjustment, 0.3);
    }
}

TEST_F(HeatingAdjustmentsTest, TemperatureAdjustmentOfCpsuAndIntegratedThermalStore) {
    struct Case {
        S source;
        ThermalStoreTypes store;
        double adjustment;
    };
    // The store type counts only together with the matching source: an integrated store entered
    // beside a plain tank keeps the row's 0.1, and behind a boiler with thermal store it brings
    // the adjustment to 0. The CPSU does so without a store type.
    const Case cases[] = {
        {S::id_HotWaterTank, ThermalStoreTypes::id_IntegratedThermalStoreType, 0.1},
        {S::id_HotWaterCPSU, ThermalStoreTypes::id_UndefinedThermalStoreType, 0.0},
        {S::id_HotWaterBoilerWithThermalStore, ThermalStoreTypes::id_IntegratedThermalStoreType,
         0.0},
        {S::id_HotWaterBoilerWithThermalStore, ThermalStoreTypes::id_HotWaterOnlyThermalStoreType,
         0.1},
    };
    for (const Case& c : cases) {
        auto in98 = v98();
        auto in97 = v97();
        for (HeatingAdjustmentInputs* in : {static_cast<HeatingAdjustmentInputs*>(&in98),
                                            static_cast<HeatingAdjustmentInputs*>(&in97)}) {
            in->ControlsName = QStringLiteral("Small only"); // temperature adjustment 0.1
            in->HotWaterSource = c.source;
            in->ThermalStoreType = c.store;
        }
        // The tolerance allows for a floating-point result that misses 0 or 0.1 by a rounding
        // error.
        EXPECT_NEAR(run(in98).TemperatureAdjustment, c.adjustment, 1e-12);
        EXPECT_NEAR(run(in97).TemperatureAdjustment, c.adjustment, 1e-12);
    }
}

TEST_F(HeatingAdjustmentsTest, EfficiencyFromHetasLpgAndTheDatabaseBoiler) {
    auto room = v98();
    room.Group = H::id_Room;
    room.SubGroupName = QStringLiteral("Gas");
    room.TypeName = QStringLiteral("Gas fire, flueless");
    // The inputs still declare 90, but the result is the row's HETAS value of 65, so the declared
    // boiler efficiency does not reach a room heater.
    room.Hetas = true;
    EXPECT_EQ(run(room).System.SpaceEfficiency, 65);
    // For a second system bulk LPG goes before HETAS: the result is 60 with Hetas still set, and
    // 65 again once the fuel is mains gas.
    room.SecondSystem = true;
    room.SecondFuel = V98FuelIDs::id_BulkLPGPropaneOrButane_V98FuelID;
    EXPECT_EQ(run(room).System.SpaceEfficiency, 60);
    room.SecondFuel = V98FuelIDs::id_GasMains_V98FuelID;
    EXPECT_EQ(run(room).System.SpaceEfficiency, 65);

    TBoiler2005 boiler;
    boiler.TableStr = QStringLiteral("$141,241");
    boiler.PrivEfficiency = 88.5;
    // In these records 2 reads as yes and 1 as no: this value makes the system fan assisted, and
    // the 1 set further down does not.
    boiler.FanAssist = 2;
    boiler.CogenSeperateCirculator = 2;
    boiler.Condensing = 2;
    auto in = v98();
    in.TypeName = kStandardGas; // condensing by the database record
    in.SourceOfBoilerEff = SourceOfBoilerEffs::id_FromDatabaseSourceOfBoilerEffs;
    // The inputs hold a pointer, so the record has to outlive each run, and later changes to it
    // reach the next run without setting the pointer again.
    in.Boiler = &boiler;
    HeatingAdjustments out = run(in);
    EXPECT_EQ(out.System.SpaceEfficiency, 88.5);
    EXPECT_TRUE(out.System.FanAssisted);
    EXPECT_EQ(out.System.NumberOfPumps, 1);
    // The type is named as non-condensing, so without the record's Condensing value the
    // compensator would bring no rise.
    EXPECT_EQ(out.SpaceAdjustment, 2);
    // The same inputs are run again with another table text and no fan, and the pump count goes
    // from 1 to 2.
    boiler.TableStr = QStringLiteral("$105,205");
    boiler.FanAssist = 1;
    out = run(in);
    EXPECT_EQ(out.System.NumberOfPumps, 2);
    EXPECT_FALSE(out.System.FanAssisted);

    // SAP 9.70 takes the older record type. Efficiency and fan come from it, while the pump count
    // equals the row's 2.
    TBoiler oldBoiler;
    oldBoiler.Efficiency = 81;
    oldBoiler.FanAssist = 2;
    auto in97 = v97();
    in97.SourceOfBoilerEff = SourceOfBoilerEffs::id_FromDatabaseSourceOfBoilerEffs;
    in97.Boiler = &oldBoiler;
    const HeatingAdjustments out97 = run(in97);
    EXPECT_EQ(out97.System.SpaceEfficiency, 81);
    EXPECT_TRUE(out97.System.FanAssisted);
    EXPECT_EQ(out97.System.NumberOfPumps, 2);
}

TEST_F(HeatingAdjustmentsTest, NoGroupIsNoFailureAndAnUnknownSystemIs) {
    HeatingAdjustments out;
    auto in = v98();
    // Having no heating group counts as success even though the type and controls names are still
    // filled in.
    in.Group = H::id_UndefinedHeatingSystemGroup;
    EXPECT_TRUE(HeatingSystemAdjustmentsV98(in, out));
    EXPECT_EQ(out.SpaceEfficiencyPercent, 100);
    in = v98();
    in.TypeName = QStringLiteral("Unknown boiler");
    // The 7 stands for a result left from an earlier call; the 0 expected after the failure proves
    // that the output is reset and not left as it was.
    out.SpaceAdjustment = 7;
    EXPECT_FALSE(HeatingSystemAdjustmentsV98(in, out));
    EXPECT_EQ(out.SpaceAdjustment, 0);
    EXPECT_TRUE(out.System.zSystemName.isEmpty());
    auto in97 = v97();
    in97.TypeName = QStringLiteral("Unknown boiler");
    EXPECT_FALSE(HeatingSystemAdjustmentsV97(in97, out));
}

} // namespace
