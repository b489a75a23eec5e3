#pragma once

#include <QFile>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <vector>

// Helpers of the tests of the dwelling-section records: record lines written by hand, tagged with
// the file versions that hold them.

// One line of a hand-written record, present in files of versions From to Before - 1.
struct VersionedLine {
    QString text;
    int From = 0;
    int Before = 1000;
};

// The lines that a file of Version holds.
inline QStringList LinesOfVersion(const std::vector<VersionedLine>& Lines, int Version) {
    QStringList lines;
    for (const VersionedLine& line : Lines)
        if (Version >= line.From && Version < line.Before)
            lines.append(line.text);
    return lines;
}

// Writes the lines, each ended by CR LF, as Windows-1252 text.
inline void WriteRecordLines(const QString& Path, const QStringList& Lines) {
    QFile file(Path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    for (const QString& line : Lines)
        file.write(line.toLatin1() + "\r\n");
}
