#include "sapmodel/products/ProductLineReader.h"
#include "sapmodel/IntegerConversions.h"

#include "core/Common.h"
#include "tests/sapmodel/products/RealPcdbFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(ProductLineReader, ReadsFieldsLeftToRightWithTheRulesForEmptyAndUnreadableFields) {
    ProductLineReader r(QStringLiteral(" a b ,12,,x,3.5,,bad,7,rest,of,line"));
    EXPECT_EQ(r.text(), QStringLiteral(" a b ")); // not trimmed
    EXPECT_EQ(r.integer(), 12);
    EXPECT_EQ(r.integer(), -1);      // empty
    EXPECT_EQ(r.integerOrZero(), 0); // unreadable, marked "0 if unreadable"
    EXPECT_DOUBLE_EQ(r.real(), 3.5);
    EXPECT_DOUBLE_EQ(r.real(), -1); // empty
    EXPECT_DOUBLE_EQ(r.realOrZero(), 0);
    EXPECT_DOUBLE_EQ(r.integerAsReal(), 7);
    EXPECT_EQ(r.rest(), QStringLiteral("rest,of,line"));
    r.skip(2);
    EXPECT_EQ(r.text(), QStringLiteral("line"));
    EXPECT_TRUE(r.atEnd());
    // A line that has run out: numbers -1, texts empty.
    EXPECT_EQ(r.integer(), -1);
    EXPECT_DOUBLE_EQ(r.real(), -1);
    EXPECT_EQ(r.text(), QString());
}

TEST(ProductLineReader, IntegersAreReadFromTheFirstTwentyCharactersOnly) {
    // 20 characters of blanks and digits read; the 21st and later are cut.
    ProductLineReader r(QStringLiteral("                 123456,000017,12.5"));
    EXPECT_EQ(r.integer(), 123);
    EXPECT_EQ(r.integer(), 17); // leading zeros are decimal
    EXPECT_EQ(r.integer(), -1); // not an integer
}

// The usual fields are read in one pass with the comma search; every field,
// plain or not, reads as the standard readings read it on its own.
TEST(ProductLineReader, NumericFieldsReadAsTheStandardReadingsReadThem) {
    const char* const fields[] = {"0",
                                  "-0",
                                  "7",
                                  "-12",
                                  "000017",
                                  "123456789",
                                  "1234567890",
                                  "2147483647",
                                  "2147483648",
                                  "-2147483648",
                                  "-2147483649",
                                  "$1F",
                                  "0x10",
                                  " 5",
                                  "+5",
                                  "5 ",
                                  "12.5",
                                  "-0.415",
                                  ".5",
                                  "5.",
                                  ".",
                                  "-",
                                  "",
                                  "1e3",
                                  "2.5E-2",
                                  "1.5.2",
                                  "12a",
                                  "0.1234567890123",
                                  "0.12345678901234567",
                                  "123456789012345",
                                  "1234567890123456",
                                  "99999999999999999999999",
                                  "1234567",
                                  "12345678",
                                  "-1234567",
                                  "0012345",
                                  "690001",
                                  "123 456",
                                  "1234567x"};
    for (const char* field : fields) {
        SCOPED_TRACE(field);
        const QString text = QString::fromLatin1(field);
        const QString line = text + QStringLiteral(",next");
        // The field as the last one of the line and as one followed by others.
        for (const QString& l : {text, line}) {
            const QStringView alone =
                QStringView(l).left(l.indexOf(u',') < 0 ? l.size() : l.indexOf(u','));
            double expected = 0;
            const bool isReal = TryStrToReal(alone, expected);
            ProductLineReader reals(l);
            const double real = reals.real();
            EXPECT_EQ(std::signbit(real), std::signbit(isReal ? expected : -1.0));
            EXPECT_EQ(real, isReal ? expected : -1.0);
            EXPECT_EQ(ProductLineReader(l).realOrZero(), isReal ? expected : 0.0);
            EXPECT_EQ(ProductLineReader(l).integer(), StrToIntDefault(alone.left(20), true));
            EXPECT_EQ(ProductLineReader(l).integerOrZero(), StrToIntDefault(alone.left(20), false));
            // The field is consumed with its comma, whatever its form.
            ProductLineReader after(l);
            after.integer();
            EXPECT_EQ(after.rest(), l == line ? QStringLiteral("next") : QString());
            EXPECT_EQ(reals.rest(), l == line ? QStringLiteral("next") : QString());
        }
    }
}

// Every field of every record line of the public files, read as a real and as an integer,
// field after field as the records read them, against the standard readings of the field alone.
TEST(ProductLineReader, EveryFieldOfTheRealFilesReadsAsTheStandardReadings) {
    if (!RealPcdbFilesPresent())
        GTEST_SKIP() << "real product characteristics files not found";
    for (const char* name : {"bedf2005.dat", "pcdf2009.dat", "pcdf2012.dat"}) {
        SCOPED_TRACE(name);
        int differences = 0;
        const bool read = ForEachRealRecordLine(
            QString::fromLatin1(name), [&differences](const QString&, const QString& line) {
                ProductLineReader reals(line);
                ProductLineReader integers(line);
                for (const QStringView field : QStringView(line).split(u',')) {
                    double expected = -1;
                    if (!TryStrToReal(field, expected))
                        expected = -1;
                    const double real = reals.real();
                    const int integer = integers.integer();
                    if (real != expected || std::signbit(real) != std::signbit(expected) ||
                        integer != StrToIntDefault(field.left(20), true)) {
                        ADD_FAILURE()
                            << qPrintable(line) << " field " << qPrintable(field.toString());
                        if (++differences > 10)
                            return;
                    }
                }
            });
        EXPECT_TRUE(read);
    }
}

// A line is read from its bytes: Windows-1252 as the files hold it, or UTF-8 for a line given as
// text with a character Windows-1252 lacks. Both read the same fields, decode to the same text and
// compare equal whatever bytes hold them; a number field with a byte outside ASCII is no number.
TEST(ProductLineReader, LinesOfEitherEncodingReadAndCompareAsTheirText) {
    const QString plain = QStringLiteral("Caf\u00e9 \u20ac,12,x,3.5");
    const QString welsh = QStringLiteral("Caf\u00e9 \u0175,12,x,3.5");
    for (const QString& text : {plain, welsh}) {
        SCOPED_TRACE(text.toStdString());
        const ProductLine line(text);
        EXPECT_EQ(line.utf8(), text == welsh);
        EXPECT_EQ(line.toString(), text);
        EXPECT_EQ(line, text);
        ProductLineReader r(line);
        EXPECT_EQ(r.text().toString(), text.left(text.indexOf(u',')));
        EXPECT_EQ(r.integer(), 12);
        EXPECT_EQ(r.text(), QLatin1String("x"));
        EXPECT_EQ(r.real(), 3.5);
        EXPECT_TRUE(r.atEnd());
    }
    EXPECT_TRUE(ProductLine(QString()).isEmpty());
    EXPECT_TRUE(ProductLine(QString()).toString().isEmpty());

    const QByteArray utf8("caf\xC3\xA9");
    const QByteArray windows1252("caf\xE9");
    EXPECT_EQ(LineText(utf8, true), LineText(windows1252, false));
    EXPECT_EQ(LineText(utf8, true), QStringLiteral("caf\u00e9"));
    EXPECT_EQ(LineText(windows1252, false), QStringLiteral("caf\u00e9"));
    EXPECT_FALSE(LineText(windows1252, false) == QLatin1String("cafe"));
    EXPECT_FALSE(LineText(windows1252, false) == QStringLiteral("caf"));
    EXPECT_FALSE(LineText(utf8, true) == LineText(utf8, false));

    for (const QString& text : {QStringLiteral("1\u00e9,2"), QStringLiteral("1\u0175,2")}) {
        ProductLineReader r(text);
        EXPECT_EQ(r.integer(), -1);
        EXPECT_EQ(r.real(), 2);
        ProductLineReader reals(text);
        EXPECT_EQ(reals.real(), -1);
        EXPECT_EQ(LineFieldAsReal(ProductLine(text), 1), 0);
        EXPECT_EQ(LineFieldAsInt(ProductLine(text), 2), 2);
    }
}

TEST(ProductLineReader, HexadecimalFields) {
    const struct {
        const char* field;
        int value;
    } cases[] = {{"0005", 5}, {"001F", 31}, {"ff", 255}, {"", 0},
                 {"xyz", 0},  {"-1", 0},    {" 1", 0},   {"FFFFFFFF", -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        EXPECT_EQ(HexFieldToInt(QString::fromLatin1(c.field)), c.value);
    }
}

TEST(ProductLineReader, FieldsOfAKeptLineByNumber) {
    const QString line = QStringLiteral("1,2, 3.25 ,x,,7.9");
    EXPECT_DOUBLE_EQ(LineFieldAsReal(line, 3), 3.25);
    EXPECT_DOUBLE_EQ(LineFieldAsReal(line, 4), 0);
    EXPECT_DOUBLE_EQ(LineFieldAsReal(line, 9), 0);
    EXPECT_EQ(LineFieldAsInt(line, 6), 7);
    EXPECT_EQ(LineFieldAsInt(line, 2), 2);
}

// Field N of lines whose commas fall anywhere in the blocks of bytes that
// the search takes at once (a run of commas, long and empty fields, a short
// tail), against a plain split; a field past the last is empty.
TEST(ProductLineReader, FieldByNumberAlongLongLines) {
    const QByteArray lines[] = {
        "1,22,333,4444,55555,666666,7777777,88888888,999999999,aaaaaaaaaa,b",
        ",,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,x",
        "no commas in these first sixteen bytes at all,then,some,,more,fields,",
        "17,Boiler Works Ltd,Boiler Works,Combi 24 HE Plus,LPG,2009,current,,1",
    };
    for (const QByteArray& line : lines) {
        SCOPED_TRACE(line.toStdString());
        const QList<QByteArray> fields = line.split(',');
        const LineText text(line, false);
        for (int n = 1; n <= fields.size() + 2; ++n) {
            const QByteArray expected = n <= fields.size() ? fields[n - 1] : QByteArray();
            EXPECT_EQ(LineField(text, n).bytes(), QByteArrayView(expected)) << n;
        }
    }
}

TEST(IntegerConversions, RoundNonNegativeTakesHalvesToEvenAndNegativesToZero) {
    const struct {
        double value;
        int expected;
    } cases[] = {{0.5, 0},    {1.5, 2},  {2.5, 2},   {3.5, 4},
                 {2.4999, 2}, {2.51, 3}, {91.5, 92}, {20.5, 20},
                 {-0.4, 0},   {-3, 0},   {0, 0},     {1e12, std::numeric_limits<int>::max()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(RoundNonNegative(c.value), c.expected);
    }
    EXPECT_EQ(RoundNonNegative(std::nan("")), 0);
}

TEST(IntegerConversions, RoundNonNegativeStrIsTheRoundedValueAsText) {
    const struct {
        double value;
        const char* expected;
    } cases[] = {{-3.7, "0"}, {2.5, "2"}, {3.5, "4"}, {72.49, "72"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(RoundNonNegativeStr(c.value), QString::fromLatin1(c.expected));
    }
}

TEST(IntegerConversions, ValIntGivesTheValueScannedBeforeTheFirstCharacterThatDoesNotFit) {
    const struct {
        const char* text;
        int expected;
    } cases[] = {{"060001", 60001},
                 {"  42", 42},
                 {"-7", -7},
                 {"$1F", 31},
                 {"0x1f", 31},
                 {"12x", 12},
                 {"12a", 12},
                 {"", 0},
                 {"4 ", 4},
                 {"2.0", 2},
                 {"x12", 0},
                 {"-", 0},
                 {"$", 0},
                 {"$FFFFFFFF", -1},
                 {"2147483647", 2147483647},
                 {"21474836470", 2147483647},
                 {"-2147483648", -2147483647 - 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ValInt(QString::fromLatin1(c.text)), c.expected);
    }
}
