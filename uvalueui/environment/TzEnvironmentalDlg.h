#pragma once

#include "corewidgets/dialogs/CalvixDialog.h"
#include "uvalue/model/UvalueTypes.h"
#include "uvalueui/TfrmKivoBase.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class TConstruction;

// "Environmental Conditions": the climate under which the condensation risk
// of one construction is assessed, by the two-season method or by the
// monthly method ("Use 2003 Condensation Method"). The caller sets
// Construction and the "Show all zones" state, shows the dialog modally and
// afterwards stores the "Show all zones" state in the settings whichever way
// it closed. The controls are filled when the dialog is first shown
// (FormShow) and written into the construction only on OK; Cancel leaves it
// as it was.
class TzEnvironmentalDlg final : public TfrmKivoBase<CalvixDialog> {
public:
    explicit TzEnvironmentalDlg(QWidget* parent = nullptr);

    TConstruction* Construction = nullptr;
    void setShowAllZones(bool Show);
    bool showAllZones() const;

    // The show steps; run once, by the first show or by a caller that reads
    // the dialog without showing it.
    void FormShow();

    // Two-season method.
    QGroupBox* InternalConditionsTwoSeasonGB;
    QGroupBox* ExternalConditionsTwoSeasonGB;
    QLineEdit* IntSummerTempEC;
    QLineEdit* IntWinterTempEC;
    QLineEdit* IntSummerRHEC;
    QLineEdit* IntWinterRHEC;
    QComboBox* BuildingUseCB;
    QLineEdit* ExtSummerTempEC;
    QLineEdit* ExtWinterTempEC;
    QLineEdit* ExtSummerRHEC;
    QLineEdit* ExtWinterRHEC;
    QLineEdit* BuildUpPeriodEC;
    QPushButton* DefaultBT;
    QCheckBox* Use2003CondensationMethodCB;
    // Monthly method.
    QGroupBox* InternalConditionsGB;
    QGroupBox* ExternalConditionsGB;
    QTableWidget* ConditionsSG;
    QLabel* NewBuildingUseST;
    QComboBox* NewBuildingUseCB;
    QLabel* ISOInternalTemperatureST;
    QLineEdit* ISOInternalTemperatureEC;
    QGroupBox* ClimateGB;
    QRadioButton* MaritimeRB;
    QRadioButton* ContinentalRB;
    QGroupBox* OccupancyGB;
    QRadioButton* OccupancyNormalRB;
    QRadioButton* OccupancyHighRB;
    QGroupBox* SourceGB;
    QRadioButton* UseInternalDesignDataRB;
    QRadioButton* CalcIntBasedOnExtRB;
    QComboBox* InternalConditionsCB;
    QCheckBox* ShowAllZonesCB;
    QComboBox* NewBuildingLocationCB;
    QComboBox* RiskLevelCB;
    QLabel* GoogleMapsLB;
    QLabel* GoogleMapsCreditST;
    QPushButton* ManagePresetsBT;

    // The working copies: twelve temperatures, then twelve humidities.
    ConditionArray LocalExtConditions{};
    ConditionArray LocalIntConditions{};
    bool FromTheBack = false;

    // The rules (public so that a test can run them as the controls do).
    void VisibilityRule();
    void FillPresetCombos();
    void LocationChosen();
    void RiskLevelChosen();
    void DesignDataChosen();
    void ClimateChosen();
    void RecalculateByHumidityClass(bool FromClassList);
    void RecalculateByOccupancy();
    void BuildingUseChosen();
    void DefaultClicked();
    void OpenLocationsMap();
    void ManagePresets();
    void ShowGrid();
    void ReadGrid();

protected:
    bool canClose(int result) override;
    void closing(int result) override;
    void showEvent(QShowEvent* event) override;

private:
    void ConnectRules();
    void SourceChosen(QRadioButton* Chosen, QRadioButton* Other);
    int RiskLevel() const;
    void WriteBack(TConstruction& Target);
    bool m_shown = false;
};
