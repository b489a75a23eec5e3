/*
 * Checks the lookup of the factors applied to the fan power and heat recovery efficiency of
 * mechanical ventilation. The lookups search a program-wide table for the row of a system type,
 * which follows from the ventilation type and sometimes the SAP version, and then pick a column by
 * duct kind, approval and insulation. SetInUseRows replaces that table, so it has to run before
 * the lookups of a test; the last test loads the real files instead. DuctSFPFactor is tested
 * apart, without filling the table. A result of 1 means that the factor changes nothing.
 */
#include "sap2005/MechVentInUseFactors.h"

#include "sapmodel/products/ProductDatabaseLists.h"
#include "sapmodel/products/VentilationRecords.h"
#include "tests/sapmodel/products/RealPcdbFiles.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

// The real files are read from CALVIX_SHARED_DATA.

namespace {

using Vent = BuildingVentilationsV98;
constexpr auto kApproved = ApprovedInstallation::Yes;
constexpr auto kNotApproved = ApprovedInstallation::No;
constexpr auto kInsulated = InsulatedDucting::Yes;
constexpr auto kUninsulated = InsulatedDucting::No;

// Fills the in-use factor table with rows written as in the database file: system type, the
// default flexible, rigid and no-duct factors, the heat recovery factors of uninsulated and
// insulated ducts, the same five for approved installations, and the date.
void SetInUseRows(std::initializer_list<const char*> lines) {
    auto& rows = gProductDatabase.GlobalMVInUseFactorList;
    // The table is program-wide, so rows left by an earlier test would otherwise take part in the
    // lookups.
    rows.clear();
    // The key is a running number, not the system type, so one table can hold two rows of the same
    // type.
    int n = 0;
    for (const char* line : lines)
        rows.add(QString::number(n++), std::make_unique<TMVInUseFactor>(QString::fromLatin1(line)));
}

} // namespace

// Duct kinds 0 to 3 give falling factors for decentralised fans, 1.45 down to 1.0. A kind of -1 is
// expected to give 1.0, which leaves the fan power as it is.
TEST(MechVentInUseFactors, DuctFactorsOfTheFanPower) {
    const struct {
        Vent type;
        int duct;
        double factor;
    } rows[] = {
        {Vent::id_V98DecentralizedWholeHouseExtracrVentilation, 0, 1.45},
        {Vent::id_V98DecentralizedWholeHouseExtracrVentilation, 1, 1.3},
        {Vent::id_V98DecentralizedWholeHouseExtracrVentilation, 2, 1.15},
        {Vent::id_V98DecentralizedWholeHouseExtracrVentilation, 3, 1.0},
        {Vent::id_V98BalancedMechWithRecover, 0, 1.7},
        {Vent::id_V98BalancedMechWithRecover, 1, 1.4},
        {Vent::id_zV98WholeHouseExtracrVentilation, 2, 1.0},
        {Vent::id_zV98WholeHouseExtracrVentilation, -1, 1.0},
    };
    for (const auto& row : rows)
        EXPECT_EQ(DuctSFPFactor(row.type, row.duct), row.factor)
            << static_cast<int>(row.type) << " duct " << row.duct;
}

TEST(MechVentInUseFactors, ColumnsOfTheRowOfTheSystemType) {
    // The figures differ by column, so a wrong column shows in the result: default fan power
    // factors of type 3 start with 1, approved ones with 2, and the efficiency factors are 0.6x
    // and 0.7x. Type 3 stands before type 1, so the position in the table cannot pass for the
    // type.
    SetInUseRows({
        "3,1.1,1.2,1.3,0.61,0.62,2.1,2.2,2.3,0.71,0.72,2011/Dec/16 08:02",
        "1,1.6,1.5,,,,1.4,1.3,,,,2011/Dec/16 08:02",
    });
    // Duct kinds 0, 1 and 2 pick the flexible, rigid and no-duct columns. Kind 4 picks the rigid
    // column for the approved balanced system, giving 2.2; without approval it needs the rigid
    // mark and a balanced system, giving 1.2, and otherwise gives 1. The efficiency follows
    // approval and insulation, so kind 4 still gives 0.72 or 0.62.
    const struct {
        const char* name;
        Vent type;
        int duct;
        ApprovedInstallation approved;
        InsulatedDucting insulated;
        RigidForBalancedDucts rigid;
        double sfp, eff;
    } rows[] = {
        {"flexible", Vent::id_V98BalancedMechWithRecover, 0, kNotApproved, kUninsulated,
         RigidForBalancedDucts::No, 1.1, 0.61},
        {"rigid", Vent::id_V98BalancedMechNoRecover, 1, kNotApproved, kInsulated,
         RigidForBalancedDucts::No, 1.2, 0.62},
        {"no duct", Vent::id_V98BalancedMechWithRecover, 2, kNotApproved, kInsulated,
         RigidForBalancedDucts::No, 1.3, 0.62},
        {"approved flexible", Vent::id_V98BalancedMechWithRecover, 0, kApproved, kUninsulated,
         RigidForBalancedDucts::No, 2.1, 0.71},
        {"approved, kind 4 is rigid", Vent::id_V98BalancedMechWithRecover, 4, kApproved, kInsulated,
         RigidForBalancedDucts::No, 2.2, 0.72},
        {"kind 4 without the rigid mark", Vent::id_V98BalancedMechWithRecover, 4, kNotApproved,
         kInsulated, RigidForBalancedDucts::No, 1, 0.62},
        {"kind 4 rigid for a balanced system", Vent::id_V98BalancedMechWithRecover, 4, kNotApproved,
         kInsulated, RigidForBalancedDucts::Yes, 1.2, 0.62},
        {"another kind", Vent::id_V98BalancedMechWithRecover, 3, kApproved, kInsulated,
         RigidForBalancedDucts::No, 1, 0.72},
        // Empty columns read as -1, which counts as 1.
        {"whole-house extract, no duct", Vent::id_zV98WholeHouseExtracrVentilation, 2, kNotApproved,
         kInsulated, RigidForBalancedDucts::No, 1, 1},
        {"whole-house extract, flexible", Vent::id_zV98WholeHouseExtracrVentilation, 0,
         kNotApproved, kInsulated, RigidForBalancedDucts::No, 1.6, 1},
        {"rigid mark only for balanced systems", Vent::id_zV98WholeHouseExtracrVentilation, 4,
         kNotApproved, kInsulated, RigidForBalancedDucts::Yes, 1, 1},
        {"a type without a row", Vent::id_V98DecentralizedWholeHouseExtracrVentilation, 0,
         kApproved, kInsulated, RigidForBalancedDucts::No, 1, 1},
    };
    for (const auto& row : rows) {
        const MVInUseFactors f =
            getMVInUseFactors(row.type, row.approved, row.insulated, row.duct, 991, row.rigid);
        EXPECT_DOUBLE_EQ(f.SFPFactor, row.sfp) << row.name;
        EXPECT_DOUBLE_EQ(f.EffFactor, row.eff) << row.name;
        // The single lookup must agree with the pair above, so a change to the choice of column
        // has to hold for both.
        EXPECT_DOUBLE_EQ(
            SFPInUseFactor(row.type, row.duct, row.approved, row.insulated, 991, row.rigid),
            row.sfp)
            << row.name;
    }
    // The efficiency factor never reads kind 4 as rigid; it does not depend on the duct kind.
    EXPECT_DOUBLE_EQ(
        MVHREffInUseFactor(Vent::id_V98BalancedMechWithRecover, 4, kApproved, kInsulated, 991),
        0.72);
}

TEST(MechVentInUseFactors, LastRowOfATypeWinsAndNegativeFactorsCountAsOne) {
    // The flexible factor tells the rows apart, 1.45 in the first and 1.9 in the second.
    SetInUseRows({
        "2,1.45,1.30,1.15,,,1.45,1.30,1.15,,,2007/May/12 09:52",
        "2,1.9,-0.5,1.8,,,1.45,1.30,1.15,,,2015/Dec/08 16:44",
    });
    const Vent decentralised = Vent::id_V98DecentralizedWholeHouseExtracrVentilation;
    EXPECT_DOUBLE_EQ(SFPInUseFactor(decentralised, 0, kNotApproved, kUninsulated, 980,
                                    RigidForBalancedDucts::No),
                     1.9);
    // The last row has -0.5 for rigid ducts. The result is 1 and not the 1.30 of the first row: a
    // negative factor does not send the lookup back to an earlier row.
    EXPECT_DOUBLE_EQ(SFPInUseFactor(decentralised, 1, kNotApproved, kUninsulated, 980,
                                    RigidForBalancedDucts::No),
                     1);
}

TEST(MechVentInUseFactors, SystemTypeOfTheVentilationType) {
    // Each row's no-duct factor is its system type, so the factor shows which row was used.
    SetInUseRows({
        "1,,,1,,,,,,,,x",
        "2,,,2,,,,,,,,x",
        "3,,,3,,,,,,,,x",
        "5,,,5,,,,,,,,x",
        "10,,,10,,,,,,,,x",
    });
    // In these cases the version matters for positive input from outside: type 2 in 990 and 991,
    // type 5 in 992.
    const struct {
        Vent type;
        int version;
        double systemType;
    } rows[] = {
        {Vent::id_V98BalancedMechNoRecover, 990, 3},
        {Vent::id_V98BalancedMechWithRecover, 992, 3},
        {Vent::id_PositiveInputFromOutside, 990, 2},
        {Vent::id_PositiveInputFromOutside, 991, 2},
        {Vent::id_PositiveInputFromOutside, 992, 5},
        {Vent::id_zV98WholeHouseExtracrVentilation, 990, 1},
        {Vent::id_V98DecentralizedWholeHouseExtracrVentilation, 990, 2},
        // Any other ventilation type gets the row of type 10 when the table has one.
        {Vent::id_V98NaturalWithIntermittentExtractFans, 990, 10},
        {Vent::id_PositiveInputFromLoft, 992, 10},
    };
    // Duct kind 2 reads the no-duct column, the one column filled in above, so a lookup in version
    // 992 that lands on the row of type 5 returns 5.
    for (const auto& row : rows)
        EXPECT_DOUBLE_EQ(SFPInUseFactor(row.type, 2, kNotApproved, kUninsulated, row.version,
                                        RigidForBalancedDucts::No),
                         row.systemType)
            << static_cast<int>(row.type) << " version " << row.version;
}

TEST(MechVentInUseFactors, RealTableHasTheRowsTheWorksheetsAskFor) {
    // The files may be absent on a machine; the test is then skipped and not failed.
    if (!RealPcdbFilesPresent())
        GTEST_SKIP() << "no product characteristics files at " << RealPcdbFolder().toStdString();
    const RealDatabaseLoad load = LoadRealDatabase();
    // Stops here on an empty table, since a type without a row gives 1 and the failures below
    // would say nothing about the figures.
    ASSERT_FALSE(gProductDatabase.GlobalMVInUseFactorList.isEmpty());
    // The last two rows cover the change of type with real figures: 1.40 is the rigid factor of
    // type 5 in 992, and 1.15 the no-duct factor of type 2 in 991.
    const struct {
        Vent type;
        int version;
        int duct;
        double sfp;
    } rows[] = {
        // Flexible ducts of whole-house extract (type 1), rigid ducts of decentralised fans
        // (type 2), flexible ducts of balanced systems (type 3), positive input from 9.92 (5).
        {Vent::id_zV98WholeHouseExtracrVentilation, 992, 0, 1.70},
        {Vent::id_V98DecentralizedWholeHouseExtracrVentilation, 992, 1, 1.30},
        {Vent::id_V98BalancedMechWithRecover, 992, 0, 1.70},
        {Vent::id_PositiveInputFromOutside, 992, 1, 1.40},
        {Vent::id_PositiveInputFromOutside, 991, 2, 1.15},
    };
    for (const auto& row : rows)
        EXPECT_DOUBLE_EQ(SFPInUseFactor(row.type, row.duct, kNotApproved, kUninsulated, row.version,
                                        RigidForBalancedDucts::No),
                         row.sfp)
            << static_cast<int>(row.type);
    EXPECT_DOUBLE_EQ(
        MVHREffInUseFactor(Vent::id_V98BalancedMechWithRecover, 0, kNotApproved, kInsulated, 992),
        0.85);
}
