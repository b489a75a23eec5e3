/*
 * Checks the storage-loss chain: the volume factor and loss factor of a cylinder, the temperature
 * factor that corrects for its controls and surroundings, and the extra losses of combination
 * boilers. Small builders make a baseline input, With changes a copy of it, and tables of labelled
 * cases pair each variant with its expected figure. The same inputs are often run through two
 * generations of a rule, so a case shows where they agree and where they part. Products in the
 * expected values are left unmultiplied to show which corrections apply.
 */
#include "sapmodel/formulas/StorageFormulas.h"

#include "sapmodel/formulas/HotWaterFormulas.h"
#include "sapmodel/lookups/SapFuelLookups.h"
#include "sapmodel/lookups/SapFuelSearches.h"

#include "sapmodel/products/Boiler2005Record.h"
#include "sapmodel/products/BoilerRecord.h"
#include "sapmodel/products/HeatRecoveryRecords.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Source = HotWaterSources;
using Combi = CombiBoilerTypes;
using Store = ThermalStoreTypes;
using Heater = HotWaterHeatings;

// The factor is the cube root of 120 / V, so 120 litres gives 1 and half that volume gives the
// cube root of 2, about 1.26. Zero and negative volumes return 0 and never reach the division.
TEST(CylinderVolumeFactor, CubeRootOfTheVolumeRatio) {
    EXPECT_NEAR(CylinderVolumeFactor(120), 1, 1e-15);
    EXPECT_NEAR(CylinderVolumeFactor(60), std::cbrt(2.0), 1e-12);
    EXPECT_NEAR(CylinderVolumeFactor(210), std::cbrt(120 / 210.0), 1e-12);
    EXPECT_DOUBLE_EQ(CylinderVolumeFactor(0), 0);
    EXPECT_DOUBLE_EQ(CylinderVolumeFactor(-5), 0);
}

// Sets the main fuel twice, as a V97 code and as a V98 ID, because the loss functions of the two
// generations are driven by different fields. A case that changes the fuel has to change the one
// its function reads. Mains gas is the neutral choice that triggers no electric rule.
CylinderInsulationInputs Cylinder(Jackets Type, double t, Source S = Source::id_HotWaterTank) {
    CylinderInsulationInputs c;
    c.InsulationType = Type;
    c.Thickness = t;
    c.HotWaterSource = S;
    c.MainFuelCodeV97 = FuelCodeFromNameV97(QStringLiteral("Gas (mains)"), false);
    c.MainFuel = V98FuelIDs::id_GasMains_V98FuelID;
    return c;
}

// Takes the input by value, so the shared baselines stay untouched however many cases derive from
// them. Returning the copy lets calls be nested to combine changes.
template <typename Change>
CylinderInsulationInputs With(CylinderInsulationInputs c, Change change) {
    change(c);
    return c;
}

TEST(CylinderLossFactor, Sap970ByInsulationAndStore) {
    const double foam50 = 0.394 / 50;
    const auto foam = Cylinder(Jackets::id_Foam, 50);
    // A jacket is chosen on purpose: the expected results for storage combis are foam figures,
    // which proves that their insulation type is ignored. With the type changed to an instant
    // combi the same input gives the jacket figure, 1.26 / 50 = 0.0252.
    const auto storageCombi =
        With(Cylinder(Jackets::id_Jacket, 50, Source::id_HotWaterCombiBoiler),
             [](auto& c) { c.CombiBoilerType = Combi::id_CombiBoilerTypeStorageCombiPrim; });
    const auto thermalStore =
        Cylinder(Jackets::id_Foam, 50, Source::id_HotWaterBoilerWithThermalStore);
    struct Case {
        const char* what;
        CylinderInsulationInputs c;
        double expected;
    };
    // Thin insulation uses a straight line down from 0.0945 and thicker insulation a reciprocal,
    // and the cases sit on both sides of the change. For foam, 9.99 mm gives 0.0945 - 0.0055 x
    // 9.99 = 0.039555 and 10 mm gives 0.394 / 10 = 0.0394, so the two nearly meet. Zero thickness
    // gives 0.0945 with no store multiple, even for a CPSU. An undefined insulation type returns
    // -1, which a caller must not take for a loss.
    const Case cases[] = {
        {"no insulation", Cylinder(Jackets::id_Foam, 0), 0.0945},
        {"no insulation, storage combi", With(storageCombi, [](auto& c) { c.Thickness = 0; }),
         0.0945},
        {"no insulation, CPSU", Cylinder(Jackets::id_Foam, 0, Source::id_HotWaterCPSU), 0.0945},
        {"jacket 25 mm", Cylinder(Jackets::id_Jacket, 25), 1.26 / 25},
        {"jacket 20 mm", Cylinder(Jackets::id_Jacket, 20), 0.0945 - 0.00176 * 20},
        {"foam 9.99 mm", Cylinder(Jackets::id_Foam, 9.99), 0.0945 - 0.054945},
        {"foam 10 mm", Cylinder(Jackets::id_Foam, 10), 0.0394},
        {"foam 50 mm", foam, foam50},
        {"off-peak immersion, 10-hour tariff",
         With(foam,
              [](auto& c) {
                  // The 1.5 multiple needs both this flag and the 10-hour fuel code. The next two
                  // cases each supply just one of the two and get the plain foam figure.
                  c.OffPeakImmersion = true;
                  c.MainFuelCodeV97 = TenHourOffPeakFuelCodeV97;
              }),
         1.5 * foam50},
        {"off-peak immersion, 7-hour tariff",
         With(foam,
              [](auto& c) {
                  c.OffPeakImmersion = true;
                  c.MainFuelCodeV97 =
                      FuelCodeFromNameV97(QStringLiteral("Electricity (off-peak)"), false);
              }),
         foam50},
        {"10-hour tariff without off-peak immersion",
         With(foam, [](auto& c) { c.MainFuelCodeV97 = TenHourOffPeakFuelCodeV97; }), foam50},
        {"storage combi, primary store", storageCombi, 1.5 * foam50},
        {"storage combi, secondary store",
         With(storageCombi,
              [](auto& c) { c.CombiBoilerType = Combi::id_CombiBoilerTypeStorageCombiSecond; }),
         foam50},
        {"instant combi takes the jacket",
         With(storageCombi,
              [](auto& c) { c.CombiBoilerType = Combi::id_CombiBoilerTypeInstantCombi; }),
         1.26 / 50},
        {"hot-water-only thermal store",
         With(thermalStore,
              [](auto& c) { c.ThermalStoreType = Store::id_HotWaterOnlyThermalStoreType; }),
         1.5 * foam50},
        {"integrated store in the airing cupboard",
         With(thermalStore,
              [](auto& c) {
                  // Outside the airing cupboard an integrated store costs a further 1.4 on top of
                  // 2.8, so this flag lowers the result from about 0.0309 to 0.0221. The CPSU
                  // cases follow the same pair of multiples.
                  c.ThermalStoreType = Store::id_IntegratedThermalStoreType;
                  c.InAiringCupboard = true;
              }),
         2.8 * foam50},
        {"integrated store elsewhere",
         With(thermalStore,
              [](auto& c) { c.ThermalStoreType = Store::id_IntegratedThermalStoreType; }),
         2.8 * foam50 * 1.4},
        {"thermal store of no type", thermalStore, foam50},
        {"CPSU in the airing cupboard",
         With(Cylinder(Jackets::id_Jacket, 50, Source::id_HotWaterCPSU),
              [](auto& c) { c.InAiringCupboard = true; }),
         2.8 * foam50},
        {"CPSU elsewhere", Cylinder(Jackets::id_Jacket, 50, Source::id_HotWaterCPSU),
         2.8 * foam50 * 1.4},
        {"no insulation type", Cylinder(Jackets::id_UndefinedJacket, 50), -1},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(CylinderLossFactor(c.c), c.expected, 1e-12) << c.what;
}

TEST(CylinderLossSouthernIreland, FloorAreaBandsAndThicknessRows) {
    struct Case {
        Jackets type;
        double area;
        double t;
        double expected;
    };
    // Thickness picks the last row it reaches, with no interpolation: 37 mm of foam still gets the
    // 25 mm figure 3.92, and 38 mm moves on to 2.60. Anything beyond the last row keeps that row,
    // so 500 mm gives 0.72. Below the first row, 25 mm for foam and 80 mm for a jacket, the result
    // is 0, as it is for an undefined type. Areas of exactly 100, 75 and 50 m2 pin down which band
    // owns each boundary.
    const Case cases[] = {
        {Jackets::id_Foam, 100.01, 50, 2.17},       {Jackets::id_Foam, 100, 50, 1.95},
        {Jackets::id_Foam, 75, 50, 1.95},           {Jackets::id_Foam, 74.99, 50, 1.52},
        {Jackets::id_Foam, 50, 50, 1.52},           {Jackets::id_Foam, 49.99, 50, 1.09},
        {Jackets::id_Foam, 100, 37, 3.92},          {Jackets::id_Foam, 100, 38, 2.60},
        {Jackets::id_Foam, 120, 500, 0.72},         {Jackets::id_Foam, 120, 24.9, 0},
        {Jackets::id_Jacket, 100, 79, 0},           {Jackets::id_Jacket, 100, 80, 3.92},
        {Jackets::id_Jacket, 40, 149, 1.75},        {Jackets::id_Jacket, 101, 150, 2.33},
        {Jackets::id_UndefinedJacket, 100, 100, 0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(CylinderLossSouthernIreland(c.type, c.area, c.t), c.expected)
            << static_cast<int>(c.type) << " " << c.area << " m2, " << c.t << " mm";
}

TEST(CylinderLossSouthernIreland, EveryCellOfTheTable) {
    // Loss factors by insulation and thickness (rows) and floor area band (columns: above 100,
    // 75 to 100, 50 up to 75, below 50 m2), each band entered at an area inside it.
    struct Row {
        Jackets type;
        double t;
        double loss[4];
    };
    const Row rows[] = {
        {Jackets::id_Foam, 25, {4.36, 3.92, 3.05, 2.18}},
        {Jackets::id_Foam, 38, {2.89, 2.60, 2.02, 1.45}},
        {Jackets::id_Foam, 50, {2.17, 1.95, 1.52, 1.09}},
        {Jackets::id_Foam, 80, {1.36, 1.22, 0.95, 0.68}},
        {Jackets::id_Foam, 100, {1.08, 0.97, 0.76, 0.54}},
        {Jackets::id_Foam, 150, {0.72, 0.65, 0.50, 0.36}},
        {Jackets::id_Jacket, 80, {4.36, 3.92, 3.05, 2.18}},
        {Jackets::id_Jacket, 100, {3.50, 3.15, 2.45, 1.75}},
        {Jackets::id_Jacket, 150, {2.33, 2.10, 1.63, 1.17}},
    };
    // One area well inside each band, in the column order of the table, so a failure here points
    // to a wrong cell and not to a boundary.
    const double areas[4] = {130, 90, 60, 30};
    for (const Row& row : rows)
        for (std::size_t band = 0; band < 4; ++band)
            EXPECT_DOUBLE_EQ(CylinderLossSouthernIreland(row.type, areas[band], row.t),
                             row.loss[band])
                << static_cast<int>(row.type) << " " << row.t << " mm, " << areas[band] << " m2";
}

// Foam follows 0.005 + 0.55 / (t + 4) and a jacket 0.005 + 1.76 / (t + 12.8), so 50 mm gives about
// 0.0152 and 0.0330. At -4 mm the foam divisor is zero and the quotient counts as 0, leaving
// 0.005.
TEST(CylinderLossFactorV98, ElectricCpsuAndInsulation) {
    // Looks the fuel up by name, so the cases cover the name search together with the loss rule.
    // The 50 mm of foam would give 0.0152, which makes the fixed 0.022 of an electric CPSU easy to
    // tell apart. A name that matches no fuel, such as "Peat" here, falls back to the insulation
    // formula.
    auto cpsu = [](const char* fuel) {
        return With(Cylinder(Jackets::id_Foam, 50, Source::id_HotWaterCPSU),
                    [&](auto& c) { c.MainFuel = FuelIDFromName(QString::fromLatin1(fuel), true); });
    };
    struct Case {
        const char* what;
        CylinderInsulationInputs c;
        double expected;
    };
    const Case cases[] = {
        {"foam", Cylinder(Jackets::id_Foam, 50), 0.005 + 0.55 / 54},
        {"jacket", Cylinder(Jackets::id_Jacket, 50), 0.005 + 1.76 / 62.8},
        {"no type", Cylinder(Jackets::id_UndefinedJacket, 50), -1},
        {"foam of -4 mm divides safely", Cylinder(Jackets::id_Foam, -4), 0.005},
        {"electric CPSU", cpsu("Standard tariff"), 0.022},
        {"CPSU on an on-peak tariff read as off-peak", cpsu("10-hour tariff (on-peak)"), 0.022},
        {"gas CPSU", cpsu("Gas (mains)"), 0.005 + 0.55 / 54},
        {"unknown fuel", cpsu("Peat"), 0.005 + 0.55 / 54},
        // The SAP 9.70 store multiples do not apply.
        {"storage combi",
         With(Cylinder(Jackets::id_Foam, 50, Source::id_HotWaterCombiBoiler),
              [](auto& c) {
                  c.CombiBoilerType = Combi::id_CombiBoilerTypeStorageCombiPrim;
                  c.OffPeakImmersion = true;
              }),
         0.005 + 0.55 / 54},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(CylinderLossFactorV98(c.c), c.expected, 1e-12) << c.what;
}

// ---- Temperature factors ----

StorageTemperatureInputsV99 StoreOf(Source S, double V = 150) {
    StorageTemperatureInputsV99 d;
    d.HotWaterSource = S;
    d.TankVolumeRealToUseInCalculation = V;
    d.zCylinderStat = true;
    d.ThermalStoreOrCPSUInAiringCupboard = true;
    d.TankHeater = Heater::id_BoilerFeedz;
    return d;
}

// Same copy-and-change helper for the temperature inputs; the type of the first argument selects
// the overload.
template <typename Change>
StorageTemperatureInputsV99 With(StorageTemperatureInputsV99 d, Change change) {
    change(d);
    return d;
}

// Only the fuel group is filled in. It decides the result for a CPSU, where gas, electric and oil
// each give a different declared-loss factor.
HeatingSystemRecord SystemOf(FuelGroups Group) {
    HeatingSystemRecord row;
    row.FuelGroup = Group;
    return row;
}

// One input record goes to both functions, and the two expected values are kept apart because a
// few cases differ between the generations.
struct TemperatureCase {
    const char* what;
    StorageTemperatureInputsV99 d;
    FuelGroups group;
    double v98; // TemperatureFactorV98
    double v99; // TemperatureFactorV99 at version 991
};

// Declared says whether the store loss is the manufacturer's declared figure or comes from the
// loss table, and selects the set of rules under test. Version 991 is used for V99 because some
// factors change from 992, which separate tests cover.
void ExpectTemperatureFactors(const TemperatureCase* First, const TemperatureCase* Last,
                              bool Declared) {
    for (const TemperatureCase* c = First; c != Last; ++c) {
        EXPECT_NEAR(TemperatureFactorV98(c->d, Declared, SystemOf(c->group)), c->v98, 1e-12)
            << c->what;
        EXPECT_NEAR(TemperatureFactorV99(c->d, Declared, SystemOf(c->group), 991), c->v99, 1e-12)
            << c->what;
    }
}

// Generic lambdas, so that they can be passed to With and combined: no thermostat multiplies the
// factor by 1.3, and separate timing by 0.9 where the rule allows it.
const auto kNoStat = [](auto& d) { d.zCylinderStat = false; };
const auto kTimed = [](auto& d) { d.SeperateTimerForDHW = true; };

// For a declared loss the cylinder base is 0.6, and corrections multiply: without a thermostat but
// separately timed it is 0.6 x 1.3 x 0.9 = 0.702. The reduction for timing is withheld when either
// kind of immersion heats the tank. A multi-point heater or micro-CHP store without a volume gets
// 1, meaning no correction.
TEST(TemperatureFactor, DeclaredLoss) {
    using G = FuelGroups;
    const auto tank = StoreOf(Source::id_HotWaterTank);
    const auto store = StoreOf(Source::id_HotWaterBoilerWithThermalStore);
    // The operating temperature counts only for an electric CPSU: 1.09 + 0.012 x (t - 85), so 88
    // degrees gives 1.09 + 0.036 = 1.126. The line carries on past 95 degrees, reaching 1.27 at
    // 100.
    auto cpsuAt = [](double t) {
        return With(StoreOf(Source::id_HotWaterCPSU), [&](auto& d) { d.CPSUOpTemp = t; });
    };
    const TemperatureCase cases[] = {
        {"tank with thermostat", tank, G::id_Gas, 0.6, 0.6},
        {"tank without thermostat", With(tank, kNoStat), G::id_Gas, 0.78, 0.78},
        {"separately timed, boiler fed", With(With(tank, kNoStat), kTimed), G::id_Gas,
         0.6 * 1.3 * 0.9, 0.6 * 1.3 * 0.9},
        {"separately timed, single immersion",
         With(tank,
              [](auto& d) {
                  d.SeperateTimerForDHW = true, d.TankHeater = Heater::id_SingleElecImmersion;
              }),
         G::id_Electric, 0.6, 0.6},
        {"separately timed, dual immersion",
         With(tank,
              [](auto& d) {
                  d.SeperateTimerForDHW = true, d.TankHeater = Heater::id_DualElecImmersion;
              }),
         G::id_Electric, 0.6, 0.6},
        {"multi-point with a volume", StoreOf(Source::id_HotWaterMultiPoint), G::id_Gas, 0.6, 0.6},
        {"multi-point without", StoreOf(Source::id_HotWaterMultiPoint, 0), G::id_Gas, 1, 1},
        {"micro-CHP or heat-pump store", StoreOf(Source::id_HotWaterFromMicroCHPOrDBHeatPump),
         G::id_HP, 1, 0.6},
        {"micro-CHP without a volume", StoreOf(Source::id_HotWaterFromMicroCHPOrDBHeatPump, 0),
         G::id_HP, 1, 1},
        {"community heating", StoreOf(Source::id_HotWaterCommunityHeating), G::id_CHP, 0.6, 0.6},
        {"community hot water only", StoreOf(Source::id_HotWaterCommunityDHWOnly), G::id_Gas, 0.6,
         0.6},
        {"thermal store", store, G::id_Oil, 0.89, 0.89},
        {"thermal store, store timer, outside the cupboard",
         With(store,
              [](auto& d) {
                  // The store timer multiplies by 0.81 and a place outside the airing cupboard by
                  // 1.1, giving 0.89 x 0.81 x 1.1, about 0.793. This timer is a different field
                  // from the hot-water timer used for cylinders.
                  d.ThermalStoreOrCPSUHasSeperateTimerForHeatingStore = true;
                  d.ThermalStoreOrCPSUInAiringCupboard = false;
              }),
         G::id_Gas, 0.89 * 0.81 * 1.1, 0.89 * 0.81 * 1.1},
        {"gas CPSU", cpsuAt(85), G::id_Gas, 0.89, 0.89},
        {"electric CPSU at 85", cpsuAt(85), G::id_Electric, 1.09, 1.09},
        {"electric CPSU at 88", cpsuAt(88), G::id_Electric, 1.126, 1.126},
        {"electric CPSU at 90", cpsuAt(90), G::id_Electric, 1.15, 1.15},
        {"electric CPSU at 95", cpsuAt(95), G::id_Electric, 1.21, 1.21},
        {"electric CPSU at 100, not clamped", cpsuAt(100), G::id_Electric, 1.27, 1.27},
        {"oil CPSU", cpsuAt(85), G::id_Oil, 1, 1},
        {"combi", StoreOf(Source::id_HotWaterCombiBoiler), G::id_Gas, 1, 1},
        {"no source", StoreOf(Source::id_UndefinedHotWaterSource), G::id_Gas, 1, 1},
    };
    ExpectTemperatureFactors(std::begin(cases), std::end(cases), true);
}

// With a table loss the thermal store and gas CPSU base rises from 0.89 to 1.08, and an electric
// CPSU gets 1 whatever its temperature. A multi-point heater gets 0.6 even without a volume,
// unlike under the declared-loss rules.
TEST(TemperatureFactor, TableLoss) {
    using G = FuelGroups;
    const auto tank = StoreOf(Source::id_HotWaterTank);
    const auto store = StoreOf(Source::id_HotWaterBoilerWithThermalStore);
    const auto microChp = StoreOf(Source::id_HotWaterFromMicroCHPOrDBHeatPump);
    // Storage combis are corrected for being smaller than 115 litres: a primary store gets 0.82 +
    // 0.0022 x (115 - V), a secondary one 0.6 + 0.0016 x (115 - V). From 115 litres up the
    // correction stops, so 200 litres gives 0.6 and not less.
    auto combi = [](Combi type, double V) {
        return With(StoreOf(Source::id_HotWaterCombiBoiler, V),
                    [&](auto& d) { d.CombiBoilerType = type; });
    };
    const TemperatureCase cases[] = {
        {"micro-CHP store", microChp, G::id_HP, 0.6, 0.6},
        {"micro-CHP store, separately timed", With(microChp, kTimed), G::id_HP, 0.54, 0.54},
        {"micro-CHP store, timed with an immersion",
         With(microChp,
              [](auto& d) {
                  // The generations part here: V98 refuses the 0.9 for timing when an immersion is
                  // fitted, while V99 grants it to a micro-CHP store regardless and gives 0.54.
                  d.SeperateTimerForDHW = true, d.TankHeater = Heater::id_DualElecImmersion;
              }),
         G::id_HP, 0.6, 0.54},
        {"tank", With(tank, kNoStat), G::id_Gas, 0.78, 0.78},
        {"multi-point without a volume", StoreOf(Source::id_HotWaterMultiPoint, 0), G::id_Gas, 0.6,
         0.6},
        {"community", StoreOf(Source::id_HotWaterCommunityHeating), G::id_CHP, 0.6, 0.6},
        {"thermal store", store, G::id_Gas, 1.08, 1.08},
        {"thermal store, store timer, outside the cupboard",
         With(store,
              [](auto& d) {
                  d.ThermalStoreOrCPSUHasSeperateTimerForHeatingStore = true;
                  d.ThermalStoreOrCPSUInAiringCupboard = false;
              }),
         G::id_Gas, 1.08 * 0.81 * 1.1, 1.08 * 0.81 * 1.1},
        {"gas CPSU", StoreOf(Source::id_HotWaterCPSU), G::id_Gas, 1.08, 1.08},
        {"electric CPSU", StoreOf(Source::id_HotWaterCPSU), G::id_Electric, 1, 1},
        {"primary storage combi, 15 l", combi(Combi::id_CombiBoilerTypeStorageCombiPrim, 15),
         G::id_Gas, 0.82 + 0.0022 * 100, 0.82 + 0.0022 * 100},
        {"primary storage combi, 115 l", combi(Combi::id_CombiBoilerTypeStorageCombiPrim, 115),
         G::id_Gas, 0.82, 0.82},
        {"secondary storage combi, 15 l", combi(Combi::id_CombiBoilerTypeStorageCombiSecond, 15),
         G::id_Gas, 0.6 + 0.0016 * 100, 0.6 + 0.0016 * 100},
        {"secondary storage combi, 200 l", combi(Combi::id_CombiBoilerTypeStorageCombiSecond, 200),
         G::id_Gas, 0.6, 0.6},
        {"instant combi", combi(Combi::id_CombiBoilerTypeInstantCombi, 0), G::id_Gas, 1, 1},
        {"no source", StoreOf(Source::id_HotWaterInstantAtPointOfUse), G::id_Gas, 1, 1},
    };
    ExpectTemperatureFactors(std::begin(cases), std::end(cases), false);
    // 1.04 for a primary storage combi of 15 litres.
    EXPECT_NEAR(TemperatureFactorV98(combi(Combi::id_CombiBoilerTypeStorageCombiPrim, 15), false,
                                     SystemOf(G::id_Gas)),
                1.04, 1e-12);
}

TEST(TemperatureFactorV99, StorageCombiFiguresFrom992) {
    auto combi = [](Combi type, double V) {
        StorageTemperatureInputsV99 d = StoreOf(Source::id_HotWaterCombiBoiler, V);
        d.CombiBoilerType = type;
        return d;
    };
    const HeatingSystemRecord gas = SystemOf(FuelGroups::id_Gas);
    struct Case {
        Combi type;
        double V;
        double v992;
    };
    // From version 992 the primary figure is 2.54 + 0.00682 x (115 - V), or 3.222 at 15 litres,
    // and the secondary one 1.86 + 0.00496 x (115 - V), or 2.108 at 65 litres. The 115 litre limit
    // is unchanged, as the 120 litre case shows.
    const Case cases[] = {
        {Combi::id_CombiBoilerTypeStorageCombiPrim, 15, 2.54 + 0.00682 * 100},
        {Combi::id_CombiBoilerTypeStorageCombiPrim, 115, 2.54},
        {Combi::id_CombiBoilerTypeStorageCombiSecond, 65, 1.86 + 0.00496 * 50},
        {Combi::id_CombiBoilerTypeStorageCombiSecond, 120, 1.86},
        {Combi::id_CombiBoilerTypeInstantCombi, 15, 1},
    };
    for (const Case& c : cases) {
        const auto d = combi(c.type, c.V);
        EXPECT_NEAR(TemperatureFactorV99(d, false, gas, 992), c.v992, 1e-12) << c.V;
        // Below 992 V99 must still agree with V98, so the new figures have to stay behind the
        // version test.
        EXPECT_NEAR(TemperatureFactorV99(d, false, gas, 990), TemperatureFactorV98(d, false, gas),
                    1e-12)
            << c.V;
        // A declared loss has no combi figures.
        EXPECT_DOUBLE_EQ(TemperatureFactorV99(d, true, gas, 992), 1) << c.V;
    }
}

TEST(TemperatureFactorV99, FlueGasHeatRecoveryStoreWithADeclaredLoss) {
    // This record meets every condition for the heat store. The two copies below each break one of
    // them, so a case that drops to 1 shows which condition was responsible.
    TFGHR withStore;
    withStore.HeatStore = 2;
    withStore.HeatStoreTotalVolume = 10;
    TFGHR storeOfOne = withStore;
    storeOfOne.HeatStore = 1;
    TFGHR noVolume = withStore;
    noVolume.HeatStoreTotalVolume = 0;
    // The input holds only a pointer to the record, so the records must outlive the cases, as
    // these locals do. A null pointer is a valid input meaning no recovery device, and the factor
    // is then 1.
    auto combiWith = [](const TFGHR* record, bool boolean7, bool timed) {
        StorageTemperatureInputsV99 d = StoreOf(Source::id_HotWaterCombiBoiler);
        d.FGHR = record;
        d.FlueGasHeatRecovery = boolean7;
        d.SeperateTimerForDHW = timed;
        d.TankHeater = Heater::id_SingleElecImmersion; // not tested for the FGHRS store
        return d;
    };
    const HeatingSystemRecord gas = SystemOf(FuelGroups::id_Gas);
    struct Case {
        const char* what;
        StorageTemperatureInputsV99 d;
        double expected;
    };
    // The store earns 0.6 only if the flag is set, a record is present, its HeatStore is 2 and its
    // volume is above zero. Separate timing brings this to 0.6 x 0.9 = 0.54, even though the
    // heater is an immersion.
    const Case cases[] = {
        {"FGHRS heat store", combiWith(&withStore, true, false), 0.6},
        {"FGHRS heat store, separately timed", combiWith(&withStore, true, true), 0.54},
        {"store type 1", combiWith(&storeOfOne, true, false), 1},
        {"no store volume", combiWith(&noVolume, true, false), 1},
        {"boolean 7 clear", combiWith(&withStore, false, false), 1},
        {"no FGHRS record", combiWith(nullptr, true, false), 1},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(TemperatureFactorV99(c.d, true, gas, 991), c.expected, 1e-12) << c.what;
        // Only the declared-loss rules have it.
        EXPECT_DOUBLE_EQ(TemperatureFactorV99(c.d, false, gas, 991), 1) << c.what;
    }
    // The rules before it come first: a tank keeps the cylinder rule.
    StorageTemperatureInputsV99 tank = combiWith(&withStore, true, false);
    tank.HotWaterSource = Source::id_HotWaterTank;
    EXPECT_NEAR(TemperatureFactorV99(tank, true, gas, 991), 0.6, 1e-12);
}

TEST(TemperatureFactorV99, PlateHeatExchangerFrom992) {
    const HeatingSystemRecord chp = SystemOf(FuelGroups::id_CHP);
    for (const Source source :
         {Source::id_HotWaterCommunityHeating, Source::id_HotWaterCommunityDHWOnly}) {
        StorageTemperatureInputsV99 d = StoreOf(source);
        d.PlateHeatExchanger = true;
        // The heat exchanger gives 1.0 from version 992 whether the loss is declared or from the
        // table. At 991 the same input keeps 0.6, so the flag has to be ignored before 992.
        for (const bool declared : {true, false}) {
            EXPECT_DOUBLE_EQ(TemperatureFactorV99(d, declared, chp, 992), 1.0);
            EXPECT_DOUBLE_EQ(TemperatureFactorV99(d, declared, chp, 991), 0.6);
        }
        d.PlateHeatExchanger = false;
        EXPECT_DOUBLE_EQ(TemperatureFactorV99(d, false, chp, 992), 0.6);
    }
    // Boolean 33 means nothing for a dwelling's own cylinder.
    StorageTemperatureInputsV99 tank = StoreOf(Source::id_HotWaterTank);
    tank.PlateHeatExchanger = true;
    EXPECT_DOUBLE_EQ(TemperatureFactorV99(tank, false, chp, 992), 0.6);
}

// ---- Combination boilers ----

// A boiler record of either database with the fields the combi losses read.
template <typename Boiler>
Boiler CombiBoiler(int Fuel, double StoreVol, int KeepHot, int Timer, double Power) {
    Boiler b;
    b.Fuel = Fuel;
    b.StoreVol = StoreVol;
    b.KeepHot = KeepHot;
    b.khTimer = Timer;
    b.khPower = Power;
    return b;
}

// Function pointers to the two instantiations, which keep the rows of boilers below short. The
// arguments run fuel, store volume, keep-hot code, timer, power.
const auto BoilerV97 = CombiBoiler<TBoiler>;
const auto Boiler2005 = CombiBoiler<TBoiler2005>;

// A loss is due only for a database record with fuel 1 or 2 and a store under 70 litres; oil, 70
// litres, another efficiency source or a null record gives 0.
TEST(CombiKeepHotLossV97, DatabaseGasOrLpgCombisUnder70Litres) {
    using S = SourceOfBoilerEffs;
    const TBoiler noKeepHot = BoilerV97(1, 10, 0, 0, 0);
    const TBoiler timed = BoilerV97(2, 69.9, 1, 1, 50);
    const TBoiler untimed = BoilerV97(1, 10, 1, 0, 50);
    const TBoiler electric = BoilerV97(1, 10, 2, 1, 50);
    const TBoiler both = BoilerV97(1, 10, 3, 0, 25);
    const TBoiler oil = BoilerV97(4, 10, 1, 1, 50);
    const TBoiler large = BoilerV97(1, 70, 1, 1, 50);
    struct Case {
        const char* what;
        S source;
        const TBoiler* boiler;
        bool include;
        double loss;
        bool electricKeepHot;
    };
    // A timed keep-hot costs a flat 0.8, an untimed one 0.032 times its power, so 50 gives 1.6.
    // The include argument matters only for a boiler without keep-hot, turning its 0 into 0.8.
    // Codes 2 and 3 also report an electric keep-hot.
    const Case cases[] = {
        {"no keep-hot, included", S::id_FromDatabaseSourceOfBoilerEffs, &noKeepHot, true, 0.8,
         false},
        {"no keep-hot", S::id_FromDatabaseSourceOfBoilerEffs, &noKeepHot, false, 0, false},
        {"timed LPG", S::id_FromDatabaseSourceOfBoilerEffs, &timed, false, 0.8, false},
        {"untimed", S::id_FromDatabaseSourceOfBoilerEffs, &untimed, false, 0.032 * 50, false},
        {"keep-hot code 2", S::id_FromDatabaseSourceOfBoilerEffs, &electric, false, 0.8, true},
        {"keep-hot code 3", S::id_FromDatabaseSourceOfBoilerEffs, &both, false, 0.032 * 25, true},
        {"oil", S::id_FromDatabaseSourceOfBoilerEffs, &oil, true, 0, false},
        {"70 litres", S::id_FromDatabaseSourceOfBoilerEffs, &large, true, 0, false},
        {"SEDBUK efficiency", S::id_SourceOfBoilerEffsSEDBUK, &electric, true, 0, false},
        {"no record", S::id_FromDatabaseSourceOfBoilerEffs, nullptr, true, 0, false},
    };
    for (const Case& c : cases) {
        // Must start false for each case: the function leaves the flag alone when there is nothing
        // to report, so a value left by the previous case would leak into this one.
        bool flag = false;
        EXPECT_NEAR(CombiKeepHotLossV97({c.source, c.boiler}, flag, c.include), c.loss, 1e-12)
            << c.what;
        EXPECT_EQ(flag, c.electricKeepHot) << c.what;
        // The flag is only ever set.
        bool set = true;
        CombiKeepHotLossV97({c.source, c.boiler}, set, c.include);
        EXPECT_TRUE(set) << c.what;
    }
}

TEST(CombiLossV98, DatabaseBoilerByStoreVolumeAndKeepHot) {
    using S = SourceOfBoilerEffs;
    struct Case {
        const char* what;
        TBoiler2005 boiler;
        double vd;
        double loss;
        double electPart;
        bool electricKeepHot;
    };
    // Under 15 litres the loss is 600, or 900 with an untimed keep-hot, and keep-hot power adds an
    // electric part of 8.76 x 40 = 350.4. From 15 litres the loss is 600 - 15 x (V - 15), which is
    // 300 at 35 litres and reaches 0 at 55, and keep-hot no longer counts. That loss is scaled by
    // daily use / 100, held between 0 and 1: 80 litres a day gives 300 x 0.8 = 240, while 150
    // still gives 300.
    const Case cases[] = {
        {"no keep-hot", Boiler2005(1, 10, 0, 0, 40), 120, 600, 0, false},
        {"timed keep-hot", Boiler2005(1, 10, 1, 1, 0), 120, 600, 0, false},
        {"untimed keep-hot with power", Boiler2005(2, 10, 1, 0, 40), 120, 900, 8.76 * 40, false},
        {"electric keep-hot", Boiler2005(1, 14.9, 2, 1, 40), 120, 600, 8.76 * 40, true},
        {"keep-hot code 3", Boiler2005(1, 10, 3, 0, 0), 120, 900, 0, true},
        {"35 litres, 80 litres a day", Boiler2005(1, 35, 2, 0, 40), 80, (600 - 300) * 0.8, 0,
         false},
        {"35 litres, 100 litres a day", Boiler2005(1, 35, 0, 0, 0), 100, 300, 0, false},
        {"35 litres, 150 litres a day", Boiler2005(1, 35, 0, 0, 0), 150, 300, 0, false},
        {"15 litres", Boiler2005(1, 15, 0, 0, 0), 50, 600 * 0.5, 0, false},
        {"55 litres", Boiler2005(1, 55, 0, 0, 0), 100, 0, 0, false},
        {"60 litres", Boiler2005(1, 60, 1, 0, 40), 100, 0, 0, false},
        {"oil", Boiler2005(4, 10, 1, 0, 40), 100, 0, 0, false},
        {"negative daily use", Boiler2005(1, 35, 0, 0, 0), -10, 0, 0, false},
    };
    for (const Case& c : cases) {
        bool flag = false;
        // The dwelling's own volume and keep-hot setting are filled with 0 and none here, since a
        // database source takes both from the record.
        const CombiLossV98Result r = CombiLossV98(
            {S::id_FromDatabaseSourceOfBoilerEffs, &c.boiler, 0, SEDBUKKeepHots::id_KeepHotNone},
            flag, c.vd);
        EXPECT_NEAR(r.Loss, c.loss, 1e-9) << c.what;
        EXPECT_NEAR(r.ElectPartOfCombiLoss, c.electPart, 1e-9) << c.what;
        EXPECT_EQ(flag, c.electricKeepHot) << c.what;
    }
    // Without a record the result is 0, although the volume of 10 litres passed along would earn
    // 600 from another source.
    bool flag = false;
    EXPECT_DOUBLE_EQ(CombiLossV98({S::id_FromDatabaseSourceOfBoilerEffs, nullptr, 10,
                                   SEDBUKKeepHots::id_KeepHotNone},
                                  flag, 100)
                         .Loss,
                     0);
}

TEST(CombiLossV98, OtherSourcesByTheDwellingsVolume) {
    using K = SEDBUKKeepHots;
    const TBoiler2005 untimed = Boiler2005(1, 10, 3, 0, 40); // not read
    struct Case {
        double V;
        K keepHot;
        double vd;
        double loss;
    };
    // The same volume bands apply to the entered figures: 54 litres gives 600 - 15 x 39 = 15.
    // Daily use does not scale the loss under 15 litres, so an untimed combi at 50 litres a day
    // still gives 900. An undefined keep-hot in that band gives 0.
    const Case cases[] = {
        {10, K::id_KeepHotNone, 100, 600},      {10, K::id_KeepHotTimed, 100, 600},
        {14.9, K::id_KeepHotUnTimed, 100, 900}, {10, K::id_KeepHotUndefined, 100, 0},
        {35, K::id_KeepHotUnTimed, 80, 240},    {35, K::id_KeepHotNone, 100, 300},
        {54, K::id_KeepHotNone, 120, 15},       {55, K::id_KeepHotNone, 120, 0},
        {0, K::id_KeepHotUnTimed, 50, 900},
    };
    for (const Case& c : cases) {
        // Shared by both sources on purpose: neither may set it. The record passed along has
        // keep-hot code 3 and a power of 40, so reading it by mistake would set the flag and
        // produce an electric part.
        bool flag = false;
        for (const SourceOfBoilerEffs source : {SourceOfBoilerEffs::id_SourceOfBoilerEffsSEDBUK,
                                                SourceOfBoilerEffs::id_SourceOfBoilerEffsDefault}) {
            const CombiLossV98Result r =
                CombiLossV98({source, &untimed, c.V, c.keepHot}, flag, c.vd);
            EXPECT_NEAR(r.Loss, c.loss, 1e-9) << c.V << " " << static_cast<int>(c.keepHot);
            EXPECT_DOUBLE_EQ(r.ElectPartOfCombiLoss, 0);
        }
        EXPECT_FALSE(flag);
    }
}

} // namespace
