// The SAP 2005 worksheets of the shared two-storey house (the rating, TER and DER worksheets, all
// thirteen sections of each) as a PDF: the dry run and every page drawn into a PDF file, as the
// program's PDF command writes them (the goal: under 200 ms).

#include "core/print/PrintCanvas.h"
#include "printing/Printing.h"
#include "printing/sapreport/ReportRunner.h"
#include "printing/sapreport/SapReportState.h"
#include "sap2005/TSAP_V98_Dwelling.h"
#include "sapmodel/project/ProjectTreeSelection.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "tests/sap2005/Sap2005TestDwelling.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

class HouseSelected final : public ProjectTreeSelection {
public:
    std::optional<int> selectedAbsoluteIndex() const override { return 1; }
};

void BM_Sap2005WorksheetsOfTheHouseToPdf(benchmark::State& state) {
    RegisterPrinting();
    HouseSelected selection;
    SetProjectTreeSelection(&selection);
    GlobalProject().Buildings->add(QStringLiteral("House"), RunHeatedHouse());
    for (const SectionBox box :
         {SectionBox::zSAPWorksheetCB, SectionBox::PrintTERCB, SectionBox::PrintRegsWorkSheetCB})
        gSapReport.Sections.setChecked(box, true);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("worksheets.pdf"));
    int pages = 0;
    for (auto _ : state) {
        const ReportRunResult result = RunReportToPdf(file, ReportRun{});
        if (!result.Ok) {
            state.SkipWithError(result.ErrorText.toStdString().c_str());
            break;
        }
        pages = result.PagesDrawn;
    }
    state.counters["pages"] = pages;
    SetPrintCanvas(nullptr);
    SetProjectTreeSelection(nullptr);
    ResetGlobalProject();
}
BENCHMARK(BM_Sap2005WorksheetsOfTheHouseToPdf)->Unit(benchmark::kMillisecond);

} // namespace
