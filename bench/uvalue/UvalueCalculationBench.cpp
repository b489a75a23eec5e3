// The full calculation of a timber-frame wall with three differently bridged
// layers (studs, service battens, insulated dry-lining battens): eight
// heat-flow paths, condensation and dynamic properties included. A plain
// masonry wall of four layers, and a wall of ten bridged layers (1,024
// heat-flow paths, the most a construction takes). Goals: the plain wall
// under 1 us and the ten bridged layers under 100 us when only the U-value is
// asked for.

#include "uvalue/engine/UvalueCalculation.h"
#include "uvalue/model/TConstruction.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

std::unique_ptr<TLayer> Material(const QString& name, double mm, double lambda, double vapour) {
    return std::make_unique<TLayer>(TLayerCreationArgs{
        .NewName = name,
        .NewThickness = mm,
        .Newlambda = lambda,
        .NewVpResV = vapour,
        .NewDensity = 800,
        .NewLayerType = LayerTypes::id_Normal,
        .NewMoistSens = 4,
        .NewSpecificHeatCapacity = 1000,
    });
}

std::unique_ptr<TLayer> Battened(const QString& name, double mm, double lambda, double nonBridge,
                                 double bridge) {
    return std::make_unique<TLayer>(TLayerCreationArgs{
        .NewName = name,
        .NewBridgeName = QStringLiteral("Timber"),
        .NewThickness = mm,
        .Newlambda = lambda,
        .NewVpResV = 5,
        .NewDensity = 30,
        .NewBridgeLambda = 0.13,
        .NewNonBridgeWidth = nonBridge,
        .NewBridgeWidth = bridge,
        .NewBridgeType = 1,
        .NewBridgeThicknessFlag = BridgeThicknessFlags::id_BridgeThicknessFollowsMaterial,
        .NewLayerType = LayerTypes::id_Normal,
        .NewMoistSens = -1,
        .NewSpecificHeatCapacity = 1030,
    });
}

void BM_CalculateWallWithThreeBridgedLayers(benchmark::State& state) {
    TConstruction wall(QStringLiteral("Timber frame wall"), QString());
    int position = 1;
    wall.AddLayer(position++, false, *Material(QStringLiteral("Brick"), 102.5, 0.77, 50));
    wall.AddLayer(position++, false, *Material(QStringLiteral("OSB sheathing"), 9, 0.13, 200));
    wall.AddLayer(position++, false,
                  *Battened(QStringLiteral("Mineral wool between studs"), 140, 0.035, 85, 15));
    wall.AddLayer(
        position++, false,
        *Battened(QStringLiteral("Mineral wool between service battens"), 25, 0.035, 90, 10));
    wall.AddLayer(position++, false,
                  *Battened(QStringLiteral("PIR between dry-lining battens"), 50, 0.022, 562, 38));
    wall.AddLayer(position++, false, *Material(QStringLiteral("Plasterboard"), 12.5, 0.21, 60));
    for (auto _ : state) {
        CalculateUvalue(wall, false);
        benchmark::DoNotOptimize(wall.getCombinedMethodUvalue());
    }
    if (wall.GetConstructionHeatFlowPaths() != 8)
        state.SkipWithError("expected eight heat-flow paths");
}
BENCHMARK(BM_CalculateWallWithThreeBridgedLayers)->Unit(benchmark::kMicrosecond);

// Brick, block, mineral wool and plasterboard, none bridged.
std::unique_ptr<TConstruction> PlainWall() {
    auto wall = std::make_unique<TConstruction>(QStringLiteral("Masonry cavity wall"), QString());
    int position = 1;
    wall->AddLayer(position++, false, *Material(QStringLiteral("Brick"), 102.5, 0.77, 50));
    wall->AddLayer(position++, false, *Material(QStringLiteral("Mineral wool"), 100, 0.037, 5));
    wall->AddLayer(position++, false, *Material(QStringLiteral("Block"), 100, 0.19, 50));
    wall->AddLayer(position++, false, *Material(QStringLiteral("Plasterboard"), 12.5, 0.21, 60));
    return wall;
}

// Everything the reports show, or the U-value alone, as the SAP calculations ask for it.
void BM_CalculatePlainWall(benchmark::State& state, UvalueResults results) {
    const auto wall = PlainWall();
    const UvalueOptions options = UvalueOptions::FromProgramState();
    for (auto _ : state) {
        CalculateUvalue(*wall, false, options, results);
        benchmark::DoNotOptimize(wall->getCombinedMethodUvalue());
    }
}
BENCHMARK_CAPTURE(BM_CalculatePlainWall, everything, UvalueResults::Everything)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_CalculatePlainWall, uvalue_only, UvalueResults::UvalueOnly)
    ->Unit(benchmark::kMicrosecond);

// Ten battened layers of insulation, each with its own bridge spacing.
std::unique_ptr<TConstruction> WallWithTenBridgedLayers() {
    auto wall = std::make_unique<TConstruction>(QStringLiteral("Ten bridged layers"), QString());
    for (int i = 0; i < 10; ++i)
        wall->AddLayer(i + 1, false,
                       *Battened(QStringLiteral("Insulation between battens %1").arg(i + 1), 25,
                                 0.035, 400 + 20 * i, 38 + i));
    return wall;
}

void BM_CalculateWallWithTenBridgedLayers(benchmark::State& state, UvalueResults results) {
    const auto wall = WallWithTenBridgedLayers();
    const UvalueOptions options = UvalueOptions::FromProgramState();
    // A full calculation first, whose heat-flow paths the U-value alone leaves in place.
    CalculateUvalue(*wall, false, options);
    for (auto _ : state) {
        CalculateUvalue(*wall, false, options, results);
        benchmark::DoNotOptimize(wall->getCombinedMethodUvalue());
    }
    if (wall->GetConstructionHeatFlowPaths() != 1024)
        state.SkipWithError("expected 1,024 heat-flow paths");
}
BENCHMARK_CAPTURE(BM_CalculateWallWithTenBridgedLayers, everything, UvalueResults::Everything)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_CalculateWallWithTenBridgedLayers, uvalue_only, UvalueResults::UvalueOnly)
    ->Unit(benchmark::kMicrosecond);

} // namespace
