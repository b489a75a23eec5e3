/*
 * Exercises a list of text keys with an optional object per key, sorted or in order of insertion,
 * which may own its objects and applies a rule to duplicate keys. Small tests fix the order of
 * equal keys, the refusals and who frees an object. The bulk test then uses one-by-one insertion
 * as the reference for loading many entries at once, with ready objects or with objects that a
 * registered maker builds on demand. Item makes ownership visible by counting destructions, and
 * its value tells entries with equal keys apart.
 */
#include "core/text/StringList.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// The counter is borrowed and must outlive the item, so the tests declare it outside the block
// that holds the list. A null counter means that the destruction is not counted.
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
    // A failed find still sets the index. "Car" sorts after "BRAVO" and before "charlie", so it
    // gives 2, the insertion point that keeps the order.
    EXPECT_FALSE(list.find(QStringLiteral("Car"), index));
    EXPECT_EQ(index, 2); // where it would go
}

TEST(StringList, EqualKeysGoBeforeExistingOnesAndFindGivesTheLeftmost) {
    ItemList list(true, StringListDuplicates::Accept);
    // Each new "k" goes in front of the earlier ones, so the values read 4, 3, 2, 1, 0. Adding "a"
    // afterwards shifts them to indexes 1 to 5, and "z" lands at 6.
    for (int i = 0; i < 5; ++i)
        list.add(QStringLiteral("k"), std::make_unique<Item>(i));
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
        // The index in the result is that of the entry already there. The result also owns the
        // refused object until the end of the block, so the two deletions counted below are one by
        // the list and one by this result.
        auto result = ignoring.add(QStringLiteral("KEY"), std::make_unique<Item>(2, &deletions));
        EXPECT_EQ(result.status, StringListStatus::Ignored);
        EXPECT_EQ(result.index, 0);
        ASSERT_NE(result.rejected, nullptr); // handed back, not lost
        EXPECT_EQ(result.rejected->value, 2);
        EXPECT_EQ(ignoring.count(), 1);
        EXPECT_EQ(ignoring.object(0)->value, 1);
    }
    EXPECT_EQ(deletions, 2);

    ItemList erroring(true, StringListDuplicates::Error);
    EXPECT_TRUE(erroring.add(QStringLiteral("x")).added());
    // Unlike Ignore, the Error rule reports Duplicate, but the refused object comes back in the
    // same way and the list keeps its one entry.
    auto refused = erroring.add(QStringLiteral("X"), std::make_unique<Item>(7));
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
    // The default list is unsorted and accepts duplicates, so a lookup has to settle for the first
    // match, which is 0 for "B".
    StringList<> plain;
    plain.add(QStringLiteral("b"));
    plain.add(QStringLiteral("a"));
    plain.add(QStringLiteral("b"));
    EXPECT_EQ(plain.keys(),
              QStringList({QStringLiteral("b"), QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_EQ(plain.indexOf(QStringLiteral("B")), 0);
    // The insertion gives b, c, a, b; moving the first entry to index 3 then gives c, a, b, b.
    plain.insert(1, QStringLiteral("c"));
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
        // removeAt frees the object at once, whereas takeAt below passes ownership to the caller
        // and leaves the count alone. When the block ends, the taken pointer frees 2 and the list
        // frees 3, which brings the count to three.
        list.removeAt(0);
        EXPECT_EQ(deletions, 1);
        auto taken = list.takeAt(0);
        EXPECT_EQ(taken->value, 2);
        EXPECT_EQ(deletions, 1);
    }
    EXPECT_EQ(deletions, 3);

    // Declared after the counter, so it is destroyed first and its own count still has somewhere
    // to go. The count stays at 3 after the inner block because a list that does not own its
    // objects leaves this one alive.
    Item outside(9, &deletions);
    {
        ItemList references(false, StringListDuplicates::Accept, StringListOwnership::DoesNotOwn);
        references.addReference(QStringLiteral("x"), &outside);
        EXPECT_EQ(references.indexOfObject(&outside), 0);
    }
    EXPECT_EQ(deletions, 3);
}

TEST(StringList, SetKeyResortsAndSetSortedIsStable) {
    ItemList list(true);
    list.add(QStringLiteral("a"), std::make_unique<Item>(1));
    list.add(QStringLiteral("m"), std::make_unique<Item>(2));
    // Changing a key in a sorted list moves the entry together with its object: value 1 goes from
    // index 0 to index 1.
    list.setKey(0, QStringLiteral("z"));
    EXPECT_EQ(list.keys(), QStringList({QStringLiteral("m"), QStringLiteral("z")}));
    EXPECT_EQ(list.object(1)->value, 1);

    ItemList later(false);
    later.add(QStringLiteral("b"), std::make_unique<Item>(1));
    later.add(QStringLiteral("a"), std::make_unique<Item>(2));
    later.add(QStringLiteral("B"), std::make_unique<Item>(3));
    // Sorting existing entries keeps equal keys in their earlier order, so "b" with 1 stays before
    // "B" with 3. This is the reverse of adding to a list that is already sorted, where the later
    // equal key goes first.
    later.setSorted(true);
    EXPECT_EQ(later.object(0)->value, 2);
    EXPECT_EQ(later.object(1)->value, 1);
    EXPECT_EQ(later.object(2)->value, 3);
}

namespace {

// One row: the list's rules, what it holds before, and the keys loaded.
struct BulkCase {
    const char* name;
    bool sorted;
    StringListDuplicates duplicates;
    // Entries in place before the load get values from 100 up and loaded ones their position from
    // 0, so a mix-up between the two groups shows in the comparison.
    std::vector<const char*> before;
    std::vector<const char*> loaded;
};

// Key and value of every entry, e.g. "b:1".
QStringList Entries(const ItemList& list) {
    QStringList out;
    // Asking for the object makes it if the entry is still deferred, so this call changes the
    // state of a list loaded that way. It needs an object in each entry.
    for (int i = 0; i < list.count(); ++i)
        out << list.key(i) + QLatin1Char(':') + QString::number(list.object(i)->value);
    return out;
}

} // namespace

// A bulk load ends exactly as one add() per entry: same order of equal keys,
// same refusals, the refused objects handed back.
TEST(StringList, BulkLoadMatchesOneByOneInsertion) {
    using D = StringListDuplicates;
    // In the first row the loaded keys have values 0 to 5, and the expected order is A:5, a:1,
    // b:4, B:2, b:0, c:3, since the later of two equal keys goes first. In the "sorted ignore"
    // row, "C" meets the "c" already there and is refused, as are "B" and the second "b", which
    // meet a key of the same load.
    const std::vector<BulkCase> cases = {
        {"sorted accept, equal keys", true, D::Accept, {}, {"b", "a", "B", "c", "b", "A"}},
        {"sorted accept, into a filled list", true, D::Accept, {"b", "d"}, {"B", "a", "d", "b"}},
        {"sorted ignore", true, D::Ignore, {"c"}, {"b", "C", "a", "B", "b"}},
        {"sorted error", true, D::Error, {"a"}, {"A", "z", "Z", "m"}},
        {"unsorted accept", false, D::Accept, {"x"}, {"b", "a", "b"}},
        {"unsorted ignore", false, D::Ignore, {"x"}, {"b", "X", "a", "B"}},
        {"unsorted error", false, D::Error, {}, {"q", "p", "Q", "q"}},
        {"empty load", true, D::Error, {"a"}, {}},
        {"sorted accept, every key empty", true, D::Accept, {"", "b"}, {"", "", "", ""}},
        {"sorted accept, every key alike but for case",
         true,
         D::Accept,
         {"a", "Combi", "d"},
         {"combi", "COMBI", "Combi", "cOmbi"}},
        {"sorted accept, keys alike past their first eight letters",
         true,
         D::Accept,
         {"Combi 24 HE"},
         {"combi 24 he plus", "COMBI 24 HE", "Combi 24", "combi 24 he", "Combi 2", "Combi",
          "Combi 24 HE", "combi 24 hf"}},
        {"sorted accept, keys alike past their first sixteen letters",
         true,
         D::Accept,
         {"Combi 24 HE System Plus"},
         {"combi 24 he system", "COMBI 24 HE SYSTEM PLUS", "Combi 24 HE System Plus 2",
          "combi 24 he system plut", "Combi 24 HE Syste", "combi 24 he system plus"}},
        {"sorted accept, keys alike past their first twenty-four letters",
         true,
         D::Accept,
         {"Combi 24 HE System Plus Eco"},
         {"combi 24 he system plus eco", "COMBI 24 HE SYSTEM PLUS ECP", "Combi 24 HE System Plus E",
          "combi 24 he system plus eco 2", "Combi 24 HE System Plus Ec",
          "COMBI 24 HE SYSTEM PLUS ECO", "combi 24 he system plus"}},
        {"sorted accept, letters outside ASCII",
         true,
         D::Accept,
         {"cafe"},
         {"Caf\xe9", "CAF\xc9", "Cafe", "caf", "Caf\xe9 24", "\xe9", "[z", "_Z", "@", ""}},
    };
    // Each row is loaded with its keys as texts, again deferred with its keys held as
    // Windows-1252 bytes of one buffer (the rows' letters outside ASCII are Latin-1), and again
    // as compact deferred entries whose keys are folded as they are loaded (an empty key as the
    // entry without key bytes).
    const auto decode = [](QByteArrayView bytes) { return QString::fromLatin1(bytes); };
    enum class Load { Texts, Bytes, Deferred };
    for (const auto& row : cases) {
        for (const Load load : {Load::Texts, Load::Bytes, Load::Deferred}) {
            const bool inBytes = load != Load::Texts;
            SCOPED_TRACE(std::string(row.name) + (load == Load::Bytes      ? ", keys held as bytes"
                                                  : load == Load::Deferred ? ", deferred entries"
                                                                           : ""));
            // The two lists start alike; "one" is filled key by key and serves as the reference
            // for "bulk".
            ItemList one(row.sorted, row.duplicates);
            ItemList bulk(row.sorted, row.duplicates);
            int value = 100;
            for (const char* key : row.before) {
                one.add(QString::fromLatin1(key), std::make_unique<Item>(value));
                bulk.add(QString::fromLatin1(key), std::make_unique<Item>(value));
                ++value;
            }
            // The keys are joined completely before the address is handed to addMaker, because a
            // later append could move the bytes. The buffer then stays unchanged while keys are
            // looked up and read from the list.
            QByteArray buffer;
            for (const char* key : row.loaded)
                buffer += key;
            const std::uint32_t maker = bulk.addMaker(
                [](std::uint64_t made) { return std::make_unique<Item>(static_cast<int>(made)); },
                {buffer.constData(), buffer.size(), decode});
            std::vector<ItemList::BulkEntry> entries;
            ItemList::DeferredLoad deferred(bulk);
            QStringList refusedOneByOne;
            // Start of the current key in the buffer, which has no separators. For "Caf\xe9",
            // "CAF\xc9", "Cafe" and "caf" the starts are 0, 4, 8 and 12.
            std::uint32_t at = 0;
            for (std::size_t i = 0; i < row.loaded.size(); ++i) {
                const QString key = QString::fromLatin1(row.loaded[i]);
                auto result = one.add(key, std::make_unique<Item>(static_cast<int>(i)));
                // A refusal is noted as position, key and value, for example "1:C:1", so that a
                // wrong order, a changed spelling or another entry's object would each show.
                if (!result.added())
                    refusedOneByOne << QString::number(i) + QLatin1Char(':') + key +
                                           QLatin1Char(':') +
                                           QString::number(result.rejected->value);
                const auto size = static_cast<std::uint32_t>(std::strlen(row.loaded[i]));
                if (load == Load::Deferred) {
                    ItemList::DeferredEntry entry;
                    entry.maker = maker;
                    // The maker receives this number and turns it into the value of the item,
                    // which therefore equals the position, as it does for the reference list.
                    entry.made = i;
                    entry.keyAt = at;
                    entry.keySize = size;
                    // An empty key is marked as having no key bytes here, while the bytes variant
                    // below passes a range of size 0 instead; both must file the entry under the
                    // empty key.
                    entry.keyInBytes = size > 0;
                    deferred.add(entry);
                } else if (inBytes)
                    entries.push_back({{}, {}, maker, i, 0, at, size, true});
                else
                    entries.push_back({key, std::make_unique<Item>(static_cast<int>(i))});
                // Advances for every key in all three variants, matching the buffer, which is
                // filled whichever way the row is loaded.
                at += size;
            }
            auto result = load == Load::Deferred ? bulk.addAllDeferred(std::move(deferred))
                                                 : bulk.addAll(std::move(entries));
            QStringList refusedBulk;
            // Refusals must come in load order, as the joined lists are compared in order below.
            // The object is read directly, so a deferred entry that is refused has to be handed
            // back already made.
            for (const auto& refusal : result.refused) {
                EXPECT_EQ(refusal.status, row.duplicates == D::Ignore
                                              ? StringListStatus::Ignored
                                              : StringListStatus::Duplicate);
                refusedBulk << QString::number(refusal.position) + QLatin1Char(':') + refusal.key +
                                   QLatin1Char(':') + QString::number(refusal.object->value);
            }
            EXPECT_EQ(refusedBulk, refusedOneByOne);
            EXPECT_EQ(result.added, static_cast<int>(row.loaded.size()) - refusedBulk.size());
            // Found as they are found one by one, before and after their keys are asked for.
            const auto expectFoundAlike = [&] {
                // The upper-case form forces a match that ignores case, and keys that were refused
                // are looked up too, where both lists must give the index of the entry that stood
                // in their way.
                for (const char* key : row.loaded)
                    for (const QString& asked :
                         {QString::fromLatin1(key), QString::fromLatin1(key).toUpper()})
                        EXPECT_EQ(bulk.indexOf(asked), one.indexOf(asked)) << asked.toStdString();
            };
            expectFoundAlike();
            EXPECT_EQ(Entries(bulk), Entries(one));
            expectFoundAlike();
        }
    }
}

// Keys compare as QString::compare without regard to case does, the short
// path over plain ASCII included: the same sign for every pair.
TEST(StringList, KeysCompareAsQStringIgnoringCase) {
    // A comparison promises just the sign of its result, so 7 and 1 must count as equal answers;
    // this reduces them to -1, 0 or 1.
    const auto sign = [](int value) { return (value > 0) - (value < 0); };
    // "[z" and "_Z" begin with characters between "Z" and "a" in code order, so folding to upper
    // instead of lower case would file them on the other side of the letters. The last two keys
    // are a case pair with one half inside Latin-1 and the other outside it.
    QStringList keys = {QString(),
                        QStringLiteral(""),
                        QStringLiteral("a"),
                        QStringLiteral("A"),
                        QStringLiteral("ab"),
                        QStringLiteral("aB1"),
                        QStringLiteral("[z"),
                        QStringLiteral("_Z"),
                        QStringLiteral("@"),
                        QStringLiteral("Combi 24"),
                        QStringLiteral("combi 24 "),
                        QStringLiteral("Caf\u00e9"),
                        QStringLiteral("CAF\u00c9"),
                        QStringLiteral("Cafe"),
                        QStringLiteral("stra\u00dfe"),
                        QStringLiteral("STRASSE"),
                        QStringLiteral("\u0175yn"),
                        QStringLiteral("\u0174YN"),
                        QStringLiteral("x\U0001D400"),
                        QStringLiteral("X\U0001D41A"),
                        QStringLiteral("\u00ff"),
                        QStringLiteral("\u0178")};
    // More pairs from a small alphabet of plain and other letters.
    const QString alphabet = QStringLiteral("aAzZ _9\u00e9\u00c9\u0175");
    // A fixed start value gives the same keys in each run, so a failure can be repeated. Unsigned
    // arithmetic wraps around by definition, which the generator relies on.
    unsigned seed = 386;
    for (int i = 0; i < 300; ++i) {
        QString key;
        // Lengths run from 0 to 4; the start value 386 gives 1 for the first key.
        for (int length = static_cast<int>(seed % 5); length > 0; --length) {
            seed = seed * 1103515245u + 12345u;
            key += alphabet[static_cast<qsizetype>((seed >> 16) % alphabet.size())];
        }
        // This step is needed for empty keys: with a length of 0 the inner loop does not advance
        // the generator, and without it the remaining keys would be empty too.
        seed = seed * 1103515245u + 12345u;
        keys << key;
    }
    // Each pair is compared in both orders, and each key with itself, so an answer that does not
    // reverse its sign is caught as well.
    for (const QString& a : keys)
        for (const QString& b : keys)
            ASSERT_EQ(sign(ItemList::compare(a, b)),
                      sign(QString::compare(a, b, Qt::CaseInsensitive)))
                << a.toStdString() << " / " << b.toStdString();
}

// Entries loaded deferred are filed by their keys and make their objects when
// first asked for, once; one taken or refused is handed over made, and the
// made ones are freed with the list.
TEST(StringList, DeferredEntriesAreMadeWhenFirstAskedFor) {
    int made = 0;
    int deletions = 0;
    {
        ItemList list(true, StringListDuplicates::Error);
        // The maker captures both counters by reference, so they are declared outside the block
        // and outlive the list.
        const std::uint32_t maker = list.addMaker([&](std::uint64_t value) {
            ++made;
            return std::make_unique<Item>(static_cast<int>(value), &deletions);
        });
        std::vector<ItemList::BulkEntry> entries;
        // The null object marks the entry as deferred. 3 is what the maker will be given, and 30
        // is a tag that can be read without making the object.
        entries.push_back({QStringLiteral("c"), {}, maker, 3, 30});
        entries.push_back({QStringLiteral("a"), {}, maker, 1, 10});
        entries.push_back({QStringLiteral("b"), std::make_unique<Item>(2, &deletions)});
        entries.push_back({QStringLiteral("A"), {}, maker, 4, 40});
        auto result = list.addAll(std::move(entries));
        // "a" comes before "A" in the load, so "A" is the one refused. Handing it back is what
        // runs the maker for the first time; filing the others does not.
        ASSERT_EQ(result.refused.size(), 1U);
        EXPECT_EQ(result.refused[0].object->value, 4); // handed back made
        EXPECT_EQ(made, 1);
        EXPECT_EQ(list.keys(),
                  QStringList({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
        EXPECT_TRUE(list.deferred(0));
        EXPECT_FALSE(list.deferred(1));
        EXPECT_EQ(list.tag(2), 30);
        // The first call makes the object and the second returns the one already made, so the
        // count rises from 1 to 2 and not to 3.
        EXPECT_EQ(list.object(2)->value, 3);
        EXPECT_EQ(list.object(2)->value, 3);
        EXPECT_EQ(made, 2);
        EXPECT_FALSE(list.deferred(2));
        auto taken = list.takeAt(0);
        EXPECT_EQ(taken->value, 1);
        EXPECT_EQ(made, 3);
    }
    // The refused one, the taken one and the two left in the list.
    EXPECT_EQ(deletions, 4);
}
