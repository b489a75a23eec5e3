#include "core/files/AtomicFileSave.h"
#include "core/files/TextFileReader.h"
#include "core/files/TextFileWriter.h"
#include "core/text/TextCodec1252.h"
#include "tests/core/files/FileSizeLimit.h"
#include "tests/core/files/TempFolderTest.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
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

TEST_F(TextFileTest, ReaderTakesCrLfAndCrlfLineEnds) {
    struct Case {
        const char* bytes;
        QStringList lines;
    };
    const Case cases[] = {
        {"one\ntwo\n", {"one", "two"}},
        {"one\r\ntwo\r\n", {"one", "two"}},
        {"one\r\ntwo", {"one", "two"}},
        {"one\n\r\nthree", {"one", "", "three"}},
        {"a\rb\n", {"a", "b"}},
        {"one\rtwo\rthree", {"one", "two", "three"}}, // CR alone, as older editors save
        {"a\r\rb\r", {"a", "", "b"}},
        {"a\n\rb", {"a", "", "b"}},
        {"", {}},
        {"\n", {""}},
        {"\x80 \xAC\r\n", {"€ ¬"}},
    };
    for (const auto& c : cases) {
        writeBytes(QStringLiteral("in.txt"), QByteArray(c.bytes));
        TextFileReader reader(path(QStringLiteral("in.txt")));
        EXPECT_EQ(reader.error(), 0);
        EXPECT_EQ(readAllLines(reader), c.lines) << c.bytes;
        EXPECT_TRUE(reader.readLine().isEmpty());
    }
}

TEST_F(TextFileTest, ReaderCountsLinesAndTellsALastLineWithoutItsEnd) {
    struct Case {
        const char* bytes;
        int lines;
        bool lastEnded;
    };
    const Case cases[] = {
        {"a|b\r\nc|d\r\n", 2, true},
        {"a|b\r\nc|", 2, false}, // cut short
        {"a|b\r", 1, true},
        {"a", 1, false},
    };
    for (const auto& c : cases) {
        writeBytes(QStringLiteral("in.txt"), QByteArray(c.bytes));
        TextFileReader reader(path(QStringLiteral("in.txt")));
        QStringView last;
        while (!reader.atEnd())
            last = reader.readLineView();
        EXPECT_EQ(reader.lineNumber(), c.lines) << c.bytes;
        EXPECT_EQ(reader.lastLineEnded(), c.lastEnded) << c.bytes;
        EXPECT_FALSE(last.contains(u'\r'));
    }
}

// Notepad and other editors save "Unicode" as UTF-16 with a byte-order mark;
// such a file reads as its text. One with the mark that is not UTF-16 reads
// as Windows-1252, and the reader says so (readers of records refuse it).
TEST_F(TextFileTest, Utf16FilesAreReadAsTheirText) {
    const QString text = QStringLiteral("12|Tŷ board|€5\r\n3|Wool");
    QByteArray little("\xFF\xFE");
    QByteArray big("\xFE\xFF");
    for (QChar c : text) {
        little.append(static_cast<char>(c.unicode() & 0xFF))
            .append(static_cast<char>(c.unicode() >> 8));
        big.append(static_cast<char>(c.unicode() >> 8))
            .append(static_cast<char>(c.unicode() & 0xFF));
    }
    const QByteArray surrogate("\xFF\xFE"
                               "a\0\x00\xD8"
                               "b\0",
                               8);
    struct Case {
        const char* what;
        QByteArray bytes;
        QStringList lines;
        bool invalidUtf16;
    };
    const Case cases[] = {
        {"little-endian",
         little,
         {QStringLiteral("12|Tŷ board|€5"), QStringLiteral("3|Wool")},
         false},
        {"big-endian", big, {QStringLiteral("12|Tŷ board|€5"), QStringLiteral("3|Wool")}, false},
        // Read as Windows-1252: CR, LF and the NULs between them.
        {"odd number of bytes", little + "x",
         DecodeWindows1252(little + "x").replace(u'\r', u'\n').split(u'\n'), true},
        {"unpaired surrogate", surrogate, {DecodeWindows1252(surrogate)}, true},
    };
    for (const auto& c : cases) {
        writeBytes(QStringLiteral("in.txt"), c.bytes);
        TextFileReader reader(path(QStringLiteral("in.txt")));
        EXPECT_EQ(readAllLines(reader), c.lines) << c.what;
        EXPECT_EQ(reader.error(), 0) << c.what;
        EXPECT_EQ(reader.invalidUtf16(), c.invalidUtf16) << c.what;
    }
}

// A file marked as UTF-8 with a byte that is not UTF-8 (an editor's mix):
// the byte reads as its Windows-1252 character, and saving the lines again
// writes that character as UTF-8, every other byte as it was.
TEST_F(TextFileTest, Windows1252ByteInAUtf8FileIsKeptOnResave) {
    const QString fixture =
        QStringLiteral(CALVIX_TEST_FIXTURES "/utf8-bom-with-a-windows1252-byte.txt");
    TextFileReader reader(fixture);
    const QStringList lines = readAllLines(reader);
    EXPECT_EQ(lines, QStringList({QStringLiteral("Tŷ Gwyn"), QStringLiteral("Café 5 €")}));

    TextFileWriter writer(path(QStringLiteral("out.txt")));
    for (const QString& line : lines)
        writer.writeLine(line);
    ASSERT_TRUE(writer.commit());
    QFile original(fixture);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    QByteArray expected = original.readAll();
    expected.replace("Caf\xE9", "Caf\xC3\xA9");
    EXPECT_EQ(readBytes(QStringLiteral("out.txt")), expected);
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
    for (int i = 0; i < 2000; ++i)
        writer.writeLine(QStringLiteral("a long product line that will not fit %1").arg(i));
    {
        const FileSizeLimit limit(4096);
        EXPECT_FALSE(writer.commit());
    }
    EXPECT_NE(writer.error(), 0);
    const int code = writer.error();
    EXPECT_FALSE(writer.commit()); // sticky: no second try
    EXPECT_EQ(writer.error(), code);

    EXPECT_EQ(readBytes(QStringLiteral("products.txt")), old);
    EXPECT_EQ(QDir(m_folder.path()).entryList(QDir::Files),
              QStringList{QStringLiteral("products.txt")});
}

TEST_F(TextFileTest, SaveIntoMissingFolderFails) {
    TextFileWriter writer(path(QStringLiteral("no/such/folder/out.txt")));
    writer.writeLine(QStringLiteral("x"));
    EXPECT_FALSE(writer.commit());
    EXPECT_NE(writer.error(), 0);
}

// A full disk, or a file past the size limit, fails the save with the
// system's own text and error number (not "Unknown error").
TEST_F(TextFileTest, FailedSaveTellsTheSystemsReason) {
    TextFileWriter writer(path(QStringLiteral("products.txt")));
    for (int i = 0; i < 2000; ++i)
        writer.writeLine(QStringLiteral("a long product line that will not fit %1").arg(i));
    {
        const FileSizeLimit limit(4096);
        EXPECT_FALSE(writer.commit());
    }
    EXPECT_EQ(writer.error(), int(QFileDevice::WriteError));
    EXPECT_TRUE(writer.errorString().endsWith(SystemErrorText(EFBIG)))
        << writer.errorString().toStdString();
    EXPECT_TRUE(writer.errorString().contains(QString::fromLocal8Bit(std::strerror(EFBIG))));
}

// The temporary file of a save sits beside the target under the target's
// name and a suffix; a long name is cut so that it stays a valid name, and
// every save of such a file succeeds.
TEST_F(TextFileTest, LongFileNamesSaveEveryTime) {
    const QString suffix = QStringLiteral(".abc123.tmp");
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80"); // 4 bytes, 2 code units
    struct Case {
        QString name;
        QString temporary;
    };
    const Case cases[] = {
        {QStringLiteral("USERMATS.TXT"), QStringLiteral("USERMATS.TXT") + suffix},
        {QString(255, u'a'), QString(244, u'a') + suffix},
        {QString(127, u'é'), QString(122, u'é') + suffix}, // 2 bytes each
        {emoji.repeated(63), emoji.repeated(61) + suffix},
    };
    for (const auto& c : cases) {
        const QString temporary = AtomicFileSave::TemporaryName(c.name, suffix);
        EXPECT_EQ(temporary, c.temporary) << temporary.toStdString();
        EXPECT_LE(QFile::encodeName(temporary).size(), 255);
    }

    for (const QString& name : {QString(251, u'p') + QStringLiteral(".txt"),
                                QString(125, u'é') + QStringLiteral(".cxp")}) {
        for (int save = 1; save <= 3; ++save) {
            TextFileWriter writer(path(name));
            writer.writeLine(QStringLiteral("save %1").arg(save));
            ASSERT_TRUE(writer.commit()) << save << " " << writer.errorString().toStdString();
        }
        EXPECT_EQ(readBytes(name), QByteArray("save 3\r\n"));
        QFile::remove(path(name));
    }
    EXPECT_TRUE(QDir(m_folder.path()).entryList(QDir::Files).isEmpty());
}

// Files saved as a set are staged first: nothing replaces a target before
// its commit, and a staged file never committed leaves no trace.
TEST_F(TextFileTest, StagedFileReplacesTheTargetOnlyAtCommit) {
    writeBytes(QStringLiteral("a.txt"), QByteArray("old a\r\n"));
    {
        TextFileWriter a(path(QStringLiteral("a.txt")));
        TextFileWriter b(path(QStringLiteral("b.txt")));
        a.writeLine(QStringLiteral("new a"));
        b.writeLine(QStringLiteral("new b"));
        ASSERT_TRUE(a.stage());
        ASSERT_TRUE(b.stage());
        EXPECT_EQ(readBytes(QStringLiteral("a.txt")), QByteArray("old a\r\n"));
        EXPECT_FALSE(QFile::exists(path(QStringLiteral("b.txt"))));
        EXPECT_EQ(QDir(m_folder.path()).entryList(QDir::Files).size(), 3);
        ASSERT_TRUE(a.commit());
        EXPECT_EQ(readBytes(QStringLiteral("a.txt")), QByteArray("new a\r\n"));
    }
    EXPECT_EQ(QDir(m_folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("a.txt")});
}

// A saved file keeps its permissions; a symbolic link at the file's name is
// saved through (the file it points to is replaced, the link kept).
TEST_F(TextFileTest, SaveKeepsPermissionsAndSymbolicLinks) {
    writeBytes(QStringLiteral("real.txt"), QByteArray("old\r\n"));
    const QFileDevice::Permissions owner = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    ASSERT_TRUE(QFile::setPermissions(path(QStringLiteral("real.txt")), owner));
    ASSERT_TRUE(QFile::link(path(QStringLiteral("real.txt")), path(QStringLiteral("link.txt"))));

    TextFileWriter writer(path(QStringLiteral("link.txt")));
    writer.writeLine(QStringLiteral("new"));
    ASSERT_TRUE(writer.commit()) << writer.errorString().toStdString();
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("link.txt"))).isSymLink());
    EXPECT_EQ(readBytes(QStringLiteral("real.txt")), QByteArray("new\r\n"));
    const auto ownerGroupOther = QFileDevice::Permissions::fromInt(0x7077);
    EXPECT_EQ(QFile::permissions(path(QStringLiteral("real.txt"))) & ownerGroupOther, owner);
}

// A save that was killed leaves its temporary file; the next save of the same target removes
// those of the temporary name form not changed for ten minutes, and nothing else.
TEST_F(TextFileTest, ASaveRemovesTheStaleTemporaryFilesOfItsTarget) {
    const QDateTime hourAgo = QDateTime::currentDateTimeUtc().addSecs(-3600);
    const struct {
        const char* name;
        bool old;
        bool kept;
    } files[] = {
        {"a.txt.k3j9x0.tmp", true, false}, {"a.txt.000000.tmp", true, false},
        {"a.txt.abcdef.tmp", false, true}, // may be a save still running
        {"a.txt.ABCDEF.tmp", true, true},  {"a.txt.k3j9x.tmp", true, true},
        {"b.txt.k3j9x0.tmp", true, true},  {"a.txt.bak", true, true},
    };
    for (const auto& f : files) {
        writeBytes(QLatin1String(f.name), QByteArray("left over"));
        if (f.old) {
            QFile file(path(QLatin1String(f.name)));
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            ASSERT_TRUE(file.setFileTime(hourAgo, QFileDevice::FileModificationTime));
        }
    }
    TextFileWriter writer(path(QStringLiteral("a.txt")));
    writer.writeLine(QStringLiteral("saved"));
    ASSERT_TRUE(writer.commit());
    for (const auto& f : files)
        EXPECT_EQ(QFile::exists(path(QLatin1String(f.name))), f.kept) << f.name;
    EXPECT_EQ(readBytes(QStringLiteral("a.txt")), QByteArray("saved\r\n"));
}
