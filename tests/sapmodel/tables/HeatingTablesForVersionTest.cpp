/*
 * Checks which heating tables belong to a SAP version and whether a dwelling's heating rows allow
 * a rating for it. A row passes when it is not needed, or when it was found and its BackedVersions
 * contain the version; the first row that fails supplies the refusal text.
 * CheckHeatingRowsForRating gives the verdict as a value, and HeatingRowsAllowRating gives it as a
 * bool and tells the user about a refusal.
 */
#include "sapmodel/tables/HeatingTablesForVersion.h"

#include "sapmodel/SapModelGlobals.h"
#include "tests/support/ScriptedUserInteraction.h"

#include <gtest/gtest.h>

namespace {

// Builds a set from version codes, where 990 stands for SAP 9.90.
SapVersionSet versions(std::initializer_list<int> codes) {
    SapVersionSet set;
    for (const int code : codes)
        set.add(code);
    return set;
}

TEST(HeatingTablesForVersion, EachVersionReadsItsGenerationsTables) {
    auto& systems = gSapModel.GlobalHeatingSystemRows;
    auto& controls = gSapModel.GlobalHeatingControlRows;
    struct Case {
        int version;
        const QList<HeatingSystemRecord>* systems;
        const QList<HeatingControlsRecord>* controls;
    };
    // Versions 980 to 991 share the 2009 tables, and 992 has its own. Codes outside the list,
    // including 993 just past the end, must give a null pointer and not the nearest table.
    const Case cases[] = {
        {970, &systems.HeatingSystemTableV97, &controls.HeatingControlsTableV97},
        {980, &systems.HeatingSystemTable2009, &controls.HeatingControlsTable2009},
        {981, &systems.HeatingSystemTable2009, &controls.HeatingControlsTable2009},
        {990, &systems.HeatingSystemTable2009, &controls.HeatingControlsTable2009},
        {991, &systems.HeatingSystemTable2009, &controls.HeatingControlsTable2009},
        {992, &systems.HeatingSystemTable2012, &controls.HeatingControlsTable2012},
        {0, nullptr, nullptr},
        {993, nullptr, nullptr},
        {-1, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        // Pointers are compared, so the function has to return the global table itself and not a
        // copy with equal rows.
        EXPECT_EQ(HeatingSystemTableForVersion(c.version), c.systems) << c.version;
        EXPECT_EQ(HeatingControlsTableForVersion(c.version), c.controls) << c.version;
    }
    EXPECT_EQ(SapVersionText(992), QStringLiteral("9.92"));
    EXPECT_EQ(SapVersionText(970), QStringLiteral("9.70"));
}

// A dwelling whose four heating rows are all found and backed for 990 and 991.
class HeatingRowsCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_boiler.zSystemName = QStringLiteral("Condensing with automatic ignition");
        m_boiler.BackedVersions = versions({990, 991});
        m_fire.zSystemName = QStringLiteral("Gas fire, flueless");
        m_fire.BackedVersions = versions({990, 991});
        m_trvs.ControlsName = QStringLiteral("Programmer + roomstat + TRVs");
        m_trvs.BackedVersions = versions({990, 991});
        m_none.ControlsName = QStringLiteral("No thermostatic control of room temperature");
        m_none.BackedVersions = versions({990, 991});
        // Each row holds whether it is needed, the record found and the name to show. The records
        // are members of the fixture and the rows point to them, so a test can change a record's
        // BackedVersions later and the check sees it.
        m_rows.MainSystem = {true, &m_boiler, m_boiler.zSystemName};
        m_rows.MainControls = {true, &m_trvs, m_trvs.ControlsName};
        m_rows.SecondarySystem = {true, &m_fire, m_fire.zSystemName};
        m_rows.SecondaryControls = {true, &m_none, m_none.ControlsName};
    }

    HeatingSystemRecord m_boiler;
    HeatingSystemRecord m_fire;
    HeatingControlsRecord m_trvs;
    HeatingControlsRecord m_none;
    HeatingRowsForRating m_rows;
};

TEST_F(HeatingRowsCheckTest, BackedRowsAllowTheRating) {
    for (const int version : {990, 991}) {
        const HeatingRowsCheck check = CheckHeatingRowsForRating(m_rows, version);
        EXPECT_TRUE(check.CanRate);
        EXPECT_TRUE(check.Refusal.isEmpty());
        EXPECT_TRUE(HeatingRowsAllowRating(m_rows, version));
    }
    EXPECT_TRUE(TestUser().messages().empty());
    // A row the dwelling does not need is not looked at, found or not.
    m_rows.SecondarySystem = {false, nullptr, QString()};
    m_rows.SecondaryControls = {false, nullptr, QStringLiteral("anything")};
    EXPECT_TRUE(CheckHeatingRowsForRating(m_rows, 990).CanRate);
}

TEST_F(HeatingRowsCheckTest, AnUnbackedRowRefusesWithOneMessage) {
    const HeatingRowsCheck check = CheckHeatingRowsForRating(m_rows, 992);
    EXPECT_FALSE(check.CanRate);
    // Every row is unbacked for 9.92; the message names the first, the main system.
    EXPECT_EQ(check.Refusal,
              QStringLiteral("The published figures of the main heating system \"Condensing with "
                             "automatic ignition\" are not available for SAP 9.92, so no SAP "
                             "rating can be calculated."));
    // The check above and this call together leave a single message, whose text is the same as the
    // check's Refusal.
    EXPECT_FALSE(HeatingRowsAllowRating(m_rows, 992));
    ASSERT_EQ(TestUser().messages().size(), 1u);
    EXPECT_EQ(TestUser().messages()[0].kind, MessageKind::Error);
    EXPECT_EQ(TestUser().messages()[0].text, check.Refusal);
}

TEST_F(HeatingRowsCheckTest, ARowNotFoundRefusesWithOneMessage) {
    // A needed row with a null record is one that was looked up without success. The message has
    // to use the name given with the row, as there is no record to take one from, and its wording
    // differs from that for an unbacked row.
    m_rows.SecondaryControls = {true, nullptr, QStringLiteral("Appliance thermostats")};
    const HeatingRowsCheck check = CheckHeatingRowsForRating(m_rows, 991);
    EXPECT_FALSE(check.CanRate);
    EXPECT_EQ(check.Refusal,
              QStringLiteral("The secondary heating controls \"Appliance thermostats\" cannot be "
                             "found in the heating tables of SAP 9.91, so no SAP rating can be "
                             "calculated."));
}

// The first failing row in the order main system, main controls, secondary system, secondary
// controls gives the message.
TEST_F(HeatingRowsCheckTest, TheFirstFailingRowIsNamed) {
    // For 990 both the main controls, now backed for 991 alone, and the secondary fire fail, and
    // the controls come first. For 991 the controls pass, so the fire is named.
    m_trvs.BackedVersions = versions({991});
    m_fire.BackedVersions = {};
    EXPECT_TRUE(CheckHeatingRowsForRating(m_rows, 990)
                    .Refusal.contains(
                        QStringLiteral("main heating controls \"Programmer + roomstat + TRVs\"")));
    EXPECT_TRUE(
        CheckHeatingRowsForRating(m_rows, 991)
            .Refusal.contains(QStringLiteral("secondary heating system \"Gas fire, flueless\"")));
    // Without the dwelling's name the row's own is named.
    m_rows.SecondarySystem.Name.clear();
    EXPECT_TRUE(CheckHeatingRowsForRating(m_rows, 991)
                    .Refusal.contains(QStringLiteral("\"Gas fire, flueless\"")));
}

TEST_F(HeatingRowsCheckTest, RowsOfTheDefaultAndOfAnUnknownVersionAreRefused) {
    // A row made without the reader is backed for no version.
    HeatingSystemRecord blank;
    // The record was found, so it is its empty version set that refuses the rating.
    m_rows.MainSystem = {true, &blank, QStringLiteral("Blank")};
    EXPECT_FALSE(CheckHeatingRowsForRating(m_rows, 990).CanRate);
    m_boiler.BackedVersions = SapVersionSet::all();
    m_rows.MainSystem = {true, &m_boiler, QString()};
    EXPECT_TRUE(CheckHeatingRowsForRating(m_rows, 990).CanRate);
    // Version 0 is refused even though the boiler is backed for all versions; the other three rows
    // still list 990 and 991 only.
    EXPECT_FALSE(CheckHeatingRowsForRating(m_rows, 0).CanRate);
}

} // namespace
