/*
 * Lets the user narrow the heating controls by manufacturer, pick one and store it in the
 * SavedSystemST label. FillListAndClearTable offers the makers, the change handler lists the
 * chosen maker's controls, and the click handler shows the maker's address. The result is written
 * while the dialog closes: canClose hands the current control to the base class together with the
 * label to fill, so a refused control keeps the dialog open.
 */
#include "sapui/pickers/THeatingControlsDlg.h"

#include "corewidgets/dialogs/DialogRules.h"
#include "sapmodel/products/ProductDatabaseLists.h"

namespace {

// The shared product headings come first, then seven of this picker's own. Row must pass the same
// flag, true, to ProductCells and append its seven cells in this order, or the columns no longer
// line up.
const QStringList kHeadings = ProductHeadings(true)
                              << QStringList{QStringLiteral("Controller type"),
                                             QStringLiteral("Heating system category"),
                                             QStringLiteral("Fuel"),
                                             QStringLiteral("Heat generator control requirements"),
                                             QStringLiteral("Efficiency adjustment for boiler"),
                                             QStringLiteral("Hours heating off"),
                                             QStringLiteral("Delayed start")};

const QStringList kControllerTypes = {QStringLiteral("Weather/load compensation"),
                                      QStringLiteral("TTZC"),
                                      QStringLiteral("Weather/load compensation & TTZC")};
const QStringList kDelayedStart = {QStringLiteral("No"), QStringLiteral("Yes"),
                                   QStringLiteral("Incompatible with separate control device")};

// Both coded fields show "Error" for a code that has no name. The category and the fuel are left
// as plain numbers.
QStringList Row(const THeatingControl& P) {
    return ProductCells(P, P.Manu, true)
           << QStringList{CodeName(P.ControllerType, kControllerTypes, QStringLiteral("Error")),
                          GridInt(P.HeatingSystemCategory),
                          GridInt(P.Fuel),
                          P.HeatGeneratorControlRequirements,
                          GridReal(P.EfficiencyAdjustmentForBoiler),
                          GridReal(P.HoursHeatingOff),
                          CodeName(P.DelayedStart, kDelayedStart, QStringLiteral("Error"))};
}

} // namespace

THeatingControlsDlg::THeatingControlsDlg(QWidget* parent) : ProductPicker(parent) {
    BuildCommonControls({"THeatingControlsDlg", "Heating Controls Database",
                         "HeatingControlsManufacturersCB", "BoilerMakerAddressLB",
                         "HeatingControlsSG", "Available", "DataBaseVersionNumberST", "OK"});
    // The label has to exist before the dialog can be accepted, since canClose passes it on as the
    // place for the result.
    SavedSystemST = MakeSavedRecordLabel(QStringLiteral("SavedSystemST"));
    ConnectChoiceRule(ManufacturersList, this, [this] { HeatingControlsManufacturersCBChange(); });
    ConnectGridClick([this] { HeatingControlsSGClick(); });
    ResetGrid(kHeadings);
}

// Passes the headings along with the records, so the table is set up for this picker's columns
// while the makers are being collected.
void THeatingControlsDlg::FillListAndClearTable() {
    FillMakersOfTable(gProductDatabase.GlobalHeatingControlList, kHeadings);
}

void THeatingControlsDlg::HeatingControlsManufacturersCBChange() {
    // Read once before the fill, so each record is compared with the same key. The filter below
    // needs both a matching brand and a matching table: a maker's controls from another table stay
    // out of the grid.
    const QString key = TableKey();
    FillMakerProducts(
        gProductDatabase.GlobalHeatingControlList, static_cast<int>(kHeadings.size()),
        [&key](const QString& Brand, const THeatingControl& P) {
            return P.Brand == Brand && P.TableStr == key;
        },
        &Row);
}

// The address is looked up in a separate maker list, not taken from the control's own record.
void THeatingControlsDlg::HeatingControlsSGClick() {
    ShowMakerAddress(gProductDatabase.GlobalBoilerMaker2009List, 2);
}

// The control is found by its index alone.
bool THeatingControlsDlg::canClose(int result) {
    // Any result other than OK closes at once and leaves the saved label untouched.
    if (result != QDialog::Accepted)
        return true;
    const THeatingControl* product =
        CurrentProductOf(gProductDatabase.GlobalHeatingControlList, false);
    // The product may be null when the current row yields no record. The status is then given as 0
    // so that the null pointer is not read, and the helper still receives the null to decide on.
    return AcceptIntoSavedLabel(product, product ? product->HeatingControlStatus : 0,
                                SavedSystemST);
}
