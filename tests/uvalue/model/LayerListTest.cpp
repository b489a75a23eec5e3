/*
 * Checks that inserting and removing layers by position keeps a list's keys equal to its
 * positions. The tests build a list, edit it through InsertLayerAtPosition and
 * RemoveLayerAtPosition, and compare both names and keys, so order and numbering are covered
 * together. The lists from MakeLayerList are sorted by key, which means a key out of step with its
 * position would also misplace its layer.
 */
#include "uvalue/model/LayerList.h"

#include "tests/uvalue/model/LayerListKeys.h"
#include "uvalue/model/TLayer.h"

#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

std::unique_ptr<TLayer> Named(const QString& name) {
    return std::make_unique<TLayer>(TLayerCreationArgs{.NewName = name});
}

// Inserting at count() appends, so the layers end up in the order of the names.
TLayerList ListOf(const QStringList& names) {
    TLayerList list = MakeLayerList();
    for (const QString& name : names)
        InsertLayerAtPosition(list, list.count(), Named(name));
    return list;
}

} // namespace

// Positions out of range are treated differently by the two edits: an insert is moved to the
// nearest end (9 appends, -3 goes first), while a removal does nothing.
TEST(LayerList, InsertingAndRemovingKeepsTheKeysThePositions) {
    using Edit = std::function<void(TLayerList&)>;
    // The position is captured by value because the returned edit outlives this call.
    const auto insert = [](int position) {
        return Edit([position](TLayerList& list) {
            const TLayer* layer = InsertLayerAtPosition(list, position, Named(QStringLiteral("X")));
            EXPECT_EQ(layer->LayerName, QStringLiteral("X"));
        });
    };
    const auto remove = [](int position) {
        return Edit([position](TLayerList& list) { RemoveLayerAtPosition(list, position); });
    };
    const struct {
        const char* name;
        Edit edit;
        QStringList after;
    } cases[] = {
        {"insert first", insert(0), {"X", "Out", "A", "B", "In"}},
        {"insert inside", insert(2), {"Out", "A", "X", "B", "In"}},
        {"insert before the last", insert(3), {"Out", "A", "B", "X", "In"}},
        {"insert at the end", insert(4), {"Out", "A", "B", "In", "X"}},
        {"insert beyond the end", insert(9), {"Out", "A", "B", "In", "X"}},
        {"insert before the start", insert(-3), {"X", "Out", "A", "B", "In"}},
        {"remove first", remove(0), {"A", "B", "In"}},
        {"remove inside", remove(1), {"Out", "B", "In"}},
        {"remove last", remove(3), {"Out", "A", "B"}},
        {"remove beyond the end", remove(4), {"Out", "A", "B", "In"}},
        {"remove before the start", remove(-1), {"Out", "A", "B", "In"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TLayerList list = ListOf({"Out", "A", "B", "In"});
        c.edit(list);
        EXPECT_EQ(LayerNames(list), c.after);
        EXPECT_EQ(list.keys(), LayerKeys(static_cast<int>(c.after.size())));
        EXPECT_TRUE(list.sorted());
    }
}

TEST(LayerList, ManyLayersAddedBetweenTheSurfacesStayInOrder) {
    TLayerList list = ListOf({"Out", "In"});
    QStringList expected{"Out"};
    for (int i = 0; i < 300; ++i) {
        // count() - 1 is the index of "In", so the new layer lands just before it. With 300 layers
        // the numbers pass 9 and 99, where keys without leading zeros would sort wrongly as text.
        InsertLayerAtPosition(list, list.count() - 1, Named(QString::number(i)));
        expected << QString::number(i);
    }
    expected << QStringLiteral("In");
    EXPECT_EQ(LayerNames(list), expected);
    EXPECT_EQ(list.keys(), LayerKeys(302));
}

TEST(LayerList, KeysThatAreNotPositionsAreAllRewritten) {
    TLayerList list = MakeLayerList();
    // These keys sort properly but are no positions, so the insert has to renumber the old entries
    // too.
    list.add(QStringLiteral("a"), Named(QStringLiteral("A")));
    list.add(QStringLiteral("b"), Named(QStringLiteral("B")));
    InsertLayerAtPosition(list, 2, Named(QStringLiteral("C")));
    EXPECT_EQ(LayerNames(list), (QStringList{"A", "B", "C"}));
    EXPECT_EQ(list.keys(), LayerKeys(3));

    TLayerList unsorted(false, StringListDuplicates::Error);
    unsorted.add(QStringLiteral("x"), Named(QStringLiteral("A")));
    unsorted.add(QStringLiteral("y"), Named(QStringLiteral("B")));
    // Gives A, C, B; removing position 0 then leaves C, B. The list is unsorted, so the order
    // comes from the insert position and not from the keys.
    InsertLayerAtPosition(unsorted, 1, Named(QStringLiteral("C")));
    RemoveLayerAtPosition(unsorted, 0);
    EXPECT_EQ(LayerNames(unsorted), (QStringList{"C", "B"}));
    EXPECT_EQ(unsorted.keys(), LayerKeys(2));
    EXPECT_FALSE(unsorted.sorted());
}
