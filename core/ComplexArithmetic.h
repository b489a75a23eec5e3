#pragma once

// Complex numbers and 2 x 2 complex matrices for the transfer matrices of the
// admittance and decrement calculation. No routine changes its operands.

struct ComplexNumber {
    double RealPart = 0;
    double ImaginaryPart = 0;
};

// The matrix [a b; c d].
struct ComplexMatrix {
    ComplexNumber a;
    ComplexNumber b;
    ComplexNumber c;
    ComplexNumber d;
};

// Sets Z to Re + i Im.
void MakeComplex(ComplexNumber& Z, double Re, double Im);
ComplexNumber ComplexAdd(const ComplexNumber& z1, const ComplexNumber& z2);
ComplexNumber ComplexMultiply(const ComplexNumber& z1, const ComplexNumber& z2);
// z1 / z2 with both parts divided by Over, so a zero divisor gives 0.
ComplexNumber ComplexDivide(const ComplexNumber& z1, const ComplexNumber& z2);
double ComplexModulus(const ComplexNumber& z);
// An angle in radians from t = atan(Over(im, re)) in the convention of the
// decrement delay (delay in hours = angle x 12 / pi): 0 when im is 0; with im
// above 0, t - 2 pi (re > 0), 3 pi / 2 (re = 0) or t - pi (re < 0); with im
// below 0, t (re > 0), -pi / 2 (re = 0) or t - pi (re < 0).
double ComplexArgument(const ComplexNumber& z);
// P x Q.
ComplexMatrix ComplexMatrixMultiply(const ComplexMatrix& P, const ComplexMatrix& Q);
