/*
 * Exercises the reading of a U-value, cost rate and description from an exported text file, and
 * the packing of a file's modification time into one integer. The fixture writes real files into a
 * temporary folder and passes its own fields as outputs. Errors and questions go to a scripted
 * user that records the texts and returns queued answers. The key spelling ~Uvlaue~ is part of the
 * file format and has to stay as it is.
 */
#include "sapmodel/project/UvalueExportFile.h"

#include "tests/support/ScriptedUserInteraction.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString kNoUvalue =
    "This file contains no Uvalue, make sure your Uvalue programme is upto date.";
const QString kCombinedQuestion = "Do you want to use the Combined Method U-value?";

class UvalueExportFile : public ::testing::Test {
protected:
    // Each call replaces the content of the same wall.U. The QFile closes on return, which flushes
    // the content before the reader opens the path.
    QString Write(const QByteArray& Content) {
        const QString path = dir.filePath("wall.U");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Content);
        return path;
    }
    bool Read(const QString& Path) { return ReadUvalueExportFile(Path, description, uvalue, rate); }

    QTemporaryDir dir;
    // The outputs start with values no test expects, so a reader that left them untouched on
    // failure would be caught by the checks for an empty text and 0.
    QString description = "stale";
    double uvalue = 9;
    double rate = 9;
};

TEST_F(UvalueExportFile, MissingFile) {
    EXPECT_FALSE(Read(dir.filePath("none.U")));
    EXPECT_EQ(TestUser().messageTexts(), QStringList{"File not found."});
    EXPECT_EQ(TestUser().messages().at(0).kind, MessageKind::Error);
    EXPECT_EQ(description, "");
    EXPECT_EQ(uvalue, 0);
    EXPECT_EQ(rate, 0);
}

TEST_F(UvalueExportFile, ReadsTheExportsSection) {
    EXPECT_TRUE(Read(Write("[Exports]\r\n~Uvlaue~ = 0.28\r\n~TotalRatePerSquare~ = 12.5\r\n"
                           "~Description~ = Cavity wall\r\n~UvlaueCombinedMethod~ = 0.28\r\n")));
    EXPECT_EQ(uvalue, 0.28);
    EXPECT_EQ(rate, 12.5);
    EXPECT_EQ(description, "Cavity wall");
    EXPECT_TRUE(TestUser().messages().empty()); // an equal combined value asks nothing
}

TEST_F(UvalueExportFile, DifferingCombinedValueIsOffered) {
    const QString path = Write("[Exports]\r\n~Uvlaue~ = 0.28\r\n~UvlaueCombinedMethod~ = 0.31\r\n");
    for (auto [answer, expected] :
         {std::pair{MessageResult::Yes, 0.31}, std::pair{MessageResult::No, 0.28}}) {
        // Drops the messages of the pass before; otherwise the second pass would find two
        // questions recorded where one is expected.
        TestUser().clear();
        TestUser().queueAnswer(answer);
        EXPECT_TRUE(Read(path));
        EXPECT_EQ(uvalue, expected);
        EXPECT_EQ(TestUser().messageTexts(), QStringList{kCombinedQuestion});
        EXPECT_EQ(TestUser().messages().at(0).kind, MessageKind::Confirmation);
    }
}

TEST_F(UvalueExportFile, NoUvalueKeyFillsTheRestAndFails) {
    // The call fails, yet description and rate are filled. A caller has to go by the return value
    // and not by whether the outputs hold something.
    EXPECT_FALSE(Read(Write("[Exports]\r\n~Description~ = Roof\r\n~TotalRatePerSquare~ = 3\r\n")));
    EXPECT_EQ(TestUser().messageTexts(), QStringList{kNoUvalue});
    EXPECT_EQ(description, "Roof");
    EXPECT_EQ(rate, 3);
}

TEST_F(UvalueExportFile, ValuesAreCutAt511Characters) {
    const QByteArray longText(600, 'd');
    // The cut is no failure: the call still returns true and the rest of the 600 characters is
    // dropped.
    EXPECT_TRUE(Read(Write("[Exports]\r\n~Uvlaue~ = 0.2\r\n~Description~ = " + longText + "\r\n")));
    EXPECT_EQ(description, QString(511, u'd'));
}

TEST_F(UvalueExportFile, AProjectFilesPlaceholderIsNoUvalue) {
    // The block the project writer gives each construction.
    EXPECT_FALSE(
        Read(Write("A.35\r\nCALVIXA.01\r\n[Exports0]\r\n~Uvlaue~ = 0\r\n"
                   "~TotalRatePerSquare~ =  0.00000000000000E+0000\r\n"
                   "~Description~ = Wall\r\nFALSE\r\n~UvlaueCombinedMethod~ = 0.250\r\n")));
    // The error is the single message, so the combined value of 0.250 is not offered in place of
    // the missing U-value.
    EXPECT_EQ(TestUser().messageTexts(), QStringList{kNoUvalue});
    EXPECT_EQ(uvalue, 0);
}

} // namespace

TEST_F(UvalueExportFile, TheDateStampPacksTheLastChangeAndIsMinusOneWithoutAFile) {
    EXPECT_EQ(UvalueFileDateStamp(dir.filePath("none.U")), -1);
    const QString path = Write("[Exports]\r\n~Uvlaue~ = 0.28\r\n");
    // Local times: the year since 1980, the seconds counted in twos (an odd second drops to the
    // even one below), a summer-time date packed as the clock on the wall shows it.
    struct Row {
        QDateTime time;
        int year, month, day, hour, minute, twoSeconds;
    };
    // The first two rows differ by one second and give the same stamp, so an equal stamp does not
    // prove that a file was left unchanged within those two seconds.
    const Row rows[] = {
        {QDateTime(QDate(2026, 12, 17), QTime(14, 35, 20)), 46, 12, 17, 14, 35, 10},
        {QDateTime(QDate(2026, 12, 17), QTime(14, 35, 21)), 46, 12, 17, 14, 35, 10},
        {QDateTime(QDate(2026, 7, 1), QTime(23, 59, 59)), 46, 7, 1, 23, 59, 29},
        {QDateTime(QDate(1999, 1, 1), QTime(0, 0, 1)), 19, 1, 1, 0, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.time.toString(Qt::ISODate).toStdString());
        QFile file(path);
        // QFile can set a time only while the file is open, and ReadWrite opens it without
        // emptying it.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(row.time, QFileDevice::FileModificationTime));
        file.close();
        // Each field fits below the next one: the halved seconds need five bits, minutes six,
        // hours five, the day five and the month four. For 14:35:20 the low part is 14 * 2048 + 35
        // * 32 + 10 = 29802.
        EXPECT_EQ(UvalueFileDateStamp(path), (row.year << 25) | (row.month << 21) |
                                                 (row.day << 16) | (row.hour << 11) |
                                                 (row.minute << 5) | row.twoSeconds);
    }
}
