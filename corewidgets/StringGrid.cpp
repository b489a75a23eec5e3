/*
 * Treats a QTableWidget as a grid of strings with heading rows at its top: it clears, reads,
 * writes, measures and selects cells. The number of heading rows is kept as a dynamic property on
 * the table itself, which lets free functions share it without a subclass. SetGridFixedRows
 * therefore has to run before SetGridDataRows, which adds that number, and before SetGridCell,
 * which styles new heading cells by it. A cell that has no item reads as empty text through
 * cellText.
 */
#include "corewidgets/StringGrid.h"

#include <QFontMetrics>
#include <QHash>
#include <QHeaderView>
#include <QStringList>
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
            // Only the text goes; the item stays with its flags and colours, so a heading cell
            // still looks like one.
            if (QTableWidgetItem* cell = Grid->item(row, col))
                cell->setText(QString());
        }
    }
    if (ResetSize) {
        Grid->setRowCount(0);
        Grid->setColumnCount(0);
    }
}

namespace {

QString cellText(const QTableWidget* Grid, int Row, int Column) {
    const QTableWidgetItem* cell = Grid->item(Row, Column);
    return cell != nullptr ? cell->text() : QString();
}

// Sets every column to Padding more than the widest of its cells that Measure counts (a
// negative measure does not count), 0 when none does.
template <class Measure> void fitColumns(QTableWidget* Grid, int Padding, Measure measure) {
    if (Grid == nullptr)
        return;
    Grid->horizontalHeader()->setMinimumSectionSize(0);
    const QFontMetrics metrics(Grid->font());
    // A column repeats its texts (codes' words, zeros): each is measured once.
    QHash<QString, int> measured;
    for (int col = 0; col < Grid->columnCount(); ++col) {
        int width = 0;
        measured.clear();
        for (int row = 0; row < Grid->rowCount(); ++row) {
            const QString text = cellText(Grid, row, col);
            auto known = measured.constFind(text);
            if (known == measured.constEnd())
                known = measured.insert(text, measure(metrics, text));
            // With a padding of 6, texts 30 and 42 pixels wide give a column of 48. A negative
            // measure adds no padding either, so a column with nothing counted stays at 0.
            if (*known >= 0)
                width = std::max(width, *known + Padding);
        }
        Grid->setColumnWidth(col, width);
    }
}

} // namespace

bool GridRowToText(const QTableWidget* Grid, int Row, QString& Text) {
    Text.clear();
    if (Grid == nullptr || Row < 0 || Row >= Grid->rowCount())
        return false;
    QStringList cells;
    bool anyText = false;
    for (int col = 0; col < Grid->columnCount(); ++col) {
        cells << cellText(Grid, Row, col);
        anyText = anyText || !cells.back().isEmpty();
    }
    // Three cells "a", empty and "c" give "a||c" and true; three empty cells give "||" and false.
    Text = cells.join(u'|');
    return anyText;
}

void FitGridColumnsToText(QTableWidget* Grid) {
    fitColumns(Grid, 6, [](const QFontMetrics& metrics, const QString& text) {
        const QString trimmed = text.trimmed();
        // A width of 0 instead of -1 would still earn the padding and leave a blank column 6
        // pixels wide.
        return trimmed.isEmpty() ? -1 : metrics.horizontalAdvance(trimmed);
    });
}

void AutoSizeGridColumns(QTableWidget* Grid) {
    fitColumns(Grid, 4, [](const QFontMetrics& metrics, const QString& text) {
        // An empty text counts here with width 0, so a column of empty cells becomes 4 pixels
        // wide.
        return metrics.horizontalAdvance(text);
    });
}

void FitGridRowHeights(QTableWidget* Grid, int Column, int MinHeight, bool WordWrap) {
    if (Grid == nullptr || Column < 0 || Column >= Grid->columnCount())
        return;
    Grid->verticalHeader()->setMinimumSectionSize(0);
    const QFontMetrics metrics(Grid->font());
    // At least 1, so that a very narrow column still gives a positive layout width.
    const int width = std::max(Grid->columnWidth(Column) - 4, 1);
    const int flags = WordWrap ? Qt::TextWordWrap : Qt::TextSingleLine;
    for (int row = 0; row < Grid->rowCount(); ++row) {
        // The rectangle starts with no height; the bounding rectangle that comes back is as tall
        // as the laid-out text, wrapped lines included.
        const int needed =
            metrics.boundingRect(QRect(0, 0, width, 0), flags, cellText(Grid, row, Column))
                .height();
        // Text needing 32 pixels in a row of 18 makes the row 40. Text needing 14 with a MinHeight
        // of 30 sets the row to 30, even if it was taller before. In the remaining cases the row
        // keeps its height.
        if (Grid->rowHeight(row) < needed)
            Grid->setRowHeight(row, needed + 8);
        else if (MinHeight > 0 && needed + 8 < MinHeight)
            Grid->setRowHeight(row, MinHeight);
    }
    // This overrides the fitted heights from the loop above, except that of row 0.
    if (!WordWrap)
        for (int row = 1; row < Grid->rowCount(); ++row)
            Grid->setRowHeight(row, 18);
}

namespace {

constexpr const char* kFixedRowsProperty = "calvixFixedRows";

void makeHeading(QTableWidget* Grid, QTableWidgetItem* cell) {
    // Enabled alone leaves out the selectable and editable flags, while the heading is not drawn
    // greyed as a disabled item would be.
    cell->setFlags(Qt::ItemIsEnabled);
    cell->setBackground(Grid->palette().button());
    cell->setForeground(Grid->palette().buttonText());
}

} // namespace

QString GridCell(const QTableWidget* Grid, int Col, int Row) {
    return cellText(Grid, Row, Col);
}

void SetGridCell(QTableWidget* Grid, int Col, int Row, const QString& Text) {
    if (Row < 0 || Col < 0 || Row >= Grid->rowCount() || Col >= Grid->columnCount())
        return;
    QTableWidgetItem* cell = Grid->item(Row, Col);
    if (cell == nullptr) {
        cell = new QTableWidgetItem(Text);
        // Rows added after SetGridFixedRows may have no items yet, so a heading cell created here
        // gets its look now. The table owns the item once it is set.
        if (Row < GridFixedRows(Grid))
            makeHeading(Grid, cell);
        Grid->setItem(Row, Col, cell);
        return;
    }
    cell->setText(Text);
}

void SetGridFixedRows(QTableWidget* Grid, int Count) {
    // The count is stored as given, even when the table has fewer rows so far; the loop styles
    // just the rows that exist.
    Grid->setProperty(kFixedRowsProperty, Count);
    Grid->horizontalHeader()->hide();
    Grid->verticalHeader()->hide();
    for (int row = 0; row < std::min(Count, Grid->rowCount()); ++row) {
        for (int col = 0; col < Grid->columnCount(); ++col) {
            QTableWidgetItem* cell = Grid->item(row, col);
            if (cell == nullptr) {
                cell = new QTableWidgetItem;
                Grid->setItem(row, col, cell);
            }
            makeHeading(Grid, cell);
        }
    }
}

int GridFixedRows(const QTableWidget* Grid) {
    // A table without the property gives an invalid variant, which converts to 0 fixed rows.
    return Grid->property(kFixedRowsProperty).toInt();
}

void SetGridDataRows(QTableWidget* Grid, int DataRows) {
    // Two fixed rows and 5 data rows make 8 rows in all; a negative DataRows counts as 0 and makes
    // 3.
    Grid->setRowCount(GridFixedRows(Grid) + std::max(DataRows, 0) + 1);
}

GridRowRange SelectedGridRows(const QTableWidget* Grid) {
    const QList<QTableWidgetSelectionRange> ranges = Grid->selectedRanges();
    if (ranges.isEmpty())
        return {Grid->currentRow(), Grid->currentRow()};
    // The ranges may be apart and in any order, so the result spans them: rows 7 and 2 to 3 give 2
    // to 7, with the unselected rows between included.
    GridRowRange rows{ranges.front().topRow(), ranges.front().bottomRow()};
    for (const QTableWidgetSelectionRange& range : ranges) {
        rows.Top = std::min(rows.Top, range.topRow());
        rows.Bottom = std::max(rows.Bottom, range.bottomRow());
    }
    return rows;
}

void SelectGridRows(QTableWidget* Grid, int Top, int Bottom) {
    Grid->clearSelection();
    // NoUpdate moves the current cell without selecting it, leaving the selection to the next
    // call. The current column is kept, or 0 is used when there is none.
    Grid->setCurrentCell(Top, std::max(Grid->currentColumn(), 0), QItemSelectionModel::NoUpdate);
    Grid->setRangeSelected(QTableWidgetSelectionRange(Top, 0, Bottom, Grid->columnCount() - 1),
                           true);
}
