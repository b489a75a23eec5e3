/*
 * Tests three small dialogs on two levels. Tables of rows go through the plain check functions,
 * which return one message per refusal and an empty list when closing is allowed. The dialogs
 * themselves are then loaded or typed into, closed and read back with saveTo(). A refused close
 * shows in two places: the dialog stays visible and TestUser() has recorded the message.
 */
#include "app/dialogs/ShellDialogChecks.h"
#include "app/dialogs/TEngineerCodeDlg.h"
#include "app/dialogs/TMultiCalcContactDetailsForm.h"
#include "app/dialogs/TSelectObjectFormFileForm.h"

#include "tests/support/ScriptedUserInteraction.h"

#include "tests/app/dialogs/Typing.h"
#include <QLineEdit>
#include <QListWidget>
#include <gtest/gtest.h>

TEST(EngineerCodeCloseChecks, OnlyACapitalLetterFirstCloses) {
    // "@" and "[" are the characters just before "A" and just after "Z", so these rows catch a
    // range that is one too wide at either end.
    const struct {
        const char* code;
        bool refused;
    } rows[] = {{"A", false}, {"Z", false}, {"", true}, {"a", true},
                {"1", true},  {"[", true},  {"@", true}};
    for (const auto& row : rows) {
        const CloseCheckMessages messages = EngineerCodeCloseChecks(QString::fromLatin1(row.code));
        // ASSERT, not EXPECT: messages[0] is read below and must exist.
        ASSERT_EQ(messages.size(), row.refused ? 1u : 0u) << row.code;
        if (row.refused) {
            EXPECT_EQ(messages[0].text, QStringLiteral("Please enter a character, A to Z."));
            EXPECT_EQ(messages[0].box, CloseCheckMessage::Box::Error);
            EXPECT_EQ(messages[0].focusControl, QStringLiteral("EngCodeEC"));
        }
    }
}

// "a" typed shows and is accepted as "A"; an empty edit keeps the dialog open, also on Cancel.
TEST(EngineerCodeDialog, TypedLetterShowsInCapitalsAndEmptyIsRefusedHoweverClosed) {
    TEngineerCodeDlg dialog;
    dialog.show();
    dialog.reject();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(TestUser().messages().size(), 1u);
    EXPECT_EQ(TestUser().messages()[0].kind, MessageKind::Error);
    // Sent as key events, not with setText(), because the test is about how the edit treats typed
    // input.
    TypeText(dialog.EngCodeEC, QStringLiteral("a"));
    EXPECT_EQ(dialog.EngCodeEC->text(), QStringLiteral("A"));
    dialog.accept();
    EXPECT_FALSE(dialog.isVisible());
    QString code;
    dialog.saveTo(code);
    EXPECT_EQ(code, QStringLiteral("A"));
}

// An address of two spaces counts as empty, and two empty texts still give one message, not one
// each.
TEST(ContactDetailsCloseChecks, AddressAndSubjectNeededUnlessCancelled) {
    const struct {
        bool cancelled;
        const char* address;
        const char* subject;
        bool refused;
    } rows[] = {
        {false, "a@b.c", "PDF", false}, {false, "  ", "PDF", true}, {false, "a@b.c", "", true},
        {false, "", "", true},          {true, "", "", false},
    };
    for (const auto& row : rows) {
        const CloseCheckMessages messages = ContactDetailsCloseChecks(
            row.cancelled, QString::fromLatin1(row.address), QString::fromLatin1(row.subject));
        ASSERT_EQ(messages.size(), row.refused ? 1u : 0u) << row.address << "/" << row.subject;
        if (row.refused) {
            EXPECT_EQ(messages[0].text,
                      QStringLiteral("Please enter an email address and a email subject."));
        }
    }
}

TEST(ContactDetailsDialog, HandsBackTheThreeTextsAfterOk) {
    TMultiCalcContactDetailsForm dialog;
    dialog.show();
    // The third text is left empty and accept() must still close, since only the address and the
    // subject are required.
    const ContactDetails details{QStringLiteral("a@b.c"), QStringLiteral("Report"), QString()};
    dialog.loadFrom(details);
    dialog.accept();
    EXPECT_FALSE(dialog.isVisible());
    ContactDetails read;
    dialog.saveTo(read);
    EXPECT_EQ(read, details);
}

TEST(SelectObjectCloseChecks, AnEntryNeededUnlessCancelled) {
    const struct {
        bool cancelled;
        bool selected;
        bool refused;
    } rows[] = {{false, true, false}, {false, false, true}, {true, false, false}};
    for (const auto& row : rows) {
        const CloseCheckMessages messages = SelectObjectCloseChecks(row.cancelled, row.selected);
        ASSERT_EQ(messages.size(), row.refused ? 1u : 0u);
        if (row.refused) {
            EXPECT_EQ(messages[0].text, QStringLiteral("Select a U-value to import."));
        }
    }
}

TEST(SelectObjectDialog, SingleOrMultipleSelectionAsTheCallerSets) {
    TSelectObjectFormFileForm dialog;
    const QStringList objects = {QStringLiteral("Wall"), QStringLiteral("Roof"),
                                 QStringLiteral("Floor")};
    dialog.setMultipleSelection(true);
    // The second member holds row indexes: {0, 2} selects "Wall" and "Floor".
    dialog.loadFrom({objects, {0, 2}});
    ObjectChoice read;
    dialog.saveTo(read);
    EXPECT_EQ(read, (ObjectChoice{objects, {0, 2}}));

    dialog.setMultipleSelection(false);
    // Two rows are loaded into a list that can hold one selection: row 2 replaces row 1, so {2}
    // comes back.
    dialog.loadFrom({objects, {1, 2}});
    dialog.saveTo(read);
    EXPECT_EQ(read.Selected, QList<int>{2});

    dialog.loadFrom({objects, {}});
    dialog.show();
    dialog.accept();
    EXPECT_TRUE(dialog.isVisible());
    // The whole list is compared, so the earlier loads and saves must have said nothing.
    EXPECT_EQ(TestUser().messageTexts(),
              QStringList{QStringLiteral("Select a U-value to import.")});
}
