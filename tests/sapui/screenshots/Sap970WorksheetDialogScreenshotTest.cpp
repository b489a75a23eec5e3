/*
 * Draws the pages of the SAP 9.70 worksheet dialog, first for the default test house and then for
 * three variants that bring up other groups of controls. Shoot does the work for both tests: it
 * turns to a page, takes the picture and checks the named controls. A variant is made by changing
 * the house, and in one case the shared heating table, before the dialog is built. The variants
 * live in separate blocks, so that one dialog is gone before the next is made.
 */
#include "sapmodel/SapModelGlobals.h"
#include "tests/sapui/worksheet970/Sap970DialogFixtures.h"
#include "tests/support/Screenshot.h"

#include <QComboBox>
#include <QTabWidget>
#include <gtest/gtest.h>

using namespace sap970_dialog_fixtures;
using Dlg = TEditWorksheetValuesDlg;

namespace {

// Page is converted to int for the tab control, so the enumerators have to equal the tab indexes.
// Name is only the ending: Openings gives TEditWorksheetValuesDlg-Openings. A failed check is
// reported and the caller goes on to its next page.
void Shoot(TEditWorksheetValuesDlg& Dialog, Dlg::Page Page, const char* Name,
           const QStringList& Controls) {
    Dialog.TabbedNotebook->setCurrentIndex(Page);
    const ScreenshotCheck check = TakeScreenshot(
        Dialog, QStringLiteral("TEditWorksheetValuesDlg-%1").arg(QLatin1String(Name)), Controls);
    EXPECT_TRUE(check.ok()) << Name << ": " << check.problems.join("; ").toStdString();
}

} // namespace

// The seven pages of the SAP 9.70 test house.
TEST(Sap970WorksheetDialogScreenshot, SevenPages) {
    // Built without an argument, so the fixture supplies the house; the variants below pass in
    // their own.
    const Sap970Dialog dialog;
    // One open dialog serves the seven shots. Nothing is edited between them, so they do not
    // depend on each other's order.
    dialog->show();
    Shoot(*dialog, Dlg::DimensionsPage, "Dimensions",
          {"GroundFloorAreaEC", "GroundFloorHeightEC", "GroundFloorVolumeST", "ThirdFloorAreaEC",
           "TotalFloorAreaST", "TotalVolumeST", "LivingAreaEC", "LivingAreaFractionEC",
           "SelfContainedFlatCB", "LastBT", "NextBT", "Button1", "OKBtn", "CancelBtn", "HelpBT"});
    Shoot(*dialog, Dlg::WallsRoofsFloorsPage, "WallsRoofsFloors",
          {"RoofWallFloorSG", "EditElementBT", "DeleteElementBT", "DuplicateElementBT",
           "NewElementBT"});
    Shoot(*dialog, Dlg::OpeningsPage, "Openings",
          {"GlassElementsSG", "EditGlassElementBT", "DeleteGlassElementBT",
           "DuplicateGlassElementBT", "NewGlassElementBT"});
    Shoot(*dialog, Dlg::WaterHeatingPage, "WaterHeating",
          {"HotWaterSourceCB", "SolarPanelAreaEC", "TankHeaterGB", "HotWaterTankVolGB",
           "TankVolumeEC", "TankInsulationGB", "TankInsulationThicknessEC", "CylinderStatCB",
           "InsulatedPrimaryCB", "RequiredST"});
    // Here the default boiler efficiency is in view; the first variant below checks the controls
    // for a declared one on the same page.
    Shoot(*dialog, Dlg::PrimaryHeatingPage, "PrimaryHeating",
          {"PrimSpaceHeatingGroupCB", "PrimSpaceHeatingSubGroupCB", "PrimSpaceHeatingSystemCB",
           "PrimSpaceHeatingFuelCB", "PrimSpaceHeatingComtrolsCB", "BoilerEfficGB",
           "UseDefaultSEDBUKRB", "DefaultSEDBUKvalueST", "HeatEmmiterRG", "PumpInHeatedSpaceCB",
           "CombiWithCompensatroCB", "BoilerInterlockCB", "SEDBUKFannedFlueCB"});
    Shoot(*dialog, Dlg::SecondaryHeatingPage, "SecondaryHeating",
          {"SecondSpaceHeatingGroupCB", "secondSpaceHeatingSubGroupCB",
           "SecondSpaceHeatingSystemCB", "SecondSpaceHeatingFuelCB"});
    Shoot(*dialog, Dlg::VentilationPage, "Ventilation",
          {"PressTestYesRB", "PressTestNoRB", "VentilationTypeRG", "ChimneysSE", "FluesSE",
           "FansSE", "ShelteredSidesEC", "ConstructionGB", "NumberOfStoreysEC",
           "ConstructionTypeRG", "FloorTypeRG", "LobbyTypeRG", "PercentDraughtStrippedEC"});
    dialog->hide();
}

// The variants of the heating and ventilation pages: a manufacturer's value with its keep-hot
// groups, a CPSU, community heating and a dwelling in Southern Ireland.
TEST(Sap970WorksheetDialogScreenshot, HeatingVariants) {
    {
        // House and dialog belong to this block and are destroyed at its end, so the next variant
        // starts with a dialog of its own.
        auto house = MakeDialogHouse();
        // The source of the efficiency is set together with make, model and the value 90.5, so
        // that the controls for a declared value have something to show.
        house->SourceOfBoilerEff = SourceOfBoilerEffs::id_SourceOfBoilerEffsSEDBUK;
        house->BoilerMake = QStringLiteral("Maker");
        house->BoilerModel = QStringLiteral("Model 30");
        house->DeclaredSEDBUK = 90.5;
        // This one house serves two shots: the boiler fields are for the primary heating page and
        // the CPSU for the water heating page.
        house->HotWaterSource = HotWaterSources::id_HotWaterCPSU;
        const Sap970Dialog dialog(std::move(house));
        dialog->show();
        Shoot(*dialog, Dlg::PrimaryHeatingPage, "PrimaryHeatingDeclared",
              {"UseManuSEDBUKRB", "SEDBUKGB", "MakeEC", "ModelEC", "DeclaredSEDBUKEC",
               "KeepHotNoneRB", "KeepHotMainFuelRB", "WarningST"});
        Shoot(*dialog, Dlg::WaterHeatingPage, "WaterHeatingCPSU",
              {"HotWaterSourceCB", "CPSU_or_ThermalStoreInCupboardGB", "CPSUOpTempGB",
               "CPSUCylSizeGB", "TankInsulationGB", "TankHeaterGB"});
        dialog->hide();
    }
    {
        auto house = MakeDialogHouse();
        // Changes the rows of the shared table in place, through the reference, and does so before
        // the dialog is built from the house.
        for (HeatingSystemRecord& row : gSapModel.GlobalHeatingSystemRows.HeatingSystemTableV97)
            if (row.GroupCode == 6)
                row.FuelGroup = FuelGroups::id_UndefinedFuelGroup;
        // Works on the house by reference, so it has to run before the house is moved into the
        // dialog on the next line.
        MakeCommunityWithChp(*house, QStringLiteral("Community scheme, Heat from CHP"), 0.4);
        const Sap970Dialog dialog(std::move(house));
        dialog->show();
        Shoot(*dialog, Dlg::PrimaryHeatingPage, "PrimaryHeatingCommunity",
              {"PrimSpaceHeatingGroupCB", "PrimSpaceHeatingFuelCB", "CHPFuelCB",
               "CommunityHeatingGB", "FractionHeatFromCHPEC", "ComunityHeatDistSystemCB"});
        dialog->hide();
    }
    {
        auto house = HouseIn(Countries::id_SoutherIreland);
        // The country comes from the fixture call above; the heating system and its controls have
        // their own fields for this country and are chosen here.
        house->SI_HeatingSystem = 1;
        house->SI_HeatingControls = 2;
        // Takes the secondary heating out of this variant, so that the house is described by the
        // country's own heating fields.
        house->SecondHeatingGroup = HeatingSystemGroups::id_UndefinedHeatingSystemGroup;
        const Sap970Dialog dialog(std::move(house));
        dialog->show();
        // ChimneysSE and ConstructionTypeRG are also checked in the ordinary ventilation shot; the
        // vents group is checked just for this country.
        Shoot(*dialog, Dlg::VentilationPage, "VentilationSouthernIreland",
              {"SouthernIrelandVentsGB", "SI_NumberOfLargePermanentVentsSE", "ChimneysSE",
               "ConstructionTypeRG"});
        Shoot(*dialog, Dlg::PrimaryHeatingPage, "PrimaryHeatingSouthernIreland",
              {"SIPrimHeatingGB", "SIHeatingSystemCB", "SIHeatingControlsCB"});
        dialog->hide();
    }
}
