/*
 * Draws five tool dialogs, each filled from sample data: plumbing, solar payback, the short-fall
 * wizard and the Scottish simplified approach. The pattern is the same throughout: prepare an item
 * or dwelling, load it into the dialog, then have ExpectDrawn take the picture and check the
 * controls. Loading comes after the data is complete, since later changes to the data are not
 * loaded again.
 */
#include "corewidgets/dialogs/CodedLists.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/water/TPlumbingItem.h"
#include "sapui/sap2005/TScotishSimplifiedApproachDlg.h"
#include "sapui/sap2005/TShortFallWizard_1.h"
#include "sapui/tools/TPlumbingInstalationForm.h"
#include "sapui/tools/TSolarPanelPaybackDlg.h"
#include "tests/sap2012/support/Sap2012TestDwelling.h"
#include "tests/sapui/sap2005/SimplifiedDialogFixtures.h"
#include "tests/support/Screenshot.h"

#include <gtest/gtest.h>

namespace {

// Passes the window on without showing it first; the tests here call no show of their own.
// Problems are joined into one message, led by the name of the picture.
void ExpectDrawn(QWidget& Window, const QString& Name, const QStringList& Controls) {
    const ScreenshotCheck check = TakeScreenshot(Window, Name, Controls);
    EXPECT_TRUE(check.ok()) << Name.toStdString() << ": "
                            << check.problems.join("; ").toStdString();
}

} // namespace

// A dual-flush WC of a bathroom.
TEST(ToolDialogsScreenshot, PlumbingForm) {
    // Filled in completely before loadFrom below, which is the one point where the form is given
    // the item.
    TPlumbingItem wc;
    wc.PlumbingType = PlumbingTypes::id_WCDual_PlumbingType;
    wc.PlumbingMake = QStringLiteral("Aqua");
    wc.PlumbingModel = QStringLiteral("W2");
    wc.PlumbingRoom = QStringLiteral("Bathroom");
    // The longest of the sample texts, and so the one that shows best how the description field
    // copes with its width.
    wc.PlumbingDescription = QStringLiteral("Close-coupled WC, 4/2.6 litre flush");
    wc.PlumbingWaterUsage = 4;
    wc.PlumbingWaterQuatity = 1;
    TPlumbingInstalationForm form;
    form.loadFrom(wc);
    ExpectDrawn(form, QStringLiteral("TPlumbingInstalationForm"),
                {"PlumbingTypeCB", "PlumbingWaterUsageEC", "UoM_ST", "PlumbingDescriptionEC",
                 "PlumbingWaterQuatityEC", "PlumbingMakeEC", "PlumbingModelEC", "PlumbingRefEC",
                 "PlumbingRoomEC", "OKBtn", "CancelBtn"});
}

// A 2.5 kWp array facing south at 30 degrees and one small turbine.
TEST(ToolDialogsScreenshot, PaybackDialog) {
    // The payback dialog works on a dwelling, so an empty one is made and given just the values
    // that matter to this picture.
    auto dwelling = MakeEmptyDwellingAtVersion(992);
    dwelling->PhotovoltaicsPeakkW = 2.5;
    dwelling->PVPitch = SolarPannelPitchs::id_30SolarPannelPitch;
    dwelling->PVDirection = SolarTankDirections::id_SouthSolarTankDirection;
    dwelling->PVOvershading = 3;
    // With one turbine, its height above the ridge, rotor diameter and terrain are given as well,
    // so the wind part of the dialog is not left blank.
    dwelling->WindTurbines_NumberOfTurbines = 1;
    dwelling->WindTurbines_m_TurbineAboveRidge = 1.5;
    dwelling->WindTurbines_m_TurbineRotorDiameter = 2;
    dwelling->WindTurbineTerrainType = 1;
    // The cost is kept among the dwelling's numbered real values, not in a field of its own, and
    // so is set through SetAR.
    dwelling->SetAR(RealValue::PaybackInstalledCost, 6500);
    // Takes the dwelling itself rather than a loaded copy of its values by a separate call, so the
    // values above must be set by now. The dwelling is declared earlier and therefore outlives the
    // dialog.
    TSolarPanelPaybackDlg dialog(*dwelling);
    ExpectDrawn(dialog, QStringLiteral("TSolarPanelPaybackDlg"),
                {"PhotovoltaicsPeakkWEC", "PVPitchRG", "PVDirectionRG", "PVOvershadingRG",
                 "PhotovoltaicsPeakkW2EC", "PVPitch2RG", "WindTurbines_NumberOfTurbinesEC",
                 "WindTurbineTerrainTypeCB", "r_InstalledCostEC", "r_FeedinTarrifEC",
                 "r_PercentGenerationExportedEC", "YearlyRB", "MonthlyRB", "OKBtn", "CancelBtn",
                 "Button1", "Button2"});
}

// The short-fall house.
TEST(ToolDialogsScreenshot, ShortFallWizard) {
    // Held in a local so that the dwelling lives as long as the form that is filled from it.
    const auto d = simplified_fixtures::ShortFallHouse();
    TShortFallWizard_1 form;
    // Fills the form in one direction, from the dwelling to the controls; nothing is written back
    // in this test.
    form.DwellingToShortFallForm(*d);
    ExpectDrawn(form, QStringLiteral("TShortFallWizard_1"),
                {"GroundFloorArea1EC",
                 "GroundFloorArea2EC",
                 "GrossWallArea1EC",
                 "AverageRoomHeightEC",
                 "NumberOfStoriesEC",
                 "WindowAreaEC",
                 "PrimaryHeatingCB",
                 "PrimaryFuelCB",
                 "HotWaterSourceCB",
                 "SecondaryHeatingCB",
                 "SecondaryFuelCB",
                 "HeatEmmiterRG",
                 "SourceOfq50GB",
                 "L50EC",
                 "BoilerEfficiencyRG",
                 "OpenChimnyButNoHeaterCB",
                 "SmokelessAreaCB",
                 "isHETASPrimSolidFuelRoomHeaterCB",
                 "OKBtn",
                 "CancelBtn"});
}

// The Scottish house.
TEST(ToolDialogsScreenshot, ScottishSimplifiedDialog) {
    // The house comes ready-made from the shared fixtures, so a change there also changes this
    // picture.
    const auto d = simplified_fixtures::ScottishHouse();
    TScotishSimplifiedApproachDlg dialog;
    // Needed before the shot, as the dialog is constructed without a dwelling.
    dialog.loadFrom(*d);
    ExpectDrawn(dialog, QStringLiteral("TScotishSimplifiedApproachDlg"),
                {"MainFuelCB", "ExposedWallAreaEC", "ExposedRoofAreaEC", "BasementFloorAreaEC",
                 "GroundFloorArea1EC", "GroundFloorHeight1EC", "GroundFloorArea1CB",
                 "ThirdFloorAreaEC", "TotalFloorAreaST", "LivingAreaEC", "LivingAreaFractionEC",
                 "OKBtn", "CancelBtn", "Button1"});
}
