/*
 * Checks that messages, prompts, choosers and progress windows go through the installed user
 * interface, played here by a scripted fake. A test queues answers on TestUser(), calls the
 * functions the program uses, and then reads from the same fake what was shown. Answers are used
 * up in the order they were queued, and the counts rely on the fake starting empty. The running
 * mode in gCore decides whether the fake is reached at all.
 */
#include "core/seams/UserInteraction.h"
#include "core/CoreGlobals.h"
#include "core/seams/Clock.h"
#include "tests/support/FixedClock.h"
#include "tests/support/ScriptedUserInteraction.h"

#include <gtest/gtest.h>

TEST(UserInteraction, RecordsMessagesAndPlaysBackAnswers) {
    // The error box uses up this No, although ShowError hands no answer back. The confirmation
    // then finds the queue empty and returns its default Yes.
    TestUser().queueAnswer(MessageResult::No);
    ShowError(QStringLiteral("Error 5 loading products file from disk."));
    const MessageResult answer = AskConfirmation(QStringLiteral("Save changes?"),
                                                 MessageButtons::YesNoCancel, MessageResult::Yes);
    // The queued answer went to the first message that asks; the error box
    // took it because every box consumes answers in order.
    ASSERT_EQ(TestUser().messages().size(), 2u);
    EXPECT_EQ(TestUser().messageTexts(),
              QStringList({QStringLiteral("Error 5 loading products file from disk."),
                           QStringLiteral("Save changes?")}));
    EXPECT_EQ(TestUser().messages()[0].kind, MessageKind::Error);
    EXPECT_EQ(TestUser().messages()[1].kind, MessageKind::Confirmation);
    EXPECT_EQ(TestUser().messages()[1].buttons, unsigned(MessageButtons::YesNoCancel));
    EXPECT_EQ(answer, MessageResult::Yes); // no answer left: the default
}

TEST(UserInteraction, ConfirmationTakesQueuedAnswer) {
    TestUser().queueAnswer(MessageResult::Cancel);
    EXPECT_EQ(AskConfirmation(QStringLiteral("Overwrite?")), MessageResult::Cancel);
}

// The value is both the suggestion and the result. With nothing queued the prompt accepts the
// suggestion, a queued text replaces it, and a cancelled prompt leaves it as it was, here "250"
// from the step before.
TEST(UserInteraction, PromptPlaysBackOrCancels) {
    QString value = QStringLiteral("default");
    EXPECT_TRUE(PromptText(QStringLiteral("Loft"), QStringLiteral("Depth?"), value));
    EXPECT_EQ(value, QStringLiteral("default"));

    TestUser().queuePromptAnswer(QStringLiteral("250"));
    EXPECT_TRUE(PromptText(QStringLiteral("Loft"), QStringLiteral("Depth?"), value));
    EXPECT_EQ(value, QStringLiteral("250"));

    TestUser().queuePromptAnswer(QString(), false);
    EXPECT_FALSE(PromptText(QStringLiteral("Loft"), QStringLiteral("Depth?"), value));
    EXPECT_EQ(value, QStringLiteral("250"));
    // The cancelled prompt counts as well: it was shown.
    EXPECT_EQ(TestUser().prompts().size(), 3);
}

TEST(UserInteraction, ChoosersPlayBackOrCancel) {
    // File and folder choosers draw on one queue. The first two entries go to the two ChooseFile
    // calls, the second of them as a cancellation, and the third is left for ChooseFolder.
    TestUser().queueChoice(QStringLiteral("/data/in.csv"));
    TestUser().queueChoice(QString(), false);
    TestUser().queueChoice(QStringLiteral("/data"));
    const FileChoiceRequest request{FileChoiceMode::Open,
                                    QStringLiteral("Import"),
                                    QStringLiteral("CSV files (*.csv)"),
                                    QStringLiteral("/data"),
                                    {}};
    QString file;
    EXPECT_TRUE(ChooseFile(request, file));
    EXPECT_EQ(file, QStringLiteral("/data/in.csv"));
    EXPECT_FALSE(ChooseFile(request, file)); // cancelled: the name stays
    EXPECT_EQ(file, QStringLiteral("/data/in.csv"));
    QString folder;
    EXPECT_TRUE(ChooseFolder(QStringLiteral("Export to"), {}, folder));
    EXPECT_EQ(folder, QStringLiteral("/data"));
    // Unlike a prompt, which accepts its suggestion, a chooser with nothing queued has nothing to
    // return and counts as cancelled.
    EXPECT_FALSE(ChooseFolder(QStringLiteral("Again"), {}, folder)); // nothing queued: cancelled
    // Both requests are recorded, the cancelled one too.
    ASSERT_EQ(TestUser().fileChoosers().size(), 2u);
    EXPECT_EQ(TestUser().fileChoosers()[0].filters, QStringLiteral("CSV files (*.csv)"));
    EXPECT_EQ(TestUser().folderChoosers(), (QStringList{"Export to", "Again"}));
}

TEST(UserInteraction, ProgressWindowIsRecorded) {
    {
        // The returned object stands for the open window. The inner block ends its life, and that
        // closes the window without a separate call.
        auto progress = OpenProgress(QStringLiteral("Loading"));
        progress->setRange(0, 10);
        progress->setPosition(4);
        progress->setMessage(QStringLiteral("Reading products"));
        ASSERT_EQ(TestUser().progressWindows().size(), 1u);
        EXPECT_FALSE(TestUser().progressWindows()[0].closed);
    }
    // The record belongs to the fake and outlives the window, so it can still be read after the
    // block.
    const auto& record = TestUser().progressWindows()[0];
    EXPECT_EQ(record.caption, QStringLiteral("Loading"));
    EXPECT_EQ(record.maximum, 10);
    EXPECT_EQ(record.lastPosition, 4);
    EXPECT_EQ(record.messages, QStringList{QStringLiteral("Reading products")});
    EXPECT_TRUE(record.closed);
}

// In the automation modes nothing may reach a person: the fake sees nothing,
// every box returns its default and prompts accept their default value.
class AutomationModeTest : public ::testing::TestWithParam<RunningAsModes> {};

TEST_P(AutomationModeTest, NeverBlocks) {
    // The mode has to be set before the calls, since it decides whether they reach the user.
    gCore.GlobalRunningAsMode = GetParam();
    // A trap: if a box reached the fake, this No would be used up by one of them. AskConfirmation
    // has to return its own default Yes instead.
    TestUser().queueAnswer(MessageResult::No);
    ShowInformation(QStringLiteral("Information"));
    ShowWarning(QStringLiteral("Warning"));
    ShowError(QStringLiteral("Error"));
    EXPECT_EQ(AskConfirmation(QStringLiteral("Sure?"), MessageButtons::YesNo, MessageResult::Yes),
              MessageResult::Yes);
    QString value = QStringLiteral("x");
    EXPECT_TRUE(PromptText(QStringLiteral("c"), QStringLiteral("p"), value));
    EXPECT_EQ(value, QStringLiteral("x"));
    auto progress = OpenProgress(QStringLiteral("Working"));
    // The caller gets a usable object even though no window is opened, so code that reports
    // progress need not ask for the mode.
    ASSERT_NE(progress, nullptr);
    progress->setPosition(3);
    // A chooser chooses nothing, even with an answer queued.
    TestUser().queueChoice(QStringLiteral("/tmp/a.pdf"));
    // Passed to both choosers to show that a refused choice leaves the caller's text alone.
    QString file = QStringLiteral("kept");
    EXPECT_FALSE(ChooseFile({FileChoiceMode::Save, QStringLiteral("t"), {}, {}, {}}, file));
    EXPECT_FALSE(ChooseFolder(QStringLiteral("t"), {}, file));
    EXPECT_EQ(file, QStringLiteral("kept"));

    // Nothing was recorded by the fake, neither the three notices and the question nor the prompt,
    // the choosers or the progress window.
    EXPECT_TRUE(TestUser().messages().empty());
    EXPECT_TRUE(TestUser().prompts().isEmpty());
    EXPECT_TRUE(TestUser().fileChoosers().empty());
    EXPECT_TRUE(TestUser().progressWindows().empty());
}

// Runs the test above once for each of the two automation modes. A further mode that must not wait
// for a person belongs in this list.
INSTANTIATE_TEST_SUITE_P(Modes, AutomationModeTest,
                         ::testing::Values(RunningAsModes::id_ComObject,
                                           RunningAsModes::id_MultiCalcClient));

TEST(UserInteraction, OtherModesReachThePerson) {
    for (auto mode : {RunningAsModes::idDefaultMode, RunningAsModes::id_UvalueMode,
                      RunningAsModes::id_SAPMode, RunningAsModes::id_StennetSAP}) {
        // Emptied in each round, so the single message counted below comes from the mode under
        // test and not from an earlier one.
        TestUser().clear();
        gCore.GlobalRunningAsMode = mode;
        ShowInformation(QStringLiteral("Hello"));
        EXPECT_EQ(TestUser().messages().size(), 1u);
    }
}

TEST(Clock, TestsRunOnTheFixedClock) {
    // Read before the clock is set, so this is the date the fixed clock starts with, not that of
    // the machine.
    EXPECT_EQ(Today(), QDate(2026, 1, 15));
    TestClock().set(QDateTime(QDate(2024, 2, 29), QTime(23, 59)));
    // Exact equality holds because the clock stands still at the time it was given.
    EXPECT_EQ(Now(), QDateTime(QDate(2024, 2, 29), QTime(23, 59)));
}
