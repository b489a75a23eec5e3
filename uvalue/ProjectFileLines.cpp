#include "uvalue/ProjectFileLines.h"

#include "core/Common.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

QString FormatProjectReal(double Value) {
    if (!std::isfinite(Value) || Value == 0)
        return QStringLiteral(" 0.00000000000000E+0000");
    // Rounded to 15 digits, the largest doubles would lie beyond the range and
    // not read back.
    constexpr double kLargest = 1.79769313486231e308;
    if (std::abs(Value) > kLargest)
        Value = std::copysign(kLargest, Value);

    // "-d.dddddddddddddde-x": correctly rounded and independent of the locale.
    std::array<char, 32> digits{};
    const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), Value,
                                    std::chars_format::scientific, 14)
                          .ptr;
    const char* mantissa = digits.data();
    std::array<char, 23> form{};
    form[0] = ' ';
    if (*mantissa == '-') {
        form[0] = '-';
        ++mantissa;
    }
    // One digit, the point and 14 digits.
    std::copy(mantissa, mantissa + 16, form.begin() + 1);
    const char* exponent = mantissa + 17; // after the "e": its sign, then its digits
    form[17] = 'E';
    form[18] = *exponent;
    int exponentValue = 0;
    for (const char* digit = exponent + 1; digit != end; ++digit)
        exponentValue = exponentValue * 10 + (*digit - '0');
    for (int i = 22; i >= 19; --i) {
        form[static_cast<std::size_t>(i)] = static_cast<char>('0' + exponentValue % 10);
        exponentValue /= 10;
    }
    return QString::fromLatin1(form.data(), static_cast<qsizetype>(form.size()));
}

bool ParseProjectReal(const QString& Line, double& Value) {
    // Most real lines of a file are zeros, and a zero needs a second look below.
    if (Line == QLatin1String(" 0.00000000000000E+0000")) {
        Value = 0;
        return true;
    }
    qsizetype length = Line.size();
    while (length > 0 && Line.at(length - 1) == u' ')
        --length;
    const QString number = Line.left(length);
    const double parsed = StrToReal(number);
    // StrToReal gives 0 for a text that is no number, so only 0 needs a second look.
    if (parsed == 0 && !IsNumeric(number))
        return false;
    Value = parsed;
    return true;
}

QString ProjectStringLine(const QString& Text) {
    if (!Text.contains(u'\r') && !Text.contains(u'\n'))
        return Text;
    QString line = Text;
    line.replace(QLatin1String("\r\n"), QLatin1String(" "));
    line.replace(u'\r', u' ');
    line.replace(u'\n', u' ');
    return line;
}
