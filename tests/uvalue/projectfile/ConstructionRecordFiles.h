#pragma once

#include "uvalue/model/TConstruction.h"
#include "uvalue/projectfile/ConstructionRecordWriter.h"
#include "uvalue/projectfile/ProjectFileWriter.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <gtest/gtest.h>
#include <vector>

// Helpers of the tests of the construction records: files of records and
// their bytes and lines.

inline QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes the bytes as the whole file.
inline void WriteFileBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Writes the constructions as the project file lists them (Exports sections
// 0, 1, ...) and returns the file's bytes.
inline QByteArray WriteConstructionRecords(const QString& path,
                                           const std::vector<const TConstruction*>& constructions) {
    ProjectFileWriter writer(path);
    for (std::size_t i = 0; i < constructions.size(); ++i)
        WriteConstructionRecord(writer, *constructions[i], static_cast<int>(i));
    EXPECT_TRUE(writer.commit());
    return FileBytes(path);
}

// The lines of a file's bytes, without their line ends.
inline QList<QByteArray> LinesOf(const QByteArray& bytes) {
    QList<QByteArray> lines = bytes.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QByteArray& line : lines)
        if (line.endsWith('\r'))
            line.chop(1);
    return lines;
}
