#include "corewidgets/StringGrid.h"

#include <QHeaderView>
#include <QTableWidget>
#include <algorithm>

void ClearStringGrid(QTableWidget* Grid, bool ResetSize, int FromCol, int FromRow,
                     bool DefaultRowHeight) {
    if (Grid == nullptr)
        return;
    if (DefaultRowHeight)
        Grid->verticalHeader()->setDefaultSectionSize(18);
    for (int row = std::max(FromRow, 0); row < Grid->rowCount(); ++row) {
        for (int col = std::max(FromCol, 0); col < Grid->columnCount(); ++col) {
            if (QTableWidgetItem* cell = Grid->item(row, col))
                cell->setText(QString());
        }
    }
    if (ResetSize) {
        Grid->setRowCount(0);
        Grid->setColumnCount(0);
    }
}
