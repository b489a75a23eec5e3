// The renewable totals and the solar and wind payback of a SAP 2009/2012 dwelling.

#include "sap2012/worksheet/SolarAndWindPayback.h"

#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/tables/SapNumericTables.h"

#include <algorithm>
#include <cmath>

namespace {

// An assessment period of 0 years is read as this.
constexpr double kDefaultAssessmentYears = 25;
// CO2 factors (kg/kWh) of the electricity used in the dwelling and of the exported electricity
// when none is entered.
constexpr double kDefaultSavedElectricityCO2 = 0.529;
constexpr double kDefaultSoldBackElectricityCO2 = 0.517;
// The years over which the panel degradation is entered.
constexpr double kDegradationYears = 30;

// Monthly factors of a photovoltaic array by pitch, January to December (SAP 2009).
constexpr std::array<double, 12> kHorizontalFactors{0.24, 0.50, 0.86, 1.37, 1.74, 1.84,
                                                    1.78, 1.50, 1.06, 0.63, 0.31, 0.19};
// The twelve factors add up to about 12, so they average about 1: they move output from winter to
// summer and leave the year's total nearly unchanged.
constexpr std::array<double, 12> k30DegreeFactors{0.35, 0.63, 0.92, 1.30, 1.58, 1.68,
                                                  1.62, 1.39, 1.08, 0.74, 0.43, 0.29};
constexpr std::array<double, 12> k45DegreeFactors{0.39, 0.69, 0.95, 1.27, 1.52, 1.61,
                                                  1.55, 1.34, 1.08, 0.79, 0.48, 0.33};
constexpr std::array<double, 12> k60DegreeFactors{0.44, 0.74, 0.97, 1.24, 1.45, 1.54,
                                                  1.48, 1.30, 1.09, 0.84, 0.53, 0.37};
constexpr std::array<double, 12> kVerticalFactors{0.58, 0.92, 1.05, 1.15, 1.25, 1.33,
                                                  1.28, 1.15, 1.10, 0.99, 0.69, 0.50};

// Annual output of photovoltaic array 1, 2 or 3, kWh.
double ArrayOutput(const TSAP_V99_Dwelling& d, int Array) {
    // One loss percentage, real value 19, serves all three arrays. Array 1 takes its other inputs
    // from fields of the dwelling, arrays 2 and 3 from the numbered real values.
    const double losses = d.getAR(RealValue::PVSystemLossPercent);
    switch (Array) {
    case 1:
        return TSAP_V99_Dwelling::getEnergyProducedOrSavedByDwelling(
            d.PhotovoltaicsPeakkW, d.HBoxes5ForPV, d.HBoxes6ForPV, losses);
    case 2:
        return TSAP_V99_Dwelling::getEnergyProducedOrSavedByDwelling(
            d.getAR(RealValue::PV2PeakPower), d.getAR(RealValue::PV2AnnualSolarRadiation),
            d.getAR(RealValue::PV2OvershadingFactor), losses);
    // Any number other than 1 or 2 is read as array 3.
    default:
        return TSAP_V99_Dwelling::getEnergyProducedOrSavedByDwelling(
            d.getAR(RealValue::PV3PeakPower), d.getAR(RealValue::PV3AnnualSolarRadiation),
            d.getAR(RealValue::PV3OvershadingFactor), losses);
    }
}

// A value of the store, replaced there by Default when it is 0.
double RealOrStoredDefault(TSAP_V99_Dwelling& d, int Number, double Default) {
    // The default is written into the dwelling and not just returned, so later readers and later
    // runs see it as if it had been entered. An entered 0 therefore cannot be kept.
    if (d.getAR(Number) == 0)
        d.SetAR(Number, Default);
    return d.getAR(Number);
}

// The photovoltaic generation of each month of the first year, kWh.
MonthlyBox FirstYearPVGeneration(const TSAP_V99_Dwelling& d) {
    const bool byPitch = d.getSAPVersion() < SAPVersions::SAP2012;
    const std::array<double, 12> pitchFactors = PVMonthlyPitchFactors(d.PVPitch);
    MonthlyBox months{};
    for (int m = 0; m < 12; ++m) {
        double output = 0;
        // Only array 1 is weighted by pitch, and only before SAP 2012; otherwise its year is
        // spread by the days of the month alone. An undefined pitch leaves the array out.
        if (d.PVPitch != SolarPannelPitchs::id_UndefinedSolarPannelPitch)
            output += ArrayOutput(d, 1) * (byPitch ? pitchFactors[m] : 1.0);
        if (d.getAI(IntValue::PV2Pitch) >= 1)
            output += ArrayOutput(d, 2);
        if (d.getAI(IntValue::PV3Pitch) >= 1)
            output += ArrayOutput(d, 3);
        // An array of 3650 kWh a year gives 3650 * 31 / 365 = 310 kWh in January; with the
        // horizontal factor 0.24 of SAP 2009 that becomes 74.4 kWh.
        months[m] = output * DaysInMonthV99[m] / 365;
    }
    return months;
}

// Entry 0 is the starting point before the first month, so the sum begins at 1. A series shorter
// than a year gives the sum of the months it has.
double SumOfMonths1To12(const std::vector<double>& Series) {
    double sum = 0;
    for (std::size_t i = 1; i <= 12 && i < Series.size(); ++i)
        sum += Series[i];
    return sum;
}

} // namespace

std::array<double, 12> PVMonthlyPitchFactors(SolarPannelPitchs Pitch) {
    switch (Pitch) {
    case SolarPannelPitchs::id_HorizontalSolarPannelPitch:
        return kHorizontalFactors;
    case SolarPannelPitchs::id_30SolarPannelPitch:
        return k30DegreeFactors;
    case SolarPannelPitchs::id_45SolarPannelPitch:
        return k45DegreeFactors;
    case SolarPannelPitchs::id_60SolarPannelPitch:
        return k60DegreeFactors;
    case SolarPannelPitchs::id_90SolarPannelPitch:
        return kVerticalFactors;
    default:
        return {};
    }
}

double PaybackDegradationPercentPerYear(double DegradationOver30Years) {
    // The entry is the share of output lost over 30 years (default 20 %), as the dialog labels
    // it and the generation chart applies it; the yearly loss is its thirtieth.
    return DegradationOver30Years / kDegradationYears;
}

void SetRenewableTotals(TSAP_V99_Dwelling& d) {
    // The arrays are added here whatever their pitch, while the monthly generation takes in only
    // those with a pitch set.
    d.TotalSystemOutputPV = ArrayOutput(d, 1) + ArrayOutput(d, 2) + ArrayOutput(d, 3);
    d.TotalSystemOutputWind = d.EWind;
    d.TotalSystemOutput = d.TotalSystemOutputPV + d.TotalSystemOutputWind;
}

void CalcSolarAndWindPayback(TSAP_V99_Dwelling& d) {
    d.EnergyGeneratedForMonth = FirstYearPVGeneration(d);
    // A working copy: degradation shrinks it year by year, while EnergyGeneratedForMonth keeps the
    // first year's figures.
    MonthlyBox pv = d.EnergyGeneratedForMonth;
    // Wind output is spread evenly, without regard to the days in a month, and is not degraded
    // later.
    const double wind = d.TotalSystemOutputWind / 12;

    const double years =
        RealOrStoredDefault(d, RealValue::PaybackAssessmentYears, kDefaultAssessmentYears);
    // A negative period has no months, like one below a month.
    d.AssesmentPeriodMonths = std::max(0, static_cast<int>(std::nearbyint(years * 12)));
    // One entry more than the months, as entry 0 holds the state before month 1: 25 years give 300
    // months and 301 entries.
    const std::size_t entries = static_cast<std::size_t>(d.AssesmentPeriodMonths) + 1;
    for (std::vector<double>* series :
         {&d.FeedinIncome, &d.ExportIncome, &d.CostOfElectricitySaved, &d.TotalBenefit,
          &d.RunninSumDebt, &d.CO2Saved, &d.CO2SoldBack, &d.TotalCO2ForMonth})
        series->assign(entries, 0.0);

    const double degradation =
        PaybackDegradationPercentPerYear(d.getAR(RealValue::PaybackPanelDegradation30Years));
    // -1 means not paid back, and stays if the balance never drops below 0 within the period.
    d.PaybackPeriod = -1;
    double feedIn = d.getAR(RealValue::PaybackFeedInTariff);
    double exportTariff = d.getAR(RealValue::PaybackExportTariff);
    double electricity = d.getAR(RealValue::PaybackElectricityPrice);
    // Must follow the assign above, which sets every entry to 0. Each month's balance is built on
    // the one before, starting from this cost.
    d.RunninSumDebt[0] = d.getAR(RealValue::PaybackInstalledCost);
    const double usedCO2 =
        RealOrStoredDefault(d, RealValue::PaybackSavedElectricityCO2, kDefaultSavedElectricityCO2);
    const double soldCO2 = RealOrStoredDefault(d, RealValue::PaybackSoldBackElectricityCO2,
                                               kDefaultSoldBackElectricityCO2);
    // Reset because the loop adds to it. It covers the whole assessment period, which is 25 years
    // only when that is the period used.
    d.SavedCO2Over25Years = 0;

    const double used = d.getAR(RealValue::PaybackPercentUsedInDwelling) / 100;
    const double exported = d.getAR(RealValue::PaybackPercentExported) / 100;
    const double interest = d.getAR(RealValue::PaybackLoanInterest) / 100;
    const bool monthlyInterest = d.getAI(IntValue::PaybackInterestMonthly) == 1;
    const double retailRise = 1 + d.getAR(RealValue::PaybackRPI) / 100;
    const double energyRise = 1 + d.getAR(RealValue::PaybackEnergyInflation) / 100;

    int k = 1; // month of the year
    for (std::size_t i = 1; i < entries; ++i) {
        // k runs from 1 to 12 and picks the calendar month, so month 1 of the payback is a
        // January.
        const double g = pv[k - 1] + wind;
        d.CO2Saved[i] = usedCO2 * used * g;
        d.CO2SoldBack[i] = soldCO2 * exported * g;
        d.TotalCO2ForMonth[i] = d.CO2Saved[i] + d.CO2SoldBack[i];
        d.SavedCO2Over25Years += d.TotalCO2ForMonth[i];

        // The feed-in tariff is paid on all generation.
        d.FeedinIncome[i] = g * feedIn / 100;
        d.ExportIncome[i] = exported * g * exportTariff / 100;
        d.CostOfElectricitySaved[i] = used * g * electricity / 100;
        d.TotalBenefit[i] = d.FeedinIncome[i] + d.ExportIncome[i] + d.CostOfElectricitySaved[i];

        double& balance = d.RunninSumDebt[i];
        // balance refers to the series entry itself, so interest added below is stored and carried
        // into the next month.
        balance = d.RunninSumDebt[i - 1] - d.TotalBenefit[i];
        // Interest is charged only while money is still owed. At 12 % a balance of 1000 becomes
        // 1010 for the month; charged yearly, it becomes 1120 after the twelfth month.
        if (balance > 0 && monthlyInterest)
            balance *= 1 + interest / 12;
        // The first month strictly below 0 is kept; a balance of exactly 0 does not count yet.
        if (balance < 0 && d.PaybackPeriod == -1)
            d.PaybackPeriod = static_cast<int>(i);

        if (k == 12) {
            if (balance > 0 && !monthlyInterest)
                balance *= 1 + interest;
            // Prices rise after the twelfth month, so the first year uses the entered ones. The
            // feed-in tariff follows the RPI, the other two the energy inflation.
            feedIn *= retailRise;
            exportTariff *= energyRise;
            electricity *= energyRise;
            // The loss is taken from the already reduced output, so it compounds: 20 % over 30
            // years is 0.667 % a year, and 100 kWh becomes 99.33, then 98.67.
            for (double& month : pv)
                month -= month * degradation / 100;
            k = 1;
        } else {
            ++k;
        }
    }

    d.Year1FeedinTarrif = SumOfMonths1To12(d.FeedinIncome);
    d.Year1CostOfEnergySaved = SumOfMonths1To12(d.CostOfElectricitySaved);
    d.Year1ExportIncome = SumOfMonths1To12(d.ExportIncome);
    d.Year1TotalBenefit = SumOfMonths1To12(d.TotalBenefit);
}
