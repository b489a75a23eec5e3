/*
 * Tests adding old SAP files to a project through addSAPFileToProject, which returns 0 on success
 * and an OldSapFileResults code otherwise. Both tests register the building kinds before creating
 * the project, then look at its Buildings list to see what was added.
 */
#include "sap2005/projectfile/Sap2005BuildingKinds.h"

#include "core/CoreGlobals.h"
#include "sap2005/sap970/OldSapFileResults.h"
#include "sap2005/sap970/TDwelling.h"
#include "sapmodel/project/BuildingKindRegistry.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "tests/support/ScriptedUserInteraction.h"

#include <gtest/gtest.h>

namespace {

// The fixture folder macro must expand to a string literal, because it is joined to "/oldsap/" at
// compile time.
QString OldSapFile(const char* Name) {
    return QStringLiteral(CALVIX_TEST_FIXTURES "/oldsap/") + QString::fromLatin1(Name);
}

} // namespace

TEST(AddOldSapFile, EachHeaderVariantIsAddedAsASap970Dwelling) {
    RegisterSapModelBuildingKinds();
    RegisterSap2005BuildingKinds();
    const struct {
        const char* file;
        const char* plotNumber;
    } rows[] = {
        {"version12.sap", "Plot 7"},  // "KIVSAPA.01"
        {"version11.sap", "Plot 11"}, // "KIVSAPB.01"
        {"version1.sap", ""},         // "KIVSAPA.01" after a UTF-8 mark, no plot number
    };
    TUvalueAndSAPProject project;
    int n = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.file);
        // On failure the messages shown to the scripted user are printed, which tells why a file
        // was refused.
        ASSERT_EQ(project.addSAPFileToProject(OldSapFile(row.file)), 0)
            << TestUser().messageTexts().join(u'\n').toStdString();
        // The number counts files added to this one project, so the second file becomes "Building
        // 2 - Dwelling".
        const QString name = QStringLiteral("Building %1 - Dwelling").arg(++n);
        TBuilding* building = project.Buildings->objectOf(name);
        ASSERT_TRUE(building);
        const TDwelling* d = building->asSap970Dwelling();
        ASSERT_TRUE(d);
        EXPECT_EQ(d->BuildingDescription, name);
        EXPECT_EQ(d->PlotNumber, QString::fromLatin1(row.plotNumber));
    }
    // Three files give three prompts in total.
    EXPECT_EQ(TestUser().prompts().size(), 3);
}

TEST(AddOldSapFile, AFileThatDoesNotReadAddsNothing) {
    RegisterSapModelBuildingKinds();
    RegisterSap2005BuildingKinds();
    TUvalueAndSAPProject project;
    EXPECT_EQ(project.addSAPFileToProject(OldSapFile("wrong-signature.sap")),
              OldSapFileResults::WrongSignature);
    EXPECT_EQ(project.Buildings->count(), 0);
}
