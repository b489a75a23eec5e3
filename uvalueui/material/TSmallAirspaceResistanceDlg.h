#pragma once

#include "corewidgets/dialogs/CalvixDialog.h"
#include "uvalueui/material/MaterialEditorRules.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;

// The inputs of the airspace calculator as its boxes show them.
struct AirspaceInputs {
    QString d;   // mm
    QString b;   // mm
    QString hro; // W/m²K
    QString E1;
    QString E2;
    int direction = -1; // 0 horizontal, 1 upwards, 2 downwards, -1 none
    bool operator==(const AirspaceInputs&) const = default;
};

// "Airspace Resistance Calculator": the resistance of a small or divided
// unventilated airspace (BS EN ISO 6946 Annex B), recalculated on every change
// of its boxes and of the heat flow direction. The opener fills the boxes,
// shows it and reads the boxes and the result after OK.
class TSmallAirspaceResistanceDlg final : public CalvixDialog {
public:
    explicit TSmallAirspaceResistanceDlg(QWidget* parent = nullptr);

    void loadFrom(const AirspaceInputs& Inputs);
    void saveTo(AirspaceInputs& Inputs) const;
    // The result text ("n/a" when there is none).
    QString CalculatedResistance() const;

    QLineEdit* dEC;
    QLineEdit* bEC;
    QLineEdit* hroEC;
    QLineEdit* E1EC;
    QLineEdit* E2EC;
    QGroupBox* HeatFlowDirectionRG;
    QButtonGroup* HeatFlowDirection;
    QLabel* CalculatedResistanceST;
    QLabel* WarningST;

protected:
    bool canClose(int result) override;

private:
    void Recalculate();
};
