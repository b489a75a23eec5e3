// Opening a project of 200 real SAP 2009/2012 dwellings: the official reference dwellings'
// fixtures, filled against the real product characteristics database, taken in turn until there
// are 200, saved with the program's own routine and read back with loadProjectFile.
//
// Goals: the open within 50 ms in a new process, within 20 ms warm, and at most 50 KB of heap
// held a dwelling.

#include "bench/HeapInUse.h"
#include "core/CoreGlobals.h"
#include "platform/LargePageHeap.h"
#include "sap2005/projectfile/Sap2005BuildingKinds.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/projectfile/Sap2012BuildingKinds.h"
#include "sapmodel/SapModelGlobals.h"
#include "sapmodel/products/ProductDatabaseLists.h"
#include "sapmodel/products/ProductDatabaseLoader.h"
#include "sapmodel/project/BuildingKindRegistry.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "tests/sap2012/support/reference/ReferenceCases.h"

#include <QFileInfo>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kDwellings = 200;
// Set in the child process to the project file it opens.
constexpr const char* kChildVariable = "CALVIX_PROJECT_OPEN";

double Milliseconds(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

void RegisterKinds() {
    RegisterSapModelBuildingKinds();
    RegisterSap2005BuildingKinds();
    RegisterSap2012BuildingKinds();
}

// The project of 200 reference dwellings written to a file of its own; empty when the real
// product database is not there or no fixture could be filled.
class ReferenceProjectFile {
public:
    ReferenceProjectFile() {
        const QString pcdb = QStringLiteral(CALVIX_SHARED_DATA "/pcdb");
        if (!QFileInfo::exists(pcdb + QStringLiteral("/pcdf2012.dat")))
            return;
        QLoggingCategory::setFilterRules(QStringLiteral("calvix.*=false"));
        gCore.GlobalUserDataFolder = pcdb;
        CreateGlobalLists();
        QString file2005, file2009, file2012;
        bool upToDate2012 = false, upToDate2009 = false, upToDate2005 = false;
        LoadBoilerDatabases(file2005, file2009, file2012, upToDate2012, upToDate2009, upToDate2005);
        RegisterKinds();
        gSapModel.makeBackupsOfProjectFiles = false;

        std::vector<const ReferenceCase*> filled;
        for (const ReferenceCase& c : ReferenceCases()) {
            TSAP_V99_Dwelling probe(V98SAPTypes::ActualDER_V98SAPTypes);
            if (!c.NeedsTestDatabase && c.Fill(probe))
                filled.push_back(&c);
        }
        if (filled.empty())
            return;
        TUvalueAndSAPProject project;
        for (int n = 0; n < kDwellings; ++n) {
            const ReferenceCase& c = *filled[static_cast<std::size_t>(n) % filled.size()];
            auto dwelling = std::make_unique<TSAP_V99_Dwelling>(V98SAPTypes::ActualDER_V98SAPTypes);
            c.Fill(*dwelling);
            dwelling->BuildingDescription =
                QStringLiteral("Plot %1 %2").arg(n + 1).arg(QLatin1String(c.Name));
            const QString name = dwelling->BuildingDescription;
            project.Buildings->add(name, std::move(dwelling));
        }
        if (project.saveProjectFile(path()) == 0)
            m_saved = true;
        FreeGlobalLists();
    }

    bool saved() const { return m_saved; }
    QString path() const { return m_folder.filePath(QStringLiteral("reference-estate.CXP")); }

private:
    QTemporaryDir m_folder;
    bool m_saved = false;
};

const ReferenceProjectFile& TheProjectFile() {
    static const ReferenceProjectFile file;
    return file;
}

// Opens the project; the milliseconds it took and the heap it holds afterwards, or a negative
// time when it could not be read.
struct Opened {
    double milliseconds = -1;
    std::size_t heap = 0;
};
Opened Open(const QString& path) {
    const std::size_t before = HeapInUse();
    const auto start = Clock::now();
    auto project = std::make_unique<TUvalueAndSAPProject>();
    const int error = project->loadProjectFile(path, false, QString(), false);
    const auto end = Clock::now();
    Opened opened;
    opened.heap = HeapInUse() - before;
    if (error == 0 && project->Buildings->count() == kDwellings)
        opened.milliseconds = Milliseconds(end - start);
    return opened;
}

// The open of a project read before in this process.
void OpenReferenceProjectWarm(benchmark::State& state) {
    const ReferenceProjectFile& file = TheProjectFile();
    if (!file.saved()) {
        state.SkipWithError("the reference project could not be made (real database missing?)");
        return;
    }
    Open(file.path());
    std::size_t heap = 0;
    for (auto _ : state) {
        const Opened opened = Open(file.path());
        if (opened.milliseconds < 0) {
            state.SkipWithError("the project could not be read");
            return;
        }
        state.SetIterationTime(opened.milliseconds / 1e3);
        heap = opened.heap;
    }
    state.counters["heap_KB_a_dwelling"] = static_cast<double>(heap) / 1e3 / kDwellings;
}

// The child: one open of the file named by the environment, its time and heap printed.
void OpenOfThisProcess(benchmark::State& state) {
    for (auto _ : state) {
        // As the program's main does first.
        PlaceHeapOnLargePages();
        RegisterKinds();
        const Opened opened = Open(QString::fromLocal8Bit(std::getenv(kChildVariable)));
        std::printf("open: %.3f ms heap: %zu\n", opened.milliseconds, opened.heap);
    }
}

// The open as an assessor waits for it: the project opened by a new process (this program run
// again with the file in CALVIX_PROJECT_OPEN, which runs only OpenOfThisProcess).
void OpenReferenceProjectInANewProcess(benchmark::State& state) {
    const ReferenceProjectFile& file = TheProjectFile();
    if (!file.saved()) {
        state.SkipWithError("the reference project could not be made (real database missing?)");
        return;
    }
    const std::string command =
        std::string(kChildVariable) + "='" + file.path().toStdString() + "' '" +
        QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().toStdString() +
        "' --benchmark_filter=OpenOfThisProcess 2>/dev/null";
    std::vector<double> times;
    std::size_t heap = 0;
    for (auto _ : state) {
        FILE* child = popen(command.c_str(), "r");
        double milliseconds = -1;
        char line[256];
        while (child != nullptr && std::fgets(line, sizeof line, child) != nullptr)
            std::sscanf(line, "open: %lf ms heap: %zu", &milliseconds, &heap);
        if (child == nullptr || pclose(child) != 0 || milliseconds < 0) {
            state.SkipWithError("the child process gave no time");
            return;
        }
        state.SetIterationTime(milliseconds / 1e3);
        times.push_back(milliseconds);
    }
    state.counters["worst_ms"] = *std::max_element(times.begin(), times.end());
    state.counters["heap_KB_a_dwelling"] = static_cast<double>(heap) / 1e3 / kDwellings;
}

[[maybe_unused]] const bool kRegistered = [] {
    if (std::getenv(kChildVariable) != nullptr) {
        benchmark::RegisterBenchmark("OpenOfThisProcess", OpenOfThisProcess)->Iterations(1);
        return true;
    }
    benchmark::RegisterBenchmark("OpenReferenceProjectWarm", OpenReferenceProjectWarm)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("OpenReferenceProjectInANewProcess",
                                 OpenReferenceProjectInANewProcess)
        ->UseManualTime()
        ->Iterations(10)
        ->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace
