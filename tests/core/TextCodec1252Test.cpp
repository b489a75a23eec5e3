/*
 * Checks the conversion between Windows-1252 bytes and Unicode text, and the file form built on
 * it. Encoding a file writes plain Windows-1252 when the characters have a byte there and
 * otherwise UTF-8 behind a byte order mark; decoding takes the mark as the sign of UTF-8. The
 * tests therefore compare exact bytes as well as round trips, above all for texts that begin with
 * something like a mark.
 */
#include "core/TextCodec1252.h"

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
    // The 256 characters all have a byte, so the file form equals the plain code page and carries
    // no mark.
    EXPECT_EQ(EncodeTextFileContents(text), all);
    EXPECT_EQ(DecodeTextFileContents(all), text);
}

TEST(TextCodec1252, CharactersOutsideTheCodePage) {
    // U+0080 is a control character that byte 0x80 (the euro sign) does not
    // stand for; Welsh letters and characters beyond the BMP have no byte.
    for (const QString& text : {QStringLiteral("\u0080"), QStringLiteral("ŷ"), QStringLiteral("ŵ"),
                                QString::fromUtf8("\xF0\x9F\x98\x80")}) {
        EXPECT_FALSE(IsWindows1252Text(text));
        // One question mark stands for each UTF-16 unit: the last text is a surrogate pair of size
        // 2 and gives two.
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
    // These three bytes decode to characters that have bytes of their own. Written back plainly
    // they would be read as a mark and lost, so the encoder cannot use the plain form here.
    const QString text = DecodeWindows1252(bytes("\xEF\xBB\xBFrest"));
    EXPECT_EQ(DecodeTextFileContents(EncodeTextFileContents(text)), text);
    EXPECT_TRUE(DecodeTextFileContents(QByteArray()).isEmpty());
}

// A mark right after the file's own mark is a character of the text (found by
// fuzzing: it was dropped, and the text then read back one character short).
TEST(TextCodec1252, OnlyTheFilesOwnMarkIsDropped) {
    QFile file(QStringLiteral(CALVIX_TEST_FIXTURES "/utf8-marks-after-the-mark.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = DecodeTextFileContents(file.readAll());
    EXPECT_EQ(text, QStringLiteral("\uFEFF\uFEFF\u00EF\uFFFD|"));
    // The text itself starts with U+FEFF, so without a mark of the file's own the next read would
    // drop its first character.
    EXPECT_EQ(DecodeTextFileContents(EncodeTextFileContents(text)), text);
}
