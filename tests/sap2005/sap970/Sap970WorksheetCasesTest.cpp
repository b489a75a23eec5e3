#include "tests/sap2005/support/Sap970TestDwelling.h"

#include "core/Common.h"
#include "core/CoreGlobals.h"
#include "core/text/NumberFormat.h"
#include "sap2005/sap970/Sap970Rules.h"
#include "sapmodel/SapModelGlobals.h"
#include "sapmodel/formulas/ClimateFormulas.h"
#include "sapmodel/lookups/SapFuelPrices.h"
#include "sapmodel/openings/TGlassElementOld.h"
#include "sapmodel/products/BoilerMakerRecords.h"
#include "sapmodel/products/BoilerRecord.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "sapmodel/tables/SapFuelTables.h"
#include "tests/support/ScriptedUserInteraction.h"
#include "uvalue/engine/UvalueCalculation.h"
#include "uvalue/model/TConstruction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>

using namespace Sap970House;

namespace {

constexpr double kEps = 1e-9;

using Change = std::function<void(TDwelling&)>;

// The house with Change applied, calculated as after its creation.
std::unique_ptr<TDwelling> RunHouse(const Change& change) {
    auto d = MakeSap970House();
    change(*d);
    d->Recalc(true);
    return d;
}

TElement& elementOfType(TDwelling& d, ElementTypes Type) {
    for (int e = 0; e < d.ElementCollection->count(); ++e)
        if (d.ElementCollection->object(e)->ElementType == Type)
            return *d.ElementCollection->object(e);
    throw std::logic_error("no such element");
}

TEST(Sap970WorksheetVentilation, InfiltrationAndVentilationRates) {
    // With a pressure test and no sheltered sides t = B10 + q50 / 20, B10 = 60 / 200 = 0.3.
    const auto tested = [](double q50, BuildingVentilations kind) {
        return [=](TDwelling& d) {
            d.PressTest = PressTests::id_PressTest;
            d.VentValues[7] = q50;
            d.VentValues[4] = 0;
            d.VentType = kind;
        };
    };
    struct Case {
        const char* name;
        Change change;
        int box;
        double expected;
    };
    const Case cases[] = {
        {"q50 10 gives B10 + 0.5", tested(10, BuildingVentilations::id_Natural), 19, 0.3 + 0.5},
        {"t 0.6 gives 0.68", tested(6, BuildingVentilations::id_Natural), 24, 0.68},
        {"t 1.2 gives 1.2", tested(18, BuildingVentilations::id_Natural), 24, 1.2},
        {"mechanical adds 0.5", tested(6, BuildingVentilations::id_MechNoRecover), 25, 1.1},
        {"with recovery adds 0.17", tested(6, BuildingVentilations::id_MechWithRecover), 25, 0.77},
        {"undefined leaves 0", tested(6, BuildingVentilations::id_UndefinedBuildingVentilation), 25,
         0},
        {"timber frame",
         [](TDwelling& d) { d.ConstructionType = ConstructionTypes::id_TimberFrame; }, 13, 0.25},
        {"unsealed timber floor", [](TDwelling& d) { d.FloorType = FloorTypes::id_UnsealedTimber; },
         14, 0.2},
        {"sealed timber floor", [](TDwelling& d) { d.FloorType = FloorTypes::id_SealedTimber; }, 14,
         0.1},
        {"draught lobby", [](TDwelling& d) { d.DraughtLobby = DraughtLobbys::id_DraughtLobby; }, 15,
         0},
        {"half draught-stripped", [](TDwelling& d) { d.VentValues[6] = 50; }, 17, 0.15},
        {"flueless gas fire as secondary",
         [](TDwelling& d) { d.SecondTypeName = QString::fromUtf8(FluelessFire); }, 10,
         (40 + 20 + 40) / 200.0},
    };
    for (const Case& c : cases) {
        auto d = RunHouse(c.change);
        EXPECT_NEAR(d->Box[c.box], c.expected, kEps) << c.name;
    }
}

TEST(Sap970WorksheetFabric, WindowsCountAtNineTenthsExceptInIreland) {
    const double elements = 35 + 10 + 10;
    const double windows = 10 * WindowU;
    const double door = DoorArea * DoorU;
    auto england = RunHouse([](TDwelling&) {});
    EXPECT_NEAR(england->SI_Box30, elements + 0.9 * windows + door, kEps);
    auto ireland = RunHouse([](TDwelling& d) { d.Country = Countries::id_SoutherIreland; });
    EXPECT_NEAR(ireland->SI_Box30, elements + windows + door, kEps);
    EXPECT_NEAR(ireland->SI_Box31, 0.15 * ireland->SI_Box30, kEps);
    EXPECT_NEAR(ireland->SI_Box50, 1.15 * ireland->SI_Box30 + ireland->SI_Box49, kEps);
}

constexpr auto Loose = ThermalStoreCouplings::id_LooseCoupledThermalStore;
constexpr auto Close = ThermalStoreCouplings::id_CloseCoupledThermalStore;

// Hot water from a thermal store of that coupling.
Change thermalStore(ThermalStoreCouplings Coupling, bool InsulatedPrimary) {
    return [=](TDwelling& d) {
        d.HotWaterSource = HotWaterSources::id_HotWaterBoilerWithThermalStore;
        d.ThermalStoreCoupling = Coupling;
        d.InsulatedPrimary = InsulatedPrimary;
    };
}

// Hot water from a combination boiler of declared efficiency with that keep-hot facility.
Change declaredCombi(SEDBUKKeepHots KeepHot, double StoreVolume) {
    return [=](TDwelling& d) {
        d.HotWaterSource = HotWaterSources::id_HotWaterCombiBoiler;
        d.SourceOfBoilerEff = SourceOfBoilerEffs::id_SourceOfBoilerEffsSEDBUK;
        d.DeclaredSEDBUK = 88;
        d.SEDBUKKeepHot = KeepHot;
        d.TankVolumeReal = StoreVolume;
    };
}

TEST(Sap970WorksheetWater, PrimaryLosses) {
    struct Case {
        const char* name;
        Change change;
        double loss;
    };
    const Case cases[] = {
        {"thermostat and insulated primary", [](TDwelling&) {}, 1.3},
        {"no thermostat", [](TDwelling& d) { d.zCylinderStat = false; }, 2.2},
        {"uninsulated primary", [](TDwelling& d) { d.InsulatedPrimary = false; }, 2.2},
        {"neither",
         [](TDwelling& d) {
             d.zCylinderStat = false;
             d.InsulatedPrimary = false;
         },
         4.4},
        {"immersion", [](TDwelling& d) { d.TankHeater = HotWaterHeatings::id_SingleElecImmersion; },
         0},
        {"loose-coupled thermal store, insulated", thermalStore(Loose, true), 1.0},
        {"loose-coupled thermal store, uninsulated", thermalStore(Loose, false), 1.7},
        {"close-coupled thermal store", thermalStore(Close, true), 0},
        {"declared combi, untimed keep-hot", declaredCombi(SEDBUKKeepHots::id_KeepHotUnTimed, 0),
         2.0},
        {"declared combi, timed keep-hot", declaredCombi(SEDBUKKeepHots::id_KeepHotTimed, 0), 0.8},
        {"declared combi with a store volume",
         declaredCombi(SEDBUKKeepHots::id_KeepHotTimed, CylinderVolume), 0},
        {"community heating with a store",
         [](TDwelling& d) { MakeCommunityWithChp(d, QString::fromUtf8(Gas), 0); }, 1.3},
    };
    for (const Case& c : cases) {
        auto d = RunHouse(c.change);
        EXPECT_NEAR(d->Box[48], c.loss, kEps) << c.name;
    }
}

TEST(Sap970WorksheetWater, PointOfUseHeatersHaveNoStoreOrDistributionLoss) {
    auto d = RunHouse([](TDwelling& d) {
        d.HotWaterSource = HotWaterSources::id_HotWaterInstantAtPointOfUse;
        d.InstWaterHeaterFuel = InstHotWaterFuels::id_StdTarrifElecInstHotWaterFuel;
    });
    const auto& B = d->Box;
    EXPECT_DOUBLE_EQ(B[40], 0);
    EXPECT_DOUBLE_EQ(B[41], 0);
    EXPECT_DOUBLE_EQ(B[43], 0);
    EXPECT_DOUBLE_EQ(B[48], 0);
    EXPECT_DOUBLE_EQ(B[50], 100);
    EXPECT_NEAR(B[51], B[39], kEps);
    EXPECT_NEAR(B[94], B[51] * FuelPrice(12, Countries::id_England), kEps);
}

TEST(Sap970WorksheetWater, DeclaredCombiWithElectricKeepHotPaysItAsElectricity) {
    auto d = RunHouse([](TDwelling& d) {
        declaredCombi(SEDBUKKeepHots::id_KeepHotUnTimed, 0)(d);
        d.SEDBUKKeepHotFuel = SEDBUKKeepHotFuels::id_KeepHotElec;
    });
    const auto& B = d->Box;
    EXPECT_NEAR(B[48], 2.0, kEps);
    EXPECT_NEAR(B[51], (B[49] - 2.0) * 100 / B[50], kEps);
    EXPECT_NEAR(B[87], 0.47 + 2.0, kEps); // the declared boiler has no fanned flue
}

// In the Republic of Ireland a boiler-fed store of a 120 m2 dwelling loses a fixed 361 kWh a year
// with insulated primary pipework and 611 without, whatever the cylinder thermostat.
TEST(Sap970WorksheetWater, IrishPrimaryLossByFloorArea) {
    struct Case {
        double storeyArea;
        bool insulated;
        bool thermostat;
        double loss;
    };
    const Case cases[] = {
        {60, true, true, 361},
        {60, false, true, 611},
        {60, true, false, 361},
        {40, true, true, 325},
        {30, false, true, 428},
        {20, true, true, 181},
        // The rest of the table, and each band's edges: 100 and 75 m2 take the 75 to 100
        // band, 50 m2 the 50 up to 75 band.
        {50, false, true, 550},
        {30, true, true, 253},
        {20, false, true, 306},
        {50.01, true, true, 361},
        {37.5, true, true, 325},
        {37.49, false, true, 428},
        {25, true, true, 253},
        {24.99, false, true, 306},
    };
    for (const Case& c : cases) {
        auto d = RunHouse([&](TDwelling& d) {
            d.Country = Countries::id_SoutherIreland;
            d.FloorArea[1] = d.FloorArea[2] = c.storeyArea;
            d.InsulatedPrimary = c.insulated;
            d.zCylinderStat = c.thermostat;
        });
        EXPECT_DOUBLE_EQ(d->Box[48], c.loss) << 2 * c.storeyArea << " m2";
        EXPECT_NEAR(d->Box[49], d->Box[40] + d->Box[43] + c.loss, kEps);
        EXPECT_NEAR(d->Box[51], d->Box[39] + d->Box[49], kEps);
    }
}

TEST(Sap970WorksheetIreland, GroundFloorAllowanceFollowsThisRunsElements) {
    // Every band of the table by its upper limit, and the first area past it.
    const double cases[][2] = {
        {40, 110},  {41, 120},  {50, 120},  {50.5, 145}, {75, 145},  {76, 165},  {100, 165},
        {101, 185}, {125, 185}, {126, 205}, {150, 205},  {151, 220}, {175, 220}, {176, 235},
        {200, 235}, {201, 265}, {250, 265}, {251, 290},  {300, 290}, {301, -1},
    };
    for (const auto& c : cases) {
        auto d = MakeSap970House();
        elementOfType(*d, ElementTypes::id_GroundFloor).SetArea(c[0]);
        d->TotalGroundFloorArea = 999; // what an earlier run might have left
        d->Recalc(true);
        EXPECT_DOUBLE_EQ(d->SI_Box81, c[1]) << c[0];
    }
}

TEST(Sap970WorksheetIreland, HeatEnergyRatingTakesTheCarbonIndexPlace) {
    auto d = RunHouse([](TDwelling& d) {
        d.Country = Countries::id_SoutherIreland;
        d.SI_HeatingControls = 1;
        d.SI_HeatingSystem = 2;
    });
    EXPECT_DOUBLE_EQ(d->SI_Box77, 18.9);
    EXPECT_NEAR(d->SI_Box78, 18.9 - d->SI_Box76, kEps);
    EXPECT_NEAR(d->SI_Box80, DegreeDaysSouthernIreland(d->SI_Box78) * 0.024 * d->SI_Box50, kEps);
    // Two pumps' worth of nothing: one pump in all, natural ventilation, a wet system.
    EXPECT_DOUBLE_EQ(d->SI_Box82, 120);
    EXPECT_NEAR(d->SI_Box84, d->Box[51] + d->SI_Box80 + d->SI_Box81 + 120, kEps);
    EXPECT_NEAR(d->SI_Box85, d->SI_Box84 / 80, kEps);
    EXPECT_NEAR(d->SI_Box87, d->SI_Box29 / 200 * 22 + 75, kEps);
    EXPECT_DOUBLE_EQ(d->getCarbonIndexValue(), d->SI_Box85);
    EXPECT_EQ(d->getCarbonIndexRatingAsStr(), FormatFixed(d->SI_Box85, 2));
    EXPECT_DOUBLE_EQ(d->getRequiredCI(), d->SI_Box87);
    EXPECT_EQ(d->CIFail, d->SI_Box85 - d->SI_Box87 > 0.005);
    EXPECT_NEAR(d->getTargetUValue(), 0.24 + 0.19 * 200 / d->TotalExposedArea, kEps);
    EXPECT_DOUBLE_EQ(d->getUnmodifiedTargetUValue(), d->getTargetUValue());
}

TEST(Sap970WorksheetIreland, MeanInternalTemperatureOfEveryClass) {
    // Mean internal temperature (degrees C) by controls class (rows) and heating system class.
    const double table[3][4] = {
        {18.45, 18.9, 19.35, 19.8},
        {18.07, 18.52, 18.97, 19.41},
        {17.81, 18.26, 18.71, 19.15},
    };
    for (int controls = 1; controls <= 3; ++controls)
        for (int system = 1; system <= 4; ++system) {
            auto d = RunHouse([&](TDwelling& d) {
                d.Country = Countries::id_SoutherIreland;
                d.SI_HeatingControls = controls;
                d.SI_HeatingSystem = system;
            });
            EXPECT_DOUBLE_EQ(d->SI_Box77, table[controls - 1][system - 1])
                << controls << " " << system;
        }
}

TEST(Sap970WorksheetIreland, UnknownClassesGiveNoTemperature) {
    auto d = RunHouse([](TDwelling& d) { d.SI_HeatingControls = 4; });
    EXPECT_DOUBLE_EQ(d->SI_Box77, -1);
}

TEST(Sap970WorksheetFuel, ElectricCpsuTakesItsShareFromTheStoreLoss) {
    auto d = RunHouse([](TDwelling& d) { MakeElectricCpsu(d, 90, 300); });
    const auto& B = d->Box;
    const double x = (B[37] * B[77] - 1830 + (B[39] * 31.71 - B[69])) / B[37];
    const double f = B[37] * 0.0000864 * DegreeDays(Countries::id_England, x) / (B[81] + B[39]);
    EXPECT_NEAR(d->SecondFraction, f, kEps);
    EXPECT_NEAR(B[82], f, kEps);
    EXPECT_NEAR(B[90], 100 * f, kEps);
    // The secondary system is the 10-hour on-peak tariff at the main efficiency for this run.
    EXPECT_NEAR(B[84], B[83], kEps);
    const Countries en = Countries::id_England;
    EXPECT_NEAR(B[89], FuelPrice(13, en) * B[86], kEps);
    EXPECT_NEAR(d->OnPeakElecCost, FuelPrice(13, en), kEps);
    EXPECT_NEAR(d->OffPeakElecCost, FuelPrice(14, en), kEps);
    EXPECT_NEAR(B[92], B[90] / 100 * B[51] * FuelPrice(13, en), kEps);
    EXPECT_EQ(d->PrimeNumberOfPumps, 1);
    EXPECT_EQ(d->SecondNumberOfPumps, 0);
    EXPECT_FALSE(d->SecondUnAcceptable);
    // The entered secondary system is left as it is.
    EXPECT_EQ(d->SecondFuelName, QString::fromUtf8(Gas));
    EXPECT_EQ(d->SecondHeatingGroup, HeatingSystemGroups::id_Room);
}

TEST(Sap970WorksheetFuel, ElectricCpsuStoreLossOfEveryTemperatureAndSize) {
    // Store loss by operating temperature (rows 85, 90, 95 degrees C) and store size (270, 300,
    // 330 litres); any other combination has no loss.
    const struct {
        int temperature, size;
        double loss;
    } cells[] = {
        {85, 270, 1450}, {85, 300, 1620}, {85, 330, 1780}, {90, 270, 1650},
        {90, 300, 1830}, {90, 330, 2020}, {95, 270, 1850}, {95, 300, 2050},
        {95, 330, 2260}, {88, 300, 0},    {90, 310, 0},
    };
    for (const auto& cell : cells) {
        auto d = RunHouse([&](TDwelling& d) { MakeElectricCpsu(d, cell.temperature, cell.size); });
        const auto& B = d->Box;
        const double x = (B[37] * B[77] - cell.loss + (B[39] * 31.71 - B[69])) / B[37];
        const double f = B[37] * 0.0000864 * DegreeDays(Countries::id_England, x) / (B[81] + B[39]);
        EXPECT_NEAR(d->SecondFraction, f, kEps) << cell.temperature << " " << cell.size;
    }
}

TEST(Sap970WorksheetFuel, SecondaryFractionOfEveryTableCell) {
    // Table 11: secondary fraction by the main system's group r (rows 1-5) and the secondary
    // system's column group c (1-3); a group of 0 leaves no secondary heat.
    const double table[5][3] = {
        {0.15, 0.1, 0.05}, {0.3, 0.15, 0.1}, {0.2, 0.2, 0.2}, {0.15, 0.1, 0.1}, {0.15, 0.1, 0.05},
    };
    auto& systems = gSapModel.GlobalHeatingSystemRows.HeatingSystemTableV97;
    const auto setGroups = [&](int r, int c) {
        for (HeatingSystemRecord& row : systems) {
            if (row.zSystemName == QLatin1String(MainType))
                row.Table11Column1Group = r;
            if (row.zSystemName == QLatin1String(SecondType))
                row.Table11Column2Group = c;
        }
    };
    for (int r = 0; r <= 5; ++r)
        for (int c = 0; c <= 3; ++c) {
            auto d = RunHouse([&](TDwelling&) { setGroups(r, c); });
            const double expected = r > 0 && c > 0 ? table[r - 1][c - 1] : 0;
            EXPECT_DOUBLE_EQ(d->Box[82], expected) << r << " " << c;
        }
}

TEST(Sap970WorksheetFuel, HeatPumpHeatsWaterAtItsEfficiency) {
    auto d = RunHouse(MakeHeatPump);
    const auto& B = d->Box;
    EXPECT_TRUE(TestUser().messageTexts().isEmpty()); // the fixed heat-pump controls row
    EXPECT_DOUBLE_EQ(B[50], -1);
    EXPECT_NEAR(B[51], 50 * B[49] / HeatPumpEfficiency + 0.5 * B[49], kEps);
    EXPECT_DOUBLE_EQ(B[90], 17);
    EXPECT_DOUBLE_EQ(B[91], 83);
    const Countries en = Countries::id_England;
    EXPECT_NEAR(B[92], 0.17 * B[51] * FuelPrice(25, en), kEps);
    EXPECT_NEAR(B[93], B[51] * 0.83 * FuelPrice(26, en), kEps);
    EXPECT_DOUBLE_EQ(B[82], 0); // no secondary system
}

TEST(Sap970WorksheetFuel, HeatPumpSystemCodesOneToThreeHeatWaterMostlyOffPeak) {
    // System codes 1 to 3 are heat pump water heaters: 17 % of the water on-peak; another heat
    // pump code has all of it on-peak and no heat pump water heating efficiency (its cylinder is
    // heated at the water efficiency of the system).
    const struct {
        int systemCode;
        double onPeak;
        bool waterHeater;
    } rows[] = {{1, 17, true}, {3, 17, true}, {4, 100, false}};
    for (const auto& row : rows) {
        auto d = RunHouse([&](TDwelling& d) {
            MakeHeatPump(d);
            for (HeatingSystemRecord& r : gSapModel.GlobalHeatingSystemRows.HeatingSystemTableV97)
                if (r.zSystemName == QLatin1String(HeatPumpType))
                    r.SystemCode = row.systemCode;
        });
        EXPECT_DOUBLE_EQ(d->Box[90], row.onPeak) << row.systemCode;
        EXPECT_DOUBLE_EQ(d->Box[91], 100 - row.onPeak) << row.systemCode;
        EXPECT_EQ(d->Box[50] == -1, row.waterHeater) << row.systemCode;
        // On the standard tariff a heat pump's water takes the heat pump tariff's prices.
        const Countries en = Countries::id_England;
        EXPECT_NEAR(d->Box[92], row.onPeak / 100 * d->Box[51] * FuelPrice(25, en), kEps);
        EXPECT_NEAR(d->Box[93], d->Box[51] * (100 - row.onPeak) / 100 * FuelPrice(26, en), kEps);
        EXPECT_DOUBLE_EQ(d->Box[94], 0) << row.systemCode;
    }
}

TEST(Sap970WorksheetCommunity, HeatAndCostsOfTheScheme) {
    auto d =
        RunHouse([](TDwelling& d) { MakeCommunityWithChp(d, QStringLiteral("Gas (mains)"), 0.4); });
    const auto& B = d->Box;
    EXPECT_NEAR(B[82], CommunityEfficiency, kEps);
    EXPECT_NEAR(B[83], 0.4, kEps);
    EXPECT_NEAR(B[84], 0.6, kEps);
    EXPECT_NEAR(B[85], 1.2, kEps);
    EXPECT_NEAR(B[86], B[81] * 0.4 * 100 / 80 * 1.2, kEps);
    EXPECT_NEAR(B[87], B[81] * 0.6 * 100 / 80 * 1.2, kEps);
    EXPECT_NEAR(B[89], B[86] * 3.17, kEps);
    EXPECT_NEAR(B[90], B[87] * 4.55, kEps);
    EXPECT_NEAR(B[91], B[51] * 0.4 * 3.17 * 1.2, kEps);
    EXPECT_NEAR(B[92], 1.2 * B[51] * 0.6 * 4.55, kEps);
    EXPECT_NEAR(B[96], FuelStandingCharge(17, Countries::id_England), kEps);
    EXPECT_NEAR(B[97], B[89] + B[90] + B[91] + B[92] + B[94] + B[95] + B[96] + B[142], kEps);
    // CHP heat factor from the CHP's efficiencies (0.3 electric, 0.5 heat).
    const double gas = FuelEmissionFactorsV97[1];
    const double elec = FuelEmissionFactorsV97[12];
    const double h = std::max(0.0, (gas / 0.3 - elec) / (0.5 / 0.3));
    EXPECT_NEAR(B[107], h, kEps);
    EXPECT_TRUE(d->getUseBoilerEffAgainstFabric());
}

// Community boilers without CHP: the water and space heat of the boilers at 75 % on the main
// fuel's factor (mains gas, 54 kg/GJ) with the distribution factor 1.2 on the water, the
// scheme's electricity at factor 10 (115 kg/GJ); an immersion in the dwelling's cylinder puts
// the water on factor 10 as well.
TEST(Sap970WorksheetCommunity, BoilersWithoutChpEmissions) {
    const struct {
        HotWaterHeatings tankHeater;
        double waterFactor;
    } rows[] = {{HotWaterHeatings::id_BoilerFeedz, 54},
                {HotWaterHeatings::id_SingleElecImmersion, 115}};
    for (const auto& row : rows) {
        auto d = RunHouse([&](TDwelling& d) {
            MakeCommunityWithChp(d, QString(), 0);
            d.TankHeater = row.tankHeater;
        });
        const auto& B = d->Box;
        EXPECT_NEAR(B[83], 0, kEps);
        EXPECT_NEAR(B[84], 1, kEps);
        EXPECT_NEAR(B[101], row.waterFactor * B[51] * 1.2 / 0.75, kEps);
        EXPECT_NEAR(B[102], 54 * B[87] / 0.75, kEps);
        EXPECT_NEAR(B[103], 0, kEps);
        EXPECT_NEAR(B[104], 115 * B[88], kEps);
        EXPECT_NEAR(B[105], B[101] + B[102] + B[104], kEps);
        EXPECT_NEAR(B[106], B[105] / (FloorArea + 45), kEps);
        EXPECT_GT(B[101], 0);
        EXPECT_DOUBLE_EQ(d->getCarbonIndexValue(), B[107]);
    }
}

// A CHP share of 2 leaves the boilers a share of -1, and a gas CHP of 90 % electrical
// efficiency has no heat factor (54 / 0.9 = 60 is below electricity's 115): every term of box
// (114) is the boilers' and below 0. The total counts as 1, whose Carbon Index, far above 10, is
// limited to 10 and shown "10.0".
TEST(Sap970WorksheetCommunity, NegativeChpSchemeEmissionsCountAsOne) {
    auto d = RunHouse([](TDwelling& d) {
        MakeCommunityWithChp(d, QStringLiteral("Gas (mains)"), 2);
        d.ElecEffOfCHP = 0.9;
    });
    const auto& B = d->Box;
    const double gas = FuelEmissionFactorsV97[1];
    EXPECT_DOUBLE_EQ(B[107], 0);
    EXPECT_NEAR(B[84], -1, kEps);
    const double water = B[51] * -1 * 1.2 * gas / 0.8; // box (109)
    const double space = gas * B[87] / 0.8;            // box (112)
    EXPECT_NEAR(B[109], water, kEps);
    EXPECT_NEAR(B[112], space, kEps);
    ASSERT_LT(water + space + B[108] + B[110] + B[111] + B[113], 0);
    EXPECT_DOUBLE_EQ(B[114], 1);
    EXPECT_NEAR(B[115], 1 / (FloorArea + 45), kEps);
    EXPECT_GT(17.7 - 9 * std::log10(1 / (FloorArea + 45)), 10); // 36.6
    EXPECT_DOUBLE_EQ(B[116], 10);
    EXPECT_EQ(d->getCarbonIndexRatingAsStr(), QStringLiteral("10.0"));
}

TEST(Sap970WorksheetCommunity, WasteHeatHasAFixedFactor) {
    for (const double electric : {0.1, 0.4}) {
        auto d = RunHouse([&](TDwelling& d) {
            MakeCommunityWithChp(d, QStringLiteral("Waste heat from power stations"), 0.5);
            d.ElecEffOfCHP = electric;
        });
        EXPECT_DOUBLE_EQ(d->Box[107], 5.0);
        EXPECT_NEAR(d->Box[108], d->Box[51] * 0.5 * 1.2 * 5.0, kEps);
    }
}

TEST(Sap970WorksheetCompliance, SolarAllowanceCountsHalfAGlazedDoor) {
    auto d = RunHouse([](TDwelling& d) {
        TElement& wall = elementOfType(d, ElementTypes::id_ExposedWall);
        // 10 m2 south and 4 m2 north of 20 m2: add 4 m2 south, 6 m2 east.
        AddSap970Opening(wall, WindowRooflightDoorElements::id_Window, 4, 2.0, Orientations::id_S);
        AddSap970Opening(wall, WindowRooflightDoorElements::id_Window, 6, 2.0, Orientations::id_E);
    });
    EXPECT_NEAR(d->Reduction, 0.04 * 6 / 20, kEps);
    auto door = RunHouse([](TDwelling& d) {
        TElement& wall = elementOfType(d, ElementTypes::id_ExposedWall);
        AddSap970Opening(wall, WindowRooflightDoorElements::id_HalfGlazedDoor, 2, 3.0,
                         Orientations::id_S);
    });
    EXPECT_NEAR(door->Reduction, 0.04 * (7 - 4) / 11, kEps);
}

TEST(Sap970WorksheetCompliance, CountryRules) {
    auto scotland = RunHouse([](TDwelling& d) { d.Country = Countries::id_Scotland; });
    const double u0 = 0.30 - 0.14 * 40 / 192 - 0.05 * 40 / 192 + 0.425 * 80 / 192;
    EXPECT_NEAR(scotland->getUnmodifiedTargetUValue(), u0, kEps);
    EXPECT_DOUBLE_EQ(scotland->BoilerModifier, 1); // 88 / 78 is held at 1
    EXPECT_DOUBLE_EQ(scotland->getRequiredCI(), 8);
    EXPECT_EQ(scotland->getRequiredCIAsString(), QStringLiteral("8.0"));

    auto northernIreland = RunHouse([](TDwelling& d) { d.Country = Countries::id_NortherIreland; });
    EXPECT_TRUE(northernIreland->CIFail);

    auto oil = RunHouse([](TDwelling& d) { d.PrimeFuelName = QStringLiteral("Heating oil"); });
    EXPECT_DOUBLE_EQ(oil->getRequiredCI(), 8);
    auto lpg = RunHouse([](TDwelling& d) { d.PrimeFuelName = QStringLiteral("Bulk LPG"); });
    EXPECT_DOUBLE_EQ(lpg->getRequiredCI(), 8.3);
    auto old = RunHouse([](TDwelling& d) { d.PreApril1st2005z = true; });
    EXPECT_DOUBLE_EQ(old->getRequiredCI(), 8);
}

// Element maxima: a roof above 0.35 and a wall above 0.7 everywhere; in the Republic of Ireland
// also a roof above 0.25 and a wall above 0.37; each limit exceeded by more than 0.005.
TEST(Sap970WorksheetCompliance, IrishElementMaximaBelowTheOthers) {
    const struct {
        Countries country;
        double roof, wall;
        bool roofHigh, wallHigh;
    } rows[] = {
        {Countries::id_England, 0.30, 0.40, false, false},
        {Countries::id_SoutherIreland, 0.30, 0.40, true, true},
        {Countries::id_SoutherIreland, 0.254, 0.374, false, false},
        {Countries::id_SoutherIreland, 0.256, 0.376, true, true},
        {Countries::id_England, 0.354, 0.704, false, false},
        {Countries::id_England, 0.356, 0.706, true, true},
    };
    for (const auto& row : rows) {
        auto d = RunHouse([&](TDwelling& d) {
            d.Country = row.country;
            elementOfType(d, ElementTypes::id_PitchedRoofsInsuBetweenJoist).SetUvalue(row.roof);
            elementOfType(d, ElementTypes::id_ExposedWall).SetUvalue(row.wall);
        });
        EXPECT_EQ(d->RoofToHigh, row.roofHigh)
            << static_cast<int>(row.country) << " roof " << row.roof;
        EXPECT_EQ(d->ExpWallToHigh, row.wallHigh)
            << static_cast<int>(row.country) << " wall " << row.wall;
    }
}

// A boiler of declared efficiency, maybe exempt from the condensing-boiler requirement.
Change declaredBoiler(double Efficiency, bool Exempt) {
    return [=](TDwelling& d) {
        d.SourceOfBoilerEff = SourceOfBoilerEffs::id_SourceOfBoilerEffsSEDBUK;
        d.DeclaredSEDBUK = Efficiency;
        d.CondensingBoilerExempt = Exempt;
    };
}

TEST(Sap970WorksheetCompliance, OtherRequirements) {
    struct Case {
        const char* name;
        Change change;
        bool otherFail;
    };
    const Case cases[] = {
        {"as built", [](TDwelling&) {}, false},
        {"draught-stripping below 100", [](TDwelling& d) { d.VentValues[6] = 90; }, true},
        {"no cylinder thermostat", [](TDwelling& d) { d.zCylinderStat = false; }, true},
        {"thin foam", [](TDwelling& d) { d.InsulationThickness = 30; }, true},
        {"thin jacket",
         [](TDwelling& d) {
             d.InsulationType = Jackets::id_Jacket;
             d.InsulationThickness = 100;
         },
         true},
        {"wall above 0.7",
         [](TDwelling& d) { elementOfType(d, ElementTypes::id_ExposedWall).SetUvalue(0.71); },
         true},
        {"roof above 0.35",
         [](TDwelling& d) {
             elementOfType(d, ElementTypes::id_PitchedRoofsInsuBetweenJoist).SetUvalue(0.36);
         },
         true},
        {"declared efficiency below 86", declaredBoiler(85.9, false), true},
        {"declared efficiency of 86", declaredBoiler(86, false), false},
        {"exempt from the condensing boiler", declaredBoiler(80, true), false},
    };
    for (const Case& c : cases) {
        auto d = RunHouse(c.change);
        EXPECT_EQ(d->OtherFail, c.otherFail) << c.name;
    }
}

TEST(Sap970WorksheetCompliance, LowBandDatabaseBoilerFailsOnlyTheBoilerCheck) {
    auto d = RunHouse([](TDwelling& d) {
        d.SourceOfBoilerEff = SourceOfBoilerEffs::id_FromDatabaseSourceOfBoilerEffs;
        d.Boiler = std::make_unique<TBoiler>(QStringLiteral(
            "101,7,Acme,System 30,,G123,1998,2004,1,1,1,1,2,2,2,9.5,30.0,c,H,86.5,2,1,0,1,1,0,0,"
            "0,0,0,0,0,0,0,0,0,0,0,2003/01/01"));
    });
    EXPECT_TRUE(d->BoilerFail);
    EXPECT_FALSE(d->OtherFail);
}

// Sets every opening's U-value and the roof's to the elemental method's limits, so that only the
// wall decides.
void meetOtherLimits(TDwelling& d, double Uvalue) {
    elementOfType(d, ElementTypes::id_PitchedRoofsInsuBetweenJoist).SetUvalue(0.16);
    for (int e = 0; e < d.ElementCollection->count(); ++e) {
        const TElement& element = *d.ElementCollection->object(e);
        for (int g = 0; element.GlassCollection && g < element.GlassCollection->count(); ++g)
            element.GlassCollection->object(g)->old()->SetGlassUvalue(Uvalue);
    }
}

TEST(Sap970WorksheetCompliance, ElementalFailureInWholeHundredths) {
    auto atLimit = RunHouse([](TDwelling& d) { meetOtherLimits(d, 2.0); });
    EXPECT_FALSE(atLimit->ElFail);
    const double wallLimit = atLimit->RequiredElementsV1[2];
    auto justAbove = RunHouse([&](TDwelling& d) {
        meetOtherLimits(d, 2.0);
        elementOfType(d, ElementTypes::id_ExposedWall).SetUvalue(wallLimit + 0.004);
    });
    EXPECT_FALSE(justAbove->ElFail);
    auto above = RunHouse([&](TDwelling& d) {
        meetOtherLimits(d, 2.0);
        elementOfType(d, ElementTypes::id_ExposedWall).SetUvalue(wallLimit + 0.01);
    });
    EXPECT_TRUE(above->ElFail);
}

// Without heating the system is not suited to the elemental method (1.15), and a dwelling
// without windows counts as all metal frames (1.03).
TEST(Sap970WorksheetResults, EmptyDwellingGivesTheBaseTarget) {
    InstallSap970FixtureRows();
    TDwelling england;
    england.Recalc(true);
    EXPECT_DOUBLE_EQ(england.getUnmodifiedTargetUValue(), 0.35);
    EXPECT_DOUBLE_EQ(england.getTargetUValue(), 0.35 / 1.15 * 1.03);
    TDwelling scotland;
    scotland.Country = Countries::id_Scotland;
    scotland.Recalc(true);
    EXPECT_DOUBLE_EQ(scotland.getUnmodifiedTargetUValue(), 0.30);
    EXPECT_DOUBLE_EQ(england.getAverageUValue(), 0);
    EXPECT_EQ(england.getCarbonIndexRatingAsStr(), QStringLiteral("0.0"));
    // With no floor area it has no SAP rating (not the 1 of a SAP value of 0).
    EXPECT_TRUE(england.getSAPratingAsStr().startsWith(
        QStringLiteral("No SAP rating: Total floor area must be > zero")))
        << england.getSAPratingAsStr().toStdString();
}

TEST(Sap970WorksheetResults, BoilerSummary) {
    TDwelling d;
    d.Boiler = std::make_unique<TBoiler>(QStringLiteral(
        "101,7,Acme,Combi 30,HE,G123,1998,2004,1,1,1,1,1,2,1,9.5,30.0,A,H,88.5,2,1,0,1,1,0,0,0,0,"
        "0,0,0,0,0,0,0,0,0,2003/01/01"));
    d.BoilerMaker = std::make_unique<TBoilerMaker>(
        QStringLiteral("7,Acme Heating,1 High St,,,,,,,,01234 567890,www.acme.example"));
    EXPECT_EQ(d.getBoilerSummaryStr(),
              QStringLiteral("Eff 88.50% Acme Heating Acme Combi 30 HE G123 101"));
    d.BoilerMaker.reset();
    EXPECT_EQ(d.getBoilerSummaryStr(), QString());
}

class Sap970WorksheetMessages : public ::testing::Test {
protected:
    void SetUp() override { gCore.GlobalMainFormShown = true; }
};

TEST_F(Sap970WorksheetMessages, NoHeatingAfterTheMainWindowIsShown) {
    auto d = MakeSap970House();
    d->Recalc(true);
    const double sap = d->getSAPvalue();
    d->PrimeHeatingGroup = HeatingSystemGroups::id_UndefinedHeatingSystemGroup;
    d->ElFail = true;
    d->NeedsRecalc = true;
    EXPECT_DOUBLE_EQ(d->getSAPvalue(), sap); // nothing calculated
    EXPECT_FALSE(d->NeedsRecalc);
    EXPECT_FALSE(d->ElFail);
    EXPECT_EQ(TestUser().messageTexts(),
              QStringList{QStringLiteral(
                  "A SAP cannot be calculated until a heating system has been selected")});

    TestUser().clear();
    d->Recalc(true); // the first run calculates all the same
    EXPECT_TRUE(TestUser().messageTexts().isEmpty());
    EXPECT_NE(d->getSAPvalue(), sap);
}

// The refusal a run records for a heating row that cannot be found.
QString notFound(const char* Row, const QString& Name) {
    return QStringLiteral("The %1 \"%2\" cannot be found in the heating tables of SAP 9.70, so no "
                          "SAP rating can be calculated.")
        .arg(QString::fromUtf8(Row), Name);
}

// A row not found gives its message and the run goes on with the empty row; that run has no
// rating, and the rating text says which row is missing.
TEST_F(Sap970WorksheetMessages, MissingRowsAreReportedAndTheRunGoesOn) {
    struct Case {
        const char* name;
        Change change;
        QStringList messages;
        QString problem; // empty: the dwelling keeps its rating
    };
    const QString unknownControls = QStringLiteral("Unknown controls");
    const Case cases[] = {
        {"controls",
         [&](TDwelling& d) { d.PrimeControlsName = unknownControls; },
         {QStringLiteral("Error finding heating controls.")},
         notFound("main heating controls", unknownControls)},
        {"main system",
         [](TDwelling& d) { d.PrimeTypeName = QStringLiteral("Unknown boiler"); },
         {QStringLiteral("Error finding heating system.")},
         notFound("main heating system", QStringLiteral("Unknown boiler"))},
        {"secondary system",
         [](TDwelling& d) { d.SecondTypeName = QStringLiteral("Unknown fire"); },
         {QStringLiteral("Error finding heating system.")},
         notFound("secondary heating system", QStringLiteral("Unknown fire"))},
        {"secondary controls (no message)",
         [&](TDwelling& d) { d.SecondControlsName = unknownControls; },
         {},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestUser().clear();
        auto d = RunHouse(c.change);
        EXPECT_EQ(TestUser().messageTexts(), c.messages);
        EXPECT_GT(d->Box[37], 0);
        EXPECT_EQ(d->getNoSAPRatingReason(), c.problem);
        EXPECT_EQ(d->HasSAPRating(), c.problem.isEmpty());
        if (c.problem.isEmpty()) {
            EXPECT_EQ(d->getSAPrating(), SapRatingV97(d->getSAPvalue()));
            continue;
        }
        EXPECT_EQ(d->getSAPrating(), -1);
        EXPECT_EQ(d->getSAPratingAsStr(), QStringLiteral("No SAP rating: ") + c.problem);
        EXPECT_FALSE(d->getOverallCompliance());
    }
    // An unknown main system has efficiency 0, which gives 0 fuel.
    auto unknown = RunHouse([](TDwelling& d) { d.PrimeTypeName = QStringLiteral("Unknown"); });
    EXPECT_DOUBLE_EQ(unknown->Box[85], 0);
}

// Inputs no real dwelling has are run problems: the run goes on, every box stays a number, and
// the dwelling has no rating, the rating text saying why.
TEST_F(Sap970WorksheetMessages, ImpossibleInputsTakeTheRatingAway) {
    const struct {
        const char* name;
        Change change;
        QString problem;
    } cases[] = {
        {"no floor area", [](TDwelling& d) { d.FloorArea.fill(0); },
         QStringLiteral("Total floor area must be > zero; Dwelling volume must be > zero")},
        {"negative storey", [](TDwelling& d) { d.FloorArea[2] = -1; },
         QStringLiteral("Storey 2 floor area must not be negative")},
        {"storey without height", [](TDwelling& d) { d.RoomHeight[1] = 0; },
         QStringLiteral("Storey 1 room height must be > zero")},
        {"sheltered sides", [](TDwelling& d) { d.VentValues[4] = 100000; },
         QStringLiteral("Number of sheltered sides must be between 0 and 4")},
        {"negative fans", [](TDwelling& d) { d.VentValues[3] = -2; },
         QStringLiteral("Number of extract fans must not be negative")},
        {"no storeys", [](TDwelling& d) { d.VentValues[5] = 0; },
         QStringLiteral("Number of storeys must be > zero")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto d = RunHouse(c.change);
        for (int box = 7; box <= 145; ++box)
            ASSERT_TRUE(std::isfinite(d->Box[box])) << box;
        EXPECT_TRUE(std::isfinite(d->getSAPvalue()));
        EXPECT_EQ(d->getNoSAPRatingReason(), c.problem);
        EXPECT_EQ(d->getSAPrating(), -1);
        EXPECT_EQ(d->getSAPratingAsStr(), QStringLiteral("No SAP rating: ") + c.problem);
    }
}

TEST_F(Sap970WorksheetMessages, NoneInAutomation) {
    gCore.GlobalRunningAsMode = RunningAsModes::id_ComObject;
    RunHouse([](TDwelling& d) { d.PrimeControlsName = QStringLiteral("Unknown controls"); });
    EXPECT_TRUE(TestUser().messageTexts().isEmpty());
}

TEST_F(Sap970WorksheetMessages, NoneWhileSuppressed) {
    const SuppressMessagesGuard quiet(true);
    auto d = RunHouse([](TDwelling& d) {
        d.PrimeControlsName = QStringLiteral("Unknown controls");
        d.SecondTypeName = QStringLiteral("Unknown fire");
    });
    d->PrimeHeatingGroup = HeatingSystemGroups::id_UndefinedHeatingSystemGroup;
    d->Recalc(false);
    EXPECT_TRUE(TestUser().messageTexts().isEmpty());
}

// Backs the main system's fixture row for SAP 9.80 alone, or for SAP 9.70 again.
void backMainSystemFor970(bool Backed) {
    for (HeatingSystemRecord& row : gSapModel.GlobalHeatingSystemRows.HeatingSystemTableV97)
        if (row.zSystemName == QString::fromUtf8(MainType)) {
            row.BackedVersions = SapVersionSet();
            row.BackedVersions.add(Backed ? 970 : 980);
        }
}

// A refused run stops after its one message and leaves the boxes as they were, but the dwelling
// has no rating (not the earlier one, not the 1 of a SAP value of 0) and does not comply.
TEST_F(Sap970WorksheetMessages, RowNotBackedForSap970RefusesTheRating) {
    auto d = MakeSap970House();
    d->Recalc(true);
    ASSERT_TRUE(d->HasSAPRating());
    ASSERT_TRUE(d->getOverallCompliance());
    ASSERT_GT(d->getSAPrating(), 1);
    const auto boxes = d->Box;
    backMainSystemFor970(false);
    TestUser().clear();
    d->Recalc(false);
    ASSERT_EQ(TestUser().messageTexts().size(), 1);
    const QString refusal = TestUser().messageTexts().front();
    EXPECT_TRUE(refusal.contains(QStringLiteral("9.70")));
    EXPECT_EQ(d->Box, boxes);
    EXPECT_FALSE(d->HasSAPRating());
    EXPECT_EQ(d->getNoSAPRatingReason(), refusal);
    EXPECT_EQ(d->getSAPrating(), -1);
    EXPECT_EQ(d->getSAPratingAsStr(), QStringLiteral("No SAP rating: ") + refusal);
    EXPECT_FALSE(d->getOverallCompliance());

    // A new dwelling refused on its first run.
    auto fresh = MakeSap970House();
    backMainSystemFor970(false);
    fresh->Recalc(true);
    EXPECT_DOUBLE_EQ(fresh->getSAPvalue(), 0);
    EXPECT_EQ(fresh->getSAPrating(), -1);
    EXPECT_FALSE(fresh->getOverallCompliance());

    // Once the row is backed again the next run rates the dwelling.
    backMainSystemFor970(true);
    d->Recalc(false);
    EXPECT_TRUE(d->HasSAPRating());
    EXPECT_EQ(d->getSAPrating(), SapRatingV97(d->getSAPvalue()));
    EXPECT_TRUE(d->getOverallCompliance());
}

// A dwelling without heating, once the main window is shown, keeps its earlier results, its
// rating and its problems with them.
TEST_F(Sap970WorksheetMessages, NoHeatingKeepsTheEarlierProblems) {
    auto d = RunHouse([](TDwelling& d) { d.PrimeControlsName = QStringLiteral("Unknown"); });
    ASSERT_FALSE(d->HasSAPRating());
    d->PrimeHeatingGroup = HeatingSystemGroups::id_UndefinedHeatingSystemGroup;
    d->Recalc(false);
    EXPECT_FALSE(d->HasSAPRating());
    EXPECT_EQ(d->getSAPrating(), -1);
}

} // namespace

namespace {

// An element linked to a construction of the open project takes its combined-method U-value as
// calculated, not rounded; an element whose name the project does not list keeps its own.
TEST(Sap970WorksheetFabric, LinkedElementsTakeTheConstructionsUvalue) {
    TConstruction reference(QStringLiteral("Wall"), QString());
    CalculateUvalue(reference, false);
    const double linkedU = reference.getCombinedMethodUvalue();
    ASSERT_GT(linkedU, 0);
    ASSERT_NE(linkedU, RoundTo2(linkedU));

    GlobalProject().UvalueObjectsList.add(
        QStringLiteral("Wall"), std::make_unique<TConstruction>(QStringLiteral("Wall"), QString()));
    auto d = MakeSap970House();
    elementOfType(*d, ElementTypes::id_ExposedWall).UvalueFileName = QStringLiteral("Wall");
    elementOfType(*d, ElementTypes::id_GroundFloor).UvalueFileName = QStringLiteral("Floor");
    d->Recalc(true);
    EXPECT_DOUBLE_EQ(elementOfType(*d, ElementTypes::id_ExposedWall).getUvalue(), linkedU);
    EXPECT_DOUBLE_EQ(elementOfType(*d, ElementTypes::id_GroundFloor).getUvalue(), GroundFloorU);
    EXPECT_DOUBLE_EQ(d->AchievedElementsV1[2], linkedU);
}

} // namespace
