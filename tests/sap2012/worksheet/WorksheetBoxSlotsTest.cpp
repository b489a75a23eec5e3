#include "sap2012/worksheet/WorksheetBoxSlots.h"

#include <gtest/gtest.h>

#include <set>

TEST(WorksheetBoxSlots, LabelsFindTheirSlots) {
    struct Row {
        const char* label;
        int slot;
    };
    const Row rows[] = {
        // Numbered boxes at their own numbers, from the first to the last the array holds.
        {"7", 7},
        {"38", 38},
        {"(99)", 99},
        {"272", 272},
        {"409", 409},
        // Lettered boxes at their slots.
        {"6a", BoxSlot::Box6a},
        {"(7c)", BoxSlot::Box7c},
        {" 23c ", BoxSlot::Box23c},
        {"230h", BoxSlot::Box230h},
        {"330g", BoxSlot::Box330g},
        // Nothing kept in the array.
        {"6", 0},
        {"410", 0},
        {"-38", 0},
        {"23d", 0},
        {"", 0},
        {"()", 0},
    };
    for (const Row& row : rows)
        EXPECT_EQ(BoxSlotOf(QString::fromLatin1(row.label)), row.slot) << row.label;
}

TEST(WorksheetBoxSlots, EveryLetteredBoxHasASlotOfItsOwnInsideTheArray) {
    std::set<int> seen;
    for (const LetteredBoxSlot& entry : kLetteredBoxSlots) {
        EXPECT_GE(entry.Slot, BoxSlot::First) << entry.Label;
        EXPECT_LE(entry.Slot, BoxSlot::Last) << entry.Label;
        EXPECT_TRUE(seen.insert(entry.Slot).second) << entry.Label;
    }
    // The wind-speed sums share no slot with a lettered box.
    for (int sum : {BoxSlot::WindSpeedSum, BoxSlot::Box22aSum, BoxSlot::Box22bSum})
        EXPECT_EQ(seen.count(sum), 0u) << sum;
}
