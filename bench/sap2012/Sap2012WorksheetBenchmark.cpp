// One full SAP 2012 worksheet run of the shared test dwelling with all its sub-dwellings, as every
// display refresh and results getter starts it: the stages built so far, with the nested runs of
// main system 2, the notional dwelling, the other sub-dwellings and the Code standard case. The
// goal is under 2 ms on one core.

#include "sap2012/TSAP_V99_Dwelling.h"
#include "sapmodel/tables/HeatingTablesReader.h"
#include "tests/sap2012/support/Sap2012TestDwelling.h"

#include <benchmark/benchmark.h>

namespace {

void BM_Sap2012WorksheetRun(benchmark::State& state) {
    // The heating and controls tables the program loads at start, from its data folder.
    if (!LoadHeatingTables().ok())
        state.SkipWithError("the heating tables of the program's data folder were not all read");
    const auto house = MakeSemiDetachedHouse2012();
    for (auto _ : state) {
        house->RecalcV99(false, false, false, false, false, false, 0);
        benchmark::DoNotOptimize(house->Box[40]);
    }
}
BENCHMARK(BM_Sap2012WorksheetRun)->Unit(benchmark::kMicrosecond);

} // namespace
