// The "PV & Alt.Tech." tab of the SAP 2009/2012 worksheet dialog: the photovoltaic arrays and the
// flue-gas unit's module, micro wind turbines, hydro-electric generation, box ZC6, the waste-water
// and flue-gas heat recovery boxes, the Appendix Q feature entered in place and the list of
// further Appendix Q technologies (edited in TNewEditAppendixQItem). The frame fills the two fuel
// lists, and its StoreAppendixQItem builds the list entries.

#include "core/seams/UserInteraction.h"
#include "corewidgets/ControlHelpers.h"
#include "corewidgets/dialogs/CodedLists.h"
#include "corewidgets/dialogs/ModalRunner.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/community/HeatSourceRows.h"
#include "sapmodel/products/Boiler2009Record.h"
#include "sapmodel/products/HeatRecoveryRecords.h"
#include "sapui/worksheet2005/RadioGroupBox.h"
#include "sapui/worksheet2012/TNewEditAppendixQItem.h"
#include "sapui/worksheet2012/TSAP_V99_EditWorksheetValuesDlg.h"
#include "sapui/worksheet2012/TabBuilders.h"
#include "sapui/worksheet2012/WorksheetControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using Dlg = TSAP_V99_EditWorksheetValuesDlg;

namespace {

// Where each array's values are kept: its peak power (a real of the store, or -1 for the
// dwelling's own field) and its pitch, direction, overshading and connection integers.
struct ArrayFields {
    // A value of -1 here sends LoadRenewables and SaveRenewables to the dwelling's own members,
    // and the pitch, direction and overshading numbers of that entry are then not read.
    int peakkW;
    int pitch;
    int direction;
    int overshading;
    // Tested separately from peakkW, because the first array keeps its connection in the store
    // although its other values are the dwelling's own fields.
    int connection; // -1: not stored
};
// The order must match the rows BuildRenewablesTab makes and so the indices of PhotovoltaicArrays:
// entries 0 to 2 are the numbered arrays and entry 3 is the flue-gas unit's module. Loading and
// saving both go through this table, so a changed number moves both together.
constexpr std::array<ArrayFields, 4> kArrayFields = {{
    {-1, -1, -1, -1, IntValue::PV1MeterConnection},
    {RealValue::PV2PeakPower, IntValue::PV2Pitch, IntValue::PV2Direction, IntValue::PV2Overshading,
     IntValue::PV2MeterConnection},
    {RealValue::PV3PeakPower, IntValue::PV3Pitch, IntValue::PV3Direction, IntValue::PV3Overshading,
     IntValue::PV3MeterConnection},
    {RealValue::FGHRSPVPeakPower, IntValue::FGHRSPVPitch, IntValue::FGHRSPVDirection,
     IntValue::FGHRSPVOvershading, -1},
}};

// A look-up button and the label of what it took, side by side.
QHBoxLayout* Beside(QPushButton* Button, QLabel* Label) {
    // The row is made without a parent; it gets its owner when the caller adds it to a form
    // layout.
    auto* row = new QHBoxLayout;
    row->addWidget(Button);
    // The stretch of 1 gives the label all the spare width, while the button keeps its natural
    // size.
    row->addWidget(Label, 1);
    return row;
}

// A list row is drawn as its first field, the description.
QString DescriptionOf(const QString& Row) {
    // Takes the text before the first bar, so "Fan|120" is drawn as "Fan"; a row without a bar is
    // drawn whole. Only the drawing is shortened: the item keeps its full text, which editing and
    // saving rely on.
    return Row.section(QLatin1Char('|'), 0, 0);
}

} // namespace

// Creates the controls, keeps them in the dialog's members and connects the buttons, but puts in
// no stored values. It has to run before LoadRenewables, SaveRenewables and the Appendix Q
// methods, which use these pointers without testing them.
void Dlg::BuildRenewablesTab(QWidget* Page) {
    auto edit = [Page](const char* Name, int Width = 70) {
        auto* control = Named<QLineEdit>(QLatin1String(Name), Page);
        control->setFixedWidth(Width);
        return control;
    };
    auto* layout = new QGridLayout(Page);

    // The photovoltaic arrays, one a row.
    auto* pv = new QGroupBox(QStringLiteral("Photovoltaics"), Page);
    pv->setObjectName(QStringLiteral("PhotovoltaicsGB"));
    auto* arrays = new QGridLayout(pv);
    const char* const captions[] = {"1. (or FGHRS PV details)", "2.", "3.", "FGHRS PV Module:"};
    const char* const suffixes[] = {"", "2", "3", ""};
    // The index selects the caption, the name suffix, the PhotovoltaicArrays entry and the grid
    // row, and through that entry the line of kArrayFields, so all of them have to keep the same
    // order.
    for (int a = 0; a < 4; ++a) {
        PhotovoltaicArray& array = PhotovoltaicArrays[static_cast<std::size_t>(a)];
        // The prefix keeps the names of the first and last rows apart, since neither has a suffix.
        // The peak power fields become PhotovoltaicsPeakkWEC, PhotovoltaicsPeakkW2EC,
        // PhotovoltaicsPeakkW3EC and FGHRS_PhotovoltaicsPeakkWEC.
        const QString prefix = a == 3 ? QStringLiteral("FGHRS_") : QString();
        const QString suffix = QLatin1String(suffixes[a]);
        array.peakkW = Named<QLineEdit>(
            prefix + QStringLiteral("PhotovoltaicsPeakkW") + suffix + QStringLiteral("EC"), Page);
        array.peakkW->setFixedWidth(70);
        array.pitch = new RadioGroupBox(prefix + QStringLiteral("PVPitch") + suffix + "RG",
                                        QStringLiteral("Pitch"), kSolarPitchNames, pv);
        array.direction = new RadioGroupBox(prefix + QStringLiteral("PVDirection") + suffix + "RG",
                                            QStringLiteral("Direction"), kSolarDirectionNames, pv);
        array.overshading =
            new RadioGroupBox(prefix + QStringLiteral("PVOvershading") + suffix + "RG",
                              QStringLiteral("Overshading"), kSolarOvershadingNames, pv);
        // Only an opening choice: LoadRenewables replaces it with the stored index.
        array.overshading->setItemIndex(2);
        // These names count from 1 and include the first row, unlike the suffixes above: rows 0, 1
        // and 2 give PVConnection1CB, PVConnection2CB and PVConnection3CB.
        array.connection = Named<QCheckBox>(a == 3 ? QStringLiteral("FGHRS_PVConnectionCB")
                                                   : QStringLiteral("PVConnection%1CB").arg(a + 1),
                                            Page, QStringLiteral("Connected to electricity meter"));
        // The module's connection has no place in the store, so its box is made but never shown.
        // Making it still keeps the connection pointer of every array valid.
        if (a == 3)
            array.connection->hide();
        auto* peak = new QFormLayout;
        peak->addRow(new QLabel(QLatin1String(captions[a]), pv));
        peak->addRow(QStringLiteral("Peak kW"), array.peakkW);
        peak->addRow(array.connection);
        arrays->addLayout(peak, a, 0);
        arrays->addWidget(array.pitch, a, 1);
        arrays->addWidget(array.direction, a, 2);
        arrays->addWidget(array.overshading, a, 3);
    }
    // The group spans two grid rows, which lets the wind turbines and the other technologies stand
    // one above the other beside it, in column 1.
    layout->addWidget(pv, 0, 0, 2, 1);

    // FormGroup hands the form layout back through its last argument, so the pointer is null only
    // until that call returns.
    QFormLayout* wind = nullptr;
    WindTurbineGB =
        FormGroup(QStringLiteral("Micro wind turbines on the building or within its curtilage"),
                  QStringLiteral("WindTurbineGB"), Page, wind);
    WindTurbines_NumberOfTurbinesEC = edit("WindTurbines_NumberOfTurbinesEC");
    WindTurbines_m_TurbineRotorDiameterEC = edit("WindTurbines_m_TurbineRotorDiameterEC");
    WindTurbineTerrainTypeCB = Named<QComboBox>(QStringLiteral("WindTurbineTerrainTypeCB"), Page);
    // The position in this list is the value stored for the dwelling (Rural is 2), so reordering
    // the items or inserting one would change the meaning of saved data.
    WindTurbineTerrainTypeCB->addItems({"Dense urban", "Low rise urban / suburban", "Rural"});
    WindTurbines_m_TurbineAboveRidgeEC = edit("WindTurbines_m_TurbineAboveRidgeEC");
    wind->addRow(QStringLiteral("Number of turbines"), WindTurbines_NumberOfTurbinesEC);
    wind->addRow(QStringLiteral("Rotor diameter (m)"), WindTurbines_m_TurbineRotorDiameterEC);
    wind->addRow(QStringLiteral("Terrain type"), WindTurbineTerrainTypeCB);
    wind->addRow(QStringLiteral("Height of turbine hub above ridge of roof (m)"),
                 WindTurbines_m_TurbineAboveRidgeEC);
    layout->addWidget(WindTurbineGB, 0, 1);

    QFormLayout* other = nullptr;
    layout->addWidget(FormGroup(QStringLiteral("Other technologies"), {}, Page, other), 1, 1);
    HydroElectricGenerationEC = edit("HydroElectricGenerationEC");
    other->addRow(QStringLiteral("Hydro-electric generation (kWh/year)"),
                  HydroElectricGenerationEC);
    ZCBox6EC = edit("ZCBox6EC");
    other->addRow(
        QStringLiteral("Additional allowable electricity generation for box (ZC6) (kg/m²/year)"),
        ZCBox6EC);
    WasteWaterHeatRecoveryCB =
        Named<QCheckBox>(QStringLiteral("WasteWaterHeatRecoveryCB"), Page, QStringLiteral("WWHRS"));
    WasteWaterHeatRecoveryCB->setToolTip(QStringLiteral("Waste Water Heat Recovery System"));
    WasteWaterHeatRecoveryDBST = Named<QLabel>(QStringLiteral("WasteWaterHeatRecoveryDBST"), Page);
    WasteWaterHeatRecovery1DBBT = Named<QPushButton>(QStringLiteral("WasteWaterHeatRecovery1DBBT"),
                                                     Page, QStringLiteral("Lookup..."));
    other->addRow(WasteWaterHeatRecoveryCB,
                  Beside(WasteWaterHeatRecovery1DBBT, WasteWaterHeatRecoveryDBST));
    WWHRDedicatedStorageVolumeEC = edit("WWHRDedicatedStorageVolumeEC");
    other->addRow(QStringLiteral("WWHR Dedicated storage volume (l)"),
                  WWHRDedicatedStorageVolumeEC);
    FlueGasHeatRecoveryCB =
        Named<QCheckBox>(QStringLiteral("FlueGasHeatRecoveryCB"), Page, QStringLiteral("FGHRS"));
    FlueGasHeatRecoveryCB->setToolTip(QStringLiteral("Flue Gas Heat Recovery System"));
    // The dots stand for no chosen unit; SaveRenewables puts the same text back when it drops a
    // unit.
    FlueGasHeatRecoveryDBST =
        Named<QLabel>(QStringLiteral("FlueGasHeatRecoveryDBST"), Page, QStringLiteral("..."));
    FlueGassHeatRecoveryDBBT = Named<QPushButton>(QStringLiteral("FlueGassHeatRecoveryDBBT"), Page,
                                                  QStringLiteral("Lookup..."));
    other->addRow(FlueGasHeatRecoveryCB, Beside(FlueGassHeatRecoveryDBBT, FlueGasHeatRecoveryDBST));

    // The Appendix Q feature entered here, and the list of further ones.
    QFormLayout* rows = nullptr;
    auto* appendixQ =
        FormGroup(QStringLiteral("Special features / new energy-saving technologies (Appendix Q)"),
                  QStringLiteral("GroupBox5"), Page, rows);
    AltTechDescriptionEC = edit("AltTechDescriptionEC", 320);
    AltTechEnergySavedEC = edit("AltTechEnergySavedEC");
    AltTechEnergyUsedEC = edit("AltTechEnergyUsedEC");
    // As long as either fuel list is empty or has nothing selected, its current index is -1 and
    // SaveRenewables leaves the matching stored fuel alone.
    AltTechFuelTypeSavedCB = Named<CodedComboBox>(QStringLiteral("AltTechFuelTypeSavedCB"), Page);
    AltTechFuelTypeUsededCB = Named<CodedComboBox>(QStringLiteral("AltTechFuelTypeUsededCB"), Page);
    rows->addRow(QStringLiteral("Description of new technology"), AltTechDescriptionEC);
    rows->addRow(QStringLiteral("Energy saved (kWh/year)"), AltTechEnergySavedEC);
    rows->addRow(QStringLiteral("Type of fuel saved"), AltTechFuelTypeSavedCB);
    rows->addRow(QStringLiteral("Energy used (kWh/year)"), AltTechEnergyUsedEC);
    rows->addRow(QStringLiteral("Type of fuel used"), AltTechFuelTypeUsededCB);
    OtherAppendixQTechListLB = Named<QListWidget>(QStringLiteral("OtherAppendixQTechListLB"), Page);
    // Items are ordered by their full text, which starts with the description. Adding or changing
    // an entry can therefore move the others, so a row number must not be kept from one action to
    // the next.
    OtherAppendixQTechListLB->setSortingEnabled(true);
    // The list does not take ownership of a delegate set on it; passing the list as the parent is
    // what gets the delegate deleted.
    OtherAppendixQTechListLB->setItemDelegate(
        new CodedItemDelegate(OtherAppendixQTechListLB, &DescriptionOf));
    OtherAppendixQTechListLB->setFixedHeight(80);
    OtherAppendixQTechListLB->setMinimumWidth(420);
    rows->addRow(QStringLiteral("Other Appendix Q Technologies"), OtherAppendixQTechListLB);
    NewAppQTechBT =
        Named<QPushButton>(QStringLiteral("NewAppQTechBT"), Page, QStringLiteral("New..."));
    EditAppQTechBT =
        Named<QPushButton>(QStringLiteral("EditAppQTechBT"), Page, QStringLiteral("Edit..."));
    DeleteAppQTechBT =
        Named<QPushButton>(QStringLiteral("DeleteAppQTechBT"), Page, QStringLiteral("Delete..."));
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {NewAppQTechBT, EditAppQTechBT, DeleteAppQTechBT})
        buttons->addWidget(button);
    buttons->addStretch(1);
    rows->addRow(QString(), buttons);
    layout->addWidget(appendixQ, 2, 0, 1, 2);
    // Row 3 and column 2 hold nothing. They take up the spare space, so the groups stay together
    // at the top left when the dialog grows.
    layout->setRowStretch(3, 1);
    layout->setColumnStretch(2, 1);

    connect(WasteWaterHeatRecovery1DBBT, &QPushButton::clicked, this,
            [this] { WasteWaterHeatRecovery1DBBTClick(); });
    connect(FlueGassHeatRecoveryDBBT, &QPushButton::clicked, this,
            [this] { FlueGassHeatRecoveryDBBTClick(); });
    connect(NewAppQTechBT, &QPushButton::clicked, this, [this] { NewAppQTechBTClick(); });
    connect(EditAppQTechBT, &QPushButton::clicked, this, [this] { EditAppQTechBTClick(); });
    connect(DeleteAppQTechBT, &QPushButton::clicked, this, [this] { DeleteAppQTechBTClick(); });
    // A double click edits through the same handler as the button, which works from the list's
    // selection and not from the item the signal carries.
    connect(OtherAppendixQTechListLB, &QListWidget::itemDoubleClicked, this,
            [this] { EditAppQTechBTClick(); });
}

// Makes the dialog at first use and then returns the same one, so it still holds the values of its
// last use and a caller must call Clear or Fill before showing it. The unique_ptr member is
// destroyed before the children of the parent dialog are, so the double tie does not delete it
// twice.
TNewEditAppendixQItem& Dlg::AppendixQItemDialog() {
    if (!m_appendixQItemDialog)
        m_appendixQItemDialog = std::make_unique<TNewEditAppendixQItem>(this);
    return *m_appendixQItemDialog;
}

void Dlg::NewAppQTechBTClick() {
    TNewEditAppendixQItem& dialog = AppendixQItemDialog();
    // The dialog is shared with editing, so without this a new entry would open with the values of
    // the previous one.
    dialog.Clear();
    // The list changes only on acceptance. The -1 tells StoreAppendixQItem that there is no
    // existing row, where EditAppQTechBTClick passes the selected one.
    if (RunModal(dialog) == QDialog::Accepted)
        StoreAppendixQItem(-1, dialog.Values());
}

void Dlg::EditAppQTechBTClick() {
    // A negative row means nothing is selected; leaving early keeps item() below from returning
    // null.
    const int selected = SelectedListRow(OtherAppendixQTechListLB);
    if (selected < 0) {
        ShowInformation(QStringLiteral("Select an item to edit"));
        return;
    }
    TNewEditAppendixQItem& dialog = AppendixQItemDialog();
    // The item's text is the whole stored row with all its fields, not just the description that
    // is drawn, so the dialog can be filled from it alone.
    dialog.Fill(OtherAppendixQTechListLB->item(selected)->text());
    if (RunModal(dialog) == QDialog::Accepted)
        StoreAppendixQItem(selected, dialog.Values());
}

void Dlg::DeleteAppQTechBTClick() {
    const int selected = SelectedListRow(OtherAppendixQTechListLB);
    if (selected < 0) {
        ShowInformation(QStringLiteral("Select an item to delete"));
        return;
    }
    // Both No and Cancel keep the entry. takeItem only detaches the item and hands its ownership
    // to the caller, so the delete is needed to free it.
    if (AskConfirmation(QStringLiteral("Are you sure you want to delete this item?"),
                        MessageButtons::YesNoCancel) == MessageResult::Yes)
        delete OtherAppendixQTechListLB->takeItem(selected);
}

// Fills the tab from the dwelling; the further Appendix Q entries come separately through
// LoadAppendixQ. The two fuel lists must already have their items, because the stored fuels are
// selected from them by code.
void Dlg::LoadRenewables(const TSAP_V99_Dwelling& D) {
    for (std::size_t a = 0; a < PhotovoltaicArrays.size(); ++a) {
        const PhotovoltaicArray& array = PhotovoltaicArrays[a];
        const ArrayFields& fields = kArrayFields[a];
        if (fields.peakkW < 0) {
            SetEditReal(array.peakkW, D.PhotovoltaicsPeakkW);
            // Pitch and direction travel as the group's value, overshading as the position of its
            // button. SaveRenewables reads each back the same way, and the two kinds must not be
            // swapped.
            array.pitch->setValue(static_cast<int>(D.PVPitch));
            array.direction->setValue(static_cast<int>(D.PVDirection));
            array.overshading->setItemIndex(D.PVOvershading);
        } else {
            SetEditReal(array.peakkW, D.getAR(fields.peakkW));
            array.pitch->setValue(D.getAI(fields.pitch));
            array.direction->setValue(D.getAI(fields.direction));
            array.overshading->setItemIndex(D.getAI(fields.overshading));
        }
        // Only a stored 1 means not connected, so an array whose connection was never set, with 0
        // in the store, shows as connected. Saving then writes 2 for it.
        if (fields.connection >= 0)
            array.connection->setChecked(D.getAI(fields.connection) != 1);
    }
    // Hiding the group does not clear it: the turbine values are still loaded below and saved
    // again, so they survive for a dwelling that does not show them.
    WindTurbineGB->setVisible(D.SAP_981);
    SetEditCount(WindTurbines_NumberOfTurbinesEC, D.WindTurbines_NumberOfTurbines);
    SetEditReal(WindTurbines_m_TurbineRotorDiameterEC, D.WindTurbines_m_TurbineRotorDiameter, 3);
    // A stored type beyond the list selects nothing instead of being passed on as an index: with
    // three items, 2 selects Rural and 3 becomes -1.
    WindTurbineTerrainTypeCB->setCurrentIndex(
        D.WindTurbineTerrainType < WindTurbineTerrainTypeCB->count() ? D.WindTurbineTerrainType
                                                                     : -1);
    SetEditReal(WindTurbines_m_TurbineAboveRidgeEC, D.WindTurbines_m_TurbineAboveRidge, 3);
    SetEditReal(HydroElectricGenerationEC, D.getAR(RealValue::HydroElectricGeneration));
    SetEditReal(ZCBox6EC, D.ZCBox6, 3);
    WasteWaterHeatRecoveryCB->setChecked(D.getAB(BoolValue::WWHRSPresent));
    SetEditReal(WWHRDedicatedStorageVolumeEC, D.getAR(RealValue::WWHRSDedicatedStorageVolume));
    FlueGasHeatRecoveryCB->setChecked(D.getAB(BoolValue::FGHRSPresent));
    ShowHeatRecoverySystems(D);
    AltTechDescriptionEC->setText(D.AltTechDescription);
    SetEditReal(AltTechEnergySavedEC, D.AltTechEnergySaved);
    SetEditReal(AltTechEnergyUsedEC, D.AltTechEnergyUsed);
    // Items are found by their code as text, so the fuel's enum value is first turned into its
    // decimal digits.
    AltTechFuelTypeSavedCB->selectCode(QString::number(static_cast<int>(D.AltTechFuelTypeSaved)));
    AltTechFuelTypeUsededCB->selectCode(QString::number(static_cast<int>(D.AltTechFuelTypeUsed)));
}

// Writes the tab back into the dwelling. Although the method is const, it can still reset the
// flue-gas controls below, because only the pointers are const and not the controls they point to.
void Dlg::SaveRenewables(TSAP_V99_Dwelling& D) const {
    for (std::size_t a = 0; a < PhotovoltaicArrays.size(); ++a) {
        const PhotovoltaicArray& array = PhotovoltaicArrays[a];
        const ArrayFields& fields = kArrayFields[a];
        if (fields.peakkW < 0) {
            D.PhotovoltaicsPeakkW = EditReal(array.peakkW);
            D.PVPitch = static_cast<SolarPannelPitchs>(array.pitch->value());
            D.PVDirection = static_cast<SolarTankDirections>(array.direction->value());
            D.PVOvershading = array.overshading->itemIndex();
        } else {
            D.SetAR(fields.peakkW, EditReal(array.peakkW));
            D.SetAI(fields.pitch, array.pitch->value());
            D.SetAI(fields.direction, array.direction->value());
            D.SetAI(fields.overshading, array.overshading->itemIndex());
        }
        // Writes 2 for connected and 1 for not connected, never 0, so a saved choice can be told
        // from one that was never made.
        if (fields.connection >= 0)
            D.SetAI(fields.connection, array.connection->isChecked() ? 2 : 1);
    }
    D.WindTurbines_NumberOfTurbines = EditCount(WindTurbines_NumberOfTurbinesEC);
    D.WindTurbines_m_TurbineRotorDiameter = EditReal(WindTurbines_m_TurbineRotorDiameterEC);
    D.WindTurbineTerrainType = WindTurbineTerrainTypeCB->currentIndex();
    D.WindTurbines_m_TurbineAboveRidge = EditReal(WindTurbines_m_TurbineAboveRidgeEC);
    D.SetAR(RealValue::HydroElectricGeneration, EditReal(HydroElectricGenerationEC));
    D.ZCBox6 = EditReal(ZCBox6EC);
    D.SetAB(BoolValue::WWHRSPresent, WasteWaterHeatRecoveryCB->isChecked());
    D.SetAR(RealValue::WWHRSDedicatedStorageVolume, EditReal(WWHRDedicatedStorageVolumeEC));
    // A heat generator with an integral flue-gas unit that is no longer the chosen efficiency
    // source goes, and its unit with it.
    if (!zSelectBoilerRB->isChecked() && D.Boiler && D.Boiler->getHasIntegralFGHRInDatabase()) {
        // The unit is replaced by a newly built one and not by null, so code that follows the
        // pointer still finds an object. Its stored line is emptied with it, as is the boiler's
        // below, so that record and line agree.
        D.FGHRSystem = std::make_unique<TFGHR>();
        D.SetAS(StringValue::FGHRSLine, QString());
        D.Boiler.reset();
        D.SetAS(StringValue::BoilerLine, QString());
        // The controls follow the dwelling here: the box is cleared, and the box and the look-up
        // button are enabled so that a separate unit can be chosen.
        FlueGasHeatRecoveryCB->setChecked(false);
        FlueGasHeatRecoveryCB->setEnabled(true);
        FlueGassHeatRecoveryDBBT->setEnabled(true);
        FlueGasHeatRecoveryDBST->setText(QStringLiteral("..."));
    }
    // Has to come after the block above, which may have just unticked the box; read earlier, it
    // would store a unit as present that has been removed.
    D.SetAB(BoolValue::FGHRSPresent, FlueGasHeatRecoveryCB->isChecked());
    D.AltTechDescription = AltTechDescriptionEC->text();
    D.AltTechEnergySaved = EditReal(AltTechEnergySavedEC);
    D.AltTechEnergyUsed = EditReal(AltTechEnergyUsedEC);
    // A fuel list with nothing chosen leaves the stored fuel.
    if (AltTechFuelTypeSavedCB->currentIndex() >= 0)
        D.AltTechFuelTypeSaved =
            static_cast<V98FuelIDs>(FuelCodeOfItem(AltTechFuelTypeSavedCB->currentText()));
    // Tested apart from the fuel saved, so one fuel can be updated while the other keeps its
    // stored value.
    if (AltTechFuelTypeUsededCB->currentIndex() >= 0)
        D.AltTechFuelTypeUsed =
            static_cast<V98FuelIDs>(FuelCodeOfItem(AltTechFuelTypeUsededCB->currentText()));
}

void Dlg::LoadAppendixQ(const TSAP_V99_Dwelling& D) {
    // Cleared before the early return, so that a dwelling without entries does not go on showing
    // those loaded before it.
    OtherAppendixQTechListLB->clear();
    const QString rows = D.getAS(StringValue::AppendixQRows);
    // Splitting an empty string gives one empty part, which would be passed on as a row; this
    // return prevents that.
    if (rows.isEmpty())
        return;
    // The character U+00AC separates the rows, while the bar separates the fields within one. Each
    // row passes through UpgradeAltTechRow first, so it is the result of that call which is later
    // edited and saved.
    for (const QString& row : rows.split(QChar(0x00AC)))
        OtherAppendixQTechListLB->addItem(UpgradeAltTechRow(row));
    OtherAppendixQTechListLB->sortItems();
}

// Joins the full item texts in their sorted order. An empty list gives an empty string, which
// LoadAppendixQ takes as no entries. The separator must not occur inside an item's text, because
// loading would split the item there.
void Dlg::SaveAppendixQ(TSAP_V99_Dwelling& D) const {
    QStringList rows;
    for (int row = 0; row < OtherAppendixQTechListLB->count(); ++row)
        rows << OtherAppendixQTechListLB->item(row)->text();
    D.SetAS(StringValue::AppendixQRows, rows.join(QChar(0x00AC)));
}
