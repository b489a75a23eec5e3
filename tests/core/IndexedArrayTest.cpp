/*
 * Checks an array addressed by its own inclusive bounds, where 7 to 409 gives 409 - 7 + 1 = 403
 * slots, and that a debug build stops on an index just outside them.
 */
#include "core/IndexedArray.h"

#include <gtest/gtest.h>

TEST(IndexedArray, IsAddressedByItsOwnNumbers) {
    IndexedArray<double, 7, 409> boxes{};
    EXPECT_EQ(boxes.size, 403u);
    boxes[7] = 1.5;
    boxes[409] = 2.5;
    EXPECT_EQ(boxes.values.front(), 1.5);
    EXPECT_EQ(boxes.values.back(), 2.5);

    IndexedArray<double, 7, 409> copy = boxes;
    EXPECT_TRUE(copy == boxes);
    copy[100] = 1;
    EXPECT_FALSE(copy == boxes);
    copy.fill(0);
    for (double value : copy)
        EXPECT_EQ(value, 0);
}

#ifndef QT_NO_DEBUG
TEST(IndexedArrayDeathTest, StopsOnAnIndexOutOfRange) {
    IndexedArray<int, 1, 7> storeys{};
    EXPECT_DEATH(storeys[0] = 1, "index out of range");
    EXPECT_DEATH(storeys[8] = 1, "index out of range");
}
#endif
