// Loading products files: the maker's database (5,000 lines today) and eight
// times that, each measured against the floor of reading the same bytes and
// counting their line breaks, the two alternating in one process. The load
// must grow linearly: 40,000 products at most 8 times the time of 5,000.
//
// And the user's file where many products share one key and have no id yet
// (each is kept under a free key and numbered), at n and 4n: 4 times the
// products must take at most 5 times as long.

#include "core/TSingleton.h"
#include "core/files/TextFileWriter.h"
#include "uvalue/TUvalueSingle.h"
#include "uvalue/products/TUvalueProduct.h"
#include "uvalue/products/UvalueDatabase.h"

#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <utility>
#include <vector>

namespace {

// A full product line of the maker's range, number i over 60 categories.
TUvalueProduct MakerProduct(int i) {
    TUvalueProduct product;
    product.ProductCategory_ID = 1 + i % 60;
    product.Name = QStringLiteral("Product %1 of the maker's range").arg(i);
    product.Thickness = 10 + i % 290;
    product.Shortcode = QStringLiteral("P%1").arg(i);
    product.Moisturesens = i % 7 == 0 ? -1 : 2;
    product.ProductType = LayerTypes::id_Normal;
    product.zThResV = 1.0 / (0.02 + (i % 100) * 0.01);
    product.ThResT = product.Thickness / 1000 * product.zThResV;
    product.VpResV = 5 + i % 50;
    product.Density = 25 + i % 2000;
    product.BridgeType = i % 3;
    product.BridgeName = QStringLiteral("Timber");
    product.BridgeThickness = product.Thickness;
    product.Pattern1 = i % 13;
    product.SpecificHeatCapacity = 1000;
    product.UProduct_ProdIDz = i + 1;
    product.zUProduct_StandardThermalBridgestr =
        i % 5 == 0 ? QStringLiteral("Studs|Timber|0.13|0.15|0") : QString();
    product.UProduct_SourceStr = QStringLiteral("Maker data");
    return product;
}

// The user's own board, saved again and again under one name and without an
// id (as an old version wrote it).
TUvalueProduct RepeatedUserProduct(int i) {
    TUvalueProduct product(true);
    product.ProductCategory_ID = 100005;
    product.Name = QStringLiteral("My board");
    product.Thickness = 12.5;
    product.zThResV = 4.761905;
    product.UProduct_SourceStr = QStringLiteral("Copy %1").arg(i);
    return product;
}

// A products file as the program saves it: in the order of the list's keys.
QString WriteProductsFile(const QTemporaryDir& folder, int count, TUvalueProduct (*make)(int)) {
    std::vector<std::pair<QString, QString>> products; // key, line
    for (int i = 0; i < count; ++i) {
        const TUvalueProduct product = make(i);
        products.emplace_back(product.GetSortKey(), product.ProductLine());
    }
    std::stable_sort(products.begin(), products.end(), [](const auto& a, const auto& b) {
        return UvalueProductStringList::compare(a.first, b.first) < 0;
    });
    const QString path = folder.filePath(QStringLiteral("products.txt"));
    TextFileWriter writer(path);
    for (const auto& product : products)
        writer.writeLine(product.second);
    writer.commit();
    return path;
}

// The floor: the file's bytes read and their line breaks counted.
qsizetype ReadAndCountLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    return file.readAll().count('\n');
}

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The maker's products file of range(0) lines; the time reported is the
// load's, the counter "ratio_to_floor" the load over the read-and-count floor.
void BM_LoadProductsFile(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    QTemporaryDir folder;
    const QString path = WriteProductsFile(folder, count, MakerProduct);
    SingletonRef<TUvalueSingle> single;
    // One load first, so that every timed load finds the heap grown (the
    // first load of a process pays for that whatever the size).
    LoadProductsFile(path, false, false);
    double load = 0;
    double floor = 0;
    for (auto _ : state) {
        gUvalueShared.UvalueProductList->clear();
        Clock::time_point start = Clock::now();
        benchmark::DoNotOptimize(ReadAndCountLines(path));
        floor += SecondsSince(start);
        start = Clock::now();
        LoadProductsFile(path, false, false);
        const double seconds = SecondsSince(start);
        load += seconds;
        state.SetIterationTime(seconds);
    }
    if (gUvalueShared.UvalueProductList->count() != count)
        state.SkipWithError("not every product was loaded");
    state.counters["ratio_to_floor"] = floor > 0 ? load / floor : 0;
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_LoadProductsFile)
    ->Arg(5000)
    ->Arg(10000)
    ->Arg(20000)
    ->Arg(40000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The user's file of range(0) products under one key and without ids.
void BM_LoadUserProductsOfOneKey(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    QTemporaryDir folder;
    const QString path = WriteProductsFile(folder, count, RepeatedUserProduct);
    SingletonRef<TUvalueSingle> single;
    QLoggingCategory::setFilterRules(QStringLiteral("calvix.*=false"));
    LoadProductsFile(path, true, false); // the heap grown, as above
    for (auto _ : state) {
        state.PauseTiming();
        gUvalueShared.UvalueProductList->clear();
        state.ResumeTiming();
        LoadProductsFile(path, true, false);
    }
    const UvalueProductStringList& list = *gUvalueShared.UvalueProductList;
    if (list.count() != count || list.object(0)->UProduct_ProdIDz == 0)
        state.SkipWithError("not every product was kept and numbered");
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_LoadUserProductsOfOneKey)->Arg(2500)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
