/*
 * Checks number formatting and rounding against tables of awkward values: halves, doubles stored
 * just beside a half, results that round to zero and carries into a new digit. Two kinds of
 * rounding are pinned down that must not be swapped: FormatFixed decides on the value the double
 * really holds, RoundDecimal on the decimal as written on paper. TruncTolerant applies the paper
 * view to cutting off a fraction.
 */
#include "core/text/NumberFormat.h"

#include <QLocale>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {
struct FormatCase {
    double value;
    int decimals;
    const char* expected;
};
} // namespace

// The double nearest 1.005 lies just below it, so it gives 1.00, while 0.125 is held exactly and
// goes up to 0.13. The sign is settled after rounding: -0.004 gives 0.00, but -0.005 gives -0.01.
TEST(FormatFixed, RoundsHalfAwayFromZeroOnTheDecimalForm) {
    const FormatCase cases[] = {
        {0.125, 2, "0.13"},
        {2.5, 0, "3"},
        {-2.5, 0, "-3"},
        {0.005, 2, "0.01"},
        {1.005, 2, "1.00"},
        {2.675, 2, "2.67"},
        {0.285, 2, "0.28"},
        {-0.125, 2, "-0.13"},
        {1.0, 3, "1.000"},
        {0.0, 2, "0.00"},
        {-0.0, 2, "0.00"},
        {-0.004, 2, "0.00"},
        {-0.005, 2, "-0.01"},
        {9.995, 2, "9.99"},
        {9.9951, 2, "10.00"},
        {99.5, 0, "100"},
        {0.0004, 3, "0.000"},
        {0.0005, 3, "0.001"},
        {1e-300, 2, "0.00"},
        {123456.789, 2, "123456.79"},
        {1.0 / 3.0, 4, "0.3333"},
        {1e20, 1, "100000000000000000000.0"},
        {0.45, 1, "0.5"},
        {0.05, 0, "0"},
        {0.5, 0, "1"},
        {0.49999, 0, "0"},
        {1234.5678, 0, "1235"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatFixed(c.value, c.decimals), QString::fromLatin1(c.expected))
            << c.value << " to " << c.decimals;
}

TEST(FormatFixed, IgnoresTheLocale) {
    // Holds the current default so that the German locale, which writes a decimal comma, does not
    // leak into later tests of the same process.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(FormatFixed(1234.5, 1), QStringLiteral("1234.5"));
    QLocale::setDefault(previous);
}

TEST(FormatFixed, NonFiniteValues) {
    EXPECT_EQ(FormatFixed(std::numeric_limits<double>::quiet_NaN(), 2), QStringLiteral("NAN"));
    EXPECT_EQ(FormatFixed(std::numeric_limits<double>::infinity(), 2), QStringLiteral("INF"));
    EXPECT_EQ(FormatFixed(-std::numeric_limits<double>::infinity(), 2), QStringLiteral("-INF"));
}

// 0.285 and 2.675 are stored just below the half, and FormatFixed takes them down to 0.28 and
// 2.67; here they go up. 0.2849 must still go down, which bounds the allowance.
TEST(RoundDecimal, GivesThePaperResult) {
    EXPECT_DOUBLE_EQ(RoundDecimal(0.285, 2), 0.29);
    EXPECT_DOUBLE_EQ(RoundDecimal(0.2849, 2), 0.28);
    EXPECT_DOUBLE_EQ(RoundDecimal(0.2851, 2), 0.29);
    EXPECT_DOUBLE_EQ(RoundDecimal(-0.285, 2), -0.29);
    EXPECT_DOUBLE_EQ(RoundDecimal(2.675, 2), 2.68);
    EXPECT_DOUBLE_EQ(RoundDecimal(2.5, 0), 3.0);
    EXPECT_DOUBLE_EQ(RoundDecimal(0.125, 2), 0.13);
}

TEST(TruncTolerant, ExactQuotientsOnPaperAreNotTruncatedDown) {
    // 40 mm at 0.025 W/mK is R = 1.6; 1.6 x 20 comes out as 31.999...
    const double r = 0.040 / 0.025;
    EXPECT_DOUBLE_EQ(TruncTolerant(r * 20) / 20, 1.6);
    // The tolerance covers the last bits of a double but not 0.00001: 31.99999 drops to 31, while
    // -2.9999999999999996 counts as -3.
    EXPECT_DOUBLE_EQ(TruncTolerant(31.9), 31.0);
    EXPECT_DOUBLE_EQ(TruncTolerant(31.99999), 31.0);
    EXPECT_DOUBLE_EQ(TruncTolerant(-2.7), -2.0);
    EXPECT_DOUBLE_EQ(TruncTolerant(-2.9999999999999996), -3.0);
    EXPECT_DOUBLE_EQ(TruncTolerant(0.0), 0.0);
}

TEST(FormatMoney, PoundsWithTwoDecimalsAndThousandsSeparators) {
    struct Case {
        double value;
        const char16_t* text;
    };
    const Case cases[] = {
        {0, u"£0.00"},
        {5, u"£5.00"},
        {999.994, u"£999.99"},
        {999.999, u"£1,000.00"}, // rounds up into the next thousand
        {1234.5, u"£1,234.50"},
        {123456, u"£123,456.00"},
        {1234567.891, u"£1,234,567.89"},
        {-1234.5, u"-£1,234.50"},
        {-0.001, u"£0.00"}, // rounds to zero: no minus sign
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatMoney(c.value), QString::fromUtf16(c.text)) << c.value;
}

// Rounding comes before grouping, so 999.5 becomes 1000 and gains a separator.
TEST(FormatThousands, WholeNumberWithUkSeparators) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {0, "0"},
        {999, "999"},
        {999.5, "1,000"},
        {1000, "1,000"},
        {123456, "123,456"},
        {16318420, "16,318,420"},
        {-1234567, "-1,234,567"},
        {-0.4, "0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatThousands(c.value), QString::fromLatin1(c.text)) << c.value;
}
