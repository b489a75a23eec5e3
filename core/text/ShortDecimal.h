#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

// The usual short decimal fields ("12", "-0.415", "88.5") read without from_chars, as the
// standard reading of a real (core/Common.h) reads them: optional blanks and sign, then at most
// 15 digits with an optional "." among them and nothing after. Their digits make an integer
// below 2^53 and their fraction a power of ten up to 10^15, both exact doubles, so one division
// gives the correctly rounded value, the one from_chars gives. False (value untouched) for any
// other text, which the full reading then takes. Char is a UTF-16 code unit or a byte of an
// ASCII-compatible encoding: the form takes ASCII characters only.
template <class Char> bool ReadShortDecimal(const Char* text, std::ptrdiff_t n, double& value) {
    static constexpr double kExactPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                   1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    using Unit = std::make_unsigned_t<Char>;
    std::ptrdiff_t i = 0;
    while (i < n && static_cast<Unit>(text[i]) == ' ')
        ++i;
    bool negative = false;
    if (i < n && (static_cast<Unit>(text[i]) == '+' || static_cast<Unit>(text[i]) == '-'))
        negative = static_cast<Unit>(text[i++]) == '-';
    std::uint64_t mantissa = 0;
    int digits = 0;
    int fraction = -1; // digits after the point; -1 before the point
    for (; i < n; ++i) {
        const Unit c = static_cast<Unit>(text[i]);
        if (c >= '0' && c <= '9') {
            if (++digits > 15)
                return false;
            mantissa = mantissa * 10 + (c - '0');
            if (fraction >= 0)
                ++fraction;
        } else if (c == '.' && fraction < 0) {
            fraction = 0;
        } else {
            return false;
        }
    }
    if (digits == 0)
        return false;
    const double magnitude =
        static_cast<double>(mantissa) / kExactPowersOfTen[fraction < 0 ? 0 : fraction];
    value = negative ? -magnitude : magnitude;
    return true;
}
