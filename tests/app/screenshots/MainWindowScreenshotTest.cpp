/*
 * Takes screenshots of the main window over a filled project and in the frame of each mode. Both
 * tests put their objects into the shared project behind GlobalProject(), rebuild the tree from
 * it, select a row by index and then call the form's own handlers or SetupMenus. The project has
 * to be filled before the tree is rebuilt, and a row selected before a handler or mode that
 * depends on it.
 */
#include "app/TCalvixMainForm.h"
#include "app/mainwindow/ProjectTreeModel.h"
#include "app/settings/ShellGlobals.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/project/TMultipleDwelling.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "tests/sap2012/support/Sap2012TestDwelling.h"
#include "tests/support/Screenshot.h"

#include <QLabel>
#include <QToolBar>
#include <gtest/gtest.h>

namespace {

// The shot's name leads the failure text, so a failure inside the loops over modes shows which row
// caused it.
void ExpectDrawn(QWidget& Window, const QString& Name, const QStringList& Controls) {
    const ScreenshotCheck check = TakeScreenshot(Window, Name, Controls);
    EXPECT_TRUE(check.ok()) << Name.toStdString() << ": "
                            << check.problems.join("; ").toStdString();
}

// A project of two dwellings, a group, two constructions and a water calculation.
void FillFixtureProject() {
    TUvalueAndSAPProject& project = GlobalProject();
    project.ProjectDescription = QStringLiteral("Orchard Close, plots 1 to 4");
    for (const char* name : {"Plot 1 - Semi-detached house", "Plot 2 - Semi-detached house"}) {
        auto dwelling = MakeSemiDetachedHouse2012();
        dwelling->BuildingDescription = QLatin1String(name);
        // Ownership is handed over here, so the description has to be set before this line.
        project.Buildings->add(QLatin1String(name), std::move(dwelling));
    }
    // The group gets a description but no member dwellings.
    auto group = std::make_unique<TMultipleDwelling>();
    group->BuildingDescription = QStringLiteral("Plots 1 and 2");
    project.Buildings->add(QStringLiteral("Plots 1 and 2"), std::move(group));
    for (const char* name : {"Cavity wall 100mm full fill", "Pitched roof 270mm between joists"})
        project.UvalueObjectsList.add(
            QLatin1String(name), std::make_unique<TConstruction>(QLatin1String(name), QString()));
    project.WaterCalculationsObjectsList.add(
        QStringLiteral("Plot 1 water use"),
        std::make_unique<TWaterCalculation>(QStringLiteral("Plot 1 water use"), QString()));
}

} // namespace

// The project manager with a project: the tree, the bottom bar with the summary of the selected
// dwelling, and the speed bar.
TEST(MainWindowScreenshot, ProjectManagerWithAProject) {
    FillFixtureProject();
    TCalvixMainForm form;
    gShell.ShowStartupDialogue2014 = false; // the shown window opens no start dialog
    form.UpdateProjectManagerTreeView();
    // The handler called next takes no row argument, so the selection must be set first. Index 1
    // is the second row.
    form.ProjectTreeSelected->SelectAbsolute(1);
    form.ProjectManagerTreeViewClick();
    ExpectDrawn(form, QStringLiteral("TCalvixMainForm-ProjectManager"),
                {"ProjectManagerTreeView", "MainBottomPannel", "SummaryST", "DesignerSpeedBar"});
    form.hide();
}

// Each mode's empty frame with its menu bar and speed bar.
TEST(MainWindowScreenshot, EachModesFrame) {
    // One mode to show: kind and multi go to SetupMenus, name ends the screenshot's name, and
    // panel and speedBar are the control names handed to the check.
    struct Row {
        const char* name;
        Products kind;
        bool multi;
        const char* panel;
        const char* speedBar; // empty: none
    };
    // id_Kivo_Uvalue appears twice: with multi false it expects UvaluePanel and a speed bar, with
    // multi true MultiUvaluePanel and no speed bar.
    const Row rows[] = {
        {"Sap970", Products::id_KivoSAP, false, "SAPPanel", "SAPSpeedBar"},
        {"Sap2005", Products::id_KivoSAPV98, false, "SAP_V98_SAPPanel", "SAPSpeedBar"},
        {"Uvalue", Products::id_Kivo_Uvalue, false, "UvaluePanel", "UvalueSpeedBar"},
        {"MultiUvalue", Products::id_Kivo_Uvalue, true, "MultiUvaluePanel", ""},
        {"MultipleDwellings", Products::id_MultipleDwellings, false, "MultipleDwellingsPanel",
         "MultipleDwellingsSpeedBar"},
        {"Water", Products::id_Kivo_WaterCalc, false, "WaterPanel", "WaterSpeedBar"},
        {"Psi", Products::id_Kivo_PsivalueCalc, false, "PsiPanel", "PsiSpeedBar"},
    };
    // One form serves all the rows, so each pass after the first also covers the switch from the
    // mode before it.
    TCalvixMainForm form;
    gShell.ShowStartupDialogue2014 = false; // the shown window opens no start dialog
    for (const Row& row : rows) {
        form.SetupMenus(row.kind, row.multi);
        QStringList controls{QLatin1String(row.panel)};
        // The first character of an empty string is its terminator, so MultiUvalue checks one
        // control and the other rows two. The pointer must not be null.
        if (*row.speedBar)
            controls << QLatin1String(row.speedBar);
        ExpectDrawn(form, QStringLiteral("TCalvixMainForm-Mode-") + QLatin1String(row.name),
                    controls);
    }
    // The SAP 2012, rdSAP and payback frames need a selected SAP 2012 dwelling.
    auto dwelling = MakeSemiDetachedHouse2012();
    dwelling->BuildingDescription = QStringLiteral("Plot 1");
    // Moving the unique_ptr leaves the dwelling at the same address, so this pointer can still
    // change its flags once the project owns it.
    TSAP_V99_Dwelling* house = dwelling.get();
    GlobalProject().Buildings->add(QStringLiteral("Plot 1"), std::move(dwelling));
    form.UpdateProjectManagerTreeView();
    form.ProjectTreeSelected->SelectAbsolute(1);
    struct Flagged {
        const char* name;
        bool rdSap;
        bool payback;
        const char* panel;
        const char* speedBar;
    };
    const Flagged flagged[] = {
        {"Sap2012", false, false, "SAP_V98_SAPPanel", "SAPSpeedBar"},
        {"rdSAP", true, false, "rdSAPPanel", "rdSAPSpeedBar"},
        {"Payback", false, true, "SolarPaybackPanel", "PaybackSpeedBar"},
    };
    for (const Flagged& row : flagged) {
        // Both flags are written on each pass, so the rdSAP flag set for the second row is off
        // again before the payback row.
        house->SetAB(BoolValue::RdSapCalculation, row.rdSap);
        house->SetAB(BoolValue::PaybackCalculation, row.payback);
        // The kind is the same for all three rows; the different panels come from the flags of the
        // selected dwelling.
        form.SetupMenus(Products::id_KivoSAPV99);
        ExpectDrawn(form, QStringLiteral("TCalvixMainForm-Mode-") + QLatin1String(row.name),
                    {QLatin1String(row.panel), QLatin1String(row.speedBar)});
    }
    form.hide();
}
