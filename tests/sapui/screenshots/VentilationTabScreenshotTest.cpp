#include "sapui/worksheet2012/VentilationTab.h"
#include "tests/sapui/worksheet2012/WorksheetDialogFixtures.h"
#include "tests/support/Screenshot.h"

#include <QLabel>
#include <QTabWidget>
#include <gtest/gtest.h>

using namespace worksheet_fixtures;

// The Ventilation tab of a house with balanced ventilation with heat recovery and a calculated
// q50: the construction group and the source of the unit's figures in view.
TEST(VentilationTabScreenshot, BalancedVentilationWithCalculatedQ50) {
    auto house = ClosableHouse();
    house->VentType = BuildingVentilationsV98::id_V98BalancedMechWithRecover;
    house->PressTest = PressTestsV98::id_CalculatedSourceOfQ50;
    house->ConstructionType = ConstructionTypes::id_Masonry;
    house->FloorType = FloorTypes::id_NonTimber;
    house->SourceOfMechVentParams = 2;
    const OpenDialog dialog(std::move(house));
    dialog->show();
    dialog->Ventilation->SelectedMechVentST->setText(QStringLiteral("Vent Co Ltd HRX2 "));
    dialog->TabbedNotebook->setCurrentIndex(TSAP_V99_EditWorksheetValuesDlg::VentilationTab);
    const ScreenshotCheck check = TakeScreenshot(
        *dialog, QStringLiteral("TSAP_V99_EditWorksheetValuesDlg-VentilationMechanical"),
        {"ChimneysSE", "NumberOfStoreysEC", "ConstructionTypeRG", "FloorTypeRG", "LobbyTypeRG",
         "VentilationTypeRG", "MechVentDatabaseRB", "LookupMechVentDBBT", "DefineMechVentDBBT",
         "SelectedMechVentST", "LookupMVHRDuctBT", "MEV_MVHRPartOfExhaustAirHeatPumpCB"});
    EXPECT_TRUE(check.ok()) << check.problems.join("; ").toStdString();
    dialog->hide();
}
