// The U-value report of the 12-layer wall on the recording device: the dry run and every page,
// as a print or a PDF lays them out and draws them (the goal: under 20 ms).

#include "core/print/PrintCanvas.h"
#include "core/print/RecordingPrintDevice.h"
#include "printing/sapreport/SapReportState.h"
#include "printing/uvaluereport/UvaluePage.h"
#include "tests/printing/uvaluereport/UvaluePageFixtures.h"
#include "uvalue/model/TUvalueProject.h"

#include <benchmark/benchmark.h>

namespace {

void BM_UvalueReportTwelveLayerWall(benchmark::State& state) {
    const auto wall = TwelveLayerWall();
    TUvalueProject project;
    for (auto _ : state) {
        RecordingPrintDevice device(600, 600);
        DrawUvaluePage(&device, -1, 0, 0, false, 600, 600, -1, KivoProducts::id_UvaluePro2003, 2,
                       wall.get(), &project, false, 0, 0);
        for (int page = 1; page <= gSapReport.PrintPageCount; ++page) {
            device.clear();
            DrawUvaluePage(&device, page, 0, 0, false, 600, 600, -1, KivoProducts::id_UvaluePro2003,
                           2, wall.get(), &project, false, 0, 0);
        }
        benchmark::DoNotOptimize(device.calls().size());
    }
    if (gSapReport.PrintPageCount < 2)
        state.SkipWithError("the 12-layer wall does not take two pages");
    state.counters["pages"] = gSapReport.PrintPageCount;
    SetPrintCanvas(nullptr);
}
BENCHMARK(BM_UvalueReportTwelveLayerWall)->Unit(benchmark::kMillisecond);

} // namespace
