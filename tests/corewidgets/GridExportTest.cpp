/*
 * Exports a filled grid to a workbook in a temporary folder and checks what was written, asked and
 * opened. The fixture fills the grid and replaces the file opener with one that records paths, so
 * no program starts. Each test queues its answer to the confirmation before calling
 * ExportGridToExcel, then looks at the result, the messages, the recorded paths or the folder. One
 * test unzips the workbook and compares it cell by cell.
 */
#include "corewidgets/GridExport.h"

#include "core/files/FileOpener.h"
#include "core/seams/SpreadsheetSink.h"
#include "tests/support/ScriptedUserInteraction.h"
#include "tests/support/XlsxReadBack.h"

#include <QDir>
#include <QFile>
#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// More than 26, so the column names run past Z: columns 26 to 29 are AA to AD.
constexpr int kColumns = 30;
constexpr int kRows = 3;

const QString kQuestion = QStringLiteral("This action will change the Excel spreadsheet you are "
                                         "working on. Are you sure you want to proceed?");

class GridExportTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        // The opener captures this fixture, so TearDown must remove it before the fixture is
        // destroyed.
        SetFileOpener([this](const QString& path) { opened << path; });
        for (int row = 0; row < kRows; ++row)
            for (int col = 0; col < kColumns; ++col)
                grid.setItem(row, col, new QTableWidgetItem(text(row, col)));
        // Replaces the item set in the loop; the table owns its items and deletes the old one.
        grid.setItem(1, 5, new QTableWidgetItem(QString())); // an empty cell stays empty
    }
    void TearDown() override { SetFileOpener(nullptr); }

    // Row 0 holds headings, the other rows numbers and labels.
    static QString text(int row, int col) {
        if (row == 0)
            return QStringLiteral("Heading %1").arg(col);
        // Even columns hold numbers and odd ones labels: row 1 gives 102.5 in column 2 and r1c3 in
        // column 3. The .5 keeps the text the same when the number is read back.
        return col % 2 == 0 ? QString::number(row * 100 + col) + QStringLiteral(".5")
                            : QStringLiteral("r%1c%2").arg(row).arg(col);
    }
    int filesInFolder() const {
        return static_cast<int>(QDir(folder.path()).entryList(QDir::Files).size());
    }

    // Removed with its files when the fixture goes, so each test starts with an empty folder.
    QTemporaryDir folder;
    QTableWidget grid{kRows, kColumns};
    QStringList opened;
};

} // namespace

TEST_F(GridExportTest, ThirtyColumnsAreWrittenAndReadBack) {
    const QString unzip = UnzipProgram();
    if (unzip.isEmpty())
        GTEST_SKIP() << "unzip is needed to read the workbook back";
    TestUser().queueAnswer(MessageResult::Yes);
    const GridExportResult result = ExportGridToExcel(&grid, folder.path());
    ASSERT_TRUE(result.Exported) << result.Error.toStdString();
    EXPECT_EQ(TestUser().messageTexts(), QStringList(kQuestion));
    EXPECT_EQ(TestUser().messages()[0].buttons, unsigned(MessageButtons::YesNo));
    EXPECT_EQ(opened, QStringList(result.FileName));
    EXPECT_TRUE(result.FileName.startsWith(folder.path()));
    EXPECT_TRUE(result.FileName.endsWith(QStringLiteral(".xlsx")));

    const auto cells = ReadFirstSheet(unzip, result.FileName);
    // 3 rows of 30 cells less the empty one make 89.
    EXPECT_EQ(cells.size(), kRows * kColumns - 1);
    for (int row = 0; row < kRows; ++row) {
        for (int col = 0; col < kColumns; ++col) {
            // The helper counts from 65, the code of the letter A, and sheet rows count from 1:
            // row 0, column 0 is A1.
            const QString address = ExcelColumnName(65 + col) + QString::number(row + 1);
            if (row == 1 && col == 5) {
                EXPECT_FALSE(cells.contains(address));
                continue;
            }
            ASSERT_TRUE(cells.contains(address)) << address.toStdString();
            const SheetCell cell = cells.value(address);
            // Numbers must arrive as numeric cells, not as text that looks like a number.
            const bool number = row > 0 && col % 2 == 0;
            EXPECT_EQ(cell.IsText, !number) << address.toStdString();
            EXPECT_EQ(cell.Value, text(row, col)) << address.toStdString();
        }
    }
    // A literal address, so the naming past Z is checked without the helper.
    EXPECT_EQ(cells.value(QStringLiteral("AD1")).Value, QStringLiteral("Heading 29"));
}

TEST_F(GridExportTest, NothingIsWrittenWhenThePersonDeclines) {
    TestUser().queueAnswer(MessageResult::No);
    const GridExportResult result = ExportGridToExcel(&grid, folder.path());
    EXPECT_FALSE(result.Exported);
    // Declining is not a failure: nothing is exported, and the error stays empty so callers can
    // tell the two apart.
    EXPECT_TRUE(result.Error.isEmpty());
    EXPECT_EQ(filesInFolder(), 0);
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(GridExportTest, AFailedWriteIsShownAndOpensNothing) {
    TestUser().queueAnswer(MessageResult::Yes);
    const GridExportResult result =
        ExportGridToExcel(&grid, folder.filePath(QStringLiteral("no such folder")));
    EXPECT_FALSE(result.Exported);
    EXPECT_FALSE(result.Error.isEmpty());
    EXPECT_TRUE(opened.isEmpty());
    // The confirmation comes first, then the error box.
    ASSERT_EQ(TestUser().messages().size(), 2u);
    EXPECT_EQ(TestUser().messages()[1].kind, MessageKind::Error);
    EXPECT_EQ(filesInFolder(), 0);
}
