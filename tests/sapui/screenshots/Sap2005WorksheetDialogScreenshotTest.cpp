#include "tests/sapui/worksheet2005/Sap2005DialogFixtures.h"
#include "tests/support/Screenshot.h"

#include <QTabWidget>
#include <gtest/gtest.h>

using namespace sap2005_dialog_fixtures;
using Dlg = TSAP_V98_EditWorksheetValuesDlg;

// The dialog of the shared SAP 2005 house (a SAP 9.81 dwelling, so that every group of these
// pages shows) on each page whose controls it has.
TEST(Sap2005WorksheetDialogScreenshot, FilledPages) {
    auto house = MakeTwoStoreyHouse();
    house->SAP_981 = true;
    house->OverheatingTMP_Type = 4;
    house->OverheatingTMP = 9.5;
    house->OverheatingBuildingRegionz = 2;
    house->OverheatingBuildingForm = 2;
    house->OverheatingWindowOpening = 3;
    house->OverheatingEnterAirChangeValue = 4;
    house->AltTechDescription = QStringLiteral("Waste water heat recovery");
    house->AltTechFuelTypeSaved = V98FuelIDs::id_GasMains_V98FuelID;
    house->WindTurbineTerrainType = 1;
    const Sap2005Dialog dialog(std::move(house));
    struct Shot {
        Dlg::Page page;
        const char* name;
        QStringList controls;
    };
    const Shot shots[] = {
        {Dlg::DimensionsPage,
         "Dimensions",
         {"GroundFloorArea1EC", "GroundFloorHeight1EC", "GroundFloorVolume1ST", "ThirdFloorAreaEC",
          "TotalFloorAreaST", "TotalVolumeST", "LivingAreaEC", "LivingAreaFractionEC",
          "LowEnergyLightingFractionEC", "BuildingFacesCB", "ApplicationDateDTP", "LastBT",
          "NextBT", "Button1", "OKBtn", "CancelBtn", "HelpBT"}},
        {Dlg::WallsRoofsFloorsPage,
         "WallsRoofsFloors",
         {"RoofWallFloorSG", "NewElementBT", "DeleteElementBT", "EnterHTBCB", "HTBEC",
          "CalculateHtbBT", "DetailingRG", "ThermalBridgingYvalueEC", "UserDefinedYCalcRefEC"}},
        {Dlg::OpeningsPage,
         "Openings",
         {"GlassElementsSG", "NewGlassElementBT", "DeleteGlassElementBT",
          "ChangeMultipleUvaluesBT"}},
        {Dlg::VentilationPage,
         "Ventilation",
         {"PercentDraughtStrippedEC", "ChimneysSE", "FansSE", "ShelteredSidesEC",
          "PressTestSourceOfQ50RB", "AssumedSourceOfQ50RB", "L50EC", "VentilationTypeRG"}},
        {Dlg::OverheatingPage,
         "Overheating",
         {"BuildingRegionCB", "TMP_TypeSG", "TMP_EC", "EnterAirChangeValueCB",
          "EnterAirChangeValueEC", "BuildingFormCB", "WindowOpeningCB", "Memo1", "FixedAirConCB"}},
        {Dlg::RenewablesPage,
         "PVAltTech",
         {"PhotovoltaicsPeakkWEC", "PVPitchRG", "PVDirectionRG", "PVOvershadingRG",
          "AltTechDescriptionEC", "AltTechFuelTypeSavedCB", "AltTechFuelTypeUsededCB",
          "WindTurbines_NumberOfTurbinesEC", "WindTurbineTerrainTypeCB", "ZCBox6EC"}},
    };
    dialog->show();
    for (const Shot& shot : shots) {
        dialog->TabbedNotebook->setCurrentIndex(shot.page);
        const ScreenshotCheck check = TakeScreenshot(
            *dialog,
            QStringLiteral("TSAP_V98_EditWorksheetValuesDlg-%1").arg(QLatin1String(shot.name)),
            shot.controls);
        EXPECT_TRUE(check.ok()) << shot.name << ": " << check.problems.join("; ").toStdString();
    }
    dialog->hide();
}
