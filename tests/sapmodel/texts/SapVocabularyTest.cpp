/*
 * Guards what stored data and copied records depend on: the size and ordinals of the enumerations,
 * the lengths of the month arrays, and the independence of a copied EPCRecord. Sizes are settled
 * at compile time, ordinals by a table of enumerators set against literal numbers. The record test
 * changes a copy after it is made and then reads the original again.
 */
#include "sapmodel/EPCRecord.h"
#include "sapmodel/SapEnumerations.h"
#include "sapmodel/tables/SapMonthArrays.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Project files store every enumeration as one byte holding the ordinal.
static_assert(sizeof(V98FuelIDs) == 1 && sizeof(Countries) == 1 && sizeof(GlassSpaces) == 1);
// tuple_size_v works on std::array but not on a plain array or a vector, so this fixes the kind of
// container along with its length.
static_assert(std::tuple_size_v<Double12Array> == 12 && std::tuple_size_v<Reeal13Array> == 13);

namespace {

// Turns enumerators of different types into int, so that one table can hold them together.
template <typename E> int Ord(E e) {
    return static_cast<int>(e);
}

// The actual value is taken from the enumerator when the table is built and the expected one is
// written as a number, so the two cannot shift together. The name identifies the member in a
// failure.
struct OrdinalCase {
    std::string member;
    int actual;
    int expected;
};

} // namespace

// Ordinals that files and other modules rely on, including the last member of the longer
// enumerations (a member lost or added shifts them).
TEST(SapEnumerations, KeepTheirStoredOrdinals) {
    // A member inserted ahead of a checked one moves it up. With a country added before id_Jersey,
    // the values 4, 5 and 6 would become 5, 6 and 7, and a byte 5 stored for Wales would be read
    // as Jersey.
    const std::vector<OrdinalCase> cases = {
        {"GlassSpaces::id_OtherGlassSpace", Ord(GlassSpaces::id_OtherGlassSpace), 3},
        {"GlassSpaces::id_16mm", Ord(GlassSpaces::id_16mm), 4},
        {"Orientations::id_NW", Ord(Orientations::id_NW), 8},
        {"Orientations::id_EW", Ord(Orientations::id_EW), 9},
        {"Orientations::id_Horizontal", Ord(Orientations::id_Horizontal), 10},
        {"Countries::id_Jersey", Ord(Countries::id_Jersey), 4},
        {"Countries::id_Wales", Ord(Countries::id_Wales), 5},
        {"Countries::id_UndefinedCountry", Ord(Countries::id_UndefinedCountry), 6},
        {"BuildingTypes::id_SAP_V99_Dwelling", Ord(BuildingTypes::id_SAP_V99_Dwelling), 4},
        {"HeatingSystemGroups::id_zCommunityHeatingscheme",
         Ord(HeatingSystemGroups::id_zCommunityHeatingscheme), 6},
        {"FuelGroups::id_HP", Ord(FuelGroups::id_HP), 8},
        {"V98SAPTypes::ImprovedEPCCostEmmAndPrimEnergy_V98SAPType",
         Ord(V98SAPTypes::ImprovedEPCCostEmmAndPrimEnergy_V98SAPType), 10},
        {"HotWaterSources::id_HotWaterCommunityDHWOnly",
         Ord(HotWaterSources::id_HotWaterCommunityDHWOnly), 9},
        {"GlassElementTypesNew::id_SecondaryGlazing",
         Ord(GlassElementTypesNew::id_SecondaryGlazing), 22},
        {"BuildingVentilationsV98::id_V98DecentralizedWholeHouseExtracrVentilation",
         Ord(BuildingVentilationsV98::id_V98DecentralizedWholeHouseExtracrVentilation), 8},
        {"ScotishTCERFuelFactorTypes::id_Scotish_Pack6_Solidfuel_TCERFuelFactorType",
         Ord(ScotishTCERFuelFactorTypes::id_Scotish_Pack6_Solidfuel_TCERFuelFactorType), 6},
        {"V98FuelIDs::id_StandardTarriff_V98FuelID", Ord(V98FuelIDs::id_StandardTarriff_V98FuelID),
         21},
        {"V98FuelIDs::id_ElectricityDisplacedFromGrid_V98FuelID",
         Ord(V98FuelIDs::id_ElectricityDisplacedFromGrid_V98FuelID), 28},
        {"V98FuelIDs::id_HeatFromCHP_V98FuelID", Ord(V98FuelIDs::id_HeatFromCHP_V98FuelID), 37},
        {"V98FuelIDs::id_18HourTarriffOnPeak_V98FuelID",
         Ord(V98FuelIDs::id_18HourTarriffOnPeak_V98FuelID), 49},
        {"V98FuelIDs::id_HeatFromBoilersSpecialFuel_V98FuelID",
         Ord(V98FuelIDs::id_HeatFromBoilersSpecialFuel_V98FuelID), 52},
    };
    for (const OrdinalCase& c : cases) {
        // EXPECT lets the loop go on, so one run names all the shifted members.
        EXPECT_EQ(c.actual, c.expected) << c.member;
    }
}

TEST(EPCRecord, CopyOwnsItsTexts) {
    EPCRecord original;
    original.Page3TableCol2Strs[4] = QStringLiteral("Boiler and radiators, mains gas|Bwyler");
    original.IndicativeCost_102 = QStringLiteral("£4,000 - £6,000");
    original.PrimeHeatingGroup = HeatingSystemGroups::id_Wet;

    // Copied QStrings share their characters until one of them is changed, so the copy has to be
    // altered before its independence can be seen.
    EPCRecord copy = original;
    // Changes the text in place, which makes the copy detach from the shared characters; the
    // original must keep the shorter text.
    copy.Page3TableCol2Strs[4].append(QStringLiteral(" changed"));
    copy.IndicativeCost_102.clear();
    copy.PrimeHeatingGroup = HeatingSystemGroups::id_Room;

    EXPECT_EQ(original.Page3TableCol2Strs[4],
              QStringLiteral("Boiler and radiators, mains gas|Bwyler"));
    EXPECT_EQ(original.IndicativeCost_102, QStringLiteral("£4,000 - £6,000"));
    EXPECT_EQ(original.PrimeHeatingGroup, HeatingSystemGroups::id_Wet);
}
