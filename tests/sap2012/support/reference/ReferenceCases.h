#pragma once

#include "sap2012/TSAP_V99_Dwelling.h"

#include <span>

// The reference dwellings transcribed so far: each fixture writes its print-out's input listing
// into a freshly created SAP 2009 dwelling of any kind, and returns false when a product it names
// is not in the loaded product database.
struct ReferenceCase {
    const char* Name; // the start of the print-out's file name: "EW-1a"
    bool (*Fill)(TSAP_V99_Dwelling& Dwelling);
    // Products of the test database the print-outs come with are named by the listing.
    bool NeedsTestDatabase;
};

std::span<const ReferenceCase> ReferenceCases();

// The fixtures, in files named after the dwellings.
bool FillReferenceEW1a(TSAP_V99_Dwelling& Dwelling);
bool FillReferenceEW1c(TSAP_V99_Dwelling& Dwelling);
bool FillReferenceEW1f(TSAP_V99_Dwelling& Dwelling);
bool FillReferenceEW1g(TSAP_V99_Dwelling& Dwelling);
bool FillReferenceEW1i(TSAP_V99_Dwelling& Dwelling);
bool FillReferenceEW1j(TSAP_V99_Dwelling& Dwelling);
bool FillReferenceEW1m(TSAP_V99_Dwelling& Dwelling);
bool FillReferenceEW1n(TSAP_V99_Dwelling& Dwelling);
bool FillReferenceEW2a(TSAP_V99_Dwelling& Dwelling);
bool FillReferenceEW2b(TSAP_V99_Dwelling& Dwelling);
bool FillReferenceEW2f(TSAP_V99_Dwelling& Dwelling);
bool FillReferenceEW2j(TSAP_V99_Dwelling& Dwelling);
bool FillReferenceEW2m(TSAP_V99_Dwelling& Dwelling);
bool FillReferenceEW3L(TSAP_V99_Dwelling& Dwelling);
bool FillReferenceEW3a(TSAP_V99_Dwelling& Dwelling);
bool FillReferenceEW3b(TSAP_V99_Dwelling& Dwelling);
bool FillReferenceEW3e(TSAP_V99_Dwelling& Dwelling);
bool FillReferenceEW3f(TSAP_V99_Dwelling& Dwelling);
bool FillReferenceEW3i(TSAP_V99_Dwelling& Dwelling);
bool FillReferenceEW3j(TSAP_V99_Dwelling& Dwelling);
bool FillReferenceEW3m(TSAP_V99_Dwelling& Dwelling);
bool FillReferenceEW4a(TSAP_V99_Dwelling& Dwelling);
bool FillReferenceEW4b(TSAP_V99_Dwelling& Dwelling);
bool FillReferenceEW4k(TSAP_V99_Dwelling& Dwelling);
bool FillReferenceEW4kb(TSAP_V99_Dwelling& Dwelling);
bool FillReferenceEW4n(TSAP_V99_Dwelling& Dwelling);
bool FillReferenceEW5d(TSAP_V99_Dwelling& Dwelling);
bool FillReferenceEW5f(TSAP_V99_Dwelling& Dwelling);
bool FillReferenceEW5g(TSAP_V99_Dwelling& Dwelling);
bool FillReferenceEW5h(TSAP_V99_Dwelling& Dwelling);
bool FillReferenceEW6b(TSAP_V99_Dwelling& Dwelling);
bool FillReferenceEW6g(TSAP_V99_Dwelling& Dwelling);
bool FillReferenceEW6i(TSAP_V99_Dwelling& Dwelling);
bool FillReferenceEW7a(TSAP_V99_Dwelling& Dwelling);
bool FillReferenceEW8a(TSAP_V99_Dwelling& Dwelling);
bool FillReferenceEW9a(TSAP_V99_Dwelling& Dwelling);
bool FillReferenceEW9h(TSAP_V99_Dwelling& Dwelling);
bool FillReferenceEW10a(TSAP_V99_Dwelling& Dwelling);
bool FillReferenceEW10d(TSAP_V99_Dwelling& Dwelling);
bool FillReferenceEW10e(TSAP_V99_Dwelling& Dwelling);
bool FillReferenceEW10f(TSAP_V99_Dwelling& Dwelling);
bool FillReferenceEW10g(TSAP_V99_Dwelling& Dwelling);
bool FillReferenceEW10j(TSAP_V99_Dwelling& Dwelling);
bool FillReferenceEW10k(TSAP_V99_Dwelling& Dwelling);
bool FillReferenceEW10p(TSAP_V99_Dwelling& Dwelling);
bool FillReferenceEW10r(TSAP_V99_Dwelling& Dwelling);
bool FillReferenceEW10s(TSAP_V99_Dwelling& Dwelling);
