#pragma once

#include "core/files/TextFileWriter.h"
#include "uvalue/projectfile/ProjectFileLines.h"

#include <QString>
#include <type_traits>

// Writes a project file line by line as its line kinds (ProjectFileLines.h),
// in the current format version. Nothing reaches the disk before commit(),
// which saves atomically (TextFileWriter): a failed save leaves the old file
// whole and sets error().
class ProjectFileWriter {
public:
    explicit ProjectFileWriter(const QString& FileName) : m_file(FileName) {}

    QString fileName() const { return m_file.fileName(); }
    int error() const { return m_file.error(); }
    QString errorString() const { return m_file.errorString(); }

    // The text, with each line break written as a blank (ProjectStringLine).
    void writeString(const QString& Text) { m_file.writeLine(ProjectStringLine(Text)); }
    void writeInteger(int Value) { m_file.writeLine(QString::number(Value)); }
    // An enumeration by its ordinal.
    template <class Enum> void writeEnum(Enum Value) {
        writeInteger(static_cast<int>(static_cast<std::underlying_type_t<Enum>>(Value)));
    }
    void writeReal(double Value) { m_file.writeLine(FormatProjectReal(Value)); }
    void writeBoolean(bool Value) {
        m_file.writeLine(Value ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));
    }
    // A text block: its lines, then the end line.
    void writeTextBlock(const QString& Text) {
        for (const QString& line : ProjectTextBlockLines(Text))
            m_file.writeLine(line);
        m_file.writeLine(QStringView(TextBlockEndLine));
    }
    // Count reserved lines, each holding Filler.
    void writeReserved(int Count, const QString& Filler) {
        for (int i = 0; i < Count; ++i)
            m_file.writeLine(Filler);
    }

    // Writes the lines to the temporary file beside the target, leaving only
    // the rename for commit(); false (and error() set) when that failed.
    bool stage() { return m_file.stage(); }
    // Writes the file; false (and error() set) when it could not be saved.
    bool commit() { return m_file.commit(); }

private:
    TextFileWriter m_file;
};
