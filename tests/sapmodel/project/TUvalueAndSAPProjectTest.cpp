/*
 * Covers the project object that holds buildings, layer lists and named calculations: unique keys,
 * list order, clearing and freeing, lookups, defaults and reset. Some tests use a local project,
 * while the lookup functions work on GlobalProject(), which is shared by the whole process and
 * made when first asked for. ResetGlobalProject drops it, and the next access gives a blank one.
 * The last test uses this cycle to check that the prepared crash attachment keeps up with the
 * project.
 */
#include "sapmodel/project/TUvalueAndSAPProject.h"

#include "core/support/CrashHandler.h"
#include "core/support/CrashReports.h"
#include "tests/sapmodel/project/FakeBuildings.h"
#include "uvalue/model/TConstruction.h"

#include <gtest/gtest.h>

namespace {

// Makes a building for the tests to hand over. Its description is set apart from the key given to
// add, so the two can differ.
std::unique_ptr<TBuilding> Fake(const QString& Description) {
    return std::make_unique<FakeDwelling>(FakeDwelling::Kind::Sap2005, Description);
}

TEST(ProjectBuildings, DescriptionsDifferingOnlyInCaseCannotBothBeAdded) {
    TUvalueAndSAPProject project;
    ASSERT_TRUE(project.Buildings->add("House A", Fake("House A")).added());
    auto second = project.Buildings->add("HOUSE a", Fake("HOUSE a"));
    EXPECT_EQ(second.status, StringListStatus::Duplicate);
    // The refused building is handed back in rejected and does not vanish inside the list.
    ASSERT_TRUE(second.rejected);
    EXPECT_EQ(project.Buildings->count(), 1);
}

TEST(ProjectBuildings, ListedInPlainStringOrder) {
    TUvalueAndSAPProject project;
    for (const char* name : {"Building 2", "Building 10", "annex"})
        project.Buildings->add(name, Fake(name));
    // Digits are compared as characters, not as numbers, so "Building 10" comes before "Building
    // 2". Case does not count in the order: by character code the lower-case "annex" would come
    // last.
    EXPECT_EQ(project.Buildings->keys(), QStringList({"annex", "Building 10", "Building 2"}));
}

TEST(ProjectBuildings, ClearAndFree) {
    TUvalueAndSAPProject project;
    project.Buildings->add("A", Fake("A"));
    // Clearing empties the list but keeps the list object, while FreeBuildings leaves Buildings
    // null. Code that may run after a free has to check the pointer first.
    project.ClearBuildings();
    ASSERT_TRUE(project.Buildings);
    EXPECT_TRUE(project.Buildings->isEmpty());
    project.FreeBuildings();
    EXPECT_FALSE(project.Buildings);
    project.ClearBuildings(); // without a list: nothing
    EXPECT_FALSE(project.Buildings);
}

TEST(ProjectBuildings, FindBuildingByDescriptionIsExactAndTakesTheLast) {
    // The lookup searches the global project, so the buildings have to be put there and not into a
    // local one.
    auto& buildings = *GlobalProject().Buildings;
    // Keys and descriptions apart, so two buildings share a description.
    buildings.add("1", Fake("Plot 4"));
    buildings.add("2", Fake("Plot 4"));
    // Both buildings match, and the one at the higher index is returned.
    EXPECT_EQ(FindBuildingByDescription("Plot 4"), buildings.object(1));
    EXPECT_EQ(FindBuildingByDescription("plot 4"), nullptr);
    EXPECT_EQ(FindBuildingByDescription("Plot"), nullptr);
    // The reference taken above is dead from here on, as the list is gone. The lookup then returns
    // null instead of reading through the missing list.
    GlobalProject().FreeBuildings();
    EXPECT_EQ(FindBuildingByDescription("Plot 4"), nullptr);
}

TEST(ProjectLayerLists, FindLayerListByNameIsExact) {
    GlobalProject().LayerLists.add("Insulation",
                                   std::make_unique<TListOfLayers>("Insulation", QString()));
    EXPECT_EQ(FindLayerListByName("Insulation"), GlobalProject().LayerLists.object(0));
    EXPECT_EQ(FindLayerListByName("insulation"), nullptr);
}

TEST(ProjectDefaults, CreationEmptiesTheLayerClipboardAndDefaultsClearTheEpcFlags) {
    // The clipboard is a global and is filled first, so that the constructor below has something
    // to clear. Making a second project while a layer is on the clipboard would lose that layer.
    LayerClipboard = std::make_unique<TLayer>(TLayerCreationArgs{}, TLayerCarriedInputs{});
    TUvalueAndSAPProject project;
    EXPECT_FALSE(LayerClipboard);
    EXPECT_TRUE(project.WaterCalculationsObjectsList.sorted());
    EXPECT_TRUE(project.PsiValueCalculationsObjectsList.sorted());
    EXPECT_FALSE(project.XMLRelatedPartyDisclosureStrings.sorted());
    EXPECT_EQ(project.XMLRelatedPartyDisclosureStrings.duplicates(), StringListDuplicates::Error);

    project.Buildings->add("A", Fake("A"));
    project.zEPCRecommendationsxmlLoaded = true;
    project.zLoadXMLRelatedPartyDisclosureXMLLoaded = true;
    project.ProjectDescription = "Old";
    // Also when called as the U-value project's (File > New of the U-value side).
    static_cast<TUvalueProject&>(project).SetProjectDefaults();
    EXPECT_FALSE(project.zEPCRecommendationsxmlLoaded);
    EXPECT_FALSE(project.zLoadXMLRelatedPartyDisclosureXMLLoaded);
    EXPECT_TRUE(project.ProjectDescription.isEmpty());
    EXPECT_EQ(project.Buildings->count(), 1); // left to the caller
}

TEST(ProjectDefaults, WaterAndPsiNamesAreKeysWithoutRegardToCase) {
    TUvalueAndSAPProject project;
    project.WaterCalculationsObjectsList.add("Flat 1",
                                             std::make_unique<TWaterCalculation>("Flat 1", ""));
    // A name that differs only in case is refused here too, so the first calculation keeps its
    // place.
    EXPECT_FALSE(project.WaterCalculationsObjectsList
                     .add("FLAT 1", std::make_unique<TWaterCalculation>("FLAT 1", ""))
                     .added());
    project.PsiValueCalculationsObjectsList.add("J1", std::make_unique<TPsivalueCalculation>("J1"));
    EXPECT_FALSE(project.PsiValueCalculationsObjectsList
                     .add("j1", std::make_unique<TPsivalueCalculation>("j1"))
                     .added());
}

TEST(GlobalProjectReset, GivesABlankProject) {
    GlobalProject().ProjectDescription = "Mine";
    GlobalProject().Buildings->add("A", Fake("A"));
    // Reset discards the old project with its buildings, so no pointer or reference into it may be
    // kept across this call. The next access makes a new project whose Buildings list exists and
    // is empty.
    ResetGlobalProject();
    EXPECT_TRUE(GlobalProject().Buildings->isEmpty());
    EXPECT_NE(GlobalProject().ProjectDescription, "Mine");
}

} // namespace

namespace {

// The attachment of a crash that a signal reports is collected in advance: it follows the open
// project as the project is made and freed.
TEST(TUvalueAndSAPProjectCrashAttachment, FollowsTheOpenProject) {
    SetReportProjectSource([]() -> std::optional<ReportProjectFacts> {
        // The check has to come before any use of GlobalProject(), since that call would itself
        // create a project and the attachment could not show that none is open.
        if (!GlobalProjectExists())
            return std::nullopt;
        return ReportProjectFacts{GlobalProject().ProjectFileName,
                                  GlobalProject().ProjectDescription};
    });
    // Starts from no project, whatever ran earlier in the process.
    ResetGlobalProject();
    ASSERT_TRUE(CrashHandler::Install(QStringLiteral("idDefaultMode")));
    EXPECT_FALSE(CrashHandler::PreparedAttachment().contains("Current Project"));
    // Called just for its effect: it creates the project, and the attachment must already contain
    // it at the next line, with no crash reported.
    GlobalProject();
    EXPECT_TRUE(CrashHandler::PreparedAttachment().contains("Current Project\r\n"));
    ResetGlobalProject();
    EXPECT_FALSE(CrashHandler::PreparedAttachment().contains("Current Project"));
    // Handler and source are process-wide, so both are taken down here; with them gone, nothing
    // stays prepared.
    CrashHandler::Uninstall();
    SetReportProjectSource({});
    EXPECT_TRUE(CrashHandler::PreparedAttachment().isEmpty());
}

} // namespace
