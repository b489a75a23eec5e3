#include "uvalue/products/EnvironmentalPresetRecord.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Month m (1..12): temperature m, humidity 60 + m, in either layout.
QString Months(bool BlockOrder) {
    QStringList values;
    if (BlockOrder) {
        for (int m = 1; m <= 12; ++m)
            values << QString::number(m);
        for (int m = 1; m <= 12; ++m)
            values << QString::number(60 + m);
    } else {
        for (int m = 1; m <= 12; ++m)
            values << QString::number(m) << QString::number(60 + m);
    }
    return values.join(u'|');
}

StringList<> PresetList(const QStringList& Records) {
    StringList<> list{true, StringListDuplicates::Error};
    for (const QString& record : Records)
        list.add(record);
    return list;
}

} // namespace

// Fixture records: a built-in location, a user pre-set and a "~" record in
// block order; each reads its months and writes back the same text.
TEST(EnvironmentalPresetRecord, ReadsEachLayoutAndWritesItBack) {
    struct Case {
        QString record;
        QString kind, owner, shownName, region, climate;
        bool user;
    };
    const Case cases[] = {
        {"1|0|Glasgow|" + Months(false) + "|0|0", "1", "0", "Glasgow", "0", "0", false},
        {"0|1|My office|" + Months(false) + "|2|1", "0", "1", "My office", "2", "1", true},
        {"1|0|~Perth|" + Months(true) + "|2|1", "1", "0", "Perth", "2", "1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record.toStdString());
        const auto record = EnvironmentalPresetRecord::Parse(c.record);
        EXPECT_EQ(record.kind, c.kind);
        EXPECT_EQ(record.owner, c.owner);
        EXPECT_EQ(record.shownName(), c.shownName);
        EXPECT_EQ(record.region, c.region);
        EXPECT_EQ(record.climate, c.climate);
        EXPECT_EQ(record.isUser(), c.user);
        for (int month = 0; month < 12; ++month) {
            EXPECT_EQ(record.temperatureText(month), QString::number(month + 1));
            EXPECT_EQ(record.humidityText(month), QString::number(61 + month));
        }
        EXPECT_EQ(record.Text(), c.record);
    }
}

// A record cut short reads its missing fields empty and still has 29 when
// written; fields past the 29th are no part of it.
TEST(EnvironmentalPresetRecord, ShortAndOverlongRecords) {
    const auto empty = EnvironmentalPresetRecord::Parse(QString());
    EXPECT_TRUE(empty.name.isEmpty());
    EXPECT_TRUE(empty.humidityText(11).isEmpty());
    EXPECT_EQ(empty.Text().count(u'|'), 28);

    const auto cut = EnvironmentalPresetRecord::Parse(QStringLiteral("1|1|Cut|5|90|6"));
    EXPECT_EQ(cut.temperatureText(0), QStringLiteral("5"));
    EXPECT_EQ(cut.humidityText(0), QStringLiteral("90"));
    EXPECT_EQ(cut.temperatureText(1), QStringLiteral("6"));
    EXPECT_TRUE(cut.humidityText(1).isEmpty());
    EXPECT_TRUE(cut.region.isEmpty());

    const QString whole = "1|1|Long|" + Months(false) + "|3|0";
    const auto longer = EnvironmentalPresetRecord::Parse(whole + "|extra|fields");
    EXPECT_EQ(longer.climate, QStringLiteral("0"));
    EXPECT_EQ(longer.Text(), whole);
}

// A record the editor builds holds the months in pairs and reads back as
// the same values and the same text.
TEST(EnvironmentalPresetRecord, UserRecordsReadBackIdentically) {
    std::array<QString, 12> temperatures;
    std::array<QString, 12> humidities;
    for (std::size_t m = 0; m < 12; ++m) {
        temperatures[m] = QString::number(static_cast<double>(m) - 2.5);
        humidities[m] = QString::number(80 + m);
    }
    const auto built = EnvironmentalPresetRecord::User(true, QStringLiteral("Hill site"),
                                                       temperatures, humidities, 6, true);
    EXPECT_TRUE(built.Text().startsWith(QStringLiteral("1|1|Hill site|-2.5|80|-1.5|81|")));
    EXPECT_TRUE(built.Text().endsWith(QStringLiteral("|6|1")));
    const auto read = EnvironmentalPresetRecord::Parse(built.Text());
    EXPECT_EQ(read, built);
    for (int m = 0; m < 12; ++m) {
        EXPECT_EQ(read.temperatureText(m), temperatures[static_cast<std::size_t>(m)]);
        EXPECT_EQ(read.humidityText(m), humidities[static_cast<std::size_t>(m)]);
    }
}

TEST(EnvironmentalPresetRecord, FindsByShownNameAndKind) {
    const auto list =
        PresetList({"1|0|~Perth|" + Months(true) + "|2|1", "0|1|Perth|" + Months(false) + "|2|0"});
    EnvironmentalPresetRecord found;
    ASSERT_TRUE(FindEnvironmentalPreset(list, QStringLiteral("Perth"), QStringLiteral("1"), found));
    EXPECT_TRUE(found.blockOrder());
    ASSERT_TRUE(FindEnvironmentalPreset(list, QStringLiteral("Perth"), QStringLiteral("0"), found));
    EXPECT_FALSE(found.blockOrder());
    EXPECT_FALSE(
        FindEnvironmentalPreset(list, QStringLiteral("~Perth"), QStringLiteral("1"), found));
}

// Saving under a name that exists gives "(copy 1)", then "(copy 2)"; an
// edited pre-set replaces its old record; Delete takes the last of a name.
TEST(EnvironmentalPresetRecord, StoringCopiesReplacingAndDeleting) {
    auto list = PresetList({"1|1|Site|" + Months(false) + "|0|0"});
    auto record = EnvironmentalPresetRecord::Parse(list.key(0));
    record.region = QStringLiteral("1");
    EXPECT_EQ(StoreEnvironmentalPreset(list, {}, record), QStringLiteral("Site (copy 1)"));
    EXPECT_EQ(StoreEnvironmentalPreset(list, {}, record), QStringLiteral("Site (copy 2)"));
    EXPECT_EQ(list.count(), 3);

    // Edited under its own name: the old record goes, the new one stays.
    record.values[0] = QStringLiteral("-7");
    EXPECT_EQ(StoreEnvironmentalPreset(list, QStringLiteral("Site (copy 1)"),
                                       [&] {
                                           auto edited = record;
                                           edited.name = QStringLiteral("Site (copy 1)");
                                           return edited;
                                       }()),
              QStringLiteral("Site (copy 1)"));
    EXPECT_EQ(list.count(), 3);
    EnvironmentalPresetRecord found;
    ASSERT_TRUE(
        FindEnvironmentalPreset(list, QStringLiteral("Site (copy 1)"), QStringLiteral("1"), found));
    EXPECT_EQ(found.values[0], QStringLiteral("-7"));

    // Renamed to a name another record has: the first copy name no record
    // had before the edit, the old record gone.
    auto renamed = found;
    renamed.name = QStringLiteral("Site");
    EXPECT_EQ(StoreEnvironmentalPreset(list, QStringLiteral("Site (copy 1)"), renamed),
              QStringLiteral("Site (copy 3)"));
    EXPECT_EQ(list.count(), 3);

    EXPECT_TRUE(RemoveLastEnvironmentalPreset(list, QStringLiteral("Site (copy 2)")));
    EXPECT_FALSE(RemoveLastEnvironmentalPreset(list, QStringLiteral("Site (copy 2)")));
    EXPECT_EQ(list.count(), 2);
}
