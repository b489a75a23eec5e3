#pragma once

#include "sapui/pickers/boilers/BoilerPicker.h"

// "BRE Boilers Database": a boiler of the SAP 9.70 database (bedf.dat) for the SAP 9.70 input
// dialog, narrowed to the main heating fuel that dialog shows. Creating it fills the manufacturer
// list (every manufacturer in list order, as "name{index}") and the grid's heading row. The caller
// selects the manufacturer item, runs BoilerManufacturersCBChange, makes the current boiler's row
// current, runs the picker and on OK reads the reference in column 0 of the current row and the
// index between the braces of the manufacturer list's text.
class TSelectBoilerDlg final : public BoilerPicker {
public:
    // MainFuelName: the fuel of the calling dialog's main heating system.
    explicit TSelectBoilerDlg(const QString& MainFuelName, QWidget* parent = nullptr);

    void FormCreate();
    void BoilerManufacturersCBChange();

    QComboBox* BoilerManufacturersCB() const { return ManufacturersList; }
    QTableWidget* BoilersSG() const { return Grid; }

protected:
    bool canClose(int result) override;

private:
    QString m_mainFuel;
};
