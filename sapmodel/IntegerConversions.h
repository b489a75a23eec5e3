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

// The text read as a 32-bit integer with the standard reading (optional
// leading blanks and sign, decimal digits, or hexadecimal after "$" or "0x").
// A text that does not read in full gives 0; where the reading stopped is of
// no interest to the callers.
int ValInt(const QString& Text);
