// Loading a products file of 5,000 lines, the size of the maker's database.

#include "core/TSingleton.h"
#include "core/TextFileWriter.h"
#include "uvalue/TUvalueProduct.h"
#include "uvalue/TUvalueSingle.h"
#include "uvalue/UvalueDatabase.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kProducts = 5000;

// A file of kProducts full product lines over 60 categories.
QString WriteProductsFile(const QTemporaryDir& folder) {
    const QString path = folder.filePath(QStringLiteral("products.txt"));
    TextFileWriter writer(path);
    for (int i = 0; i < kProducts; ++i) {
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
        writer.writeLine(product.ProductLine());
    }
    writer.commit();
    return path;
}

void BM_LoadProductsFile(benchmark::State& state) {
    QTemporaryDir folder;
    const QString path = WriteProductsFile(folder);
    SingletonRef<TUvalueSingle> single;
    for (auto _ : state) {
        gUvalueShared.UvalueProductList->clear();
        LoadProductsFile(path, false, false);
        benchmark::DoNotOptimize(gUvalueShared.UvalueProductList->count());
    }
    if (gUvalueShared.UvalueProductList->count() != kProducts)
        state.SkipWithError("not every product was loaded");
    state.SetItemsProcessed(state.iterations() * kProducts);
}
BENCHMARK(BM_LoadProductsFile)->Unit(benchmark::kMillisecond);

} // namespace
