#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// One product characteristics database file, read once and indexed by its
// table headers.
//
// The file is a list of lines: "#" starts a comment line, ignored
// everywhere; "$" starts a table header whose first two fields are the table
// number with its dollar sign and the format number ("$105,210,..."); the
// header "$001" carries the database identity (revision, then year, month
// and day); any other line that is not blank is a record of the table above
// it, up to the next line that starts with "$".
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

    // Reads the first table with the key (Once) or every one of them, one
    // after the other (All): onTable is called at each header found, then
    // each record line goes to onRecord, in the order of the file. Each
    // "$001" line passed while looking for a table header goes to onIdentity.
    // Returns the number of tables found.
    enum class Read { Once, All };
    int readTable(const QString& table, const QString& format, Read read,
                  const RecordVisitor& onRecord, const IdentityVisitor& onIdentity = {},
                  const TableVisitor& onTable = {}) const;

    // Looks from the top for both headers, passing each "$001" line met on
    // the way to onIdentity; true when both were found.
    bool hasTables(const QString& table1, const QString& format1, const QString& table2,
                   const QString& format2, const IdentityVisitor& onIdentity) const;

    // The first "$001" line of the file, if any.
    bool firstIdentity(Identity& identity) const;

private:
    struct Header {
        int line = 0;
        QString table;
        QString format;
        bool isIdentity() const { return table == QLatin1String("$001"); }
    };

    Identity identityOf(const Header& header) const;

    QString m_path;
    int m_error = 0;
    QString m_errorString;
    QStringList m_lines;
    std::vector<Header> m_headers; // every "$" line, in file order
};
