/*
 * Checks constant tables and text lists entry by entry. The first test goes through TableEntry,
 * which answers a position outside a table with a fallback value; the later tests index the arrays
 * directly and so must stay within their bounds. Texts are compared character for character,
 * blanks and apostrophes included. A row inserted or moved in a table shifts the positions used
 * here, even where the texts themselves stay the same.
 */
#include "sapmodel/SapEnumerations.h"
#include "sapmodel/tables/SapJunctionTable.h"
#include "sapmodel/tables/SapTableLookup.h"
#include "sapmodel/texts/SapCertificateTexts.h"
#include "sapmodel/texts/SapChecklistSections.h"
#include "sapmodel/texts/SapDwellingLists.h"
#include "sapmodel/texts/SapFabricLists.h"
#include "sapmodel/texts/SapSolarWindLists.h"

#include <QString>

#include <gtest/gtest.h>

#include <algorithm>

// Texts are compared with the no-break spaces, dashes and apostrophes written as escapes, so that
// a look-alike character cannot pass.

TEST(SapConstantTables, LookupOutsideATableGivesTheMissingValue) {
    // Six country names for seven members: the undefined country has no row.
    EXPECT_EQ(TableEntry(CountryNames, Countries::id_Wales), u"Wales");
    EXPECT_EQ(TableEntry(CountryNamesShort, Countries::id_England), u"England");
    EXPECT_TRUE(TableEntry(CountryNames, Countries::id_UndefinedCountry).isEmpty());
    EXPECT_TRUE(TableEntry(CountryNamesShort, Countries::id_UndefinedCountry).isEmpty());
    // A byte read from a damaged file, and positions below and past the end.
    EXPECT_TRUE(TableEntry(CountryNames, static_cast<Countries>(200)).isEmpty());
    EXPECT_TRUE(TableEntry(CountryNames, -1).isEmpty());
    // The names end at position 5, so 6 is the first position outside, and the third argument then
    // replaces the empty default.
    EXPECT_EQ(TableEntry(CountryNames, 6, u"Error"), u"Error");
    // Tables of records give an empty record.
    EXPECT_EQ(TableEntry(JunctionTable, 45).Code, u"R9");
    // Position 45 holds the last of the 46 rows; 46 is the first to yield the empty record.
    EXPECT_TRUE(TableEntry(JunctionTable, 46).Code.isEmpty());
    EXPECT_EQ(TableEntry(CollectorTypeDefaults, 3).ZeroLossEfficiency, 0);
}

// From version 992 the English description no longer tells the community schemes apart; the
// Welsh one does in every version.
TEST(SapConstantTables, HotWaterCommunityKindsBeforeAndFrom992) {
    EXPECT_EQ(HotWaterSystemEPCNames[14], u"Community scheme");
    EXPECT_EQ(HotWaterSystemEPCNames[15], u"Community scheme with CHP");
    EXPECT_EQ(HotWaterSystemEPCNames[16], u"Community heat pump");
    for (int kind = 14; kind <= 16; ++kind) {
        EXPECT_EQ(HotWaterSystemEPCNames992[kind], u"Community scheme") << kind;
    }
    // The range covers positions 0 to 14. Position 14 reads the same in both tables, so the texts
    // differ from 15 on.
    EXPECT_TRUE(std::equal(HotWaterSystemEPCNames.begin(), HotWaterSystemEPCNames.begin() + 15,
                           HotWaterSystemEPCNames992.begin()));
    EXPECT_EQ(HotWaterSystemEPCNamesWelsh[14], u"Cynllun cymunedol");
    EXPECT_EQ(HotWaterSystemEPCNamesWelsh[15], u"O gynllun CHP cymunedol");
    EXPECT_EQ(HotWaterSystemEPCNamesWelsh[16], u"O bwmp gwres cymunedol");
}

TEST(SapConstantTables, WelshTextsKeepTheirApostrophesAndNoBreakSpaces) {
    // Entry 1 has a straight apostrophe and entry 2 curly ones. Making them uniform would change
    // texts that are expected exactly as stored.
    EXPECT_EQ(HotWaterSystemEPCNamesWelsh[1], u"O'r brif system");
    EXPECT_EQ(HotWaterSystemEPCNamesWelsh[2], u"O\u2019r brif system, gydag ynni\u2019r haul");
    // The no-break space stands just before the fuel word in entries 9 and 10; the blank before
    // "solet" and the one in entry 8 are ordinary.
    EXPECT_EQ(HotWaterSystemEPCNamesWelsh[9], u"Bwyler/cylchredydd\u00A0olew");
    EXPECT_EQ(HotWaterSystemEPCNamesWelsh[10], u"Bwyler/cylchredydd\u00A0tanwydd solet");
    EXPECT_EQ(HotWaterSystemEPCNamesWelsh[8], u"Bwyler/cylchredydd nwy");
    EXPECT_EQ(AssessorDetailsLabels[1], u"Assessor's name:|Enw\u2019r Asesydd:");
    EXPECT_TRUE(AssessorDetailsLabels[4].isEmpty());
}

TEST(SapConstantTables, OvershadingTextsKeepTheirDoubleBlank) {
    EXPECT_EQ(WindowOvershadingNames[3], u"Very little  (<20 % sky blocked)");
    EXPECT_EQ(CollectorOvershadingNames[4], u"None or very little  (<20 % sky blocked)");
    EXPECT_TRUE(CollectorOvershadingNames[0].isEmpty());
}

TEST(SapConstantTables, StarTextsAreFiveStarsWithTheRatingInBlack) {
    EXPECT_EQ(StarTexts[0], u"\u2012");
    for (int rating = 1; rating <= 5; ++rating) {
        const QStringView stars = StarTexts[rating];
        // A wrong length ends the whole test here, since the counts below assume five characters.
        ASSERT_EQ(stars.size(), 5) << rating;
        EXPECT_EQ(stars.count(u'\u2605'), rating) << rating;
        EXPECT_EQ(stars.count(u'\u2606'), 5 - rating) << rating;
        // The counts alone would accept any order. For rating 2 this demands two black stars
        // first, which leaves the three white ones at the end.
        EXPECT_TRUE(stars.startsWith(QString(rating, u'\u2605'))) << rating;
    }
}

TEST(SapConstantTables, JunctionTableQuirks) {
    // Junction n is row n - 1.
    const JunctionRow& e1 = JunctionTable[24 - 1];
    const JunctionRow& e2 = JunctionTable[25 - 1];
    EXPECT_EQ(e1.Code, u"E-1");
    EXPECT_EQ(e2.Code, u"E-2");
    EXPECT_EQ(e1.Description, u"other type 1");
    EXPECT_EQ(e2.Description, e1.Description);
    EXPECT_EQ(JunctionTable[23 - 1].Description,
              u"Corner (inverted \u2013 internal area greater than external area)");
    EXPECT_EQ(JunctionTable[23 - 1].Psi, u"-0.09");
    EXPECT_EQ(JunctionTable[44 - 1].Description, u"Flat ceiling(inverted)");
    // Numbers are kept as written; junctions of the later list have no id and no XML type.
    EXPECT_EQ(JunctionTable[1 - 1].Psi, u"0.50");
    EXPECT_EQ(JunctionTable[6 - 1].Id, u"-1");
    EXPECT_TRUE(JunctionTable[6 - 1].XMLType.isEmpty());
    EXPECT_TRUE(JunctionTable[36 - 1].ThirdPsi.isEmpty());
    EXPECT_EQ(JunctionTable[46 - 1].Code, u"R9");
}

TEST(SapConstantTables, ChecklistSectionNumbersByCountryColumn) {
    // Finds the position of the key in the key list and reads the same position in the country's
    // column, so keys and columns must keep the same order. The key has to be in the list: a miss
    // would give the position one past the last key.
    const auto numberOf = [](int key, int column) {
        const auto* at =
            std::find(CheckListSectionKeysV99.begin(), CheckListSectionKeysV99.end(), key);
        return CheckListSectionNumbersV99[column][at - CheckListSectionKeysV99.begin()];
    };
    EXPECT_EQ(numberOf(11, CheckListColumnEnglandWales), u"1b");
    EXPECT_EQ(numberOf(11, CheckListColumnScotland), u"2");
    EXPECT_EQ(numberOf(10, CheckListColumnNorthernIreland), u"1b");
    // An empty number means that the section has none in that column, although its key is listed:
    // 99 is empty here but "2b" for Scotland.
    EXPECT_TRUE(numberOf(99, CheckListColumnEnglandWales).isEmpty());
    EXPECT_EQ(numberOf(99, CheckListColumnScotland), u"2b");
    EXPECT_TRUE(numberOf(9, CheckListColumnScotland).isEmpty());
}
