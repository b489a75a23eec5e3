#pragma once

#include "sapui/pickers/ProductPicker.h"

class TMVHRDuct_2012;

// "MVHR Duct": heat-recovery ducting of "$341,441". The manufacturer list holds the brands of
// every duct record; the grid the chosen brand's ducts of the table key.
//
// The caller sets zDataBaseVersionNumberST and the three public fields, runs the picker (its
// showing steps do the rest) and, on OK, reads the reference in column 0 of the current row.
class TMVHRDuctDlg final : public ProductPicker {
public:
    explicit TMVHRDuctDlg(QWidget* parent = nullptr);

    // The showing steps.
    void FormShow();
    void ManufacturersCBChange();

    QString zTableStringToLookup;
    QString SelectedMechVentDuctStr;
    QString SelectedMechVentDuctMakerStr;
    QLabel* zDataBaseVersionNumberST;

protected:
    bool canClose(int result) override;
    void showEvent(QShowEvent* event) override;
};
