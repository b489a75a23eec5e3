#pragma once

#include "core/seams/SpreadsheetSink.h"

#include <map>
#include <utility>

// A spreadsheet sink that writes an .xlsx workbook with one sheet. Cells are
// kept until the report ends; finish() then writes the workbook to the file
// at once (the old file, if any, is replaced only when the new one is whole).
class XlsxSpreadsheetSink final : public SpreadsheetSink {
public:
    explicit XlsxSpreadsheetSink(const QString& FileName);

    bool finish() override;
    QString errorString() const override { return m_error; }
    QString fileName() const { return m_fileName; }

protected:
    void putText(int Column, int Row, const QString& Text) override;
    void putNumber(int Column, int Row, double Value, const QString& Text) override;

private:
    struct Cell {
        QString Text;
        bool IsNumber = false;
        double Number = 0;
    };

    QString m_fileName;
    // By (row, column), both 0-based.
    std::map<std::pair<int, int>, Cell> m_cells;
    QString m_error;
};
