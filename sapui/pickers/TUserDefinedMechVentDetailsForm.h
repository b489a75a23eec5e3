#pragma once

#include "corewidgets/dialogs/CalvixDialog.h"
#include "sapui/pickers/DecentralisedFanControls.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

// "User Defined Mechanical Ventilation": the figures of a ventilation unit that is not in the
// product database, entered by hand. The caller fills the controls from the dwelling, shows the
// centralised or the decentralised group, runs the form and, on OK, reads them back.
class TUserDefinedMechVentDetailsForm final : public CalvixDialog {
public:
    explicit TUserDefinedMechVentDetailsForm(QWidget* parent = nullptr);

    // The duct type's item (0 "Flexible" to 3 "Semi-rigid"; -1 none), and setting it.
    int DuctTypeItem() const;
    void SetDuctTypeItem(int Item);

    QLineEdit* UserDefinedMechVentBrandModelEC;
    QGroupBox* zMechVentDuctTypeGB;
    QButtonGroup* zMechVentDuctTypeGroup;
    QCheckBox* MechVentInsulatedDuctCB;
    QGroupBox* BalancedOrMechanicalWholeHouseVentilationGB;
    QLineEdit* MechVentNumberOfWetRoomsEC;
    QLineEdit* MechVentUserDefinedSPFEC;
    QLineEdit* MechVentUserDefinedEfficiencyEC;
    QGroupBox* DecentralisedMechanicalWholeHouseExtractVentilationGB;
    DecentralisedFanControls Fans;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;

protected:
    bool canClose(int result) override;
};
