/*
 * Checks the text helpers on literal input: searches in rows of fields separated by "|", clean-up
 * of names, tests of dates and addresses, hex and number texts, rounding and XML text. The row
 * searches share one constant list, and the other tests bring their own input. Two tests touch
 * state outside themselves: the date test swaps the default locale and puts it back, and the XML
 * test sets the fixed clock before it asks for the time stamp.
 */
#include "sapmodel/lookups/SapTextLookups.h"

#include "tests/support/FixedClock.h"

#include <QDomDocument>
#include <QLocale>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// "A" opens rows 0 and 2, so a search for the first row and one for the last give different
// answers. "C" has no separator, which makes the whole row its first field.
const QStringList kRows{QStringLiteral("A|1|x"), QStringLiteral("B|2|y"), QStringLiteral("A|3|y"),
                        QStringLiteral("C")};

} // namespace

TEST(RowSearches, FirstAndLastRowsByField) {
    EXPECT_EQ(IndexOfFirstField(kRows, QStringLiteral("A")), 0);
    EXPECT_EQ(LastIndexOfFirstField(kRows, QStringLiteral("A")), 2);
    EXPECT_EQ(IndexOfFirstField(kRows, QStringLiteral("C")), 3);  // a row without "|"
    EXPECT_EQ(IndexOfFirstField(kRows, QStringLiteral("a")), -1); // case as written
    EXPECT_EQ(LastIndexOfFirstField(kRows, QStringLiteral("D")), -1);
    // Field numbers count from 1 but the row index returned counts from 0: "y" is field 3 of rows
    // 1 and 2, so the last match is 2.
    EXPECT_EQ(LastIndexOfField(kRows, QStringLiteral("y"), 3), 2);
    EXPECT_EQ(LastIndexOfField(kRows, QStringLiteral("2"), 2), 1);
    EXPECT_EQ(LastIndexOfField(kRows, QStringLiteral("z"), 3), -1);
    EXPECT_EQ(IndexOfFirstField({}, QStringLiteral("A")), -1);
}

TEST(RowSearches, ListContainsTextAsARowOrByItsFirstField) {
    // With false the whole row is compared without regard to case, so "B|2" does not match
    // "B|2|y". With true only the part before the first "|" counts on both sides, so whatever
    // follows "B|" is ignored.
    EXPECT_TRUE(ListContainsText(kRows, QStringLiteral("b|2|Y"), false)); // as the lists compare
    EXPECT_FALSE(ListContainsText(kRows, QStringLiteral("B|2"), false));
    EXPECT_TRUE(ListContainsText(kRows, QStringLiteral("B|something else"), true));
    EXPECT_TRUE(ListContainsText(kRows, QStringLiteral("C|9"), true));
    EXPECT_FALSE(ListContainsText(kRows, QStringLiteral("D|1|x"), true));
}

TEST(TextTests, FileNamesSpellingAndSmallPredicates) {
    EXPECT_EQ(RemoveInvalidFileNameChars(QStringLiteral("Plot 4?")), QStringLiteral("Plot 4"));
    // The characters are dropped, not replaced, and the separators of a path go with them. The
    // function therefore suits a bare file name and would run the parts of a full path together.
    EXPECT_EQ(RemoveInvalidFileNameChars(QStringLiteral("C::\\a/b*c\"d<e>f|g?")),
              QStringLiteral("Cabcdefg"));
    EXPECT_EQ(RemoveInvalidFileNameChars(QStringLiteral("plain name.pdf")),
              QStringLiteral("plain name.pdf"));

    QString tariff = QStringLiteral("7-hour Tarriff and TARRIFF");
    // Changes the variable passed in, and the word put in is lower case even though the one found
    // began with a capital.
    FixTariffSpelling(tariff);
    EXPECT_EQ(tariff, QStringLiteral("7-hour tariff and TARRIFF")); // the first only

    // IsYes takes one letter in either case and no longer word, while IsOffPeakText finds its text
    // anywhere but only in lower case.
    EXPECT_TRUE(IsYes(QStringLiteral("y")));
    EXPECT_TRUE(IsYes(QStringLiteral("Y")));
    EXPECT_FALSE(IsYes(QStringLiteral("Yes")));
    EXPECT_TRUE(IsOffPeakText(QStringLiteral("7-hour tariff (off-peak)")));
    EXPECT_FALSE(IsOffPeakText(QStringLiteral("7-hour tariff (Off-peak)")));

    // Text that does not read as a number counts as not positive. The decimal sign is a point, so
    // "0,5" does not read.
    EXPECT_TRUE(IsPositiveNumberText(QStringLiteral("0.5")));
    EXPECT_FALSE(IsPositiveNumberText(QStringLiteral("0")));
    EXPECT_FALSE(IsPositiveNumberText(QStringLiteral("-2")));
    EXPECT_FALSE(IsPositiveNumberText(QStringLiteral("0,5")));
    EXPECT_FALSE(IsPositiveNumberText(QStringLiteral("abc")));

    // The test asks for something before the first "@" and a dot somewhere after it, no more;
    // "a.b.c" fails for want of an "@".
    EXPECT_TRUE(IsValidEmailAddress(QStringLiteral("a@b.c")));
    EXPECT_FALSE(IsValidEmailAddress(QStringLiteral("@b.c")));
    EXPECT_FALSE(IsValidEmailAddress(QStringLiteral("a@bc")));
    EXPECT_FALSE(IsValidEmailAddress(QStringLiteral("a.b.c")));
    EXPECT_TRUE(IsValidEmailAddress(QStringLiteral("a@b@c.d"))); // after the first "@"
}

TEST(DateTexts, ReadAsNumbersWhateverTheLocale) {
    const QLocale saved;
    // German dates are written with dots, so a reader that followed the default locale would
    // stumble over the slashes. The default holds for the whole process and must be put back for
    // later tests; the checks are EXPECT, which carry on after a failure, so the last line is
    // still reached.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // The order is day, month, year, and the day must exist in that month: 2024 is a leap year and
    // 2023 is not. Year 0 is refused, as QDate has none.
    EXPECT_TRUE(IsValidDateText(QStringLiteral("29/2/2024")));
    EXPECT_TRUE(IsValidDateText(QStringLiteral("01/12/1999")));
    EXPECT_FALSE(IsValidDateText(QStringLiteral("29/2/2023")));
    EXPECT_FALSE(IsValidDateText(QStringLiteral("31/4/2024")));
    EXPECT_FALSE(IsValidDateText(QStringLiteral("12/2024")));
    EXPECT_FALSE(IsValidDateText(QStringLiteral("1/1/0")));
    EXPECT_FALSE(IsValidDateText(QStringLiteral("a/b/c")));
    EXPECT_FALSE(IsValidDateText(QString()));

    EXPECT_EQ(DateFromXML(QStringLiteral("2012-03-04")), QDate(2012, 3, 4));
    EXPECT_EQ(DateFromXML(QStringLiteral("1999-12-31")), QDate(1999, 12, 31));
    // Bad text gives an invalid QDate, so a caller has to test isValid() before using the result.
    EXPECT_FALSE(DateFromXML(QStringLiteral("2012-13-04")).isValid());
    EXPECT_FALSE(DateFromXML(QStringLiteral("04/03/2012")).isValid());
    EXPECT_FALSE(DateFromXML(QString()).isValid());
    QLocale::setDefault(saved);
}

TEST(HexTexts, EachCharacterAsTwoDigitsAndBack) {
    // "A" is 41, "b" is 62 and "1" is 31 in hex. A small code such as the line feed needs its
    // leading zero because the way back reads pairs. In "41ZZ62" the second pair does not read, so
    // the 62 after it is lost.
    EXPECT_EQ(StrToHexText(QStringLiteral("Ab1")), QStringLiteral("416231"));
    EXPECT_EQ(StrToHexText(QStringLiteral("\n")), QStringLiteral("0A"));
    EXPECT_EQ(StrToHexText(QString()), QString());
    EXPECT_EQ(HexTextToStr(QStringLiteral("416231")), QStringLiteral("Ab1"));
    EXPECT_EQ(HexTextToStr(QStringLiteral("4162  ")), QStringLiteral("Ab")); // blanks end it
    EXPECT_EQ(HexTextToStr(QStringLiteral("41ZZ62")), QStringLiteral("A"));  // stops, no failure
    EXPECT_EQ(HexTextToStr(QStringLiteral("6162")), QStringLiteral("ab"));
}

TEST(NumberTexts, ZeroPaddingRoundingAndBoxNumbers) {
    // The width counts digits without the sign, so -7 at width 3 takes four characters. A longer
    // number is never cut.
    EXPECT_EQ(IntToZeroPadded(7, 3), QStringLiteral("007"));
    EXPECT_EQ(IntToZeroPadded(1234, 3), QStringLiteral("1234"));
    EXPECT_EQ(IntToZeroPadded(-7, 3), QStringLiteral("-007"));
    EXPECT_EQ(IntToZeroPadded(0, 0), QStringLiteral("0"));

    // 0.125, 2.5 and 3.5 are exact in binary, so these are true halves: 12.5 hundredths goes to
    // 12, and 3.5 goes to 4.
    EXPECT_DOUBLE_EQ(RoundToPlaces(2, 0.125), 0.12); // halves to the even neighbour
    EXPECT_DOUBLE_EQ(RoundToPlaces(0, 2.5), 2);
    EXPECT_DOUBLE_EQ(RoundToPlaces(0, 3.5), 4);
    EXPECT_DOUBLE_EQ(RoundToPlaces(1, -1.26), -1.3);

    EXPECT_DOUBLE_EQ(MaxOfTwo(1, 2), 2);
    EXPECT_DOUBLE_EQ(MaxOfTwo(-1, -2), -1);
    EXPECT_EQ(SAPVersionToYear(990), 2009);
    EXPECT_EQ(SAPVersionToYear(992), 2012);
    // A version that is not known gives -1, so the result must be checked before it is used as a
    // year.
    EXPECT_EQ(SAPVersionToYear(991), -1);
    EXPECT_EQ(WorksheetBoxNumber(QStringLiteral("12|112"), 1), QStringLiteral("112"));
    EXPECT_EQ(WorksheetBoxNumber(QStringLiteral("12|112"), 0), QStringLiteral("12"));
    EXPECT_EQ(WorksheetBoxNumber(QStringLiteral("12"), 1), QString());
    EXPECT_EQ(WorksheetBoxNumberText(12, true), QStringLiteral("112"));
    EXPECT_EQ(WorksheetBoxNumberText(12, false), QStringLiteral("12"));
    EXPECT_DOUBLE_EQ(PsiValueForSource(0.08), 0.08);
    EXPECT_TRUE(SouthernIrelandEnabled());
}

// Here halves go towards zero, unlike RoundToPlaces. The addition follows the sign: -2.5 becomes
// -2.99999 and is cut to -2, while -2.6 becomes -3.09999 and gives -3. In C++ converting a double
// outside the int range, or a NaN, is undefined, so those values need handling before the cast.
TEST(RoundToNearestInt, AddsJustUnderAHalfAndTruncatesSaturatingOutsideTheIntRange) {
    struct Case {
        double x;
        int expected;
    };
    const Case cases[] = {
        {2.5, 2}, // 2.99999 truncated
        {2.6, 3},
        {-2.5, -2},
        {-2.6, -3},
        {0, 0},
        {0.6, 1},
        {2147483647.4, 2147483647},
        {1e12, std::numeric_limits<int>::max()},
        {-1e12, std::numeric_limits<int>::min()},
        {std::numeric_limits<double>::infinity(), std::numeric_limits<int>::max()},
        {std::nan(""), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RoundToNearestInt(c.x), c.expected) << c.x;
}

TEST(XmlTexts, NodeTextAndTheClockTimeStamp) {
    QDomDocument document;
    ASSERT_TRUE(document.setContent(QStringLiteral("<a><b>text</b></a>")));
    EXPECT_EQ(XMLNodeText(document.documentElement().firstChildElement(QStringLiteral("b"))),
              QStringLiteral("text"));
    // A child that is not there comes back from Qt as a null element, and its text is empty.
    EXPECT_EQ(XMLNodeText(document.documentElement().firstChildElement(QStringLiteral("c"))),
              QString());

    TestClock().set(QDateTime(QDate(2024, 3, 9), QTime(7, 5, 3)));
    EXPECT_EQ(XMLDateTimeNow(), QStringLiteral("2024-03-09T07:05:03.0Z"));
}
