/*
 * Lets the user pick a SAP 9.70 boiler in two steps, manufacturer first and then product.
 * Construction runs FormCreate, which loads the manufacturer list and the heading row, so the
 * dialog is ready before it is shown. Each change of manufacturer rebuilds the grid from the
 * global boiler list, narrowed to that maker's index and to the fuels allowed for the main fuel
 * given at construction.
 */
#include "sapui/pickers/boilers/TSelectBoilerDlg.h"

#include "corewidgets/dialogs/DialogRules.h"
#include "sapmodel/products/PcdbTableKeys.h"
#include "sapmodel/products/ProductDatabaseLists.h"
#include "sapui/pickers/boilers/BoilerPickerTables.h"

#include <QComboBox>
#include <QListWidget>

TSelectBoilerDlg::TSelectBoilerDlg(const QString& MainFuelName, QWidget* parent)
    : BoilerPicker(parent), m_mainFuel(MainFuelName) {
    BuildBoilerControls({"TSelectBoilerDlg", "BRE Boilers Database", "BoilerManufacturersCB",
                         "BoilerMakerAddressLB", "BoilersSG", "Available boilers",
                         "DataBaseVersionNumberST", "Use the selected boiler"},
                        QStringLiteral("Boiler manufacturer"), Placement::ScreenCentre);
    ConnectChoiceRule(ManufacturersList, this, [this] { BoilerManufacturersCBChange(); });
    FormCreate();
}

void TSelectBoilerDlg::FormCreate() {
    zTableFormatST->setText(PcdbTable::T101_204);
    ShowDatabaseDate();
    ResetGrid(Sap970BoilerHeadings());
    // In the list's own order: the manufacturers are not sorted by name here.
    QStringList items;
    const auto& makers = gProductDatabase.GlobalBoilerMakerList;
    // Empty slots are skipped; the braces keep the maker's index with its name, so a maker Acme
    // with index 12 reads "Acme{12}".
    for (int i = 0; i < makers.count(); ++i)
        if (const TBoilerMaker* maker = makers.object(i))
            items << QStringLiteral("%1{%2}").arg(maker->Name, QString::number(maker->Index));
    ManufacturersList->clear();
    ManufacturersList->addItems(items);
    ManufacturersList->setCurrentIndex(-1);
}

void TSelectBoilerDlg::BoilerManufacturersCBChange() {
    const int maker = ChosenMakerIndex();
    // The grid is emptied before the test, so having no manufacturer chosen leaves no products
    // from the previous one.
    ClearProducts(static_cast<int>(Sap970BoilerHeadings().size()));
    if (maker == -1)
        return;
    // A boiler record is matched by the maker's index alone, so the name for its row is looked up
    // here first.
    QString name;
    const auto& makers = gProductDatabase.GlobalBoilerMakerList;
    for (int i = 0; i < makers.count(); ++i)
        if (const TBoilerMaker* record = makers.object(i); record && record->Index == maker) {
            name = record->Name;
            AddMakerLines(*record);
        }
    const std::vector<int> fuels = Sap970DatabaseFuelCodes(m_mainFuel);
    const int added = AppendProducts(
        gProductDatabase.GlobalBoilerList,
        [&](const TBoiler& B) { return B.ManuRef == maker && FuelListed(fuels, B.Fuel); },
        [&name](const TBoiler& B) { return Sap970BoilerRow(B, name); });
    FinishFill(added, true, true);
}

bool TSelectBoilerDlg::canClose(int result) {
    return result == QDialog::Rejected || ReferenceChosen();
}
