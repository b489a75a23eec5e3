// The SAP 2009/2012 dwelling's results: SAP rating, emission rates with the target's fuel factor
// and emission factor adjustments, fabric energy efficiency, environmental impact, the Code for
// Sustainable Homes credits and levels, and the years of the payback series.

#include "sap2012/TSAP_V99_Dwelling.h"

#include "core/Common.h"
#include "core/CoreGlobals.h"
#include "core/text/NumberFormat.h"
#include "sap2012/DwellingResolution.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sap2012/worksheet/Sap2012Worksheet.h"
#include "sapmodel/IntegerConversions.h"
#include "sapmodel/formulas/WorksheetResultFormulas.h"
#include "sapmodel/lookups/SapFuelFactors.h"
#include "sapmodel/lookups/SapFuelLookups.h"
#include "sapmodel/lookups/SapFuelSearches.h"
#include "sapmodel/lookups/SapTextLookups.h"
#include "sapmodel/project/SharedResultTexts.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace {

// Given by the text getters in place of a figure, mostly while the dwelling has open anomalies.
constexpr QLatin1StringView kNotAvailable("n/a");

// The TER fuel factor by the main fuel's factor type (undefined 0 to solid multi-fuel 7): LPG,
// oil, grid electricity and solid mineral fuel differ from 1.
constexpr std::array<double, 8> kFuelFactorsSap2012{1, 1, 1.06, 1.17, 1.55, 1.35, 1, 1};
// Indexed by the same factor types as the table above, so the two must keep the same order and
// length. Types 2, 4 and 5 have different values here.
constexpr std::array<double, 8> kFuelFactorsSap2009{1, 1, 1.10, 1.17, 1.47, 1.28, 1, 1};

// The emission factor adjustment of lighting in the TER.
constexpr double kLightingEmissionFactorAdjustment = 1.2251184834123223;
// Share of the target emissions kept before SAP 2012 in England and Wales, and in Northern
// Ireland.
constexpr double kTargetImprovement = 0.6;

// House types whose fabric energy efficiency target is 46 (39 for every other type).
constexpr std::array<QLatin1StringView, 6> kHigherTargetFEEHouseTypes{
    QLatin1StringView("Detached house"),         QLatin1StringView("Semi-detached house"),
    QLatin1StringView("End-terrace house"),      QLatin1StringView("Detached bungalow"),
    QLatin1StringView("Semi-detached bungalow"), QLatin1StringView("End-terrace bungalow"),
};
// Both targets are also the 7-credit limits of the credit tables below, so a dwelling that just
// meets its target reaches levels 5 and 6.
constexpr double kHigherTargetFEE = 46;
constexpr double kLowerTargetFEE = 39;

// Code for Sustainable Homes credits by the truncated CO2 reduction from which each applies,
// highest first (10 credits from 100 for a zero carbon dwelling only).
struct CreditStep {
    // The limit itself earns the credits, since the test is "at least".
    double From;
    int Credits;
};
// The search stops at the first step reached, so the order must stay descending; with 6 first,
// every reduction from 6 up would earn 1 credit.
constexpr std::array<CreditStep, 9> kCO2ReductionCredits{{
    {100, 9},
    {84, 8},
    {70, 7},
    {56, 6},
    {44, 5},
    {32, 4},
    {19, 3},
    {12, 2},
    {6, 1},
}};
// Kept out of the table because a reduction of 100 alone is not enough; the dwelling must also be
// flagged as zero carbon.
constexpr int kZeroCarbonCredits = 10;

// Fabric energy efficiency credits by the largest DFEE (kWh/m2 a year) that earns each, best
// first: for the house types of the higher target, and for the others.
struct FEECreditStep {
    double AtMost;
    int Credits;
};
// Limits must stay ascending, as the first one not exceeded wins. A fee of 47 earns 6 credits here
// but 3 in the table below; above the last limit there are none.
constexpr std::array<FEECreditStep, 7> kFEECreditsHigherTarget{{
    {38, 9},
    {42, 8},
    {46, 7},
    {49, 6},
    {52, 5},
    {55, 4},
    {60, 3},
}};
constexpr std::array<FEECreditStep, 7> kFEECreditsLowerTarget{{
    {32, 9},
    {35, 8},
    {39, 7},
    {41, 6},
    {43, 5},
    {45, 4},
    {48, 3},
}};
// From this many fabric energy efficiency credits the dwelling meets levels 5 and 6.
constexpr int kFEECreditsForLevels5And6 = 7;

// Low or zero carbon energy source reduction (percent) earning 2 and 1 credits.
constexpr double kLowCarbonTwoCredits = 15;
constexpr double kLowCarbonOneCredit = 10;

// Serves both as the cap on the reported reduction and as the threshold for the ten credits, so
// the two cannot drift apart.
constexpr double kMaximumCO2Reduction = 100;
constexpr int kMonthsInYear = 12;

// The comparison is exact, including case: "Detached House" would not match and would get the
// lower target.
bool IsHigherTargetFEEHouseType(const QString& HouseType) {
    return std::any_of(kHigherTargetFEEHouseTypes.begin(), kHigherTargetFEEHouseTypes.end(),
                       [&](QLatin1StringView type) { return HouseType == type; });
}

// The sum of the twelve months of year Year (from 1) of a series whose element 0 is the start of
// the period; 0 for a year the series does not hold.
double YearOfSeries(const std::vector<double>& Series, int Year) {
    // The year's last month must be in the series, so year 1 needs 13 elements and year 2 needs
    // 25. A year held only in part gives 0, not a partial sum.
    if (Year < 1 || static_cast<std::size_t>(kMonthsInYear * Year) >= Series.size())
        return 0;
    double sum = 0;
    // Element 0 is never added. Year 1 covers elements 1 to 12, and year 2 starts at 24 - 11 = 13
    // and ends at 24.
    for (int month = kMonthsInYear * Year - (kMonthsInYear - 1); month <= kMonthsInYear * Year;
         ++month)
        sum += Series[static_cast<std::size_t>(month)];
    return sum;
}

// "%0.1f%%".
QString Percent(double Value) {
    return FormatFixed(Value, 1) + QLatin1Char('%');
}

} // namespace

// ---- The run's entry: the program-wide values are read here, once, and handed down ----

Sap2012RunOptions Sap2012RunOptions::FromProgramState() {
    Sap2012RunOptions options;
    options.SuppressMessages = gCore.GlobalSuppressMessages;
    options.StartupComplete = gCore.GlobalStartupComplete;
    options.Uvalue = UvalueOptions::FromProgramState();
    // The options hold a pointer to the project's own list, so that list must stay in place while
    // a run uses them.
    options.Constructions = &GlobalProject().UvalueObjectsList;
    options.AutomationObject = gCore.GlobalRunningAsMode == RunningAsModes::id_ComObject;
    return options;
}

void TSAP_V99_Dwelling::RecalcV99(bool First, bool PassedPriceForEPC, bool SupressLELOverWrite,
                                  bool ForRHI, bool RatingsOnly, bool ForNIBenchmark,
                                  double PassedEmissionFactor) {
    // The sub-dwellings are created before the worksheet is built on this dwelling.
    CreateSubDwellings();
    const Sap2012RunOptions options = Sap2012RunOptions::FromProgramState();
    const Sap2012RunFlags flags{First,       PassedPriceForEPC, SupressLELOverWrite, ForRHI,
                                RatingsOnly, ForNIBenchmark,    PassedEmissionFactor};
    // Problems are gathered in a local object and stored after Run returns, so LastRunProblems
    // holds the previous run's result until then.
    RunProblems problems;
    Sap2012Worksheet(*this, flags, options, problems).Run();
    LastRunProblems = std::move(problems);
}

// Results read through this come from a run with every flag false and a passed emission factor of
// 0. A caller that needs other flags must call RecalcV99 itself.
void TSAP_V99_Dwelling::RecalcIfNeeded() {
    if (NeedsRecalc)
        RecalcV99(false, false, false, false, false, false, 0);
}

bool TSAP_V99_Dwelling::HasOpenAnomalies() const {
    // A sub-dwelling reads the check of its actual dwelling; the check itself changes nothing.
    return !ActualDwellingOf(const_cast<TSAP_V99_Dwelling&>(*this)).AnomalyLines.isEmpty();
}

// ---- SAP rating ----

double TSAP_V99_Dwelling::getV99SAPvalue() {
    RecalcIfNeeded();
    return ActualSAP;
}

int TSAP_V99_Dwelling::getV99SAPrating() {
    // The value is read first because that may trigger a recalculation; HasSAPRating is then asked
    // about the fresh results. The -1 means there is no rating.
    const double value = getV99SAPvalue();
    if (!HasSAPRating())
        return -1;
    return RoundNonNegative(value);
}

QString TSAP_V99_Dwelling::getV99SAPratingAsStr(bool IncudeBand) {
    // Must come before the HasSAPRating test and the reason text, since it brings the results up
    // to date. The rating is used only once it is known to exist.
    const int rating = getV99SAPrating();
    if (!HasSAPRating())
        return NoSapRatingText(getNoSAPRatingReason());
    const QString band = IncudeBand ? RatingToBandLetter(rating) : QString();
    return QStringLiteral("%1 %2").arg(band).arg(rating);
}

QString TSAP_V99_Dwelling::getSAPBand() {
    const int rating = getV99SAPrating();
    return HasSAPRating() ? RatingToBandLetter(rating) : QString();
}

// ---- Emission rates ----

double TSAP_V99_Dwelling::getDCER() {
    RecalcIfNeeded();
    return ActualDCER;
}

QString TSAP_V99_Dwelling::getDCERAsStr() {
    // Reading the rate first lets any pending recalculation finish before the anomalies are
    // tested.
    const double der = getDCER();
    return HasOpenAnomalies() ? QString(kNotAvailable) : FormatFixed(der, 2);
}

// Does not recalculate: it combines the target figures already held. Callers needing current
// values call getDCER first, as getExcessEmmisions and getCSHReduction do. The formula depends on
// country and, except in Northern Ireland, on the SAP version.
double TSAP_V99_Dwelling::getTCER() const {
    const double fuelFactor = getFuelFactor();
    const auto northernIreland = [&] {
        const double heating = fuelFactor * getNI_XtraFuelFactor() * Target_Ch;
        return (heating * getEFAH() + getEFAL() * zTarget_Cl) * kTargetImprovement;
    };
    const bool sap2012 = getSAPVersion() >= SAPVersions::SAP2012;
    switch (Country) {
    case Countries::id_England:
    case Countries::id_Wales:
        // Only the heating part is scaled by the fuel factor. With factor 1.17 and targets of 10,
        // 1 and 2, the result is 11.7 + 1 + 2 = 14.7.
        if (sap2012)
            return fuelFactor * Target_Ch + Target_Cp + zTarget_Cl;
        // Before SAP 2012 heating and lighting are each adjusted for emission factors before the
        // 0.6 share is taken, and Target_Cp plays no part.
        return (fuelFactor * Target_Ch * getEFAH() + getEFAL() * zTarget_Cl) * kTargetImprovement;
    case Countries::id_Scotland: {
        // A non-zero community target replaces the calculated one in both SAP versions, and is the
        // only result rounded here.
        if (CommunityTER != 0)
            return RoundTo2(CommunityTER);
        if (!sap2012)
            return Target_Ch + zTarget_Cl;
        // A sub-dwelling takes the target from its parent, because the second target dwelling is
        // looked for there. The rate of that dwelling is the target; without it the result is 0.
        const TSAP_V99_Dwelling* parent = ParentSAP_V99_Dwelling ? ParentSAP_V99_Dwelling : this;
        return parent->TargetSAP_V99_Dwelling2 ? parent->TargetSAP_V99_Dwelling2->ActualDCER : 0;
    }
    case Countries::id_NortherIreland:
        return northernIreland();
    default:
        // Stands for "no target" in any other country. getCSHReduction treats it, like 0, as
        // nothing to compare with.
        return -1;
    }
}

QString TSAP_V99_Dwelling::getTCERAsStr() const {
    return HasOpenAnomalies() ? QString(kNotAvailable) : FormatFixed(getTCER(), 2);
}

double TSAP_V99_Dwelling::getExcessEmmisions() {
    // The dwelling rate comes first because it may recalculate the figures getTCER reads. A rate
    // of 18 against a target of 20 gives -10, so negative means better than the target.
    const double der = getDCER();
    const double ter = getTCER();
    return Over(der - ter, ter) * 100;
}

// Returns the factor and, through ObjectToUse, the dwelling whose main fuel decided it. That
// pointer stays null when mains gas settles the factor early, but is set even if a later override
// brings the factor back to 1.
double TSAP_V99_Dwelling::getFuelFactor(const TSAP_V99_Dwelling*& ObjectToUse) const {
    ObjectToUse = nullptr;
    // Heating data is read from the parent when this is a sub-dwelling, while the SAP version is
    // this dwelling's own.
    const TSAP_V99_Dwelling& p = ParentSAP_V99_Dwelling ? *ParentSAP_V99_Dwelling : *this;
    const bool sap2012 = getSAPVersion() >= SAPVersions::SAP2012;
    // Mains gas as main or secondary fuel is enough for a factor of 1, whatever the other fuel is.
    if (FuelIsMainsGas(p.MainFuelOfRun().OffPeak) || FuelIsMainsGas(p.SecondaryFuelOfRun().OffPeak))
        return 1;

    const HotWaterSources water = p.HotWaterSource;
    const V98FuelIDs waterOnlyBoilerFuel =
        sap2012 ? HotWaterOnlyBoilerFuelID992(p.HotWaterOnlyBoilerFuel_id)
                : HotWaterOnlyBoilerFuelID(p.HotWaterOnlyBoilerFuel_id);
    // Any one of these four gas arrangements is enough. A multi-point heater counts only without a
    // tank volume, and a tank only when a water-only boiler on mains gas heats it.
    const bool gasWater =
        (water == HotWaterSources::id_HotWaterMultiPoint &&
         p.TankVolumeRealToUseInCalculation <= 0) ||
        (water == HotWaterSources::id_HotWaterInstantAtPointOfUse &&
         p.InstWaterHeaterFuel == InstHotWaterFuels::id_MainsGasInstHotWaterFuel) ||
        (water == HotWaterSources::id_HotWaterTank &&
         p.TankHeater == HotWaterHeatings::id_HotWaterOnlyBoiler &&
         waterOnlyBoilerFuel == V98FuelIDs::id_GasMains_V98FuelID) ||
        (water == HotWaterSources::id_HotWaterCommunityDHWOnly &&
         FuelIsMainsGas(
             ResolvedFuel(p.WaterOnlyCommunityFuel, p.DHWOnlyComunityHeatFuelzToUseInCalculation())
                 .OffPeak));
    if (gasWater)
        return 1;

    // Main system 2 decides when it gives most of the main heating.
    TSAP_V99_Dwelling& parent = const_cast<TSAP_V99_Dwelling&>(p);
    const TSAP_V99_Dwelling* second = SecondMainHeatingDwellingOf(parent);
    const bool twoSystems = p.getAB(BoolValue::TwoMainHeatingSystems);
    // A fraction of 0.4 hands the decision to system 2; exactly 0.5 leaves it with system 1, as
    // does a missing second dwelling.
    const TSAP_V99_Dwelling& deciding =
        twoSystems && p.getAR(RealValue::MainSystem1Fraction) < 0.5 && second ? *second : p;
    ObjectToUse = &deciding;

    const auto type = static_cast<std::size_t>(deciding.MainFuelOfRun().row().TCERFuelFactorType);
    const auto& factors = sap2012 ? kFuelFactorsSap2012 : kFuelFactorsSap2009;
    // The range check must stay: a type outside the table, including a negative one turned large
    // by the unsigned cast, gives 1 instead of reading past the end.
    double factor = type < factors.size() ? factors[type] : 1;
    if (HeatSourceHasFuelFactorOne(ResolvedFuel(p.ChpFuel, p.CHPFuelName).OffPeak))
        factor = 1;
    // Mains gas in the second system gives 1 even when system 1 decided the factor, so this has to
    // follow the table lookup.
    if (twoSystems && second && FuelIsMainsGas(second->MainFuelOfRun().OffPeak))
        factor = 1;
    return factor;
}

double TSAP_V99_Dwelling::getFuelFactor() const {
    const TSAP_V99_Dwelling* deciding = nullptr;
    return getFuelFactor(deciding);
}

double TSAP_V99_Dwelling::getEFAH() const {
    const TSAP_V99_Dwelling* deciding = nullptr;
    const double fuelFactor = getFuelFactor(deciding);
    const NamedFuel mainsGas{V98FuelIDs::id_GasMains_V98FuelID, V98FuelIDs::id_GasMains_V98FuelID,
                             QString()};
    // A factor of 1 means the mains gas row is used, even if a deciding dwelling was returned. The
    // exact comparison works because the factors are fixed table values, not computed ones.
    const V98FuelsRecord& row =
        (fuelFactor != 1 && deciding ? deciding->MainFuelOfRun() : mainsGas).row();
    switch (getSAPVersion()) {
    case SAPVersions::SAP2009:
    case SAPVersions::SAP2009Revised:
        // The adjustment is the ratio of this SAP version's emission figure to the row's base
        // figure; 0.22 over 0.20 would give 1.1.
        return Over(row.zEmissionsV99, row.Emissions);
    case SAPVersions::SAP2012:
        return Over(row.EmissionsV992, row.Emissions);
    default:
        // Any other version gives 0, which removes the heating part from the formulas that
        // multiply by it.
        return 0;
    }
}

// Unlike getEFAH, this depends on neither fuel nor SAP version.
double TSAP_V99_Dwelling::getEFAL() const {
    return kLightingEmissionFactorAdjustment;
}

// ---- Fabric energy efficiency ----

double TSAP_V99_Dwelling::getFEE() {
    RecalcIfNeeded();
    return ActualFEE;
}

QString TSAP_V99_Dwelling::getFEEAsStr() {
    const double fee = getFEE();
    return HasOpenAnomalies() ? QString(kNotAvailable) : FormatFixed(fee, 1);
}

// Depends on the house type alone and needs no run, whereas get2012TargetFEE returns the stored
// TFEE.
double TSAP_V99_Dwelling::getTargetFEE() const {
    return IsHigherTargetFEEHouseType(HouseType) ? kHigherTargetFEE : kLowerTargetFEE;
}

double TSAP_V99_Dwelling::get2012TargetFEE() const {
    return TFEE;
}

QString TSAP_V99_Dwelling::get2012TargetFEEAsStr() const {
    return FormatFixed(TFEE, 1);
}

// ---- Environmental impact ----

double TSAP_V99_Dwelling::getEIValue() const {
    return EIValue;
}

int TSAP_V99_Dwelling::getEIRating() const {
    // The rating never falls below 1: an EIValue of -3.2 gives 1. Nothing is recalculated here, so
    // the value is that of the last run.
    return std::max(1, RoundToNearestInt(EIValue));
}

QString TSAP_V99_Dwelling::getEIBand() const {
    return RatingToBandLetter(getEIRating());
}

// ---- Code for Sustainable Homes ----

double TSAP_V99_Dwelling::getCSHReduction(bool ShowNegValues, bool truncate) {
    // Read before the target, because it may recalculate the dwelling and with it the figures
    // getTCER uses.
    const double der = getDCER();
    // Without a TER above 0 there is nothing to measure the reduction against.
    const double ter = getTCER();
    if (ter <= 0)
        return 0;
    // A rate of 13 against a target of 20 gives 35. A rate above the target gives a negative
    // reduction.
    double reduction = (1 - Over(der, ter)) * 100;
    // Truncation keeps a near miss from earning the next step: 43.9 becomes 43, which gives 4
    // credits and not the 5 that start at 44.
    if (truncate)
        reduction = TruncTolerant(reduction);
    if (reduction < 0 && !ShowNegValues)
        return 0;
    // A negative dwelling rate would pass 100: -2 against 20 gives 110, reported as 100.
    return std::min(reduction, kMaximumCO2Reduction);
}

QString TSAP_V99_Dwelling::getCSHReductionStr(bool ShowNegValues) {
    const double reduction = getCSHReduction(ShowNegValues, false);
    // The text shows the untruncated reduction, so it can look closer to a credit step than the
    // figure getCSHCredits tests. Open anomalies give an empty text here, not "n/a".
    return HasOpenAnomalies() ? QString() : Percent(reduction);
}

int TSAP_V99_Dwelling::getCSHCredits() {
    const double reduction = getCSHReduction(false, true);
    // Tested before the table, which would otherwise stop at 9 credits for the same reduction.
    if (reduction >= kMaximumCO2Reduction && IsZeroCarbonDwelling)
        return kZeroCarbonCredits;
    for (const CreditStep& step : kCO2ReductionCredits)
        if (reduction >= step.From)
            return step.Credits;
    return 0;
}

int TSAP_V99_Dwelling::getCSHLevelInt() {
    const int credits = getCSHCredits();
    if (credits >= 10)
        return 6;
    if (credits == 9)
        return 5;
    // Three to eight credits give level 4. Fewer give -1, which getCSHLevelStr shows as "n/a".
    return credits >= 3 ? 4 : -1;
}

QString TSAP_V99_Dwelling::getCSHLevelStr(bool OmitTitle) {
    // Worked out before the anomaly test because it may recalculate the dwelling.
    const int level = getCSHLevelInt();
    if (level <= 0 || HasOpenAnomalies())
        return QString(kNotAvailable);
    return OmitTitle ? QString::number(level) : QStringLiteral("(Level %1)").arg(level);
}

bool TSAP_V99_Dwelling::getCHSLowCarbonEnergySource() const {
    // The sources are read from the ratings dwelling, not from this one; without that dwelling, or
    // with only blanks in the text, there is no such source.
    return RattingsSAP_V99_Dwelling &&
           !RattingsSAP_V99_Dwelling->zLowOrZeroCarbonEnergySources.trimmed().isEmpty();
}

double TSAP_V99_Dwelling::getCHSLowCarbonEnergySourceReduction() const {
    if (!getCHSLowCarbonEnergySource())
        return 0;
    // Actual emissions of 1600 against a standard case of 2000 give 20. An actual case above the
    // standard one is reported as 0.
    const double reduction =
        (1 - Over(CSHActualCaseCO2Emmisions, CSHStandardCaseCO2Emmisions)) * 100;
    return std::max(0.0, reduction);
}

QString TSAP_V99_Dwelling::getCHSLowCarbonEnergySourceReductionStr() const {
    return getCHSLowCarbonEnergySource() ? Percent(getCHSLowCarbonEnergySourceReduction())
                                         : QString(kNotAvailable);
}

int TSAP_V99_Dwelling::getCHSLowCarbonEnergySourceReductionCredits() const {
    const double reduction = getCHSLowCarbonEnergySourceReduction();
    // The reduction is compared unrounded: 14.96 is shown as "15.0%" but earns 1 credit.
    if (reduction >= kLowCarbonTwoCredits)
        return 2;
    return reduction >= kLowCarbonOneCredit ? 1 : 0;
}

int TSAP_V99_Dwelling::getCSHFEECredits() {
    const double fee = getFEE();
    const auto& steps =
        IsHigherTargetFEEHouseType(HouseType) ? kFEECreditsHigherTarget : kFEECreditsLowerTarget;
    // The first limit not exceeded gives the credits, and the limit itself counts: for a detached
    // house 46 earns 7 and 46.1 earns 6.
    for (const FEECreditStep& step : steps)
        if (fee <= step.AtMost)
            return step.Credits;
    return 0;
}

QString TSAP_V99_Dwelling::getCSHFEELevelStr() {
    // Seven credits need a fee of at most 46 for the higher-target house types, or 39 for the
    // others.
    return getCSHFEECredits() >= kFEECreditsForLevels5And6 ? QStringLiteral("5 & 6")
                                                           : QString(kNotAvailable);
}

// ---- Payback years ----

double TSAP_V99_Dwelling::getYearFeedinTarrif(int YearToReturn) const {
    // This and the three getters below read a stored monthly series without recalculating. Years
    // count from 1, and a year beyond the series gives 0, which looks the same as a year with no
    // income.
    return YearOfSeries(FeedinIncome, YearToReturn);
}

double TSAP_V99_Dwelling::getYearExportIncome(int YearToReturn) const {
    return YearOfSeries(ExportIncome, YearToReturn);
}

double TSAP_V99_Dwelling::getYearCostOfEnergySaved(int YearToReturn) const {
    return YearOfSeries(CostOfElectricitySaved, YearToReturn);
}

double TSAP_V99_Dwelling::getYearTotalBenefit(int YearToReturn) const {
    return YearOfSeries(TotalBenefit, YearToReturn);
}
