#include "sap2012/DwellingResolution.h"

#include "sap2012/TSAP_V99_Dwelling.h"

namespace {

// The next dwelling up the parent chain; none at its top (no parent, or a dwelling that is its
// own parent).
TSAP_V99_Dwelling* Up(const TSAP_V99_Dwelling& Dwelling) {
    TSAP_V99_Dwelling* parent = Dwelling.ParentSAP_V99_Dwelling;
    return parent == &Dwelling ? nullptr : parent;
}

// A chain is at most one actual dwelling, one standard case and one more sub-dwelling deep; the
// bound only guards against a cycle made by hand.
constexpr int kLongestChain = 16;

} // namespace

TSAP_V99_Dwelling& ActualDwellingOf(TSAP_V99_Dwelling& Dwelling) {
    TSAP_V99_Dwelling* current = &Dwelling;
    for (int step = 0; step < kLongestChain; ++step) {
        if (current->V98SAPType == V98SAPTypes::ActualDER_V98SAPTypes)
            return *current;
        TSAP_V99_Dwelling* parent = Up(*current);
        if (!parent)
            break;
        current = parent;
    }
    return *current;
}

TSAP_V99_Dwelling* SecondMainHeatingDwellingOf(TSAP_V99_Dwelling& Dwelling) {
    if (Dwelling.V98SAPType == V98SAPTypes::SecondMainHeating_V98SAPTypes)
        return &Dwelling;
    TSAP_V99_Dwelling* current = &Dwelling;
    for (int step = 0; current && step < kLongestChain; ++step) {
        if (current->V98SAPType == V98SAPTypes::ActualDER_V98SAPTypes ||
            current->V98SAPType == V98SAPTypes::StandardCase_V98SAPTypes)
            return current->SecondMainHeatingSAP_V99_Dwelling.get();
        current = Up(*current);
    }
    return nullptr;
}
