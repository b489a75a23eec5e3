/*
 * Shows a list of object names and hands back the rows picked. The selection mode has to be set
 * before loadFrom: in single selection each row selected there replaces the one before, so rows 0
 * and 2 would leave just 2.
 */
#include "app/dialogs/TSelectObjectFormFileForm.h"

#include "app/dialogs/ShellDialogChecks.h"
#include "corewidgets/dialogs/CloseCheckWalker.h"
#include "uvalueui/material/DialogParts.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

TSelectObjectFormFileForm::TSelectObjectFormFileForm(QWidget* parent) : CalvixDialog(parent) {
    setObjectName(QStringLiteral("TSelectObjectFormFileForm"));
    setWindowTitle(QStringLiteral("Import Object from Project"));

    ObjectsLB = new QListWidget;
    ObjectsLB->setObjectName(QStringLiteral("ObjectsLB"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Select an object to import:")));
    layout->addWidget(ObjectsLB);
    layout->addWidget(OkCancelButtons(this));
    setMinimumSize(360, 320);
}

void TSelectObjectFormFileForm::setMultipleSelection(bool Multiple) {
    ObjectsLB->setSelectionMode(Multiple ? QAbstractItemView::ExtendedSelection
                                         : QAbstractItemView::SingleSelection);
}

void TSelectObjectFormFileForm::loadFrom(const ObjectChoice& Value) {
    ObjectsLB->clear();
    ObjectsLB->addItems(Value.Objects);
    // A row outside the list has no item and is passed over.
    for (int row : Value.Selected)
        if (QListWidgetItem* entry = ObjectsLB->item(row))
            entry->setSelected(true);
}

void TSelectObjectFormFileForm::saveTo(ObjectChoice& Value) const {
    Value.Objects.clear();
    Value.Selected.clear();
    // The walk goes down the list, so Selected comes back ascending: rows loaded as 2, 0 are
    // returned as 0, 2.
    for (int row = 0; row < ObjectsLB->count(); ++row) {
        Value.Objects.append(ObjectsLB->item(row)->text());
        if (ObjectsLB->item(row)->isSelected())
            Value.Selected.append(row);
    }
}

// Any result other than Rejected counts as not cancelled, and the check then also gets whether
// something is selected.
bool TSelectObjectFormFileForm::canClose(int result) {
    return WalkCloseChecks(*this, nullptr,
                           SelectObjectCloseChecks(result == QDialog::Rejected,
                                                   !ObjectsLB->selectedItems().isEmpty()));
}
