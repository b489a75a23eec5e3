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
    // The digits before the point, then those after it, each run in a loop of its own. Past 19
    // digits the mantissa wraps, but so many digits are refused below anyway.
    const auto digit = [](Char c) { return static_cast<unsigned>(static_cast<Unit>(c)) - '0'; };
    std::uint64_t mantissa = 0;
    const std::ptrdiff_t first = i;
    for (; i < n && digit(text[i]) <= 9; ++i)
        mantissa = mantissa * 10 + digit(text[i]);
    std::ptrdiff_t digits = i - first;
    std::ptrdiff_t fraction = 0; // digits after the point
    if (i < n && static_cast<Unit>(text[i]) == '.') {
        const std::ptrdiff_t point = ++i;
        for (; i < n && digit(text[i]) <= 9; ++i)
            mantissa = mantissa * 10 + digit(text[i]);
        fraction = i - point;
        digits += fraction;
    }
    if (i != n || digits == 0 || digits > 15)
        return false;
    const double magnitude = static_cast<double>(mantissa) / kExactPowersOfTen[fraction];
    value = negative ? -magnitude : magnitude;
    return true;
}
