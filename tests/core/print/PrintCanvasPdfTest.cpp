/*
 * Draws through the print canvas onto real Qt paint devices and judges the output itself: text and
 * ink in a PDF file, and pixel counts in an image. Both tests wrap a QPainter in a
 * PainterPrintDevice, which SetPrintCanvas makes the target of the Print functions. The drawing
 * stands in a block of its own, so the painter has finished before the output is read. The canvas
 * is set back to null inside that block, because the device ends with it.
 */
#include "core/print/PainterPrintDevice.h"
#include "core/print/PrintCanvas.h"
#include "core/print/PrintState.h"

#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Runs a tool and returns its standard output; fails the test when it does
// not finish well.
QByteArray runTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    // waitForFinished also returns false when the program could not be started or is still running
    // after 30 seconds. The failure recorded here does not stop the test: the caller gets empty
    // bytes and carries on.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString()
                      << " failed: " << process.readAllStandardError().toStdString();
        return {};
    }
    return process.readAllStandardOutput();
}

} // namespace

// One page drawn through the canvas onto a PDF writer, then read back with
// the poppler tools: the text must be in the page's text and the filled
// rectangle must leave ink where it was drawn and nowhere else.
TEST(PrintCanvasPdf, PageDrawnToPdfHasItsTextAndInk) {
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pdftotext.isEmpty() || pdftoppm.isEmpty())
        GTEST_SKIP() << "pdftotext and pdftoppm (poppler-utils) are needed";

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString pdfPath = folder.filePath(QStringLiteral("page.pdf"));
    {
        QPdfWriter writer(pdfPath);
        writer.setResolution(300);
        // Without margins the drawing starts at the corner of the paper, so the inches given to
        // the Print functions turn straight into pixels of the rendered page.
        writer.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        QPainter painter(&writer);
        ASSERT_TRUE(painter.isActive());
        PainterPrintDevice device(painter);
        SetPrintCanvas(&device);
        EXPECT_EQ(gPrint.GlobalPixelsPerInchX, 300);

        SetPrintFont(QStringLiteral("Arial"), FontStyle::Bold, 14);
        PrintTextAt(QStringLiteral("Calvix worksheet|unused"), 0, false, 1.0, 1.0);
        SetPrintFont(QStringLiteral("Arial"), {}, 10);
        double y = 1.5;
        PrintWrappedText(y,
                         QStringLiteral("Dwelling fabric energy efficiency in kWh per square "
                                        "metre, wrapped onto further lines of the page."),
                         true, 1.0, 2.5, {});
        EXPECT_GT(y, 1.5 + 2 * TextHeightInches(QStringLiteral("Xy")) - 1e-9);
        PrintFilledRect(Qt::black, 4.0, 5.0, 6.0, 6.0);
        PrintLine(1.0, 8.0, 7.0, 8.0);
        SetPrintCanvas(nullptr);
    }

    const QString text = QString::fromUtf8(runTool(pdftotext, {pdfPath, QStringLiteral("-")}));
    EXPECT_TRUE(text.contains(QStringLiteral("Calvix worksheet"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("unused")));
    // simplified() makes single spaces of the line breaks left by wrapping, so the phrase is found
    // even when it is split over two lines.
    EXPECT_TRUE(text.simplified().contains(QStringLiteral("Dwelling fabric energy")))
        << text.toStdString();

    // Rendered at 50 dpi the rectangle covers x 200-300 and y 250-300.
    const QString imageBase = folder.filePath(QStringLiteral("page"));
    // With -singlefile no page number is added to the name, and the output is page.pgm.
    runTool(pdftoppm, {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-gray"),
                       QStringLiteral("-singlefile"), pdfPath, imageBase});
    QImage page(imageBase + QStringLiteral(".pgm"));
    ASSERT_FALSE(page.isNull());
    ASSERT_NEAR(page.width(), 413, 2); // 8.27 inch
    // Pixels divided by 50 are inches: (250, 275) is 5.0 by 5.5, the middle of the rectangle. The
    // other dark points lie 5 pixels inside its corners and the nearest light ones 10 pixels
    // outside its edges, away from smoothed borders.
    EXPECT_LT(qGray(page.pixel(250, 275)), 64);
    EXPECT_LT(qGray(page.pixel(205, 255)), 64);
    EXPECT_LT(qGray(page.pixel(295, 295)), 64);
    EXPECT_GT(qGray(page.pixel(190, 275)), 192);
    EXPECT_GT(qGray(page.pixel(310, 275)), 192);
    EXPECT_GT(qGray(page.pixel(250, 240)), 192);
    EXPECT_GT(qGray(page.pixel(250, 310)), 192);
    EXPECT_GT(qGray(page.pixel(350, 500)), 192);
    // The rule at 8 inches.
    EXPECT_LT(qGray(page.pixel(200, 400)), 200);
}

// Outlined text on a painter: white glyphs with a black outline over a coloured ground.
TEST(PrintCanvasPdf, OutlinedTextIsFilledAndStroked) {
    QImage image(400, 200, QImage::Format_RGB32);
    image.fill(QColor(0, 128, 62));
    {
        QPainter painter(&image);
        PainterPrintDevice device(painter);
        SetPrintCanvas(&device);
        SetPrintFont(QStringLiteral("Arial"), FontStyle::Bold, 60);
        PrintOutlinedTextAt(QStringLiteral("88"), 0.2, 0.2, Qt::white, 2);
        SetPrintCanvas(nullptr);
    }
    int white = 0;
    int black = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The ground has a green of 128, which passes neither test, so it adds to neither
            // count.
            white += c.red() > 240 && c.green() > 240 && c.blue() > 240;
            black += c.red() < 20 && c.green() < 20 && c.blue() < 20;
        }
    EXPECT_GT(white, 500);
    EXPECT_GT(black, 200);
}
