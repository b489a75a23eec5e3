#include "sapmodel/formulas/WorksheetResultFormulas.h"

#include "core/Common.h"
#include "sapmodel/tables/SapTableLookup.h"

#include <array>
#include <cmath>

namespace {

// The carbon factor from which the environmental impact takes the logarithmic formula.
constexpr double kEnvironmentalImpactFormulaBreak = 28.3;
// The floor area (m2) added to the total floor area in the carbon factor.
constexpr double kEnvironmentalImpactAreaOffset = 45;

// Secondary fraction by main heating group 1-3.
constexpr std::array<double, 4> kSecondaryHeatingFractions = {-1, 0.1, 0.15, 0.2};

} // namespace

double SecondaryHeatingFraction(int MainHeatingGroup) {
    return TableEntry(kSecondaryHeatingFractions, MainHeatingGroup, -1);
}

double CarbonIndex(double CF) {
    if (!(CF > 0))
        return 0;
    return 17.7 - 9 * std::log10(CF);
}

double SapValueOfEnergyCostFactorV98(double Ecf) {
    return Ecf >= 3.4 ? 111 - 110 * std::log10(Ecf) : 100 - 13.96 * Ecf;
}

double SapValueOfEnergyCostFactorV99(double Ecf) {
    return Ecf >= 3.5 ? 117 - 121 * std::log10(Ecf) : 100 - 13.95 * Ecf;
}

double PVAnnualOutput(bool SAP_981, double Factor1, double Factor2, double kWp) {
    return kWp * Factor1 * Factor2 * (SAP_981 ? 0.8 : 0.75);
}

double EnvironmentalImpactOfCarbonFactor(double CF) {
    return CF < kEnvironmentalImpactFormulaBreak ? 100 - 1.34 * CF : 200 - 95 * std::log10(CF);
}

double EnvironmentalImpactOfEmissions(double Emissions, double TotalFloorArea) {
    return EnvironmentalImpactOfCarbonFactor(
        Over(Emissions, TotalFloorArea + kEnvironmentalImpactAreaOffset));
}

double WeightedMix(double a, double c, double d) {
    return a * d + (1 - a) * c;
}
