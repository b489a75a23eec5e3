#pragma once

#include "sapui/pickers/boilers/BoilerPicker.h"

#include <array>

class QCheckBox;
class QGroupBox;
class QLineEdit;

// The table key of the SAP 2009/2012 heat generator tables for a heating choice of the primary
// heating tab: group and sub-group index, the sub-group's text, and whether the dwelling is
// SAP 2012 (9.92). Empty when the choice has no table (then the picker lists nothing).
QString BoilerTableKeyForHeating(int Group, int SubGroup, const QString& SubGroupText,
                                 bool Sap2012);

// "BRE Boilers Database v99": the main heat generator of a SAP 2009/2012 dwelling from the
// product database: a gas or oil boiler (with the efficiency and mounting filter), a solid fuel
// boiler, a range cooker, a micro-CHP package, a heat pump, a warm air unit, or up to four
// electric storage heaters. The caller sets TableStringToLookup, SelectedBoilerStr,
// SelectedBoilerMakerStr, the fuel codes and the heating choice, calls FillListAndClearTable,
// runs the picker and reads column 0 of the current row (storage heaters: StorageHeatersLB).
class TSelectBoilerV99Dlg final : public BoilerPicker {
public:
    explicit TSelectBoilerV99Dlg(QWidget* parent = nullptr);

    void FormShow() override;
    void FillListAndClearTable();
    void BoilerManufacturersCBChange();
    void BoilersSGClick();
    void FilterCBClick();
    void AddStorageHeaterToListBTClick();
    void DeleteSelectedStorageHeaterBTClick();
    // Double-clicking the picker does nothing.
    void FormDblClick() {}

    QString TableStringToLookup;
    QString SelectedBoilerStr;
    QString SelectedBoilerMakerStr;
    // The database fuel codes a product may have (unused ones -1), from the tab's main fuel.
    std::array<int, 3> AllowedPCDBFuelCodes = {-1, -1, -1};
    // The tab's heating group index and system text: the type filters of the boiler tables.
    int HeatingGroup = -1;
    QString SystemText;
    // Whether the dwelling is SAP 2012: which makers' list gives the address.
    bool Sap2012 = true;

    // The filters of the gas and oil boiler tables, and the chosen storage heaters; the OK button
    // reads "OK" for storage heaters, "Use the selected appliance" for every other table.
    QWidget* pnlFilters;
    QGroupBox* FiltersGB;
    QCheckBox* FilterCB;
    QLineEdit* MinSAPWinterSeasonalEfficiencyEC;
    QComboBox* MountingPositionCB;
    QWidget* pnlStorageHeaters;
    QListWidget* StorageHeatersLB;
    QPushButton* AddStorageHeaterToListBT;
    QPushButton* DeleteSelectedStorageHeaterBT;

protected:
    bool canClose(int result) override;

private:
    bool FuelAllowed(int Fuel) const;
    bool IsHeatPumpKey() const;
};

// The entries of the storage-heater list ("quantity|index|brand|model") as the list draws
// them: "%s x %s %s %s".
QString StorageHeaterEntryText(const QString& Entry);
