#pragma once

#include "core/seams/SpreadsheetSink.h"

#include <map>
#include <utility>
#include <vector>

struct lxw_worksheet;

// A spreadsheet sink that writes an .xlsx workbook, one sheet unless more are
// added. Cells are kept until the report ends; finish() then writes the
// workbook to the file at once (the old file, if any, is replaced only when
// the new one is whole).
class XlsxSpreadsheetSink final : public SpreadsheetSink {
public:
    explicit XlsxSpreadsheetSink(const QString& FileName);

    // Starts a sheet named Name: the cells set from now on go into it. The
    // first call names the first sheet while it has no cells. False, with
    // errorString() set and nothing changed, for a name a workbook cannot
    // hold: empty, longer than 31 characters, holding one of []:*?/\,
    // starting or ending with an apostrophe, or a name taken (in any case).
    bool addSheet(const QString& Name);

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

    struct Sheet {
        QString Name; // empty: the workbook's default name
        // By (row, column), both 0-based.
        std::map<std::pair<int, int>, Cell> Cells;
    };

    // Writes the cells of one sheet; the first error, or none.
    static int writeCells(lxw_worksheet* Sheet, const std::map<std::pair<int, int>, Cell>& Cells);

    QString m_fileName;
    std::vector<Sheet> m_sheets{1};
    QString m_error;
};
