// Writing and reading the U-value constructions of a large project file: 200
// constructions (the most a project holds) of eight interior layers each,
// some bridged, with two alternatives and two tapered areas.

#include "uvalue/ConstructionRecordReader.h"
#include "uvalue/ConstructionRecordWriter.h"
#include "uvalue/ProjectFileReader.h"
#include "uvalue/ProjectFileWriter.h"
#include "uvalue/TConstruction.h"
#include "uvalue/TUvalueProject.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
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

void BM_ReadConstructionRecords(benchmark::State& state) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("project.cxp"));
    if (!WriteFile(path, MakeConstructions())) {
        state.SkipWithError("the file could not be written");
        return;
    }
    for (auto _ : state) {
        TUvalueProject project;
        ProjectFileReader reader(path);
        for (int n = 0; n < kConstructions; ++n)
            ReadConstructionRecord(reader, project, QString());
        if (reader.failed() || project.UvalueObjectsList.count() != kConstructions)
            state.SkipWithError("not every construction was read");
        benchmark::DoNotOptimize(project.UvalueObjectsList.count());
    }
    state.SetItemsProcessed(state.iterations() * kConstructions);
}
BENCHMARK(BM_ReadConstructionRecords)->Unit(benchmark::kMillisecond);

} // namespace
