// The SAP 2009/2012 boiler picker's grid fill for the brand with most mains-gas boilers of the
// real 2012 table; it runs on every choice of brand, so its goal is 100 ms. Skipped without the
// public product database files beside the checkout.
#include "bench/app/BenchApplication.h"
#include "bench/sapui/RealPcdb.h"
#include "core/ProgramState.h"
#include "sapui/pickers/boilers/TSelectBoilerV99Dlg.h"

#include <QComboBox>
#include <QHash>
#include <QTableWidget>

#include <benchmark/benchmark.h>

namespace {

void BM_BoilerMakerFill(benchmark::State& state) {
    EnsureApplication();
    ProgramState::resetAll();
    if (!LoadRealDatabase(QStringLiteral(CALVIX_SHARED_DATA "/pcdb"))) {
        state.SkipWithError("the public product database files are not beside the checkout");
        return;
    }
    const QString key = QStringLiteral("$105,210");
    QHash<QString, int> counts;
    const auto& list = gProductDatabase.GlobalBoiler2009List;
    for (int i = 0; i < list.count(); ++i)
        if (list.object(i)->TableStr == key && list.object(i)->Fuel == 1)
            ++counts[list.object(i)->Brand.toString()];
    QString busiest;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (busiest.isEmpty() || it.value() > counts.value(busiest))
            busiest = it.key();
    TSelectBoilerV99Dlg picker;
    picker.TableStringToLookup = key;
    picker.AllowedPCDBFuelCodes = {1, -1, -1};
    picker.FillListAndClearTable();
    picker.ManufacturersList->setCurrentIndex(picker.ManufacturersList->findText(busiest));
    for (auto _ : state) {
        picker.BoilerManufacturersCBChange();
        benchmark::DoNotOptimize(picker.Grid->rowCount());
    }
    state.counters["rows"] = picker.Grid->rowCount() - 2;
}
BENCHMARK(BM_BoilerMakerFill)->Unit(benchmark::kMillisecond);

} // namespace
