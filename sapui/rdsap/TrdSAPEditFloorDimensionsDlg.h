#pragma once

#include "corewidgets/dialogs/CalvixDialog.h"

class CodedComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;
struct TrdSAPFloorDimension;

// "New/Edit Floor Dimensions": one storey of a building part; the floor construction and
// insulation are shown for floor 0 only.
class TrdSAPEditFloorDimensionsDlg final : public CalvixDialog {
public:
    explicit TrdSAPEditFloorDimensionsDlg(QWidget* parent = nullptr);

    void loadFrom(const TrdSAPFloorDimension& Floor);
    void saveTo(TrdSAPFloorDimension& Floor) const;

    // The construction and insulation lists of floor 0.
    void FloorRule();

    QSpinBox* FloorSE;
    QLineEdit* TotalFloorAreaEC;
    QLineEdit* HeatLossPerimeterEC;
    QLineEdit* RoomHeightEC;
    CodedComboBox* FloorConstructionCB;
    QLabel* FloorConstructionST;
    CodedComboBox* FloorInsulationCB;
    QLabel* FloorInsulationST;
};

// "Edit Building Part": the description and age band of a new building part.
class TrdSAPBuildingPartNameDlg final : public CalvixDialog {
public:
    explicit TrdSAPBuildingPartNameDlg(QWidget* parent = nullptr);

    QLineEdit* DescriptionEC;
    CodedComboBox* AgeCB;
};
