#include "core/text/NumberFormat.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

constexpr int kSignificantDigits = 17;

// Splits |value| into 17 decimal digits and the exponent of the first one.
void decimalDigits(double value, std::array<int, kSignificantDigits>& digits, int& exponent) {
    // The digits printf's "%.16e" gives (both are exact), without its formatting machinery.
    char buffer[64];
    const std::to_chars_result written =
        std::to_chars(buffer, buffer + sizeof buffer - 1, std::fabs(value),
                      std::chars_format::scientific, kSignificantDigits - 1);
    *written.ptr = '\0';
    // buffer: d.dddddddddddddddde[+-]xx
    int count = 0;
    const char* p = buffer;
    for (; *p != 'e' && *p != '\0'; ++p) {
        if (*p >= '0' && *p <= '9' && count < kSignificantDigits)
            digits[static_cast<std::size_t>(count++)] = *p - '0';
    }
    exponent = (*p == 'e') ? std::atoi(p + 1) : 0;
}

} // namespace

QString FormatFixed(double value, int decimals) {
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    if (decimals < 0)
        decimals = 0;

    std::string kept; // the digits of the result as a whole number of 10^-decimals units
    if (value != 0.0) {
        std::array<int, kSignificantDigits> digits{};
        int exponent = 0;
        decimalDigits(value, digits, exponent);
        // Digit i stands for 10^(exponent - i); keep those down to 10^-decimals.
        const int keep = exponent + decimals + 1;
        bool roundUp = false;
        if (keep >= kSignificantDigits) {
            for (int d : digits)
                kept.push_back(static_cast<char>('0' + d));
            kept.append(static_cast<std::size_t>(keep - kSignificantDigits), '0');
        } else if (keep >= 0) {
            for (int i = 0; i < keep; ++i)
                kept.push_back(static_cast<char>('0' + digits[static_cast<std::size_t>(i)]));
            roundUp = digits[static_cast<std::size_t>(keep)] >= 5;
        }
        if (roundUp) {
            int i = static_cast<int>(kept.size()) - 1;
            for (; i >= 0; --i) {
                if (kept[static_cast<std::size_t>(i)] == '9') {
                    kept[static_cast<std::size_t>(i)] = '0';
                } else {
                    ++kept[static_cast<std::size_t>(i)];
                    break;
                }
            }
            if (i < 0)
                kept.insert(kept.begin(), '1');
        }
    }
    // Strip leading zeros, then pad so there is at least one integer digit.
    const auto firstNonZero = kept.find_first_not_of('0');
    kept = (firstNonZero == std::string::npos) ? std::string() : kept.substr(firstNonZero);
    const bool isZero = kept.empty();
    if (kept.size() < static_cast<std::size_t>(decimals) + 1)
        kept.insert(0, static_cast<std::size_t>(decimals) + 1 - kept.size(), '0');

    std::string text;
    if (value < 0 && !isZero)
        text.push_back('-');
    const std::size_t integerDigits = kept.size() - static_cast<std::size_t>(decimals);
    text.append(kept, 0, integerDigits);
    if (decimals > 0) {
        text.push_back('.');
        text.append(kept, integerDigits, std::string::npos);
    }
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

double RoundDecimal(double value, int decimals) {
    if (!std::isfinite(value))
        return value;
    const double scale = std::pow(10.0, decimals);
    const double magnitude = std::fabs(value) * scale;
    // Half away from zero, with a relative 1e-9 allowance for the binary
    // representation falling just short of the half.
    const double rounded = std::floor(magnitude + magnitude * 1e-9 + 0.5) / scale;
    return value < 0 ? -rounded : rounded;
}

double TruncTolerant(double value) {
    if (!std::isfinite(value))
        return value;
    const double magnitude = std::fabs(value);
    const double nudged = std::trunc(magnitude + magnitude * 1e-9);
    // Only accept the nudge when it reaches the next whole number; otherwise
    // a plain truncation.
    const double result = (nudged > std::trunc(magnitude)) ? nudged : std::trunc(magnitude);
    return value < 0 ? -result : result;
}

namespace {

// Digits of FormatFixed with "," between the thousands of the whole part, and
// whether a minus sign led them.
QString GroupedDigits(double value, int decimals, bool& negative) {
    QString digits = FormatFixed(value, decimals);
    negative = digits.startsWith(u'-');
    if (negative)
        digits.remove(0, 1);
    qsizetype point = digits.indexOf(u'.');
    if (point < 0)
        point = digits.size();
    for (qsizetype at = point - 3; at > 0; at -= 3)
        digits.insert(at, u',');
    return digits;
}

} // namespace

QString FormatMoney(double value) {
    if (!std::isfinite(value))
        return FormatFixed(value, 2);
    bool negative = false;
    const QString digits = GroupedDigits(value, 2, negative);
    return (negative ? QStringLiteral("-\u00A3") : QStringLiteral("\u00A3")) + digits;
}

QString FormatThousands(double value) {
    if (!std::isfinite(value))
        return FormatFixed(value, 0);
    bool negative = false;
    const QString digits = GroupedDigits(value, 0, negative);
    return negative ? QLatin1Char('-') + digits : digits;
}
