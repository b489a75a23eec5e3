/*
 * Keeps a list of thickness rows that the person extends from an edit and shortens by deleting the
 * chosen row. The button and the Enter key share one way in, AddToListBTClick, where the text is
 * checked and turned into a row. The rows in the list widget are the form's only record of the
 * thicknesses.
 */
#include "uvalueui/wizard/TLayerThicknessesForm.h"

#include "core/seams/UserInteraction.h"
#include "corewidgets/dialogs/CodedLists.h"
#include "uvalue/model/LayerWizardRules.h"
#include "uvalueui/material/DialogParts.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TLayerThicknessesForm::TLayerThicknessesForm(QWidget* parent) : CalvixDialog(parent) {
    setObjectName(QStringLiteral("TLayerThicknessesForm"));
    setWindowTitle(QStringLiteral("Layer Thicknesses"));
    ThicknessEC = NamedEdit(QStringLiteral("ThicknessEC"), this);
    // The filter sees the edit's key presses before the edit does, which lets eventFilter take
    // Enter away.
    ThicknessEC->installEventFilter(this);
    AddToListBT = NamedPushButton(QStringLiteral("Add to list >"), QStringLiteral("AddToListBT"));
    DeleteThicknessBT = NamedPushButton(QStringLiteral("Delete selected thickness"),
                                        QStringLiteral("DeleteThicknessBT"));
    ThicknessListsLB = new QListWidget(this);
    ThicknessListsLB->setObjectName(QStringLiteral("ThicknessListsLB"));
    // The delegate changes only what is drawn; the item keeps the row text that was added.
    ThicknessListsLB->setItemDelegate(
        new CodedItemDelegate(ThicknessListsLB, &LayerThicknessRowDrawnText));
    ThicknessListsLB->setMinimumSize(160, 200);

    auto* grid = new QGridLayout;
    grid->addWidget(NamedLabel(QStringLiteral("Thickness (mm)"), {}, this), 0, 0);
    grid->addWidget(ThicknessEC, 1, 0);
    grid->addWidget(AddToListBT, 2, 0);
    grid->setRowStretch(3, 1);
    // The list spans rows 0 to 3. Row 3 takes the spare height, so the entry controls stay
    // together at the top.
    grid->addWidget(ThicknessListsLB, 0, 1, 4, 1);
    grid->addWidget(DeleteThicknessBT, 4, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(OkCancelButtons(this));
    connect(AddToListBT, &QPushButton::clicked, this, [this] { AddToListBTClick(); });
    connect(DeleteThicknessBT, &QPushButton::clicked, this, [this] { DeleteThicknessBTClick(); });
}

void TLayerThicknessesForm::AddToListBTClick() {
    const LayerThicknessEntry entry = LayerThicknessEntryOf(ThicknessEC->text());
    if (!entry.Message.isEmpty()) {
        ShowInformation(entry.Message);
        return;
    }
    // Rows go to the end in the order of entry, and a thickness already listed is added again.
    ThicknessListsLB->addItem(entry.Row);
}

void TLayerThicknessesForm::DeleteThicknessBTClick() {
    const QListWidgetItem* item = ThicknessListsLB->currentItem();
    if (!item || !item->isSelected()) {
        ShowInformation(QStringLiteral("Select a thickness to delete"));
        return;
    }
    // takeItem removes the row but leaves the item to the caller, so it has to be deleted here.
    delete ThicknessListsLB->takeItem(ThicknessListsLB->currentRow());
}

bool TLayerThicknessesForm::eventFilter(QObject* watched, QEvent* event) {
    // Enter in the box adds the number and empties the box; it does not press OK.
    if (watched == ThicknessEC && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Return is the main key and Enter the one on the number pad.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            AddToListBTClick();
            // The box is emptied even when the text was refused; the button leaves the text in
            // place.
            ThicknessEC->clear();
            // True ends the key press here, so it never reaches the dialog, where Enter presses
            // the default button.
            return true;
        }
    }
    return CalvixDialog::eventFilter(watched, event);
}
