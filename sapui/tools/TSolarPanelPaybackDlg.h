#pragma once

#include "corewidgets/dialogs/CalvixDialog.h"

#include <functional>

class QButtonGroup;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TSAP_V99_Dwelling;

// "Solar Panels & Wind Turbines": the photovoltaic and micro wind turbine inputs of a SAP
// 2009/2012 dwelling with the costs, tariffs and factors of its payback. It works on the dwelling
// its caller hands it; showing fills the controls, OK stores them back. "Apply" stores them at
// once (Cancel is then disabled: the values stay), recalculates the dwelling with messages
// suppressed and has the caller refresh its payback view; "Set as defaults" keeps the tariffs
// and factors as the defaults of new dwellings.
class TSolarPanelPaybackDlg final : public CalvixDialog {
public:
    explicit TSolarPanelPaybackDlg(TSAP_V99_Dwelling& Dwelling, QWidget* parent = nullptr);

    void loadFrom(const TSAP_V99_Dwelling& Dwelling);
    void saveTo(TSAP_V99_Dwelling& Dwelling) const;

    // Recalculation after Apply (by default the worksheet with every flag off) and the main
    // window's payback view refresh (none: nothing is refreshed).
    std::function<void(TSAP_V99_Dwelling&)> Recalculate;
    std::function<void()> UpdateSolarPaybackDisplay;

    void Apply();
    void SetAsDefaults();

    QLineEdit* PhotovoltaicsPeakkWEC;
    QButtonGroup* PVPitchRG;
    QButtonGroup* PVDirectionRG;
    QButtonGroup* PVOvershadingRG;
    QLineEdit* PhotovoltaicsPeakkW2EC;
    QButtonGroup* PVPitch2RG;
    QButtonGroup* PVDirection2RG;
    QButtonGroup* PVOvershading2RG;
    QLineEdit* WindTurbines_NumberOfTurbinesEC;
    QLineEdit* WindTurbines_m_TurbineAboveRidgeEC;
    QLineEdit* WindTurbines_m_TurbineRotorDiameterEC;
    QComboBox* WindTurbineTerrainTypeCB;
    QLineEdit* r_InstalledCostEC;
    QLineEdit* r_FeedinTarrifEC;
    QLineEdit* r_UnitElectrictyCostEC;
    QLineEdit* r_UnitSoldBackElectrictyCostEC;
    QLineEdit* r_BeteForHomeEC;
    QLineEdit* r_AssesmentPeriodYearsEC;
    QLineEdit* r_RPIEC;
    QLineEdit* r_AnnualEnergyInflationEC;
    QLineEdit* r_Year30PanelDegredationPercentEC;
    QLineEdit* r_SystemLossPercentEC;
    QLineEdit* r_LoadInterestRateEC;
    QLineEdit* r_PaybackEnergyFactor_SavedEC;
    QLineEdit* r_PaybackEnergyFactor_SoldBackEC;
    QLineEdit* r_PercentGenerationExportedEC;
    QRadioButton* YearlyRB;
    QRadioButton* MonthlyRB;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QPushButton* Button2; // "Apply"
    QPushButton* Button1; // "Set as defaults"

protected:
    void showEvent(QShowEvent* event) override;
    void closing(int result) override;

private:
    TSAP_V99_Dwelling& m_dwelling;
};
