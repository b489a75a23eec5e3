#include "core/TextCodec1252.h"

#include <QStringDecoder>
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
    // A text that starts with the characters of the byte-order mark's bytes
    // would read back as UTF-8; it is written as UTF-8 so it reads back whole.
    if (IsWindows1252Text(text) && !text.startsWith(DecodeWindows1252(kUtf8Bom)))
        return EncodeWindows1252(text);
    return QByteArray(kUtf8Bom) + text.toUtf8();
}

QString DecodeTextFileContents(QByteArrayView bytes) {
    const QByteArrayView bom(kUtf8Bom);
    if (bytes.startsWith(bom)) {
        // Only the file's own mark is dropped: a second one right after it is
        // text (U+FEFF), which QString::fromUtf8 would silently drop as well.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringConverter::Flag::ConvertInitialBom |
                                                      QStringConverter::Flag::Stateless);
        return utf8(bytes.sliced(bom.size()));
    }
    return DecodeWindows1252(bytes);
}
