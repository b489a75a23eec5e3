/*
 * Checks the search from a dwelling up through its parents to the actual dwelling, and the search
 * for the second main heating system that belongs to it. Linked sub-dwellings, dwellings standing
 * alone and a loop of parents are tried. The tests compare addresses, so they expect the very same
 * object, not an equal copy.
 */
#include "sap2012/DwellingResolution.h"

#include "sap2012/TSAP_V99_Dwelling.h"

#include <gtest/gtest.h>

using Kind = V98SAPTypes;

TEST(DwellingResolution, EveryDwellingOfAnActualDwellingFindsItAndItsSecondSystem) {
    TSAP_V99_Dwelling actual(Kind::ActualDER_V98SAPTypes);
    actual.CreateSubDwellings();
    TSAP_V99_Dwelling* second = actual.SecondMainHeatingSAP_V99_Dwelling.get();
    TSAP_V99_Dwelling* standard = actual.CSHStandardCaseActual_V99_Dwelling.get();
    TSAP_V99_Dwelling* standardSecond = standard->SecondMainHeatingSAP_V99_Dwelling.get();

    EXPECT_EQ(&ActualDwellingOf(actual), &actual);
    EXPECT_EQ(SecondMainHeatingDwellingOf(actual), second);
    for (int kind = 1; kind <= 10; ++kind) {
        TSAP_V99_Dwelling* sub = actual.SubDwelling(kind);
        EXPECT_EQ(&ActualDwellingOf(*sub), &actual) << kind;
        // The standard case has its own second system; a kind-4 dwelling is its own.
        TSAP_V99_Dwelling* expected = kind == 5 ? standardSecond : second;
        EXPECT_EQ(SecondMainHeatingDwellingOf(*sub), expected) << kind;
    }
    EXPECT_EQ(&ActualDwellingOf(*standardSecond), &actual);
    EXPECT_EQ(SecondMainHeatingDwellingOf(*standardSecond), standardSecond);
}

TEST(DwellingResolution, ADwellingOutsideAnActualOneStandsForItself) {
    TSAP_V99_Dwelling ratings(Kind::Ratings_V98SAPTypes);
    EXPECT_EQ(&ActualDwellingOf(ratings), &ratings);
    EXPECT_EQ(SecondMainHeatingDwellingOf(ratings), nullptr);

    // A standard case has a second system from construction, without CreateSubDwellings, which is
    // why it can be dereferenced below.
    TSAP_V99_Dwelling standard(Kind::StandardCase_V98SAPTypes);
    EXPECT_EQ(SecondMainHeatingDwellingOf(standard),
              standard.SecondMainHeatingSAP_V99_Dwelling.get());
    EXPECT_EQ(&ActualDwellingOf(*standard.SecondMainHeatingSAP_V99_Dwelling), &standard);

    // A cycle made by hand ends the search.
    TSAP_V99_Dwelling a(Kind::Ratings_V98SAPTypes);
    TSAP_V99_Dwelling b(Kind::TargetTER_V98_SAPTypes);
    a.ParentSAP_V99_Dwelling = &b;
    b.ParentSAP_V99_Dwelling = &a;
    EXPECT_EQ(SecondMainHeatingDwellingOf(a), nullptr);
    // Which of the two is returned is left open; what counts is that the call ends and gives a
    // member of the loop.
    const TSAP_V99_Dwelling& top = ActualDwellingOf(a);
    EXPECT_TRUE(&top == &a || &top == &b);
}
