// One SAP 2009/2012 worksheet run of the shared SAP 2012 test dwelling, as every display refresh
// and results getter starts it (the stages built so far, with the nested runs of main system 2,
// the sub-dwellings and the Code standard case).

#include "sap2012/TSAP_V99_Dwelling.h"
#include "tests/sap2012/support/Sap2012TestDwelling.h"

#include <benchmark/benchmark.h>

namespace {

void BM_Sap2012WorksheetRun(benchmark::State& state) {
    const auto house = MakeSemiDetachedHouse2012();
    for (auto _ : state) {
        house->RecalcV99(false, false, false, false, false, false, 0);
        benchmark::DoNotOptimize(house->Box[40]);
    }
}
BENCHMARK(BM_Sap2012WorksheetRun);

} // namespace
