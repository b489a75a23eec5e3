/*
 * Writes a one-page A4 PDF into a temporary folder and opens the approval form on it, then opens a
 * second form on a path where no file exists. Page count and screenshot are checked for both
 * forms, and the message text for the second, so the layouts with and without a draft are covered.
 */
#include "app/commands/epc/TEpcPreviewForm.h"
#include "tests/support/Screenshot.h"

#include <QLabel>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The approval form with a one-page draft certificate, and without one.
TEST(EpcPreviewScreenshot, DraftCertificateForApproval) {
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("Draft.PDF"));
    {
        // The painter and then the writer are destroyed at the end of this block, which finishes
        // the PDF on disk. The form must not open it earlier.
        QPdfWriter writer(pdf);
        writer.setPageSize(QPageSize(QPageSize::A4));
        QPainter painter(&writer);
        QFont font = painter.font();
        font.setPointSize(28);
        painter.setFont(font);
        painter.drawText(QRect(0, 0, writer.width(), writer.height() / 4), Qt::AlignCenter,
                         QStringLiteral("Energy Performance Certificate"));
        painter.fillRect(QRect(writer.width() / 8, writer.height() / 3, writer.width() / 2,
                               writer.height() / 12),
                         QColor(0, 140, 70));
    }
    TEpcPreviewForm form(pdf);
    EXPECT_EQ(form.pageCount(), 1);
    ExpectScreenshotDrawn(form, QStringLiteral("TEpcPreviewForm"),
                          {"PagesSB", "NoDraftST", "ApproveBT", "CancelBT"});
    form.hide();

    TEpcPreviewForm none(folder.filePath(QStringLiteral("missing.PDF")));
    EXPECT_EQ(none.pageCount(), 0);
    EXPECT_EQ(none.NoDraftST->text(),
              QStringLiteral("No draft certificate could be shown for this request."));
    ExpectScreenshotDrawn(none, QStringLiteral("TEpcPreviewForm-NoDraft"),
                          {"NoDraftST", "ApproveBT", "CancelBT"});
    none.hide();
}
