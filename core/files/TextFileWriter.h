#pragma once

#include "core/files/AtomicFileSave.h"
#include "core/files/FileStatus.h"

#include <QString>
#include <QStringView>
#include <memory>

// Writes an 8-bit text file line by line, each line ended with CRLF. The file
// is Windows-1252, or UTF-8 with the byte-order mark when any line holds a
// character outside Windows-1252, so the lines are gathered and the whole
// file is written by commit().
//
// The save is atomic (AtomicFileSave): commit() writes a temporary file beside
// the target and renames it over the target, so a failed save leaves the old
// file whole. Files saved as a set are staged first, each into its temporary
// file, and then committed one after another, so that only the renames are
// left when the first file is replaced. Without commit() nothing is written
// (a staged temporary file is removed). The error code is sticky
// (FileStatus), for messages such as "Error %d saving user defined U-value
// notes file to disk."; errorString() gives the system's text of the failure.
class TextFileWriter : public FileStatus {
public:
    explicit TextFileWriter(const QString& fileName);
    ~TextFileWriter();
    TextFileWriter(const TextFileWriter&) = delete;
    TextFileWriter& operator=(const TextFileWriter&) = delete;

    void writeLine(QStringView line);
    // Writes the gathered lines to the temporary file; false (and error() set)
    // when that failed. Lines written afterwards are not saved.
    bool stage();
    // Stages the file when not done yet, then puts it in the target's place;
    // false (and error() set) when it could not be saved. Does nothing after a
    // failure.
    bool commit();

private:
    QString m_text;
    std::unique_ptr<AtomicFileSave> m_save;
};
