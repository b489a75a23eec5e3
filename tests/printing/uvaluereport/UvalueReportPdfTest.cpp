#include "printing/uvaluereport/UvalueReportPdf.h"
#include "core/print/PrintCanvas.h"
#include "core/print/PrintState.h"
#include "core/print/RecordingPrintDevice.h"
#include "printing/sapreport/ReportRunner.h"
#include "printing/sapreport/SapReportState.h"
#include "printing/uvaluereport/UvaluePage.h"
#include "printing/uvaluereport/UvalueReportState.h"
#include "tests/printing/PrintingTestSupport.h"
#include "tests/printing/uvaluereport/UvaluePageFixtures.h"
#include "uvalue/model/TUvalueProject.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QStandardPaths>

namespace {

// The share of pixels of the image outside the margins that are not white.
double inkOutsideMargins(const QImage& Page, double LeftInches, double RightInches,
                         double TopInches, double BottomInches) {
    const double ppi = Page.width() / PrintState::A4PageWidthInches;
    const int left = static_cast<int>(LeftInches * ppi);
    const int right = Page.width() - static_cast<int>(RightInches * ppi);
    const int top = static_cast<int>(TopInches * ppi);
    const int bottom = Page.height() - static_cast<int>(BottomInches * ppi);
    int ink = 0;
    int outside = 0;
    for (int y = 0; y < Page.height(); ++y) {
        for (int x = 0; x < Page.width(); ++x) {
            if (x >= left && x < right && y >= top && y < bottom)
                continue;
            ++outside;
            if (qGray(Page.pixel(x, y)) < 200)
                ++ink;
        }
    }
    return outside > 0 ? static_cast<double>(ink) / outside : 0;
}

// The PDF's pages rendered to Stem-*.png in the folder, one per page, with no ink outside the
// margins but the footer's (and, LeftInches from the paper's edge, the labels a page puts in its
// left margin).
void renderAndCheck(const QDir& Folder, const QString& Stem, int Pages, double LeftInches = -1) {
    const QString pdf = Folder.filePath(Stem + QStringLiteral(".pdf"));
    popplerOutput(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"),
                                               QStringLiteral("50"), pdf, Folder.filePath(Stem)});
    const QStringList images =
        Folder.entryList({Stem + QStringLiteral("-*.png")}, QDir::Files, QDir::Name);
    ASSERT_EQ(images.size(), Pages);
    for (const QString& name : images) {
        const QImage page(Folder.filePath(name));
        ASSERT_FALSE(page.isNull()) << name.toStdString();
        // Everything but the footer lies inside the margins; the footer below the bottom margin
        // is within the last inch of the paper.
        const double left = LeftInches >= 0 ? LeftInches : LeftMarginInches(false) - 0.05;
        EXPECT_LT(inkOutsideMargins(page, left, RightMarginInches(false) - 0.05, 0.3, 0.3), 1e-4)
            << name.toStdString();
    }
}

// The folder in the build folder (uvalue-report/) the PDFs and their pictures go to, with the
// pictures of an earlier run of Stem removed.
QDir reportFolder(const QString& Stem) {
    const QDir folder(QCoreApplication::applicationDirPath() + QStringLiteral("/uvalue-report"));
    QDir().mkpath(folder.path());
    for (const QString& old : folder.entryList({Stem + QStringLiteral("-*.png")}))
        QFile::remove(folder.filePath(old));
    return folder;
}

// The 12-layer wall to PDF through the report runner, its pages rendered to PNG files in the
// build folder (uvalue-report/) for a person to look at.
class UvalueReportPdfTest : public PrintingTest {};

TEST_F(UvalueReportPdfTest, TwelveLayerWallToPdf) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        GTEST_SKIP() << "pdftoppm is not installed";
    const QDir folder = reportFolder(QStringLiteral("TwelveLayerWall"));
    const QString pdf = folder.filePath(QStringLiteral("TwelveLayerWall.pdf"));
    const auto wall = TwelveLayerWall();
    TUvalueProject project;
    project.ProjectFileName = QStringLiteral("TwelveLayerWall.cvx");
    ReportRun run;
    run.Kind = KivoProducts::id_UvaluePro2003;
    run.Construction = wall.get();
    run.Project = &project;
    const ReportRunResult result = RunReportToPdf(pdf, run);
    ASSERT_TRUE(result.Ok) << result.ErrorText.toStdString();
    const int pages = gSapReport.PrintPageCount;
    ASSERT_GE(pages, 2);
    EXPECT_EQ(result.PagesDrawn, pages);
    if (pdfPageCount(pdf) >= 0) {
        EXPECT_EQ(pdfPageCount(pdf), pages);
    }

    const QString text = pdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("Construction Type")));
    EXPECT_TRUE(text.contains(QStringLiteral("Page 2 of %1").arg(pages)));
    EXPECT_TRUE(text.contains(QStringLiteral("U-value =")));

    renderAndCheck(folder, QStringLiteral("TwelveLayerWall"), pages);
}

TEST_F(UvalueReportPdfTest, BridgedWallWithCondensationTablesAndGraphsToPdf) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        GTEST_SKIP() << "pdftoppm is not installed";
    const QDir folder = reportFolder(QStringLiteral("BridgedWallCondensation"));
    const QString pdf = folder.filePath(QStringLiteral("BridgedWallCondensation.pdf"));
    const auto wall = BridgedTwoSeasonWall();
    UvalueReportOptions& options = gUvalueReport.Options;
    options.BridgeDetails.Checked = true;
    options.CondensationRiskAnalysis.Checked = true;
    options.SummerCondensation.Checked = true;
    TUvalueProject project;
    ReportRun run;
    run.Kind = KivoProducts::id_UvaluePro2003;
    run.Construction = wall.get();
    run.Project = &project;
    run.CondensationRisk = true;
    const ReportRunResult result = RunReportToPdf(pdf, run);
    ASSERT_TRUE(result.Ok) << result.ErrorText.toStdString();
    const int pages = gSapReport.PrintPageCount;
    EXPECT_EQ(result.PagesDrawn, pages);
    if (pdfPageCount(pdf) >= 0) {
        EXPECT_EQ(pdfPageCount(pdf), pages);
    }
    const QString text = pdfText(pdf);
    for (const char* expected : {"Detailed U-value Calculation Results", "Upper resistance limit",
                                 "Winter Condensation Risk Analysis",
                                 "Summer Condensation Risk Analysis", "Rsi=", "Scale 1:"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
    // The graph's temperature labels stand in the left margin, 7 mm left of its axis.
    renderAndCheck(folder, QStringLiteral("BridgedWallCondensation"), pages, 0.15);
}

TEST_F(UvalueReportPdfTest, ExportToPdfUsesItsOwnOptionsAndLeavesThePrintOptions) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        GTEST_SKIP() << "pdftoppm is not installed";
    const QDir folder = reportFolder(QStringLiteral("ExportedWall"));
    const QString pdf = folder.filePath(QStringLiteral("ExportedWall.pdf"));
    // The smallest wall of these layers that takes three pages at 72 pixels per inch.
    std::unique_ptr<TConstruction> wall;
    for (int layers = 16; layers < 60; ++layers) {
        wall = TimberFrameWall(layers);
        RecordingPrintDevice measure(72, 72);
        TUvalueProject scratch;
        DrawUvaluePage(&measure, -1, 595, 842, false, 72, 72, -1, KivoProducts::id_UvaluePro2003, 2,
                       wall.get(), &scratch, false, 0, 0);
        if (gSapReport.PrintPageCount >= 3)
            break;
    }
    UvalueReportOptions& options = gUvalueReport.Options;
    options.BridgeDetails.Checked = true;
    options.CondensationRiskAnalysis.Checked = true;
    options.PrintWatermarkText = true;
    options.WatermarkText = QStringLiteral("DRAFT");
    const UvalueReportOptions before = options;
    TUvalueProject project;
    const ReportRunResult result = PrintUvalueReportToPDF(pdf, wall.get(), &project);
    ASSERT_TRUE(result.Ok) << result.ErrorText.toStdString();
    EXPECT_EQ(gSapReport.PrintPageCount, 3);
    EXPECT_EQ(result.PagesDrawn, 3);
    if (pdfPageCount(pdf) >= 0) {
        EXPECT_EQ(pdfPageCount(pdf), 3);
        EXPECT_TRUE(
            popplerOutput(QStringLiteral("pdfinfo"), {pdf}).contains(QStringLiteral("(A4)")));
    }
    const QString text = pdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("Page 3 of 3")));
    EXPECT_FALSE(text.contains(QStringLiteral("Detailed U-value Calculation Results")));
    EXPECT_FALSE(text.contains(QStringLiteral("DRAFT")));
    // The print commands' options are as they were.
    EXPECT_TRUE(gUvalueReport.Options.BridgeDetails.Checked);
    EXPECT_TRUE(gUvalueReport.Options.CondensationRiskAnalysis.Checked);
    EXPECT_TRUE(gUvalueReport.Options.PrintWatermarkText);
    EXPECT_EQ(gUvalueReport.Options.WatermarkText, before.WatermarkText);
    renderAndCheck(folder, QStringLiteral("ExportedWall"), 3);
}

} // namespace
