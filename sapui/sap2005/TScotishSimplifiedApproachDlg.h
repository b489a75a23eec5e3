#pragma once

#include "corewidgets/dialogs/CalvixDialog.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TSAP_V98_Dwelling;

// "Scottish Simplified Approach": the main fuel, exposed wall and roof areas, the floor areas and
// room heights of the seven floor kinds and the living area of a dwelling entered by the Scottish
// simplified approach. The caller fills it with loadFrom, runs it and on OK stores it with saveTo;
// the result ConvertToFullApproach (after its question) asks the caller to convert the dwelling
// instead.
class TScotishSimplifiedApproachDlg final : public CalvixDialog {
public:
    static constexpr int ConvertToFullApproach = 3;

    explicit TScotishSimplifiedApproachDlg(QWidget* parent = nullptr);

    void loadFrom(const TSAP_V98_Dwelling& Dwelling);
    void saveTo(TSAP_V98_Dwelling& Dwelling) const;

    // Set while the controls are filled: the living area edits do not update each other.
    bool FromTheBack = false;

    // The floor kinds in the dwelling's storey order: basement, ground floor (1), ground floor
    // (2), exposed floor, first, second, third and other floors.
    QComboBox* MainFuelCB;
    QLineEdit* ExposedWallAreaEC;
    QLineEdit* ExposedRoofAreaEC;
    std::array<QLineEdit*, 7> FloorAreaEC{};
    std::array<QLineEdit*, 7> FloorHeightEC{};
    std::array<QCheckBox*, 7> HeatLossFloorCB{};
    QLabel* TotalFloorAreaST;
    QLineEdit* LivingAreaEC;
    QLineEdit* LivingAreaFractionEC;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QPushButton* Button1; // "Convert to Full Approach"

    double totalFloorArea() const;

protected:
    void showEvent(QShowEvent* event) override;
    bool canClose(int result) override;

private:
    void floorChanged();
    void livingAreaChanged();
    void fractionChanged();
};
