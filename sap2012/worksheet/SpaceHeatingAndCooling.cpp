// Space heating and cooling requirement of a SAP 2009/2012 worksheet run: the range-cooker
// factor, the monthly heating requirement (94) to (98) with the fraction of each month in the
// heating season, the annual (98) and (99), the summer months' heating requirement kept for the
// cooling check, the cooling requirement (100) to (108) and the fabric energy efficiency (109).

#include "sap2012/worksheet/Sap2012Worksheet.h"

#include "core/Common.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/IntegerConversions.h"
#include "sapmodel/formulas/ClimateFormulas.h"
#include "sapmodel/formulas/UtilisationFormulas.h"
#include "sapmodel/lookups/SapClimateLookups.h"
#include "sapmodel/lookups/SapHeatingPeriods.h"
#include "sapmodel/products/PcdbTableKeys.h"
#include "sapmodel/products/PcdbTableRecords.h"
#include "sapmodel/tables/SapNumericTables.h"

#include <algorithm>
#include <cmath>

namespace {

using Kind = V98SAPTypes;

// The sub-group codes of range-cooker boilers.
constexpr int kRangeCookerSubGroup = 9;
constexpr int kRangeCookerSubGroupB = 10;
// The product database's tables of range cooker boilers.
bool IsRangeCookerTable(const QString& Table) {
    return Table == PcdbTable::T131_231 || Table == PcdbTable::T131_232 ||
           Table == PcdbTable::T131_233;
}
// The internal temperature of the cooling calculation, degrees C.
constexpr double kCoolingSetPoint = 24;
// Cooling is calculated for a part of the day only (intermittency factor (106)).
constexpr double kCoolingIntermittency = 0.25;

// The fraction of month m (0-11) counted as heating season from the gain/loss ratios y and their
// limit L of the month: whole when the mean ratios towards both neighbouring months stay below
// the limit, none when both are above it, else the part of the month below it.
double HeatingSeasonFraction(const MonthlyBox& y, double L, std::size_t m) {
    const std::size_t previous = (m + 11) % 12;
    const std::size_t next = (m + 1) % 12;
    const double g1 = (y[previous] + y[m]) / 2;
    const double g2 = (y[next] + y[m]) / 2;
    const double gmin = std::min(g1, g2);
    const double gmax = std::max(g1, g2);
    if (gmax < L)
        return 1;
    if (gmin > L)
        return 0;
    if (y[m] <= L)
        return 0.5 + 0.5 * Over(L - y[m], gmax - y[m]);
    return 0.5 * Over(L - gmin, y[m] - gmin);
}

// The utilisation factor for loss (101) of the gain/loss ratio r and utilisation parameter a.
double LossUtilisationFactor(double r, double a) {
    if (!(r > 0))
        return 1;
    if (r == 1)
        return a / (a + 1);
    const double divisor = 1 - std::pow(r, -(a + 1));
    // A ratio within about 1e-5 of 1 gives a divisor the safe division takes as 0; the factor
    // there is a / (a + 1), as at 1.
    if (std::fabs(divisor) < 0.0001)
        return a / (a + 1);
    return Over(1 - std::pow(r, -a), divisor);
}

} // namespace

// Stage 19.
void Sap2012Worksheet::SpaceHeatingAndCooling() {
    RangeCookerFactor();
    SpaceHeatingRequirement();
    SummerHeatingRequirement();
    if (d.DwellingHasFixedAirConditioning || IsFabricEnergyEfficiencyRun(d.V98SAPType))
        SpaceCoolingRequirement();
    d.Box[109] = d.Box[99] + d.Box[108];
}

// A range-cooker boiler rated by SEDBUK or the database gives part of its heat to the kitchen
// for cooking; the fabric energy efficiency is worked out without it.
void Sap2012Worksheet::RangeCookerFactor() {
    const int subGroup = d.MainHeatingSystemRow.SubGroupCode;
    const bool rangeCooker = subGroup == kRangeCookerSubGroup || subGroup == kRangeCookerSubGroupB;
    const bool rated = d.SourceOfBoilerEff == SourceOfBoilerEffs::id_SourceOfBoilerEffsSEDBUK ||
                       d.SourceOfBoilerEff == SourceOfBoilerEffs::id_FromDatabaseSourceOfBoilerEffs;
    if (!rangeCooker || !rated || IsFabricEnergyEfficiencyRun(d.V98SAPType))
        return;
    // A cooker of the product database gives its case loss and heat to water at full output; a
    // manufacturer's cooker the figures the assessor typed in.
    const TBoiler2009* record = d.Boiler.get();
    const bool fromDatabase =
        d.SourceOfBoilerEff == SourceOfBoilerEffs::id_FromDatabaseSourceOfBoilerEffs && record &&
        IsRangeCookerTable(record->TableStr);
    d.RangeCookerAdj =
        fromDatabase ? 1 - Over(record->CaseLossAtFullOutput, record->FullOutputPower)
                     : 1 - Over(d.RangeCookerEmissionFactor, d.RangeCookerHeatTransferToWater);
}

// Boxes (94) to (99): the months in order, as the fraction of the heating season of a month
// reads the gain/loss ratios the months before it have just written.
void Sap2012Worksheet::SpaceHeatingRequirement() {
    Sap2012MonthlyBoxes& mb = d.Monthly;
    const int sapVersion = version();
    const bool fractionalSeason =
        sapVersion >= SAPVersions::SAP2012 && isKind(Kind::SecondMainHeating_V98SAPTypes);
    const int location =
        sapVersion >= SAPVersions::SAP2012 && isKind(Kind::zFabricEnergyEfficiency_V98SAPTypes)
            ? 0
            : d.LocationInCountry;
    const bool rangeCooker = d.RangeCookerAdj > -1;
    double annual = 0;
    for (std::size_t m = 0; m < 12; ++m) {
        const int month = static_cast<int>(m) + 1;
        UtilisationFactorInputs in;
        in.Month = month;
        in.ClimateRegion = LocationToClimateRegion(location);
        in.RegionalClimate = m_flags.ForRHI;
        in.PostcodeRegion = d.ATable171PostcodeRegion2012;
        in.Kind = d.V98SAPType;
        in.SapVersion = sapVersion;
        in.a = mb.alpha[m];
        in.G = mb.Box84[m];
        in.H = mb.Box39[m];
        in.Ti = mb.Box93[m];
        mb.Box94[m] = UtilisationFactorV99(in, mb.yForMonth[m]);
        mb.Box95[m] = mb.Box94[m] * mb.Box84[m];
        mb.Box97[m] = (mb.Box93[m] - mb.Box96[m]) * mb.Box39[m];
        if (sapVersion < SAPVersions::SAP2012)
            mb.Box97a[m] = 1;
        else if (fractionalSeason)
            mb.Box97a[m] = HeatingSeasonFraction(mb.yForMonth, mb.yLimit[m], m);
        else
            mb.Box97a[m] = IsHeatingSeasonMonth(month) ? 1 : 0;
        mb.Box98[m] = 0.024 * (mb.Box97[m] - mb.Box95[m]) * DaysInMonthV99[m] * mb.Box97a[m];
        if (rangeCooker) {
            mb.Box98PreRangeCookerAdj[m] = mb.Box98[m];
            mb.Box98[m] *= d.RangeCookerAdj;
        }
        if (IsHeatingSeasonMonth(month)) {
            // A month with more useful gains than losses keeps its negative requirement but
            // takes nothing off the year's.
            if (mb.Box98[m] > 0)
                annual += mb.Box98[m];
        } else {
            mb.Box98HeatingSummerNotZeroed[m] = mb.Box98[m];
            mb.Box98PreRangeCookerAdj[m] = 0;
            mb.Box98[m] = 0;
        }
    }
    d.Box[98] = annual;
    // The sum of positive months, limited to the int range (not-a-number gives 0).
    d.SpaceHeatingDemand = UsesPostcodeClimate(d.V98SAPType) ? RoundNonNegative(annual) : 0;
    d.Box[99] = Over(d.Box[98], d.TotalFloorArea);
}

// The heating requirement of June to August with the cooling-side gains and temperatures, which
// SAP 2009 compares with the cooling requirement. Heating would run the pumps and fans, so their
// gains (70) count here, though not in the cooling gains (103).
void Sap2012Worksheet::SummerHeatingRequirement() {
    Sap2012MonthlyBoxes& mb = d.Monthly;
    const int sapVersion = version();
    const int region = LocationToClimateRegion(d.LocationInCountry);
    if (sapVersion >= SAPVersions::SAP2012 && UsesPostcodeClimate(d.V98SAPType) &&
        d.ATable171PostcodeRegion2012)
        mb.ExtTemperatures = d.ATable171PostcodeRegion2012->ExternalTemperaturers;
    for (std::size_t m = 5; m < 8; ++m) {
        const int month = static_cast<int>(m) + 1;
        const double te2009 = RegionalExternalTemperature(month, region);
        UtilisationFactorInputs in;
        in.Month = month;
        in.ClimateRegion = region;
        in.UseGiven = true;
        in.GivenGains = mb.SummerHeatingGains[m];
        in.GivenExternalTemperature = sapVersion >= SAPVersions::SAP2012
                                          ? RegionalExternalTemperatureSap2012(month, region)
                                          : te2009;
        in.RegionalClimate = m_flags.ForRHI;
        in.PostcodeRegion = d.ATable171PostcodeRegion2012;
        in.Kind = d.V98SAPType;
        in.SapVersion = sapVersion;
        in.a = mb.alpha[m];
        in.G = mb.SummerHeatingGains[m];
        in.H = mb.Box39[m];
        in.Ti = mb.Box93Cool[m];
        mb.Box94Cool[m] = UtilisationFactorV99(in, mb.yForMonth[m]);
        mb.Box95Cool[m] = mb.Box94Cool[m] * mb.SummerHeatingGains[m];
        mb.Box97Cool[m] = (mb.Box93Cool[m] - te2009) * mb.Box39[m];
        mb.Box97aCool[m] = 1;
        mb.Box98Cool[m] =
            0.024 * (mb.Box97Cool[m] - mb.Box95Cool[m]) * DaysInMonthV99[m] * mb.Box97aCool[m];
        if (d.RangeCookerAdj > -1)
            mb.Box98Cool[m] *= d.RangeCookerAdj;
    }
}

// Boxes (100) to (108), June to August.
void Sap2012Worksheet::SpaceCoolingRequirement() {
    Sap2012MonthlyBoxes& mb = d.Monthly;
    const int sapVersion = version();
    const int region = LocationToClimateRegion(d.LocationInCountry);

    if (!(d.getAR(RealValue::CooledFraction) > 0) && d.getAR(RealValue::XMLCooledArea) > 0)
        d.SetAR(RealValue::CooledFraction,
                Over(d.getAR(RealValue::XMLCooledArea), d.TotalFloorArea));
    d.Box[105] = d.getAR(RealValue::CooledFraction);

    double annual104 = 0;
    double annual107 = 0;
    for (std::size_t m = 5; m < 8; ++m) {
        const int month = static_cast<int>(m) + 1;
        double te = RegionalExternalTemperature(month, region);
        if (sapVersion >= SAPVersions::SAP2012) {
            te = AverageExternalTemperaturesSap2012[m];
            if (UsesPostcodeClimate(d.V98SAPType) && d.ATable171PostcodeRegion2012)
                te = d.ATable171PostcodeRegion2012->ExternalTemperaturers[m];
        }
        mb.ExternalSummerTemperatures[m] = te;
        mb.Box100[m] = (kCoolingSetPoint - te) * mb.Box39[m];
        mb.Box103[m] = mb.Box84Cool[m];
        mb.Box101[m] = LossUtilisationFactor(Over(mb.Box103[m], mb.Box100[m]), mb.alpha[m]);
        mb.Box102[m] = mb.Box100[m] * mb.Box101[m];
        mb.Box104[m] = 0.024 * (mb.Box103[m] - mb.Box102[m]) * DaysInMonthV99[m];
        // SAP 2009 counts no cooling in a month that needs three times as much heating.
        if (sapVersion < SAPVersions::SAP2012 && mb.Box104[m] < 3 * mb.Box98Cool[m])
            mb.Box104[m] = 0;
        annual104 += mb.Box104[m];
        mb.Box106[m] = kCoolingIntermittency;
        mb.Box107[m] = mb.Box104[m] * d.Box[105] * mb.Box106[m];
    }
    for (double cooling : mb.Box107)
        annual107 += cooling;
    d.Box[104] = annual104;
    d.Box[107] = annual107;
    d.Box[108] = Over(d.Box[107], d.TotalFloorArea);
}
