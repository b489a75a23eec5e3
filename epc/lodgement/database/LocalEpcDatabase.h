#pragma once

#include "epc/lodgement/database/EpcRecordColumns.h"
#include "sapmodel/EPCRecord.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QSqlDatabase;

// The local EPC database: one SQLite file holding the table "EPCs", one row per EPC request
// (epc/lodgement/database/EpcDatabaseColumns.h). Every paid EPC is a row here, so the file is
// never rebuilt, truncated or replaced: a file that is not a database of this schema, or fails
// its quick check, is refused with a message naming it and left as it is.
//
// The connection is opened by its first user (a lodgement command or the EPC management window)
// and stays open until the main window closes. It runs with journal_mode DELETE and
// synchronous FULL (both read back at open) and waits up to 5 s for another program's lock.
// Every change is one transaction of prepared statements with bound values; a failed change
// is rolled back and leaves the file as it was.

// The file names by installation flavour (live, development, training).
QString EpcDatabaseFileName(int Flavour);
// The database file of the flavour in Folder (a setting's folder, "/" or "\" ended or not).
QString EpcDatabaseFile(const QString& Folder, int Flavour);

// Why an operation failed.
enum class EpcDatabaseProblem : std::uint8_t {
    None,
    NotOpen,     // no database is open
    Refused,     // the file is not a database of this schema, is damaged or newer
    CannotOpen,  // the file or its folder could not be opened or made
    Busy,        // another program holds the database
    ReadOnly,    // the file or its folder cannot be written
    NoRow,       // no row has that identifier
    WriteFailed, // the change failed (full disk, input/output error) and was rolled back
    ReadFailed,  // a read failed
};

// The outcome of an operation: the problem and the text to show (empty on success).
struct EpcDatabaseResult {
    EpcDatabaseProblem Problem = EpcDatabaseProblem::None;
    QString Error;
    bool ok() const { return Problem == EpcDatabaseProblem::None; }
};

// A new row: its EPC_ID (0 when it failed).
struct EpcAppendResult : EpcDatabaseResult {
    qint64 EpcId = 0;
};

// The bookkeeping columns of one request and its address, without the stored documents.
struct EpcRequestRow {
    qint64 EpcId = 0;
    QString DateAdded;
    int Status = 0;
    QString UPRN;
    QString DwellingNameWithinCXPProject;
    QString Kivo_CXPFileName;
    int ApprovalCompanyID = 0;
    QString EPCReferenceNumber;
    int UploadResultID = 0;
    QString UploadResultText;
    QString Add1;
    QString PostCode;
};

struct EpcRowReadResult : EpcDatabaseResult {
    EpcRequestRow Row;
};

// A stored document: the bytes of a binary column, or the UTF-8 bytes of the stored XML.
struct EpcDocumentResult : EpcDatabaseResult {
    QByteArray Bytes;
};

// The stored documents of a request.
enum class EpcDocument : std::uint8_t { ReportXml, DraftPdf, FinalPdf, ProjectArchive };

// The deletion of several rows: how many went and how many were not there any more.
struct EpcDeleteResult : EpcDatabaseResult {
    int Deleted = 0;
    int Missing = 0;
};

// The connection to the local EPC database with its table "EPCs".
class TTableContForm {
public:
    TTableContForm();
    ~TTableContForm();
    TTableContForm(const TTableContForm&) = delete;
    TTableContForm& operator=(const TTableContForm&) = delete;

    // Opens FileName unless a database is open already (an open one is reused as it is, even
    // for another file name). No file there: a new one with the table is made. A read-only file
    // or folder opens for reading; changes are refused.
    EpcDatabaseResult open(const QString& FileName);
    bool isOpen() const;
    bool isReadOnly() const { return m_readOnly; }
    QString fileName() const { return m_fileName; }
    // Closes the connection (after telling the users of its queries). Nothing when closed.
    void close();
    // How long a statement waits for another program's lock (5 s; tests shorten it).
    void setBusyTimeoutMs(int Milliseconds) { m_busyTimeoutMs = Milliseconds; }

    // A new row with Values; its EPC_ID comes back.
    EpcAppendResult appendRow(const EpcRowValues& Values);
    // Changes the columns of Values in the row of EpcId.
    EpcDatabaseResult updateRow(qint64 EpcId, const EpcRowValues& Values);
    // Deletes the row of EpcId (NoRow when there is none).
    EpcDatabaseResult deleteRow(qint64 EpcId);
    // Deletes the rows of the identifiers in one transaction, skipping those not there.
    EpcDeleteResult deleteRows(const QList<qint64>& EpcIds);

    // Reads the summary columns of the row of EpcId into Record (the fields the table does not
    // hold keep their values). No row of that identifier: NoRow and the record unchanged.
    EpcDatabaseResult LoadEPCRecord(qint64 EpcId, EPCRecord& Record);
    // The bookkeeping columns of the row of EpcId.
    EpcRowReadResult readRow(qint64 EpcId);
    // The EPC_ID of the newest row whose EPCReferenceNumber is Rrn; 0 when none has it.
    qint64 findRowByRrn(const QString& Rrn);
    // A stored document of the row of EpcId (empty bytes for a null column).
    EpcDocumentResult readDocument(qint64 EpcId, EpcDocument Document);
    // The number of rows.
    qint64 rowCount();

    // Rebuilds the file in place (VACUUM), reclaiming the room of deleted rows.
    EpcDatabaseResult compact();

    // The connection's name, for a query model over the list (valid while open).
    QString connectionName() const { return m_connectionName; }
    // Called before the connection closes, so that the queries over it can let go. Owner
    // identifies the listener for removeCloseListener.
    void addCloseListener(const void* Owner, std::function<void()> Listener);
    void removeCloseListener(const void* Owner);

private:
    EpcDatabaseResult openExisting();
    EpcDatabaseResult createNew();
    EpcDatabaseResult connect(bool ReadOnly);
    EpcDatabaseResult checkSchema();
    EpcDatabaseResult setDurability();
    EpcDatabaseResult refusedChange() const;
    EpcDatabaseResult failure(EpcDatabaseProblem Problem, const QString& Text) const;
    EpcDatabaseResult fromError(const QString& What, const class QSqlError& Error,
                                EpcDatabaseProblem Otherwise) const;
    // Runs Change inside one IMMEDIATE transaction; rolls back when it fails.
    EpcDatabaseResult inTransaction(const std::function<EpcDatabaseResult(QSqlDatabase&)>& Change);
    // Prepares and runs the selection of Columns of the row of EpcId and steps onto it.
    EpcDatabaseResult selectRow(class QSqlQuery& Query, const QString& Columns, qint64 EpcId);
    QSqlDatabase database() const;
    void dropConnection();

    QString m_connectionName;
    QString m_fileName;
    bool m_open = false;
    // A connection of this name was added (and not yet removed).
    bool m_connected = false;
    bool m_readOnly = false;
    QString m_readOnlyReason;
    int m_busyTimeoutMs = 5000;
    // The record's statement, prepared at its first use on this connection.
    std::unique_ptr<class QSqlQuery> m_loadRecord;
    std::vector<std::pair<const void*, std::function<void()>>> m_closeListeners;
};

// The program's local EPC database (not connected at start; the program-wide reset closes it).
TTableContForm& LocalEpcDatabase();
