// The product database look-ups of the "PV & Alt.Tech." tab: the waste-water heat recovery
// systems (up to two instantaneous ones, or one storage system) with their shower and bath counts,
// and the flue-gas heat recovery device. Each changes the dwelling at once when OK was pressed
// (Cancel is then no longer offered): the records rebuilt from the table key and the chosen
// lines, the lines kept in their worksheet strings.

#include "corewidgets/dialogs/ModalRunner.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/products/HeatRecoveryRecords.h"
#include "sapmodel/products/PcdbTableKeys.h"
#include "sapmodel/tables/SapVersionSet.h"
#include "sapui/pickers/TzFGHRDlg.h"
#include "sapui/pickers/TzWHRRDlg.h"
#include "sapui/worksheet2012/TSAP_V99_EditWorksheetValuesDlg.h"
#include "sapui/worksheet2012/WorksheetControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableWidget>

#include <array>
#include <utility>

using Dlg = TSAP_V99_EditWorksheetValuesDlg;

namespace {

// The worksheet integers the waste-water picker edits, with its spin edit of each.
using CountEdit = QSpinBox* TzWHRRDlg::*;
constexpr std::array<std::pair<int, CountEdit>, 7> kWWHRCounts = {{
    {IntValue::WWHRSRoomsWithBathOrShower, &TzWHRRDlg::WWHR_TotalBatherroomsEC},
    {IntValue::WWHRSSystem1ShowersWithBath, &TzWHRRDlg::WWHR_ShowersWithBath1EC},
    {IntValue::WWHRSSystem1ShowersWithoutBath, &TzWHRRDlg::WWHR_ShowersWithOUTBath1EC},
    {IntValue::WWHRSSystem2ShowersWithoutBath, &TzWHRRDlg::WWHR_ShowersWithOUTBath2EC},
    {IntValue::WWHRSSystem2ShowersWithBath, &TzWHRRDlg::WWHR_ShowersWithBath2EC},
    {IntValue::WWHRSBathsAndShowers, &TzWHRRDlg::WWHRTotalShowersAndBathsSP},
    {IntValue::WWHRSBathsAndShowersRouted, &TzWHRRDlg::WWHR_BathsAndShowersToWWHRSSP},
}};

constexpr int kStorageSystem = 2;

QString SummaryOf(const TWWHR* System) {
    return System ? System->getSummaryStr() : QString();
}

} // namespace

void Dlg::ShowHeatRecoverySystems(const TSAP_V99_Dwelling& D) {
    WasteWaterHeatRecoveryDBST->setText(QStringLiteral("%1 / %2").arg(
        SummaryOf(D.WWHRSystem1.get()), SummaryOf(D.WWHRSystem2.get())));
    const QString device = D.FGHRSystem ? D.FGHRSystem->getSummaryStr() : QString();
    FlueGasHeatRecoveryDBST->setText(device.isEmpty() ? QStringLiteral("...") : device);
}

TzWHRRDlg& Dlg::WWHRPicker() {
    if (!m_wwhrPicker)
        m_wwhrPicker = std::make_unique<TzWHRRDlg>();
    return *m_wwhrPicker;
}

TzFGHRDlg& Dlg::FGHRPicker() {
    if (!m_fghrPicker)
        m_fghrPicker = std::make_unique<TzFGHRDlg>();
    return *m_fghrPicker;
}

void Dlg::WasteWaterHeatRecovery1DBBTClick() {
    TSAP_V99_Dwelling& D = m_dwelling;
    const bool sap2012 = IsSap2012(D.getSAPVersion());
    TzWHRRDlg& picker = WWHRPicker();
    // 1, 2. The table and revision of the dwelling's version, and the counts it holds.
    picker.zTableFormatST->setText(QString(sap2012 ? PcdbTable::T353_453 : PcdbTable::T351_451));
    picker.DataBaseVersionNumberST->setText(ProductDatabaseRevisionText(sap2012));
    for (const auto& [value, edit] : kWWHRCounts)
        (picker.*edit)->setValue(D.getAI(value));
    SetEditReal(picker.WWHRDedicatedStorageVolumeEC,
                D.getAR(RealValue::WWHRSDedicatedStorageVolume));
    // 3. The systems held: a storage first system shown as the storage system.
    const TWWHR* first = D.WWHRSystem1.get();
    const TWWHR* second = D.WWHRSystem2.get();
    const bool storage = first && first->WWHRInstantaneousOrStorage == kStorageSystem;
    for (QLabel* label :
         {picker.System1ST, picker.System2ST, picker.SavedSystem1ST, picker.SavedSystem2ST,
          picker.StorageSystemST, picker.SavedStorageSystemST})
        label->clear();
    if (storage) {
        picker.StorageSystemST->setText(first->getSummaryStr());
        picker.SavedStorageSystemST->setText(first->OriginalStr.toString());
    } else {
        if (first) {
            picker.System1ST->setText(first->getSummaryStr());
            picker.SavedSystem1ST->setText(first->OriginalStr.toString());
        }
        if (second) {
            picker.System2ST->setText(second->getSummaryStr());
            picker.SavedSystem2ST->setText(second->OriginalStr.toString());
        }
    }
    // 4. The first system's maker chosen.
    picker.FillListAndClearTable();
    if (first)
        picker.ManufacturersList->setCurrentIndex(
            picker.ManufacturersList->findText(first->Brand, Qt::MatchExactly));
    picker.WWHRManufacturersCBChange();
    if (RunModal(picker) != QDialog::Accepted)
        return;
    // 5. The systems chosen and the counts into the dwelling.
    DirectChangeMade();
    const QString key = picker.zTableFormatST->text();
    const QString line1 = picker.SavedSystem1ST->text();
    D.WWHRSystem1 =
        std::make_unique<TWWHR>(key, line1.isEmpty() ? picker.SavedStorageSystemST->text() : line1);
    D.SetAS(StringValue::WWHRS1Line, D.WWHRSystem1->OriginalStr.toString());
    D.WWHRSystem2 = std::make_unique<TWWHR>(key, picker.SavedSystem2ST->text());
    D.SetAS(StringValue::WWHRS2Line, D.WWHRSystem2->OriginalStr.toString());
    for (const auto& [value, edit] : kWWHRCounts)
        D.SetAI(value, (picker.*edit)->value());
    // The tab's own volume edit shows what was taken, so the store keeps it.
    const double volume = EditReal(picker.WWHRDedicatedStorageVolumeEC);
    D.SetAR(RealValue::WWHRSDedicatedStorageVolume, volume);
    SetEditReal(WWHRDedicatedStorageVolumeEC, volume);
    ShowHeatRecoverySystems(D);
    WasteWaterHeatRecoveryCB->setChecked(true);
}

void Dlg::FlueGassHeatRecoveryDBBTClick() {
    TSAP_V99_Dwelling& D = m_dwelling;
    const bool sap2012 = IsSap2012(D.getSAPVersion());
    const bool held = D.FGHRSystem && !D.FGHRSystem->OriginalStr.isEmpty();
    TzFGHRDlg& picker = FGHRPicker();
    // 1. The table, revision and the device held.
    picker.zTableFormatST->setText(QString(sap2012 ? PcdbTable::T313_413 : PcdbTable::T312_412));
    picker.DataBaseVersionNumberST->setText(ProductDatabaseRevisionText(sap2012));
    picker.SavedSystemST->setText(held ? D.FGHRSystem->OriginalStr.toString()
                                       : QStringLiteral("..."));
    // 2. Its maker and row chosen.
    picker.FillListAndClearTable();
    if (held)
        picker.ShowHeldProduct(
            D.FGHRSystem->Brand, D.FGHRSystem->Index,
            [&picker] { picker.FGHRManufacturersCBChange(); }, [&picker] { picker.FGHRSGClick(); });
    else
        picker.FGHRManufacturersCBChange();
    if (RunModal(picker) != QDialog::Accepted)
        return;
    // A picker left without a device holds no record line: nothing is taken.
    const QString line = picker.SavedSystemST->text();
    if (line.isEmpty() || line == QLatin1String("..."))
        return;
    // 3. The device into the dwelling.
    DirectChangeMade();
    D.FGHRSystem = std::make_unique<TFGHR>(picker.zTableFormatST->text(), line);
    D.SetAS(StringValue::FGHRSLine, D.FGHRSystem->OriginalStr.toString());
    ShowHeatRecoverySystems(D);
    FlueGasHeatRecoveryCB->setChecked(true);
}
