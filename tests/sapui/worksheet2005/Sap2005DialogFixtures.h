#pragma once

// The SAP 2005 worksheet dialog on the shared SAP 2005 test house, for the dialog's tests and
// screenshots.

#include "sap2005/TSAP_V98_Dwelling.h"
#include "sapmodel/fabric/TElement.h"
#include "sapui/worksheet2005/TSAP_V98_EditWorksheetValuesDlg.h"
#include "tests/sap2005/Sap2005TestDwelling.h"

#include <memory>

namespace sap2005_dialog_fixtures {

// The dwelling, and the dialog made for it (not yet shown unless Shown).
struct Sap2005Dialog {
    std::unique_ptr<TSAP_V98_Dwelling> dwelling;
    std::unique_ptr<TSAP_V98_EditWorksheetValuesDlg> dialog;

    // The pages' tests store without the close checks (an unheated house fails them); the
    // checks' own tests clear CloseQuery.
    explicit Sap2005Dialog(std::unique_ptr<TSAP_V98_Dwelling> Dwelling = MakeTwoStoreyHouse())
        : dwelling(std::move(Dwelling)),
          dialog(std::make_unique<TSAP_V98_EditWorksheetValuesDlg>(*dwelling)) {
        dialog->CloseQuery = [](int) { return true; };
    }
    TSAP_V98_EditWorksheetValuesDlg& operator*() const { return *dialog; }
    TSAP_V98_EditWorksheetValuesDlg* operator->() const { return dialog.get(); }
    ElementList& elements() const { return *dwelling->ElementCollection; }
    // The element's position in the list, -1 when it is not there.
    int positionOf(const char* Guid) const {
        for (int i = 0; i < elements().count(); ++i)
            if (elements().object(i)->GUID == QLatin1String(Guid))
                return i;
        return -1;
    }
};

inline Sap2005Dialog
ShownDialog(std::unique_ptr<TSAP_V98_Dwelling> Dwelling = MakeTwoStoreyHouse()) {
    Sap2005Dialog dialog(std::move(Dwelling));
    dialog->show();
    return dialog;
}

inline std::unique_ptr<TSAP_V98_Dwelling> HouseIn(Countries Country) {
    auto house = MakeTwoStoreyHouse();
    house->Country = Country;
    return house;
}

} // namespace sap2005_dialog_fixtures
