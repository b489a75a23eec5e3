/*
 * Checks that a window's position and stay-on-top flag go to an ini file and come back, using a
 * placement that names the section and three keys. The fixture points the file that is read and
 * the file that is written at the same path in a new temporary folder, so restore sees what save
 * wrote and tests do not meet each other's files.
 */
#include "corewidgets/dialogs/WindowPlacement.h"

#include "core/CoreGlobals.h"
#include "core/files/IniFile.h"

#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

const WindowPlacement kGraph{QStringLiteral("SAP_2"), QStringLiteral("GraphFormTop"),
                             QStringLiteral("GraphFormLeft"), QStringLiteral("GraphAlwaysOnTop")};

class WindowPlacementTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        gCore.GlobalIniFileName = folder.filePath(QStringLiteral("calvix.ini"));
        gCore.GlobalIniSaveFileName = gCore.GlobalIniFileName;
    }
    QTemporaryDir folder;
};

} // namespace

TEST_F(WindowPlacementTest, MissingKeysGiveTheDefault) {
    QWidget window;
    kGraph.restore(window);
    EXPECT_EQ(window.pos(), QPoint(10, 10));
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

TEST_F(WindowPlacementTest, RoundTripThroughTheSettingsFile) {
    QWidget window;
    window.move(120, 80);
    SetAlwaysOnTop(window, true);
    ASSERT_TRUE(kGraph.save(window));
    // The raw keys are read as well, because top and left swapped in both save and restore would
    // cancel out in the round trip.
    const IniFile saved(gCore.GlobalIniSaveFileName);
    EXPECT_EQ(saved.readString(QStringLiteral("SAP_2"), QStringLiteral("GraphFormTop")), "80");
    EXPECT_EQ(saved.readString(QStringLiteral("SAP_2"), QStringLiteral("GraphFormLeft")), "120");

    QWidget reopened;
    kGraph.restore(reopened);
    EXPECT_EQ(reopened.pos(), QPoint(120, 80));
    EXPECT_TRUE(reopened.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

TEST_F(WindowPlacementTest, APositionOffEveryScreenFallsBackToTheDefault) {
    IniFile settings(gCore.GlobalIniFileName);
    settings.writeInteger(QStringLiteral("SAP_2"), QStringLiteral("GraphFormTop"), 20000);
    settings.writeInteger(QStringLiteral("SAP_2"), QStringLiteral("GraphFormLeft"), -20000);
    ASSERT_TRUE(settings.save());
    QWidget window;
    kGraph.restore(window);
    EXPECT_EQ(window.pos(), QPoint(10, 10));
}

TEST_F(WindowPlacementTest, AutomationModeWritesNothing) {
    for (const RunningAsModes mode :
         {RunningAsModes::id_ComObject, RunningAsModes::id_MultiCalcClient}) {
        gCore.GlobalRunningAsMode = mode;
        QWidget window;
        // An ordinary position on purpose, so that the running mode is what keeps it from being
        // saved.
        window.move(50, 60);
        EXPECT_FALSE(kGraph.save(window));
        // The returned false alone would not show that the file was left unwritten.
        EXPECT_FALSE(QFileInfo::exists(gCore.GlobalIniSaveFileName));
    }
}
