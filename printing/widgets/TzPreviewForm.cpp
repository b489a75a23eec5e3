/*
 * Shows a report one page at a time. The current page is drawn into an image at screen resolution,
 * and paintEvent scales that image to the window's width, so scrolling needs only a repaint while
 * a page change or a resize draws again. SizePageBitmap has to run before drawPage, as it creates
 * the image and sets its resolution. Each time the window becomes active, the preview starts over
 * at page 1.
 */
#include "printing/widgets/TzPreviewForm.h"

#include "core/CoreGlobals.h"
#include "core/files/IniFile.h"
#include "core/print/PrintState.h"
#include "printing/sapreport/SapReportState.h"
#include "printing/widgets/PreviewWindowSettings.h"

#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QScrollBar>
#include <QToolButton>
#include <cmath>

namespace {

QToolButton* speedButton(QWidget* parent, const char* name, const QString& text,
                         const QString& hint) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(text);
    button->setToolTip(hint);
    return button;
}

// Falls back from the window's own screen to the primary one, and to 1024 x 768 when there is no
// screen at all.
QSize screenSize(const QWidget& window) {
    const QScreen* screen = window.screen();
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->geometry().size() : QSize(1024, 768);
}

} // namespace

// The count is copied here for run(): -1 becomes 0 and 3 stays 3. pageCount() reads the global
// itself, so it follows later changes to it.
TzPreviewForm::TzPreviewForm(QWidget* parent)
    : QDialog(parent), m_fixedPageCount(std::max(gSapReport.PrintPageCount, 0)) {
    setObjectName(QStringLiteral("zPreviewForm"));
    setWindowTitle(QStringLiteral("Print Preview"));

    ToolBar = new QWidget(this);
    ToolBar->setObjectName(QStringLiteral("ToolBar"));
    ToolBar->setAutoFillBackground(true);
    LeftPageSB =
        speedButton(ToolBar, "LeftPageSB", QStringLiteral("<"), QStringLiteral("Previous page"));
    LeftPageSB->setArrowType(Qt::LeftArrow);
    RightPageSB =
        speedButton(ToolBar, "RightPageSB", QStringLiteral(">"), QStringLiteral("Next page"));
    RightPageSB->setArrowType(Qt::RightArrow);
    PrintBT = new QPushButton(QStringLiteral("&Print"), ToolBar);
    PrintBT->setObjectName(QStringLiteral("PrintBT"));
    PrintBT->setToolTip(QStringLiteral("Print"));
    PrintBT->setDefault(true);
    CloseSB = speedButton(ToolBar, "CloseSB", QStringLiteral("Cancel"), QStringLiteral("Cancel"));
    PageDisplayST = new QLabel(QStringLiteral("Page # of #"), ToolBar);
    PageDisplayST->setObjectName(QStringLiteral("PageDisplayST"));
    auto* bar = new QHBoxLayout(ToolBar);
    bar->setContentsMargins(6, 4, 6, 4);
    bar->addWidget(LeftPageSB);
    bar->addWidget(RightPageSB);
    bar->addSpacing(12);
    bar->addWidget(PrintBT);
    bar->addWidget(CloseSB);
    bar->addSpacing(12);
    bar->addWidget(PageDisplayST);
    bar->addStretch();
    // placeControls keeps the tool bar's current height and puts the scroll bar below it, so the
    // height must be fixed before the first call.
    ToolBar->setFixedHeight(ToolBar->sizeHint().height());

    ScrollBar1 = new QScrollBar(Qt::Vertical, this);
    ScrollBar1->setObjectName(QStringLiteral("ScrollBar1"));
    // The value is a distance in window pixels that pageRect subtracts from the top of the page,
    // so the page can move up by 1000 pixels at most.
    ScrollBar1->setRange(0, 1000);
    ScrollBar1->setValue(0);
    ScrollBar1->setPageStep(200);
    ScrollBar1->setSingleStep(5);

    connect(LeftPageSB, &QToolButton::clicked, this, &TzPreviewForm::previousPage);
    connect(RightPageSB, &QToolButton::clicked, this, &TzPreviewForm::nextPage);
    connect(PrintBT, &QPushButton::clicked, this, &QDialog::accept);
    connect(CloseSB, &QToolButton::clicked, this, &QDialog::reject);
    connect(ScrollBar1, &QScrollBar::valueChanged, this, [this] { update(); });

    const QRect geometry =
        ReadPreviewWindowGeometry(IniFile(gCore.GlobalIniFileName), screenSize(*this));
    resize(geometry.size());
    move(geometry.topLeft());
    placeControls();
    // Up to here resizeEvent returns early. Drawing sooner would use the report fields before the
    // caller has had a chance to set them.
    Creating = false;
}

// pos() includes the window frame and size() does not, just as move() and resize() expect in the
// constructor, so the window does not drift from one preview to the next.
TzPreviewForm::~TzPreviewForm() {
    SavePreviewWindowGeometry(QRect(pos(), size()));
}

int TzPreviewForm::pageCount() const {
    return gSapReport.PrintPageCount;
}

void TzPreviewForm::SizePageBitmap() {
    const PageBitmapSize bitmap = A4PageBitmapSize(ScreenPixelsPerInch(*this));
    PpiX = bitmap.PpiX;
    PpiY = bitmap.PpiY;
    // The image is made anew only when its size changes. Its pixels are undefined until drawPage
    // fills it.
    if (PreBits.size() != bitmap.Size)
        PreBits = QImage(bitmap.Size, QImage::Format_RGB32);
    // Dots per metre from dots per inch: 120 / 0.0254 = 4724.4, rounded to 4724.
    const int dotsPerMetreX = static_cast<int>(std::lround(PpiX / 0.0254));
    const int dotsPerMetreY = static_cast<int>(std::lround(PpiY / 0.0254));
    PreBits.setDotsPerMeterX(dotsPerMetreX);
    PreBits.setDotsPerMeterY(dotsPerMetreY);
}

// First and last page are the same, so one run draws just the current page.
ReportRun TzPreviewForm::run() const {
    ReportRun r;
    r.Kind = ProductToDraw;
    r.Construction = Construction;
    r.Project = Project;
    r.CondensationRisk = CondensationRisk;
    r.FixedPageCount = m_fixedPageCount;
    r.FirstPage = m_page;
    r.LastPage = m_page;
    return r;
}

void TzPreviewForm::drawPage() {
    // The page routine lets events through while it draws; an activation among them must not
    // start another drawing on the same image.
    if (m_drawing)
        return;
    const QScopedValueRollback drawing(m_drawing, true);
    // The image is reused from page to page, so the previous page has to be wiped first.
    PreBits.fill(Qt::white);
    // Declared after the guard, the painter is destroyed before m_drawing is reset, so paintEvent
    // never shows the image while it is being painted.
    QPainter painter(&PreBits);
    // The runner lays the report out on the image before it draws the page, so the page breaks
    // where this image's page breaks.
    RunReportOnPainter(painter, run(), {});
}

void TzPreviewForm::activate() {
    SizePageBitmap();
    m_page = 1;
    drawPage();
    // The buttons are set after drawPage, because a page count that was not given in advance is
    // known only once the report has been laid out.
    LeftPageSB->setEnabled(pageCount() > 1);
    RightPageSB->setEnabled(pageCount() > 1);
    PrintBT->setEnabled(true);
    update();
}

void TzPreviewForm::previousPage() {
    if (m_page < 2)
        return;
    --m_page;
    drawPage();
    update();
}

// On the last page, such as 3 of 3, nothing happens; previousPage stops at page 1 in the same way.
void TzPreviewForm::nextPage() {
    if (m_page >= pageCount())
        return;
    ++m_page;
    drawPage();
    update();
}

void TzPreviewForm::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // Returning to the preview from another window shows page 1 again.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        activate();
}

// No layout manages these two widgets, so they are placed by hand after each resize.
void TzPreviewForm::placeControls() {
    ToolBar->setGeometry(0, 0, width(), ToolBar->height());
    const int barWidth = ScrollBar1->sizeHint().width();
    ScrollBar1->setGeometry(width() - barWidth, ToolBar->height(), barWidth,
                            height() - ToolBar->height());
}

// Keeps the current page, unlike activation, but scrolls back to its top.
void TzPreviewForm::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    if (Creating)
        return;
    placeControls();
    SizePageBitmap();
    m_page = std::max(m_page, 1);
    ScrollBar1->setValue(0);
    drawPage();
    update();
}

// The height follows from the width by the A4 proportions. With a window 820 wide and a scroll bar
// of 16, right is 794, so the page is 784 wide and about 1.41 times as high. With a tool bar of 40
// and a scroll value of 100, top is -50, and the tool bar, being a child widget, covers what lies
// beneath it.
QRect TzPreviewForm::pageRect() const {
    const int right = width() - ScrollBar1->width() - 10;
    const int top = ToolBar->height() + 10 - ScrollBar1->value();
    const int bottom =
        top + static_cast<int>(std::lround((right - 10) * PrintState::A4PageHeightInches /
                                           PrintState::A4PageWidthInches));
    return QRect(QPoint(10, top), QPoint(right, bottom));
}

void TzPreviewForm::paintEvent(QPaintEvent* event) {
    (void)event;
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Dark));
    // While a page is being drawn only the dark background is painted, as the image is unfinished.
    if (!PreBits.isNull() && !m_drawing) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(pageRect(), PreBits);
    }
    // Set on each repaint, so the label follows both the page and the count without the paging
    // methods having to update it.
    PageDisplayST->setText(QStringLiteral("Page %1 of %2").arg(m_page).arg(pageCount()));
}
