#include "sapmodel/products/ProductLineReader.h"

#include "core/Common.h"

namespace {
constexpr QStringView separator = u",";
} // namespace

QStringView ProductLineReader::next() {
    // Fields are short: a plain scan beats the general search here.
    const QChar* data = m_rest.data();
    const qsizetype n = m_rest.size();
    qsizetype at = 0;
    while (at < n && data[at] != u',')
        ++at;
    const QStringView field = m_rest.first(at);
    m_rest = at < n ? m_rest.sliced(at + 1) : QStringView();
    return field;
}

// The usual integer fields ("12", "-1") are read while the comma that ends
// them is looked for, in one pass over the line; a field of any other form
// (blanks, "+", hexadecimal, more digits) is read by the general reader from
// where it starts, with the same result. Real fields are found first and
// then read by the standard reading, whose short path takes the usual ones.

bool ProductLineReader::plainInteger(int& value) {
    const QChar* data = m_rest.data();
    const qsizetype n = m_rest.size();
    qsizetype at = 0;
    const bool negative = n > 0 && data[0] == u'-';
    if (negative)
        ++at;
    const qsizetype firstDigit = at;
    int magnitude = 0;
    // Nine digits stay below 2^31, whatever they are.
    for (; at < n && at - firstDigit < 9; ++at) {
        const char16_t c = data[at].unicode();
        if (c < u'0' || c > u'9')
            break;
        magnitude = magnitude * 10 + (c - u'0');
    }
    if (at == firstDigit || (at < n && data[at] != u','))
        return false;
    value = negative ? -magnitude : magnitude;
    m_rest = at < n ? m_rest.sliced(at + 1) : QStringView();
    return true;
}

int ProductLineReader::integer() {
    int value = 0;
    if (plainInteger(value))
        return value;
    return StrToIntDefault(next().left(20), true);
}

int ProductLineReader::integerOrZero() {
    int value = 0;
    if (plainInteger(value))
        return value;
    return StrToIntDefault(next().left(20), false);
}

double ProductLineReader::real() {
    double value = -1;
    return TryStrToReal(next(), value) ? value : -1.0;
}

double ProductLineReader::realOrZero() {
    double value = 0;
    return TryStrToReal(next(), value) ? value : 0.0;
}

void ProductLineReader::skip(int count) {
    for (int i = 0; i < count; ++i)
        next();
}

int HexFieldToInt(QStringView field) {
    // The standard reading takes hexadecimal after "$" and refuses blanks,
    // signs and other characters after it; an empty field leaves nothing to
    // read.
    QString text;
    text.reserve(field.size() + 1);
    text += u'$';
    text += field;
    return StrToIntDefault(text, false);
}

double LineFieldAsReal(QStringView line, int N) {
    return GetDelimitedFieldAsReal(line, separator, N);
}

int LineFieldAsInt(QStringView line, int N) {
    return GetDelimitedFieldAsInt(line, separator, N);
}

QStringView KeepRecordLine(QString& OriginalStr, QString&& Line) {
    OriginalStr = std::move(Line);
    OriginalStr.detach();
    return OriginalStr;
}

QString JoinedByBlanks(std::initializer_list<QStringView> texts) {
    QString joined;
    bool first = true;
    for (const QStringView text : texts) {
        if (!first)
            joined += u' ';
        joined += text;
        first = false;
    }
    return joined;
}
