#pragma once

#include <QString>

// The one routine that turns a real into fixed-point text, and the decimal
// rounding rules built on it.
//
// Reals are formatted from their 17-significant-digit decimal form and rounded
// half away from zero on that form: 0.125 gives "0.13", 2.5 gives "3", and
// 2.675 (held as 2.67499999999999982) gives "2.67". A value that rounds to zero
// prints without a minus sign. "." is the decimal point whatever the locale.
// Infinite and not-a-number values print as "INF", "-INF" and "NAN".

// The value with exactly `decimals` digits after the point (none, and no
// point, when decimals is 0): the "%0.nf" format.
QString FormatFixed(double value, int decimals);

// The value rounded half away from zero to `decimals` places, as a real, with
// a relative 1e-9 allowance so that a value which is an exact half on paper
// rounds as on paper (0.285 to two places gives 0.29 although the double is
// 0.28499999...). Use this for rounding rules; use FormatFixed for text.
double RoundDecimal(double value, int decimals);

// Truncation toward zero that treats a value within a relative 1e-9 of the
// next whole number away from zero as that whole number, so that a quotient
// which is exact on paper (1.6 x 20 = 32) is not truncated to 31 because the
// double came out as 31.999999999999996.
double TruncTolerant(double value);

// A sum of money in the program's fixed UK form: "£", two decimals rounded as
// FormatFixed rounds, "," between thousands, and a minus sign before the "£"
// ("-£1,234.50"); a sum that rounds to zero shows no minus sign.
QString FormatMoney(double value);

// The value rounded to a whole number as FormatFixed rounds, with "," between
// thousands whatever the locale ("1,234,568"): the "%.0n" format.
QString FormatThousands(double value);
