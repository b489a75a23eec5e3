/*
 * Drives the main form's U-value file watch by calling its timer handler directly, so no test
 * waits for a real interval. The fixture puts one SAP 2012 dwelling in the global project, selects
 * it and links two of its elements to one temporary file, recording that file's date stamp in
 * both. A test then rewrites the file with a chosen modification time, ticks, and looks at the
 * questions asked, the element values and the project's dirty bit. Answers come from the shared
 * scripted user, which asks for them in the order they were queued, so that user and the dirty bit
 * are reset at the end of the set-up.
 */
#include "app/TCalvixMainForm.h"
#include "app/mainwindow/ProjectTreeModel.h"
#include "core/CoreGlobals.h"
#include "sapmodel/fabric/TElement.h"
#include "sapmodel/project/ProjectFinders.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "sapmodel/project/UvalueExportFile.h"
#include "tests/app/PanelFixtures.h"
#include "tests/support/ScriptedUserInteraction.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

const QString Question = QStringLiteral("Uvalue file %1 has changed, do you want to re-read it?");

// The shared SAP 2012 house, selected in the window, with its first two elements linked to one
// U-value export file.
class FileWatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The flag is set by hand, as nothing in these tests calls show() on the form.
        gCore.GlobalMainFormShown = true;
        ASSERT_TRUE(LoadPanelRunData(QStringLiteral(CALVIX_TEST_FIXTURES "/../../../data")));
        form = std::make_unique<TCalvixMainForm>();
        auto house = MakeCheckedHouse2012();
        // The raw pointer and the name are taken before the move below; afterwards the project
        // owns the house and the unique_ptr is empty.
        dwelling = house.get();
        const QString name = house->BuildingDescription;
        GlobalProject().Buildings->add(name, std::move(house));
        form->UpdateProjectManagerTreeView();
        // indexOf gives -1 for a name the tree does not hold, which the next check stops on. The
        // tree has to be rebuilt after the add for the new name to appear.
        const int row = static_cast<int>(form->ProjectTreeItems->Texts().indexOf(name));
        ASSERT_GE(row, 0);
        form->ProjectTreeSelected->SelectAbsolute(row);
        // Two elements are linked below, so at least one more is left that this set-up does not
        // link.
        ASSERT_GE(dwelling->ElementCollection->count(), 3);
        linked = QDir(folder.path()).filePath(QStringLiteral("wall.U"));
        Write(0.31, QDateTime(QDate(2026, 3, 2), QTime(9, 0, 0)));
        for (int i = 0; i < 2; ++i) {
            TElement& element = *dwelling->ElementCollection->object(i);
            element.UvalueFileName = linked;
            // The stamp is read from the file just written, so a tick without a further write
            // finds no difference.
            element.zDateStamp = UvalueFileDateStamp(linked);
            // With the description emptied, a later "Linked wall" can only have come from the
            // file.
            element.Description.clear();
        }
        GlobalProject().SetDirtyBit(false);
        TestUser().clear();
    }
    // Rewrites the linked file with the given U-value and gives it an exact modification time, so
    // a change does not depend on how fast the test runs. A failed assertion here leaves only this
    // helper, not the calling test.
    void Write(double Uvalue, const QDateTime& Time) {
        QFile file(linked);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("[Exports]\r\n~Uvlaue~ = %1\r\n~TotalRatePerSquare~ = 7.5\r\n"
                                  "~Description~ = Linked wall\r\n")
                       .arg(Uvalue)
                       .toLatin1());
        // Buffered text must reach the file before its time is set; a later write on closing would
        // move the time again.
        file.flush();
        ASSERT_TRUE(file.setFileTime(Time, QFileDevice::FileModificationTime));
    }
    TElement& element(int Index) const { return *dwelling->ElementCollection->object(Index); }

    QTemporaryDir folder;
    QString linked;
    // Not owned: the global project's Buildings list holds the dwelling.
    TSAP_V99_Dwelling* dwelling = nullptr;
    std::unique_ptr<TCalvixMainForm> form;
};

TEST_F(FileWatchTest, AnUnchangedFileAsksNothing) {
    ASSERT_EQ(SelectedSAPDwelling(0), dwelling);
    // The selection was confirmed first, because with another row selected the tick would also be
    // silent and the test would prove nothing.
    const double before = element(0).getUvalue();
    form->aUvalueFileWatchTimerTimer();
    EXPECT_TRUE(TestUser().messages().empty());
    EXPECT_EQ(element(0).getUvalue(), before);
    EXPECT_FALSE(GlobalProject().getDirtyBit());
}

TEST_F(FileWatchTest, EachLinkedElementIsAskedOnceAndTakesItsOwnAnswer) {
    const double second = element(1).getUvalue();
    Write(0.18, QDateTime(QDate(2026, 7, 14), QTime(15, 30, 41)));
    // One answer for each linked element, in element order: element 0 takes 0.18 from the file,
    // element 1 keeps its old value although both name the same file.
    TestUser().queueAnswer(MessageResult::Yes);
    TestUser().queueAnswer(MessageResult::No);
    form->aUvalueFileWatchTimerTimer();
    EXPECT_EQ(TestUser().messageTexts(), QStringList({Question.arg(linked), Question.arg(linked)}));
    EXPECT_DOUBLE_EQ(element(0).getUvalue(), 0.18);
    EXPECT_DOUBLE_EQ(element(0).CostPer, 7.5);
    EXPECT_EQ(element(0).Description, QStringLiteral("Linked wall"));
    EXPECT_EQ(element(1).getUvalue(), second);
    EXPECT_TRUE(GlobalProject().getDirtyBit());
    // Messages are on again after the recalculation.
    EXPECT_FALSE(gCore.GlobalSuppressMessages);
    // The same version of the file is not asked about again.
    TestUser().clear();
    // Silence here covers element 1 too, so a No must also record the new stamp.
    form->aUvalueFileWatchTimerTimer();
    EXPECT_TRUE(TestUser().messages().empty());
}

TEST_F(FileWatchTest, NoLeavesEverythingAndAsksAgainAfterTheNextChange) {
    const double first = element(0).getUvalue();
    // A time going back (a file restored from a backup) is a change too.
    Write(0.18, QDateTime(QDate(2025, 1, 5), QTime(8, 0, 0)));
    form->aUvalueFileWatchTimerTimer(); // both answered No (the default)
    EXPECT_EQ(TestUser().messages().size(), 2u);
    EXPECT_EQ(element(0).getUvalue(), first);
    EXPECT_FALSE(GlobalProject().getDirtyBit());
    TestUser().clear();
    form->aUvalueFileWatchTimerTimer();
    EXPECT_TRUE(TestUser().messages().empty());
    // Two seconds after the declined version but still earlier than the stamp from the set-up.
    // Being asked again shows that the comparison is with the version last asked about, and that
    // any difference counts.
    Write(0.2, QDateTime(QDate(2025, 1, 5), QTime(8, 0, 2)));
    form->aUvalueFileWatchTimerTimer();
    EXPECT_EQ(TestUser().messages().size(), 2u);
}

TEST_F(FileWatchTest, ATickDuringTheQuestionDoesNothing) {
    Write(0.18, QDateTime(QDate(2026, 7, 14), QTime(15, 30, 40)));
    // The question of the first element lets another tick through.
    int nestedQuestions = -1;
    class TickingUser final : public UserInteraction {
    public:
        TickingUser(TCalvixMainForm& Form, int& Nested) : m_form(Form), m_nested(Nested) {}
        MessageResult showMessage(const MessageRequest&) override {
            // Counting comes before the nested tick. If that tick asked about both elements,
            // m_asked would reach 3 and m_nested would become 2; with no nested question it is 1 -
            // 1 = 0. The starting value of -1 remains if no question came at all.
            ++m_asked;
            if (m_asked == 1) {
                m_form.aUvalueFileWatchTimerTimer();
                m_nested = m_asked - 1;
            }
            return MessageResult::No;
        }
        bool promptText(const QString&, const QString&, QString&) override { return false; }
        std::unique_ptr<ProgressWindow> openProgress(const QString&) override { return nullptr; }
        bool chooseFile(const FileChoiceRequest&, QString&) override { return false; }
        bool chooseFolder(const QString&, const QString&, QString&) override { return false; }
        int m_asked = 0;

    private:
        TCalvixMainForm& m_form;
        int& m_nested;
    } user(*form, nestedQuestions);
    SetUserInteraction(&user);
    form->aUvalueFileWatchTimerTimer();
    // The local user is about to go out of scope, so the shared one must be back in place before
    // the test ends.
    SetUserInteraction(&TestUser());
    EXPECT_EQ(nestedQuestions, 0);
    EXPECT_EQ(user.m_asked, 2);
}

TEST_F(FileWatchTest, TheTimerRunsOnlyWhileASapDwellingIsOpen) {
    QTimer* timer = form->findChild<QTimer*>(QStringLiteral("aUvalueFileWatchTimer"));
    // The timer is found by its object name; findChild gives null if no timer has that name.
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->interval(), 10000);
    form->ShowSAP_V99_Dwelling();
    EXPECT_TRUE(timer->isActive());
    form->UpdateProjectManagerTreeView();
    EXPECT_FALSE(timer->isActive());
    // No SAP dwelling selected: a tick has no effect.
    form->ProjectTreeSelected->SelectAbsolute(0);
    Write(0.18, QDateTime(QDate(2026, 7, 14), QTime(15, 30, 40)));
    // The file was changed just before, so the silence comes from the selection and not from an
    // unchanged stamp. The handler is called directly and runs even though the timer is stopped.
    form->aUvalueFileWatchTimerTimer();
    EXPECT_TRUE(TestUser().messages().empty());
}

} // namespace
