#include "uvalue/projectfile/ProjectFileLines.h"

#include "core/Common.h"
#include "uvalue/UvalueLogging.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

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

namespace {

// The line without the blanks at its end.
QStringView WithoutTrailingBlanks(QStringView Line) {
    qsizetype length = Line.size();
    while (length > 0 && Line[length - 1] == u' ')
        --length;
    return Line.first(length);
}

} // namespace

bool ParseProjectReal(QStringView Line, double& Value) {
    // Most real lines of a file are zeros, and a zero needs a second look below.
    if (Line == QLatin1String(" 0.00000000000000E+0000")) {
        Value = 0;
        return true;
    }
    const QStringView trimmed = WithoutTrailingBlanks(Line);
    // A string over the line's characters, made without copying them.
    const QString number = QString::fromRawData(trimmed.data(), trimmed.size());
    const double parsed = StrToReal(number);
    // StrToReal gives 0 for a text that is no number, so only 0 needs a second look.
    if (parsed == 0 && !IsNumeric(number))
        return false;
    Value = parsed;
    return true;
}

bool ParseProjectInteger(QStringView Line, int& Value) {
    const QStringView trimmed = WithoutTrailingBlanks(Line);
    qsizetype i = 0;
    const qsizetype n = trimmed.size();
    while (i < n && trimmed[i] == u' ')
        ++i;
    bool negative = false;
    if (i < n && (trimmed[i] == u'+' || trimmed[i] == u'-')) {
        negative = trimmed[i] == u'-';
        ++i;
    }
    if (i == n)
        return false;
    // The magnitude may reach 2^31 for the most negative value.
    const std::int64_t limit = negative ? std::int64_t{1} << 31 : (std::int64_t{1} << 31) - 1;
    std::int64_t magnitude = 0;
    for (; i < n; ++i) {
        const char16_t c = trimmed[i].unicode();
        if (c < u'0' || c > u'9')
            return false;
        magnitude = magnitude * 10 + (c - u'0');
        if (magnitude > limit)
            return false;
    }
    Value = static_cast<int>(negative ? -magnitude : magnitude);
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

QStringList ProjectTextBlockLines(const QString& Text) {
    if (Text.isEmpty())
        return {};
    QString text = Text;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(u'\r', u'\n');
    QStringList lines = text.split(u'\n');
    // Also a line that reads as the end line once trimmed, as the descriptions of SAP 2005
    // openings are read; a blank after it would be trimmed away.
    for (QString& line : lines)
        if (QStringView(line).trimmed() == QStringView(TextBlockEndLine)) {
            line += u'.';
            qCWarning(lcUvalue).noquote() << "A text line that reads as the end of its block is "
                                             "written with a \".\" after it";
        }
    return lines;
}
