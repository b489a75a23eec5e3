/*
 * Works out energy, cost, CO2 and primary energy for community heat sources and special
 * technologies, storing the results as text at the end of each row. Fields are found by position,
 * so the heat-source passes must run once each in the order energies, costs, emissions: 9 to 11,
 * then 12 and 13, then 14 to 30. Later passes read earlier results back from the text at four
 * decimals, while the totals are summed from the unrounded values. The technology pass is
 * independent and needs rows that already have 21 fields.
 */
#include "sapmodel/community/HeatSourcePasses.h"

#include "core/Common.h"
#include "core/text/NumberFormat.h"
#include "sapmodel/SapEnumerations.h"
#include "sapmodel/community/HeatSourceRows.h"
#include "sapmodel/lookups/SapFuelFactors.h"
#include "sapmodel/lookups/SapFuelLookups.h"
#include "sapmodel/lookups/SapFuelPrices.h"
#include "sapmodel/tables/SapFuelTables.h"
#include "sapmodel/tables/SapTableLookup.h"
#include "sapmodel/tables/SapVersionSet.h"

#include <initializer_list>

namespace {

// The row with each value appended as a "|" and the value to four decimals.
QString Appended(QString Row, std::initializer_list<double> Values) {
    // The values land in consecutive fields in the order given, so the order of each caller's list
    // fixes the field numbers that the row readers rely on.
    for (const double value : Values)
        Row += QLatin1Char('|') + FormatFixed(value, 4);
    return Row;
}

// Replaces every row of the list by Step(row), the list unsorted meanwhile so
// that no replaced row moves, and sorted again at the end when it was.
template <class Step> void ReplaceRows(StringList<>& List, Step step) {
    // Step is called exactly once for each row, in index order, which lets the passes add to their
    // totals from inside it.
    const bool sorted = List.sorted();
    List.setSorted(false);
    for (int i = 0; i < List.count(); ++i)
        List.setKey(i, step(List.key(i)));
    List.setSorted(sorted);
}

// The fuel identity of a row's fuel field; unidentified outside the identities.
V98FuelIDs RowFuel(const QString& Row) {
    // The range is checked before the cast, so a field of -1 becomes the unidentified fuel instead
    // of an invalid identity. A fuel numbered above the upper bound would also read as
    // unidentified.
    const int fuel = HeatSourceFuel(Row);
    return fuel >= 0 &&
                   fuel <= static_cast<int>(V98FuelIDs::id_HeatFromBoilersSpecialFuel_V98FuelID)
               ? static_cast<V98FuelIDs>(fuel)
               : V98FuelIDs::id_UnidentifiedV98FuelID;
}

bool IsCHP(const QString& Row) {
    return HeatSourceKind(Row) == static_cast<int>(HeatSourceKinds::CHP);
}

// The emission factor a row's heat is charged with.
double RowEmissionFactor(const QString& Row, bool UseFuelTable, int Version) {
    // A positive special factor wins outright only without the fuel table; otherwise it is just
    // handed to the lookup. The B30D replacement applies only with the fuel table and before SAP
    // 2012, and changes the local fuel alone, so primary energy and the biofuel test still use the
    // row's own fuel.
    V98FuelIDs fuel = RowFuel(Row);
    const double special = HeatSourceSpecialFuelEmissionFactor(Row);
    if (!UseFuelTable)
        return special > 0 ? special : FuelEmissionFactorV99(fuel, Version, special);
    if (!IsSap2012OrLater(Version) && fuel == V98FuelIDs::id_HeatFromBoilersB30D_V98FuelID)
        fuel = IsCHP(Row) ? V98FuelIDs::id_HeatingOil_V98FuelID
                          : V98FuelIDs::id_HeatFromBoilersOil_V98FuelID;
    return FuelEmissionFactorV99(fuel, Version, special);
}

} // namespace

void AddHeatSourceEnergies(StringList<>& List, bool IncludeWater,
                           const HeatSourceEnergyInputs& Inputs) {
    // With h 0.6, F 0.5, Qs 10000, Cs 1 and L 1.1, the fraction is 0.3 and the space energy 3300.
    // Water is not scaled by F: with Qw 2000 and Cw 1 it is 0.6 x 2000 x 1.1 = 1320.
    ReplaceRows(List, [&](const QString& row) {
        const double h = HeatSourceHeatFraction(row);
        const double fraction = h * Inputs.CommunityFraction;
        const double space =
            Inputs.SpaceRequirement * fraction * Inputs.SpaceChargingFactor * Inputs.LossFactor;
        const double water = IncludeWater ? h * Inputs.WaterRequirement *
                                                Inputs.WaterChargingFactor * Inputs.LossFactor
                                          : 0.0;
        return Appended(row, {fraction, space, water});
    });
}

V98FuelIDs HeatSourcePriceFuel(const QString& Row) {
    // CHP is tested first, so the fuel burnt by a CHP row has no influence on its heat price. A
    // fuel number out of range ends at mains-gas boilers just as 0 does, because RowFuel turns
    // both into the unidentified fuel.
    if (IsCHP(Row))
        return V98FuelIDs::id_HeatFromCHP_V98FuelID;
    const V98FuelIDs fuel = RowFuel(Row);
    return fuel == V98FuelIDs::id_UnidentifiedV98FuelID
               ? V98FuelIDs::id_HeatFromBoilersGas_V98FuelID
               : fuel;
}

namespace {

// Shared by the row pass and the sum so that both price a row alike. It needs fields 10 and 11 to
// be present. Dividing by 100 turns pence into pounds: 3300 kWh at 4 p gives 132.
HeatSourceCosts RowCosts(const QString& Row, bool UseDatabasePrices, int Version) {
    const double price = FuelUnitPriceByIdV99(HeatSourcePriceFuel(Row), UseDatabasePrices, Version);
    return {HeatSourceSpaceHeatingEnergy(Row) * price / 100,
            HeatSourceWaterHeatingEnergy(Row) * price / 100};
}

} // namespace

void AddHeatSourceCosts(StringList<>& List, double& CHPPresent, bool UseDatabasePrices,
                        int Version) {
    // CHPPresent is only ever raised here, so the caller's earlier value survives a list without
    // CHP.
    ReplaceRows(List, [&](const QString& row) {
        if (IsCHP(row))
            CHPPresent = 1;
        const HeatSourceCosts costs = RowCosts(row, UseDatabasePrices, Version);
        return Appended(row, {costs.Space, costs.Water});
    });
}

HeatSourceCosts SumOfHeatSourceCosts(const StringList<>& List, bool UseDatabasePrices,
                                     int Version) {
    // Reads only the energy fields, so it gives the same sums before or after AddHeatSourceCosts
    // has run. An empty list gives zero for both.
    HeatSourceCosts sum;
    for (int i = 0; i < List.count(); ++i) {
        const HeatSourceCosts costs = RowCosts(List.key(i), UseDatabasePrices, Version);
        sum.Space += costs.Space;
        sum.Water += costs.Water;
    }
    return sum;
}

void AddHeatSourceEmissionsAndPrimaryEnergy(bool UseFuelTable, StringList<>& List,
                                            HeatSourceEmissionTotals& Totals, int Version) {
    // Only the biofuel total is restarted; the other two continue from the caller's values, so a
    // second call with the same totals adds to them again.
    Totals.BiofuelEmissions = 0;
    ReplaceRows(List, [&](const QString& row) {
        const V98FuelIDs fuel = RowFuel(row);
        const double specialEmission = HeatSourceSpecialFuelEmissionFactor(row);
        const double specialPrimary = HeatSourceSpecialFuelPrimaryFactor(row);
        const double emissionFactor = RowEmissionFactor(row, UseFuelTable, Version);
        const double primaryFactor = FuelPrimaryEnergyFactorV99(fuel, Version, specialPrimary);
        const bool biofuel = IsBiofuelEmissionCode(FuelRecordByFuelID(fuel).Table191Fuel);
        // Books an emission and passes it through, so that the value written to the row and the
        // value totalled are the same. A biofuel row emitting 100 adds 100 to the total and takes
        // 100 from BiofuelEmissions.
        const auto addEmission = [&](double emission) {
            Totals.TotalEmissions += emission;
            if (biofuel)
                Totals.BiofuelEmissions -= emission;
            return emission;
        };
        const auto addPrimary = [&](double energy) {
            Totals.TotalPrimaryEnergy += energy;
            return energy;
        };
        const double spaceEnergy = HeatSourceSpaceHeatingEnergy(row);
        const double waterEnergy = HeatSourceWaterHeatingEnergy(row);
        const double efficiency = HeatSourceEfficiency(row);

        if (!IsCHP(row)) {
            // Space and water share one efficiency here, so their fuel is worked out together:
            // (3300 + 1320) x 100 / 84 = 5500 kWh.
            const double fuelEnergy = Over((spaceEnergy + waterEnergy) * 100, efficiency);
            const double emissions = addEmission(emissionFactor * fuelEnergy);
            const double primary = addPrimary(primaryFactor * fuelEnergy);
            // The thirteen zeros fill the CHP fields 15 to 27, which keeps fuel, emissions and
            // primary energy in fields 28 to 30 for either sort of row.
            return Appended(row, {efficiency, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, fuelEnergy,
                                  emissions, primary});
        }

        const V98FuelIDs grid = V98FuelIDs::id_ElectricityDisplacedFromGrid_V98FuelID;
        const double gridEmission = FuelEmissionFactorV99(grid, Version, specialEmission);
        const double gridPrimary = FuelPrimaryEnergyFactorV99(grid, Version, specialPrimary);
        const double plainEmission = FuelEmissionFactorV99(fuel, Version, specialEmission);
        // Splits the overall efficiency by the heat-to-power ratio: ratio 1.5 and efficiency 75
        // give 30 electrical and 45 heat, which add up to 75 again.
        const double electrical =
            CHPElectricalEfficiency(HeatSourceHeatToPowerRatio(row), efficiency);
        const double heat = HeatSourceHeatToPowerRatio(row) * electrical;

        // The fuel of one part of the heat (space or water), its CO2 and
        // primary energy, the electricity credited with it (negative) and
        // that credit's CO2 and primary energy.
        const auto withHeat = [&](const QString& text, double energy, double fuelEmission) {
            // With heat efficiency 45 and electrical 30, 900 kWh of heat needs 900 / 0.45 = 2000
            // kWh of fuel. The credit is -900 x 30 / 45 = -600 kWh, the electricity made from that
            // same fuel.
            const double fuelUsed = Over(energy, heat / 100);
            const double emissions = addEmission(fuelEmission * fuelUsed);
            const double primary = addPrimary(primaryFactor * fuelUsed);
            const double credit = Over(-energy * electrical, heat);
            const double creditEmissions = gridEmission * credit;
            // Added directly and not through addEmission, so the electricity credit of a biofuel
            // row lowers the total without altering BiofuelEmissions.
            Totals.TotalEmissions += creditEmissions;
            const double creditPrimary = addPrimary(gridPrimary * credit);
            return Appended(text,
                            {fuelUsed, emissions, primary, credit, creditEmissions, creditPrimary});
        };
        // Order matters here: two efficiencies, six space fields and six water fields fill 14 to
        // 27.
        QString result = Appended(row, {electrical, heat});
        result = withHeat(result, spaceEnergy, emissionFactor);
        // the water heat always takes the plain factor of the row's fuel
        result = withHeat(result, waterEnergy, plainEmission);
        // Zeros for fields 28 to 30, which hold the combined fuel results of other rows, so a CHP
        // row also ends at field 30.
        return Appended(result, {0, 0, 0});
    });
}

void AddAltTechCostsAndFactors(StringList<>& List, const std::function<double(int)>& Price,
                               int Version, AltTechTotals& Totals) {
    // The fuel identity of the fuel table row at a position (the empty row outside the table).
    const auto fuelAt = [](int Position) {
        return TableEntry(V98FuelsTable(), Position, V98FuelsTable()[0]).V98FuelID;
    };
    ReplaceRows(List, [&](const QString& row) {
        // Savings carry a minus sign throughout, so saved and used totals can be added to get the
        // net effect. At 10 p, 1000 kWh saved costs 10 x 1000 x -0.01 = -100 pounds and 200 kWh
        // used costs 20.
        const double saved = AltTechEnergySaved(row);
        const double used = AltTechEnergyUsed(row);
        // The same fuel field serves twice: as a table position turned into an identity for the
        // factors, and unchanged as the argument of Price.
        const V98FuelIDs savedFuel = fuelAt(AltTechFuelTypeSaved(row));
        const V98FuelIDs usedFuel = fuelAt(AltTechFuelTypeUsed(row));
        const double savedPrice = Price(AltTechFuelTypeSaved(row));
        const double savedCost = savedPrice * saved * -0.01;
        const double usedPrice = Price(AltTechFuelTypeUsed(row));
        const double usedCost = usedPrice * used * 0.01;
        const double savedFactor = FuelEmissionFactorV99(savedFuel, Version, 0);
        const double usedFactor = FuelEmissionFactorV99(usedFuel, Version, 0);
        double savedEmissions = savedFactor * saved * -1;
        double usedEmissions = usedFactor * used;
        // A technology whose fuel gives no emissions may declare its own.
        if (savedEmissions == 0 && AltTechLocalEmissionsSaved(row) != 0)
            savedEmissions = -AltTechLocalEmissionsSaved(row);
        // The product is also 0 when no energy is used, so a technology can declare local
        // emissions without any energy. A nonzero product makes the declared figure ignored; the
        // two are never added.
        if (usedEmissions == 0 && AltTechLocalEmissionsCreated(row) != 0)
            usedEmissions = AltTechLocalEmissionsCreated(row);
        const double savedPrimaryFactor = FuelPrimaryEnergyFactorV99(savedFuel, Version, 0);
        const double usedPrimaryFactor = FuelPrimaryEnergyFactorV99(usedFuel, Version, 0);
        const double savedPrimary = savedPrimaryFactor * saved * -1;
        const double usedPrimary = usedPrimaryFactor * used;
        Totals.EnergySaved += savedCost;
        Totals.EnergyUsed += usedCost;
        Totals.EmissionSaved += savedEmissions;
        Totals.EmissionUsed += usedEmissions;
        Totals.PrimaryEnergySaved += savedPrimary;
        Totals.PrimaryEnergyUsed += usedPrimary;
        return Appended(row, {savedPrice, savedCost, usedPrice, usedCost, savedFactor,
                              savedEmissions, usedFactor, usedEmissions, savedPrimaryFactor,
                              savedPrimary, usedPrimaryFactor, usedPrimary});
    });
}
