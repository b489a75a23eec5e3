/*
 * Checks line-by-line reading and writing of text files in a temporary folder. The reader splits
 * at LF or CRLF and decodes the text; the writer ends its lines with CRLF and touches the target
 * only in commit(), so lines written without it are dropped. Commit either replaces the whole file
 * or leaves the old one as it was, and both classes report failure through error(), which is 0
 * when nothing went wrong.
 */
#include "core/TextFileReader.h"
#include "core/TextFileWriter.h"
#include "tests/core/FileSizeLimit.h"
#include "tests/core/TempFolderTest.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

class TextFileTest : public TempFolderTest {
protected:
    static QStringList readAllLines(TextFileReader& reader) {
        QStringList lines;
        while (!reader.atEnd())
            lines << reader.readLine();
        return lines;
    }
};

} // namespace

TEST_F(TextFileTest, ReaderTakesLfAndCrlfLineEnds) {
    struct Case {
        const char* bytes;
        QStringList lines;
    };
    // A line end closes a line and opens no new one: "one\ntwo\n" gives two lines and "\n" a
    // single empty one, while an empty file gives none.
    const Case cases[] = {
        {"one\ntwo\n", {"one", "two"}},
        {"one\r\ntwo\r\n", {"one", "two"}},
        {"one\r\ntwo", {"one", "two"}},
        {"one\n\r\nthree", {"one", "", "three"}},
        {"a\rb\n", {"a\rb"}}, // a lone CR is no line end
        {"", {}},
        {"\n", {""}},
        {"\x80 \xAC\r\n", {"€ ¬"}},
    };
    for (const auto& c : cases) {
        writeBytes(QStringLiteral("in.txt"), QByteArray(c.bytes));
        TextFileReader reader(path(QStringLiteral("in.txt")));
        EXPECT_EQ(reader.error(), 0);
        EXPECT_EQ(readAllLines(reader), c.lines) << c.bytes;
        // Reading past the end gives an empty string, so callers have to test atEnd() to tell it
        // from an empty line.
        EXPECT_TRUE(reader.readLine().isEmpty());
    }
}

TEST_F(TextFileTest, MissingFileSetsTheErrorCode) {
    TextFileReader reader(path(QStringLiteral("absent.txt")));
    EXPECT_NE(reader.error(), 0);
    EXPECT_TRUE(reader.atEnd());
    EXPECT_TRUE(reader.readLine().isEmpty());
    EXPECT_NE(reader.error(), 0);
}

TEST_F(TextFileTest, WriterWritesCrlfInWindows1252) {
    TextFileWriter writer(path(QStringLiteral("out.txt")));
    writer.writeLine(QStringLiteral("Brick|0.77|€"));
    writer.writeLine(QString());
    writer.writeLine(QStringLiteral("“Note”¬second line"));
    ASSERT_TRUE(writer.commit());
    EXPECT_EQ(writer.error(), 0);
    EXPECT_EQ(readBytes(QStringLiteral("out.txt")),
              QByteArray("Brick|0.77|\x80\r\n\r\n\x93Note\x94\xAC"
                         "second line\r\n"));
}

TEST_F(TextFileTest, WelshTextIsSavedAsUtf8AndReadBackUnchanged) {
    const QStringList lines{QStringLiteral("Plain line €"), QStringLiteral("Tŷ Gwyn, Llanŵ")};
    TextFileWriter writer(path(QStringLiteral("welsh.txt")));
    for (const QString& line : lines)
        writer.writeLine(line);
    ASSERT_TRUE(writer.commit());

    // The first line alone would fit Windows-1252, but one letter outside it in the second turns
    // the whole file into UTF-8 with a mark.
    const QByteArray bytes = readBytes(QStringLiteral("welsh.txt"));
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    EXPECT_EQ(bytes.mid(3), (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());

    TextFileReader reader(path(QStringLiteral("welsh.txt")));
    EXPECT_EQ(readAllLines(reader), lines);
}

TEST_F(TextFileTest, WriterWithoutCommitWritesNothing) {
    writeBytes(QStringLiteral("keep.txt"), QByteArray("old\r\n"));
    {
        TextFileWriter writer(path(QStringLiteral("keep.txt")));
        writer.writeLine(QStringLiteral("new"));
    }
    EXPECT_EQ(readBytes(QStringLiteral("keep.txt")), QByteArray("old\r\n"));
}

TEST_F(TextFileTest, FailedSaveLeavesTheOldFileWhole) {
    const QByteArray old("first\r\nsecond\r\n");
    writeBytes(QStringLiteral("products.txt"), old);

    TextFileWriter writer(path(QStringLiteral("products.txt")));
    // Each line takes at least 41 bytes with its CRLF, so the text runs past 80000 bytes, far
    // above the limit of 4096 set below.
    for (int i = 0; i < 2000; ++i)
        writer.writeLine(QStringLiteral("a long product line that will not fit %1").arg(i));
    {
        // The limit holds for the whole process, so its scope covers the commit and nothing else.
        const FileSizeLimit limit(4096);
        EXPECT_FALSE(writer.commit());
    }
    EXPECT_NE(writer.error(), 0);
    const int code = writer.error();
    EXPECT_FALSE(writer.commit()); // sticky: no second try
    EXPECT_EQ(writer.error(), code);

    EXPECT_EQ(readBytes(QStringLiteral("products.txt")), old);
    // The listing shows that the failed save left no temporary file behind.
    EXPECT_EQ(QDir(m_folder.path()).entryList(QDir::Files),
              QStringList{QStringLiteral("products.txt")});
}

TEST_F(TextFileTest, SaveIntoMissingFolderFails) {
    TextFileWriter writer(path(QStringLiteral("no/such/folder/out.txt")));
    writer.writeLine(QStringLiteral("x"));
    EXPECT_FALSE(writer.commit());
    EXPECT_NE(writer.error(), 0);
}
