/*
 * Checks a cell's address, then sends its text to the derived sink's putNumber() or putText(),
 * depending on whether it reads as a number.
 */
#include "core/seams/SpreadsheetSink.h"

#include "core/Common.h"

SpreadsheetSink::~SpreadsheetSink() = default;

void SpreadsheetSink::setCell(QChar Column, int Row, const QString& Text) {
    const int column = Column.toUpper().unicode() - u'A';
    if (column < 0 || column >= 26)
        return;
    setCellAt(column, Row, Text);
}

void SpreadsheetSink::setCellAt(int Column, int Row, const QString& Text) {
    if (Text.isEmpty() || Column < 0 || Row < 1)
        return;
    if (IsNumeric(Text))
        putNumber(Column, Row, StrToReal(Text), Text);
    else
        putText(Column, Row, Text);
}

QString ExcelColumnName(int Code) {
    QString name;
    // 91 gives column 26: 26 % 26 adds "A", 26 / 26 - 1 = 0 adds another, -1 stops: "AA".
    for (qint64 column = qint64(Code) - u'A'; column >= 0; column = column / 26 - 1)
        name.prepend(QChar(static_cast<char16_t>(u'A' + column % 26)));
    return name;
}
