#pragma once

#include <QColor>
#include <QString>

class TConstruction;
class TLayer;

// Small texts and conversions shared by the dialogs, reports and worksheets. A flag is an integer
// compared with 1.

// "Pass" when the flag is 1, else "Fail" (both names are used).
QString PassFailStr(int Flag);
QString PassFailText(int Flag);
// "Yes" / "No".
QString YesNoStr(int Flag);
// "OK" / "Fail".
QString OKFailStr(int Flag);
// The font colour of a result: green when the flag is 1, else red.
QColor PassFailColour(int Flag);

// The rating band letter: the rating rounded to a whole number (halves to even, negative
// ratings as 0), then "G" up to 20, "F" up to 38, "E" up to 54, "D" up to 68, "C" up to 80, "B"
// up to 91, "A" above.
QString RatingToBandLetter(double Rating);
// "¹" when the flag is set (a manufacturer-declared value on reports), else empty.
QString FootnoteOneMark(bool Flag);
// The name cut before " (on-peak)" when it holds that, then before " (off-peak)" when the rest
// holds that.
QString RemoveTariffPeakSuffix(const QString& Name);
// A layer's resistance as shown: "outward/inward" for a layer that answers each heat-flow
// direction with its own resistance, else the resistance of the ordinary direction. Construction
// (the layer's; may be null) tells the region's rule.
QString LayerResistanceStr(const TConstruction* Construction, const TLayer& Layer);
// The text between the first "{" (the start when there is none) and the first "}" after it (the
// end when there is none) read as a whole number; -1 when it is not one.
int BracedId(const QString& Text);
// The text read as a decimal number; when it is not one, -1 with WantMinusOne set, else 0.
double StrToRealDefault(const QString& Text, bool WantMinusOne);
