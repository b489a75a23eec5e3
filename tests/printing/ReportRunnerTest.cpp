/*
 * Runs whole reports through the PDF, printer and image routes and inspects what comes out. The
 * stub report or a psi calculation supplies the content, the runner lays it out and draws it, and
 * the poppler tools read page count, text and fonts back from the finished file. The layout leaves
 * its page total in the global gSapReport, which is compared with the pages drawn and the pages in
 * the file. Failed and aborted runs are checked through the folder they would have written to.
 */
#include "printing/sapreport/ReportRunner.h"

#include "core/print/PrintState.h"
#include "printing/sapreport/ReportHooks.h"
#include "printing/sapreport/SapReportState.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sapmodel/psi/TPsivalueCalculation.h"
#include "tests/printing/PrintingTestSupport.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// The constructor only notes that poppler is missing. The tests that read a PDF then skip
// themselves, while the one about failed runs needs no tool and still runs.
class ReportRunnerTest : public PrintingTest {
protected:
    ReportRunnerTest() {
        if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
            popplerMissing = true;
    }
    // A SAP 2012 dwelling whose stub report has a title section and a section over two pages.
    void useStubReport() {
        selectSap2012Dwelling(992).BuildingProjectRef = QStringLiteral("Plot 7");
        report.Sections[1] = {3};
        report.Sections[2] = {100, true};
        // The hook gets a reference, not a copy, so sections a test adds to the report later are
        // seen by the next run.
        ReportHooks().DrawSAP2012Section = std::ref(report);
    }
    // Lengths are in millimetres, and the two element lengths make up the whole model: 1250 + 1000
    // = 2250. The figures give a psi value that is exact at the three decimals printed.
    TPsivalueCalculation& usePsiCalculation() {
        TPsivalueCalculation& psi = selectPsiCalculation();
        psi.DescriptionOfElement1 = QStringLiteral("External wall");
        psi.UvalueOfElement1 = 0.28;
        psi.Length1 = 1250;
        psi.DescriptionOfElement2 = QStringLiteral("Roof");
        psi.UvalueOfElement2 = 0.16;
        psi.Length2 = 1000;
        psi.UvalueFactor = 0.3;
        psi.TotalLengthOf2Dmodel = 2250;
        return psi;
    }

    // Deleted with its contents when the fixture goes, so the output of one test cannot be found
    // by another.
    QTemporaryDir folder;
    StubReport report;
    bool popplerMissing = false;
};

TEST_F(ReportRunnerTest, StubReportToPdfHasItsPagesAndFooters) {
    if (popplerMissing)
        GTEST_SKIP() << "poppler-utils is not installed";
    useStubReport();
    const QString file = folder.filePath(QStringLiteral("stub-report.pdf"));
    const ReportRunResult result = RunReportToPdf(file, ReportRun{});
    ASSERT_TRUE(result.Ok) << result.ErrorText.toStdString();
    keepCopy(file);
    // Three independent counts have to agree: the total from the layout, the pages the run drew
    // and the pages in the file.
    EXPECT_EQ(gSapReport.PrintPageCount, 3);
    EXPECT_EQ(result.PagesDrawn, 3);
    EXPECT_EQ(pdfPageCount(file), gSapReport.PrintPageCount);
    const QString text = pdfText(file);
    EXPECT_TRUE(text.contains(QStringLiteral("Page 1 of 3")));
    EXPECT_TRUE(text.contains(QStringLiteral("Page 3 of 3")));
    EXPECT_TRUE(text.contains(QStringLiteral("Calvix Version 6.03x , SAP Version 9.92")));
    // The first and the last of the 100 rows, which lie on different pages, show that the section
    // was carried on to its end.
    EXPECT_TRUE(text.contains(QStringLiteral("S2 row 0")));
    EXPECT_TRUE(text.contains(QStringLiteral("S2 row 99")));
    // "Arial" is drawn in its metric-compatible face.
    EXPECT_TRUE(popplerOutput(QStringLiteral("pdffonts"), {file})
                    .contains(QStringLiteral("LiberationSans")));
    // The print state points at no device of the run.
    EXPECT_EQ(gPrint.GlobalPrintCanvas, nullptr);
}

TEST_F(ReportRunnerTest, PsiValuePageToPdf) {
    if (popplerMissing)
        GTEST_SKIP() << "poppler-utils is not installed";
    usePsiCalculation();
    const QString file = folder.filePath(QStringLiteral("psi-value.pdf"));
    ReportRun run;
    run.Kind = KivoProducts::id_PsiValue;
    // The layout of this kind leaves the page total as the caller set it, so the run has to be
    // given the number that the footer prints after "of".
    run.FixedPageCount = 1;
    ASSERT_TRUE(RunReportToPdf(file, run).Ok);
    keepCopy(file);
    EXPECT_EQ(pdfPageCount(file), 1);
    const QString text = pdfText(file);
    EXPECT_TRUE(text.contains(QStringLiteral("Page 1 of 1")));
    EXPECT_TRUE(text.contains(QStringLiteral("Calvix Version 6.05.074")));
    // 2.25 m x 0.3 - 1.25 m x 0.28 - 1.0 m x 0.16 = 0.675 - 0.35 - 0.16 = 0.165 W/mK.
    EXPECT_TRUE(text.contains(QStringLiteral("Psi Value = 0.165 W/mK")));
    EXPECT_TRUE(text.contains(QStringLiteral("0.280 W/m²K")));
}

TEST_F(ReportRunnerTest, PrinterInPdfModeGivesTheSameReport) {
    if (popplerMissing)
        GTEST_SKIP() << "poppler-utils is not installed";
    useStubReport();
    const QString file = folder.filePath(QStringLiteral("printer.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    // PDF mode turns the printer route into a file that the same tools can read.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    printer.setPageSize(QPageSize(QPageSize::A4));
    ASSERT_TRUE(RunReportToPrinter(printer, ReportRun{}).Ok);
    EXPECT_EQ(pdfPageCount(file), 3);
    const QString text = pdfText(file);
    EXPECT_TRUE(text.contains(QStringLiteral("Page 2 of 3")));
    EXPECT_TRUE(text.contains(QStringLiteral("Calvix Version 6.03x , SAP Version 9.92")));
}

TEST_F(ReportRunnerTest, FailedOrAbortedRunLeavesNoFile) {
    useStubReport();
    // A folder that does not exist: the save fails and says so.
    const QString missing = folder.filePath(QStringLiteral("no-such-folder/report.pdf"));
    const ReportRunResult unsaved = RunReportToPdf(missing, ReportRun{});
    EXPECT_FALSE(unsaved.Ok);
    EXPECT_FALSE(unsaved.ErrorText.isEmpty());
    EXPECT_FALSE(QFile::exists(missing));

    // An existing file stays as it was when the run is aborted or the layout fails.
    const QString file = folder.filePath(QStringLiteral("report.pdf"));
    {
        QFile old(file);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old report");
    }
    ReportRun aborted;
    int asked = 0;
    // Answers no the first time and yes the second, so the run stops with one of its three pages
    // drawn.
    aborted.AbortRequested = [&asked] { return ++asked == 2; };
    const ReportRunResult stopped = RunReportToPdf(file, aborted);
    EXPECT_TRUE(stopped.Aborted);
    EXPECT_EQ(stopped.PagesDrawn, 1);

    // The stub is installed by reference, so the next run meets this section, reaches the page
    // limit during layout and fails.
    report.Sections[3] = {1, false, true}; // never fits
    EXPECT_FALSE(RunReportToPdf(file, ReportRun{}).Ok);
    QFile old(file);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("old report"));
    // The listing also shows that neither run left a partial or temporary file beside the old one.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"report.pdf"});
}

TEST_F(ReportRunnerTest, PageRangeAndPreviewImage) {
    if (popplerMissing)
        GTEST_SKIP() << "poppler-utils is not installed";
    useStubReport();
    const QString file = folder.filePath(QStringLiteral("range.pdf"));
    ReportRun run;
    // Both ends of the range are included: 2 to 3 gives two pages, and they keep their numbers
    // from the full report.
    run.FirstPage = 2;
    run.LastPage = 3;
    ASSERT_TRUE(RunReportToPdf(file, run).Ok);
    EXPECT_EQ(pdfPageCount(file), 2);
    EXPECT_FALSE(pdfText(file).contains(QStringLiteral("Page 1 of 3")));

    const QImage image = RenderReportPageImage(ReportRun{}, 1, 96);
    EXPECT_EQ(image.width(), 794); // 210 mm at 96 dpi
    // Something dark was drawn on the white page.
    bool inked = false;
    // Looks at every second pixel in both directions and stops at the first one darker than
    // mid-grey.
    for (int y = 0; y < image.height() && !inked; y += 2)
        for (int x = 0; x < image.width() && !inked; x += 2)
            inked = qGray(image.pixel(x, y)) < 128;
    EXPECT_TRUE(inked);
}

} // namespace
