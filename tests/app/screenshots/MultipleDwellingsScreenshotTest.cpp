/*
 * Puts three SAP 2012 houses and a block that refers to the first two into the shared project,
 * opens the block from the project tree, and checks its lists, its TFEE text and a screenshot. The
 * project takes ownership of the houses, while the block is given plain pointers to them, so the
 * houses must stay in the project as long as the block is used.
 */
#include "app/TCalvixMainForm.h"
#include "app/mainwindow/OtherResultPanels.h"
#include "app/mainwindow/ProjectTreeModel.h"
#include "app/settings/ShellGlobals.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sapmodel/project/TMultipleDwelling.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "tests/app/PanelFixtures.h"
#include "tests/support/Screenshot.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

// The multiple-dwelling panel of a block of two English SAP 2012 houses with a third available:
// both lists, the buttons and the results with the TFEE and DFEE lines.
TEST(MultipleDwellingsScreenshot, GroupOfTwoWithFabricEfficiency) {
    TCalvixMainForm form;
    gShell.ShowStartupDialogue2014 = false; // the shown window opens no start dialog
    // Loaded after the form exists and before a house is made; a failure ends the test here.
    ASSERT_TRUE(LoadPanelRunData(QStringLiteral(CALVIX_TEST_FIXTURES "/../../../data")));
    TUvalueAndSAPProject& project = GlobalProject();
    std::vector<TBuilding*> houses;
    for (const char* name :
         {"Plot 1 - Orchard Close", "Plot 2 - Orchard Close", "Plot 3 - Orchard Close"}) {
        auto house = MakeCheckedHouse2012();
        house->SetSAPVersion(992);
        house->BuildingDescription = QLatin1String(name);
        houses.push_back(house.get());
        project.Buildings->add(QLatin1String(name), std::move(house));
    }
    auto block = std::make_unique<TMultipleDwelling>();
    block->BuildingDescription = QStringLiteral("Orchard Close block");
    // Plot 3 is left out, which is why the panel should list 2 dwellings in the block and 1
    // available.
    for (TBuilding* house : {houses[0], houses[1]})
        block->DwellingsCollection.addReference(house->BuildingDescription, house);
    project.Buildings->add(QStringLiteral("Orchard Close block"), std::move(block));

    form.UpdateProjectManagerTreeView();
    // indexOf gives -1 when the tree has no such text, and the assertion keeps that from reaching
    // SelectAbsolute.
    const int row = static_cast<int>(
        form.ProjectTreeItems->Texts().indexOf(QStringLiteral("Orchard Close block")));
    ASSERT_GE(row, 0);
    form.ProjectTreeSelected->SelectAbsolute(row);
    form.ProjectManagerTreeViewDblClick();
    ASSERT_NE(form.MultipleDwellingsPanel(), nullptr);
    const MultipleDwellingsResultPanel& panel = *form.MultipleDwellingsPanel();
    EXPECT_EQ(panel.DwellingsInLB->count(), 2);
    EXPECT_EQ(panel.AvailableDwellingsLB->count(), 1);
    EXPECT_FALSE(panel.AverageTFEEST->text().isEmpty());
    ExpectScreenshotDrawn(form, QStringLiteral("TCalvixMainForm-MultipleDwellingsGroup"),
                          {"DwellingsInLB", "AvailableDwellingsLB", "AddDwellingBT",
                           "RemoveDwellingBT", "AverageTERST", "AverageDERST",
                           "MultipleDwellingsCompliance_TER_DER_ST", "AverageTFEEST",
                           "AverageDFEEST", "MultipleDwellingsCompliance_TFEE_DFEE_ST"});
    form.hide();
    project.ClearBuildings();
}
