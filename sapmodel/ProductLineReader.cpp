#include "sapmodel/ProductLineReader.h"

#include "core/Common.h"

namespace {
constexpr QStringView separator = u",";
} // namespace

QString ProductLineReader::text() {
    return ExtractNextField(m_rest, separator);
}

int ProductLineReader::integer() {
    return ExtractNextFieldAsInt(m_rest, separator, true);
}

int ProductLineReader::integerOrZero() {
    return ExtractNextFieldAsInt(m_rest, separator, false);
}

double ProductLineReader::real() {
    return ExtractNextFieldAsReal(m_rest, separator, true);
}

double ProductLineReader::realOrZero() {
    return ExtractNextFieldAsReal(m_rest, separator, false);
}

void ProductLineReader::skip(int count) {
    for (int i = 0; i < count; ++i)
        DeleteThroughSeparator(m_rest, separator);
}

int HexFieldToInt(const QString& field) {
    // The standard reading takes hexadecimal after "$" and refuses blanks,
    // signs and other characters after it; an empty field leaves nothing to
    // read.
    return StrToIntDefault(QLatin1Char('$') + field, false);
}

double LineFieldAsReal(const QString& line, int N) {
    return GetDelimitedFieldAsReal(line, separator, N);
}

int LineFieldAsInt(const QString& line, int N) {
    return GetDelimitedFieldAsInt(line, separator, N);
}
