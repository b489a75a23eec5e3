// A SAP report on the recording device: the dry run and 20 pages of worksheet rows, as a report
// to PDF lays them out and draws them. And the measuring of one page of repeated labels with the
// device's text cache against measuring every text anew (the goal: the cache at least halves it).

#include "core/print/PrintCanvas.h"
#include "core/print/PrintState.h"
#include "core/print/RecordingPrintDevice.h"
#include "core/print/WorksheetRows.h"
#include "printing/Printing.h"
#include "printing/sapreport/ReportHooks.h"
#include "printing/sapreport/SapPageRoutine.h"
#include "printing/sapreport/SapReportState.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sapmodel/project/ProjectTreeSelection.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace {

constexpr int kReportPages = 20;
constexpr int kRowsPerSection = 12;

class FirstBuildingSelected final : public ProjectTreeSelection {
public:
    std::optional<int> selectedAbsoluteIndex() const override { return 1; }
};

// Section s of the stub report: a heading and twelve worksheet rows; a section that does not fit
// opens the next page.
SectionResult StubSection(SAPPageContext& context) {
    if (!context.DrawSection)
        return SectionResult::Complete;
    const bool first = gSapReport.SAPFirstSectionOnPage;
    gSapReport.SAPFirstSectionOnPage = false;
    SetBasePrintFont();
    gPrint.GlobalLineHeight = TextHeightInches(QStringLiteral("Xy"));
    if (!first && gPrint.GlobalPrintY + (kRowsPerSection + 2) * gPrint.GlobalLineHeight >
                      gPrint.GlobalPageBottomLimit)
        return SectionResult::PageFull;
    PrintWorksheetHeading(QStringLiteral("%1. Stub section").arg(context.SectionNumber));
    for (int row = 0; row < kRowsPerSection; ++row)
        PrintWorksheetRow(QStringLiteral("Heat loss of element %1").arg(row), QStringLiteral("m²"),
                          QStringLiteral("12.34"), QStringLiteral("0.28"), QStringLiteral("3.46"),
                          QString::number(row + 30), false);
    return SectionResult::Complete;
}

// The stub report's last section: sections above it are not selected.
int gLastSection = 1;

// Chooses the last section so that the report has kReportPages pages.
void SizeReport(RecordingPrintDevice& device) {
    ReportHooks().DrawSAP2012Section = [](SAPPageContext& context) {
        if (context.SectionNumber > gLastSection) {
            context.SectionSkipped = true;
            return SectionResult::Complete;
        }
        return StubSection(context);
    };
    for (gLastSection = 1; gLastSection < 137; ++gLastSection) {
        DrawSAPPage(device, -1, 600, 600, -1, KivoProducts::id_CalvixSAPV98, false, false);
        if (gSapReport.PrintPageCount >= kReportPages)
            break;
    }
}

void BM_StubReportOnRecordingDevice(benchmark::State& state) {
    RegisterPrinting();
    FirstBuildingSelected selection;
    SetProjectTreeSelection(&selection);
    auto dwelling = std::make_unique<TSAP_V99_Dwelling>(V98SAPTypes::ActualDER_V98SAPTypes);
    dwelling->SetSAPVersion(992);
    GlobalProject().Buildings->add(QStringLiteral("House"), std::move(dwelling));
    RecordingPrintDevice sizing(600, 600);
    SizeReport(sizing);
    for (auto _ : state) {
        RecordingPrintDevice device(600, 600);
        DrawSAPPage(device, -1, 600, 600, -1, KivoProducts::id_CalvixSAPV98, false, false);
        for (int page = 1; page <= gSapReport.PrintPageCount; ++page) {
            device.clear();
            DrawSAPPage(device, page, 600, 600, -1, KivoProducts::id_CalvixSAPV98, false, false);
        }
        benchmark::DoNotOptimize(device.calls().size());
    }
    if (gSapReport.PrintPageCount != kReportPages)
        state.SkipWithError("the stub report does not have 20 pages");
    state.counters["pages"] = gSapReport.PrintPageCount;
    SetPrintCanvas(nullptr);
    SetProjectTreeSelection(nullptr);
    ResetGlobalProject();
}
BENCHMARK(BM_StubReportOnRecordingDevice)->Unit(benchmark::kMillisecond);

// One page of worksheet rows: 60 rows of a label, a unit and three values, the labels and units
// repeating as they do in a worksheet.
QStringList PageOfRepeatedLabels() {
    QStringList texts;
    for (int row = 0; row < 60; ++row) {
        texts << QStringLiteral("Heat loss of element %1").arg(row % 12) << QStringLiteral("m²")
              << QStringLiteral("12.34") << QStringLiteral("0.28")
              << QStringLiteral("(%1)").arg(row % 12);
    }
    return texts;
}

void BM_MeasurePageWithTextCache(benchmark::State& state) {
    const QStringList texts = PageOfRepeatedLabels();
    for (auto _ : state) {
        RecordingPrintDevice device(600, 600);
        int total = 0;
        for (const QString& text : texts)
            total += device.textWidth(text);
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_MeasurePageWithTextCache);

// The same measuring without the cache: every text measured by the font's metrics.
void BM_MeasurePageWithoutTextCache(benchmark::State& state) {
    const QStringList texts = PageOfRepeatedLabels();
    RecordingPrintDevice reference(600, 600);
    const QFont font = reference.qFont();
    for (auto _ : state) {
        const QFontMetrics metrics(font);
        int total = 0;
        for (const QString& text : texts)
            total += metrics.horizontalAdvance(text);
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_MeasurePageWithoutTextCache);

} // namespace

// Fonts need the GUI application object (on the offscreen platform).
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
