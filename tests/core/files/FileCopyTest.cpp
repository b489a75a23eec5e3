/*
 * Checks a file copy that shows a progress window and is tried a given number of times. The result
 * is 0 on success, -1 when no attempt was allowed and a positive error code otherwise. Each
 * attempt opens a window of its own, so the number of windows recorded by the scripted user tells
 * how often the copy was tried. A failed copy leaves the old target whole and no temporary file
 * beside it.
 */
#include "core/files/FileCopy.h"
#include "tests/core/files/FileSizeLimit.h"
#include "tests/core/files/TempFolderTest.h"
#include "tests/support/ScriptedUserInteraction.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

using FileCopyTest = TempFolderTest;

TEST_F(FileCopyTest, CopiesAndReplacesTheTarget) {
    QByteArray content;
    // The pattern repeats every 251 bytes, out of step with blocks whose size is a power of two,
    // so a block lost, doubled or swapped would change the comparison.
    for (int i = 0; i < 100000; ++i)
        content.append(static_cast<char>(i % 251));
    writeBytes(QStringLiteral("products.txt"), content);
    writeBytes(QStringLiteral("backup.txt"), QByteArray("old"));

    const QString source = path(QStringLiteral("products.txt"));
    const QString target = path(QStringLiteral("backup.txt"));
    EXPECT_EQ(CopyFileWithProgress(source, target, 3), 0);
    EXPECT_EQ(readBytes(QStringLiteral("backup.txt")), content);
    // The names come back sorted; a temporary file left from the copy would appear as a third
    // entry.
    EXPECT_EQ(QDir(m_folder.path()).entryList(QDir::Files),
              QStringList({QStringLiteral("backup.txt"), QStringLiteral("products.txt")}));

    ASSERT_EQ(TestUser().progressWindows().size(), 1u);
    const auto& progress = TestUser().progressWindows()[0];
    EXPECT_EQ(progress.caption, QStringLiteral("Copying %1 to %2 ...").arg(source, target));
    EXPECT_EQ(progress.lastPosition, 100);
    EXPECT_TRUE(progress.closed);
}

TEST_F(FileCopyTest, CopiesAnEmptyFile) {
    writeBytes(QStringLiteral("empty.txt"), QByteArray());
    // A source of zero bytes counts as a success and still has to produce a target.
    EXPECT_EQ(CopyFileWithProgress(path(QStringLiteral("empty.txt")),
                                   path(QStringLiteral("copy.txt")), 1),
              0);
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("copy.txt"))));
}

TEST_F(FileCopyTest, NoAttemptsGivesMinusOne) {
    writeBytes(QStringLiteral("a.txt"), QByteArray("a"));
    // With nothing to try, the function returns without opening a window or creating the target.
    for (int attempts : {0, -2}) {
        EXPECT_EQ(CopyFileWithProgress(path(QStringLiteral("a.txt")), path(QStringLiteral("b.txt")),
                                       attempts),
                  -1);
    }
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("b.txt"))));
    EXPECT_TRUE(TestUser().progressWindows().empty());
}

TEST_F(FileCopyTest, UnwritableTargetFolderIsTriedAttemptsTimes) {
    writeBytes(QStringLiteral("a.txt"), QByteArray("a"));
    const int result = CopyFileWithProgress(path(QStringLiteral("a.txt")),
                                            path(QStringLiteral("missing/b.txt")), 3);
    // The folder is missing, so no attempt can create the target; a positive code sets this apart
    // from the -1 for no attempts.
    EXPECT_GT(result, 0);
    EXPECT_EQ(TestUser().progressWindows().size(), 3u);
}

TEST_F(FileCopyTest, MissingSourceFails) {
    const int result =
        CopyFileWithProgress(path(QStringLiteral("absent.txt")), path(QStringLiteral("b.txt")), 2);
    EXPECT_EQ(result, static_cast<int>(QFileDevice::OpenError));
    EXPECT_EQ(TestUser().progressWindows().size(), 2u);
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("b.txt"))));
}

TEST_F(FileCopyTest, CopyFailingPartWayLeavesTheOldTargetWhole) {
    writeBytes(QStringLiteral("big.txt"), QByteArray(64 * 1024, 'x'));
    writeBytes(QStringLiteral("target.txt"), QByteArray("old target"));
    int result = 0;
    {
        // The source has 65536 bytes and the limit is 16384, so neither attempt can write more
        // than a quarter of it.
        const FileSizeLimit limit(16 * 1024);
        result = CopyFileWithProgress(path(QStringLiteral("big.txt")),
                                      path(QStringLiteral("target.txt")), 2);
    }
    EXPECT_GT(result, 0);
    EXPECT_EQ(readBytes(QStringLiteral("target.txt")), QByteArray("old target"));
    EXPECT_EQ(QDir(m_folder.path()).entryList(QDir::Files),
              QStringList({QStringLiteral("big.txt"), QStringLiteral("target.txt")}));
}

// A symbolic link at the copy's name (planted, or left by an old setup) is
// replaced by the copy; the file it points to is never written.
TEST_F(FileCopyTest, LinkAtTheTargetIsReplacedNotWrittenThrough) {
    writeBytes(QStringLiteral("USERMATS.TXT"), QByteArray("the user's products\r\n"));
    writeBytes(QStringLiteral("elsewhere.txt"), QByteArray("not to be touched"));
    const QString backup = path(QStringLiteral("USERMATS.BAK"));
    ASSERT_TRUE(QFile::link(path(QStringLiteral("elsewhere.txt")), backup));

    EXPECT_EQ(CopyFileWithProgress(path(QStringLiteral("USERMATS.TXT")), backup, 3), 0);
    // Writing through the link would leave it a link and change elsewhere.txt, which the last
    // check rules out.
    EXPECT_FALSE(QFileInfo(backup).isSymLink());
    EXPECT_EQ(readBytes(QStringLiteral("USERMATS.BAK")), QByteArray("the user's products\r\n"));
    EXPECT_EQ(readBytes(QStringLiteral("elsewhere.txt")), QByteArray("not to be touched"));
}
