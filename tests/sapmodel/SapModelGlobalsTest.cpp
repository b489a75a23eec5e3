/*
 * Pins the starting values of the SAP model globals and checks that a program-wide reset brings
 * them back. Each test reads the untouched values first, then changes some of them, resets and
 * reads again. The tests share one global object, so they depend on finding it in its initial
 * state.
 */
#include "sapmodel/SapModelGlobals.h"

#include "core/ProgramState.h"

#include <gtest/gtest.h>

TEST(SapModelGlobals, DefaultsAndReset) {
    // These checks must come before the changes further down, since they read the values as the
    // program starts with them.
    EXPECT_EQ(gSapModel.GlobalDefaultCountry, 0);
    EXPECT_EQ(gSapModel.DefaultSolarPannelsOvershading, 2);
    EXPECT_EQ(gSapModel.DefaultOverheatingWindowOpening, -1);
    EXPECT_EQ(gSapModel.DefaultWindTurbineTerrainType, -1);
    EXPECT_TRUE(gSapModel.AssessorCompanyRelatedPartDisclosure.isEmpty());
    EXPECT_TRUE(gSapModel.makeBackupsOfProjectFiles);
    EXPECT_EQ(gSapModel.GlobalQuorvImportSAPVersion, -1);

    gSapModel.makeBackupsOfProjectFiles = false;
    gSapModel.GlobalQuorvImportSAPVersion = 992;
    ProgramState::resetAll();
    EXPECT_TRUE(gSapModel.makeBackupsOfProjectFiles);
    EXPECT_EQ(gSapModel.GlobalQuorvImportSAPVersion, -1);
}

TEST(SapModelGlobals, HeatingRowsStartEmptyAndResetEmptiesThem) {
    EXPECT_TRUE(gSapModel.GlobalHeatingSystemRows.HeatingSystemTable2012.isEmpty());
    EXPECT_TRUE(gSapModel.GlobalHeatingControlRows.HeatingControlsTableV97.isEmpty());

    // One table gets a filled record and the other a default one; either way the row count leaves
    // zero, which is what the reset has to undo.
    HeatingSystemRecord system;
    system.GroupCode = 1;
    system.zSystemName = QStringLiteral("Regular non-condensing with automatic ignition");
    gSapModel.GlobalHeatingSystemRows.HeatingSystemTable2012.append(system);
    gSapModel.GlobalHeatingControlRows.HeatingControlsTableV97.append(HeatingControlsRecord{});
    ProgramState::resetAll();
    EXPECT_TRUE(gSapModel.GlobalHeatingSystemRows.HeatingSystemTable2012.isEmpty());
    EXPECT_TRUE(gSapModel.GlobalHeatingControlRows.HeatingControlsTableV97.isEmpty());
}

TEST(SapModelGlobals, WorksheetStateStartsAndResetsToItsInitialValues) {
    // The same checks run before the changes and after the reset, so the two states cannot drift
    // apart. Exact comparison of the limits works because they are stored constants and not
    // results of arithmetic.
    const auto expectInitial = [] {
        EXPECT_TRUE(gSapModel.PCDBRevision2005.isEmpty());
        EXPECT_TRUE(gSapModel.PCDBRevision2009.isEmpty());
        EXPECT_TRUE(gSapModel.PCDBRevisionLastRead.isEmpty());
        EXPECT_TRUE(gSapModel.PCDBRevision2012.isEmpty());
        EXPECT_EQ(gSapModel.GlobalAverageWindowUvalueLimit, 2.2);
        EXPECT_EQ(gSapModel.GlobalAverageWallUvalueLimit, 0.35);
        EXPECT_EQ(gSapModel.GlobalAverageRoofUvalueLimit, 0.25);
        EXPECT_EQ(gSapModel.GlobalAverageFloorUvalueLimit, 0.25);
        EXPECT_EQ(gSapModel.CurtainWallUvalueLimit, 2.2);
        EXPECT_EQ(gSapModel.CurtainWallHighestUvalueLimit, 2.2);
        EXPECT_FALSE(gSapModel.GlobalRegionalClimate);
        EXPECT_EQ(gSapModel.ShownMainHeatingNumber, 1);
    };
    expectInitial();
    // Each new value differs from its initial one, for example 0.30 against 0.35 for the wall
    // limit, so a member missed by the reset fails the second round.
    gSapModel.PCDBRevision2012 = QStringLiteral("1234");
    gSapModel.GlobalAverageWallUvalueLimit = 0.30;
    gSapModel.CurtainWallHighestUvalueLimit = 3.3;
    gSapModel.GlobalRegionalClimate = true;
    gSapModel.ShownMainHeatingNumber = 2;
    ProgramState::resetAll();
    expectInitial();
}
