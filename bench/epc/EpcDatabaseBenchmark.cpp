// The local EPC database at 100,000 requests, a 100 kB project archive on every tenth: the list
// query with the first rows of the list model, the whole list fetched, finding one request by
// EPC_ID and reading its record back, and a new request with its record in its transaction.
// Goals: the list under 1 s, a row or a record under 1 ms, a saved record under 20 ms on a
// local disk (the commit waits for the disk).

#include "epc/lodgement/database/EpcRequestListModel.h"
#include "epc/lodgement/database/LocalEpcDatabase.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Rows in the one database that the benchmarks here share. Shared() builds it on first use, and
// each benchmark calls Shared() before its timed loop, so the fill is in none of the timings. The
// saving benchmark adds rows, so it is registered last, after those that read.
constexpr int kRequests = 100000;

// Sets 6 + 3 × 12 = 42 strings and three numbers; the other fields keep their defaults. The fill
// and the saving benchmark both use it, so stored and newly added records have the same content.
EPCRecord BenchmarkRecord() {
    EPCRecord record;
    for (std::size_t i = 0; i < 6; ++i)
        record.BuildingProjectStrs[i] = QStringLiteral("Address line %1").arg(i);
    for (std::size_t i = 0; i < 12; ++i) {
        record.Page3TableCol2Strs[i] = QStringLiteral("Cavity wall, filled cavity|Wal geudod");
        record.Page3TableCol3Strs[i] = QStringLiteral("★★★★☆");
        record.Page3TableCol4Strs[i] = QStringLiteral("★★★☆☆");
    }
    record.TotalFloorArea = 87.5;
    record.BaseSAPValue = 71;
    record.WindTurbines_NumberOfTurbines = 1;
    return record;
}

// The database, made once for all benchmarks of the run in one transaction.
struct BenchmarkDatabase {
    // Declared before the database and so destroyed after it: the folder must not be removed while
    // the database object still exists.
    QTemporaryDir Folder;
    TTableContForm Database;

    BenchmarkDatabase() {
        const QString file = Folder.filePath(QStringLiteral("Kivo_EPCS.sqlite"));
        if (!Database.open(file).ok())
            return;
        EpcRowValues values;
        SaveEPCRecord(BenchmarkRecord(), values);
        values.set(u"UPRN", QStringLiteral("UPRN-100023336956"));
        // The empty value only puts the column into the name list below; the bytes are chosen row
        // by row in the loop.
        values.set(u"Kivo_CXPFile", QByteArray());
        QStringList names;
        // The names and the bind loop both walk values.values(), so question marks and values
        // match by position; three columns would give ?,?,?. Nothing may be set in values between
        // the two walks.
        for (const auto& [column, value] : values.values())
            names << QuotedColumn(*column);
        QSqlDatabase db = QSqlDatabase::database(Database.connectionName());
        QSqlQuery query(db);
        // One transaction around all the inserts: committed singly, each would wait for the disk.
        query.exec(QStringLiteral("BEGIN"));
        query.prepare(
            QStringLiteral("INSERT INTO \"EPCs\" (%1) VALUES (%2)")
                .arg(names.join(u','), QStringList(names.size(), QStringLiteral("?")).join(u',')));
        // Bound on rows 0, 10, 20 and so on: 10,000 archives of 102,400 bytes, so the temporary
        // folder needs about 1 GB.
        const QByteArray archive(100 * 1024, 'z');
        for (int i = 0; i < kRequests; ++i) {
            int at = 0;
            for (const auto& [column, value] : values.values()) {
                const bool blob = QLatin1String(column->Name) == u"Kivo_CXPFile";
                query.bindValue(at++,
                                blob ? QVariant(i % 10 == 0 ? archive : QByteArray()) : value);
            }
            query.exec();
        }
        query.exec(QStringLiteral("COMMIT"));
    }
};

BenchmarkDatabase& Shared() {
    // QCoreApplication keeps using argc and argv after its constructor, so they must live as long
    // as it does.
    static int argc = 1;
    static char name[] = "bench_epc";
    static char* argv[] = {name, nullptr};
    // Must come before the database, because Qt loads its SQL drivers as plugins. It is made only
    // if the program has no application object yet, and not deleted, so it still exists when the
    // static database is destroyed at exit.
    static QCoreApplication* application =
        QCoreApplication::instance() == nullptr ? new QCoreApplication(argc, argv) : nullptr;
    (void)application;
    static BenchmarkDatabase database;
    return database;
}

void BM_EpcRequestListFirstRows(benchmark::State& state) {
    TTableContForm& database = Shared().Database;
    EpcRequestListModel list;
    for (auto _ : state) {
        list.refill(database);
        benchmark::DoNotOptimize(list.data(list.index(0, 3)));
    }
    state.counters["rows"] = static_cast<double>(database.rowCount());
}
BENCHMARK(BM_EpcRequestListFirstRows)->Unit(benchmark::kMillisecond);

void BM_EpcRequestListWhole(benchmark::State& state) {
    TTableContForm& database = Shared().Database;
    EpcRequestListModel list;
    for (auto _ : state) {
        list.refill(database);
        list.fetchAll();
        benchmark::DoNotOptimize(list.rowCount());
    }
}
// A fixed three passes, since each one fetches the whole list.
BENCHMARK(BM_EpcRequestListWhole)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_EpcRowById(benchmark::State& state) {
    TTableContForm& database = Shared().Database;
    qint64 id = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(database.readRow(id).Row.Status);
        // Jumps 7919 ids at a time (1, 7920, 15839), so successive reads do not fall on
        // neighbouring rows.
        id = id % kRequests + 7919;
    }
}
BENCHMARK(BM_EpcRowById)->Unit(benchmark::kMicrosecond);

void BM_LoadEPCRecord(benchmark::State& state) {
    TTableContForm& database = Shared().Database;
    qint64 id = 1;
    EPCRecord record;
    for (auto _ : state) {
        benchmark::DoNotOptimize(database.LoadEPCRecord(id, record).ok());
        id = id % kRequests + 7919;
    }
}
BENCHMARK(BM_LoadEPCRecord)->Unit(benchmark::kMicrosecond);

void BM_SaveEPCRecordInItsTransaction(benchmark::State& state) {
    TTableContForm& database = Shared().Database;
    // Built once outside the loop; turning it into row values is timed together with the append.
    const EPCRecord record = BenchmarkRecord();
    for (auto _ : state) {
        EpcRowValues row;
        row.set(u"UPRN", QStringLiteral("UPRN-100023336956"));
        SaveEPCRecord(record, row);
        benchmark::DoNotOptimize(database.appendRow(row).EpcId);
    }
}
// The fixed count limits the growth of the shared database to 50 rows a run.
BENCHMARK(BM_SaveEPCRecordInItsTransaction)->Unit(benchmark::kMillisecond)->Iterations(50);

} // namespace
