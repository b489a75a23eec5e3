/*
 * Checks screenshots of the main window as it starts and of the two import dialogs. Each window is
 * made, given its data or settings where it needs them, and passed to ExpectDrawn, which takes the
 * shot, reports problems and hides the window again.
 */
#include "app/TCalvixMainForm.h"
#include "app/settings/ShellGlobals.h"
#include "app/startup/QuorvImportDialogs.h"
#include "tests/support/Screenshot.h"

#include <QListWidget>
#include <gtest/gtest.h>

namespace {

// The check is not fatal, so the window is hidden even after a failure and does not stay on screen
// during the next shot.
void ExpectDrawn(QWidget& Window, const char* Name, const QStringList& Controls) {
    const ScreenshotCheck check = TakeScreenshot(Window, QString::fromLatin1(Name), Controls);
    EXPECT_TRUE(check.ok()) << Name << ": " << check.problems.join("; ").toStdString();
    Window.hide();
}

} // namespace

// The main window as the program starts, with an empty project.
TEST(StartupScreenshot, MainWindowAtStart) {
    TCalvixMainForm form;
    gShell.ShowStartupDialogue2014 = false; // the shown window opens no start dialog
    ExpectDrawn(form, "TCalvixMainForm-Start",
                {"ManagerPanel", "ProjectManagerTreeView", "MainBottomPannel"});
}

TEST(StartupScreenshot, QuorvImportDialogs) {
    TSelectBuildingToRefreshForm chooser;
    chooser.SetBuildings({QStringLiteral("Building 1 - Semi-detached house - SAP 9.92 Dwelling"),
                          QStringLiteral("Building 2 - Bungalow - SAP 9.90 Dwelling"),
                          QStringLiteral("Mid-terrace (SAP 2005)")});
    ExpectDrawn(chooser, "TSelectBuildingToRefreshForm",
                {"DwellingsLB", "OKBtn", "Button1", "CancelBtn"});
    TQuorvImportOptionsDlg options;
    ExpectDrawn(options, "TQuorvImportOptionsDlg",
                {"SAPVersionRG", "ConsolidationOptionsRG", "OKBtn", "CancelBtn"});
}
