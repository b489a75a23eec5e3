/*
 * Checks how a version record is read by index: its strings, its four version numbers and its flag
 * bits. The tests use a numbered record built by hand, a missing record and the program's own
 * record. An index outside the range never fails; it gives an empty string, 0 or false, just as a
 * missing record does.
 */
#include "core/support/VersionInfo.h"

#include <gtest/gtest.h>

namespace {

VersionRecord NumberedRecord() {
    VersionRecord record;
    record.LanguageDescription = QStringLiteral("lang");
    // Strings counts from 0 while StringValue() counts from 1, with 0 kept for the language.
    // Strings[7] is "s8", which StringValue(8) returns.
    for (int i = 0; i < 10; ++i)
        record.Strings[i] = QStringLiteral("s%1").arg(i + 1);
    record.Numbers = {6, 5, 1, 74};
    record.FileFlags = 0b101001; // debug, private build, special build
    return record;
}

TEST(VersionInfo, IndexTables) {
    const TBaseVersionInfo info(QStringLiteral("x"), NumberedRecord());
    EXPECT_EQ(info.StringValue(0), QStringLiteral("lang"));
    for (int i = 1; i <= 10; ++i)
        EXPECT_EQ(info.StringValue(i), QStringLiteral("s%1").arg(i)) << i;
    EXPECT_EQ(info.StringValue(TBaseVersionInfo::ProductName), QStringLiteral("s8"));
    for (const int outside : {-1, 11, 100})
        EXPECT_TRUE(info.StringValue(outside).isEmpty()) << outside;

    // Index 4 lies just past the four numbers and must give 0; the condition in the loop keeps -1
    // from indexing this array.
    const int numbers[] = {6, 5, 1, 74, 0, 0};
    for (int i = -1; i <= 4; ++i)
        EXPECT_EQ(info.VersionNumber(i), i < 0 ? 0 : numbers[i]) << i;

    // FileFlag(i) reads bit i counted from the lowest: 0b101001 has bits 0, 3 and 5 set.
    const bool flags[] = {true, false, false, true, false, true};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(info.FileFlag(i), flags[i]) << i;
    EXPECT_FALSE(info.FileFlag(-1));
    EXPECT_FALSE(info.FileFlag(6));
}

TEST(VersionInfo, LongValuesAreCutTo254Characters) {
    VersionRecord record;
    // The named constants count from 1, hence the minus one. One value lies over the limit and is
    // cut from 300 to 254 characters; the other lies exactly on it and must stay whole.
    record.Strings[TBaseVersionInfo::Comments - 1] = QString(300, QLatin1Char('c'));
    record.Strings[TBaseVersionInfo::CompanyName - 1] = QString(254, QLatin1Char('k'));
    const TBaseVersionInfo info(QString(), record);
    EXPECT_EQ(info.StringValue(TBaseVersionInfo::Comments), QString(254, QLatin1Char('c')));
    EXPECT_EQ(info.StringValue(TBaseVersionInfo::CompanyName).size(), 254);
}

TEST(VersionInfo, MissingRecordGivesEmptyFacts) {
    const TBaseVersionInfo info(QStringLiteral("/bin/none"), std::nullopt);
    EXPECT_FALSE(info.HasVersionRecord());
    EXPECT_EQ(info.FileName(), QStringLiteral("/bin/none"));
    EXPECT_TRUE(info.StringValue(TBaseVersionInfo::ProductName).isEmpty());
    EXPECT_TRUE(info.StringValue(TBaseVersionInfo::FileVersion).isEmpty());
    EXPECT_EQ(info.VersionNumber(0), 0);
    EXPECT_FALSE(info.FileFlag(0));
}

TEST(VersionInfo, ProgramRecordCarriesTheProjectVersion) {
    const TVersionInfo info(QStringLiteral("calvix"));
    EXPECT_TRUE(info.HasVersionRecord());
    EXPECT_EQ(info.StringValue(TBaseVersionInfo::ProductName), QStringLiteral("Calvix"));
    EXPECT_EQ(info.StringValue(TBaseVersionInfo::FileVersion), QStringLiteral("6.05.074"));
    EXPECT_EQ(info.StringValue(TBaseVersionInfo::CompanyName), QStringLiteral("Kivo"));
    // The numbers drop the leading zeros of the text: "6.05.074" gives 6, 5 and 74. The last part
    // sits at index 3, not 2.
    EXPECT_EQ(info.VersionNumber(0), 6);
    EXPECT_EQ(info.VersionNumber(1), 5);
    EXPECT_EQ(info.VersionNumber(3), 74);
}

} // namespace
