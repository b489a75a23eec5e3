#include "core/text/CharacterSearch.h"

#include <QString>
#include <gtest/gtest.h>

// The first match wherever it falls in a word of four characters or in the tail, with
// characters that share the low byte of the one looked for, or have the high bit, never taken
// for it.
TEST(CharacterSearch, FindsTheFirstMatchInAnyLaneAndTheTail) {
    const struct {
        const char16_t* text;
        qsizetype from;
        qsizetype expected; // of "," alone
        qsizetype either;   // of "\n" or "\r"
    } rows[] = {
        {u"", 0, 0, 0},
        {u",", 0, 0, 1},
        {u"abc,", 0, 3, 4},
        {u"a,b,c", 2, 3, 5},
        {u"abcdefg,\n", 0, 7, 8},
        {u"abcdefgh\r,", 0, 9, 8},
        {u"\u802C\u012C\u2C00abcdefgh", 0, 11, 11},
        {u"\u800A\u010D\u8000,", 0, 3, 4},
        {u"abcd\rabcd\n", 5, 10, 9},
        {u",,,,", 4, 4, 4},
    };
    for (const auto& row : rows) {
        const QString text = QString::fromUtf16(row.text);
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(CharacterSearch::Find(text.constData(), row.from, text.size(), u','),
                  row.expected);
        EXPECT_EQ(
            CharacterSearch::FindEither(text.constData(), row.from, text.size(), u'\n', u'\r'),
            row.either);
    }
}
