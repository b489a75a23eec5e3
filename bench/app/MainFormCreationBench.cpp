// The main window's creation: the start-up data steps (settings, tables, the product
// characteristics database, user lists) and the window's controls, then its destruction. The
// goal of the whole start is a usable window within 1 s (scripts/startup-time.sh times it).
#include "app/TCalvixMainForm.h"
#include "core/ProgramState.h"
#include "core/TSingleton.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// An offscreen application with temporary user and all-users folders, made once.
void EnsureApplication() {
    static QTemporaryDir config;
    static QTemporaryDir data;
    static int argc = 1;
    static char name[] = "bench_app";
    static char* argv[] = {name, nullptr};
    static const bool made = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
        qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
        new QApplication(argc, argv);
        return true;
    }();
    (void)made;
}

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
