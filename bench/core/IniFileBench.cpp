// An INI file of many sections (a project file read for its "Exports"
// sections, or a settings file grown over years): loading it and listing its
// sections, and loading it and reading one key of each section once, at n and
// 4n sections. 4 times the sections must take at most 5 times as long.

#include "core/files/IniFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

QString WriteIniFile(const QTemporaryDir& folder, int sections) {
    const QString path = folder.filePath(QStringLiteral("exports.ini"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return path;
    for (int i = 0; i < sections; ++i)
        file.write(QStringLiteral("[Exports%1]\r\n~Description~ = Wall %1\r\n"
                                  "~UvlaueCombinedMethod~ = 0.%2\r\n~Uvlaue~ = 0.%2\r\n")
                       .arg(i)
                       .arg(100 + i % 900)
                       .toLatin1());
    return path;
}

void BM_IniListSections(benchmark::State& state) {
    const int sections = static_cast<int>(state.range(0));
    QTemporaryDir folder;
    const QString path = WriteIniFile(folder, sections);
    benchmark::DoNotOptimize(IniFile(path).sectionNames().size()); // the heap grown first
    for (auto _ : state) {
        const IniFile ini(path);
        const QStringList names = ini.sectionNames();
        if (names.size() != sections)
            state.SkipWithError("sections missing");
        benchmark::DoNotOptimize(names.size());
    }
    state.SetItemsProcessed(state.iterations() * sections);
}
BENCHMARK(BM_IniListSections)->Arg(25000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_IniReadEachSectionOnce(benchmark::State& state) {
    const int sections = static_cast<int>(state.range(0));
    QTemporaryDir folder;
    const QString path = WriteIniFile(folder, sections);
    const QString key = QStringLiteral("~UvlaueCombinedMethod~");
    benchmark::DoNotOptimize(IniFile(path).sectionNames().size()); // the heap grown first
    for (auto _ : state) {
        const IniFile ini(path);
        double sum = 0;
        for (const QString& section : ini.sectionNames())
            sum += ini.readReal(section, key, 0);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * sections);
}
BENCHMARK(BM_IniReadEachSectionOnce)->Arg(25000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
