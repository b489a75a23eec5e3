/*
 * Checks the system information form against fake fact sources: the table it fills, with a failed
 * network lookup marked in red, and the text file it saves. The fake sources are created before
 * the form so that they are in place when it gathers its facts. Saving is driven through the
 * scripted user, whose answer is queued before the click that uses it.
 */
#include "app/TfrmSystemInformation.h"

#include "tests/core/support/FakeFactSources.h"
#include "tests/support/ScriptedUserInteraction.h"

#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeView>
#include <gtest/gtest.h>

namespace {

TEST(TfrmSystemInformation, RowsColumnsAndTheRedRow) {
    FakeFactSources sources;
    // This failed lookup is what turns row 3 into the error row.
    sources.Host.State = HostLookup::Status::NetDown;
    TfrmSystemInformation form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("System Information"));
    EXPECT_EQ(form.btnOK->text(), QStringLiteral("OK"));
    EXPECT_EQ(form.btnSave->text(), QStringLiteral("Save"));
    form.ShowFacts();
    form.ShowFacts(); // shown again: the rows are not doubled
    const QAbstractItemModel* model = form.vtInf->model();
    ASSERT_EQ(model->rowCount(), 14);
    ASSERT_EQ(model->columnCount(), 3);
    EXPECT_EQ(model->index(3, 0).data().toString(), QStringLiteral("IP Adress"));
    EXPECT_EQ(model->index(3, 1).data().toString(), QStringLiteral("WSAENetDown"));
    EXPECT_EQ(model->index(3, 2).data().toString(), QStringLiteral("Error getting IP Adress"));
    for (int row = 0; row < model->rowCount(); ++row)
        for (int column = 0; column < 3; ++column) {
            // A cell without a background gives a default brush, whose colour is black, so it
            // counts as not red.
            const bool red =
                model->index(row, column).data(Qt::BackgroundRole).value<QBrush>().color() ==
                Qt::red;
            EXPECT_EQ(red, row == 3) << row << "," << column;
        }
}

TEST(TfrmSystemInformation, SaveWritesTheChosenFile) {
    const FakeFactSources sources;
    TfrmSystemInformation form;
    const QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("support.txt"));
    TestUser().queueChoice(QString(), false);
    form.btnSave->click(); // cancelled: nothing written
    EXPECT_FALSE(QFile::exists(file));
    TestUser().queueChoice(file);
    form.btnSave->click();
    // The cancelled choice counts too, so two clicks make two choosers.
    ASSERT_EQ(TestUser().fileChoosers().size(), 2u);
    EXPECT_EQ(TestUser().fileChoosers().back().mode, FileChoiceMode::Save);
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saved.readAll().startsWith("Product -- Calvix\r\nVersion -- 6.05.074\r\n"));
}

} // namespace
