#pragma once

#include <QString>

// Where the worksheet rows of a report are mirrored while a spreadsheet export
// runs: cells of one sheet addressed by column letter ("A" to "N") and row
// number (from 1). A text that reads as a number (the program's standard
// reading, "." decimal point) is stored as a number; every other text is
// stored as text, so a label starting with "=" stays a label and never
// becomes a formula. An empty text leaves the cell as it is.
class SpreadsheetSink {
public:
    virtual ~SpreadsheetSink();

    void setCell(QChar Column, int Row, const QString& Text);
    // The same by column number: 0 is "A", 25 "Z", 26 "AA" and so on.
    void setCellAt(int Column, int Row, const QString& Text);

    // Ends the export: a sink that writes a file writes it now. False, with
    // errorString() set, when that failed; the export then has no file.
    virtual bool finish() = 0;
    virtual QString errorString() const { return {}; }

protected:
    SpreadsheetSink() = default;
    // Column is 0 for "A"; Row is 1-based.
    virtual void putText(int Column, int Row, const QString& Text) = 0;
    virtual void putNumber(int Column, int Row, double Value, const QString& Text) = 0;
};

// The letters of a spreadsheet column given as 65 + its number from 0 (the code of its letter
// when it has one): 65 is "A", 90 "Z", 91 "AA", 92 "AB" and so on; empty below 65.
QString ExcelColumnName(int Code);
