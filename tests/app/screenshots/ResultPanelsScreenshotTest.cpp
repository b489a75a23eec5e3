/*
 * Opens one calculation of each kind in the main window and checks a screenshot of its result
 * panel. ShowBuilding makes the window, then the building, and opens tree row 1; ShowObject works
 * on a window and an object the test has already made and finds the row by name. Both rebuild the
 * tree, select the row and call the double-click handler, in that order. The objects go into the
 * shared project, so the tests that use ShowObject remove theirs afterwards.
 */
#include "app/TCalvixMainForm.h"
#include "app/mainwindow/ProjectTreeModel.h"
#include "app/settings/ShellGlobals.h"
#include "sap2005/TSAP_V98_Dwelling.h"
#include "sap2005/sap970/TDwelling.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sapmodel/project/TMultipleDwelling.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "sapmodel/psi/TPsivalueCalculation.h"
#include "sapmodel/water/TWaterCalculation.h"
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
    gShell.ShowStartupDialogue2014 = false; // the shown window opens no start dialog
    if (RunData) {
        // A failed assertion returns from this helper only, not from the test. The tests that load
        // run data do nothing after the call, so they end there too.
        ASSERT_TRUE(LoadPanelRunData(QStringLiteral(CALVIX_TEST_FIXTURES "/../../../data")));
    }
    std::unique_ptr<TBuilding> building = Make();
    const QString name = QStringLiteral("Plot 7 - Orchard Close");
    building->BuildingDescription = name;
    GlobalProject().Buildings->add(name, std::move(building));
    form.UpdateProjectManagerTreeView();
    // Row 1 is the building only while the project holds nothing else; ShowObject looks its row up
    // by text instead.
    form.ProjectTreeSelected->SelectAbsolute(1);
    form.ProjectManagerTreeViewDblClick();
    ExpectScreenshotDrawn(form, Name, Controls);
    form.hide();
}

// Opens the project's object named Name (already added) in its mode and checks the screenshot.
void ShowObject(TCalvixMainForm& Form, const QString& Name, const QString& Shot,
                const QStringList& Controls) {
    // The tree has to be rebuilt first, because the row is looked up among its texts.
    Form.UpdateProjectManagerTreeView();
    const int row = static_cast<int>(Form.ProjectTreeItems->Texts().indexOf(Name));
    // A name that is not in the tree gives -1. The assertion then leaves this helper but not the
    // calling test, whose clean-up line still runs.
    ASSERT_GE(row, 0);
    Form.ProjectTreeSelected->SelectAbsolute(row);
    Form.ProjectManagerTreeViewDblClick();
    ExpectScreenshotDrawn(Form, Shot, Controls);
    Form.hide();
}

// Usage comes before quantity, and both are numbers, so swapped arguments would still compile. For
// example, (id_Tap_PlumbingType, "Bathroom", 5, 1, "Flowline") gives a usage of 5 and a quantity
// of 1. The model is "Eco" for each fitting.
std::unique_ptr<TPlumbingItem> Fitting(PlumbingTypes Type, const char* Room, double Usage,
                                       int Quantity, const char* Make) {
    auto item = std::make_unique<TPlumbingItem>();
    item->PlumbingType = Type;
    item->PlumbingRoom = QLatin1String(Room);
    item->PlumbingMake = QLatin1String(Make);
    item->PlumbingModel = QStringLiteral("Eco");
    item->PlumbingWaterUsage = Usage;
    item->PlumbingWaterQuatity = Quantity;
    return item;
}

// Args is a copy, so the values filled in here do not reach the caller's own. Density and specific
// heat capacity are overwritten with 1000 whatever was passed in.
TLayer& AddLayer(TConstruction& C, TLayerCreationArgs Args) {
    // Only the undefined type is replaced; the cavity and the variable layer name their own types
    // and keep them.
    if (Args.NewLayerType == LayerTypes::id_NormalUndefinedLayerType)
        Args.NewLayerType = LayerTypes::id_Normal;
    Args.NewDensity = 1000;
    Args.NewSpecificHeatCapacity = 1000;
    // Zero counts as not given, so a layer cannot be added with a value of zero through this
    // helper.
    if (Args.NewVpResT == 0)
        Args.NewVpResT = 5;
    // The first argument is the index of the last layer present before the call: with three layers
    // it is 2. This keeps the layers in the order in which the test adds them.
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

// The std::function converts the returned pointer to unique_ptr<TBuilding>, so a factory for a
// derived dwelling type can be passed as it is.
TEST(ResultPanelsScreenshot, Sap2005Panel) {
    ShowBuilding(
        [] { return MakeHeatedTwoStoreyHouse(); }, QStringLiteral("TCalvixMainForm-Sap2005Panel"),
        {"ActualSAPV98SB", "NotionalCERV98SB", "ComplianceV98PN", "CO2V98LB", "ExpWallsV98SB"});
}

// The control names differ from those of the two tests above, such as ActualSAPSB in place of
// ActualSAPV98SB.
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
    // The cavity is described by a resistance of 0.18 instead of a conductivity, unlike the solid
    // layers around it.
    AddLayer(*wall, {.NewName = QStringLiteral("Cavity"),
                     .NewThickness = 50,
                     .NewResistance = 0.18,
                     .NewLayerType = LayerTypes::id_SlightlyVentedCavity6946_2007,
                     .NewMoistSens = 3});
    AddLayer(*wall, {.NewName = QStringLiteral("OSB sheathing"),
                     .NewThickness = 9,
                     .Newlambda = 0.13,
                     .NewMoistSens = 4});
    // No thickness or conductivity is given here; the two stud layers added further down are the
    // alternatives for this place in the wall.
    AddLayer(*wall,
             {.NewName = QStringLiteral("Variable"), .NewLayerType = LayerTypes::id_VariableLayer});
    AddLayer(*wall, {.NewName = QStringLiteral("Plasterboard"),
                     .NewThickness = 12.5,
                     .Newlambda = 0.25,
                     .NewMoistSens = 4});
    // The alternatives differ only in name and conductivity, so a difference between their
    // U-values comes from the insulation. The widths 562 and 38 add up to 600, so timber takes 38
    // / 600, about 6.3 %, of the layer.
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
    // These calls go straight to the construction, with true where the helper passes false, so the
    // helper's density, heat capacity and default of 5 are not filled in.
    wall->AddLayer(0, true, TLayer(studs("Mineral wool between studs", 0.035)));
    wall->AddLayer(1, true, TLayer(studs("PIR between studs", 0.022)));
    // The wall is in the project before the window is made, unlike in ShowBuilding; the tree
    // update below brings it into view.
    GlobalProject().UvalueObjectsList.add(QStringLiteral("Timber frame wall"), std::move(wall));
    TCalvixMainForm form;
    gShell.ShowStartupDialogue2014 = false; // the shown window opens no start dialog
    form.UpdateProjectManagerTreeView();
    form.ProjectTreeSelected->SelectAbsolute(1);
    form.resize(980, 620);
    form.ProjectManagerTreeViewDblClick();
    ExpectScreenshotDrawn(form, QStringLiteral("TCalvixMainForm-UvaluePanel"),
                          {"UvalueSG", "UvalueVarLayerSG", "UvalueDetailsST", "CombinedUvalueST",
                           "VariableLayersST"});
    form.hide();
}

// Nothing in this test names the payback mode. ShowBuilding only double-clicks the row, so the
// panel that opens depends on how the factory sets up the house.
TEST(ResultPanelsScreenshot, PaybackPanel) {
    ShowBuilding([] { return MakePaybackHouse2012(); },
                 QStringLiteral("TCalvixMainForm-PaybackPanel"),
                 {"SystemOutputST", "PaybackPeriodST", "Year1TotalBenefitST", "PaybackYearTB",
                  "GenerationChart", "PaybackChart"},
                 true);
}

TEST(ResultPanelsScreenshot, PsiPanel) {
    TCalvixMainForm form;
    gShell.ShowStartupDialogue2014 = false; // the shown window opens no start dialog
    auto psi = std::make_unique<TPsivalueCalculation>(QStringLiteral("Corner junction"));
    psi->DescriptionOfElement1 = QStringLiteral("Front wall");
    psi->DescriptionOfElement2 = QStringLiteral("Side wall");
    psi->UvalueOfElement1 = 0.28;
    psi->UvalueOfElement2 = 0.28;
    // The two lengths of 1150 add up to the 2300 given as the total below; change them together to
    // keep the model consistent.
    psi->Length1 = 1150;
    psi->Length2 = 1150;
    psi->UvalueFactor = 0.3512;
    psi->TotalLengthOf2Dmodel = 2300;
    GlobalProject().PsiValueCalculationsObjectsList.add(QStringLiteral("Corner junction"),
                                                        std::move(psi));
    ShowObject(form, QStringLiteral("Corner junction"), QStringLiteral("TCalvixMainForm-PsiPanel"),
               {"PsiValueCalcNameST", "Element1UvalueEC", "Element2LengthEC", "PsivalueST"});
    // Empties the shared list so that the calculation does not appear in the tree of a later test.
    GlobalProject().PsiValueCalculationsObjectsList.clear();
}

TEST(ResultPanelsScreenshot, WaterPanel) {
    TCalvixMainForm form;
    gShell.ShowStartupDialogue2014 = false; // the shown window opens no start dialog
    auto water = std::make_unique<TWaterCalculation>(QStringLiteral("Water use"), QString());
    // The four usages, 4.5, 5, 8 and 6, all differ, so rows shown in the wrong order can be told
    // apart in the picture.
    water->AddPlumbingItem(
        Fitting(PlumbingTypes::id_WCDual_PlumbingType, "Bathroom", 4.5, 1, "Ceramica"));
    water->AddPlumbingItem(
        Fitting(PlumbingTypes::id_Tap_PlumbingType, "Bathroom", 5, 1, "Flowline"));
    water->AddPlumbingItem(
        Fitting(PlumbingTypes::id_Shower_PlumbingType, "Bathroom", 8, 1, "Rainhead"));
    water->AddPlumbingItem(
        Fitting(PlumbingTypes::id_KitchenTap_PlumbingType, "Kitchen", 6, 1, "Flowline"));
    GlobalProject().WaterCalculationsObjectsList.add(QStringLiteral("Water use"), std::move(water));
    ShowObject(form, QStringLiteral("Water use"), QStringLiteral("TCalvixMainForm-WaterPanel"),
               {"ThisDwelling1ST", "ThisDwellingBar", "PlumbingSG", "DeleteInstallationBT",
                "SendAllInstallationsToExcellBT"});
    GlobalProject().WaterCalculationsObjectsList.clear();
}

TEST(ResultPanelsScreenshot, MultipleDwellingsPanel) {
    TCalvixMainForm form;
    gShell.ShowStartupDialogue2014 = false; // the shown window opens no start dialog
    TUvalueAndSAPProject& project = GlobalProject();
    std::vector<TBuilding*> flats;
    for (const char* name : {"Flat 1", "Flat 2", "Flat 3"}) {
        auto flat = MakeHeatedTwoStoreyHouse();
        flat->BuildingDescription = QLatin1String(name);
        // The pointer is taken before ownership moves to the project, because the block needs it
        // later.
        flats.push_back(flat.get());
        project.Buildings->add(QLatin1String(name), std::move(flat));
    }
    auto block = std::make_unique<TMultipleDwelling>();
    block->BuildingDescription = QStringLiteral("Block A");
    // Flats 1 and 3 are taken and the middle one is left over, so the block's members are not
    // neighbours in the project's list.
    block->DwellingsCollection.addReference(QString(), flats[0]);
    block->DwellingsCollection.addReference(QString(), flats[2]);
    project.Buildings->add(QStringLiteral("Block A"), std::move(block));
    ShowObject(form, QStringLiteral("Block A"),
               QStringLiteral("TCalvixMainForm-MultipleDwellingsPanel"),
               {"DwellingsInLB", "AvailableDwellingsLB"});
    project.ClearBuildings();
}
