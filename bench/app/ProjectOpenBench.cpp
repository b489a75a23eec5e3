// Opening a project of 200 SAP 2012 dwellings (the shared test house, saved by the program's own
// writer) in the main window: LoadAndUpdate reads the file, replaces the open project and rebuilds
// the tree, which then lays itself out and paints. The goal is 300 ms on one core.
#include "app/TCalvixMainForm.h"
#include "bench/app/BenchApplication.h"
#include "core/ProgramState.h"
#include "core/TSingleton.h"
#include "sap2005/projectfile/Sap2005BuildingKinds.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/projectfile/Sap2012BuildingKinds.h"
#include "sapmodel/SapModelGlobals.h"
#include "sapmodel/project/BuildingKindRegistry.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "tests/sap2012/support/Sap2012TestDwelling.h"

#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QTreeView>
#include <benchmark/benchmark.h>

namespace {

constexpr int kDwellings = 200;

// The project file of the estate; empty when it could not be written.
QString WriteEstate(const QTemporaryDir& Folder) {
    TUvalueAndSAPProject project;
    for (int n = 1; n <= kDwellings; ++n) {
        std::unique_ptr<TSAP_V99_Dwelling> dwelling = MakeSemiDetachedHouse2012();
        const QString name = QStringLiteral("Plot %1 - semi-detached house").arg(n);
        dwelling->BuildingDescription = name;
        project.Buildings->add(name, std::move(dwelling));
    }
    const QString file = Folder.filePath(QStringLiteral("estate.CXP"));
    return project.saveProjectFile(file) == 0 ? file : QString();
}

void BM_OpenProjectOf200Dwellings(benchmark::State& state) {
    EnsureApplication();
    ProgramState::resetAll();
    QLoggingCategory::setFilterRules(QStringLiteral("calvix.*=false"));
    RegisterSapModelBuildingKinds();
    RegisterSap2005BuildingKinds();
    RegisterSap2012BuildingKinds();
    gSapModel.makeBackupsOfProjectFiles = false;
    {
        QTemporaryDir folder;
        const QString file = WriteEstate(folder);
        if (file.isEmpty()) {
            state.SkipWithError("the estate could not be written");
            return;
        }
        TCalvixMainForm form(nullptr, {QStringLiteral("bench_app")});
        form.show();
        QApplication::processEvents();
        for (auto _ : state) {
            if (!form.LoadAndUpdate(file)) {
                state.SkipWithError("the estate could not be read");
                break;
            }
            // The view lays out its rows and paints them.
            form.ProjectManagerTreeView->doItemsLayout();
            QApplication::processEvents();
        }
        state.counters["rows"] = static_cast<double>(form.ProjectManagerTreeView->model()->rowCount(
            form.ProjectManagerTreeView->model()->index(0, 0)));
    }
    TSingleton::FinalizeAll();
}
BENCHMARK(BM_OpenProjectOf200Dwellings)->Unit(benchmark::kMillisecond);

} // namespace
