/*
 * Does complex and 2 x 2 matrix arithmetic by value, with the matrix product built from the scalar
 * product and sum.
 */
#include "core/ComplexArithmetic.h"

#include "core/Common.h"

#include <cmath>
#include <numbers>

void MakeComplex(ComplexNumber& Z, double Re, double Im) {
    Z.RealPart = Re;
    Z.ImaginaryPart = Im;
}

ComplexNumber ComplexAdd(const ComplexNumber& z1, const ComplexNumber& z2) {
    return {z1.RealPart + z2.RealPart, z1.ImaginaryPart + z2.ImaginaryPart};
}

ComplexNumber ComplexMultiply(const ComplexNumber& z1, const ComplexNumber& z2) {
    const double a = z1.RealPart;
    const double b = z1.ImaginaryPart;
    const double c = z2.RealPart;
    const double d = z2.ImaginaryPart;
    return {a * c - b * d, c * b + a * d};
}

ComplexNumber ComplexDivide(const ComplexNumber& z1, const ComplexNumber& z2) {
    // Multiplying both by the conjugate of z2 leaves a real divisor: (1 + 2i) / (3 + 4i) has
    // divisor 25 and gives 11 / 25 = 0.44 and 2 / 25 = 0.08.
    const double divisor = z2.RealPart * z2.RealPart + z2.ImaginaryPart * z2.ImaginaryPart;
    return {Over(z1.RealPart * z2.RealPart + z1.ImaginaryPart * z2.ImaginaryPart, divisor),
            Over(z1.ImaginaryPart * z2.RealPart - z1.RealPart * z2.ImaginaryPart, divisor)};
}

double ComplexModulus(const ComplexNumber& z) {
    return std::sqrt(z.RealPart * z.RealPart + z.ImaginaryPart * z.ImaginaryPart);
}

double ComplexArgument(const ComplexNumber& z) {
    const double re = z.RealPart;
    const double im = z.ImaginaryPart;
    // With re 0 this value goes unused, since the branches for re = 0 return constants. For 1 +
    // 1i, t is pi / 4 and the result -7 pi / 4.
    const double t = std::atan(Over(im, re));
    constexpr double pi = std::numbers::pi;
    if (im == 0)
        return 0;
    if (im > 0) {
        if (re > 0)
            return t - 2 * pi;
        if (re == 0)
            return 4.71238898038469;
        if (re < 0)
            return t - pi;
    } else if (im < 0) {
        if (re > 0)
            return t;
        if (re == 0)
            return -1.5707963267948966;
        if (re < 0)
            return t - pi;
    }
    return 0; // a part that is not a number
}

ComplexMatrix ComplexMatrixMultiply(const ComplexMatrix& P, const ComplexMatrix& Q) {
    // Row of P times column of Q, w x + y z; the factors do not commute, so P must stay on the
    // left.
    const auto sum = [](const ComplexNumber& w, const ComplexNumber& x, const ComplexNumber& y,
                        const ComplexNumber& z) {
        return ComplexAdd(ComplexMultiply(w, x), ComplexMultiply(y, z));
    };
    return {sum(P.a, Q.a, P.b, Q.c), sum(P.a, Q.b, P.b, Q.d), sum(P.c, Q.a, P.d, Q.c),
            sum(P.c, Q.b, P.d, Q.d)};
}
