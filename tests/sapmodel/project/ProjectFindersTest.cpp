/*
 * Tests the lookups that turn the selected node of the project tree into an object of the project.
 * The expected tree order is the project node at index 0, then the buildings, constructions, water
 * calculations and psi value calculations. The fixture tests fill GlobalProject, set
 * tree.selected, call a finder, then compare the returned pointer and the messages gathered by
 * TestUser. Those messages pile up until clear() is called, so a step that expects an exact list
 * must start from an empty one.
 */
#include "sapmodel/project/ProjectFinders.h"

#include "core/CoreGlobals.h"
#include "sapmodel/SapModelGlobals.h"
#include "sapmodel/project/TMultipleDwelling.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "tests/sapmodel/project/FakeBuildings.h"
#include "tests/support/ScriptedUserInteraction.h"
#include "uvalue/model/TConstruction.h"

#include <gtest/gtest.h>

namespace {

using Kind = FakeDwelling::Kind;

const QString kBuildingError = "Error finding building.";
const QString kDwellingError = "Error finding dwelling.";
const QString kV98Error = "Error finding SAP Version 9.8 dwelling.";
const QString kV99Error = "Error finding SAP Version 9.9 dwelling.";
const QString kGroupError = "Error finding multiple dwelling.";

// The reference is taken before the move, because the local pointer is null afterwards. The
// project's list owns the dwelling from then on, so the reference is good only while the building
// stays in that list.
FakeDwelling& AddDwelling(Kind kind, const QString& name) {
    auto dwelling = std::make_unique<FakeDwelling>(kind, name);
    FakeDwelling& added = *dwelling;
    GlobalProject().Buildings->add(name, std::move(dwelling));
    return added;
}

// Tree index of a building of GlobalProject.
int TreeIndexOf(const TBuilding& building) {
    // The + 1 skips the project node: the building at list position 0 is tree node 1.
    return GlobalProject().Buildings->indexOfObject(&building) + 1;
}

class ProjectFinders : public ::testing::Test {
protected:
    // Stands in for the user's click in the tree: nullopt means no node is selected, 0 selects the
    // project node.
    ScriptedTreeSelection tree;
};

TEST_F(ProjectFinders, TreeIndexGivesTheObjectsInTreeOrder) {
    TUvalueAndSAPProject project;
    // std::get throws when the variant holds another alternative, so each of these lines checks
    // the kind of object as well as its address.
    EXPECT_EQ(std::get<TUvalueAndSAPProject*>(ProjectObjectByTreeIndex(project, 0)), &project);
    // No buildings, one construction: index 1 is the construction.
    project.UvalueObjectsList.add("Wall", std::make_unique<TConstruction>("Wall", ""));
    EXPECT_EQ(std::get<TConstruction*>(ProjectObjectByTreeIndex(project, 1)),
              project.UvalueObjectsList.object(0));

    // The new building takes index 1 and pushes the construction to 2; the water and psi value
    // calculations follow at 3 and 4.
    project.Buildings->add("House", std::make_unique<FakeDwelling>(Kind::Sap2005, "House"));
    project.WaterCalculationsObjectsList.add("W", std::make_unique<TWaterCalculation>("W", ""));
    project.PsiValueCalculationsObjectsList.add("P", std::make_unique<TPsivalueCalculation>("P"));
    EXPECT_EQ(std::get<TBuilding*>(ProjectObjectByTreeIndex(project, 1)),
              project.Buildings->object(0));
    EXPECT_EQ(std::get<TConstruction*>(ProjectObjectByTreeIndex(project, 2)),
              project.UvalueObjectsList.object(0));
    EXPECT_EQ(std::get<TWaterCalculation*>(ProjectObjectByTreeIndex(project, 3)),
              project.WaterCalculationsObjectsList.object(0));
    EXPECT_EQ(std::get<TPsivalueCalculation*>(ProjectObjectByTreeIndex(project, 4)),
              project.PsiValueCalculationsObjectsList.object(0));
    for (int pastEnd : {5, 100, -1})
        EXPECT_TRUE(
            std::holds_alternative<std::monostate>(ProjectObjectByTreeIndex(project, pastEnd)))
            << pastEnd;
    // With the buildings gone the construction moves back from index 2 to 1, so an index must not
    // be kept across such a change.
    project.FreeBuildings();
    EXPECT_TRUE(std::holds_alternative<TConstruction*>(ProjectObjectByTreeIndex(project, 1)));
}

// Every finder that reports, with its message.
struct ReportingFinder {
    const char* name;
    // A lambda without captures converts to this plain function pointer, which lets finders with
    // different return types share one table.
    bool (*findsSomething)();
    QString message;
};
// Globals in one source file are initialised in the order they are defined, so this table must
// stay below the message constants it copies.
const ReportingFinder kReportingFinders[] = {
    {"SelectedBuilding", [] { return SelectedBuilding() != nullptr; }, kBuildingError},
    {"SelectedDwelling", [] { return SelectedDwelling() != nullptr; }, kDwellingError},
    {"SelectedV98Dwelling", [] { return SelectedV98Dwelling(0) != nullptr; }, kV98Error},
    {"SelectedV99Dwelling", [] { return SelectedV99Dwelling(0) != nullptr; }, kV99Error},
    {"SelectedMultipleDwelling", [] { return SelectedMultipleDwelling() != nullptr; }, kGroupError},
};

TEST_F(ProjectFinders, ProjectNodeSelectedEachFinderReportsOnce) {
    AddDwelling(Kind::Sap2005, "House");
    tree.selected = 0;
    for (const ReportingFinder& finder : kReportingFinders) {
        // Cleared for each finder, so the list compared below holds that finder's message alone
        // and a second report would fail the test.
        TestUser().clear();
        EXPECT_FALSE(finder.findsSomething()) << finder.name;
        EXPECT_EQ(TestUser().messageTexts(), QStringList{finder.message}) << finder.name;
        EXPECT_EQ(TestUser().messages().at(0).kind, MessageKind::Error);
    }
    TestUser().clear();
    // These three also find nothing at the project node, but they return null without a message.
    EXPECT_EQ(SelectedSAPDwelling(0), nullptr);
    EXPECT_EQ(SelectedWaterCalculation(), nullptr);
    EXPECT_EQ(SelectedPsivalueCalculation(), nullptr);
    EXPECT_TRUE(TestUser().messages().empty());
}

TEST_F(ProjectFinders, NothingSelectedOrSuppressedIsSilent) {
    AddDwelling(Kind::Sap2005, "House");
    for (bool suppressed : {false, true}) {
        // The first pass has no selection with messages allowed. The second selects the project
        // node, which makes these finders report, so there only the guard keeps them quiet.
        tree.selected = suppressed ? std::optional<int>(0) : std::nullopt;
        const SuppressMessagesGuard quiet(suppressed);
        for (const ReportingFinder& finder : kReportingFinders)
            EXPECT_FALSE(finder.findsSomething()) << finder.name;
    }
    EXPECT_TRUE(TestUser().messages().empty());
    // An index past the end of the tree is a node that names nothing.
    tree.selected = 9;
    EXPECT_EQ(SelectedBuilding(), nullptr);
    EXPECT_EQ(TestUser().messageTexts(), QStringList{kBuildingError});
}

// A SAP 2012 dwelling is refused by the V98 finder, yet SelectedSAPDwelling returns it through its
// TSAP_V98_Dwelling pointer. Kind 0 asks for the dwelling itself, and kinds 1 and 2 for the
// sub-dwellings added here.
TEST_F(ProjectFinders, Sap2012DwellingSelected) {
    FakeDwelling& dwelling = AddDwelling(Kind::Sap2012, "New build");
    dwelling.AddSubDwelling(1);
    dwelling.AddSubDwelling(2);
    tree.selected = TreeIndexOf(dwelling);

    EXPECT_EQ(SelectedV98Dwelling(0), nullptr);
    EXPECT_EQ(TestUser().messageTexts(), QStringList{kV98Error});
    TestUser().clear();
    for (int kind : {1, 2})
        EXPECT_EQ(SelectedV98Dwelling(kind), nullptr) << kind;
    // The loop above checks only the null results; its messages are dropped so that the silent
    // searches below start from an empty list.
    TestUser().clear();
    EXPECT_EQ(SelectedSAPDwelling(0), dwelling.As<TSAP_V98_Dwelling>());
    EXPECT_TRUE(TestUser().messages().empty());
    EXPECT_EQ(SelectedBuilding(), &dwelling);
    EXPECT_EQ(SelectedV99Dwelling(0), dwelling.As<TSAP_V99_Dwelling>());
    EXPECT_EQ(SelectedV99Dwelling(2), dwelling.subs[2]->As<TSAP_V99_Dwelling>());
    EXPECT_EQ(SelectedSAPDwelling(1), dwelling.subs[1]->As<TSAP_V98_Dwelling>());
    EXPECT_TRUE(TestUser().messages().empty());
    // A kind it has no sub-dwelling of, and one below the kinds.
    for (int kind : {3, -1}) {
        TestUser().clear();
        EXPECT_EQ(SelectedV99Dwelling(kind), nullptr) << kind;
        EXPECT_EQ(TestUser().messageTexts(), QStringList{kV99Error});
    }
    // A kind past the last is the dwelling itself.
    TestUser().clear();
    EXPECT_EQ(SelectedV99Dwelling(11), dwelling.As<TSAP_V99_Dwelling>());
    EXPECT_TRUE(TestUser().messages().empty());
    EXPECT_EQ(SelectedSAPDwellingVersion(), 992);
    EXPECT_EQ(CurrentSAPVersion(), 992);
}

// For a SAP 2005 dwelling the V98 finder falls back to the dwelling itself for a kind without a
// sub-dwelling, such as 7, where the V99 finder returns null and reports for kind 3.
TEST_F(ProjectFinders, Sap2005DwellingAndItsSubDwellings) {
    FakeDwelling& dwelling = AddDwelling(Kind::Sap2005, "Semi");
    dwelling.AddSubDwelling(1);
    dwelling.AddSubDwelling(2);
    tree.selected = TreeIndexOf(dwelling);
    EXPECT_EQ(SelectedV98Dwelling(0), dwelling.As<TSAP_V98_Dwelling>());
    EXPECT_EQ(SelectedV98Dwelling(1), dwelling.subs[1]->As<TSAP_V98_Dwelling>());
    EXPECT_EQ(SelectedV98Dwelling(2), dwelling.subs[2]->As<TSAP_V98_Dwelling>());
    // Any other kind is the dwelling itself.
    EXPECT_EQ(SelectedV98Dwelling(7), dwelling.As<TSAP_V98_Dwelling>());
    EXPECT_EQ(SelectedDwelling(), nullptr);
    // The list holds this one message, which also shows that the four V98 searches above were
    // silent.
    EXPECT_EQ(TestUser().messageTexts(), QStringList{kDwellingError});
    EXPECT_EQ(CurrentSAPVersion(), 981);
}

TEST_F(ProjectFinders, Sap970DwellingAndGroup) {
    FakeDwelling& old = AddDwelling(Kind::Sap970, "Old");
    auto group = std::make_unique<TMultipleDwelling>();
    // Kept because group is null once it has been moved into the project's list.
    TMultipleDwelling* groupPtr = group.get();
    GlobalProject().Buildings->add("Terrace", std::move(group));
    AddDwelling(Kind::NoDwellingClass, "Shed");

    tree.selected = TreeIndexOf(old);
    EXPECT_EQ(SelectedDwelling(), old.As<TDwelling>());
    EXPECT_EQ(SelectedBuilding(), &old);
    EXPECT_EQ(CurrentSAPVersion(), 970);
    // CurrentSAPVersion knows a 9.70 dwelling, but SelectedSAPDwellingVersion gives -1 for it, so
    // the two are not interchangeable.
    EXPECT_EQ(SelectedSAPDwellingVersion(), -1);
    EXPECT_TRUE(TestUser().messages().empty());

    tree.selected = TreeIndexOf(*groupPtr);
    EXPECT_EQ(SelectedMultipleDwelling(), groupPtr);
    EXPECT_EQ(SelectedBuilding(), groupPtr);
    EXPECT_EQ(CurrentSAPVersion(), -1);
    EXPECT_TRUE(TestUser().messages().empty());

    tree.selected = TreeIndexOf(*GlobalProject().Buildings->objectOf("Shed"));
    // Being in the Buildings list is not enough: this object is at a valid tree index and is still
    // reported as not found.
    EXPECT_EQ(SelectedBuilding(), nullptr);
    EXPECT_EQ(TestUser().messageTexts(), QStringList{kBuildingError});
}

TEST_F(ProjectFinders, SuppressionSwitchIsAsItWasAfterTheSilentSearches) {
    AddDwelling(Kind::Sap2005, "House");
    // Both starting values are tried because a search that simply switched suppression off at its
    // end would pass with false and fail with true. Running false last leaves the switch off when
    // the test ends.
    for (bool before : {true, false}) {
        gCore.GlobalSuppressMessages = before;
        // Index 0 finds no dwelling and index 1 finds the house, so the switch is checked after a
        // failed and a successful search.
        for (int selected : {0, 1}) {
            tree.selected = selected;
            SelectedSAPDwelling(0);
            EXPECT_EQ(gCore.GlobalSuppressMessages, before);
            CurrentSAPVersion();
            EXPECT_EQ(gCore.GlobalSuppressMessages, before);
        }
    }
    EXPECT_TRUE(TestUser().messages().empty());
}

TEST_F(ProjectFinders, WaterAndPsiCalculations) {
    auto& project = GlobalProject();
    project.WaterCalculationsObjectsList.add("W", std::make_unique<TWaterCalculation>("W", ""));
    project.PsiValueCalculationsObjectsList.add("P", std::make_unique<TPsivalueCalculation>("P"));
    // The fixed indexes 1 and 2 count on a project without buildings or constructions; one of
    // either would shift both calculations.
    tree.selected = 1;
    EXPECT_EQ(SelectedWaterCalculation(), project.WaterCalculationsObjectsList.object(0));
    EXPECT_EQ(SelectedPsivalueCalculation(), nullptr);
    tree.selected = 2;
    EXPECT_EQ(SelectedPsivalueCalculation(), project.PsiValueCalculationsObjectsList.object(0));
    EXPECT_TRUE(TestUser().messages().empty());
}

TEST_F(ProjectFinders, SelectionWrappersAndDatabaseDate) {
    FakeDwelling& dwelling = AddDwelling(Kind::Sap2012, "Flat");
    dwelling.BuildingFaces = Orientations::id_SW;
    dwelling.Country = Countries::id_Wales;
    gSapModel.PCDBDate2009 = QDate(2011, 3, 4);
    gSapModel.PCDBDate2012 = QDate(2014, 5, 6);

    tree.selected = std::nullopt;
    EXPECT_EQ(SelectedDwellingFrontOrientation(), Orientations::id_UndefinedOrientation);
    EXPECT_EQ(SelectedBuildingCountry(), Countries::id_UndefinedCountry);
    // With nothing selected there is no dwelling version to go by, and the 2009 date is the
    // default.
    EXPECT_EQ(ProductDatabaseDate(), QDate(2011, 3, 4));

    tree.selected = TreeIndexOf(dwelling);
    EXPECT_EQ(SelectedDwellingFrontOrientation(), Orientations::id_SW);
    EXPECT_EQ(SelectedBuildingCountry(), Countries::id_Wales);
    // The text is day first: day 6 of month 5 gives 06/05, and a swap of the two would show.
    EXPECT_EQ(ProductDatabaseDateStr(), "06/05/2014");
    // Only the version changes, not the class of the dwelling, and the date changes with it: 991
    // still takes the 2009 date.
    dwelling.version = 991;
    EXPECT_EQ(ProductDatabaseDateStr(), "04/03/2011");
    EXPECT_TRUE(TestUser().messages().empty());
}

} // namespace
