#pragma once

#include "core/files/FileStatus.h"

#include <QString>
#include <QStringView>

// Reads an 8-bit text file line by line: Windows-1252, UTF-8 when the file
// starts with the UTF-8 byte-order mark, UTF-16 when it starts with a UTF-16
// one (TextCodec1252.h). A line ends with CR LF, LF or CR alone, as on the
// files' original platform; the last line needs none.
//
// A UTF-8 file holding byte sequences that are not UTF-8 reads them as
// Windows-1252 (and logs it), so a resave loses nothing. A file with a UTF-16
// mark that is not UTF-16 reads whole as Windows-1252 (and is logged), as it
// did before UTF-16 was read; a reader of records should refuse it.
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
    QString readLine();
    // The same as a view into the reader's text, valid while the reader
    // lives: no copy is made.
    QStringView readLineView();
    // The whole text read; the views readLineView() gives point into it, and
    // into a copy of it (which shares its characters) as long as neither is
    // changed.
    const QString& text() const { return m_text; }
    // The number of lines read so far: the number of the line last read.
    int lineNumber() const { return m_lineNumber; }
    // False when the line last read ran to the end of the file without a line
    // end (a file cut short ends so).
    bool lastLineEnded() const { return m_lastLineEnded; }
    // True when the file starts with a UTF-16 mark but is not UTF-16 (and was
    // read as Windows-1252).
    bool invalidUtf16() const { return m_invalidUtf16; }

private:
    QString m_text;
    qsizetype m_position = 0;
    int m_lineNumber = 0;
    bool m_lastLineEnded = true;
    bool m_invalidUtf16 = false;
};
