/*
 * Lets the user pick a SAP 2005 heat generator from whichever table the caller's key names. The
 * caller's three fields are read when the dialog is shown: FormShow lays out the headings, lists
 * the brands of that table, restores the earlier choice and fills the grid. Each later change of
 * brand refills the grid by brand, fuel and table key, and a click on a row shows its maker's
 * address.
 */
#include "sapui/pickers/boilers/TSelectBoilerV98Dlg.h"

#include "corewidgets/dialogs/DialogRules.h"
#include "sapmodel/products/PcdbTableKeys.h"
#include "sapmodel/products/ProductDatabaseLists.h"
#include "sapui/pickers/boilers/BoilerPickerTables.h"

#include <QComboBox>
#include <QTableWidget>

namespace {

// The reference, the empty manufacturer and the original manufacturer stay hidden.
constexpr int kHiddenColumns = 3;

} // namespace

TSelectBoilerV98Dlg::TSelectBoilerV98Dlg(const QString& MainFuelName, QWidget* parent)
    : BoilerPicker(parent), m_mainFuel(MainFuelName) {
    BuildBoilerControls({"TSelectBoilerV98Dlg", "BRE Boilers Database v98", "BoilerManufacturersCB",
                         "BoilerMakerAddressLB", "BoilersSG", "Available boilers",
                         "DataBaseVersionNumberST", "Use the selected boiler"},
                        QStringLiteral("Boiler manufacturer"), Placement::OwnerCentre);
    ConnectChoiceRule(ManufacturersList, this, [this] { BoilerManufacturersCBChange(); });
    ConnectGridClick([this] { BoilersSGClick(); });
    // Until the dialog is shown, the grid carries the gas and oil boiler layout; FormShow keeps it
    // when the key has none of its own.
    m_shownColumns = static_cast<int>(Sap2005BoilerHeadings(PcdbTable::T103_206).size());
    ResetGrid(Sap2005BoilerHeadings(PcdbTable::T103_206));
}

void TSelectBoilerV98Dlg::FormShow() {
    ShowDatabaseDate();
    const QString key = TableStringToLookup;
    zTableFormatST->setText(key);
    // A key without a layout keeps the heading row the grid has.
    if (const QStringList headings = Sap2005BoilerHeadings(key); !headings.isEmpty()) {
        ResetGrid(headings);
        m_shownColumns = static_cast<int>(headings.size());
    }
    SetManufacturers(BrandsOf(gProductDatabase.GlobalBoiler2005List,
                              [&key](const TBoiler2005& B) { return B.TableStr == key; }));
    // The order matters: the brand has to be selected before the grid is filled for it, and the
    // earlier product's row can be made current only once it exists.
    PreselectManufacturer(SelectedBoilerMakerStr);
    BoilerManufacturersCBChange();
    MakeReferenceCurrent(SelectedBoilerStr);
}

void TSelectBoilerV98Dlg::BoilerManufacturersCBChange() {
    const QString key = TableKey();
    const std::vector<int> fuels = Sap2005DatabaseFuelCodes(m_mainFuel);
    // The width is the larger of the headings and a full row, so a table with few headings still
    // has room for the maker's reference that BoilersSGClick reads.
    FillMakerProducts(
        gProductDatabase.GlobalBoiler2005List, std::max(m_shownColumns, kSap2005RowCells),
        [&](const QString& Brand, const TBoiler2005& B) {
            return B.Brand == Brand && FuelListed(fuels, B.Fuel) && B.TableStr == key;
        },
        [](const TBoiler2005& B) { return Sap2005BoilerRow(B); }, true);
    // The maker's reference is kept past the table's own columns, not shown.
    for (int col = 0; col < Grid->columnCount(); ++col)
        Grid->setColumnHidden(col, col < kHiddenColumns || col >= m_shownColumns);
}

void TSelectBoilerV98Dlg::BoilersSGClick() {
    ShowMakerAddress(gProductDatabase.GlobalBoilerMaker2005List, kSap2005MakerColumn);
}

// Cancelling closes at once; any other result needs a product reference chosen.
bool TSelectBoilerV98Dlg::canClose(int result) {
    return result == QDialog::Rejected || ReferenceChosen();
}
