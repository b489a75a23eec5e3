/*
 * Offers the heat generators of one SAP 2009/2012 product table, chosen by a table key.
 * FillListAndClearTable must run after the caller has set the public fields and before the dialog
 * is shown, since FormShow only adapts the panels and the button to the key. The key decides the
 * grid layout, the product list searched and the filters applied, and a change of brand or filter
 * refills the grid through BoilerManufacturersCBChange. Storage heaters are gathered in a separate
 * list of coded entries, while for other tables the current row is the choice.
 */
#include "sapui/pickers/boilers/TSelectBoilerV99Dlg.h"

#include "core/seams/UserInteraction.h"
#include "corewidgets/StringGrid.h"
#include "corewidgets/dialogs/CodedLists.h"
#include "corewidgets/dialogs/DialogRules.h"
#include "sapmodel/lookups/SapFuelSearches.h"
#include "sapmodel/products/PcdbTableKeys.h"
#include "sapmodel/products/ProductDatabaseLists.h"
#include "sapui/pickers/boilers/BoilerPickerTables.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

#include <algorithm>
#include <cmath>

namespace {

const QString kStorageKey = QStringLiteral("$391,491");

// The two gas and oil boiler tables, one per SAP edition; FormShow offers the filter panel for
// these alone.
bool IsBoilerKey(const QString& Key) {
    return Key == u"$104,208" || Key == u"$105,210";
}

// The quantity of a storage-heater list entry (field 1).
int EntryQuantity(const QString& Entry) {
    // Text that is not a number counts as 0, so a malformed entry adds nothing to the total of
    // heaters.
    return Entry.section(QLatin1Char('|'), 0, 0).toInt();
}

} // namespace

// Maps the heating choice to a table key, with the SAP edition choosing between the two keys of a
// pair. For example, group 1 with sub-group 3 gives "$105,210" for SAP 2012 and "$104,208"
// otherwise.
QString BoilerTableKeyForHeating(int Group, int SubGroup, const QString& SubGroupText,
                                 bool Sap2012) {
    const auto pick = [Sap2012](const char* New, const char* Old) {
        return QString::fromLatin1(Sap2012 ? New : Old);
    };
    // Heat pumps are tested before the sub-group numbers, so the text "Heat pumps" wins in group 1
    // even where the index would name a boiler table, such as 2.
    if (Group == 1 && (SubGroup == 7 || SubGroupText == u"Heat pumps"))
        return pick("$362,464", "$361,462");
    if (Group != 1 && SubGroupText == u"Heat pumps")
        return pick("$362,464", "$361,462");
    if (Group == 1) {
        if (SubGroup >= 0 && SubGroup <= 4)
            return pick("$105,210", "$104,208");
        if (SubGroup == 5)
            return pick("$122,224", "$121,227");
        if (SubGroup == 8 || SubGroup == 9)
            return pick("$131,233", "$131,232");
        if (SubGroup == 10)
            return pick("$143,243", "$142,242");
        return {};
    }
    // Groups 2 and 3 have a table for SAP 2012 only; otherwise the key is empty.
    if (Group == 2)
        return Sap2012 ? kStorageKey : QString();
    if (Group == 3)
        return Sap2012 ? QStringLiteral("$381,481") : QString();
    return {};
}

QString StorageHeaterEntryText(const QString& Entry) {
    const QStringList f = Entry.split(QLatin1Char('|'));
    // A missing field is drawn as empty text instead of reading past the end of the list. The
    // entry "2|1234|Brand|Model" is drawn as "2 x 1234 Brand Model".
    const auto field = [&f](int i) { return i < f.size() ? f[i] : QString(); };
    return QStringLiteral("%1 x %2 %3 %4").arg(field(0), field(1), field(2), field(3));
}

TSelectBoilerV99Dlg::TSelectBoilerV99Dlg(QWidget* parent) : BoilerPicker(parent) {
    BuildBoilerControls({"TSelectBoilerV99Dlg", "BRE Boilers Database v99", "BoilerManufacturersCB",
                         "BoilerMakerAddressLB", "BoilersSG", "Available boilers/heat pumps",
                         "DataBaseVersionNumberST", "Use the selected appliance"},
                        QStringLiteral("Brand"), Placement::Default);
    ManufacturersList->setMaxVisibleItems(30);

    pnlFilters = NamedChild<QWidget>(QStringLiteral("pnlFilters"), this);
    auto* filtersRow = new QHBoxLayout(pnlFilters);
    filtersRow->setContentsMargins(0, 0, 0, 0);
    FiltersGB = new QGroupBox(QStringLiteral("Filters"), pnlFilters);
    FiltersGB->setObjectName(QStringLiteral("FiltersGB"));
    auto* filters = new QFormLayout(FiltersGB);
    FilterCB = NamedChild<QCheckBox>(QStringLiteral("FilterCB"), FiltersGB);
    FilterCB->setText(QStringLiteral("Filter"));
    MinSAPWinterSeasonalEfficiencyEC =
        NamedChild<QLineEdit>(QStringLiteral("MinSAPWinterSeasonalEfficiencyEC"), FiltersGB);
    MinSAPWinterSeasonalEfficiencyEC->setFixedWidth(70);
    MountingPositionCB = NamedChild<QComboBox>(QStringLiteral("MountingPositionCB"), FiltersGB);
    // The order of these items is part of the filter: the item's index less one is compared with
    // the product's mounting code, so "unknown" stands for 0 and "back boiler" for 4. The blank
    // first item gives -1, which means any position.
    MountingPositionCB->addItems({QString(), QStringLiteral("unknown"), QStringLiteral("floor"),
                                  QStringLiteral("wall"), QStringLiteral("either floor or wall"),
                                  QStringLiteral("back boiler")});
    filters->addRow(FilterCB);
    filters->addRow(QStringLiteral("Min. SAP winter seasonal efficiency (%)"),
                    MinSAPWinterSeasonalEfficiencyEC);
    filters->addRow(QStringLiteral("Mounting position"), MountingPositionCB);
    filtersRow->addWidget(FiltersGB);
    filtersRow->addStretch(1);
    pnlFilters->hide();

    pnlStorageHeaters = NamedChild<QWidget>(QStringLiteral("pnlStorageHeaters"), this);
    auto* storage = new QVBoxLayout(pnlStorageHeaters);
    storage->setContentsMargins(0, 0, 0, 0);
    storage->addWidget(new QLabel(QStringLiteral("Selected storage heaters:"), pnlStorageHeaters));
    StorageHeatersLB =
        NamedChild<QListWidget>(QStringLiteral("StorageHeatersLB"), pnlStorageHeaters);
    StorageHeatersLB->setMaximumHeight(90);
    // Only the drawing is changed; the items keep their coded text, from which the quantities are
    // added up when another heater is added.
    StorageHeatersLB->setItemDelegate(
        new CodedItemDelegate(StorageHeatersLB, &StorageHeaterEntryText));
    storage->addWidget(StorageHeatersLB);
    auto* storageButtons = new QHBoxLayout;
    AddStorageHeaterToListBT =
        NamedChild<QPushButton>(QStringLiteral("AddStorageHeaterToListBT"), pnlStorageHeaters);
    AddStorageHeaterToListBT->setText(QStringLiteral("Add storage heater to list"));
    DeleteSelectedStorageHeaterBT =
        NamedChild<QPushButton>(QStringLiteral("DeleteSelectedStorageHeaterBT"), pnlStorageHeaters);
    DeleteSelectedStorageHeaterBT->setText(QStringLiteral("Delete selected storage heater"));
    storageButtons->addWidget(AddStorageHeaterToListBT);
    storageButtons->addWidget(DeleteSelectedStorageHeaterBT);
    storageButtons->addStretch(1);
    storage->addLayout(storageButtons);
    pnlStorageHeaters->hide();

    Body()->addWidget(pnlFilters);
    Body()->addWidget(pnlStorageHeaters);

    ConnectChoiceRule(ManufacturersList, this, [this] { BoilerManufacturersCBChange(); });
    ConnectGridClick([this] { BoilersSGClick(); });
    ConnectClickRule(FilterCB, this, [this] { FilterCBClick(); });
    // Changing either filter value also ticks the filter box, because BoilerManufacturersCBChange
    // ignores both values while it is unticked.
    const auto filterChanged = [this] {
        FilterCB->setChecked(true);
        BoilerManufacturersCBChange();
    };
    // textEdited is sent for the user's typing only, so setting the text from code does not switch
    // the filter on.
    connect(MinSAPWinterSeasonalEfficiencyEC, &QLineEdit::textEdited, this, filterChanged);
    ConnectChoiceRule(MountingPositionCB, this, filterChanged);
    connect(AddStorageHeaterToListBT, &QPushButton::clicked, this,
            [this] { AddStorageHeaterToListBTClick(); });
    connect(DeleteSelectedStorageHeaterBT, &QPushButton::clicked, this,
            [this] { DeleteSelectedStorageHeaterBTClick(); });
    ResetGrid(Boiler2009Headings(Boiler2009Grid::Boiler));
}

void TSelectBoilerV99Dlg::FormShow() {
    ShowDatabaseDate();
    const QString key = TableKey();
    pnlFilters->setVisible(IsBoilerKey(key));
    pnlStorageHeaters->setVisible(key == kStorageKey);
    OKBtn->setText(key == kStorageKey ? QStringLiteral("OK")
                                      : QStringLiteral("Use the selected appliance"));
}

bool TSelectBoilerV99Dlg::FuelAllowed(int Fuel) const {
    return FuelListed(AllowedPCDBFuelCodes, Fuel);
}

bool TSelectBoilerV99Dlg::IsHeatPumpKey() const {
    return Boiler2009GridOfKey(TableKey()) == Boiler2009Grid::HeatPump;
}

void TSelectBoilerV99Dlg::FillListAndClearTable() {
    const QString key = TableStringToLookup;
    zTableFormatST->setText(key);
    const Boiler2009Grid grid = Boiler2009GridOfKey(key);
    ResetGrid(Boiler2009Headings(grid));
    if (grid == Boiler2009Grid::HeatPump)
        SetManufacturers(BrandsOf(gProductDatabase.GlobalHeatPump2009List,
                                  [&](const THeatPump2009& P) { return P.TableStr == key; }));
    else if (grid != Boiler2009Grid::None)
        SetManufacturers(BrandsOf(gProductDatabase.GlobalBoiler2009List, [&](const TBoiler2009& P) {
            // A record with fuel 0 puts its brand in the list whatever fuel codes are allowed.
            return IsRecordOfTable(P.TableStr, key) && (P.Fuel == 0 || FuelAllowed(P.Fuel));
        }));
    else
        SetManufacturers({});
    // The brand is selected first, then its products are filled in, and only then can the earlier
    // product's row be found.
    PreselectManufacturer(SelectedBoilerMakerStr);
    BoilerManufacturersCBChange();
    MakeReferenceCurrent(SelectedBoilerStr);
}

void TSelectBoilerV99Dlg::BoilerManufacturersCBChange() {
    const QString key = TableKey();
    const Boiler2009Grid grid = Boiler2009GridOfKey(key);
    const int columns = static_cast<int>(Boiler2009Headings(grid).size());
    // A key without a grid layout has no products to search, so the grid is just emptied.
    if (grid == Boiler2009Grid::None) {
        ClearProducts(columns);
        return;
    }
    if (grid == Boiler2009Grid::HeatPump) {
        FillMakerProducts(
            gProductDatabase.GlobalHeatPump2009List, columns,
            [&](const QString& Brand, const THeatPump2009& P) {
                return P.Brand == Brand && FuelAllowed(P.Fuel) && P.TableStr == key;
            },
            [](const THeatPump2009& P) { return HeatPump2009Row(P); }, true);
        return;
    }
    // Storage heaters are matched by brand and exact table key, without a fuel test.
    if (grid == Boiler2009Grid::StorageHeater) {
        FillMakerProducts(
            gProductDatabase.GlobalBoiler2009List, columns,
            [&](const QString& Brand, const TBoiler2009& P) {
                return P.Brand == Brand && P.TableStr == key;
            },
            [grid](const TBoiler2009& P) { return Boiler2009Row(P, grid); }, true);
        return;
    }
    // These starting values mean no limit, and they stay in force while the filter box is
    // unticked.
    double minimum = 0;
    int mounting = -1;
    if (FilterCB->isChecked()) {
        // Empty or unreadable text converts to 0, which sets no minimum.
        minimum = MinSAPWinterSeasonalEfficiencyEC->text().trimmed().toDouble();
        mounting = MountingPositionCB->currentIndex() - 1;
    }
    // The type filters read the system's name. They apply to the tables whose records carry
    // the boiler codes: the solid fuel tables code other boiler types and give no condensing
    // field, so the filters would leave none of their boilers.
    int condensing = -1, mainType = -1, ignition = -1;
    // With group 1, the system text "Condensing combi" asks for condensing code 2 and main type 2,
    // while a text with neither word asks for 1 and 1. Searching for "ombi" accepts both "Combi"
    // and "combi".
    if (HeatingGroup == 1 &&
        (grid == Boiler2009Grid::Boiler || grid == Boiler2009Grid::RangeCooker)) {
        condensing = SystemText.contains(u"Condensing") ? 2 : 1;
        mainType = SystemText.contains(u"ombi") ? 2 : 1;
        // Ignition is filtered only when the first allowed fuel code is 1 or 2; the other two
        // codes are not looked at here.
        if (AllowedPCDBFuelCodes[0] == 1 || AllowedPCDBFuelCodes[0] == 2)
            ignition = SystemText.toUpper().contains(u"AUTO") ? 1 : 2;
    }
    // A negative wanted value accepts every product, so an unset filter needs no separate branch.
    const auto matches = [](int Wanted, int Value) { return Wanted < 0 || Value == Wanted; };
    FillMakerProducts(
        gProductDatabase.GlobalBoiler2009List, columns,
        [&](const QString& Brand, const TBoiler2009& P) {
            // All conditions must hold together. A product exactly at the minimum efficiency is
            // kept: with 88.5 entered, 88.5 passes and 88.4 does not.
            return P.Brand == Brand && IsRecordOfTable(P.TableStr, key) && FuelAllowed(P.Fuel) &&
                   matches(condensing, P.Condensing) && matches(mainType, P.Maintype) &&
                   matches(ignition, P.Ignition) &&
                   !(minimum > 0 && P.SAPWinterSeasonalEfficiency < minimum) &&
                   matches(mounting, P.Mounting);
        },
        [grid](const TBoiler2009& P) { return Boiler2009Row(P, grid); }, true);
}

void TSelectBoilerV99Dlg::BoilersSGClick() {
    ShowMakerAddress(Sap2012 ? gProductDatabase.GlobalBoilerMaker2012List
                             : gProductDatabase.GlobalBoilerMaker2009List,
                     1);
}

void TSelectBoilerV99Dlg::FilterCBClick() {
    BoilerManufacturersCBChange();
}

// Adds one entry to the storage-heater list for the product in the current row. Every check comes
// before the entry is built, so a cancelled prompt, a total over the limit or a product that is
// not accepted leaves the list as it was.
void TSelectBoilerV99Dlg::AddStorageHeaterToListBTClick() {
    QString answer;
    if (!PromptText(QStringLiteral("Quantity"),
                    QStringLiteral("Enter the number of heaters requied:"), answer))
        return;
    // A number of heaters: the answer's whole part; nothing is added below one heater, and the
    // number checked against the limit is the one stored.
    bool number = false;
    const double typed = answer.trimmed().toDouble(&number);
    // The size is tested before the cast because converting a double outside the range of int is
    // undefined. "2.7" becomes 2, while "0.9" and text that is not a number become 0 and are
    // turned away below.
    const int quantity = number && std::isfinite(typed) && std::abs(typed) < 1e6
                             ? static_cast<int>(std::trunc(typed))
                             : 0;
    if (quantity < 1)
        return;
    int listed = 0;
    // The limit counts heaters, not entries: with "2|..." and "1|..." listed the total is 3, so
    // one more fits and two are refused.
    for (int i = 0; i < StorageHeatersLB->count(); ++i)
        listed += EntryQuantity(StorageHeatersLB->item(i)->text());
    if (quantity + listed > 4) {
        ShowInformation(QStringLiteral("The maximum number of storage heaters is 4."));
        return;
    }
    int reference = 0;
    if (!CurrentReference(reference))
        return;
    const TBoiler2009* product = gProductDatabase.GlobalBoiler2009List.findByIndex(reference);
    if (!product || !ProductStatusAccepted(product->Boiler2009Status, TableKey()))
        return;
    // The field order is a contract: EntryQuantity reads the first field and
    // StorageHeaterEntryText draws all four in this order.
    const QString entry = QStringLiteral("%1|%2|%3|%4")
                              .arg(GridInt(quantity), GridCell(Grid, 0, Grid->currentRow()),
                                   product->Brand.toString(), product->Model.toString());
    StorageHeatersLB->addItem(entry);
}

void TSelectBoilerV99Dlg::DeleteSelectedStorageHeaterBTClick() {
    // Deleting a QListWidgetItem also takes it out of its list, and with no current item the
    // pointer is null and nothing happens.
    delete StorageHeatersLB->currentItem();
}

// Any result but acceptance closes freely. Acceptance needs a readable reference first, then a
// check of the product's status in the list its table belongs to.
bool TSelectBoilerV99Dlg::canClose(int result) {
    if (result != QDialog::Accepted)
        return true;
    int reference = 0;
    if (!ReferenceChosen() || !CurrentReference(reference))
        return false;
    // Storage heaters were checked when added.
    const QString key = TableKey();
    if (key == kStorageKey)
        return true;
    // Heat pumps have their own record type and list, so the reference must be looked up there and
    // not among the boilers.
    if (IsHeatPumpKey()) {
        const THeatPump2009* pump = FindHeatPumpOfTable(reference, key);
        return !pump || ProductStatusAccepted(pump->Status, key);
    }
    const TBoiler2009* product = FindBoiler2009OfTable(reference, key);
    // A reference without a record in this table has no status to check and does not hold the
    // dialog open.
    return !product || ProductStatusAccepted(product->Boiler2009Status, key);
}
