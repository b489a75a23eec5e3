#include "printing/widgets/TPrintAbort.h"

#include "core/print/PrintState.h"
#include "printing/sapreport/ReportHooks.h"
#include "tests/printing/PrintingTestSupport.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A SAP 2012 dwelling whose stub report runs over three pages; CancelOnPage presses the
// progress dialog's Cancel while that page is drawn.
class PrintProgressTest : public PrintingTest {
protected:
    PrintProgressTest() {
        selectSap2012Dwelling(992);
        report.Sections = {{1, {1}}, {2, {200}}, {3, {200}}};
        ReportHooks().DrawSAP2012Section = [this](SAPPageContext& Context) {
            if (!gPrint.GlobalMeasureOnly && Context.DrawSection &&
                Context.PageNumber == CancelOnPage)
                progress.CancelBtn->click();
            return report(Context);
        };
        run.Kind = KivoProducts::id_CalvixSAPV98;
    }

    ReportRunResult printToPdf() {
        return RunReportWithProgress(
            progress, QStringLiteral("SAP Worksheet"), file, run,
            [this](const ReportRun& r) { return RunReportToPdf(file, r, 150); });
    }

    StubReport report;
    TPrintAbort progress;
    ReportRun run;
    QTemporaryDir folder;
    QString file = folder.filePath(QStringLiteral("Report.pdf"));
    int CancelOnPage = 0;
};

// A cancel left from an earlier print is cleared when the dialog shows: every page is drawn.
TEST_F(PrintProgressTest, CancelLeftFromAnEarlierPrintIsCleared) {
    PrintAbortRequested = true;
    const ReportRunResult result = printToPdf();
    EXPECT_TRUE(result.Ok) << result.ErrorText.toStdString();
    EXPECT_EQ(result.PagesDrawn, 3);
    EXPECT_TRUE(QFileInfo::exists(file));
    EXPECT_EQ(progress.PageNumberLB->text(), QStringLiteral("Page 3 of 3"));
    EXPECT_EQ(progress.FileNameLB->text(), QStringLiteral("Report.pdf"));
    EXPECT_EQ(progress.windowTitle(), QStringLiteral("SAP Worksheet"));
    EXPECT_FALSE(progress.isVisible());
}

// Cancel (or Esc) while page 1 is drawn stops the run before page 2 and leaves no PDF file.
TEST_F(PrintProgressTest, CancelDuringPrintingStopsBeforeTheNextPage) {
    CancelOnPage = 1;
    for (const bool escape : {false, true}) {
        if (escape)
            ReportHooks().DrawSAP2012Section = [this](SAPPageContext& Context) {
                if (!gPrint.GlobalMeasureOnly && Context.PageNumber == 1) {
                    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                    QCoreApplication::sendEvent(&progress, &escape);
                }
                return report(Context);
            };
        const ReportRunResult result = printToPdf();
        EXPECT_TRUE(result.Aborted) << escape;
        EXPECT_EQ(result.PagesDrawn, 1) << escape;
        EXPECT_TRUE(PrintAbortRequested);
        EXPECT_FALSE(QFileInfo::exists(file)) << escape;
        EXPECT_EQ(progress.PageNumberLB->text(), QStringLiteral("Page 1 of 3"));
    }
}

} // namespace
