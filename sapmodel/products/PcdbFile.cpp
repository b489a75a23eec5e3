#include "sapmodel/products/PcdbFile.h"

#include "core/Common.h"
#include "core/files/FileStatus.h"
#include "core/text/LineFeeds.h"
#include "core/text/TextCodec1252.h"
#include "sapmodel/products/ProductLineReader.h"

#include <QFile>
#include <algorithm>
#include <cstdint>

namespace {

constexpr QStringView separator = u",";
constexpr QByteArrayView kUtf8Bom("\xEF\xBB\xBF");
constexpr qsizetype kLargestFile = 0xFFFFFFFF;

bool isBlank(QStringView line) {
    for (QChar c : line)
        if (!c.isSpace())
            return false;
    return true;
}

int dateField(QStringView line, int n) {
    return StrToIntDefault(GetDelimitedFieldView(line, separator, n).trimmed(), true);
}

// The file's bytes in a buffer of their own size. readAll leaves the room it
// grew by (up to as much again as the file) allocated, and the records keep the
// buffer for as long as they are loaded. A file that changes while it is read
// gives what could be read; a read error is left on the file.
QByteArray readWhole(QFile& file) {
    const qint64 expected = file.size();
    if (expected <= 0)
        return file.readAll();
    QByteArray contents(expected, Qt::Uninitialized);
    qint64 got = 0;
    while (got < expected) {
        const qint64 read = file.read(contents.data() + got, expected - got);
        if (read <= 0)
            break;
        got += read;
    }
    if (got < expected) {
        contents.truncate(got);
        return contents;
    }
    const QByteArray grown = file.readAll();
    if (!grown.isEmpty())
        contents += grown;
    return contents;
}

} // namespace

PcdbFile::PcdbFile(const QString& path)
    : m_path(path), m_utf8Decoder(QStringDecoder::Utf8, QStringConverter::Flag::ConvertInitialBom |
                                                            QStringConverter::Flag::Stateless) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_error = FileErrorCode(file, QFileDevice::OpenError);
        m_errorString = file.errorString();
        return;
    }
    // Records keep 32-bit positions in the file; no real database comes near.
    const auto tooLarge = [this] {
        m_error = QFileDevice::ReadError;
        m_errorString = QStringLiteral("The file is too large to be a product database.");
    };
    if (file.size() > kLargestFile) {
        tooLarge();
        return;
    }
    QByteArray contents = readWhole(file);
    if (file.error() != QFileDevice::NoError) {
        m_error = FileErrorCode(file, QFileDevice::ReadError);
        m_errorString = file.errorString();
        return;
    }
    if (contents.size() > kLargestFile) {
        tooLarge();
        return;
    }
    m_shared = QExplicitlySharedDataPointer<ProductLineBytes>(new ProductLineBytes);
    m_shared->bytes = std::move(contents);
    const QByteArrayView bytes(m_shared->bytes);
    m_utf8 = bytes.startsWith(kUtf8Bom);
    m_shared->utf8 = m_utf8;
    indexLines(bytes, m_utf8 ? kUtf8Bom.size() : 0);
}

void PcdbFile::indexLines(QByteArrayView bytes, qsizetype from) {
    const char* const data = bytes.data();
    const qsizetype size = bytes.size();
    // The real files hold a line in about 160 bytes: room for all of theirs at once. The
    // index lives as long as the file object, only while the file is read.
    m_records.reserve(static_cast<std::size_t>(size / 128));
    // Where each line ends, found for the whole file first; it is then passed over line by line.
    const std::vector<std::uint32_t> lineFeeds = FindLineFeeds(bytes, from);
    auto lineFeed = lineFeeds.begin();
    for (qsizetype at = from; at < size;) {
        const bool ended = lineFeed != lineFeeds.end();
        qsizetype end = ended ? qsizetype{*lineFeed++} : size;
        const qsizetype next = ended ? end + 1 : size;
        if (ended && end > at && data[end - 1] == '\r')
            --end;
        const QByteArrayView line(data + at, end - at);
        if (line.isEmpty() || line.front() == '#') {
            // a blank or comment line
        } else if (line.front() == '$') {
            addHeader(line);
        } else if (!m_headers.empty()) {
            // A line that starts with a visible character is not blank; one that starts
            // otherwise is when it decodes to spaces only (a no-break space, say).
            const char c = line.front();
            if ((c > ' ' && c < '\x7F') || !isBlank(decode(line)))
                m_records.push_back(
                    {static_cast<std::uint32_t>(at), static_cast<std::uint32_t>(line.size())});
        }
        at = next;
    }
}

void PcdbFile::addHeader(QByteArrayView line) {
    Header header;
    header.records = m_records.size();
    header.line = LineText(line, m_utf8);
    header.table = LineField(header.line, 1);
    header.format = LineField(header.line, 2);
    m_headers.push_back(header);
}

QString PcdbFile::decode(QByteArrayView bytes) const {
    return m_utf8 ? m_utf8Decoder.decode(bytes) : DecodeWindows1252(bytes);
}

bool PcdbFile::hasEndLine() const {
    for (const Header& header : m_headers)
        if (header.isEnd())
            return true;
    return false;
}

QString PcdbFile::keyOf(const Header& header) const {
    // With a comma after the table, the key is the line's bytes up to the end of the format.
    const QByteArrayView line = header.line.bytes();
    if (header.table.bytes().size() == line.size())
        return header.table + u',';
    const qsizetype size =
        header.format.bytes().data() + header.format.bytes().size() - line.data();
    return LineText(line.first(size), m_utf8).toString();
}

QStringList PcdbFile::tableKeys() const {
    // Windows-1252 gives each character a byte of its own: texts are the same when their bytes
    // are; UTF-8 bytes that differ may still decode alike.
    const auto same = [this](const LineText& a, const LineText& b) {
        return a.bytes() == b.bytes() || (m_utf8 && a == b);
    };
    QStringList keys;
    std::vector<const Header*> listed;
    for (const Header& header : m_headers) {
        if (header.isIdentity() || header.isEnd())
            continue;
        if (std::none_of(listed.begin(), listed.end(), [&](const Header* before) {
                return same(before->table, header.table) && same(before->format, header.format);
            })) {
            listed.push_back(&header);
            keys << keyOf(header);
        }
    }
    return keys;
}

PcdbFile::Identity PcdbFile::identityOf(const Header& header) const {
    const QString line = header.line.toString();
    Identity identity;
    identity.revision = GetDelimitedField(line, separator, 2);
    // Fields 3, 4 and 5 are the year, the month and the day, read as numbers
    // whatever the date settings of the machine.
    identity.date = QDate(dateField(line, 3), dateField(line, 4), dateField(line, 5));
    return identity;
}

int PcdbFile::readTable(const QString& table, const QString& format, Read read,
                        const RecordVisitor& onRecord, const IdentityVisitor& onIdentity,
                        const TableVisitor& onTable) const {
    return readTableLines(
        table, format, read, [&onRecord](ProductLine&& line) { onRecord(line.toString()); },
        onIdentity, onTable);
}

bool PcdbFile::nextTable(QStringView table, QStringView format, std::size_t& h,
                         const IdentityVisitor& onIdentity, std::size_t& first,
                         std::size_t& end) const {
    // Look for the header; the "$001" lines passed on the way are met.
    for (; h < m_headers.size(); ++h) {
        const Header& header = m_headers[h];
        if (header.is(table, format))
            break;
        if (onIdentity && header.isIdentity())
            onIdentity(identityOf(header));
    }
    if (h == m_headers.size())
        return false;
    // The records run to the next line starting with "$", which may be the
    // header of the next table with the same key.
    first = m_headers[h].records;
    ++h;
    end = h < m_headers.size() ? m_headers[h].records : m_records.size();
    return true;
}

bool PcdbFile::hasTables(const QString& table1, const QString& format1, const QString& table2,
                         const QString& format2, const IdentityVisitor& onIdentity) const {
    bool seen1 = false;
    bool seen2 = false;
    for (const Header& header : m_headers) {
        if (seen1 && seen2)
            break;
        if (header.is(table1, format1))
            seen1 = true;
        else if (header.is(table2, format2))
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
    return false;
}
