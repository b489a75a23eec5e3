#include "core/seams/XlsxSpreadsheetSink.h"

#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <xlsxwriter.h>

namespace {

// The worksheet's own limits: a bigger row or column number is refused.
constexpr int MaximumRows = 1048576;
constexpr int MaximumColumns = 16384;

QString lxwError(lxw_error error) {
    return QString::fromUtf8(lxw_strerror(error));
}

} // namespace

XlsxSpreadsheetSink::XlsxSpreadsheetSink(const QString& FileName) : m_fileName(FileName) {}

void XlsxSpreadsheetSink::putText(int Column, int Row, const QString& Text) {
    m_cells[{Row - 1, Column}] = {Text, false, 0};
}

void XlsxSpreadsheetSink::putNumber(int Column, int Row, double Value, const QString& Text) {
    m_cells[{Row - 1, Column}] = {Text, true, Value};
}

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
    lxw_worksheet* sheet =
        workbook != nullptr ? workbook_add_worksheet(workbook, nullptr) : nullptr;
    if (sheet == nullptr) {
        if (workbook != nullptr)
            workbook_close(workbook);
        m_error = QStringLiteral("The workbook could not be created.");
        return false;
    }
    lxw_error cellError = LXW_NO_ERROR;
    for (const auto& [position, cell] : m_cells) {
        const auto [row, column] = position;
        if (row >= MaximumRows || column >= MaximumColumns) {
            cellError = LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE;
            break;
        }
        const auto lxwRow = static_cast<lxw_row_t>(row);
        const auto lxwColumn = static_cast<lxw_col_t>(column);
        const lxw_error error =
            cell.IsNumber ? worksheet_write_number(sheet, lxwRow, lxwColumn, cell.Number, nullptr)
                          : worksheet_write_string(sheet, lxwRow, lxwColumn,
                                                   cell.Text.toUtf8().constData(), nullptr);
        if (error != LXW_NO_ERROR) {
            cellError = error;
            break;
        }
    }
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
    if (!target.open(QIODevice::WriteOnly) || target.write(bytes) != bytes.size() ||
        !target.commit()) {
        m_error = QStringLiteral("Error %1 saving %2: %3")
                      .arg(target.error())
                      .arg(m_fileName, target.errorString());
        return false;
    }
    return true;
}
