/*
 * Checks getBoilerEff against the heating rows of the two-storey test house, both the efficiency
 * it returns and the fanned flag it writes back to the caller. The first test starts from
 * HouseChoices, lets a table case change a choice or two, and compares the result with the row's
 * own efficiency plus or minus the expected adjustment. The second passes one flag through three
 * calls, so the order of those calls matters. Both install the heating rows first, because
 * getBoilerEff receives names and has to find the row itself.
 */
#include "sap2005/dialog/Sap2005BoilerEfficiency.h"

#include "tests/sap2005/Sap2005TestDwelling.h"

#include <gtest/gtest.h>

namespace {

using namespace TwoStoreyHouse;
using namespace ReferenceHeating;
using Choices = Sap2005BoilerEfficiencyChoices;

constexpr const char* GasBoilers = "Gas boilers (including LPG) 1998 or later";
constexpr const char* OilBoilers = "Oil boilers";

// The house's boiler feeding its cylinder, with a cylinder thermostat and interlock.
Choices HouseChoices() {
    Choices c;
    c.ControlsName = QString::fromLatin1(MainControls);
    c.Emitter = WetHeatingEmitters::id_WetEmmitterRadsz;
    c.Source = SourceOfBoilerEffs::id_SourceOfBoilerEffsDefault;
    c.TankHeater = HotWaterHeatings::id_BoilerFeedz;
    c.HotWaterSource = HotWaterSources::id_HotWaterTank;
    c.CylinderStat = true;
    c.BoilerInterlock = true;
    return c;
}

struct Row {
    const char* name;
    int group;
    const char* subGroup;
    const char* system;
    // A plain function pointer: a lambda converts to it as long as it captures nothing, so a case
    // has to carry its values inside the lambda body.
    void (*change)(Choices&);
    // -1 stands for no efficiency; the heat pump, room heater, unknown name and empty name cases
    // expect it.
    double expected;
};

TEST(Sap2005BoilerEfficiency, DefaultOfTheChosenSystem) {
    InstallTwoStoreyHouseHeatingRows();
    auto none = [](Choices&) {};
    const Row rows[] = {
        {"condensing gas boiler feeding a cylinder", 1, GasBoilers, CondensingGasBoiler, none,
         CondensingGasBoilerEfficiency},
        {"compensator: +2 for gas", 1, GasBoilers, CondensingGasBoiler,
         [](Choices& c) { c.Compensator = true; }, CondensingGasBoilerEfficiency + 2},
        {"underfloor with a cylinder fed by the boiler: no rise", 1, GasBoilers,
         CondensingGasBoiler,
         [](Choices& c) { c.Emitter = WetHeatingEmitters::id_WetUnderConcrete; },
         CondensingGasBoilerEfficiency},
        {"underfloor with immersion-heated water: +3 for gas", 1, GasBoilers, CondensingGasBoiler,
         [](Choices& c) {
             // Both changes are needed. The case above sets an underfloor emitter alone and gets
             // no rise, because the boiler still feeds the cylinder.
             c.Emitter = WetHeatingEmitters::id_WetUnderScreed;
             c.TankHeater = HotWaterHeatings::id_SingleElecImmersion;
         },
         CondensingGasBoilerEfficiency + 3},
        {"no cylinder thermostat: -5", 1, GasBoilers, CondensingGasBoiler,
         [](Choices& c) { c.CylinderStat = false; }, CondensingGasBoilerEfficiency - 5},
        {"no interlock: -5", 1, GasBoilers, CondensingGasBoiler,
         [](Choices& c) { c.BoilerInterlock = false; }, CondensingGasBoilerEfficiency - 5},
        {"declared source: the row's own efficiency", 1, GasBoilers, CondensingGasBoiler,
         [](Choices& c) { c.Source = SourceOfBoilerEffs::id_SourceOfBoilerEffsSEDBUK; },
         CondensingGasBoilerEfficiency},
        {"condensing oil, underfloor, immersion-heated water: +2 for oil", 1, OilBoilers,
         CondensingOilBoiler,
         [](Choices& c) {
             c.Emitter = WetHeatingEmitters::id_WetUnderConcrete;
             // HouseChoices has already set this value, so the case differs from the base in
             // emitter and tank heater alone.
             c.HotWaterSource = HotWaterSources::id_HotWaterTank;
             c.TankHeater = HotWaterHeatings::id_DualElecImmersion;
         },
         CondensingOilBoilerEfficiency + 2},
        {"range cooker", 1, "Range cooker boilers (mains gas and LPG)", SingleBurnerRangeCooker,
         none, RangeCookerEfficiency},
        {"heat pumps offer no efficiency", 1, "Heat pumps", AirToWaterHeatPump, none, -1},
        {"room heaters offer none", 4, "Electric (direct acting)", PanelHeaters, none, -1},
        {"a system without a row", 1, GasBoilers, "No such boiler", none, -1},
        {"no system", 1, GasBoilers, "", none, -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Built anew for each row, so that a change such as a cleared thermostat can't carry its
        // -5 into the next case.
        Choices choices = HouseChoices();
        row.change(choices);
        bool fanned = false;
        EXPECT_DOUBLE_EQ(getBoilerEff(choices, row.group, QString::fromLatin1(row.subGroup), fanned,
                                      QString::fromLatin1(row.system)),
                         row.expected);
    }
}

TEST(Sap2005BoilerEfficiency, FannedFlueFollowsTheAdjustedRow) {
    InstallTwoStoreyHouseHeatingRows();
    Choices choices = HouseChoices();
    choices.Source = SourceOfBoilerEffs::id_SourceOfBoilerEffsSEDBUK;
    choices.FannedFlue = true; // a declared boiler's flue is the box's
    bool fanned = false;
    getBoilerEff(choices, 1, QString::fromLatin1(GasBoilers), fanned,
                 QString::fromLatin1(CondensingGasBoiler));
    EXPECT_TRUE(fanned);
    // The flag is still true from the call above, so the false expected below proves that this
    // call writes it.
    choices.Source = SourceOfBoilerEffs::id_SourceOfBoilerEffsDefault;
    getBoilerEff(choices, 1, QString::fromLatin1(GasBoilers), fanned,
                 QString::fromLatin1(CondensingGasBoiler));
    EXPECT_FALSE(fanned); // the table row's
    // The last call left false. Starting from true shows that a missing row doesn't clear the
    // flag.
    fanned = true;
    getBoilerEff(choices, 1, QString::fromLatin1(GasBoilers), fanned,
                 QString::fromLatin1("No such boiler"));
    EXPECT_TRUE(fanned); // no row: left alone
}

} // namespace
