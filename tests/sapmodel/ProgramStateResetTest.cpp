// Every group of program-wide values below the user interface is put back to
// its defaults by one ProgramState::resetAll(), which the test main runs before
// each test and which a fresh session relies on.

#include "core/CoreGlobals.h"
#include "core/ProgramState.h"
#include "core/print/PrintState.h"
#include "sapmodel/SapModelGlobals.h"
#include "sapmodel/lookups/SapLookupGlobals.h"
#include "sapmodel/products/ProductDatabaseLists.h"
#include "sapmodel/project/BuildingKindRegistry.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "tests/sapmodel/project/FakeBuildings.h"
#include "uvalue/UvalueGlobals.h"

#include <gtest/gtest.h>

// One value or more per group is first moved off its default, because a value left alone would
// pass the later checks even if the reset skipped its group.
TEST(ProgramStateReset, ResetAllCoversEveryGroup) {
    gCore.GlobalMarginLmm = 99;
    gCore.GlobalRunningAsMode = RunningAsModes::id_ComObject;
    gPrint.GlobalPrintX = 3.5;
    gPrint.GlobalMeasureOnly = true;
    gUvalue.GlobalRoundDownThermalResistance = false;
    gSapModel.GlobalQuorvImportSAPVersion = 992;
    gProductDatabase.GlobalBoilerList.add(QStringLiteral("1"), std::make_unique<TBoiler>());
    gSapLookups.GlobalAnomalyList.add(QStringLiteral("1|No postcode"));
    GlobalProject().ProjectDescription = QStringLiteral("Open");
    RegisterSapModelBuildingKinds();
    ScriptedTreeSelection tree;
    // The scripted selection stays in scope until the test ends, so the missing index checked at
    // the end has to come from the reset and not from this object going away.
    tree.selected = 0;

    ProgramState::resetAll();

    EXPECT_EQ(gCore.GlobalMarginLmm, 15);
    EXPECT_EQ(gCore.GlobalRunningAsMode, RunningAsModes::idDefaultMode);
    EXPECT_DOUBLE_EQ(gPrint.GlobalPrintX, 0);
    EXPECT_FALSE(gPrint.GlobalMeasureOnly);
    EXPECT_TRUE(gUvalue.GlobalRoundDownThermalResistance);
    EXPECT_EQ(gSapModel.GlobalQuorvImportSAPVersion, -1);
    EXPECT_TRUE(gProductDatabase.GlobalBoilerList.isEmpty());
    EXPECT_TRUE(gSapLookups.GlobalAnomalyList.isEmpty());
    // The check asks only that the text set above is gone; it does not fix what the default
    // description is.
    EXPECT_NE(GlobalProject().ProjectDescription, QStringLiteral("Open"));
    // A null handler means that the kind is no longer registered, so code running after a reset
    // has to register the building kinds again before it looks one up.
    EXPECT_EQ(BuildingKindHandlersOf(BuildingTypes::id_MultipleDwellingBuilding), nullptr);
    EXPECT_EQ(SelectedTreeIndex(), std::nullopt);
}
