#include "app/dialogs/TFindFileDialog.h"

#include "core/CoreGlobals.h"
#include "corewidgets/StringGrid.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "tests/support/ScriptedUserInteraction.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A folder tree of project files:
// - "a.CXP": version 35, client "Mr Smith", project "Plot 7", advisor "Advisor Only", local
//   representative "Rep Jones", product "Foam board", quantity "12 m2";
// - "old.cxp": version 6 (no header lines): description "Old Smith cottage", date and reference;
// - "wrong.CXP": "Smith" everywhere, but another signature;
// - "notes.txt": "Smith", not a project file;
// - "sub/b.CXP": version 35, description "Beta Smith", and "sub/loop", a link back to the top.
class FindFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        gCore.GlobalUserDataFolder = userData.path();
        root = tree.path();
        TUvalueAndSAPProject a;
        a.ProjectDescription = QStringLiteral("Alpha house");
        a.Client[0] = QStringLiteral("Mr Smith");
        a.Client[5] = QStringLiteral("Client line six");
        a.ProjectStrs[0] = QStringLiteral("Plot 7");
        a.ClientPhone = QStringLiteral("01234 567890");
        a.TechAdvisorName = QStringLiteral("Advisor Only");
        a.LocalRepName = QStringLiteral("Rep Jones");
        a.LocalRepProduct = QStringLiteral("Foam board");
        a.LocalRepQuantity = QStringLiteral("12 m2");
        a.ProjectDate = QStringLiteral("17/12/2026");
        a.ProjectRef = QStringLiteral("R-1");
        ASSERT_EQ(a.saveProjectFile(root + QStringLiteral("/a.CXP")), 0);
        QStringList old = {QStringLiteral("A.06"), QStringLiteral("CALVIXA.01"),
                           QStringLiteral("Old Smith cottage")};
        for (int i = 0; i < 18; ++i)
            old << QString();
        old << QStringLiteral("01/02/2003") << QStringLiteral("OLD-REF");
        write(QStringLiteral("old.cxp"), old);
        write(QStringLiteral("wrong.CXP"), {QStringLiteral("A.35"), QStringLiteral("OTHERA.01"),
                                            QStringLiteral("Smith"), QStringLiteral("Smith")});
        write(QStringLiteral("notes.txt"),
              {QStringLiteral("A.35"), QStringLiteral("CALVIXA.01"), QStringLiteral("Smith")});
        ASSERT_TRUE(QDir(root).mkdir(QStringLiteral("sub")));
        TUvalueAndSAPProject b;
        b.ProjectDescription = QStringLiteral("Beta Smith");
        b.ProjectDate = QStringLiteral("03/03/2026");
        ASSERT_EQ(b.saveProjectFile(root + QStringLiteral("/sub/b.CXP")), 0);
        ASSERT_TRUE(QFile::link(root, root + QStringLiteral("/sub/loop")));
    }

    void write(const QString& name, const QStringList& lines) {
        QFile file(root + u'/' + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write((lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
    }

    // The full names of the files found.
    QStringList search(const QString& text, bool subFolders) {
        ProjectFileSearch walk(root, subFolders, text);
        while (walk.step()) {
        }
        QStringList files;
        for (const ProjectFileSearch::Row& row : walk.found())
            files << row[FoundFileNameColumn];
        return files;
    }

    QTemporaryDir tree;
    QTemporaryDir userData;
    QString root;
};

} // namespace

TEST_F(FindFileTest, WhatIsSearchedWhereAndWithSubFoldersOnOrOff) {
    const QString a = root + QStringLiteral("/a.CXP");
    const QString old = root + QStringLiteral("/old.cxp");
    const QString b = root + QStringLiteral("/sub/b.CXP");
    const struct {
        const char* text;
        bool subFolders;
        QStringList found;
    } rows[] = {
        {"smith", false, {a, old}},      // letter case ignored; wrong signature never
        {"smith", true, {a, old, b}},    // the link back to the top is not followed
        {"SMITH COTTAGE", false, {old}}, // version 6: its description is read
        {"02/2003", false, {old}},       // ... and its date
        {"old-ref", false, {old}},       // ... and its reference
        {"Plot 7", false, {a}},          // a project line
        {"01234", false, {a}},           // the client's phone (a header line)
        {"rep jones", false, {a}},       // the local representative
        {"foam", false, {a}},            // the product, tried last
        {"12 m2", false, {a}},           // and the quantity
        {"Advisor Only", false, {}},     // shown, never searched
        {"line six", false, {}},         // the sixth client line is not searched
        {"", true, {}},                  // an empty text finds nothing
    };
    for (const auto& row : rows)
        EXPECT_EQ(search(QString::fromLatin1(row.text), row.subFolders), row.found) << row.text;
}

TEST_F(FindFileTest, AVersion6FileHasNoHeaderLines) {
    const ProjectFileHeader header = ReadProjectFileHeader(root + QStringLiteral("/old.cxp"));
    EXPECT_EQ(header.Cells[0], QStringLiteral("Old Smith cottage"));
    EXPECT_EQ(header.Cells[18], QStringLiteral("01/02/2003"));
    EXPECT_EQ(header.Cells[19], QStringLiteral("OLD-REF"));
}

// The grid after a search, cell by cell: the headings, one row per file, one empty row; the
// selected file is the first; the process's current folder is where it was.
TEST_F(FindFileTest, TheDialogListsTheFilesInItsGridAndKeepsTheCurrentFolder) {
    const QString current = QDir::currentPath();
    TFindFileDialog dialog;
    dialog.loadFrom({QStringLiteral("smith"), root, true, QString()});
    dialog.show();
    EXPECT_FALSE(dialog.FilesSG->isVisible());
    dialog.StartSearch();
    EXPECT_TRUE(dialog.Searching());
    dialog.StartSearch(); // ignored while the search runs
    while (dialog.Searching())
        QApplication::processEvents();
    EXPECT_TRUE(dialog.FilesSG->isVisible());

    const QString a = root + QStringLiteral("/a.CXP");
    const QString old = root + QStringLiteral("/old.cxp");
    const QString b = root + QStringLiteral("/sub/b.CXP");
    const std::vector<std::pair<int, QStringList>> cells = {
        {0, {"Description", "Alpha house", "Old Smith cottage", "Beta Smith", ""}},
        {1, {"Client", "Mr Smith", "", "", ""}},
        {6, {"", "01234 567890", "", "", ""}},
        {9, {"Project", "Plot 7", "", "", ""}},
        {14, {"Advisor", "Advisor Only", "", "", ""}},
        {15, {"Local Rep.", "Rep Jones", "", "", ""}},
        {16, {"Product", "Foam board", "", "", ""}},
        {17, {"Quantity", "12 m2", "", "", ""}},
        {18, {"Date", "17/12/2026", "01/02/2003", "03/03/2026", ""}},
        {19, {"Ref.", "R-1", "OLD-REF", "", ""}},
        {20, {"File", a, old, b, ""}},
    };
    ASSERT_EQ(dialog.FilesSG->columnCount(), FoundFileColumns);
    ASSERT_EQ(dialog.FilesSG->rowCount(), 5);
    for (const auto& [column, texts] : cells)
        for (int row = 0; row < 5; ++row)
            EXPECT_EQ(GridCell(dialog.FilesSG, column, row), texts[row])
                << "column " << column << " row " << row;
    for (int column : {2, 3, 4, 5, 7, 8, 10, 11, 12, 13})
        EXPECT_EQ(GridCell(dialog.FilesSG, column, 0), QString()) << column;
    EXPECT_EQ(dialog.SelectedFileST->text(), a);
    dialog.FilesSG->setCurrentCell(3, 0);
    EXPECT_EQ(dialog.SelectedFileST->text(), b);
    EXPECT_EQ(QDir::currentPath(), current);

    dialog.accept();
    FindFileRequest request;
    dialog.saveTo(request);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(request.SelectedFile, b);
}
