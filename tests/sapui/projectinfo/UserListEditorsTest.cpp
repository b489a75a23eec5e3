/*
 * Tests the two grid editors for saved lists, one for clients and one for advisors and
 * representatives. loadFrom spreads each bar-separated entry over a row, the person's edits change
 * only the grid, and saveTo writes the rows back to the list. The tests follow that order, with a
 * scripted OK or Cancel in between, and compare the list's entries as whole texts, so each field
 * and its position counts.
 */
#include "sapui/projectinfo/TEditClientsForm.h"
#include "sapui/projectinfo/TEditStaffDlg.h"

#include "corewidgets/dialogs/ModalRunner.h"
#include "tests/support/ScriptedUserInteraction.h"

#include <QTableWidget>
#include <gtest/gtest.h>

namespace {

// Writes a cell as if typed. The grid grows when the row lies beyond its end, and a cell without
// an item gets a new one, which the grid then owns.
void SetCell(QTableWidget* Grid, int Row, int Column, const QString& Text) {
    if (Row >= Grid->rowCount())
        Grid->setRowCount(Row + 1);
    if (QTableWidgetItem* item = Grid->item(Row, Column))
        item->setText(Text);
    else
        Grid->setItem(Row, Column, new QTableWidgetItem(Text));
}

// An untouched cell may have no item at all, which is read as empty text.
QString Cell(const QTableWidget* Grid, int Row, int Column) {
    const QTableWidgetItem* item = Grid->item(Row, Column);
    return item ? item->text() : QString();
}

// Sorted and without duplicates, like the lists the editors work on, so keys() comes back in text
// order whatever the order of Entries.
StringList<> SortedList(const QStringList& Entries) {
    StringList<> list{true, StringListDuplicates::Ignore};
    for (const QString& entry : Entries)
        list.add(entry);
    return list;
}

// The dialog run by a person who does Edit and then presses OK.
template <class Dialog, class Edit> int RunWithOk(Dialog& D, Edit Action) {
    // Only one answer is queued, so Action must leave the dialog in a state that OK accepts.
    ScriptedModalRunner runner;
    runner.queue([&](QDialog&) {
        Action();
        return QDialog::Accepted;
    });
    return RunModal(D);
}

} // namespace

TEST(ClientsEditor, ShowsEveryEntryAndKeepsAListOfSixtyWholeThroughOk) {
    QStringList entries;
    // The number is padded to two digits, so text order equals number order and "Client 59" is in
    // row 59. Each entry already has nine fields, eight bars, and must come back exactly as it
    // was.
    for (int i = 0; i < 60; ++i)
        entries.append(QStringLiteral("Client %1|1 High Street|||||01632 960%1||")
                           .arg(i, 2, 10, QLatin1Char('0')));
    StringList<> clients = SortedList(entries);
    TEditClientsForm form;
    form.loadFrom(clients);
    // Every entry and one empty row to type a new one into.
    EXPECT_EQ(form.ClientsListSG->rowCount(), 61);
    EXPECT_EQ(form.ClientsListSG->columnCount(), 9);
    EXPECT_EQ(Cell(form.ClientsListSG, 59, 0), QStringLiteral("Client 59"));
    ASSERT_EQ(RunWithOk(form, [] {}), QDialog::Accepted);
    form.saveTo(clients);
    EXPECT_EQ(clients.keys(), entries);
}

TEST(ClientsEditor, TypingIntoTheLastRowAddsAnotherEmptyRow) {
    StringList<> clients = SortedList({QStringLiteral("Ann|||||||")});
    TEditClientsForm form;
    form.loadFrom(clients);
    ASSERT_EQ(form.ClientsListSG->rowCount(), 2);
    // Row 1 is the empty row after the only entry. Text in it adds a new empty row, so there is
    // always one to type into.
    SetCell(form.ClientsListSG, 1, 0, QStringLiteral("Bob"));
    EXPECT_EQ(form.ClientsListSG->rowCount(), 3);
}

TEST(ClientsEditor, AnEntryInRowThirtyIsKeptInTextOrderAndAClearedRowIsRemoved) {
    StringList<> clients = SortedList({QStringLiteral("Baker|2 Mill Lane|||||||"),
                                       QStringLiteral("Carter|3 Church Road|||||||")});
    TEditClientsForm form;
    form.loadFrom(clients);
    ASSERT_EQ(RunWithOk(form,
                        [&] {
                            // Row 29 is far below the two entries, so the grid grows and the rows
                            // between stay blank. They must not become entries when saved.
                            SetCell(form.ClientsListSG, 29, 0, QStringLiteral("Abbott"));
                            // Row 1 is Carter. Emptying all nine cells is how an entry is deleted.
                            for (int c = 0; c < 9; ++c)
                                SetCell(form.ClientsListSG, 1, c, QString());
                        }),
              QDialog::Accepted);
    form.saveTo(clients);
    EXPECT_EQ(clients.keys(), (QStringList{QStringLiteral("Abbott||||||||"),
                                           QStringLiteral("Baker|2 Mill Lane|||||||")}));
    // Shown again, the new entry takes its place in text order.
    form.loadFrom(clients);
    EXPECT_EQ(Cell(form.ClientsListSG, 0, 0), QStringLiteral("Abbott"));
    EXPECT_EQ(Cell(form.ClientsListSG, 1, 0), QStringLiteral("Baker"));
}

TEST(ClientsEditor, CancelChangesNothing) {
    StringList<> clients = SortedList({QStringLiteral("Baker|2 Mill Lane|||||||")});
    TEditClientsForm form;
    form.loadFrom(clients);
    ScriptedModalRunner runner;
    runner.queue([&](QDialog&) {
        SetCell(form.ClientsListSG, 0, 0, QStringLiteral("Changed"));
        return QDialog::Rejected;
    });
    EXPECT_EQ(RunModal(form), QDialog::Rejected);
    // The edit was made in the grid only. The list changes through saveTo, which is not called
    // after a Cancel.
    EXPECT_EQ(clients.keys(), QStringList{QStringLiteral("Baker|2 Mill Lane|||||||")});
}

TEST(StaffEditor, AShortRepresentativeLineShowsEmptyCellsAndIsWrittenBackWithElevenFields) {
    StringList<> advisors = SortedList({QStringLiteral("Dr|Jane Smith|0161 496 0000|0161 496 0001|"
                                                       "jane@example.org")});
    // Three fields where the grid has eleven columns. The missing eight show as empty cells and
    // are written back as empty fields, giving ten bars in all.
    StringList<> reps = SortedList({QStringLiteral("Tom Jones|Area manager|Unit 4")});
    TEditStaffDlg dialog;
    dialog.loadFrom(advisors, reps);
    EXPECT_EQ(dialog.TechAdvisorsSG->columnCount(), 5);
    EXPECT_EQ(dialog.TechAdvisorsSG->columnWidth(4), 189);
    ASSERT_EQ(dialog.RepsSG->columnCount(), 11);
    EXPECT_EQ(Cell(dialog.RepsSG, 0, 2), QStringLiteral("Unit 4"));
    EXPECT_EQ(Cell(dialog.RepsSG, 0, 10), QString());
    ASSERT_EQ(RunWithOk(dialog, [] {}), QDialog::Accepted);
    dialog.saveTo(advisors, reps);
    EXPECT_EQ(reps.keys(), QStringList{QStringLiteral("Tom Jones|Area manager|Unit 4||||||||")});
    EXPECT_EQ(advisors.count(), 1);
}

TEST(StaffEditor, OkRefusesACellHoldingABarNamingItsRowAndColumn) {
    StringList<> advisors = SortedList({});
    StringList<> reps = SortedList({QStringLiteral("Tom Jones|Area manager")});
    TEditStaffDlg dialog;
    dialog.loadFrom(advisors, reps);
    ScriptedModalRunner runner;
    runner.queue([&](QDialog&) {
        // The bar separates the fields of an entry, so "M1|2AB" would be read back as two fields
        // and push the later ones along.
        SetCell(dialog.RepsSG, 0, 6, QStringLiteral("M1|2AB"));
        return QDialog::Accepted;
    });
    // The refused OK leaves the dialog open, and this Cancel ends the run.
    runner.queue([&](QDialog&) { return QDialog::Rejected; });
    EXPECT_EQ(RunModal(dialog), QDialog::Rejected);
    EXPECT_EQ(runner.refusedCloses(), 1);
    // The first message is read next, so there must be one.
    ASSERT_EQ(TestUser().messageTexts().size(), 1);
    EXPECT_TRUE(
        TestUser().messageTexts()[0].contains(QStringLiteral("Row 1, column \"Post Code\"")));
    // The grid moves to the refused cell. Its indexes count from 0, while the message counts rows
    // from 1 for the reader.
    EXPECT_EQ(dialog.RepsSG->currentRow(), 0);
    EXPECT_EQ(dialog.RepsSG->currentColumn(), 6);
    EXPECT_EQ(reps.keys(), QStringList{QStringLiteral("Tom Jones|Area manager")});
}
