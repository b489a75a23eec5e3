#pragma once

#include "corewidgets/dialogs/CalvixDialog.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;

// "Mechanical Fasteners ": whether an alternative layer brings the construction's correction
// for mechanical fasteners and its light steel-frame type; the two groups are shown while the
// check box is checked.
class TLayerMechFastenerDetailsDlg final : public CalvixDialog {
public:
    explicit TLayerMechFastenerDetailsDlg(QWidget* parent = nullptr);

    void LayerDefinesConstructionDetailsCBClick();

    QCheckBox* LayerDefinesConstructionDetailsCB;
    QGroupBox* MechFastenersGB;
    QLineEdit* AlphaEC;
    QLineEdit* FastenerpmEC;
    QLineEdit* FastenerTCEC;
    QLineEdit* FastenersxAreaEC;
    QGroupBox* LightSteelFrameGB;
    QRadioButton* NotSteelFrameConstructionRB;
    QRadioButton* WarmSteelFrameConstructionRB;
    QRadioButton* ColdHybridSteelFrameConstructionRB;
    QLineEdit* StudDepthEC;
    QLineEdit* StudSpacingEC;
    QRadioButton* Flange50mm;
    QRadioButton* Flange80mm;
};
