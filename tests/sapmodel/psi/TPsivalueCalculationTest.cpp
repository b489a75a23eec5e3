/*
 * Checks the psi value of a junction: the heat loss of the two-dimensional model less that of its
 * two elements, with lengths in millimetres and the result in W/mK. A new calculation has to be
 * zero and carry the clock's date.
 */
#include "sapmodel/psi/TPsivalueCalculation.h"

#include "tests/support/FixedClock.h"

#include <gtest/gtest.h>

TEST(TPsivalueCalculation, NewCalculationIsZeroAndDatedToday) {
    // The clock is set before the calculation is made, because the expected date is the one at
    // construction.
    TestClock().set(QDateTime(QDate(2026, 11, 2), QTime(8, 0)));
    const TPsivalueCalculation calc(QStringLiteral("Eaves"));
    EXPECT_EQ(calc.PsiCalculationName, QStringLiteral("Eaves"));
    EXPECT_EQ(calc.PsiProjectDate, QStringLiteral("2 November 2026"));
    EXPECT_EQ(calc.getPsiValue(), 0.0);
    EXPECT_EQ(calc.getPsiValueAsStr(), QStringLiteral("0.000 W/mK"));
}

TEST(TPsivalueCalculation, ModelLessTheTwoElements) {
    struct Case {
        double modelLength, factor, length1, u1, length2, u2;
        double psi;
        const char* text;
    };
    const Case cases[] = {
        // 2 m x 0.5 - 1 m x 0.3 - 1 m x 0.2
        {2000, 0.5, 1000, 0.3, 1000, 0.2, 1.0 - 0.3 - 0.2, "0.500 W/mK"},
        // elements losing more than the model: negative, with its sign
        {2000, 0.2, 1000, 0.3, 1000, 0.35, 0.4 - 0.3 - 0.35, "-0.250 W/mK"},
        // unequal lengths, in millimetres
        {1500, 0.4, 1200, 0.25, 300, 0.18, 0.6 - 0.3 - 0.054, "0.246 W/mK"},
    };
    for (const Case& c : cases) {
        TPsivalueCalculation calc(QString{});
        calc.TotalLengthOf2Dmodel = c.modelLength;
        calc.UvalueFactor = c.factor;
        calc.Length1 = c.length1;
        calc.UvalueOfElement1 = c.u1;
        calc.Length2 = c.length2;
        calc.UvalueOfElement2 = c.u2;
        // Sums of decimal fractions are not exact in binary, hence the tolerance; the text is
        // rounded to three decimals and can be compared exactly.
        EXPECT_NEAR(calc.getPsiValue(), c.psi, 1e-12) << c.text;
        EXPECT_EQ(calc.getPsiValueAsStr(), QString::fromUtf8(c.text));
    }
}
