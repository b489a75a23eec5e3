#pragma once

#include "core/files/TextFileReader.h"
#include "uvalue/FreeNameSearch.h"
#include "uvalue/projectfile/ProjectFileLines.h"

#include <QString>
#include <QStringView>
#include <limits>
#include <type_traits>

// Reads a project file line by line as its line kinds (ProjectFileLines.h),
// for the file's format version.
//
// The first failure is kept: the file could not be read (its file system
// code), it ends inside a record (ProjectFileErrors::UnexpectedEnd), a
// number line does not hold a number (ProjectFileErrors::InvalidNumber), or
// a Boolean line is neither "TRUE" nor "FALSE" (InvalidBoolean).
// After a failure nothing more is read: every read gives 0, an empty text or
// false, so a record reader can stop at its next check and the caller report
// error() with errorString(), which names the file and the line.
//
// Lines are looked at in place; only a string line becomes a string of its own.
class ProjectFileReader {
public:
    // Reads the whole file; the version is that of the file, which the caller
    // takes from its first line.
    explicit ProjectFileReader(const QString& FileName, int Version = CurrentProjectFileVersion);

    QString fileName() const { return m_file.fileName(); }
    int version() const { return m_version; }
    void setVersion(int Version) { m_version = Version; }
    // True when the file's version holds the lines that came with version V.
    bool from(int V) const { return m_version >= V; }

    // Number of lines read so far (the line last read, counted from 1).
    int lineNumber() const { return m_lineNumber; }
    bool atEnd() const { return m_file.atEnd(); }

    bool failed() const { return m_error != 0; }
    // 0, the file system's code or a ProjectFileErrors code.
    int error() const { return m_error; }
    // The line of the failure (the line after the last one when the file
    // ended early); 0 when the file could not be read at all.
    int errorLine() const { return m_errorLine; }
    // What failed, with the file's name and the line number.
    QString errorString() const { return m_errorString; }

    // A string line as it stands (an empty line is the empty string).
    QString readString();
    // A decimal integer (blanks around it allowed, nothing else).
    int readInteger();
    // A number of entries that follow: an integer of at least 0.
    int readCount();
    // A real in any decimal or scientific form.
    double readReal();
    // True when the line is "TRUE", false when it is "FALSE"; any other line
    // (a corrupted one, or one cut short) is ProjectFileErrors::InvalidBoolean.
    bool readBoolean();
    // The rest of the file holds nothing but empty lines; anything else is
    // ProjectFileErrors::ContentAfterEnd at its line.
    void expectEnd();
    // An enumeration stored by its ordinal; an ordinal outside the
    // enumeration's underlying type is an invalid number.
    template <class Enum> Enum readEnum() {
        using Ordinal = std::underlying_type_t<Enum>;
        return static_cast<Enum>(readIntegerInRange(std::numeric_limits<Ordinal>::min(),
                                                    std::numeric_limits<Ordinal>::max()));
    }
    // Skips reserved or unused lines; each must be there.
    void skipLines(int Count);
    // A text block: the lines up to the end line "{End of description}",
    // joined with CR LF (the end line alone gives the empty text), compared
    // with the end line and joined as Lines says; a file that ends before it
    // fails.
    QString readTextBlock(TextBlockLines Lines = TextBlockLines::AsWritten);
    // Fails at the line last read with the code (ProjectFileErrors) and the
    // reason, as a failed line read does; nothing when failed already.
    void failAtLine(int Code, const QString& What) { fail(Code, m_lineNumber, What); }

    // Bridged layers whose fixed bridge thickness of 0 was repaired while
    // reading, as " construction - layer" each; the reader of the whole file
    // shows it once the file has been read.
    QString BridgedLayerNote;

    // The free names of the constructions read from this file, "Merged in -
    // 1 Wall" and so on (ReadConstructionRecord). One search serves the whole
    // read, so many constructions of one name take linear time.
    FreeNameSearch ConstructionNames = FreeNameSearch::MergedIn();

private:
    // The next line; at the end of the file, a failure and an empty view.
    bool nextLine(QStringView& Line);
    int readIntegerInRange(int Minimum, int Maximum);
    void fail(int Code, int Line, const QString& What);

    TextFileReader m_file;
    int m_version;
    int m_lineNumber = 0;
    int m_error = 0;
    int m_errorLine = 0;
    QString m_errorString;
};
