#pragma once

#include <QString>

class QCheckBox;
class QLabel;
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
};

// The picker's choice into D: the heat generator record rebuilt (worksheet strings 3 and 9) and
// the integral flue-gas heat recovery swap, or for storage heaters worksheet string 22 (emptied
// for every other table). HadIntegralFGHR: D's heat generator before the picker had an integral
// unit with a subsidiary record.
BoilerTaken TakeChosenBoiler(const TSelectBoilerV99Dlg& Picker, TSAP_V99_Dwelling& D,
                             bool HadIntegralFGHR);

// The controls of the worksheet dialog that the choice changes.
struct BoilerPickerCaller {
    QWidget* Owner = nullptr;
    QLabel* SelectedBoilerST = nullptr;
    QRadioButton* zSelectBoilerRB = nullptr;
    QCheckBox* FlueGasHeatRecoveryCB = nullptr;
    QPushButton* CancelBtn = nullptr;
};

// SelectBoilerBTClick of the primary heating tab: a new picker set up for D and the choice,
// shown; on OK the product taken into D and the caller's controls updated. True when taken.
bool SelectBoilerBTClick(TSAP_V99_Dwelling& D, const BoilerPickerChoice& Choice,
                         const BoilerPickerCaller& Caller);
