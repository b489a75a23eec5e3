// The main window's creation: the start-up data steps (settings, tables, the product
// characteristics database, user lists) and the window's controls, then its destruction. The
// goal of the whole start is a usable window within 1 s (scripts/startup-time.sh times it).
#include "app/TCalvixMainForm.h"
#include "bench/app/BenchApplication.h"
#include "core/ProgramState.h"
#include "core/TSingleton.h"

#include <benchmark/benchmark.h>

namespace {

void BM_MainFormCreation(benchmark::State& state) {
    EnsureApplication();
    for (auto _ : state) {
        ProgramState::resetAll();
        TCalvixMainForm form(nullptr, {QStringLiteral("bench_app")});
        benchmark::DoNotOptimize(&form);
    }
    TSingleton::FinalizeAll();
}
BENCHMARK(BM_MainFormCreation)->Unit(benchmark::kMillisecond);

} // namespace
