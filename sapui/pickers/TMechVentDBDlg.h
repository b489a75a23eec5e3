#pragma once

#include "sapui/pickers/DecentralisedFanControls.h"
#include "sapui/pickers/ProductPicker.h"
#include "uvalueui/TfrmKivoBase.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;

// "Mechanical Ventilation Database": a centralised extract or balanced unit (MEV, MVHR) or a
// decentralised extract system of one table, with the figures that go with it: the wet rooms
// (checked against the configurations a centralised unit was tested in), insulated ducts and,
// for decentralised systems, the fans in each position with their specific fan powers.
//
// Table keys: "$321,421" centralised and "$322,421" decentralised of the SAP 2005 file;
// "$321,425" and "$323,426" centralised, "$322,424" and "$322,427" decentralised of the SAP 2009
// and SAP 2012 files.
//
// The caller sets zDataBaseVersionNumberST, the five public fields, the wet rooms, the
// insulated-duct box and (decentralised) the fan figures, shows MEVGB or DecentralGB, runs the
// picker and, on OK, reads columns 0 and 1 of the current row and the figures.
class TMechVentDBDlg final : public TfrmKivoBase<ProductPicker> {
public:
    explicit TMechVentDBDlg(QWidget* parent = nullptr);

    // The showing steps.
    void FormShow();
    void MechVentrManufacturersCBChange();
    void MechVentSGClick();

    QString zTableStringToLookup;
    QString SelectedMechVentMakerStr;
    QString SelectedMechVentStr;
    int MainTypeToUse = 0;
    int TypeToFind = 0;

    QCheckBox* MechVentInsulatedDuctCB;
    QGroupBox* MEVGB;
    QLineEdit* MechVentNumberOfWetRoomsEC;
    QGroupBox* DecentralGB;
    DecentralisedFanControls Fans;
    QLabel* zDataBaseVersionNumberST;

protected:
    bool canClose(int result) override;
    void showEvent(QShowEvent* event) override;

private:
    // Three heading columns for each tested configuration up to Configurations (A, B, ...).
    void AddConfigurationColumns(int Configurations);
    // The wet-rooms check of a centralised unit; false (after its message) refuses the close.
    bool WetRoomsTested() const;
    // The chosen unit's status under the table key (0 when the key's list has none).
    int CurrentStatus(int Reference) const;
    // Set while the showing steps make rows current: the row click does not run.
    bool m_showing = false;
};
