#include "corewidgets/StringGrid.h"

#include <QFontMetrics>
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
    for (int col = 0; col < Grid->columnCount(); ++col) {
        int width = 0;
        for (int row = 0; row < Grid->rowCount(); ++row) {
            const int textWidth = measure(metrics, cellText(Grid, row, col));
            if (textWidth >= 0)
                width = std::max(width, textWidth + Padding);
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
    Text = cells.join(u'|');
    return anyText;
}

void FitGridColumnsToText(QTableWidget* Grid) {
    fitColumns(Grid, 6, [](const QFontMetrics& metrics, const QString& text) {
        const QString trimmed = text.trimmed();
        return trimmed.isEmpty() ? -1 : metrics.horizontalAdvance(trimmed);
    });
}

void AutoSizeGridColumns(QTableWidget* Grid) {
    fitColumns(Grid, 4, [](const QFontMetrics& metrics, const QString& text) {
        return metrics.horizontalAdvance(text);
    });
}

void FitGridRowHeights(QTableWidget* Grid, int Column, int MinHeight, bool WordWrap) {
    if (Grid == nullptr || Column < 0 || Column >= Grid->columnCount())
        return;
    Grid->verticalHeader()->setMinimumSectionSize(0);
    const QFontMetrics metrics(Grid->font());
    const int width = std::max(Grid->columnWidth(Column) - 4, 1);
    const int flags = WordWrap ? Qt::TextWordWrap : Qt::TextSingleLine;
    for (int row = 0; row < Grid->rowCount(); ++row) {
        const int needed =
            metrics.boundingRect(QRect(0, 0, width, 0), flags, cellText(Grid, row, Column))
                .height();
        if (Grid->rowHeight(row) < needed)
            Grid->setRowHeight(row, needed + 8);
        else if (MinHeight > 0 && needed + 8 < MinHeight)
            Grid->setRowHeight(row, MinHeight);
    }
    if (!WordWrap)
        for (int row = 1; row < Grid->rowCount(); ++row)
            Grid->setRowHeight(row, 18);
}
