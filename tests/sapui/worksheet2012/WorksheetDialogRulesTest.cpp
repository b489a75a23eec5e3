/*
 * Pins the worksheet's calculation and text rules by calling its free functions directly, with no
 * dialog built. Typed texts, tags, list items or filled value structs go in, and results are
 * mostly compared as exact strings, so the number of decimals and the rounding are part of what is
 * checked. Only the element search needs a dwelling, whose list it looks through by type and
 * U-value. No test relies on what another one leaves behind.
 */
#include "sapui/worksheet2012/WorksheetDialogRules.h"

#include "tests/sap2012/support/Sap2012TestDwelling.h"

#include <gtest/gtest.h>

TEST(Sap2012WorksheetRules, StoreysOfTheTypedRows) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, StoreyRowTexts>> rows;
        const char* totalArea;
        const char* volume;
        int storeys;
    };
    // The volume sums area times height row by row: 50 x 2.4 + 40 x 2.5 = 120 + 100 = 220. A row
    // with an area but no height still adds its area (50 + 10 = 60), but neither volume nor a
    // storey.
    const Case cases[] = {
        {"ground 50 x 2.4, first 40 x 2.5",
         {{1, {"50", "2.4"}}, {4, {"40", "2.5"}}},
         "90.00",
         "220.00",
         2},
        {"an area without a height", {{1, {"50", "2.4"}}, {5, {"10", ""}}}, "60.00", "120.00", 1},
        {"no rows", {}, "0.00", "0.00", 0},
        {"every row, the fourth and other floors included",
         {{0, {"10", "2"}},
          {1, {"10", "2"}},
          {2, {"10", "2"}},
          {3, {"10", "2"}},
          {4, {"10", "2"}},
          {5, {"10", "2"}},
          {6, {"10", "2"}},
          {7, {"10", "2"}}},
         "80.00",
         "160.00",
         8},
    };
    for (const Case& c : cases) {
        // The braces leave each row that a case does not name with blank texts, which must count
        // as no storey; the case without rows depends on this.
        StoreyRowsTexts rows{};
        for (const auto& [row, texts] : c.rows)
            rows[static_cast<std::size_t>(row)] = texts;
        const StoreyFigures figures = WorkOutStoreys(rows);
        EXPECT_EQ(figures.totalFloorArea, QString::fromLatin1(c.totalArea)) << c.name;
        EXPECT_EQ(figures.dwellingVolume, QString::fromLatin1(c.volume)) << c.name;
        EXPECT_EQ(figures.storeys, c.storeys) << c.name;
    }
}

TEST(Sap2012WorksheetRules, LivingAreaFractionsAndLighting) {
    EXPECT_EQ(LivingAreaOfFractionText(0.25, 90), QStringLiteral("22.5000"));
    EXPECT_EQ(LivingAreaFractionText(30, 90), QStringLiteral("0.3333"));
    // A total area of zero gives zero instead of a division. The next line extends this to an area
    // that only rounds to zero, where 30 / 0.00004 would otherwise give 750000.
    EXPECT_EQ(LivingAreaFractionText(30, 0), QStringLiteral("0.0000"));
    EXPECT_EQ(LivingAreaFractionText(30, 0.00004), QStringLiteral("0.0000")); // prints as 0
    EXPECT_EQ(LowEnergyLightingFractionText(5, 12), QStringLiteral("0.42"));
    EXPECT_EQ(LowEnergyLightingFractionText(0, 0), QStringLiteral("0.00"));
    EXPECT_EQ(LowEnergyLightingFractionText(1, 8), QStringLiteral("0.13")); // 0.125 rounds up
}

TEST(Sap2012WorksheetRules, TheTagNamesTheElementType) {
    using ET = ElementTypes;
    // Tags 5 and 10 share a type, as do 6 and 9, so a type cannot be turned back into one tag.
    // Tags outside 1 to 10 give the undefined type.
    const std::pair<int, ET> cases[] = {
        {0, ET::id_UndefinedElementType},
        {1, ET::id_PitchedRoofsInsuBetweenJoist},
        {2, ET::id_ExposedWall},
        {3, ET::id_ExposedFloor},
        {4, ET::id_GroundFloor},
        {5, ET::id_PitchedRoofsInsuBetweenRafters},
        {6, ET::id_PitchedRoofsIntegratedInsulation},
        {7, ET::id_Skillingzz},
        {8, ET::id_FlatRoofz},
        {9, ET::id_PitchedRoofsIntegratedInsulation},
        {10, ET::id_PitchedRoofsInsuBetweenRafters},
        {11, ET::id_UndefinedElementType},
        {-1, ET::id_UndefinedElementType},
    };
    for (const auto& [tag, type] : cases)
        EXPECT_EQ(ElementTypeOfTag(tag), type) << tag;
}

TEST(Sap2012WorksheetRules, FindingTheElementToEdit) {
    auto dwelling = MakeEmptyDwellingAtVersion(992);
    // Differs from 0.3 only in the eighth decimal, so it separates the exact search from the
    // search by displayed text.
    AddElement2012(*dwelling, ElementTypes::id_ExposedWall, 0.30000001, 10, 60, "{A}");
    AddElement2012(*dwelling, ElementTypes::id_ExposedWall, 0.3, 20, 60, "{B}");
    AddElement2012(*dwelling, ElementTypes::id_ExposedWall, 0.3, 30, 60, "{C}");
    const ElementList& elements = *dwelling->ElementCollection;
    // Turns a failed search into an empty text, so the comparison fails without indexing the list
    // at -1.
    const auto guidAt = [&](int position) {
        return position < 0 ? QString() : elements.object(position)->GUID;
    };
    // Exact U-values: of the two walls of 0.3 the first in the list; 0.30000001 only itself.
    const int exact = FindElementToEdit(elements, ElementTypes::id_ExposedWall, 0.3);
    // Stops the test here on a failed search, because the next line uses the position as an index.
    ASSERT_GE(exact, 0);
    EXPECT_EQ(elements.object(exact)->getUvalue(), 0.3);
    for (int i = 0; i < exact; ++i)
        EXPECT_NE(elements.object(i)->getUvalue(), 0.3);
    EXPECT_EQ(guidAt(FindElementToEdit(elements, ElementTypes::id_ExposedWall, 0.30000001)),
              QStringLiteral("{A}"));
    EXPECT_EQ(FindElementToEdit(elements, ElementTypes::id_ExposedWall, 0.25), -1);
    EXPECT_EQ(FindElementToEdit(elements, ElementTypes::id_FlatRoofz, 0.3), -1);
    EXPECT_EQ(FindElementToEdit(elements, ElementTypes::id_UndefinedElementType, 0.3), -1);
    // A caption's text: the first wall that reads the same at the caption's decimals.
    EXPECT_EQ(
        FindElementToEditByCaption(elements, ElementTypes::id_ExposedWall, QStringLiteral("0.30")),
        0);
    // At eight decimals the first wall reads 0.30000001 and no longer matches, so the search lands
    // on the same wall as the exact one.
    EXPECT_EQ(FindElementToEditByCaption(elements, ElementTypes::id_ExposedWall,
                                         QStringLiteral("0.30000000")),
              exact);
    EXPECT_EQ(
        FindElementToEditByCaption(elements, ElementTypes::id_ExposedWall, QStringLiteral("0.29")),
        -1);
}

TEST(Sap2012WorksheetRules, ListItemCodes) {
    EXPECT_EQ(FuelCodeOfItem(QStringLiteral("3|Bulk LPG")), 3);
    // An item without a code gives fuel 0, while an empty choice gives -1.
    EXPECT_EQ(FuelCodeOfItem(QString()), 0);
    EXPECT_EQ(FuelCodeOfItem(QStringLiteral("Bulk LPG")), 0);
    EXPECT_EQ(ChoiceCodeOfItem(QStringLiteral("2|Monthly")), 2);
    EXPECT_EQ(ChoiceCodeOfItem(QString()), -1);
}

TEST(Sap2012WorksheetRules, AppendixQItemRecord) {
    AppendixQItemValues item;
    item.description = QStringLiteral("  Heat recovery unit ");
    item.energySaved = 1234.56789;
    item.fuelSavedItem = QStringLiteral("1|Gas (mains)");
    item.energyUsed = 10;
    item.localEmissionsSaved = 0.5;
    item.localEmissionsCreated = 0.25;
    item.monthlyValuesForItem = QStringLiteral("2|Space heating");
    item.hasMonthlyValues = true;
    for (int month = 0; month < 12; ++month)
        item.monthlyValues[static_cast<std::size_t>(month)] = QString::number(month + 1);
    // The description is trimmed, amounts get four decimals, and each item is cut to its code. The
    // unset second fuel becomes 0, and the checked box is written as -1. Empty months keep their
    // separators, so the record has 9 + 12 = 21 fields either way.
    EXPECT_EQ(AppendixQItemRecord(item),
              QStringLiteral("Heat recovery unit|1234.5679|1|10.0000|0|0.5000|0.2500|2|-1"
                             "|1|2|3|4|5|6|7|8|9|10|11|12"));
    // No fuels, no monthly choice, the box unchecked, empty months.
    EXPECT_EQ(AppendixQItemRecord(AppendixQItemValues{}),
              QStringLiteral("|0.0000|0|0.0000|0|0.0000|0.0000|-1|0") + QString(12, u'|'));
}

TEST(Sap2012WorksheetRules, HeatSourceRecord) {
    HeatSourceValues source;
    source.heatToPowerRatio = 1.5;
    source.efficiency = 0.85;
    source.heatFraction = 1.0 / 3;
    source.kindItem = QStringLiteral("4|CHP");
    source.fuelItem = QStringLiteral("51|Mains gas");
    source.specialFuelEmissionFactor = 0.216;
    source.specialFuelPrimaryFactor = 1.22;
    source.specialFuelName = QStringLiteral("Special");
    // Both items shrink to their codes, 4 and 51, while the name is written as text at the end.
    EXPECT_EQ(HeatSourceRecord(source),
              QStringLiteral("1.5000|0.8500|0.3333|4|51|0.2160|1.2200|Special"));
}
