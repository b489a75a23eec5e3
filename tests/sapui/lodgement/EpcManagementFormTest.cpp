/*
 * Drives the request management form against a real database file holding three requests. The
 * fixture opens the database, appends the rows, builds the form with harmless desktop callbacks
 * and shows it, which fills the grid with the newest request first. The tests then select rows and
 * click buttons as a user would, and check which commands are enabled, what the return dialog
 * shows and what is left after a deletion. Dialog scripts and message answers must be queued
 * before the click that needs them, because a click runs to its end before it returns.
 */
#include "sapui/lodgement/TEPCManagmentForm.h"

#include "corewidgets/dialogs/ModalRunner.h"
#include "tests/epc/lodgement/database/EpcDatabaseFixture.h"
#include "tests/support/ScriptedUserInteraction.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>

namespace {

class EpcManagementFormTest : public EpcDatabaseTest {
protected:
    void SetUp() override {
        EpcDatabaseTest::SetUp();
        // Fatal assertions are used during set-up because GoogleTest skips the test body after a
        // fatal failure here. The tests can therefore use m_form without checking that it holds a
        // form.
        ASSERT_TRUE(m_database.open(m_file).ok());
        // Appended oldest first, while the grid lists the newest first: status 12 is grid row 0,
        // status 11 is row 1 and status 1 is row 2.
        const std::tuple<int, const char*, const char*> rows[] = {
            {1, "0001234567", "None"},
            {11, "UPRN-0001234567", "None"},
            {12, "UPRN-0001234568", "first line\nsecond line\nthird line"}};
        for (const auto& [status, uprn, answer] : rows) {
            EpcRowValues row;
            row.set(u"Status", status);
            row.set(u"UPRN", QString::fromLatin1(uprn));
            // Only the status 12 request carries a failure code, so the return dialog test can
            // tell its row from the others.
            row.set(u"UploadResultID", status == 12 ? 500 : 200);
            row.set(u"UploadResultText", QString::fromLatin1(answer));
            row.set(u"Kivo_CXPFileName", QStringLiteral("/home/a/plot %1.CXP").arg(status));
            row.set(u"DwellingNameWithinCXPProject", QStringLiteral("Plot %1").arg(status));
            ASSERT_TRUE(m_database.appendRow(row).ok());
        }
        EpcDesktop desktop;
        // Each desktop action is replaced by one that does nothing, so a click in a test cannot
        // touch the clipboard or open a file, folder or browser.
        desktop.SetClipboardText = [](const QString&) {};
        desktop.OpenFile = desktop.OpenFolder = [](const QString&) {};
        desktop.OpenUrl = [](const QUrl&) {};
        // The rows have to be in the database by now, since FormShow fills the grid from it.
        m_form.emplace(m_database, m_file, desktop);
        m_form->FormShow();
    }
    // The request command buttons that are enabled, by name.
    QStringList enabledCommands() const {
        // Names are collected in the fixed order of the list below, so expected lists must follow
        // that order. Buttons that do not depend on the selection are left out and checked
        // separately.
        QStringList names;
        for (QPushButton* button :
             {m_form->ViewReturnedValue, m_form->GetRRNBT, m_form->OpenDraftCertificateBT,
              m_form->OpenFinalCertificateBT, m_form->ExtractCXPFileBT, m_form->MakeXMLBT,
              m_form->DeleteRecordBT, m_form->DeleteSelectedRecordsBT})
            if (button->isEnabled())
                names << button->objectName();
        return names;
    }

    // Optional because the form can be built only once the database is open. As a member of the
    // derived fixture it is destroyed before the members of the base, the database among them.
    std::optional<TEPCManagmentForm> m_form;
};

} // namespace

// Walks through no selection, one row and two rows. With exactly one row the single-request
// commands are enabled and DeleteSelectedRecordsBT is not; with none or several it is the other
// way round.
TEST_F(EpcManagementFormTest, TheGridButtonsAndLabelsFollowTheSelection) {
    EXPECT_EQ(m_form->windowTitle(), QStringLiteral("EPC Request Management"));
    ASSERT_EQ(m_form->SubmisionsSG->model()->rowCount(), 3);
    EXPECT_EQ(m_form->SubmisionsSG->columnWidth(3), 440);
    EXPECT_EQ(m_form->DatabaseLocationST->text(), m_file);
    EXPECT_EQ(enabledCommands(), QStringList{QStringLiteral("DeleteSelectedRecordsBT")});

    m_form->SubmisionsSG->selectRow(1); // status 11 with a prefixed UPRN
    EXPECT_EQ(m_form->CXPFileNameST->text(), QStringLiteral("/home/a/plot 11.CXP"));
    EXPECT_EQ(m_form->DwellingDescriptionST->text(), QStringLiteral("Plot 11"));
    EXPECT_EQ(
        enabledCommands(),
        (QStringList{QStringLiteral("ViewReturnedValue"), QStringLiteral("GetRRNBT"),
                     QStringLiteral("OpenDraftCertificateBT"),
                     QStringLiteral("OpenFinalCertificateBT"), QStringLiteral("ExtractCXPFileBT"),
                     QStringLiteral("MakeXMLBT"), QStringLiteral("DeleteRecordBT")}));

    // Select without Clear adds row 2 to the selected row 1, as a Ctrl+click does.
    m_form->SubmisionsSG->selectionModel()->select(m_form->SubmisionsSG->model()->index(2, 0),
                                                   QItemSelectionModel::Select |
                                                       QItemSelectionModel::Rows);
    EXPECT_EQ(m_form->selectedRows(), (QList<int>{1, 2}));
    EXPECT_EQ(enabledCommands(), QStringList{QStringLiteral("DeleteSelectedRecordsBT")});
    for (QPushButton* always : {m_form->RefreshListBT, m_form->CompactDBBT, m_form->OKBtn})
        EXPECT_TRUE(always->isEnabled()) << always->objectName().toStdString();
}

TEST_F(EpcManagementFormTest, TheReturnedValueRunsTheReturnDialogWithItsLines) {
    ScriptedModalRunner runner;
    QStringList memo;
    QString code;
    // The texts are copied out while the dialog is open and compared after the click has returned.
    runner.queue([&](QDialog& Dialog) {
        auto& shown = static_cast<TLodgementReturnDlg&>(Dialog);
        memo = shown.ReturnXMLMemo->toPlainText().split(u'\n');
        code = shown.RetValueST->text();
        return int(QDialog::Accepted);
    });
    m_form->SubmisionsSG->selectRow(0); // the newest: status 12
    m_form->ViewReturnedValue->click();
    EXPECT_EQ(runner.opened(), QStringList{QStringLiteral("TLodgementReturnDlg")});
    EXPECT_EQ(code, QStringLiteral("500"));
    EXPECT_EQ(memo, (QStringList{QStringLiteral("first line"), QStringLiteral("second line"),
                                 QStringLiteral("third line")}));

    QString copied;
    // The return dialog object still exists after its run and keeps its text, so its copy button
    // can be tried now. Its clipboard callback is replaced to catch the text, which comes back
    // with its line breaks.
    m_form->LodgementReturnDlg->SetClipboardText = [&](const QString& Text) { copied = Text; };
    m_form->LodgementReturnDlg->Button1Click();
    EXPECT_EQ(copied, QStringLiteral("first line\nsecond line\nthird line"));
    EXPECT_EQ(TestUser().messageTexts(),
              QStringList{QStringLiteral("Switch to another application and press Ctrl+V to "
                                         "paste.")});
}

TEST_F(EpcManagementFormTest, DeletingTheSelectedRowsRefillsTheGrid) {
    m_form->SubmisionsSG->selectRow(0);
    m_form->SubmisionsSG->selectionModel()->select(m_form->SubmisionsSG->model()->index(1, 0),
                                                   QItemSelectionModel::Select |
                                                       QItemSelectionModel::Rows);
    // The deletion asks for confirmation, and the answer must be waiting before the click.
    TestUser().queueAnswer(MessageResult::Yes);
    m_form->DeleteSelectedRecordsBT->click();
    ASSERT_EQ(m_form->SubmisionsSG->model()->rowCount(), 1);
    // Rows 0 and 1 were the two newest requests, so the one appended first, with id 1, is left.
    // The refilled grid has no selection, which is why the buttons are back in their first state.
    EXPECT_EQ(m_form->management().list().epcIdAt(0), 1);
    EXPECT_EQ(enabledCommands(), QStringList{QStringLiteral("DeleteSelectedRecordsBT")});
}
