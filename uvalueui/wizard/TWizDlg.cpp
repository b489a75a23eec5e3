/*
 * Runs one step of the layer wizard. loadFrom looks up the step's list and fills the layer rows, a
 * change of row fills the thicknesses, and saveTo writes the chosen layer and thickness back to
 * the step. ListOfLayersToUse, set by loadFrom, ties the rows to their layers, so loadFrom has to
 * come before any choice. The buttons end the form with a result that LayerWizardButtonOf turns
 * into next, previous or cancel, and only an accepted result has to pass the close checks.
 */
#include "uvalueui/wizard/TWizDlg.h"

#include "core/CoreGlobals.h"
#include "corewidgets/dialogs/CloseCheckWalker.h"
#include "corewidgets/dialogs/CodedLists.h"
#include "uvalue/model/TListOfLayers.h"
#include "uvalueui/material/DialogParts.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The row chosen in a list; -1 for none.
int ChosenRow(const QListWidget& List) {
    // The current row can be unselected; it then counts as no choice, both for saving and for the
    // close checks.
    const QListWidgetItem* item = List.currentItem();
    return item && item->isSelected() ? List.currentRow() : -1;
}

// The red light shown beside the notes: a red disc.
QPixmap RedLight() {
    QPixmap light(18, 18);
    // A new pixmap has undefined contents, so it is cleared before the disc is painted.
    light.fill(Qt::transparent);
    QPainter painter(&light);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::darkRed, 1));
    painter.setBrush(Qt::red);
    // The disc runs from 1.5 to 16.5 of the 18 pixels, which leaves room for the outline and its
    // smoothed edge.
    painter.drawEllipse(QRectF(1.5, 1.5, 15, 15));
    return light;
}

} // namespace

TWizDlg::TWizDlg(QWidget* parent) : CalvixDialog(parent) {
    setObjectName(QStringLiteral("TWizDlg"));
    setWindowTitle(QStringLiteral("Layer Specification"));

    ThisLayerST = NamedLabel(QString(), QStringLiteral("ThisLayerST"), this);
    TotalLayersST = NamedLabel(QString(), QStringLiteral("TotalLayersST"), this);
    auto* numbers = new QHBoxLayout;
    numbers->addWidget(NamedLabel(QStringLiteral("Layer"), {}, this));
    numbers->addWidget(ThisLayerST);
    numbers->addWidget(NamedLabel(QStringLiteral("of "), {}, this));
    numbers->addWidget(TotalLayersST);
    numbers->addStretch();

    DescriptionST = NamedLabel(QString(), QStringLiteral("DescriptionST"), this);
    QFont bold = DescriptionST->font();
    bold.setBold(true);
    DescriptionST->setFont(bold);

    LayerLB = new CodedListBox(this);
    LayerLB->setObjectName(QStringLiteral("LayerLB"));
    LayerLB->setItemDelegate(new CodedItemDelegate(LayerLB, &LayerWizardRowDrawnText));
    LayerLB->setMinimumSize(380, 220);
    ThicknessST = NamedLabel(QStringLiteral("Thickness"), QStringLiteral("ThicknessST"), this);
    ThicknessLB = new QListWidget(this);
    ThicknessLB->setObjectName(QStringLiteral("ThicknessLB"));
    ThicknessLB->setItemDelegate(
        new CodedItemDelegate(ThicknessLB, &LayerWizardThicknessDrawnText));
    ThicknessLB->setFixedWidth(120);
    // The lists keep their places while the thicknesses are hidden.
    for (QWidget* widget :
         {static_cast<QWidget*>(ThicknessST), static_cast<QWidget*>(ThicknessLB)}) {
        QSizePolicy policy = widget->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        widget->setSizePolicy(policy);
    }
    auto* thicknesses = new QVBoxLayout;
    thicknesses->addWidget(ThicknessST);
    thicknesses->addWidget(ThicknessLB, 1);
    auto* lists = new QHBoxLayout;
    auto* layers = new QVBoxLayout;
    layers->addWidget(LayerLB, 1);
    lists->addLayout(layers, 1);
    lists->addLayout(thicknesses);

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameShape(QFrame::StyledPanel);
    Panel1 = panel;
    RedLightL = NamedLabel(QString(), QStringLiteral("RedLightL"), Panel1);
    RedLightL->setPixmap(RedLight());
    RedLightL->setFixedSize(18, 18);
    QSizePolicy lightPolicy = RedLightL->sizePolicy();
    // The light blinks by being hidden and shown; keeping its space stops the notes beside it from
    // jumping at each tick.
    lightPolicy.setRetainSizeWhenHidden(true);
    RedLightL->setSizePolicy(lightPolicy);
    LayerNotestST = NamedLabel(QString(), QStringLiteral("LayerNotestST"), Panel1);
    LayerNotestST->setWordWrap(true);
    LayerNotestST->setMinimumHeight(40);
    LayerNotestST->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* notes = new QHBoxLayout(Panel1);
    notes->addWidget(RedLightL, 0, Qt::AlignTop);
    notes->addWidget(LayerNotestST, 1);

    LayerDescriptionST = NamedLabel(QString(), QStringLiteral("LayerDescriptionST"), this);
    LayerDescriptionST->setWordWrap(true);

    Timer1 = new QTimer(this);
    // A tick turns the light on or off, so a full blink takes 1.5 seconds. The timer is started in
    // loadFrom, and only for a list with notes.
    Timer1->setInterval(750);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });

    PreviuosBT = NamedPushButton(QStringLiteral("<- Previous layer"), QStringLiteral("PreviuosBT"));
    NextBT = NamedPushButton(QStringLiteral("Next layer ->"), QStringLiteral("NextBT"));
    NextBT->setDefault(true);
    CancelBtn = NamedPushButton(QStringLiteral("Cancel"), QStringLiteral("CancelBtn"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(PreviuosBT);
    buttons->addStretch();
    buttons->addWidget(NextBT);
    buttons->addWidget(CancelBtn);
    // Going back has a result of its own, neither accepted nor rejected, so canClose lets it
    // through without a chosen layer.
    connect(PreviuosBT, &QPushButton::clicked, this, [this] { done(RetryResult); });
    connect(NextBT, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

    // The row change is used instead of a click, so moving with the arrow keys refills the
    // thicknesses too. It also fires when the current row is lost, which LayerLBClick meets as row
    // -1.
    connect(LayerLB, &QListWidget::currentRowChanged, this, [this] { LayerLBClick(); });
    // A double click accepts like the next button and so meets the same close checks.
    connect(LayerLB, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    connect(ThicknessLB, &QListWidget::itemDoubleClicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(numbers);
    layout->addWidget(DescriptionST);
    layout->addLayout(lists, 1);
    layout->addWidget(Panel1);
    layout->addWidget(LayerDescriptionST);
    layout->addLayout(buttons);
    resize(560, 460);
}

void TWizDlg::loadFrom(const LayerWizardStep& Step) {
    ThisLayerST->setText(QString::number(Step.Layer));
    TotalLayersST->setText(QString::number(Step.Total));
    // Null when the step has no layer lists. The step's list name then stands in for the
    // description, and the form shows no rows and no notes.
    ListOfLayersToUse = Step.LayerLists ? FindLayerList(*Step.LayerLists, Step.ListName) : nullptr;

    // Both lists are emptied first, so a form loaded again keeps nothing of the step before.
    LayerLB->clear();
    ThicknessLB->clear();
    showThicknesses(false);
    const QString description =
        ListOfLayersToUse ? ListOfLayersToUse->ListDescription : Step.ListName;
    LayerDescriptionST->setText(LayerWizardInstruction(description, Step.Layer, Step.Total));
    // The instruction names the button: "Finish" on the last list.
    NextBT->setText(Step.Layer < Step.Total ? QStringLiteral("Next layer ->")
                                            : QStringLiteral("Finish"));
    DescriptionST->setText(LayerWizardDescription(description));
    const QString notes = ListOfLayersToUse ? LayerWizardNotes(*ListOfLayersToUse) : QString();
    LayerNotestST->setText(notes);
    RedLightL->setVisible(!notes.isEmpty());
    // Hiding the light is not enough without notes: the next tick of a running timer would show it
    // again.
    if (notes.isEmpty())
        Timer1->stop();
    else
        Timer1->start();
    if (ListOfLayersToUse)
        LayerLB->addItems(LayerWizardRows(*ListOfLayersToUse, Step));
    // No layer is chosen in advance; the person has to pick one.
    LayerLB->setCurrentRow(-1);
}

void TWizDlg::saveTo(LayerWizardStep& Step) const {
    // Without a chosen row the step keeps the product or thickness it already had, each on its
    // own.
    const int layer = ChosenRow(*LayerLB);
    if (layer >= 0)
        Step.Product = LayerWizardRowLayerText(LayerLB->item(layer)->text());
    const int thickness = ChosenRow(*ThicknessLB);
    if (thickness >= 0)
        Step.Thickness = ThicknessLB->item(thickness)->text();
}

void TWizDlg::LayerLBClick() {
    // The old thicknesses go first, even if the new row turns out to have none, so saveTo cannot
    // pair one layer with the thickness of another.
    ThicknessLB->clear();
    const int row = LayerLB->currentRow();
    bool ok = false;
    // The row's code, not its position, is the index into LayersInThisList. toInt gives 0 for a
    // code that is no number, so without the ok test such a row would show the thicknesses of
    // layer 0. For row -1 ok stays false as well.
    const int index = row < 0 ? -1 : LayerLB->codeAt(row).toInt(&ok);
    if (!ListOfLayersToUse || !ok || index < 0 ||
        index >= ListOfLayersToUse->LayersInThisList.count()) {
        showThicknesses(false);
        return;
    }
    const LayerWizardThicknesses thicknesses =
        LayerWizardThicknessesOf(*ListOfLayersToUse->LayersInThisList.object(index));
    ThicknessLB->addItems(thicknesses.Rows);
    // The rows must be in the list before one can be made current. This is done even when the list
    // is to stay hidden, so a row chosen here still counts in saveTo and canClose.
    ThicknessLB->setCurrentRow(thicknesses.Chosen);
    showThicknesses(thicknesses.Shown);
}

void TWizDlg::Timer1Timer() {
    // isHidden tells the light's own state. isVisible would also be false while the form is not on
    // screen, and the light would then not alternate.
    RedLightL->setVisible(RedLightL->isHidden());
}

void TWizDlg::showThicknesses(bool Shown) {
    ThicknessLB->setVisible(Shown);
    ThicknessST->setVisible(Shown);
}

bool TWizDlg::canClose(int result) {
    if (result != QDialog::Accepted)
        return true;
    LayerWizardCloseValues values;
    // The checks get the state of the form as plain flags, including whether the program runs as a
    // COM object.
    values.LayerChosen = ChosenRow(*LayerLB) >= 0;
    values.ThicknessChosen = ChosenRow(*ThicknessLB) >= 0;
    values.Automation = gCore.GlobalRunningAsMode == RunningAsModes::id_ComObject;
    return WalkCloseChecks(*this, nullptr, LayerWizardCloseChecks(values));
}

// The blinking ends with the form; loadFrom starts it again if the next step has notes.
void TWizDlg::closing(int /*result*/) {
    Timer1->stop();
}

LayerWizardButton LayerWizardButtonOf(int Result) {
    if (Result == QDialog::Accepted)
        return LayerWizardButton::Next;
    // Whatever is neither accepted nor the retry result counts as cancel, which includes closing
    // the form with Escape.
    return Result == TWizDlg::RetryResult ? LayerWizardButton::Previous : LayerWizardButton::Cancel;
}
