/*
 * Shows the four texts of a standard bridge row for editing and checks them before closing.
 * loadFrom and saveTo copy plain text between the boxes and a StandardBridgeBoxes, without parsing
 * or rounding, so what was typed reaches the opener unchanged.
 */
#include "uvalueui/material/TEditStandardBridgeDlg.h"

#include "corewidgets/dialogs/CloseCheckWalker.h"
#include "uvalueui/material/DialogParts.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

TEditStandardBridgeDlg::TEditStandardBridgeDlg(QWidget* parent) : CalvixDialog(parent) {
    setObjectName(QStringLiteral("TEditStandardBridgeDlg"));
    setWindowTitle(QStringLiteral("Bridge Details"));
    StandardBridgeFractionsEC = NamedEdit(QStringLiteral("StandardBridgeFractionsEC"));
    // The type text is the long one of the four; its minimum width sets how wide the form column
    // gets.
    StandardBridgeFractionsEC->setMinimumWidth(360);
    BridgeNameEC = NamedEdit(QStringLiteral("BridgeNameEC"));
    ProportionBridgedEC = NamedEdit(QStringLiteral("ProportionBridgedEC"));
    BridgeConductivityEC = NamedEdit(QStringLiteral("BridgeConductivityEC"));
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Type"), StandardBridgeFractionsEC);
    form->addRow(QStringLiteral("Material"), BridgeNameEC);
    form->addRow(QStringLiteral("Proportion bridged"), ProportionBridgedEC);
    form->addRow(QStringLiteral("Bridge thermal conductivity (W/mK)"), BridgeConductivityEC);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(OkCancelButtons(this));
}

void TEditStandardBridgeDlg::loadFrom(const StandardBridgeBoxes& Boxes) {
    StandardBridgeFractionsEC->setText(Boxes.type);
    BridgeNameEC->setText(Boxes.material);
    ProportionBridgedEC->setText(Boxes.proportion);
    BridgeConductivityEC->setText(Boxes.conductivity);
}

void TEditStandardBridgeDlg::saveTo(StandardBridgeBoxes& Boxes) const {
    Boxes.type = StandardBridgeFractionsEC->text();
    Boxes.material = BridgeNameEC->text();
    Boxes.proportion = ProportionBridgedEC->text();
    Boxes.conductivity = BridgeConductivityEC->text();
}

// Runs the checks on a snapshot of the current texts, whatever the close result is. The opener's
// own StandardBridgeBoxes is not touched until it calls saveTo.
bool TEditStandardBridgeDlg::canClose(int) {
    StandardBridgeBoxes boxes;
    saveTo(boxes);
    return WalkCloseChecks(*this, nullptr, StandardBridgeCloseChecks(boxes));
}
