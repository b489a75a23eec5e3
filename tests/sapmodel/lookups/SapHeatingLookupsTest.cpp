/*
 * Checks how a heating group, a sub-group name and a system or controls name lead to a table row,
 * along with small tests on names and hot water storage. The fixture fills the gSapModel tables
 * for SAP 9.70, 2009 and 2012 with a few rows whose numbers identify them, so one field is enough
 * to tell which row was found. The lookups return success and write the row through a reference. A
 * failed lookup has to leave that row cleared, so tests pass in rows that still hold old values.
 */
#include "sapmodel/lookups/SapHeatingLookups.h"

#include "sapmodel/SapModelGlobals.h"
#include "sapmodel/texts/SapHeatingLists.h"

#include <gtest/gtest.h>

namespace {

using H = HeatingSystemGroups;

const QString kGasBoilers = QStringLiteral("Gas boilers (including LPG) 1998 or later");
const QString kHeatPumps = QStringLiteral("Heat pumps");
// Names are matched with letter case: the same text with a small first letter finds nothing.
const QString kCondensing = QStringLiteral("Condensing with automatic ignition");
const QString kRoomstat = QStringLiteral("Programmer + room thermostat");

HeatingSystemRecord systemRow(int group, int subGroup, const QString& name, double efficiency,
                              const char* versions) {
    HeatingSystemRecord row;
    row.GroupCode = group;
    row.SubGroupCode = subGroup;
    row.zSystemName = name;
    row.SpaceEfficiency = efficiency;
    // The list is parsed into a set here, and the version test reads it back as text to see that
    // it travelled with the row.
    row.BackedVersions = SapVersionSet::fromText(QString::fromLatin1(versions));
    return row;
}

HeatingControlsRecord controlsRow(int group, int order, const QString& name, double tempAdj,
                                  int code) {
    HeatingControlsRecord row;
    row.GroupCode = group;
    row.OrderCode = order;
    row.ControlsName = name;
    row.TempAdj = tempAdj;
    row.XMLSystemCode = code;
    // Table rows have control type 2 throughout, so a 1 in a result points to the fixed heat pump
    // row.
    row.ControlCode = 2;
    // Rows of all tables get this same set, so the tests ask only that it arrives, not which
    // versions it holds.
    row.BackedVersions = SapVersionSet::fromText(u"990,991");
    return row;
}

// Looks at five fields, not at the whole record. A field outside them, such as FanAssisted, needs
// an expectation of its own.
bool isCleared(const HeatingSystemRecord& Row) {
    return Row.GroupCode == 0 && Row.SubGroupCode == 0 && Row.zSystemName.isEmpty() &&
           Row.SpaceEfficiency == 0 && Row.BackedVersions.isEmpty();
}

// Rows of each table, told apart by their efficiencies and codes.
class HeatingLookups : public ::testing::Test {
protected:
    void SetUp() override {
        auto& systems = gSapModel.GlobalHeatingSystemRows;
        // The two rows differ only in efficiency, which makes the order of the search visible: 97
        // means the first match won, 970 the last.
        systems.HeatingSystemTableV97 = {systemRow(1, 1, kCondensing, 97, ""),
                                         systemRow(1, 1, kCondensing, 970, "")};
        // The row of the other sub-group stands first on purpose. A search by name alone would
        // stop there and return 12 instead of 2009.
        systems.HeatingSystemTable2009 = {
            systemRow(1, 2, kCondensing, 12, "990,991"), // same name, another sub-group
            systemRow(1, 1, kCondensing, 2009, "990,991"),
            systemRow(3, 5, QStringLiteral("Air-to-air heat pump"), 250, "990,991")};
        systems.HeatingSystemTable2012 = {systemRow(1, 1, kCondensing, 2012, "992")};
        auto& controls = gSapModel.GlobalHeatingControlRows;
        controls.HeatingControlsTableV97 = {controlsRow(1, 4, kRoomstat, 0.6, 9701)};
        // One controls name appears in groups 1, 8 and 3, so the code shows which group was
        // searched. The 2012 table below has no group 3, which gives the tests a lookup that fails
        // there.
        controls.HeatingControlsTable2009 = {controlsRow(1, 4, kRoomstat, 0.6, 2104),
                                             controlsRow(8, 4, kRoomstat, 0.6, 2204),
                                             controlsRow(3, 2, kRoomstat, 0.6, 2302)};
        controls.HeatingControlsTable2012 = {controlsRow(1, 4, kRoomstat, 0.6, 12104),
                                             controlsRow(8, 4, kRoomstat, 0.6, 12204)};
    }
};

TEST(HeatingGroupFromName, GroupsNoneToCommunityButNotElectricUnderfloor) {
    // A name's index in the list equals the value of its group, so each of the seven names must
    // lead back to its own index.
    for (int group = 0; group <= 6; ++group)
        EXPECT_EQ(
            HeatingGroupFromName(HeatingGroupNames[static_cast<std::size_t>(group)].toString()),
            static_cast<H>(group));
    // Text that names none of those groups, the empty text included, gives the undefined group and
    // no error.
    EXPECT_EQ(HeatingGroupFromName(QStringLiteral("Electric underfloor heating")),
              H::id_UndefinedHeatingSystemGroup);
    EXPECT_EQ(HeatingGroupFromName(QStringLiteral("Warm-Air systems")),
              H::id_UndefinedHeatingSystemGroup);
    EXPECT_EQ(HeatingGroupFromName(QString()), H::id_UndefinedHeatingSystemGroup);
}

TEST(HeatingRecords, ClearingEmptiesEveryField) {
    HeatingSystemRecord system = systemRow(1, 1, kCondensing, 80, "992");
    // isCleared does not cover this flag, so it is set here and checked separately after clearing.
    system.FanAssisted = true;
    ClearHeatingSystemRecord(system);
    EXPECT_TRUE(isCleared(system));
    EXPECT_FALSE(system.FanAssisted);
    HeatingControlsRecord controls = controlsRow(1, 1, kRoomstat, 0.6, 2101);
    ClearHeatingControlsRecord(controls);
    EXPECT_EQ(controls.ControlsName, QString());
    EXPECT_EQ(controls.TempAdj, 0);
    EXPECT_TRUE(controls.BackedVersions.isEmpty());
}

TEST_F(HeatingLookups, SystemsBySubGroupNameInTheTableOfTheVersion) {
    HeatingSystemRecord row;
    ASSERT_TRUE(FindHeatingSystemRecordV97(row, H::id_Wet, kGasBoilers, kCondensing));
    EXPECT_EQ(row.SpaceEfficiency, 97); // the first match
    struct Case {
        int version;
        double efficiency;
        const char* backed;
    };
    // Version 980 is served by the 2009 table although the rows there list only 990 and 991. The
    // version picks the table, and the row's own list does not filter the result.
    for (const Case& c :
         {Case{980, 2009, "990,991"}, Case{991, 2009, "990,991"}, Case{992, 2012, "992"}}) {
        ASSERT_TRUE(FindHeatingSystemRecordV98(row, H::id_Wet, kGasBoilers, c.version, kCondensing))
            << c.version;
        EXPECT_EQ(row.SpaceEfficiency, c.efficiency);
        // Sub-group 1 confirms that the row of the same name in sub-group 2 was passed over.
        EXPECT_EQ(row.SubGroupCode, 1);
        EXPECT_EQ(row.BackedVersions.text(), QLatin1String(c.backed));
    }
    // "Heat pumps" is a sub-group of two groups: the group decides.
    ASSERT_TRUE(FindHeatingSystemRecordV98(row, H::id_WarmAir, kHeatPumps, 990,
                                           QStringLiteral("Air-to-air heat pump")));
    EXPECT_EQ(row.SpaceEfficiency, 250);
    // The row still holds the 250 found just before, so this failure also has to wipe a good
    // result.
    EXPECT_FALSE(FindHeatingSystemRecordV98(row, H::id_Wet, kHeatPumps, 990,
                                            QStringLiteral("Air-to-air heat pump")));
    EXPECT_TRUE(isCleared(row));
}

TEST_F(HeatingLookups, AMissingSubGroupOrSystemClearsTheRow) {
    HeatingSystemRecord row = systemRow(9, 9, QStringLiteral("left over"), 1, "992");
    // "Gas boilers" is only the beginning of a sub-group name, and a partial name does not match.
    EXPECT_FALSE(FindHeatingSystemRecordV98(row, H::id_Wet, QStringLiteral("Gas boilers"), 990,
                                            kCondensing));
    EXPECT_TRUE(isCleared(row));
    // The failure above emptied the row, so it needs a leftover again or the next check for
    // clearing would prove nothing.
    row.GroupCode = 5;
    EXPECT_FALSE(FindHeatingSystemRecordV98(row, H::id_Wet, kGasBoilers, 990,
                                            QStringLiteral("condensing with automatic ignition")));
    EXPECT_TRUE(isCleared(row));
    row.GroupCode = 5;
    // The sub-group name is valid for the boiler group but not for storage heaters, so the search
    // ends without a row.
    EXPECT_FALSE(FindHeatingSystemRecordV97(row, H::id_Storage, kGasBoilers, kCondensing));
    EXPECT_TRUE(isCleared(row));
}

TEST_F(HeatingLookups, ControlsWithoutAGroupAreAnEmptyRow) {
    // A group of 0 or below succeeds with an empty row even though the names match controls in
    // group 1. A caller therefore cannot take true as proof that controls were found.
    for (const int group : {0, -1}) {
        HeatingControlsRecord row = controlsRow(1, 1, kRoomstat, 0.6, 2101);
        EXPECT_TRUE(
            FindHeatingControlsRecord(row, group, kRoomstat, 990, true, kGasBoilers, kCondensing));
        EXPECT_EQ(row.ControlsName, QString());
        EXPECT_EQ(row.GroupCode, 0);
        EXPECT_EQ(row.TempAdj, 0);
    }
}

TEST_F(HeatingLookups, HeatPumpControlsInTheOlderAndTheNewerTables) {
    HeatingControlsRecord row;
    // SAP 9.70: a heat pump (the second name) takes the fixed row of control type 1.
    ASSERT_TRUE(FindHeatingControlsRecord(row, 1, kRoomstat, 970, false,
                                          QStringLiteral("Air-to-water heat pump"), kHeatPumps));
    // The type 1 and the missing name show that this row was not read from the table.
    EXPECT_EQ(row.ControlCode, 1);
    EXPECT_EQ(row.GroupCode, 0);
    EXPECT_EQ(row.OrderCode, 0);
    EXPECT_EQ(row.ControlsName, QString());
    EXPECT_EQ(row.TempAdj, 0);
    EXPECT_EQ(row.Efficiency, 0);
    // Otherwise the older table's row.
    ASSERT_TRUE(FindHeatingControlsRecord(row, 1, kRoomstat, 970, false, kHeatPumps, kCondensing));
    // "Heat pumps" was passed as the first name here, which does not count for this table; the
    // second name alone selects the fixed row.
    EXPECT_EQ(row.XMLSystemCode, 9701);
    // The 9.70 table holds controls for group 1 only, so group 2 finds nothing.
    EXPECT_FALSE(
        FindHeatingControlsRecord(row, 2, kRoomstat, 970, false, kCondensing, kGasBoilers));

    // Newer tables: a boiler-group heat pump takes group 8; with the sub-group first its
    // temperature adjustment 0.6 becomes 0.3.
    struct Case {
        int version;
        // The names are held by reference, so the strings must outlive the cases. They are bound
        // to the constants at the top and to airToWater, which is declared before the array.
        const QString& first;
        const QString& second;
        int code;
        double tempAdj;
    };
    const QString airToWater = QStringLiteral("Air-to-water heat pump");
    // In the second case the two names are swapped: the lookup still moves to group 8 and finds
    // 2204, but the adjustment stays at 0.6. The gas boiler cases stay in group 1 with 2104 or
    // 12104 and keep 0.6 as well.
    const Case cases[] = {
        {980, kHeatPumps, airToWater, 2204, 0.3},    {990, airToWater, kHeatPumps, 2204, 0.6},
        {992, kHeatPumps, airToWater, 12204, 0.3},   {990, kGasBoilers, kCondensing, 2104, 0.6},
        {992, kGasBoilers, kCondensing, 12104, 0.6},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(
            FindHeatingControlsRecord(row, 1, kRoomstat, c.version, true, c.first, c.second))
            << c.version;
        EXPECT_EQ(row.XMLSystemCode, c.code);
        EXPECT_DOUBLE_EQ(row.TempAdj, c.tempAdj);
        EXPECT_FALSE(row.BackedVersions.isEmpty()); // the table's versions come along
    }
    // Only the boiler group moves to group 8.
    ASSERT_TRUE(FindHeatingControlsRecord(row, 3, kRoomstat, 990, true, kHeatPumps, airToWater));
    // The row keeps its own group, yet its adjustment still goes from 0.6 to 0.3, so that change
    // does not depend on the move to group 8.
    EXPECT_EQ(row.XMLSystemCode, 2302);
    EXPECT_DOUBLE_EQ(row.TempAdj, 0.3);
    // The 2012 table has no controls for group 3, and the row filled by the call before must come
    // back empty.
    EXPECT_FALSE(FindHeatingControlsRecord(row, 3, kRoomstat, 992, true, kHeatPumps, airToWater));
    EXPECT_EQ(row.ControlsName, QString());
}

TEST(HeatingNames, AutoIgnitionCondensingAndFluelessGasFire) {
    EXPECT_TRUE(IsAutoIgnitionName(QStringLiteral("Condensing with automatic ignition")));
    // "Auto" is enough for a match; the word "automatic" and an ignition are not required.
    EXPECT_TRUE(IsAutoIgnitionName(QStringLiteral("Auto (gravity) feed")));
    EXPECT_FALSE(IsAutoIgnitionName(QStringLiteral("Single burner with permanent pilot")));
    EXPECT_TRUE(IsCondensingName(QStringLiteral("Condensing combi with automatic ignition")));
    // A "condensing" in small letters further on in the name does not count, whether after "Non-"
    // or in brackets.
    EXPECT_FALSE(IsCondensingName(QStringLiteral("Non-condensing with automatic ignition")));
    EXPECT_FALSE(IsCondensingName(QStringLiteral("With automatic ignition (condensing)")));
    HeatingSystemRecord fire;
    fire.zSystemName = QStringLiteral("Gas fire, flueless");
    EXPECT_TRUE(IsFluelessGasFire(fire));
    fire.zSystemName = QStringLiteral("Gas fire, open flue");
    EXPECT_FALSE(IsFluelessGasFire(fire));
}

TEST(HotWaterStorage, SourcesCombisAndVolumes) {
    using S = HotWaterSources;
    using K = CombiBoilerTypes;
    const K instant = K::id_CombiBoilerTypeInstantCombi;
    struct Case {
        S source;
        K combi;
        double tank;
        double second;
        bool noStorage;
    };
    // For a tank or a multi-point heater the volumes decide, and either one above zero means
    // storage, as with 0 and 50. Point-of-use heaters never store, even with 110 entered. A
    // combination boiler ignores the volumes and goes by its kind: only the two storage kinds
    // store. That kind has no effect with another source, so a tank of 0 stays without storage.
    const Case cases[] = {
        {S::id_HotWaterTank, instant, 110, 0, false},
        {S::id_HotWaterTank, instant, 0, 0, true},
        {S::id_HotWaterTank, instant, 0, 50, false},
        {S::id_HotWaterInstantAtPointOfUse, instant, 110, 0, true},
        {S::id_HotWaterCombiBoiler, instant, 110, 0, true},
        {S::id_HotWaterCombiBoiler, K::id_CombiBoilerTypeStorageCombiPrim, 0, 0, false},
        {S::id_HotWaterCombiBoiler, K::id_CombiBoilerTypeStorageCombiSecond, 0, 0, false},
        {S::id_HotWaterCombiBoiler, K::id_UndefinedCombiBoilerType, 0, 0, true},
        {S::id_HotWaterTank, K::id_CombiBoilerTypeStorageCombiPrim, 0, 0, true},
        {S::id_HotWaterMultiPoint, instant, 0, 0, true},
        {S::id_HotWaterMultiPoint, instant, 1, 0, false},
        {S::id_HotWaterBoilerWithThermalStore, instant, 150, 0, false},
        {S::id_HotWaterCommunityHeating, instant, 0, 0, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HasNoHotWaterStorage(c.source, c.combi, c.tank, c.second), c.noStorage)
            << static_cast<int>(c.source) << " " << c.tank << " " << c.second;
        // The SAP 2009/2012 test agrees for every source but micro-CHP and heat pumps of kind 3.
        EXPECT_EQ(HasNoHotWaterStorageV99(c.source, c.combi, c.tank, c.second, 3, false, false),
                  c.noStorage);
    }
    const S microChp = S::id_HotWaterFromMicroCHPOrDBHeatPump;
    // For kind 3 one of the last two flags alone means no storage despite a volume of 150, while
    // both together mean storage even at 0. For kind 2 the flags do not matter and the volumes
    // decide: 150 stores, and 0 does not although both flags are set.
    EXPECT_TRUE(HasNoHotWaterStorageV99(microChp, instant, 150, 0, 3, true, false));
    EXPECT_TRUE(HasNoHotWaterStorageV99(microChp, instant, 150, 0, 3, false, true));
    EXPECT_FALSE(HasNoHotWaterStorageV99(microChp, instant, 0, 0, 3, true, true));
    EXPECT_FALSE(HasNoHotWaterStorageV99(microChp, instant, 150, 0, 2, false, false));
    EXPECT_TRUE(HasNoHotWaterStorageV99(microChp, instant, 0, 0, 2, true, true));

    EXPECT_TRUE(IsMultiPointHotWater(S::id_HotWaterMultiPoint));
    EXPECT_FALSE(IsMultiPointHotWater(S::id_HotWaterInstantAtPointOfUse));
    EXPECT_TRUE(IsInstantHotWaterAtPointOfUse(S::id_HotWaterInstantAtPointOfUse));
    EXPECT_FALSE(IsInstantHotWaterAtPointOfUse(S::id_HotWaterMultiPoint));
}

} // namespace
