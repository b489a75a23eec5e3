#include "epc/lodgement/database/LocalEpcDatabase.h"

#include "core/ProgramState.h"
#include "epc/EpcSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtEndian>

namespace {

// SQLite's primary result codes that the messages tell apart.
constexpr int kSqliteBusy = 5;
constexpr int kSqliteLocked = 6;
constexpr int kSqliteReadOnly = 8;
constexpr int kSqliteFull = 13;

// The first 16 bytes of every SQLite file, and where its header keeps the schema version and
// the application id (big-endian 32-bit values).
constexpr char kSqliteMagic[] = "SQLite format 3";
constexpr int kHeaderBytes = 100;
constexpr int kUserVersionOffset = 60;
constexpr int kApplicationIdOffset = 68;

const char* const kDocumentColumns[] = {"SAP05-ReportXML", "DrafteEPC_PDF", "EPC_PDF",
                                        "Kivo_CXPFile"};

const char* const kRowColumns[] = {"EPC_ID",
                                   "DateAdded",
                                   "Status",
                                   "UPRN",
                                   "DwellingNameWithinCXPProject",
                                   "Kivo_CXPFileName",
                                   "ApprovalCompanyID",
                                   "EPCReferenceNumber",
                                   "UploadResultID",
                                   "UploadResultText",
                                   "Add1",
                                   "PostCode"};

QString Quoted(const char* Name) {
    return u'"' + QLatin1String(Name) + u'"';
}

QString QuotedList(const QStringList& Names) {
    QStringList quoted;
    for (const QString& name : Names)
        quoted << u'"' + name + u'"';
    return quoted.join(QStringLiteral(", "));
}

int PrimaryCode(const QSqlError& Error) {
    bool ok = false;
    const int code = Error.nativeErrorCode().toInt(&ok);
    return ok ? (code & 0xFF) : -1;
}

QString ErrorText(const QSqlError& Error) {
    const QString text = Error.databaseText().isEmpty() ? Error.text() : Error.databaseText();
    return text.trimmed();
}

std::int32_t HeaderValue(const QByteArray& Header, int Offset) {
    return qFromBigEndian<std::int32_t>(Header.constData() + Offset);
}

} // namespace

QString EpcDatabaseFileName(int Flavour) {
    switch (Flavour) {
    case InstallationDevelopment:
        return QStringLiteral("Kivo_EPCS_UTA.sqlite");
    case InstallationTraining:
        return QStringLiteral("Kivo_EPCS_Test.sqlite");
    default:
        return QStringLiteral("Kivo_EPCS.sqlite");
    }
}

QString EpcDatabaseFile(const QString& Folder, int Flavour) {
    QString folder = Folder;
    folder.replace(u'\\', u'/');
    return QDir(folder).filePath(EpcDatabaseFileName(Flavour));
}

TTableContForm::TTableContForm()
    : m_connectionName(
          QStringLiteral("calvix-epc-database-%1").arg(reinterpret_cast<quintptr>(this), 0, 16)) {}

TTableContForm::~TTableContForm() {
    close();
}

bool TTableContForm::isOpen() const {
    return m_open;
}

QSqlDatabase TTableContForm::database() const {
    return QSqlDatabase::database(m_connectionName, false);
}

EpcDatabaseResult TTableContForm::failure(EpcDatabaseProblem Problem, const QString& Text) const {
    return {Problem, Text};
}

EpcDatabaseResult TTableContForm::fromError(const QString& What, const QSqlError& Error,
                                            EpcDatabaseProblem Otherwise) const {
    const int code = PrimaryCode(Error);
    if (code == kSqliteBusy || code == kSqliteLocked)
        return failure(EpcDatabaseProblem::Busy,
                       QStringLiteral("The EPC database %1 is in use by another program. Try "
                                      "again once that program has finished with it.")
                           .arg(m_fileName));
    if (code == kSqliteReadOnly)
        return failure(EpcDatabaseProblem::ReadOnly,
                       QStringLiteral("The EPC database %1 is read-only, so it cannot be "
                                      "changed.")
                           .arg(m_fileName));
    QString reason = ErrorText(Error);
    if (code == kSqliteFull)
        reason = QStringLiteral("the disk is full");
    return failure(Otherwise, QStringLiteral("%1 (%2): %3.").arg(What, m_fileName, reason));
}

void TTableContForm::dropConnection() {
    m_loadRecord.reset();
    {
        QSqlDatabase db = database();
        if (db.isValid())
            db.close();
    }
    if (QSqlDatabase::contains(m_connectionName))
        QSqlDatabase::removeDatabase(m_connectionName);
    m_connected = false;
    m_open = false;
    m_readOnly = false;
    m_readOnlyReason.clear();
}

EpcDatabaseResult TTableContForm::connect(bool ReadOnly) {
    m_connected = true;
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    db.setDatabaseName(m_fileName);
    QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(m_busyTimeoutMs);
    if (ReadOnly)
        options += QStringLiteral(";QSQLITE_OPEN_READONLY");
    db.setConnectOptions(options);
    if (!db.open()) {
        const QSqlError error = db.lastError();
        dropConnection();
        return failure(EpcDatabaseProblem::CannotOpen,
                       QStringLiteral("The EPC database %1 could not be opened: %2")
                           .arg(m_fileName, ErrorText(error)));
    }
    m_open = true;
    m_readOnly = ReadOnly;
    return {};
}

EpcDatabaseResult TTableContForm::open(const QString& FileName) {
    if (m_open)
        return {};
    m_fileName = FileName;
    const QFileInfo file(FileName);
    if (!file.exists() && !file.isSymLink())
        return createNew();
    return openExisting();
}

EpcDatabaseResult TTableContForm::createNew() {
    const QFileInfo file(m_fileName);
    if (!file.absoluteDir().exists())
        return failure(
            EpcDatabaseProblem::CannotOpen,
            QStringLiteral("The folder of the EPC database %1 does not exist.").arg(m_fileName));
    if (EpcDatabaseResult connected = connect(false); !connected.ok())
        return connected;
    EpcDatabaseResult made = setDurability();
    if (made.ok())
        made = inTransaction([](QSqlDatabase& db) -> EpcDatabaseResult {
            QSqlQuery query(db);
            const QString statements[] = {
                EpcTableCreateStatement(),
                QStringLiteral("PRAGMA application_id = %1").arg(kEpcDatabaseApplicationId),
                QStringLiteral("PRAGMA user_version = %1").arg(kEpcDatabaseSchemaVersion)};
            for (const QString& statement : statements)
                if (!query.exec(statement))
                    return {EpcDatabaseProblem::WriteFailed, ErrorText(query.lastError())};
            return {};
        });
    if (!made.ok()) {
        // The file is the one just made and holds nothing: it goes, so the next opening starts
        // afresh.
        dropConnection();
        QFile::remove(m_fileName);
        QFile::remove(m_fileName + QStringLiteral("-journal"));
        if (made.Problem == EpcDatabaseProblem::WriteFailed)
            made.Error = QStringLiteral("The EPC database %1 could not be made: %2")
                             .arg(m_fileName, made.Error);
        return made;
    }
    return {};
}

EpcDatabaseResult TTableContForm::openExisting() {
    const QString refusedText =
        QStringLiteral("The file %1 is not an EPC database of this program. It was left as it "
                       "is; choose the folder of the EPC database in the settings.")
            .arg(m_fileName);
    QFile raw(m_fileName);
    if (!raw.open(QIODevice::ReadOnly))
        return failure(EpcDatabaseProblem::CannotOpen,
                       QStringLiteral("The EPC database %1 could not be opened: %2")
                           .arg(m_fileName, raw.errorString()));
    const QByteArray header = raw.read(kHeaderBytes);
    raw.close();
    if (header.size() < kHeaderBytes || !header.startsWith(QByteArrayView(kSqliteMagic, 16)) ||
        HeaderValue(header, kApplicationIdOffset) != kEpcDatabaseApplicationId)
        return failure(EpcDatabaseProblem::Refused, refusedText);
    const std::int32_t version = HeaderValue(header, kUserVersionOffset);
    if (version > kEpcDatabaseSchemaVersion)
        return failure(EpcDatabaseProblem::Refused,
                       QStringLiteral("The EPC database %1 was made by a newer version of the "
                                      "program (schema %2; this version reads up to %3). It was "
                                      "left as it is.")
                           .arg(m_fileName)
                           .arg(version)
                           .arg(kEpcDatabaseSchemaVersion));
    if (version < 1)
        return failure(EpcDatabaseProblem::Refused, refusedText);

    const QFileInfo file(m_fileName);
    const QFileInfo folder(file.absolutePath());
    const bool writable = file.isWritable() && folder.isWritable();
    if (EpcDatabaseResult connected = connect(!writable); !connected.ok())
        return connected;
    if (!writable)
        m_readOnlyReason = file.isWritable() ? QStringLiteral("its folder cannot be written")
                                             : QStringLiteral("the file cannot be written");
    // Only reading statements run until the file has passed every check.
    if (EpcDatabaseResult checked = checkSchema(); !checked.ok()) {
        dropConnection();
        return checked;
    }
    if (EpcDatabaseResult durable = setDurability(); !durable.ok()) {
        dropConnection();
        return durable;
    }
    return {};
}

EpcDatabaseResult TTableContForm::checkSchema() {
    QSqlDatabase db = database();
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA quick_check")))
        return fromError(QStringLiteral("The EPC database could not be read and was left as it is"),
                         query.lastError(), EpcDatabaseProblem::Refused);
    QStringList problems;
    while (query.next())
        problems << query.value(0).toString();
    if (problems != QStringList{QStringLiteral("ok")})
        return failure(EpcDatabaseProblem::Refused,
                       QStringLiteral("The EPC database %1 is damaged (%2). It was left as it "
                                      "is; restore it from a backup.")
                           .arg(m_fileName, problems.join(QStringLiteral("; ")).left(300)));
    if (!query.exec(QStringLiteral("PRAGMA table_info(\"EPCs\")")))
        return fromError(QStringLiteral("The EPC database could not be read and was left as it is"),
                         query.lastError(), EpcDatabaseProblem::Refused);
    QStringList names;
    while (query.next())
        names << query.value(1).toString();
    for (const EpcColumn& column : EpcColumns())
        if (!names.contains(QLatin1String(column.Name)))
            return failure(EpcDatabaseProblem::Refused,
                           QStringLiteral("The file %1 is not an EPC database of this program "
                                          "(its table \"EPCs\" has no column \"%2\"). It was "
                                          "left as it is.")
                               .arg(m_fileName, QLatin1String(column.Name)));
    // The one schema version so far; the upgrade of an older version would run here, in one
    // transaction, before anything else is written.
    return {};
}

EpcDatabaseResult TTableContForm::setDurability() {
    QSqlDatabase db = database();
    QSqlQuery query(db);
    QString journal;
    if (query.exec(QStringLiteral("PRAGMA journal_mode = DELETE")) && query.next())
        journal = query.value(0).toString();
    query.finish();
    int synchronous = -1;
    if (query.exec(QStringLiteral("PRAGMA synchronous = FULL")) &&
        query.exec(QStringLiteral("PRAGMA synchronous")) && query.next())
        synchronous = query.value(0).toInt();
    query.finish();
    if (journal.compare(QStringLiteral("delete"), Qt::CaseInsensitive) != 0 || synchronous != 2)
        return fromError(QStringLiteral("The EPC database could not be set up for safe writing"),
                         query.lastError(), EpcDatabaseProblem::CannotOpen);
    return {};
}

void TTableContForm::close() {
    // Never connected (the program's instance at exit, say): nothing to tell or remove.
    if (!m_connected)
        return;
    // A copy: a listener may remove itself.
    const auto listeners = m_closeListeners;
    for (const auto& [owner, listener] : listeners)
        listener();
    dropConnection();
}

void TTableContForm::addCloseListener(const void* Owner, std::function<void()> Listener) {
    removeCloseListener(Owner);
    m_closeListeners.emplace_back(Owner, std::move(Listener));
}

void TTableContForm::removeCloseListener(const void* Owner) {
    std::erase_if(m_closeListeners, [&](const auto& entry) { return entry.first == Owner; });
}

EpcDatabaseResult TTableContForm::refusedChange() const {
    if (!m_open)
        return failure(EpcDatabaseProblem::NotOpen,
                       QStringLiteral("The EPC database is not open."));
    return failure(EpcDatabaseProblem::ReadOnly,
                   QStringLiteral("The EPC database %1 is read-only (%2), so it cannot be "
                                  "changed. Nothing was changed.")
                       .arg(m_fileName, m_readOnlyReason));
}

EpcDatabaseResult
TTableContForm::inTransaction(const std::function<EpcDatabaseResult(QSqlDatabase&)>& Change) {
    if (!m_open || m_readOnly)
        return refusedChange();
    QSqlDatabase db = database();
    QSqlQuery control(db);
    if (!control.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return fromError(QStringLiteral("The EPC database could not be changed"),
                         control.lastError(), EpcDatabaseProblem::WriteFailed);
    EpcDatabaseResult result = Change(db);
    if (result.ok() && !control.exec(QStringLiteral("COMMIT"))) {
        result = fromError(QStringLiteral("The EPC database could not be changed"),
                           control.lastError(), EpcDatabaseProblem::WriteFailed);
    }
    if (!result.ok()) {
        QSqlQuery rollback(db);
        rollback.exec(QStringLiteral("ROLLBACK"));
        if (result.Problem == EpcDatabaseProblem::WriteFailed) {
            if (!result.Error.startsWith(QStringLiteral("The EPC database")))
                result.Error = QStringLiteral("The EPC database %1 could not be changed: %2.")
                                   .arg(m_fileName, result.Error);
            result.Error += QStringLiteral(" Nothing was changed.");
        }
    }
    return result;
}

namespace {

void BindValues(QSqlQuery& Query, const EpcRowValues& Values) {
    for (const auto& [column, value] : Values.values()) {
        (void)column;
        Query.addBindValue(value);
    }
}

} // namespace

EpcAppendResult TTableContForm::appendRow(const EpcRowValues& Values) {
    EpcAppendResult appended;
    qint64 id = 0;
    const EpcDatabaseResult result = inTransaction([&](QSqlDatabase& db) -> EpcDatabaseResult {
        QSqlQuery query(db);
        QStringList names;
        for (const auto& [column, value] : Values.values()) {
            (void)value;
            names << QString::fromLatin1(column->Name);
        }
        const QString sql =
            names.isEmpty() ? QStringLiteral("INSERT INTO \"EPCs\" DEFAULT VALUES")
                            : QStringLiteral("INSERT INTO \"EPCs\" (%1) VALUES (%2)")
                                  .arg(QuotedList(names),
                                       QStringList(names.size(), QStringLiteral("?")).join(u','));
        if (!query.prepare(sql))
            return {EpcDatabaseProblem::WriteFailed, ErrorText(query.lastError())};
        BindValues(query, Values);
        if (!query.exec())
            return fromError(QStringLiteral("The EPC database could not be changed"),
                             query.lastError(), EpcDatabaseProblem::WriteFailed);
        id = query.lastInsertId().toLongLong();
        return {};
    });
    static_cast<EpcDatabaseResult&>(appended) = result;
    if (result.ok())
        appended.EpcId = id;
    return appended;
}

EpcDatabaseResult TTableContForm::updateRow(qint64 EpcId, const EpcRowValues& Values) {
    if (Values.isEmpty())
        return {};
    return inTransaction([&](QSqlDatabase& db) -> EpcDatabaseResult {
        QSqlQuery query(db);
        QStringList sets;
        for (const auto& [column, value] : Values.values()) {
            (void)value;
            sets << QuotedColumn(*column) + QStringLiteral(" = ?");
        }
        if (!query.prepare(QStringLiteral("UPDATE \"EPCs\" SET %1 WHERE \"EPC_ID\" = ?")
                               .arg(sets.join(QStringLiteral(", ")))))
            return {EpcDatabaseProblem::WriteFailed, ErrorText(query.lastError())};
        BindValues(query, Values);
        query.addBindValue(EpcId);
        if (!query.exec())
            return fromError(QStringLiteral("The EPC database could not be changed"),
                             query.lastError(), EpcDatabaseProblem::WriteFailed);
        if (query.numRowsAffected() == 0)
            return {EpcDatabaseProblem::NoRow,
                    QStringLiteral("No row of the EPC database has the identifier %1.").arg(EpcId)};
        return {};
    });
}

EpcDatabaseResult TTableContForm::deleteRow(qint64 EpcId) {
    const EpcDeleteResult deleted = deleteRows({EpcId});
    if (deleted.ok() && deleted.Deleted == 0)
        return {EpcDatabaseProblem::NoRow,
                QStringLiteral("No row of the EPC database has the identifier %1.").arg(EpcId)};
    return deleted;
}

EpcDeleteResult TTableContForm::deleteRows(const QList<qint64>& EpcIds) {
    EpcDeleteResult counts;
    int deleted = 0;
    int missing = 0;
    const EpcDatabaseResult result = inTransaction([&](QSqlDatabase& db) -> EpcDatabaseResult {
        QSqlQuery query(db);
        if (!query.prepare(QStringLiteral("DELETE FROM \"EPCs\" WHERE \"EPC_ID\" = ?")))
            return {EpcDatabaseProblem::WriteFailed, ErrorText(query.lastError())};
        for (const qint64 id : EpcIds) {
            query.bindValue(0, id);
            if (!query.exec())
                return fromError(QStringLiteral("The EPC database could not be changed"),
                                 query.lastError(), EpcDatabaseProblem::WriteFailed);
            if (query.numRowsAffected() > 0)
                ++deleted;
            else
                ++missing;
        }
        return {};
    });
    static_cast<EpcDatabaseResult&>(counts) = result;
    if (result.ok()) {
        counts.Deleted = deleted;
        counts.Missing = missing;
    }
    return counts;
}

EpcDatabaseResult TTableContForm::selectRow(QSqlQuery& Query, const QString& Columns,
                                            qint64 EpcId) {
    if (!m_open)
        return refusedChange();
    Query.setForwardOnly(true);
    if (!Query.prepare(
            QStringLiteral("SELECT %1 FROM \"EPCs\" WHERE \"EPC_ID\" = ?").arg(Columns)) ||
        (Query.addBindValue(EpcId), !Query.exec()))
        return fromError(QStringLiteral("The EPC database could not be read"), Query.lastError(),
                         EpcDatabaseProblem::ReadFailed);
    if (!Query.next())
        return {EpcDatabaseProblem::NoRow,
                QStringLiteral("No row of the EPC database has the identifier %1.").arg(EpcId)};
    return {};
}

EpcDatabaseResult TTableContForm::LoadEPCRecord(qint64 EpcId, EPCRecord& Record) {
    if (!m_open)
        return refusedChange();
    // The statement of some ninety columns is prepared once for the connection.
    if (!m_loadRecord) {
        m_loadRecord = std::make_unique<QSqlQuery>(database());
        m_loadRecord->setForwardOnly(true);
        if (!m_loadRecord->prepare(QStringLiteral("SELECT %1 FROM \"EPCs\" WHERE \"EPC_ID\" = ?")
                                       .arg(QuotedList(EPCRecordColumnNames())))) {
            const EpcDatabaseResult failed =
                fromError(QStringLiteral("The EPC database could not be read"),
                          m_loadRecord->lastError(), EpcDatabaseProblem::ReadFailed);
            m_loadRecord.reset();
            return failed;
        }
    }
    QSqlQuery& query = *m_loadRecord;
    query.bindValue(0, EpcId);
    EpcDatabaseResult found;
    if (!query.exec())
        found = fromError(QStringLiteral("The EPC database could not be read"), query.lastError(),
                          EpcDatabaseProblem::ReadFailed);
    else if (!query.next())
        found = {EpcDatabaseProblem::NoRow,
                 QStringLiteral("No row of the EPC database has the identifier %1.").arg(EpcId)};
    else
        ReadEPCRecordColumns(query, Record);
    query.finish();
    return found;
}

EpcRowReadResult TTableContForm::readRow(qint64 EpcId) {
    EpcRowReadResult read;
    QStringList names;
    for (const char* name : kRowColumns)
        names << QLatin1String(name);
    QSqlQuery query(database());
    static_cast<EpcDatabaseResult&>(read) = selectRow(query, QuotedList(names), EpcId);
    if (!read.ok())
        return read;
    EpcRequestRow& row = read.Row;
    row.EpcId = query.value(0).toLongLong();
    row.DateAdded = FieldAsString(query.value(1));
    row.Status = FieldAsInt(query.value(2));
    row.UPRN = FieldAsString(query.value(3));
    row.DwellingNameWithinCXPProject = FieldAsString(query.value(4));
    row.Kivo_CXPFileName = FieldAsString(query.value(5));
    row.ApprovalCompanyID = FieldAsInt(query.value(6));
    row.EPCReferenceNumber = FieldAsString(query.value(7));
    row.UploadResultID = FieldAsInt(query.value(8));
    row.UploadResultText = FieldAsString(query.value(9));
    row.Add1 = FieldAsString(query.value(10));
    row.PostCode = FieldAsString(query.value(11));
    return read;
}

qint64 TTableContForm::findRowByRrn(const QString& Rrn) {
    if (!m_open || Rrn.trimmed().isEmpty())
        return 0;
    QSqlQuery query(database());
    query.setForwardOnly(true);
    if (!query.prepare(QStringLiteral("SELECT \"EPC_ID\" FROM \"EPCs\" WHERE "
                                      "\"EPCReferenceNumber\" = ? ORDER BY \"EPC_ID\" DESC")))
        return 0;
    query.addBindValue(Rrn);
    return query.exec() && query.next() ? query.value(0).toLongLong() : 0;
}

EpcDocumentResult TTableContForm::readDocument(qint64 EpcId, EpcDocument Document) {
    EpcDocumentResult read;
    QSqlQuery query(database());
    static_cast<EpcDatabaseResult&>(read) =
        selectRow(query, Quoted(kDocumentColumns[static_cast<int>(Document)]), EpcId);
    if (!read.ok())
        return read;
    const QVariant value = query.value(0);
    if (value.isNull())
        return read;
    // A text column gives its UTF-8 bytes, a binary one its bytes as stored.
    read.Bytes =
        value.typeId() == QMetaType::QByteArray ? value.toByteArray() : value.toString().toUtf8();
    return read;
}

qint64 TTableContForm::rowCount() {
    if (!m_open)
        return 0;
    QSqlQuery query(database());
    if (query.exec(QStringLiteral("SELECT count(*) FROM \"EPCs\"")) && query.next())
        return query.value(0).toLongLong();
    return 0;
}

EpcDatabaseResult TTableContForm::compact() {
    if (!m_open || m_readOnly)
        return refusedChange();
    // VACUUM needs every other statement of the connection finished.
    const auto listeners = m_closeListeners;
    for (const auto& [owner, listener] : listeners)
        listener();
    m_loadRecord.reset();
    QSqlQuery query(database());
    if (!query.exec(QStringLiteral("VACUUM")))
        return fromError(QStringLiteral("The EPC database could not be compacted"),
                         query.lastError(), EpcDatabaseProblem::WriteFailed);
    return {};
}

TTableContForm& LocalEpcDatabase() {
    static TTableContForm database;
    return database;
}

namespace {
const ProgramState::ResetRegistrar localEpcDatabaseReset([] { LocalEpcDatabase().close(); });
} // namespace
