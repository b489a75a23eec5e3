/*
 * Supplies fuel prices and standing charges, plus classifications and report texts that go with
 * fuels and heating systems. A price comes either from a column of the fuel table row, chosen by
 * SAP version, or from the product database, found through the row's Table191Cat and Table191Fuel.
 * The ById functions find the row first and then call the row-based ones, and BlendedFuelPriceV99
 * builds on those to weigh two rates into one. The smoke control texts share one switch on fuel
 * identity. The database paths and IndicativeCostText read shared product data, which has to be
 * loaded beforehand.
 */
#include "sapmodel/lookups/SapFuelPrices.h"

#include "core/text/NumberFormat.h"
#include "sapmodel/lookups/SapFuelSearches.h"
#include "sapmodel/products/ProductDatabaseLists.h"
#include "sapmodel/tables/SapFuelTables.h"
#include "sapmodel/tables/SapTableLookup.h"
#include "sapmodel/tables/SapVersionSet.h"

#include <QStringView>

#include <array>

namespace {

// Both ends are included.
bool between(int value, int low, int high) {
    return value >= low && value <= high;
}

// The entry of the SAP 2009/2012 database prices that stands for a fuel table row.
const TTable191Fuel2005* databaseFuelV99(const V98FuelsRecord& Row) {
    int category = Row.Table191Cat;
    int fuel = Row.Table191Fuel;
    // This test comes first because it overrides the category as well: a row with category 5 and
    // fuel 45 is looked up as category 6, fuel 48, not as category 5, fuel 47. In the other two
    // branches the category stays and only the fuel number is replaced.
    if (Row.Table191Fuel == 45 || Row.Table191Fuel == 46) {
        category = 6;
        fuel = 48;
    } else if (category == 5) {
        fuel = 47;
    } else if (category == 6) {
        fuel = 48;
    }
    // The result may be null, and each caller chooses its own fallback.
    return FindFuel2009Row(category, fuel);
}

// A tariff of two rates that one row of the fuel table (Table 12) may stand for as a whole: the
// rows of its on-peak and off-peak rates, and their shares of the blended price (Table 12a).
struct TwoRateTariff {
    V98FuelIDs OnPeak, OffPeak;
    // The shares are fractions that add up to 1; otherwise the blend would not be a weighted
    // average.
    double OnPeakShare, OffPeakShare;
};
// The 7-hour tariff (rows 22 and 23) 90 % on-peak, the 10-hour tariff (rows 24 and 25) 80 %.
constexpr std::array<TwoRateTariff, 2> kTwoRateTariffs{{
    {V98FuelIDs::id_7HourTarriffOnPeak_V98FuelID, V98FuelIDs::id_7HourTarriffOffPeak_V98FuelID, 0.9,
     0.1},
    {V98FuelIDs::id_10HourTarriffOnPeak_V98FuelID, V98FuelIDs::id_10HourTarriffOffPeak_V98FuelID,
     0.8, 0.2},
}};

// The tariff whose on-peak or off-peak row is the fuel-table row Fuel; null for another row.
const TwoRateTariff* TwoRateTariffOfRow(int Fuel) {
    // Row numbers are compared with identity ordinals, which works because the two agree for rows
    // 1 to 25. Either row selects the whole tariff, so rows 22 and 23 lead to the same blended
    // price.
    for (const TwoRateTariff& tariff : kTwoRateTariffs)
        if (Fuel == static_cast<int>(tariff.OnPeak) || Fuel == static_cast<int>(tariff.OffPeak))
            return &tariff;
    return nullptr;
}

// Group, sub-group and system codes of the heating systems that may heat water by immersion in
// summer.
constexpr std::array<QStringView, 12> kSummerImmersionSystems{
    u"1|6|5", u"1|6|6", u"1|6|7", u"1|6|8",  u"1|6|11", u"1|6|3",
    u"4|2|2", u"4|2|4", u"4|2|6", u"1|11|1", u"1|11|2", u"1|11|3"};

} // namespace

bool IsElectricHeatingCode(int Code) {
    return between(Code, 191, 193) || Code == 195 || between(Code, 400, 499) || Code == 515 ||
           between(Code, 691, 694) || Code == 701;
}

// The three tests on Table191Fuel overlap without nesting, so one cannot stand in for another: 43
// passes all three, 55 only IsBiofuelEmissionCode, and 71 and 76 pass this one and IsBiofuelCode.
bool IsRenewableFuelCode(int Table191Fuel) {
    return between(Table191Fuel, 20, 23) || between(Table191Fuel, 42, 46) ||
           between(Table191Fuel, 71, 73) || Table191Fuel == 76;
}

bool IsBiofuelEmissionCode(int Table191Fuel) {
    return between(Table191Fuel, 42, 44) || Table191Fuel == 55;
}

bool IsBiofuelCode(int Table191Fuel) {
    return Table191Fuel == 43 || Table191Fuel == 71 || Table191Fuel == 76;
}

double FuelStandingCharge(int FuelIndex, Countries Country) {
    // Jersey has a table of its own; every other country, an undefined one included, reads the
    // common table.
    return TableEntry(Country == Countries::id_Jersey ? FuelStandingChargesV97Jersey
                                                      : FuelStandingChargesV97,
                      FuelIndex);
}

double FuelPrice(int FuelIndex, Countries Country) {
    return TableEntry(Country == Countries::id_Jersey ? FuelPricesV97Jersey : FuelPricesV97,
                      FuelIndex);
}

double FuelStandingChargeV98(const V98FuelsRecord& Row, bool IsSAP981, bool UseDatabase) {
    // The database is consulted only when both flags are set; UseDatabase without IsSAP981 still
    // reads the table column.
    if (!(IsSAP981 && UseDatabase))
        return Row.AddStandingCharge;
    const TTable191Fuel2005* price = FindFuel2005Row(Row.Table191Cat, Row.Table191Fuel);
    // A missing entry counts as no charge here, whereas FuelUnitPriceV98 reports a missing price
    // as -1.
    return price != nullptr ? price->Table191Fuel2005AdditionalPoundsStandingCharge : 0;
}

double FuelUnitPriceV98(const V98FuelsRecord& Row, bool IsSAP981, bool UseDatabase) {
    // This test has to come first, since UseDatabase has no meaning before SAP 9.81.
    if (!IsSAP981)
        return Row.V980UnitPrice;
    if (!UseDatabase)
        return Row.V981UnitPrice;
    const TTable191Fuel2005* price = FindFuel2005Row(Row.Table191Cat, Row.Table191Fuel);
    // The -1 lets a caller tell a missing price from a price of zero, so it must be checked before
    // the value is used in a sum.
    return price != nullptr ? price->Table191Fuel2005FuelPricePencePerKW : -1;
}

double FuelUnitPriceByIdV98(V98FuelIDs FuelId, bool IsSAP981, bool UseDatabase) {
    const V98FuelsRecord* row = FindFuelRowByID(FuelId);
    // An identity without a row gives -1 here; going through FuelRecordByFuelID would instead
    // price it as the empty row 0.
    return row != nullptr ? FuelUnitPriceV98(*row, IsSAP981, UseDatabase) : -1;
}

double FuelStandingChargeV99(const V98FuelsRecord& Row, bool UseDatabase, int Version) {
    // With the database in use Version plays no part, because the entry is found from the row's
    // category and fuel alone.
    if (UseDatabase) {
        const TTable191Fuel2005* price = databaseFuelV99(Row);
        return price != nullptr ? price->Table191Fuel2005AdditionalPoundsStandingCharge : 0;
    }
    switch (Version) {
    case SAPVersions::SAP2009:
        return Row.zAddStandingCharge99;
    case SAPVersions::SAP2012:
        return Row.AddStandingCharge992;
    default:
        return -1;
    }
}

double FuelUnitPriceV99(const V98FuelsRecord& Row, bool UseDatabase, int Version) {
    // As with the standing charge, the database takes precedence and Version is then ignored.
    if (UseDatabase) {
        const TTable191Fuel2005* price = databaseFuelV99(Row);
        return price != nullptr ? price->Table191Fuel2005FuelPricePencePerKW : -1;
    }
    switch (Version) {
    case SAPVersions::SAP2009:
        return Row.zV99UnitPrice;
    case SAPVersions::SAP2012:
        return Row.V992UnitPrice;
    default:
        return 0;
    }
}

double FuelUnitPriceByIdV99(V98FuelIDs FuelId, bool UseDatabase, int Version) {
    const V98FuelsRecord* row = FindFuelRowByID(FuelId);
    return row != nullptr ? FuelUnitPriceV99(*row, UseDatabase, Version) : -1;
}

double BlendedFuelPriceV99(int Fuel, bool UseDatabase, int Version) {
    // Fixes the price source and version once, so that both rates of a tariff are priced on the
    // same basis.
    const auto price = [&](V98FuelIDs id) {
        return FuelUnitPriceByIdV99(id, UseDatabase, Version);
    };
    // With an on-peak price of 15 and an off-peak price of 5, the 7-hour tariff gives 0.9 * 15 +
    // 0.1 * 5 = 14 and the 10-hour tariff 0.8 * 15 + 0.2 * 5 = 13.
    if (const TwoRateTariff* tariff = TwoRateTariffOfRow(Fuel))
        return tariff->OnPeakShare * price(tariff->OnPeak) +
               tariff->OffPeakShare * price(tariff->OffPeak);
    // Here Fuel is a row position, not an identity looked up by search, and a position outside the
    // table is priced as row 0.
    return FuelUnitPriceV99(TableEntry(V98FuelsTable(), Fuel, V98FuelsTable()[0]), UseDatabase,
                            Version);
}

QString FuelSmokeControlStatement(V98FuelIDs FuelId, int SmokelessArea) {
    // Only the area values 0 and 2 produce a statement; any other gives an empty text whatever the
    // fuel.
    if (SmokelessArea != 0 && SmokelessArea != 2)
        return {};
    switch (FuelId) {
    case V98FuelIDs::id_HouseCoal_V98FuelID:
    case V98FuelIDs::id_DualFuelApplianceAnthraciteAndWood_V98FuelID:
        return QStringLiteral("Not permitted");
    case V98FuelIDs::id_ManufacturedSmokelessFuel_V98FuelID:
        return QStringLiteral("Authorised smokeless fuel only");
    case V98FuelIDs::id_WoodChipAnthraciteBriquette_V98FuelID:
    case V98FuelIDs::id_WoodPelletsInBags_V98FuelID:
    case V98FuelIDs::id_BulkWoodPellets_V98FuelID:
    case V98FuelIDs::id_WoodChips_V98FuelID:
        return QStringLiteral("Exempted appliances only");
    default:
        return {};
    }
}

namespace {

QString SmokeControlStatementOf(V98FuelIDs FuelId, const QString& FuelName, bool WithName,
                                int SmokelessArea) {
    QString statement = FuelSmokeControlStatement(FuelId, SmokelessArea);
    // The name is added only to a real statement, so a fuel without one stays empty instead of
    // becoming a bare "name - ". House coal with its name reads "<FuelName> - Not permitted".
    if (WithName && !statement.isEmpty())
        statement = FuelName + QStringLiteral(" - ") + statement;
    return statement;
}

} // namespace

QString SmokeControlStatement(const QString& FuelName, bool WithName, int SmokelessArea) {
    // FuelSmokeControlStatement makes the same test, but checking here avoids a search of the fuel
    // names when the answer is empty anyway.
    if (SmokelessArea != 0 && SmokelessArea != 2)
        return {};
    return SmokeControlStatementOf(FuelIDFromName(FuelName, false), FuelName, WithName,
                                   SmokelessArea);
}

QString SmokeControlStatement(const NamedFuel& Fuel, bool WithName, int SmokelessArea) {
    // The identity is already stored in Fuel, so this overload needs no search by name.
    return SmokeControlStatementOf(Fuel.AsNamed, Fuel.Name, WithName, SmokelessArea);
}

bool IsSolidFuelName(const QString& Name) {
    return IsSolidFuelId(FuelIDFromName(Name, false));
}

bool IsSolidFuelId(V98FuelIDs FuelId) {
    // Relies on the enumerators from house coal to dual fuel being consecutive solid fuels; one
    // inserted between them would count as solid too.
    return between(static_cast<int>(FuelId), static_cast<int>(V98FuelIDs::id_HouseCoal_V98FuelID),
                   static_cast<int>(V98FuelIDs::id_DualFuelApplianceAnthraciteAndWood_V98FuelID));
}

bool IsSolidFuelBoilersGroup(const QString& Text) {
    // Letter case is ignored, but the whole text must match, spaces included.
    return Text.toUpper() == QLatin1String("SOLID FUEL BOILERS");
}

QString GeothermalOrCHPText(bool Geothermal) {
    return Geothermal ? QStringLiteral("geothermal") : QStringLiteral("CHP");
}

bool AllowsSummerImmersion(const HeatingSystemRecord& HeatingSystem) {
    // The bars keep the codes apart: 1, 61, 1 and 16, 1, 1 would otherwise both read 1611. The
    // text must match kSummerImmersionSystems in full, so 1|6|1 is not taken for 1|6|11.
    const QString codes = QStringLiteral("%1|%2|%3")
                              .arg(HeatingSystem.GroupCode)
                              .arg(HeatingSystem.SubGroupCode)
                              .arg(HeatingSystem.SystemCode);
    for (QStringView system : kSummerImmersionSystems)
        if (codes == system)
            return true;
    return false;
}

QString IndicativeCostText(const QString& Item, const QString& TableKey, double Quantity) {
    const StringList<TTable181Cost>& costs = gProductDatabase.GlobalCostList;
    for (int i = 0; i < costs.count(); ++i) {
        const TTable181Cost* cost = costs.object(i);
        // Null entries are skipped, and the first entry that matches both item and table key
        // decides the result.
        if (cost == nullptr || cost->Item != Item || cost->TableStr != TableKey)
            continue;
        // Type 2 reads the B figures; every other type reads the A figures.
        const bool useB = cost->CostType == 2;
        // A Range of 1 means a unit cost, which is multiplied: a quantity of 3 at an Alow of 50 is
        // formatted as 150. Any other value gives the low and high figures as they stand, without
        // Quantity.
        if (cost->Range == 1)
            return FormatMoney(Quantity * (useB ? cost->Blow : cost->Alow));
        return FormatMoney(useB ? cost->Blow : cost->Alow) + QStringLiteral(" - ") +
               FormatMoney(useB ? cost->Bhigh : cost->Ahigh);
    }
    // Reached when the list is empty or nothing matches, so the caller gets an empty text and not
    // a zero amount.
    return {};
}
