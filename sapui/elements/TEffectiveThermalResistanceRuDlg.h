#pragma once

#include "corewidgets/dialogs/CalvixDialog.h"

#include <QString>

class QButtonGroup;

// "Effective Thermal Resistance - Ru": the Ru values of integral garages, one radio button per
// value, all in one group, so one value at most is chosen. The choice is kept for the rest of the
// run: the next form opens with it (the program-wide reset clears it).
class TEffectiveThermalResistanceRuDlg final : public CalvixDialog {
public:
    explicit TEffectiveThermalResistanceRuDlg(QWidget* parent = nullptr);

    // The caption of the checked value ("0.68" ...), empty when none is checked.
    QString checkedValue() const;

    QButtonGroup* RuValues;

protected:
    void closing(int result) override;
};
