#pragma once

#include <QMap>
#include <QString>

// Reads the first sheet of an .xlsx workbook back for a test, through "unzip -p".

struct SheetCell {
    QString Value; // the number as written, or the shared string
    bool IsText = false;
    bool HasFormula = false;
};

// The unzip program, or an empty text when the machine has none (the test then skips).
QString UnzipProgram();

// The cells of the workbook's first sheet by address ("A1", "AD3"), shared strings resolved. A
// member that cannot be read is a test failure.
QMap<QString, SheetCell> ReadFirstSheet(const QString& Unzip, const QString& WorkbookPath);
// The same of the workbook's sheet Number (1 the first).
QMap<QString, SheetCell> ReadSheet(const QString& Unzip, const QString& WorkbookPath, int Number);
