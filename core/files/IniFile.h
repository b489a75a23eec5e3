#pragma once

#include <QMultiHash>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstdint>
#include <memory>
#include <vector>

// An INI file (the settings file, or any line-oriented file read as one, such
// as a project file with its "[Exports0]", "[Exports1]" ... sections), read
// and written with the rules of the Windows profile functions:
//
// Reading
// - A section starts at a line whose first non-blank character is "[" and
//   that holds a "]"; its name is the text between the "[" and the last "]",
//   trimmed. It runs to the next section line.
// - Inside a section a line holding "=" is a key: the name is the text before
//   the first "=", the value the text after it, both trimmed of blanks (any
//   character up to " "). One pair of surrounding double or single quotes is
//   then removed from the value.
// - Everything else is kept as it is and otherwise ignored: lines before the
//   first section, lines without "=", lines starting with ";" (comments),
//   lines with an empty key name. A file that is not an INI file at all thus
//   reads as one, with whatever sections it holds.
// - Section and key names compare without regard to letter case. The first
//   occurrence wins: a key repeated in a section reads as its first line, and a
//   section repeated in the file reads as its first occurrence only.
// - A missing file reads as empty, and every read gives its default.
//
// Writing
// - Changes only the lines of the keys written: a key present gets its new
//   value in the line of its first occurrence (the line's text up to the "="
//   and the blanks after it is kept); a missing key is added after the last
//   key line of its section (after the section line when the section has no
//   keys); a missing section is added at the end of the file. Every other line
//   stays as it was, until save() writes the file.
// - A written value reads back as written: line breaks in it become blanks
//   (an INI value is one line), and a value with leading or trailing blanks,
//   or one that is itself enclosed in a pair of quotes, is written enclosed in
//   double quotes.
// - Finding a section or a key takes the same time however many sections
//   the file holds: an index of the first occurrences is kept, built at the
//   first look-up after loading or after a change that moved lines.
// - save() writes atomically (TextFileWriter): Windows-1252, or UTF-8 with the
//   byte-order mark when a line needs it, CRLF line ends. A failed save leaves
//   the old file whole and sets error(). A file that exists but could not be
//   read is never overwritten: save() then fails with the load's error.
class IniFile {
public:
    // Reads the whole file. A missing file gives an empty INI file (error() 0);
    // a file that exists but cannot be read gives an empty one with error() set.
    explicit IniFile(const QString& fileName);

    QString fileName() const { return m_fileName; }
    // 0, or the QFileDevice::FileError number of the failed load or of the last
    // failed save.
    int error() const { return m_error; }
    QString errorString() const { return m_errorString; }
    // True when a write or delete changed the text since loading or saving.
    bool isModified() const { return m_modified; }

    // Names of the sections in the order of their first occurrence, each
    // once, spelt as there.
    QStringList sectionNames() const;
    // Names of the keys of the section's first occurrence, each once, in file
    // order and spelt as at their first occurrence; empty for a missing section.
    QStringList keys(const QString& section) const;
    bool sectionExists(const QString& section) const;
    bool keyExists(const QString& section, const QString& key) const;

    // The key's value, or defaultValue when the key is absent (a key present
    // with an empty value gives the empty text). With maxLength >= 0 the
    // result, the default included, is cut to at most maxLength characters.
    QString readString(const QString& section, const QString& key,
                       const QString& defaultValue = QString(), int maxLength = -1) const;
    // The integer at the start of the value, as the profile functions read it:
    // an optional sign, then decimal digits, or hexadecimal digits after "0x";
    // reading stops at the first other character, so "12 mm" gives 12 and a
    // value without digits gives 0. Digits beyond the 32-bit range wrap round
    // (so "0xFFFFFFFF" gives -1). An absent or empty value gives defaultValue.
    int readInteger(const QString& section, const QString& key, int defaultValue) const;
    // A value read as an integer (readInteger's rules): 0 is false, any other
    // number true. An absent or empty value, or one that does not start with a
    // number, gives defaultValue.
    bool readBool(const QString& section, const QString& key, bool defaultValue) const;
    // The value read as a real with "." as the decimal point (StrToReal's
    // reading); an absent value, or one that is not a number, gives
    // defaultValue.
    double readReal(const QString& section, const QString& key, double defaultValue) const;

    // Sets the key's value (see Writing above). False, and nothing changed,
    // when the section or key name cannot be written: an empty name, a name
    // with leading or trailing blanks or a line break, a key name holding "="
    // or starting with "[" or ";".
    bool writeString(const QString& section, const QString& key, const QString& value);
    // Decimal text.
    bool writeInteger(const QString& section, const QString& key, int value);
    // "1" or "0".
    bool writeBool(const QString& section, const QString& key, bool value);
    // The value with the given number of decimals (FormatFixed).
    bool writeReal(const QString& section, const QString& key, double value, int decimals);

    // Removes every line of the key in the section's first occurrence; false
    // when there was none.
    bool deleteKey(const QString& section, const QString& key);
    // Removes every occurrence of the section: its section lines and key
    // lines. Comments and other lines inside it stay. False when it was absent.
    bool deleteSection(const QString& section);

    // Writes the file (see Writing above); false and error() set on failure.
    bool save();

private:
    enum class LineKind : std::uint8_t { Other = 0, Section = 1, Key = 2 };
    // A line, without its line end. Its text is a view into the file's text
    // as loaded, or into the line's own text once written; a line is moved,
    // never copied, so that the view stays valid.
    struct Line {
        Line() = default;
        Line(Line&&) noexcept = default;
        Line& operator=(Line&&) noexcept = default;
        Line(const Line&) = delete;
        Line& operator=(const Line&) = delete;

        QStringView text;
        QString own; // the text of a line written since loading
        LineKind kind = LineKind::Other;
        // The section or key name and the key value (trimmed and unquoted) as
        // spans of text.
        qsizetype nameStart = 0;
        qsizetype nameLength = 0;
        qsizetype valueStart = 0;
        qsizetype valueLength = 0;
        QStringView name() const { return QStringView(text).sliced(nameStart, nameLength); }
        QStringView value() const { return QStringView(text).sliced(valueStart, valueLength); }
    };
    // Where the first occurrences are: sections by the hash of their folded
    // name (to their place in sectionOrder), key lines by the hash of their
    // section line and folded name (a hash found is checked against the
    // names), and the section lines in file order.
    struct Index {
        QMultiHash<std::size_t, int> sections;
        QMultiHash<std::size_t, int> keys;
        std::vector<int> sectionOrder;
        int lastSectionLine = -1; // of any occurrence
        // The place in sectionOrder after the section found last: the one
        // looked for next when the sections are read in file order, tried
        // before the hash.
        mutable std::size_t nextSection = 0;
    };

    // The line of the given text: a view into text, which must outlive it,
    // or holding its own copy.
    static Line parseLine(QStringView text, bool inSection);
    static Line parseOwnLine(QString text, bool inSection);
    // Fills the kind and the spans of a line whose text is set.
    static void parseInto(Line& line, bool inSection);
    const Index& index() const;
    // The first-occurrence line of the section or of the key in the section
    // that starts at sectionLine, as the index holds it; -1 when absent.
    int indexedSection(const Index& index, QStringView name) const;
    int indexedKey(const Index& index, int sectionLine, QStringView name) const;
    // Enters a section or key line as a first occurrence unless its name is
    // indexed already; false when it was.
    bool indexSection(Index& index, int line) const;
    void indexKey(Index& index, int sectionLine, int line) const;
    // Inserts a line; the index is kept when no indexed line moves.
    void insertLine(int at, Line line);
    // Index of the section line of the first occurrence, or -1.
    int findSection(const QString& section) const;
    // One past the last line of the section that starts at sectionLine.
    int sectionEnd(int sectionLine) const;
    // Index of the first line of the key in the first occurrence of the
    // section, or -1.
    int findKey(const QString& section, const QString& key) const;
    const Line* findKeyLine(const QString& section, const QString& key) const;

    QString m_fileName;
    QString m_text; // the file's text as loaded, which the lines view
    std::vector<Line> m_lines;
    int m_error = 0;
    QString m_errorString;
    bool m_loadFailed = false;
    bool m_modified = false;
    mutable std::unique_ptr<Index> m_index; // null until needed, and after lines moved
};
