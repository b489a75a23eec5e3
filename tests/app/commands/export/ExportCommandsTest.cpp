/*
 * Runs the export and clipboard commands of the main window as a user would: a node is selected in
 * the project tree, the command is called, and the messages, files and clipboard are examined. The
 * fixture fills the global project with a newer dwelling, a SAP 2005 dwelling and a construction,
 * so a command can be tried on a node it does not accept. File choices and answers are scripted
 * through TestUser(), which also keeps the messages shown.
 */
#include "app/TCalvixMainForm.h"
#include "app/mainwindow/ProjectTreeModel.h"
#include "sap2005/TSAP_V98_Dwelling.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "tests/sap2012/support/Sap2012TestDwelling.h"
#include "tests/support/ScriptedUserInteraction.h"
#include "uvalue/model/TConstruction.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString kOpenQuestion = QStringLiteral("Do you want to open the RTF file now?");

// The main window over a project of a SAP 2009/2012 dwelling, a SAP 2005 dwelling and a
// construction.
class ExportCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto v99 = MakeEmptyDwellingAtVersion(992);
        v99->BuildingDescription = QStringLiteral("Plot 9");
        GlobalProject().Buildings->add(QStringLiteral("Plot 9"), std::move(v99));
        auto v98 = std::make_unique<TSAP_V98_Dwelling>(V98SAPTypes::ActualDER_V98SAPTypes);
        v98->BuildingType = BuildingTypes::id_SAP_V98_Dwellingz;
        v98->BuildingDescription = QStringLiteral("Flat 2");
        GlobalProject().Buildings->add(QStringLiteral("Flat 2"), std::move(v98));
        GlobalProject().UvalueObjectsList.add(
            QStringLiteral("Cavity wall"),
            std::make_unique<TConstruction>(QStringLiteral("Cavity wall"), QString()));
        // The form is a member and so is constructed before SetUp runs. The tree has to be
        // refreshed once the lists are filled, or select() would not find the nodes.
        form.UpdateProjectManagerTreeView();
    }
    // Looks the node up by its text, as its row depends on how the tree is laid out. An unknown
    // text gives -1 and fails the assertion.
    void select(const QString& Text) {
        const int row = static_cast<int>(form.ProjectTreeItems->Texts().indexOf(Text));
        ASSERT_GE(row, 0) << Text.toStdString();
        form.ProjectTreeSelected->SelectAbsolute(row);
        // Drops whatever the selection itself caused, so that a test sees just the messages of its
        // command. For the same reason choices and answers must be queued after select(), not
        // before.
        TestUser().clear();
    }

    QTemporaryDir folder;
    TCalvixMainForm form;
};

} // namespace

TEST_F(ExportCommandsTest, SapToClipboardIsEmptyForAConstruction) {
    // Text is put there first, so that an empty clipboard proves the command cleared it.
    QApplication::clipboard()->setText(QStringLiteral("left over"));
    select(QStringLiteral("Cavity wall"));
    form.SapToClipboardClick(false);
    EXPECT_TRUE(QApplication::clipboard()->text().isEmpty());
}

// The file chooser and the closing question appear for both dwellings. For the newer one the
// finder's error comes in between and no file is written, although a path was chosen.
TEST_F(ExportCommandsTest, ChecklistRtfOnlyForASap2005DwellingButTheQuestionAlways) {
    const struct {
        const char* Name;
        QString Node;
        bool Written;
        QStringList Messages;
    } cases[] = {
        {"SAP 2009/2012 dwelling",
         QStringLiteral("Plot 9"),
         false,
         {QStringLiteral("Error finding SAP Version 9.8 dwelling."), kOpenQuestion}},
        {"SAP 2005 dwelling", QStringLiteral("Flat 2"), true, {kOpenQuestion}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        select(c.Node);
        const QString path = folder.filePath(c.Node + QStringLiteral(".RTF"));
        TestUser().queueChoice(path);
        // Answering No keeps the test from opening the RTF file in another program.
        TestUser().queueAnswer(MessageResult::No);
        form.ExportChecklisttoRTF1Click();
        EXPECT_EQ(QFile::exists(path), c.Written);
        EXPECT_EQ(TestUser().messageTexts(), c.Messages);
        // The count starts again for each case because select() clears the record.
        ASSERT_EQ(TestUser().fileChoosers().size(), 1u);
        EXPECT_TRUE(TestUser().fileChoosers()[0].filters.contains(QStringLiteral("*.RTF")));
        if (c.Written) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const QByteArray rtf = file.readAll();
            EXPECT_TRUE(rtf.startsWith("{\\rtf {\\fonttbl{\\f0\\fswiss Arial;}}\\qj"));
            EXPECT_TRUE(rtf.endsWith("}"));
        }
    }
}

TEST_F(ExportCommandsTest, MakeRrnWithoutASap2012DwellingShowsOnlyTheFindersMessage) {
    select(QStringLiteral("Cavity wall"));
    // Unlike the SAP command above, this one must leave the clipboard alone when it finds no
    // suitable dwelling.
    QApplication::clipboard()->setText(QStringLiteral("kept"));
    form.MakeRRN1Click();
    EXPECT_EQ(TestUser().messageTexts(),
              QStringList{QStringLiteral("Error finding SAP Version 9.9 dwelling.")});
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("kept"));
}

TEST_F(ExportCommandsTest, MakeRrnAndTheSummaryLabelGoToTheClipboard) {
    // The newer dwelling can also be reached as a TSAP_V98_Dwelling, and the fields set below are
    // accessed through that type.
    TSAP_V98_Dwelling& plot =
        *GlobalProject()
             .Buildings->object(GlobalProject().Buildings->indexOf(QStringLiteral("Plot 9")))
             ->asSap2005Dwelling();
    plot.UPRN = QStringLiteral("100023336956");
    plot.ApplicationDate = QDateTime(QDate(2025, 11, 3), QTime(9, 0));
    select(QStringLiteral("Plot 9"));
    form.MakeRRN1Click();
    const QString rrn = QApplication::clipboard()->text();
    // The test checks the length rather than the characters, and then that the message quotes the
    // very text found on the clipboard.
    EXPECT_EQ(rrn.size(), 24) << rrn.toStdString();
    EXPECT_EQ(TestUser().messageTexts().last(),
              QStringLiteral("RRN %1 has been copied to the clipboard.").arg(rrn));

    // Setting the label directly makes the test independent of what the window shows for the
    // selected node.
    form.SummaryST->setText(QStringLiteral("Plot 9 - SAP 2012"));
    form.SummarySTClick();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Plot 9 - SAP 2012"));
    EXPECT_EQ(TestUser().messageTexts().last(),
              QStringLiteral("Copied to clipboard - \"Plot 9 - SAP 2012\""));
}
