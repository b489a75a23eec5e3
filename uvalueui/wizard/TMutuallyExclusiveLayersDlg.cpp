/*
 * Shows two lists of keys side by side and moves the chosen row between them. Both buttons use
 * MoveChosenRow with the lists swapped, so a move neither makes nor loses a key. The two list
 * widgets hold the result; nothing is recorded elsewhere in the form.
 */
#include "uvalueui/wizard/TMutuallyExclusiveLayersDlg.h"

#include "corewidgets/dialogs/CodedLists.h"
#include "uvalue/model/LayerWizardRules.h"
#include "uvalueui/material/DialogParts.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QListWidget* KeyList(const QString& Name, QWidget* Parent) {
    auto* list = new QListWidget(Parent);
    list->setObjectName(Name);
    // Both lists draw their keys through the same function, while the item text stays the full
    // key.
    list->setItemDelegate(new CodedItemDelegate(list, &ExclusionKeyDrawnText));
    list->setMinimumSize(300, 240);
    return list;
}

// Moves the chosen row of From to the end of To; nothing without a chosen row.
void MoveChosenRow(QListWidget& From, QListWidget& To) {
    // A current row that is not selected does not count as chosen.
    const QListWidgetItem* item = From.currentItem();
    if (!item || !item->isSelected())
        return;
    // takeItem gives up the item and addItem takes it over, so the same item moves and nothing is
    // to be deleted. With A, B, C in From, B chosen and D in To, the lists become A, C and D, B.
    // Moving B back puts it after C, not in its old place.
    To.addItem(From.takeItem(From.currentRow()));
}

} // namespace

TMutuallyExclusiveLayersDlg::TMutuallyExclusiveLayersDlg(QWidget* parent) : CalvixDialog(parent) {
    setObjectName(QStringLiteral("TMutuallyExclusiveLayersDlg"));
    setWindowTitle(QStringLiteral("Mutually Exclusive Layers"));
    // The label starts empty and no method of the class writes to it.
    NameOfThisLayerST = NamedLabel(QString(), QStringLiteral("NameOfThisLayerST"), this);
    AllLayersListLB = KeyList(QStringLiteral("AllLayersListLB"), this);
    ExcludedLayersListLB = KeyList(QStringLiteral("ExcludedLayersListLB"), this);
    AddToExcludedBT = NamedPushButton(QStringLiteral("Add to \"dont use\" list"),
                                      QStringLiteral("AddToExcludedBT"));
    RemoveFromExcludedBT = NamedPushButton(QStringLiteral("Remove from \"dont use\" list"),
                                           QStringLiteral("RemoveFromExcludedBT"));
    auto* grid = new QGridLayout;
    grid->addWidget(NameOfThisLayerST, 0, 0, 1, 2);
    grid->addWidget(AllLayersListLB, 1, 0);
    grid->addWidget(ExcludedLayersListLB, 1, 1);
    grid->addWidget(AddToExcludedBT, 2, 0);
    grid->addWidget(RemoveFromExcludedBT, 2, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(OkCancelButtons(this));
    connect(AddToExcludedBT, &QPushButton::clicked, this, [this] { AddToExcludedBTClick(); });
    connect(RemoveFromExcludedBT, &QPushButton::clicked, this,
            [this] { RemoveFromExcludedBTClick(); });
}

void TMutuallyExclusiveLayersDlg::AddToExcludedBTClick() {
    MoveChosenRow(*AllLayersListLB, *ExcludedLayersListLB);
}

void TMutuallyExclusiveLayersDlg::RemoveFromExcludedBTClick() {
    MoveChosenRow(*ExcludedLayersListLB, *AllLayersListLB);
}
