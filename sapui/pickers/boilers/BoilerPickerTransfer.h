#pragma once

#include <QString>

#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;
class TSAP_V99_Dwelling;
class TSelectBoilerV99Dlg;

// The primary heating tab's use of the SAP 2009/2012 heat generator picker: the picker set up
// for the shown heating choice and dwelling D (the dwelling of the shown main heating system),
// and on OK the chosen product rebuilt into D.

// The heating choice the tab shows.
struct BoilerPickerChoice {
    int Group = -1;
    int SubGroup = -1;
    QString SubGroupText;
    QString System;
    QString Fuel;
};

// Sets the picker's table key, fuel codes, type filters, revision, storage-heater list (from
// worksheet string 22) and current product from D, and fills it.
void SetUpBoilerPicker(TSelectBoilerV99Dlg& Picker, const TSAP_V99_Dwelling& D,
                       const BoilerPickerChoice& Choice);

// What the tab shows after the product was taken.
struct BoilerTaken {
    // The summary of the chosen product (SelectedBoilerST) and its hint.
    QString Summary;
    QString Hint;
    // The flue-gas heat recovery unit: replaced by the new boiler's integral one (its summary
    // in FghrSummary, the box checked), or removed with the previous boiler's integral one (the
    // box unchecked and enabled).
    enum class Fghr { Kept, ReplacedByIntegral, Removed } FghrChange = Fghr::Kept;
    QString FghrSummary;
    // A heat generator record was rebuilt (the tab then selects the database efficiency).
    bool HeatGeneratorTaken = false;
    // The water-heating tab's hot water that a gas or oil boiler sets: a combination boiler (its
    // kind from the store type) or a combined primary storage unit, with the store's volume and
    // factory insulation.
    enum class HotWater { Kept, Combination, Cpsu } HotWaterChange = HotWater::Kept;
    enum class CombiKind {
        Instantaneous,
        PrimaryStore,
        SecondaryStore
    } Combi = CombiKind::Instantaneous;
    QString TankVolume;
    QString TankInsulationThickness;
    // The declared tank loss factor: emptied by a combination boiler or CPSU, the vessel's heat
    // loss of a heat pump with an integral or specified vessel; unchanged when none.
    std::optional<QString> TankLossFactor;
    // A range cooker's case loss and heat to water at full output.
    std::optional<QString> RangeCookerCaseLoss;
    std::optional<QString> RangeCookerHeatToWater;
    // A heat pump for water heating only: the tab hides its heating details.
    bool HideHeatingDetails = false;
};

// The picker's choice into D: the heat generator record rebuilt (worksheet strings 3 and 9) and
// the integral flue-gas heat recovery swap, or for storage heaters worksheet string 22 (emptied
// for every other table). HadIntegralFGHR: D's heat generator before the picker had an integral
// unit with a subsidiary record.
BoilerTaken TakeChosenBoiler(const TSelectBoilerV99Dlg& Picker, TSAP_V99_Dwelling& D,
                             bool HadIntegralFGHR);

// The controls of the worksheet dialog that the choice changes; those not given (null) are left
// alone.
struct BoilerPickerCaller {
    QWidget* Owner = nullptr;
    QLabel* SelectedBoilerST = nullptr;
    QRadioButton* zSelectBoilerRB = nullptr;
    QCheckBox* FlueGasHeatRecoveryCB = nullptr;
    QPushButton* CancelBtn = nullptr;
    // The flue-gas heat recovery unit's summary and its database button.
    QLabel* FlueGasHeatRecoveryDBST = nullptr;
    QPushButton* FlueGassHeatRecoveryDBBT = nullptr;
    // The range cooker's figures of the primary heating tab.
    QLineEdit* RangeCookerEmissionFactorEC = nullptr;
    QLineEdit* RangeCookerHeatTransferToWaterEC = nullptr;
    // The water-heating tab.
    QComboBox* HotWaterSourceCB = nullptr;
    QRadioButton* InstantCombiRB = nullptr;
    QRadioButton* StorageCombiPrimRB = nullptr;
    QRadioButton* StorageCombiSecondRB = nullptr;
    QLineEdit* TankVolumeEC = nullptr;
    QLineEdit* ManuDeclaredHotWaterTankLossFactorEC = nullptr;
    QLineEdit* TankInsulationThicknessEC = nullptr;
    QRadioButton* FoamRB = nullptr;
    // The tab's rules: the heating details hidden, and the water-heating tab set up again.
    std::function<void()> HideHeatingDetailControls;
    std::function<void()> SetupControls;
};

// Shows what was taken in the caller's controls (the summary, the database efficiency chosen,
// the flue-gas heat recovery box, the range cooker figures and the water-heating tab), then runs
// the water-heating tab's set-up.
void ShowBoilerTaken(const BoilerTaken& Taken, const BoilerPickerCaller& Caller);

// SelectBoilerBTClick of the primary heating tab: a new picker set up for D and the choice,
// shown; on OK the product taken into D and the caller's controls updated. True when taken.
bool SelectBoilerBTClick(TSAP_V99_Dwelling& D, const BoilerPickerChoice& Choice,
                         const BoilerPickerCaller& Caller);
