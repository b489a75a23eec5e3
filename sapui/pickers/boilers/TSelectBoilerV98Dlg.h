#pragma once

#include "sapui/pickers/boilers/BoilerPicker.h"

// "BRE Boilers Database v98": a gas or oil boiler ("$103,206"), solid fuel boiler ("$121,221"),
// range cooker ("$131,231") or micro-cogeneration package ("$141,241") of the SAP 2005 database
// (bedf2005.dat) for the SAP 2005 input dialog, narrowed to the main heating fuel that dialog
// shows. The caller sets the three public fields, runs the picker (showing it fills it) and on OK
// reads the reference in column 0 of the current row. Columns 0 to 2 are hidden; column 40 holds
// the manufacturer's reference whatever the table.
class TSelectBoilerV98Dlg final : public BoilerPicker {
public:
    // MainFuelName: the fuel of the calling dialog's main heating system.
    explicit TSelectBoilerV98Dlg(const QString& MainFuelName, QWidget* parent = nullptr);

    void FormShow() override;
    void BoilerManufacturersCBChange();
    void BoilersSGClick();

    QString TableStringToLookup;
    QString SelectedBoilerMakerStr;
    QString SelectedBoilerStr;

protected:
    bool canClose(int result) override;

private:
    QString m_mainFuel;
    // The columns the table's headings name (the others are kept hidden).
    int m_shownColumns = 0;
};
