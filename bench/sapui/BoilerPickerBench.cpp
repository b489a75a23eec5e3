// The boiler pickers' grid fill for the brand with most products of a real table: the SAP
// 2009/2012 picker's mains-gas boilers of the 2012 table and its electric heat pumps (the widest
// grid), and the SAP 2005 picker's mains-gas boilers. The fill runs on every choice of brand, so
// its goal is 100 ms. Skipped without the public product database files beside the checkout.
#include "bench/app/BenchApplication.h"
#include "bench/sapui/RealPcdb.h"
#include "core/ProgramState.h"
#include "sapui/pickers/boilers/TSelectBoilerV98Dlg.h"
#include "sapui/pickers/boilers/TSelectBoilerV99Dlg.h"

#include <QComboBox>
#include <QHash>
#include <QTableWidget>

#include <benchmark/benchmark.h>

namespace {

// The real database loaded afresh; false (the benchmark skipped) without it.
bool LoadOrSkip(benchmark::State& state) {
    EnsureApplication();
    ProgramState::resetAll();
    if (LoadRealDatabase(QStringLiteral(CALVIX_SHARED_DATA "/pcdb")))
        return true;
    state.SkipWithError("the public product database files are not beside the checkout");
    return false;
}

// The brand of List with most records that Keep accepts.
template <class List, class Keep> QString BusiestBrand(const List& Products, Keep&& Accept) {
    QHash<QString, int> counts;
    for (int i = 0; i < Products.count(); ++i)
        if (Accept(*Products.object(i)))
            ++counts[Products.object(i)->Brand.toString()];
    QString busiest;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (busiest.isEmpty() || it.value() > counts.value(busiest))
            busiest = it.key();
    return busiest;
}

// The SAP 2009/2012 picker on Key for the database fuel code Fuel.
void FillV99(benchmark::State& state, const QString& key, int fuel, bool heatPumps) {
    if (!LoadOrSkip(state))
        return;
    const QString busiest =
        heatPumps ? BusiestBrand(
                        gProductDatabase.GlobalHeatPump2009List,
                        [&](const THeatPump2009& P) { return P.TableStr == key && P.Fuel == fuel; })
                  : BusiestBrand(gProductDatabase.GlobalBoiler2009List, [&](const TBoiler2009& P) {
                        return P.TableStr == key && P.Fuel == fuel;
                    });
    TSelectBoilerV99Dlg picker;
    picker.TableStringToLookup = key;
    picker.AllowedPCDBFuelCodes = {fuel, -1, -1};
    picker.FillListAndClearTable();
    picker.ManufacturersList->setCurrentIndex(picker.ManufacturersList->findText(busiest));
    for (auto _ : state) {
        picker.BoilerManufacturersCBChange();
        benchmark::DoNotOptimize(picker.Grid->rowCount());
    }
    state.counters["rows"] = picker.Grid->rowCount() - 2;
}

void BM_BoilerMakerFill(benchmark::State& state) {
    FillV99(state, QStringLiteral("$105,210"), 1, false);
}
BENCHMARK(BM_BoilerMakerFill)->Unit(benchmark::kMillisecond);

void BM_HeatPumpMakerFill(benchmark::State& state) {
    FillV99(state, QStringLiteral("$362,464"), 39, true);
}
BENCHMARK(BM_HeatPumpMakerFill)->Unit(benchmark::kMillisecond);

void BM_Sap2005BoilerMakerFill(benchmark::State& state) {
    if (!LoadOrSkip(state))
        return;
    const QString key = QStringLiteral("$103,206");
    const QString busiest =
        BusiestBrand(gProductDatabase.GlobalBoiler2005List,
                     [&](const TBoiler2005& B) { return B.TableStr == key && B.Fuel == 1; });
    TSelectBoilerV98Dlg picker(QStringLiteral("Gas (mains)"));
    picker.TableStringToLookup = key;
    picker.SelectedBoilerMakerStr = busiest;
    picker.FormShow();
    for (auto _ : state) {
        picker.BoilerManufacturersCBChange();
        benchmark::DoNotOptimize(picker.Grid->rowCount());
    }
    state.counters["rows"] = picker.Grid->rowCount() - 2;
}
BENCHMARK(BM_Sap2005BoilerMakerFill)->Unit(benchmark::kMillisecond);

} // namespace
