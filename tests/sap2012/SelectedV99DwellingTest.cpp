// The SAP 2009/2012 dwelling selected in the project tree, found through the project finders with
// the real dwelling classes.

#include "sapmodel/project/ProjectFinders.h"

#include "core/CoreGlobals.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "tests/sapmodel/project/FakeBuildings.h"
#include "tests/support/ScriptedUserInteraction.h"

#include <gtest/gtest.h>

namespace {

const QString kV99Error = QStringLiteral("Error finding SAP Version 9.9 dwelling.");

// Adds the dwelling to the open project; returns its tree index.
int AddToProject(std::unique_ptr<TBuilding> Dwelling, const QString& Name) {
    // The raw pointer is taken before the move, which leaves Dwelling empty, so the building can
    // still be looked up afterwards.
    TBuilding* added = Dwelling.get();
    GlobalProject().Buildings->add(Name, std::move(Dwelling));
    // The tree index is one above the place in the list: position 0 gives 1.
    return GlobalProject().Buildings->indexOfObject(added) + 1;
}

} // namespace

TEST(SelectedV99Dwelling, GivesTheSelectedDwellingOrItsSubDwellingOfTheKind) {
    ScriptedTreeSelection tree;
    auto owned = std::make_unique<TSAP_V99_Dwelling>(V98SAPTypes::ActualDER_V98SAPTypes);
    TSAP_V99_Dwelling* dwelling = owned.get();
    tree.selected = AddToProject(std::move(owned), QStringLiteral("House"));

    EXPECT_EQ(SelectedV99Dwelling(0), dwelling);
    // Kinds 1 to 10 each give the matching sub-dwelling; 0 and the out-of-range 11 give the
    // selected dwelling itself.
    for (int kind = 1; kind <= 10; ++kind)
        EXPECT_EQ(SelectedV99Dwelling(kind), dwelling->SubDwelling(kind)) << kind;
    EXPECT_EQ(SelectedV99Dwelling(11), dwelling);
    EXPECT_EQ(SelectedSAPDwelling(0), dwelling);
    // Checked before the 9.8 lookup, so it covers just the lookups that find a dwelling.
    EXPECT_TRUE(TestUser().messages().empty());
    EXPECT_EQ(SelectedV98Dwelling(0), nullptr); // a SAP 2009/2012 dwelling is not a 9.8 one
}

TEST(SelectedV99Dwelling, ASAP2005DwellingSelectedGivesNoneAndOneMessage) {
    ScriptedTreeSelection tree;
    tree.selected =
        AddToProject(std::make_unique<TSAP_V98_Dwelling>(V98SAPTypes::ActualDER_V98SAPTypes),
                     QStringLiteral("Older house"));
    EXPECT_EQ(SelectedV99Dwelling(1), nullptr);
    EXPECT_EQ(TestUser().messageTexts(), QStringList{kV99Error});

    // Drops the first lookup's message, so the last check sees only what the second lookup adds
    // while the guard is alive.
    TestUser().clear();
    {
        const SuppressMessagesGuard quiet;
        EXPECT_EQ(SelectedV99Dwelling(1), nullptr);
    }
    EXPECT_TRUE(TestUser().messages().empty());
}

TEST(SelectedV99Dwelling, WithoutATreeNothingIsSelected) {
    // The project does hold a dwelling, so the null comes from the missing tree selection; unlike
    // a selected dwelling of the older generation, this raises no message.
    AddToProject(std::make_unique<TSAP_V99_Dwelling>(V98SAPTypes::ActualDER_V98SAPTypes),
                 QStringLiteral("House"));
    EXPECT_EQ(SelectedV99Dwelling(0), nullptr);
    EXPECT_TRUE(TestUser().messages().empty());
}
