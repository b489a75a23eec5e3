/*
 * Checks the gains utilisation factor and the mean internal temperatures calculated from it.
 * Expected values come from formulas written out again here, in FactorOf and Reduction, so a
 * change in the tested code is not mirrored in the expectation. The factor tests pass a set of
 * inputs and check both the returned factor and the gain/loss ratio handed back through the second
 * argument. The temperature tests start from one shared run and one shared set of month values,
 * change a field where needed and check a results struct, some of whose fields also carry the
 * caller's input.
 */
#include "sapmodel/formulas/UtilisationFormulas.h"

#include "core/Common.h"
#include "sapmodel/formulas/ClimateFormulas.h"
#include "sapmodel/products/PcdbTableRecords.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Kind = V98SAPTypes;

// (1 - g^a) / (1 - g^(a+1)).
double FactorOf(double g, double a) {
    // At g = 1 this is 0 / 0, so it cannot give the expectation there; the rows at or next to 1
    // use the limit a / (a + 1) instead, for example 4.5 / 5.5.
    return (1 - std::pow(g, a)) / (1 - std::pow(g, a + 1));
}

// The factor is 1 - exp(-18 / ratio): a ratio of 9 gives exp(-2) and one of 18 gives exp(-1).
TEST(UtilisationFactor, OfTheGainToLossRatio) {
    EXPECT_NEAR(UtilisationFactor(9), 1 - std::exp(-2.0), 1e-12);
    EXPECT_NEAR(UtilisationFactor(18), 1 - std::exp(-1.0), 1e-12);
    // A ratio that prints as 0 gives the quotient 0 and so the factor 0.
    EXPECT_DOUBLE_EQ(UtilisationFactor(0), 0);
    EXPECT_DOUBLE_EQ(UtilisationFactor(0.00004), 0);
}

// The postcode climate row of a dwelling, 8 degrees in every month but March (9).
TTable171PostcodeRegion2012 PostcodeClimate() {
    TTable171PostcodeRegion2012 row;
    row.ExternalTemperaturers.fill(8);
    // The array counts from 0 but the inputs' Month counts from 1, so index 2 is Month 3. The one
    // different value exposes a lookup that is a month out.
    row.ExternalTemperaturers[2] = 9;
    return row;
}

// Each rule of the gain/loss ratio, with the loss H x (Ti - Te) worked out in the row.
TEST(UtilisationFactorV99, GainLossRatioByItsRules) {
    const TTable171PostcodeRegion2012 postcode = PostcodeClimate();
    struct Case {
        const char* what;
        UtilisationFactorInputs in;
        double ratio;
    };
    // The rows marked 992 set no SapVersion and so rely on the default of the struct.
    UtilisationFactorInputs base;
    base.a = 4.5;
    base.H = 100;
    // Each row changes its own copy of the base, so no setting leaks from one row into the next.
    auto with = [&](auto change) {
        UtilisationFactorInputs in = base;
        change(in);
        return in;
    };
    const Case cases[] = {
        {"given gains and temperature", with([](auto& in) {
             // G and RegionalClimate are set to show that the given values win over both: 400 /
             // 800 = 0.5.
             in.UseGiven = true, in.GivenGains = 400, in.GivenExternalTemperature = 12, in.G = 9999,
             in.Ti = 20, in.RegionalClimate = true;
         }),
         400 / (100 * (20 - 12.0))},
        {"given, no loss", with([](auto& in) {
             in.UseGiven = true, in.GivenGains = 400, in.GivenExternalTemperature = 20, in.Ti = 20;
         }),
         0},
        {"regional: January in region 5 is 5.4", with([](auto& in) {
             in.RegionalClimate = true, in.Month = 1, in.ClimateRegion = 5, in.G = 750,
             in.Ti = 20.4;
         }),
         750 / (100 * (20.4 - 5.4))},
        {"regional before the version rules", with([](auto& in) {
             in.RegionalClimate = true, in.SapVersion = 990, in.Month = 7, in.ClimateRegion = 20,
             in.G = 400, in.Ti = 17.7;
         }),
         400 / (100 * (17.7 - 12.7))},
        {"992: SAP 2012 average, March 6.5",
         with([](auto& in) { in.Month = 3, in.G = 1500, in.H = 200, in.Ti = 21.5; }),
         1500 / (200 * (21.5 - 6.5))},
        {"992: a kind that reads no postcode", with([&](auto& in) {
             // Reading the postcode's 9 degrees by mistake would give 1500 / (200 x 12.5) = 0.6
             // instead of 0.5.
             in.Kind = Kind::Ratings_V98SAPTypes, in.PostcodeRegion = &postcode, in.Month = 3,
             in.G = 1500, in.H = 200, in.Ti = 21.5;
         }),
         1500 / (200 * (21.5 - 6.5))},
        {"992: heat demand reads the postcode", with([&](auto& in) {
             in.Kind = Kind::HeatDemand_V98_SAPTypes, in.PostcodeRegion = &postcode, in.Month = 3,
             in.G = 600, in.Ti = 21;
         }),
         600 / (100 * (21 - 9.0))},
        {"992: EPC costs read the postcode", with([&](auto& in) {
             in.Kind = Kind::EPCCostEmmAndPrimEnergy_V98_SAPType, in.PostcodeRegion = &postcode,
             in.Month = 4, in.G = 600, in.Ti = 20;
         }),
         600 / (100 * (20 - 8.0))},
        {"992: improved EPC without a postcode row is 0 degrees", with([](auto& in) {
             in.Kind = Kind::ImprovedEPCCostEmmAndPrimEnergy_V98SAPType, in.Month = 4, in.G = 600,
             in.Ti = 20;
         }),
         600 / (100 * 20.0)},
        {"992: ratio rounded to 8 decimals",
         with([](auto& in) { in.Month = 1, in.G = 0.123456785 * 100 * (20 - 4.3), in.Ti = 20; }),
         0.12345679},
        {"992: no loss counts as 1,000,000",
         with([](auto& in) { in.Month = 2, in.G = 123.456789, in.Ti = 4.9; }), 0.00012346},
        {"991: SAP 2009 average, February 5.0",
         with([](auto& in) { in.SapVersion = 991, in.Month = 2, in.G = 450, in.Ti = 20; }),
         450 / (100 * (20 - 5.0))},
        {"990: postcode not read", with([&](auto& in) {
             // December is 4.9 here, so the ratio is 300 / 1500 = 0.2; the postcode's 8 degrees
             // would give about 0.25.
             in.SapVersion = 990, in.Kind = Kind::HeatDemand_V98_SAPTypes,
             in.PostcodeRegion = &postcode, in.Month = 12, in.G = 300, in.Ti = 19.9;
         }),
         300 / (100 * (19.9 - 4.9))},
        {"990: no loss gives ratio 0",
         with([](auto& in) { in.SapVersion = 990, in.Month = 12, in.G = 300, in.Ti = 4.9; }), 0},
    };
    for (const Case& c : cases) {
        // No row expects -99, so a ratio that is not written fails the check.
        double ratio = -99;
        const double factor = UtilisationFactorV99(c.in, ratio);
        EXPECT_NEAR(ratio, c.ratio, 1e-12) << c.what;
        // A ratio of 0, from no gains or no loss, must give the factor 1, which is also what the
        // formula gives at 0.
        const double expected = c.ratio > 0 ? FactorOf(c.ratio, c.in.a) : 1;
        EXPECT_NEAR(factor, expected, 1e-12) << c.what;
    }
}

TEST(UtilisationFactorV99, FactorOfTheRatio) {
    struct Case {
        const char* what;
        double gains; // over a loss of 1000 W
        double a;
        double expected;
    };
    const Case cases[] = {
        {"g = 1", 1000, 4.5, 4.5 / 5.5},
        {"no gains", 0, 4.5, 1},
        {"negative gains", -50, 4.5, 1},
        {"g = 0.5", 500, 4.5, FactorOf(0.5, 4.5)},
        {"g = 2", 2000, 3, FactorOf(2, 3)},
        {"g = 0.999", 999, 4.5, FactorOf(0.999, 4.5)},
        // So close to 1 that the divisor prints as 0: the factor is that at 1, not 0.
        {"g = 1.000001", 1000.001, 4.5, 4.5 / 5.5},
        {"g = 0.999999", 999.999, 2, 2.0 / 3},
    };
    for (const Case& c : cases) {
        UtilisationFactorInputs in;
        // The given values fix the loss at 100 x (20 - 10) = 1000 W, so gains of 500 are a ratio
        // of 0.5.
        in.UseGiven = true;
        in.GivenGains = c.gains;
        in.GivenExternalTemperature = 10;
        in.Ti = 20;
        in.H = 100;
        in.a = c.a;
        double ratio = 0;
        // The factor is held less tightly than the ratio because the rows next to 1 are compared
        // with the limit at 1, from which the exact formula differs by about 4e-7.
        EXPECT_NEAR(UtilisationFactorV99(in, ratio), c.expected, 1e-6) << c.what;
        EXPECT_NEAR(ratio, c.gains / 1000, 1e-12) << c.what;
    }
}

// The heating-off reduction worked out here, so that a swap of the hours off and the time
// constant shows: 0.5 toff^2 (Th - Tsc) / (24 tc) up to tc, else (Th - Tsc)(toff - 0.5 tc) / 24.
double Reduction(double Th, double Tsc, double toff, double tc) {
    // Both branches give 0.5 tc (Th - Tsc) / 24 at toff = tc, so the curve has no step there. With
    // tc = 10, 7 hours off take 49 / 480 of the difference and 12 hours take 7 / 24.
    return toff <= tc ? 0.5 * toff * toff * (Th - Tsc) / (24 * tc)
                      : (Th - Tsc) * (toff - 0.5 * tc) / 24;
}

MeanInternalTemperatureRun ARun(int ControlType, int SapVersion) {
    MeanInternalTemperatureRun run;
    run.ControlType = ControlType;
    run.Location = 1; // Borders: climate region 9
    run.SapVersion = SapVersion;
    run.Responsiveness = 0.75;
    run.HLP = 2.5;
    // The first two periods, 7 and 0 hours, belong to T1 and T2; the last two, 12 and 8 hours,
    // belong to T3 and T4.
    run.HoursOff = {7, 0, 12, 8};
    return run;
}

// The values are positional and must follow the member order of the struct. The tests use them as
// exponent 3, first gains 600, H 150, second gains 900, external temperatures 15 and 16, and tc
// 10.
constexpr MeanInternalTemperatureMonth kJulyValues = {3, 600, 150, 900, 15, 16, 10};

TEST(CalcMeanInternalTemperatures, HeatingTemperatureByControlTypeAndVersion) {
    struct Case {
        int control;
        int version;
        double th2;
    };
    const Case cases[] = {
        {1, 992, 21 - 0.5 * 2.5},
        {1, 990, 21 - 0.5 * 2.5},
        {2, 992, 21 - 2.5 + 2.5 * 2.5 / 12},
        {3, 992, 21 - 2.5 + 2.5 * 2.5 / 12},
        {2, 991, 21 - 2.5 + 0.085 * 2.5 * 2.5},
        {3, 990, 21 - 2.5 + 0.085 * 2.5 * 2.5},
        {0, 992, 17}, // the caller's value
        {4, 990, 17},
    };
    for (const Case& c : cases) {
        MeanInternalTemperatureResults results;
        // Control types other than 1, 2 and 3 leave Th2 alone, so this start value must survive in
        // the last two rows and be replaced in the others.
        results.Th2 = 17;
        CalcMeanInternalTemperatures(ARun(c.control, c.version), 1, kJulyValues, results);
        EXPECT_NEAR(results.Th2, c.th2, 1e-12) << c.control << " " << c.version;
    }
}

TEST(CalcMeanInternalTemperatures, SummerMonthHasBothFactors) {
    const MeanInternalTemperatureRun run = ARun(2, 992);
    const MeanInternalTemperatureMonth& v = kJulyValues;
    MeanInternalTemperatureResults results;
    CalcMeanInternalTemperatures(run, 7, v, results);
    const double th2 = 21 - 2.5 + 2.5 * 2.5 / 12;

    // The first factor by the version's rules (SAP 2012 July average 16.6), the second at the
    // July temperature of region 9 (15.5) with the second gains.
    const double g1 = RoundAwayToDecimals(600 / (150 * (th2 - 16.6)), 8);
    // Unlike the first ratio, this one is not rounded to 8 decimals, as it follows the regional
    // rule.
    const double g2 = 900 / (150 * (th2 - 15.5));
    EXPECT_NEAR(results.GainLossRatio1, g1, 1e-12);
    EXPECT_NEAR(results.Eta1, FactorOf(g1, 3), 1e-12);
    EXPECT_NEAR(results.GainLossRatio2, g2, 1e-12);
    EXPECT_NEAR(results.Eta2, FactorOf(g2, 3), 1e-12);

    // The responsiveness 0.75 weights the temperature held up by the useful gains, and the
    // remaining 0.25 weights the heating temperature less 2 degrees.
    const double tsc1 = 0.75 * (15 + results.Eta1 * 600 / 150) + 0.25 * (th2 - 2);
    const double tsc2 = 0.75 * (16 + results.Eta2 * 900 / 150) + 0.25 * (th2 - 2);
    EXPECT_NEAR(results.T1, th2 - (Reduction(th2, tsc1, 7, 10) + 0), 1e-12);
    EXPECT_NEAR(results.T2, th2 - (Reduction(th2, tsc2, 7, 10) + 0), 1e-12);
    // With tc = 10 the 12 hours take the long branch of Reduction and the 8 hours the short one,
    // so this sum covers both.
    EXPECT_NEAR(results.T3, th2 - (Reduction(th2, tsc1, 12, 10) + Reduction(th2, tsc1, 8, 10)),
                1e-12);
    EXPECT_NEAR(results.T4, th2 - (Reduction(th2, tsc2, 12, 10) + Reduction(th2, tsc2, 8, 10)),
                1e-12);
}

TEST(CalcMeanInternalTemperatures, OutsideSummerTheSecondFactorIsTheCallers) {
    MeanInternalTemperatureRun run = ARun(1, 990);
    run.RegionalClimate = true;
    MeanInternalTemperatureResults results;
    // Outside summer these two are input: T2 and T4 are worked out from this Eta2, and both values
    // must come back unchanged.
    results.Eta2 = 0.42;
    results.GainLossRatio2 = 7;
    MeanInternalTemperatureMonth v = kJulyValues;
    // With tc = 6 even the 7 hours off fall in the long branch.
    v.tc = 6;
    CalcMeanInternalTemperatures(run, 5, v, results);
    const double th2 = 21 - 0.5 * 2.5;
    EXPECT_DOUBLE_EQ(results.Eta2, 0.42);
    EXPECT_DOUBLE_EQ(results.GainLossRatio2, 7);
    // The run's regional switch reaches the first factor: May in region 9 is 10.7.
    const double g1 = 600 / (150 * (th2 - 10.7));
    EXPECT_NEAR(results.GainLossRatio1, g1, 1e-12);
    const double tsc2 = 0.75 * (16 + 0.42 * 900 / 150) + 0.25 * (th2 - 2);
    EXPECT_NEAR(results.T2, th2 - Reduction(th2, tsc2, 7, 6), 1e-12);
    EXPECT_NEAR(results.T4, th2 - (Reduction(th2, tsc2, 12, 6) + Reduction(th2, tsc2, 8, 6)),
                1e-12);
}

TEST(CalcMeanInternalTemperatures, NoHeatLossCoefficientDividesSafely) {
    MeanInternalTemperatureMonth v = kJulyValues;
    // H divides both the gain/loss ratio and the gains term of the temperature. T1 and T4 between
    // them use both factors and both pairs of hours off.
    v.H = 0;
    MeanInternalTemperatureResults results;
    CalcMeanInternalTemperatures(ARun(1, 992), 7, v, results);
    EXPECT_TRUE(std::isfinite(results.T1));
    EXPECT_TRUE(std::isfinite(results.T4));
}

} // namespace
