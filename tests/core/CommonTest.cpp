/*
 * Pins exact results for number reading, delimited text, rounding, guarded division, tolerant
 * comparison and coordinate conversion, mostly as tables of input and expected output. Unreadable
 * numbers come back as 0, or as -1 where the caller asks for it, so a value alone does not show
 * whether the text was good. The Extract functions cut the field out of the string they are given,
 * while the Get functions leave it alone and number fields from 1. Tests that replace the default
 * locale or Qt's message handler restore the former one, because both belong to the whole process.
 */
#include "core/Common.h"

#include <QLocale>
#include <charconv>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <numbers>
#include <random>
#include <string>
#include <vector>

namespace {
QString qs(const char* text) {
    return QString::fromUtf8(text);
}
} // namespace

TEST(NumberReaders, TakeOnlyNumbersInFull) {
    struct Case {
        const char* text;
        bool numeric;
        double value; // StrToReal
    };
    // Leading blanks are accepted; a leading tab or a trailing blank is not. A number too large
    // for a double is refused, while one too small reads as zero and still counts as numeric.
    const Case cases[] =
        {
            {"12.5", true, 12.5}, {"  -3", true, -3},  {"+4.", true, 4},
            {".25", true, 0.25},  {"1e3", true, 1000}, {"-2.5E-2", true, -0.025},
            {"1e-400", true, 0}, // underflow reads as zero
            {"", false, 0},       {" ", false, 0},     {"2,5", false, 0},
            {"1.5 ", false, 0},   {"1e", false, 0},    {"e5", false, 0},
            {".", false, 0},      {"-", false, 0},     {"1e999", false, 0},
            {"inf", false, 0},    {"nan", false, 0},   {"0x10", false, 0},
            {"\t1", false, 0},    {"1.2.3", false, 0},
        };
    for (const auto& c : cases) {
        EXPECT_EQ(IsNumeric(qs(c.text)), c.numeric) << c.text;
        EXPECT_DOUBLE_EQ(StrToReal(qs(c.text)), c.value) << c.text;
    }
}

// Decimals of up to 15 digits are read by a short path, longer ones and those
// with an exponent by the full one: both give the correctly rounded value,
// bit for bit the one std::from_chars gives, and keep the sign of zero.
TEST(NumberReaders, DecimalsReadToTheCorrectlyRoundedValue) {
    // std::from_chars takes a minus but neither blanks nor a plus, so those are skipped first: "
    // 88.4" is read from index 2.
    const auto expected = [](const std::string& text) {
        const std::size_t start = text.find_first_not_of(" +");
        double value = 0;
        std::from_chars(text.data() + start, text.data() + text.size(), value);
        return value;
    };
    // 9007199254740993 is 2^53 + 1, the first whole number a double cannot hold; it lies on a tie
    // and goes to the even 9007199254740992.
    std::vector<std::string> texts = {"0",
                                      "-0",
                                      "-0.000",
                                      "5.",
                                      "-.5",
                                      "0.1",
                                      "0.3",
                                      "2.675",
                                      "79.2",
                                      "  88.4",
                                      "+0.415",
                                      "999999999999999",
                                      "0.000000000000001",
                                      "9007199254740993",
                                      "1234567890123456.5",
                                      "0.1234567890123456789",
                                      "4.35e-3"};
    std::mt19937_64 random(20151217);
    for (int i = 0; i < 20000; ++i) {
        const int digits = 1 + static_cast<int>(random() % 17);
        std::string text = random() % 2 ? "-" : "";
        // point runs from 0 to digits: with three digits, 0 gives ".ddd", 1 gives "d.dd", and 3 is
        // not reached by the loop, which leaves a whole number.
        const int point = static_cast<int>(random() % (digits + 1));
        for (int d = 0; d < digits; ++d) {
            if (d == point)
                text += '.';
            text += static_cast<char>('0' + random() % 10);
        }
        texts.push_back(text);
    }
    for (const std::string& text : texts) {
        const double value = StrToReal(QString::fromStdString(text));
        const double wanted = expected(text);
        EXPECT_EQ(value, wanted) << text;
        // 0 and -0 compare equal, so the sign needs a check of its own.
        EXPECT_EQ(std::signbit(value), std::signbit(wanted)) << text;
    }
}

TEST(NumberReaders, IgnoreTheLocale) {
    const QLocale previous;
    // German text uses a decimal comma, so a reader that followed the default locale would accept
    // "0,035". The checks do not stop the test, so the restore below is reached even when one
    // fails.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_DOUBLE_EQ(StrToReal(QStringLiteral("0.035")), 0.035);
    EXPECT_FALSE(IsNumeric(QStringLiteral("0,035")));
    QLocale::setDefault(previous);
}

TEST(NumberReaders, StrToIntDefault) {
    struct Case {
        const char* text;
        int zeroDefault;
        int minusOneDefault;
    };
    // "$" and "0x" both mark hexadecimal: $1F is 16 + 15 = 31. Eight hex digits are taken as a
    // 32-bit pattern, so $FFFFFFFF is a genuine -1 in both columns, while decimal 2147483648 is
    // out of range and gives the fallback.
    const Case cases[] = {
        {"42", 42, 42},
        {"  -7", -7, -7},
        {"+7", 7, 7},
        {"$1F", 31, 31},
        {"0x1f", 31, 31},
        {"-$10", -16, -16},
        {"$FFFFFFFF", -1, -1},
        {"2147483647", 2147483647, 2147483647},
        {"-2147483648", std::numeric_limits<int>::min(), std::numeric_limits<int>::min()},
        {"2147483648", 0, -1},
        {"", 0, -1},
        {"12 ", 0, -1},
        {"1.0", 0, -1},
        {"$", 0, -1},
        {"0x", 0, -1},
        {"$100000000", 0, -1},
        {"abc", 0, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StrToIntDefault(qs(c.text), false), c.zeroDefault) << c.text;
        EXPECT_EQ(StrToIntDefault(qs(c.text), true), c.minusOneDefault) << c.text;
    }
}

TEST(NumberReaders, StrToIntTruncTruncatesTowardZero) {
    EXPECT_EQ(StrToIntTrunc(QStringLiteral("2.9"), false), 2);
    EXPECT_EQ(StrToIntTrunc(QStringLiteral("-2.9"), false), -2);
    EXPECT_EQ(StrToIntTrunc(QStringLiteral("5e9"), false), 5000000000LL);
    EXPECT_EQ(StrToIntTrunc(QString(), false), 0);
    EXPECT_EQ(StrToIntTrunc(QString(), true), -1);
    EXPECT_EQ(StrToIntTrunc(QStringLiteral("x"), true), -1);
    EXPECT_EQ(StrToIntTrunc(QStringLiteral("1e30"), false), 0);
    EXPECT_EQ(CountOfChar(QStringLiteral("a|b||c"), u'|'), 3);
}

TEST(DelimitedFields, ExtractNextFieldWalksTheRecord) {
    QString source = QStringLiteral("a||c");
    // The field is returned and cut off source together with its separator: "a||c" leaves "|c",
    // then "c", then nothing. An empty field and an exhausted source both return an empty text, so
    // a loop has to test source, not the result.
    EXPECT_EQ(ExtractNextField(source, u"|"), QStringLiteral("a"));
    EXPECT_EQ(source, QStringLiteral("|c"));
    EXPECT_EQ(ExtractNextField(source, u"|"), QString());
    EXPECT_EQ(ExtractNextField(source, u"|"), QStringLiteral("c"));
    EXPECT_TRUE(source.isEmpty());
    EXPECT_EQ(ExtractNextField(source, u"|"), QString());

    // A longer separator is found whole but cut through its first character.
    source = QStringLiteral("ab::cd");
    EXPECT_EQ(ExtractNextField(source, u"::"), QStringLiteral("ab"));
    EXPECT_EQ(source, QStringLiteral(":cd"));

    source = QStringLiteral("no separator");
    DeleteThroughSeparator(source, u"|");
    EXPECT_TRUE(source.isEmpty());
    source = QStringLiteral("x¬y");
    DeleteThroughSeparator(source, u"¬");
    EXPECT_EQ(source, QStringLiteral("y"));
}

TEST(DelimitedFields, ExtractNextFieldAsReal) {
    struct Case {
        const char* source;
        bool wantMinusOne;
        double value;
        const char* rest;
    };
    // A comma is taken as the decimal point here, which StrToReal refuses: "2,5" gives 2.5, while
    // "1,000.5" then has two points and gives 0. The field leaves the source even when it cannot
    // be read.
    const Case cases[] = {
        {"2,5|x", false, 2.5, "x"}, {"abc|x", false, 0, "x"},   {"abc|x", true, -1, "x"},
        {"", false, 0, ""},         {"", true, -1, ""},         {"|7", true, -1, "7"},
        {"-0.5", false, -0.5, ""},  {"1,000.5|", false, 0, ""},
    };
    for (const auto& c : cases) {
        QString source = qs(c.source);
        EXPECT_DOUBLE_EQ(ExtractNextFieldAsReal(source, u"|", c.wantMinusOne), c.value) << c.source;
        EXPECT_EQ(source, qs(c.rest)) << c.source;
    }
}

TEST(DelimitedFields, ExtractNextFieldAsIntReadsTwentyCharacters) {
    QString source = QStringLiteral("1234567890123456789012345|9");
    // Twenty digits are still too many for an int, so the fallback is returned, yet the field is
    // removed in full.
    EXPECT_EQ(ExtractNextFieldAsInt(source, u"|", false), 0);
    EXPECT_EQ(source, QStringLiteral("9"));
    source = QStringLiteral("1234567890123456789012345|9");
    EXPECT_EQ(ExtractNextFieldAsInt(source, u"|", true), -1);
    // The twenty characters are the field's first: blanks after them do not count.
    source = QStringLiteral("                  12      |");
    EXPECT_EQ(ExtractNextFieldAsInt(source, u"|", true), 12);
    source = QStringLiteral("17|x");
    EXPECT_EQ(ExtractNextFieldAsInt(source, u"|", true), 17);
    EXPECT_EQ(ExtractNextFieldAsInt(source, u"|", true), -1);
    EXPECT_EQ(ExtractNextFieldAsInt(source, u"|", false), 0);
}

TEST(DelimitedFields, GetDelimitedField) {
    struct Case {
        const char* text;
        int n;
        const char* field;
    };
    const Case cases[] = {
        {"a|b", 3, ""},  {"a||c", 2, ""}, {"a||c", 3, "c"},    {"a||c", 4, ""},
        {"a|b", 0, ""},  {"a|b", -1, ""}, {"a|b", 1, "a"},     {"a|b|", 2, "b"},
        {"a|b|", 3, ""}, {"", 1, ""},     {"only", 1, "only"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetDelimitedField(qs(c.text), u"|", c.n), qs(c.field)) << c.text << " " << c.n;

    const QString record = QStringLiteral("Brick| 0.77 |-2.9|2,5|x");
    EXPECT_DOUBLE_EQ(GetDelimitedFieldAsReal(record, u"|", 2), 0.77);
    EXPECT_EQ(GetDelimitedFieldAsInt(record, u"|", 3), -2);
    EXPECT_DOUBLE_EQ(GetDelimitedFieldAsReal(record, u"|", 4), 0); // no "," here
    EXPECT_DOUBLE_EQ(GetDelimitedFieldAsReal(record, u"|", 5), 0);
    EXPECT_DOUBLE_EQ(GetDelimitedFieldAsReal(record, u"|", 9), 0);
    // Too large a value stops at the int limit here, unlike StrToIntTrunc, which gives 0 for 1e30.
    EXPECT_EQ(GetDelimitedFieldAsInt(QStringLiteral("1e20"), u"|", 1),
              std::numeric_limits<int>::max());
}

TEST(DelimitedFields, ReplaceDelimitedField) {
    struct Case {
        const char* text;
        int n;
        const char* result;
    };
    // Replacing the last field or one beyond it leaves a separator at the end, and missing fields
    // are filled in empty: "a" with n = 3 becomes "a||X|". Replacing an earlier one drops a
    // separator that stood at the end, as "a|b|c|" with n = 1 shows.
    const Case cases[] = {
        {"a|b|c", 3, "a|b|X|"}, {"a", 3, "a||X|"},
        {"a|b|c", 1, "X|b|c"},  {"a|b|c", 2, "a|X|c"},
        {"", 1, "X|"},          {"a|b|c|", 1, "X|b|c"},
        {"a||c", 2, "a|X|c"},   {"a|b|c|d", 2, "a|X|c|d"},
    };
    for (const auto& c : cases) {
        QString text = qs(c.text);
        ReplaceDelimitedField(text, u"|", c.n, QStringLiteral("X"));
        EXPECT_EQ(text, qs(c.result)) << c.text << " " << c.n;
    }
}

TEST(DelimitedFields, SplitDelimited) {
    struct Case {
        const char* text;
        QStringList fields;
    };
    // Blanks part fields as well as the delimiter, and blanks around a delimiter add none. Quotes
    // keep blanks together, a doubled quote inside stands for one, and an unclosed quote runs to
    // the end. "a," has an empty second field, but "a, " does not.
    const Case cases[] = {
        {"a,b,c", {"a", "b", "c"}},
        {"a b,c", {"a", "b", "c"}},
        {"  a ,  b  ", {"a", "b"}},
        {"\"New York\",b", {"New York", "b"}},
        {"\"say \"\"hi\"\"\",x", {"say \"hi\"", "x"}},
        {"a,,b", {"a", "", "b"}},
        {"a,", {"a", ""}},
        {"a, ", {"a"}},
        {"", {}},
        {"\"open", {"open"}},
        {"\"ab\"cd,e", {"ab", "cd", "e"}},
    };
    for (const auto& c : cases) {
        // The old entry shows that the list is emptied first, even for empty text.
        QStringList list{QStringLiteral("old")};
        SplitDelimited(u',', qs(c.text), &list);
        EXPECT_EQ(list, c.fields) << c.text;
    }
    QStringList list;
    SplitDelimited(u'|', QStringLiteral("1|2"), &list);
    EXPECT_EQ(list, QStringList({QStringLiteral("1"), QStringLiteral("2")}));
}

#ifdef QT_NO_DEBUG
TEST(DelimitedFields, SplitDelimitedWithoutListReturns) {
    SplitDelimited(u',', QStringLiteral("a,b"), nullptr);
    SUCCEED();
}
#else
TEST(DelimitedFieldsDeathTest, SplitDelimitedWithoutListAsserts) {
    // The threadsafe style runs the executable afresh for the dying child instead of only forking,
    // which matters once the process has threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(SplitDelimited(u',', QStringLiteral("a,b"), nullptr), "common");
}
#endif

TEST(TextHelpers, BoolTextsAndZeroPad) {
    EXPECT_EQ(BoolToText(true), QStringLiteral("TRUE"));
    EXPECT_EQ(BoolToText(false), QStringLiteral("FALSE"));
    EXPECT_EQ(BoolToLowerText(true), QStringLiteral("true"));
    EXPECT_EQ(BoolToLowerText(false), QStringLiteral("false"));

    // The result has at least one digit more than the second argument: 6 gives seven, 0 gives one.
    EXPECT_EQ(ZeroPad(12, 6), QStringLiteral("0000012"));
    EXPECT_EQ(ZeroPad(123456, 6), QStringLiteral("0123456"));
    EXPECT_EQ(ZeroPad(1234567, 6), QStringLiteral("1234567"));
    EXPECT_EQ(ZeroPad(0, 4), QStringLiteral("00000"));
    EXPECT_EQ(ZeroPad(5, 0), QStringLiteral("5"));
}

TEST(Rounding, RoundAwayFromZero) {
    struct Case {
        double value;
        int rounded;
    };
    // This is rounding outward, not to the nearest: 2.3 becomes 3. An excess as small as 0.000001
    // is ignored, so arithmetic noise above a whole number does not add one, and values beyond int
    // stop at its limits.
    const Case cases[] = {
        {2.5, 3},
        {-2.5, -3},
        {2.3, 3},
        {-2.3, -3},
        {0.00002, 1},
        {0.000001, 0},
        {-0.00002, -1},
        {0.0, 0},
        {3.0, 3},
        {-3.0, -3},
        {1e12, std::numeric_limits<int>::max()},
        {-1e12, std::numeric_limits<int>::min()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RoundAwayFromZero(c.value), c.rounded) << c.value;
        // The 64-bit form does not stop at the int limits, so the 1e12 rows do not apply to it.
        if (std::fabs(c.value) < 1e9) {
            EXPECT_EQ(RoundAwayFromZero64(c.value), c.rounded) << c.value;
        }
    }
    EXPECT_EQ(RoundAwayFromZero64(5e12 + 0.2), 5000000000001LL);
    EXPECT_EQ(RoundAwayFromZero(std::numeric_limits<double>::quiet_NaN()), 0);
}

TEST(Rounding, ToDecimalsAndRoundTo2) {
    EXPECT_DOUBLE_EQ(RoundAwayToDecimals(0.281, 2), 0.29);
    EXPECT_DOUBLE_EQ(RoundAwayToDecimals(-0.281, 2), -0.29);
    EXPECT_DOUBLE_EQ(RoundAwayToDecimals(0.28, 2), 0.28);
    EXPECT_EQ(RoundAwayToDecimals(0.281, 2), 0.29); // the nearest double, exactly
    EXPECT_DOUBLE_EQ(RoundAwayToDecimals(1234.1, -2), 1300);

    // Ties to even after the small nudge up.
    EXPECT_DOUBLE_EQ(RoundTo2(1.234), 1.23);
    EXPECT_DOUBLE_EQ(RoundTo2(1.236), 1.24);
    EXPECT_DOUBLE_EQ(RoundTo2(0.125), 0.13); // 12.5001 rounds up
    // The nudge goes up for negative values too: -12.5 becomes -12.4999 and rounds to -12, so the
    // results for 0.125 and -0.125 are not mirror images.
    EXPECT_DOUBLE_EQ(RoundTo2(-0.125), -0.12);
    EXPECT_DOUBLE_EQ(RoundTo2(0.0), 0.0);
}

TEST(Over, DivisorsThatPrintAsZeroGiveZero) {
    struct Case {
        double t;
        double b;
        double result;
    };
    // The divisor is tested as printed to four decimals but used unrounded: 0.000049 prints as
    // 0.0000 and gives 0, while 0.00005 prints as 0.0001 and 5 / 0.00005 gives 100000.
    const Case cases[] = {
        {5, 0.00004, 0},      {5, 0.0001, 50000},   {0, 0, 0},   {5, -0.00004, 0}, {5, 0.000049, 0},
        {5, 0.00005, 100000}, {1, -0.0001, -10000}, {7, 2, 3.5}, {-7, 0.5, -14},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(Over(c.t, c.b), c.result) << c.t << " / " << c.b;
}

namespace {
// Qt takes a plain function pointer as handler, which cannot capture, so the messages are
// collected in a namespace variable.
QStringList gLogged;
void recordMessage(QtMsgType, const QMessageLogContext& context, const QString& message) {
    gLogged << QString::fromLatin1(context.category) + QStringLiteral(": ") + message;
}
} // namespace

TEST(Over, FailedDivisionGivesZeroAndIsLogged) {
    const double infinity = std::numeric_limits<double>::infinity();
    gLogged.clear();
    const QtMessageHandler previous = qInstallMessageHandler(recordMessage);
    // 1e308 / 0.001 passes the largest double and infinity / infinity is not a number; these two
    // are the logged failures. 1 / infinity is a true 0 and goes unlogged.
    const double overflow = Over(1e308, 0.001);
    const double invalid = Over(infinity, infinity);
    const double byInfinity = Over(1, infinity);
    const double exact = Over(infinity, 2); // exact, no failure
    const double zero = Over(5, 0.00004);   // silent
    // Restored before the checks, because ASSERT_EQ can leave the test early.
    qInstallMessageHandler(previous);

    EXPECT_EQ(overflow, 0);
    EXPECT_EQ(invalid, 0);
    EXPECT_EQ(byInfinity, 0);
    EXPECT_EQ(exact, infinity);
    EXPECT_EQ(zero, 0);
    ASSERT_EQ(gLogged.size(), 2);
    EXPECT_TRUE(
        gLogged[0].startsWith(QStringLiteral("calvix.core: Exception in Common Over t = ")));
    EXPECT_TRUE(gLogged[0].endsWith(QStringLiteral(" b = 0.0010")));
    EXPECT_EQ(gLogged[1], QStringLiteral("calvix.core: Exception in Common Over t = INF b = INF"));
}

TEST(Interpolation, LinearAndDegenerate) {
    EXPECT_DOUBLE_EQ(InterpolateLinear(10, 20, 0, 1, 0.25), 12.5);
    // A span of 0.00004 counts as none, so the first value is returned instead of a huge
    // extrapolation.
    EXPECT_DOUBLE_EQ(InterpolateLinear(10, 20, 2, 2.00004, 5), 10);
    EXPECT_DOUBLE_EQ(InterpolateLinear(10, 20, 1, 0, 0.5), 15);
}

TEST(Comparisons, FixedTolerances) {
    struct Case {
        double a;
        double b;
        bool lessThan;
        bool greaterThan;
        bool aboutEqual;
        bool lessOrEqual;
        bool lessThan4dp;
    };
    // A gap of 0.004 counts as equal and one of 0.006 does not, while the 4dp form already sees
    // 0.0002. Equality within a tolerance does not chain: 1.000 matches 1.004 and 1.004 matches
    // 1.008, yet 1.000 and 1.008 differ.
    const Case cases[] = {
        {1.000, 1.006, true, false, false, true, true},
        {1.000, 1.004, false, false, true, true, true},
        {1.004, 1.000, false, false, true, true, false},
        {1.006, 1.000, false, true, false, false, false},
        {1.0, 1.00005, false, false, true, true, false},
        {1.0, 1.0002, false, false, true, true, true},
        {2.0, 2.0, false, false, true, true, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsLessThan(c.a, c.b), c.lessThan) << c.a << " " << c.b;
        EXPECT_EQ(IsGreaterThan(c.a, c.b), c.greaterThan) << c.a << " " << c.b;
        EXPECT_EQ(IsAboutEqual(c.a, c.b), c.aboutEqual) << c.a << " " << c.b;
        EXPECT_EQ(IsLessOrEqual(c.a, c.b), c.lessOrEqual) << c.a << " " << c.b;
        EXPECT_EQ(IsLessThan4dp(c.a, c.b), c.lessThan4dp) << c.a << " " << c.b;
    }
}

TEST(Comparisons, ClampInt) {
    int value = -5;
    ClampInt(value, 0, 10);
    EXPECT_EQ(value, 0);
    value = 15;
    ClampInt(value, 0, 10);
    EXPECT_EQ(value, 10);
    value = 7;
    ClampInt(value, 0, 10);
    EXPECT_EQ(value, 7);
}

TEST(UnitsAndAngles, Conversions) {
    // The factor is 0.03937 per millimetre, so 25.4 mm gives 0.999998 while 2.54 cm gives 1.
    EXPECT_DOUBLE_EQ(MMToInches(100), 3.937); // not 100 / 25.4
    EXPECT_DOUBLE_EQ(CmToInches(2.54), 1.0);
    EXPECT_DOUBLE_EQ(DegreesToRadians(180), std::numbers::pi);
    EXPECT_DOUBLE_EQ(RadiansToDegrees(std::numbers::pi / 2), 90);
}

TEST(UnitsAndAngles, CartesianToPolarAndBack) {
    struct Case {
        double x;
        double y;
        double angle;
        double radius;
    };
    // About the origin (1, 2).
    const Case cases[] = {
        {4, 2, 0, 3},
        {-2, 2, 0, -3},
        {1, 5, 90, 3},
        {1, -1, 90, -3},
        {2, 3, 45, std::sqrt(2.0)},
        {0, 3, -45, -std::sqrt(2.0)},
        {0, 1, 45, -std::sqrt(2.0)},
    };
    // The angle stays between -90 and 90 degrees and the radius carries the sign. The point (0, 3)
    // lies at (-1, 1) from the origin and is held as -45 degrees with radius -sqrt(2). Code that
    // wants a distance must drop the sign, but the way back through PolarToCartesian needs it.
    for (const auto& c : cases) {
        double angle = 0;
        double radius = 0;
        CartesianToPolar(1, 2, c.x, c.y, angle, radius);
        EXPECT_NEAR(angle, c.angle, 1e-12) << c.x << "," << c.y;
        EXPECT_NEAR(radius, c.radius, 1e-12) << c.x << "," << c.y;
        double x = 0;
        double y = 0;
        PolarToCartesian(1, 2, radius, angle, x, y);
        EXPECT_NEAR(x, c.x, 1e-12);
        EXPECT_NEAR(y, c.y, 1e-12);
    }
}

TEST(Program, TitleAndFolder) {
    EXPECT_EQ(ProductTitle(), QStringLiteral("Calvix "));
    const QString folder = AppFolder();
    EXPECT_TRUE(folder.endsWith(u'/'));
    EXPECT_FALSE(folder.endsWith(QStringLiteral("//")));
}
