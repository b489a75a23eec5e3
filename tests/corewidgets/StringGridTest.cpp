#include "corewidgets/StringGrid.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QTableWidget>
#include <gtest/gtest.h>

#include <algorithm>

namespace {
void fill(QTableWidget& grid) {
    for (int row = 0; row < grid.rowCount(); ++row)
        for (int col = 0; col < grid.columnCount(); ++col)
            grid.setItem(row, col, new QTableWidgetItem(QStringLiteral("%1,%2").arg(col).arg(row)));
}
QString cell(const QTableWidget& grid, int col, int row) {
    const QTableWidgetItem* item = grid.item(row, col);
    return item ? item->text() : QString();
}
void set(QTableWidget& grid, int col, int row, const QString& text) {
    grid.setItem(row, col, new QTableWidgetItem(text));
}
} // namespace

TEST(ClearStringGrid, EmptiesFromTheGivenColumnAndRow) {
    QTableWidget grid(3, 4);
    fill(grid);
    grid.verticalHeader()->setDefaultSectionSize(30);
    ClearStringGrid(&grid, false, 1, 1, false);
    EXPECT_EQ(grid.rowCount(), 3);
    EXPECT_EQ(grid.columnCount(), 4);
    EXPECT_EQ(grid.verticalHeader()->defaultSectionSize(), 30);
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 4; ++col) {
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
    QString text = QStringLiteral("old");
    EXPECT_TRUE(GridRowToText(&grid, 0, text));
    EXPECT_EQ(text, QStringLiteral("a||c")); // a cell without an item is empty
    EXPECT_FALSE(GridRowToText(&grid, 1, text));
    EXPECT_EQ(text, QStringLiteral("||"));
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

    FitGridColumnsToText(&grid);
    EXPECT_EQ(grid.columnWidth(0),
              metrics.horizontalAdvance(QStringLiteral("a much longer text")) + 6);
    EXPECT_EQ(grid.columnWidth(1), 0); // blanks only
    EXPECT_EQ(grid.columnWidth(2), metrics.horizontalAdvance(QStringLiteral("x")) + 6);

    set(grid, 0, 1, QStringLiteral("b"));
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
    ASSERT_GT(wrapped, line);
    EXPECT_EQ(grid.rowHeight(0), line + 8);
    EXPECT_EQ(grid.rowHeight(1), wrapped + 8);
    EXPECT_EQ(grid.rowHeight(2), 200); // high enough already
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
    EXPECT_EQ(grid.rowHeight(0), 150);
    for (int row = 1; row < 4; ++row)
        EXPECT_EQ(grid.rowHeight(row), 18) << row;

    FitGridRowHeights(&grid, 5, 0, true); // no such column: nothing changes
    EXPECT_EQ(grid.rowHeight(0), 150);
}
