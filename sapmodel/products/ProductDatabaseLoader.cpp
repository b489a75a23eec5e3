#include "sapmodel/products/ProductDatabaseLoader.h"

#include "core/CoreGlobals.h"
#include "core/seams/Clock.h"
#include "core/seams/UserInteraction.h"
#include "core/support/TMantisSend.h"
#include "sapmodel/SapModelGlobals.h"
#include "sapmodel/SapModelLogging.h"
#include "sapmodel/products/PcdbFile.h"
#include "sapmodel/products/PcdbTableKeys.h"
#include "sapmodel/products/ProductDatabaseLists.h"
#include "sapmodel/products/ProductLineReader.h"
#include "uvalue/products/UvalueDatabase.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QUrl>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <type_traits>
#include <utility>

namespace {

using Read = PcdbFile::Read;

WebAddressOpener& installedOpener() {
    static WebAddressOpener opener;
    return opener;
}

// Messages are not shown, and the missing database is not offered, while the
// program runs as the automation object.
bool isAutomationObject() {
    return gCore.GlobalRunningAsMode == RunningAsModes::id_ComObject;
}

// The date a file that is not accepted is taken to have.
const QDate kNoDatabaseDate(1900, 1, 1);

// The file in the user data folder when it is there and not empty, else the
// program's data folder's (inProgramFolder); when neither folder holds the file
// and UserPathWhenMissing is set, the user data folder's path (for the message
// that names it).
QString databaseFilePath(const QString& name, const QString& inProgramFolder,
                         bool UserPathWhenMissing) {
    const QString inDataFolder = UvalueDataFilePath(gCore.GlobalUserDataFolder, name);
    const QFileInfo info(inDataFolder);
    if (info.exists() && info.size() > 0)
        return inDataFolder;
    if (UserPathWhenMissing && !QFileInfo::exists(inProgramFolder))
        return inDataFolder;
    return inProgramFolder;
}

// The folder the files are looked for first, for messages.
QString dataFolder() {
    QString folder = UvalueDataFilePath(gCore.GlobalUserDataFolder, QString());
    if (folder.size() > 1 && folder.endsWith(u'/'))
        folder.chop(1);
    return folder;
}

// Opens and closes the file; false, with the failure's text, when it cannot be
// opened.
bool canOpen(const QString& path, QString& failure) {
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        return true;
    failure = file.errorString();
    return false;
}

// A record of the table with the key, built from a line of the file, whose
// bytes it shares.
template <class Record> std::unique_ptr<Record> makeRecord(const QString& key, ProductLine&& line) {
    if constexpr (std::is_constructible_v<Record, const QString&, ProductLine>)
        return std::make_unique<Record>(key, std::move(line));
    else
        return std::make_unique<Record>(std::move(line));
}

// Filing keys of the lists.
const auto byModel = [](const auto& record) { return QString(record.Model); };
const auto byName = [](const TBoilerMaker& maker) { return maker.Name; };
const auto byIndex = [](const TBoilerMaker2005& maker) { return QString::number(maker.Index); };
const auto unfiled = [](const auto&) { return QString(); };

// The records filed by the field that their Model is read from.
template <class Record> constexpr bool kFiledByModelField = requires(const QString& table) {
    Record::ModelField(table);
};
// The records of the large tables, and the manufacturers, which a list takes deferred
// (StringList): each is made from its line when it is first asked for, since a run looks at a
// few of their thousands of lines. The entry is filed under its line's Model field as byModel
// files the record (a manufacturer under its index as byIndex files it, a postcode under the
// empty key), and tagged with its product index, the line's first field read as the record
// reads it.
template <class Record>
constexpr bool kDeferred = kFiledByModelField<Record> || std::is_same_v<Record, TBoilerMaker2005> ||
                           std::is_same_v<Record, TTable171PostcodeRegion> ||
                           std::is_same_v<Record, TTable171PostcodeRegion2012>;

// The filing keys that file the records of a deferred table.
template <class Record>
using DeferredKeyOf = std::conditional_t<
    kFiledByModelField<Record>, std::decay_t<decltype(byModel)>,
    std::conditional_t<std::is_same_v<Record, TBoilerMaker2005>, std::decay_t<decltype(byIndex)>,
                       std::decay_t<decltype(unfiled)>>>;

// The deferred records kept in a load as DeferredEntry: all but the
// manufacturers, which are filed under their index as a text.
template <class Record>
constexpr bool kCompactDeferred = kDeferred<Record> && !std::is_same_v<Record, TBoilerMaker2005>;
template <class Record>
using DeferredEntryOf =
    std::conditional_t<kCompactDeferred<Record>, typename StringList<Record>::DeferredEntry,
                       typename StringList<Record>::BulkEntry>;

// The key and tag of a deferred record's entry, read from its line, which
// starts at begin in its file's bytes. A model name is kept as the bytes of
// its field, decoded when the list is asked for the key.
template <class Record>
void fileDeferred(const LineText& line, qsizetype begin, int modelField,
                  DeferredEntryOf<Record>& entry) {
    if constexpr (kFiledByModelField<Record>) {
        const QByteArrayView model = LineField(line, modelField).bytes();
        entry.keyInBytes = true;
        const qsizetype inLine = model.isEmpty() ? 0 : model.data() - line.bytes().data();
        entry.keyAt = static_cast<std::uint32_t>(begin + inLine);
        entry.keySize = static_cast<std::uint32_t>(model.size());
        entry.tag = ProductLineReader(line).integer();
    } else if constexpr (std::is_same_v<Record, TBoilerMaker2005>) {
        entry.tag = ProductLineReader(line).integer();
        entry.key = QString::number(entry.tag);
    }
}

// A model name's bytes as the text its record reads (LineText).
QString decode1252Key(QByteArrayView bytes) {
    return LineText(bytes, false).toString();
}
QString decodeUtf8Key(QByteArrayView bytes) {
    return LineText(bytes, true).toString();
}

// Where a deferred record's line lies in its file's bytes, as one number.
std::uint64_t lineRange(qsizetype begin, qsizetype size) {
    return (static_cast<std::uint64_t>(begin) << 32) | static_cast<std::uint32_t>(size);
}
ProductLine lineOf(const QExplicitlySharedDataPointer<ProductLineBytes>& bytes,
                   std::uint64_t range) {
    return ProductLine(bytes, static_cast<qsizetype>(range >> 32),
                       static_cast<qsizetype>(range & 0xFFFFFFFFu));
}

// A refused duplicate is logged and kept as a report of a handled problem
// with its file and line for the first two of a table, a third time without
// them, and then only counted.
void logDuplicate(int countInTable, const QString& path, const QString& line, const QString& key) {
    if (countInTable > 3)
        return;
    const QString message = QStringLiteral("Duplicate entry \"%1\" refused by its list").arg(key);
    TMantisSend report;
    report.SetExceptMsg(message);
    if (countInTable <= 2) {
        report.SetDetails({QStringLiteral("Filename - %1").arg(path), QString(), line});
        report.AdditionalFiles() << path;
    } else {
        report.SetDetails({QStringLiteral("multiple exceptions detected.")});
    }
    qCWarning(lcProductDatabase).noquote()
        << message + QLatin1Char('\n') + report.Details().join(QLatin1Char('\n'));
    try {
        report.MantisUpload();
    } catch (const EMantisSend& error) {
        qCWarning(lcProductDatabase) << error.what();
    }
}

// Table keys that stand for one another: a file that carries the second has
// the first. pcdf2009.dat carries its solid fuel boilers as $121,223, whose
// lines are those of $121,227 field for field.
struct AlternativeTable {
    QLatin1String expected;
    QLatin1String alternative;
};
constexpr AlternativeTable kAlternativeTables[] = {{PcdbTable::T121_227, PcdbTable::T121_223}};

// The records of one list that accepts duplicates, gathered during a load and
// filed at its end in one go: appended and sorted once, which gives the order
// of one insertion after the other (by key, and among equal keys the reverse
// of the order read, since a sorted list puts a new key before the equal
// ones) without shifting the entries behind each insertion.
class PendingList {
public:
    virtual ~PendingList() = default;
    virtual void file() = 0;
    virtual void clear() = 0;
};

template <class Record> class PendingRecords final : public PendingList {
public:
    explicit PendingRecords(StringList<Record>& List) : m_list(List), m_deferred(List) {}

    void add(typename StringList<Record>::BulkEntry&& entry) {
        m_entries.push_back(std::move(entry));
    }
    void add(const typename StringList<Record>::DeferredEntry& entry) { m_deferred.add(entry); }
    void clear() override {
        m_entries.clear();
        m_deferred.clear();
    }
    // A list takes records of one kind: those of a deferred table or the others.
    void file() override {
        if (!m_entries.empty())
            m_list.addAll(std::exchange(m_entries, {}));
        if (!m_deferred.empty())
            m_list.addAllDeferred(std::move(m_deferred));
    }

private:
    StringList<Record>& m_list;
    std::vector<typename StringList<Record>::BulkEntry> m_entries;
    typename StringList<Record>::DeferredLoad m_deferred;
};

// The tables asked of one file and how many of each it had.
struct AskedTable {
    QString key;
    int found = 0;
};

class Loader {
public:
    Loader() : m_today(Today()) {}

    void run(QString& FileName2005, QString& FileName2009, QString& FileName2012,
             bool& UpToDate2012, bool& UpToDate2009, bool& UpToDate2005);

    ProductDatabaseLoadResult result;

private:
    // How a table's records join a list that refuses or ignores duplicates.
    enum class Known {
        // Added as they come; the list's rule refuses or ignores repeats.
        ToList,
        // A record whose filing key the list (or an earlier record of the
        // table) already holds is skipped silently.
        Skipped,
    };

    bool outOfDate(const QDate& date) const {
        // The automation object and the Ravelin SAP mode never ask for a
        // download.
        if (gCore.GlobalRunningAsMode == RunningAsModes::id_ComObject ||
            gCore.GlobalRunningAsMode == RunningAsModes::id_RavelinSAP)
            return false;
        return IsProductDatabaseOutOfDate(date, m_today);
    }

    void reportTable(const PcdbFile& file, const char* message) const {
        if (message == nullptr || file.error() == 0 || isAutomationObject())
            return;
        ShowError(QString::asprintf(message, file.error(), file.path().toUtf8().constData()));
    }

    void askForMissingDatabase() const {
        if (isAutomationObject())
            return;
        MessageRequest request;
        request.kind = MessageKind::Error;
        request.text = QStringLiteral("No Boiler Database could be found. You should visit %1 and "
                                      "download the database to %2. Do you want to go to the web "
                                      "site now?")
                           .arg(gSapModel.ProductDatabaseSiteAddress, dataFolder());
        request.buttons = MessageButtons::YesNo;
        request.defaultResult = MessageResult::No;
        if (ShowMessage(request) == MessageResult::Yes)
            OpenProductDatabaseSite();
    }

    // A file read without error but without its end line was cut short:
    // reported (logged in the automation object's run mode), and none of its
    // records is used. True when the file is whole.
    bool whole(const PcdbFile& file) {
        if (file.error() != 0 || file.hasEndLine())
            return true;
        refuseCut(file);
        if (result.Status == ProductDatabaseLoadStatus::Loaded)
            result.Status = ProductDatabaseLoadStatus::FileIncomplete;
        return false;
    }
    void refuseCut(const PcdbFile& file) {
        ShowError(QStringLiteral("The product database file %1 is incomplete: it ends before its "
                                 "last line \"$999\". None of its products have been loaded; "
                                 "please download the file again.")
                      .arg(file.path()));
        result.IncompleteFiles << file.path();
    }

    // The file of that name (databaseFilePath), read. A file of the user data
    // folder that was cut short is reported and refused, and the program data
    // folder's is read in its place, so that no list holds records of both.
    std::unique_ptr<PcdbFile> openFile(const QString& name, bool userPathWhenMissing) {
        // The program's data folder is looked up once a load.
        if (m_programFolder.isEmpty())
            m_programFolder = UvalueDataFilePath(QString(), QString());
        const QString inProgramFolder = m_programFolder + name;
        const QString path = databaseFilePath(name, inProgramFolder, userPathWhenMissing);
        auto file = std::make_unique<PcdbFile>(path);
        if (file->error() != 0 || file->hasEndLine() || path == inProgramFolder ||
            !QFileInfo::exists(inProgramFolder))
            return file;
        refuseCut(*file);
        return std::make_unique<PcdbFile>(inProgramFolder);
    }

    // Reads the table(s) with the key into the list, reports a failure to
    // read the file with the message (none when it is null), and keeps the
    // counts. onIdentity gets the "$001" lines passed while looking for the
    // table; onTable runs at each table header found.
    template <class Record, class KeyOf>
    void read(const PcdbFile& file, QLatin1String key, Read mode, StringList<Record>& list,
              KeyOf keyOf, const char* message, const PcdbFile::IdentityVisitor& onIdentity = {},
              Known known = Known::ToList, const std::function<void()>& onTable = {});

    // Reads the table(s) with the key (Key, "$105,210") as deferred entries
    // of the list (kDeferred), each handed to add; the number of tables found.
    template <class Record, class Add, class OnHeader>
    int readDeferred(const PcdbFile& file, QStringView table, QStringView format, Read mode,
                     StringList<Record>& list, const QString& Key, const Add& add,
                     const PcdbFile::IdentityVisitor& onIdentity, const OnHeader& onHeader);

    // The records gathered for a list that accepts duplicates.
    template <class Record> PendingRecords<Record>& pendingFor(StringList<Record>& list) {
        for (auto& [owner, pending] : m_pending)
            if (owner == &list)
                return static_cast<PendingRecords<Record>&>(*pending);
        m_pending.emplace_back(&list, std::make_unique<PendingRecords<Record>>(list));
        return static_cast<PendingRecords<Record>&>(*m_pending.back().second);
    }
    void fileAllPending() {
        for (auto& [owner, pending] : m_pending)
            pending->file();
        m_pending.clear();
    }

    // After the tables of a file read whole: the tables it carries that the
    // loader does not read are logged, those it lacks are kept for the report
    // at the end of the load.
    void checkTables(const PcdbFile& file);
    void reportMissingTables() const;

    void loadBedf();
    void loadBedf2005(QString& FileName2005, bool& UpToDate2005);
    bool loadPcdf2009(QString& FileName2009, bool& UpToDate2009);
    void loadPcdf2012(QString& FileName2012, bool& UpToDate2012);

    QDate m_today;
    QString m_programFolder; // with its "/"
    std::vector<std::pair<const void*, std::unique_ptr<PendingList>>> m_pending;
    std::vector<AskedTable> m_asked; // of the file being read
};

template <class Record, class KeyOf>
void Loader::read(const PcdbFile& file, QLatin1String key, Read mode, StringList<Record>& list,
                  KeyOf keyOf, const char* message, const PcdbFile::IdentityVisitor& onIdentity,
                  Known known, const std::function<void()>& onTable) {
    PcdbTableLoad stats;
    stats.FileName = file.path();
    stats.Table = QString(key); // shared by the table's records
    const QStringView table = QStringView(stats.Table).left(stats.Table.indexOf(u','));
    const QStringView format = QStringView(stats.Table).sliced(table.size() + 1);
    PendingRecords<Record>* pending =
        list.duplicates() == StringListDuplicates::Accept ? &pendingFor(list) : nullptr;

    // A list with a duplicates rule takes each table's records when the
    // table ends, and reports what it refused.
    using Entries = std::vector<typename StringList<Record>::BulkEntry>;
    Entries batch;
    QSet<QString> batchKeys; // for Known::Skipped
    int duplicatesInTable = 0;
    const auto fileBatch = [&] {
        if (batch.empty())
            return;
        auto filed = list.addAll(std::exchange(batch, Entries{}));
        batchKeys.clear();
        stats.Added += filed.added;
        for (auto& refusal : filed.refused) {
            if (refusal.status == StringListStatus::Ignored) {
                ++stats.Ignored;
            } else {
                ++stats.Duplicates;
                logDuplicate(++duplicatesInTable, file.path(),
                             refusal.object->OriginalStr.toString(), refusal.key);
            }
        }
    };

    const auto onHeader = [&] {
        fileBatch();
        duplicatesInTable = 0;
        if (onTable)
            onTable();
    };
    // An entry of a line read, with its record or deferred.
    const auto add = [&](auto&& added) {
        ++stats.Lines;
        if (pending) {
            pending->add(std::move(added));
            ++stats.Added;
            return;
        }
        typename StringList<Record>::BulkEntry entry;
        if constexpr (std::is_same_v<std::decay_t<decltype(added)>,
                                     typename StringList<Record>::DeferredEntry>)
            entry = StringList<Record>::bulkEntryOf(added);
        else
            entry = std::move(added);
        if (known == Known::Skipped) {
            const QString key = list.bulkKey(entry);
            if (list.contains(key) || batchKeys.contains(key)) {
                ++stats.KnownIndexes;
                return;
            }
            batchKeys.insert(key);
        }
        batch.push_back(std::move(entry));
    };
    if constexpr (kDeferred<Record>) {
        // A deferred entry is filed as these filing keys file its record.
        static_assert(std::is_same_v<KeyOf, DeferredKeyOf<Record>>);
        stats.TablesFound =
            readDeferred(file, table, format, mode, list, stats.Table, add, onIdentity, onHeader);
    } else {
        stats.TablesFound = file.readTableLines(
            table, format, mode,
            [&](ProductLine&& line) {
                std::unique_ptr<Record> record = makeRecord<Record>(stats.Table, std::move(line));
                QString filingKey = keyOf(*record);
                add(typename StringList<Record>::BulkEntry{std::move(filingKey),
                                                           std::move(record)});
            },
            onIdentity, onHeader);
    }
    fileBatch();
    reportTable(file, message);
    m_asked.push_back({stats.Table, stats.TablesFound});
    result.Tables.append(stats);
}

template <class Record, class Add, class OnHeader>
int Loader::readDeferred(const PcdbFile& file, QStringView table, QStringView format, Read mode,
                         StringList<Record>& list, const QString& Key, const Add& add,
                         const PcdbFile::IdentityVisitor& onIdentity, const OnHeader& onHeader) {
    const QExplicitlySharedDataPointer<ProductLineBytes>& shared = file.bytes();
    int modelField = 0;
    if constexpr (kFiledByModelField<Record>)
        modelField = Record::ModelField(Key);
    // The maker is registered at the first line, after any header's clearing of the list.
    std::uint32_t maker = 0;
    return file.readTableLineRanges(
        table, format, mode,
        [&](qsizetype begin, qsizetype size) {
            if (maker == 0)
                maker = list.addMaker(
                    [shared, Key](std::uint64_t range) {
                        return makeRecord<Record>(Key, lineOf(shared, range));
                    },
                    {shared->bytes.constData(), shared->bytes.size(),
                     shared->utf8 ? decodeUtf8Key : decode1252Key});
            const LineText line(QByteArrayView(shared->bytes).sliced(begin, size), shared->utf8);
            DeferredEntryOf<Record> entry;
            fileDeferred<Record>(line, begin, modelField, entry);
            entry.maker = maker;
            entry.made = lineRange(begin, size);
            add(std::move(entry));
        },
        onIdentity, onHeader);
}

void Loader::checkTables(const PcdbFile& file) {
    std::vector<AskedTable> asked = std::exchange(m_asked, {});
    if (file.error() != 0)
        return; // reported table by table, or as a missing database
    QStringList unknown;
    for (const QString& key : file.tableKeys())
        if (std::none_of(asked.begin(), asked.end(),
                         [&key](const AskedTable& t) { return t.key == key; }))
            unknown << key;
    if (!unknown.isEmpty()) {
        qCInfo(lcProductDatabase).noquote()
            << QStringLiteral("%1: tables not read: %2").arg(file.path(), unknown.join(u' '));
        for (const QString& key : unknown)
            result.UnknownTables.append({file.path(), key});
    }
    const auto found = [&asked](QLatin1String key) {
        for (const AskedTable& t : asked)
            if (t.key == key)
                return t.found > 0;
        return false;
    };
    for (const AskedTable& t : asked) {
        if (t.found > 0)
            continue;
        bool standsIn = false;
        for (const AlternativeTable& pair : kAlternativeTables)
            standsIn = standsIn || t.key == pair.alternative ||
                       (t.key == pair.expected && found(pair.alternative));
        if (!standsIn)
            result.MissingTables.append({file.path(), t.key});
    }
}

void Loader::reportMissingTables() const {
    if (result.MissingTables.isEmpty())
        return;
    QStringList lines;
    for (const PcdbFileTable& missing : result.MissingTables)
        lines << QStringLiteral("%1 in %2").arg(missing.Table, missing.FileName);
    ShowWarning(QStringLiteral("These tables of the product database could not be found, so "
                               "their products cannot be chosen:\n%1")
                    .arg(lines.join(u'\n')));
}

void Loader::loadBedf() {
    using namespace PcdbTable;
    auto& db = gProductDatabase;
    const std::unique_ptr<PcdbFile> opened = openFile(QStringLiteral("bedf.dat"), false);
    const PcdbFile& file = *opened;
    if (!whole(file)) {
        gSapModel.PCDBDate2009 = kNoDatabaseDate;
        return;
    }
    QDate date;
    const bool both = file.hasTables(QStringLiteral("$101"), QStringLiteral("204"),
                                     QStringLiteral("$102"), QStringLiteral("205"),
                                     [&date](const PcdbFile::Identity& id) { date = id.date; });
    const bool accepted = both && date.isValid() && date > kNoDatabaseDate;
    gSapModel.PCDBDate2009 = accepted ? date : kNoDatabaseDate;
    if (!accepted) {
        askForMissingDatabase();
        return;
    }
    const char* message = "Error %d loading boilers (%s) file from disk.";
    read(file, T101_204, Read::Once, db.GlobalBoilerList, byModel, message);
    read(file, T102_205, Read::Once, db.GlobalBoilerMakerList, byName, message);
    checkTables(file);
}

void Loader::loadBedf2005(QString& FileName2005, bool& UpToDate2005) {
    using namespace PcdbTable;
    auto& db = gProductDatabase;
    const std::unique_ptr<PcdbFile> opened = openFile(QStringLiteral("bedf2005.dat"), false);
    const PcdbFile& file = *opened;
    const QString& path = file.path();
    if (!whole(file)) {
        UpToDate2005 = false;
        return;
    }
    QDate date;
    const bool both = file.hasTables(QStringLiteral("$103"), QStringLiteral("206"),
                                     QStringLiteral("$102"), QStringLiteral("207"),
                                     [&date](const PcdbFile::Identity& id) { date = id.date; });
    if (!both || !date.isValid() || !(date > kNoDatabaseDate)) {
        // Not up to date, so that the download is offered.
        UpToDate2005 = false;
        askForMissingDatabase();
        return;
    }
    if (outOfDate(date))
        UpToDate2005 = false;
    FileName2005 = path;

    const char* makers = "Error %d loading 2005 manufacturers data file from disk (%s).";
    read(file, T102_207, Read::Once, db.GlobalBoilerMaker2005List, byIndex, makers,
         [](const PcdbFile::Identity& id) { gSapModel.PCDBRevisionLastRead = id.revision; });
    read(file, T301_207, Read::Once, db.GlobalBoilerMaker2005List, byIndex, makers);
    PcdbFile::Identity identity;
    if (file.firstIdentity(identity))
        gSapModel.PCDBRevision2005 = identity.revision;
    read(file, T321_421, Read::Once, db.GlobalCentralMEVList, byModel,
         "Error %d loading 2005 MEV/MVHR data file from disk (%s).");
    read(file, T322_422, Read::Once, db.GlobalDeCentralMEVList, byModel,
         "Error %d loading 2005 MEV data file from disk (%s).");
    read(file, T103_206, Read::Once, db.GlobalBoiler2005List, byModel,
         "Error %d loading 2005 boilers file from disk (%s).");
    read(file, T121_221, Read::Once, db.GlobalBoiler2005List, byModel,
         "Error %d loading 2005 solid fuel boilers file from disk (%s).");
    read(file, T131_231, Read::Once, db.GlobalBoiler2005List, byModel,
         "Error %d loading 2005 cooker boilers file from disk (%s).");
    read(file, T141_241, Read::Once, db.GlobalBoiler2005List, byModel,
         "Error %d loading 2005 CoGen file from disk (%s).");
    read(file, T191_291, Read::Once, db.GlobalFuel2005List, unfiled,
         "Error %d loading 2005 fuel price data file from disk (%s).");
    checkTables(file);
}

bool Loader::loadPcdf2009(QString& FileName2009, bool& UpToDate2009) {
    using namespace PcdbTable;
    auto& db = gProductDatabase;
    const std::unique_ptr<PcdbFile> opened = openFile(QStringLiteral("pcdf2009.dat"), true);
    const PcdbFile& file = *opened;
    const QString& path = file.path();
    QString failure;
    if (!canOpen(path, failure)) {
        ShowError(QStringLiteral("%1 : \"%2\".").arg(failure, path));
        UpToDate2009 = false;
        result.Status = ProductDatabaseLoadStatus::Pcdf2009Unreadable;
        result.FailureText = failure;
        return false;
    }
    if (!whole(file)) {
        UpToDate2009 = false;
        return true;
    }

    const char* makers = "Error %d loading 2009 manufacturers data file from disk (%s).";
    read(file, T102_207, Read::Once, db.GlobalBoilerMaker2009List, byIndex, makers,
         [](const PcdbFile::Identity& id) {
             gSapModel.PCDBRevisionLastRead = id.revision;
             gSapModel.PCDBDate2009 = id.date;
         });
    if (outOfDate(gSapModel.PCDBDate2009))
        UpToDate2009 = false;
    FileName2009 = path;
    // The second manufacturers table adds only the indexes the first lacks.
    read(file, T301_207, Read::Once, db.GlobalBoilerMaker2009List, byIndex,
         "Error %d loading 2009 manufacturers #2 data file from disk (%s).", {}, Known::Skipped);
    PcdbFile::Identity identity;
    if (file.firstIdentity(identity))
        gSapModel.PCDBRevision2009 = identity.revision;

    const char* solidFuel = "Error %d loading 2009 solid fuel boilers file from disk (%s).";
    read(file, T121_227, Read::Once, db.GlobalBoiler2009List, byModel, solidFuel);
    read(file, T121_223, Read::Once, db.GlobalBoiler2009List, byModel, solidFuel);
    read(file, T104_208, Read::Once, db.GlobalBoiler2009List, byModel,
         "Error %d loading 2009 boilers file from disk (%s).");
    read(file, T351_451, Read::Once, db.GlobalWWHRList, byModel,
         "Error %d loading 2009 WWHR file from disk (%s).");
    read(file, T312_412, Read::Once, db.GlobalFGHRList, byModel,
         "Error %d loading 2009 FGHR file from disk (%s).");
    read(file, T329_430, Read::Once, db.GlobalMVInUseFactorList, unfiled,
         "Error %d loading 2009 MV In-use Factors table from disk (%s).");
    read(file, T321_425, Read::Once, db.GlobalCentralMEV2009List, byModel,
         "Error %d loading 2009 MEV/MVHR data file from disk (%s).");
    read(file, T322_424, Read::Once, db.GlobalDeCentralMEV2009List, byModel,
         "Error %d loading 2009 MEV data file from disk (%s).");
    read(file, T142_242, Read::Once, db.GlobalBoiler2009List, byModel,
         "Error %d loading 2009 CoGen file from disk (%s).");
    read(file, T131_232, Read::Once, db.GlobalBoiler2009List, byModel,
         "Error %d loading 2009 cooker boilers file from disk (%s).");
    read(file, T361_462, Read::Once, db.GlobalHeatPump2009List, byModel,
         "Error %d loading 2009 Heat Pumps file from disk (%s).");
    read(file, T191_292, Read::Once, db.GlobalFuel2009List, unfiled,
         "Error %d loading 2009 fuel price data file from disk (%s).");
    read(file, T181_281, Read::Once, db.GlobalCostList, unfiled,
         "Error %d loading 2009 indicative costs data file from disk (%s).");
    read(file, T171_271, Read::Once, db.GlobalPostcodeRegionList, unfiled, nullptr);
    checkTables(file);
    return true;
}

void Loader::loadPcdf2012(QString& FileName2012, bool& UpToDate2012) {
    using namespace PcdbTable;
    auto& db = gProductDatabase;
    const std::unique_ptr<PcdbFile> opened = openFile(QStringLiteral("pcdf2012.dat"), false);
    const PcdbFile& file = *opened;
    const QString& path = file.path();
    const bool exists = QFileInfo::exists(path);
    QString failure;
    if (exists && !canOpen(path, failure)) {
        ShowError(QStringLiteral("%1 : \"%2\".").arg(failure, path));
        UpToDate2012 = false;
        result.Status = ProductDatabaseLoadStatus::Pcdf2012Unreadable;
        result.FailureText = failure;
        return;
    }
    // A missing file reads as having no lines: every table below reports
    // the failed open.
    if (!whole(file)) {
        UpToDate2012 = false;
        return;
    }

    read(file, T102_207, Read::All, db.GlobalBoilerMaker2012List, byIndex,
         "Error %d loading 2012 manufacturers data file from disk (%s).",
         [](const PcdbFile::Identity& id) {
             gSapModel.PCDBRevision2012 = id.revision;
             gSapModel.PCDBDate2012 = id.date;
         });
    if (!exists || outOfDate(gSapModel.PCDBDate2012))
        UpToDate2012 = false;
    if (exists)
        FileName2012 = path;

    const char* boilers = "Error %d loading 2012 boilers file from disk (%s).";
    read(file, T105_210, Read::All, db.GlobalBoiler2009List, byModel, boilers);
    read(file, T381_481, Read::All, db.GlobalBoiler2009List, byModel, boilers);
    read(file, T122_224, Read::All, db.GlobalBoiler2009List, byModel,
         "Error %d loading 2012 solid fuel boilers file from disk (%s).");
    read(file, T172_272, Read::Once, db.GlobalPostcodeRegion2012List, unfiled, nullptr);
    read(file, T353_453, Read::All, db.GlobalWWHRList, byModel,
         "Error %d loading 2012 WWHR file from disk (%s).");
    read(file, T323_426, Read::All, db.GlobalCentralMEV2009List, byModel,
         "Error %d loading 2012 MEV/MVHR data file from disk (%s).");
    read(file, T322_427, Read::All, db.GlobalDeCentralMEV2009List, byModel,
         "Error %d loading 2012 MEV data file from disk (%s).");
    read(file, T341_441, Read::All, db.GlobalMVHRDuctList, byModel,
         "Error %d loading 2012 MVHR Duct data file from disk (%s).");
    read(file, T313_413, Read::All, db.GlobalFGHRList, byModel,
         "Error %d loading 2012 FGHR file from disk (%s).");
    read(file, T131_233, Read::All, db.GlobalBoiler2009List, byModel,
         "Error %d loading 2012 cooker boilers file from disk (%s).");
    read(file, T371_471, Read::All, db.GlobalHeatingControlList, byModel,
         "Error %d loading 2012 heating controls file from disk (%s).");
    read(file, T143_243, Read::All, db.GlobalBoiler2009List, byModel,
         "Error %d loading 2012 CoGen file from disk (%s).");
    read(file, T391_491, Read::All, db.GlobalBoiler2009List, byModel,
         "Error %d loading 2012 Electric Storage Heaters file from disk (%s).");
    read(file, T501_601, Read::All, db.GlobalComHeatingNetworkList, unfiled,
         "Error %d loading 2012 Community heat networks file from disk (%s).");
    read(file, T362_464, Read::All, db.GlobalHeatPump2009List, byModel,
         "Error %d loading 2009 Heat Pumps file from disk (%s).");
    // The 2012 fuel prices replace those of pcdf2009.dat, when the file has
    // them.
    read(file, T191_292, Read::Once, db.GlobalFuel2009List, unfiled,
         "Error %d loading 2009 fuel price data file from disk (%s).", {}, Known::ToList, [this] {
             gProductDatabase.GlobalFuel2009List.clear();
             pendingFor(gProductDatabase.GlobalFuel2009List).clear();
         });
    read(file, T181_283, Read::Once, db.GlobalCostList, unfiled,
         "Error %d loading 2012 indicative costs data file from disk (%s).");
    checkTables(file);
}

void Loader::run(QString& FileName2005, QString& FileName2009, QString& FileName2012,
                 bool& UpToDate2012, bool& UpToDate2009, bool& UpToDate2005) {
    FileName2005.clear();
    FileName2009.clear();
    FileName2012.clear();
    UpToDate2012 = true;
    UpToDate2009 = true;
    UpToDate2005 = true;
    gProductDatabase.clear();

    loadBedf();
    loadBedf2005(FileName2005, UpToDate2005);
    if (loadPcdf2009(FileName2009, UpToDate2009))
        loadPcdf2012(FileName2012, UpToDate2012);
    else
        UpToDate2012 = false;
    fileAllPending();
    gProductDatabase.indexProducts();
    reportMissingTables();
}

} // namespace

ProductDatabaseLoadResult LoadBoilerDatabases(QString& FileName2005, QString& FileName2009,
                                              QString& FileName2012, bool& UpToDate2012,
                                              bool& UpToDate2009, bool& UpToDate2005) {
    Loader loader;
    loader.run(FileName2005, FileName2009, FileName2012, UpToDate2012, UpToDate2009, UpToDate2005);
    for (const PcdbTableLoad& table : loader.result.Tables)
        if (table.Duplicates > 0)
            qCInfo(lcProductDatabase).noquote()
                << QStringLiteral("%1 %2: %3 duplicate entries skipped")
                       .arg(table.FileName, table.Table)
                       .arg(table.Duplicates);
    return loader.result;
}

bool IsProductDatabaseOutOfDate(const QDate& FileDate, const QDate& Today) {
    if (!FileDate.isValid() || !Today.isValid())
        return true;
    const qint64 limit = Today.month() == 1 ? 55 : 38;
    return std::llabs(FileDate.daysTo(Today)) > limit;
}

void OpenProductDatabaseSite() {
    OpenWebAddress(gSapModel.ProductDatabaseSiteAddress);
}

bool OpenWebAddress(const QString& Address) {
    const QUrl url(Address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        qCWarning(lcProductDatabase).noquote() << "Not a web address, not opened:" << Address;
        return false;
    }
    if (!installedOpener()) {
        qCInfo(lcProductDatabase).noquote() << "No web browser to open" << Address;
        return false;
    }
    installedOpener()(Address);
    return true;
}

void SetWebAddressOpener(WebAddressOpener opener) {
    installedOpener() = std::move(opener);
}
