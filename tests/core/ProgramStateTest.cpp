/*
 * Checks the start values of the program-wide state in gCore, the reset that brings them back, and
 * the scoped guard around the message flag. The tests share that one global object and state its
 * defaults without setting them, so they depend on the reset that runs before each test. A new
 * field with a default belongs under the same reset, or one test's changes would reach the next.
 */
#include "core/ProgramState.h"
#include "core/CoreGlobals.h"

#include <gtest/gtest.h>

TEST(CoreGlobals, DefaultsMatchTheProgramsOwn) {
    EXPECT_EQ(gCore.GlobalRunningAsMode, RunningAsModes::idDefaultMode);
    EXPECT_FALSE(gCore.GlobalSuppressMessages);
    EXPECT_FALSE(gCore.GlobalMainFormShown);
    EXPECT_EQ(gCore.GlobalMarginLmm, 15);
    EXPECT_EQ(gCore.GlobalMarginRmm, 15);
    EXPECT_EQ(gCore.GlobalMarginTmm, 40);
    EXPECT_EQ(gCore.GlobalMarginTPage2mm, 15);
    EXPECT_EQ(gCore.GlobalMarginBmm, 30);
    // The lines below index up to 19, so a wrong size has to end the test here.
    ASSERT_EQ(gCore.GlobalCompanyDetails.size(), 20u);
    EXPECT_EQ(gCore.GlobalCompanyDetails[0].CompanyName, QStringLiteral("Blank 0"));
    EXPECT_EQ(gCore.GlobalCompanyDetails[19].CompanyName, QStringLiteral("Blank 19"));
    EXPECT_EQ(gCore.GlobalCompanyDetails[7].mmLogoTop, 20);
    EXPECT_EQ(gCore.GlobalCompanyDetails[7].mmLogoLeft, 20);
    EXPECT_EQ(gCore.GlobalCompanyDetails[7].mmLogoWidth, 65);
}

// Adding a mode ahead of these two in the enumeration would shift their numbers and fail here.
TEST(CoreGlobals, RunModeOrdinalsAreStable) {
    EXPECT_EQ(static_cast<int>(RunningAsModes::id_ComObject), 6);
    EXPECT_EQ(static_cast<int>(RunningAsModes::id_MultiCalcClient), 7);
}

// Two tests in a row: the first dirties the state, the second must see the
// defaults again because the harness resets everything before each test.
TEST(ProgramStateReset, FirstTestChangesState) {
    gCore.GlobalMarginLmm = 99;
    gCore.GlobalSuppressMessages = true;
    gCore.GlobalCompanyDetails[3].CompanyName = QStringLiteral("Changed");
    gCore.GlobalRunningAsMode = RunningAsModes::id_ComObject;
    SUCCEED();
}

// This proves the reset only when FirstTestChangesState ran earlier in the same process; run
// alone, it sees the start values anyway.
TEST(ProgramStateReset, SecondTestSeesDefaults) {
    EXPECT_EQ(gCore.GlobalMarginLmm, 15);
    EXPECT_FALSE(gCore.GlobalSuppressMessages);
    EXPECT_EQ(gCore.GlobalCompanyDetails[3].CompanyName, QStringLiteral("Blank 3"));
    EXPECT_EQ(gCore.GlobalRunningAsMode, RunningAsModes::idDefaultMode);
}

TEST(ProgramStateReset, ResetAllRestoresDefaults) {
    gCore.GlobalUserDataFolder = QStringLiteral("/tmp/somewhere");
    gCore.IsDunmere = true;
    ProgramState::resetAll();
    EXPECT_TRUE(gCore.GlobalUserDataFolder.isEmpty());
    EXPECT_FALSE(gCore.IsDunmere);
}

TEST(SuppressMessagesGuard, SetsAndRestoresNestedValues) {
    EXPECT_FALSE(gCore.GlobalSuppressMessages);
    {
        SuppressMessagesGuard outer;
        EXPECT_TRUE(gCore.GlobalSuppressMessages);
        {
            SuppressMessagesGuard inner;
            EXPECT_TRUE(gCore.GlobalSuppressMessages);
        }
        // The inner guard must not clear the flag the outer work still needs.
        EXPECT_TRUE(gCore.GlobalSuppressMessages);
        {
            // The guard can also lift the suppression for a while. It puts back the value it
            // found, not a fixed false, so the flag goes true, false, true here.
            SuppressMessagesGuard unsuppressed(false);
            EXPECT_FALSE(gCore.GlobalSuppressMessages);
        }
        EXPECT_TRUE(gCore.GlobalSuppressMessages);
    }
    EXPECT_FALSE(gCore.GlobalSuppressMessages);
}

// Unwinding destroys the guard before the handler is entered, so the flag is already restored
// after the catch.
TEST(SuppressMessagesGuard, RestoresAfterException) {
    try {
        SuppressMessagesGuard guard;
        throw 1;
    } catch (int) {
    }
    EXPECT_FALSE(gCore.GlobalSuppressMessages);
}
