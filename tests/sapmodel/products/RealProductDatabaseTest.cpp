// The loader over the real public database files: every table it knows is
// filled and no line is lost except those refused on purpose.

#include "core/CoreGlobals.h"
#include "sapmodel/SapModelGlobals.h"
#include "sapmodel/products/ProductDatabaseLists.h"
#include "sapmodel/products/ProductDatabaseLoader.h"
#include "tests/sapmodel/products/RealPcdbFiles.h"
#include "tests/support/FixedClock.h"
#include "tests/support/ScriptedUserInteraction.h"

#include <gtest/gtest.h>

TEST(RealProductDatabase, LoadsTheThreePublicFiles) {
    if (!RealPcdbFilesPresent())
        GTEST_SKIP() << "real product characteristics files not found in "
                     << RealPcdbFolder().toStdString();
    gCore.GlobalUserDataFolder = RealPcdbFolder();
    CreateGlobalLists();
    TestClock().set(QDateTime(QDate(2016, 1, 10), QTime(12, 0)));
    QString file2005, file2009, file2012;
    bool upToDate2012 = false, upToDate2009 = false, upToDate2005 = false;
    const ProductDatabaseLoadResult result =
        LoadBoilerDatabases(file2005, file2009, file2012, upToDate2012, upToDate2009, upToDate2005);

    EXPECT_EQ(result.Status, ProductDatabaseLoadStatus::Loaded);
    // The SAP 9.70 file is not among them: its question is the only message.
    const QStringList texts = TestUser().messageTexts();
    ASSERT_EQ(texts.size(), 1) << texts.join('\n').toStdString();
    EXPECT_TRUE(texts[0].startsWith(QStringLiteral("No Boiler Database could be found.")));

    EXPECT_EQ(gSapModel.PCDBRevision2005, QStringLiteral("386"));
    EXPECT_EQ(gSapModel.PCDBRevision2009, QStringLiteral("386"));
    EXPECT_EQ(gSapModel.PCDBRevision2012, QStringLiteral("386"));
    EXPECT_EQ(gSapModel.PCDBRevisionLastRead, QStringLiteral("386"));
    EXPECT_EQ(gSapModel.PCDBDate2009, QDate(2015, 12, 17));
    EXPECT_EQ(gSapModel.PCDBDate2012, QDate(2015, 12, 17));
    EXPECT_FALSE(file2005.isEmpty());
    EXPECT_FALSE(file2009.isEmpty());
    EXPECT_FALSE(file2012.isEmpty());
    EXPECT_TRUE(upToDate2005); // 24 days old in January
    EXPECT_TRUE(upToDate2009);
    EXPECT_TRUE(upToDate2012);

    const ProductDatabaseLists& db = gProductDatabase;
    const std::pair<const char*, int> lists[] = {
        {"GlobalBoilerMaker2005List", db.GlobalBoilerMaker2005List.count()},
        {"GlobalBoilerMaker2009List", db.GlobalBoilerMaker2009List.count()},
        {"GlobalBoilerMaker2012List", db.GlobalBoilerMaker2012List.count()},
        {"GlobalBoiler2005List", db.GlobalBoiler2005List.count()},
        {"GlobalBoiler2009List", db.GlobalBoiler2009List.count()},
        {"GlobalCentralMEVList", db.GlobalCentralMEVList.count()},
        {"GlobalDeCentralMEVList", db.GlobalDeCentralMEVList.count()},
        {"GlobalCentralMEV2009List", db.GlobalCentralMEV2009List.count()},
        {"GlobalDeCentralMEV2009List", db.GlobalDeCentralMEV2009List.count()},
        {"GlobalMVHRDuctList", db.GlobalMVHRDuctList.count()},
        {"GlobalMVInUseFactorList", db.GlobalMVInUseFactorList.count()},
        {"GlobalComHeatingNetworkList", db.GlobalComHeatingNetworkList.count()},
        {"GlobalHeatingControlList", db.GlobalHeatingControlList.count()},
        {"GlobalHeatPump2009List", db.GlobalHeatPump2009List.count()},
        {"GlobalWWHRList", db.GlobalWWHRList.count()},
        {"GlobalFGHRList", db.GlobalFGHRList.count()},
        {"GlobalFuel2005List", db.GlobalFuel2005List.count()},
        {"GlobalFuel2009List", db.GlobalFuel2009List.count()},
        {"GlobalCostList", db.GlobalCostList.count()},
        {"GlobalPostcodeRegionList", db.GlobalPostcodeRegionList.count()},
        {"GlobalPostcodeRegion2012List", db.GlobalPostcodeRegion2012List.count()},
    };
    for (const auto& [name, count] : lists)
        EXPECT_GT(count, 0) << name;
    EXPECT_TRUE(db.GlobalBoilerList.isEmpty());
    // pcdf2009.dat: gas and oil, cooker and cogeneration boilers and its 137
    // solid fuel boilers (as $121,223); pcdf2012.dat: gas and oil (two
    // tables), warm air, solid fuel (two tables), cooker, cogeneration and
    // storage heaters.
    EXPECT_EQ(db.GlobalBoiler2009List.count(), 5899 + 36 + 4 + 137 + 5911 + 14 + 141 + 36 + 5 + 13);
    EXPECT_EQ(db.GlobalFuel2009List.count(), 30); // the 2012 prices replace the 2009 ones
    EXPECT_EQ(db.GlobalCostList.count(), 22 + 45);
    EXPECT_EQ(db.GlobalPostcodeRegion2012List.count(), 3138);

    // Every record line was filed, except the manufacturers refused on
    // purpose: bedf2005.dat's repeated indexes (ignored) and pcdf2009.dat's
    // second table's indexes already held.
    for (const PcdbTableLoad& table : result.Tables) {
        SCOPED_TRACE(table.FileName.toStdString() + " " + table.Table.toStdString());
        EXPECT_EQ(table.Duplicates, 0);
        EXPECT_EQ(table.Lines, table.Added + table.Ignored + table.KnownIndexes);
        if (table.Ignored > 0) {
            EXPECT_TRUE(table.FileName.endsWith(QLatin1String("bedf2005.dat")));
        }
        if (table.KnownIndexes > 0) {
            EXPECT_EQ(table.Table, QStringLiteral("$301,207"));
        }
    }
    FreeGlobalLists();
}
