// Finding product records by their product index: the first in list order,
// with or without a table key, and again after the list has changed.

#include "sapmodel/products/ProductList.h"
#include "sapmodel/products/HeatRecoveryRecords.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// A device of the table with the index and a model name (the 2012 format has
// a status field after the manufacturer's index).
std::unique_ptr<TFGHR> device(const char* table, int index, const char* model) {
    const QString key = QString::fromLatin1(table);
    const QString status = key == QLatin1String("$313,413") ? QStringLiteral("1,") : QString();
    return std::make_unique<TFGHR>(
        key, QStringLiteral("%1,020006,%2").arg(index).arg(status) +
                 QStringLiteral("2010/Apr/06 12:00,Zenex,Zenex,%1,,,current,1,1,RCSK,0,0")
                     .arg(QLatin1String(model)));
}

// The first record with the index, looked for along the list.
const TFGHR* firstInListOrder(const ProductList<TFGHR>& list, int index) {
    for (int i = 0; i < list.count(); ++i)
        if (list.object(i)->Index == index)
            return list.object(i);
    return nullptr;
}

} // namespace

TEST(ProductList, FindsTheFirstRecordOfAnIndexInListOrder) {
    ProductList<TFGHR> list(true);
    list.add(QStringLiteral("b"), device("$312,412", 7, "b"));
    list.add(QStringLiteral("a"), device("$313,413", 7, "a"));
    list.add(QStringLiteral("c"), device("$312,412", 9, "c"));
    list.add(QStringLiteral("d"), device("$312,412", 7, "d")); // a third of index 7, after "b"
    list.indexProducts();
    const struct {
        int index;
        const char16_t* table; // null: any
        const char* model;     // null: none found
    } cases[] = {
        {7, nullptr, "a"},     // "a" stands before "b"
        {7, u"$312,412", "b"}, // the first of that table
        {7, u"$313,413", "a"}, //
        {9, nullptr, "c"},     //
        {9, u"$313,413", nullptr}, {8, nullptr, nullptr}, {-1, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        const TFGHR* found =
            c.table ? list.findByIndex(c.index, QStringView(c.table)) : list.findByIndex(c.index);
        if (c.model == nullptr) {
            EXPECT_EQ(found, nullptr);
        } else {
            ASSERT_NE(found, nullptr);
            EXPECT_EQ(found->Model, QLatin1String(c.model));
        }
    }
}

// Indexes far apart (negative ones, and ranges that take the index's sort
// several passes) are found as a look along the list finds them.
TEST(ProductList, FindsIndexesOverAWideRangeAsTheListOrdersThem) {
    const int indexes[] = {999999999, -5, 1 << 23, 0, 1 << 23, -999999999, 3000000, -5, 0};
    ProductList<TFGHR> list(true);
    int n = 0;
    for (const int index : indexes) {
        // Models whose order is not the order of adding.
        const QByteArray model = QByteArray::number((n * 7) % 10) + 'm' + QByteArray::number(n);
        list.add(QString::fromLatin1(model), device("$312,412", index, model.constData()));
        ++n;
    }
    for (const int index : indexes) {
        SCOPED_TRACE(index);
        const TFGHR* first = firstInListOrder(list, index);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(list.findByIndex(index), first);
    }
    EXPECT_EQ(list.findByIndex(1), nullptr);
}

TEST(ProductList, LooksUpAgainAfterTheListChanged) {
    ProductList<TFGHR> list(true);
    list.add(QStringLiteral("m"), device("$312,412", 1, "m"));
    ASSERT_NE(list.findByIndex(1), nullptr); // indexed at the first look-up
    EXPECT_EQ(list.findByIndex(2), nullptr);
    list.add(QStringLiteral("a"), device("$312,412", 2, "a")); // moves "m" to position 1
    ASSERT_NE(list.findByIndex(2), nullptr);
    EXPECT_EQ(list.findByIndex(1)->Model, QStringLiteral("m"));
    list.removeAt(0);
    EXPECT_EQ(list.findByIndex(2), nullptr);
    EXPECT_EQ(list.findByIndex(1)->Model, QStringLiteral("m"));
    ProductList<TFGHR> other(true);
    other = std::move(list);
    EXPECT_EQ(other.findByIndex(1)->Model, QStringLiteral("m"));
    EXPECT_EQ(list.findByIndex(1), nullptr); // a list moved from is empty
    other.clear();
    EXPECT_EQ(other.findByIndex(1), nullptr);
}

// Many indexes in runs spaced by a power of two (which a poor hash piles up in
// a few places of the index's table): each is found, the first in list order,
// again from what the index kept, and none of the indexes between them is.
TEST(ProductList, FindsEachOfManyIndexesSpacedByAPowerOfTwo) {
    ProductList<TFGHR> list(true);
    std::vector<int> indexes;
    for (int i = 0; i < 300; ++i)
        indexes.push_back((i % 150) * 65536 + (i < 150 ? 1 : -1));
    indexes.push_back(indexes.front()); // a second record of the first index
    for (std::size_t n = 0; n < indexes.size(); ++n) {
        const QByteArray model = QByteArray::number(static_cast<int>((n * 37) % 301));
        list.add(QString::fromLatin1(model), device("$312,412", indexes[n], model.constData()));
    }
    for (const int index : indexes) {
        SCOPED_TRACE(index);
        const TFGHR* first = firstInListOrder(list, index);
        EXPECT_EQ(list.findByIndex(index), first);
        EXPECT_EQ(list.findByIndex(index), first); // again, from what the index kept
        EXPECT_EQ(list.findByIndex(index + 65536 / 2), nullptr);
    }
}
