#pragma once

#include "corewidgets/dialogs/CalvixDialog.h"
#include "sapui/worksheet2012/WorksheetDialogRules.h"

class CodedComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "Community Heating Heat-source": one heat source of a community heating scheme (its kind,
// fuel, efficiency, heat fraction, a CHP unit's heat-to-power ratio and a special fuel's name and
// factors). The worksheet dialog fills it, runs it and, on OK, stores Values() in its list. The
// special fuel edits keep what they last held, from one use to the next in a run of the program.
class TCommunityHeatingHeatSourceDLG final : public CalvixDialog {
public:
    explicit TCommunityHeatingHeatSourceDLG(QWidget* parent = nullptr);
    ~TCommunityHeatingHeatSourceDLG() override;

    // The fuels offered for the chosen kind (one alone is chosen); the ratio only for CHP.
    void HeatSourceCBChange();
    // The dialog's values as a list entry takes them.
    HeatSourceValues Values() const;

    CodedComboBox* HeatSourceCB;
    CodedComboBox* FuelCB;
    QLineEdit* EfficiencyEC;
    QLineEdit* zHeatFractionEC;
    QLabel* CHPHeatToPowerRatioST;
    QLineEdit* CHPHeatToPowerRatioEC;
    QLineEdit* SpecialFuelNameEC;
    QLineEdit* SpecialFuelEmissionFactorEC;
    QLineEdit* SpecialFuelPrimaryFactorEC;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;

protected:
    // Every check in turn, each failing one with its own message; any failure keeps it open.
    bool canClose(int result) override;
    void closing(int result) override;
};
