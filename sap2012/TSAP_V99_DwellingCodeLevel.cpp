// The Code for Sustainable Homes credits and level of a SAP 2009/2012 dwelling's CO2 reduction.

#include "sap2012/TSAP_V99_Dwelling.h"

#include <array>

namespace {

// The credits from the whole-percent CO2 reduction: the first row reached gives them.
struct CreditStep {
    double FromReduction;
    int Credits;
};
constexpr std::array<CreditStep, 9> kCreditSteps{{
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
// A zero carbon dwelling with the full reduction has one credit more.
constexpr int kZeroCarbonCredits = 10;

} // namespace

int TSAP_V99_Dwelling::getCSHCredits() {
    const double reduction = getCSHReduction(false, true);
    for (const CreditStep& step : kCreditSteps)
        if (reduction >= step.FromReduction)
            return step.FromReduction == 100 && IsZeroCarbonDwelling ? kZeroCarbonCredits
                                                                     : step.Credits;
    return 0;
}

int TSAP_V99_Dwelling::getCSHLevelInt() {
    const int credits = getCSHCredits();
    if (credits >= kZeroCarbonCredits)
        return 6;
    if (credits == 9)
        return 5;
    return credits >= 3 ? 4 : -1;
}
