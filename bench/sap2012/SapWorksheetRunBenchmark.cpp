// "calvix --sap-worksheet" as a whole process, as a script or a check runs it: the built program
// started on the example project's first SAP 2009/2012 dwelling, with the shipped data folder
// (the three real product characteristics database files and the heating tables) and an empty
// home, until it has printed the worksheet's lines and ended.
//
// Goal: within 40 ms for the whole process.

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

const QString kProgram = QStringLiteral(CALVIX_BUILD_DIR "/app/calvix");
const QString kDataFolder = QStringLiteral(CALVIX_SOURCE_DIR "/data");
const QString kExample = QStringLiteral(CALVIX_SOURCE_DIR "/examples/examples.CXP");

void SapWorksheetWholeProcess(benchmark::State& state) {
    if (!QFileInfo::exists(kProgram)) {
        state.SkipWithError("the program is not built");
        return;
    }
    const QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"XDG_CONFIG_DIRS", "XDG_DATA_DIRS", "CALVIX_SAP2009_REFERENCE_DIR"})
        environment.remove(QLatin1String(name));
    environment.insert(QStringLiteral("CALVIX_DATA_DIR"), kDataFolder);
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/.config"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"),
                       home.path() + QStringLiteral("/.local/share"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home.path() + QStringLiteral("/.cache"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    std::vector<double> times;
    for (auto _ : state) {
        QProcess program;
        program.setProcessEnvironment(environment);
        const auto start = Clock::now();
        program.start(kProgram, {QStringLiteral("--sap-worksheet"), kExample});
        const bool ended = program.waitForFinished(30000);
        const auto end = Clock::now();
        if (!ended || program.exitStatus() != QProcess::NormalExit || program.exitCode() != 0 ||
            program.readAllStandardOutput().isEmpty()) {
            state.SkipWithError("the program did not print the worksheet");
            return;
        }
        const double seconds = std::chrono::duration<double>(end - start).count();
        state.SetIterationTime(seconds);
        times.push_back(seconds * 1e3);
    }
    state.counters["worst_ms"] = *std::max_element(times.begin(), times.end());
}
BENCHMARK(SapWorksheetWholeProcess)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace
