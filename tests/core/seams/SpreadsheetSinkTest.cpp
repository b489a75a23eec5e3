/*
 * Checks how spreadsheet cells are addressed and how their content is sorted into texts and
 * numbers before it reaches a sink's putText or putNumber.
 */
#include "core/seams/SpreadsheetSink.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace {

// Keeps the cells it is given by (column, row).
class CellSink final : public SpreadsheetSink {
public:
    bool finish() override { return true; }
    std::map<std::pair<int, int>, QString> cells;

protected:
    void putText(int Column, int Row, const QString& Text) override { cells[{Column, Row}] = Text; }
    void putNumber(int Column, int Row, double, const QString& Text) override {
        // The mark lets one map show which of the two functions received the cell.
        cells[{Column, Row}] = QStringLiteral("#") + Text;
    }
};

} // namespace

TEST(ExcelColumnName, LettersBeyondZ) {
    struct Case {
        int column; // from 0
        const char* name;
    };
    // There is no zero digit, so AA follows Z directly: 26 x 26 + 25 = 701 is ZZ and 702 starts
    // three letters. Codes below 65, the letter A, give no name.
    const Case cases[] = {{0, "A"},   {25, "Z"},  {26, "AA"},  {27, "AB"},   {29, "AD"},
                          {51, "AZ"}, {52, "BA"}, {701, "ZZ"}, {702, "AAA"}, {16383, "XFD"}};
    for (const Case& c : cases)
        EXPECT_EQ(ExcelColumnName(65 + c.column), QLatin1String(c.name)) << c.column;
    EXPECT_EQ(ExcelColumnName(64), QString());
    EXPECT_EQ(ExcelColumnName(0), QString());
}

TEST(SpreadsheetSink, CellsByLetterOrByColumnNumber) {
    CellSink sink;
    // Columns count from 0 and rows from 1, and a small letter works like a capital: b is column
    // 1.
    sink.setCell(u'b', 2, QStringLiteral("text"));
    sink.setCellAt(29, 1, QStringLiteral("12.5"));
    sink.setCellAt(3, 1, QString()); // empty: left as it is
    sink.setCellAt(-1, 1, QStringLiteral("x"));
    sink.setCellAt(1, 0, QStringLiteral("x"));
    // The character right after Z is not a column letter, so the cell is dropped.
    sink.setCell(u'[', 1, QStringLiteral("x"));
    const std::map<std::pair<int, int>, QString> expected{{{1, 2}, QStringLiteral("text")},
                                                          {{29, 1}, QStringLiteral("#12.5")}};
    EXPECT_EQ(sink.cells, expected);
}
