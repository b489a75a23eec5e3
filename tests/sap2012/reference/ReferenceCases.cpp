#include "tests/sap2012/reference/ReferenceCases.h"

#include <array>

std::span<const ReferenceCase> ReferenceCases() {
    static constexpr std::array<ReferenceCase, 4> cases{{
        {"EW-1a", FillReferenceEW1a, false},
        {"EW-1c", FillReferenceEW1c, true},
        {"EW-2a", FillReferenceEW2a, true},
        {"EW-3a", FillReferenceEW3a, true},
    }};
    return cases;
}
