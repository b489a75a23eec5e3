#pragma once

#include "sapui/pickers/ProductPicker.h"

// "Heating Controls Database": the heating controls of "$371,471".
//
// The caller sets zTableFormatST, DataBaseVersionNumberST and SavedSystemST, calls
// FillListAndClearTable, chooses the manufacturer, calls HeatingControlsManufacturersCBChange
// and HeatingControlsSGClick; on OK it reads SavedSystemST.
class THeatingControlsDlg final : public ProductPicker {
public:
    explicit THeatingControlsDlg(QWidget* parent = nullptr);

    void FillListAndClearTable();
    void HeatingControlsManufacturersCBChange();
    void HeatingControlsSGClick();

    QLabel* SavedSystemST;

protected:
    bool canClose(int result) override;
};
