/*
 * Fills the global project with a wall, calls the main window's handlers directly, and passes the
 * window to ExpectScreenshotDrawn with a list of widget names. The project is filled before the
 * window is created and the tree is refreshed after that, so the handlers have a wall to work on.
 * One test runs the two layer insert commands, the other the multi-U-value panel with a scripted
 * layer wizard.
 */
#include "app/TCalvixMainForm.h"
#include "app/commands/uvalue/MultiUvaluePanel.h"
#include "app/commands/uvalue/UvalueCommandServices.h"
#include "app/mainwindow/ProjectTreeModel.h"
#include "app/settings/ShellGlobals.h"
#include "tests/app/commands/uvalue/MultiUvalueFixtures.h"
#include "tests/support/Screenshot.h"

#include <QComboBox>
#include <QDir>
#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The wizard's pages answered with Next: the PIR board at 100 mm and plasterboard.
class NextServices final : public UvalueCommandServices {
public:
    QStringList products{QStringLiteral("PIR board"), QStringLiteral("Plasterboard")};
    QStringList thicknesses{QStringLiteral("100.000"), QStringLiteral("0.0")};
    bool HasLayerWizard() const override { return true; }
    // Step.Layer counts from 1, hence the minus 1: layer 1 gets PIR board and 100.000, layer 2
    // gets Plasterboard and 0.0. Past the end of the lists value() gives an empty string instead
    // of failing.
    LayerWizardButton RunLayerWizard(LayerWizardStep& Step) override {
        Step.Product = products.value(Step.Layer - 1);
        Step.Thickness = thicknesses.value(Step.Layer - 1);
        return LayerWizardButton::Next;
    }
};

} // namespace

// A wall of six layers after the commands have inserted its variable layer and a blank layer,
// its two alternatives in the variable-layer grid.
TEST(UvalueCommandsScreenshot, UvalueModeAfterInserts) {
    auto wall = std::make_unique<TConstruction>(QStringLiteral("Masonry cavity wall"),
                                                QStringLiteral("Full-fill cavity"));
    AddBeforeInside(*wall, CommandLayer(QStringLiteral("Brick outer leaf"), 102.5, 0.77));
    AddBeforeInside(*wall,
                    CommandLayer(QStringLiteral("Mineral wool cavity batt"), 100, 0.037, -1));
    AddBeforeInside(*wall, CommandLayer(QStringLiteral("Aircrete block"), 100, 0.15));
    AddBeforeInside(*wall, CommandLayer(QStringLiteral("Plaster dabs"), 15, 0.57));
    wall->AddLayer(0, true, TLayer(CommandLayer(QStringLiteral("Plasterboard"), 12.5, 0.21)));
    wall->AddLayer(1, true,
                   TLayer(CommandLayer(QStringLiteral("Insulated plasterboard"), 37.5, 0.022, -1)));
    // The list takes ownership and wall is null from here on, so the later steps reach the
    // construction through the form.
    GlobalProject().UvalueObjectsList.add(QStringLiteral("Masonry cavity wall"), std::move(wall));
    TCalvixMainForm form;
    gShell.ShowStartupDialogue2014 = false; // the shown window opens no start dialog
    form.UpdateProjectManagerTreeView();
    form.ProjectTreeSelected->SelectAbsolute(1);
    form.resize(980, 620);
    form.ProjectManagerTreeViewDblClick();
    form.SetFocusedLayerGrid(LayerGrid::Layers);
    // The insert handlers take no argument, so the current cell has to be set before each call.
    form.UvalueSG->setCurrentCell(5, 1);
    form.InsertVariablelayerMNClick();
    form.UvalueSG->setCurrentCell(6, 1);
    form.InsertBlankLayerClick();
    // Six layers plus the variable and the blank one make eight. ASSERT stops the test here, so a
    // wall with a failed insert is not drawn.
    ASSERT_EQ(form.SelectedConstruction()->LayerCount(), 8);
    ExpectScreenshotDrawn(form, QStringLiteral("TCalvixMainForm-UvalueCommands"),
                          {"UvalueSG", "UvalueVarLayerSG", "CombinedUvalueST"});
    form.hide();
}

// The multi-U-value panel with a finished construction and the alternatives of its insulation.
TEST(UvalueCommandsScreenshot, MultiUvaluePanel) {
    QTemporaryDir temp;
    qputenv("TMPDIR", temp.path().toUtf8());
    AddMultiUvalueWall();
    // Declared before the form, so it is destroyed after it; the form is given its address below.
    NextServices services;
    TCalvixMainForm form;
    gShell.ShowStartupDialogue2014 = false; // the shown window opens no start dialog
    form.SetUvalueServices(&services);
    form.UpdateProjectManagerTreeView();
    form.SetupMenus(Products::id_Kivo_Uvalue, true);
    form.resize(1000, 520);
    form.UpdateMultiUvalueDisplay();
    MultiUvaluePanel* panel = form.MultiUvalueControls();
    panel->ElementSubGroupCB->setCurrentIndex(0);
    // Called directly because setCurrentIndex sends no change signal when index 0 is already the
    // current one.
    form.ElementSubGroupCBChange();
    ExpectScreenshotDrawn(form, QStringLiteral("TCalvixMainForm-MultiUvaluePanel"),
                          {"ElementGroupCB", "ConstructionSummaryLB", "FinalConstructionSG",
                           "FinalUvalueST", "AllUvaluesLB", "UseDifferentProductBT"});
    form.hide();
    qunsetenv("TMPDIR");
}
