/*
 * Turns a month's gains and losses into the usable share of the gains, and that share into the
 * temperatures of the rest of the dwelling. CalcMeanInternalTemperatures settles Th2 first,
 * because both utilisation factors are taken at it, then passes through UtilisationFactorV99 and
 * the gain/loss ratio to the four reduced temperatures. Results is also an input: a value that the
 * month does not recompute stays as the caller left it and still enters the later steps.
 */
#include "sapmodel/formulas/UtilisationFormulas.h"

#include "core/Common.h"
#include "sapmodel/formulas/ClimateFormulas.h"
#include "sapmodel/lookups/SapClimateLookups.h"
#include "sapmodel/lookups/SapHeatingPeriods.h"
#include "sapmodel/products/PcdbTableRecords.h"
#include "sapmodel/tables/SapTableLookup.h"
#include "sapmodel/tables/SapVersionSet.h"

#include <cmath>

namespace {

// The SAP 2012 gain/loss ratio of the month: a loss of exactly 0 is taken as 1,000,000, and the
// ratio is rounded to 8 decimals.
double GainLossRatioSap2012(const UtilisationFactorInputs& In) {
    double te = TableEntry(AverageExternalTemperaturesSap2012, In.Month - 1);
    if (UsesPostcodeClimate(In.Kind))
        te = In.PostcodeRegion ? TableEntry(In.PostcodeRegion->ExternalTemperaturers, In.Month - 1)
                               : 0;
    double loss = In.H * (In.Ti - te);
    if (loss == 0)
        loss = 1000000;
    return RoundAwayToDecimals(In.G / loss, 8);
}

double MonthGainLossRatio(const UtilisationFactorInputs& In) {
    // The order of these tests picks the temperature source: given figures override the regional
    // switch, which overrides the SAP version.
    if (In.UseGiven)
        return Over(In.GivenGains, In.H * (In.Ti - In.GivenExternalTemperature));
    if (In.RegionalClimate)
        return Over(In.G, In.H * (In.Ti - RegionalExternalTemperature(In.Month, In.ClimateRegion)));
    if (IsSap2012(In.SapVersion))
        return GainLossRatioSap2012(In);
    return Over(In.G,
                (In.Ti - TableEntry(AverageExternalTemperaturesSap2009, In.Month - 1)) * In.H);
}

} // namespace

double UtilisationFactor(double GLR) {
    return 1 - std::exp(-Over(18, GLR));
}

double UtilisationFactorV99(const UtilisationFactorInputs& Inputs, double& GainLossRatioOut) {
    const double g = MonthGainLossRatio(Inputs);
    GainLossRatioOut = g;
    const double a = Inputs.a;
    // The negated test also sends a ratio that is not a number to 1, and keeps negative bases out
    // of the powers below.
    if (!(g > 0))
        return 1;
    if (g == 1)
        return Over(a, a + 1);
    // With a = 2 and g = 0.5 the factor is (1 - 0.25) / (1 - 0.125), about 0.857.
    const double divisor = 1 - std::pow(g, a + 1);
    const double factor = Over(1 - std::pow(g, a), divisor);
    // A ratio within about 1e-5 of 1 makes a divisor that the safe division takes as 0; the
    // factor there is a / (a + 1), as at 1, not 0.
    if (factor == 0 && std::fabs(divisor) < 0.0001)
        return Over(a, a + 1);
    return factor;
}

void CalcMeanInternalTemperatures(const MeanInternalTemperatureRun& Run, int Month,
                                  const MeanInternalTemperatureMonth& Values,
                                  MeanInternalTemperatureResults& Results) {
    const double hlp = Run.HLP;
    // For HLP 2, control type 1 gives 21 - 1 = 20; types 2 and 3 give 21 - 2 + 4 / 12, about
    // 19.33, in SAP 2012 and 19.34 with 0.085.
    const double k = IsSap2012(Run.SapVersion) ? 1.0 / 12 : 0.085;
    if (Run.ControlType == 1)
        Results.Th2 = 21 - 0.5 * hlp;
    else if (Run.ControlType == 2 || Run.ControlType == 3)
        Results.Th2 = 21 - hlp + k * hlp * hlp;
    const double th2 = Results.Th2;

    const int region = LocationToClimateRegion(Run.Location);
    UtilisationFactorInputs u;
    u.Month = Month;
    u.ClimateRegion = region;
    u.RegionalClimate = Run.RegionalClimate;
    u.PostcodeRegion = Run.PostcodeRegion;
    u.Kind = Run.Kind;
    u.SapVersion = Run.SapVersion;
    u.a = Values.a;
    u.G = Values.G;
    u.H = Values.H;
    u.Ti = th2;
    Results.Eta1 = UtilisationFactorV99(u, Results.GainLossRatio1);
    if (IsCoolingMonth(Month)) {
        // The second form reuses a, H and Ti from the first. UseGiven must be set after the Eta1
        // call, which would otherwise take the given figures too.
        u.UseGiven = true;
        u.GivenGains = Values.G2;
        u.GivenExternalTemperature = RegionalExternalTemperature(Month, region);
        Results.Eta2 = UtilisationFactorV99(u, Results.GainLossRatio2);
    }

    // Responsiveness weighs two limits: at 1, Tsc is the external temperature plus useful gains
    // over H; at 0 it is Th2 - 2.
    const double r = Run.Responsiveness;
    const double tsc1 =
        r * (Values.Te + Over(Results.Eta1 * Values.G, Values.H)) + (1 - r) * (th2 - 2);
    // Outside the cooling months Eta2 here is whatever Results held on entry, so T2 and T4 depend
    // on it.
    const double tsc2 =
        r * (Values.Te2 + Over(Results.Eta2 * Values.G2, Values.H)) + (1 - r) * (th2 - 2);
    const TimeConstant tc(Values.tc);
    const auto reduction = [&](double tsc, double toff) {
        return TemperatureReduction(th2, tsc, HoursOff(toff), tc);
    };
    const auto& t = Run.HoursOff;
    Results.T1 = th2 - (reduction(tsc1, t[0]) + reduction(tsc1, t[1]));
    Results.T2 = th2 - (reduction(tsc2, t[0]) + reduction(tsc2, t[1]));
    Results.T3 = th2 - (reduction(tsc1, t[2]) + reduction(tsc1, t[3]));
    Results.T4 = th2 - (reduction(tsc2, t[2]) + reduction(tsc2, t[3]));
}
