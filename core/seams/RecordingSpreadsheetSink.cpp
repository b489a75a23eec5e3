/*
 * Keys cells by address: column 10, row 12 becomes "K12"; rewriting replaces the cell.
 */
#include "core/seams/RecordingSpreadsheetSink.h"

#include <algorithm>

void RecordingSpreadsheetSink::store(int Column, int Row, const Cell& cell) {
    m_cells.insert(QChar(u'A' + Column) + QString::number(Row), cell);
    m_lastRow = std::max(m_lastRow, Row);
}
