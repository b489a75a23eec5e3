/*
 * Checks the store of numbered worksheet values, which keeps real, integer, text and boolean
 * values in separate arrays. Reading a number past the end gives a default and leaves the array as
 * it is, while setting one grows the array just far enough. The last test reads a new dwelling
 * through the same getters, so it shows which values its construction stores.
 */
#include "sap2012/WorksheetValueStore.h"

#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"

#include <gtest/gtest.h>

TEST(WorksheetValueStore, ReadsPastTheEndGiveTheDefaults) {
    const WorksheetValueStore store;
    for (int number : {0, 1, 43, 1000}) {
        EXPECT_EQ(store.getAR(number), 0) << number;
        EXPECT_EQ(store.getAI(number), 0) << number;
        EXPECT_EQ(store.getAS(number), QString()) << number;
        EXPECT_FALSE(store.getAB(number)) << number;
    }
    // The reads above must not have grown the arrays.
    EXPECT_TRUE(store.A_R.empty());
    EXPECT_TRUE(store.A_13.empty());
}

TEST(WorksheetValueStore, ASetGrowsTheArrayWithDefaultsAndNeverShrinksIt) {
    WorksheetValueStore store;
    // The size becomes the number plus one, 77 here, and the gap from 0 to 75 is filled with
    // zeros.
    store.SetAI(IntValue::DwellingsAbove, 3); // 76 on an empty array
    ASSERT_EQ(store.A_I.size(), 77u);
    for (int number = 0; number < 76; ++number)
        EXPECT_EQ(store.getAI(number), 0) << number;
    EXPECT_EQ(store.getAI(76), 3);

    // A lower number is set in place.
    store.SetAI(5, 2);
    EXPECT_EQ(store.A_I.size(), 77u);
    EXPECT_EQ(store.getAI(5), 2);

    // Each kind grows by its own highest number: text 3 gives size 4, boolean 2 gives 3 and real 1
    // gives 2.
    store.SetAS(3, QStringLiteral("line"));
    store.SetAB(2, true);
    store.SetAR(1, 2.5);
    EXPECT_EQ(store.A_S.size(), 4u);
    EXPECT_EQ(store.A_B.size(), 3u);
    EXPECT_EQ(store.A_R.size(), 2u);
    EXPECT_EQ(store.getAS(2), QString());
    EXPECT_FALSE(store.getAB(1));
    EXPECT_EQ(store.getAR(0), 0);
    EXPECT_EQ(store.getAS(3), QStringLiteral("line"));
    EXPECT_TRUE(store.getAB(2));
    EXPECT_EQ(store.getAR(1), 2.5);
}

// What a new dwelling reads before anything is stored: the payback defaults, the junction list
// form and defaults everywhere else.
TEST(WorksheetValueStore, ANewDwellingReadsItsConstructionValues) {
    const TSAP_V99_Dwelling dwelling(V98SAPTypes::TargetTER_V98_SAPTypes);
    const struct {
        int number;
        double value;
    } reals[] = {
        {RealValue::PaybackFeedInTariff, 43.3},  {RealValue::PaybackElectricityPrice, 11.46},
        {RealValue::PaybackExportTariff, 3.1},   {RealValue::PaybackPercentUsedInDwelling, 50},
        {RealValue::PaybackAssessmentYears, 25}, {RealValue::PaybackRPI, 4},
        {RealValue::PaybackEnergyInflation, 9},  {RealValue::PaybackPanelDegradation30Years, 20},
        {RealValue::PVSystemLossPercent, 20},    {RealValue::PaybackPercentExported, 50},
        {RealValue::PaybackInstalledCost, 0},    {18, 0}, // not used
        {RealValue::FourthStoreyFloorArea, 0},
    };
    for (const auto& r : reals)
        EXPECT_EQ(dwelling.getAR(r.number), r.value) << r.number;
    for (int number = 0; number <= IntValue::DwellingsAbove; ++number)
        EXPECT_EQ(dwelling.getAI(number), 0) << number;
    EXPECT_TRUE(dwelling.getAB(BoolValue::JunctionsInListForm));
    EXPECT_FALSE(dwelling.getAB(BoolValue::TwoMainHeatingSystems));
    EXPECT_EQ(dwelling.getAS(StringValue::ElectricityTariff), QString());
    // Still empty after the reads above: construction stores no integer, and the zeros come from
    // reading past the end.
    EXPECT_EQ(dwelling.A_I.size(), 0u);
    // An array ends at the highest number stored, so a construction value with a higher number
    // would change this size.
    EXPECT_EQ(dwelling.A_R.size(), static_cast<std::size_t>(RealValue::PaybackPercentExported + 1));
    EXPECT_EQ(dwelling.A_B.size(), static_cast<std::size_t>(BoolValue::JunctionsInListForm + 1));
}
