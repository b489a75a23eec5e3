/*
 * Checks the required U-values of building elements in two layers. RequiredElementUvalueBase
 * depends on element type and country and, for southern Ireland, on whether the building is new;
 * RequiredElementUvalueV97 starts from the same values but lowers some of them for Scotland,
 * depending on heating group, fuel, efficiency and hot water source. The fuel is passed as a SAP
 * 9.70 code, which the tests obtain from its name through FuelCodeFromNameV97, so a renamed fuel
 * affects these results too.
 */
#include "sapmodel/tables/SapRequiredUvaluesV97.h"

#include "sapmodel/lookups/SapFuelLookups.h"

#include <gtest/gtest.h>

namespace {

using C = Countries;
using E = ElementTypes;
using H = HeatingSystemGroups;

// The SAP 9.70 code of mains gas.
const int kGasV97 = FuelCodeFromNameV97(QStringLiteral("Gas (mains)"), true);

// Both columns belong to the same element type. An exposed wall, for example, may have different
// values for the two cases, and type 3 has 0.25 in a new building but 0 in an existing one.
TEST(RequiredElementUvalueBase, SouthernIrelandNewAndExisting) {
    struct Case {
        int type;
        double newBuilding;
        double existing;
    };
    const Case cases[] = {
        {0, 0, 0},       {1, 0.16, 0.35}, {2, 0.27, 0.6},  {3, 0.25, 0},
        {4, 0, 0},       {5, 0, 0},       {6, 0.25, 0.6},  {7, 0.2, 0.35},
        {8, 0.22, 0.35}, {9, 0.2, 0.35},  {10, 0.2, 0.35}, {11, 0, 0},
        {12, 0, 0},      {13, 0, 0},      {19, 0, 0},      {20, 0, 0},
    };
    for (const Case& c : cases) {
        const E type = static_cast<E>(c.type);
        EXPECT_DOUBLE_EQ(RequiredElementUvalueBase(type, C::id_SoutherIreland, true), c.newBuilding)
            << c.type;
        EXPECT_DOUBLE_EQ(RequiredElementUvalueBase(type, C::id_SoutherIreland, false), c.existing)
            << c.type;
    }
}

TEST(RequiredElementUvalueBase, OtherCountriesWhateverTheBuilding) {
    struct Case {
        int type;
        double value; // walls: the value outside Scotland
    };
    const Case cases[] = {
        {0, 0},    {1, 0.16}, {2, 0.35}, {3, 0.25}, {4, 0},  {5, 0},  {6, 0.25}, {7, 0.2},
        {8, 0.25}, {9, 0.25}, {10, 0.2}, {11, 0.7}, {12, 0}, {13, 0}, {14, 0},   {19, 0},
    };
    for (const C country :
         {C::id_England, C::id_Scotland, C::id_NortherIreland, C::id_Jersey, C::id_Wales}) {
        for (const Case& c : cases) {
            // Walls are the single exception among these countries: type 2 is 0.30 in Scotland and
            // 0.35 elsewhere. Other types share one value.
            const double expected = c.type == 2 && country == C::id_Scotland ? 0.30 : c.value;
            // Both settings must give the same result here, unlike in southern Ireland, where type
            // 2 goes from 0.27 to 0.6.
            for (const bool newBuilding : {true, false})
                EXPECT_DOUBLE_EQ(
                    RequiredElementUvalueBase(static_cast<E>(c.type), country, newBuilding),
                    expected)
                    << static_cast<int>(country) << " type " << c.type;
        }
    }
}

// Scotland tightens the values unless the main heating is a wet or warm-air system at least as
// efficient as the minimum for its fuel. The older-rules flag is set for every country but
// England and Wales by the SAP 9.70 results, so a Scottish dwelling normally has it; the gas
// minimum is then 78, without it 86.
TEST(RequiredElementUvalueV97, ScotlandTightensUnlessTheBoilerIsEfficientEnough) {
    const QString gas = QStringLiteral("Gas (mains)");
    const QString oil = QStringLiteral("Heating oil");
    const QString electricity = QStringLiteral("Electricity (standard tariff)");
    // The fuel is held by reference, so the named strings above must outlive the cases; a
    // temporary string in its place would be a risk when this struct is changed.
    struct Case {
        H group;
        bool olderRules;
        const QString& fuel;
        double efficiency;
        HotWaterSources source;
        double walls;
    };
    const HotWaterSources tank = HotWaterSources::id_HotWaterTank;
    const HotWaterSources combi = HotWaterSources::id_HotWaterCombiBoiler;
    const Case cases[] = {
        {H::id_Wet, false, gas, 90, tank, 0.30},
        {H::id_Wet, false, gas, 80, tank, 0.27}, // below 86
        {H::id_Wet, false, gas, 86, tank, 0.30}, // at the minimum
        {H::id_Wet, true, gas, 80, tank, 0.30},  // minimum 78
        {H::id_Wet, true, gas, 77.9, tank, 0.27},
        {H::id_WarmAir, false, gas, 90, tank, 0.30},
        {H::id_Room, false, gas, 90, tank, 0.27}, // neither wet nor warm air
        {H::id_Storage, true, gas, 90, tank, 0.27},
        {H::id_Wet, false, oil, 84, tank, 0.27},          // oil 85
        {H::id_Wet, false, oil, 84, combi, 0.30},         // oil with a combi 82
        {H::id_Wet, false, electricity, 100, tank, 0.27}, // no minimum
    };
    // The comparison with the minimum includes equality. Gas at 80 falls short of 86 and gives
    // 0.27, but with the older rules it passes 78 and gives 0.30. Electricity has no minimum to
    // reach, so even 100 leaves the tighter value.
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(
            RequiredElementUvalueV97(E::id_ExposedWall, C::id_Scotland, c.group, c.olderRules, true,
                                     FuelCodeFromNameV97(c.fuel, true), c.efficiency, c.source),
            c.walls)
            << c.fuel.toStdString() << " " << c.efficiency << " older " << c.olderRules;
    }
}

TEST(RequiredElementUvalueV97, TighterScottishValuesByType) {
    // Indexed by element type. Compared with the second list, types 2, 3, 6, 7, 9 and 10 are
    // lower; types 1, 8 and 11 keep their value in both.
    const double tighter[] = {0,    0.16, 0.27, 0.22, 0, 0, 0.22, 0.18, 0.25, 0.22,
                              0.18, 0.7,  0,    0,    0, 0, 0,    0,    0,    0};
    const double efficient[] = {0,   0.16, 0.30, 0.25, 0, 0, 0.25, 0.2, 0.25, 0.25,
                                0.2, 0.7,  0,    0,    0, 0, 0,    0,   0,    0};
    // The base value used for comparison outside Scotland is the one for an existing building. In
    // southern Ireland this matters: type 2 must give 0.6 and not 0.27.
    for (int type = 0; type < 20; ++type) {
        const E e = static_cast<E>(type);
        // The efficiency of 95 is the same in both Scottish calls, so the heating group alone
        // decides: room heating gets the tighter value however efficient it is.
        EXPECT_DOUBLE_EQ(RequiredElementUvalueV97(e, C::id_Scotland, H::id_Room, true, true,
                                                  kGasV97, 95, HotWaterSources::id_HotWaterTank),
                         tighter[type])
            << type;
        EXPECT_DOUBLE_EQ(RequiredElementUvalueV97(e, C::id_Scotland, H::id_Wet, true, true, kGasV97,
                                                  95, HotWaterSources::id_HotWaterTank),
                         efficient[type])
            << type;
        // Elsewhere the base value whatever the heating.
        for (const C country : {C::id_England, C::id_Wales, C::id_SoutherIreland})
            EXPECT_DOUBLE_EQ(RequiredElementUvalueV97(e, country, H::id_Room, true, false, kGasV97,
                                                      50, HotWaterSources::id_HotWaterTank),
                             RequiredElementUvalueBase(e, country, false))
                << type;
    }
}

} // namespace
