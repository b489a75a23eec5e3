#include "sap2005/TSAP_V98_Dwelling.h"

#include "tests/sap2005/Sap2005TestDwelling.h"

#include <gtest/gtest.h>

#include <memory>

// The sanitizer build reports any element, opening, record or sub-dwelling these leave behind
// or free twice.

namespace {

int OpeningsOf(const TSAP_V98_Dwelling& dwelling) {
    int count = 0;
    for (int i = 0; i < dwelling.ElementCollection->count(); ++i)
        count += dwelling.ElementCollection->object(i)->GlassCollection->count();
    return count;
}

} // namespace

TEST(Sap2005DwellingLifetime, TheTestHouseHoldsItsElementsAndOpenings) {
    const auto house = MakeTwoStoreyHouse();
    ASSERT_EQ(house->ElementCollection->count(), TwoStoreyHouse::ElementCount);
    EXPECT_EQ(OpeningsOf(*house), TwoStoreyHouse::OpeningCount);
    // Filed under their sort keys: the roof first, the party wall after the walls and floor.
    EXPECT_EQ(house->ElementCollection->object(0)->ElementType,
              ElementTypes::id_PitchedRoofsInsuBetweenJoist);
    EXPECT_EQ(house->ElementCollection->object(TwoStoreyHouse::ElementCount - 1)->ElementType,
              ElementTypes::id_PartyWall);
}

TEST(Sap2005DwellingLifetime, DestroyingTheHouseFreesEverythingItOwns) {
    auto house = MakeTwoStoreyHouse();
    // The sub-dwellings get elements of their own, as a worksheet run gives them.
    FillTwoStoreyHouse(*house->TargetSAP_V98_Dwelling2);
    FillTwoStoreyHouse(*house->RattingsSAP_V98_Dwelling);
    // A record put in place frees the one it replaces.
    house->Boiler = std::make_unique<TBoiler2005>(QStringLiteral("$103,206"), QString());
    house->DeCentralMEV = std::make_unique<TDeCentralMEV>(QString());
    house.reset();
}

TEST(Sap2005DwellingLifetime, ClearElementsEmptiesTheListAndMarksForRecalculation) {
    const auto house = MakeTwoStoreyHouse();
    house->NeedsRecalc = false;
    house->ClearElements();
    ASSERT_NE(house->ElementCollection, nullptr);
    EXPECT_TRUE(house->ElementCollection->isEmpty());
    EXPECT_TRUE(house->NeedsRecalc);

    house->NeedsRecalc = false;
    house->ClearElements(); // an empty list again
    EXPECT_TRUE(house->ElementCollection->isEmpty());
    EXPECT_TRUE(house->NeedsRecalc);

    // The emptied list takes new elements.
    FillTwoStoreyHouse(*house);
    EXPECT_EQ(house->ElementCollection->count(), TwoStoreyHouse::ElementCount);
}

TEST(Sap2005DwellingLifetime, FreeElementsRemovesTheListAndLeavesDestructionSafe) {
    auto house = MakeTwoStoreyHouse();
    house->FreeElements();
    EXPECT_EQ(house->ElementCollection, nullptr);
    house->FreeElements(); // nothing left to free
    house->NeedsRecalc = false;
    house->ClearElements(); // without a list only the mark
    EXPECT_TRUE(house->NeedsRecalc);
    EXPECT_EQ(house->ElementCollection, nullptr);
    house.reset();
}
