/*
 * Checks the monthly combi loss and the combi store loss against figures written out as formulas.
 * One builder makes an actual dwelling with a database boiler, and each case changes it before the
 * loss function runs. The combi loss returns the month's figure but also leaves an electric part
 * and a report text on the dwelling, so those are read after the call.
 */
#include "sap2012/HeatingEfficiencyV99.h"

#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "tests/sap2012/support/Sap2012ProductLines.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

namespace Lines = Sap2012ProductLines;
constexpr int kDays = 31;
constexpr double kE = 150; // box (45), kWh

// An actual dwelling with the database combi of the 2012 lines (mains gas, main type 2, keep-hot
// code 1 with its timer and 25.5 W, no store of its own, no EN 13203-2 tests), changed by Setup.
std::unique_ptr<TSAP_V99_Dwelling>
DatabaseCombi(const std::function<void(TSAP_V99_Dwelling&, TBoiler2009&)>& Setup) {
    auto d = std::make_unique<TSAP_V99_Dwelling>(V98SAPTypes::ActualDER_V98SAPTypes);
    d->SetSAPVersion(992);
    d->SourceOfBoilerEff = SourceOfBoilerEffs::id_FromDatabaseSourceOfBoilerEffs;
    d->CombiBoilerType = CombiBoilerTypes::id_CombiBoilerTypeInstantCombi;
    d->Boiler = std::make_unique<TBoiler2009>(QStringLiteral("$105,210"), Lines::Boiler2012());
    // Setup runs last because it receives the boiler by reference and its changes must replace the
    // values read from the product line.
    Setup(*d, *d->Boiler);
    return d;
}

} // namespace

TEST(CombiLossV99, MonthlyLossesOfDatabaseAndDeclaredCombis) {
    using Setup = std::function<void(TSAP_V99_Dwelling&, TBoiler2009&)>;
    const auto noKeepHot = [](TSAP_V99_Dwelling&, TBoiler2009& b) { b.KeepHot = 0; };
    const double month = kDays / 365.0;
    const struct {
        const char* what;
        Setup setup;
        // Use below 100 litres a day scales the loss without keep-hot, so 50 litres give 0.5 and
        // 80 give 0.8, while 120 litres count as 1.
        double Vd;
        double loss;
        // This is a figure for the whole year, not the month: the timed keep-hot case loses 50.96
        // kWh in the month but records 600.
        double electricPart;
        bool electricKeepHot;
    } rows[] = {
        {"no keep-hot, 50 litres a day", noKeepHot, 50, 600 * 0.5 * month, 0, false},
        {"a 60-litre store", [](TSAP_V99_Dwelling&, TBoiler2009& b) { b.StoreVol = 60; }, 50, 0, 0,
         false},
        {"a 35-litre store", [](TSAP_V99_Dwelling&, TBoiler2009& b) { b.StoreVol = 35; }, 80,
         (600 - 20 * 15) * 0.8 * month, 0, false},
        // 25.5 W x 8.76 = 223.4 kWh, raised to the loss.
        {"timed keep-hot", [](TSAP_V99_Dwelling&, TBoiler2009&) {}, 50, 600 * month, 600, false},
        {"untimed electric keep-hot",
         [](TSAP_V99_Dwelling&, TBoiler2009& b) {
             // Without a timer the yearly figure is 900 instead of 600, and this is the only row
             // that expects the electric keep-hot flag to be set.
             b.KeepHot = 3;
             b.khTimer = 0;
         },
         50, 900 * month, 900, true},
        {"keep-hot without a power", [](TSAP_V99_Dwelling&, TBoiler2009& b) { b.khPower = -1; }, 50,
         600 * month, 0, false},
        {"a fuel without combi loss", [](TSAP_V99_Dwelling&, TBoiler2009& b) { b.Fuel = 30; }, 50,
         0, 0, false},
        {"the FGHRS heat store counts",
         [](TSAP_V99_Dwelling& d, TBoiler2009& b) {
             // The expected 25 litres above 15 match a 40-litre store, as in the declared storage
             // combi below: 600 - 25 x 15 = 225, halved for 50 litres a day, gives 9.55 kWh.
             b.KeepHot = 0;
             d.SetAB(BoolValue::FGHRSPresent, true);
             d.FGHRSystem = std::make_unique<TFGHR>(QStringLiteral("$312,412"), Lines::FGHRS2009());
         },
         50, (600 - 25 * 15) * 0.5 * month, 0, false},
        {"EN 13203-2, one schedule, own subsidiary",
         [](TSAP_V99_Dwelling&, TBoiler2009& b) {
             // The tested loss replaces the table figure, 31 x 0.5 = 15.5 kWh, yet the electric
             // part still holds the yearly 600 of the keep-hot facility.
             b.SeparateDHWTests = 1;
             b.StorageLossFactor_F1 = 0.5;
         },
         50, kDays * 0.5, 600, false},
        // L = 100.2 - 150; days x F2 + (L x F3 + R1) x E x fu, days factor 1.
        {"EN 13203-2, two schedules",
         [](TSAP_V99_Dwelling& d, TBoiler2009& b) {
             // The F3 and R1 parts nearly cancel here: -49.8 x 0.01 + 0.5 = 0.002, times 150 gives
             // 0.3, so the month loses 18.6 + 0.3 = 18.9 kWh.
             b.SeparateDHWTests = 2;
             b.StorageLossFactorF2 = 0.6;
             b.StorageLossFactorF3 = 0.01;
             b.RejectedEnergy_R1_inHWTest1 = 0.5;
             (void)d;
         },
         150, kDays * 0.6 + ((100.2 - 150) * 0.01 + 0.5) * kE, 600, false},
        {"declared combi, untimed keep-hot",
         [](TSAP_V99_Dwelling& d, TBoiler2009&) {
             d.SourceOfBoilerEff = SourceOfBoilerEffs::id_SourceOfBoilerEffsSEDBUK;
             d.SEDBUKKeepHot = SEDBUKKeepHots::id_KeepHotUnTimed;
         },
         40, 900 * 0.4 * month, 0, false},
        {"declared storage combi of 40 litres",
         [](TSAP_V99_Dwelling& d, TBoiler2009&) {
             d.SourceOfBoilerEff = SourceOfBoilerEffs::id_SourceOfBoilerEffsSEDBUK;
             d.TankVolumeRealToUseInCalculation = 40;
         },
         120, (600 - 25 * 15) * month, 0, false},
    };
    for (const auto& row : rows) {
        auto d = DatabaseCombi(row.setup);
        bool electricKeepHot = false;
        EXPECT_NEAR(CombiLossV99(electricKeepHot, kDays, *d, 992, kE, row.Vd), row.loss, 1e-9)
            << row.what;
        EXPECT_NEAR(d->ElectPartOfCombiLoss, row.electricPart, 1e-9) << row.what;
        EXPECT_EQ(electricKeepHot, row.electricKeepHot) << row.what;
    }
}

TEST(CombiLossV99, TestedCombisAreReportedAndSubDwellingsReadTheActualBoiler) {
    auto d = DatabaseCombi([](TSAP_V99_Dwelling& d, TBoiler2009& b) {
        b.KeepHot = 0;
        b.SeparateDHWTests = 1;
        b.StorageLossFactor_F1 = 0.4;
        d.SetAB(BoolValue::FGHRSPresent, true);
        d.FGHRSystem = std::make_unique<TFGHR>(QStringLiteral("$312,412"), Lines::FGHRS2009());
    });
    bool keepHot = false;
    EXPECT_DOUBLE_EQ(CombiLossV99(keepHot, kDays, *d, 992, kE, 50), kDays * 0.4);
    EXPECT_EQ(d->SeparateDHWTestsStr,
              QStringLiteral("   store loss determined from EN 13203-2 tests, taken from boiler "
                             "data record"));
    // The heat-demand run counts no FGHRS store; it has no boiler record of its own.
    d->CreateSubDwellings();
    TSAP_V99_Dwelling& heatDemand = *d->zHeatDemandSAP_V99_Dwelling;
    // Only the source is set here; the factor 0.4 can come only from the boiler of the actual
    // dwelling, giving 31 x 0.4 = 12.4 kWh again.
    heatDemand.SourceOfBoilerEff = SourceOfBoilerEffs::id_FromDatabaseSourceOfBoilerEffs;
    EXPECT_DOUBLE_EQ(CombiLossV99(keepHot, kDays, heatDemand, 992, kE, 50), kDays * 0.4);
}

TEST(CombiStoreLossV99, StoreLossOfTestedCombis) {
    const HeatingSystemRecord mainSystem;
    const struct {
        const char* what;
        int tests;
        int storeType;
        // F1 of 0.4 belongs to one schedule and F2 of 0.7 to two or three; each result is the
        // factor itself, not multiplied by days.
        double loss;
    } rows[] = {
        {"one schedule with a store", 1, 1, 0.4},
        {"two schedules with a store", 2, 1, 0.7},
        {"three schedules with a store", 3, 2, 0.7},
        {"no tests", 0, 1, 0},
        // Without a store and without a close-coupled store nothing is lost.
        {"one schedule without a store", 1, 0, 0},
    };
    for (const auto& row : rows) {
        const auto d = DatabaseCombi([&](TSAP_V99_Dwelling&, TBoiler2009& b) {
            b.SeparateDHWTests = row.tests;
            b.StoreType = row.storeType;
            b.StorageLossFactor_F1 = 0.4;
            b.StorageLossFactorF2 = 0.7;
        });
        EXPECT_DOUBLE_EQ(CombiStoreLossV99(*d, mainSystem, 992), row.loss) << row.what;
    }
    // The record has a test and a store, but a declared efficiency keeps it out of use, so the
    // store loss is 0.
    auto declared = DatabaseCombi([](TSAP_V99_Dwelling& d, TBoiler2009& b) {
        b.SeparateDHWTests = 1;
        b.StoreType = 1;
        d.SourceOfBoilerEff = SourceOfBoilerEffs::id_SourceOfBoilerEffsSEDBUK;
    });
    EXPECT_EQ(CombiStoreLossV99(*declared, mainSystem, 992), 0);
}
