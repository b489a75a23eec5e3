/*
 * Builds the picker for waste water heat recovery products and holds what the user takes from the
 * grid. A choice in the manufacturer box fills the grid, and a select button copies the current
 * product into a visible summary label and a hidden label with its record line. The rules meet in
 * SelectSystem: it checks the product's status and kind, then clears the systems that can't stand
 * beside the new one. The labels, spin boxes and volume field are the whole state, so the caller
 * and the buttons work on the same widgets.
 */
#include "sapui/pickers/TzWHRRDlg.h"

#include "core/seams/UserInteraction.h"
#include "corewidgets/dialogs/DialogRules.h"
#include "sapmodel/products/PcdbTableKeys.h"
#include "sapmodel/products/ProductDatabaseLists.h"
#include "uvalueui/material/MaterialEditorRules.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The three added headings stand over the last three cells of Row, in the same order, and the
// list's size is the column count given to FillMakerProducts. A new column therefore needs a
// heading here and a cell there. The list is built while the program loads, so ProductHeadings
// must work before main starts.
const QStringList kHeadings = ProductHeadings(false)
                              << QStringLiteral("Efficiency") << QStringLiteral("Utilisation")
                              << QStringLiteral("DB Entry Date");

// ProductCells gets the same false as ProductHeadings above; the two flags have to change together
// to keep cells under their headings.
QStringList Row(const TWWHR& P) {
    return ProductCells(P, P.Manu, false) << GridReal(P.MixerShowerEfficiency)
                                          << GridReal(P.MixerShowerUtilisationFactor) << P.Updated;
}

// With Shown false the label stores text instead of displaying it: it gets no frame and no minimum
// width, and the constructor puts it in no layout.
QLabel* SummaryLabel(const QString& Name, QWidget* Parent, bool Shown = true) {
    auto* label = new QLabel(Parent);
    label->setObjectName(Name);
    label->setMinimumWidth(Shown ? 320 : 0);
    label->setVisible(Shown);
    if (Shown)
        label->setFrameShape(QFrame::StyledPanel);
    return label;
}

QPushButton* Button(const QString& Caption, const QString& Name, QWidget* Parent) {
    auto* button = new QPushButton(Caption, Parent);
    button->setObjectName(Name);
    return button;
}

} // namespace

TzWHRRDlg::TzWHRRDlg(QWidget* parent) : ProductPicker(parent) {
    // Must come first: the steps below add to Body and use ManufacturersList and Grid, which
    // belong to the common part of the picker.
    BuildCommonControls({"TzWHRRDlg", "WWHR Database", "WWHRManufacturersCB",
                         "BoilerMakerAddressLB", "WWHRSG", "Available", "DataBaseVersionNumberST",
                         "OK"});
    SavedSystem1ST = SummaryLabel(QStringLiteral("SavedSystem1ST"), this, false);
    SavedSystem2ST = SummaryLabel(QStringLiteral("SavedSystem2ST"), this, false);
    SavedStorageSystemST = SummaryLabel(QStringLiteral("SavedStorageSystemST"), this, false);

    auto* instant = new QGridLayout;
    WWHR_TotalBatherroomsEC = PickerSpin(QStringLiteral("WWHR_TotalBatherroomsEC"), this);
    instant->addWidget(new QLabel(QStringLiteral("Total rooms with shower and/or bath"), this), 0,
                       0);
    instant->addWidget(WWHR_TotalBatherroomsEC, 0, 1);
    // The members are references to the dialog's own pointers, so assigning r.summary in the loop
    // sets System1ST or System2ST itself. Plain pointers here would leave the dialog's fields
    // unset.
    struct SystemRow {
        QLabel*& summary;
        QSpinBox*& withBath;
        QSpinBox*& withoutBath;
        QPushButton*& clear;
        QPushButton*& select;
    };
    const SystemRow rows[] = {{System1ST, WWHR_ShowersWithBath1EC, WWHR_ShowersWithOUTBath1EC,
                               ClearSystem1InstBT, SelectAsSystem1BT},
                              {System2ST, WWHR_ShowersWithBath2EC, WWHR_ShowersWithOUTBath2EC,
                               ClearSystem2InstBT, SelectAsSystem2BT}};
    // Row 0 holds the room count. Each system takes two rows, so system 1 stands on rows 1 and 2
    // and system 2 on rows 3 and 4.
    int line = 1;
    for (int system = 1; system <= 2; ++system) {
        const SystemRow& r = rows[system - 1];
        const QString n = QString::number(system);
        r.summary = SummaryLabel(QStringLiteral("System%1ST").arg(n), this);
        r.withBath = PickerSpin(QStringLiteral("WWHR_ShowersWithBath%1EC").arg(n), this);
        r.withoutBath = PickerSpin(QStringLiteral("WWHR_ShowersWithOUTBath%1EC").arg(n), this);
        r.clear =
            Button(QStringLiteral("Clear"), QStringLiteral("ClearSystem%1InstBT").arg(n), this);
        r.select = Button(QStringLiteral("Select as instantaneous system %1").arg(n),
                          QStringLiteral("SelectAsSystem%1BT").arg(n), this);
        instant->addWidget(new QLabel(QStringLiteral("Instantaneous System %1:").arg(n), this),
                           line, 0);
        instant->addWidget(r.summary, line, 1, 1, 3);
        instant->addWidget(r.clear, line, 4);
        instant->addWidget(r.select, line, 5);
        instant->addWidget(
            new QLabel(QStringLiteral("Number of mixer showers in rooms with a bath"), this),
            line + 1, 0);
        instant->addWidget(r.withBath, line + 1, 1);
        instant->addWidget(
            new QLabel(QStringLiteral("Number of mixer showers in rooms without a bath"), this),
            line + 1, 2);
        instant->addWidget(r.withoutBath, line + 1, 3);
        line += 2;
        // The number is captured by value because the loop variable is gone by the time a button
        // is clicked.
        connect(r.clear, &QPushButton::clicked, this, [this, system] { ClearSystem(system); });
        connect(r.select, &QPushButton::clicked, this, [this, system] { SelectSystem(system); });
    }
    Body()->addLayout(instant);

    StorageSystemGB = new QGroupBox(this);
    StorageSystemGB->setObjectName(QStringLiteral("StorageSystemGB"));
    auto* storage = new QGridLayout(StorageSystemGB);
    StorageSystemST = SummaryLabel(QStringLiteral("StorageSystemST"), StorageSystemGB);
    ClearStorageSystemInstBT = Button(QStringLiteral("Clear"),
                                      QStringLiteral("ClearStorageSystemInstBT"), StorageSystemGB);
    WWHRTotalShowersAndBathsSP =
        PickerSpin(QStringLiteral("WWHRTotalShowersAndBathsSP"), StorageSystemGB);
    WWHR_BathsAndShowersToWWHRSSP =
        PickerSpin(QStringLiteral("WWHR_BathsAndShowersToWWHRSSP"), StorageSystemGB);
    WWHRDedicatedStorageVolumeEC = new QLineEdit(StorageSystemGB);
    WWHRDedicatedStorageVolumeEC->setObjectName(QStringLiteral("WWHRDedicatedStorageVolumeEC"));
    WWHRDedicatedStorageVolumeEC->setFixedWidth(70);
    storage->addWidget(new QLabel(QStringLiteral("Storage System 1:"), StorageSystemGB), 0, 0);
    storage->addWidget(StorageSystemST, 0, 1);
    storage->addWidget(ClearStorageSystemInstBT, 0, 2);
    // Both kinds of editor go in as QWidget, so one loop can lay out the spin boxes and the line
    // edit. Row 0 is taken by the summary, so these land on rows 1 to 3.
    const std::pair<const char*, QWidget*> counts[] = {
        {"Total number of baths and showers (any type)", WWHRTotalShowersAndBathsSP},
        {"Number of baths and showers whose waste water is routed through the WWHRS",
         WWHR_BathsAndShowersToWWHRSSP},
        {"Dedicated WWHRS storage volume (litres)", WWHRDedicatedStorageVolumeEC}};
    int at = 1;
    for (const auto& [caption, edit] : counts) {
        storage->addWidget(new QLabel(QString::fromUtf8(caption), StorageSystemGB), at, 0);
        storage->addWidget(edit, at++, 1, Qt::AlignLeft);
    }
    // This button is a child of the dialog, not of StorageSystemGB, so hiding the group does not
    // hide it and FormShow has to treat it separately.
    SelectAsStorageSystemBT = Button(QStringLiteral("Select as storage system"),
                                     QStringLiteral("SelectAsStorageSystemBT"), this);
    auto* storageRow = new QHBoxLayout;
    storageRow->addWidget(StorageSystemGB, 1);
    storageRow->addWidget(SelectAsStorageSystemBT, 0, Qt::AlignBottom);
    Body()->addLayout(storageRow);
    connect(ClearStorageSystemInstBT, &QPushButton::clicked, this,
            [this] { ClearStorageSystem(); });
    connect(SelectAsStorageSystemBT, &QPushButton::clicked, this, [this] { SelectSystem(0); });

    ConnectChoiceRule(ManufacturersList, this, [this] { WWHRManufacturersCBChange(); });
    ConnectGridClick([this] { WWHRSGClick(); });
    // Created with no manufacturers and row 1 current.
    ManufacturersList->clear();
    ResetGrid(kHeadings);
    Grid->setCurrentCell(1, 0);
}

void TzWHRRDlg::FillListAndClearTable() {
    FillMakersOfTable(gProductDatabase.GlobalWWHRList, kHeadings);
}

void TzWHRRDlg::WWHRManufacturersCBChange() {
    const QString key = TableKey();
    // Brand and table must both match, since the brand alone could bring in products of another
    // table. The filter holds key by reference, and key ends with this method, so the filter must
    // not be kept beyond the call.
    FillMakerProducts(
        gProductDatabase.GlobalWWHRList, static_cast<int>(kHeadings.size()),
        [&key](const QString& Brand, const TWWHR& P) {
            return P.Brand == Brand && P.TableStr == key;
        },
        &Row);
}

void TzWHRRDlg::WWHRSGClick() {
    ShowMakerAddress(gProductDatabase.GlobalBoilerMaker2009List, 1);
}

// Tests for the one table without a storage choice. Every other key, an unset one included, shows
// the storage controls and switches on the kind checks in SelectSystem.
bool TzWHRRDlg::StorageTables() const {
    return TableKey() != PcdbTable::T351_451;
}

void TzWHRRDlg::FormShow() {
    ShowDatabaseDate();
    // Only the visibility changes here; the texts and counts the caller set before showing the
    // picker stay as they are.
    StorageSystemGB->setVisible(StorageTables());
    SelectAsStorageSystemBT->setVisible(StorageTables());
}

void TzWHRRDlg::showEvent(QShowEvent* event) {
    ProductPicker::showEvent(event);
    // A spontaneous show comes from the window system, for example when a minimised window is
    // restored, and needs no new set-up.
    if (!event->spontaneous())
        FormShow();
}

// All checks come before the first write, so a refused product leaves labels and counts as they
// were. For example, with system 1 filled, selecting system 2 keeps system 1 and clears the
// storage side; selecting 0 after that empties both instantaneous systems.
void TzWHRRDlg::SelectSystem(int System) {
    const TWWHR* product = CurrentProductOf(gProductDatabase.GlobalWWHRList, true);
    if (!product || !ProductStatusAccepted(product->WWHR_StatusFlag, TableKey()))
        return;
    // The kind must be 1 for an instantaneous system and 2 for the storage system. For T351_451
    // the kind is not looked at, so a product with an accepted status can go straight into system
    // 1 or 2.
    if (StorageTables()) {
        if (System != 0 && product->WWHRInstantaneousOrStorage != 1) {
            ShowInformation(
                QStringLiteral("The selected WWHR system is not an instantaneous type"));
            return;
        }
        if (System == 0 && product->WWHRInstantaneousOrStorage != 2) {
            ShowInformation(QStringLiteral("The selected WWHR system is not a storage type"));
            return;
        }
    }
    const QString summary = product->getSummaryStr();
    const QString line = product->OriginalStr.toString();
    if (System == 0) {
        StorageSystemST->setText(summary);
        SavedStorageSystemST->setText(line);
        // A storage system excludes the instantaneous ones, so both go, their shower counts
        // included. The storage counts and volume are not reset by the selection.
        ClearSystem(1);
        ClearSystem(2);
        return;
    }
    (System == 1 ? System1ST : System2ST)->setText(summary);
    (System == 1 ? SavedSystem1ST : SavedSystem2ST)->setText(line);
    // The other instantaneous system is not touched, so two can stand together, and both may hold
    // the same product.
    ClearStorageSystem();
}

// A System other than 1 is treated as 2, so 0 must not be passed for the storage system;
// ClearStorageSystem does that. The room count in WWHR_TotalBatherroomsEC belongs to no system and
// is kept.
void TzWHRRDlg::ClearSystem(int System) {
    (System == 1 ? System1ST : System2ST)->clear();
    (System == 1 ? SavedSystem1ST : SavedSystem2ST)->clear();
    (System == 1 ? WWHR_ShowersWithBath1EC : WWHR_ShowersWithBath2EC)->setValue(0);
    (System == 1 ? WWHR_ShowersWithOUTBath1EC : WWHR_ShowersWithOUTBath2EC)->setValue(0);
}

void TzWHRRDlg::ClearStorageSystem() {
    StorageSystemST->clear();
    SavedStorageSystemST->clear();
    WWHRTotalShowersAndBathsSP->setValue(0);
    WWHR_BathsAndShowersToWWHRSSP->setValue(0);
    // The volume is free text, so it is cleared to blank, while the counts go back to 0.
    WWHRDedicatedStorageVolumeEC->clear();
}

bool TzWHRRDlg::canClose(int result) {
    // Cancel leaves without a check, so an entry that fails the test below can't hold the user in
    // the picker.
    if (result == QDialog::Rejected)
        return true;
    if (EditorReal(WWHR_TotalBatherroomsEC->text()) < 0) {
        ShowInformation(QStringLiteral("Enter an total number of show/bath rooms"));
        WWHR_TotalBatherroomsEC->setFocus();
        return false;
    }
    return true;
}
