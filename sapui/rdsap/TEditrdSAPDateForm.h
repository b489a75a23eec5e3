#pragma once

#include "corewidgets/dialogs/CalvixDialog.h"

class CodedComboBox;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTabWidget;
class TSAP_V99_Dwelling;

// "rdSAP Data": the reduced-data values of the SAP 2009/2012 dwelling it is given for its whole
// life (lighting, rooms, conservatory, dimensions, doors, glazing, draught proofing, fireplaces,
// solar water heating, ventilation) and its building parts. Showing fills the controls from the
// dwelling; OK (after the close checks) stores them back and marks the dwelling for
// recalculation. The building part commands change the dwelling at once and disable Cancel.
class TEditrdSAPDateForm final : public CalvixDialog {
public:
    explicit TEditrdSAPDateForm(TSAP_V99_Dwelling& Dwelling, QWidget* parent = nullptr);

    void loadFrom(const TSAP_V99_Dwelling& Dwelling);
    void saveTo(TSAP_V99_Dwelling& Dwelling) const;

    // The windows' data is enabled only for the glazing types with known data.
    void GlazingRule();
    // The building part commands.
    void EditBuildingPart();
    void AddBuildingPart();
    void DeleteBuildingPart();

    QTabWidget* Pages;
    QLineEdit* LightingCountEC;
    QLineEdit* LowEnergyLightingCountEC;
    QLineEdit* HabitableRoomsEC;
    QLineEdit* HEatedHabitableRoomsEC;
    QComboBox* ConservatoryCB;
    QComboBox* PerimetersAndAreasCB;
    QListWidget* BuildingPartsLB;
    QPushButton* EditBuildingPartBT;
    QPushButton* AddBuildingPartBT;
    QPushButton* DeleteBuildingPartBT;
    QSpinBox* ExternalDoorsSE;
    QSpinBox* InsulatedExternalDoorsSE;
    QLineEdit* InsulatedDoorUvalueEC;
    CodedComboBox* GlazedAreaCB;
    QLineEdit* MultipleGlazedProportionEC;
    CodedComboBox* MultipleGlazingTypeCB;
    QLineEdit* WindowsUvalueEC;
    QLineEdit* WindowsSolarTranEC;
    CodedComboBox* WindowsDataSourceCB;
    QLineEdit* PercentDraughtStrippedEC;
    QSpinBox* OpenFireplacesCountSE;
    QCheckBox* SolarWaterHeatingCB;
    CodedComboBox* MechanicalVentilationCB;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;

protected:
    void showEvent(QShowEvent* event) override;
    bool canClose(int result) override;
    void closing(int result) override;

private:
    void fillBuildingParts();
    void directChangeMade();

    TSAP_V99_Dwelling& m_dwelling;
};
