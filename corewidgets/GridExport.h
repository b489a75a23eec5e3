#pragma once

#include <QString>

class QTableWidget;

struct GridExportResult {
    bool Exported = false; // false also when the person declined
    QString FileName;      // the workbook written
    QString Error;         // why it could not be written
};

// Exports every cell of Grid to a new spreadsheet, after asking whether to go on: the cells go to
// the sheet's columns A, B, ... Z, AA, AB and so on and rows from 1, and the workbook (an .xlsx
// file in Folder, the temporary folder when Folder is empty) is opened by the desktop. A failed
// write is shown and reported; nothing is opened then.
GridExportResult ExportGridToExcel(const QTableWidget* Grid, const QString& Folder = {});
