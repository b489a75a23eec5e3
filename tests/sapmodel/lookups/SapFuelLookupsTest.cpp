/*
 * Checks the look-ups that lead from a fuel's name, identity, lodgement code or SAP 9.70 list
 * position to a row of the fuel table, and the fuel choices built on them. Names become identities
 * and identities become rows, and where several rows match, the first in row order wins. Expected
 * values come partly from fixed literals and partly from walking the table itself, so a change to
 * the table's order or contents shows up here. Row 0 is the fallback for failed record look-ups,
 * while the pointer search returns null instead. The table is only read, so the tests here do not
 * depend on each other's order.
 */
#include "sapmodel/lookups/SapFuelLookups.h"

#include "sapmodel/lookups/SapFuelSearches.h"
#include "sapmodel/tables/SapFuelTables.h"

#include <gtest/gtest.h>

namespace {

using F = V98FuelIDs;

// Row 0 of the fuel table: what a search gives back when nothing matches.
void expectEmptyRow(const V98FuelsRecord& Row) {
    // A failure in this helper is reported at its own lines, not at the caller's, so the
    // surrounding test name is the clue to which look-up failed.
    EXPECT_TRUE(Row.FuelName.isEmpty());
    EXPECT_TRUE(Row.EWEPCFuelName.isEmpty());
    EXPECT_EQ(Row.V98FuelID, F::id_UnidentifiedV98FuelID);
    EXPECT_EQ(Row.XMLHeatingFuelTypeCodeV99, 0);
    // Compared with the table's own row 0 because its category need not be zero, unlike the
    // lodgement code and emissions around it.
    EXPECT_EQ(Row.Table191Cat, V98FuelsTable()[0].Table191Cat);
    EXPECT_EQ(Row.Emissions, 0);
}

TEST(FuelRows, ByFuelIdCopiesTheFirstRowOrTheEmptyRow) {
    const V98FuelsRecord gas = FuelRecordByFuelID(F::id_GasMains_V98FuelID);
    EXPECT_EQ(gas.FuelName, QStringLiteral("Gas (mains)"));
    EXPECT_EQ(gas.XMLHeatingFuelTypeCodeV99, 1);
    // Every identity of the table is found at its first row.
    for (int row = 1; row < V98FuelsRowCount; ++row) {
        const V98FuelsRecord& tableRow = V98FuelsTable()[static_cast<std::size_t>(row)];
        // Only the identity is compared with the row being walked. When two rows share an
        // identity, the look-up returns the earlier one, whose name and price may differ from this
        // row's.
        EXPECT_EQ(FuelRecordByFuelID(tableRow.V98FuelID).V98FuelID, tableRow.V98FuelID);
        // Used without a null check: the identity was taken from rows 1 to 52, the rows this
        // search covers, so there is a row to find.
        const V98FuelsRecord* first = FindFuelRowByID(tableRow.V98FuelID);
        EXPECT_EQ(FuelRecordByFuelID(tableRow.V98FuelID).FuelName, first->FuelName);
        EXPECT_EQ(FuelRecordByFuelID(tableRow.V98FuelID).V992UnitPrice, first->V992UnitPrice);
    }
    expectEmptyRow(FuelRecordByFuelID(F::id_UnidentifiedV98FuelID));
    // A number that belongs to no row ends in the same fallback as the unidentified fuel, so
    // callers get a usable record for any identity.
    expectEmptyRow(FuelRecordByFuelID(static_cast<F>(200)));
}

TEST(FuelRows, ByLodgementCodeTakesTheFirstOfRowsOneToFiftyTwo) {
    EXPECT_EQ(FuelRecordByXMLCodeV99(1).FuelName, QStringLiteral("Gas (mains)"));
    EXPECT_EQ(FuelRecordByXMLCodeV99(2).FuelName, QStringLiteral("Bulk LPG"));
    // The standard tariff and "electricity, any tariff" share code 39: the first row wins.
    EXPECT_EQ(FuelRecordByXMLCodeV99(39).V98FuelID, F::id_StandardTarriff_V98FuelID);
    // A failed code search also gives row 0, not an error. The caller can recognise it by the
    // unidentified fuel identity.
    expectEmptyRow(FuelRecordByXMLCodeV99(9999));
    expectEmptyRow(FuelRecordByXMLCodeV99(-1));
}

// Fuel identity 51 stands in row 52, the last row; it has a name like every other identity.
TEST(FuelRows, NameByFuelIdSearchesEveryFuelRow) {
    // A search ending one row early, at row 51, would return an empty name here while passing for
    // the other identities.
    EXPECT_EQ(FuelNameByFuelID(F::id_ElectricityAnyTarriff_V98FuelID),
              QStringLiteral("electricity, any tariff"));
    EXPECT_EQ(FuelNameByFuelID(F::id_StandardTarriff_V98FuelID), QStringLiteral("Standard tariff"));
    for (int row = 1; row < V98FuelsRowCount; ++row) {
        const V98FuelsRecord& tableRow = V98FuelsTable()[static_cast<std::size_t>(row)];
        EXPECT_EQ(FuelNameByFuelID(tableRow.V98FuelID),
                  FindFuelRowByID(tableRow.V98FuelID)->FuelName)
            << row;
        // The comparison above would also hold if both names were empty, so this separately
        // requires each row from 1 on to carry a name.
        EXPECT_FALSE(FuelNameByFuelID(tableRow.V98FuelID).isEmpty()) << row;
    }
    // Qt treats a null and an empty QString as equal, so either would pass.
    EXPECT_EQ(FuelNameByFuelID(F::id_UnidentifiedV98FuelID), QString());
}

// The fuel table names the 10-hour tariffs "10-hour tariff (on-peak)" and "(off-peak)"; the
// "Electricity 10 hour tariff" names belong to the SAP 9.70 list.
TEST(FuelIdFromName, TheSapV97TariffNamesAreNotInTheFuelTable) {
    // With true as second argument an on-peak name gives the identity of its off-peak partner.
    EXPECT_EQ(FuelIDFromName(QStringLiteral("10-hour tariff (on-peak)"), true),
              F::id_10HourTarriffOffPeak_V98FuelID);
    EXPECT_EQ(FuelIDFromName(QStringLiteral("Electricity 10 hour tariff (on-peak)"), true),
              F::id_UnidentifiedV98FuelID);
    // The same text that the fuel table does not know is found in the SAP 9.70 list: it stands at
    // 13, and reading on-peak as off-peak moves it to 14.
    EXPECT_EQ(FuelCodeFromNameV97(QStringLiteral("Electricity 10 hour tariff (on-peak)"), true),
              14);
}

// Every identity finds the first of rows 1 to 52 that has it, as a search in row order does.
TEST(FuelRows, ByIdFindsTheFirstRowInRowOrder) {
    // Runs over the 256 values of a byte, so identities that no row carries are covered too; for
    // those both sides must be null.
    for (int id = 0; id < 256; ++id) {
        const V98FuelsRecord* first = nullptr;
        // Walking from the last row down and overwriting on each match leaves the lowest matching
        // row. Row 0 is left out, as it stands for no fuel.
        for (int row = V98FuelsRowCount - 1; row >= 1; --row)
            if (V98FuelsTable()[static_cast<std::size_t>(row)].V98FuelID == static_cast<F>(id))
                first = &V98FuelsTable()[static_cast<std::size_t>(row)];
        // Addresses are compared, not contents, so a later row with the same data would not pass
        // for the first.
        EXPECT_EQ(FindFuelRowByID(static_cast<F>(id)), first) << id;
    }
}

// A name resolved once gives both identities a run reads and the row of the off-peak one.
TEST(FuelIdFromName, ResolvedOnceAsNamedAndOffPeak) {
    struct Case {
        const char* name;
        F asNamed;
        F offPeak;
    };
    // The two identities differ only for the on-peak tariff. "Default" is an accepted alias of the
    // standard tariff, while an empty or unknown name leaves both identities unidentified.
    const Case cases[] = {
        {"Gas (mains)", F::id_GasMains_V98FuelID, F::id_GasMains_V98FuelID},
        {"10-hour tariff (on-peak)", F::id_10HourTarriffOnPeak_V98FuelID,
         F::id_10HourTarriffOffPeak_V98FuelID},
        {"7-hour tariff (off-peak)", F::id_7HourTarriffOffPeak_V98FuelID,
         F::id_7HourTarriffOffPeak_V98FuelID},
        {"Default", F::id_StandardTarriff_V98FuelID, F::id_StandardTarriff_V98FuelID},
        {"", F::id_UnidentifiedV98FuelID, F::id_UnidentifiedV98FuelID},
        {"Peat", F::id_UnidentifiedV98FuelID, F::id_UnidentifiedV98FuelID},
    };
    for (const Case& c : cases) {
        const QString name = QString::fromLatin1(c.name);
        const NamedFuel fuel = ResolveFuelName(name);
        EXPECT_EQ(fuel.AsNamed, c.asNamed) << c.name;
        EXPECT_EQ(fuel.OffPeak, c.offPeak) << c.name;
        // The combined result must agree with two separate look-ups, one with the off-peak flag
        // off and one with it on.
        EXPECT_EQ(fuel.AsNamed, FuelIDFromName(name, false)) << c.name;
        EXPECT_EQ(fuel.OffPeak, FuelIDFromName(name, true)) << c.name;
        // The row follows the off-peak identity. For an unidentified fuel the pointer search gives
        // null, so row() has to fall back to row 0 to have something to refer to.
        EXPECT_EQ(&fuel.row(), c.offPeak == F::id_UnidentifiedV98FuelID
                                   ? &V98FuelsTable()[0]
                                   : FindFuelRowByID(c.offPeak))
            << c.name;
    }
}

TEST(FuelIdFromName, AFuelResolvedEarlierServesOnlyTheNameItWasResolvedFrom) {
    const NamedFuel oil = ResolveFuelName(QStringLiteral("Heating oil"));
    // The name is kept with the identities because ResolvedFuel compares it with the requested
    // name to decide whether the held value still applies.
    EXPECT_EQ(oil.Name, QStringLiteral("Heating oil"));
    // The value held is taken as it is for its own name, with no look-up ...
    const NamedFuel held{F::id_GasMains_V98FuelID, F::id_GasMains_V98FuelID, oil.Name};
    // The held value pairs mains gas identities with the heating oil name on purpose. A fresh
    // look-up would give heating oil, so getting gas back shows that the held value was reused.
    EXPECT_EQ(ResolvedFuel(held, QStringLiteral("Heating oil")), held);
    // ... and a name it was not resolved from (named again, or never resolved) is resolved now.
    EXPECT_EQ(ResolvedFuel(held, QStringLiteral("Gas (mains)")),
              ResolveFuelName(QStringLiteral("Gas (mains)")));
    // A default-constructed value does not carry this name, so it is resolved afresh and equals
    // the oil resolved at the start.
    EXPECT_EQ(ResolvedFuel(NamedFuel{}, QStringLiteral("Heating oil")), oil);
    // The empty value is the empty name resolved.
    EXPECT_EQ(ResolvedFuel(NamedFuel{}, QString()), ResolveFuelName(QString()));
}

TEST(FuelCodeFromNameV97, PositionInTheSapV97ListWithOnPeakReadAsOffPeak) {
    struct Case {
        const char* name;
        // True turns the on-peak names below into the code of their off-peak partner, for example
        // 10 into 11. Other names keep their position.
        bool onPeakAsOffPeak;
        int code;
    };
    // 0 means not found. Matching is case-sensitive, so "Gas (Mains)" fails, and "Default", which
    // FuelIDFromName accepts, is not a name of this list.
    const Case cases[] = {
        {"Gas (mains)", false, 1},
        {"Bulk LPG", true, 2},
        {"Heating oil", false, 4},
        {"Electricity (on-peak)", false, 10},
        {"Electricity (on-peak)", true, 11},
        {"Electricity 10 hour tariff (on-peak)", false, 13},
        {"Heat pump tariff (on-peak)", true, 26},
        {"Heat pump tariff (off-peak)", false, 26},
        {"Standard tariff (air-source heat pump)", false, 22},
        {"Gas (Mains)", false, 0},
        {"Default", false, 0},
        {"", true, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FuelCodeFromNameV97(QString::fromUtf8(c.name), c.onPeakAsOffPeak), c.code)
            << c.name << " " << c.onPeakAsOffPeak;
    // Every name of the list at its own position.
    for (int code = 1; code <= FuelNamesV97Count; ++code)
        EXPECT_EQ(
            FuelCodeFromNameV97(FuelNamesV97[static_cast<std::size_t>(code - 1)].toString(), false),
            code);
}

TEST(FuelGroupOfFuelV97, EveryCode) {
    using G = FuelGroups;
    // Starts below the first code and runs past the last group, so the edges of the ranges are
    // covered as well as their middles.
    for (int code = -1; code <= 28; ++code) {
        // Code 22 is the standard tariff for an air-source heat pump, and it belongs to the heat
        // pump group below, not to the electric one.
        G expected = G::id_UndefinedFuelGroup; // 19-21 and codes outside the list
        if (code >= 1 && code <= 3)
            expected = G::id_Gas;
        else if (code == 4)
            expected = G::id_Oil;
        else if (code >= 5 && code <= 9)
            expected = G::id_Solid;
        else if (code >= 10 && code <= 15)
            expected = G::id_Electric;
        else if (code >= 16 && code <= 18)
            expected = G::id_CHP;
        else if (code == 22)
            expected = G::id_AirHP;
        else if (code == 23 || code == 24)
            expected = G::id_WaterGroundHP;
        else if (code == 25 || code == 26)
            expected = G::id_HP;
        EXPECT_EQ(FuelGroupOfFuelV97(code), expected) << code;
    }
}

TEST(InstantaneousWaterHeaterFuels, SapV97CodesAndFuelIds) {
    using I = InstHotWaterFuels;
    EXPECT_EQ(InstWaterHeaterFuelCodeV97(I::id_MainsGasInstHotWaterFuel), 1);
    EXPECT_EQ(InstWaterHeaterFuelCodeV97(I::id_LPGInstHotWaterFuel), 2);
    EXPECT_EQ(InstWaterHeaterFuelCodeV97(I::id_PropaneInstHotWaterFuel), 3);
    EXPECT_EQ(InstWaterHeaterFuelCodeV97(I::id_StdTarrifElecInstHotWaterFuel), 12);
    // An undefined heater fuel gives -1, whereas an unknown name in FuelCodeFromNameV97 gives 0.
    // Code that handles both must allow for both values.
    EXPECT_EQ(InstWaterHeaterFuelCodeV97(I::id_UndefinedInstHotWaterFuel), -1);

    // The last two arguments are the main fuel as named and its off-peak form. They are the same
    // for gas, which has no separate off-peak identity.
    const F gas = F::id_GasMains_V98FuelID;
    EXPECT_EQ(InstWaterHeaterFuelID(I::id_MainsGasInstHotWaterFuel, gas, gas), gas);
    // LPG and propane heaters have a fixed fuel: the gas main fuel passed here has no effect on
    // the result.
    EXPECT_EQ(InstWaterHeaterFuelID(I::id_LPGInstHotWaterFuel, gas, gas),
              F::id_BulkLPGPropaneOrButane_V98FuelID);
    EXPECT_EQ(InstWaterHeaterFuelID(I::id_PropaneInstHotWaterFuel, gas, gas),
              F::id_BottledGasPropane_V98FuelID);
    EXPECT_EQ(InstWaterHeaterFuelID(I::id_UndefinedInstHotWaterFuel, gas, gas),
              F::id_UnidentifiedV98FuelID);
    // Electricity: the standard tariff unless the main fuel is an on-peak tariff, whose on-peak
    // rate the heater then pays.
    const I electric = I::id_StdTarrifElecInstHotWaterFuel;
    EXPECT_EQ(InstWaterHeaterFuelID(electric, gas, gas), F::id_StandardTarriff_V98FuelID);
    // The second argument, the on-peak identity, is what comes back. Returning the third would
    // price the heater at the off-peak rate.
    EXPECT_EQ(InstWaterHeaterFuelID(electric, F::id_7HourTarriffOnPeak_V98FuelID,
                                    F::id_7HourTarriffOffPeak_V98FuelID),
              F::id_7HourTarriffOnPeak_V98FuelID);
}

TEST(OffPeakFuelID, TheThreeOnPeakTariffsAndEveryOtherIdUnchanged) {
    for (int id = 0; id <= 52; ++id) {
        const F fuel = static_cast<F>(id);
        // Expecting the input itself by default means off-peak identities must stay as they are,
        // so applying the function twice gives the same as applying it once.
        F expected = fuel;
        if (fuel == F::id_7HourTarriffOnPeak_V98FuelID)
            expected = F::id_7HourTarriffOffPeak_V98FuelID;
        else if (fuel == F::id_10HourTarriffOnPeak_V98FuelID)
            expected = F::id_10HourTarriffOffPeak_V98FuelID;
        else if (fuel == F::id_18HourTarriffOnPeak_V98FuelID)
            expected = F::id_18HourTarriffOffPeak_V98FuelID;
        EXPECT_EQ(OffPeakFuelID(fuel), expected) << id;
    }
}

TEST(HotWaterOnlyBoilerFuels, BothChoiceListsAndTheWayBack) {
    // The position in the array is the choice number, so the order matters as much as the
    // contents.
    const F before992[] = {F::id_GasMains_V98FuelID,
                           F::id_HeatingOil_V98FuelID,
                           F::id_HouseCoal_V98FuelID,
                           F::id_Anthracite_V98FuelID,
                           F::id_ManufacturedSmokelessFuel_V98FuelID,
                           F::id_WoodChipAnthraciteBriquette_V98FuelID,
                           F::id_WoodPelletsInBags_V98FuelID,
                           F::id_BulkWoodPellets_V98FuelID,
                           F::id_WoodChips_V98FuelID,
                           F::id_DualFuelApplianceAnthraciteAndWood_V98FuelID,
                           F::id_BulkLPGPropaneOrButane_V98FuelID,
                           F::id_BottledGasPropane_V98FuelID};
    // The same number means a different fuel here: choice 1 is heating oil in the list above but
    // bottled propane in this one. A stored choice has to be read with the list of its own
    // version.
    const F from992[] = {F::id_GasMains_V98FuelID,
                         F::id_BottledGasPropane_V98FuelID,
                         F::id_LPGSubjectToSpecialCondition_V98FuelID,
                         F::id_HeatingOil_V98FuelID,
                         F::id_BiodieselFromBiomass_V98FuelID,
                         F::id_BiodieselCookingOil_V98FuelID,
                         F::id_RapeseedOil_V98FuelID,
                         F::id_AppliancesCanUseMineralOilOrLiquidBiofuel_V98FuelID,
                         F::id_B30K_V98FuelID,
                         F::id_BioethanolFromBiomass_V98FuelID,
                         F::id_LNG_V98FuelID,
                         F::id_BulkLPGPropaneOrButane_V98FuelID};
    for (int choice = 0; choice < 12; ++choice) {
        EXPECT_EQ(HotWaterOnlyBoilerFuelID(choice), before992[choice]) << choice;
        EXPECT_EQ(HotWaterOnlyBoilerFuelID992(choice), from992[choice]) << choice;
        // -7 cannot be a choice, as those run from 0 to 11, so a fuel that fails to map back
        // cannot pass unnoticed.
        EXPECT_EQ(HotWaterOnlyBoilerFuelFromID992(from992[choice], -7), choice) << choice;
    }
    // 12 is the first number past the end of both lists, so the upper bound is checked exactly.
    for (const int choice : {-1, 12, 99}) {
        EXPECT_EQ(HotWaterOnlyBoilerFuelID(choice), F::id_UnidentifiedV98FuelID);
        EXPECT_EQ(HotWaterOnlyBoilerFuelID992(choice), F::id_UnidentifiedV98FuelID);
    }
    // The fuels 1 to 12 map back to the choices; any other gives the default.
    for (int id = 1; id <= 12; ++id)
        EXPECT_GE(HotWaterOnlyBoilerFuelFromID992(static_cast<F>(id), -7), 0) << id;
    EXPECT_EQ(HotWaterOnlyBoilerFuelFromID992(F::id_UnidentifiedV98FuelID, -7), -7);
    // House coal is only in the older list, so the default comes back unchanged, even when, like
    // 3, it could also be a real choice.
    EXPECT_EQ(HotWaterOnlyBoilerFuelFromID992(F::id_HouseCoal_V98FuelID, 3), 3);
}

TEST(MinimumBoilerEfficiency, ByFuelGroupSourceAndOlderRules) {
    using S = HotWaterSources;
    struct Case {
        const char* fuel;
        S source;
        double current;
        double olderRules;
    };
    // Mains gas and LPG have a lower minimum under the older rules, while oil keeps its value but
    // drops from 85 to 82 for a combi boiler. Fuels without a figure give 0, as does "Gas (mains)
    // " with its trailing space, which matches no name.
    const Case cases[] = {
        {"Gas (mains)", S::id_HotWaterTank, 86, 78},
        {"Gas (mains)", S::id_HotWaterCombiBoiler, 86, 78},
        {"Bulk LPG", S::id_HotWaterTank, 86, 80},
        {"Heating oil", S::id_HotWaterTank, 85, 85},
        {"Heating oil", S::id_HotWaterCombiBoiler, 82, 82},
        {"Bottled gas - propane 47kg cylinder", S::id_HotWaterTank, 0, 0},
        {"House coal", S::id_HotWaterTank, 0, 0},
        {"Electricity (on-peak)", S::id_HotWaterTank, 0, 0},
        {"Gas (mains) ", S::id_HotWaterTank, 0, 0},
        {"", S::id_HotWaterTank, 0, 0},
    };
    for (const Case& c : cases) {
        // The efficiency look-up takes a SAP 9.70 code, so the name is converted first. An unknown
        // name becomes code 0, which then yields a minimum of 0.
        const int fuel = FuelCodeFromNameV97(QString::fromUtf8(c.fuel), true);
        EXPECT_EQ(MinimumBoilerEfficiency(fuel, c.source, false), c.current) << c.fuel;
        EXPECT_EQ(MinimumBoilerEfficiency(fuel, c.source, true), c.olderRules) << c.fuel;
    }
}

} // namespace
