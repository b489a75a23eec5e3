#include "sapmodel/products/ProductLineReader.h"

#include "core/Common.h"
#include "core/text/ShortDecimal.h"
#include "core/text/TextCodec1252.h"

#include <QStringDecoder>
#include <QtEndian>
#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr QStringView separator = u",";

QString decodeBytes(QByteArrayView bytes, bool utf8) {
    if (!utf8)
        return DecodeWindows1252(bytes);
    // As the database file's lines are decoded: a byte-order mark inside the
    // text stays a character.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringConverter::Flag::ConvertInitialBom |
                                                     QStringConverter::Flag::Stateless);
    return decoder.decode(bytes);
}

// Calls read with the bytes as characters, byte for byte. The number
// readings take ASCII characters only, which are the same bytes in both
// encodings, and refuse any other character, as they refuse any byte outside
// ASCII: so a field reads as the decoded field reads.
template <class Read> auto asCharacters(QByteArrayView bytes, Read read) {
    char16_t buffer[64];
    if (bytes.size() <= static_cast<qsizetype>(std::size(buffer))) {
        for (qsizetype i = 0; i < bytes.size(); ++i)
            buffer[i] = static_cast<unsigned char>(bytes[i]);
        return read(QStringView(buffer, bytes.size()));
    }
    const QString wide = QString::fromLatin1(bytes);
    return read(QStringView(wide));
}

bool isAscii(QByteArrayView bytes) {
    for (const char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

// Field N (from 1) of bytes split at ","; empty when there are fewer. The
// commas before it and the one after it are found in one pass, sixteen bytes
// at a time where the processor compares that many at once, then eight.
QByteArrayView nthField(QByteArrayView bytes, int N) {
    if (N < 1 || bytes.isEmpty())
        return {};
    const char* at = bytes.data();
    const char* const end = at + bytes.size();
    const char* start = N == 1 ? at : nullptr;
    int before = N - 1; // commas still to pass before the field
    // Takes the comma at comma: true when it ends the field.
    const auto take = [&](const char* comma) {
        if (before == 0)
            return true;
        if (--before == 0)
            start = comma + 1;
        return false;
    };
#if defined(__SSE2__)
    const __m128i commas16 = _mm_set1_epi8(',');
    while (end - at >= 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
        for (auto commas =
                 static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, commas16)));
             commas != 0; commas &= commas - 1) {
            const char* const comma = at + std::countr_zero(commas);
            if (take(comma))
                return QByteArrayView(start, comma - start);
        }
        at += 16;
    }
#endif
    constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Fu;
    constexpr std::uint64_t kCommas = 0x2C2C2C2C2C2C2C2Cu;
    while (end - at >= 8) {
        // The high bit of each byte that is a comma, exactly.
        const std::uint64_t x = qFromLittleEndian<quint64>(at) ^ kCommas;
        for (std::uint64_t commas = ~(((x & kLow7) + kLow7) | x | kLow7); commas != 0;
             commas &= commas - 1) {
            const char* const comma = at + std::countr_zero(commas) / 8;
            if (take(comma))
                return QByteArrayView(start, comma - start);
        }
        at += 8;
    }
    for (; at < end; ++at)
        if (*at == ',' && take(at))
            return QByteArrayView(start, at - start);
    return start != nullptr ? QByteArrayView(start, end - start) : QByteArrayView();
}

double fieldAsReal(QByteArrayView field) {
    return asCharacters(
        field, [](QStringView text) { return GetDelimitedFieldAsReal(text, separator, 1); });
}

int fieldAsInt(QByteArrayView field) {
    return asCharacters(
        field, [](QStringView text) { return GetDelimitedFieldAsInt(text, separator, 1); });
}

} // namespace

// ---- LineText and ProductLine ----

QString LineText::toString() const {
    if (m_size == 0)
        return {};
    return decodeBytes(bytes(), m_utf8);
}

bool LineText::equals(QStringView text) const {
    const QByteArrayView own = bytes();
    // Windows-1252 gives one character a byte, UTF-8 at most one a byte.
    if (text.size() > own.size() || (!m_utf8 && text.size() != own.size()))
        return false;
    qsizetype i = 0;
    const qsizetype n = std::min(own.size(), text.size());
    for (; i < n; ++i) {
        const auto byte = static_cast<unsigned char>(own[i]);
        if (byte >= 0x80 || text[i].unicode() >= 0x80)
            break;
        if (byte != text[i].unicode())
            return false;
    }
    if (i == own.size() || i == text.size())
        return i == own.size() && i == text.size();
    return decodeBytes(own.sliced(i), m_utf8) == text.sliced(i);
}

bool operator==(const LineText& a, const LineText& b) {
    if (a.m_utf8 == b.m_utf8 && a.bytes() == b.bytes())
        return true;
    // Windows-1252 bytes are one character each; other bytes may decode alike.
    if (!a.m_utf8 && !b.m_utf8)
        return false;
    return a.toString() == b.toString();
}

bool operator==(const LineText& a, QLatin1String b) {
    const QByteArrayView own = a.bytes();
    if (isAscii(QByteArrayView(b.data(), b.size())))
        return own == QByteArrayView(b.data(), b.size());
    return a.toString() == b;
}

ProductLine::ProductLine(const QString& line) {
    if (line.isEmpty())
        return;
    auto buffer = QExplicitlySharedDataPointer<ProductLineBytes>(new ProductLineBytes);
    if (IsWindows1252Text(line)) {
        buffer->bytes = EncodeWindows1252(line);
    } else {
        buffer->bytes = line.toUtf8();
        buffer->utf8 = true;
    }
    m_size = static_cast<std::uint32_t>(buffer->bytes.size());
    m_buffer = std::move(buffer);
}

QString ProductLine::toString() const {
    if (!m_buffer)
        return {};
    return decodeBytes(bytes(), utf8());
}

bool operator==(const ProductLine& a, const ProductLine& b) {
    return LineText(a.bytes(), a.utf8()) == LineText(b.bytes(), b.utf8());
}

// ---- ProductLineReader ----

ProductLineReader::ProductLineReader(const QString& line) : m_own(line) {
    const QByteArrayView bytes = m_own.bytes();
    m_at = bytes.data();
    m_end = bytes.data() + bytes.size();
    m_utf8 = m_own.utf8();
}

QByteArrayView ProductLineReader::next() {
    // Fields are short: a plain scan beats the general search here.
    const char* at = m_at;
    while (at < m_end && *at != ',')
        ++at;
    const QByteArrayView field(m_at, at - m_at);
    consumeTo(at);
    return field;
}

// The usual integer fields ("12", "-1") are read while the comma that ends
// them is looked for, in one pass over the line, and the usual real fields
// ("88.5") by the short form of the standard reading in their bytes; a field
// of any other form (blanks, "+", hexadecimal, exponents, more digits) is read
// by the standard reading of its characters, with the same result.

bool ProductLineReader::plainInteger(int& value) {
    const char* at = m_at;
    const bool negative = at < m_end && *at == '-';
    if (negative)
        ++at;
    // Fewer than eight digits with eight bytes to read: the digits are found
    // and added up eight bytes at a time. A byte is a digit when it is below
    // 10 once '0' is taken from each byte (by xor, exact for the digits), and
    // adding 0x76 to a byte below 0x80 sets its high bit exactly when it is
    // 10 or more, with no carry into the next byte.
    if (m_end - at >= 8) {
        constexpr std::uint64_t kHigh = 0x8080808080808080u;
        constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Fu;
        const std::uint64_t digits = qFromLittleEndian<quint64>(at) ^ 0x3030303030303030u;
        const std::uint64_t notDigit = (((digits & kLow7) + 0x7676767676767676u) | digits) & kHigh;
        if (notDigit != 0) {
            const int count = std::countr_zero(notDigit) / 8;
            if (count == 0 || at[count] != ',')
                return false;
            // The digits moved up behind zeros, first digit first, and added
            // in pairs, fours and eights (each step the sum of the higher
            // group with ten, a hundred or ten thousand times the lower).
            std::uint64_t sum = digits << (8 * (8 - count));
            sum = ((sum & 0x0F0F0F0F0F0F0F0Fu) * 2561) >> 8;
            sum = ((sum & 0x00FF00FF00FF00FFu) * 6553601) >> 16;
            sum = ((sum & 0x0000FFFF0000FFFFu) * 42949672960001u) >> 32;
            const auto magnitude = static_cast<int>(sum);
            value = negative ? -magnitude : magnitude;
            consumeTo(at + count);
            return true;
        }
    }
    const char* const firstDigit = at;
    int magnitude = 0;
    // Nine digits stay below 2^31, whatever they are.
    for (; at < m_end && at - firstDigit < 9; ++at) {
        const auto digit = static_cast<unsigned>(*at - '0');
        if (digit > 9)
            break;
        magnitude = magnitude * 10 + static_cast<int>(digit);
    }
    if (at == firstDigit || (at < m_end && *at != ','))
        return false;
    value = negative ? -magnitude : magnitude;
    consumeTo(at);
    return true;
}

double ProductLineReader::nonEmptyReal(double Default) {
    const QByteArrayView field = next();
    double value = Default;
    if (field.isEmpty() || ReadShortDecimal(field.data(), field.size(), value))
        return value;
    return asCharacters(field, [Default](QStringView text) {
        double read = Default;
        return TryStrToReal(text, read) ? read : Default;
    });
}

int ProductLineReader::otherInteger(bool WantMinusOne) {
    const QByteArrayView field = next();
    return asCharacters(
        field.first(std::min<qsizetype>(field.size(), 20)),
        [WantMinusOne](QStringView text) { return StrToIntDefault(text, WantMinusOne); });
}

void ProductLineReader::skip(int count) {
    for (int i = 0; i < count; ++i)
        next();
}

// ---- Fields of kept lines ----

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

int HexFieldToInt(const LineText& field) {
    return asCharacters(field.bytes(), [](QStringView text) { return HexFieldToInt(text); });
}

double FieldToReal(const LineText& field) {
    return asCharacters(field.bytes(), [](QStringView text) { return StrToReal(text); });
}

double LineFieldAsReal(QStringView line, int N) {
    return GetDelimitedFieldAsReal(line, separator, N);
}

int LineFieldAsInt(QStringView line, int N) {
    return GetDelimitedFieldAsInt(line, separator, N);
}

double LineFieldAsReal(const LineText& line, int N) {
    return fieldAsReal(nthField(line.bytes(), N));
}

int LineFieldAsInt(const LineText& line, int N) {
    return fieldAsInt(nthField(line.bytes(), N));
}

double LineFieldAsReal(const ProductLine& line, int N) {
    return fieldAsReal(nthField(line.bytes(), N));
}

int LineFieldAsInt(const ProductLine& line, int N) {
    return fieldAsInt(nthField(line.bytes(), N));
}

LineText LineField(const LineText& line, int N) {
    return LineText(nthField(line.bytes(), N), line.utf8());
}

int LineFieldCount(const ProductLine& line) {
    const QByteArrayView bytes = line.bytes();
    return static_cast<int>(std::count(bytes.begin(), bytes.end(), ',')) + 1;
}

QString JoinedByBlanks(std::initializer_list<LineText> texts) {
    QString joined;
    bool first = true;
    for (const LineText& text : texts) {
        if (!first)
            joined += u' ';
        joined += text.toString();
        first = false;
    }
    return joined;
}
