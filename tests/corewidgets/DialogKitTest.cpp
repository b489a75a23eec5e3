/*
 * Drives KitTestDialog and plain widgets through the kit's helpers, close-check walker, dialog
 * base and modal runner, and pins when rules run and how often. Many cases change a widget and
 * then read the dialog's run counters, checkedResults or closedWith. Message boxes are answered
 * and recorded by TestUser(), so answers must be queued before the call that shows the boxes. The
 * modal cases need a ScriptedModalRunner alive while RunModal runs, because it takes the place of
 * the usual runner for its lifetime.
 */
#include "corewidgets/dialogs/DialogTransfer.h"
#include "corewidgets/dialogs/ModalRunner.h"
#include "tests/corewidgets/KitTestDialog.h"
#include "tests/support/ScriptedUserInteraction.h"
#include "tests/support/UserEvents.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <gtest/gtest.h>

namespace {

// These pass all of KitTestChecks. Sheltered is false, so the storeys stay shown and their count
// of 2 is checked as well.
KitTestValues completeValues() {
    return {QStringLiteral("7.5"), 2, false, 1, QStringLiteral("10")};
}

// A shown dialog loaded with the complete values less one.
void showWithout(KitTestDialog& dialog, QString KitTestValues::*missing) {
    // The member pointer picks the text field to blank, width or fuelCode. The other checks still
    // pass, so a failed close shows exactly one message.
    KitTestValues values = completeValues();
    (values.*missing).clear();
    dialog.loadFrom(values);
    dialog.show();
}

} // namespace

// The control behaviour the data-entry dialogs' loading order relies on.
TEST(VclSemantics, CheckBoxSetFromCodeRunsItsRuleOncePerChange) {
    KitTestDialog dialog;
    // The box starts unchecked, so this is a real change; setting the same state again below must
    // not count.
    dialog.sheltered->setChecked(true);
    EXPECT_EQ(dialog.shelteredRuns, 1);
    dialog.sheltered->setChecked(true);
    EXPECT_EQ(dialog.shelteredRuns, 1);
    dialog.sheltered->setChecked(false);
    EXPECT_EQ(dialog.shelteredRuns, 2);
}

TEST(VclSemantics, RadioRuleRunsWhenAButtonBecomesChecked) {
    KitTestDialog dialog;
    int runs = 0;
    // The group's rule counts each button that becomes checked, so Natural and then Mechanical
    // give 2. Natural's own rule sees only its own check and gives 1.
    ConnectClickRule(dialog.ventilation, &dialog, [&runs] { ++runs; });
    auto* natural = qobject_cast<QRadioButton*>(dialog.ventilation->button(0));
    int naturalRuns = 0;
    ConnectClickRule(natural, &dialog, [&naturalRuns] { ++naturalRuns; });
    natural->setChecked(true);
    dialog.ventilation->button(1)->setChecked(true); // unchecks Natural: its rule stays quiet
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(naturalRuns, 1);
    // Unchecking makes no button checked, so the group's count stays at 2.
    UncheckAllButtons(dialog.ventilation);
    EXPECT_EQ(runs, 2);
}

TEST(VclSemantics, ComboChoiceRunsTheRuleOnlyForTheUser) {
    KitTestDialog dialog;
    dialog.fuel->setCurrentIndex(1);
    dialog.fuel->selectCode(QStringLiteral("10"));
    EXPECT_EQ(dialog.fuelRuns, 0);
    dialog.show();
    // The fuel list is on the second tab, which must be in front before the list can take the
    // focus and the key.
    dialog.pages->setCurrentIndex(1);
    dialog.fuel->setFocus();
    // Code 10 sits at index 2; one step up is index 1, whose code is 2.
    PressKey(dialog.fuel, Qt::Key_Up);
    EXPECT_EQ(dialog.fuel->currentCode(), QStringLiteral("2"));
    EXPECT_EQ(dialog.fuelRuns, 1);
}

TEST(VclSemantics, EditRuleRunsOnlyWhenTheTextChanges) {
    KitTestDialog dialog;
    dialog.width->setText(QStringLiteral("4"));
    dialog.width->setText(QStringLiteral("4"));
    // Empty to 4 is one change, and 4 to 4 is none. Clearing the text below makes the second.
    EXPECT_EQ(dialog.widthRuns, 1);
    dialog.width->setText(QString());
    EXPECT_EQ(dialog.widthRuns, 2);

    int spinRuns = 0;
    // The dialog connects no change rule to the storeys, so the test brings its own counter.
    ConnectChangeRule(dialog.storeys, &dialog, [&spinRuns] { ++spinRuns; });
    dialog.storeys->setValue(3);
    dialog.storeys->setValue(3);
    EXPECT_EQ(spinRuns, 1);
}

TEST(VclSemantics, GridClickRuleRunsOnlyWhenTheRowChanges) {
    KitTestDialog dialog;
    // No cell is current at first, so reaching row 2 counts as a change. Moving from column 0 to 2
    // inside that row does not, and row 3 gives the second run.
    dialog.grid->setCurrentCell(2, 0);
    EXPECT_EQ(dialog.gridRuns, 1);
    dialog.grid->setCurrentCell(2, 2);
    EXPECT_EQ(dialog.gridRuns, 1);
    dialog.grid->setCurrentCell(3, 2);
    EXPECT_EQ(dialog.gridRuns, 2);
}

TEST(VclSemantics, UncheckAllButtonsLeavesNoneChecked) {
    KitTestDialog dialog;
    dialog.ventilation->button(1)->setChecked(true);
    UncheckAllButtons(dialog.ventilation);
    // The group reports -1 when nothing is checked, the same value KitTestValues uses for no
    // choice, so saveTo needs no translation.
    EXPECT_EQ(dialog.ventilation->checkedId(), -1);
    EXPECT_TRUE(dialog.ventilation->exclusive());

    // Auto-exclusive radio buttons of a group box, without a button group.
    QGroupBox box;
    auto* first = new QRadioButton(QStringLiteral("A"), &box);
    auto* second = new QRadioButton(QStringLiteral("B"), &box);
    second->setChecked(true);
    UncheckAllButtons(&box);
    EXPECT_FALSE(first->isChecked());
    EXPECT_FALSE(second->isChecked());
    EXPECT_TRUE(second->autoExclusive());
}

TEST(VclSemantics, UnboundedSpinEditTakesAnyNumber) {
    KitTestDialog dialog;
    // A plain QSpinBox ranges from 0 to 99 and would turn these into 0 and 99.
    for (const int value : {-3, 100000}) {
        dialog.storeys->setValue(value);
        EXPECT_EQ(dialog.storeys->value(), value);
    }
}

TEST(VclSemantics, HintLineBreaksBreakTheToolTip) {
    KitTestDialog dialog;
    // The hint was given with a carriage return and line feed; the tool tip must hold the line
    // feed alone.
    EXPECT_EQ(dialog.sheltered->toolTip(),
              QStringLiteral("Tick when the dwelling is sheltered.\nSee the guide."));
}

TEST(VclSemantics, AGuardSetInANestedWriteStaysSetUntilTheOuterWriteEnds) {
    bool fromTheBack = false;
    {
        // The inner guard is made and destroyed on one line. It must put back the value it found,
        // which is true; if it simply wrote false, the flag would drop while the outer write still
        // runs.
        const ScopedFlag outer(fromTheBack);
        { const ScopedFlag inner(fromTheBack); }
        EXPECT_TRUE(fromTheBack);
    }
    EXPECT_FALSE(fromTheBack);
}

// The dialog's close checks use ShownOnPage to decide whether the storeys count. isVisible is
// false for a control on a back tab or in a dialog not yet shown, so relying on it would skip that
// check.
TEST(ShownOnPage, AControlOnATabInTheBackCountsAsShown) {
    KitTestDialog dialog; // never shown
    EXPECT_TRUE(ShownOnPage(dialog.storeys));
    dialog.show();
    dialog.pages->setCurrentIndex(0);
    EXPECT_FALSE(dialog.storeys->isVisible());
    EXPECT_TRUE(ShownOnPage(dialog.storeys));
    dialog.sheltered->setChecked(true); // its rule hides the storeys
    EXPECT_FALSE(ShownOnPage(dialog.storeys));
    dialog.ventilationGroup->hide(); // a hidden parent hides its buttons
    EXPECT_FALSE(ShownOnPage(dialog.ventilation->button(0)));
    // Hiding the whole dialog does not count as hiding its controls either.
    dialog.hide();
    EXPECT_TRUE(ShownOnPage(dialog.width));
}

TEST(DialogTransfer, ModesOneAndTwoLoadAndSaveAnyOtherDoesNothing) {
    KitTestDialog dialog;
    KitTestValues values = completeValues();
    TransferValues(dialog, 1, values);
    EXPECT_EQ(dialog.width->text(), QStringLiteral("7.5"));
    EXPECT_EQ(dialog.fuel->currentText(), QStringLiteral("10|Heating oil"));
    EXPECT_EQ(dialog.shelteredRuns, 0); // already unchecked: no change, no rule
    // The dialog now differs from the values, so a mode 3 that wrongly saved would show up as a
    // difference below.
    dialog.storeys->setValue(5);
    KitTestValues unchanged = values;
    TransferValues(dialog, 3, unchanged);
    EXPECT_EQ(unchanged, values);
    TransferValues(dialog, 2, values);
    EXPECT_EQ(values.storeys, 5);
    // Storeys was the one field edited. With it put back, equality shows that the round trip
    // changed nothing else.
    values.storeys = 2;
    EXPECT_EQ(values, completeValues());
}

// The close-check walker over chains of messages.
namespace {

// A failed check that refuses the close. With stops false the walker still shows the next message,
// but the close stays refused.
CloseCheckMessage info(const QString& text, bool stops = true) {
    const CloseCheckMessage message = CloseCheckMessage::Information(text);
    return stops ? message : message.goingOn();
}

// One chain of messages with the answers queued for it, the result the walker should return and
// the texts it should show, in order. A message after the stopping point must be missing from
// shown.
struct WalkCase {
    const char* name;
    CloseCheckMessages messages;
    std::vector<MessageResult> answers;
    bool mayClose;
    QStringList shown;
};

} // namespace

TEST(CloseCheckWalker, ChainsOfMessages) {
    const CloseCheckMessage reminder = CloseCheckMessage::Plain(QStringLiteral("R")).asReminder();
    const CloseCheckMessage question = CloseCheckMessage::Question(QStringLiteral("Q"));
    const std::vector<WalkCase> cases = {
        {"no messages", {}, {}, true, {}},
        {"first failure ends the chain", {info("A"), info("B")}, {}, false, {"A"}},
        {"every failing check shown", {info("A", false), info("B", false)}, {}, false, {"A", "B"}},
        // A reminder that lets the dialog close, then a chain that stops at its first failure.
        {"staged: reminder then chain", {reminder, info("A"), info("B")}, {}, false, {"R", "A"}},
        {"staged: reminder alone", {reminder}, {}, true, {"R"}},
        {"question answered Yes goes on",
         {question, info("A")},
         {MessageResult::Yes},
         false,
         {"Q", "A"}},
        {"question answered Yes alone", {question}, {MessageResult::Yes}, true, {"Q"}},
        {"question answered No keeps it open",
         {question, info("A")},
         {MessageResult::No},
         false,
         {"Q"}},
    };
    for (const WalkCase& row : cases) {
        // The recorded texts outlive a row, so without this the boxes of the row before would be
        // counted in this one.
        TestUser().clear();
        for (const MessageResult answer : row.answers)
            TestUser().queueAnswer(answer);
        QWidget dialog;
        // These messages name no page or control, so the walker needs no tab widget.
        EXPECT_EQ(WalkCloseChecks(dialog, nullptr, row.messages), row.mayClose) << row.name;
        EXPECT_EQ(TestUser().messageTexts(), row.shown) << row.name;
    }
}

TEST(CloseCheckWalker, BoxesAsAsked) {
    // Both this and the information message go on, or the walk would end before the question.
    const CloseCheckMessage plain = CloseCheckMessage::Plain(QStringLiteral("P")).goingOn();
    const CloseCheckMessages messages = {info("I", false), plain,
                                         CloseCheckMessage::Question(QStringLiteral("Q"))};
    // No answer is queued for the question. It comes last, so its result cannot cut the chain
    // short.
    QWidget dialog;
    WalkCloseChecks(dialog, nullptr, messages);
    const auto& shown = TestUser().messages();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].kind, MessageKind::Information);
    EXPECT_EQ(shown[0].buttons, MessageButtons::Ok);
    EXPECT_EQ(shown[1].kind, MessageKind::Plain);
    EXPECT_EQ(shown[1].buttons, MessageButtons::Ok);
    EXPECT_EQ(shown[2].kind, MessageKind::Confirmation);
    EXPECT_EQ(shown[2].buttons, MessageButtons::YesNo);
}

TEST(CloseCheckWalker, SwitchesThePageFocusesTheControlAndDropsTheList) {
    KitTestDialog dialog;
    showWithout(dialog, &KitTestValues::fuelCode);
    // Starts on the wrong page, so that the switch to page 1 asked for by the fuel check can be
    // seen.
    dialog.pages->setCurrentIndex(0);
    KitTestValues values;
    dialog.saveTo(values);
    EXPECT_FALSE(WalkCloseChecks(dialog, dialog.pages, KitTestChecks(values, true)));
    EXPECT_EQ(TestUser().messageTexts(), QStringList{QStringLiteral("Select a fuel.")});
    EXPECT_EQ(dialog.pages->currentIndex(), 1);
    // focusWidget gives the control that holds the focus within the dialog, even when the window
    // is not the active one.
    EXPECT_EQ(dialog.focusWidget(), dialog.fuel);
    EXPECT_TRUE(dialog.fuel->view()->isVisible()); // the list dropped open
    dialog.fuel->hidePopup();
}

// Every way out passes the close query; buttons and keys get the events a person makes.
TEST(CalvixDialog, OkWithAFailingCheckLeavesTheDialogOpenWithItsValues) {
    KitTestDialog dialog;
    showWithout(dialog, &KitTestValues::width);
    // An edit made after loading; it must survive the refused close.
    dialog.storeys->setValue(4);
    ClickWithMouse(dialog.findChild<QPushButton*>(QStringLiteral("OKBtn")));
    EXPECT_TRUE(dialog.isVisible());
    // One click asks the close checks once, with Accepted as the result being tried.
    EXPECT_EQ(dialog.checkedResults, std::vector<int>{QDialog::Accepted});
    EXPECT_EQ(TestUser().messageTexts(), QStringList{QStringLiteral("Enter a width.")});
    EXPECT_EQ(dialog.focusWidget(), dialog.width);
    EXPECT_EQ(dialog.storeys->value(), 4);

    dialog.width->setText(QStringLiteral("3"));
    ClickWithMouse(dialog.findChild<QPushButton*>(QStringLiteral("OKBtn")));
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The closing hook has copied the values on the way out, including the 4 storeys entered
    // before the refusal.
    EXPECT_EQ(dialog.closedWith.width, QStringLiteral("3"));
    EXPECT_EQ(dialog.closedWith.storeys, 4);
}

TEST(CalvixDialog, EscCancelAndTheCloseBoxTakeTheCancelPath) {
    struct Way {
        const char* name;
        std::function<void(KitTestDialog&)> leave;
    };
    const std::vector<Way> ways = {
        {"Esc", [](KitTestDialog& d) { PressKey(&d, Qt::Key_Escape); }},
        {"Cancel",
         [](KitTestDialog& d) {
             ClickWithMouse(d.findChild<QPushButton*>(QStringLiteral("CancelBtn")));
         }},
        {"close box", [](KitTestDialog& d) { d.close(); }},
    };
    // Each way out runs with and without checks on cancel. Without them the dialog closes as
    // Rejected and shows no message; with them the empty values refuse the close and the dialog
    // stays open.
    for (const bool checksOnCancel : {false, true}) {
        for (const Way& way : ways) {
            TestUser().clear();
            KitTestDialog dialog; // its values fail every check
            dialog.setChecksOnCancel(checksOnCancel);
            dialog.show();
            way.leave(dialog);
            EXPECT_EQ(dialog.checkedResults.size(), checksOnCancel ? 1u : 0u) << way.name;
            if (checksOnCancel) {
                EXPECT_EQ(dialog.checkedResults.front(), QDialog::Rejected) << way.name;
                EXPECT_TRUE(dialog.isVisible()) << way.name;
            } else {
                EXPECT_FALSE(dialog.isVisible()) << way.name;
                EXPECT_EQ(dialog.result(), QDialog::Rejected) << way.name;
                EXPECT_TRUE(TestUser().messages().empty()) << way.name;
            }
            // True in both passes: a refused close does not reach the saving step, and a cancelled
            // one saves nothing.
            EXPECT_EQ(dialog.closedWith, KitTestValues{}) << way.name;
        }
    }
}

// Sub-dialogs answered by script, nested, with no exec() reached.
namespace {

// Fails the test if exec() runs, which proves that RunModal goes through the scripted runner and
// starts no event loop. ADD_FAILURE does not leave the function, so a result is still returned.
class NoExecDialog final : public CalvixDialog {
public:
    explicit NoExecDialog(const QString& name) { setObjectName(name); }
    int exec() override {
        ADD_FAILURE() << "exec() reached for " << objectName().toStdString();
        return QDialog::Rejected;
    }
};

} // namespace

TEST(ModalRunner, NestedSubDialogsAnsweredByScript) {
    ScriptedModalRunner runner;
    int innerResult = -1;
    // The first answer goes to the editor and opens the picker, which takes the second. The
    // editor's answer must be off the queue before it runs, or the picker would get the same one
    // again.
    runner.queue([&innerResult](QDialog&) {
        NoExecDialog picker(QStringLiteral("Picker"));
        innerResult = RunModal(picker); // opened from inside the editor
        return QDialog::Accepted;
    });
    runner.queue([](QDialog& picker) {
        picker.setWindowTitle(QStringLiteral("picked"));
        return QDialog::Rejected;
    });
    NoExecDialog editor(QStringLiteral("Editor"));
    EXPECT_EQ(RunModal(editor), QDialog::Accepted);
    EXPECT_EQ(innerResult, QDialog::Rejected);
    // Names are listed in the order of opening, so the editor comes first although the picker
    // finishes first.
    EXPECT_EQ(runner.opened(), (QStringList{"Editor", "Picker"}));
    EXPECT_EQ(runner.pendingAnswers(), 0u);
}

TEST(ModalRunner, ARefusedCloseTakesTheNextAnswer) {
    ScriptedModalRunner runner;
    runner.queue([](QDialog&) { return QDialog::Accepted; }); // width still empty: refused
    runner.queue([](QDialog& dialog) {
        // The cast holds because the one dialog that takes this answer is the KitTestDialog below.
        // Loading the values lets the second try pass.
        static_cast<KitTestDialog&>(dialog).loadFrom(completeValues());
        return QDialog::Accepted;
    });
    KitTestDialog editor;
    EXPECT_EQ(RunModal(editor), QDialog::Accepted);
    // One refusal: the first Accepted met the empty width, the second the complete values.
    EXPECT_EQ(runner.refusedCloses(), 1);
    EXPECT_EQ(editor.closedWith, completeValues());

    KitTestDialog unanswered; // no answer left: cancelled
    EXPECT_EQ(RunModal(unanswered), QDialog::Rejected);
}

TEST(ModalRunner, TheRunnerBeforeComesBackAfterTheScript) {
    // Compares addresses, so the same runner object must return, not merely one of the same kind.
    ModalRunner* program = &CurrentModalRunner();
    {
        ScriptedModalRunner runner;
        EXPECT_EQ(&CurrentModalRunner(), &runner);
    }
    EXPECT_EQ(&CurrentModalRunner(), program);
}
