#pragma once

#include "corewidgets/dialogs/CalvixDialog.h"

class CodedComboBox;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class TSAP_V98_Dwelling;

// "Short Fall SAP": the few figures of a SAP 2005 dwelling from which the short-fall set-up
// (ApplyShortFallInputs) builds it. The caller fills it with DwellingToShortFallForm, runs it and
// on OK stores it with ShortFallFormToDwelling before rebuilding the dwelling.
class TShortFallWizard_1 final : public CalvixDialog {
public:
    explicit TShortFallWizard_1(QWidget* parent = nullptr);

    void DwellingToShortFallForm(const TSAP_V98_Dwelling& Dwelling);
    void ShortFallFormToDwelling(TSAP_V98_Dwelling& Dwelling) const;

    // The fuel and hot water lists of the primary heating chosen.
    void FillShortFallFuelLists();
    // The fuel list of the secondary heating chosen.
    void FillSecondaryFuelList();
    // The chimney rules of the fireplace check boxes.
    void SetupControls();

    QLineEdit* GroundFloorArea1EC;
    QLineEdit* GroundFloorArea2EC;
    QLineEdit* GrossWallArea1EC;
    QLineEdit* GrossWallArea2EC;
    QLineEdit* AverageRoomHeightEC;
    QLineEdit* NumberOfStoriesEC;
    QLineEdit* RoofLightAreaEC;
    QLineEdit* NumberOfExternalDoorsEC;
    QLineEdit* WindowAreaEC;
    QLineEdit* GrossPitchedRoofArea1EC;
    QLineEdit* GrossPitchedRoofArea2EC;
    QLineEdit* GrossFlatRoofAreaEC;
    QLineEdit* SortFall_LivingAreaEC;
    QLineEdit* SortFall_OtherFloorAreasEC;
    CodedComboBox* PrimaryHeatingCB;
    CodedComboBox* SecondaryHeatingCB;
    QComboBox* PrimaryFuelCB;
    QComboBox* SecondaryFuelCB;
    QComboBox* HotWaterSourceCB;
    QGroupBox* HeatEmmiterRG;
    QRadioButton* RadiatorsRB;
    QRadioButton* UnderfloorConcreteRB;
    QRadioButton* UnderfloorChipboardRB;
    QGroupBox* SourceOfq50GB;
    QRadioButton* PressTestSourceOfQ50RB;
    QRadioButton* AssumedSourceOfQ50RB;
    QLineEdit* L50EC;
    QGroupBox* BoilerEfficiencyRG;
    QRadioButton* SEDBUKA_RB;
    QRadioButton* SEDBUKB_RB;
    QCheckBox* SelfContainedFlatCB;
    QCheckBox* OpenChimnyButNoHeaterCB;
    QCheckBox* GasPointByHarthCB;
    QCheckBox* SmokelessAreaCB;
    QCheckBox* isHETASPrimSolidFuelRoomHeaterCB;

private:
    bool m_inSetup = false;
};
