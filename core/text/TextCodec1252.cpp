#include "core/text/TextCodec1252.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace {

// Characters of the bytes 0x80 to 0x9F; every other byte is the character of
// the same number. The unassigned bytes keep their own number.
constexpr std::array<char16_t, 32> kHighControls = {
    u'\u20AC', u'\u0081', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\u008D', u'\u017D', u'\u008F',
    u'\u0090', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\u009D', u'\u017E', u'\u0178',
};

constexpr char kUtf8Bom[] = "\xEF\xBB\xBF";
constexpr char kUtf16LittleEndianBom[] = "\xFF\xFE";
constexpr char kUtf16BigEndianBom[] = "\xFE\xFF";

// The byte of c, or -1 when Windows-1252 has none.
int byteOf(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == c)
            return static_cast<int>(0x80 + i);
    }
    return -1;
}

char16_t characterOf(unsigned char byte) {
    return (byte >= 0x80 && byte < 0xA0) ? kHighControls[byte - 0x80] : char16_t(byte);
}

// The length of the well-formed UTF-8 sequence at bytes[i] (1 to 4), or 0
// when the bytes there are not one (a stray or overlong lead, a surrogate,
// beyond U+10FFFF, a missing continuation). The code point goes to cp.
int utf8SequenceAt(const unsigned char* bytes, qsizetype n, qsizetype i, char32_t& cp) {
    const unsigned char lead = bytes[i];
    int length = 0;
    unsigned char low = 0x80; // range of the second byte
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        cp = lead & 0x0F;
        if (lead == 0xE0)
            low = 0xA0;
        else if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        cp = lead & 0x07;
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F;
    } else {
        return 0;
    }
    if (n - i < length)
        return 0;
    for (int k = 1; k < length; ++k) {
        const unsigned char c = bytes[i + k];
        if (k == 1 ? (c < low || c > high) : (c < 0x80 || c > 0xBF))
            return 0;
        cp = (cp << 6) | (c & 0x3F);
    }
    return length;
}

// UTF-8 as it stands; a byte that does not start a well-formed sequence is
// read as its Windows-1252 character.
QString decodeLenientUtf8(QByteArrayView bytes, int& readAs1252) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype n = bytes.size();
    QString text(n, Qt::Uninitialized); // never more code units than bytes
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    char16_t* const start = out;
    qsizetype i = 0;
    while (i < n) {
        const unsigned char byte = data[i];
        if (byte < 0x80) {
            *out++ = byte;
            ++i;
            continue;
        }
        char32_t cp = 0;
        const int length = utf8SequenceAt(data, n, i, cp);
        if (length == 0) {
            *out++ = characterOf(byte);
            ++readAs1252;
            ++i;
            continue;
        }
        if (cp >= 0x10000) {
            *out++ = static_cast<char16_t>(0xD7C0 + (cp >> 10));
            *out++ = static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            *out++ = static_cast<char16_t>(cp);
        }
        i += length;
    }
    text.truncate(out - start);
    return text;
}

bool isHighSurrogate(char16_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}
bool isLowSurrogate(char16_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}

// UTF-16 of the given byte order; false (and the text unfinished) at an
// unpaired surrogate or an odd last byte.
bool decodeUtf16(QByteArrayView bytes, bool bigEndian, QString& text) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    if (bytes.size() % 2 != 0)
        return false;
    const qsizetype units = bytes.size() / 2;
    text = QString(units, Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    const auto unitAt = [&](qsizetype k) {
        const unsigned first = data[2 * k];
        const unsigned second = data[2 * k + 1];
        return static_cast<char16_t>(bigEndian ? (first << 8) | second : (second << 8) | first);
    };
    for (qsizetype k = 0; k < units; ++k) {
        const char16_t unit = unitAt(k);
        if (isHighSurrogate(unit) && k + 1 < units && isLowSurrogate(unitAt(k + 1))) {
            *out++ = unit;
            *out++ = unitAt(++k);
        } else if (isHighSurrogate(unit) || isLowSurrogate(unit)) {
            return false;
        } else {
            *out++ = unit;
        }
    }
    return true;
}

// True when the Windows-1252 bytes of text would begin with a byte-order mark.
bool looksLikeAByteOrderMark(QStringView text) {
    for (const char* mark : {kUtf8Bom, kUtf16LittleEndianBom, kUtf16BigEndianBom})
        if (text.startsWith(DecodeWindows1252(mark)))
            return true;
    return false;
}

} // namespace

bool IsWindows1252Text(QStringView text) {
    for (QChar c : text) {
        if (byteOf(c.unicode()) < 0)
            return false;
    }
    return true;
}

QByteArray EncodeWindows1252(QStringView text) {
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char* out = bytes.data();
    for (QChar c : text) {
        const int byte = byteOf(c.unicode());
        *out++ = static_cast<char>(byte < 0 ? '?' : byte);
    }
    return bytes;
}

QString DecodeWindows1252(QByteArrayView bytes) {
    // Windows-1252 is Latin-1 but for the bytes 0x80 to 0x9F: the fast Latin-1
    // conversion first, then those few characters mended. Eight bytes at a
    // time are tested for a high bit, so that the mostly plain text of the
    // program's files passes at once.
    QString text = QString::fromLatin1(bytes.data(), bytes.size());
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype n = bytes.size();
    QChar* out = nullptr;
    qsizetype i = 0;
    while (i < n) {
        if (i + 8 <= n) {
            std::uint64_t word = 0;
            std::memcpy(&word, in + i, sizeof word);
            if ((word & 0x8080808080808080ull) == 0) {
                i += 8;
                continue;
            }
        }
        const unsigned char byte = in[i];
        if (byte >= 0x80 && byte < 0xA0) {
            if (out == nullptr)
                out = text.data();
            out[i] = QChar(kHighControls[byte - 0x80]);
        }
        ++i;
    }
    return text;
}

QByteArray EncodeTextFileContents(QStringView text) {
    if (IsWindows1252Text(text) && !looksLikeAByteOrderMark(text))
        return EncodeWindows1252(text);
    return QByteArray(kUtf8Bom) + text.toUtf8();
}

QString DecodeTextFileContents(QByteArrayView bytes, TextFileDecoding* decoding) {
    TextFileDecoding met;
    QString text;
    // Only the file's own mark is dropped: a second one right after it is
    // text (U+FEFF).
    if (bytes.startsWith(QByteArrayView(kUtf8Bom))) {
        met.encoding = TextFileEncoding::Utf8;
        text = decodeLenientUtf8(bytes.sliced(3), met.bytesReadAsWindows1252);
    } else if (bytes.startsWith(QByteArrayView(kUtf16LittleEndianBom)) &&
               decodeUtf16(bytes.sliced(2), false, text)) {
        met.encoding = TextFileEncoding::Utf16LittleEndian;
    } else if (bytes.startsWith(QByteArrayView(kUtf16BigEndianBom)) &&
               decodeUtf16(bytes.sliced(2), true, text)) {
        met.encoding = TextFileEncoding::Utf16BigEndian;
    } else {
        met.invalidUtf16 = bytes.startsWith(QByteArrayView(kUtf16LittleEndianBom)) ||
                           bytes.startsWith(QByteArrayView(kUtf16BigEndianBom));
        text = DecodeWindows1252(bytes);
    }
    if (decoding)
        *decoding = met;
    return text;
}
