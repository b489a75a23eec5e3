/*
 * Pairs each case name with its fill function and whether it needs the test database.
 */
#include "tests/sap2012/reference/ReferenceCases.h"

#include <array>

std::span<const ReferenceCase> ReferenceCases() {
    // Static because the returned span still points into this array after the call.
    static constexpr std::array<ReferenceCase, 7> cases{{
        {"EW-1a", FillReferenceEW1a, false},
        {"EW-1c", FillReferenceEW1c, true},
        {"EW-2a", FillReferenceEW2a, true},
        {"EW-2b", FillReferenceEW2b, true},
        {"EW-2f", FillReferenceEW2f, true},
        {"EW-2m", FillReferenceEW2m, true},
        {"EW-3a", FillReferenceEW3a, true},
    }};
    return cases;
}
