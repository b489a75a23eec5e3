/*
 * Turns a column letter into a zero-based index ('c' gives 2) and passes each non-empty cell on as
 * a number or as text.
 */
#include "core/SpreadsheetSink.h"

#include "core/Common.h"

SpreadsheetSink::~SpreadsheetSink() = default;

void SpreadsheetSink::setCell(QChar Column, int Row, const QString& Text) {
    const int column = Column.toUpper().unicode() - u'A';
    if (Text.isEmpty() || column < 0 || column >= 26 || Row < 1)
        return;
    if (IsNumeric(Text))
        putNumber(column, Row, StrToReal(Text), Text);
    else
        putText(column, Row, Text);
}
