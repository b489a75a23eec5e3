#include "uvalue/FreeNameSearch.h"

#include "core/text/StringList.h"

#include <gtest/gtest.h>

namespace {

// Names taken as a sorted list compares them: without regard to case.
struct TakenNames {
    StringList<> list{true, StringListDuplicates::Error};

    explicit TakenNames(const QStringList& names) {
        for (const QString& name : names)
            list.add(name);
    }
    std::function<bool(const QString&)> taken() const {
        return [this](const QString& name) { return list.contains(name); };
    }
};

} // namespace

TEST(FreeNameSearch, GivesTheFirstFreeNumber) {
    const struct {
        const char* name;
        QStringList taken;
        const char* free;
    } cases[] = {
        {"Wall", {}, "Wall"},
        {"Wall", {"Wall"}, "Merged in - 1 Wall"},
        {"Wall", {"wall"}, "Merged in - 1 Wall"},
        {"Wall", {"Wall", "Merged in - 1 Wall", "Merged in - 3 Wall"}, "Merged in - 2 Wall"},
        {"Wall", {"Wall", "MERGED IN - 1 WALL"}, "Merged in - 2 Wall"},
        // The name's own "%1" is not filled in again.
        {"50%1 wall", {"50%1 wall"}, "Merged in - 1 50%1 wall"},
        {"", {""}, "Merged in - 1 "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TakenNames names(c.taken);
        FreeNameSearch search = FreeNameSearch::MergedIn();
        EXPECT_EQ(search.freeName(QString::fromUtf8(c.name), names.taken()),
                  QString::fromUtf8(c.free));
    }
    FreeNameSearch copies(QStringLiteral("Copy %1 of %2"));
    const TakenNames flats({"Flat 1", "Copy 1 of Flat 1"});
    EXPECT_EQ(copies.freeName(QStringLiteral("Flat 1"), flats.taken()),
              QStringLiteral("Copy 2 of Flat 1"));
}

TEST(FreeNameSearch, ASearchGoesOnWhereTheLastOneOfThatNameEnded) {
    TakenNames names({"Wall", "Merged in - 2 Wall"});
    FreeNameSearch search = FreeNameSearch::MergedIn();
    int probes = 0;
    const auto taken = [&](const QString& name) {
        ++probes;
        return names.list.contains(name);
    };
    const auto take = [&](const QString& name) {
        const QString free = search.freeName(name, taken);
        names.list.add(free);
        return free;
    };
    EXPECT_EQ(take(QStringLiteral("Wall")), QStringLiteral("Merged in - 1 Wall"));
    EXPECT_EQ(take(QStringLiteral("Wall")), QStringLiteral("Merged in - 3 Wall"));
    // The same name in another case goes on from the same number.
    EXPECT_EQ(take(QStringLiteral("WALL")), QStringLiteral("Merged in - 4 WALL"));
    // Each search looks at the name, the number it ended at and the next one.
    probes = 0;
    EXPECT_EQ(take(QStringLiteral("Wall")), QStringLiteral("Merged in - 5 Wall"));
    EXPECT_EQ(probes, 3);
    // Another name starts at 1.
    EXPECT_EQ(take(QStringLiteral("Roof")), QStringLiteral("Roof"));
    EXPECT_EQ(take(QStringLiteral("Roof")), QStringLiteral("Merged in - 1 Roof"));

    // A free name the caller does not take is offered again.
    EXPECT_EQ(search.freeName(QStringLiteral("Wall"), taken), QStringLiteral("Merged in - 6 Wall"));
    EXPECT_EQ(search.freeName(QStringLiteral("Wall"), taken), QStringLiteral("Merged in - 6 Wall"));
}
