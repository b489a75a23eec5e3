/*
 * Converts doubles and loosely written text to int without reporting errors: input that does not
 * fit is clamped, cut short or read as 0.
 */
#include "sapmodel/IntegerConversions.h"

#include <cmath>
#include <cstdint>
#include <limits>

int RoundNonNegative(double Value) {
    // Written as a negated test so that not-a-number, which fails every ordered comparison, also
    // gives 0.
    if (!(Value >= 0))
        return 0;
    // 2.5 rounds to 3, exactly 0.5 above, and the remainder of 3 by 2 brings it back to 2; 3.5
    // rounds to 4, whose remainder is 0, and stays.
    double rounded = std::round(Value);
    // std::round takes halves away from zero; an exact half goes to the even
    // neighbour instead.
    if (rounded - Value == 0.5)
        rounded -= std::fmod(rounded, 2.0);
    // Must come before the cast, which is undefined for a double outside the int range; infinity
    // ends here too.
    if (rounded >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return static_cast<int>(rounded);
}

QString RoundNonNegativeStr(double Value) {
    return QString::number(RoundNonNegative(Value));
}

int ValInt(const QString& Text) {
    const qsizetype n = Text.size();
    qsizetype i = 0;
    while (i < n && Text[i] == u' ')
        ++i;
    bool negative = false;
    if (i < n && (Text[i] == u'-' || Text[i] == u'+')) {
        negative = Text[i] == u'-';
        ++i;
    }
    int base = 10;
    if (i < n && Text[i] == u'$') {
        base = 16;
        ++i;
    } else if (i + 1 < n && Text[i] == u'0' && (Text[i + 1] == u'x' || Text[i + 1] == u'X')) {
        base = 16;
        i += 2;
    }
    // A hexadecimal value takes all 32 bits; a decimal one stays within the signed range.
    const std::uint64_t limit =
        base == 16 ? 0xFFFFFFFFull : (negative ? 2147483648ull : 2147483647ull);
    std::uint64_t magnitude = 0;
    for (; i < n; ++i) {
        const char16_t c = Text[i].unicode();
        int digit = -1;
        if (c >= u'0' && c <= u'9')
            digit = c - u'0';
        else if (base == 16 && c >= u'a' && c <= u'f')
            digit = c - u'a' + 10;
        else if (base == 16 && c >= u'A' && c <= u'F')
            digit = c - u'A' + 10;
        if (digit < 0)
            break;
        const std::uint64_t next =
            magnitude * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
        // The digit that overflows is dropped and the value before it stands: "2147483648" gives
        // 214748364.
        if (next > limit)
            break;
        magnitude = next;
    }
    // Negating as unsigned reaches -2147483648 without signed overflow; "$FFFFFFFF" gives -1.
    auto bits = static_cast<std::uint32_t>(magnitude);
    if (negative)
        bits = 0u - bits;
    return static_cast<int>(bits);
}
