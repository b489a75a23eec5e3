#pragma once

// The SAP 9.70 worksheet dialog on the shared SAP 9.70 test house, for the dialog's tests and
// screenshots.

#include "sap2005/sap970/TDwelling.h"
#include "sapmodel/SapModelGlobals.h"
#include "sapmodel/fabric/TElement.h"
#include "sapui/worksheet970/TEditWorksheetValuesDlg.h"
#include "tests/sap2005/support/Sap970TestDwelling.h"

#include <QComboBox>

#include <memory>

namespace sap970_dialog_fixtures {

// The SAP 9.70 test house as its dialog passes every close check: its boiler row supplies the
// hot water of the cylinder it feeds, and the flue is fanned as the row says.
inline std::unique_ptr<TDwelling> MakeDialogHouse() {
    auto house = MakeSap970House();
    for (HeatingSystemRecord& row : gSapModel.GlobalHeatingSystemRows.HeatingSystemTableV97)
        if (row.zSystemName == QLatin1String(Sap970House::MainType))
            row.SuppliesHotWater = true;
    house->SEDBUKFannedFlue = true;
    return house;
}

// The dwelling, and the dialog made for it (not yet shown unless Shown).
struct Sap970Dialog {
    std::unique_ptr<TDwelling> dwelling;
    std::unique_ptr<TEditWorksheetValuesDlg> dialog;

    explicit Sap970Dialog(std::unique_ptr<TDwelling> Dwelling = MakeDialogHouse())
        : dwelling(std::move(Dwelling)),
          dialog(std::make_unique<TEditWorksheetValuesDlg>(*dwelling)) {}
    TEditWorksheetValuesDlg& operator*() const { return *dialog; }
    TEditWorksheetValuesDlg* operator->() const { return dialog.get(); }
    ElementList& elements() const { return *dwelling->ElementCollection; }
    // The grid row of the first element of that type (the list is sorted by type).
    int rowOf(ElementTypes Type) const {
        for (int i = 0; i < elements().count(); ++i)
            if (elements().object(i)->ElementType == Type)
                return i + 2;
        return -1;
    }
    int wallRow() const { return rowOf(ElementTypes::id_ExposedWall); }
};

inline Sap970Dialog ShownDialog(std::unique_ptr<TDwelling> Dwelling = MakeDialogHouse()) {
    Sap970Dialog dialog(std::move(Dwelling));
    dialog->show();
    return dialog;
}

inline std::unique_ptr<TDwelling> HouseIn(Countries Country) {
    auto house = MakeDialogHouse();
    house->Country = Country;
    return house;
}

// The items of a list, in order.
inline QStringList Items(const QComboBox* List) {
    QStringList items;
    for (int i = 0; i < List->count(); ++i)
        items << List->itemText(i);
    return items;
}

// Chooses the item of that text as a person does: the list's choice rule runs.
inline void ChooseAsUser(QComboBox* List, const QString& Text) {
    const int item = List->findText(Text);
    List->setCurrentIndex(item);
    emit List->activated(item);
}

// A fixture row of the SAP 9.70 systems table, backed for every version.
inline HeatingSystemRecord Sap970SystemRow(int Group, int SubGroup, const char* Name,
                                           FuelGroups Fuel, double Efficiency = 100) {
    HeatingSystemRecord row;
    row.GroupCode = Group;
    row.SubGroupCode = SubGroup;
    row.zSystemName = QString::fromUtf8(Name);
    row.FuelGroup = Fuel;
    row.SpaceEfficiency = Efficiency;
    row.BackedVersions = SapVersionSet::all();
    return row;
}

} // namespace sap970_dialog_fixtures
