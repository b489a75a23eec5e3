// The two buttons of the Ventilation page's mechanical ventilation source: a unit of the SAP
// 2005 product database through the mechanical ventilation picker, or a unit's figures entered
// by hand. Both change the dwelling at once.

#include "core/Common.h"
#include "corewidgets/StringGrid.h"
#include "corewidgets/dialogs/ModalRunner.h"
#include "sap2005/TSAP_V98_Dwelling.h"
#include "sapmodel/products/ProductDatabaseLists.h"
#include "sapui/pickers/TMechVentDBDlg.h"
#include "sapui/pickers/TUserDefinedMechVentDetailsForm.h"
#include "sapui/worksheet2005/RadioGroupBox.h"
#include "sapui/worksheet2005/Sap2005DialogRules.h"
#include "sapui/worksheet2005/TSAP_V98_EditWorksheetValuesDlg.h"
#include "sapui/worksheet2012/WorksheetControls.h"
#include "uvalue/products/UvalueProductLists.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>

using Dlg = TSAP_V98_EditWorksheetValuesDlg;

namespace {

// Lets the user choose or describe a mechanical ventilation unit and writes the result straight
// into m_dwelling. Both button handlers take the same path: fetch a dialog that is made once and
// then reused, fill it from the dwelling, run it modally, and on acceptance call DirectChangeMade
// before copying the values back. The picker route also replaces the dwelling's unit and maker
// with new objects built from the product database, and ticks MechVentDatabaseRB. Cancelling
// either dialog leaves the dwelling as it was.
QString UnitSummary(const auto& Unit) {
    return QStringLiteral("%1 %2 %3")
        .arg(Unit.ManuName.toString(), Unit.Model.toString(), Unit.Quaifier.toString());
}

} // namespace

// The picker is made at the first click and kept as a child of this dialog, so it still holds the
// values of its last run. Its fields must therefore be set again from the dwelling before it is
// shown.
TMechVentDBDlg& Dlg::MechVentPicker() {
    if (!m_mechVentPicker)
        m_mechVentPicker = new TMechVentDBDlg(this);
    return *m_mechVentPicker;
}

TUserDefinedMechVentDetailsForm& Dlg::UserDefinedMechVentForm() {
    if (!m_userDefinedMechVent)
        m_userDefinedMechVent = new TUserDefinedMechVentDetailsForm(this);
    return *m_userDefinedMechVent;
}

// The ventilation type decides between the central and the decentral product table, and that one
// flag then steers the parts shown, the fans and the kind of unit stored.
void Dlg::LookupMechVentDBBTClick() {
    TSAP_V98_Dwelling& D = m_dwelling;
    TMechVentDBDlg& picker = MechVentPicker();
    // 1.
    const MechVentLookup lookup = MechVentLookupOf(VentilationTypeRG->itemIndex());
    picker.zTableStringToLookup = lookup.tableKey;
    // A zero leaves the MainTypeToUse the picker already has.
    if (lookup.mainTypeToUse != 0)
        picker.MainTypeToUse = lookup.mainTypeToUse;
    const bool central = lookup.tableKey == kCentralMechVentKey;
    // 2.
    picker.SelectedMechVentMakerStr =
        QStringLiteral("%1{%2}").arg(D.MechVentMaker->Name).arg(D.MechVentMaker->Index);
    picker.SelectedMechVentStr =
        QString::number(central ? D.CentralMEV_MVHR->Index : D.DeCentralMEV->Index);
    // 3.
    SetEditCount(picker.MechVentNumberOfWetRoomsEC, D.MechVentNumberOfWetRooms);
    picker.MechVentInsulatedDuctCB->setChecked(D.MechVentInsulatedDuct);
    // 4.
    picker.DecentralGB->setVisible(!central);
    picker.MEVGB->setVisible(central);
    // The fans belong to the decentral case alone: they are loaded here and saved after acceptance
    // under the same condition.
    if (!central)
        picker.Fans.Load(D);
    // 5.
    if (RunModal(picker) != QDialog::Accepted)
        return;
    // 6.
    SelectedMechVentST->clear();
    DirectChangeMade();
    bool isNumber = false;
    const int unit = GridCell(picker.Grid, 0, picker.Grid->currentRow()).trimmed().toInt(&isNumber);
    // The wet rooms must be stored before the unit is looked up, because the SPF and efficiency
    // below are read from the unit for this number of rooms.
    D.MechVentNumberOfWetRooms = StrToIntDefault(picker.MechVentNumberOfWetRoomsEC->text(), false);
    D.MechVentInsulatedDuct = picker.MechVentInsulatedDuctCB->isChecked();
    if (!central)
        picker.Fans.Save(D);
    // 7.
    if (!isNumber)
        return;
    // 8.
    if (central) {
        if (const TCentralMEV_MVHR* found =
                gProductDatabase.GlobalCentralMEVList.findByIndex(unit)) {
            // The dwelling gets a unit of its own, rebuilt from the record's text, and so holds no
            // pointer into the database list.
            D.CentralMEV_MVHR = std::make_unique<TCentralMEV_MVHR>(kCentralMechVentKey,
                                                                   found->OriginalStr.toString());
            SelectedMechVentST->setText(UnitSummary(*found));
            // Duct types count from 1 in the product record and from 0 in the dwelling: a
            // DuctingType of 1 is stored as 0.
            D.zMechVentDuctType = found->DuctingType - 1;
            D.MechVentUnmodifiedSPFFromDB = found->zgetSPF(D.MechVentNumberOfWetRooms);
            D.MechVentUserDefinedEfficiency = found->getEfficiency(D.MechVentNumberOfWetRooms);
            MechVentDatabaseRB->setChecked(true);
        }
    } else if (const TDeCentralMEV* found =
                   gProductDatabase.GlobalDeCentralMEVList.findByIndex(unit)) {
        D.DeCentralMEV = std::make_unique<TDeCentralMEV>(found->OriginalStr.toString());
        SelectedMechVentST->setText(UnitSummary(*found));
        D.zMechVentDuctType = found->DuctingType - 1;
        // For a decentral unit the SPF is stored as 0, and just the efficiency is taken from the
        // record.
        D.MechVentUnmodifiedSPFFromDB = 0;
        D.MechVentUserDefinedEfficiency = found->getEfficiency(D.MechVentNumberOfWetRooms);
        MechVentDatabaseRB->setChecked(true);
    }
    // 9.
    // The manufacturers are filed under their index.
    if (const TBoilerMaker2005* maker = gProductDatabase.GlobalBoilerMaker2005List.objectOf(
            QString::number(ProductIdFromText(picker.ManufacturersList->currentText()))))
        D.MechVentMaker = std::make_unique<TBoilerMaker2005>(maker->OriginalStr.toString());
}

void Dlg::DefineMechVentDBBTClick() {
    TSAP_V98_Dwelling& D = m_dwelling;
    TUserDefinedMechVentDetailsForm& form = UserDefinedMechVentForm();
    form.MechVentInsulatedDuctCB->setChecked(D.MechVentInsulatedDuct);
    form.SetDuctTypeItem(D.zMechVentDuctType);
    form.UserDefinedMechVentBrandModelEC->setText(D.UserDefinedMechVentBrandModel);
    form.Fans.Load(D);
    SetEditCount(form.MechVentNumberOfWetRoomsEC, D.MechVentNumberOfWetRooms);
    SetEditReal(form.MechVentUserDefinedSPFEC, D.MechVentUserDefinedSPF, 3);
    // The picker writes this same efficiency field, so after a database choice the form opens with
    // that unit's efficiency.
    SetEditReal(form.MechVentUserDefinedEfficiencyEC, D.MechVentUserDefinedEfficiency, 3);
    if (RunModal(form) != QDialog::Accepted)
        return;
    DirectChangeMade();
    D.MechVentInsulatedDuct = form.MechVentInsulatedDuctCB->isChecked();
    D.zMechVentDuctType = form.DuctTypeItem();
    D.UserDefinedMechVentBrandModel = form.UserDefinedMechVentBrandModelEC->text();
    form.Fans.Save(D);
    D.MechVentNumberOfWetRooms = StrToIntDefault(form.MechVentNumberOfWetRoomsEC->text(), false);
    D.MechVentUserDefinedSPF = EditReal(form.MechVentUserDefinedSPFEC);
    D.MechVentUserDefinedEfficiency = EditReal(form.MechVentUserDefinedEfficiencyEC);
}
