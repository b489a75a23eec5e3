/*
 * Moves list entries into an editable table and back again. A grid is set up, filled from the
 * entries, edited, and then read as rows of plain text, which go with the column headers to
 * UserListFromRows; its result holds either the entries or the position of a problem cell. The
 * close check works on that same result, so what is checked is what would be read.
 */
#include "sapui/projectinfo/UserListGrid.h"

#include "core/seams/UserInteraction.h"

#include <QHeaderView>
#include <QTableWidget>

void SetUpUserListGrid(QTableWidget* Grid, const QStringList& Headers, const QList<int>& Widths) {
    Grid->setColumnCount(static_cast<int>(Headers.size()));
    Grid->setHorizontalHeaderLabels(Headers);
    Grid->verticalHeader()->hide();
    Grid->verticalHeader()->setDefaultSectionSize(18);
    Grid->horizontalHeader()->setMinimumSectionSize(20);
    // The shorter list sets the end, so a column without a width keeps the default one.
    for (int c = 0; c < Widths.size() && c < Headers.size(); ++c)
        Grid->setColumnWidth(c, Widths[c]);
    Grid->setSelectionMode(QAbstractItemView::ContiguousSelection);
    Grid->setEditTriggers(QAbstractItemView::AllEditTriggers);
    // A text typed into the last row gives the grid another empty row.
    QObject::connect(Grid, &QTableWidget::itemChanged, Grid, [Grid](QTableWidgetItem* item) {
        // With 4 rows, a text typed into row 3 gives a fifth; emptying a cell there adds nothing.
        if (item->row() == Grid->rowCount() - 1 && !item->text().isEmpty())
            Grid->setRowCount(Grid->rowCount() + 1);
    });
}

void FillUserListGrid(QTableWidget* Grid, const QStringList& Entries) {
    // Keeps itemChanged from firing for every cell placed by code.
    const QSignalBlocker blocker(Grid);
    Grid->clearContents();
    const int columns = Grid->columnCount();
    const std::vector<QStringList> rows = UserListRows(Entries, columns);
    // The rows must exist before setItem can place cells in them; 3 rows of entries give 4 here.
    Grid->setRowCount(static_cast<int>(rows.size()) + 1);
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (int c = 0; c < columns; ++c)
            Grid->setItem(static_cast<int>(r), c, new QTableWidgetItem(rows[r][c]));
}

std::vector<QStringList> UserListGridRows(const QTableWidget* Grid) {
    std::vector<QStringList> rows;
    for (int r = 0; r < Grid->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < Grid->columnCount(); ++c) {
            const QTableWidgetItem* item = Grid->item(r, c);
            // A cell never filled has no item, as in the spare last row; it counts as empty text,
            // so each row has one text per column.
            cells.append(item ? item->text() : QString());
        }
        rows.push_back(cells);
    }
    return rows;
}

QStringList UserListGridHeaders(const QTableWidget* Grid) {
    QStringList headers;
    for (int c = 0; c < Grid->columnCount(); ++c) {
        const QTableWidgetItem* item = Grid->horizontalHeaderItem(c);
        headers.append(item ? item->text() : QString());
    }
    return headers;
}

UserListEdit UserListGridEntries(const QTableWidget* Grid) {
    return UserListFromRows(UserListGridRows(Grid), UserListGridHeaders(Grid));
}

bool UserListGridsCanClose(const std::vector<QTableWidget*>& Grids) {
    for (QTableWidget* grid : Grids) {
        const UserListEdit edit = UserListGridEntries(grid);
        // Stops at the first grid with a problem, so later grids wait for the next attempt.
        if (!edit.ok()) {
            ShowInformation(edit.problem);
            grid->setFocus();
            grid->setCurrentCell(edit.problemRow, edit.problemColumn);
            return false;
        }
    }
    return true;
}
