/*
 * Checks the heat-gain formulas against hand-worked figures: internal gains from country and floor
 * area, pump and fan gains under three rule sets, and the default fan power of a ventilation kind.
 * The input builders nest: PumpHeating makes the base inputs, Ventilated widens them with
 * ventilation and volume, and Sap2012 widens those again with version, pump type and fan factors.
 * Expected values are mostly written as sums, so a failing case shows which term is involved. The
 * tests share no state and can run in any order.
 */
#include "sapmodel/formulas/GainsFormulas.h"

#include "sapmodel/formulas/HotWaterFormulas.h"

#include <gtest/gtest.h>

namespace {

using G = HeatingSystemGroups;
using V97 = BuildingVentilations;
using V = BuildingVentilationsV98;

// Outside the Irish rows the gain is 74 + 2.66 x area + 75.5 x occupancy, until the first two
// terms become a fixed 824. The switch falls between the Scottish and Welsh cases: 282 m2 still
// gives 74 + 750.12 = 824.12, while 282.5 m2 gives 824. The Irish rows use 50 + 2.2 x area + 75 x
// occupancy, and the area term still grows at 400 m2, where it is 880.
TEST(InternalGains, ByCountryAndFloorArea) {
    struct Case {
        Countries country;
        double area;
        // Two of these call OccupancyFromFloorArea, so they follow that function; the rest fix the
        // occupancy as a number, such as 3.12 for 100 m2.
        double expected;
    };
    const Case cases[] = {
        {Countries::id_England, 100, 74 + 266 + 75.5 * 3.12},
        {Countries::id_Scotland, 282, 74 + 2.66 * 282 + 75.5 * OccupancyFromFloorArea(282)},
        {Countries::id_Wales, 282.5, 824 + 75.5 * OccupancyFromFloorArea(282.5)},
        {Countries::id_Jersey, 500, 824 + 75.5 * 8},
        {Countries::id_SoutherIreland, 100, 50 + 220 + 75 * 3.3},
        {Countries::id_SoutherIreland, 400, 50 + 880 + 75 * 7},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(InternalGains(c.country, c.area), c.expected, 1e-9)
            << static_cast<int>(c.country) << " " << c.area;
}

PumpAndFanGainsInputs PumpHeating(G Group, const char* Fuel, int Pumps, bool PumpHeated,
                                  bool OilPumpHeated) {
    PumpAndFanGainsInputs in;
    in.MainHeatingGroup = Group;
    // The match is exact, so any other spelling of the fuel counts as not oil and the oil pump
    // flag then has no effect.
    in.MainFuelIsOil = QLatin1String(Fuel) == QLatin1String("Heating oil");
    in.NumberOfPumps = Pumps;
    in.PumpInHeatedSpace = PumpHeated;
    in.OilPumpInHeatedSpace = OilPumpHeated;
    return in;
}

// A circulation pump in the heated space gives 10 W, warm air 10 W, mechanical ventilation 25 W
// and an oil pump in the heated space 25 W, and the terms add up. The first case sets the oil pump
// flag with gas and still expects 2 x 10 = 20. A community scheme drops the heating terms, so only
// the fans count.
TEST(PumpAndFanGains, Sap970) {
    struct Case {
        const char* what;
        PumpAndFanGainsInputs in;
        V97 ventilation;
        double expected;
    };
    const Case cases[] = {
        {"two pumps in heated space", PumpHeating(G::id_Wet, "Gas (mains)", 2, true, true),
         V97::id_Natural, 20},
        {"pumps elsewhere", PumpHeating(G::id_Wet, "Gas (mains)", 2, false, true), V97::id_Natural,
         0},
        {"warm air", PumpHeating(G::id_WarmAir, "Gas (mains)", 0, true, false), V97::id_Natural,
         10},
        {"warm air with mechanical ventilation",
         PumpHeating(G::id_WarmAir, "Gas (mains)", 0, true, false), V97::id_MechWithRecover, 25},
        {"oil pump in heated space", PumpHeating(G::id_Wet, "Heating oil", 1, true, true),
         V97::id_Natural, 10 + 25},
        {"oil pump elsewhere", PumpHeating(G::id_Wet, "Heating oil", 1, true, false),
         V97::id_Natural, 10},
        {"mechanical without recovery", PumpHeating(G::id_Room, "House coal", 0, false, false),
         V97::id_MechNoRecover, 25},
        {"community: only the fans",
         PumpHeating(G::id_zCommunityHeatingscheme, "Heating oil", 2, true, true),
         V97::id_MechNoRecover, 25},
        {"community, natural",
         PumpHeating(G::id_zCommunityHeatingscheme, "Heating oil", 2, true, true), V97::id_Natural,
         0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(PumpAndFanGains(c.in, c.ventilation), c.expected, 1e-12) << c.what;
}

// The default volume of 250 m3 is built into the expected numbers of both later tests, so changing
// it means reworking them.
PumpAndFanGainsInputsV98 Ventilated(PumpAndFanGainsInputs Heating, V Ventilation,
                                    double Volume = 250) {
    PumpAndFanGainsInputsV98 in;
    // The cast must be to a reference: a cast to the plain base type would assign to a temporary
    // copy and leave these inputs at their defaults.
    static_cast<PumpAndFanGainsInputs&>(in) = Heating;
    in.Ventilation = Ventilation;
    in.Volume = Volume;
    return in;
}

// With balanced ventilation the fan term replaces the warm-air term, so warm air gives 30 and not
// 45. Heat recovery keeps its fan gain under 9.80 (10 + 30) but loses it under 9.81 (10). Positive
// input from outside also replaces the warm-air term under 9.80, but is added to it under 9.81,
// giving 15 + 60 = 75.
TEST(PumpAndFanGainsV98, Sap980And981) {
    const auto warmAir = PumpHeating(G::id_WarmAir, "Gas (mains)", 0, true, false);
    const auto wet = PumpHeating(G::id_Wet, "Gas (mains)", 1, true, false);
    struct Case {
        const char* what;
        PumpAndFanGainsInputsV98 in;
        double v980;
        double v981;
    };
    // Volume 250 m3 and SFP 2: the warm-air term is 0.06 x 250 = 15, the fan term
    // 0.06 x 2 x 250 = 30 and the 9.81 positive-input term 0.12 x 2 x 250 = 60.
    const Case cases[] = {
        {"wet, natural", Ventilated(wet, V::id_V98NaturalWithIntermittentExtractFans), 10, 10},
        {"warm air, natural", Ventilated(warmAir, V::id_V98NaturalWithPassiveStack), 15, 15},
        {"warm air, balanced", Ventilated(warmAir, V::id_V98BalancedMechNoRecover), 30, 30},
        {"wet, balanced with recovery", Ventilated(wet, V::id_V98BalancedMechWithRecover), 10 + 30,
         10},
        {"warm air, positive input from outside",
         Ventilated(warmAir, V::id_PositiveInputFromOutside), 15 + 30 - 15, 15 + 60},
        {"wet, positive input from the loft", Ventilated(wet, V::id_PositiveInputFromLoft), 10, 10},
        {"oil pump in heated space",
         Ventilated(PumpHeating(G::id_Wet, "Heating oil", 1, true, true),
                    V::id_zV98WholeHouseExtracrVentilation),
         20, 20},
        {"gas: no oil pump",
         Ventilated(PumpHeating(G::id_Wet, "Gas (mains)", 1, true, true),
                    V::id_zV98WholeHouseExtracrVentilation),
         10, 10},
        {"community: fans only",
         Ventilated(PumpHeating(G::id_zCommunityHeatingscheme, "Heating oil", 2, true, true),
                    V::id_V98BalancedMechNoRecover),
         30, 30},
    };
    for (const Case& c : cases) {
        // The flag picks the 9.80 or 9.81 rules, and the last argument is the specific fan power
        // of 2 used in the expected figures.
        EXPECT_NEAR(PumpAndFanGainsV98(c.in, false, 2), c.v980, 1e-12) << c.what;
        EXPECT_NEAR(PumpAndFanGainsV98(c.in, true, 2), c.v981, 1e-12) << c.what;
    }
}

// SapVersion is the three-digit form, such as 992, and the 3 W flag takes effect only together
// with a version that allows it.
PumpAndFanGainsInputsV99 Sap2012(PumpAndFanGainsInputsV98 In, int Version, bool ThreeWatt) {
    PumpAndFanGainsInputsV99 in;
    static_cast<PumpAndFanGainsInputsV98&>(in) = In;
    in.SapVersion = Version;
    in.ThreeWattPumps = ThreeWatt;
    in.FanFactor1 = 1.25;
    in.FanFactor2 = 0.8; // F1 x F2 = 1
    return in;
}

// Two pumps give 2 x 3 = 6 W when version 992 has the 3 W flag, and 2 x 10 = 20 W otherwise. Warm
// air keeps its 15 W beside balanced ventilation without recovery, but not beside recovery.
TEST(PumpAndFanGainsV99, ThreeGains) {
    const auto wet = PumpHeating(G::id_Wet, "Heating oil", 2, true, true);
    // The pump is outside the heated space and the fuel is gas, so the pump and oil gains must
    // stay 0 although the oil pump flag is set.
    const auto warmAir = PumpHeating(G::id_WarmAir, "Gas (mains)", 1, false, true);
    struct Case {
        const char* what;
        PumpAndFanGainsInputsV99 in;
        double fans;
        double pumps;
        double oil;
    };
    // Volume 250 m3 with F1 x F2 = 1: 0.06 x 250 = 15, 0.12 x 250 = 30.
    const Case cases[] = {
        {"992, 3 W pumps", Sap2012(Ventilated(wet, V::id_V98NaturalWithPassiveStack), 992, true), 0,
         6, 10},
        {"991 ignores the 3 W flag",
         Sap2012(Ventilated(wet, V::id_V98NaturalWithPassiveStack), 991, true), 0, 20, 10},
        {"992 without 3 W pumps",
         Sap2012(Ventilated(wet, V::id_V98NaturalWithPassiveStack), 992, false), 0, 20, 10},
        {"warm air, pump elsewhere",
         Sap2012(Ventilated(warmAir, V::id_V98NaturalWithIntermittentExtractFans), 992, false), 15,
         0, 0},
        {"warm air, balanced",
         Sap2012(Ventilated(warmAir, V::id_V98BalancedMechNoRecover), 990, false), 15, 0, 0},
        {"balanced with recovery",
         Sap2012(Ventilated(warmAir, V::id_V98BalancedMechWithRecover), 990, false), 0, 0, 0},
        {"warm air, positive input from outside",
         Sap2012(Ventilated(warmAir, V::id_PositiveInputFromOutside), 991, false), 15 + 30, 0, 0},
        // Its electricity (230d) needs a wet system: so do its gains.
        {"oil warm air: no oil pump gains",
         Sap2012(Ventilated(PumpHeating(G::id_WarmAir, "Heating oil", 0, false, true),
                            V::id_V98BalancedMechWithRecover),
                 990, false),
         0, 0, 0},
        {"oil room heaters: no oil pump gains",
         Sap2012(Ventilated(PumpHeating(G::id_Room, "Heating oil", 0, false, true),
                            V::id_V98NaturalWithPassiveStack),
                 990, false),
         0, 0, 0},
        {"community: fans only",
         Sap2012(
             Ventilated(PumpHeating(G::id_zCommunityHeatingscheme, "Heating oil", 2, true, true),
                        V::id_PositiveInputFromOutside),
             992, true),
         30, 0, 0},
    };
    for (const Case& c : cases) {
        // The three gains are compared one by one, so a gain booked under the wrong heading fails
        // even if the total is right.
        const PumpAndFanGainsV99Result r = PumpAndFanGainsV99(c.in);
        EXPECT_NEAR(r.FanGains, c.fans, 1e-12) << c.what;
        EXPECT_NEAR(r.HeatingPumpGains, c.pumps, 1e-12) << c.what;
        EXPECT_NEAR(r.OilPumpGains, c.oil, 1e-12) << c.what;
    }
}

TEST(DefaultSpecificFanPower, ByVentilationKind) {
    // Indexed by the numeric value of the ventilation kind, so the order must follow the
    // enumeration; kinds 3 and 4 give 2.0.
    const double expected[] = {0, 0, 0, 2.0, 2.0, 0.8, 0, 0.8, 0.8};
    for (int kind = 0; kind <= 8; ++kind)
        EXPECT_DOUBLE_EQ(DefaultSpecificFanPower(static_cast<V>(kind)), expected[kind]) << kind;
    // The first value past the known kinds returns -1, which sets it apart from the kinds whose
    // default really is 0.
    EXPECT_DOUBLE_EQ(DefaultSpecificFanPower(static_cast<V>(9)), -1);
}

} // namespace
