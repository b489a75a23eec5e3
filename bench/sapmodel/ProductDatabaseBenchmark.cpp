// Loading the real product characteristics database files, as the program does
// at every start. The files are read from the shared data folder beside the
// checkout; the benchmark reports an error when they are absent.
//
// Goals: a warm load within 4 times the physical floor (the same bytes read
// into warm memory and their line ends found, measured in the same run,
// alternating with the load round by round); the first load in a new process
// within 30 ms; the heap held by
// the loaded lists within 3 times the files' size; a look-up by product index
// under 1 us; freeing the lists in proportion to what they hold.

#include "bench/HeapInUse.h"
#include "core/CoreGlobals.h"
#include "platform/LargePageHeap.h"
#include "sapmodel/products/ProductDatabaseLists.h"
#include "sapmodel/products/ProductDatabaseLoader.h"

#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <random>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

const char* const kFiles[] = {"bedf2005.dat", "pcdf2009.dat", "pcdf2012.dat"};

QString RealFolder() {
    return QStringLiteral(CALVIX_SHARED_DATA "/pcdb");
}

bool PrepareRealFiles(benchmark::State& state) {
    if (!QFileInfo::exists(RealFolder() + QStringLiteral("/pcdf2012.dat"))) {
        state.SkipWithError("real product characteristics files not found");
        return false;
    }
    // The missing SAP 9.70 file's question would be logged at every load.
    QLoggingCategory::setFilterRules(QStringLiteral("calvix.*=false"));
    gCore.GlobalUserDataFolder = RealFolder();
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

// The floor of any load: the same files read whole and their line ends
// found with memchr, into one buffer that stays allocated from round to round
// (warm memory, as the heap that a load reuses).
class Floor {
public:
    std::size_t readAndFindLineEnds() {
        std::size_t lineEnds = 0;
        for (const char* name : kFiles) {
            QFile file(RealFolder() + u'/' + QLatin1String(name));
            if (!file.open(QIODevice::ReadOnly))
                return 0;
            const auto size = static_cast<std::size_t>(file.size());
            if (m_buffer.size() < size)
                m_buffer.resize(size);
            const qint64 read = file.read(m_buffer.data(), static_cast<qint64>(size));
            if (read < 0)
                return 0;
            const char* at = m_buffer.data();
            const char* const end = at + read;
            while ((at = static_cast<const char*>(std::memchr(at, '\n', end - at))) != nullptr) {
                ++lineEnds;
                ++at;
            }
        }
        return lineEnds;
    }

private:
    std::vector<char> m_buffer;
};

qint64 FilesSize() {
    qint64 size = 0;
    for (const char* name : kFiles)
        size += QFileInfo(RealFolder() + u'/' + QLatin1String(name)).size();
    return size;
}

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

double Median(std::vector<double> values) {
    if (values.empty())
        return 0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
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

// The warm load into empty lists against the floor, the two alternating
// round by round in this process: "ratio" is the median load over the median
// floor, "heap_ratio" the heap the loaded lists hold over the files' size.
// The time shown is the load's.
void LoadAgainstTheFloor(benchmark::State& state) {
    if (!PrepareRealFiles(state))
        return;
    Floor floor;
    benchmark::DoNotOptimize(floor.readAndFindLineEnds()); // the buffer and the page cache warm
    Load();                                                // the first load's one-time allocations
    FreeGlobalLists();
    std::vector<double> floors;
    std::vector<double> loads;
    std::size_t held = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        benchmark::DoNotOptimize(floor.readAndFindLineEnds());
        const auto read = Clock::now();
        const std::size_t before = HeapInUse();
        const auto loading = Clock::now();
        Load();
        const auto loaded = Clock::now();
        held = HeapInUse() - before;
        FreeGlobalLists();
        floors.push_back(Seconds(read - start));
        loads.push_back(Seconds(loaded - loading));
        state.SetIterationTime(Seconds(loaded - loading));
    }
    const double floorSeconds = Median(floors);
    state.counters["floor_ms"] = floorSeconds * 1e3;
    state.counters["ratio"] = Median(loads) / floorSeconds;
    state.counters["heap_MB"] = static_cast<double>(held) / 1e6;
    state.counters["heap_ratio"] = static_cast<double>(held) / static_cast<double>(FilesSize());
}

// Freeing the loaded lists; the time shown is the freeing's.
void FreeLoadedLists(benchmark::State& state) {
    if (!PrepareRealFiles(state))
        return;
    for (auto _ : state) {
        state.PauseTiming();
        Load();
        state.ResumeTiming();
        FreeGlobalLists();
    }
}

// The heap the loaded lists hold, against the files' size.
void HeapHeldByTheLists(benchmark::State& state) {
    if (!PrepareRealFiles(state))
        return;
    Load(); // the first load's one-time allocations are not the lists'
    FreeGlobalLists();
    std::size_t held = 0;
    for (auto _ : state) {
        malloc_trim(0);
        const std::size_t before = HeapInUse();
        Load();
        held = HeapInUse() - before;
        state.PauseTiming();
        FreeGlobalLists();
        state.ResumeTiming();
    }
    state.counters["heap_MB"] = static_cast<double>(held) / 1e6;
    state.counters["files_MB"] = static_cast<double>(FilesSize()) / 1e6;
    state.counters["ratio"] = static_cast<double>(held) / static_cast<double>(FilesSize());
}

// A look-up by product index in the SAP 2009 and 2012 heat generators, the
// largest list, for indexes in random order.
void FindBoilerByIndex(benchmark::State& state) {
    if (!PrepareRealFiles(state))
        return;
    Load();
    const auto& boilers = gProductDatabase.GlobalBoiler2009List;
    std::vector<int> indexes;
    for (int i = 0; i < boilers.count(); ++i)
        indexes.push_back(boilers.object(i)->Index);
    std::shuffle(indexes.begin(), indexes.end(), std::mt19937(386));
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(boilers.findByIndex(indexes[next]));
        next = next + 1 == indexes.size() ? 0 : next + 1;
    }
    FreeGlobalLists();
}

// The load as a user waits for it at start: one load in a new process (this
// program run again with CALVIX_FIRST_LOAD set, which runs only
// FirstLoadOfThisProcess and prints the time).
constexpr const char* kChildVariable = "CALVIX_FIRST_LOAD";

void FirstLoadOfThisProcess(benchmark::State& state) {
    for (auto _ : state) {
        // As the program's main does first.
        PlaceHeapOnLargePages();
        if (!PrepareRealFiles(state))
            return;
        const auto start = Clock::now();
        Load();
        std::printf("first load: %.3f ms\n", Seconds(Clock::now() - start) * 1e3);
    }
}

void FirstLoadInANewProcess(benchmark::State& state) {
    if (!QFileInfo::exists(RealFolder() + QStringLiteral("/pcdf2012.dat"))) {
        state.SkipWithError("real product characteristics files not found");
        return;
    }
    const std::string command =
        std::string(kChildVariable) + "=1 '" +
        QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().toStdString() +
        "' --benchmark_filter=FirstLoadOfThisProcess 2>/dev/null";
    double total = 0;
    double worst = 0;
    for (auto _ : state) {
        FILE* child = popen(command.c_str(), "r");
        double milliseconds = -1;
        char line[256];
        while (child != nullptr && std::fgets(line, sizeof line, child) != nullptr)
            std::sscanf(line, "first load: %lf ms", &milliseconds);
        if (child == nullptr || pclose(child) != 0 || milliseconds < 0) {
            state.SkipWithError("the child process gave no time");
            return;
        }
        state.SetIterationTime(milliseconds / 1e3);
        total += milliseconds;
        worst = std::max(worst, milliseconds);
    }
    state.counters["mean_ms"] = total / static_cast<double>(state.iterations());
    state.counters["worst_ms"] = worst;
}

[[maybe_unused]] const bool kRegistered = [] {
    if (std::getenv(kChildVariable) != nullptr) {
        benchmark::RegisterBenchmark("FirstLoadOfThisProcess", FirstLoadOfThisProcess)
            ->Iterations(1);
        return true;
    }
    benchmark::RegisterBenchmark("LoadRealProductDatabase", LoadRealProductDatabase)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ReloadRealProductDatabase", ReloadRealProductDatabase)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("LoadAgainstTheFloor", LoadAgainstTheFloor)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("FirstLoadInANewProcess", FirstLoadInANewProcess)
        ->UseManualTime()
        ->Iterations(10)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("FreeLoadedLists", FreeLoadedLists)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("HeapHeldByTheLists", HeapHeldByTheLists)->Iterations(3);
    benchmark::RegisterBenchmark("FindBoilerByIndex", FindBoilerByIndex);
    return true;
}();

} // namespace
