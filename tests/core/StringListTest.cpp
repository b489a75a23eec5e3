/*
 * Checks a list of text keys that each may carry an object, kept either sorted or in the order of
 * adding. Keys are compared without regard to case, and the list's duplicates rule decides whether
 * an equal key gets in. add takes over the object and reports a status, an index and, when the key
 * was turned away, the object itself. The ownership mode decides whether objects die with the
 * list, which the tests follow by counting destructor calls.
 */
#include "core/StringList.h"

#include <gtest/gtest.h>

namespace {

// Counts its own destruction through deleted when that is set. The counter must outlive the item,
// so the tests declare it before the lists.
struct Item {
    explicit Item(int v, int* deletions = nullptr) : value(v), deleted(deletions) {}
    ~Item() {
        if (deleted)
            ++*deleted;
    }
    int value;
    int* deleted;
};

using ItemList = StringList<Item>;

} // namespace

TEST(StringList, SortedListKeepsKeysInCaseInsensitiveOrder) {
    ItemList list(true);
    list.add(QStringLiteral("delta"));
    list.add(QStringLiteral("Alpha"));
    list.add(QStringLiteral("charlie"));
    list.add(QStringLiteral("BRAVO"));
    EXPECT_EQ(list.keys(), QStringList({QStringLiteral("Alpha"), QStringLiteral("BRAVO"),
                                        QStringLiteral("charlie"), QStringLiteral("delta")}));
    EXPECT_EQ(list.indexOf(QStringLiteral("bravo")), 1);
    EXPECT_EQ(list.indexOf(QStringLiteral("ALPHA")), 0);
    EXPECT_EQ(list.indexOf(QStringLiteral("echo")), -1);
    int index = -1;
    // A failed find still sets index, to the place that keeps the order: "Car" belongs after BRAVO
    // at 1 and before charlie at 2.
    EXPECT_FALSE(list.find(QStringLiteral("Car"), index));
    EXPECT_EQ(index, 2); // where it would go
}

TEST(StringList, EqualKeysGoBeforeExistingOnesAndFindGivesTheLeftmost) {
    ItemList list(true, StringListDuplicates::Accept);
    for (int i = 0; i < 5; ++i)
        list.add(QStringLiteral("k"), std::make_unique<Item>(i));
    // Each new "k" goes in at the left of the others, so once "a" is in front, places 1 to 5 hold
    // 4, 3, 2, 1, 0.
    list.add(QStringLiteral("a"), std::make_unique<Item>(100));
    list.add(QStringLiteral("z"), std::make_unique<Item>(200));
    ASSERT_EQ(list.count(), 7);
    // The last one added comes first among the equal keys.
    EXPECT_EQ(list.object(1)->value, 4);
    EXPECT_EQ(list.object(5)->value, 0);
    int index = -1;
    ASSERT_TRUE(list.find(QStringLiteral("K"), index));
    EXPECT_EQ(index, 1);
    EXPECT_EQ(list.objectOf(QStringLiteral("k"))->value, 4);
}

TEST(StringList, DuplicatesRules) {
    int deletions = 0;
    {
        ItemList ignoring(true, StringListDuplicates::Ignore);
        ignoring.add(QStringLiteral("Key"), std::make_unique<Item>(1, &deletions));
        auto result = ignoring.add(QStringLiteral("KEY"), std::make_unique<Item>(2, &deletions));
        EXPECT_EQ(result.status, StringListStatus::Ignored);
        // For an ignored key, index is the place of the entry already there.
        EXPECT_EQ(result.index, 0);
        ASSERT_NE(result.rejected, nullptr); // handed back, not lost
        EXPECT_EQ(result.rejected->value, 2);
        EXPECT_EQ(ignoring.count(), 1);
        EXPECT_EQ(ignoring.object(0)->value, 1);
    }
    // One deletion came from the list and one from result, which owned the rejected item until the
    // block ended.
    EXPECT_EQ(deletions, 2);

    ItemList erroring(true, StringListDuplicates::Error);
    EXPECT_TRUE(erroring.add(QStringLiteral("x")).added());
    auto refused = erroring.add(QStringLiteral("X"), std::make_unique<Item>(7));
    // The Error rule reports through the status and does not throw.
    EXPECT_EQ(refused.status, StringListStatus::Duplicate);
    EXPECT_FALSE(refused.added());
    ASSERT_NE(refused.rejected, nullptr);
    EXPECT_EQ(erroring.count(), 1);

    ItemList accepting(true, StringListDuplicates::Accept);
    accepting.add(QStringLiteral("x"));
    EXPECT_TRUE(accepting.add(QStringLiteral("x")).added());
    EXPECT_EQ(accepting.count(), 2);
}

TEST(StringList, UnsortedListsKeepOrderAndApplyTheirDuplicatesRule) {
    StringList<> plain;
    plain.add(QStringLiteral("b"));
    plain.add(QStringLiteral("a"));
    plain.add(QStringLiteral("b"));
    EXPECT_EQ(plain.keys(),
              QStringList({QStringLiteral("b"), QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_EQ(plain.indexOf(QStringLiteral("B")), 0);
    plain.insert(1, QStringLiteral("c"));
    // The target counts after the entry is taken out: b, c, a, b loses its first b, and that b
    // goes in at 3, behind the other.
    plain.move(0, 3);
    EXPECT_EQ(plain.keys(), QStringList({QStringLiteral("c"), QStringLiteral("a"),
                                         QStringLiteral("b"), QStringLiteral("b")}));

    StringList<> ignoring(false, StringListDuplicates::Ignore);
    ignoring.add(QStringLiteral("one|"));
    ignoring.add(QStringLiteral("two|"));
    EXPECT_EQ(ignoring.add(QStringLiteral("ONE|")).status, StringListStatus::Ignored);
    EXPECT_EQ(ignoring.keys(), QStringList({QStringLiteral("one|"), QStringLiteral("two|")}));
}

TEST(StringList, OwningListsDeleteTheirObjects) {
    int deletions = 0;
    {
        ItemList list(true);
        list.add(QStringLiteral("a"), std::make_unique<Item>(1, &deletions));
        list.add(QStringLiteral("b"), std::make_unique<Item>(2, &deletions));
        list.add(QStringLiteral("c"), std::make_unique<Item>(3, &deletions));
        list.removeAt(0);
        EXPECT_EQ(deletions, 1);
        // takeAt hands ownership to the caller without deleting, whereas removeAt deletes; item 2
        // dies with taken at the end of the block.
        auto taken = list.takeAt(0);
        EXPECT_EQ(taken->value, 2);
        EXPECT_EQ(deletions, 1);
    }
    EXPECT_EQ(deletions, 3);

    Item outside(9, &deletions);
    {
        ItemList references(false, StringListDuplicates::Accept, StringListOwnership::DoesNotOwn);
        references.addReference(QStringLiteral("x"), &outside);
        EXPECT_EQ(references.indexOfObject(&outside), 0);
    }
    // Still 3, because the list that does not own left outside alone; deleting it would have been
    // a delete of a local object.
    EXPECT_EQ(deletions, 3);
}

TEST(StringList, SetKeyResortsAndSetSortedIsStable) {
    ItemList list(true);
    list.add(QStringLiteral("a"), std::make_unique<Item>(1));
    list.add(QStringLiteral("m"), std::make_unique<Item>(2));
    // The new key moves the entry with its object from place 0 to 1, so an index held across
    // setKey may point to another entry.
    list.setKey(0, QStringLiteral("z"));
    EXPECT_EQ(list.keys(), QStringList({QStringLiteral("m"), QStringLiteral("z")}));
    EXPECT_EQ(list.object(1)->value, 1);

    ItemList later(false);
    later.add(QStringLiteral("b"), std::make_unique<Item>(1));
    later.add(QStringLiteral("a"), std::make_unique<Item>(2));
    later.add(QStringLiteral("B"), std::make_unique<Item>(3));
    // Equal keys keep their earlier order here, "b" before "B", while add on a sorted list puts
    // the newcomer first.
    later.setSorted(true);
    EXPECT_EQ(later.object(0)->value, 2);
    EXPECT_EQ(later.object(1)->value, 1);
    EXPECT_EQ(later.object(2)->value, 3);
}
