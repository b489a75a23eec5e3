/*
 * Lists the boundaries between a construction's inner layers and shows twelve months of figures
 * for the one picked. Showing the window runs FormShow, which rebuilds the list and blanks the
 * grid; a change of the current row then runs LayersListBoxClick, which fetches the layer afresh
 * through the guard. Nothing but the row number links the two: list row r stands for layers r + 1
 * and r + 2, so the order of the list and the lookup must change together. Printing scales a
 * picture of the window onto the page.
 */
#include "uvalueui/results/TzISOCondensationForm.h"

#include "corewidgets/StringGrid.h"
#include "corewidgets/dialogs/ModalRunner.h"
#include "printing/uvaluereport/CondensationTable.h"
#include "uvalue/model/TConstruction.h"
#include "uvalue/model/TLayer.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

TzISOCondensationForm::TzISOCondensationForm(QWidget* parent)
    : TfrmKivoBase<QWidget>(parent, Qt::Window) {
    setObjectName(QStringLiteral("zISOCondensationForm"));
    setWindowTitle(QStringLiteral("ISO Condensation Table"));
    Label1 = new QLabel(QStringLiteral("Click on an interface to view the build-up figures"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    LayersListBox = new QListWidget(this);
    LayersListBox->setObjectName(QStringLiteral("LayersListBox"));
    ConditionsSG = new QTableWidget(13, 3, this);
    ConditionsSG->setObjectName(QStringLiteral("ConditionsSG"));
    SetGridFixedRows(ConditionsSG, 1);
    ConditionsSG->verticalHeader()->setDefaultSectionSize(18);
    ConditionsSG->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ConditionsSG->setColumnWidth(0, 60);
    ConditionsSG->setColumnWidth(1, 100);
    ConditionsSG->setColumnWidth(2, 100);
    ConditionsSG->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ConditionsSG->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Thirteen rows of 18 pixels and widths of 60 + 100 + 100, with 4 more each way, give 264 by
    // 238. Both scroll bars are off, so a new row or a wider column needs this size changed too.
    ConditionsSG->setFixedSize(264, 13 * 18 + 4);
    PrintFormBT = new QPushButton(QStringLiteral("Print form"), this);
    PrintFormBT->setObjectName(QStringLiteral("PrintFormBT"));
    CloseBT = new QPushButton(QStringLiteral("&Close"), this);
    CloseBT->setObjectName(QStringLiteral("CloseBT"));

    auto* left = new QVBoxLayout;
    left->addWidget(Label1);
    left->addWidget(LayersListBox, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(PrintFormBT);
    buttons->addWidget(CloseBT);
    auto* body = new QHBoxLayout;
    body->addLayout(left, 1);
    body->addWidget(ConditionsSG);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addLayout(buttons);
    resize(620, 330);

    // The signal follows the current row, so the arrow keys work as well as a click.
    connect(LayersListBox, &QListWidget::currentRowChanged, this, [this] { LayersListBoxClick(); });
    connect(PrintFormBT, &QPushButton::clicked, this, [this] { PrintFormBTClick(); });
    connect(CloseBT, &QPushButton::clicked, this, &QWidget::close);
}

// Changes the guard alone; the list and the figures stay as they were until FormShow runs.
void TzISOCondensationForm::setConstruction(TConstruction* Construction) {
    FConstruction.reset(Construction);
}

void TzISOCondensationForm::showEvent(QShowEvent* event) {
    FormShow();
    TfrmKivoBase<QWidget>::showEvent(event);
}

void TzISOCondensationForm::FormShow() {
    // Keeps clear() from reporting a new current row, which would run LayersListBoxClick in the
    // middle of the rebuild.
    const QSignalBlocker blocker(LayersListBox);
    LayersListBox->clear();
    // Five layers, of which 0 and 4 are the surfaces, give the pairs 1 / 2 and 2 / 3; three or
    // fewer give none.
    if (const TConstruction* c = construction()) {
        // The interfaces between the layers inside the two surfaces.
        for (int a = 1; a + 2 < c->LayerCount(); ++a)
            LayersListBox->addItem(QString::asprintf("%s / %s",
                                                     qUtf8Printable(c->Layer(a)->LayerName),
                                                     qUtf8Printable(c->Layer(a + 1)->LayerName)));
    }
    // Row 0 is left out: LayersListBoxClick writes its headings.
    for (int row = 1; row <= 12; ++row)
        for (int col = 0; col <= 2; ++col)
            SetGridCell(ConditionsSG, col, row, QString());
}

void TzISOCondensationForm::LayersListBoxClick() {
    const TConstruction* c = construction();
    const int index = LayersListBox->currentRow();
    if (c == nullptr || index < 0)
        return;
    // List row 0 is the pair of layers 1 and 2, so index + 1 is the first layer of the pair, whose
    // figures are shown.
    const TLayer* layer = c->Layer(index + 1);
    if (layer == nullptr)
        return;
    SetGridCell(ConditionsSG, 1, 0, QStringLiteral("gc (g/m²)"));
    SetGridCell(ConditionsSG, 2, 0, QStringLiteral("Ma (g/m²)"));
    // Months count from 1 and the arrays from 0. A start of 11 lists 11, 12, 1 and so on to 10;
    // without a starting month the list begins at 1.
    int month = layer->StartingMonth > 0 ? layer->StartingMonth : 1;
    for (int row = 1; row <= 12; ++row) {
        const auto m = static_cast<std::size_t>(month - 1);
        SetGridCell(ConditionsSG, 0, row, CondensationMonthName(month));
        SetGridCell(ConditionsSG, 1, row, QString::asprintf("%0.2f", layer->WaterBuildup[m]));
        SetGridCell(ConditionsSG, 2, row, QString::asprintf("%0.2f", layer->CumlativeBuildup[m]));
        month = month == 12 ? 1 : month + 1;
    }
}

void TzISOCondensationForm::PrintFormBTClick() {
    PrintFormBT->setEnabled(false);
    QPrinter printer;
    QPrintDialog dialog(&printer, this);
    dialog.setObjectName(QStringLiteral("PrintDialog1"));
    if (RunModal(dialog) == QDialog::Accepted)
        PrintFormImage(printer);
    PrintFormBT->setEnabled(true);
}

bool TzISOCondensationForm::PrintFormImage(QPagedPaintDevice& Device) {
    const QPixmap image = grab();
    if (image.isNull())
        return false;
    QPainter painter;
    if (!painter.begin(&Device))
        return false;
    const QRect page = painter.viewport();
    // A 620 by 330 image on a page 3100 wide and 4000 high becomes 3100 by 1650, at the top left.
    const QSize size = image.size().scaled(page.size(), Qt::KeepAspectRatio);
    painter.drawPixmap(QRect(page.topLeft(), size), image);
    return painter.end();
}
