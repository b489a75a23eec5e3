#pragma once

#include "core/FileStatus.h"

#include <QString>
#include <QStringView>

// Reads an 8-bit text file line by line: Windows-1252, or UTF-8 when the file
// starts with the byte-order mark. Lines end with LF or CRLF; the end of the
// last line needs neither.
//
// The error code is sticky (FileStatus): a loader can read on and report
// once, as in "Error %d loading products file from disk.". A file that cannot
// be read reads as having no lines.
class TextFileReader : public FileStatus {
public:
    // Opens and reads the whole file; a failure sets error().
    explicit TextFileReader(const QString& fileName);

    // True when every line has been read (or the file could not be read).
    bool atEnd() const { return m_position >= m_text.size(); }
    // The next line without its line end; empty at the end.
    QString readLine() { return readLineView().toString(); }
    // The same line as a view into the reader's text, valid while the reader
    // lives: no string is made for it.
    QStringView readLineView();

private:
    QString m_text;
    qsizetype m_position = 0;
};
