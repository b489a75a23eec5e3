/*
 * Asks for one of two lintel types; the selected list row is the only state, OK is refused until
 * there is one, and chosenLintelCode turns the row into a junction code for the caller.
 */
#include "sapui/thermalbridges/TSelectThermalBridgeHeadDetailDlg.h"

#include "core/seams/UserInteraction.h"
#include "sapui/thermalbridges/JunctionEntries.h"
#include "uvalueui/material/DialogParts.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

TSelectThermalBridgeHeadDetailDlg::TSelectThermalBridgeHeadDetailDlg(QWidget* parent)
    : CalvixDialog(parent) {
    setObjectName(QStringLiteral("TSelectThermalBridgeHeadDetailDlg"));
    setWindowTitle(QStringLiteral("Lintel Type"));
    LintelTypeLB = new QListWidget(this);
    LintelTypeLB->setObjectName(QStringLiteral("LintelTypeLB"));
    LintelTypeLB->addItems(
        {QStringLiteral("E1, steel lintel with perforated base  - psi-value 0.50. "),
         QStringLiteral("E2, other lintels - psi-value  0.30.")});
    // Sized for exactly two rows plus 8 pixels for the frame; the items must be in the list before
    // their size can be asked.
    LintelTypeLB->setFixedHeight(LintelTypeLB->sizeHintForRow(0) * 2 + 8);
    LintelTypeLB->setMinimumWidth(LintelTypeLB->sizeHintForColumn(0) + 24);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Select the type of lintel to use:"), this));
    layout->addWidget(LintelTypeLB);
    layout->addWidget(OkCancelButtons(this));
}

QString TSelectThermalBridgeHeadDetailDlg::chosenLintelCode() const {
    const int row = LintelTypeLB->currentRow();
    // The row number is the key to the code, so the order of the items above has to match
    // LintelCodeOfItem.
    return row < 0 ? QString() : LintelCodeOfItem(row);
}

bool TSelectThermalBridgeHeadDetailDlg::canClose(int result) {
    // Only OK needs a choice; any other result closes the dialog without one.
    if (result != QDialog::Accepted || LintelTypeLB->currentRow() >= 0)
        return true;
    ShowInformation(QStringLiteral("Please select the type of lintel to use."));
    return false;
}
