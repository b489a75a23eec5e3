/*
 * Shows the pages of a draft certificate as pictures in a scrolling column and lets the user
 * approve or cancel. The constructor does the work: it opens the PDF, paints each page into a
 * pixmap, counts the pages in m_pages and then uses that count to pick the message and the window
 * height. The PDF document is needed only until the pixmaps exist, so it is a local variable. The
 * answer reaches the caller as the dialog's accept or reject result.
 */
#include "app/commands/epc/TEpcPreviewForm.h"

#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPdfDocument>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// The width the pages are drawn at, in pixels.
constexpr int kPageWidth = 620;

} // namespace

TEpcPreviewForm::TEpcPreviewForm(const QString& PdfFile, QWidget* parent) : CalvixDialog(parent) {
    setObjectName(QStringLiteral("TEpcPreviewForm"));
    setWindowTitle(QStringLiteral("EPC Preview"));
    auto* layout = new QVBoxLayout(this);
    PagesSB = new QScrollArea(this);
    PagesSB->setObjectName(QStringLiteral("PagesSB"));
    PagesSB->setWidgetResizable(true);
    auto* pages = new QWidget(PagesSB);
    auto* pagesLayout = new QVBoxLayout(pages);
    NoDraftST = new QLabel(pages);
    NoDraftST->setObjectName(QStringLiteral("NoDraftST"));
    NoDraftST->setWordWrap(true);
    pagesLayout->addWidget(NoDraftST);

    QPdfDocument document;
    if (!PdfFile.isEmpty() && document.load(PdfFile) == QPdfDocument::Error::None) {
        for (int page = 0; page < document.pageCount(); ++page) {
            const QSizeF points = document.pagePointSize(page);
            // A page without a width would divide by zero in the height below; it is left out and
            // not counted.
            if (points.width() <= 0)
                continue;
            // The height follows the page's own proportions: an A4 page of 595 by 842 points
            // becomes 620 by 877 pixels.
            const QSize size(kPageWidth, qRound(kPageWidth * points.height() / points.width()));
            auto* label = new QLabel(pages);
            // Pages come with a transparent background: drawn on white paper.
            QImage paper(size, QImage::Format_RGB32);
            paper.fill(Qt::white);
            QPainter painter(&paper);
            painter.drawImage(0, 0, document.render(page, size));
            painter.end();
            label->setPixmap(QPixmap::fromImage(paper));
            label->setFrameShape(QFrame::Box);
            pagesLayout->addWidget(label, 0, Qt::AlignHCenter);
            ++m_pages;
        }
    }
    NoDraftST->setText(
        m_pages > 0 ? QStringLiteral("Check the draft certificate before you approve it.")
                    : QStringLiteral("No draft certificate could be shown for this request."));
    pagesLayout->addStretch(1);
    // The widget goes in only once its layout is set, as Qt requires; the scroll area then owns
    // it.
    PagesSB->setWidget(pages);
    layout->addWidget(PagesSB, 1);

    auto* buttons = new QHBoxLayout;
    ApproveBT =
        new QPushButton(QStringLiteral("&I approve this EPC, proceed with submission"), this);
    ApproveBT->setObjectName(QStringLiteral("ApproveBT"));
    CancelBT = new QPushButton(QStringLiteral("Cancel"), this);
    CancelBT->setObjectName(QStringLiteral("CancelBT"));
    // Makes Enter cancel rather than approve while no button has the focus.
    CancelBT->setDefault(true);
    buttons->addStretch(1);
    buttons->addWidget(ApproveBT);
    buttons->addWidget(CancelBT);
    layout->addLayout(buttons);
    connect(ApproveBT, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBT, &QPushButton::clicked, this, &QDialog::reject);
    resize(kPageWidth + 80, m_pages > 0 ? 720 : 200);
}
