/*
 * Lets the user pick a boiler or a storage heater from the product database, with one table key
 * steering the headings, the row cells, the visible panels and the match tests.
 * FillListAndClearTable lists the brands of the key's table, choosing a brand fills the grid with
 * its matching products, and canClose checks the current row before OK goes through. Storage
 * heaters are also gathered in a list of coded texts, "quantity|reference|brand|model", whose
 * fields are read back by position. Free functions beside the dialog turn a heating group into a
 * table key and a fuel number into a database code.
 */
#include "sapui/pickers/TSelectBoilerV99Dlg.h"

#include "core/seams/UserInteraction.h"
#include "corewidgets/StringGrid.h"
#include "corewidgets/dialogs/CodedLists.h"
#include "corewidgets/dialogs/DialogRules.h"
#include "sapmodel/lookups/SapFuelSearches.h"
#include "sapmodel/products/PcdbTableKeys.h"
#include "sapmodel/products/ProductDatabaseLists.h"
#include "sapmodel/tables/SapTableLookup.h"
#include "sapmodel/texts/SapProductCodeNames.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QTableWidget>

#include <algorithm>
#include <cmath>

namespace {

// The one key that switches the dialog to storage heaters: other headings and cells, the list
// panel in place of the filters, and no fuel or efficiency tests.
const QString kStorageKey = QStringLiteral("$391,491");

// These are the two keys BoilerTableKeyForHeating gives for group 1, subgroups 0 to 4. A key that
// is neither one of them nor the storage key leaves both the brand list and the grid empty.
bool IsBoilerKey(const QString& Key) {
    return Key == u"$104,208" || Key == u"$105,210";
}

// Headings and BoilerRow pair up by position, 51 of each, so a column added or moved here needs
// the same change there. The reference must stay in column 0, because the storage-heater entry
// takes it from that cell.
const QStringList kBoilerHeadings = {QStringLiteral("Ref."),
                                     QStringLiteral("Manufacturer id"),
                                     QStringLiteral("Manufacturer"),
                                     QStringLiteral("Brand"),
                                     QStringLiteral("Model"),
                                     QStringLiteral("Qualifier"),
                                     QStringLiteral("ID"),
                                     QStringLiteral("SAP winter seasonal efficiency"),
                                     QStringLiteral("SAP summer seasonal efficiency"),
                                     QStringLiteral("1st Year Made"),
                                     QStringLiteral("Final Year Made"),
                                     QStringLiteral("Fuel"),
                                     QStringLiteral("Mounting"),
                                     QStringLiteral("Exposure"),
                                     QStringLiteral("Type"),
                                     QStringLiteral("Subsidiary type"),
                                     QStringLiteral("Subsidiary type table"),
                                     QStringLiteral("Subsidiary type index"),
                                     QStringLiteral("Condensing"),
                                     QStringLiteral("Flue"),
                                     QStringLiteral("Fanned Flue"),
                                     QStringLiteral("Lower Power"),
                                     QStringLiteral("Upper Power"),
                                     QStringLiteral("Efficiency Band"),
                                     QStringLiteral("Efficiency Class"),
                                     QStringLiteral("Efficiency Category"),
                                     QStringLiteral("Test Gas for LPG"),
                                     QStringLiteral("SAP Equation Used"),
                                     QStringLiteral("Ignition"),
                                     QStringLiteral("Burner Control"),
                                     QStringLiteral("Electrical Power, Fired"),
                                     QStringLiteral("Electrical Power, not Fired"),
                                     QStringLiteral("Store Type"),
                                     QStringLiteral("Store Loss in Test"),
                                     QStringLiteral("Separate Store"),
                                     QStringLiteral("Store Volume"),
                                     QStringLiteral("Store solar volume"),
                                     QStringLiteral("Store Insulation Thickness"),
                                     QStringLiteral("Store Insulation Type"),
                                     QStringLiteral("Store Temperature"),
                                     QStringLiteral("Store Heat Loss"),
                                     QStringLiteral("Separate DHW tests"),
                                     QStringLiteral("Rejected energy r1 in HW test 1"),
                                     QStringLiteral("Storage loss factor F1"),
                                     QStringLiteral("Rejected energy r2 in HW test 2"),
                                     QStringLiteral("Storage loss factor F2"),
                                     QStringLiteral("Storage loss factor F3"),
                                     QStringLiteral("\"Keep-hot\" Facility"),
                                     QStringLiteral("\"Keep-hot\" Timer"),
                                     QStringLiteral("\"Keep-hot\" Electric Heater"),
                                     QStringLiteral("DB Entry Date")};

// Pairs by position with the 14 cells of StorageRow. The order is not that of the boiler headings:
// the entry date stands before the model here and at the very end there.
const QStringList kStorageHeadings = {QStringLiteral("Ref."),
                                      QStringLiteral("Manufacturer id"),
                                      QStringLiteral("Manufacturer"),
                                      QStringLiteral("Brand"),
                                      QStringLiteral("DB entry date"),
                                      QStringLiteral("Model"),
                                      QStringLiteral("Qualifier"),
                                      QStringLiteral("1st Year Made"),
                                      QStringLiteral("Final Year Made"),
                                      QStringLiteral("Storage capacity"),
                                      QStringLiteral("Output power"),
                                      QStringLiteral("Boost output"),
                                      QStringLiteral("Heat retention"),
                                      QStringLiteral("High heat retention")};

// The boiler tests' schedules are listed from code 0 on.
const QStringList kSeparateDHWTests = {
    QStringLiteral("None or n/a"), QStringLiteral("1 test, using schedule 2"),
    QStringLiteral("2 tests, using schedule 2"), QStringLiteral("2 tests, using schedules 2 & 1.")};

// Asks the table for entry Code + 1, so a code of 0 asks for entry 1, and hands over an empty text
// as the fallback.
template <std::size_t N> QString Coded(const std::array<QStringView, N>& Names, int Code) {
    return TableEntry(Names, Code + 1, QStringView()).toString();
}

QString Percent(double Value) {
    return GridReal(Value, 1) + QLatin1Char('%');
}

QString Kilowatts(double Value) {
    return GridReal(Value, 2) + QStringLiteral("kW");
}

// "n/a" for the store figures the database gives as -1.
QString StoreFigure(double Value) {
    // The exact comparison is sound because -1 has an exact double value; other negative figures
    // are shown as numbers.
    return Value == -1 ? QStringLiteral("n/a") : GridReal(Value, 1);
}

// The code arrives as text. "0" and "1" have names, while any other number and any text that is
// not a number give an empty cell.
QString SubsidiaryType(const QString& Code) {
    bool number = false;
    const int code = Code.toInt(&number);
    // toInt also returns 0 when it fails, so the flag is what keeps an empty code from being shown
    // as "normal".
    if (number && code == 0)
        return QStringLiteral("normal");
    if (number && code == 1)
        return QStringLiteral("with integral PFGHRD");
    return {};
}

// Gives one cell for each entry of kBoilerHeadings, in the same order; the two closing empty
// strings hold the places of the last two headings. Values go through Coded unshifted except
// khTimer, which is raised by one first: a timer value of 0 gets the name that code 1 gets under
// Condensing.
QStringList BoilerRow(const TBoiler2009& B) {
    return {GridInt(B.Index),
            GridInt(B.ManuRef),
            B.Manu,
            B.Brand,
            B.Model,
            B.Quaifier,
            B.ID,
            Percent(B.SAPWinterSeasonalEfficiency),
            Percent(B.SAPSummerSeasonalEfficiency),
            B.Firstyear,
            B.Lastyear,
            FuelNameByTable191Fuel(B.Fuel),
            Coded(MountingNames, B.Mounting),
            Coded(LocationNames, B.Exposure),
            Coded(BoilerTypeNames, B.Maintype),
            SubsidiaryType(B.SubsiduaryType),
            B.SubsiduaryTypeTable,
            B.SubsiduaryTypeIndex,
            Coded(YesNoNames, B.Condensing),
            Coded(FlueTypeNames, B.FlueType),
            B.FanAssist < 0 ? QStringLiteral("n/a") : Coded(YesNoNames, B.FanAssist),
            Kilowatts(B.OutputLo),
            Kilowatts(B.OutputHi),
            B.Band,
            B.BoilerClass,
            Coded(EfficiencyCategoryNames, B.Category),
            Coded(GasKindNames, B.TestGasForLPG),
            GridReal(B.Equation, 0),
            GridInt(B.Ignition),
            Coded(BurnerControlNames, B.Burner),
            GridReal(B.Elect1, 1),
            GridReal(B.Elect2, 1),
            Coded(StoreTypeNames, B.StoreType),
            Coded(StoreInTestNames, B.LossInTest),
            Coded(YesNoNames, B.SepStore),
            GridReal(B.StoreVol, 3),
            GridReal(B.StoreSolarVol, 3),
            GridReal(B.InsThick, 1),
            Coded(StoreInsulationNames, B.InsType),
            StoreFigure(B.Temp),
            StoreFigure(B.StoreLoss),
            CodeName(B.SeparateDHWTests + 1, kSeparateDHWTests, QString()),
            GridReal(B.RejectedEnergy_R1_inHWTest1, 3),
            GridReal(B.StorageLossFactor_F1, 3),
            GridReal(B.RejectedEnergy_R2_inHWTest2, 3),
            GridReal(B.StorageLossFactorF2, 3),
            GridReal(B.StorageLossFactorF3, 3),
            Coded(KeepHotNames, B.KeepHot),
            Coded(YesNoNames, B.khTimer + 1),
            QString(),
            QString()};
}

// Gives one cell for each entry of kStorageHeadings, in the same order. High heat retention reads
// "Yes" for exactly 1 and "No" for every other value.
QStringList StorageRow(const TBoiler2009& B) {
    return {GridInt(B.Index),
            GridInt(B.ManuRef),
            B.Manu,
            B.Brand,
            B.Updated,
            B.Model,
            B.Quaifier,
            B.Firstyear,
            B.Lastyear,
            GridReal(B.StorageHeaters_StorageCapacity, 2),
            GridReal(B.StorageHeaters_OutputPower, 2),
            GridReal(B.StorageHeaters_BoostOutput, 2),
            GridReal(B.StorageHeaters_HeatRetention, 0),
            B.StorageHeaters_HighHeatRetention == 1 ? QStringLiteral("Yes") : QStringLiteral("No")};
}

// The quantity of a storage-heater list entry (field 1).
int EntryQuantity(const QString& Entry) {
    // For "2|1234|Brand|Model" this gives 2. A first field that is not a number counts as 0.
    return Entry.section(QLatin1Char('|'), 0, 0).toInt();
}

} // namespace

// Heat pumps are sorted out first, then the group decides. An empty result means that no table
// belongs to the heating, as for groups 2 and 3 when Sap2012 is false. For example, group 1 with
// subgroup 3 gives "$105,210" for SAP 2012 and "$104,208" otherwise.
QString BoilerTableKeyForHeating(int Group, int SubGroup, const QString& SubGroupText,
                                 bool Sap2012) {
    const auto pick = [Sap2012](const char* New, const char* Old) {
        return QString::fromLatin1(Sap2012 ? New : Old);
    };
    // This must come before the subgroup tests: group 1, subgroup 3 with the text "Heat pumps"
    // would otherwise get a boiler key.
    if (Group == 1 && (SubGroup == 7 || SubGroupText == u"Heat pumps"))
        return pick("$362,464", "$361,462");
    // Catches heat pumps outside group 1 before the group returns below; group 2 with this text
    // would otherwise get the storage-heater key under SAP 2012.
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
        // Reached by subgroup 6, by subgroups above 10 and by negative ones.
        return {};
    }
    if (Group == 2)
        return Sap2012 ? kStorageKey : QString();
    if (Group == 3)
        return Sap2012 ? QStringLiteral("$381,481") : QString();
    return {};
}

// Looks the fuel up in ranges with both ends included: 4 lies in 3 to 5 and gives 2, and 23 lies
// in 21 to 26 and gives 39. Numbers in no range, such as 0, 17, 20 or 27, give -1.
int PcdbFuelCodeOfFuel(int V98FuelID) {
    struct Range {
        int first, last, code;
    };
    // The ranges do not overlap, so their order does not affect the result. The first match wins,
    // so a new range must not cover numbers already listed.
    static constexpr Range kCodes[] = {{1, 2, 1},    {3, 5, 2},    {6, 6, 4},    {7, 7, 71},
                                       {8, 8, 72},   {9, 9, 73},   {10, 10, 74}, {11, 11, 75},
                                       {12, 12, 76}, {13, 13, 11}, {14, 14, 14}, {15, 15, 12},
                                       {16, 16, 20}, {18, 18, 23}, {19, 19, 21}, {21, 26, 39}};
    for (const Range& r : kCodes)
        if (V98FuelID >= r.first && V98FuelID <= r.last)
            return r.code;
    return -1;
}

// Turns "2|1234|Brand|Model" into "2 x 1234 Brand Model" for drawing. The list item keeps its
// coded text, which the quantity count depends on.
QString StorageHeaterEntryText(const QString& Entry) {
    const QStringList f = Entry.split(QLatin1Char('|'));
    // An entry with fewer than four fields is drawn with blanks for the missing ones rather than
    // read past the end.
    const auto field = [&f](int i) { return i < f.size() ? f[i] : QString(); };
    // The four texts are filled in by one arg call, so a "%1" inside a brand or model stays as it
    // is; chained calls would replace it.
    return QStringLiteral("%1 x %2 %3 %4").arg(field(0), field(1), field(2), field(3));
}

TSelectBoilerV99Dlg::TSelectBoilerV99Dlg(QWidget* parent) : ProductPicker(parent) {
    BuildCommonControls({"TSelectBoilerV99Dlg", "BRE Boilers Database v99", "BoilerManufacturersCB",
                         "BoilerMakerAddressLB", "BoilersSG", "Available boilers/heat pumps",
                         "DataBaseVersionNumberST", "Use the selected appliance"});
    ManufacturersList->setMaxVisibleItems(30);
    NoMatchText =
        QStringLiteral("This manufacturer does not make a boiler which matches your criteria.");
    // A brand is drawn up to its first "{".
    ManufacturersList->setItemDelegate(new CodedItemDelegate(
        ManufacturersList, [](const QString& Item) { return Item.section(u'{', 0, 0); }));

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
    // The order carries meaning: the index less one is compared with the product's mounting code.
    // The blank first item gives -1, which accepts any mounting, "unknown" gives 0 and "floor"
    // gives 1.
    MountingPositionCB->addItems({QString(), QStringLiteral("unknown"), QStringLiteral("floor"),
                                  QStringLiteral("wall"), QStringLiteral("either floor or wall"),
                                  QStringLiteral("back boiler")});
    filters->addRow(FilterCB);
    filters->addRow(QStringLiteral("Min. SAP winter seasonal efficiency (%)"),
                    MinSAPWinterSeasonalEfficiencyEC);
    filters->addRow(QStringLiteral("Mounting position"), MountingPositionCB);
    filtersRow->addWidget(FiltersGB);
    filtersRow->addStretch(1);
    // Both this panel and the storage-heater one start hidden; FormShow shows the one that fits
    // the table key.
    pnlFilters->hide();

    pnlStorageHeaters = NamedChild<QWidget>(QStringLiteral("pnlStorageHeaters"), this);
    auto* storage = new QVBoxLayout(pnlStorageHeaters);
    storage->setContentsMargins(0, 0, 0, 0);
    storage->addWidget(new QLabel(QStringLiteral("Selected storage heaters:"), pnlStorageHeaters));
    StorageHeatersLB =
        NamedChild<QListWidget>(QStringLiteral("StorageHeatersLB"), pnlStorageHeaters);
    StorageHeatersLB->setMaximumHeight(90);
    // Changes the drawing alone; item texts stay in their coded form.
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
    // Changing a filter value also ticks the Filter box, since BoilerManufacturersCBChange ignores
    // both values while the box is clear.
    const auto filterChanged = [this] {
        FilterCB->setChecked(true);
        BoilerManufacturersCBChange();
    };
    // textEdited fires for the user's typing and not for setText, so filling the box from code
    // does not tick the filter.
    connect(MinSAPWinterSeasonalEfficiencyEC, &QLineEdit::textEdited, this, filterChanged);
    ConnectChoiceRule(MountingPositionCB, this, filterChanged);
    connect(AddStorageHeaterToListBT, &QPushButton::clicked, this,
            [this] { AddStorageHeaterToListBTClick(); });
    connect(DeleteSelectedStorageHeaterBT, &QPushButton::clicked, this,
            [this] { DeleteSelectedStorageHeaterBTClick(); });
    // Boiler headings stand in the grid until FillListAndClearTable sets those of the actual
    // table.
    ResetGrid(kBoilerHeadings);
}

void TSelectBoilerV99Dlg::showEvent(QShowEvent* event) {
    ProductPicker::showEvent(event);
    // A spontaneous show comes from the window system, such as restoring a minimised window, and
    // needs no new set-up.
    if (!event->spontaneous())
        FormShow();
}

// The two panels exclude each other, and a key that is neither a boiler nor the storage key leaves
// both hidden.
void TSelectBoilerV99Dlg::FormShow() {
    ShowDatabaseDate();
    const QString key = TableKey();
    pnlFilters->setVisible(IsBoilerKey(key));
    pnlStorageHeaters->setVisible(key == kStorageKey);
}

// With no codes in AllowedPCDBFuelCodes every fuel is refused, and so every boiler row too.
bool TSelectBoilerV99Dlg::FuelAllowed(int Fuel) const {
    return std::find(AllowedPCDBFuelCodes.begin(), AllowedPCDBFuelCodes.end(), Fuel) !=
           AllowedPCDBFuelCodes.end();
}

// Starts the dialog on a table: headings first, then the brands, then the saved choice.
void TSelectBoilerV99Dlg::FillListAndClearTable() {
    const QString key = TableStringToLookup;
    zTableFormatST->setText(key);
    const bool storage = key == kStorageKey;
    ResetGrid(storage ? kStorageHeadings : kBoilerHeadings);
    // Only the boiler and storage-heater tables are listed.
    if (IsBoilerKey(key) || storage)
        SetManufacturers(BrandsOf(gProductDatabase.GlobalBoiler2009List, [&](const TBoiler2009& P) {
            // Brands are tested on table and fuel alone, and storage heaters on the table alone.
            // The system and filter tests run later on the rows, so a listed brand can turn out to
            // have no matching product.
            return P.TableStr == key && (storage || P.Fuel == 0 || FuelAllowed(P.Fuel));
        }));
    else
        SetManufacturers({});
    // The order of these three calls matters: the rows are those of the chosen brand, and the
    // saved reference can become current only once its row is in the grid.
    PreselectManufacturer(SelectedBoilerMakerStr);
    BoilerManufacturersCBChange();
    MakeReferenceCurrent(SelectedBoilerStr);
}

// Refills the grid for the current brand. Each wish starts at a value that switches its test off
// (0 for the minimum, -1 for the codes) and is set only where the filter or the heating system
// asks for it.
void TSelectBoilerV99Dlg::BoilerManufacturersCBChange() {
    const QString key = TableKey();
    const bool storage = key == kStorageKey;
    const int columns = static_cast<int>((storage ? kStorageHeadings : kBoilerHeadings).size());
    if (!IsBoilerKey(key) && !storage) {
        ClearProducts(columns);
        return;
    }
    double minimum = 0;
    int mounting = -1;
    if (FilterCB->isChecked()) {
        // Blank or unreadable text converts to 0, which means no minimum. The conversion expects a
        // decimal point, so "90,5" counts as unreadable.
        minimum = MinSAPWinterSeasonalEfficiencyEC->text().trimmed().toDouble();
        mounting = MountingPositionCB->currentIndex() - 1;
    }
    int condensing = -1, mainType = -1, ignition = -1;
    // For heating group 1 the wording of SystemText narrows the boilers; for other groups
    // condensing, type and ignition are left open.
    if (HeatingGroup == 1) {
        condensing = SystemText.contains(u"Condensing") ? 2 : 1;
        // Leaving out the first letter matches both "Combi" and "combi".
        mainType = SystemText.contains(u"ombi") ? 2 : 1;
        // Ignition is compared only when the first allowed fuel code is 1 or 2, the codes
        // PcdbFuelCodeOfFuel gives for fuels 1 to 5.
        if (AllowedPCDBFuelCodes[0] == 1 || AllowedPCDBFuelCodes[0] == 2)
            ignition = SystemText.toUpper().contains(u"AUTO") ? 1 : 2;
    }
    // A negative wish accepts every value, so unset wishes need no branches of their own in the
    // test below.
    const auto matches = [](int Wanted, int Value) { return Wanted < 0 || Value == Wanted; };
    FillMakerProducts(
        gProductDatabase.GlobalBoiler2009List, columns,
        [&](const QString& Brand, const TBoiler2009& P) {
            if (P.Brand != Brand || P.TableStr != key)
                return false;
            // Storage heaters match on brand and table alone; the remaining tests concern boiler
            // figures.
            if (storage)
                return true;
            // All tests must hold. With a minimum of 88, a product at 88 stays and one at 87.9
            // drops out.
            return FuelAllowed(P.Fuel) && matches(condensing, P.Condensing) &&
                   matches(mainType, P.Maintype) && matches(ignition, P.Ignition) &&
                   !(minimum > 0 && P.SAPWinterSeasonalEfficiency < minimum) &&
                   matches(mounting, P.Mounting);
        },
        [storage](const TBoiler2009& P) { return storage ? StorageRow(P) : BoilerRow(P); }, true);
}

// Both heading lists keep "Manufacturer id" in column 1, the number passed here, so one call
// serves both kinds of row.
void TSelectBoilerV99Dlg::BoilersSGClick() {
    ShowMakerAddress(Sap2012 ? gProductDatabase.GlobalBoilerMaker2012List
                             : gProductDatabase.GlobalBoilerMaker2009List,
                     1);
}

// Runs for ticking and clearing alike. Clearing leaves the typed values in their controls, and
// they count again at the next tick.
void TSelectBoilerV99Dlg::FilterCBClick() {
    BoilerManufacturersCBChange();
}

// Adds the current grid row to the list with a quantity asked for first. A cancelled prompt, a
// quantity below one, no current row or a refused product status each leave the list unchanged.
void TSelectBoilerV99Dlg::AddStorageHeaterToListBTClick() {
    QString answer;
    if (!PromptText(QStringLiteral("Quantity"),
                    QStringLiteral("Enter the number of heaters requied:"), answer))
        return;
    // A number of heaters: the answer's whole part; nothing is added below one heater, and the
    // number checked against the limit is the one stored.
    bool number = false;
    // "2.9" counts as 2, while "abc", "0.5" and "-1" all end below one and add nothing.
    const double typed = answer.trimmed().toDouble(&number);
    const int quantity = number && std::isfinite(typed) && std::abs(typed) < 1e6
                             ? static_cast<int>(std::trunc(typed))
                             : 0;
    if (quantity < 1)
        return;
    // The limit applies to heaters, not entries: each entry counts with its quantity.
    int listed = 0;
    for (int i = 0; i < StorageHeatersLB->count(); ++i)
        listed += EntryQuantity(StorageHeatersLB->item(i)->text());
    // With 2 heaters listed, 2 more are accepted and 3 more are refused, since 5 is above 4.
    if (quantity + listed > 4) {
        ShowInformation(QStringLiteral("The maximum number of storage heaters is 4."));
        return;
    }
    int reference = 0;
    if (!CurrentReference(reference))
        return;
    const TBoiler2009* product = gProductDatabase.GlobalBoiler2009List.findByIndex(reference);
    // The status is judged here for each heater, because closing the dialog does not go through
    // the list again.
    if (!product || !ProductStatusAccepted(product->Boiler2009Status, TableKey()))
        return;
    // The field order is fixed by its readers: EntryQuantity takes the first field and
    // StorageHeaterEntryText all four. The reference is copied from column 0 of the current row.
    const QString entry = QStringLiteral("%1|%2|%3|%4")
                              .arg(GridInt(quantity), GridCell(Grid, 0, Grid->currentRow()),
                                   product->Brand.toString(), product->Model.toString());
    StorageHeatersLB->addItem(entry);
}

void TSelectBoilerV99Dlg::DeleteSelectedStorageHeaterBTClick() {
    // Deleting a list item also takes it out of its list. With no current item the pointer is null
    // and nothing happens.
    delete StorageHeatersLB->currentItem();
}

// Any result but Accepted closes unchecked. OK needs a current row even in storage mode, where the
// list may already hold entries.
bool TSelectBoilerV99Dlg::canClose(int result) {
    if (result != QDialog::Accepted)
        return true;
    int reference = 0;
    if (!CurrentReference(reference)) {
        ShowInformation(QStringLiteral("Please select a boiler from the list."));
        return false;
    }
    // Storage heaters were checked when added.
    if (TableKey() == kStorageKey)
        return true;
    const TBoiler2009* product = CurrentProductOf(gProductDatabase.GlobalBoiler2009List, true);
    // If no product is found for the current row the dialog closes; otherwise its status decides.
    return !product || ProductStatusAccepted(product->Boiler2009Status, TableKey());
}
