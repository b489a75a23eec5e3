#pragma once

#include "sapui/pickers/ProductPicker.h"

class QGroupBox;
class QLineEdit;

// "WWHR Database": waste water heat recovery systems of one table ("$351,451" of the SAP 2009
// file, "$353,453" of the SAP 2012 file), with the shower and bath counts that go with them. Up
// to two instantaneous systems or one storage system (the storage kind from the 2012 table on)
// are taken into the summary labels and the hidden record-line labels the caller reads.
//
// The caller sets zTableFormatST, DataBaseVersionNumberST, the system labels and the counts,
// calls FillListAndClearTable, chooses the manufacturer and calls WWHRManufacturersCBChange,
// runs the picker and, on OK, reads the three record-line labels, the counts and the volume.
class TzWHRRDlg final : public ProductPicker {
public:
    explicit TzWHRRDlg(QWidget* parent = nullptr);

    // The heading row and the manufacturers of the table key.
    void FillListAndClearTable();
    void WWHRManufacturersCBChange();
    void WWHRSGClick();
    // The showing steps: the database date, the storage controls by table key.
    void FormShow();
    // The select buttons: System 1 or 2, or 0 for the storage system.
    void SelectSystem(int System);
    void ClearSystem(int System);
    void ClearStorageSystem();

    QSpinBox* WWHR_TotalBatherroomsEC;
    QSpinBox* WWHR_ShowersWithBath1EC;
    QSpinBox* WWHR_ShowersWithOUTBath1EC;
    QSpinBox* WWHR_ShowersWithBath2EC;
    QSpinBox* WWHR_ShowersWithOUTBath2EC;
    QLabel* System1ST;
    QLabel* System2ST;
    QLabel* SavedSystem1ST;
    QLabel* SavedSystem2ST;
    QPushButton* ClearSystem1InstBT;
    QPushButton* ClearSystem2InstBT;
    QPushButton* SelectAsSystem1BT;
    QPushButton* SelectAsSystem2BT;
    QGroupBox* StorageSystemGB;
    QLabel* StorageSystemST;
    QLabel* SavedStorageSystemST;
    QSpinBox* WWHRTotalShowersAndBathsSP;
    QSpinBox* WWHR_BathsAndShowersToWWHRSSP;
    QLineEdit* WWHRDedicatedStorageVolumeEC;
    QPushButton* ClearStorageSystemInstBT;
    QPushButton* SelectAsStorageSystemBT;

protected:
    bool canClose(int result) override;
    void showEvent(QShowEvent* event) override;

private:
    bool StorageTables() const;
};
