/*
 * Keeps an INI file in memory as a list of lines, each with its original text and, for section and
 * key lines, the parsed name and value. Reads find a line through an index that is built on first
 * use and maps case-folded names to line positions. Writes change single lines and leave the
 * others as they were, so comments, blank lines and order survive a save. Whatever moves lines
 * must keep the index in step or drop it. Changes reach the disk only through save.
 */
#include "core/IniFile.h"

#include "core/Common.h"
#include "core/NumberFormat.h"
#include "core/TextFileReader.h"
#include "core/TextFileWriter.h"

#include <QFileInfo>
#include <algorithm>

namespace {

// Control characters such as the tab count as blank along with the space; a no-break space does
// not.
bool isBlank(QChar c) {
    return c.unicode() <= u' ';
}

QStringView trimmed(QStringView text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && isBlank(text[first]))
        ++first;
    while (last > first && isBlank(text[last - 1]))
        --last;
    return text.sliced(first, last - first);
}

bool isQuote(QChar c) {
    return c == u'"' || c == u'\'';
}

bool isQuoted(QStringView value) {
    return value.size() >= 2 && isQuote(value.front()) && value.back() == value.front();
}

// Takes off one pair of quotes only, so a value that has quotes of its own survives inside an
// added pair.
QStringView unquoted(QStringView value) {
    return isQuoted(value) ? value.sliced(1, value.size() - 2) : value;
}

bool sameName(const QString& a, const QString& b) {
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

bool hasLineBreak(const QString& text) {
    return text.contains(u'\n') || text.contains(u'\r');
}

// A ] inside the name is allowed, because parseLine ends the name at the last ] of the line.
bool isWritableSection(const QString& section) {
    return !section.isEmpty() && trimmed(section) == section && !hasLineBreak(section);
}

// Refuses names that would not read back as the same key: parseLine splits at the first =, takes a
// leading ; as a comment, and may take a leading [ as a section.
bool isWritableKey(const QString& key) {
    return !key.isEmpty() && trimmed(key) == key && !hasLineBreak(key) && !key.contains(u'=') &&
           !key.startsWith(u'[') && !key.startsWith(u';');
}

// The text of a value in its line, such that reading the line gives value
// back.
QString encodedValue(const QString& value) {
    QString text = value;
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    // Reading trims blanks and strips one pair of quotes, so a value with blanks at its ends or
    // quotes around it gets an extra pair: 'x' is stored as "'x'" and reads back as 'x'. Line
    // breaks have become spaces by now and are not restored.
    if (trimmed(text).size() != text.size() || isQuoted(text))
        return u'"' + text + u'"';
    return text;
}

// The integer at the start of text as the profile functions read it; false
// when text does not start with a number.
bool readLeadingInteger(QStringView text, int& value) {
    qsizetype i = 0;
    const qsizetype n = text.size();
    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    unsigned base = 10;
    if (i + 1 < n && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
        base = 16;
        i += 2;
    }
    std::uint32_t magnitude = 0; // wraps round past 32 bits, as the profile reader does
    qsizetype digits = 0;
    // Stops at the first character that is no digit of the base, so "12 mm" gives 12 and "-0x1F"
    // gives -31.
    for (; i < n; ++i, ++digits) {
        const char16_t c = text[i].unicode();
        unsigned digit = 0;
        if (c >= u'0' && c <= u'9')
            digit = c - u'0';
        else if (base == 16 && c >= u'a' && c <= u'f')
            digit = c - u'a' + 10;
        else if (base == 16 && c >= u'A' && c <= u'F')
            digit = c - u'A' + 10;
        else
            break;
        magnitude = magnitude * base + digit;
    }
    // "0x" without hexadecimal digits still starts with the digit 0.
    if (digits == 0 && base == 10)
        return false;
    // Negating while unsigned avoids signed overflow: "-2147483648" has the magnitude 2147483648
    // and still gives the lowest int.
    if (negative)
        magnitude = 0u - magnitude;
    value = static_cast<int>(magnitude);
    return true;
}

} // namespace

// A file that does not exist is an empty one without an error, but a file that exists and cannot
// be read sets m_loadFailed, which makes save refuse to overwrite it.
IniFile::IniFile(const QString& fileName) : m_fileName(fileName) {
    if (!QFileInfo::exists(fileName))
        return;
    TextFileReader reader(fileName);
    if (reader.error() != 0) {
        m_error = reader.error();
        m_errorString = reader.errorString();
        m_loadFailed = true;
        return;
    }
    bool inSection = false;
    while (!reader.atEnd()) {
        m_lines.push_back(parseLine(reader.readLine(), inSection));
        inSection = inSection || m_lines.back().kind == LineKind::Section;
    }
}

// Sorts one line into section, key or other, always keeping its full text for save. Key lines
// count only once a section has begun; comments, lines without = and lines with an empty name stay
// other. A line that opens with [ but has no ] can still be a key.
IniFile::Line IniFile::parseLine(const QString& text, bool inSection) {
    Line line;
    line.text = text;
    const QStringView content = trimmed(text);
    if (content.startsWith(u'[')) {
        const qsizetype close = content.lastIndexOf(u']');
        if (close > 0) {
            line.kind = LineKind::Section;
            line.name = trimmed(content.sliced(1, close - 1)).toString();
            return line;
        }
    }
    if (!inSection || content.startsWith(u';'))
        return line;
    const qsizetype equals = content.indexOf(u'=');
    if (equals < 0)
        return line;
    const QStringView name = trimmed(content.first(equals));
    if (name.isEmpty())
        return line;
    line.kind = LineKind::Key;
    line.name = name.toString();
    line.value = unquoted(trimmed(content.sliced(equals + 1))).toString();
    return line;
}

// Folds case by whole code points, joining surrogate pairs first, so that names differing only in
// case share one index entry.
QString IniFile::folded(const QString& name) {
    QString result;
    result.reserve(name.size());
    const qsizetype n = name.size();
    for (qsizetype i = 0; i < n; ++i) {
        char32_t c = name[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < n && name[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(name[i], name[i + 1]);
            ++i;
        }
        c = QChar::toCaseFolded(c);
        if (QChar::requiresSurrogates(c)) {
            result += QChar(QChar::highSurrogate(c));
            result += QChar(QChar::lowSurrogate(c));
        } else {
            result += QChar(c);
        }
    }
    return result;
}

// Builds the index once and then reuses it. The first occurrence wins for sections and for keys:
// with [A], x=1, [B], [a], x=2 the key x of A reads 1, and the second A is passed over.
const IniFile::Index& IniFile::index() const {
    if (m_index)
        return *m_index;
    auto built = std::make_unique<Index>();
    int section = -1; // the section line of the first occurrence being read, or -1
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        const Line& line = m_lines[i];
        const int at = static_cast<int>(i);
        if (line.kind == LineKind::Section) {
            built->lastSectionLine = at;
            const QString name = folded(line.name);
            if (built->sections.contains(name)) {
                section = -1; // a repeated section is never read
                continue;
            }
            built->sections.insert(name, at);
            built->sectionNames << line.name;
            section = at;
        } else if (line.kind == LineKind::Key && section >= 0) {
            const auto key = qMakePair(section, folded(line.name));
            if (!built->keys.contains(key))
                built->keys.insert(key, at);
        }
    }
    m_index = std::move(built);
    return *m_index;
}

void IniFile::insertLine(int at, Line line) {
    // The index can stay only if no position it holds moves. Behind the last section line that is
    // true of the sections, but keys are not checked, so a caller must not insert in front of an
    // indexed key there; writeString inserts behind the section's last key or at the end of the
    // list.
    const bool indexKept = m_index && at > m_index->lastSectionLine;
    if (indexKept && line.kind == LineKind::Key && m_index->lastSectionLine >= 0) {
        // A line after the last section line belongs to the last section.
        const int section = m_index->sections.value(
            folded(m_lines[static_cast<std::size_t>(m_index->lastSectionLine)].name), -1);
        // Unequal when the last section line repeats an earlier name; its keys are not indexed,
        // here as in index().
        if (section == m_index->lastSectionLine) {
            const auto key = qMakePair(section, folded(line.name));
            if (!m_index->keys.contains(key))
                m_index->keys.insert(key, at);
        }
    } else if (indexKept && line.kind == LineKind::Section) {
        m_index->lastSectionLine = at;
        const QString name = folded(line.name);
        if (!m_index->sections.contains(name)) {
            m_index->sections.insert(name, at);
            m_index->sectionNames << line.name;
        }
    }
    m_lines.insert(m_lines.begin() + at, std::move(line));
    if (!indexKept)
        m_index.reset();
}

int IniFile::findSection(const QString& section) const {
    return index().sections.value(folded(section), -1);
}

// Gives the position just past the section: the next section line, or the number of lines for the
// last section.
int IniFile::sectionEnd(int sectionLine) const {
    auto i = static_cast<std::size_t>(sectionLine) + 1;
    while (i < m_lines.size() && m_lines[i].kind != LineKind::Section)
        ++i;
    return static_cast<int>(i);
}

int IniFile::findKey(const QString& section, const QString& key) const {
    const int start = findSection(section);
    if (start < 0)
        return -1;
    return index().keys.value(qMakePair(start, folded(key)), -1);
}

// The pointer goes into m_lines, so it must not be kept across an insertion or a deletion.
const IniFile::Line* IniFile::findKeyLine(const QString& section, const QString& key) const {
    const int index = findKey(section, key);
    return index < 0 ? nullptr : &m_lines[static_cast<std::size_t>(index)];
}

QStringList IniFile::sectionNames() const {
    return index().sectionNames;
}

QStringList IniFile::keys(const QString& section) const {
    QStringList names;
    const int start = findSection(section);
    if (start < 0)
        return names;
    const int end = sectionEnd(start);
    for (int i = start + 1; i < end; ++i) {
        const Line& line = m_lines[static_cast<std::size_t>(i)];
        // Each name once: its first line is the one the index holds.
        if (line.kind == LineKind::Key && findKey(section, line.name) == i)
            names << line.name;
    }
    return names;
}

bool IniFile::sectionExists(const QString& section) const {
    return findSection(section) >= 0;
}

bool IniFile::keyExists(const QString& section, const QString& key) const {
    return findKey(section, key) >= 0;
}

// A key that is present but empty gives the empty text, not the default. The length limit cuts the
// default too, and a negative maxLength means no limit.
QString IniFile::readString(const QString& section, const QString& key, const QString& defaultValue,
                            int maxLength) const {
    const Line* line = findKeyLine(section, key);
    const QString& value = line != nullptr ? line->value : defaultValue;
    if (maxLength >= 0 && value.size() > maxLength)
        return value.left(maxLength);
    return value;
}

// The default stands in for a missing or empty value only; text that does not start with a number,
// such as "abc", gives 0.
int IniFile::readInteger(const QString& section, const QString& key, int defaultValue) const {
    const Line* line = findKeyLine(section, key);
    if (line == nullptr || line->value.isEmpty())
        return defaultValue;
    int value = 0;
    return readLeadingInteger(line->value, value) ? value : 0;
}

// Unlike readInteger, text without a leading number gives the default, so "true" and "yes" are not
// read as true.
bool IniFile::readBool(const QString& section, const QString& key, bool defaultValue) const {
    const Line* line = findKeyLine(section, key);
    int value = 0;
    if (line == nullptr || !readLeadingInteger(line->value, value))
        return defaultValue;
    return value != 0;
}

double IniFile::readReal(const QString& section, const QString& key, double defaultValue) const {
    const Line* line = findKeyLine(section, key);
    if (line == nullptr || !IsNumeric(line->value))
        return defaultValue;
    return StrToReal(line->value);
}

// Returns false and changes nothing if the section or key name could not be read back; true means
// the value is in memory, not yet on disk.
bool IniFile::writeString(const QString& section, const QString& key, const QString& value) {
    if (!isWritableSection(section) || !isWritableKey(key))
        return false;
    const QString text = encodedValue(value);
    const int start = findSection(section);
    if (start < 0) {
        // The section line must go in before the key line, because insertLine files a new key
        // under the last section line.
        insertLine(static_cast<int>(m_lines.size()), parseLine(u'[' + section + u']', false));
        insertLine(static_cast<int>(m_lines.size()), parseLine(key + u'=' + text, true));
        m_modified = true;
        return true;
    }
    const int existing = findKey(section, key);
    if (existing >= 0) {
        Line& line = m_lines[static_cast<std::size_t>(existing)];
        if (line.value == value)
            return true; // the line already says so: keep it byte for byte
        // Keeps the key's spelling and the blanks around =, so writing new over "Name =  old"
        // gives "Name =  new". Name and position stay the same, so the index remains valid.
        qsizetype valueStart = line.text.indexOf(u'=') + 1;
        while (valueStart < line.text.size() && isBlank(line.text[valueStart]))
            ++valueStart;
        line = parseLine(line.text.first(valueStart) + text, true);
        m_modified = true;
        return true;
    }
    // Inserts behind the section's last key, or right below its header when it has none, so blank
    // lines and comments that trail the section stay in front of the next one.
    const int end = sectionEnd(start);
    int insertAt = start + 1;
    for (int i = start + 1; i < end; ++i) {
        if (m_lines[static_cast<std::size_t>(i)].kind == LineKind::Key)
            insertAt = i + 1;
    }
    insertLine(insertAt, parseLine(key + u'=' + text, true));
    m_modified = true;
    return true;
}

bool IniFile::writeInteger(const QString& section, const QString& key, int value) {
    return writeString(section, key, QString::number(value));
}

bool IniFile::writeBool(const QString& section, const QString& key, bool value) {
    return writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool IniFile::writeReal(const QString& section, const QString& key, double value, int decimals) {
    return writeString(section, key, FormatFixed(value, decimals));
}

bool IniFile::deleteKey(const QString& section, const QString& key) {
    const int start = findSection(section);
    if (start < 0)
        return false;
    const auto first = m_lines.begin() + start + 1;
    const auto last = m_lines.begin() + sectionEnd(start);
    // Removes all lines of that name in the section's first occurrence; if only the first went, a
    // duplicate below it would become the value that is read.
    const auto kept = std::remove_if(first, last, [&key](const Line& line) {
        return line.kind == LineKind::Key && sameName(line.name, key);
    });
    if (kept == last)
        return false;
    m_lines.erase(kept, last);
    m_index.reset();
    m_modified = true;
    return true;
}

// Removes every occurrence of the section, since a later one would otherwise come into view. Its
// comments and blank lines are kept and so end up under whatever precedes them.
bool IniFile::deleteSection(const QString& section) {
    bool removed = false;
    bool inDeleted = false;
    std::vector<Line> kept;
    kept.reserve(m_lines.size());
    for (Line& line : m_lines) {
        if (line.kind == LineKind::Section)
            inDeleted = sameName(line.name, section);
        if (inDeleted && line.kind != LineKind::Other) {
            removed = true;
            continue;
        }
        kept.push_back(std::move(line));
    }
    m_lines = std::move(kept);
    if (removed) {
        m_index.reset();
        m_modified = true;
    }
    return removed;
}

bool IniFile::save() {
    if (m_loadFailed)
        return false; // an unread file is never replaced by what little we know of it
    TextFileWriter writer(m_fileName);
    for (const Line& line : m_lines)
        writer.writeLine(line.text);
    // The modified flag is cleared only after a successful commit, so after a failure the changes
    // still count as unsaved.
    if (!writer.commit()) {
        m_error = writer.error();
        m_errorString = writer.errorString();
        return false;
    }
    m_error = 0;
    m_errorString.clear();
    m_modified = false;
    return true;
}
