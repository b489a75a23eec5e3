// Appendix N of a SAP 2009/2012 worksheet run: the plant size ratio of a database heat pump or
// micro-CHP unit, its efficiencies, electricity and secondary fraction at that ratio, and the
// extended heating days spread over the months.

#include "sap2012/worksheet/Sap2012Worksheet.h"

#include "core/Common.h"
#include "sap2012/Sap2012Logging.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sap2012/worksheet/WorksheetBoxSlots.h"
#include "sapmodel/formulas/HeatPumpFormulas.h"
#include "sapmodel/lookups/SapTextLookups.h"
#include "sapmodel/tables/SapNumericTables.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

namespace {

// The design heat loss (W) per W/K of heat transfer coefficient.
constexpr double kDesignTemperatureDifference = 24.2;
// Below this plant size ratio the heat pump is too small.
constexpr double kSmallestPlantSizeRatio = 0.2;
// The heat pump's efficiency far beyond its tested ratios: 100 % at four times the largest.
constexpr double kFarRatioFactor = 4;
constexpr double kFarRatioEfficiency = 100;
// The in-use factor of a database heat pump's space heating efficiency.
constexpr double kInUseFactor = 0.95;
// The factors of the water heating efficiency: a vessel that meets the tested one, or not.
constexpr double kTestedVesselFactor = 0.95;
constexpr double kOtherVesselFactor = 0.6;
constexpr int kIntegralVessel = 1;
constexpr int kSeparateSpecifiedVessel = 2;
// Rows of the variable-heating day table that micro-CHP reads: its first 18.
constexpr std::size_t kMicroCHPDayTableRows = 18;
// Months of the month order that micro-CHP heating days are spread over.
constexpr std::size_t kMicroCHPMonths = 8;

// The heating-duration codes of a record's heating duration text.
enum DurationCode {
    kUnknownDuration = -1,
    k24Hours = 2,
    k16Hours = 3,
    k11Hours = 4,
    kVariable = 5
};

int DurationCodeOf(const QString& HeatingDuration) {
    if (HeatingDuration == QLatin1String("24"))
        return k24Hours;
    if (HeatingDuration == QLatin1String("16"))
        return k16Hours;
    if (HeatingDuration == QLatin1String("11"))
        return k11Hours;
    if (HeatingDuration == QLatin1String("V"))
        return kVariable;
    return kUnknownDuration;
}

// Days a year of 24 instead of 16 hours, of 24 instead of 9 and of 16 instead of 9.
struct ExtendedDays {
    double Of24Instead16 = 0;
    double Of24Instead9 = 0;
    double Of16Instead9 = 0;
};

// The plant-size rows used: 1-based, the upper found as the first row above the ratio.
struct PlantSizeRows {
    int Bottom = 1;
    int Top = 1;
    // No row lies above the ratio.
    bool BeyondTable = true;
};

// The rows of Ratios (1-based; entry 0 unused) around r: the scan stops at the first row above r
// once the upper row is no longer the first.
PlantSizeRows RowsAround(const std::vector<double>& Ratios, double r) {
    PlantSizeRows rows;
    for (std::size_t n = 1; n < Ratios.size() && rows.Top == 1; ++n)
        if (Ratios[n] > r) {
            rows.Top = static_cast<int>(n);
            rows.BeyondTable = false;
        }
    rows.Bottom = std::max(1, rows.Top - 1);
    return rows;
}

// The annual extended days by the variable-heating day table at r: below 0.2 the first row,
// above Highest the last, otherwise the rows around r among the first Rows rows.
ExtendedDays VariableHeatingDays(double r, std::size_t Rows, double Highest) {
    const auto& table = RatioDistributionTable;
    std::size_t low = 0;
    std::size_t high = 0;
    if (r < kSmallestPlantSizeRatio) {
        low = high = 0;
    } else if (r > Highest) {
        low = high = table.size() - 1;
    } else {
        // The largest row strictly below r and the row after it; r on the first row takes it
        // alone.
        bool found = false;
        for (std::size_t i = Rows - 1; i-- > 0;)
            if (table[i][0] < r) {
                low = i;
                high = i + 1;
                found = true;
                break;
            }
        if (!found)
            low = high = 0;
    }
    const auto days = [&](std::size_t column) {
        return RoundToPlaces(0, InterpolateLinear(table[low][column], table[high][column],
                                                  table[low][0], table[high][0], r));
    };
    // The table's columns are 16 instead of 9 hours, 24 instead of 9 and 24 instead of 16.
    return {days(3), days(2), days(1)};
}

ExtendedDays ExtendedDaysOf(int Duration, double r, std::size_t Rows, double Highest) {
    switch (Duration) {
    case k24Hours:
        return {104, 261, 0};
    case k16Hours:
        return {0, 0, 261};
    case kVariable:
        return VariableHeatingDays(r, Rows, Highest);
    default:
        return {};
    }
}

// Spreads the annual days over the first Months months of the month order: weekend days first
// take 24 instead of 16 hours, weekdays 24 instead of 9 and what is left of them 16 instead of 9.
void SpreadExtendedDays(ExtendedDays Days, std::size_t Months, Sap2012MonthlyBoxes& Out) {
    double R1 = Days.Of24Instead16;
    double R2 = Days.Of24Instead9;
    double R3 = Days.Of16Instead9;
    for (std::size_t p = 0; p < Months; ++p) {
        const auto month = static_cast<std::size_t>(MonthOrderV99[p] - 1);
        const double weekend = MonthlyIntegerPairsV99[p][0];
        double weekdays = MonthlyIntegerPairsV99[p][1];
        if (R1 < weekend) {
            Out.MicroCHP24InsteadOf16[month] = R1;
            R1 = 0;
        } else {
            Out.MicroCHP24InsteadOf16[month] = weekend;
            R1 -= weekend;
        }
        if (R2 < weekdays) {
            Out.MicroCHP24InsteadOf9[month] = R2;
            weekdays -= R2;
            R2 = 0;
        } else {
            Out.MicroCHP24InsteadOf9[month] = weekdays;
            R2 -= weekdays;
            weekdays = 0;
        }
        if (weekdays > 0) {
            if (R3 < weekdays) {
                Out.MicroCHP16InsteadOf9[month] = R3;
                R3 = 0;
            } else {
                Out.MicroCHP16InsteadOf9[month] = weekdays;
                R3 -= weekdays;
            }
        }
    }
}

// The plant size ratio of a heat output (kW) to a design heat loss (W), unrounded: above 1 for a
// unit larger than the dwelling needs (Appendix N). Its 4 decimals are for display only: the
// interpolated efficiencies take the ratio as it is.
double PlantSizeRatio(double DesignHeatLoss, double Output) {
    return Over(Output, DesignHeatLoss / 1000);
}

} // namespace

// Stage 16.
void Sap2012Worksheet::HeatPumpsAndMicroCHP() {
    if (d.isHeatPumpFromDatabase() && d.HeatPump2009)
        DatabaseHeatPump();
    else if (d.isMicroCHP() && d.Boiler)
        DatabaseMicroCHP();
}

void Sap2012Worksheet::DatabaseHeatPump() {
    const THeatPump2009& hp = *d.HeatPump2009;
    d.MicroCHPDesignHeatLoss = kDesignTemperatureDifference * d.Box[39];
    const double r = PlantSizeRatio(d.MicroCHPDesignHeatLoss, hp.MaximumOutput);
    d.MicroCHPPlantSizeRatio = r;

    const std::vector<double> firstColumn = hp.HeatPumpPlantSizeRations.size() > 1
                                                ? hp.HeatPumpPlantSizeRations[1]
                                                : std::vector<double>{};
    d.HeatPumpPlantSizeRatioTooLarge = firstColumn.size() > 1 && r > firstColumn.back();
    d.HeatPumpPlantSizeRatioTooSmall = r < kSmallestPlantSizeRatio;
    const int duration = DurationCodeOf(hp.HeatingDuration);

    const PlantSizeRows rows = RowsAround(firstColumn, r);
    d.MicroCHPBottomGroupToUse = rows.Bottom;
    d.MicroCHPTopGroupToUse = rows.Top;
    const bool beyondTable = rows.BeyondTable && firstColumn.size() > 1;
    const double largestRatio = beyondTable ? firstColumn.back() : 0;
    const double largestRatioEfficiency =
        beyondTable && hp.HeatPumpSpaceHeatingEffs.size() > 1 &&
                hp.HeatPumpSpaceHeatingEffs[1].size() == firstColumn.size()
            ? hp.HeatPumpSpaceHeatingEffs[1].back()
            : 0;

    const auto valuesFor = [&](int AirFlowColumn) {
        return HeatPumpValuesAtPSR(hp, rows.Bottom, rows.Top, AirFlowColumn, r,
                                   d.HotWaterUseBeforeWaterUseTarget, duration);
    };
    const auto take = [&](const HeatPumpValues& v) {
        d.MicroCHPHeatingSeasonThermEff = v.SpaceHeatingEfficiency;
        d.MicroCHPHeatingSeasonElecConsumed = v.NetSpecificElectricitySpaceHeating;
        d.MicroCHPSecondFraction = v.TableValue;
        d.HeatPumpRunningHoursToUse = v.RunningHours;
        d.MicroCHPSummerSeasonElecConsumed = v.NetSpecificElectricityWaterHeating;
        d.MicroCHPSummerSeasonThermEff = v.WaterHeatingEfficiency;
    };
    const bool sap2012 = version() >= SAPVersions::SAP2012;

    if (hp.NumberOfAirFlowRates < 2) {
        take(valuesFor(1));
        if (sap2012 && beyondTable) {
            d.MicroCHPHeatingSeasonThermEff =
                Over(1, InterpolateLinear(Over(1, largestRatioEfficiency), 1 / kFarRatioEfficiency,
                                          largestRatio, kFarRatioFactor * largestRatio, r));
            d.HeatPumpPlantSizeRatioTooLarge = false;
        }
    } else {
        // An exhaust-air heat pump is read at the air flow through the dwelling (litres/s).
        const double airChanges = d.DwellingVolume * d.Box[BoxSlot::Box23a];
        const double flow = airChanges / 3.6;
        d.ExhaustAirFlowFactor =
            hp.Air_flow_rate_1 >= flow ? Over(hp.Air_flow_rate_1 * 3.6, airChanges) : 1;
        const bool hasThirdRate = hp.Air_flow_rate_3 != -1;
        int column1 = 1, column2 = 2;
        double x1 = hp.Air_flow_rate_1, x2 = hp.Air_flow_rate_2, x = flow;
        if (flow <= hp.Air_flow_rate_1) {
            column2 = 1;
            x1 = x2 = x = hp.Air_flow_rate_1;
        } else if (hasThirdRate && flow >= hp.Air_flow_rate_3) {
            column1 = column2 = 3;
            x1 = x2 = x = hp.Air_flow_rate_3;
        } else if (hasThirdRate && flow >= hp.Air_flow_rate_2) {
            column1 = 2;
            column2 = 3;
            x1 = hp.Air_flow_rate_2;
            x2 = hp.Air_flow_rate_3;
        }
        const HeatPumpValues first = valuesFor(column1);
        const HeatPumpValues second = valuesFor(column2);
        take(second);
        d.HeatPumpRunningHoursToUse =
            InterpolateLinear(first.RunningHours, second.RunningHours, x1, x2, x);
        // SAP 2009 worksheets take the running hours of (230a) in whole hours.
        if (!sap2012)
            d.HeatPumpRunningHoursToUse = RoundToPlaces(0, d.HeatPumpRunningHoursToUse);
        d.MicroCHPHeatingSeasonThermEff =
            Over(1, InterpolateLinear(Over(1, first.SpaceHeatingEfficiency),
                                      Over(1, second.SpaceHeatingEfficiency), x1, x2, x));
    }
    d.MicroCHPHeatingSeasonThermEff *= kInUseFactor;

    const bool vesselMeetsTest =
        hp.HWVessel == kSeparateSpecifiedVessel &&
        d.TankVolumeRealToUseInCalculation >= hp.VesselVolume &&
        d.ManuDeclaredHotWaterTankLossFactorToUseInCalculation <= hp.VesselHeatLoss &&
        d.getAR(RealValue::StoreHeatExchangerArea) >= hp.VesselHeatExchangerArea;
    const double waterFactor = hp.HWVessel == kIntegralVessel || vesselMeetsTest
                                   ? kTestedVesselFactor
                                   : kOtherVesselFactor;
    d.MicroCHPSummerSeasonThermEff *= waterFactor;

    const double lastDayTableRatio = RatioDistributionTable[RatioDistributionTable.size() - 2][0];
    SpreadExtendedDays(
        ExtendedDaysOf(duration, r, RatioDistributionTable.size(), lastDayTableRatio), 12,
        d.Monthly);
}

void Sap2012Worksheet::DatabaseMicroCHP() {
    const TBoiler2009& unit = *d.Boiler;
    d.MicroCHPDesignHeatLoss = kDesignTemperatureDifference * d.Box[39];
    const double r = PlantSizeRatio(d.MicroCHPDesignHeatLoss, unit.CogenPackagePowerTop);
    d.MicroCHPPlantSizeRatio = r;
    d.MicroCHPBottomGroupToUse = 1;
    d.MicroCHPTopGroupToUse = 1;

    const auto& ratios = unit.CogenPlantSizeRations;
    const auto& efficiencies = unit.CogenSpaceHeatingEffs;
    const auto& electricity = unit.CogenNetSpecificEllecConsumedSpaceHeating;
    const std::size_t rowCount = std::min({ratios.size(), efficiencies.size(), electricity.size()});
    d.Bot_CogenPlantSizeRatio = d.Top_CogenPlantSizeRatio = 0;
    d.Bot_CogenSpaceHeatingEffs = d.Top_CogenSpaceHeatingEffs = 0;
    d.Bot_CogenNetSpecificEllecConsumedSpaceHeating = 0;
    d.Top_CogenNetSpecificEllecConsumedSpaceHeating = 0;
    if (unit.NumberOfPlantSizes >= 1 && rowCount > 1) {
        const std::vector<double> scanned(ratios.begin(),
                                          ratios.begin() + static_cast<std::ptrdiff_t>(rowCount));
        const PlantSizeRows rows = RowsAround(scanned, r);
        d.MicroCHPBottomGroupToUse = rows.Bottom;
        d.MicroCHPTopGroupToUse = rows.Top;
        const auto bottom = static_cast<std::size_t>(rows.Bottom);
        const auto top = static_cast<std::size_t>(rows.Top);
        d.Bot_CogenPlantSizeRatio = ratios[bottom];
        d.Top_CogenPlantSizeRatio = ratios[top];
        d.Bot_CogenSpaceHeatingEffs = Over(1, efficiencies[bottom]);
        d.Top_CogenSpaceHeatingEffs = Over(1, efficiencies[top]);
        d.Bot_CogenNetSpecificEllecConsumedSpaceHeating = electricity[bottom];
        d.Top_CogenNetSpecificEllecConsumedSpaceHeating = electricity[top];
    }

    const int duration = DurationCodeOf(unit.HeatingDuration);
    // A duration of none of the four codes has no column of secondary fractions (and no
    // extended days): it takes no secondary heating.
    if (duration == kUnknownDuration)
        qCInfo(lcSap2012) << "micro-CHP heating duration" << unit.HeatingDuration.toString()
                          << "is not 24, 16, 11 or V: secondary fraction 0";
    d.MicroCHPSecondFraction = PlantSizeRatioTableValue(r, duration);

    const double Vd = d.HotWaterUseBeforeWaterUseTarget;
    d.MicroCHPSummerSeasonThermEff =
        ScheduleValueForVessel(unit.WaterHeatingEffSch2, unit.WaterHeatingEffSch3, Vd);
    d.MicroCHPSummerSeasonElecConsumed = ScheduleValueForVessel(
        unit.NetSpecificEllecConsumedSch2, unit.NetSpecificEllecConsumedSch3, Vd);

    d.MicroCHPHeatingSeasonElecConsumed =
        InterpolateLinear(d.Bot_CogenNetSpecificEllecConsumedSpaceHeating,
                          d.Top_CogenNetSpecificEllecConsumedSpaceHeating,
                          d.Bot_CogenPlantSizeRatio, d.Top_CogenPlantSizeRatio, r);
    d.MicroCHPHeatingSeasonThermEff =
        Over(1, InterpolateLinear(d.Bot_CogenSpaceHeatingEffs, d.Top_CogenSpaceHeatingEffs,
                                  d.Bot_CogenPlantSizeRatio, d.Top_CogenPlantSizeRatio, r));

    const double lastMicroCHPRatio = RatioDistributionTable[kMicroCHPDayTableRows - 1][0];
    SpreadExtendedDays(ExtendedDaysOf(duration, r, kMicroCHPDayTableRows, lastMicroCHPRatio),
                       kMicroCHPMonths, d.Monthly);
}
