#pragma once

#include <QObject>

#include <memory>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QWidget;
class TMVHRDuctDlg;
class TMechVentDBDlg;
class TSAP_V99_Dwelling;
class TSAP_V99_EditWorksheetValuesDlg;
class TUserDefinedMechVentDetailsForm;

// The "Ventilation" tab of the SAP 2009/2012 worksheet dialog: air tightness (the source of q50,
// the pressure test, the construction used when q50 is calculated), the openings counted for
// infiltration, sheltered sides, draught stripping, the ventilation type and, for mechanical
// systems, where their figures come from: the product database (the mechanical ventilation and
// duct pickers), details entered by hand, or defaults. Its controls (named as the dialog's
// others), the tab's transfer steps and its rules live here; the dialog holds one.
//
// The look-ups change the dwelling at once, when a product was taken: the picker's figures, the
// product record rebuilt from its table key and record line (kept in its worksheet string), the
// unit's maker; Cancel is then no longer offered. The pickers are made on first use and kept for
// the dialog's life, so that they keep their contents between uses.
class VentilationControls final : public QObject {
public:
    VentilationControls(TSAP_V99_EditWorksheetValuesDlg& Dialog, QWidget* Page);
    ~VentilationControls() override;

    void Load(const TSAP_V99_Dwelling& D);
    void Save(TSAP_V99_Dwelling& D) const;

    // ---- Rules ----
    // The click of a q50 source button (Clicked is the one that became checked).
    void PressurisationTestCBs(QRadioButton* Clicked);
    void SmallDevelopmentRule();
    void AsBuiltOrDesignedRule();
    void VentilationTypeRGClick();
    // End of loading: for a dwelling in Scotland no calculated q50, no small development and
    // "as designed".
    void ScotlandAdjustment(bool InScotland);

    // ---- Look-ups ----
    void LookupMechVentDBBTClick();
    void DefineMechVentDBBTClick();
    void LookupMVHRDuctBTClick();
    // The pickers, made on first use.
    TMechVentDBDlg& MechVentPicker();
    TUserDefinedMechVentDetailsForm& UserDefinedForm();
    TMVHRDuctDlg& DuctPicker();

    // The ventilation type's item (0 to 7; -1 none).
    int VentilationTypeItem() const;
    void SetVentilationTypeItem(int Item);

    QLineEdit* PercentDraughtStrippedEC;
    QGroupBox* SourceOfQ50GB;
    QButtonGroup* SourceOfQ50Group;
    QRadioButton* PressTestSourceOfQ50RB;
    QRadioButton* zCalculatedSourceOfQ50RB;
    QLabel* CalculatedSourceOfQ50LB;
    QRadioButton* AssumedSourceOfQ50RB;
    QCheckBox* SmallDevelopmentNoPressureTestingCB;
    QGroupBox* VentilationTypeRG;
    QButtonGroup* VentilationTypeGroup;
    QSpinBox* ChimneysSE;
    QSpinBox* FluesSE;
    QSpinBox* ChimneysSecondSE;
    QSpinBox* FluesSecondSE;
    QSpinBox* ChimneysOtherSE;
    QSpinBox* FluesOtherSE;
    QLabel* FansST;
    QSpinBox* IntermittentFansSE;
    QLabel* PassiveVentsST;
    QSpinBox* PassiveVentsSE;
    QSpinBox* FluelessGasFiresSE;
    QLineEdit* ShelteredSidesEC;
    QGroupBox* SourceOfMechVentParamsGB;
    QRadioButton* MechVentDefaultRB;
    QRadioButton* MechVentUserDefinedRB;
    QRadioButton* MechVentDatabaseRB;
    QLabel* SelectedMechVentST;
    QPushButton* LookupMechVentDBBT;
    QPushButton* DefineMechVentDBBT;
    QCheckBox* MEV_MVHRPartOfExhaustAirHeatPumpCB;
    QCheckBox* MechVentApprovedInstallerCB;
    QCheckBox* MVHRDuctFromDatabaseCB;
    QPushButton* LookupMVHRDuctBT;
    QLabel* SelectedMechVentDuctST;
    QGroupBox* PressurisationTestResultGB;
    QLineEdit* L50EC;
    QGroupBox* AsBuiltAsDesignedGB;
    QRadioButton* AsBuiltRB;
    QRadioButton* AsDesignedRB;
    QCheckBox* ThisDwellingHasBenPressureTestedCB;
    QGroupBox* ConstructionGB;
    QGroupBox* ConstructionTypeRG;
    QButtonGroup* ConstructionTypeGroup;
    QGroupBox* FloorTypeRG;
    QButtonGroup* FloorTypeGroup;
    QGroupBox* LobbyTypeRG;
    QButtonGroup* LobbyTypeGroup;
    QGroupBox* BuiltDwellingGB;
    QLineEdit* FirstPressureTestQ50ValueEC;
    QLineEdit* SecondPressureTestQ50ValueEC;
    QLineEdit* FirstPressureTestDateEC;
    QLineEdit* SecondPressureTestDateEC;
    QCheckBox* DwellingFailedPressureTestCB;

private:
    void Build(QWidget* Page);
    // The table key of the mechanical ventilation picker for the ventilation type and version.
    QString MechVentTableKey() const;
    bool InScotland() const;

    TSAP_V99_EditWorksheetValuesDlg& m_dialog;
    std::unique_ptr<TMechVentDBDlg> m_mechVentPicker;
    std::unique_ptr<TUserDefinedMechVentDetailsForm> m_userDefinedForm;
    std::unique_ptr<TMVHRDuctDlg> m_ductPicker;
};
