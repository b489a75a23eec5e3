#pragma once

#include "core/FileStatus.h"

#include <QString>

// Writes an 8-bit text file line by line, each line ended with CRLF. The file
// is Windows-1252, or UTF-8 with the byte-order mark when any line holds a
// character outside Windows-1252, so the lines are gathered and the whole
// file is written by commit().
//
// The save is atomic: commit() writes a temporary file beside the target and
// renames it over the target, so a failed save leaves the old file whole.
// Without commit() nothing is written. The error code is sticky (FileStatus),
// for messages such as "Error %d saving user defined U-value notes file to
// disk.".
class TextFileWriter : public FileStatus {
public:
    explicit TextFileWriter(const QString& fileName) : FileStatus(fileName) {}

    void writeLine(const QString& line);
    // Writes the file; false (and error() set) when it could not be saved.
    // Does nothing after a failure.
    bool commit();

private:
    QString m_text;
};
