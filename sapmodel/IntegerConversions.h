#pragma once

#include <QString>

// Small conversions to whole numbers shared by the EPC texts and the
// product look-ups.

// The value rounded to the nearest whole number, halves to the even
// neighbour; 0 for a negative value (and for not-a-number). Limited to the
// int range.
int RoundNonNegative(double Value);
// RoundNonNegative of the value as a decimal text ("%d").
QString RoundNonNegativeStr(double Value);

// The text read as a 32-bit integer without an error report: optional leading
// blanks and sign, then decimal digits, or hexadecimal digits after "$" or
// "0x". The value is what was scanned before the first character that does not
// fit ("12x" gives 12, "$1F" 31); an empty text, or one without a digit, gives
// 0. A digit that would leave the 32-bit range ends the scan too.
int ValInt(const QString& Text);
