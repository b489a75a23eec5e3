#include "core/print/PrintCanvas.h"
#include "core/print/PrintState.h"
#include "printing/sapreport/ReportRunner.h"
#include "printing/sapreport/SapReportState.h"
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

// The 12-layer wall to PDF through the report runner, its pages rendered to PNG files in the
// build folder (uvalue-report/) for a person to look at.
class UvalueReportPdfTest : public PrintingTest {};

TEST_F(UvalueReportPdfTest, TwelveLayerWallToPdf) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        GTEST_SKIP() << "pdftoppm is not installed";
    const QDir folder(QCoreApplication::applicationDirPath() + QStringLiteral("/uvalue-report"));
    QDir().mkpath(folder.path());
    for (const QString& old : folder.entryList({QStringLiteral("TwelveLayerWall-*.png")}))
        QFile::remove(folder.filePath(old));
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

    popplerOutput(QStringLiteral("pdftoppm"),
                  {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("50"), pdf,
                   folder.filePath(QStringLiteral("TwelveLayerWall"))});
    const QStringList images =
        folder.entryList({QStringLiteral("TwelveLayerWall-*.png")}, QDir::Files, QDir::Name);
    ASSERT_EQ(images.size(), pages);
    for (const QString& name : images) {
        const QImage page(folder.filePath(name));
        ASSERT_FALSE(page.isNull()) << name.toStdString();
        // Everything but the footer lies inside the margins; the footer below the bottom margin
        // is within the last inch of the paper.
        EXPECT_LT(inkOutsideMargins(page, LeftMarginInches(false) - 0.05,
                                    RightMarginInches(false) - 0.05, 0.3, 0.3),
                  1e-4)
            << name.toStdString();
    }
}

} // namespace
