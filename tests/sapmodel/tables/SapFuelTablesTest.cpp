/*
 * Checks the fuel tables of two SAP generations. The V98 table is one array of records reached
 * through V98FuelsTable(), where row 0 is an empty record and rows 1 to 52 hold fuels; chosen rows
 * are compared field by field, then the table is scanned for unique identities and for the row
 * that a first-match search reaches. The SAP 9.70 data are parallel arrays instead, tied together
 * by the fuel code. There the names start at position 0 while prices, charges, emissions and
 * groups are indexed by the code itself, so the two kinds of position must not be mixed.
 */
#include "sapmodel/tables/SapFuelTables.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <ostream>
#include <set>

namespace {

using Prices = std::array<double, 7>;  // the three standing charges, then the four unit prices
using Factors = std::array<double, 6>; // emission and primary energy factors: 2005, 9.90, 9.92

// Gathers the prices in the order in which the test cases list them. A change of order here has to
// be made in each Prices list below as well, because the elements carry no names and a swap would
// still compile.
Prices PricesOf(const V98FuelsRecord& r) {
    return {r.AddStandingCharge, r.zAddStandingCharge99, r.AddStandingCharge992, r.V980UnitPrice,
            r.V981UnitPrice,     r.zV99UnitPrice,        r.V992UnitPrice};
}

// Pairs each emission factor with its primary energy factor, one pair per SAP version. Mains gas
// gives 0.194 and 1.15, then 0.198 and 1.02, then 0.216 and 1.22.
Factors FactorsOf(const V98FuelsRecord& r) {
    return {r.Emissions,     r.PrimaryEnergyFactor,    r.zEmissionsV99, r.zPrimaryEnergyFactorV99,
            r.EmissionsV992, r.PrimaryEnergyFactorV992};
}

// First row from 1 to 52 that matches, as the program's searches take it; 0 when none.
int FirstRow(const std::function<bool(const V98FuelsRecord&)>& match) {
    // Starting at 1 keeps the empty row out of the search. The result 0 is therefore unambiguous
    // as "none", and it is still a valid index, namely that of the empty row.
    for (int row = 1; row < V98FuelsRowCount; ++row) {
        if (match(V98FuelsTable()[row])) {
            return row;
        }
    }
    return 0;
}

// Expected content of one row. The cases fill it by position, so the order of the members is part
// of their meaning: neighbours of the same type, such as the two XML codes, could be swapped
// without a compile error.
struct FuelRowCase {
    int row;
    const char* ewName;
    const char* scotName;
    const char* fuelName;
    int table191Cat;
    int table191Fuel;
    int xmlCode;
    int xmlCodeV99;
    V98FuelIDs fuelId;
    Prices prices;
    Factors factors;
    Table12V98Types table12;
    FuelGroups group;
    ScotishTCERFuelFactorTypes scottishPackage;
};

// GoogleTest finds this function by argument-dependent lookup, so it must stay in the same
// namespace as FuelRowCase. Without it a failing case would be printed as raw bytes instead of its
// row number.
void PrintTo(const FuelRowCase& c, std::ostream* os) {
    *os << "row " << c.row;
}

class V98FuelRow : public testing::TestWithParam<FuelRowCase> {};

} // namespace

// Runs once for each case of the suite below. The checks are non-fatal, so one run reports all
// fields of a row that differ.
TEST_P(V98FuelRow, HoldsItsNamesCodesPricesAndFactors) {
    const FuelRowCase& c = GetParam();
    const V98FuelsRecord& r = V98FuelsTable()[c.row];
    // The expected names are narrow strings and are read as UTF-8 before the comparison. Blanks
    // count, so the one at the end of row 35's Welsh name must be there.
    EXPECT_EQ(r.EWEPCFuelName, QString::fromUtf8(c.ewName));
    EXPECT_EQ(r.ScotEPCFuelName, QString::fromUtf8(c.scotName));
    EXPECT_EQ(r.FuelName, QString::fromUtf8(c.fuelName));
    EXPECT_EQ(r.Table191Cat, c.table191Cat);
    EXPECT_EQ(r.Table191Fuel, c.table191Fuel);
    EXPECT_EQ(r.XMLHeatingFuelTypeCode, c.xmlCode);
    EXPECT_EQ(r.XMLHeatingFuelTypeCodeV99, c.xmlCodeV99);
    EXPECT_EQ(r.V98FuelID, c.fuelId);
    // Arrays of doubles are compared exactly, with no tolerance. This suits prices that are
    // written down as decimals and not calculated; a price derived by arithmetic could fail
    // through rounding alone.
    EXPECT_EQ(PricesOf(r), c.prices);
    EXPECT_EQ(FactorsOf(r), c.factors);
    EXPECT_EQ(r.Table12Type, c.table12);
    EXPECT_EQ(r.FuelGroup, c.group);
    EXPECT_EQ(r.ScotishTCERFuelFactorType, c.scottishPackage);
}

// Samples ordinary rows and those with an exception, such as a missing Welsh part, a missing code
// or a factor of -1. Empty braces for Prices or Factors stand for zeros throughout, so Prices{}
// demands seven zero prices.
INSTANTIATE_TEST_SUITE_P(
    SapFuelTables, V98FuelRow,
    testing::Values(
        // The empty row that searches give back when nothing matches.
        FuelRowCase{0, "", "", "", -1, -1, 0, 0, V98FuelIDs::id_UnidentifiedV98FuelID, Prices{},
                    Factors{}, Table12V98Types::id_Table12V98TypeUndefined,
                    FuelGroups::id_UndefinedFuelGroup,
                    ScotishTCERFuelFactorTypes::id_Scotish_Pack4_GridElectric_TCERFuelFactorType},
        FuelRowCase{1, "mains gas|nwy prif gyflenwad", "mains gas", "Gas (mains)", 1, 1, 1, 1,
                    V98FuelIDs::id_GasMains_V98FuelID, Prices{34, 106, 120, 1.63, 1.63, 3.1, 3.48},
                    Factors{0.194, 1.15, 0.198, 1.02, 0.216, 1.22},
                    Table12V98Types::id_Table12V98Type_Gas, FuelGroups::id_Gas,
                    ScotishTCERFuelFactorTypes::id_Scotish_Pack1_MainsGas_TCERFuelFactorType},
        // Row 26 carries fuel id 49: the 18-hour tariffs were added after the 24-hour one.
        FuelRowCase{26, "electric|trydan", "electric", "18-hour tariff (on-peak)", 4, 38, 39, 39,
                    V98FuelIDs::id_18HourTarriffOnPeak_V98FuelID,
                    Prices{0, 0, 0, 7.83, 7.83, 11.83, 13.67},
                    Factors{0.422, 2.8, 0.517, 2.92, 0.519, 3.07},
                    Table12V98Types::id_Table12V98Type_Electricity, FuelGroups::id_Electric,
                    ScotishTCERFuelFactorTypes::id_Scotish_Pack4_GridElectric_TCERFuelFactorType},
        // Electricity sold to the grid: the SAP 9.80 and 9.81 prices differ.
        FuelRowCase{29, "electric|trydan", "electric", "Electricity sold to grid", 4, 36, 36, 36,
                    V98FuelIDs::id_ElectricitySoldToGrid_V98FuelID,
                    Prices{0, 0, 0, 3, 5.7, 11.46, 13.19}, Factors{0, 0, 0, 0, 0.519, 3.07},
                    Table12V98Types::id_Table12V98Type_Electricity, FuelGroups::id_Electric,
                    ScotishTCERFuelFactorTypes::id_Scotish_Pack4_GridElectric_TCERFuelFactorType},
        // The Welsh name ends in a blank.
        FuelRowCase{35, "solid fuel|tanwydd solet ", "solid fuel", "Heat from boilers - solid fuel",
                    5, 54, 5, 54, V98FuelIDs::id_HeatFromBoilersSolidFuel_V98FuelID,
                    Prices{34, 106, 120, 1.99, 1.99, 3.78, 4.24},
                    Factors{0.291, 1.07, 0.35, 1.02, 0.38, 1},
                    Table12V98Types::id_Table12V98Type_Community, FuelGroups::id_CHP,
                    ScotishTCERFuelFactorTypes::id_Scotish_Pack6_Solidfuel_TCERFuelFactorType},
        // Heat from CHP has -1 as its SAP 2005 factors.
        FuelRowCase{43, "heat from CHP|heat from CHP", "heat from CHP", "Heat from CHP", 6, 47, 48,
                    48, V98FuelIDs::id_HeatFromCHP_V98FuelID,
                    Prices{34, 106, 120, 1.39, 1.39, 2.65, 2.97}, Factors{-1, -1, 0, 0, 0, 0},
                    Table12V98Types::id_Table12V98Type_Community, FuelGroups::id_CHP,
                    ScotishTCERFuelFactorTypes::id_Scotish_Pack0_UndefinedTCERFuelFactorType},
        // The community look-up row: no Welsh part, a SAP 9.92 price and no factors.
        FuelRowCase{46, "Dumy", "Dumy", "Dumy", 5, 47, 47, 47,
                    V98FuelIDs::id_DumyForCommunityHeatingLookup,
                    Prices{0, 106, 120, 0, 0, 0, 2.88}, Factors{},
                    Table12V98Types::id_Table12V98Type_Community, FuelGroups::id_CHP,
                    ScotishTCERFuelFactorTypes::id_Scotish_Pack0_UndefinedTCERFuelFactorType},
        FuelRowCase{48, "liquid biofuel|biodanwydd hylifol", "oil",
                    "Biodiesel from used cooking oil only", 2, 73, 73, 73,
                    V98FuelIDs::id_BiodieselFromUsedCookingOilOnly_V98FuelID,
                    Prices{0, 0, 0, 0, 0, 0, 6.51}, Factors{0, 0, 0, 0, 0.091, 1.12},
                    Table12V98Types::id_Table12V98Type_Oil, FuelGroups::id_Oil,
                    ScotishTCERFuelFactorTypes::id_Scotish_Pack3_Oil_TCERFuelFactorType},
        // No Welsh part, and no SAP 2005 lodgement code.
        FuelRowCase{52, "electricity, any tariff", "electricity, any tariff",
                    "electricity, any tariff", 4, 39, 0, 39,
                    V98FuelIDs::id_ElectricityAnyTarriff_V98FuelID, Prices{}, Factors{},
                    Table12V98Types::id_Table12V98TypeUndefined, FuelGroups::id_UndefinedFuelGroup,
                    ScotishTCERFuelFactorTypes::id_Scotish_Pack0_UndefinedTCERFuelFactorType}),
    [](const testing::TestParamInfo<FuelRowCase>& info) {
        // Makes the case for row 26 appear as "Row26". GoogleTest requires these names to be
        // unique and free of blanks and punctuation, so a second case for the same row would
        // clash.
        return "Row" + std::to_string(info.param.row);
    });

// Each fuel identity belongs to exactly one row, so a search by identity is unambiguous, and
// only rows 46 and 52 (and the empty row) lack a Welsh name.
TEST(SapFuelTables, EveryFuelIdentityHasOneRowAndEveryNameItsWelshPart) {
    // The identities are collected over the whole table, the empty row included, because the
    // undefined identity also has to occur just once.
    std::set<int> ids;
    for (int row = 0; row < V98FuelsRowCount; ++row) {
        const V98FuelsRecord& r = V98FuelsTable()[row];
        // insert reports false in its second member when the identity is already present, which
        // points to the later of two rows that share it.
        EXPECT_TRUE(ids.insert(static_cast<int>(r.V98FuelID)).second) << "row " << row;
        // The field id is 0 throughout the table and so cannot tell rows apart; V98FuelID does
        // that.
        EXPECT_EQ(r.id, 0) << "row " << row;
        const bool hasWelsh = row != 0 && row != 46 && row != 52;
        // The bar separates the English name from the Welsh one. Exactly one is expected, since a
        // second bar would leave the split between the two unclear.
        EXPECT_EQ(r.EWEPCFuelName.count(u'|'), hasWelsh ? 1 : 0) << "row " << row;
    }
    EXPECT_EQ(ids.size(), std::size_t{V98FuelsRowCount});
    // The set is sorted, so its last element is the largest identity in the table. A new fuel with
    // a higher identity must be named here instead.
    EXPECT_EQ(*ids.rbegin(), static_cast<int>(V98FuelIDs::id_HeatFromBoilersSpecialFuel_V98FuelID));
}

// Row 48 repeats the name of row 8 and the codes of row 9; searches taking the first match in
// row order must land on rows 8 and 9.
TEST(SapFuelTables, DuplicatedNameAndCodesResolveToTheEarlierRows) {
    const QString name = QStringLiteral("Biodiesel from used cooking oil only");
    // Name and code searches for the same fuel text end at different rows: the name stops at row
    // 8, while code 73 first occurs in row 9. Row 48 is reached by neither, but its own V98FuelID
    // still identifies it.
    EXPECT_EQ(FirstRow([&](const V98FuelsRecord& r) { return r.FuelName == name; }), 8);
    EXPECT_EQ(FirstRow([](const V98FuelsRecord& r) { return r.Table191Fuel == 73; }), 9);
    EXPECT_EQ(FirstRow([](const V98FuelsRecord& r) { return r.XMLHeatingFuelTypeCodeV99 == 73; }),
              9);
    // Confirms that row 48 really holds the duplicates. Without this the searches above would also
    // pass if the row had simply lost them.
    EXPECT_EQ(V98FuelsTable()[48].FuelName, name);
    EXPECT_EQ(V98FuelsTable()[48].Table191Fuel, 73);
    // The community look-up row is found by its codes.
    EXPECT_EQ(FirstRow([](const V98FuelsRecord& r) { return r.XMLHeatingFuelTypeCodeV99 == 47; }),
              46);
}

TEST(SapFuelTables, ACopiedRowLeavesTheTableUnchanged) {
    // The record is taken by value. Binding a reference here instead would tie the changes below
    // to the table itself, if they compiled at all.
    V98FuelsRecord copy = V98FuelsTable()[1];
    copy.FuelName = QStringLiteral("changed");
    copy.V992UnitPrice = 99;
    EXPECT_EQ(V98FuelsTable()[1].FuelName, QStringLiteral("Gas (mains)"));
    EXPECT_EQ(V98FuelsTable()[1].V992UnitPrice, 3.48);
}

TEST(SapFuelTables, Sap970FuelsByCode) {
    // One fuel across the parallel arrays. A price or charge of 0 and a group or emission factor
    // of -1 are stored values that the test expects as such.
    struct Case {
        int code;
        const char* name;
        double price, standingCharge, priceJersey, standingChargeJersey;
        int emissions, group;
    };
    const Case cases[] = {
        {1, "Gas (mains)", 3.74, 28, 13.61, 94, 54, 1},
        {2, "Bulk LPG", 8.22, 57, 13.03, 40, 69, 2},
        {4, "Heating oil", 4.53, 0, 5.63, 0, 75, 3},
        {11, "Electricity (off-peak)", 7.93, 16, 15.63, 47.62, 115, -1},
        // Jersey has no prices from code 13 on.
        {13, "Electricity 10 hour tariff (on-peak)", 16.5, 0, 0, 0, 115, -1},
        // Community schemes take their emission factor from the scheme.
        {17, "Community scheme, Heat from boilers", 4.55, 28, 0, 0, -1, -1},
        {18, "Community scheme, Heat from CHP", 3.17, 28, 0, 0, -1, -1},
        {26, "Heat pump tariff (off-peak)", 12.23, 0, 0, 0, 115, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Code 17 has its name at position 16 but its price at position 17. The name list has no
        // entry for code 0, whereas the numeric arrays keep one.
        EXPECT_EQ(FuelNamesV97[c.code - 1], QString::fromUtf8(c.name));
        EXPECT_EQ(FuelPricesV97[c.code], c.price);
        EXPECT_EQ(FuelStandingChargesV97[c.code], c.standingCharge);
        EXPECT_EQ(FuelPricesV97Jersey[c.code], c.priceJersey);
        EXPECT_EQ(FuelStandingChargesV97Jersey[c.code], c.standingChargeJersey);
        EXPECT_EQ(FuelEmissionFactorsV97[c.code], c.emissions);
        EXPECT_EQ(FuelGroupCodesV97[c.code], c.group);
    }
    // Entry 0 belongs to no fuel.
    EXPECT_EQ(FuelPricesV97[0], 0);
    EXPECT_EQ(FuelEmissionFactorsV97[0], 0);
    // The group of the unused entry is -1 and not 0, the same value that the electricity codes 11
    // and 13 carry.
    EXPECT_EQ(FuelGroupCodesV97[0], -1);
}

// Ties the named constants to the list of names, so that inserting or reordering a name without
// adjusting the constants fails here. GasMains must be 1, for instance, because "Gas (mains)" is
// the first name.
TEST(SapFuelTables, TheNamedSap970FuelCodesAreThePositionsOfTheirNames) {
    namespace Code = FuelCodeV97;
    struct Case {
        int code;
        const char* name;
    };
    const Case cases[] = {
        {Code::GasMains, "Gas (mains)"},
        {Code::HeatingOil, "Heating oil"},
        {Code::OnPeakElectricity, "Electricity (on-peak)"},
        {Code::OffPeakElectricity, "Electricity (off-peak)"},
        {Code::StandardTariff, "Electricity (standard tariff)"},
        {Code::TenHourOnPeak, "Electricity 10 hour tariff (on-peak)"},
        {Code::TenHourOffPeak, "Electricity 10 hour tariff (off-peak)"},
        {Code::TwentyFourHourTariff, "Electricity (24-hr heating tariff)"},
        {Code::CommunityBoilers, "Community scheme, Heat from boilers"},
        {Code::Biomass, "Biomass"},
        {Code::Biogas, "Biogas (landfill)"},
        {Code::WasteHeatFromPowerStations, "Waste heat from power stations"},
        {Code::AirSourceHeatPumpTariff, "Standard tariff (air-source heat pump)"},
        {Code::SevenHourHeatPumpTariff,
         "7-hour off-peak tariff (ground or water-source heat pump)"},
        {Code::HeatPumpOnPeak, "Heat pump tariff (on-peak)"},
        {Code::HeatPumpOffPeak, "Heat pump tariff (off-peak)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FuelNamesV97[static_cast<std::size_t>(c.code - 1)], QString::fromUtf8(c.name))
            << c.code;
}

TEST(SapFuelTables, ScottishFuelPackageNamesFollowThePackages) {
    // The names begin with package 1, so a package's position is its enumerator's value less one.
    // The undefined package has no name in the list.
    EXPECT_EQ(ScottishFuelPackageNames.front(), u"Gas (mains)");
    EXPECT_EQ(
        ScottishFuelPackageNames
            [static_cast<int>(
                 ScotishTCERFuelFactorTypes::id_Scotish_Pack4_GridElectric_TCERFuelFactorType) -
             1],
        u"Electricity");
    EXPECT_EQ(ScottishFuelPackageNames.back(), u"Solid fuel");
}
