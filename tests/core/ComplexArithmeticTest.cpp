#include "core/ComplexArithmetic.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace {
constexpr double pi = std::numbers::pi;

ComplexNumber z(double re, double im) {
    ComplexNumber result;
    MakeComplex(result, re, im);
    return result;
}

void expectComplex(const ComplexNumber& actual, double re, double im) {
    EXPECT_DOUBLE_EQ(actual.RealPart, re);
    EXPECT_DOUBLE_EQ(actual.ImaginaryPart, im);
}
} // namespace

TEST(ComplexArithmetic, AddMultiplyDivideModulus) {
    expectComplex(ComplexAdd(z(1, 2), z(3, -5)), 4, -3);
    expectComplex(ComplexMultiply(z(1, 2), z(3, 4)), -5, 10);
    expectComplex(ComplexMultiply(z(0, 1), z(0, 1)), -1, 0);
    expectComplex(ComplexDivide(z(-5, 10), z(3, 4)), 1, 2);
    expectComplex(ComplexDivide(z(1, 1), z(0, 0)), 0, 0);
    // A divisor whose squared size prints as zero to four decimals gives 0.
    expectComplex(ComplexDivide(z(1, 1), z(0.005, 0)), 0, 0);
    EXPECT_DOUBLE_EQ(ComplexModulus(z(3, -4)), 5);
}

TEST(ComplexArithmetic, ArgumentBranches) {
    struct Case {
        double re;
        double im;
        double angle;
    };
    const double t = std::atan(0.5); // atan(im / re) for |im / re| = 0.5
    const Case cases[] = {
        {1, 0, 0},
        {-1, 0, 0},
        {0, 0, 0},
        {2, 1, t - 2 * pi},
        {0, 1, 4.71238898038469},
        {-2, 1, -t - pi},
        {2, -1, -t},
        {0, -1, -1.5707963267948966},
        {-2, -1, t - pi},
        // A real part that prints as zero makes t zero but keeps its branch.
        {0.00001, 1, -2 * pi},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(ComplexArgument(z(c.re, c.im)), c.angle) << c.re << " + " << c.im << "i";
}

TEST(ComplexArithmetic, MatrixMultiply) {
    const ComplexMatrix p{z(1, 1), z(2, 0), z(0, -1), z(3, 2)};
    const ComplexMatrix q{z(0, 1), z(1, 0), z(2, 2), z(-1, 0)};
    const ComplexMatrix r = ComplexMatrixMultiply(p, q);
    // a = (1+i)(i) + 2(2+2i) = 3 + 5i; b = (1+i) - 2 = -1 + i;
    // c = (-i)(i) + (3+2i)(2+2i) = 3 + 10i; d = -i - (3+2i) = -3 - 3i.
    expectComplex(r.a, 3, 5);
    expectComplex(r.b, -1, 1);
    expectComplex(r.c, 3, 10);
    expectComplex(r.d, -3, -3);
    // The operands are left as they were.
    expectComplex(p.a, 1, 1);
    expectComplex(q.d, -1, 0);
}
