/*
 * Shows the given lines in a list, lets the dialog be accepted only while a line is both current
 * and selected, and hands that line back as text.
 */
#include "uvalueui/taper/TSelectSubsetDlg.h"

#include "core/seams/UserInteraction.h"
#include "uvalueui/material/DialogParts.h"

#include <QLabel>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QVBoxLayout>

TSelectSubsetDlg::TSelectSubsetDlg(QWidget* parent) : CalvixDialog(parent) {
    setObjectName(QStringLiteral("TSelectSubsetDlg"));
    setWindowTitle(QStringLiteral("Subset Selection"));
    SubsetLB = new QListWidget(this);
    SubsetLB->setObjectName(QStringLiteral("SubsetLB"));
    SubsetLB->setMinimumSize(460, 160);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(NamedLabel(QStringLiteral("Select a subset to import:"), {}, this));
    layout->addWidget(SubsetLB);
    layout->addWidget(OkCancelButtons(this));
}

void TSelectSubsetDlg::setSubsets(const QStringList& Lines) {
    SubsetLB->clear();
    SubsetLB->addItems(Lines);
    // A single line is chosen at once; with none or several, row -1 leaves nothing current and the
    // person has to choose.
    SubsetLB->setCurrentRow(Lines.size() == 1 ? 0 : -1);
}

QString TSelectSubsetDlg::chosenSubset() const {
    const QListWidgetItem* item = SubsetLB->currentItem();
    // The current row can be unselected, by Ctrl+click for example, so both are tested, as in
    // canClose.
    return item && item->isSelected() ? item->text() : QString();
}

bool TSelectSubsetDlg::canClose(int result) {
    if (result == QDialog::Rejected)
        return true;
    if (SubsetLB->currentItem() == nullptr || !SubsetLB->currentItem()->isSelected()) {
        ShowInformation(QStringLiteral("Select a subset."));
        return false;
    }
    return true;
}
