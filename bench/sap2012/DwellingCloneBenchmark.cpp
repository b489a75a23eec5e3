// Copying the shared SAP 2012 test dwelling into a sub-dwelling, as a full worksheet run does for
// about eight of its sub-dwellings: the SAP 2005 inputs, the value store, the elements with their
// openings and the product records re-created from their lines.

#include "sap2012/TSAP_V99_Dwelling.h"
#include "tests/sap2012/support/Sap2012TestDwelling.h"

#include <benchmark/benchmark.h>

namespace {

void BM_CloneSharedDwellingIntoSubDwelling(benchmark::State& state) {
    const auto house = MakeSemiDetachedHouse2012();
    TSAP_V99_Dwelling& target = *house->RattingsSAP_V99_Dwelling;
    for (auto _ : state) {
        target.ClearElements();
        target.Clone(*house, state.range(0) != 0);
        benchmark::DoNotOptimize(target.A_R.data());
    }
}
BENCHMARK(BM_CloneSharedDwellingIntoSubDwelling)->Arg(0)->Arg(1)->ArgName("full");

} // namespace
