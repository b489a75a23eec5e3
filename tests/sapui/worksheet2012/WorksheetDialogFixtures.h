#pragma once

// The SAP 2009/2012 worksheet dialog on the shared SAP 2012 test dwelling, or on an empty
// dwelling of a version, for the dialog's tests and screenshots.

#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/SapModelGlobals.h"
#include "sapmodel/tables/HeatingTablesReader.h"
#include "sapui/worksheet2012/TSAP_V99_EditWorksheetValuesDlg.h"
#include "tests/sap2012/support/Sap2012TestDwelling.h"

#include <QDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace worksheet_fixtures {

// The program reads the shipped heating and controls tables (data/) at start; every test
// starts with the program's state at its defaults, so a dialog's test reads them before it makes
// the dialog (unless the test has put tables of its own in place). A file compiled without the
// fixtures' path (a screenshot that does not name it) reads none.
inline void LoadShippedHeatingTables() {
#ifdef CALVIX_TEST_FIXTURES
    if (!gSapModel.GlobalHeatingSystemRows.HeatingSystemTable2012.isEmpty())
        return;
    const QString folder = QDir::cleanPath(QStringLiteral(CALVIX_TEST_FIXTURES "/../../../data"));
    EXPECT_TRUE(LoadHeatingTables(folder).ok()) << "heating tables in " << folder.toStdString();
#endif
}

// The two stores hold the same values (a store written with a default is longer, not other).
inline bool SameStoredValues(const WorksheetValueStore& A, const WorksheetValueStore& B) {
    const std::size_t longest = std::max({A.A_R.size(), A.A_I.size(), A.A_S.size(), A.A_B.size(),
                                          B.A_R.size(), B.A_I.size(), B.A_S.size(), B.A_B.size()});
    for (int i = 0; i < static_cast<int>(longest); ++i)
        if (A.getAR(i) != B.getAR(i) || A.getAI(i) != B.getAI(i) || A.getAS(i) != B.getAS(i) ||
            A.getAB(i) != B.getAB(i))
            return false;
    return A.A_13 == B.A_13;
}

// The dwelling, and the dialog made for it (not yet shown).
struct OpenDialog {
    std::unique_ptr<TSAP_V99_Dwelling> dwelling;
    std::unique_ptr<TSAP_V99_EditWorksheetValuesDlg> dialog;

    explicit OpenDialog(std::unique_ptr<TSAP_V99_Dwelling> Dwelling)
        : dwelling(std::move(Dwelling)), dialog(MakeDialog(*dwelling)) {}
    TSAP_V99_EditWorksheetValuesDlg& operator*() const { return *dialog; }
    TSAP_V99_EditWorksheetValuesDlg* operator->() const { return dialog.get(); }

private:
    static std::unique_ptr<TSAP_V99_EditWorksheetValuesDlg> MakeDialog(TSAP_V99_Dwelling& D) {
        LoadShippedHeatingTables();
        return std::make_unique<TSAP_V99_EditWorksheetValuesDlg>(D);
    }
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
