#pragma once

#include "corewidgets/dialogs/CalvixDialog.h"
#include "uvalueui/material/FastenerRowBoxes.h"
#include "uvalueui/material/MaterialEditorRules.h"

class QCheckBox;
class QLabel;
class QLineEdit;

// " Correction for mechanical fasteners ": the seven fields of a fastener
// correction row. The openers (the material editor, the construction dialog)
// fill the boxes, call PointTransmittanceRule, show the dialog and build the
// row from the boxes after OK.
class TEditCorrectionsForm final : public CalvixDialog {
public:
    explicit TEditCorrectionsForm(QWidget* parent = nullptr);

    void loadFrom(const FastenerCorrectionRow& Row);
    void saveTo(FastenerCorrectionRow& Row) const;
    // Point thermal transmittance checked: the conductivity box takes the
    // transmittance (W/K) and alpha, cross-section and recess are disabled.
    void PointTransmittanceRule();

    QLineEdit* DescriptionEC;
    QLineEdit* AlphaEC;
    QLabel* FastenerTCST;
    QLabel* FastenerTCSTU;
    QLineEdit* FastenerTCEC;
    QLineEdit* FastenerpmEC;
    QLineEdit* FastenersxAreaEC;
    QLineEdit* RecessEC;
    QCheckBox* UsePointThermalTransmittanceCB;

protected:
    bool canClose(int result) override;

private:
    FastenerRowBoxes m_boxes;
};
