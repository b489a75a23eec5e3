#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

class QDomNode;

// Small routines on rows, lists, texts and numbers that every SAP part of the program calls.
// None of them fails: an unknown or unreadable input gives the empty text, -1, 0 or false as
// each says. Rows are texts of "|"-separated fields counted from 1.

// Index of the first row whose first field equals Text (case as written); -1 if none.
int IndexOfFirstField(const QStringList& List, const QString& Text);
// Index of the last such row; -1 if none.
int LastIndexOfFirstField(const QStringList& List, const QString& Text);
// Index of the last row whose N-th field equals Text; -1 if none.
int LastIndexOfField(const QStringList& List, const QString& Text, int N);
// Without ByFirstField: the list holds Text as a row (letter case ignored, as the program's
// lists compare). With it: some row's first field equals Text's first field.
bool ListContainsText(const QStringList& List, const QString& Text, bool ByFirstField);

// Text without any of the characters " * / : < > ? \ and |.
QString RemoveInvalidFileNameChars(const QString& Text);
// The first "TARRIFF" in Text (any case) replaced by "tariff".
void FixTariffSpelling(QString& Text);
// Text in upper case is "Y".
bool IsYes(const QString& Text);
// Text contains "off-peak".
bool IsOffPeakText(const QString& Text);
// Text reads as a number above 0 ("." decimal point).
bool IsPositiveNumberText(const QString& Text);
// Text is day/month/year of a valid date (years 1 to 9999): the first three "/" fields read as
// whole numbers, 0 when one does not read; never through the locale.
bool IsValidDateText(const QString& Text);
// The part before the first "@" is not empty and the part after it contains a ".".
bool IsValidEmailAddress(const QString& Text);

// Each character's code in upper-case hexadecimal, at least two digits.
QString StrToHexText(const QString& Text);
// The text rebuilt from successive pairs of hexadecimal digits, one character a pair, until only
// blanks remain; rebuilding stops at the first pair that is not hexadecimal.
QString HexTextToStr(const QString& Text);

// Value with leading zeros to Digits digits ("%.*d": 7 with 3 digits is "007", -7 is "-007").
QString IntToZeroPadded(int Value, int Digits);
// A "yyyy-mm-dd" date of a lodgement or SAP XML file, its fields read as whole numbers (never
// through the locale); an invalid date when the text is not one.
QDate DateFromXML(const QString& Text);
// The current date and time of the clock as "yyyy-mm-ddThh:nn:ss.0Z" (the T and ".0Z" literal;
// the time is the local time).
QString XMLDateTimeNow();
// The node's text; empty for a null node.
QString XMLNodeText(const QDomNode& Node);

// X x 10^Places rounded to the nearest whole number (halves to the even one), divided by
// 10^Places: 0.125 to 2 places is 0.12.
double RoundToPlaces(int Places, double X);
// X + 0.49999 (X - 0.49999 when X is not above 0), truncated toward zero. Not-a-number gives 0
// and a result beyond the 32-bit range the nearest limit; both are logged.
int RoundToNearestInt(double X);
double MaxOfTwo(double A, double B);
// 990 gives 2009, 992 gives 2012, any other -1.
int SAPVersionToYear(int Version);
// The second field of Pair when Variant is 1, else the first.
QString WorksheetBoxNumber(const QString& Pair, int Variant);
// Number as text, 100 higher when Second is set.
QString WorksheetBoxNumberText(int Number, bool Second);
// The psi value as its source gives it (unchanged).
double PsiValueForSource(double PsiValue);
// Southern Ireland dwellings may be calculated.
bool SouthernIrelandEnabled();
