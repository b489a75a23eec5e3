#include "core/text/TextCodec1252.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {
QByteArray bytes(const char* text) {
    return QByteArray(text);
}
} // namespace

TEST(TextCodec1252, MapsTheHighBytes) {
    struct Case {
        unsigned char byte;
        char16_t character;
    };
    const Case cases[] = {
        {0x80, u'€'},      {0x91, u'‘'},      {0x92, u'’'},      {0x93, u'“'},
        {0x94, u'”'},      {0x96, u'–'},      {0x9F, u'Ÿ'},      {0xA0, u'\u00A0'},
        {0xAC, u'¬'},      {0xB2, u'²'},      {0xE9, u'é'},      {0xFF, u'ÿ'},
        {0x81, u'\u0081'}, {0x8D, u'\u008D'}, {0x8F, u'\u008F'}, {0x90, u'\u0090'},
        {0x9D, u'\u009D'}, {0x7C, u'|'},
    };
    for (const auto& c : cases) {
        const QByteArray encoded(1, static_cast<char>(c.byte));
        const QString decoded = DecodeWindows1252(encoded);
        ASSERT_EQ(decoded.size(), 1);
        EXPECT_EQ(decoded[0].unicode(), c.character) << int(c.byte);
        EXPECT_EQ(EncodeWindows1252(decoded), encoded) << int(c.byte);
    }
}

TEST(TextCodec1252, EveryByteRoundTrips) {
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    const QString text = DecodeWindows1252(all);
    EXPECT_TRUE(IsWindows1252Text(text));
    EXPECT_EQ(EncodeWindows1252(text), all);
    EXPECT_EQ(EncodeTextFileContents(text), all);
    EXPECT_EQ(DecodeTextFileContents(all), text);
}

TEST(TextCodec1252, CharactersOutsideTheCodePage) {
    // U+0080 is a control character that byte 0x80 (the euro sign) does not
    // stand for; Welsh letters and characters beyond the BMP have no byte.
    for (const QString& text : {QStringLiteral("\u0080"), QStringLiteral("ŷ"), QStringLiteral("ŵ"),
                                QString::fromUtf8("\xF0\x9F\x98\x80")}) {
        EXPECT_FALSE(IsWindows1252Text(text));
        EXPECT_EQ(EncodeWindows1252(text), QByteArray(text.size(), '?'));
    }
}

TEST(TextCodec1252, FileContentsFallBackToUtf8WithByteOrderMark) {
    const QString welsh = QStringLiteral("Tŷ Gwyn ¬ €5");
    const QByteArray encoded = EncodeTextFileContents(welsh);
    EXPECT_TRUE(encoded.startsWith(bytes("\xEF\xBB\xBF")));
    EXPECT_EQ(encoded.mid(3), welsh.toUtf8());
    EXPECT_EQ(DecodeTextFileContents(encoded), welsh);

    const QString plain = QStringLiteral("Brick ¬ “outer” leaf €");
    EXPECT_EQ(EncodeTextFileContents(plain), EncodeWindows1252(plain));
    EXPECT_EQ(DecodeTextFileContents(EncodeTextFileContents(plain)), plain);
}

TEST(TextCodec1252, TextThatLooksLikeTheMarkStillRoundTrips) {
    const QString text = DecodeWindows1252(bytes("\xEF\xBB\xBFrest"));
    EXPECT_EQ(DecodeTextFileContents(EncodeTextFileContents(text)), text);
    EXPECT_TRUE(DecodeTextFileContents(QByteArray()).isEmpty());
}

// A mark right after the file's own mark is a character of the text (found by
// fuzzing: it was dropped, and the text then read back one character short).
// The byte 0xC2 that no continuation follows is its Windows-1252 character.
TEST(TextCodec1252, OnlyTheFilesOwnMarkIsDropped) {
    QFile file(QStringLiteral(CALVIX_TEST_FIXTURES "/utf8-marks-after-the-mark.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = DecodeTextFileContents(file.readAll());
    EXPECT_EQ(text, QStringLiteral("\uFEFF\uFEFF\u00EF\u00C2|"));
    EXPECT_EQ(DecodeTextFileContents(EncodeTextFileContents(text)), text);
}

// After the UTF-8 mark, a byte sequence that is not UTF-8 (a stray or
// overlong lead byte, a surrogate, a code point beyond U+10FFFF, a sequence
// cut short) reads byte by byte as Windows-1252, so that the text, written
// again, keeps every character the file showed.
TEST(TextCodec1252, BytesThatAreNotUtf8ReadAsWindows1252) {
    struct Case {
        const char* bytes; // after the mark
        QString text;
        int readAs1252;
    };
    const Case cases[] = {
        {"Caf\xC3\xA9", QStringLiteral("Café"), 0},
        {"Caf\xE9", QStringLiteral("Café"), 1},
        {"Caf\xE9 \xE2\x82\xAC", QStringLiteral("Café €"), 1},
        {"\xC0\xAF", QStringLiteral("À¯"), 2},                // overlong "/"
        {"\xED\xA0\x80", QStringLiteral("í\u00A0€"), 3},      // a surrogate
        {"\xF4\x90\x80\x80", QStringLiteral("ô\u0090€€"), 4}, // beyond U+10FFFF
        {"ab\xE2\x82", QStringLiteral("abâ‚"), 2},            // cut short
        {"\xF0\x9F\x98\x80", QString::fromUtf8("\xF0\x9F\x98\x80"), 0},
        {"\x80\xBF", QStringLiteral("€¿"), 2}, // stray continuations
    };
    for (const auto& c : cases) {
        TextFileDecoding decoding;
        const QString text = DecodeTextFileContents(bytes("\xEF\xBB\xBF") + c.bytes, &decoding);
        EXPECT_EQ(text, c.text) << c.bytes;
        EXPECT_EQ(decoding.encoding, TextFileEncoding::Utf8);
        EXPECT_EQ(decoding.bytesReadAsWindows1252, c.readAs1252) << c.bytes;
        EXPECT_EQ(DecodeTextFileContents(EncodeTextFileContents(text)), text) << c.bytes;
    }
}

// UTF-16 after its mark; a file with the mark that is not UTF-16 reads as
// Windows-1252, mark and all, as it always did, so nothing of it is lost.
TEST(TextCodec1252, Utf16AfterItsMark) {
    struct Case {
        QByteArray bytes;
        QString text;
        TextFileEncoding encoding;
        bool invalid;
    };
    const Case cases[] = {
        {QByteArray("\xFF\xFE"
                    "w\x01 \0\xAC\0",
                    8),
         QStringLiteral("ŷ ¬"), TextFileEncoding::Utf16LittleEndian, false},
        {QByteArray("\xFE\xFF\x01u\0 \xD8\x3D\xDE\x00", 10),
         QStringLiteral("ŵ ") + QString::fromUtf8("\xF0\x9F\x98\x80"),
         TextFileEncoding::Utf16BigEndian, false},
        {QByteArray("\xFF\xFE", 2), QString(), TextFileEncoding::Utf16LittleEndian, false},
        {QByteArray("\xFF\xFE"
                    "a\0b",
                    5),
         QStringLiteral("ÿþa\u0000b"), TextFileEncoding::Windows1252, true}, // odd in length
        {QByteArray("\xFF\xFE\x00\xDC"
                    "a\0",
                    6),
         QStringLiteral("ÿþ\u0000Üa\u0000"), TextFileEncoding::Windows1252, true}, // lone surrogate
    };
    for (const auto& c : cases) {
        TextFileDecoding decoding;
        EXPECT_EQ(DecodeTextFileContents(c.bytes, &decoding), c.text) << c.bytes.toHex().data();
        EXPECT_EQ(decoding.encoding, c.encoding);
        EXPECT_EQ(decoding.invalidUtf16, c.invalid) << c.bytes.toHex().data();
    }
}

// Windows-1252 text whose bytes would start like a UTF-16 mark is written as
// UTF-8, so that it does not read back as UTF-16.
TEST(TextCodec1252, TextThatLooksLikeAUtf16MarkStillRoundTrips) {
    for (const char* start : {"\xFF\xFE"
                              "ab",
                              "\xFE\xFF"
                              "ab"}) {
        const QString text = DecodeWindows1252(bytes(start));
        EXPECT_TRUE(EncodeTextFileContents(text).startsWith("\xEF\xBB\xBF"));
        EXPECT_EQ(DecodeTextFileContents(EncodeTextFileContents(text)), text);
    }
}
