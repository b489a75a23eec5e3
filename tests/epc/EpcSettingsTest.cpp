/*
 * Checks the state kept in gEpc: the program-wide reset empties it, and the assessor's full name
 * is built from four of its fields.
 */
#include "epc/EpcSettings.h"

#include "core/ProgramState.h"
#include "epc/lodgement/DocumentFetch.h"

#include <gtest/gtest.h>

TEST(EpcSettings, TheProgramWideResetPutsTheDefaultsBack) {
    gEpc.MakerWebSiteAddress = QStringLiteral("https://maker.example");
    gEpc.ExternalDefinitionsRevision = QStringLiteral("4.8");
    gEpc.Fetch = std::make_shared<LocalFileFetch>(QStringLiteral("definitions.xml"));
    ProgramState::resetAll();
    EXPECT_TRUE(gEpc.MakerWebSiteAddress.isEmpty());
    EXPECT_TRUE(gEpc.ExternalDefinitionsRevision.isEmpty());
    EXPECT_EQ(gEpc.Fetch, nullptr);
}

TEST(AssessorFullName, JoinsTheFourPartsWithOneBlankEach) {
    // With all four parts empty the three separators remain, so this test relies on starting with
    // unset names.
    EXPECT_EQ(AssessorFullName(), QStringLiteral("   "));
    gEpc.AssessorFirstName = QStringLiteral("Ann");
    gEpc.AssessorLastName = QStringLiteral("Lee");
    // An empty prefix or suffix still contributes its blank, here one at each end.
    EXPECT_EQ(AssessorFullName(), QStringLiteral(" Ann Lee "));
    gEpc.AssessorPrefix = QStringLiteral("Dr");
    gEpc.AssessorSuffix = QStringLiteral("MCIBSE");
    EXPECT_EQ(AssessorFullName(), QStringLiteral("Dr Ann Lee MCIBSE"));
}
