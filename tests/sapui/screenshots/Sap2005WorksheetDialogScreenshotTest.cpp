/*
 * Opens the SAP 2005 worksheet dialog on two prepared houses, turns its tab control to one page at
 * a time and has TakeScreenshot draw the window and check a list of control names. A house is
 * filled in first and then moved into the dialog wrapper, so its values are in place when the
 * dialog is built. The first test walks a table of pages over unchanged data. The second keeps one
 * dialog open and changes its combo boxes between shots, so the order of its shots matters.
 */
#include "corewidgets/dialogs/CodedLists.h"
#include "sapmodel/SapModelGlobals.h"
#include "tests/sapui/worksheet2005/Sap2005DialogFixtures.h"
#include "tests/support/Screenshot.h"

#include <QComboBox>
#include <QTabWidget>
#include <gtest/gtest.h>

using namespace sap2005_dialog_fixtures;
using Dlg = TSAP_V98_EditWorksheetValuesDlg;

// The dialog of the shared SAP 2005 house (a SAP 9.81 dwelling, so that every group of these
// pages shows) on each page whose controls it has.
TEST(Sap2005WorksheetDialogScreenshot, FilledPages) {
    // The house has to be complete before it is moved into the dialog below; after the move this
    // pointer is empty.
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
    // One row of the shot table: the page to turn to, the ending of the screenshot name and the
    // object names passed on for checking.
    struct Shot {
        Dlg::Page page;
        const char* name;
        QStringList controls;
    };
    // A row carries its own page, so the order of the rows need not match the order of the tabs.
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
    // Shown once and kept open for the whole table; the loop only turns the pages of the open
    // window.
    dialog->show();
    for (const Shot& shot : shots) {
        // The page enumerator converts to int here, so its value has to equal the index of the
        // tab.
        dialog->TabbedNotebook->setCurrentIndex(shot.page);
        // The row PVAltTech, for example, gives the name
        // TSAP_V98_EditWorksheetValuesDlg-PVAltTech. Two rows with the same ending would share one
        // name.
        const ScreenshotCheck check = TakeScreenshot(
            *dialog,
            QStringLiteral("TSAP_V98_EditWorksheetValuesDlg-%1").arg(QLatin1String(shot.name)),
            shot.controls);
        // An expectation rather than an assertion, so a page that fails does not keep the later
        // pages from being shot. The page name tells which row failed.
        EXPECT_TRUE(check.ok()) << shot.name << ": " << check.problems.join("; ").toStdString();
    }
    dialog->hide();
}

// The heating pages of the heated house: a gas boiler with a cylinder, then community heating,
// the secondary gas fire, and the water heating page for a CPSU.
TEST(Sap2005WorksheetDialogScreenshot, HeatingPages) {
    auto house = MakeHeatedTwoStoreyHouse();
    house->IntSmokelessArea = 1;
    house->zFlueTypeV98 = FlueTypesV98::id_RoomSealedFlueType;
    house->DraughtTypeV98 = DraughtTypesV98::id_FannedDraughtType;
    const Sap2005Dialog dialog(std::move(house));
    dialog->show();
    // Turns to the page, then shoots and checks it. The dialog is captured by reference, so a call
    // draws whatever state the lines before it have left.
    const auto shoot = [&](Dlg::Page Page, const char* Name, const QStringList& Controls) {
        dialog->TabbedNotebook->setCurrentIndex(Page);
        const ScreenshotCheck check = TakeScreenshot(
            *dialog, QStringLiteral("TSAP_V98_EditWorksheetValuesDlg-%1").arg(QLatin1String(Name)),
            Controls);
        EXPECT_TRUE(check.ok()) << Name << ": " << check.problems.join("; ").toStdString();
    };
    // Comes first because it needs the heating as the fixture set it; the primary heating group is
    // changed further down.
    shoot(Dlg::PrimaryHeatingPage, "PrimaryHeatingGasBoiler",
          {"PrimSpaceHeatingGroupCB", "PrimSpaceHeatingSubGroupCB", "PrimSpaceHeatingSystemCB",
           "PrimSpaceHeatingFuelCB", "PrimSpaceHeatingComtrolsCB", "BoilerEfficGB",
           "UseManuSEDBUKRB", "DeclaredSEDBUKEC", "KeepHotGB", "FlueTypeGB", "DraughtTypeGB",
           "HeatEmmiterRG", "SmokeControlAreaGB"});
    shoot(Dlg::SecondaryHeatingPage, "SecondaryHeating",
          {"SecondSpaceHeatingGroupCB", "secondSpaceHeatingSubGroupCB",
           "SecondSpaceHeatingSystemCB", "SecondSpaceHeatingFuelCB", "SecondHeatingMakeEC",
           "SecondHeaterTestMethodCB"});
    // Has to come before the next step, which replaces the cylinder's hot water source.
    shoot(Dlg::WaterHeatingPage, "WaterHeatingTank",
          {"HotWaterSourceCB", "TankHeaterGB", "TankVolumeGB", "TankVolumeEC", "TankInsulationGB",
           "TankInsulationThicknessEC", "CylinderStatCB", "SolarPanelGB", "SolarPanelAreaEC"});
    // Qt does not emit activated when an index is set from code, as it would for a user's choice,
    // so SetupControls is called by hand before the page is shot again.
    dialog->HotWaterSourceCB->setCurrentIndex(6);
    dialog->SetupControls();
    shoot(Dlg::WaterHeatingPage, "WaterHeatingCPSU",
          {"HotWaterSourceCB", "CPSUOpTempGB", "CPSUCylSizeGB", "CPSUInCupboardGB",
           "TankInsulationGB"});
    // Loops by reference, so the rows of the shared model's table are changed in place. This is
    // done before group 6 is chosen, so that the change handler already meets the new fuel group.
    for (HeatingSystemRecord& row : gSapModel.GlobalHeatingSystemRows.HeatingSystemTable2009)
        if (row.GroupCode == 6)
            row.FuelGroup = FuelGroups::id_UndefinedFuelGroup;
    // Sets the index and then calls the handler directly, in the place of a user picking the
    // group.
    dialog->PrimSpaceHeatingGroupCB->setCurrentIndex(6);
    dialog->PrimSpaceHeatingGroupCBChange();
    // A braced list in a range-for needs one common element type, so the first three combo boxes
    // are cast to QComboBox. The first entry is picked after the group handler has run; on an
    // empty list Qt would leave nothing selected.
    for (QComboBox* list : {static_cast<QComboBox*>(dialog->CHPFuelCB),
                            static_cast<QComboBox*>(dialog->PrimSpaceHeatingFuelCB),
                            static_cast<QComboBox*>(dialog->PrimSpaceHeating2FuelCB),
                            dialog->ComunityHeatDistSystemCB, dialog->PrimSpaceHeatingComtrolsCB})
        list->setCurrentIndex(0);
    // The same page as the first shot, under another name so that both pictures are kept apart.
    shoot(Dlg::PrimaryHeatingPage, "PrimaryHeatingCommunity",
          {"PrimSpaceHeatingGroupCB", "CHPFuelCB", "PrimSpaceHeatingFuelCB",
           "PrimSpaceHeating2FuelCB", "CommunityHeatingGB", "ComunityHeatDistSystemCB",
           "CommunityHeatingsBoilerEfficiencyEC"});
    dialog->hide();
}
