#include "corewidgets/StringGrid.h"

#include <QHeaderView>
#include <QTableWidget>
#include <gtest/gtest.h>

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
