/*
 * Checks fuel prices and standing charges from the built-in tables and from the product database,
 * together with the searches, code groups and texts that go with them. The version and a database
 * flag decide the source of a price, and a fuel missing from the database gives a marker value
 * instead of the table price. Database entries live in the global gProductDatabase: the fixture
 * fills its fuel lists before each of its tests, and the cost text test adds to its cost list.
 * Tests that expect no database price need those fuel lists to be empty when they run.
 */
#include "sapmodel/lookups/SapFuelPrices.h"

#include "sapmodel/lookups/SapFuelSearches.h"
#include "sapmodel/products/ProductDatabaseLists.h"
#include "sapmodel/tables/SapFuelTables.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// n must be a row of the table, 0 to 52; a negative number would become a huge index in the cast.
// The reference points into the table, so its address can be compared with a search result.
const V98FuelsRecord& row(int n) {
    return V98FuelsTable()[static_cast<std::size_t>(n)];
}

// The entry is added under an empty name, because the price look-ups identify it by category and
// fuel number. Ownership passes to the list.
void addFuelPrice(StringList<TTable191Fuel2005>& list, int category, int fuel, double price,
                  int standingCharge) {
    auto entry = std::make_unique<TTable191Fuel2005>();
    entry->Table191Fuel2005FuelCategory = category;
    entry->Table191Fuel2005Fuel = fuel;
    entry->Table191Fuel2005FuelPricePencePerKW = price;
    entry->Table191Fuel2005AdditionalPoundsStandingCharge = standingCharge;
    list.add(QString(), std::move(entry));
}

// A small database fuel list: mains gas, the community entries that categories 5 and 6 read,
// and no bulk LPG.
class DatabaseFuelPrices : public testing::Test {
protected:
    // GoogleTest calls this before each TEST_F of the fixture, so the entries are in place before
    // a price is read.
    void SetUp() override {
        // Bound by reference, so the entries go into the global list that the price functions read
        // and not into a copy.
        auto& fuels = gProductDatabase.GlobalFuel2009List;
        // Each entry has its own price and charge, so a result shows which entry was read: 6.5,
        // for example, can only come from category 6.
        addFuelPrice(fuels, 1, 1, 4.5, 90);
        addFuelPrice(fuels, 5, 47, 5.5, 100);
        addFuelPrice(fuels, 6, 48, 6.5, 110);
        addFuelPrice(fuels, 5, 51, 99, 99); // never read: category 5 reads fuel 47
        // The 2005 list is separate and holds a different mains gas price, so 2.25 instead of 4.5
        // shows that the SAP 2005 list was used.
        addFuelPrice(gProductDatabase.GlobalFuel2005List, 1, 1, 2.25, 45);
    }
};

} // namespace

TEST(FuelSearches, TheFirstMatchingRowIsTheFuelMeant) {
    // Row 48 carries row 8's name and row 9's code: the searches find rows 8 and 9.
    V98FuelsRecord found;
    // The test stops here if nothing is found, since the checks below read the record that this
    // call fills.
    ASSERT_TRUE(GetFuelRecordByTable191Fuel(73, found));
    EXPECT_EQ(found.FuelName, QStringLiteral("Biodiesel from vegetable oil only"));
    EXPECT_EQ(found.V98FuelID, V98FuelIDs::id_RapeseedOil_V98FuelID);
    EXPECT_EQ(FuelNameByTable191Fuel(73), QStringLiteral("Biodiesel from vegetable oil only"));
    // Two rows carry this name. The identity returned is that of row 8, the earlier one.
    EXPECT_EQ(FuelIDFromName(QStringLiteral("Biodiesel from used cooking oil only"), false),
              V98FuelIDs::id_BiodieselCookingOil_V98FuelID);
    // Codes 47 and 58 are shared by a CHP row and a later row.
    EXPECT_EQ(FuelNameByTable191Fuel(47), QStringLiteral("Heat from CHP"));
    // The CHP rows 43 and 44 come before the other rows with these codes, so reordering the table
    // would change which name is returned.
    EXPECT_EQ(FuelNameByTable191Fuel(58), QStringLiteral("Electricity from CHP"));
    EXPECT_EQ(FuelNameByTable191Fuel(1), QStringLiteral("Gas (mains)"));

    // Nothing found: the row is left as it was.
    V98FuelsRecord untouched = row(6);
    // The record is preloaded with heating oil so that any write would show. A caller that ignores
    // the false result goes on working with its old record.
    EXPECT_FALSE(GetFuelRecordByTable191Fuel(999, untouched));
    EXPECT_EQ(untouched.FuelName, QStringLiteral("Heating oil"));
    EXPECT_EQ(FuelNameByTable191Fuel(999), QString());
    // The empty row 0 carries code -1; the name search leaves it out.
    EXPECT_TRUE(GetFuelRecordByTable191Fuel(-1, untouched));
    // The name changes from heating oil to empty, which shows that row 0 was really copied for
    // code -1.
    EXPECT_EQ(untouched.FuelName, QString());
    // The result is the same as for a code that is not found, so an empty name does not tell the
    // two apart.
    EXPECT_EQ(FuelNameByTable191Fuel(-1), QString());
}

TEST(FuelSearches, FuelIdentitiesOfNames) {
    EXPECT_EQ(FuelIDFromName(QStringLiteral("10-hour tariff (on-peak)"), true),
              V98FuelIDs::id_10HourTarriffOffPeak_V98FuelID);
    EXPECT_EQ(FuelIDFromName(QStringLiteral("10-hour tariff (on-peak)"), false),
              V98FuelIDs::id_10HourTarriffOnPeak_V98FuelID);
    EXPECT_EQ(FuelIDFromName(QStringLiteral("Default"), false),
              V98FuelIDs::id_StandardTarriff_V98FuelID);
    EXPECT_EQ(FuelIDFromName(QStringLiteral("electricity, any tariff"), false),
              V98FuelIDs::id_ElectricityAnyTarriff_V98FuelID);
    EXPECT_EQ(FuelIDFromName(QStringLiteral("Peat"), false), V98FuelIDs::id_UnidentifiedV98FuelID);
    EXPECT_EQ(FuelIDFromName(QString(), false), V98FuelIDs::id_UnidentifiedV98FuelID);
    // The pointer search reports a missing fuel as null, unlike FuelRecordByFuelID, which falls
    // back to row 0. Its result has to be checked before use.
    EXPECT_EQ(FindFuelRowByID(V98FuelIDs::id_UnidentifiedV98FuelID), nullptr);
    EXPECT_EQ(FindFuelRowByID(V98FuelIDs::id_24HourHeatingTarriff_V98FuelID), &row(28));
}

TEST(FuelCodes, ElectricRenewableAndBiofuelCodes) {
    // Running through the whole span also tests the gaps: 194 lies between electric codes but is
    // not one, and 399 and 500 lie just outside the 400 block.
    for (int code = 0; code <= 800; ++code) {
        const bool electric = (code >= 191 && code <= 193) || code == 195 ||
                              (code >= 400 && code <= 499) || code == 515 ||
                              (code >= 691 && code <= 694) || code == 701;
        EXPECT_EQ(IsElectricHeatingCode(code), electric) << code;
    }
    for (int code = 0; code <= 100; ++code) {
        // This set and the two below overlap without matching: 43 is in all three, 55 only counts
        // for biofuel emissions, and 20 is only renewable. One function cannot stand in for
        // another.
        const bool renewable = (code >= 20 && code <= 23) || (code >= 42 && code <= 46) ||
                               (code >= 71 && code <= 73) || code == 76;
        EXPECT_EQ(IsRenewableFuelCode(code), renewable) << code;
        EXPECT_EQ(IsBiofuelEmissionCode(code), code == 42 || code == 43 || code == 44 || code == 55)
            << code;
        EXPECT_EQ(IsBiofuelCode(code), code == 43 || code == 71 || code == 76) << code;
    }
}

TEST(FuelPricesV97, UKAndJerseyTables) {
    EXPECT_DOUBLE_EQ(FuelPrice(1, Countries::id_England), 3.74);
    EXPECT_DOUBLE_EQ(FuelPrice(1, Countries::id_Jersey), 13.61);
    EXPECT_DOUBLE_EQ(FuelPrice(13, Countries::id_Scotland), 16.5);
    // Code 13 has a UK price but none for Jersey, and gives 0 there with no fallback to the UK
    // table.
    EXPECT_DOUBLE_EQ(FuelPrice(13, Countries::id_Jersey), 0);
    EXPECT_DOUBLE_EQ(FuelStandingCharge(1, Countries::id_Wales), 28);
    EXPECT_DOUBLE_EQ(FuelStandingCharge(1, Countries::id_Jersey), 94);
    // The numbers just outside the list also give 0, so a zero price can mean either a missing
    // price or an invalid code.
    for (int outside : {-1, 27}) {
        EXPECT_DOUBLE_EQ(FuelPrice(outside, Countries::id_England), 0);
        EXPECT_DOUBLE_EQ(FuelStandingCharge(outside, Countries::id_Jersey), 0);
    }
}

TEST(FuelPricesV98, TablePricesBy980And981) {
    // Row 29 (electricity sold to the grid) has different 9.80 and 9.81 prices.
    EXPECT_DOUBLE_EQ(FuelUnitPriceV98(row(29), false, false), 3);
    // The second argument selects the 9.81 prices and the third asks for the database. Under 9.80
    // the database request has no effect, so the table price 3 remains.
    EXPECT_DOUBLE_EQ(FuelUnitPriceV98(row(29), false, true), 3);
    EXPECT_DOUBLE_EQ(FuelUnitPriceV98(row(29), true, false), 5.7);
    EXPECT_DOUBLE_EQ(FuelStandingChargeV98(row(1), true, false), 34);
    EXPECT_DOUBLE_EQ(
        FuelUnitPriceByIdV98(V98FuelIDs::id_ElectricitySoldToGrid_V98FuelID, true, false), 5.7);
    // An unidentified fuel gives -1, not 0, so it can be told apart from a fuel with a zero price.
    EXPECT_DOUBLE_EQ(FuelUnitPriceByIdV98(V98FuelIDs::id_UnidentifiedV98FuelID, true, false), -1);
    // Without database prices loaded the database gives nothing.
    EXPECT_DOUBLE_EQ(FuelUnitPriceV98(row(1), true, true), -1);
    // With no entry the standing charge is 0 while the price is -1. Only the price shows that the
    // entry is missing.
    EXPECT_DOUBLE_EQ(FuelStandingChargeV98(row(1), true, true), 0);
}

TEST_F(DatabaseFuelPrices, SAP2005DatabasePricesOnlyFor981) {
    EXPECT_DOUBLE_EQ(FuelUnitPriceV98(row(1), true, true), 2.25);
    EXPECT_DOUBLE_EQ(FuelStandingChargeV98(row(1), true, true), 45);
    // Although the list now holds 2.25 for mains gas, 9.80 still takes 1.63 from the table.
    EXPECT_DOUBLE_EQ(FuelUnitPriceV98(row(1), false, true), 1.63);
    EXPECT_DOUBLE_EQ(FuelStandingChargeV98(row(1), false, true), 34);
    // A missing entry is not replaced by the table price, even though row 3 is an ordinary fuel
    // row.
    EXPECT_DOUBLE_EQ(FuelUnitPriceV98(row(3), true, true), -1); // bulk LPG: no entry
}

TEST(FuelPricesV99, TablePricesByVersion) {
    struct Case {
        int version;
        double price;
        double standingCharge;
    };
    // Mains gas (row 1).
    const Case cases[] = {{990, 3.1, 106}, {992, 3.48, 120}, {991, 0, -1}, {980, 0, -1}};
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(FuelUnitPriceV99(row(1), false, c.version), c.price) << c.version;
        EXPECT_DOUBLE_EQ(FuelStandingChargeV99(row(1), false, c.version), c.standingCharge)
            << c.version;
        // The look-up by identity must lead to the same price as passing the row directly.
        EXPECT_DOUBLE_EQ(FuelUnitPriceByIdV99(V98FuelIDs::id_GasMains_V98FuelID, false, c.version),
                         c.price)
            << c.version;
    }
    EXPECT_DOUBLE_EQ(FuelUnitPriceByIdV99(V98FuelIDs::id_UnidentifiedV98FuelID, false, 990), -1);
    // No database prices loaded: -1 for the price, 0 for the standing charge.
    EXPECT_DOUBLE_EQ(FuelUnitPriceV99(row(1), true, 992), -1);
    EXPECT_DOUBLE_EQ(FuelStandingChargeV99(row(1), true, 992), 0);
}

TEST_F(DatabaseFuelPrices, SAP2009DatabaseEntriesOfTheCommunityCategories) {
    struct Case {
        // A row number of the fuel table, not a category or fuel number; the comments on the cases
        // give the category and fuel that the row carries.
        int row;
        double price;
        double standingCharge;
    };
    const Case cases[] = {
        {1, 4.5, 90},   // category 1 fuel 1 as it stands
        {31, 5.5, 100}, // heat from boilers (category 5, fuel 51) reads fuel 47
        {43, 6.5, 110}, // heat from CHP (category 6, fuel 47) reads fuel 48
        {44, 6.5, 110}, // electricity from CHP (category 6, fuel 58) reads fuel 48
        {41, 6.5, 110}, // waste heat (category 5, fuel 45) reads category 6 fuel 48
        {42, 6.5, 110}, // geothermal (category 5, fuel 46) likewise
        {3, -1, 0},     // bulk LPG has no entry
    };
    for (const Case& c : cases) {
        // The version makes no difference once the database is used: 980 finds the same entries,
        // although the table has no 980 price in this function.
        for (const int version : {990, 992, 980}) {
            EXPECT_DOUBLE_EQ(FuelUnitPriceV99(row(c.row), true, version), c.price) << c.row;
            EXPECT_DOUBLE_EQ(FuelStandingChargeV99(row(c.row), true, version), c.standingCharge)
                << c.row;
        }
    }
    EXPECT_DOUBLE_EQ(FuelUnitPriceByIdV99(V98FuelIDs::id_HeatFromCHP_V98FuelID, true, 992), 6.5);
}

TEST(FuelPricesV99, BlendedTariffsAndRowNumbers) {
    // Nine tenths at 12.82 and one tenth at 4.78: 11.538 + 0.478 = 12.016.
    const double sevenHour990 = 0.9 * 12.82 + 0.1 * 4.78;
    // The 10-hour split is 80 to 20: 11.744 + 1.5 = 13.244.
    const double tenHour992 = 0.8 * 14.68 + 0.2 * 7.5;
    // Both rows of a tariff, here 22 and 23, give the same blend, so it does not matter which of
    // the two the caller holds.
    EXPECT_DOUBLE_EQ(BlendedFuelPriceV99(22, false, 990), sevenHour990);
    EXPECT_DOUBLE_EQ(BlendedFuelPriceV99(23, false, 990), sevenHour990);
    EXPECT_DOUBLE_EQ(BlendedFuelPriceV99(24, false, 992), tenHour992);
    EXPECT_DOUBLE_EQ(BlendedFuelPriceV99(25, false, 992), tenHour992);
    // Other values are rows of the table: row 26 is the 18-hour on-peak tariff, not fuel 26.
    EXPECT_DOUBLE_EQ(BlendedFuelPriceV99(26, false, 990), 11.83);
    EXPECT_DOUBLE_EQ(BlendedFuelPriceV99(1, false, 992), 3.48);
    EXPECT_DOUBLE_EQ(BlendedFuelPriceV99(0, false, 990), 0);
    EXPECT_DOUBLE_EQ(BlendedFuelPriceV99(53, false, 990), 0); // outside: the empty row
    EXPECT_DOUBLE_EQ(BlendedFuelPriceV99(-1, false, 990), 0);
    // Row 53 is read as the empty row. With the database flag set and no entry for it, the result
    // is the missing price -1 instead of the table's 0.
    EXPECT_DOUBLE_EQ(BlendedFuelPriceV99(53, true, 990), -1);
}

TEST(FuelTexts, SmokeControlStatementsBySetting) {
    struct Case {
        const char* fuel;
        const char* statement;
    };
    const Case cases[] = {
        {"House coal", "Not permitted"},
        {"Dual fuel appliance (anthracite & wood)", "Not permitted"},
        {"Manufactured smokeless fuel", "Authorised smokeless fuel only"},
        {"Wood logs", "Exempted appliances only"},
        {"Wood pellets (in bags, for secondary heating)", "Exempted appliances only"},
        {"Wood pellets (bulk supply in bags, for main heating)", "Exempted appliances only"},
        {"Wood chips", "Exempted appliances only"},
        {"Anthracite", ""},
        {"Gas (mains)", ""},
        {"Peat", ""},
    };
    for (const Case& c : cases) {
        const QString fuel = QString::fromUtf8(c.fuel);
        const QString statement = QString::fromUtf8(c.statement);
        // Area settings 0 and 2 produce a statement, while 1 and 3 further down suppress it for
        // every fuel listed.
        for (const int area : {0, 2}) {
            EXPECT_EQ(SmokeControlStatement(fuel, false, area), statement) << c.fuel;
            // With the flag set, the fuel name goes in front, as in "House coal - Not permitted".
            // A fuel without a statement gives nothing at all, so no name is left with a dangling
            // dash.
            EXPECT_EQ(SmokeControlStatement(fuel, true, area),
                      statement.isEmpty() ? QString() : fuel + QStringLiteral(" - ") + statement)
                << c.fuel;
        }
        EXPECT_EQ(SmokeControlStatement(fuel, true, 1), QString()) << c.fuel;
        EXPECT_EQ(SmokeControlStatement(fuel, true, 3), QString()) << c.fuel;
    }
}

TEST(FuelTexts, SolidFuelsGroupsAndSummerImmersion) {
    EXPECT_TRUE(IsSolidFuelName(QStringLiteral("House coal")));
    EXPECT_TRUE(IsSolidFuelName(QStringLiteral("Anthracite")));
    EXPECT_TRUE(IsSolidFuelName(QStringLiteral("Dual fuel appliance (anthracite & wood)")));
    EXPECT_FALSE(IsSolidFuelName(QStringLiteral("Heating oil")));
    EXPECT_FALSE(IsSolidFuelName(QStringLiteral("Standard tariff")));
    EXPECT_FALSE(IsSolidFuelName(QStringLiteral("Peat")));
    EXPECT_TRUE(IsSolidFuelBoilersGroup(QStringLiteral("Solid fuel boilers")));
    // The group name has to match exactly: the singular "boiler" is refused.
    EXPECT_FALSE(IsSolidFuelBoilersGroup(QStringLiteral("Solid fuel boiler")));
    EXPECT_EQ(GeothermalOrCHPText(true), QStringLiteral("geothermal"));
    EXPECT_EQ(GeothermalOrCHPText(false), QStringLiteral("CHP"));

    // Each triple is group, subgroup and system code, in the order in which they are assigned
    // below.
    const int allowed[][3] = {{1, 6, 5}, {1, 6, 6}, {1, 6, 7}, {1, 6, 8},  {1, 6, 11}, {1, 6, 3},
                              {4, 2, 2}, {4, 2, 4}, {4, 2, 6}, {1, 11, 1}, {1, 11, 2}, {1, 11, 3}};
    for (const auto& codes : allowed) {
        // A new record for each triple, with only these three codes set, so nothing carries over
        // from the triple before.
        HeatingSystemRecord system;
        system.GroupCode = codes[0];
        system.SubGroupCode = codes[1];
        system.SystemCode = codes[2];
        EXPECT_TRUE(AllowsSummerImmersion(system)) << codes[0] << codes[1] << codes[2];
    }
    // These lie close to the allowed triples: 1, 6, 4 falls in the gap between systems 3 and 5.
    // The last one, 11, 1, 1, has the same digits in a row as the allowed 1, 11, 1, so the codes
    // must be compared one by one and not as joined text.
    const int refused[][3] = {{1, 6, 4}, {1, 1, 6}, {4, 2, 3}, {0, 0, 0}, {11, 1, 1}};
    for (const auto& codes : refused) {
        HeatingSystemRecord system;
        system.GroupCode = codes[0];
        system.SubGroupCode = codes[1];
        system.SystemCode = codes[2];
        EXPECT_FALSE(AllowsSummerImmersion(system)) << codes[0] << codes[1] << codes[2];
    }
}

TEST(IndicativeCostText, RangesAndQuantitiesInPounds) {
    // The parameters come in low and high pairs, but the record text interleaves A and B. The
    // first call below becomes "A,0,0,1,100,1,350,2": A runs from 100 to 350 and B from 1 to 2.
    const auto addCost = [](const char* item, const char* table, int range, int costType,
                            double alow, double ahigh, double blow, double bhigh) {
        // Item, rec, range, cost type, Alow, Blow, Ahigh, Bhigh.
        auto cost = std::make_unique<TTable181Cost>(QString::fromUtf8(table),
                                                    QStringLiteral("%1,0,%2,%3,%4,%5,%6,%7")
                                                        .arg(QString::fromUtf8(item))
                                                        .arg(range)
                                                        .arg(costType)
                                                        .arg(alow)
                                                        .arg(blow)
                                                        .arg(ahigh)
                                                        .arg(bhigh));
        // The global list takes ownership, and IndicativeCostText then finds the entry by its item
        // and table names.
        gProductDatabase.GlobalCostList.add(QString(), std::move(cost));
    };
    // Cost type 1 selects the A figures and type 2 the B figures. The pair not selected holds
    // small numbers, so reading the wrong one would show in the text.
    addCost("A", "$181,281", 0, 1, 100, 350, 1, 2);
    addCost("A", "$181,283", 0, 2, 1, 2, 1500, 3500.5);
    addCost("W", "$181,283", 1, 1, 12.5, 0, 1, 0);
    addCost("W", "$181,281", 1, 2, 1, 0, 7.25, 0);

    // With range 0 the low and high figures are shown as they are; the quantity 10 does not
    // multiply them.
    EXPECT_EQ(IndicativeCostText(QStringLiteral("A"), QStringLiteral("$181,281"), 10),
              QStringLiteral("£100.00 - £350.00"));
    EXPECT_EQ(IndicativeCostText(QStringLiteral("A"), QStringLiteral("$181,283"), 10),
              QStringLiteral("£1,500.00 - £3,500.50"));
    // With range 1 one amount is shown, the low figure times the quantity: 12.5 × 80 = 1,000.
    EXPECT_EQ(IndicativeCostText(QStringLiteral("W"), QStringLiteral("$181,283"), 80),
              QStringLiteral("£1,000.00"));
    // Type 2 takes the B figure: 7.25 × 4 = 29, with A's 1 left unused.
    EXPECT_EQ(IndicativeCostText(QStringLiteral("W"), QStringLiteral("$181,281"), 4),
              QStringLiteral("£29.00"));
    EXPECT_EQ(IndicativeCostText(QStringLiteral("X"), QStringLiteral("$181,281"), 1), QString());
    // Item A exists in two other tables, but item and table must both match, so the text is empty.
    EXPECT_EQ(IndicativeCostText(QStringLiteral("A"), QStringLiteral("$181,282"), 1), QString());
}
