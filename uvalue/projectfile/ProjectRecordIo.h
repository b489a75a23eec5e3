#pragma once

#include "uvalue/projectfile/ProjectFileReader.h"
#include "uvalue/projectfile/ProjectFileWriter.h"

#include <QString>
#include <QStringList>
#include <utility>

// The two directions of a project-file record's field description. A record
// describes its fields once, as a template over the I/O object
// (template <class Io> void Transfer(Io& io, Record& r)), calling the same
// operations in file order; ProjectRecordReader fills the fields from the
// file's lines, ProjectRecordWriter writes the fields as lines. Version
// gates are io.from(V): the writer writes the current version, so every
// gate is open for it. Io::Reading tells the two apart where a value is
// stored in another form than the field's (if constexpr).

// Reads the fields from a project file, of the file's version. After a
// failure every read gives 0, an empty text or false (ProjectFileReader).
class ProjectRecordReader {
public:
    static constexpr bool Reading = true;

    explicit ProjectRecordReader(ProjectFileReader& File) : m_file(File) {}
    ProjectFileReader& file() const { return m_file; }
    bool from(int Version) const { return m_file.from(Version); }

    void text(QString& Value) { Value = m_file.readString(); }
    void integer(int& Value) { Value = m_file.readInteger(); }
    void real(double& Value) { Value = m_file.readReal(); }
    void boolean(bool& Value) { Value = m_file.readBoolean(); }
    void textBlock(QString& Value, TextBlockLines Lines = TextBlockLines::AsWritten) {
        Value = m_file.readTextBlock(Lines);
    }
    template <class Enum> void enumeration(Enum& Value) { Value = m_file.readEnum<Enum>(); }
    // A number of entries that follow: an integer of at least 0.
    void count(int& Value) { Value = m_file.readCount(); }
    template <class... T> void texts(T&... Values) { (text(Values), ...); }
    template <class... T> void integers(T&... Values) { (integer(Values), ...); }
    template <class... T> void reals(T&... Values) { (real(Values), ...); }
    template <class... T> void booleans(T&... Values) { (boolean(Values), ...); }
    // A count, then that many text lines.
    void textList(QStringList& List) {
        const int count = m_file.readCount();
        List.clear();
        for (int i = 0; i < count && !m_file.failed(); ++i)
            List.append(m_file.readString());
    }
    // Reserved lines: skipped.
    void reserved(int Count, const QString&) { m_file.skipLines(Count); }
    // A line written for other readers of the file: skipped.
    template <class MakeText> void writtenOnly(MakeText&&) { m_file.skipLines(1); }
    // A field that the file's version does not hold takes this value.
    template <class T, class U> void absent(T& Value, U&& Default) {
        Value = std::forward<U>(Default);
    }

private:
    ProjectFileReader& m_file;
};

// Writes the fields to a project file, in the current version.
class ProjectRecordWriter {
public:
    static constexpr bool Reading = false;

    explicit ProjectRecordWriter(ProjectFileWriter& File) : m_file(File) {}
    ProjectFileWriter& file() const { return m_file; }
    bool from(int Version) const { return Version <= CurrentProjectFileVersion; }

    void text(const QString& Value) { m_file.writeString(Value); }
    void integer(int Value) { m_file.writeInteger(Value); }
    void real(double Value) { m_file.writeReal(Value); }
    void boolean(bool Value) { m_file.writeBoolean(Value); }
    void textBlock(const QString& Value, TextBlockLines = TextBlockLines::AsWritten) {
        m_file.writeTextBlock(Value);
    }
    template <class Enum> void enumeration(Enum Value) { m_file.writeEnum(Value); }
    void count(int Value) { m_file.writeInteger(Value); }
    template <class... T> void texts(const T&... Values) { (text(Values), ...); }
    template <class... T> void integers(const T&... Values) { (integer(Values), ...); }
    template <class... T> void reals(const T&... Values) { (real(Values), ...); }
    template <class... T> void booleans(const T&... Values) { (boolean(Values), ...); }
    void textList(const QStringList& List) {
        m_file.writeInteger(static_cast<int>(List.size()));
        for (const QString& line : List)
            m_file.writeString(line);
    }
    void reserved(int Count, const QString& Filler) { m_file.writeReserved(Count, Filler); }
    template <class MakeText> void writtenOnly(MakeText&& Make) { m_file.writeString(Make()); }
    template <class T, class U> void absent(const T&, U&&) {}

private:
    ProjectFileWriter& m_file;
};
