/*
 * Turns one input at a time into one worksheet figure, by a table row, a formula or a comparison
 * on rounded values. The functions keep no state and do not call each other; the two Exceeds tests
 * share wholeUnits, so both sides of a comparison are rounded alike.
 */
#include "sap2005/sap970/Sap970Rules.h"

#include "sapmodel/products/BoilerRecord.h"

#include <QString>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

struct PriceCodeRow {
    int MainFuel;
    int PriceCode;
};
constexpr std::array<PriceCodeRow, 8> kPumpFanPriceCodes = {{
    {11, 10},
    {14, 13},
    {15, 15},
    {22, 22},
    {23, 25},
    {24, 10},
    {25, 25},
    {26, 25},
}};
constexpr int kStandardTariffCode = 12;

constexpr std::array<double, 4> kDistributionFactors = {1.2, 1.1, 1.1, 1.05};

// Whole units of Scale (100: hundredths) of a value as it stands on paper, halves to even: a
// product within a relative 1e-9 of a half (0.445 x 100 held as 44.500000000000007) counts as
// that half.
double wholeUnits(double Value, double Scale) {
    // Traced: 0.445 by 100 is taken as the half 44.5 and goes to the even 44, 0.455 to 46. Other
    // values round to the nearest whole.
    const double v = Value * Scale;
    const double half = std::floor(v) + 0.5;
    if (std::fabs(v - half) <= 1e-9 * std::fabs(v))
        return std::fmod(std::floor(v), 2) == 0 ? std::floor(v) : std::floor(v) + 1;
    return std::nearbyint(v);
}

} // namespace

int PumpFanPriceCodeV97(int MainFuelCode) {
    for (const PriceCodeRow& row : kPumpFanPriceCodes)
        if (row.MainFuel == MainFuelCode)
            return row.PriceCode;
    return kStandardTariffCode;
}

double CommunityDistributionFactorV97(int DistributionSystem) {
    if (DistributionSystem < 0 ||
        DistributionSystem >= static_cast<int>(kDistributionFactors.size()))
        return 0;
    return kDistributionFactors[static_cast<std::size_t>(DistributionSystem)];
}

double SapValueFromEcfV97(double Ecf) {
    // An ECF of 1 gives 97 and one of 10 gives -3, which SapRatingV97 lifts to 1.
    return Ecf > 0 ? 97 - 100 * std::log10(Ecf) : 0;
}

int SapRatingV97(double SapValue) {
    return static_cast<int>(std::nearbyint(std::clamp(SapValue, 1.0, 120.0)));
}

double CarbonIndexRatingV97(double CarbonIndex) {
    return std::clamp(CarbonIndex, 0.0, 10.0);
}

bool ExceedsInHundredthsV97(double Value, double Limit) {
    // Both sides are whole numbers here: 0.454 against 0.45 compares 45 with 45 and passes, 0.456
    // gives 46 and exceeds.
    return wholeUnits(Value, 100) - wholeUnits(Limit, 100) > 0.005;
}

bool ExceedsInTenthsV97(double Value, double Limit) {
    return wholeUnits(Value, 10) - wholeUnits(Limit, 10) > 0.005;
}

bool IsHighBandCondensingBoilerV97(const TBoiler& Boiler) {
    const QString band = QString(Boiler.Band).trimmed().left(1).toUpper();
    return (band == QStringLiteral("A") || band == QStringLiteral("B")) && Boiler.Condensing != 0;
}
