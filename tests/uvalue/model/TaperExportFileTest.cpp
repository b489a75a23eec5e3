/*
 * Exercises the reading of taper schedules, both from files and from bytes held in memory. A
 * caller first lists the subset lines, then hands one of them back, whole, to get the board groups
 * that follow it. A file that cannot be opened gives an error number beside empty results, whereas
 * a readable file without subset lines gives an empty list and no error.
 */
#include "uvalue/model/TaperExportFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// CALVIX_TEST_FIXTURES must expand to a string literal, because it is joined to "/taper/" at
// compile time.
QString Fixture(const char* Name) {
    return QStringLiteral(CALVIX_TEST_FIXTURES "/taper/") + QLatin1String(Name);
}

// The trailing commas belong to the text: listed lines are compared whole, and the same text
// selects the schedule.
const QString kRoofA = QStringLiteral("SUBSET, Roof A,,,,,");
const QString kRoofB = QStringLiteral("SUBSET, Roof B,,,,,");

} // namespace

TEST(TaperExportFile, TheSubsetsOfAFileInItsOrder) {
    const TaperSubsets subsets = ReadTaperSubsets(Fixture("two-roofs.csv"));
    EXPECT_FALSE(subsets.Error);
    EXPECT_EQ(subsets.Lines, (QStringList{kRoofA, kRoofB}));
}

// Each group in its case: flat when both ends are equal, "valley" before "hip" in any case,
// rectangular otherwise; the next subset line ends the schedule, the end of the file the last.
TEST(TaperExportFile, EachGroupOfASchedule) {
    const TaperSchedule a = ReadTaperSchedule(Fixture("two-roofs.csv"), kRoofA);
    ASSERT_TRUE(a.SubsetFound);
    EXPECT_FALSE(a.EndsAtSubsetLine);
    struct Expected {
        TaperTypes type;
        const char* description;
        std::int64_t thin;
        std::int64_t thick;
        double area;
    };
    const Expected expected[] = {
        {TaperTypes::id_RectArea, "Main fall", 25, 45, 7.2},
        {TaperTypes::id_TriangThickAtApex, "HIP board", 30, 60, 1.44},
        {TaperTypes::id_TriangThinAtApexz, "valley and hip", 20, 40, 2.16},
        {TaperTypes::id_SumpGullyFlatArea, "Sump", 50, 50, 2.0},
    };
    // This has to stop the test on a mismatch, since the loop below indexes both arrays with the
    // same i.
    ASSERT_EQ(a.Groups.size(), std::size(expected));
    for (std::size_t i = 0; i < a.Groups.size(); ++i) {
        SCOPED_TRACE(i);
        const TaperBoardGroup& g = a.Groups[i];
        EXPECT_EQ(g.Case, expected[i].type);
        EXPECT_EQ(g.Description, QString::fromLatin1(expected[i].description));
        EXPECT_EQ(g.ThinEnd, expected[i].thin);
        EXPECT_EQ(g.ThickEnd, expected[i].thick);
        EXPECT_DOUBLE_EQ(g.Area, expected[i].area);
    }
    // The thin ends are 25, 30, 20 and 50, so the smallest comes from the third group, not from
    // the first or last.
    EXPECT_EQ(a.MinimumThinEnd, 20);

    const TaperSchedule b = ReadTaperSchedule(Fixture("two-roofs.csv"), kRoofB);
    ASSERT_EQ(b.Groups.size(), 1U);
    EXPECT_EQ(b.Groups[0].Case, TaperTypes::id_TriangThickAtApex); // "Hip" alone, any case
    EXPECT_EQ(b.MinimumThinEnd, 0);
}

// A line cut short reads its missing fields as empty; a subset on the last line has no schedule;
// LF line ends read as CR LF do.
TEST(TaperExportFile, ShortLinesAndASubsetOnTheLastLine) {
    const TaperSchedule only = ReadTaperSchedule(Fixture("last-subset.txt"), "SUBSET,Only");
    ASSERT_EQ(only.Groups.size(), 2U);
    EXPECT_EQ(only.Groups[1].Description, QStringLiteral("Short line"));
    EXPECT_EQ(only.Groups[1].Case, TaperTypes::id_SumpGullyFlatArea); // 0 and 0
    EXPECT_DOUBLE_EQ(only.Groups[1].Area, 0);
    const TaperSchedule last = ReadTaperSchedule(Fixture("last-subset.txt"), "SUBSET,Last");
    EXPECT_TRUE(last.SubsetFound);
    // The subset is found but nothing follows it, which this flag tells apart from a subset line
    // that is absent.
    EXPECT_TRUE(last.EndsAtSubsetLine);
    EXPECT_TRUE(last.Groups.empty());
    EXPECT_FALSE(last.MinimumThinEnd);
}

TEST(TaperExportFile, TwoEqualSubsetLinesReadTheBoardsAfterTheFirst) {
    // The "h" line after each subset line is a heading and yields no group, so exactly one group,
    // "First", is expected.
    const QByteArray bytes = "SUBSET,A\nh\nFirst,x,1000,1000,10,20,1\n"
                             "SUBSET,A\nh\nSecond,x,1000,1000,10,20,1\n";
    EXPECT_EQ(TaperSubsetLines(bytes), (QStringList{"SUBSET,A", "SUBSET,A"}));
    const TaperSchedule schedule = TaperScheduleOf(bytes, QStringLiteral("SUBSET,A"));
    ASSERT_EQ(schedule.Groups.size(), 1U);
    EXPECT_EQ(schedule.Groups[0].Description, QStringLiteral("First"));
}

TEST(TaperExportFile, FilesThatCannotBeReadGiveTheirErrorNumber) {
    const TaperSubsets missing = ReadTaperSubsets(QStringLiteral("/nonexistent/taper.csv"));
    ASSERT_TRUE(missing.Error);
    EXPECT_NE(*missing.Error, 0);
    EXPECT_TRUE(missing.Lines.isEmpty());
    const TaperSchedule schedule =
        ReadTaperSchedule(QStringLiteral("/nonexistent/taper.csv"), kRoofA);
    EXPECT_TRUE(schedule.Error);
    EXPECT_FALSE(schedule.SubsetFound);

    QTemporaryDir folder;
    const QString empty = folder.filePath(QStringLiteral("empty.csv"));
    QFile file(empty);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file has content but no subset line; it is closed before reading so that the buffered
    // bytes reach the disk.
    file.write("Description,Code\nBoard,A,1,2,3,4,5\n");
    file.close();
    const TaperSubsets none = ReadTaperSubsets(empty);
    EXPECT_FALSE(none.Error);
    EXPECT_TRUE(none.Lines.isEmpty());
}
