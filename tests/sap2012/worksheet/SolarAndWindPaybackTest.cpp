// The renewable totals and the month-by-month solar and wind payback of a SAP 2009/2012
// dwelling.

#include "sap2012/worksheet/SolarAndWindPayback.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "tests/sap2012/support/Sap2012TestDwelling.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// A payback dwelling with wind turbines only: 1200 kWh a year, 100 kWh every month, all of it
// paid the feed-in tariff of 10 p/kWh (10 pounds a month), none used or exported, no price rises,
// no interest, unless a test says otherwise.
std::unique_ptr<TSAP_V99_Dwelling> WindPayback(double InstalledCost, double Years = 1) {
    auto d = MakeEmptyDwellingAtVersion(992);
    d->SetAB(BoolValue::PaybackCalculation, true);
    d->EWind = 1200;
    d->SetAR(RealValue::PaybackInstalledCost, InstalledCost);
    d->SetAR(RealValue::PaybackFeedInTariff, 10);
    d->SetAR(RealValue::PaybackElectricityPrice, 20);
    d->SetAR(RealValue::PaybackExportTariff, 5);
    d->SetAR(RealValue::PaybackPercentUsedInDwelling, 0);
    d->SetAR(RealValue::PaybackPercentExported, 0);
    d->SetAR(RealValue::PaybackAssessmentYears, Years);
    d->SetAR(RealValue::PaybackRPI, 0);
    d->SetAR(RealValue::PaybackEnergyInflation, 0);
    d->SetAR(RealValue::PaybackPanelDegradation30Years, 0); // no degradation
    d->SetAR(RealValue::PaybackLoanInterest, 0);
    d->SetAI(IntValue::PaybackInterestMonthly, 0);
    return d;
}

void Payback(TSAP_V99_Dwelling& d) {
    SetRenewableTotals(d);
    CalcSolarAndWindPayback(d);
}

// Photovoltaic array 1 of 1000 kWh a year at 30 degrees: 1 kWp, 1000 kWh/m2, no overshading
// and no system losses.
void AddArray1(TSAP_V99_Dwelling& d) {
    d.PhotovoltaicsPeakkW = 1;
    d.HBoxes5ForPV = 1000;
    d.HBoxes6ForPV = 1;
    d.SetAR(RealValue::PVSystemLossPercent, 0);
    d.PVPitch = SolarPannelPitchs::id_30SolarPannelPitch;
}

} // namespace

TEST(SolarAndWindPayback, RenewableTotalsOfTheThreeArraysAndTheWindTurbines) {
    auto d = MakeEmptyDwellingAtVersion(992);
    d->SetAR(RealValue::PVSystemLossPercent, 10);
    d->PhotovoltaicsPeakkW = 2;
    d->HBoxes5ForPV = 1000;
    d->HBoxes6ForPV = 0.8;
    d->SetAR(RealValue::PV2PeakPower, 1);
    d->SetAR(RealValue::PV2AnnualSolarRadiation, 900);
    d->SetAR(RealValue::PV2OvershadingFactor, 1);
    d->SetAR(RealValue::PV3PeakPower, 0.5);
    d->SetAR(RealValue::PV3AnnualSolarRadiation, 800);
    d->SetAR(RealValue::PV3OvershadingFactor, 0.5);
    d->EWind = 300;
    SetRenewableTotals(*d);
    // 0.9 x (2 x 1000 x 0.8 + 1 x 900 x 1 + 0.5 x 800 x 0.5) = 0.9 x 2700 = 2430.
    EXPECT_DOUBLE_EQ(d->TotalSystemOutputPV, 2430);
    EXPECT_EQ(d->TotalSystemOutputWind, 300);
    EXPECT_DOUBLE_EQ(d->TotalSystemOutput, 2730);
}

TEST(SolarAndWindPayback, MonthlyFactorsOfEveryPitch) {
    // January to December: horizontal, 30, 45, 60 degrees and vertical; no pitch gives none.
    using P = SolarPannelPitchs;
    const struct {
        P pitch;
        std::array<double, 12> factors;
    } rows[] = {
        {P::id_HorizontalSolarPannelPitch,
         {0.24, 0.50, 0.86, 1.37, 1.74, 1.84, 1.78, 1.50, 1.06, 0.63, 0.31, 0.19}},
        {P::id_30SolarPannelPitch,
         {0.35, 0.63, 0.92, 1.30, 1.58, 1.68, 1.62, 1.39, 1.08, 0.74, 0.43, 0.29}},
        {P::id_45SolarPannelPitch,
         {0.39, 0.69, 0.95, 1.27, 1.52, 1.61, 1.55, 1.34, 1.08, 0.79, 0.48, 0.33}},
        {P::id_60SolarPannelPitch,
         {0.44, 0.74, 0.97, 1.24, 1.45, 1.54, 1.48, 1.30, 1.09, 0.84, 0.53, 0.37}},
        {P::id_90SolarPannelPitch,
         {0.58, 0.92, 1.05, 1.15, 1.25, 1.33, 1.28, 1.15, 1.10, 0.99, 0.69, 0.50}},
        {P::id_UndefinedSolarPannelPitch, {}},
    };
    for (const auto& row : rows) {
        const std::array<double, 12> factors = PVMonthlyPitchFactors(row.pitch);
        for (std::size_t m = 0; m < 12; ++m)
            EXPECT_DOUBLE_EQ(factors[m], row.factors[m])
                << static_cast<int>(row.pitch) << " month " << m + 1;
    }
}

TEST(SolarAndWindPayback, AssessmentPeriodInMonths) {
    struct Row {
        double years;
        int months;
        double storedYears;
        // Months 1 to 12 of the period at 10 pounds each.
        double year1FeedIn;
    };
    const Row rows[] = {
        {25, 300, 25, 120}, {0, 300, 25, 120}, // 0 reads as 25 and is stored back
        {1, 12, 1, 120},    {0.5, 6, 0.5, 60}, // half a year: only the six months there are
        {0.02, 0, 0.02, 0},                    // 0.24 of a month rounds to none
        {-2, 0, -2, 0},                        // a negative period has no months
    };
    for (const Row& row : rows) {
        auto d = WindPayback(1000, row.years);
        Payback(*d);
        EXPECT_EQ(d->AssesmentPeriodMonths, row.months) << row.years;
        EXPECT_EQ(d->getAR(RealValue::PaybackAssessmentYears), row.storedYears) << row.years;
        const std::size_t entries = static_cast<std::size_t>(row.months) + 1;
        for (const std::vector<double>* series :
             {&d->FeedinIncome, &d->ExportIncome, &d->CostOfElectricitySaved, &d->TotalBenefit,
              &d->RunninSumDebt, &d->CO2Saved, &d->CO2SoldBack, &d->TotalCO2ForMonth})
            EXPECT_EQ(series->size(), entries) << row.years;
        EXPECT_EQ(d->RunninSumDebt[0], 1000) << row.years;
        EXPECT_DOUBLE_EQ(d->Year1FeedinTarrif, row.year1FeedIn) << row.years;
        EXPECT_DOUBLE_EQ(d->Year1TotalBenefit, row.year1FeedIn) << row.years;
        EXPECT_EQ(d->Year1ExportIncome, 0) << row.years;
        EXPECT_EQ(d->Year1CostOfEnergySaved, 0) << row.years;
    }
}

TEST(SolarAndWindPayback, BalanceInterestAndPaybackMonth) {
    struct Row {
        const char* what;
        double cost, interest;
        bool monthly;
        int payback;
        double balance1, balance12;
    };
    const Row rows[] = {
        // 10 - 10 is exactly 0: no interest, not paid back; month 2 is -10.
        {"exactly 0 in month 1", 10, 12, true, 2, 0, -110},
        // 30 - 10 = 20 x 1.01 = 20.2; 10.2 x 1.01 = 10.302; 0.302 x 1.01 = 0.30502; then below 0.
        {"monthly interest", 30, 12, true, 4, 20.2, 0.30502 - 9 * 10},
        // Yearly interest only on the balance at the end of month 12: 200 - 120 = 80, x 1.1.
        {"yearly interest", 200, 10, false, 21, 190, 88},
        {"never paid back", 1e6, 0, false, -1, 1e6 - 10, 1e6 - 120},
    };
    for (const Row& row : rows) {
        auto d = WindPayback(row.cost, 2);
        d->SetAR(RealValue::PaybackLoanInterest, row.interest);
        d->SetAI(IntValue::PaybackInterestMonthly, row.monthly ? 1 : 0);
        Payback(*d);
        EXPECT_EQ(d->PaybackPeriod, row.payback) << row.what;
        EXPECT_NEAR(d->RunninSumDebt[1], row.balance1, 1e-9) << row.what;
        EXPECT_NEAR(d->RunninSumDebt[12], row.balance12, 1e-9) << row.what;
    }
    // Yearly: 88 at the end of year 1, then 10 a month: 88 - 80 = 8 after month 20, -2 after 21.
}

TEST(SolarAndWindPayback, PricesRiseAtTheEndOfEachYear) {
    auto d = WindPayback(1000, 3);
    d->SetAR(RealValue::PaybackRPI, 10);
    d->SetAR(RealValue::PaybackEnergyInflation, 20);
    d->SetAR(RealValue::PaybackPercentUsedInDwelling, 50);
    d->SetAR(RealValue::PaybackPercentExported, 50);
    Payback(*d);
    // Feed-in 100 kWh x 10 p; export 50 kWh x 5 p; saved 50 kWh x 20 p.
    struct Row {
        int month;
        double feedIn, exportIncome, saved;
    };
    const Row rows[] = {
        {1, 10, 2.5, 10}, {12, 10, 2.5, 10},
        {13, 11, 3, 12}, // after month 12: retail price index 10 %, energy prices 20 %
        {24, 11, 3, 12},  {25, 12.1, 3.6, 14.4},
    };
    for (const Row& row : rows) {
        const auto i = static_cast<std::size_t>(row.month);
        EXPECT_NEAR(d->FeedinIncome[i], row.feedIn, 1e-9) << row.month;
        EXPECT_NEAR(d->ExportIncome[i], row.exportIncome, 1e-9) << row.month;
        EXPECT_NEAR(d->CostOfElectricitySaved[i], row.saved, 1e-9) << row.month;
        EXPECT_NEAR(d->TotalBenefit[i], row.feedIn + row.exportIncome + row.saved, 1e-9)
            << row.month;
    }
    EXPECT_DOUBLE_EQ(d->Year1FeedinTarrif, 120);
    EXPECT_DOUBLE_EQ(d->Year1ExportIncome, 30);
    EXPECT_DOUBLE_EQ(d->Year1CostOfEnergySaved, 120);
    EXPECT_DOUBLE_EQ(d->Year1TotalBenefit, 270);
}

TEST(SolarAndWindPayback, CO2FactorsDefaultAndCO2Saved) {
    auto d = WindPayback(1000, 1);
    d->SetAR(RealValue::PaybackPercentUsedInDwelling, 40);
    d->SetAR(RealValue::PaybackPercentExported, 60);
    d->SetAR(RealValue::PaybackSavedElectricityCO2, 0);
    d->SetAR(RealValue::PaybackSoldBackElectricityCO2, 0);
    Payback(*d);
    EXPECT_EQ(d->getAR(RealValue::PaybackSavedElectricityCO2), 0.529);
    EXPECT_EQ(d->getAR(RealValue::PaybackSoldBackElectricityCO2), 0.517);
    // 100 kWh a month: 0.529 x 40 + 0.517 x 60.
    EXPECT_DOUBLE_EQ(d->CO2Saved[1], 0.529 * 0.4 * 100);
    EXPECT_DOUBLE_EQ(d->CO2SoldBack[1], 0.517 * 0.6 * 100);
    EXPECT_DOUBLE_EQ(d->TotalCO2ForMonth[1], 0.529 * 40 + 0.517 * 60);
    EXPECT_NEAR(d->SavedCO2Over25Years, 12 * (0.529 * 40 + 0.517 * 60), 1e-9);

    // Factors entered are kept.
    auto entered = WindPayback(1000, 1);
    entered->SetAR(RealValue::PaybackSavedElectricityCO2, 0.4);
    entered->SetAR(RealValue::PaybackSoldBackElectricityCO2, 0.3);
    Payback(*entered);
    EXPECT_EQ(entered->getAR(RealValue::PaybackSavedElectricityCO2), 0.4);
    EXPECT_EQ(entered->getAR(RealValue::PaybackSoldBackElectricityCO2), 0.3);
}

TEST(SolarAndWindPayback, FirstYearGenerationOfArray1ByVersion) {
    // Before SAP 2012 array 1 follows its pitch's monthly factors; from 9.92 the month lengths
    // only. 1000 kWh a year at 30 degrees: January factor 0.35, June 1.68.
    struct Row {
        int version;
        double january, june;
    };
    const Row rows[] = {
        {990, 1000 * 0.35 * 31 / 365, 1000 * 1.68 * 30 / 365},
        {991, 1000 * 0.35 * 31 / 365, 1000 * 1.68 * 30 / 365},
        {992, 1000.0 * 31 / 365, 1000.0 * 30 / 365},
    };
    for (const Row& row : rows) {
        auto d = WindPayback(1000, 1);
        d->SetSAPVersion(row.version);
        d->EWind = 0;
        AddArray1(*d);
        Payback(*d);
        EXPECT_DOUBLE_EQ(d->EnergyGeneratedForMonth[0], row.january) << row.version;
        EXPECT_DOUBLE_EQ(d->EnergyGeneratedForMonth[5], row.june) << row.version;
        EXPECT_DOUBLE_EQ(d->FeedinIncome[1], row.january * 10 / 100) << row.version;
    }
}

TEST(SolarAndWindPayback, ArraysTwoAndThreeCountWithAPitchAndSpreadByMonthLength) {
    auto d = WindPayback(1000, 1);
    d->EWind = 0;
    d->SetSAPVersion(990);
    d->SetAR(RealValue::PVSystemLossPercent, 0);
    d->SetAR(RealValue::PV2PeakPower, 1);
    d->SetAR(RealValue::PV2AnnualSolarRadiation, 730);
    d->SetAR(RealValue::PV2OvershadingFactor, 1);
    d->SetAR(RealValue::PV3PeakPower, 1);
    d->SetAR(RealValue::PV3AnnualSolarRadiation, 365);
    d->SetAR(RealValue::PV3OvershadingFactor, 1);
    d->SetAI(IntValue::PV2Pitch, 3);
    d->SetAI(IntValue::PV3Pitch, 0); // array 3 without a pitch is not counted
    Payback(*d);
    // 730 kWh a year over 365 days: 2 kWh a day, also under SAP 2009.
    EXPECT_DOUBLE_EQ(d->EnergyGeneratedForMonth[0], 2.0 * 31);
    EXPECT_DOUBLE_EQ(d->EnergyGeneratedForMonth[1], 2.0 * 28);
    // The annual total counts every array.
    EXPECT_DOUBLE_EQ(d->TotalSystemOutputPV, 730 + 365);
}

TEST(SolarAndWindPayback, DegradationOfThePanelsEachYear) {
    // 30 % lost over 30 years is 1 % a year; the default 20 % is two thirds of 1 % a year (the
    // chart's reading), not (100 - 20) / 30.
    EXPECT_DOUBLE_EQ(PaybackDegradationPercentPerYear(30), 1);
    EXPECT_DOUBLE_EQ(PaybackDegradationPercentPerYear(20), 20.0 / 30);
    EXPECT_DOUBLE_EQ(PaybackDegradationPercentPerYear(0), 0);
    auto d = WindPayback(1000, 3);
    d->SetSAPVersion(992);
    d->EWind = 1200;
    AddArray1(*d);
    d->SetAR(RealValue::PaybackPanelDegradation30Years, 30);
    d->SetAR(RealValue::PaybackPercentUsedInDwelling, 100);
    Payback(*d);
    const double january = 1000.0 * 31 / 365;
    // The wind turbines do not degrade; the photovoltaic months lose 1 % a year.
    EXPECT_NEAR(d->CO2Saved[1], 0.529 * (january + 100), 1e-9);
    EXPECT_NEAR(d->CO2Saved[13], 0.529 * (january * 0.99 + 100), 1e-9);
    EXPECT_NEAR(d->CO2Saved[25], 0.529 * (january * 0.99 * 0.99 + 100), 1e-9);
    // The first year's generation stays as it was.
    EXPECT_DOUBLE_EQ(d->EnergyGeneratedForMonth[0], january);
}
