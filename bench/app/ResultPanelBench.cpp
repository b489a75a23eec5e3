// The SAP 2009/2012 result panel's refresh of the shared SAP 2012 house: the dwelling's run and
// the panel's figures, LEDs and compliance box. The goal is 10 ms.
#include "app/TCalvixMainForm.h"
#include "app/mainwindow/ProjectTreeModel.h"
#include "bench/app/BenchApplication.h"
#include "core/CoreGlobals.h"
#include "core/ProgramState.h"
#include "core/TSingleton.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "tests/app/PanelFixtures.h"

#include <benchmark/benchmark.h>

namespace {

void BM_UpdateSap2012Panel(benchmark::State& state) {
    EnsureApplication();
    ProgramState::resetAll();
    {
        TCalvixMainForm form(nullptr, {QStringLiteral("bench_app")});
        if (!LoadPanelRunData(QStringLiteral(CALVIX_SOURCE_DIR "/data"))) {
            state.SkipWithError("the shipped heating tables are not all present");
            return;
        }
        gCore.GlobalMainFormShown = true;
        GlobalProject().Buildings->add(QStringLiteral("House"), MakeCheckedHouse2012());
        form.UpdateProjectManagerTreeView();
        form.ProjectTreeSelected->SelectAbsolute(1);
        // The first refresh makes the panel's controls.
        form.UpdateSAP_V99_Display(PanelSender::Other);
        for (auto _ : state)
            form.UpdateSAP_V99_Display(PanelSender::Other);
    }
    TSingleton::FinalizeAll();
}
BENCHMARK(BM_UpdateSap2012Panel)->Unit(benchmark::kMillisecond);

} // namespace
