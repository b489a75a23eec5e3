/*
 * Draws one group of report sections into an image and shows it in a scroll area above a row of
 * tabs. A tab change, a resize, activation, redraw() and the choice of a workbook all lead to
 * drawGroup, which takes the group from the tab index and the image size from the label.
 * SetScreenResolution has to run before it, since PpiX and PpiY start at 0. The m_drawing flag
 * keeps these entries from drawing inside one another.
 */
#include "printing/widgets/TzCheckPreviewForm.h"

#include "core/print/PainterPrintDevice.h"
#include "core/print/PrintCanvas.h"
#include "core/seams/UserInteraction.h"
#include "core/seams/XlsxSpreadsheetSink.h"
#include "printing/sapreport/ReportPageEntry.h"
#include "printing/widgets/PreviewWindowSettings.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <array>
#include <cmath>

namespace {

// The image is at least this wide.
constexpr int kImageWidth = 900;

struct KeyStep {
    int Key;
    int Step; // negative: up
};
constexpr std::array<KeyStep, 4> keySteps{{
    {Qt::Key_PageUp, -32},
    {Qt::Key_PageDown, 32},
    {Qt::Key_Up, -8},
    {Qt::Key_Down, 8},
}};

} // namespace

// Looks the key up in keySteps and clamps before adding, so the result stays within 0 and Range
// when Position does.
std::optional<int> ScrolledPosition(int Key, int Position, int Range) {
    for (const KeyStep& step : keySteps) {
        if (step.Key != Key)
            continue;
        // Step is negative here, so -step.Step is the distance. Up from 5 gives 0, as 5 is within
        // 8; Page Up from 40 gives 8.
        if (step.Step < 0)
            return Position <= -step.Step ? 0 : Position + step.Step;
        // With Range 100, Page Down from 80 gives 100, because 80 is past 100 - 32 = 68; from 50
        // it gives 82.
        return Position >= Range - step.Step ? Range : Position + step.Step;
    }
    // No value means the key is not for scrolling, and eventFilter then lets it through to the
    // control.
    return std::nullopt;
}

// Qt::Window makes this a window of its own even when it has a parent.
TzCheckPreviewForm::TzCheckPreviewForm(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("zCheckPreviewForm"));
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);

    ButtonPanel = new QWidget(this);
    ButtonPanel->setObjectName(QStringLiteral("ButtonPanel"));
    SpeedButton1 = new QToolButton(ButtonPanel);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral("Close"));
    SpeedButton1->setToolTip(QStringLiteral("Close"));
    CopyToExcelCB = new QCheckBox(QStringLiteral("Copy to Excel"), ButtonPanel);
    CopyToExcelCB->setObjectName(QStringLiteral("CopyToExcelCB"));
    auto* buttons = new QHBoxLayout(ButtonPanel);
    buttons->setContentsMargins(4, 2, 4, 2);
    buttons->addWidget(SpeedButton1);
    buttons->addSpacing(12);
    buttons->addWidget(CopyToExcelCB);
    buttons->addStretch();

    PreviewScrollBox = new QScrollArea(this);
    PreviewScrollBox->setObjectName(QStringLiteral("PreviewScrollBox"));
    PreviewScrollBox->setFrameShape(QFrame::NoFrame);
    PreviewScrollBox->setBackgroundRole(QPalette::Base);
    PreviewScrollBox->setAutoFillBackground(true);
    PreviewImage = new QLabel;
    PreviewImage->setObjectName(QStringLiteral("PreviewImage"));
    PreviewImage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PreviewImage->setStyleSheet(QStringLiteral("background: white"));
    // The scroll area takes ownership of the label. It leaves the label's size alone, so the fixed
    // size set in setVerticalRange decides how far the view scrolls.
    PreviewScrollBox->setWidget(PreviewImage);

    TabSet = new QTabBar(this);
    TabSet->setObjectName(QStringLiteral("TabSet"));
    TabSet->setShape(QTabBar::RoundedSouth);
    TabSet->setExpanding(false);
    setTabs({QStringLiteral("SAP Worksheet"), QStringLiteral("Compliance Check"),
             QStringLiteral("Target U-value")});

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(ButtonPanel);
    layout->addWidget(PreviewScrollBox, 1);
    layout->addWidget(TabSet);

    // Closing only hides the form, so its tabs, range and chosen workbook are still there when it
    // is shown again.
    connect(SpeedButton1, &QToolButton::clicked, this, &QWidget::hide);
    connect(CopyToExcelCB, &QCheckBox::clicked, this, &TzCheckPreviewForm::copyToExcelClicked);
    connect(TabSet, &QTabBar::currentChanged, this, &TzCheckPreviewForm::tabSetChange);
    // The form sees the scrolling keys before its controls.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
    // Gives the label its first size, which drawGroup needs for the image. Only after this may
    // resize events draw, hence the flag is cleared last.
    setVerticalRange(m_range);
    m_creating = false;
}

void TzCheckPreviewForm::setTabs(const QStringList& Texts) {
    // Removing and adding tabs would emit currentChanged and draw the group each time. With the
    // signals blocked neither the title nor the image changes, so the caller has to call redraw()
    // afterwards.
    const QSignalBlocker quiet(TabSet);
    while (TabSet->count() > 0)
        TabSet->removeTab(0);
    for (const QString& text : Texts)
        TabSet->addTab(text);
    // With no texts the index is -1, for which drawGroup does nothing.
    TabSet->setCurrentIndex(Texts.isEmpty() ? -1 : 0);
}

// Sets the size only; the picture stays as it was until the next drawing. The height is at least
// 1, because an image without height cannot be painted on. A viewport 640 wide gives an image 900
// wide, one of 1200 gives 1200.
void TzCheckPreviewForm::setVerticalRange(int Pixels) {
    m_range = std::max(Pixels, 1);
    PreviewImage->setFixedSize(std::max(kImageWidth, PreviewScrollBox->viewport()->width()),
                               m_range);
}

void TzCheckPreviewForm::SetScreenResolution() {
    PpiX = ScreenPixelsPerInch(*this);
    PpiY = PpiX;
}

int TzCheckPreviewForm::scrollPosition() const {
    return PreviewScrollBox->verticalScrollBar()->value();
}

// The scroll bar limits the position to its own range, so a value too large ends at the bottom.
void TzCheckPreviewForm::setScrollPosition(int Position) {
    PreviewScrollBox->verticalScrollBar()->setValue(Position);
}

void TzCheckPreviewForm::drawGroup() {
    const int group = TabSet->currentIndex();
    // The page routine lets events through while it draws; a resize or activation among them
    // must not start another drawing of the same image.
    if (group < 0 || m_drawing)
        return;
    const QScopedValueRollback drawing(m_drawing, true);
    m_image = QImage(PreviewImage->size(), QImage::Format_RGB32);
    // QImage wants dots per metre and an inch is 0.0254 m: 96 pixels per inch gives 3779.5,
    // rounded to 3780.
    const int dotsPerMetre = static_cast<int>(std::lround(PpiX / 0.0254));
    m_image.setDotsPerMeterX(dotsPerMetre);
    m_image.setDotsPerMeterY(static_cast<int>(std::lround(PpiY / 0.0254)));
    m_image.fill(Qt::white);
    // The box is already ticked while the file is being chosen, so a drawing at that moment must
    // also have a file name before it writes rows.
    const bool excel = CopyToExcelCB->isChecked() && !m_excelFile.isEmpty();
    XlsxSpreadsheetSink sink(m_excelFile);
    ReportPageResult drawn;
    {
        // The inner block ends the painter before the image is turned into a pixmap below.
        QPainter painter(&m_image);
        PainterPrintDevice device(painter);
        ReadPrinterOffsets(device);
        // The page routine lays out the group by itself: no dry run.
        drawn = DrawReportPage(device, 1, m_image.width(), m_image.height(), true, PpiX, PpiY,
                               group, ProductToDisplay, 2, false, Construction, nullptr,
                               CondensationRisk, excel,
                               excel ? ReportSpreadsheet{&sink, m_excelFile} : ReportSpreadsheet{});
        // The painter and the device end with this block, so the print canvas is cleared while
        // they still exist.
        SetPrintCanvas(nullptr);
    }
    PreviewImage->setPixmap(QPixmap::fromImage(m_image));
    // The picture is already in place when the message comes up. m_drawing is still set, so an
    // activation caused by the message does not start the drawing, and the same error, again.
    if (!drawn.Ok && !drawn.ErrorText.isEmpty())
        ShowError(drawn.ErrorText);
}

void TzCheckPreviewForm::redraw() {
    SetScreenResolution();
    drawGroup();
    update();
}

void TzCheckPreviewForm::tabSetChange(int Index) {
    if (Index >= 0)
        setWindowTitle(TabSet->tabText(Index));
    setScrollPosition(0);
    SetScreenResolution();
    drawGroup();
}

// Unticking keeps m_excelFile, which is offered as the name next time. Ticking asks for a file and
// redraws at once, so the rows of the current group are written without waiting for a
// recalculation.
void TzCheckPreviewForm::copyToExcelClicked(bool Checked) {
    if (!Checked)
        return;
    FileChoiceRequest request;
    request.mode = FileChoiceMode::Save;
    request.title = QStringLiteral("Copy to Excel");
    request.filters = QStringLiteral("Excel workbooks (*.xlsx)");
    request.suggestedName = m_excelFile.isEmpty()
                                ? TabSet->tabText(TabSet->currentIndex()) + QStringLiteral(".xlsx")
                                : m_excelFile;
    QString chosen;
    if (!ChooseFile(request, chosen) || chosen.isEmpty()) {
        // setChecked does not emit clicked, so this does not come back into the handler.
        CopyToExcelCB->setChecked(false);
        return;
    }
    // "Report" becomes "Report.xlsx", while "Report.XLSX" is left as it is.
    if (!chosen.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive))
        chosen += QStringLiteral(".xlsx");
    m_excelFile = chosen;
    redraw();
}

void TzCheckPreviewForm::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The event comes on losing activation as well; only gaining it draws.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        SetScreenResolution();
        drawGroup();
    }
}

void TzCheckPreviewForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (m_creating)
        return;
    // The image width depends on the viewport, so the label is sized again before redraw() takes
    // its size for the new image.
    setVerticalRange(m_range);
    redraw();
}

// Receives the events of the child widgets that existed at the end of the constructor. Returning
// true consumes the key, so a scroll bar does not also act on it.
bool TzCheckPreviewForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        QScrollBar* bar = PreviewScrollBox->verticalScrollBar();
        if (const std::optional<int> moved = ScrolledPosition(key, bar->value(), bar->maximum())) {
            bar->setValue(*moved);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
