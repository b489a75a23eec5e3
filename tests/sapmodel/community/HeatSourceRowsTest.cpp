/*
 * Checks the delimited text rows that describe community heat sources and alternative
 * technologies, and the passes that extend the heat source rows. A row is one string with fields
 * split by a bar, and accessors read a field by its position, counted from 1. The energy pass
 * appends energies, the cost pass prices them, and the emission pass adds fuel, CO2 and primary
 * energy and sums totals. The passes rewrite the rows in the list and build on the fields of the
 * pass before, so their order matters.
 */
#include "sapmodel/community/HeatSourceRows.h"
#include "sapmodel/community/HeatSourcePasses.h"

#include "core/Common.h"
#include "sapmodel/lookups/SapFuelFactors.h"
#include "sapmodel/lookups/SapFuelPrices.h"
#include "sapmodel/tables/SapFuelTables.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The passes take the SAP version as a number, and some factors and prices depend on it.
constexpr int SAP2009 = 990;
constexpr int SAP2012 = 992;

V98FuelIDs Fuel(int id) {
    return static_cast<V98FuelIDs>(id);
}
double Emission(int fuel, int version) {
    return FuelEmissionFactorV99(Fuel(fuel), version, 0);
}
double Primary(int fuel, int version) {
    return FuelPrimaryEnergyFactorV99(Fuel(fuel), version, 0);
}
// The expected costs below divide this price by 100 after multiplying it by the energy.
double Price(int fuel, int version) {
    return FuelUnitPriceByIdV99(Fuel(fuel), false, version);
}

// Counts separators and adds one, so trailing empty fields are included: a row ending in "|||"
// after five values has 8 fields.
int FieldCount(const QString& row) {
    return CountOfChar(row, QLatin1Char('|')) + 1;
}

// The worksheet quantities of the fixture: every product below is exact to
// four decimals.
HeatSourceEnergyInputs Inputs() {
    // A source with 0.6 of the heat gets 10000 x 0.6 x 1.5 = 9000 for space and 0.6 x 2000 x 1.05
    // x 1.5 = 1890 for water. One with 0.4 gets 6000 and 1260.
    HeatSourceEnergyInputs in;
    in.SpaceRequirement = 10000;
    in.CommunityFraction = 1;
    in.SpaceChargingFactor = 1;
    in.WaterChargingFactor = 1.05;
    in.LossFactor = 1.5;
    in.WaterRequirement = 2000;
    return in;
}

// Runs the three passes as the worksheet does.
HeatSourceEmissionTotals RunPasses(StringList<>& list, int version, bool useFuelTable = true) {
    // Energies must come first because the costs are worked out from them, and the last pass needs
    // them for the fuel. The CHP value of the cost pass is dropped here, as the callers look at
    // the rows and totals.
    AddHeatSourceEnergies(list, true, Inputs());
    double chp = 0;
    AddHeatSourceCosts(list, chp, false, version);
    HeatSourceEmissionTotals totals;
    AddHeatSourceEmissionsAndPrimaryEnergy(useFuelTable, list, totals, version);
    return totals;
}

// A CHP row (heat-to-power 2, 75 %, 0.6 of the heat, mains gas) and a boiler
// row (90 %, 0.4 of the heat, no fuel).
const QString CHPRow = QStringLiteral("2|75|0.6|4|1|||");
const QString BoilerRow = QStringLiteral("0|90|0.4|0|0|||");

} // namespace

TEST(HeatSourceRows, FieldsKindsAndCodes) {
    const QString row = QStringLiteral(" 2.5 |80|0.25|4.9|29|0.2|1.1|Landfill gas");
    EXPECT_DOUBLE_EQ(HeatSourceHeatToPowerRatio(row), 2.5); // trimmed
    EXPECT_DOUBLE_EQ(HeatSourceEfficiency(row), 80);
    EXPECT_DOUBLE_EQ(HeatSourceHeatFraction(row), 0.25);
    EXPECT_EQ(HeatSourceKind(row), 4); // read as a real and truncated
    EXPECT_EQ(HeatSourceFuel(row), 29);
    EXPECT_DOUBLE_EQ(HeatSourceSpecialFuelEmissionFactor(row), 0.2);
    EXPECT_DOUBLE_EQ(HeatSourceSpecialFuelPrimaryFactor(row), 1.1);
    EXPECT_EQ(HeatSourceSpecialFuelName(row), QStringLiteral("Landfill gas"));
    EXPECT_EQ(HeatSourceFractionOfSpaceHeat(row), 0); // not yet appended

    // Nine leading fields are followed by twelve monthly ones, so month 1 stands in field 10 and
    // month 12 in field 21.
    QString tech = QStringLiteral("PV|1200|21|50|21|0|0|2|-1");
    for (int m = 1; m <= 12; ++m)
        tech += QLatin1Char('|') + QString::number(m * 10);
    EXPECT_DOUBLE_EQ(AltTechEnergySaved(tech), 1200);
    EXPECT_EQ(AltTechFuelTypeSaved(tech), 21);
    EXPECT_DOUBLE_EQ(AltTechEnergyUsed(tech), 50);
    EXPECT_EQ(AltTechMonthlyValuesFor(tech), 2);
    EXPECT_TRUE(AltTechHasMonthlyValues(tech));
    EXPECT_DOUBLE_EQ(AltTechMonthlyValue(tech, 1), 10);
    EXPECT_DOUBLE_EQ(AltTechMonthlyValue(tech, 12), 120);
    // This row stops after its ninth field, so there is nothing monthly to read.
    EXPECT_FALSE(AltTechHasMonthlyValues(QStringLiteral("PV|1|1|1|1|0|0|0|1")));

    EXPECT_EQ(BoolToStoredInt(true), -1);
    EXPECT_EQ(BoolToStoredInt(false), 0);
    EXPECT_TRUE(StoredIntToBool(-1));
    // True is stored as -1, and a stored 1 is not read as true, so a value written by other means
    // than the matching function may come back as false.
    EXPECT_FALSE(StoredIntToBool(1));
    EXPECT_FALSE(StoredIntToBool(0));

    // The overall efficiency is shared out by the heat-to-power ratio: with ratio 2, two parts of
    // three are heat, 75 x 2 / 3 = 50, and one part is electricity, 75 / 3 = 25.
    EXPECT_DOUBLE_EQ(CHPHeatEfficiency(2, 75), 50);
    EXPECT_DOUBLE_EQ(CHPElectricalEfficiency(2, 75), 25);
    // A ratio of -1 makes the divisor, ratio plus one, zero; the result is then 0 and not
    // infinity.
    EXPECT_EQ(CHPElectricalEfficiency(-1, 75), 0); // safe division

    // The stored kinds and the XML codes are numbered differently, so the pairs are checked in
    // both directions. A number without a partner gives -1 either way; note that 0 is a valid
    // stored kind but not a valid XML code.
    const int kinds[][2] = {{4, 1}, {0, 2}, {1, 3}, {2, 4}, {3, 5}};
    for (const auto& [kind, code] : kinds) {
        EXPECT_EQ(HeatSourceKindToXML(kind), code);
        EXPECT_EQ(HeatSourceKindFromXML(code), kind);
    }
    EXPECT_EQ(HeatSourceKindToXML(5), -1);
    EXPECT_EQ(HeatSourceKindToXML(-1), -1);
    EXPECT_EQ(HeatSourceKindFromXML(6), -1);
    EXPECT_EQ(HeatSourceKindFromXML(0), -1);
}

TEST(HeatSourceRows, KindAndFuelTestsOfAList) {
    StringList<> list;
    EXPECT_FALSE(HasCHPHeatSource(list));
    // Kind 3 is geothermal and kind 0 a boiler. The boiler test must stay false until the second
    // row is added, which shows that one matching row anywhere in the list is enough.
    list.add(QStringLiteral("0|90|1|3|41|||"));
    EXPECT_TRUE(HasGeothermalHeatSource(list));
    EXPECT_FALSE(HasBoilerHeatSource(list));
    EXPECT_FALSE(HasHeatPumpHeatSource(list));
    list.add(BoilerRow);
    EXPECT_TRUE(HasBoilerHeatSource(list));
    EXPECT_FALSE(HasCHPHeatSource(list));

    // The fuels of the table by product database code, to look the tests up.
    const auto rowWithCode = [](int code) {
        for (const V98FuelsRecord& r : V98FuelsTable())
            if (r.Table191Fuel == code)
                return static_cast<int>(r.V98FuelID);
        return -1;
    };
    StringList<> gas;
    gas.add(QStringLiteral("0|90|1|0|1|||"));
    EXPECT_FALSE(ListHasRenewableFuel(gas));
    EXPECT_FALSE(ListHasBiofuel(gas));
    for (const int code : {43, 71, 76}) {
        const int fuel = rowWithCode(code);
        ASSERT_GT(fuel, 0) << code;
        StringList<> bio;
        bio.add(QStringLiteral("0|90|1|0|%1|||").arg(fuel));
        EXPECT_TRUE(ListHasBiofuel(bio)) << code;
        EXPECT_TRUE(ListHasRenewableFuel(bio)) << code;
    }
    // Code 42 separates the two questions: it counts as renewable but not as a biofuel, whereas
    // the three codes above count as both.
    const int renewableOnly = rowWithCode(42);
    ASSERT_GT(renewableOnly, 0);
    StringList<> renewable;
    renewable.add(QStringLiteral("0|90|1|0|%1|||").arg(renewableOnly));
    EXPECT_TRUE(ListHasRenewableFuel(renewable));
    EXPECT_FALSE(ListHasBiofuel(renewable));
}

TEST(HeatSourceRows, UpgradesOfOlderRows) {
    const QString five = QStringLiteral("2|75|0.6|4|1");
    const QString upgraded = UpgradeHeatSourceRow(five);
    // Five fields have 4 separators; three more bring the row to the 7 that mark the current
    // layout. The new fields are empty, and an empty factor reads as 0.
    EXPECT_EQ(upgraded, five + QStringLiteral("|||"));
    EXPECT_EQ(FieldCount(upgraded), 8);
    EXPECT_EQ(HeatSourceSpecialFuelEmissionFactor(upgraded), 0);
    EXPECT_EQ(UpgradeHeatSourceRow(CHPRow), CHPRow); // 7 separators already

    struct Case {
        const char* row;
        const char* expected;
    };
    // The number of separators tells the layouts apart, so a row that is already current must come
    // back unchanged; upgrading it twice would push its monthly values out of place.
    const Case cases[] = {
        // 9 separators: a row of the current layout without monthly values
        {"PV|1|2|3|4|5|6|7|8|9", "PV|1|2|3|4|5|6|7|8|9"},
        // 17 separators: two empty fields after the fifth
        {"PV|1|2|3|4|a|b|c|d|e|f|g|h|i|j|k|l|m", "PV|1|2|3|4|||a|b|c|d|e|f|g|h|i|j|k|l|m"},
        // 19 separators: already upgraded
        {"PV|1|2|3|4|||a|b|c|d|e|f|g|h|i|j|k|l|m", "PV|1|2|3|4|||a|b|c|d|e|f|g|h|i|j|k|l|m"},
        // a short row: its fields, the two empty ones, nothing after
        {"PV|1|2|3|4", "PV|1|2|3|4|||"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UpgradeAltTechRow(QString::fromUtf8(c.row)), QString::fromUtf8(c.expected))
            << c.row;
}

TEST(HeatSourcePasses, EnergiesFromNamedInputs) {
    StringList<> list;
    list.add(CHPRow);
    const HeatSourceEnergyInputs in = Inputs();
    AddHeatSourceEnergies(list, true, in);
    // The row text is itself the key of the list entry, so the result of a pass is read back from
    // there and not from the string that was added.
    const QString row = list.key(0);
    const double h = 0.6;
    EXPECT_NEAR(HeatSourceFractionOfSpaceHeat(row), h * in.CommunityFraction, 1e-9);
    EXPECT_NEAR(HeatSourceSpaceHeatingEnergy(row),
                in.SpaceRequirement * h * in.CommunityFraction * in.SpaceChargingFactor *
                    in.LossFactor,
                1e-4); // 9000
    EXPECT_NEAR(HeatSourceWaterHeatingEnergy(row),
                h * in.WaterRequirement * in.WaterChargingFactor * in.LossFactor, 1e-4); // 1890
    // Energies are stored as text with four decimals, which is why the numeric checks allow a
    // difference of 1e-4.
    EXPECT_EQ(GetDelimitedField(row, u"|", 10), QStringLiteral("9000.0000"));

    StringList<> noWater;
    noWater.add(CHPRow);
    // With water heating switched off the field is still written, as zero, so that the fields
    // after it keep their positions.
    AddHeatSourceEnergies(noWater, false, in);
    EXPECT_EQ(GetDelimitedField(noWater.key(0), u"|", 11), QStringLiteral("0.0000"));
}

TEST(HeatSourcePasses, CHPAndBoilerRowsThroughTheThreePasses) {
    for (const int version : {SAP2009, SAP2012}) {
        StringList<> list;
        list.add(CHPRow);
        list.add(BoilerRow);
        HeatSourceEmissionTotals totals;
        // The totals start from values other than zero to tell adding from overwriting: the first
        // two must keep their 100 and 200, and the third must lose its 7.
        totals.TotalEmissions = 100; // added to
        totals.TotalPrimaryEnergy = 200;
        totals.BiofuelEmissions = 7; // starts at 0
        AddHeatSourceEnergies(list, true, Inputs());
        double chp = 0;
        AddHeatSourceCosts(list, chp, false, version);
        AddHeatSourceEmissionsAndPrimaryEnergy(true, list, totals, version);
        // The value was 0 before the cost pass and becomes 1 because the list holds a CHP row;
        // without such a row it is left untouched.
        EXPECT_EQ(chp, 1);
        // If the two prices were equal, a row priced with the wrong one would go unnoticed, and a
        // zero emission factor would make the products below meaningless.
        ASSERT_NE(Price(37, version), Price(29, version));
        ASSERT_GT(Emission(1, version), 0);

        const QString c = list.key(0);
        const QString b = list.key(1);
        EXPECT_EQ(FieldCount(c), 30);
        EXPECT_EQ(FieldCount(b), 30);

        // CHP: priced as heat from CHP; 25 % electrical, 50 % heat efficiency.
        EXPECT_NEAR(HeatSourceSpaceHeatingCost(c), 9000 * Price(37, version) / 100, 1e-4);
        EXPECT_NEAR(HeatSourceWaterHeatingCost(c), 1890 * Price(37, version) / 100, 1e-4);
        EXPECT_NEAR(HeatSourceCHPElectricalEfficiency(c), 25, 1e-9);
        EXPECT_NEAR(HeatSourceCHPHeatEfficiency(c), 50, 1e-9);
        // At 50 % heat efficiency 9000 of heat needs 18000 of fuel, and 1890 needs 3780.
        const double spaceFuel = 9000 / 0.5, waterFuel = 1890 / 0.5;
        // Electricity made along with the heat is credited as a negative amount: 9000 x 25 / 50 =
        // 4500 for space and 945 for water.
        const double spaceCredit = -9000 * 25.0 / 50, waterCredit = -1890 * 25.0 / 50;
        // Space heat in fields 16 to 21, water heat in 22 to 27: the fuel,
        // its CO2 and primary energy, the credit, its CO2 and primary energy.
        const struct {
            int first;
            double fuel, credit;
        } parts[] = {{16, spaceFuel, spaceCredit}, {22, waterFuel, waterCredit}};
        for (const auto& part : parts) {
            // The fuel part uses the factors of the row's own fuel, number 1, and the credit part
            // those of fuel 28. As the credit is negative, its CO2 and primary energy lower the
            // totals.
            const double expected[] = {part.fuel,
                                       Emission(1, version) * part.fuel,
                                       Primary(1, version) * part.fuel,
                                       part.credit,
                                       Emission(28, version) * part.credit,
                                       Primary(28, version) * part.credit};
            for (int k = 0; k < 6; ++k)
                EXPECT_NEAR(GetDelimitedFieldAsReal(c, u"|", part.first + k), expected[k], 1e-4)
                    << "field " << part.first + k << " of " << version;
        }
        EXPECT_NEAR(HeatSourceCHPSpaceFuel(c), spaceFuel, 1e-4);
        EXPECT_NEAR(HeatSourceCHPWaterCreditPrimaryEnergy(c), Primary(28, version) * waterCredit,
                    1e-4);
        // A CHP row has its fuel in the space and water fields, so the three fields for plain
        // sources stay 0; otherwise the same fuel would appear twice.
        EXPECT_EQ(HeatSourceFuelEnergy(c), 0);
        EXPECT_EQ(HeatSourceFuelEmissions(c), 0);
        EXPECT_EQ(HeatSourceFuelPrimaryEnergy(c), 0);

        // Boiler without a fuel: priced as heat from mains-gas boilers; its
        // fuel is the empty row, whose factors are 0.
        EXPECT_NEAR(HeatSourceSpaceHeatingCost(b), 6000 * Price(29, version) / 100, 1e-4);
        EXPECT_NEAR(HeatSourceWaterHeatingCost(b), 1260 * Price(29, version) / 100, 1e-4);
        // On a row that is not CHP this field holds the overall efficiency, whatever the accessor
        // is called, and the heat efficiency next to it is 0.
        EXPECT_NEAR(HeatSourceCHPElectricalEfficiency(b), 90, 1e-9);
        for (int field = 15; field <= 27; ++field)
            EXPECT_EQ(GetDelimitedField(b, u"|", field), QStringLiteral("0.0000")) << field;
        // Space and water heat are taken together here: 7260 x 100 / 90 gives about 8066.67 of
        // fuel.
        EXPECT_NEAR(HeatSourceFuelEnergy(b), (6000 + 1260) * 100 / 90.0, 1e-4);

        // The boiler row has no part in the expected sums because its factors are 0, so they rest
        // on 21780 of fuel and 5445 of credit from the CHP row.
        const double chpEmissions = Emission(1, version) * (spaceFuel + waterFuel) +
                                    Emission(28, version) * (spaceCredit + waterCredit);
        const double chpPrimary = Primary(1, version) * (spaceFuel + waterFuel) +
                                  Primary(28, version) * (spaceCredit + waterCredit);
        EXPECT_NEAR(totals.TotalEmissions, 100 + chpEmissions, 1e-6);
        EXPECT_NEAR(totals.TotalPrimaryEnergy, 200 + chpPrimary, 1e-6);
        EXPECT_EQ(totals.BiofuelEmissions, 0);
    }
}

TEST(HeatSourcePasses, RowsWithAFuelArePricedByIt) {
    StringList<> list;
    // The row names fuel 31 and takes the whole heat, so 10000 x 1.5 = 15000 is priced directly
    // with that fuel and not with the substitute used for a row without one.
    list.add(QStringLiteral("0|80|1|0|31|||"));
    double chp = 0.25; // left as it was: no CHP row
    AddHeatSourceEnergies(list, true, Inputs());
    AddHeatSourceCosts(list, chp, false, SAP2012);
    EXPECT_EQ(chp, 0.25);
    EXPECT_NEAR(HeatSourceSpaceHeatingCost(list.key(0)), 15000 * Price(31, SAP2012) / 100, 1e-4);
}

TEST(HeatSourcePasses, CostTotalsAddTheCostsBeforeTheirRoundingInTheRows) {
    // Two sources whose energies give costs of more than four decimals: the rows keep each cost
    // rounded, the totals add the costs as worked out.
    StringList<> list;
    // These rows already carry their energies in fields 10 and 11, so the energy pass is not
    // needed and the cost pass can start at once.
    list.add(QStringLiteral("0|80|0.3333|0|29|0|0||0.3333|1234.5677|456.7891"));
    list.add(QStringLiteral("1|300|0.6667|1|31|0|0||0.6667|2469.1357|913.5783"));
    double chp = 0;
    AddHeatSourceCosts(list, chp, false, SAP2009);
    const double p29 = Price(29, SAP2009);
    const double p31 = Price(31, SAP2009);
    const double space = (1234.5677 * p29 + 2469.1357 * p31) / 100;
    const double water = (456.7891 * p29 + 913.5783 * p31) / 100;
    // The sum is worked out again from the energies. Adding the stored costs would carry a
    // rounding error of up to 0.00005 per row, far above the 1e-9 allowed here.
    const HeatSourceCosts sum = SumOfHeatSourceCosts(list, false, SAP2009);
    EXPECT_NEAR(sum.Space, space, 1e-9);
    EXPECT_NEAR(sum.Water, water, 1e-9);
    EXPECT_NEAR(HeatSourceSpaceHeatingCost(list.key(0)),
                std::round(1234.5677 * p29 / 100 * 1e4) / 1e4, 1e-9);
    // An empty list gives a plain 0.
    EXPECT_EQ(SumOfHeatSourceCosts(StringList<>(), false, SAP2009).Space, 0);
}

TEST(HeatSourcePasses, EmissionFactorOfTheRowsFuel) {
    struct Case {
        const char* row;
        int version;
        bool useFuelTable;
        double factor; // per kWh of fuel
    };
    const double special = 0.123;
    // the substitutes differ from the fuel's own factor, so each case shows
    ASSERT_NE(Emission(6, SAP2009), Emission(32, SAP2009));
    ASSERT_NE(Emission(31, SAP2009), Emission(32, SAP2009));
    ASSERT_NE(special, Emission(32, SAP2009));
    const Case cases[] = {
        // B30D community boilers before SAP 2012: heating oil on a CHP row...
        {"1|100|1|4|32|0.123||", SAP2009, true, Emission(6, SAP2009)},
        // ...heat from oil boilers on any other row
        {"0|100|1|0|32|0.123||", SAP2009, true, Emission(31, SAP2009)},
        // from SAP 2012 on, its own factor
        {"0|100|1|0|32|0.123||", SAP2012, true, Emission(32, SAP2012)},
        {"1|100|1|4|32|0.123||", SAP2012, true, Emission(32, SAP2012)},
        // without the fuel table: the row's special factor when above 0...
        {"0|100|1|0|32|0.123||", SAP2009, false, special},
        // ...else the fuel's own (no B30D substitution)
        {"0|100|1|0|32|0||", SAP2009, false, Emission(32, SAP2009)},
    };
    for (const Case& c : cases) {
        StringList<> list;
        list.add(QString::fromUtf8(c.row));
        const HeatSourceEmissionTotals totals = RunPasses(list, c.version, c.useFuelTable);
        const QString row = list.key(0);
        // Dividing emissions by fuel gives back the factor that was used. With 15000 of space heat
        // the CHP fuel is 30000, so the rounding of the stored fields hardly touches the quotient.
        const bool chp = HeatSourceKind(row) == 4;
        // 100 % efficient, heat-to-power 1: the fuel is 2 x the space heat on a CHP row
        const double emissions =
            chp ? HeatSourceCHPSpaceEmissions(row) / HeatSourceCHPSpaceFuel(row)
                : HeatSourceFuelEmissions(row) / HeatSourceFuelEnergy(row);
        EXPECT_NEAR(emissions, c.factor, 1e-6) << c.row << " " << c.version;
        if (chp) { // the water heat always takes the fuel's plain factor
            EXPECT_NEAR(HeatSourceCHPWaterEmissions(row) / HeatSourceCHPWaterFuel(row),
                        Emission(32, c.version), 1e-6);
        }
        EXPECT_TRUE(std::isfinite(totals.TotalEmissions));
    }
}

// For these fuels the CO2 is gathered with a negative sign in a total of its own. Code 42 belongs
// here too, although the biofuel test of a list says no to it, so the two groups must not be
// merged.
TEST(HeatSourcePasses, BiofuelEmissionsAreSubtracted) {
    for (const int code : {42, 43, 44, 55}) {
        int fuel = -1;
        for (const V98FuelsRecord& r : V98FuelsTable())
            if (r.Table191Fuel == code && fuel < 0)
                fuel = static_cast<int>(r.V98FuelID);
        ASSERT_GT(fuel, 0) << code;
        // Both kinds of row are tried because they keep their fuel emissions in different fields.
        for (const bool chp : {false, true}) {
            StringList<> list;
            list.add(chp ? QStringLiteral("2|75|1|4|%1|||").arg(fuel)
                         : QStringLiteral("0|80|1|0|%1|||").arg(fuel));
            list.add(QStringLiteral("0|80|1|0|1|||")); // mains gas: not subtracted
            const HeatSourceEmissionTotals totals = RunPasses(list, SAP2012);
            const QString row = list.key(0);
            // On a CHP row the space and water fuel count, but the emissions of the electricity
            // credit do not.
            const double own =
                chp ? HeatSourceCHPSpaceEmissions(row) + HeatSourceCHPWaterEmissions(row)
                    : HeatSourceFuelEmissions(row);
            EXPECT_NE(own, 0) << code;
            // The expected value comes from fields rounded to four decimals, hence the wider
            // tolerance.
            EXPECT_NEAR(totals.BiofuelEmissions, -own, 1e-3) << code << " chp " << chp;
        }
    }
}

TEST(HeatSourcePasses, ASortedListIsSortedAgainAndRowsAreReplacedOnce) {
    // In a sorted list the row text decides the position, and a pass changes that text. Replacing
    // rows while the list is being walked could move them, so that one is treated twice and
    // another missed.
    StringList<> list(true);
    list.add(BoilerRow);
    list.add(CHPRow);
    list.add(QStringLiteral("0|85|0.1|1|39|||"));
    RunPasses(list, SAP2012);
    // The list has to come back with its sorting still switched on, as callers may rely on it.
    EXPECT_TRUE(list.sorted());
    ASSERT_EQ(list.count(), 3);
    // A row treated twice would have gained extra fields and a missed one would have too few, so a
    // count of 30 shows a single treatment.
    for (int i = 0; i < list.count(); ++i)
        EXPECT_EQ(FieldCount(list.key(i)), 30) << list.key(i).toStdString();
    for (int i = 1; i < list.count(); ++i)
        EXPECT_LE(QString::compare(list.key(i - 1), list.key(i), Qt::CaseInsensitive), 0);
}

TEST(HeatSourceRows, EveryAccessorReadsItsField) {
    // A row whose field n holds n.
    QStringList fields;
    // The highest position read is 33, and since a field holds its own number, the value returned
    // by an accessor tells which field it read.
    for (int n = 1; n <= 33; ++n)
        fields << QString::number(n);
    const QString row = fields.join(QLatin1Char('|'));
    using Accessor = double (*)(const QString&);
    // Heat source and alternative technology accessors can share one row because they go by
    // position alone and do not look at what kind of row it is. A field moved in the layout has to
    // be changed here and in the accessor together.
    const struct {
        Accessor read;
        int field;
    } cases[] = {
        {HeatSourceHeatToPowerRatio, 1},
        {HeatSourceEfficiency, 2},
        {HeatSourceHeatFraction, 3},
        {HeatSourceSpecialFuelEmissionFactor, 6},
        {HeatSourceSpecialFuelPrimaryFactor, 7},
        {HeatSourceFractionOfSpaceHeat, 9},
        {HeatSourceSpaceHeatingEnergy, 10},
        {HeatSourceWaterHeatingEnergy, 11},
        {HeatSourceSpaceHeatingCost, 12},
        {HeatSourceWaterHeatingCost, 13},
        {HeatSourceCHPElectricalEfficiency, 14},
        {HeatSourceCHPHeatEfficiency, 15},
        {HeatSourceCHPSpaceFuel, 16},
        {HeatSourceCHPSpaceEmissions, 17},
        {HeatSourceCHPSpacePrimaryEnergy, 18},
        {HeatSourceCHPSpaceElectricityCredit, 19},
        {HeatSourceCHPSpaceCreditEmissions, 20},
        {HeatSourceCHPSpaceCreditPrimaryEnergy, 21},
        {HeatSourceCHPWaterFuel, 22},
        {HeatSourceCHPWaterEmissions, 23},
        {HeatSourceCHPWaterPrimaryEnergy, 24},
        {HeatSourceCHPWaterElectricityCredit, 25},
        {HeatSourceCHPWaterCreditEmissions, 26},
        {HeatSourceCHPWaterCreditPrimaryEnergy, 27},
        {HeatSourceFuelEnergy, 28},
        {HeatSourceFuelEmissions, 29},
        {HeatSourceFuelPrimaryEnergy, 30},
        {AltTechEnergySaved, 2},
        {AltTechEnergyUsed, 4},
        {AltTechLocalEmissionsSaved, 6},
        {AltTechLocalEmissionsCreated, 7},
        {AltTechSavedFuelPrice, 22},
        {AltTechSavedCost, 23},
        {AltTechUsedFuelPrice, 24},
        {AltTechUsedCost, 25},
        {AltTechSavedEmissionFactor, 26},
        {AltTechSavedEmissions, 27},
        {AltTechUsedEmissionFactor, 28},
        {AltTechUsedEmissions, 29},
        {AltTechSavedPrimaryFactor, 30},
        {AltTechSavedPrimaryEnergy, 31},
        {AltTechUsedPrimaryFactor, 32},
        {AltTechUsedPrimaryEnergy, 33},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.read(row), c.field);
    // The remaining accessors return whole numbers or text, so they do not fit the function type
    // of the table and are checked one by one.
    EXPECT_EQ(HeatSourceKind(row), 4);
    EXPECT_EQ(HeatSourceFuel(row), 5);
    EXPECT_EQ(HeatSourceSpecialFuelName(row), QStringLiteral("8"));
    EXPECT_EQ(AltTechFuelTypeSaved(row), 3);
    EXPECT_EQ(AltTechFuelTypeUsed(row), 5);
    EXPECT_EQ(AltTechMonthlyValuesFor(row), 8);
    // Month numbers start at 1 and follow the nine leading fields, so month 12 reads field 21,
    // just before the prices that start at 22.
    for (int m = 1; m <= 12; ++m)
        EXPECT_EQ(AltTechMonthlyValue(row, m), 9 + m);
}
