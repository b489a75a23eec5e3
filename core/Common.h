#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstdint>

// Small stateless helpers used all over the program: reading numbers out of
// text, walking delimited records, rounding and dividing without failing,
// comparing reals with the program's fixed tolerances, units and angles.
//
// None of them raises: a text that does not read as a number gives 0, or -1
// when the caller asks for it, and a division by a divisor that prints as
// zero to four decimals gives 0. Callers rely on these exact edge results.
//
// The "standard reading" of a number: optional leading blanks, an optional
// sign, digits with an optional "." fraction and an optional exponent. Any
// other character, a trailing blank or a "," decimal point included, makes the
// text invalid. "." is the decimal point whatever the locale.

// ---- Text to number ----

// The value read; 0 for an empty text or one that does not read as a real.
double StrToReal(const QString& Text);
double StrToReal(QStringView Text);
// A number at the start of the text read as far as it goes, after leading blanks ("12.5mm"
// reads 12.5); 0 for an empty text or one that does not start with a number.
double LeadingReal(QStringView Text);
// The standard reading of a real: true, with the value, exactly when the
// whole text reads as one; Value is untouched otherwise.
bool TryStrToReal(QStringView Text, double& Value);
// True exactly when the whole text reads as a real.
bool IsNumeric(const QString& Text);
// The text read as a 32-bit integer (decimal, or hexadecimal after "$" or
// "0x"; eight hex digits are taken as the 32-bit pattern, so "$FFFFFFFF" is
// -1). Otherwise -1 when WantMinusOne is set, else 0.
int StrToIntDefault(const QString& Text, bool WantMinusOne);
int StrToIntDefault(QStringView Text, bool WantMinusOne);
// The text read as a real and truncated toward zero. When it does not read as
// a real (or lies outside the 64-bit range) -1 when WantMinusOne is set, else 0.
std::int64_t StrToIntTrunc(const QString& Text, bool WantMinusOne);
int CountOfChar(const QString& Text, QChar Character);

// ---- Delimited records ----
// Fields are separated by a one-character separator ("|", "," or "¬") and
// numbered from 1. Walking a record cuts through the first character of the
// separator's first occurrence; an empty separator never occurs.

// Cuts Source up to and including the first occurrence of Separator; Source
// becomes empty when Separator does not occur.
void DeleteThroughSeparator(QString& Source, QStringView Separator);
// The text before the first Separator (all of Source when there is none),
// which is then cut off Source with DeleteThroughSeparator. Once Source is
// empty every further call returns an empty text.
QString ExtractNextField(QString& Source, QStringView Separator);
// The next field with every "," taken as ".", read as a real; an empty or
// unreadable field gives -1 when WantMinusOne is set, else 0.
double ExtractNextFieldAsReal(QString& Source, QStringView Separator, bool WantMinusOne);
// The first 20 characters of the next field read as an integer
// (StrToIntDefault); -1 or 0 when they do not read as one.
int ExtractNextFieldAsInt(QString& Source, QStringView Separator, bool WantMinusOne);
// The N-th field; empty when the record has fewer than N fields or N < 1.
QString GetDelimitedField(const QString& Text, QStringView Separator, int N);
// The N-th field as a view into Text; empty when the record has fewer than
// N fields or N < 1.
QStringView GetDelimitedFieldView(QStringView Text, QStringView Separator, int N);
// The N-th field with surrounding blanks removed, read as a real (no ","
// conversion); 0 for an empty or unreadable field.
double GetDelimitedFieldAsReal(const QString& Text, QStringView Separator, int N);
double GetDelimitedFieldAsReal(QStringView Text, QStringView Separator, int N);
// GetDelimitedFieldAsReal truncated toward zero, limited to the int range.
int GetDelimitedFieldAsInt(const QString& Text, QStringView Separator, int N);
int GetDelimitedFieldAsInt(QStringView Text, QStringView Separator, int N);
// Rebuilds Text as fields 1 to N-1 each followed by Separator, then NewValue
// followed by Separator, then the fields after the N-th joined by Separator.
// Missing fields before N become empty fields, so "a" with field 3 set to X
// gives "a||X|", and replacing the last field leaves a trailing separator.
void ReplaceDelimitedField(QString& Text, QStringView Separator, int N, const QString& NewValue);
// Clears List and fills it from Text: Delimiter separates fields, so do
// blanks (any character up to " "), and a field may be enclosed in double
// quotes (a doubled quote inside stands for one). List must not be null.
void SplitDelimited(QChar Delimiter, const QString& Text, QStringList* List);

// "TRUE" or "FALSE".
QString BoolToText(bool Value);
// "true" or "false".
QString BoolToLowerText(bool Value);
// The decimal text of Value with a "0" put in front while its length is at
// most Width: a text of length L <= Width gets Width - L + 1 zeros. Sort keys.
QString ZeroPad(int Value, int Width);

// ---- Rounding, division and comparison ----

// Value + 0.49999 (above 0) or Value - 0.49999 (otherwise), rounded to the
// nearest integer with ties to even: any fraction above about 0.00001 goes
// away from zero. Limited to the int range; not-a-number gives 0.
int RoundAwayFromZero(double Value);
std::int64_t RoundAwayFromZero64(double Value);
// RoundAwayFromZero64(Value x 10^Decimals) / 10^Decimals.
double RoundAwayToDecimals(double Value, int Decimals);
// Round((Value + 0.000001) x 100) / 100, ties to even.
double RoundTo2(double Value);
// Safe division t / b: 0 when b prints as "0.0000". A division that overflows
// or is invalid (infinity by infinity) is logged to lcCore and gives 0.
double Over(double t, double b);
// y1 + (y2 - y1) x Over(x - x1, x2 - x1).
double InterpolateLinear(double y1, double y2, double x1, double x2, double x);
// b - a > 0.0001.
bool IsLessThan4dp(double a, double b);
// b - a > 0.005.
bool IsLessThan(double a, double b);
// a - b > 0.005.
bool IsGreaterThan(double a, double b);
// |a - b| <= 0.005.
bool IsAboutEqual(double a, double b);
// IsLessThan(a, b) or IsAboutEqual(a, b).
bool IsLessOrEqual(double a, double b);
// Value below Low becomes Low; otherwise Value above High becomes High.
void ClampInt(int& Value, int Low, int High);

// ---- Units and angles ----

// x x 0.03937 (that factor exactly, as the printed layouts were set with it).
double MMToInches(double x);
double CmToInches(double x);
double DegreesToRadians(double x);
double RadiansToDegrees(double x);
// Angle in degrees and radius of the point (x, y) about the origin (x0, y0).
// On the horizontal through the origin the angle is 0 and the radius the
// signed x distance; on the vertical the angle is 90 and the radius the signed
// y distance; otherwise the angle is the arc tangent of the slope (no quadrant
// correction) and the radius is negative for points left of the origin, so
// that PolarToCartesian gives the point back.
void CartesianToPolar(double x0, double y0, double x, double y, double& Angle, double& Radius);
// x = x0 + r cos(Angle), y = y0 + r sin(Angle), Angle in degrees.
void PolarToCartesian(double x0, double y0, double r, double Angle, double& x, double& y);

// ---- Program ----

// The product's title followed by one blank, for captions and report texts.
QString ProductTitle();
// Folder of the running executable, with a trailing "/".
QString AppFolder();
