/*
 * Loads a comma-separated text file into memory once and serves its tables from there. The
 * constructor keeps the lines in file order and indexes those starting with "$" as headers; a
 * table's records are the lines between its header and the next one. The queries walk that index
 * and pass what they meet to the caller's visitors, without consulting the read error the
 * constructor stored.
 */
#include "sapmodel/PcdbFile.h"

#include "core/Common.h"
#include "core/TextFileReader.h"

namespace {

constexpr QStringView separator = u",";

bool isBlank(const QString& line) {
    for (QChar c : line)
        if (!c.isSpace())
            return false;
    return true;
}

int dateField(const QString& line, int n) {
    return StrToIntDefault(GetDelimitedField(line, separator, n).trimmed(), true);
}

} // namespace

PcdbFile::PcdbFile(const QString& path) : m_path(path) {
    TextFileReader reader(path);
    m_error = reader.error();
    m_errorString = reader.errorString();
    while (!reader.atEnd()) {
        QString line = reader.readLine();
        if (line.startsWith(u'$')) {
            Header header;
            // Taken before the line is appended, so the current size is this header's own position
            // in m_lines.
            header.line = static_cast<int>(m_lines.size());
            header.table = GetDelimitedField(line, separator, 1);
            header.format = GetDelimitedField(line, separator, 2);
            m_headers.push_back(std::move(header));
        }
        m_lines.append(std::move(line));
    }
}

PcdbFile::Identity PcdbFile::identityOf(const Header& header) const {
    const QString& line = m_lines.at(header.line);
    Identity identity;
    identity.revision = GetDelimitedField(line, separator, 2);
    // Fields 3, 4 and 5 are the year, the month and the day, read as numbers
    // whatever the date settings of the machine.
    identity.date = QDate(dateField(line, 3), dateField(line, 4), dateField(line, 5));
    // Numbers that form no real date, such as month 13, leave identity.date invalid.
    return identity;
}

// Returns how many tables matched, 0 if none. The search and the record loop share h, so a header
// is passed once and identities arrive in file order between the tables. onRecord is called
// without a test, unlike the other two visitors, so it must be set.
int PcdbFile::readTable(const QString& table, const QString& format, Read read,
                        const RecordVisitor& onRecord, const IdentityVisitor& onIdentity,
                        const TableVisitor& onTable) const {
    int found = 0;
    std::size_t h = 0;
    while (h < m_headers.size()) {
        // Look for the header; the "$001" lines passed on the way are met.
        for (; h < m_headers.size(); ++h) {
            const Header& header = m_headers[h];
            if (header.table == table && header.format == format)
                break;
            if (onIdentity && header.isIdentity())
                onIdentity(identityOf(header));
        }
        if (h == m_headers.size())
            break;
        ++found;
        if (onTable)
            onTable();
        // The records run to the next line starting with "$", which may be
        // the header of the next table with the same key.
        const int first = m_headers[h].line + 1;
        ++h;
        const int end = h < m_headers.size() ? m_headers[h].line : static_cast<int>(m_lines.size());
        for (int i = first; i < end; ++i) {
            const QString& line = m_lines.at(i);
            if (line.startsWith(u'#') || isBlank(line))
                continue;
            onRecord(line);
        }
        // Stopping here also means that identity lines after the first match are not reported.
        if (read == Read::Once)
            break;
    }
    return found;
}

// The two keys must differ, because a header matching the first is not tested against the second.
// Identities are reported only until both tables have been seen.
bool PcdbFile::hasTables(const QString& table1, const QString& format1, const QString& table2,
                         const QString& format2, const IdentityVisitor& onIdentity) const {
    bool seen1 = false;
    bool seen2 = false;
    for (const Header& header : m_headers) {
        if (seen1 && seen2)
            break;
        if (header.table == table1 && header.format == format1)
            seen1 = true;
        else if (header.table == table2 && header.format == format2)
            seen2 = true;
        else if (header.isIdentity() && onIdentity)
            onIdentity(identityOf(header));
    }
    return seen1 && seen2;
}

bool PcdbFile::firstIdentity(Identity& identity) const {
    for (const Header& header : m_headers) {
        if (header.isIdentity()) {
            identity = identityOf(header);
            return true;
        }
    }
    // identity is left as the caller passed it.
    return false;
}
