#include "app/TCalvixMainForm.h"
#include "app/mainwindow/ProjectTreeModel.h"
#include "sap2005/TSAP_V98_Dwelling.h"
#include "sap2005/sap970/TDwelling.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "tests/app/PanelFixtures.h"
#include "tests/sap2005/Sap2005TestDwelling.h"
#include "tests/sap2005/support/Sap970TestDwelling.h"
#include "tests/sap2012/support/Sap2012TestDwelling.h"
#include "tests/support/Screenshot.h"
#include "uvalue/model/TConstruction.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// Puts the object into the open project as its only object, opens it in its mode, and checks
// the window's screenshot.
// The building and the data its run reads (RunData: the shared SAP 2012 house's) are made after
// the window's start has loaded the program's own tables.
void ShowBuilding(const std::function<std::unique_ptr<TBuilding>()>& Make, const QString& Name,
                  const QStringList& Controls, bool RunData = false) {
    TCalvixMainForm form;
    if (RunData) {
        ASSERT_TRUE(LoadPanelRunData(QStringLiteral(CALVIX_TEST_FIXTURES "/../../../data")));
    }
    std::unique_ptr<TBuilding> building = Make();
    const QString name = QStringLiteral("Plot 7 - Orchard Close");
    building->BuildingDescription = name;
    GlobalProject().Buildings->add(name, std::move(building));
    form.UpdateProjectManagerTreeView();
    form.ProjectTreeSelected->SelectAbsolute(1);
    form.ProjectManagerTreeViewDblClick();
    ExpectScreenshotDrawn(form, Name, Controls);
    form.hide();
}

TLayer& AddLayer(TConstruction& C, TLayerCreationArgs Args) {
    if (Args.NewLayerType == LayerTypes::id_NormalUndefinedLayerType)
        Args.NewLayerType = LayerTypes::id_Normal;
    Args.NewDensity = 1000;
    Args.NewSpecificHeatCapacity = 1000;
    if (Args.NewVpResT == 0)
        Args.NewVpResT = 5;
    return *C.AddLayer(C.LayerCount() - 1, false, TLayer(Args));
}

} // namespace

TEST(ResultPanelsScreenshot, Sap2012Panel) {
    ShowBuilding([] { return MakeCheckedHouse2012(); },
                 QStringLiteral("TCalvixMainForm-Sap2012Panel"),
                 {"ActualSAPV98SB", "NotionalCERV98SB", "FEEV98SB", "TFEEV98SB", "ComplianceV98PN",
                  "CO2V98LB", "LED1", "LED10"},
                 true);
}

TEST(ResultPanelsScreenshot, Sap2005Panel) {
    ShowBuilding(
        [] { return MakeHeatedTwoStoreyHouse(); }, QStringLiteral("TCalvixMainForm-Sap2005Panel"),
        {"ActualSAPV98SB", "NotionalCERV98SB", "ComplianceV98PN", "CO2V98LB", "ExpWallsV98SB"});
}

TEST(ResultPanelsScreenshot, Sap970Panel) {
    ShowBuilding([] { return MakeSap970House(); }, QStringLiteral("TCalvixMainForm-Sap970Panel"),
                 {"ElementMethodLB", "ActualSAPSB", "CompliancePN", "CO2LB", "ExpWallsSB"});
}

// A timber-framed wall with a variable insulation layer of two alternatives.
TEST(ResultPanelsScreenshot, UvaluePanelWithVariableLayers) {
    auto wall = std::make_unique<TConstruction>(QStringLiteral("Timber frame wall"),
                                                QStringLiteral("Brick outer leaf, 140 mm studs"));
    wall->ConstructionProjectRef = QStringLiteral("TF-140");
    AddLayer(*wall, {.NewName = QStringLiteral("Brick outer leaf"),
                     .NewThickness = 102.5,
                     .Newlambda = 0.77,
                     .NewMoistSens = 4});
    AddLayer(*wall, {.NewName = QStringLiteral("Cavity"),
                     .NewThickness = 50,
                     .NewResistance = 0.18,
                     .NewLayerType = LayerTypes::id_SlightlyVentedCavity6946_2007,
                     .NewMoistSens = 3});
    AddLayer(*wall, {.NewName = QStringLiteral("OSB sheathing"),
                     .NewThickness = 9,
                     .Newlambda = 0.13,
                     .NewMoistSens = 4});
    AddLayer(*wall,
             {.NewName = QStringLiteral("Variable"), .NewLayerType = LayerTypes::id_VariableLayer});
    AddLayer(*wall, {.NewName = QStringLiteral("Plasterboard"),
                     .NewThickness = 12.5,
                     .Newlambda = 0.25,
                     .NewMoistSens = 4});
    const auto studs = [](const char* Name, double Lambda) {
        return TLayerCreationArgs{.NewName = QLatin1String(Name),
                                  .NewBridgeName = QStringLiteral("Timber studs"),
                                  .NewThickness = 140,
                                  .Newlambda = Lambda,
                                  .NewBridgeLambda = 0.13,
                                  .NewNonBridgeWidth = 562,
                                  .NewBridgeWidth = 38,
                                  .NewBridgeType = 1,
                                  .NewBridgeThicknessFlag =
                                      BridgeThicknessFlags::id_BridgeThicknessFollowsMaterial,
                                  .NewLayerType = LayerTypes::id_Normal,
                                  .NewMoistSens = -1};
    };
    wall->AddLayer(0, true, TLayer(studs("Mineral wool between studs", 0.035)));
    wall->AddLayer(1, true, TLayer(studs("PIR between studs", 0.022)));
    GlobalProject().UvalueObjectsList.add(QStringLiteral("Timber frame wall"), std::move(wall));
    TCalvixMainForm form;
    form.UpdateProjectManagerTreeView();
    form.ProjectTreeSelected->SelectAbsolute(1);
    form.resize(980, 620);
    form.ProjectManagerTreeViewDblClick();
    ExpectScreenshotDrawn(form, QStringLiteral("TCalvixMainForm-UvaluePanel"),
                          {"UvalueSG", "UvalueVarLayerSG", "UvalueDetailsST", "CombinedUvalueST",
                           "VariableLayersST"});
    form.hide();
}
