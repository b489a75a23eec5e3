// Flue gas and waste water heat recovery of a SAP 2009/2012 dwelling (Appendix G), on the shared
// SAP 2012 test dwelling with the monthly boxes they read set directly.

#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sap2012/worksheet/CollectorSolarRadiation.h"
#include "sapmodel/products/HeatRecoveryRecords.h"
#include "tests/sap2012/support/Sap2012TestDwelling.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

namespace {

using Kind = V98SAPTypes;

constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr std::array<double, 12> kUseFactors = {1.10, 1.06, 1.02, 0.98, 0.94, 0.90,
                                                0.90, 0.94, 0.98, 1.02, 1.06, 1.10};
constexpr std::array<double, 12> kRise = {41.2, 41.4, 40.1, 37.6, 36.4, 33.9,
                                          30.4, 33.4, 33.5, 36.3, 39.4, 39.9};
constexpr std::array<double, 12> kColdWater = {11.1, 10.8, 11.8, 14.7, 16.1, 18.2,
                                               21.3, 19.2, 18.8, 16.3, 13.3, 11.8};

// The house with a flue gas heat recovery device of one equation row (the same on both sides of
// any space heating requirement) and every month of hot water the same.
struct FGHRSHouse {
    std::unique_ptr<TSAP_V99_Dwelling> d = MakeSemiDetachedHouse2012();
    TFGHR& R;
    explicit FGHRSHouse(double HotWaterEnergy) : R(*(d->FGHRSystem = std::make_unique<TFGHR>())) {
        R.HeatStore = 0;
        R.NumberOfEquations = 1;
        // Qspm, then a, b, c of the instantaneous-combi set and of the other set.
        R.Coefficients = {0, 0, 9, 0.2, -30, 4, 0.1, -10};
        d->Monthly.Box45.fill(HotWaterEnergy);
        d->Monthly.Box98.fill(500);
        d->Box[204] = 1;
        d->TankVolumeRealToUseInCalculation = 150;
    }
};

} // namespace

TEST(FlueGasHeatRecovery, StoreVolumeFactorOfADeviceWithItsOwnStore) {
    struct Row {
        double volume;
        bool cpsu;
        double F;
    };
    const Row rows[] = {
        {10, false, 1},
        {15, false, 1},
        {50, false, 1.1925 - 0.77 * 50 / 60},
        {75, false, 0.48 - 75.0 / 300},
        {100, true, 0.48 - 130.0 / 300}, // a CPSU's store counts 1.3 times: about 0.0467
        {143, false, 0.48 - 143.0 / 300},
        {144, false, 0},
        {200, false, 0},
    };
    for (const Row& row : rows) {
        FGHRSHouse house(100);
        house.R.HeatStore = 1;
        house.R.DirectUsefulHeatRecovered = 0.5;
        house.d->TankVolumeRealToUseInCalculation = row.volume;
        if (row.cpsu)
            house.d->PrimeSubGroupName = QStringLiteral("Gas CPSU");
        house.d->CalcFGHRValues(true);
        EXPECT_NEAR(house.d->Monthly.BoxG6[0], -0.5 * row.F * 100, 1e-12) << row.volume;
        EXPECT_EQ(house.d->FGHRSEquStr, QStringLiteral("G1"));
    }
    EXPECT_NEAR(0.48 - 130.0 / 300, 0.0467, 1e-4);
}

TEST(FlueGasHeatRecovery, RecoveredHeatIsReadWithinTheTabulatedRange) {
    struct Row {
        double r;  // heat of the month, kWh
        double at; // where the equation is read
        double w;  // its scale
    };
    const Row rows[] = {{50, 80, 0.625}, {80, 80, 1}, {200, 200, 1}, {400, 309, 1}};
    for (const Row& row : rows) {
        FGHRSHouse house(row.r);
        house.d->CalcFGHRValues(true);
        // Not a combi: the second set, G6 with no recovered heat of the store (DirectTotal 0).
        const double S = (4 * std::log(row.at) + 0.1 * row.at - 10) * row.w;
        EXPECT_NEAR(house.d->Monthly.BoxG6[3], -std::max(0.0, S), 1e-9) << row.r;
        EXPECT_EQ(house.d->FGHRSEquStr, QStringLiteral("G6"));
    }
}

TEST(FlueGasHeatRecovery, MonthsWithoutHeatAndTheFittedSystem) {
    FGHRSHouse house(100);
    house.d->Monthly.Box45[6] = 0;
    house.d->Monthly.Box63[7] = -100; // solar covers August
    house.R.Coefficients = {0, 0, 9, 0.2, -30, 4, 0.1, -10, 1000, 9, 0.2, -30, 8, 0.2, -10};
    house.R.NumberOfEquations = 2;
    house.d->Box[204] = 0.25;
    house.d->Box[205] = 0.75;
    house.d->CalcFGHRValues(true);
    EXPECT_DOUBLE_EQ(house.d->Monthly.BoxG6[6], 0);
    EXPECT_DOUBLE_EQ(house.d->Monthly.BoxG6[7], 0);
    // Qspm 125 of the system it is fitted to: an eighth of the way from the first row to the
    // second.
    const double S1 = 4 * std::log(100.0) + 0.1 * 100 - 10;
    const double S2 = 8 * std::log(100.0) + 0.2 * 100 - 10;
    EXPECT_NEAR(house.d->Monthly.BoxG6[0], -(S1 + (S2 - S1) * 125 / 1000), 1e-9);
    house.d->CalcFGHRValues(false);
    EXPECT_NEAR(house.d->Monthly.BoxG6[0], -(S1 + (S2 - S1) * 375 / 1000), 1e-9);
}

TEST(FlueGasHeatRecovery, StoreLossesAddHalfTheHeatRecoveredDirectly) {
    FGHRSHouse house(100);
    house.R.DirectTotalHeatTecovered = 0.4;
    house.d->Monthly.Box57.fill(20);
    house.d->Monthly.Box59.fill(30);
    house.d->CalcFGHRValues(true);
    const double S = 4 * std::log(100.0) + 0.1 * 100 - 10;
    // 150 litres: F = 0.
    EXPECT_NEAR(house.d->Monthly.BoxG6[0], -(S + 0.5 * 0.4 * (20 + 30 + 0 - 100)), 1e-9);
    EXPECT_EQ(house.d->FGHRSEquStr, QStringLiteral("G6"));
}

TEST(FlueGasHeatRecovery, PhotovoltaicModuleHeatsTheCylinder) {
    FGHRSHouse house(150);
    house.R.PhotovoltaicModule = 1;
    house.R.CableLoss = 0.05;
    house.d->SetAR(RealValue::FGHRSPVPeakPower, 0.25);
    house.d->SetAI(IntValue::FGHRSPVPitch, 3);
    house.d->SetAI(IntValue::FGHRSPVDirection, 2);
    house.d->SetAI(IntValue::FGHRSPVOvershading, 2);
    house.d->Box[43] = 100;
    house.d->CalcFGHRPhotovoltaicModule();
    const auto& G = house.d->GBoxes;
    const double radiation = SolarRadiationOnSurface(3, 2, nullptr, Kind::ActualDER_V98SAPTypes);
    EXPECT_DOUBLE_EQ(G[1], 0.25);
    EXPECT_DOUBLE_EQ(G[2], radiation);
    EXPECT_DOUBLE_EQ(G[3], 0.8);
    EXPECT_DOUBLE_EQ(G[4], 0.05);
    const double E = 0.84 * 0.25 * radiation * 0.8 * 0.95;
    EXPECT_NEAR(G[5], E, 1e-9);
    EXPECT_NEAR(G[6], E / 1800, 1e-12);
    EXPECT_NEAR(G[7], 1 - std::exp(-1800 / E), 1e-12);
    EXPECT_DOUBLE_EQ(G[9], 0.76 * 150);
    EXPECT_NEAR(G[12], 1 + 0.2 * std::log(114.0 / 100), 1e-12);
    EXPECT_NEAR(G[13], -(G[5] * G[7] * G[12]), 1e-9);
    const auto& months = house.d->Monthly.Box63FGHRS;
    EXPECT_NEAR(std::accumulate(months.begin(), months.end(), 0.0), G[13], 1e-9);

    // Without a cylinder there is no volume ratio: no saving, where the logarithm would fail.
    house.d->TankVolumeRealToUseInCalculation = 0;
    house.d->CalcFGHRPhotovoltaicModule();
    EXPECT_DOUBLE_EQ(G[11], 0);
    EXPECT_DOUBLE_EQ(G[12], 0);
    EXPECT_DOUBLE_EQ(G[13], 0);
    EXPECT_TRUE(std::isfinite(months[0]));

    // No module: all cleared.
    house.R.PhotovoltaicModule = 0;
    house.d->TankVolumeRealToUseInCalculation = 150;
    house.d->CalcFGHRPhotovoltaicModule();
    EXPECT_DOUBLE_EQ(G[5], 0);
    EXPECT_DOUBLE_EQ(months[0], 0);
}

namespace {

// The house with waste water heat recovery on its showers.
std::unique_ptr<TSAP_V99_Dwelling> HouseWithWWHRS(int Version, int System1Storage) {
    auto d = MakeSemiDetachedHouse2012();
    d->SetSAPVersion(Version);
    d->WWHRSystem1 = std::make_unique<TWWHR>();
    d->WWHRSystem1->WWHRInstantaneousOrStorage = System1Storage;
    d->WWHRSystem1->MixerShowerEfficiency = 60;
    d->WWHRSystem1->MixerShowerUtilisationFactor = 0.98;
    d->WWHRSystem1->WWHRWasteWaterFraction = 0.9;
    d->WWHRSystem2 = std::make_unique<TWWHR>();
    d->SetAB(BoolValue::LowWaterUse, false);
    d->SetAI(IntValue::WWHRSRoomsWithBathOrShower, 2);
    d->SetAI(IntValue::WWHRSSystem1ShowersWithBath, 1);
    d->SetAI(IntValue::WWHRSSystem1ShowersWithoutBath, 1);
    d->SetAI(IntValue::WWHRSSystem2ShowersWithoutBath, 0);
    d->SetAI(IntValue::WWHRSSystem2ShowersWithBath, 0);
    d->SetAI(IntValue::WWHRSBathsAndShowers, 4);
    d->SetAI(IntValue::WWHRSBathsAndShowersRouted, 2);
    return d;
}

// S(m) of January for the occupancy, share and method.
double JanuarySaving(double N, double rho, bool sap2012) {
    const double Tmix = sap2012 ? 40 : 41;
    const double Tww = sap2012 ? 34 : 35;
    const double k = kRise[0] / (Tmix - kColdWater[0]);
    const double V =
        sap2012 ? N * (0.3 * 25 * k + 23.8) + 0.3 * 36 * k : N * (8.25 * k + 26.1) + 11.88 * k;
    return (Tww - kColdWater[0]) * V * rho * 4.18 * kDays[0] * kUseFactors[0] / 3600;
}

} // namespace

TEST(WasteWaterHeatRecovery, InstantaneousSystemsOfSap2012AndSap2009) {
    const double share = 0.6 * 0.98;
    auto d2012 = HouseWithWWHRS(992, 1);
    d2012->CalcWWHRValues(2.5);
    EXPECT_NEAR(d2012->Monthly.BoxG10[0], -JanuarySaving(2.5, (0.9 * share + share) / 2, true),
                1e-9);
    auto d2009 = HouseWithWWHRS(990, 1);
    d2009->CalcWWHRValues(2.5);
    EXPECT_NEAR(d2009->Monthly.BoxG10[0], -JanuarySaving(2.5, (0.635 * share + share) / 2, false),
                1e-9);
    for (const auto& d : {d2012.get(), d2009.get()})
        for (double month : d->Monthly.BoxG10)
            EXPECT_LT(month, 0);
}

TEST(WasteWaterHeatRecovery, Sap2012LowWaterUseTakesTheSmallerShowerVolume) {
    // With the design water use target met, X = 23.75 and Y = 34.2. January, N = 2.5:
    // k = 41.2 / (40 - 11.1) = 1.425606; V = 2.5 x (0.3 x 23.75 x k + 23.8) + 0.3 x 34.2 x k
    // = 99.5203 litres; rho = (0.9 x 0.588 + 0.588) / 2 = 0.5586;
    // S = (34 - 11.1) x 99.5203 x 0.5586 x 4.18 x 31 x 1.10 / 3600 = 50.4053 kWh.
    auto d = HouseWithWWHRS(992, 1);
    d->SetAB(BoolValue::LowWaterUse, true);
    d->CalcWWHRValues(2.5);
    EXPECT_NEAR(d->Monthly.BoxG10[0], -50.4053, 5e-5);
    // SAP 2009 has no such option: the same saving with or without it.
    auto d2009 = HouseWithWWHRS(991, 1);
    d2009->SetAB(BoolValue::LowWaterUse, true);
    d2009->CalcWWHRValues(2.5);
    const double share = 0.6 * 0.98;
    EXPECT_NEAR(d2009->Monthly.BoxG10[0], -JanuarySaving(2.5, (0.635 * share + share) / 2, false),
                1e-9);
}

TEST(WasteWaterHeatRecovery, NoRoomsGiveNoSavingAndSap2009StoresNegativeCountsAsZero) {
    for (int version : {990, 992}) {
        auto d = HouseWithWWHRS(version, 1);
        d->SetAI(IntValue::WWHRSRoomsWithBathOrShower, 0);
        d->CalcWWHRValues(2.5);
        for (double month : d->Monthly.BoxG10)
            EXPECT_DOUBLE_EQ(month, 0) << version;
    }
    auto d = HouseWithWWHRS(991, 1);
    d->SetAI(IntValue::WWHRSSystem2ShowersWithBath, -1);
    d->SetAI(IntValue::WWHRSSystem2ShowersWithoutBath, -3);
    d->CalcWWHRValues(2.5);
    EXPECT_EQ(d->getAI(IntValue::WWHRSSystem2ShowersWithBath), 0);
    EXPECT_EQ(d->getAI(IntValue::WWHRSSystem2ShowersWithoutBath), 0);
    const double share = 0.6 * 0.98;
    EXPECT_NEAR(d->Monthly.BoxG10[0], -JanuarySaving(2.5, (0.635 * share + share) / 2, false),
                1e-9);
}

TEST(WasteWaterHeatRecovery, StorageSystemScaledByItsDedicatedStore) {
    struct Row {
        double Vs;
        double scale;
    };
    // Test volumes 100 (low) and 200 (high) litres.
    const Row rows[] = {{50, 0.5}, {100, 1}, {200, 1}, {300, 0.5}, {400, 0}, {500, 0}};
    const double rho = 2 * 0.9 * 0.6 * 0.98 / 4;
    for (const Row& row : rows) {
        auto d = HouseWithWWHRS(992, 2);
        d->WWHRSystem1->OriginalStr = ProductLine(QStringLiteral("100,200"));
        d->WWHRSystem1->WWHRLowDedicatedVolume =
            LineText(d->WWHRSystem1->OriginalStr.bytes().first(3), false);
        d->WWHRSystem1->WWHRHighDedicatedVolume =
            LineText(d->WWHRSystem1->OriginalStr.bytes().sliced(4), false);
        d->SetAR(RealValue::WWHRSDedicatedStorageVolume, row.Vs);
        d->CalcWWHRValues(2.5);
        EXPECT_NEAR(d->Monthly.BoxG10[0], -JanuarySaving(2.5, rho, true) * row.scale, 1e-9)
            << row.Vs;
    }
    // Volumes that do not read as numbers count as 0: every store is above twice the high one.
    auto d = HouseWithWWHRS(992, 2);
    d->WWHRSystem1->OriginalStr = ProductLine(QStringLiteral("n/a"));
    d->WWHRSystem1->WWHRHighDedicatedVolume =
        LineText(d->WWHRSystem1->OriginalStr.bytes(), d->WWHRSystem1->OriginalStr.utf8());
    d->SetAR(RealValue::WWHRSDedicatedStorageVolume, 150);
    d->CalcWWHRValues(2.5);
    EXPECT_DOUBLE_EQ(d->Monthly.BoxG10[0], 0);
}

TEST(WasteWaterHeatRecovery, Sap2012StorageBesideASolarCollectorIsNotCalculated) {
    auto d = HouseWithWWHRS(992, 2);
    d->SolarPannelArea = 3;
    d->Monthly.BoxG10.fill(-7);
    d->CalcWWHRValues(2.5);
    for (double month : d->Monthly.BoxG10)
        EXPECT_DOUBLE_EQ(month, -7);
}
