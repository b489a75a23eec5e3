/*
 * Holds the fixed table that pairs each reference dwelling's name with the function that fills it
 * in and a flag for needing the test database. A test walks the table, and
 * CalculatedReferenceDwelling runs a row's function on a new dwelling.
 */
#include "tests/sap2012/support/reference/ReferenceCases.h"

#include <array>

std::span<const ReferenceCase> ReferenceCases() {
    // Static, because the returned span only points at the table and would dangle if the array
    // were local to the call. The size must match the rows: a row too many does not compile, while
    // a row too few leaves an entry with a null name and a null function. Brackets cannot appear
    // in a function name, so "EW-4k(b)" pairs with FillReferenceEW4kb, but the name keeps them to
    // match its print-out's file name.
    static constexpr std::array<ReferenceCase, 47> cases{{
        {"EW-1a", FillReferenceEW1a, false},     {"EW-1c", FillReferenceEW1c, true},
        {"EW-1f", FillReferenceEW1f, true},      {"EW-1g", FillReferenceEW1g, false},
        {"EW-1i", FillReferenceEW1i, true},      {"EW-1j", FillReferenceEW1j, false},
        {"EW-1m", FillReferenceEW1m, false},     {"EW-1n", FillReferenceEW1n, false},
        {"EW-2a", FillReferenceEW2a, true},      {"EW-2b", FillReferenceEW2b, true},
        {"EW-2f", FillReferenceEW2f, true},      {"EW-2j", FillReferenceEW2j, false},
        {"EW-2m", FillReferenceEW2m, true},      {"EW-3L", FillReferenceEW3L, true},
        {"EW-3a", FillReferenceEW3a, true},      {"EW-3b", FillReferenceEW3b, true},
        {"EW-3e", FillReferenceEW3e, true},      {"EW-3f", FillReferenceEW3f, false},
        {"EW-3i", FillReferenceEW3i, true},      {"EW-3j", FillReferenceEW3j, true},
        {"EW-3m", FillReferenceEW3m, true},      {"EW-4a", FillReferenceEW4a, true},
        {"EW-4b", FillReferenceEW4b, true},      {"EW-4k", FillReferenceEW4k, false},
        {"EW-4k(b)", FillReferenceEW4kb, false}, {"EW-4n", FillReferenceEW4n, false},
        {"EW-5d", FillReferenceEW5d, true},      {"EW-5f", FillReferenceEW5f, true},
        {"EW-5g", FillReferenceEW5g, true},      {"EW-5h", FillReferenceEW5h, true},
        {"EW-6b", FillReferenceEW6b, true},      {"EW-6g", FillReferenceEW6g, false},
        {"EW-6i", FillReferenceEW6i, true},      {"EW-7a", FillReferenceEW7a, true},
        {"EW-8a", FillReferenceEW8a, true},      {"EW-9a", FillReferenceEW9a, true},
        {"EW-9h", FillReferenceEW9h, true},      {"EW-10a", FillReferenceEW10a, true},
        {"EW-10d", FillReferenceEW10d, true},    {"EW-10e", FillReferenceEW10e, true},
        {"EW-10f", FillReferenceEW10f, true},    {"EW-10g", FillReferenceEW10g, true},
        {"EW-10j", FillReferenceEW10j, true},    {"EW-10k", FillReferenceEW10k, true},
        {"EW-10p", FillReferenceEW10p, true},    {"EW-10r", FillReferenceEW10r, true},
        {"EW-10s", FillReferenceEW10s, true},
    }};
    return cases;
}
