// The EPC content registered for the SAP 2009/2012 worksheet: a whole run of the shared house
// fills the feature table of its ratings dwelling, whatever dwelling the project tree selects.

#include "epc/content/EpcContent.h"

#include "sap2012/Sap2012Globals.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sapmodel/lookups/SapDescriptiveLookups.h"
#include "sapmodel/lookups/SapFuelLookups.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "sapmodel/tables/HeatingTablesReader.h"
#include "sapmodel/texts/SapCertificateTexts.h"
#include "tests/sap2012/support/Sap2012TestDwelling.h"
#include "tests/sapmodel/project/FakeBuildings.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// The heating and controls tables the program ships, as it loads them at start.
const QString kDataFolder = QDir::cleanPath(QStringLiteral(CALVIX_TEST_FIXTURES "/../../../data"));

QString Stars(int n) {
    return StarTexts[static_cast<std::size_t>(n)].toString();
}

using Table = std::array<std::array<QString, 3>, 12>;

Table TableOf(const TSAP_V99_Dwelling& d) {
    Table table;
    for (int row = 0; row < 12; ++row)
        table[static_cast<std::size_t>(row)] = {
            d.Page3TableCol2Strs[row], d.Page3TableCol3Strs[row], d.Page3TableCol4Strs[row]};
    return table;
}

// Adds the dwelling to the open project; returns its tree index.
int AddToProject(std::unique_ptr<TBuilding> Dwelling, const QString& Name) {
    TBuilding* added = Dwelling.get();
    GlobalProject().Buildings->add(Name, std::move(Dwelling));
    return GlobalProject().Buildings->indexOfObject(added) + 1;
}

class EpcContentRun : public testing::Test {
protected:
    void SetUp() override {
        // The tables are tracked in data/: one missing or unreadable is a fault, not a skip.
        ASSERT_TRUE(LoadHeatingTables(kDataFolder).ok())
            << "the shipped heating tables do not all load from " << kDataFolder.toStdString();
        RegisterEpcContent();
    }
};

} // namespace

TEST_F(EpcContentRun, AWholeRunFillsTheRatingsDwellingsTable) {
    auto house = MakeSemiDetachedHouse2012();
    house->RecalcV99(false, false, false, false, false, false, 0);
    const TSAP_V99_Dwelling& r = *house->RattingsSAP_V99_Dwelling;

    using namespace SemiDetachedHouse2012;
    const QString gas = FuelRecordByFuelID(V98FuelIDs::id_GasMains_V98FuelID).EWEPCFuelName;
    EXPECT_EQ(r.Page3TableCol2Strs[0],
              QStringLiteral("Average thermal transmittance 0.25 W/m²K|Trawsyriannedd thermol "
                             "cyfartalog 0.25 W/m²K"));
    EXPECT_EQ(r.Page3TableCol3Strs[0], Stars(5));
    // Roof 0.13 and floor 0.18: below 15 and at most 20, 5 stars.
    EXPECT_EQ(r.Page3TableCol3Strs[1], Stars(5));
    EXPECT_EQ(r.Page3TableCol3Strs[2], Stars(5));
    EXPECT_EQ(r.Page3TableCol2Strs[4],
              QStringLiteral("Boiler and radiators, |Bwyler a rheiddiaduron, |") + gas);
    // Programmer, room thermostat and TRVs: lodgement code 2106, band 4.
    EXPECT_EQ(r.Page3TableCol3Strs[5], Stars(4));
    EXPECT_TRUE(r.Page3TableCol2Strs[5].endsWith(
        QStringLiteral("|Rhaglennydd, thermostat ystafell a TRVs")));
    EXPECT_EQ(r.Page3TableCol2Strs[6],
              QStringLiteral("Room heaters, |Gwresogyddion ystafell, |") + gas);
    EXPECT_EQ(r.Page3TableCol2Strs[7], QStringLiteral("From main system |O'r brif system"));
    // 9 of 12 outlets.
    EXPECT_EQ(r.Page3TableCol2Strs[8],
              QStringLiteral("Low energy lighting in 75% of fixed outlets|Goleuadau ynni-isel mewn "
                             "75% o'r mannau gosod"));
    EXPECT_EQ(r.Page3TableCol3Strs[8], Stars(5));
    EXPECT_EQ(r.Page3TableCol3Strs[9], Stars(4)); // 5 m3/h.m2
    EXPECT_TRUE(r.AirTested);
    for (int row : {4, 7}) {
        EXPECT_GE(StarsTextToNumber(r.Page3TableCol3Strs[row]), 1) << row;
        EXPECT_GE(StarsTextToNumber(r.Page3TableCol4Strs[row]), 1) << row;
    }
    EXPECT_FALSE(r.HeatingCostBandEquStr.isEmpty());
    EXPECT_FALSE(r.WaterHeatingCostBandEquStr.isEmpty());
    EXPECT_TRUE(r.EPCHasHotWaterTank);
    EXPECT_TRUE(r.zLowOrZeroCarbonEnergySources.isEmpty());
}

TEST_F(EpcContentRun, TheTableIsTheSameWithAnotherDwellingSelected) {
    auto alone = MakeSemiDetachedHouse2012();
    alone->RecalcV99(false, false, false, false, false, false, 0);
    const Table expected = TableOf(*alone->RattingsSAP_V99_Dwelling);

    // Another house, with point-of-use water heaters and solar water heating, selected in the
    // tree while the house is calculated.
    auto other = MakeSemiDetachedHouse2012();
    other->HotWaterSource = HotWaterSources::id_HotWaterInstantAtPointOfUse;
    other->SolarPannelArea = 4;
    ScriptedTreeSelection tree;
    tree.selected = AddToProject(std::move(other), QStringLiteral("Other"));
    auto house = MakeSemiDetachedHouse2012();
    house->RecalcV99(false, false, false, false, false, false, 0);
    EXPECT_EQ(TableOf(*house->RattingsSAP_V99_Dwelling), expected);
}

TEST(EpcContent, RegisteredUntilTheProgramWideReset) {
    EXPECT_EQ(gSap2012.EpcContent, nullptr);
    RegisterEpcContent();
    EXPECT_NE(gSap2012.EpcContent, nullptr);
}
