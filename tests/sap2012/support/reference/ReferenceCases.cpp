#include "tests/sap2012/support/reference/ReferenceCases.h"

#include <array>

std::span<const ReferenceCase> ReferenceCases() {
    static constexpr std::array<ReferenceCase, 21> cases{{
        {"EW-1a", FillReferenceEW1a, false},  {"EW-1c", FillReferenceEW1c, true},
        {"EW-2a", FillReferenceEW2a, true},   {"EW-2b", FillReferenceEW2b, true},
        {"EW-2f", FillReferenceEW2f, true},   {"EW-2m", FillReferenceEW2m, true},
        {"EW-3a", FillReferenceEW3a, true},   {"EW-3b", FillReferenceEW3b, true},
        {"EW-3e", FillReferenceEW3e, true},   {"EW-3i", FillReferenceEW3i, true},
        {"EW-3m", FillReferenceEW3m, true},   {"EW-4a", FillReferenceEW4a, true},
        {"EW-4b", FillReferenceEW4b, true},   {"EW-4k", FillReferenceEW4k, false},
        {"EW-4n", FillReferenceEW4n, false},  {"EW-6b", FillReferenceEW6b, true},
        {"EW-7a", FillReferenceEW7a, true},   {"EW-8a", FillReferenceEW8a, true},
        {"EW-9a", FillReferenceEW9a, true},   {"EW-10a", FillReferenceEW10a, true},
        {"EW-10r", FillReferenceEW10r, true},
    }};
    return cases;
}
