/*
 * Exercises the functions that treat a QTableWidget as a grid of strings: clearing, joining a row
 * into one text, fitting columns and rows, fixed heading rows, and row ranges. The local helpers
 * cell and set take the column before the row, while QTableWidget takes the row first, so they
 * swap the two. Each test builds its own grid and shares no state with the others. Expected sizes
 * are computed from the metrics of the grid's own font, so they do not depend on which font the
 * platform supplies.
 */
#include "corewidgets/StringGrid.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QTableWidget>
#include <gtest/gtest.h>

#include <algorithm>

namespace {
// Each text names its own position, column first: the cell in column 2 of row 1 reads "2,1", so
// swapped or shifted cells show up in a comparison. The grid owns the items handed to setItem and
// deletes them.
void fill(QTableWidget& grid) {
    for (int row = 0; row < grid.rowCount(); ++row)
        for (int col = 0; col < grid.columnCount(); ++col)
            grid.setItem(row, col, new QTableWidgetItem(QStringLiteral("%1,%2").arg(col).arg(row)));
}
// A cell without an item and a cell with an empty text give equal strings, so a test using this
// cannot tell whether clearing removes items or blanks them.
QString cell(const QTableWidget& grid, int col, int row) {
    const QTableWidgetItem* item = grid.item(row, col);
    return item ? item->text() : QString();
}
// The grid deletes an item already in the cell, so a pointer to the earlier item must not be used
// after this call.
void set(QTableWidget& grid, int col, int row, const QString& text) {
    grid.setItem(row, col, new QTableWidgetItem(text));
}
} // namespace

TEST(ClearStringGrid, EmptiesFromTheGivenColumnAndRow) {
    QTableWidget grid(3, 4);
    fill(grid);
    // 30 differs from the 18 that the next test expects, so an unwanted change of the row height
    // would be noticed.
    grid.verticalHeader()->setDefaultSectionSize(30);
    ClearStringGrid(&grid, false, 1, 1, false);
    EXPECT_EQ(grid.rowCount(), 3);
    EXPECT_EQ(grid.columnCount(), 4);
    EXPECT_EQ(grid.verticalHeader()->defaultSectionSize(), 30);
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 4; ++col) {
            // A cell is emptied when it lies at or beyond both start indices. With 1 and 1 that is
            // columns 1 to 3 of rows 1 and 2, six of the twelve cells.
            const bool kept = row < 1 || col < 1;
            EXPECT_EQ(cell(grid, col, row),
                      kept ? QStringLiteral("%1,%2").arg(col).arg(row) : QString())
                << col << "," << row;
        }
    }
}

TEST(ClearStringGrid, RowHeightAndReset) {
    QTableWidget grid(2, 2);
    fill(grid);
    ClearStringGrid(&grid, true, 0, 0, true);
    EXPECT_EQ(grid.verticalHeader()->defaultSectionSize(), 18);
    EXPECT_EQ(grid.rowCount(), 0);
    EXPECT_EQ(grid.columnCount(), 0);
}

TEST(GridRowToText, CellsJoinedAndWhetherAnyHoldsText) {
    QTableWidget grid(3, 3);
    set(grid, 0, 0, QStringLiteral("a"));
    set(grid, 2, 0, QStringLiteral("c"));
    set(grid, 1, 1, QString());
    // Old content shows that the text is replaced rather than appended to; the same variable is
    // reused below for that reason.
    QString text = QStringLiteral("old");
    EXPECT_TRUE(GridRowToText(&grid, 0, text));
    EXPECT_EQ(text, QStringLiteral("a||c")); // a cell without an item is empty
    // An item with an empty text does not count as text, yet the separators between the three
    // columns are still written.
    EXPECT_FALSE(GridRowToText(&grid, 1, text));
    EXPECT_EQ(text, QStringLiteral("||"));
    // Row 3 is one past the end: the text is emptied, not left at the "||" of the call before.
    EXPECT_FALSE(GridRowToText(&grid, 3, text));
    EXPECT_EQ(text, QString());
    EXPECT_FALSE(GridRowToText(nullptr, 0, text));
}

TEST(GridColumnWidths, FitToTheWidestCell) {
    QTableWidget grid(3, 3);
    const QFontMetrics metrics(grid.font());
    set(grid, 0, 0, QStringLiteral("  short  "));
    set(grid, 0, 1, QStringLiteral("a much longer text"));
    set(grid, 1, 0, QStringLiteral("   "));
    set(grid, 2, 2, QStringLiteral("x"));

    // A column of blanks gets width 0 without the 6 pixels that are added to a column with text.
    FitGridColumnsToText(&grid);
    EXPECT_EQ(grid.columnWidth(0),
              metrics.horizontalAdvance(QStringLiteral("a much longer text")) + 6);
    EXPECT_EQ(grid.columnWidth(1), 0); // blanks only
    EXPECT_EQ(grid.columnWidth(2), metrics.horizontalAdvance(QStringLiteral("x")) + 6);

    set(grid, 0, 1, QStringLiteral("b"));
    // Here blanks count and the margin is 4. The long text was replaced by "b" first, so the check
    // also shows that a column does not keep the width of the previous fit.
    AutoSizeGridColumns(&grid);
    EXPECT_EQ(grid.columnWidth(0), std::max(metrics.horizontalAdvance(QStringLiteral("  short  ")),
                                            metrics.horizontalAdvance(QStringLiteral("b"))) +
                                       4); // untrimmed
    EXPECT_EQ(grid.columnWidth(1), metrics.horizontalAdvance(QStringLiteral("   ")) + 4);
    EXPECT_EQ(grid.columnWidth(2), metrics.horizontalAdvance(QStringLiteral("x")) + 4);
}

TEST(GridRowHeights, FitTheTextOfOneColumn) {
    QTableWidget grid(4, 2);
    const QFontMetrics metrics(grid.font());
    // The text is expected to wrap at 76 pixels, which is this width less 4.
    grid.setColumnWidth(1, 80);
    const QString longText =
        QStringLiteral("words that will need more than one line at this width");
    set(grid, 1, 0, QStringLiteral("one"));
    set(grid, 1, 1, longText);
    set(grid, 1, 2, QStringLiteral("two"));
    grid.verticalHeader()->setMinimumSectionSize(0); // rows lower than the style's minimum
    for (int row = 0; row < 4; ++row)
        grid.setRowHeight(row, 10);
    grid.setRowHeight(2, 200);

    FitGridRowHeights(&grid, 1, 0, true);
    const int line =
        metrics.boundingRect(QRect(0, 0, 76, 0), Qt::TextWordWrap, QStringLiteral("one")).height();
    const int wrapped =
        metrics.boundingRect(QRect(0, 0, 76, 0), Qt::TextWordWrap, longText).height();
    // If the long text fitted on one line, the check of row 1 would say nothing about wrapping.
    ASSERT_GT(wrapped, line);
    EXPECT_EQ(grid.rowHeight(0), line + 8);
    EXPECT_EQ(grid.rowHeight(1), wrapped + 8);
    EXPECT_EQ(grid.rowHeight(2), 200); // high enough already
    // The bare text height, before the 8 pixels are added, decides whether the row grows. An empty
    // height of 8 would leave the row at 10, while 14 would make it 22.
    const int empty =
        metrics.boundingRect(QRect(0, 0, 76, 0), Qt::TextWordWrap, QString()).height();
    EXPECT_EQ(grid.rowHeight(3), 10 < empty ? empty + 8 : 10); // a row without text

    // A minimum height for the rows whose text needs less.
    grid.setRowHeight(2, 30);
    FitGridRowHeights(&grid, 1, 150, true);
    EXPECT_EQ(grid.rowHeight(0), 150);
    EXPECT_EQ(grid.rowHeight(2), 150);

    // Without word wrap every row after the first is 18 pixels.
    FitGridRowHeights(&grid, 1, 0, false);
    // Row 0 keeps the height from the previous call, which is why the loop starts at row 1.
    EXPECT_EQ(grid.rowHeight(0), 150);
    for (int row = 1; row < 4; ++row)
        EXPECT_EQ(grid.rowHeight(row), 18) << row;

    FitGridRowHeights(&grid, 5, 0, true); // no such column: nothing changes
    EXPECT_EQ(grid.rowHeight(0), 150);
}

TEST(StringGridCells, FixedHeadingRowsStayRowsAndOneEmptyRowFollowsTheData) {
    QTableWidget grid(0, 3);
    grid.setRowCount(2);
    // The headings are ordinary rows of the table, so data rows are shifted by two: data row 2 is
    // grid row 4.
    SetGridFixedRows(&grid, 2);
    SetGridDataRows(&grid, 3);
    EXPECT_EQ(grid.rowCount(), 2 + 3 + 1);
    for (int i = 0; i < 3; ++i)
        SetGridCell(&grid, 1, i + 2, QStringLiteral("data %1").arg(i)); // data row i at row i + 2
    SetGridCell(&grid, 0, 0, QStringLiteral("Heading"));
    EXPECT_EQ(GridCell(&grid, 1, 4), QStringLiteral("data 2"));
    EXPECT_EQ(GridCell(&grid, 0, 0), QStringLiteral("Heading"));
    EXPECT_EQ(GridCell(&grid, 1, 5), QString());      // the empty row after the data
    EXPECT_EQ(GridCell(&grid, 7, 1), QString());      // outside the grid
    SetGridCell(&grid, 3, 0, QStringLiteral("lost")); // outside: left alone
    EXPECT_EQ(grid.columnCount(), 3);
    EXPECT_TRUE(grid.horizontalHeader()->isHidden());
    // Column 0 was written after the rows were fixed and column 2 was never written, so both cases
    // need an item with the flags removed.
    for (const int col : {0, 2}) {
        const Qt::ItemFlags flags = grid.item(0, col)->flags();
        EXPECT_FALSE(flags & Qt::ItemIsSelectable) << col;
        EXPECT_FALSE(flags & Qt::ItemIsEditable) << col;
    }
    EXPECT_TRUE(grid.item(2, 1)->flags() & Qt::ItemIsSelectable);
}

TEST(StringGridCells, SelectedRowRange) {
    QTableWidget grid(8, 3);
    fill(grid);
    EXPECT_EQ(SelectedGridRows(&grid), (GridRowRange{-1, -1}));
    grid.setCurrentCell(2, 1);
    // Clearing the selection leaves the current cell in place, and its row is then reported as a
    // range of one.
    grid.clearSelection();
    EXPECT_EQ(SelectedGridRows(&grid), (GridRowRange{2, 2}));
    SelectGridRows(&grid, 3, 5);
    EXPECT_EQ(SelectedGridRows(&grid), (GridRowRange{3, 5}));
    EXPECT_EQ(grid.currentRow(), 3);
}
