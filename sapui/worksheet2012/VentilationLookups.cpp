// The look-ups of the "Ventilation" tab: the mechanical ventilation unit from the product
// database, the unit's details entered by hand, and the MVHR duct from the product database.

#include "core/CoreGlobals.h"
#include "corewidgets/StringGrid.h"
#include "corewidgets/dialogs/ModalRunner.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/SapModelGlobals.h"
#include "sapmodel/products/PcdbTableKeys.h"
#include "sapmodel/products/ProductDatabaseLists.h"
#include "sapmodel/tables/SapVersionSet.h"
#include "sapui/pickers/ChosenProducts.h"
#include "sapui/pickers/TMVHRDuctDlg.h"
#include "sapui/pickers/TMechVentDBDlg.h"
#include "sapui/pickers/TUserDefinedMechVentDetailsForm.h"
#include "sapui/worksheet2012/TSAP_V99_EditWorksheetValuesDlg.h"
#include "sapui/worksheet2012/VentilationTab.h"
#include "sapui/worksheet2012/WorksheetControls.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>

#include <array>

namespace {

// The three-argument form of arg fills all places in one pass, so a "%2" inside a maker's name
// stays as it is. An empty part still leaves its space.
QString MakerModelQualifier(const LineText& Maker, const LineText& Model,
                            const LineText& Qualifier) {
    return QStringLiteral("%1 %2 %3").arg(Maker, Model, Qualifier);
}

// The main type a unit must have, by ventilation type item (0 for the items without one):
// balanced without heat recovery 4, with heat recovery 3, whole house extract 1, decentralised 2.
constexpr std::array<int, 8> kMainTypeOfItem = {0, 0, 4, 3, 0, 0, 1, 2};
// The range test comes first because VentilationTypeItem gives -1 while no type is checked; that
// and any item past 7 give 0. Item 2 gives 4 and item 6 gives 1.
int MainTypeOfItem(int Item) {
    return Item >= 0 && Item < 8 ? kMainTypeOfItem[static_cast<std::size_t>(Item)] : 0;
}

bool CentralisedKey(const QString& Key) {
    return Key == PcdbTable::T321_425 || Key == PcdbTable::T323_426;
}

// The record of List with that index under that key, last one in list order.
template <class List> auto LastRecordOf(const List& Products, int Index, const QString& Key) {
    // The pointer type is taken from the list itself, so one template serves the two unit lists
    // and the duct list. It stays null when nothing matches, and the callers test for that.
    decltype(Products.object(0)) found = nullptr;
    // No early exit: of two records with the same index and key the later one wins.
    for (int i = 0; i < Products.count(); ++i)
        if (Products.object(i)->Index == Index && Products.object(i)->TableStr == Key)
            found = Products.object(i);
    return found;
}

} // namespace

// Each picker is made at its first use and then kept, so it still holds what the last run left in
// it. The click handlers therefore set its inputs again before running it.
TMechVentDBDlg& VentilationControls::MechVentPicker() {
    if (!m_mechVentPicker)
        m_mechVentPicker = std::make_unique<TMechVentDBDlg>();
    return *m_mechVentPicker;
}

TUserDefinedMechVentDetailsForm& VentilationControls::UserDefinedForm() {
    if (!m_userDefinedForm)
        m_userDefinedForm = std::make_unique<TUserDefinedMechVentDetailsForm>();
    return *m_userDefinedForm;
}

TMVHRDuctDlg& VentilationControls::DuctPicker() {
    if (!m_ductPicker)
        m_ductPicker = std::make_unique<TMVHRDuctDlg>();
    return *m_ductPicker;
}

// The table follows from the SAP version and the type: items 2, 3 and 6 share the centralised
// table and are told apart by MainTypeOfItem, item 7 has the decentralised one. Under SAP 2012
// item 6 gives T323_426, otherwise T321_425. Other items give an empty key.
QString VentilationControls::MechVentTableKey() const {
    const bool sap2012 = IsSap2012(m_dialog.Dwelling().getSAPVersion());
    const int item = VentilationTypeItem();
    if (item == 2 || item == 3 || item == 6)
        return sap2012 ? QString(PcdbTable::T323_426) : QString(PcdbTable::T321_425);
    if (item == 7)
        return sap2012 ? QString(PcdbTable::T322_427) : QString(PcdbTable::T322_424);
    return {};
}

// Runs in three stages: the picker is filled from the dwelling, the chosen record is found again
// and rebuilt, and then the dwelling is written. The early returns all lie before the first write,
// so a cancelled or failed look-up leaves the dwelling as it was.
void VentilationControls::LookupMechVentDBBTClick() {
    TSAP_V99_Dwelling& D = m_dialog.Dwelling();
    TMechVentDBDlg& picker = MechVentPicker();
    picker.zDataBaseVersionNumberST->setText(
        ProductDatabaseRevisionText(IsSap2012(D.getSAPVersion())));
    picker.TypeToFind = MEV_MVHRPartOfExhaustAirHeatPumpCB->isChecked() ? 1 : 0;
    const QString key = MechVentTableKey();
    picker.zTableStringToLookup = key;
    if (const int mainType = MainTypeOfItem(VentilationTypeItem()); mainType != 0)
        picker.MainTypeToUse = mainType;
    const bool central = CentralisedKey(key);
    picker.SelectedMechVentMakerStr =
        central ? D.zCentralMEV_MVHR_2009->Brand : D.DeCentralMEV_2009->ManuName;
    picker.SelectedMechVentStr =
        QString::number(central ? D.zCentralMEV_MVHR_2009->Index : D.DeCentralMEV_2009->Index);
    SetEditCount(picker.MechVentNumberOfWetRoomsEC, D.MechVentNumberOfWetRooms);
    picker.MechVentInsulatedDuctCB->setChecked(D.MechVentInsulatedDuct);
    picker.DecentralGB->setVisible(!central);
    picker.MEVGB->setVisible(central);
    if (!central)
        picker.Fans.Load(D);
    if (RunModal(picker) != QDialog::Accepted)
        return;

    // From here on the old name is gone from the tab: a return without a unit leaves the label
    // empty, while the dwelling keeps the unit it had.
    SelectedMechVentST->clear();
    int unit = 0;
    if (!picker.CurrentReference(unit))
        return;
    // The maker's number is read from column 1 of the current row. Text that is not a number gives
    // 0, and a number without a match in the maker list leaves MechVentMaker unchanged.
    const int maker = GridCell(picker.Grid, 1, picker.Grid->currentRow()).trimmed().toInt();
    // The record rebuilt first: a number that matches no record, or a line that cannot be read,
    // leaves every stored value as it was.
    const auto& db = gProductDatabase;
    std::unique_ptr<TCentralMEV_MVHR_2009> centralUnit;
    std::unique_ptr<TDeCentralMEV_2009> decentralUnit;
    if (central) {
        const TCentralMEV_MVHR_2009* found = LastRecordOf(db.GlobalCentralMEV2009List, unit, key);
        if (!found)
            return;
        centralUnit = RebuildCentralUnit(key, found->OriginalStr.toString(), unit);
    } else {
        const TDeCentralMEV_2009* found = LastRecordOf(db.GlobalDeCentralMEV2009List, unit, key);
        if (!found)
            return;
        decentralUnit = RebuildDecentralUnit(key, found->OriginalStr.toString(), unit);
    }
    // Both being null means the record was found but its line could not be rebuilt, as a missing
    // record has already returned.
    if (!centralUnit && !decentralUnit) {
        SelectedMechVentST->setText(UnreadableProductText());
        return;
    }

    m_dialog.DirectChangeMade();
    // Stored before the figures below, because getEfficiency and zgetSPF are given the number of
    // wet rooms read back from the dwelling.
    D.MechVentNumberOfWetRooms = EditCount(picker.MechVentNumberOfWetRoomsEC);
    D.MechVentInsulatedDuct = picker.MechVentInsulatedDuctCB->isChecked();
    if (decentralUnit) {
        picker.Fans.Save(D);
        const TDeCentralMEV_2009& U = *decentralUnit;
        D.SetAS(StringValue::DecentralMEVLine, U.OriginalStr.toString());
        SelectedMechVentST->setText(MakerModelQualifier(U.ManuName, U.Model, U.Quaifier));
        // The record counts duct types from 1, the dwelling and the entry form from 0: type 2 is
        // stored as 1.
        D.zMechVentDuctType = U.DuctingType - 1;
        D.MechVentUnmodifiedSPFFromDB = 0;
        D.MechVentUserDefinedEfficiency = U.getEfficiency(D.MechVentNumberOfWetRooms);
        // U refers to the unit itself, not to the pointer, so the move hands the unit to the
        // dwelling without a copy and leaves decentralUnit empty.
        D.DeCentralMEV_2009 = std::move(decentralUnit);
    } else {
        const TCentralMEV_MVHR_2009& U = *centralUnit;
        D.SetAS(StringValue::CentralMEVLine, U.OriginalStr.toString());
        SelectedMechVentST->setText(MakerModelQualifier(U.ManuName, U.Model, U.Quaifier));
        D.zMechVentDuctType = U.DuctingType - 1;
        D.MechVentUnmodifiedSPFFromDB = U.zgetSPF(D.MechVentNumberOfWetRooms);
        D.MechVentUserDefinedEfficiency = U.getEfficiency(D.MechVentNumberOfWetRooms);
        D.zCentralMEV_MVHR_2009 = std::move(centralUnit);
    }
    // With this button checked, Save stores 2 as the source of the figures, and a later Load then
    // shows the unit's summary.
    MechVentDatabaseRB->setChecked(true);
    // The manufacturers are filed under their index.
    if (const TBoilerMaker2005* found =
            db.GlobalBoilerMaker2005List.objectOf(QString::number(maker)))
        D.MechVentMaker = std::make_unique<TBoilerMaker2005>(found->OriginalStr.toString());
}

// Unlike the look-ups, which check their own button, this leaves the choice of source alone.
// Fields in a group hidden for the current type are loaded and stored all the same; for item 4
// both groups are hidden.
void VentilationControls::DefineMechVentDBBTClick() {
    TSAP_V99_Dwelling& D = m_dialog.Dwelling();
    TUserDefinedMechVentDetailsForm& form = UserDefinedForm();
    form.MechVentInsulatedDuctCB->setChecked(D.MechVentInsulatedDuct);
    form.SetDuctTypeItem(D.zMechVentDuctType);
    form.UserDefinedMechVentBrandModelEC->setText(D.UserDefinedMechVentBrandModel);
    form.Fans.Load(D);
    SetEditCount(form.MechVentNumberOfWetRoomsEC, D.MechVentNumberOfWetRooms);
    SetEditReal(form.MechVentUserDefinedSPFEC, D.MechVentUserDefinedSPF, 3);
    // The efficiency, duct type, insulation and wet rooms are the same dwelling fields a unit
    // look-up fills, so after a look-up the form opens with that unit's figures, and accepting it
    // overwrites them.
    SetEditReal(form.MechVentUserDefinedEfficiencyEC, D.MechVentUserDefinedEfficiency, 3);
    const int item = VentilationTypeItem();
    form.BalancedOrMechanicalWholeHouseVentilationGB->setVisible(item == 2 || item == 3 ||
                                                                 item == 6);
    form.DecentralisedMechanicalWholeHouseExtractVentilationGB->setVisible(item == 7);
    if (RunModal(form) != QDialog::Accepted)
        return;
    m_dialog.DirectChangeMade();
    D.MechVentInsulatedDuct = form.MechVentInsulatedDuctCB->isChecked();
    D.zMechVentDuctType = form.DuctTypeItem();
    D.UserDefinedMechVentBrandModel = form.UserDefinedMechVentBrandModelEC->text();
    form.Fans.Save(D);
    D.MechVentNumberOfWetRooms = EditCount(form.MechVentNumberOfWetRoomsEC);
    D.MechVentUserDefinedSPF = EditReal(form.MechVentUserDefinedSPFEC);
    D.MechVentUserDefinedEfficiency = EditReal(form.MechVentUserDefinedEfficiencyEC);
}

void VentilationControls::LookupMVHRDuctBTClick() {
    TSAP_V99_Dwelling& D = m_dialog.Dwelling();
    TMVHRDuctDlg& picker = DuctPicker();
    // Ducts exist from the 2012 database on: for an earlier version no duct can be taken.
    const bool sap2012 = IsSap2012(D.getSAPVersion());
    picker.zDataBaseVersionNumberST->setText(
        sap2012 ? ProductDatabaseRevisionText(IsSap2012(D.getSAPVersion()))
                : QStringLiteral("Error"));
    picker.zTableStringToLookup = sap2012 ? QString(PcdbTable::T341_441) : QString();
    picker.SelectedMechVentDuctMakerStr = D.MVHRDuct->Brand;
    picker.SelectedMechVentDuctStr = QString::number(D.MVHRDuct->Index);
    if (RunModal(picker) != QDialog::Accepted)
        return;
    SelectedMechVentDuctST->clear();
    int number = 0;
    if (!picker.CurrentReference(number))
        return;
    const QString& key = picker.zTableStringToLookup;
    const TMVHRDuct_2012* found = LastRecordOf(gProductDatabase.GlobalMVHRDuctList, number, key);
    if (!found)
        return;
    std::unique_ptr<TMVHRDuct_2012> duct = RebuildDuct(key, found->OriginalStr.toString(), number);
    if (!duct) {
        SelectedMechVentDuctST->setText(UnreadableProductText());
        return;
    }
    m_dialog.DirectChangeMade();
    // The line is stored beside the object made from it, as for the ventilation units, so the two
    // have to be changed together.
    D.SetAS(StringValue::MVHRDuctLine, duct->OriginalStr.toString());
    SelectedMechVentDuctST->setText(
        MakerModelQualifier(duct->ManuName, duct->Model, duct->Quaifier));
    D.MVHRDuct = std::move(duct);
    MVHRDuctFromDatabaseCB->setChecked(true);
}
