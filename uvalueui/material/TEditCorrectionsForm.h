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

// "New..." of a fastener correction list: asks for a description (a blank
// answer ends here), runs Form on a new row of it and, on OK, appends the row
// to the shared fastener correction list. True when a row was added.
bool AddFastenerCorrectionRow(TEditCorrectionsForm& Form);
// "Edit...": runs Form on row Index of the shared list and, on OK, puts the
// edited row in its place (constructions name their row by its position).
// True when the row was edited.
bool EditFastenerCorrectionRow(TEditCorrectionsForm& Form, int Index);
