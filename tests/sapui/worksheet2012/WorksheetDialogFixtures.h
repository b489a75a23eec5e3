#pragma once

// The SAP 2009/2012 worksheet dialog on the shared SAP 2012 test dwelling, or on an empty
// dwelling of a version, for the dialog's tests and screenshots.

#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapui/worksheet2012/TSAP_V99_EditWorksheetValuesDlg.h"
#include "tests/sap2012/support/Sap2012TestDwelling.h"

#include <memory>

namespace worksheet_fixtures {

// The dwelling, and the dialog made for it (not yet shown).
struct OpenDialog {
    std::unique_ptr<TSAP_V99_Dwelling> dwelling;
    std::unique_ptr<TSAP_V99_EditWorksheetValuesDlg> dialog;

    explicit OpenDialog(std::unique_ptr<TSAP_V99_Dwelling> Dwelling)
        : dwelling(std::move(Dwelling)),
          dialog(std::make_unique<TSAP_V99_EditWorksheetValuesDlg>(*dwelling)) {}
    TSAP_V99_EditWorksheetValuesDlg& operator*() const { return *dialog; }
    TSAP_V99_EditWorksheetValuesDlg* operator->() const { return dialog.get(); }
};

// The shared house; its y-value is entered by hand, which SAP 9.92 allows only for a dwelling
// imported for EPC issue, so the house is marked so and its dialog may close.
inline std::unique_ptr<TSAP_V99_Dwelling> ClosableHouse() {
    auto house = MakeSemiDetachedHouse2012();
    house->SetAB(BoolValue::ImportedForEPCManualYValue, true);
    return house;
}

inline OpenDialog HouseDialog() {
    return OpenDialog(ClosableHouse());
}

inline OpenDialog EmptyDialog(int Version, Countries Country = Countries::id_England) {
    auto dwelling = MakeEmptyDwellingAtVersion(Version);
    dwelling->Country = Country;
    return OpenDialog(std::move(dwelling));
}

} // namespace worksheet_fixtures
