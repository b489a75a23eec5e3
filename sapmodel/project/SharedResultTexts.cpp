/*
 * Turns result flags, ratings, tariff names and layer resistances into display text, and reads
 * numbers back out of text with a fallback. The functions keep no state and can be called in any
 * order.
 */
#include "sapmodel/project/SharedResultTexts.h"

#include "core/Common.h"
#include "sapmodel/IntegerConversions.h"
#include "uvalue/model/TLayer.h"

#include <array>

namespace {

// Band letters with the highest whole rating of each band; above the last is "A".
struct RatingBand {
    int highest;
    const char* letter;
};
// Must stay in ascending order, because the first band that reaches the rating is taken.
constexpr std::array<RatingBand, 6> kRatingBands{{
    {20, "G"},
    {38, "F"},
    {54, "E"},
    {68, "D"},
    {80, "C"},
    {91, "B"},
}};

// Only 1 counts as set; 0, -1 or 2 all give the other text.
QString OneOf(int Flag, const char* IfOne, const char* Otherwise) {
    return QString::fromLatin1(Flag == 1 ? IfOne : Otherwise);
}

} // namespace

QString PassFailStr(int Flag) {
    return OneOf(Flag, "Pass", "Fail");
}

QString PassFailText(int Flag) {
    return PassFailStr(Flag);
}

QString YesNoStr(int Flag) {
    return OneOf(Flag, "Yes", "No");
}

QString OKFailStr(int Flag) {
    return OneOf(Flag, "OK", "Fail");
}

QColor PassFailColour(int Flag) {
    return Flag == 1 ? QColor(0, 128, 0) : QColor(255, 0, 0);
}

QString RatingToBandLetter(double Rating) {
    const int rounded = RoundNonNegative(Rating);
    // A rounded rating of 80 stops at "C", 81 goes on to "B", and 92 passes the whole table and
    // gives "A".
    for (const RatingBand& band : kRatingBands)
        if (rounded <= band.highest)
            return QString::fromLatin1(band.letter);
    return QStringLiteral("A");
}

QString FootnoteOneMark(bool Flag) {
    return Flag ? QStringLiteral("¹") : QString();
}

QString RemoveTariffPeakSuffix(const QString& Name) {
    QString result = Name;
    for (const QString& suffix : {QStringLiteral(" (on-peak)"), QStringLiteral(" (off-peak)")}) {
        const qsizetype at = result.indexOf(suffix);
        // Cuts from the suffix to the end, so anything after it goes too: "Standard (on-peak) x"
        // becomes "Standard".
        if (at >= 0)
            result.truncate(at);
    }
    return result;
}

QString LayerResistanceStr(const TConstruction* Construction, const TLayer& Layer) {
    using Direction = AustralianHeatflowInOutTypes;
    // With directional resistance both values are shown, outward before inward, parted by a slash.
    if (UsesDirectionalResistance(Construction, Layer))
        return Layer.GetResistanceStr(Direction::id_Outwardz) + u'/' +
               Layer.GetResistanceStr(Direction::id_Inwardz);
    return Layer.GetResistanceStr(Direction::id_ReturnUK);
}

int BracedId(const QString& Text) {
    const qsizetype open = Text.indexOf(u'{');
    // For "Wall {12}" open is 5, start 6 and close 8, so two characters are taken: "12". Without
    // "{" the text is taken from its beginning, without "}" to its end, so a plain "12" reads the
    // same.
    const qsizetype start = open < 0 ? 0 : open + 1;
    const qsizetype close = Text.indexOf(u'}', start);
    const QString inner = Text.mid(start, close < 0 ? -1 : close - start);
    return StrToIntDefault(inner, true);
}

double StrToRealDefault(const QString& Text, bool WantMinusOne) {
    double value = 0;
    if (TryStrToReal(Text, value))
        return value;
    // -1 lets a caller tell unreadable text from an entered 0.
    return WantMinusOne ? -1 : 0;
}
