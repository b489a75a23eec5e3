#pragma once

#include "sapmodel/products/LineText.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringDecoder>
#include <QStringList>
#include <QStringView>
#include <cstdint>
#include <functional>
#include <vector>

// One product characteristics database file, read whole in one piece and
// indexed by its table headers. Its lines are found in the file's bytes and
// each record line is handed out as a range of those bytes, which the records
// share and decode only where a field is read as text: Windows-1252, or UTF-8
// when the file starts with the byte-order mark (as every 8-bit file of the
// program).
//
// The file is a list of lines: "#" starts a comment line, ignored
// everywhere; "$" starts a table header whose first two fields are the table
// number with its dollar sign and the format number ("$105,210,..."); the
// header "$001" carries the database identity (revision, then year, month
// and day) and the header "$999" ends the file; any other line that is not
// blank is a record of the table above it, up to the next line that starts
// with "$". Lines end with LF or CR LF.
class PcdbFile {
public:
    // The "$001" line: revision text and database date (invalid when its
    // fields are not a date).
    struct Identity {
        QString revision;
        QDate date;
    };
    using RecordVisitor = std::function<void(const QString& line)>;
    using IdentityVisitor = std::function<void(const Identity&)>;
    using TableVisitor = std::function<void()>;

    // Reads the whole file; a file that cannot be read has no lines and
    // error() gives the failure.
    explicit PcdbFile(const QString& path);

    const QString& path() const { return m_path; }
    // 0, or the code of the failure to read the file (QFileDevice errors).
    int error() const { return m_error; }
    QString errorString() const { return m_errorString; }
    // True when the file holds its end line "$999": a file cut short, by a
    // download or a copy that stopped, lacks it.
    bool hasEndLine() const;
    // The keys ("$105,210") of the file's table headers in file order, each
    // once; not the identity and end lines.
    QStringList tableKeys() const;

    // Reads the first table with the key (Once) or every one of them, one
    // after the other (All): onTable is called at each header found, then
    // each record line goes to onRecord, in the order of the file. Each
    // "$001" line passed while looking for a table header goes to onIdentity.
    // Returns the number of tables found.
    enum class Read { Once, All };
    int readTable(const QString& table, const QString& format, Read read,
                  const RecordVisitor& onRecord, const IdentityVisitor& onIdentity = {},
                  const TableVisitor& onTable = {}) const;
    // The same, each record line handed to onRecord (called as onRecord(ProductLine&&)) to keep.
    template <class OnRecordLine>
    int readTableLines(QStringView table, QStringView format, Read read, OnRecordLine&& onRecord,
                       const IdentityVisitor& onIdentity = {},
                       const TableVisitor& onTable = {}) const {
        return readTableLineRanges(
            table, format, read,
            [this, &onRecord](qsizetype begin, qsizetype size) {
                onRecord(ProductLine(m_shared, begin, size));
            },
            onIdentity, onTable);
    }
    // The same, each record line handed to onRecord as where it starts in
    // bytes() and its size (called as onRecord(qsizetype, qsizetype)).
    template <class OnRecordRange>
    int readTableLineRanges(QStringView table, QStringView format, Read read,
                            OnRecordRange&& onRecord, const IdentityVisitor& onIdentity = {},
                            const TableVisitor& onTable = {}) const {
        int found = 0;
        std::size_t h = 0;
        std::size_t first = 0;
        std::size_t end = 0;
        while (nextTable(table, format, h, onIdentity, first, end)) {
            ++found;
            if (onTable)
                onTable();
            for (std::size_t r = first; r < end; ++r)
                onRecord(qsizetype{m_records[r].begin}, qsizetype{m_records[r].size});
            if (read == Read::Once)
                break;
        }
        return found;
    }

    // Looks from the top for both headers, passing each "$001" line met on
    // the way to onIdentity; true when both were found.
    bool hasTables(const QString& table1, const QString& format1, const QString& table2,
                   const QString& format2, const IdentityVisitor& onIdentity) const;

    // The first "$001" line of the file, if any.
    bool firstIdentity(Identity& identity) const;

    // The file's bytes, which the records read from it share (none for a
    // file that could not be read).
    const QExplicitlySharedDataPointer<ProductLineBytes>& bytes() const { return m_shared; }

private:
    // A record line: where it starts in the bytes and its size without its line end.
    struct RecordLine {
        std::uint32_t begin = 0;
        std::uint32_t size = 0;
    };
    // A header line, kept as its bytes: its table and format are compared
    // with the ones asked for without decoding them.
    struct Header {
        std::size_t records = 0; // its first record line in m_records
        LineText line;
        LineText table;
        LineText format;
        bool is(QStringView t, QStringView f) const { return table == t && format == f; }
        bool isIdentity() const { return table == QLatin1String("$001"); }
        bool isEnd() const { return table == QLatin1String("$999"); }
    };

    // Finds every line of the bytes from the start of a line on, in one pass: the headers go
    // to m_headers, the record lines after the first header to m_records.
    void indexLines(QByteArrayView bytes, qsizetype from);
    void addHeader(QByteArrayView line);
    QString decode(QByteArrayView bytes) const;
    // "table,format" of a header.
    QString keyOf(const Header& header) const;
    Identity identityOf(const Header& header) const;
    // From header h on, the next header with the key, passing the "$001" lines on the way to
    // onIdentity: false when there is none; else its record lines [first, end) in m_records,
    // and h the header after it.
    bool nextTable(QStringView table, QStringView format, std::size_t& h,
                   const IdentityVisitor& onIdentity, std::size_t& first, std::size_t& end) const;

    QString m_path;
    int m_error = 0;
    QString m_errorString;
    // The whole file, shared with the records read from it.
    QExplicitlySharedDataPointer<ProductLineBytes> m_shared;
    bool m_utf8 = false;
    mutable QStringDecoder m_utf8Decoder;
    std::vector<Header> m_headers;     // every "$" line, in file order
    std::vector<RecordLine> m_records; // every record line after the first header, in file order
};
