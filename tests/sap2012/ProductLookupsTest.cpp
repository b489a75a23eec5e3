/*
 * Checks the look-ups that find a product by its index in the global product lists, put its record
 * into the dwelling and write its text line to the worksheet. Each test first loads lines into the
 * lists of gProductDatabase, then makes a dwelling at a version, calls the look-up and reads back
 * both the record and the worksheet value. The version matters because one index can stand under
 * several tables. The lists and the TestUser() messages are global, so the exact message lists and
 * the expected misses hold only if no earlier entries are left in them.
 */
#include "sap2012/ProductLookups.h"

#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/products/ProductDatabaseLists.h"
#include "tests/sap2012/support/Sap2012ProductLines.h"
#include "tests/sap2012/support/Sap2012TestDwelling.h"
#include "tests/support/ScriptedUserInteraction.h"

#include <gtest/gtest.h>

namespace {

namespace Lines = Sap2012ProductLines;
using Messages = ProductLookupMessages;

std::unique_ptr<TSAP_V99_Dwelling> AtVersion(int Version) {
    return MakeEmptyDwellingAtVersion(Version);
}

// A decentralised fan line of index 500017 whose fields 16, 20, ..., 36 hold 0.16, 0.20, ...,
// 0.36 (field n holds n / 100), in the 2012 layout.
QString DecentralFanLine() {
    QStringList fields{QStringLiteral("500017"), QStringLiteral("020004")};
    // Since each value tells its own position, an SPF read from the wrong column shows up at once:
    // field 24 holds 0.24 and nothing else does. The loop ends at 36 because that is the last
    // field the test reads.
    for (int n = 3; n <= 36; ++n)
        fields << QString::number(n / 100.0);
    return fields.join(QLatin1Char(','));
}

// Record has to be named by the caller, while List is deduced. Each entry gets the same key "k",
// so a look-up that passes can't have used the key; it has to go by table and index, and the list
// has to keep entries with equal keys.
template <class Record, class List> void Load(List& Into, const char* Table, const QString& Line) {
    Into.add(QStringLiteral("k"), std::make_unique<Record>(QLatin1String(Table), Line));
}

} // namespace

TEST(ProductLookups, ADecentralisedFanIsFoundUnderTheTableOfTheVersion) {
    auto& list = gProductDatabase.GlobalDeCentralMEV2009List;
    Load<TDeCentralMEV_2009>(list, "$322,424", DecentralFanLine());
    Load<TDeCentralMEV_2009>(list, "$322,427", DecentralFanLine());
    // Both tables hold the same line, so the record's TableStr is the only sign of which one was
    // used: 992 must take 427 and 990 must take 424.
    for (const auto& [version, table] : {std::pair{992, "$322,427"}, std::pair{990, "$322,424"}}) {
        auto d = AtVersion(version);
        // A failed look-up has to stop the test here, as the lines below read through the record
        // it should have set.
        ASSERT_TRUE(getDeCentralMEVFromIndex(500017, *d, Messages::Show)) << version;
        EXPECT_EQ(d->DeCentralMEV_2009->TableStr, QLatin1String(table));
        EXPECT_EQ(d->getAS(StringValue::DecentralMEVLine), DecentralFanLine());
        // The six values sit four fields apart, from field 16 to field 36, with the kitchen and
        // the other rooms alternating: room, duct, then wall.
        EXPECT_DOUBLE_EQ(d->Kit_Room_SPF, 0.16);
        EXPECT_DOUBLE_EQ(d->Other_Room_SPF, 0.20);
        EXPECT_DOUBLE_EQ(d->Kit_Duct_SPF, 0.24);
        EXPECT_DOUBLE_EQ(d->Other_Duct_SPF, 0.28);
        EXPECT_DOUBLE_EQ(d->Kit_Wall_SPF, 0.32);
        EXPECT_DOUBLE_EQ(d->Other_Wall_SPF, 0.36);
    }
    // Only the 2009 record: a 9.92 dwelling finds nothing and keeps its record.
    list.clear();
    Load<TDeCentralMEV_2009>(list, "$322,424", DecentralFanLine());
    auto d = AtVersion(992);
    // Kept only to compare addresses: after a miss the dwelling must still own the very same
    // object, not an equal new one.
    const TDeCentralMEV_2009* before = d->DeCentralMEV_2009.get();
    EXPECT_FALSE(getDeCentralMEVFromIndex(500017, *d, Messages::Show));
    EXPECT_EQ(d->DeCentralMEV_2009.get(), before);
    EXPECT_EQ(d->getAS(StringValue::DecentralMEVLine), QString());
    // The list is compared whole, so it also shows that the two successful look-ups above said
    // nothing although they were called with Show.
    EXPECT_EQ(TestUser().messageTexts(),
              QStringList{QStringLiteral("MEV not found in \"getDeCentralMEVFromIndex\"")});
}

TEST(ProductLookups, AFlueGasDeviceOf990IsReadInThe2009Format) {
    // The same line is loaded under two tables, and the one that version 990 must choose comes
    // second. Taking the first entry with a matching index would therefore fail on TableStr.
    Load<TFGHR>(gProductDatabase.GlobalFGHRList, "$313,413", Lines::FGHRS2009());
    Load<TFGHR>(gProductDatabase.GlobalFGHRList, "$312,412", Lines::FGHRS2009());
    auto d = AtVersion(990);
    ASSERT_TRUE(getFGRHFromIndex(60011, *d, Messages::Quiet));
    EXPECT_EQ(d->FGHRSystem->TableStr, QStringLiteral("$312,412"));
    EXPECT_EQ(d->FGHRSystem->Brand, QStringLiteral("Hollin"));
    EXPECT_EQ(d->FGHRSystem->HeatStore, 3);
    EXPECT_EQ(d->getAS(StringValue::FGHRSLine), Lines::FGHRS2009());
}

TEST(ProductLookups, NetworksAndControlsByIndex) {
    auto& networks = gProductDatabase.GlobalComHeatingNetworkList;
    // Two networks share index 300005 and differ in their table and their second field, so the
    // line written to the worksheet also reveals which of them was taken.
    Load<TComHeatingNetwork>(networks, "$501,599", QStringLiteral("300005,first"));
    Load<TComHeatingNetwork>(networks, "$501,601", QStringLiteral("300005,second"));
    auto d = AtVersion(992);
    // The caller passes the record to fill and the worksheet value to write, so one function
    // serves both networks of the dwelling. The other record must stay untouched, hence the check
    // below that its index is still 0.
    ASSERT_TRUE(getComHeatingNetworkFromIndex(d->HeatNetwork, StringValue::HeatNetworkLine, 300005,
                                              *d, Messages::Show));
    EXPECT_EQ(d->HeatNetwork->TableStr, QStringLiteral("$501,601"));
    EXPECT_EQ(d->getAS(StringValue::HeatNetworkLine), QStringLiteral("300005,second"));
    EXPECT_EQ(d->DHWOnlyHeatNetwork->Index, 0);

    // A control of any table is taken by its index and made under the controls table.
    Load<THeatingControl>(gProductDatabase.GlobalHeatingControlList, "$370,470",
                          QStringLiteral("710009,020020,1"));
    // The loaded record stands under $370,470, but the dwelling's copy must carry $371,471 with
    // the same line, so the result is a new record and not the one from the list.
    ASSERT_TRUE(getTTZCorCompensatingSystemFromIndex(
        d->CompensatingHeatingControl, StringValue::CompensatorLine, 710009, *d, Messages::Show));
    EXPECT_EQ(d->CompensatingHeatingControl->TableStr, QStringLiteral("$371,471"));
    EXPECT_EQ(d->CompensatingHeatingControl->Index, 710009);
    EXPECT_EQ(d->getAS(StringValue::CompensatorLine), QStringLiteral("710009,020020,1"));
    EXPECT_TRUE(TestUser().messages().empty());

    // Misses: the message form names the look-up, the quiet form says nothing.
    EXPECT_FALSE(getTTZCorCompensatingSystemFromIndex(d->TTZCHeatingControl, StringValue::TTZCLine,
                                                      1, *d, Messages::Quiet));
    EXPECT_TRUE(TestUser().messages().empty());
    EXPECT_FALSE(getComHeatingNetworkFromIndex(
        d->DHWOnlyHeatNetwork, StringValue::DHWOnlyHeatNetworkLine, 1, *d, Messages::Show));
    // This call and the next add their texts after the network's, and the comparison below depends
    // on that order. The quiet miss above must add nothing, or there would be a fourth entry.
    EXPECT_FALSE(getMVHRDuctFromIndex(1, *d, Messages::Show));
    EXPECT_FALSE(getCentralMEVMVHRFromIndex(1, *d, Messages::Show));
    EXPECT_EQ(TestUser().messageTexts(),
              (QStringList{QStringLiteral("Network not found in \"getComHeatingNetworkFromIndex\""),
                           QStringLiteral("MVHR duct not found in \"getMVHRDuctFromIndex\""),
                           QStringLiteral("MEV not found in \"getCentralMEVMVHRFromIndex\"")}));
}

TEST(ProductLookups, WWHRSDuctAndCentralUnit) {
    Load<TWWHR>(gProductDatabase.GlobalWWHRList, "$353,453", Lines::WWHRS2012());
    Load<TMVHRDuct_2012>(gProductDatabase.GlobalMVHRDuctList, "$341,441", Lines::MVHRDuct2012());
    auto d = AtVersion(992);
    // The index sought is the one the system's record already holds.
    d->WWHRSystem2 = std::make_unique<TWWHR>(QStringLiteral("$353,453"), QStringLiteral("070021"));
    // No index is passed: it is read from the record, which so far holds just a table and an
    // index. The Brand checked next can only come from the database line, so it proves that the
    // short record was replaced or filled.
    ASSERT_TRUE(
        getWWHRSystemFromIndex(d->WWHRSystem2, StringValue::WWHRS2Line, *d, Messages::Show));
    EXPECT_EQ(d->WWHRSystem2->Brand, QStringLiteral("Drainheat"));
    EXPECT_EQ(d->getAS(StringValue::WWHRS2Line), Lines::WWHRS2012());
    // The first system's record was given no index here, so there is nothing to match, even though
    // a WWHRS line is loaded.
    EXPECT_FALSE(
        getWWHRSystemFromIndex(d->WWHRSystem1, StringValue::WWHRS1Line, *d, Messages::Quiet));

    ASSERT_TRUE(getMVHRDuctFromIndex(80004, *d, Messages::Show));
    EXPECT_EQ(d->MVHRDuct->DuctType, 1);
    EXPECT_EQ(d->getAS(StringValue::MVHRDuctLine), Lines::MVHRDuct2012());

    // A central unit tested with two wet rooms: its fan power and efficiency for them.
    const QString unit = QStringLiteral(
        "500030,020003,1,2014/Jan/01 00:00,Acme,Acme Vent,HRX,Plus,2013,current,1,0,1,1,1,1,"
        "Basis,2,2,Low,0.62,91,3,Med,0.7,89");
    Load<TCentralMEV_MVHR_2009>(gProductDatabase.GlobalCentralMEV2009List, "$323,426", unit);
    // Must be set before the look-up, which picks the unit's figures for this number of wet rooms
    // and stores them in the dwelling.
    d->MechVentNumberOfWetRooms = 2;
    ASSERT_TRUE(getCentralMEVMVHRFromIndex(500030, *d, Messages::Show));
    EXPECT_EQ(d->getAS(StringValue::CentralMEVLine), unit);
    // The expected figures are asked of the record itself for 2 rooms, so the test pins the room
    // count used and leaves the parsing of the line to other checks.
    EXPECT_EQ(d->MechVentUnmodifiedSPFFromDB, d->zCentralMEV_MVHR_2009->zgetSPF(2));
    EXPECT_EQ(d->MechVentUserDefinedEfficiency, d->zCentralMEV_MVHR_2009->getEfficiency(2));
}

TEST(ProductLookups, QuietLookUpsOfBoilersAndHeatPumps) {
    Load<TBoiler2009>(gProductDatabase.GlobalBoiler2009List, "$105,210", Lines::Boiler2012());
    auto d = AtVersion(990);
    // These look-ups return a number, not a bool: a miss is -1, which would count as true in a
    // condition, and the hits below give 0. After the miss the dwelling still has no boiler.
    EXPECT_EQ(getBoilerFromIndex(1, *d), -1);
    EXPECT_EQ(d->Boiler, nullptr);
    EXPECT_EQ(FindBoilerByIndex(1), nullptr);
    ASSERT_EQ(getBoilerFromIndex(691234, *d), 0);
    EXPECT_EQ(d->Boiler->TableStr, QStringLiteral("$105,210"));
    EXPECT_EQ(d->getAS(StringValue::BoilerLine), Lines::Boiler2012());
    EXPECT_EQ(d->getAS(StringValue::BoilerTableHeader), QStringLiteral("$105,210"));
    // Addresses are compared: the finder returns the list's own record, not a copy. This holds
    // only while the boiler loaded above is the first entry in the list.
    EXPECT_EQ(FindBoilerByIndex(691234), gProductDatabase.GlobalBoiler2009List.object(0));

    // The same index is sought before and after the pump is loaded, so the change from -1 to 0
    // comes from the list alone.
    EXPECT_EQ(getHeatPumpFromIndex(100021, *d), -1);
    Load<THeatPump2009>(gProductDatabase.GlobalHeatPump2009List, "$362,464",
                        QStringLiteral("100021,020001,1"));
    EXPECT_EQ(getHeatPumpFromIndex(100021, *d), 0);
    EXPECT_EQ(d->HeatPump2009->TableStr, QStringLiteral("$362,464"));
    EXPECT_EQ(d->getAS(StringValue::HeatPumpLine), QStringLiteral("100021,020001,1"));
    // Neither function takes a Messages argument, and their misses above must leave the user
    // undisturbed.
    EXPECT_TRUE(TestUser().messages().empty());
}
