/*
 * Checks how a group of dwellings sums its members' results weighted by floor area, averages them
 * and judges pass or fail. The members are fakes with fixed results, which the group references
 * and does not own. The group keeps its totals in fields and uses them as they stand while isDirty
 * is false, so the helper here marks the group dirty with each member it adds. The last test goes
 * through a whole project to check that freeing a building leaves no reference to it in a group.
 */
#include "sapmodel/project/TMultipleDwelling.h"

#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "tests/sapmodel/project/FakeBuildings.h"

#include <gtest/gtest.h>

#include <deque>

namespace {

using Kind = FakeDwelling::Kind;

// Members with given results; the group reads them through the member interface.
class GroupOf {
public:
    // Stores a fake, references it from the group and marks the group dirty so that totals are
    // worked out anew. The returned reference lets a test change the country or add a sub-dwelling
    // afterwards, before it reads the totals.
    FakeDwelling& Member(Kind kind, int version, double area, double ter, double der,
                         double tfee = 0, double dfee = 0) {
        FakeDwelling& m = members.emplace_back(kind);
        m.version = version;
        m.area = area;
        m.tcer = ter;
        m.dcer = der;
        // One value goes into both target fields, so a test does not depend on which of the two is
        // read for the member's version.
        m.tfee = m.tfee2012 = tfee;
        m.fee = dfee;
        group.DwellingsCollection.addReference(QString(), &m);
        group.isDirty = true;
        return m;
    }

    // A deque leaves its elements in place when it grows at the end. The group holds pointers to
    // them and tests hold references, which a growing vector could invalidate. Declared before the
    // group, the members also outlive it on destruction.
    std::deque<FakeDwelling> members;
    TMultipleDwelling group;
};

TEST(MultipleDwelling, EmptyGroup) {
    TMultipleDwelling group;
    EXPECT_EQ(group.BuildingType, BuildingTypes::id_MultipleDwellingBuilding);
    group.isDirty = true;
    EXPECT_EQ(group.getTotalFloorArea(), 0);
    // With no floor area there is nothing to divide by, and the averages are 0.
    EXPECT_EQ(group.getAverageTER(), 0);
    EXPECT_EQ(group.getAverageDFEE(), 0);
    EXPECT_EQ(group.getDERPassFail(), "Pass");  // 0 is not above 0
    EXPECT_EQ(group.getDFEEPassFail(), "Fail"); // 0 is not below 0
    EXPECT_FALSE(group.getIncludes992Dwellings());
    EXPECT_FALSE(group.getShowTFEEandDFEE());
}

TEST(MultipleDwelling, PassRules) {
    // The two rules differ. DER is rounded to two decimals and may equal TER, while DFEE must be
    // strictly below TFEE and both are cut to whole hundredths. Rounding 45.999 would give 4600
    // and fail the second row; cutting gives 4599, which passes.
    const struct {
        double der, ter, dfee, tfee;
        bool derPasses, dfeePasses;
    } rows[] = {
        {19.995, 19.99, 0, 0, false, false},      // DER 20.00 to two decimals
        {19.99, 19.99, 45.999, 46.0, true, true}, // 4599 < 4600
        {19.0, 19.99, 46.004, 46.0, true, false}, // 4600 is not below 4600
    };
    for (const auto& row : rows) {
        GroupOf g;
        // With a single member the area-weighted average is that member's own figure, so a row
        // tests just the comparison.
        g.Member(Kind::Sap2012, 992, 100, row.ter, row.der, row.tfee, row.dfee);
        EXPECT_EQ(g.group.getDERPassFailAsBool(), row.derPasses) << row.der;
        EXPECT_EQ(g.group.getDFEEPassFailAsBool(), row.dfeePasses) << row.dfee;
    }
}

TEST(MultipleDwelling, SharesByVersionAndCountry) {
    GroupOf g;
    FakeDwelling& scottish = g.Member(Kind::Sap2005, 981, 100, 20, 18);
    scottish.Country = Countries::id_Scotland;
    FakeDwelling& english = g.Member(Kind::Sap2005, 980, 50, 24, 99);
    // The member's own DER of 99 must not show up: the DER total below takes 22 from the
    // sub-dwelling, while the Scottish member counts with its own 18.
    english.AddSubDwelling(2).dcer = 22; // its ratings dwelling
    g.Member(Kind::Sap2012, 991, 50, 16, 14, 40, 38);
    g.Member(Kind::Sap2012, 992, 100, 15, 13, 50, 45);

    EXPECT_EQ(g.group.getTotalFloorArea(), 300);
    EXPECT_EQ(g.group.getTotalTERxFloorArea(), 20 * 100 + 24 * 50 + 16 * 50 + 15 * 100);
    EXPECT_EQ(g.group.getTotalDERxFloorArea(), 18 * 100 + 22 * 50 + 14 * 50 + 13 * 100);
    // SAP 2005 members count in the floor area only.
    EXPECT_EQ(g.group.getTotalTFEExFloorArea(), 40 * 50 + 50 * 100);
    EXPECT_EQ(g.group.getTotalDFEExFloorArea(), 38 * 50 + 45 * 100);
    // The divisor is the whole area of 300, including the 150 of the SAP 2005 members, which
    // lowers the average: 6400 / 300 is about 21.33.
    EXPECT_DOUBLE_EQ(g.group.getAverageDFEE(), (38.0 * 50 + 45 * 100) / 300);
    EXPECT_TRUE(g.group.getIncludes992Dwellings());
    EXPECT_TRUE(g.group.getShowTFEEandDFEE()); // the English members
}

TEST(MultipleDwelling, AMemberTwiceCountsTwice) {
    GroupOf g;
    FakeDwelling& flat = g.Member(Kind::Sap2012, 990, 40, 20, 10, 30, 25);
    g.group.DwellingsCollection.addReference(QString(), &flat);
    // References are counted, not distinct buildings: 40 + 40 = 80. The average TER stays 20
    // because sum and area double together.
    EXPECT_EQ(g.group.getTotalFloorArea(), 80);
    EXPECT_EQ(g.group.getTotalDERxFloorArea(), 800);
    EXPECT_EQ(g.group.getAverageTER(), 20);
    EXPECT_FALSE(g.group.getIncludes992Dwellings());
}

TEST(MultipleDwelling, OnlySAP2005MembersAndCountries) {
    GroupOf g;
    g.Member(Kind::Sap2005, 981, 70, 20, 18).Country = Countries::id_Wales;
    g.members[0].AddSubDwelling(2).dcer = 18;
    EXPECT_EQ(g.group.getAverageTFEE(), 0);
    EXPECT_EQ(g.group.getAverageDFEE(), 0);
    EXPECT_FALSE(g.group.getShowTFEEandDFEE());
    // The country alone turns the display on here, though there is still no SAP 2012 member to
    // supply figures.
    g.members[0].Country = Countries::id_England;
    EXPECT_TRUE(g.group.getShowTFEEandDFEE());
}

TEST(MultipleDwelling, StoredTotalsStandUntilTheMembersChange) {
    GroupOf g;
    g.Member(Kind::Sap2012, 992, 100, 20, 18);
    g.group.isDirty = false;
    // These totals disagree with the member on purpose, so the checks show that the stored values
    // are used: 1234 / 10 = 123.4.
    g.group.TotalTERxFloorArea = 1234;
    g.group.MultipleDwellingsTotalFloorArea = 10;
    EXPECT_EQ(g.group.getTotalTERxFloorArea(), 1234);
    EXPECT_EQ(g.group.getAverageTER(), 123.4);
    // The project's delete removes the member from the group, which marks it dirty.
    EXPECT_TRUE(g.group.RemoveMember(&g.members[0]));
    EXPECT_EQ(g.group.getTotalTERxFloorArea(), 0);
    EXPECT_FALSE(g.group.RemoveMember(&g.members[0]));
}

TEST(MultipleDwelling, FreeingABuildingRemovesItFromEveryGroup) {
    TUvalueAndSAPProject project;
    auto house = std::make_unique<FakeDwelling>(Kind::Sap2005, "House");
    TBuilding* housePtr = house.get();
    project.Buildings->add("House", std::move(house));
    for (const char* name : {"Group 1", "Group 2"}) {
        auto group = std::make_unique<TMultipleDwelling>();
        // The house is referenced twice in each group, so removing just the first match would
        // leave a dangling pointer behind.
        group->DwellingsCollection.addReference(QString(), housePtr);
        group->DwellingsCollection.addReference(QString(), housePtr);
        project.Buildings->add(name, std::move(group));
    }
    project.FreeBuilding(housePtr);
    EXPECT_EQ(project.Buildings->keys(), QStringList({"Group 1", "Group 2"}));
    for (int i = 0; i < 2; ++i) {
        // The cast holds because the key check above shows that only the two groups are left.
        auto* group = static_cast<TMultipleDwelling*>(project.Buildings->object(i));
        EXPECT_TRUE(group->DwellingsCollection.isEmpty());
        EXPECT_TRUE(group->isDirty);
    }
}

} // namespace
