// The project tree's rebuild after a change of the project: the goal is 20 ms for 200
// buildings, 200 constructions and 200 water calculations.
#include "app/TCalvixMainForm.h"
#include "bench/app/BenchApplication.h"
#include "core/ProgramState.h"
#include "core/TSingleton.h"
#include "sapmodel/project/TMultipleDwelling.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"

#include <benchmark/benchmark.h>

namespace {

void FillProject(int Count) {
    TUvalueAndSAPProject& project = GlobalProject();
    for (int i = 0; i < Count; ++i) {
        const QString number = QString::number(i + 1);
        auto building = std::make_unique<TMultipleDwelling>();
        const QString name = QStringLiteral("Building ") + number;
        building->BuildingDescription = name;
        project.Buildings->add(name, std::move(building));
        const QString construction = QStringLiteral("Construction ") + number;
        project.UvalueObjectsList.add(construction,
                                      std::make_unique<TConstruction>(construction, QString()));
        const QString water = QStringLiteral("Water calculation ") + number;
        project.WaterCalculationsObjectsList.add(
            water, std::make_unique<TWaterCalculation>(water, QString()));
    }
}

void BM_ProjectTreeRebuild(benchmark::State& state) {
    EnsureApplication();
    ProgramState::resetAll();
    {
        TCalvixMainForm form(nullptr, {QStringLiteral("bench_app")});
        FillProject(static_cast<int>(state.range(0)));
        // A row is remembered, so every rebuild selects it again; the shown tree lays itself
        // out and paints in the events that follow.
        form.OldSelectedItem = QStringLiteral("Water calculation 1");
        form.show();
        QApplication::processEvents();
        for (auto _ : state) {
            form.UpdateProjectManagerTreeView();
            QApplication::processEvents();
        }
    }
    TSingleton::FinalizeAll();
}
BENCHMARK(BM_ProjectTreeRebuild)->Arg(200)->Unit(benchmark::kMillisecond);

} // namespace
