/*
 * Offers ducts by brand and restores the caller's earlier choice each time the dialog is shown.
 * The caller's three strings must be set before showing, because showEvent runs FormShow, which
 * reads them to fill the brands, preselect one, list its ducts and make the earlier duct current.
 * On OK, canClose looks up the current reference under the same table key and lets the record's
 * status flag decide.
 */
#include "sapui/pickers/TMVHRDuctDlg.h"

#include "corewidgets/dialogs/DialogRules.h"
#include "sapmodel/products/ProductDatabaseLists.h"

#include <QComboBox>
#include <QShowEvent>
#include <QTableWidget>

namespace {

// The rows carry maker, brand, model and qualifier in columns 2 to 5: so headed.
const QStringList kHeadings = ProductHeadings(false) << QStringLiteral("Duct type");

const QStringList kDuctTypes = {QStringLiteral("flexible"), QStringLiteral("rigid"),
                                QStringLiteral("semi-rigid")};

// The duct type goes last, under the one heading this picker adds to the shared ones.
QStringList Row(const TMVHRDuct_2012& P) {
    return ProductCells(P, P.ManuName, false)
           << CodeName(P.DuctType, kDuctTypes, QStringLiteral("error"));
}

} // namespace

TMVHRDuctDlg::TMVHRDuctDlg(QWidget* parent) : ProductPicker(parent) {
    BuildCommonControls({"TMVHRDuctDlg", "MVHR Duct", "ManufacturersCB", "MakerAddressLB",
                         "MechVentDuctSG", "Available", "zDataBaseVersionNumberST",
                         "Use the selected duct"});
    // A second name for the base class's label, not a second label: text set through either
    // pointer shows in the same place.
    zDataBaseVersionNumberST = DataBaseVersionNumberST;
    ConnectChoiceRule(ManufacturersList, this, [this] { ManufacturersCBChange(); });
    ManufacturersList->clear();
    ResetGrid(kHeadings);
    // Row 0 holds the headings, so row 1 is the first that can hold a duct.
    Grid->setCurrentCell(1, 0);
}

void TMVHRDuctDlg::showEvent(QShowEvent* event) {
    ProductPicker::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored. Running FormShow for those would replace the user's current choice with the
    // caller's.
    if (!event->spontaneous())
        FormShow();
}

void TMVHRDuctDlg::FormShow() {
    ShowDatabaseDate();
    zTableFormatST->setText(zTableStringToLookup);
    ResetGrid(kHeadings);
    // Brands are gathered without a table test, so a brand whose ducts all belong to another table
    // is still offered and gives no rows. The steps below depend on their order: a brand must be
    // listed before it can be preselected, and its ducts listed before one can be made current.
    SetManufacturers(
        BrandsOf(gProductDatabase.GlobalMVHRDuctList, [](const TMVHRDuct_2012&) { return true; }));
    PreselectManufacturer(SelectedMechVentDuctMakerStr);
    ManufacturersCBChange();
    MakeReferenceCurrent(SelectedMechVentDuctStr);
}

void TMVHRDuctDlg::ManufacturersCBChange() {
    const QString key = TableKey();
    FillMakerProducts(
        gProductDatabase.GlobalMVHRDuctList, static_cast<int>(kHeadings.size()),
        [&key](const QString& Brand, const TMVHRDuct_2012& P) {
            return P.TableStr == key && P.Brand == Brand;
        },
        &Row);
}

bool TMVHRDuctDlg::canClose(int result) {
    if (result != QDialog::Accepted)
        return true;
    int reference = 0;
    // With no reference in the current row, OK still closes the dialog and no status is checked.
    if (!CurrentReference(reference))
        return true;
    const TMVHRDuct_2012* duct =
        gProductDatabase.GlobalMVHRDuctList.findByIndex(reference, zTableStringToLookup);
    // A reference without a record in this table closes too. The null test comes first because the
    // status is read from the record.
    return !duct || ProductStatusAccepted(duct->MVHR_StatusFlag, zTableStringToLookup);
}
