// The mechanical ventilation picker's grid fill for the maker with most balanced units of the
// real 2012 table; it runs on every choice of maker, so its goal is 50 ms. Skipped without the
// public product database files beside the checkout.
#include "bench/app/BenchApplication.h"
#include "bench/sapui/RealPcdb.h"
#include "core/CoreGlobals.h"
#include "core/ProgramState.h"
#include "sapmodel/products/PcdbTableKeys.h"
#include "sapmodel/products/ProductDatabaseLists.h"
#include "sapmodel/products/ProductDatabaseLoader.h"
#include "sapui/pickers/TMechVentDBDlg.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QTableWidget>

#include <benchmark/benchmark.h>

namespace {

void BM_MechVentMakerFill(benchmark::State& state) {
    EnsureApplication();
    ProgramState::resetAll();
    if (!LoadRealDatabase(QStringLiteral(CALVIX_SHARED_DATA "/pcdb"))) {
        state.SkipWithError("the public product database files are not beside the checkout");
        return;
    }
    const QString key = PcdbTable::T323_426;
    QHash<QString, int> counts;
    const auto& list = gProductDatabase.GlobalCentralMEV2009List;
    for (int i = 0; i < list.count(); ++i)
        if (list.object(i)->TableStr == key && list.object(i)->MainType == 3)
            ++counts[QString(list.object(i)->Brand).toLower()];
    QString busiest;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (busiest.isEmpty() || it.value() > counts.value(busiest))
            busiest = it.key();
    TMechVentDBDlg picker;
    picker.zTableStringToLookup = key;
    picker.MainTypeToUse = 3;
    picker.FormShow();
    const int at = picker.ManufacturersList->findText(busiest, Qt::MatchFixedString);
    picker.ManufacturersList->setCurrentIndex(at);
    for (auto _ : state) {
        picker.MechVentrManufacturersCBChange();
        benchmark::DoNotOptimize(picker.Grid->rowCount());
    }
    state.counters["rows"] = picker.Grid->rowCount() - 2;
}
BENCHMARK(BM_MechVentMakerFill)->Unit(benchmark::kMillisecond);

} // namespace
