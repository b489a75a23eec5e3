/*
 * Pins the starting values of the shared gUvalue settings, then changes two of them and checks
 * that ProgramState::resetAll brings those two back.
 */
#include "uvalue/UvalueGlobals.h"

#include "core/ProgramState.h"

#include <gtest/gtest.h>

TEST(UvalueGlobals, DefaultsAndReset) {
    EXPECT_TRUE(gUvalue.GlobalRoundDownThermalResistance);
    EXPECT_FALSE(gUvalue.SetAllToZero);
    EXPECT_TRUE(gUvalue.FastenersTo2007_6946);
    EXPECT_FALSE(gUvalue.PrintCombinedUvalueTo2DPs);
    EXPECT_FALSE(gUvalue.AddSpaceBetweenValueAndUnit);
    EXPECT_DOUBLE_EQ(gUvalue.DefaultScreedConductivity, 1.15);
    EXPECT_FALSE(gUvalue.GlobalRemoveProductDecorationsInAutomation);
    EXPECT_EQ(gUvalue.TwoDirectionTreatment, 1);
    EXPECT_EQ(gUvalue.DefaultUvalueRegionID, 0);
    EXPECT_TRUE(gUvalue.AdvisorPrefix.isEmpty());

    // Both new values differ from the defaults checked above (true and 0), so a reset that skipped
    // gUvalue would fail below.
    gUvalue.GlobalRoundDownThermalResistance = false;
    gUvalue.DefaultUvalueRegionID = 4;
    ProgramState::resetAll();
    EXPECT_TRUE(gUvalue.GlobalRoundDownThermalResistance);
    EXPECT_EQ(gUvalue.DefaultUvalueRegionID, 0);
}
