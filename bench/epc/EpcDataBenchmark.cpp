// The EPC data of the shared test dwelling at SAP 2009 (9.90): FillEPCData with its sixteen or so
// recalculations, each with the recommendation runs of the improvement sub-dwellings; and, to
// compare with bench/sap2012/Sap2012WorksheetBenchmark.cpp, one full run of the same dwelling
// with the EPC content registered. The goal of FillEPCData is under 40 ms on one core.

#include "epc/content/EpcContent.h"
#include "epc/content/EpcData.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sapmodel/tables/HeatingTablesReader.h"
#include "tests/sap2012/support/Sap2012TestDwelling.h"

#include <benchmark/benchmark.h>

namespace {

// The heating tables, the EPC content and an EPC price for every fuel, as the program has them.
bool PrepareProgram(benchmark::State& state) {
    if (!LoadHeatingTables().ok()) {
        state.SkipWithError("the heating tables of the program's data folder were not all read");
        return false;
    }
    RegisterEpcContent();
    AddEpcFuelPriceTable();
    return true;
}

std::unique_ptr<TSAP_V99_Dwelling> House2009() {
    auto house = MakeSemiDetachedHouse2012();
    house->SetSAPVersion(990);
    return house;
}

void BM_FillEPCData(benchmark::State& state) {
    if (!PrepareProgram(state))
        return;
    const auto house = House2009();
    for (auto _ : state) {
        FillEPCData(*house, false);
        benchmark::DoNotOptimize(house->DynamicEPCRecord.ImprovedSAPValue_103);
    }
}
BENCHMARK(BM_FillEPCData)->Unit(benchmark::kMillisecond);

void BM_FullRunWithRecommendations(benchmark::State& state) {
    if (!PrepareProgram(state))
        return;
    const auto house = House2009();
    for (auto _ : state) {
        house->RecalcV99(false, false, false, false, false, false, 0);
        benchmark::DoNotOptimize(house->Box[40]);
    }
}
BENCHMARK(BM_FullRunWithRecommendations)->Unit(benchmark::kMicrosecond);

} // namespace
