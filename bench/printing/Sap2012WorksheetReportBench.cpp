// The SAP 2012 worksheets of the shared semi-detached house, every worksheet group of the full
// report (rating, notional, dwelling emissions, both fabric energy efficiency worksheets, the
// standard case, heat demand, EPC costs and the improved dwelling): the dry run and every page,
// into a PDF file at 600 dpi as the program's PDF command writes it (the goal: under 300 ms), and
// onto the recording device (the goal: under 50 ms).

#include "core/print/PrintCanvas.h"
#include "core/print/RecordingPrintDevice.h"
#include "printing/Printing.h"
#include "printing/sapreport/ReportRunner.h"
#include "printing/sapreport/SapPageRoutine.h"
#include "printing/sapreport/SapReportState.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sapmodel/project/ProjectTreeSelection.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "sapmodel/tables/HeatingTablesReader.h"
#include "tests/sap2012/support/Sap2012TestDwelling.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

class HouseSelected final : public ProjectTreeSelection {
public:
    std::optional<int> selectedAbsoluteIndex() const override { return 1; }
};

constexpr SectionBox kWorksheetGroups[] = {
    SectionBox::zSAPWorksheetCB,
    SectionBox::PrintTERCB,
    SectionBox::PrintRegsWorkSheetCB,
    SectionBox::FEEWorksheetCB,
    SectionBox::TER_FEE_WorksheetCB,
    SectionBox::StandardCaseWorksheetCB,
    SectionBox::HeatDemandWorksheetCB,
    SectionBox::EPCCostsCB,
    SectionBox::SAPWorksheetImprovedDwellingCB,
};

// The calculated house added and selected, every worksheet group ticked; false when the heating
// tables are missing.
bool SetUpHouse(HouseSelected& Selection) {
    if (!LoadHeatingTables(QStringLiteral(CALVIX_SOURCE_DIR "/data")).ok())
        return false;
    RegisterPrinting();
    SetProjectTreeSelection(&Selection);
    auto house = MakeSemiDetachedHouse2012();
    house->RecalcV99(false, false, false, false, false, false, 0);
    GlobalProject().Buildings->add(QStringLiteral("House"), std::move(house));
    for (const SectionBox box : kWorksheetGroups)
        gSapReport.Sections.setChecked(box, true);
    return true;
}

void TearDownHouse() {
    SetPrintCanvas(nullptr);
    SetProjectTreeSelection(nullptr);
    ResetGlobalProject();
}

void BM_Sap2012WorksheetsOfTheHouseToPdf(benchmark::State& state) {
    HouseSelected selection;
    if (!SetUpHouse(selection)) {
        state.SkipWithError("the heating tables of data/ did not load");
        return;
    }
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("worksheets.pdf"));
    int pages = 0;
    for (auto _ : state) {
        const ReportRunResult result = RunReportToPdf(file, ReportRun{}, 600);
        if (!result.Ok) {
            state.SkipWithError(result.ErrorText.toStdString().c_str());
            break;
        }
        pages = result.PagesDrawn;
    }
    state.counters["pages"] = pages;
    TearDownHouse();
}
BENCHMARK(BM_Sap2012WorksheetsOfTheHouseToPdf)->Unit(benchmark::kMillisecond);

void BM_Sap2012WorksheetsOfTheHouseOnRecordingDevice(benchmark::State& state) {
    HouseSelected selection;
    if (!SetUpHouse(selection)) {
        state.SkipWithError("the heating tables of data/ did not load");
        return;
    }
    for (auto _ : state) {
        RecordingPrintDevice device(600, 600);
        DrawSAPPage(device, -1, 600, 600, -1, KivoProducts::id_CalvixSAPV98, false, false);
        for (int page = 1; page <= gSapReport.PrintPageCount; ++page) {
            device.clear();
            DrawSAPPage(device, page, 600, 600, -1, KivoProducts::id_CalvixSAPV98, false, false);
        }
        benchmark::DoNotOptimize(device.calls().size());
    }
    state.counters["pages"] = gSapReport.PrintPageCount;
    TearDownHouse();
}
BENCHMARK(BM_Sap2012WorksheetsOfTheHouseOnRecordingDevice)->Unit(benchmark::kMillisecond);

} // namespace
