// LarkwayGetSAP on a Larkway fixture file: the product database read again, the file imported
// into a new dwelling, the project saved and the dwelling calculated. Goal: under 300 ms.

#include "app/automation/object/AutomationMethods.h"
#include "core/CoreGlobals.h"
#include "printing/Printing.h"
#include "sap2005/projectfile/Sap2005BuildingKinds.h"
#include "sap2012/projectfile/Sap2012BuildingKinds.h"
#include "sapmodel/project/BuildingKindRegistry.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "sapmodel/tables/HeatingTablesReader.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

const QString kFixture =
    QStringLiteral(CALVIX_SOURCE_DIR "/tests/sap2012/fixtures/larkway/gas-combi.txt");

// An offscreen application with temporary user and all-users folders, and the program's
// registrations and tables, made once.
void EnsureAutomationProcess() {
    static QTemporaryDir config;
    static QTemporaryDir data;
    static int argc = 1;
    static char name[] = "bench_appautomation";
    static char* argv[] = {name, nullptr};
    static const bool made = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
        qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
        new QGuiApplication(argc, argv);
        RegisterSapModelBuildingKinds();
        RegisterSap2005BuildingKinds();
        RegisterSap2012BuildingKinds();
        RegisterPrinting();
        LoadHeatingTables();
        gCore.GlobalRunningAsMode = RunningAsModes::id_ComObject;
        return true;
    }();
    (void)made;
}

void BM_LarkwayGetSAP(benchmark::State& state) {
    EnsureAutomationProcess();
    QTemporaryDir folder;
    const QString input = folder.filePath(QStringLiteral("dwelling.txt"));
    QFile::copy(kFixture, input);
    const AutomationMethod& method = *FindAutomationMethod(QStringLiteral("LarkwayGetSAP"));
    TCalvixObject object;
    for (auto _ : state) {
        // Each call on a project of its one dwelling, as a client's first call finds it.
        state.PauseTiming();
        ResetGlobalProject();
        state.ResumeTiming();
        const AutomationCallResult result =
            CallAutomationMethod(object, method, AutomationArguments({{"InputFileName", input}}));
        if (!result.Ok || result.Outputs.last().second.toString() != QStringLiteral("OK"))
            state.SkipWithError("the call failed");
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_LarkwayGetSAP)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
