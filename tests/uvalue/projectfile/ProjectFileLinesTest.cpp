/*
 * Pins how one value becomes one line of a project file and how that line is read back, first for
 * the free functions on plain strings and then for the writer and reader on real files. File tests
 * produce bytes through ProjectFileWriter or through raw lines, then call ProjectFileReader in the
 * same order as the lines, since it moves forward one line per read. The reader keeps its first
 * error, with a code and a line number counted from 1, and answers later reads with zero values. A
 * test can therefore make several reads and look at the error once afterwards.
 */
#include "uvalue/projectfile/ProjectFileLines.h"
#include "uvalue/model/UvalueTypes.h"
#include "uvalue/projectfile/ProjectFileReader.h"
#include "uvalue/projectfile/ProjectFileWriter.h"

#include <QFile>
#include <QTemporaryDir>
#include <bit>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>

namespace {

// Gives each test a temporary folder of its own, which is deleted with the fixture, so files of
// one test cannot be seen by another.
class ProjectFileLinesTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return m_folder.filePath(name); }

    // A file of the given lines, each ended by CRLF.
    QString fileOf(const QStringList& lines) const {
        // The name is the same for each call, so a second call within a test overwrites the first
        // file. Finish with one reader before making the file of the next.
        const QString name = path(QStringLiteral("lines.cxp"));
        QFile file(name);
        // ASSERT_TRUE cannot be used here, as it returns without a value and this function returns
        // a QString.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // Latin-1 gives one byte per character and keeps an embedded NUL, which some tests rely
        // on. The file is not opened in text mode, so the CRLF is stored as it stands.
        for (const QString& line : lines)
            file.write(line.toLatin1() + "\r\n");
        // The file is closed, and so flushed, as the function returns, before a reader opens it.
        return name;
    }

    QTemporaryDir m_folder;
};

} // namespace

// The form has a fixed width of 23: a sign column (blank or minus), one digit, the point, 14
// decimals, E, the exponent's sign and four exponent digits, 1+1+1+14+1+1+4.
TEST(ProjectReal, FormsAndReadsBack) {
    const struct {
        double value;
        const char* form;
        bool exact; // at most 15 significant digits: reads back bit for bit
    } cases[] = {
        {0, " 0.00000000000000E+0000", true},
        {1, " 1.00000000000000E+0000", true},
        {-1, "-1.00000000000000E+0000", true},
        {1e-300, " 1.00000000000000E-0300", true},
        {123456.789, " 1.23456789000000E+0005", true},
        {-0.0018, "-1.80000000000000E-0003", true},
        {1.0 / 3.0, " 3.33333333333333E-0001", false},
        {2.0 / 3.0, " 6.66666666666667E-0001", false},
        {std::numeric_limits<double>::max(), " 1.79769313486231E+0308", false},
        {std::numeric_limits<double>::denorm_min(), " 4.94065645841247E-0324", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        const QString form = FormatProjectReal(c.value);
        EXPECT_EQ(form, QLatin1String(c.form));
        EXPECT_EQ(form.size(), 23);
        // Starts at a value that no case uses, so a parse that reports success without storing a
        // result is caught.
        double back = 12345;
        ASSERT_TRUE(ParseProjectReal(form, back));
        if (c.exact) {
            // Comparing bits also tells 0.0 from -0.0, which == treats as equal.
            EXPECT_EQ(std::bit_cast<std::uint64_t>(back), std::bit_cast<std::uint64_t>(c.value));
        } else {
            // Fifteen significant digits can be off by half a unit in the last one, at most 5e-15
            // of the value. For denorm_min the product underflows to 0, so that value must come
            // back exactly.
            EXPECT_LE(std::abs(back - c.value), 5e-15 * std::abs(c.value));
        }
        // Written again, the value read gives the same line.
        EXPECT_EQ(FormatProjectReal(back), form);
    }
}

// These values are not kept: NaN and both infinities turn into an ordinary zero, and negative zero
// loses its sign, so the first column is blank.
TEST(ProjectReal, ValuesWithoutAFormAreWrittenAsZero) {
    for (double value :
         {-0.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
          -std::numeric_limits<double>::infinity()})
        EXPECT_EQ(FormatProjectReal(value), QLatin1String(" 0.00000000000000E+0000"));
}

// The reader's side is looser than the writer's: width, decimals and exponent digits may vary and
// blanks may surround the number, but a comma, a trailing letter or a missing mantissa is refused.
TEST(ProjectReal, ReadsAnyDecimalOrScientificNumber) {
    const struct {
        const char* line;
        bool ok;
        double value;
    } cases[] = {
        {"2", true, 2},       {"  2.5", true, 2.5},      {"2.5  ", true, 2.5},
        {"-3e2", true, -300}, {"1.5E+0003", true, 1500}, {".5", true, 0.5},
        {"", false, 0},       {"abc", false, 0},         {"1,5", false, 0},
        {"1.0x", false, 0},   {"E+0003", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // A refused line must leave the caller's variable alone, which -7 makes visible.
        double value = -7;
        EXPECT_EQ(ParseProjectReal(QLatin1String(c.line), value), c.ok);
        EXPECT_EQ(value, c.ok ? c.value : -7);
    }
}

// Covers both ends of the 32-bit range and the first value beyond each. Only blanks may surround
// the digits, so a tab is refused, as are hexadecimal forms.
TEST(ProjectInteger, ReadsDecimalDigitsWithBlanksAroundAndNothingElse) {
    const struct {
        // A QString with an explicit length is needed for the NUL cases. As a C string, "3\0xyz"
        // would end after the 3 and pass as a valid number.
        QString line;
        bool ok;
        int value;
    } cases[] = {
        {QStringLiteral("12"), true, 12},
        {QStringLiteral("  12  "), true, 12},
        {QStringLiteral("+7"), true, 7},
        {QStringLiteral("-2147483648"), true, std::numeric_limits<int>::min()},
        {QStringLiteral("2147483647"), true, std::numeric_limits<int>::max()},
        {QStringLiteral("2147483648"), false, 0},
        {QStringLiteral("-2147483649"), false, 0},
        {QString(), false, 0},
        {QStringLiteral("  "), false, 0},
        {QStringLiteral("-"), false, 0},
        {QStringLiteral("1 2"), false, 0},
        {QStringLiteral("12x"), false, 0},
        {QStringLiteral("3\t"), false, 0},
        {QStringLiteral("0x10"), false, 0},
        {QStringLiteral("$10"), false, 0},
        {QString::fromLatin1("3\0xyz", 5), false, 0},
        {QString::fromLatin1("3\0", 2), false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        int value = -7;
        EXPECT_EQ(ParseProjectInteger(c.line, value), c.ok);
        EXPECT_EQ(value, c.ok ? c.value : -7);
    }
}

// A string must stay on one line, or each field after it would be read one line too late. The pair
// CR LF counts as one break and gives one blank, not two.
TEST(ProjectStringLine, LineBreaksBecomeBlanks) {
    EXPECT_EQ(ProjectStringLine(QStringLiteral("one\r\ntwo\nthree\rfour")),
              QStringLiteral("one two three four"));
    EXPECT_EQ(ProjectStringLine(QStringLiteral("plain | text ¬")),
              QStringLiteral("plain | text ¬"));
}

TEST_F(ProjectFileLinesTest, WritesEachKindOnALineWithCrLf) {
    const QString name = path(QStringLiteral("kinds.cxp"));
    ProjectFileWriter writer(name);
    writer.writeString(QStringLiteral("Notes\r\nsecond line"));
    writer.writeInteger(-42);
    // An enum is written as its ordinal, here 17 in the expected bytes, so reordering the
    // enumerators would change the meaning of existing files.
    writer.writeEnum(LayerTypes::id_TapperedLayer);
    writer.writeReal(0.5);
    writer.writeBoolean(true);
    writer.writeBoolean(false);
    // Writes the given text on two lines, which are the two final "0" lines below.
    writer.writeReserved(2, QStringLiteral("0"));
    ASSERT_TRUE(writer.commit());

    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Raw bytes are compared, so line endings and the blank in front of the positive real count
    // too. The break inside the string has become a blank, keeping it to one line.
    EXPECT_EQ(file.readAll(),
              QByteArray("Notes second line\r\n-42\r\n17\r\n 5.00000000000000E-0001\r\n"
                         "TRUE\r\nFALSE\r\n0\r\n0\r\n"));
}

TEST_F(ProjectFileLinesTest, ReadsEachKind) {
    // The empty first line is a valid string, although an empty line is an error where a number is
    // expected.
    ProjectFileReader reader(fileOf({"", "Wall", " 12 ", "-3", "255", " 2.50000000000000E+0000",
                                     "7", "TRUE", "FALSE", "TRUE", "FALSE", "skipped", "skipped"}));
    EXPECT_EQ(reader.readString(), QString());
    EXPECT_EQ(reader.readString(), QStringLiteral("Wall"));
    EXPECT_EQ(reader.readInteger(), 12);
    EXPECT_EQ(reader.readInteger(), -3);
    // An ordinal is accepted up to 255, whether or not the test names an enumerator for it; 256 is
    // refused in a test further down.
    EXPECT_EQ(reader.readEnum<LayerTypes>(), static_cast<LayerTypes>(255));
    EXPECT_EQ(reader.readReal(), 2.5);
    EXPECT_EQ(reader.readReal(), 7);
    EXPECT_TRUE(reader.readBoolean());
    EXPECT_FALSE(reader.readBoolean());
    EXPECT_TRUE(reader.readBoolean());
    EXPECT_FALSE(reader.readBoolean());
    reader.skipLines(2);
    // Eleven reads and two skipped lines make 13, so the line number is the count of lines
    // consumed, skipped ones included.
    EXPECT_EQ(reader.lineNumber(), 13);
    EXPECT_TRUE(reader.atEnd());
    EXPECT_FALSE(reader.failed());
}

// An error message is made of the file's name, the line and the reason. The number that overflows
// 32 bits gets the same code and wording as plain text.
TEST_F(ProjectFileLinesTest, TheFirstBadLineStopsReadingWithItsCodeAndLine) {
    const struct {
        const char* name;
        QStringList lines;
        int reads; // integers read; the last one fails
        int code;
        int line;
        const char* says;
    } cases[] = {
        {"text for an integer",
         {"1", "one"},
         2,
         ProjectFileErrors::InvalidNumber,
         2,
         "\"one\" is not a whole number."},
        {"real for an integer",
         {"1", "2.5"},
         2,
         ProjectFileErrors::InvalidNumber,
         2,
         "\"2.5\" is not a whole number."},
        {"beyond 32 bits",
         {"99999999999"},
         1,
         ProjectFileErrors::InvalidNumber,
         1,
         "is not a whole number."},
        {"empty line",
         {"4", ""},
         2,
         ProjectFileErrors::InvalidNumber,
         2,
         "\"\" is not a whole number."},
        {"cut short",
         {"1", "2"},
         3,
         ProjectFileErrors::UnexpectedEnd,
         3,
         "the file ends where more of a record was expected."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectFileReader reader(fileOf(c.lines));
        for (int i = 0; i < c.reads; ++i)
            reader.readInteger();
        EXPECT_EQ(reader.error(), c.code);
        EXPECT_EQ(reader.errorLine(), c.line);
        EXPECT_TRUE(reader.errorString().contains(QStringLiteral("line %1: ").arg(c.line)))
            << reader.errorString().toStdString();
        EXPECT_TRUE(reader.errorString().contains(reader.fileName()));
        EXPECT_TRUE(reader.errorString().endsWith(QLatin1String(c.says)))
            << reader.errorString().toStdString();
    }
}

TEST_F(ProjectFileLinesTest, ABooleanLineIsTRUEOrFALSEAndNothingElse) {
    // A corrupted line, or the last line cut short, is refused at its line rather than read as
    // false.
    for (const char* line : {"True", "true", "FALS", "TR", "", "1", "TRUE ", "yes"}) {
        // Unlike number lines, a boolean line may not have blanks around it: "TRUE " is refused.
        SCOPED_TRACE(line);
        ProjectFileReader reader(fileOf({"TRUE", QString::fromLatin1(line)}));
        EXPECT_TRUE(reader.readBoolean());
        // A refused line also returns false, so only the error code tells it apart from a line
        // that says FALSE.
        EXPECT_FALSE(reader.readBoolean());
        EXPECT_EQ(reader.error(), ProjectFileErrors::InvalidBoolean);
        EXPECT_EQ(reader.errorLine(), 2);
        EXPECT_TRUE(reader.errorString().endsWith(
            QStringLiteral("\"%1\" is neither TRUE nor FALSE.").arg(QLatin1String(line))))
            << reader.errorString().toStdString();
    }
}

TEST_F(ProjectFileLinesTest, OnlyEmptyLinesMayFollowTheEnd) {
    const struct {
        QStringList lines;
        int code;
        int line;
    } cases[] = {
        {{"1"}, 0, 0},
        {{"1", "", "  "}, 0, 0},
        {{"1", "", "FALSE"}, ProjectFileErrors::ContentAfterEnd, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines.join(u'|').toStdString());
        ProjectFileReader reader(fileOf(c.lines));
        reader.readInteger();
        reader.expectEnd();
        EXPECT_EQ(reader.error(), c.code);
        EXPECT_EQ(reader.errorLine(), c.line);
    }
}

TEST_F(ProjectFileLinesTest, ANumberLineWithAnythingAfterTheNumberIsMalformed) {
    using Read = std::function<void(ProjectFileReader&)>;
    // One callable per kind of read lets the loop below put each through the same checks.
    const Read integer = [](ProjectFileReader& r) { r.readInteger(); };
    const Read count = [](ProjectFileReader& r) { r.readCount(); };
    const Read ordinal = [](ProjectFileReader& r) { r.readEnum<LayerTypes>(); };
    const Read real = [](ProjectFileReader& r) { r.readReal(); };
    const struct {
        const char* name;
        Read read;
        // Holds the NUL that the line needs. The message shows that NUL as a blank, which is why
        // the expected texts have a space in its place.
        QString line;
        const char* says;
    } cases[] = {
        {"integer", integer, QString::fromLatin1("3\0xyz", 5), "\"3 xyz\" is not a whole number."},
        {"count", count, QString::fromLatin1("2\0", 2), "\"2 \" is not a whole number."},
        {"ordinal", ordinal, QStringLiteral("4 x"), "\"4 x\" is not a whole number."},
        {"real", real, QString::fromLatin1(" 2.5E+0000\0", 11), "\" 2.5E+0000 \" is not a number."},
        {"real with a letter", real, QStringLiteral("2.5 m"), "\"2.5 m\" is not a number."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectFileReader reader(fileOf({QStringLiteral("Wall"), c.line, QStringLiteral("1")}));
        EXPECT_EQ(reader.readString(), QStringLiteral("Wall"));
        c.read(reader);
        EXPECT_EQ(reader.error(), ProjectFileErrors::InvalidNumber);
        EXPECT_EQ(reader.errorLine(), 2);
        EXPECT_TRUE(reader.errorString().contains(QStringLiteral("line 2: ")));
        EXPECT_TRUE(reader.errorString().endsWith(QLatin1String(c.says)))
            << reader.errorString().toStdString();
    }
}

TEST_F(ProjectFileLinesTest, CountsAndOrdinalsMustBeInRange) {
    ProjectFileReader counts(fileOf({"-1"}));
    // -1 is a whole number, so the line parses and the range check refuses it. The code is the
    // same as for malformed text, but the message differs.
    EXPECT_EQ(counts.readCount(), 0);
    EXPECT_EQ(counts.error(), ProjectFileErrors::InvalidNumber);
    EXPECT_TRUE(counts.errorString().endsWith(QLatin1String("-1 is out of range here.")));

    ProjectFileReader ordinals(fileOf({"256"}));
    // 256 is one above the highest accepted ordinal. The failed read gives this enumerator, so
    // callers must check the error before relying on it.
    EXPECT_EQ(ordinals.readEnum<LayerTypes>(), LayerTypes::id_NormalUndefinedLayerType);
    EXPECT_EQ(ordinals.error(), ProjectFileErrors::InvalidNumber);
}

TEST_F(ProjectFileLinesTest, AfterAFailureEveryReadGivesItsZero) {
    // The lines after the first would each be valid for the read that follows, so the zeros below
    // can only come from the earlier failure.
    ProjectFileReader reader(fileOf({"x", "Wall", "5", "2.5", "TRUE"}));
    reader.readReal();
    ASSERT_TRUE(reader.failed());
    EXPECT_EQ(reader.readString(), QString());
    EXPECT_EQ(reader.readInteger(), 0);
    EXPECT_EQ(reader.readReal(), 0);
    EXPECT_FALSE(reader.readBoolean());
    EXPECT_EQ(reader.errorLine(), 1); // the first failure is kept
}

TEST_F(ProjectFileLinesTest, AMissingFileFailsWithTheFileSystemsCode) {
    // The constructor itself opens the file and records a failure, so a caller can check failed()
    // before the first read.
    ProjectFileReader reader(path(QStringLiteral("absent.cxp")));
    EXPECT_TRUE(reader.failed());
    EXPECT_EQ(reader.error(), static_cast<int>(QFileDevice::OpenError));
    EXPECT_EQ(reader.errorLine(), 0);
    EXPECT_TRUE(reader.errorString().contains(QStringLiteral("absent.cxp")));
    EXPECT_EQ(reader.readString(), QString());
}

// The writer's side of a text block: an empty text has no lines at all, while a final break yields
// one more empty line, so that "a" and "a\r\n" stay distinct in the file. A line that equals the
// end marker once trimmed gets a point appended, or it would end the block early; a line that
// merely starts with the marker is left as it is.
TEST(ProjectTextBlock, LinesOfATextSplitAtEveryLineBreak) {
    const struct {
        const char* name;
        QString text;
        QStringList lines;
    } cases[] = {
        {"empty text", QString(), {}},
        {"one line", QStringLiteral("South wall"), {QStringLiteral("South wall")}},
        {"CR LF, CR and LF",
         QStringLiteral("a\r\nb\rc\nd"),
         {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")}},
        {"a final line break keeps its empty line",
         QStringLiteral("a\r\n"),
         {QStringLiteral("a"), QString()}},
        {"a line that would end the block gets a point",
         QStringLiteral("a\r\n {End of description}\r\n{End of description}x"),
         {QStringLiteral("a"), QStringLiteral(" {End of description}."),
          QStringLiteral("{End of description}x")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ProjectTextBlockLines(c.text), c.lines);
    }
}

TEST_F(ProjectFileLinesTest, TextBlocksReadBackAsWritten) {
    const QString name = path(QStringLiteral("blocks.cxp"));
    const QString texts[] = {QString(), QStringLiteral("Bay window"),
                             QStringLiteral("Line one\r\n  indented\r\n")};
    ProjectFileWriter writer(name);
    for (const QString& text : texts)
        writer.writeTextBlock(text);
    // Something must follow the blocks to show that reading the last one stops right behind its
    // marker.
    writer.writeInteger(7);
    ASSERT_TRUE(writer.commit());

    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The empty text is the marker alone. The third text ends in a break, so an empty line stands
    // before its marker.
    EXPECT_EQ(file.readAll(), QByteArray("{End of description}\r\n"
                                         "Bay window\r\n{End of description}\r\n"
                                         "Line one\r\n  indented\r\n\r\n{End of description}\r\n"
                                         "7\r\n"));
    ProjectFileReader reader(name);
    for (const QString& text : texts)
        EXPECT_EQ(reader.readTextBlock(), text);
    EXPECT_EQ(reader.readInteger(), 7);
    EXPECT_FALSE(reader.failed());
}

TEST_F(ProjectFileLinesTest, TextBlockLinesAreTrimmedAfterTheFirstWhenAsked) {
    const QStringList lines = {" first ", "  second  ", "  {End of description}  ", "after"};
    // Read as written, a marker with blanks around it is ordinary text, so a bare marker has to be
    // added to end the block.
    ProjectFileReader asWritten(fileOf(lines + QStringList{"{End of description}"}));
    EXPECT_EQ(asWritten.readTextBlock(),
              QStringLiteral(" first \r\n  second  \r\n  {End of description}  \r\nafter"));

    // With trimming, the same indented marker does end the block. The first line keeps its blanks,
    // and "after" is left for the next read.
    ProjectFileReader trimmed(fileOf(lines));
    EXPECT_EQ(trimmed.readTextBlock(TextBlockLines::TrimFollowing),
              QStringLiteral(" first \r\nsecond"));
    EXPECT_EQ(trimmed.readString(), QStringLiteral("after"));
}

TEST_F(ProjectFileLinesTest, ATextBlockWithoutItsMarkerFailsAtTheEnd) {
    ProjectFileReader reader(fileOf({"3", "Roof", "no marker"}));
    EXPECT_EQ(reader.readInteger(), 3);
    reader.readTextBlock();
    EXPECT_EQ(reader.error(), ProjectFileErrors::UnexpectedEnd);
    EXPECT_EQ(reader.errorLine(), 4);
}
