// Writing and reading the U-value constructions of a large project file: 200
// constructions (the most a project holds) of eight interior layers each,
// some bridged, with two alternatives and two tapered areas.
//
// The read of the 200 constructions is also measured against the floor of
// reading the same bytes and counting their line breaks.
//
// The scaling pairs read n and 4n of one thing: layers of one construction,
// and constructions of one name (each after the first renamed "Merged in -
// k Wall"). Reading 4 times the input should take at most 5 times as long.

#include "uvalue/model/TConstruction.h"
#include "uvalue/model/TUvalueProject.h"
#include "uvalue/projectfile/ConstructionRecordReader.h"
#include "uvalue/projectfile/ConstructionRecordWriter.h"
#include "uvalue/projectfile/ProjectFileReader.h"
#include "uvalue/projectfile/ProjectFileWriter.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int kConstructions = 200;
constexpr int kLayers = 8;

std::unique_ptr<TConstruction> MakeConstruction(int n) {
    auto c = std::make_unique<TConstruction>(QStringLiteral("Construction %1").arg(n),
                                             QStringLiteral("Wall type %1 of the estate").arg(n));
    for (int i = 0; i < kLayers; ++i) {
        const bool bridged = i % 3 == 1;
        c->AddLayer(i + 1, false,
                    TLayer({.NewName = QStringLiteral("Layer %1 of construction %2").arg(i).arg(n),
                            .NewBridgeName = bridged ? QStringLiteral("Timber") : QString(),
                            .NewThickness = 10.0 + 12.5 * i,
                            .Newlambda = 0.02 + 0.07 * i,
                            .NewVpResV = 5.0 + i,
                            .NewDensity = 30.0 + 100 * i,
                            .NewBridgeLambda = bridged ? 0.13 : 0.0,
                            .NewNonBridgeWidth = bridged ? 550.0 : 0.0,
                            .NewBridgeWidth = bridged ? 50.0 : 0.0,
                            .NewBridgeType = bridged ? 1 : 0,
                            .NewBridgeThicknessFlag =
                                BridgeThicknessFlags::id_BridgeThicknessFollowsMaterial,
                            .NewLayerType = LayerTypes::id_Normal,
                            .NewMoistSens = i % 2 == 0 ? -1 : 4,
                            .NewSpecificHeatCapacity = 1000}));
    }
    for (int i = 0; i < 2; ++i)
        c->AddLayer(i, true,
                    TLayer({.NewName = QStringLiteral("Alternative %1").arg(i),
                            .NewThickness = 60.0 + 20 * i,
                            .Newlambda = 0.022,
                            .NewBridgeThicknessFlag =
                                BridgeThicknessFlags::id_BridgeThicknessFollowsMaterial,
                            .NewLayerType = LayerTypes::id_Normal,
                            .NewMoistSens = -1}));
    for (int i = 0; i < 2; ++i) {
        auto area = std::make_unique<TTaperedArea>();
        area->TaperDescription = QStringLiteral("Area %1").arg(i);
        area->TaperArea = 12.5 * (i + 1);
        area->mmTaperThickness = 120;
        const QString key = area->TaperDescription;
        c->TaperedAreas.add(key, std::move(area));
    }
    c->IntConditions.fill(20);
    c->ExtConditions.fill(5);
    c->SetCombinedMethodUvalue(0.18 + n * 0.001);
    return c;
}

std::vector<std::unique_ptr<TConstruction>> MakeConstructions() {
    std::vector<std::unique_ptr<TConstruction>> constructions;
    for (int n = 0; n < kConstructions; ++n)
        constructions.push_back(MakeConstruction(n));
    return constructions;
}

bool WriteFile(const QString& path,
               const std::vector<std::unique_ptr<TConstruction>>& constructions) {
    ProjectFileWriter writer(path);
    for (std::size_t n = 0; n < constructions.size(); ++n)
        WriteConstructionRecord(writer, *constructions[n], static_cast<int>(n));
    return writer.commit();
}

void BM_WriteConstructionRecords(benchmark::State& state) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("project.cxp"));
    const auto constructions = MakeConstructions();
    for (auto _ : state) {
        if (!WriteFile(path, constructions))
            state.SkipWithError("the file could not be written");
    }
    state.SetItemsProcessed(state.iterations() * kConstructions);
}
BENCHMARK(BM_WriteConstructionRecords)->Unit(benchmark::kMillisecond);

// The floor: the file's bytes read and their line breaks counted.
qsizetype ReadAndCountLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    return file.readAll().count('\n');
}

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Reads Count construction records of the file into a new project; false
// when they were not read whole or Whole says the project does not hold
// what the file does.
bool ReadIntoProject(const QString& path, int count,
                     const std::function<bool(const TUvalueProject&)>& whole) {
    TUvalueProject project;
    ProjectFileReader reader(path);
    for (int n = 0; n < count; ++n)
        ReadConstructionRecord(reader, project, QString());
    return !reader.failed() && whole(project);
}

// The time reported is the read's; the counter "ratio_to_floor" is the read
// over the floor of reading the same bytes and counting their line breaks,
// the two alternating.
void BM_ReadConstructionRecords(benchmark::State& state) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("project.cxp"));
    if (!WriteFile(path, MakeConstructions())) {
        state.SkipWithError("the file could not be written");
        return;
    }
    double read = 0;
    double floor = 0;
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        benchmark::DoNotOptimize(ReadAndCountLines(path));
        floor += SecondsSince(start);
        start = Clock::now();
        const bool whole = ReadIntoProject(path, kConstructions, [](const TUvalueProject& p) {
            return p.UvalueObjectsList.count() == kConstructions;
        });
        const double seconds = SecondsSince(start);
        read += seconds;
        state.SetIterationTime(seconds);
        if (!whole)
            state.SkipWithError("not every construction was read");
    }
    state.counters["ratio_to_floor"] = floor > 0 ? read / floor : 0;
    state.SetItemsProcessed(state.iterations() * kConstructions);
}
BENCHMARK(BM_ReadConstructionRecords)->UseManualTime()->Unit(benchmark::kMillisecond);

// Writes the constructions to the file "scaling.cxp" of the folder and times
// reading them; Items is the count of the things the benchmark scales.
void TimeReading(benchmark::State& state, const QTemporaryDir& folder,
                 const std::vector<std::unique_ptr<TConstruction>>& constructions, int items) {
    const QString path = folder.filePath(QStringLiteral("scaling.cxp"));
    if (!WriteFile(path, constructions)) {
        state.SkipWithError("the file could not be written");
        return;
    }
    const int count = static_cast<int>(constructions.size());
    const int layers = constructions.front()->LayerCount();
    for (auto _ : state) {
        if (!ReadIntoProject(path, count, [&](const TUvalueProject& p) {
                return p.UvalueObjectsList.count() == count &&
                       p.UvalueObjectsList.object(0)->LayerCount() == layers;
            }))
            state.SkipWithError("the file was not read whole");
    }
    state.SetItemsProcessed(state.iterations() * items);
}

// One construction of range(0) interior layers.
void BM_ReadLayersOfOneConstruction(benchmark::State& state) {
    const int layers = static_cast<int>(state.range(0));
    std::vector<std::unique_ptr<TConstruction>> one;
    one.push_back(std::make_unique<TConstruction>(QStringLiteral("Deep wall"), QString()));
    const std::unique_ptr<TConstruction> model = MakeConstruction(0);
    for (int i = 0; i < layers; ++i)
        one.front()->AddLayer(i + 1, false, *model->Layer(1 + i % kLayers));
    TimeReading(state, QTemporaryDir(), one, layers);
}
BENCHMARK(BM_ReadLayersOfOneConstruction)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

// range(0) constructions without layers, all named "Wall".
void BM_ReadConstructionsOfOneName(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    std::vector<std::unique_ptr<TConstruction>> walls;
    for (int n = 0; n < count; ++n)
        walls.push_back(std::make_unique<TConstruction>(QStringLiteral("Wall"), QString()));
    TimeReading(state, QTemporaryDir(), walls, count);
}
BENCHMARK(BM_ReadConstructionsOfOneName)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

} // namespace
