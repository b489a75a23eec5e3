// Loading the real product characteristics database files, as the program does
// at every start. The files are read from the shared data folder beside the
// checkout; the benchmark reports an error when they are absent.

#include "core/CoreGlobals.h"
#include "sapmodel/ProductDatabaseLists.h"
#include "sapmodel/ProductDatabaseLoader.h"

#include <QFileInfo>
#include <QLoggingCategory>
#include <benchmark/benchmark.h>

namespace {

bool PrepareRealFiles(benchmark::State& state) {
    const QString folder = QStringLiteral(CALVIX_SHARED_DATA "/pcdb");
    if (!QFileInfo::exists(folder + QStringLiteral("/pcdf2012.dat"))) {
        state.SkipWithError("real product characteristics files not found");
        return false;
    }
    // The missing SAP 9.70 file's question would be logged at every load.
    QLoggingCategory::setFilterRules(QStringLiteral("calvix.*=false"));
    gCore.GlobalUserDataFolder = folder;
    CreateGlobalLists();
    return true;
}

void Load() {
    QString file2005, file2009, file2012;
    bool upToDate2012 = false, upToDate2009 = false, upToDate2005 = false;
    const ProductDatabaseLoadResult result =
        LoadBoilerDatabases(file2005, file2009, file2012, upToDate2012, upToDate2009, upToDate2005);
    benchmark::DoNotOptimize(result.Tables.size());
}

// The load at start: the lists are empty.
void LoadRealProductDatabase(benchmark::State& state) {
    if (!PrepareRealFiles(state))
        return;
    for (auto _ : state) {
        Load();
        state.PauseTiming();
        FreeGlobalLists();
        state.ResumeTiming();
    }
}

// A reload after a download: the records of the last load are freed first.
void ReloadRealProductDatabase(benchmark::State& state) {
    if (!PrepareRealFiles(state))
        return;
    Load();
    for (auto _ : state)
        Load();
    state.counters["boilers2009"] = gProductDatabase.GlobalBoiler2009List.count();
    FreeGlobalLists();
}

} // namespace

BENCHMARK(LoadRealProductDatabase)->Unit(benchmark::kMillisecond);
BENCHMARK(ReloadRealProductDatabase)->Unit(benchmark::kMillisecond);
