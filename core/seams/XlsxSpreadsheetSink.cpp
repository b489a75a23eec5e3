/*
 * Collects cells in memory per sheet and turns them into an .xlsx file in finish(). putText() and
 * putNumber() fill the last sheet of m_sheets, which starts with one unnamed sheet, so cells can
 * be set before addSheet() is called. finish() builds the workbook with libxlsxwriter in a
 * temporary folder, then copies its bytes to the target through QSaveFile. Failures of addSheet()
 * and finish() leave their text in m_error.
 */
#include "core/seams/XlsxSpreadsheetSink.h"

#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <algorithm>

#include <xlsxwriter.h>

namespace {

// The worksheet's own limits: a bigger row or column number is refused.
constexpr int MaximumRows = 1048576;
constexpr int MaximumColumns = 16384;

QString lxwError(lxw_error error) {
    return QString::fromUtf8(lxw_strerror(error));
}

} // namespace

// Returns the library's error code as an int, which finish() casts back. The map is ordered by
// (row, column), so cells are written row by row from the top.
int XlsxSpreadsheetSink::writeCells(lxw_worksheet* Sheet,
                                    const std::map<std::pair<int, int>, Cell>& Cells) {
    for (const auto& [position, cell] : Cells) {
        const auto [row, column] = position;
        // Tested before the casts below: lxw_col_t has 16 bits, so column 65536 would wrap to 0
        // and land in "A". The positions are 0-based, so 16383 is the last column accepted.
        if (row >= MaximumRows || column >= MaximumColumns)
            return LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE;
        const auto lxwRow = static_cast<lxw_row_t>(row);
        const auto lxwColumn = static_cast<lxw_col_t>(column);
        const lxw_error error =
            cell.IsNumber ? worksheet_write_number(Sheet, lxwRow, lxwColumn, cell.Number, nullptr)
                          : worksheet_write_string(Sheet, lxwRow, lxwColumn,
                                                   cell.Text.toUtf8().constData(), nullptr);
        if (error != LXW_NO_ERROR)
            return error;
    }
    return LXW_NO_ERROR;
}

XlsxSpreadsheetSink::XlsxSpreadsheetSink(const QString& FileName) : m_fileName(FileName) {}

void XlsxSpreadsheetSink::putText(int Column, int Row, const QString& Text) {
    // Cell "B3" arrives as column 1, row 3 and is kept under {2, 1}. Setting the same cell again
    // replaces its earlier content, whether that was text or number.
    m_sheets.back().Cells[{Row - 1, Column}] = {Text, false, 0};
}

void XlsxSpreadsheetSink::putNumber(int Column, int Row, double Value, const QString& Text) {
    m_sheets.back().Cells[{Row - 1, Column}] = {Text, true, Value};
}

bool XlsxSpreadsheetSink::addSheet(const QString& Name) {
    static const QString forbidden = QStringLiteral("[]:*?/\\");
    QString problem;
    // The checks run in order and the first that fails gives the message. The length counts UTF-16
    // units, so a character outside the basic plane counts as two.
    if (Name.isEmpty() || Name.size() > 31)
        problem = QStringLiteral("A sheet name must have 1 to 31 characters");
    else if (std::any_of(Name.begin(), Name.end(), [](QChar c) { return forbidden.contains(c); }))
        problem = QStringLiteral("A sheet name cannot hold any of [ ] : * ? / \\");
    else if (Name.startsWith(QLatin1Char('\'')) || Name.endsWith(QLatin1Char('\'')))
        problem = QStringLiteral("A sheet name cannot start or end with an apostrophe");
    else if (std::any_of(m_sheets.begin(), m_sheets.end(), [&](const Sheet& sheet) {
                 return sheet.Name.compare(Name, Qt::CaseInsensitive) == 0;
             }))
        problem = QStringLiteral("The workbook has a sheet of that name already");
    if (!problem.isEmpty()) {
        m_error = QStringLiteral("%1: \"%2\".").arg(problem, Name);
        return false;
    }
    // The initial sheet is taken over only while it is alone, unnamed and empty. If cells were set
    // before the first addSheet(), it keeps the default name and the new sheet follows it.
    if (m_sheets.size() == 1 && m_sheets.front().Name.isEmpty() && m_sheets.front().Cells.empty())
        m_sheets.front().Name = Name;
    else
        m_sheets.push_back({Name, {}});
    return true;
}

// The collected cells are kept, so another call writes the workbook again.
bool XlsxSpreadsheetSink::finish() {
    m_error.clear();
    // The workbook is put together in a private folder first, then copied
    // into place through a save file.
    QTemporaryDir folder;
    if (!folder.isValid()) {
        m_error =
            QStringLiteral("No temporary folder for the workbook: %1").arg(folder.errorString());
        return false;
    }
    const QByteArray scratch = QFile::encodeName(folder.filePath(QStringLiteral("workbook.xlsx")));
    lxw_workbook* workbook = workbook_new(scratch.constData());
    if (workbook == nullptr) {
        m_error = QStringLiteral("The workbook could not be created.");
        return false;
    }
    lxw_error cellError = LXW_NO_ERROR;
    for (const Sheet& sheetCells : m_sheets) {
        const QByteArray name = sheetCells.Name.toUtf8();
        lxw_worksheet* sheet =
            workbook_add_worksheet(workbook, name.isEmpty() ? nullptr : name.constData());
        if (sheet == nullptr) {
            workbook_close(workbook);
            m_error = QStringLiteral("The workbook could not be created.");
            return false;
        }
        cellError = static_cast<lxw_error>(writeCells(sheet, sheetCells.Cells));
        if (cellError != LXW_NO_ERROR)
            break;
    }
    // Reached after a cell error too, because closing also frees the workbook. The cell error,
    // which came first, is the one reported.
    const lxw_error closeError = workbook_close(workbook);
    if (cellError != LXW_NO_ERROR || closeError != LXW_NO_ERROR) {
        m_error = QStringLiteral("The workbook could not be written: %1")
                      .arg(lxwError(cellError != LXW_NO_ERROR ? cellError : closeError));
        return false;
    }

    QFile built(QFile::decodeName(scratch));
    if (!built.open(QIODevice::ReadOnly)) {
        m_error = built.errorString();
        return false;
    }
    const QByteArray bytes = built.readAll();
    QSaveFile target(m_fileName);
    // Evaluated left to right: commit() runs only after every byte was accepted. On an earlier
    // failure the save file is dropped uncommitted and the old target stays.
    if (!target.open(QIODevice::WriteOnly) || target.write(bytes) != bytes.size() ||
        !target.commit()) {
        m_error = QStringLiteral("Error %1 saving %2: %3")
                      .arg(target.error())
                      .arg(m_fileName, target.errorString());
        return false;
    }
    return true;
}
