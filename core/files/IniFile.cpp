/*
 * Parses an INI file once into a vector of lines, then answers reads and writes by finding a line
 * number and working on that line. Look-ups go through an index from folded names to line numbers,
 * built on first use, so a change that shifts indexed lines has to drop it. Line texts, with their
 * name and value spans, point into the loaded text or into a line's own string, and neither may be
 * altered in place. Writes and deletes change lines in memory; the file itself changes only when
 * save() writes the lines out in order.
 */
#include "core/files/IniFile.h"

#include "core/Common.h"
#include "core/files/TextFileReader.h"
#include "core/files/TextFileWriter.h"
#include "core/text/NumberFormat.h"

#include <QFileInfo>
#include <algorithm>

namespace {

// Tabs and control characters count as blanks too, but the no-break space (U+00A0) does not and
// stays part of a name or value.
bool isBlank(QChar c) {
    return c.unicode() <= u' ';
}

// The result is a view into the same characters, which parseInto relies on to turn it into
// offsets. An all-blank text gives an empty view that still points at the end of the text.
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

// The size check keeps a lone quote character, which is both front and back, from counting as a
// pair.
bool isQuoted(QStringView value) {
    return value.size() >= 2 && isQuote(value.front()) && value.back() == value.front();
}

QStringView unquoted(QStringView value) {
    return isQuoted(value) ? value.sliced(1, value.size() - 2) : value;
}

bool sameName(QStringView a, QStringView b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// A hash of the name folded character by character, as the case-insensitive
// comparison of names folds it, so that names the comparison holds equal hash
// alike. No text is made.
std::size_t foldedHash(QStringView name, std::size_t seed) {
    std::uint64_t hash = 14695981039346656037ull ^ seed;
    const qsizetype n = name.size();
    for (qsizetype i = 0; i < n; ++i) {
        char32_t c = name[i].unicode();
        // A surrogate pair is folded as one code point. Its halves have no case folding of their
        // own, so two spellings of such a letter would otherwise hash apart.
        if (QChar::isHighSurrogate(c) && i + 1 < n && name[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(name[i], name[i + 1]);
            ++i;
        }
        hash = (hash ^ QChar::toCaseFolded(c)) * 1099511628211ull;
    }
    return static_cast<std::size_t>(hash);
}

// The seed of the key names of the section that starts at sectionLine.
std::size_t sectionSeed(int sectionLine) {
    // The same key name in two sections gets two seeds, so a name repeated in hundreds of sections
    // does not gather under one hash. As the seed comes from the line number, keys must be indexed
    // anew once their section line moves.
    return static_cast<std::size_t>(sectionLine + 1) * 0x9E3779B97F4A7C15ull;
}

bool hasLineBreak(const QString& text) {
    return text.contains(u'\n') || text.contains(u'\r');
}

// A "]" is allowed in the name because parseInto looks for the last one: "a]b" is written as
// "[a]b]" and reads back whole.
bool isWritableSection(const QString& section) {
    return !section.isEmpty() && trimmed(section) == section && !hasLineBreak(section);
}

// The refused forms would read back as something else: "a=b" would split at its own "=", ";a"
// would be a comment, and "[a" with the value "b]" would give the line "[a=b]", which is a
// section.
bool isWritableKey(const QString& key) {
    return !key.isEmpty() && trimmed(key) == key && !hasLineBreak(key) && !key.contains(u'=') &&
           !key.startsWith(u'[') && !key.startsWith(u';');
}

// The text of a value in its line, such that reading the line gives value
// back.
QString encodedValue(const QString& value) {
    QString text = value;
    // Line breaks are replaced before the quoting test because they can leave blanks at the ends:
    // "a" followed by LF becomes "a " and is then quoted. CR LF gives two blanks.
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    // Reading trims the value and strips one pair of quotes, so the pair added here is the one
    // that gets lost and the inner blanks or quotes survive.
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
    // The prefix is looked for after the sign, so "-0x10" gives -16.
    if (i + 1 < n && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
        base = 16;
        i += 2;
    }
    std::uint32_t magnitude = 0; // wraps round past 32 bits, as the profile reader does
    qsizetype digits = 0;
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
        // Unsigned arithmetic keeps the overflow defined: "4294967297" ends as 1.
        magnitude = magnitude * base + digit;
    }
    // "0x" without hexadecimal digits still starts with the digit 0.
    if (digits == 0 && base == 10)
        return false;
    // Negating while still unsigned lets "-2147483648" through without a signed overflow.
    if (negative)
        magnitude = 0u - magnitude;
    value = static_cast<int>(magnitude);
    return true;
}

} // namespace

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
    // Sharing the string keeps its characters alive after the reader is gone. Changing m_text
    // later could move or free them and break the loaded lines.
    m_text = reader.text(); // shared: the views of its lines point into it
    m_lines.reserve(static_cast<std::size_t>(m_text.count(u'\n')) + 1);
    bool inSection = false;
    while (!reader.atEnd()) {
        m_lines.push_back(parseLine(reader.readLineView(), inSection));
        // Once true it stays true, so only lines before the first section are parsed with keys
        // ruled out.
        inSection = inSection || m_lines.back().kind == LineKind::Section;
    }
}

IniFile::Line IniFile::parseLine(QStringView text, bool inSection) {
    Line line;
    line.text = text;
    parseInto(line, inSection);
    return line;
}

// The view is taken after the string has reached own. Moving the line later hands over the
// string's buffer, so text keeps pointing at the right characters.
IniFile::Line IniFile::parseOwnLine(QString text, bool inSection) {
    Line line;
    line.own = std::move(text);
    line.text = line.own;
    parseInto(line, inSection);
    return line;
}

// Spans are positions in the untrimmed line, worked out as pointer distances. With two leading
// blanks, the line   Name = "Pump 1" gives a name at 2 with length 4 and a value at 10 with length
// 6, the quotes left out.
void IniFile::parseInto(Line& line, bool inSection) {
    const QStringView whole = line.text;
    const auto offset = [&whole](QStringView part) { return part.data() - whole.data(); };
    const QStringView content = trimmed(whole);
    if (content.startsWith(u'[')) {
        const qsizetype close = content.lastIndexOf(u']');
        // Text after the last "]" is ignored. Without a "]" the line goes on to the key test, so
        // "[a=1" inside a section is a key named "[a".
        if (close > 0) {
            line.kind = LineKind::Section;
            const QStringView name = trimmed(content.sliced(1, close - 1));
            line.nameStart = offset(name);
            line.nameLength = name.size();
            return;
        }
    }
    if (!inSection || content.startsWith(u';'))
        return;
    const qsizetype equals = content.indexOf(u'=');
    if (equals < 0)
        return;
    const QStringView name = trimmed(content.first(equals));
    if (name.isEmpty())
        return;
    line.kind = LineKind::Key;
    line.nameStart = offset(name);
    line.nameLength = name.size();
    const QStringView value = unquoted(trimmed(content.sliced(equals + 1)));
    line.valueStart = offset(value);
    line.valueLength = value.size();
}

int IniFile::indexedSection(const Index& index, QStringView name) const {
    // Reading the sections one after the other in file order finds each in
    // the place after the last one, without a look-up in the hash.
    const std::vector<int>& order = index.sectionOrder;
    if (index.nextSection < order.size()) {
        const int line = order[index.nextSection];
        if (sameName(m_lines[static_cast<std::size_t>(line)].name(), name)) {
            ++index.nextSection;
            return line;
        }
    }
    const auto [first, last] = index.sections.equal_range(foldedHash(name, 0));
    for (auto it = first; it != last; ++it) {
        const auto place = static_cast<std::size_t>(*it);
        const int line = order[place];
        if (sameName(m_lines[static_cast<std::size_t>(line)].name(), name)) {
            // The in-order run restarts after the section just found. With sections A, B and C,
            // asking for C sets the hint to 3, past the end, and the next look-up goes straight to
            // the hash.
            index.nextSection = place + 1;
            return line;
        }
    }
    return -1;
}

int IniFile::indexedKey(const Index& index, int sectionLine, QStringView name) const {
    // The key lines of a short section are read where they stand, next to
    // the section line, rather than looked up in the hash: the first line of
    // the key in the section is the one the hash holds.
    constexpr std::size_t kLinesRead = 16;
    const std::size_t from = static_cast<std::size_t>(sectionLine) + 1;
    const std::size_t to = std::min(m_lines.size(), from + kLinesRead);
    std::size_t i = from;
    for (; i < to; ++i) {
        const Line& line = m_lines[i];
        if (line.kind == LineKind::Section)
            return -1;
        if (line.kind == LineKind::Key && sameName(line.name(), name))
            return static_cast<int>(i);
    }
    // The scan reached the end of the file, so the section has no further lines that the hash
    // could know.
    if (i == m_lines.size())
        return -1;
    const auto [first, last] = index.keys.equal_range(foldedHash(name, sectionSeed(sectionLine)));
    for (auto it = first; it != last; ++it)
        if (sameName(m_lines[static_cast<std::size_t>(*it)].name(), name))
            return *it;
    return -1;
}

bool IniFile::indexSection(Index& index, int line) const {
    const QStringView name = m_lines[static_cast<std::size_t>(line)].name();
    if (indexedSection(index, name) >= 0)
        return false;
    // The stored value is the place that the push_back below fills, so the insertion must come
    // first.
    index.sections.insert(foldedHash(name, 0), static_cast<int>(index.sectionOrder.size()));
    index.sectionOrder.push_back(line);
    return true;
}

// indexedKey finds the line itself when it stands among the first 16 below its section line, so
// the hash receives only names that first occur further down. The two methods must therefore agree
// on how many lines are scanned.
void IniFile::indexKey(Index& index, int sectionLine, int line) const {
    const QStringView name = m_lines[static_cast<std::size_t>(line)].name();
    if (indexedKey(index, sectionLine, name) < 0)
        index.keys.insert(foldedHash(name, sectionSeed(sectionLine)), line);
}

// Built once and kept until a change resets it. This const method and the look-up hint both alter
// mutable state, so even reads must not run in several threads at once.
const IniFile::Index& IniFile::index() const {
    if (m_index)
        return *m_index;
    auto built = std::make_unique<Index>();
    int section = -1; // the section line of the first occurrence being read, or -1
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        const int at = static_cast<int>(i);
        if (m_lines[i].kind == LineKind::Section) {
            built->lastSectionLine = at;
            // A repeated section is never read: its keys are not indexed.
            section = indexSection(*built, at) ? at : -1;
        } else if (m_lines[i].kind == LineKind::Key && section >= 0) {
            indexKey(*built, section, at);
        }
    }
    // Building moves the hint whenever it meets a repeated section, so it is set back to the first
    // section for the reads that follow.
    built->nextSection = 0;
    m_index = std::move(built);
    return *m_index;
}

void IniFile::insertLine(int at, Line line) {
    // A line put at or above the last section line shifts that line, which makes the numbers in
    // sectionOrder and the key seeds wrong. Without sections the limit is -1, so the index
    // survives any insertion.
    const bool indexKept = m_index && at > m_index->lastSectionLine;
    const LineKind kind = line.kind;
    m_lines.insert(m_lines.begin() + at, std::move(line));
    if (!indexKept) {
        m_index.reset();
        return;
    }
    Index& index = *m_index;
    if (kind == LineKind::Key && index.lastSectionLine >= 0) {
        // A line after the last section line belongs to the last section,
        // whose keys are indexed when it is the first occurrence.
        const int last = index.lastSectionLine;
        // The last section line may repeat an earlier section. The look-up then gives another
        // line, and the key stays out of the index.
        if (indexedSection(index, m_lines[static_cast<std::size_t>(last)].name()) == last)
            indexKey(index, last, at);
    } else if (kind == LineKind::Section) {
        index.lastSectionLine = at;
        indexSection(index, at);
    }
}

int IniFile::findSection(const QString& section) const {
    return indexedSection(index(), section);
}

// For the last section this gives m_lines.size(), so callers can use it as an exclusive bound
// without a special case.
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
    return indexedKey(index(), start, key);
}

const IniFile::Line* IniFile::findKeyLine(const QString& section, const QString& key) const {
    const int index = findKey(section, key);
    return index < 0 ? nullptr : &m_lines[static_cast<std::size_t>(index)];
}

QStringList IniFile::sectionNames() const {
    QStringList names;
    const Index& sections = index();
    names.reserve(static_cast<qsizetype>(sections.sectionOrder.size()));
    for (const int line : sections.sectionOrder)
        names << m_lines[static_cast<std::size_t>(line)].name().toString();
    return names;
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
        if (line.kind == LineKind::Key && indexedKey(index(), start, line.name()) == i)
            names << line.name().toString();
    }
    return names;
}

bool IniFile::sectionExists(const QString& section) const {
    return findSection(section) >= 0;
}

bool IniFile::keyExists(const QString& section, const QString& key) const {
    return findKey(section, key) >= 0;
}

QString IniFile::readString(const QString& section, const QString& key, const QString& defaultValue,
                            int maxLength) const {
    const Line* line = findKeyLine(section, key);
    const QString value = line != nullptr ? line->value().toString() : defaultValue;
    if (maxLength >= 0 && value.size() > maxLength)
        return value.left(maxLength);
    return value;
}

int IniFile::readInteger(const QString& section, const QString& key, int defaultValue) const {
    const Line* line = findKeyLine(section, key);
    if (line == nullptr || line->value().isEmpty())
        return defaultValue;
    int value = 0;
    // A value that is present but not a number, such as "abc", gives 0 here, while readBool gives
    // its default for it.
    return readLeadingInteger(line->value(), value) ? value : 0;
}

bool IniFile::readBool(const QString& section, const QString& key, bool defaultValue) const {
    const Line* line = findKeyLine(section, key);
    int value = 0;
    if (line == nullptr || !readLeadingInteger(line->value(), value))
        return defaultValue;
    return value != 0;
}

double IniFile::readReal(const QString& section, const QString& key, double defaultValue) const {
    const Line* line = findKeyLine(section, key);
    if (line == nullptr)
        return defaultValue;
    double value = 0;
    return TryStrToReal(line->value(), value) ? value : defaultValue;
}

bool IniFile::writeString(const QString& section, const QString& key, const QString& value) {
    if (!isWritableSection(section) || !isWritableKey(key))
        return false;
    const QString text = encodedValue(value);
    const int start = findSection(section);
    if (start < 0) {
        // The section line goes in first, so that insertLine records it as the last section and
        // indexes the key line below it. Both go at the end, so the index is kept.
        insertLine(static_cast<int>(m_lines.size()), parseOwnLine(u'[' + section + u']', false));
        insertLine(static_cast<int>(m_lines.size()), parseOwnLine(key + u'=' + text, true));
        m_modified = true;
        return true;
    }
    const int existing = findKey(section, key);
    if (existing >= 0) {
        Line& line = m_lines[static_cast<std::size_t>(existing)];
        if (line.value() == value)
            return true; // the line already says so: keep it byte for byte
        // The text before the value stays, and the rest is replaced, old quotes included: Name =
        // "old" given the value new becomes Name = new. Key name and line number do not change, so
        // the index stays valid.
        qsizetype valueStart = line.text.indexOf(u'=') + 1;
        while (valueStart < line.text.size() && isBlank(line.text[valueStart]))
            ++valueStart;
        line = parseOwnLine(line.text.first(valueStart).toString() + text, true);
        m_modified = true;
        return true;
    }
    const int end = sectionEnd(start);
    int insertAt = start + 1;
    // The new key goes right below the last one, ahead of any trailing blank lines and comments.
    // With keys at 11 and 12, a blank line at 13 and the next section at 14, insertAt ends as 13.
    // No key line of the section moves, which insertLine relies on when it keeps the index.
    for (int i = start + 1; i < end; ++i) {
        if (m_lines[static_cast<std::size_t>(i)].kind == LineKind::Key)
            insertAt = i + 1;
    }
    insertLine(insertAt, parseOwnLine(key + u'=' + text, true));
    m_modified = true;
    return true;
}

// The typed writers go through writeString, so its name checks and its test for an unchanged value
// hold for them too.
bool IniFile::writeInteger(const QString& section, const QString& key, int value) {
    return writeString(section, key, QString::number(value));
}

bool IniFile::writeBool(const QString& section, const QString& key, bool value) {
    return writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool IniFile::writeReal(const QString& section, const QString& key, double value, int decimals) {
    return writeString(section, key, FormatFixed(value, decimals));
}

// Repeated lines of the key go as well, since the next one would otherwise become the key's value.
// When nothing matches, the index and the modified flag are left alone.
bool IniFile::deleteKey(const QString& section, const QString& key) {
    const int start = findSection(section);
    if (start < 0)
        return false;
    const auto first = m_lines.begin() + start + 1;
    const auto last = m_lines.begin() + sectionEnd(start);
    const auto kept = std::remove_if(first, last, [&key](const Line& line) {
        return line.kind == LineKind::Key && sameName(line.name(), key);
    });
    if (kept == last)
        return false;
    m_lines.erase(kept, last);
    m_index.reset();
    m_modified = true;
    return true;
}

// Later occurrences go too, or the next one would become the first and bring its own keys into
// view. Comments that stay now belong to whatever section stands before them.
bool IniFile::deleteSection(const QString& section) {
    bool removed = false;
    bool inDeleted = false;
    std::vector<Line> kept;
    kept.reserve(m_lines.size());
    for (Line& line : m_lines) {
        if (line.kind == LineKind::Section)
            inDeleted = sameName(line.name(), section);
        if (inDeleted && line.kind != LineKind::Other) {
            removed = true;
            continue;
        }
        kept.push_back(std::move(line));
    }
    // The lines were moved out of m_lines, so they are put back even when nothing was removed.
    // Their numbers are then unchanged and the index still holds.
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
    if (!writer.commit()) {
        m_error = writer.error();
        m_errorString = writer.errorString();
        return false;
    }
    // Success clears the error of an earlier failed save. After a failure m_modified is left as it
    // was, so isModified() still reports the unsaved changes.
    m_error = 0;
    m_errorString.clear();
    m_modified = false;
    return true;
}
