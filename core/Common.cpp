#include "core/Common.h"

#include "core/Logging.h"
#include "core/text/NumberFormat.h"
#include "core/text/ShortDecimal.h"
#include "platform/ProgramFolders.h"

#include <QRegularExpression>

#include <charconv>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>

namespace {

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Moves i past the leading blanks and an optional sign of a number; true when
// the sign is "-".
bool skipBlanksAndSign(QStringView text, qsizetype& i) {
    const qsizetype n = text.size();
    while (i < n && text[i] == u' ')
        ++i;
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        return text[i++] == u'-';
    return false;
}

// The usual short fields without from_chars (core/text/ShortDecimal.h).
bool readShortDecimal(QStringView text, double& value) {
    return ReadShortDecimal(text.utf16(), text.size(), value);
}

// Reads Text with the standard reading of a real. False when the text is not
// a number in full. A value too small for a double reads as 0; one too large
// does not read.
bool readReal(QStringView text, double& value) {
    if (readShortDecimal(text, value))
        return true;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text[i] == u' ')
        ++i;
    // The number in the form from_chars reads: at most one character for
    // each one left, on the stack for the usual short numbers.
    char shortBuffer[64];
    std::string longBuffer;
    char* out = shortBuffer;
    if (n - i > static_cast<qsizetype>(sizeof shortBuffer)) {
        longBuffer.resize(static_cast<std::size_t>(n - i));
        out = longBuffer.data();
    }
    const char* const first = out;
    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        if (negative)
            *out++ = '-';
        ++i;
    }
    // Decimal exponent of the first non-zero digit, to tell an underflow
    // from an overflow when the value is out of range.
    int leadingExponent = 0;
    bool seenNonZero = false;
    int mantissaDigits = 0;
    while (i < n && isDigit(text[i])) {
        seenNonZero = seenNonZero || text[i] != u'0';
        if (seenNonZero)
            ++leadingExponent;
        *out++ = static_cast<char>(text[i].unicode());
        ++mantissaDigits;
        ++i;
    }
    --leadingExponent;
    if (i < n && text[i] == u'.') {
        *out++ = '.';
        ++i;
        int position = 0;
        while (i < n && isDigit(text[i])) {
            ++position;
            if (!seenNonZero && text[i] != u'0') {
                seenNonZero = true;
                leadingExponent = -position;
            }
            *out++ = static_cast<char>(text[i].unicode());
            ++mantissaDigits;
            ++i;
        }
    }
    if (mantissaDigits == 0)
        return false;
    long exponent = 0;
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        *out++ = 'e';
        ++i;
        bool exponentNegative = false;
        if (i < n && (text[i] == u'+' || text[i] == u'-')) {
            exponentNegative = text[i] == u'-';
            *out++ = static_cast<char>(text[i].unicode());
            ++i;
        }
        int exponentDigits = 0;
        while (i < n && isDigit(text[i])) {
            if (exponent < 100000)
                exponent = exponent * 10 + (text[i].unicode() - u'0');
            *out++ = static_cast<char>(text[i].unicode());
            ++exponentDigits;
            ++i;
        }
        if (exponentDigits == 0)
            return false;
        if (exponentNegative)
            exponent = -exponent;
    }
    if (i != n)
        return false;

    const char* const last = out;
    double parsed = 0;
    const auto [end, error] = std::from_chars(first, last, parsed);
    if (error == std::errc() && end == last) {
        value = parsed;
        return true;
    }
    if (error == std::errc::result_out_of_range && leadingExponent + exponent < 0) {
        value = negative ? -0.0 : 0.0;
        return true;
    }
    return false;
}

int hexValue(QChar c) {
    if (isDigit(c))
        return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    return -1;
}

// Reads Text as a 32-bit integer: optional leading blanks, an optional sign,
// then decimal digits, or hexadecimal digits after "$" or "0x".
bool readInt32(QStringView text, int& value) {
    qsizetype i = 0;
    const qsizetype n = text.size();
    const bool negative = skipBlanksAndSign(text, i);
    bool hex = false;
    if (i < n && text[i] == u'$') {
        hex = true;
        ++i;
    } else if (i + 1 < n && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
        hex = true;
        i += 2;
    }
    if (i == n)
        return false;
    std::uint64_t magnitude = 0;
    const std::uint64_t limit = hex ? 0xFFFFFFFFull : (negative ? 2147483648ull : 2147483647ull);
    for (; i < n; ++i) {
        const int digit =
            hex ? hexValue(text[i]) : (isDigit(text[i]) ? text[i].unicode() - u'0' : -1);
        if (digit < 0)
            return false;
        magnitude = magnitude * (hex ? 16 : 10) + static_cast<std::uint64_t>(digit);
        if (magnitude > limit)
            return false;
    }
    auto bits = static_cast<std::uint32_t>(magnitude);
    if (negative)
        bits = 0u - bits;
    value = static_cast<int>(bits);
    return true;
}

// Position of the first occurrence of separator in source at or after from;
// -1 when there is none. An empty separator never occurs.
qsizetype findSeparator(QStringView source, QStringView separator, qsizetype from = 0) {
    if (separator.isEmpty())
        return -1;
    if (separator.size() == 1) {
        // Fields are short: a plain scan beats the general search here.
        const QChar* data = source.data();
        const QChar wanted = separator.front();
        for (qsizetype i = from < 0 ? 0 : from, n = source.size(); i < n; ++i)
            if (data[i] == wanted)
                return i;
        return -1;
    }
    return source.indexOf(separator, from);
}

bool isTrimmedBlank(QChar c) {
    return c.unicode() <= u' ';
}

QStringView trimBlanks(QStringView text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && isTrimmedBlank(text[first]))
        ++first;
    while (last > first && isTrimmedBlank(text[last - 1]))
        --last;
    return text.mid(first, last - first);
}

// Round to nearest with ties to even, whatever the rounding mode in force.
double roundHalfEven(double value) {
    if (std::fabs(value - std::trunc(value)) == 0.5)
        return 2.0 * std::round(value / 2.0);
    return std::round(value);
}

// roundHalfEven limited to the range of Int; not-a-number gives 0.
template <typename Int> Int roundToInteger(double value) {
    if (std::isnan(value))
        return 0;
    const double rounded = roundHalfEven(value);
    constexpr double low = static_cast<double>(std::numeric_limits<Int>::min());
    constexpr double high = static_cast<double>(std::numeric_limits<Int>::max());
    if (rounded <= low)
        return std::numeric_limits<Int>::min();
    if (rounded >= high)
        return std::numeric_limits<Int>::max();
    return static_cast<Int>(rounded);
}

double awayFromZeroNudged(double value) {
    return value > 0 ? value + 0.49999 : value - 0.49999;
}

} // namespace

// ---- Text to number ----

double StrToReal(const QString& Text) {
    return StrToReal(QStringView(Text));
}

double StrToReal(QStringView Text) {
    double value = 0;
    return readReal(Text, value) ? value : 0.0;
}

double LeadingReal(QStringView Text) {
    static const QRegularExpression leadingNumber(
        QStringLiteral(R"(^\s*[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?)"));
    const QRegularExpressionMatch match = leadingNumber.match(Text.toString());
    return match.hasMatch() ? StrToReal(match.captured(0).trimmed()) : 0.0;
}

bool TryStrToReal(QStringView Text, double& Value) {
    return readReal(Text, Value);
}

bool IsNumeric(const QString& Text) {
    double value = 0;
    return readReal(Text, value);
}

int StrToIntDefault(const QString& Text, bool WantMinusOne) {
    return StrToIntDefault(QStringView(Text), WantMinusOne);
}

int StrToIntDefault(QStringView Text, bool WantMinusOne) {
    int value = 0;
    if (readInt32(Text, value))
        return value;
    return WantMinusOne ? -1 : 0;
}

std::int64_t StrToIntTrunc(const QString& Text, bool WantMinusOne) {
    double value = 0;
    // 2^63 is the first magnitude outside the 64-bit range.
    constexpr double limit = 9223372036854775808.0;
    if (readReal(Text, value) && std::fabs(value) < limit)
        return static_cast<std::int64_t>(std::trunc(value));
    return WantMinusOne ? -1 : 0;
}

int CountOfChar(const QString& Text, QChar Character) {
    return static_cast<int>(Text.count(Character));
}

// ---- Delimited records ----

void DeleteThroughSeparator(QString& Source, QStringView Separator) {
    const qsizetype at = findSeparator(Source, Separator);
    if (at < 0)
        Source.clear();
    else
        Source.remove(0, at + 1);
}

QString ExtractNextField(QString& Source, QStringView Separator) {
    const qsizetype at = findSeparator(Source, Separator);
    if (at < 0) {
        QString field;
        field.swap(Source);
        return field;
    }
    QString field = Source.left(at);
    Source.remove(0, at + 1);
    return field;
}

// The numeric field readers parse the field where it stands in Source and
// only then cut it off, so that the product database loader's hundreds of
// thousands of numeric fields allocate nothing.
namespace {

// The text before the first Separator (all of Source when there is none).
QStringView nextFieldView(const QString& Source, QStringView Separator, qsizetype& at) {
    at = findSeparator(Source, Separator);
    return at < 0 ? QStringView(Source) : QStringView(Source).left(at);
}

void cutField(QString& Source, qsizetype at) {
    if (at < 0)
        Source.clear();
    else
        Source.remove(0, at + 1);
}

} // namespace

double ExtractNextFieldAsReal(QString& Source, QStringView Separator, bool WantMinusOne) {
    qsizetype at = 0;
    const QStringView field = nextFieldView(Source, Separator, at);
    double value = 0;
    bool read = false;
    // A "," cannot stand in a field that "," separates.
    if (Separator != u"," && field.contains(u',')) {
        QString withPoints = field.toString();
        withPoints.replace(u',', u'.');
        read = readReal(withPoints, value);
    } else {
        read = readReal(field, value);
    }
    cutField(Source, at);
    if (read)
        return value;
    return WantMinusOne ? -1.0 : 0.0;
}

int ExtractNextFieldAsInt(QString& Source, QStringView Separator, bool WantMinusOne) {
    qsizetype at = 0;
    const QStringView field = nextFieldView(Source, Separator, at);
    int value = 0;
    const bool read = readInt32(field.left(20), value);
    cutField(Source, at);
    if (read)
        return value;
    return WantMinusOne ? -1 : 0;
}

namespace {

// Where the N-th field of Text starts and how long it is; false when the
// record has fewer than N fields or N < 1. The same walk as repeated
// ExtractNextField calls, without copying.
bool findDelimitedField(QStringView Text, QStringView Separator, int N, qsizetype& start,
                        qsizetype& length) {
    if (N < 1)
        return false;
    start = 0;
    for (int field = 1; field < N; ++field) {
        const qsizetype at = findSeparator(Text, Separator, start);
        if (at < 0)
            return false;
        start = at + 1;
    }
    const qsizetype end = findSeparator(Text, Separator, start);
    length = (end < 0 ? Text.size() : end) - start;
    return true;
}

} // namespace

QString GetDelimitedField(const QString& Text, QStringView Separator, int N) {
    qsizetype start = 0;
    qsizetype length = 0;
    if (!findDelimitedField(Text, Separator, N, start, length))
        return {};
    return Text.mid(start, length);
}

QStringView GetDelimitedFieldView(QStringView Text, QStringView Separator, int N) {
    qsizetype start = 0;
    qsizetype length = 0;
    if (!findDelimitedField(Text, Separator, N, start, length))
        return {};
    return Text.mid(start, length);
}

double GetDelimitedFieldAsReal(const QString& Text, QStringView Separator, int N) {
    return GetDelimitedFieldAsReal(QStringView(Text), Separator, N);
}

double GetDelimitedFieldAsReal(QStringView Text, QStringView Separator, int N) {
    return StrToReal(trimBlanks(GetDelimitedFieldView(Text, Separator, N)));
}

int GetDelimitedFieldAsInt(const QString& Text, QStringView Separator, int N) {
    return GetDelimitedFieldAsInt(QStringView(Text), Separator, N);
}

int GetDelimitedFieldAsInt(QStringView Text, QStringView Separator, int N) {
    const double value = std::trunc(GetDelimitedFieldAsReal(Text, Separator, N));
    if (value <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    if (value >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return static_cast<int>(value);
}

void ReplaceDelimitedField(QString& Text, QStringView Separator, int N, const QString& NewValue) {
    QString rest = Text;
    QString result;
    for (int field = 1; field < N; ++field) {
        result += ExtractNextField(rest, Separator);
        result += Separator;
    }
    result += NewValue;
    result += Separator;
    if (N >= 1)
        ExtractNextField(rest, Separator); // the field replaced
    bool first = true;
    while (!rest.isEmpty()) {
        if (!first)
            result += Separator;
        result += ExtractNextField(rest, Separator);
        first = false;
    }
    Text = result;
}

void SplitDelimited(QChar Delimiter, const QString& Text, QStringList* List) {
    Q_ASSERT_X(List != nullptr, "common", "SplitDelimited needs a list");
    if (List == nullptr)
        return;
    List->clear();
    // Text ends at the first NUL character, as a C string would.
    const qsizetype nul = Text.indexOf(QChar(u'\0'));
    const QStringView text = QStringView(Text).left(nul < 0 ? Text.size() : nul);
    const qsizetype n = text.size();
    const auto isBlank = [](QChar c) { return c.unicode() >= 1 && c.unicode() <= u' '; };
    constexpr QChar quote = u'"';

    qsizetype p = 0;
    while (p < n && isBlank(text[p]))
        ++p;
    while (p < n) {
        QString field;
        if (text[p] == quote) {
            // A quoted field runs to the closing quote; a doubled quote
            // stands for one quote character.
            ++p;
            while (p < n) {
                if (text[p] == quote) {
                    if (p + 1 < n && text[p + 1] == quote) {
                        field += quote;
                        p += 2;
                        continue;
                    }
                    ++p;
                    break;
                }
                field += text[p];
                ++p;
            }
        } else {
            const qsizetype start = p;
            while (p < n && text[p].unicode() > u' ' && text[p] != Delimiter)
                ++p;
            field = text.mid(start, p - start).toString();
        }
        List->append(field);
        while (p < n && isBlank(text[p]))
            ++p;
        if (p < n && text[p] == Delimiter) {
            // A delimiter that ends the text leaves one more, empty field.
            if (p + 1 == n)
                List->append(QString());
            do {
                ++p;
            } while (p < n && isBlank(text[p]));
        }
    }
}

QString BoolToText(bool Value) {
    return Value ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
}

QString BoolToLowerText(bool Value) {
    return Value ? QStringLiteral("true") : QStringLiteral("false");
}

QString ZeroPad(int Value, int Width) {
    QString text = QString::number(Value);
    if (text.size() <= Width)
        text.prepend(QString(Width - text.size() + 1, u'0'));
    return text;
}

// ---- Rounding, division and comparison ----

int RoundAwayFromZero(double Value) {
    return roundToInteger<int>(awayFromZeroNudged(Value));
}

std::int64_t RoundAwayFromZero64(double Value) {
    return roundToInteger<std::int64_t>(awayFromZeroNudged(Value));
}

double RoundAwayToDecimals(double Value, int Decimals) {
    const double scale = std::pow(10.0, Decimals);
    // Dividing by the exact power of ten gives the nearest double to the
    // decimal result (29 / 100 is 0.29; 29 x 0.01 is 0.29000000000000004).
    return static_cast<double>(RoundAwayFromZero64(Value * scale)) / scale;
}

double RoundTo2(double Value) {
    return roundHalfEven((Value + 0.000001) * 100) / 100;
}

double Over(double t, double b) {
    // b prints as "0.0000" exactly when it is below 0.00005 in size on its
    // decimal form; only values near that edge need the formatting.
    const double size = std::fabs(b);
    // A divisor clear of that edge is settled by the comparisons alone.
    if (size < 0.00004 || (size < 0.0001 && FormatFixed(b, 4) == QLatin1String("0.0000")))
        return 0;
    // Divided once: the usual case, a finite quotient, is neither failure below.
    const double result = t / b;
    if (std::isfinite(result))
        return result;
    // The two cases in which the division itself fails: an overflow of
    // finite operands, and infinity divided by infinity.
    const bool overflow = std::isinf(result) && std::isfinite(t);
    const bool invalid = std::isnan(result) && !std::isnan(t) && !std::isnan(b);
    if (overflow || invalid) {
        qCWarning(lcCore).noquote() << QStringLiteral("Exception in Common Over t = %1 b = %2")
                                           .arg(FormatFixed(t, 2), FormatFixed(b, 4));
        return 0;
    }
    return result;
}

double InterpolateLinear(double y1, double y2, double x1, double x2, double x) {
    return y1 + (y2 - y1) * Over(x - x1, x2 - x1);
}

bool IsLessThan4dp(double a, double b) {
    return b - a > 0.0001;
}

bool IsLessThan(double a, double b) {
    return b - a > 0.005;
}

bool IsGreaterThan(double a, double b) {
    return a - b > 0.005;
}

bool IsAboutEqual(double a, double b) {
    return std::fabs(a - b) <= 0.005;
}

bool IsLessOrEqual(double a, double b) {
    return IsLessThan(a, b) || IsAboutEqual(a, b);
}

void ClampInt(int& Value, int Low, int High) {
    if (Value < Low)
        Value = Low;
    else if (Value > High)
        Value = High;
}

// ---- Units and angles ----

double MMToInches(double x) {
    return x * 0.03937;
}

double CmToInches(double x) {
    return x / 2.54;
}

double DegreesToRadians(double x) {
    return x / 180 * std::numbers::pi;
}

double RadiansToDegrees(double x) {
    return x * 180 / std::numbers::pi;
}

void CartesianToPolar(double x0, double y0, double x, double y, double& Angle, double& Radius) {
    const double dx = x - x0;
    const double dy = y - y0;
    if (dy == 0) {
        Angle = 0;
        Radius = dx;
    } else if (dx == 0) {
        Angle = 90;
        Radius = dy;
    } else {
        Angle = RadiansToDegrees(std::atan(dy / dx));
        Radius = dy / std::sin(DegreesToRadians(Angle));
    }
}

void PolarToCartesian(double x0, double y0, double r, double Angle, double& x, double& y) {
    const double radians = DegreesToRadians(Angle);
    x = x0 + r * std::cos(radians);
    y = y0 + r * std::sin(radians);
}

// ---- Program ----

QString ProductTitle() {
    return QStringLiteral("Calvix ");
}

QString AppFolder() {
    QString folder = ProgramFolders::ExecutableFolder();
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}
