/*
 * Runs the program helpers in a temporary folder, on a fixed clock and with a scripted user, so
 * sizes, dated names, progress windows and dialogs can be checked without a person or today's
 * date. A test queues the answers first, calls the helper, then reads back what TestUser()
 * recorded. That record is shared and keeps growing, so it is cleared between scenarios whose
 * counts are compared. The dialog answers are used up in the order they were queued.
 */
#include "sapmodel/lookups/SapProgramUtilities.h"

#include "core/CoreGlobals.h"
#include "sapmodel/lookups/SapLookupGlobals.h"
#include "tests/support/FixedClock.h"
#include "tests/support/ScriptedUserInteraction.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// GoogleTest builds a new fixture object for each test, so every test gets its own folder, which
// QTemporaryDir deletes with the object. TearDown closes the progress window because it stays open
// from one call to the next and would otherwise outlive the test that opened it.
class ProgramUtilities : public testing::Test {
protected:
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on to write
    // into a folder that could not be made.
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }
    void TearDown() override { CloseProgressWithMemory(); }

    // Returns the full path of a file with exactly the given length. The checks are EXPECT because
    // ASSERT returns without a value and cannot be used in a function that returns a QString. The
    // file is closed when the local QFile goes out of scope, before the caller measures it.
    QString makeFile(const QString& name, qint64 size) {
        const QString path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        EXPECT_TRUE(file.resize(size)); // sparse: no disk space is used
        return path;
    }

    QTemporaryDir folder;
};

} // namespace

TEST_F(ProgramUtilities, FileSizesAndTheEPCDatabaseWarning) {
    EXPECT_EQ(GetFileSize64(makeFile(QStringLiteral("small.mdb"), 1234)), 1234);
    EXPECT_EQ(GetFileSize64(folder.filePath(QStringLiteral("missing.mdb"))), -1);
    EXPECT_EQ(GetFileSize64(folder.path()), -1);

    // The limit itself is still quiet: 1800000000 bytes gives no warning and one byte more does. A
    // missing file, whose size reads as -1, gives no warning either.
    const QString atLimit = makeFile(QStringLiteral("limit.mdb"), 1800000000);
    EXPECT_FALSE(WarnIfEPCDatabaseNearLimit(atLimit));
    EXPECT_FALSE(WarnIfEPCDatabaseNearLimit(folder.filePath(QStringLiteral("missing.mdb"))));
    EXPECT_TRUE(TestUser().messages().empty());

    const QString large = makeFile(QStringLiteral("large.mdb"), 1800000001);
    EXPECT_EQ(GetFileSize64(large), 1800000001);
    EXPECT_TRUE(WarnIfEPCDatabaseNearLimit(large));
    ASSERT_EQ(TestUser().messages().size(), 1u);
    EXPECT_EQ(TestUser().messages()[0].kind, MessageKind::Warning);
    EXPECT_EQ(TestUser().messages()[0].text,
              QStringLiteral("The size of your EPC database (%1) is close to the maximum size of "
                             "2GB. Please make a backup of the database file and delete some "
                             "records. Once the database reaches it\u2019s maximum size, data "
                             "corruption will occur.")
                  .arg(large));
}

TEST_F(ProgramUtilities, CommandLineJoinedWithSingleBlanks) {
    // Joining the three arguments would leave blanks at the end, and the stored text has none. The
    // join also brings back a file name with a blank in it that arrived as two arguments.
    StoreCommandLine({QStringLiteral("My"), QStringLiteral("Project.cxp"), QStringLiteral(" ")});
    EXPECT_EQ(gSapLookups.GlobalCommandLine, QStringLiteral("My Project.cxp"));
    StoreCommandLine({});
    EXPECT_EQ(gSapLookups.GlobalCommandLine, QString());
    StoreCommandLine(); // the test program's own arguments: no failure
}

TEST_F(ProgramUtilities, ProgressLinesWithTheMemoryFigures) {
    MemoryStatus memory;
    memory.Valid = true;
    memory.TotalBytes = qint64(8) << 30;
    // The log shows this as 4 MB, so the figure is rounded and not cut off. The 62% is LoadPercent
    // as given: worked out from the total of 8 GB, the used share would be almost 100%.
    memory.AvailableBytes = qint64(3) * 1048576 + 600000; // 3.57 MB
    memory.LoadPercent = 62;
    ShowProgressWithMemory(QStringLiteral("Reading"), QStringLiteral("Step 1"), true, memory);
    ShowProgressWithMemory(QStringLiteral("Writing"), QStringLiteral("Step 2"), false, memory);

    ASSERT_EQ(TestUser().progressWindows().size(), 1u); // one window for both calls
    // The reference is read again after later calls. That works because they reuse this window,
    // and because a closed window stays in the record.
    const auto& window = TestUser().progressWindows().front();
    EXPECT_EQ(window.caption, QStringLiteral("Progress"));
    EXPECT_EQ(window.messages, QStringList({QStringLiteral("Reading"), QStringLiteral("Writing")}));
    EXPECT_EQ(window.log, QStringList({QStringLiteral("Step 1 (4 MB available - 62% used)"),
                                       QStringLiteral("Step 2 (4 MB available - 62% used)")}));

    // The true flag starts the log afresh, so one line is left instead of three. Without a
    // MemoryStatus argument the figures are the machine's own, hence the pattern. The "%1" must
    // come through unchanged: text inserted with one arg() call and followed by another would lose
    // it.
    ShowProgressWithMemory(QStringLiteral("Again"), QStringLiteral("100% %1 done"), true);
    ASSERT_EQ(window.log.size(), 1);
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^100% %1 done \\(\\d+ MB available - \\d+% used\\)$"))
            .match(window.log.front())
            .hasMatch())
        << window.log.front().toStdString();
    EXPECT_FALSE(window.closed);
    CloseProgressWithMemory();
    EXPECT_TRUE(window.closed);
}

TEST_F(ProgramUtilities, DatedFileNamesOnAFixedClock) {
    struct Case {
        QDateTime now;
        const char* name;
        bool warns;
    };
    // The name is the prefix, the year counted from 1997 in hex (2010 is 13, "D"), one digit each
    // for month and day, and the two-second periods since midnight in hex. Day digits go on past
    // "F", so 31 is "V". The time is not padded: 1 second after midnight gives a single "0", the
    // same as midnight itself.
    const Case cases[] = {
        // 2024: year 27 is "1B", March "3", the 9th "9", 07:05:03 is 12751 two-second periods.
        {QDateTime(QDate(2024, 3, 9), QTime(7, 5, 3)), "P1B3931CF", true},
        {QDateTime(QDate(2024, 10, 10), QTime(0, 0, 1)), "P1BAA0", true},
        // The last moment of 2010: "D", "C", day 31 is "V", 43199 periods.
        {QDateTime(QDate(2010, 12, 31), QTime(23, 59, 59)), "PDCVA8BF", false},
        {QDateTime(QDate(2011, 1, 1), QTime(0, 0, 0)), "PE110", true},
    };
    for (const Case& c : cases) {
        // Messages add up in the shared record, so without this the second warning would make the
        // count 2.
        TestUser().clear();
        TestClock().set(c.now);
        EXPECT_EQ(MakeDatedFileName(QStringLiteral("P")), QLatin1String(c.name))
            << c.now.toString().toStdString();
        if (c.warns) {
            ASSERT_EQ(TestUser().messages().size(), 1u);
            EXPECT_EQ(TestUser().messages()[0].text,
                      QStringLiteral("This programme will not produce valid file names beyond the "
                                     "year 2012."));
            EXPECT_EQ(TestUser().messages()[0].buttons, unsigned(MessageButtons::Ok));
        } else {
            EXPECT_TRUE(TestUser().messages().empty());
        }
    }
}

TEST_F(ProgramUtilities, AskPDFFileNameWithScriptedAnswers) {
    const QString existing = makeFile(QStringLiteral("old.pdf"), 10);
    const QString fresh = folder.filePath(QStringLiteral("new.pdf"));

    // Cancelled: false, the proposal unchanged.
    QString name = folder.filePath(QStringLiteral("proposal.pdf"));
    const QString proposal = name;
    // The false marks a cancelled dialog. It differs from the empty answer queued further down,
    // which counts as accepted and makes the helper ask again.
    TestUser().queueChoice(QString(), false);
    EXPECT_FALSE(AskPDFFileName(name));
    EXPECT_EQ(name, proposal);
    ASSERT_EQ(TestUser().fileChoosers().size(), 1u);
    // This refers into the record, so it has to be read before clear() is called.
    const FileChoiceRequest& asked = TestUser().fileChoosers().front();
    EXPECT_EQ(asked.mode, FileChoiceMode::Save);
    EXPECT_EQ(asked.title, QStringLiteral("Output PDF file name"));
    // The proposal is split: its folder opens the chooser and its last part becomes the suggested
    // name.
    EXPECT_EQ(asked.startFolder, folder.path());
    EXPECT_EQ(asked.suggestedName, QStringLiteral("proposal.pdf"));

    // An existing file refused, an empty answer, then a new name.
    TestUser().clear();
    TestUser().queueChoice(existing);
    TestUser().queueAnswer(MessageResult::No);
    TestUser().queueChoice(QString());
    TestUser().queueChoice(fresh);
    EXPECT_TRUE(AskPDFFileName(name));
    EXPECT_EQ(name, fresh);
    // Three choosers but one question: the refused file and the empty answer each lead to another
    // round, and only the existing file needs a question. The refused name is the suggestion in
    // the second round.
    ASSERT_EQ(TestUser().fileChoosers().size(), 3u);
    EXPECT_EQ(TestUser().fileChoosers()[1].suggestedName, QStringLiteral("old.pdf"));
    EXPECT_EQ(TestUser().messageTexts(),
              QStringList(QStringLiteral("The file already exists, do you want to overwrite it?")));

    // An existing file the person agrees to overwrite.
    TestUser().clear();
    TestUser().queueChoice(existing);
    TestUser().queueAnswer(MessageResult::Yes);
    EXPECT_TRUE(AskPDFFileName(name));
    EXPECT_EQ(name, existing);
}

// An empty answer normally leads to another round, so a mode with no person present needs its own
// way out: an empty proposal gives false, any other is accepted without opening a chooser.
TEST_F(ProgramUtilities, AskPDFFileNameEndsWhenNobodyCanAnswer) {
    gCore.GlobalRunningAsMode = RunningAsModes::id_ComObject;
    QString name;
    EXPECT_FALSE(AskPDFFileName(name));
    const QString report = folder.filePath(QStringLiteral("report.pdf"));
    name = report;
    EXPECT_TRUE(AskPDFFileName(name)); // the proposal is taken
    EXPECT_EQ(name, report);
    EXPECT_TRUE(TestUser().fileChoosers().empty());
}
