#pragma once

#include "sapui/pickers/ProductPicker.h"

// "FGHRS Database": flue gas heat recovery devices of one table ("$312,412" of the SAP 2009
// file, "$313,413" of the SAP 2012 file); devices sold only inside a boiler are never listed. The
// grid grows by seven columns for each coefficient equation of the product with most of them.
//
// The caller sets zTableFormatST, DataBaseVersionNumberST and SavedSystemST (the current record
// line, else "..."), calls FillListAndClearTable, chooses the manufacturer, calls
// FGHRManufacturersCBChange, makes the current product's row current and calls FGHRSGClick; on
// OK it reads SavedSystemST.
class TzFGHRDlg final : public ProductPicker {
public:
    explicit TzFGHRDlg(QWidget* parent = nullptr);

    void FillListAndClearTable();
    void FGHRManufacturersCBChange();
    void FGHRSGClick();

    QLabel* SavedSystemST;

protected:
    bool canClose(int result) override;
};
