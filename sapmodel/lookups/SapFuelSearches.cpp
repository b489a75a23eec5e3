/*
 * Finds rows of the fuel table by identity, code or name, and fuel prices of the product database
 * by category and fuel code. Searches by code or name scan the table in row order, while a search
 * by identity reads an index built on first use. A name is turned into an identity first, and a
 * NamedFuel goes from its off-peak identity back to a row. The pointers returned lead into the
 * table or list itself, so callers must not delete them.
 */
#include "sapmodel/lookups/SapFuelSearches.h"

#include "sapmodel/products/ProductDatabaseLists.h"
#include "sapmodel/tables/SapFuelTables.h"

#include <array>

namespace {

// The first row in [first, V98FuelsRowCount) that matches; nullptr when none.
template <class Match> const V98FuelsRecord* firstFuelRow(int first, Match match) {
    const auto& table = V98FuelsTable();
    for (int row = first; row < V98FuelsRowCount; ++row)
        if (match(table[static_cast<std::size_t>(row)]))
            return &table[static_cast<std::size_t>(row)];
    return nullptr;
}

const TTable191Fuel2005* findFuelPrice(const StringList<TTable191Fuel2005>& List, int Category,
                                       int Fuel) {
    for (int i = 0; i < List.count(); ++i) {
        // List entries can be null and are skipped; of several entries with the same category and
        // fuel, the first is taken.
        const TTable191Fuel2005* price = List.object(i);
        if (price != nullptr && price->Table191Fuel2005FuelCategory == Category &&
            price->Table191Fuel2005Fuel == Fuel)
            return price;
    }
    return nullptr;
}

// The first of rows 1 to 52 of each fuel identity (nullptr for an identity no row has), made
// once: a search by identity is one look-up.
using RowsByIdentity = std::array<const V98FuelsRecord*, 256>;
const RowsByIdentity& rowsByIdentity() {
    static const RowsByIdentity rows = [] {
        RowsByIdentity first{};
        const auto& table = V98FuelsTable();
        // Counts down so that the lowest row is written last and wins: if rows 8 and 48 shared an
        // identity, row 48 would be stored first and then replaced by row 8. Row 0 stays out, so
        // the empty row is not found by identity.
        for (int row = V98FuelsRowCount - 1; row >= 1; --row) {
            const V98FuelsRecord& fuel = table[static_cast<std::size_t>(row)];
            first[static_cast<std::size_t>(fuel.V98FuelID)] = &fuel;
        }
        return first;
    }();
    return rows;
}

} // namespace

const V98FuelsRecord* FindFuelRowByID(V98FuelIDs FuelId) {
    // The identity's number is the index, so identities must stay within 0 to 255.
    return rowsByIdentity()[static_cast<std::size_t>(FuelId)];
}

const V98FuelsRecord* FindFuelRowByXMLCodeV99(int Code) {
    return firstFuelRow(
        1, [Code](const V98FuelsRecord& row) { return row.XMLHeatingFuelTypeCodeV99 == Code; });
}

QString ReadOnPeakAsOffPeak(const QString& Name) {
    QString name = Name;
    const QString onPeak = QStringLiteral("on-peak");
    // The match is case-sensitive; without one, indexOf gives -1 and the name goes back unchanged.
    const qsizetype at = name.indexOf(onPeak);
    if (at >= 0)
        name.replace(at, onPeak.size(), QStringLiteral("off-peak"));
    return name;
}

V98FuelIDs FuelIDFromName(const QString& Name, bool OnPeakAsOffPeak) {
    QString name = OnPeakAsOffPeak ? ReadOnPeakAsOffPeak(Name) : Name;
    if (name == QLatin1String("Default"))
        name = QStringLiteral("Standard tariff");
    // The whole name must match, case included.
    const V98FuelsRecord* row =
        firstFuelRow(1, [&name](const V98FuelsRecord& r) { return r.FuelName == name; });
    return row != nullptr ? row->V98FuelID : V98FuelIDs::id_UnidentifiedV98FuelID;
}

const V98FuelsRecord& NamedFuel::row() const {
    // Reads OffPeak, not AsNamed, so an on-peak tariff leads to the row of its off-peak
    // counterpart.
    const V98FuelsRecord* found = FindFuelRowByID(OffPeak);
    return found != nullptr ? *found : V98FuelsTable()[0];
}

NamedFuel ResolveFuelName(const QString& Name) {
    // No row has an empty name: a system without a fuel costs no search.
    if (Name.isEmpty())
        return {};
    // The two identities can differ only when the name contains "on-peak".
    return {FuelIDFromName(Name, false), FuelIDFromName(Name, true), Name};
}

NamedFuel ResolvedFuel(const NamedFuel& Known, const QString& Name) {
    return Known.Name == Name ? Known : ResolveFuelName(Name);
}

bool GetFuelRecordByTable191Fuel(int Code, V98FuelsRecord& Row) {
    // Starts at row 0, unlike the other scans here, so a Code equal to the empty row's own
    // succeeds with that row.
    const V98FuelsRecord* row =
        firstFuelRow(0, [Code](const V98FuelsRecord& r) { return r.Table191Fuel == Code; });
    if (row == nullptr)
        return false;
    Row = *row;
    return true;
}

QString FuelNameByTable191Fuel(int Code) {
    const V98FuelsRecord* row =
        firstFuelRow(1, [Code](const V98FuelsRecord& r) { return r.Table191Fuel == Code; });
    return row != nullptr ? row->FuelName : QString();
}

const TTable191Fuel2005* FindFuel2005Row(int Category, int Fuel) {
    return findFuelPrice(gProductDatabase.GlobalFuel2005List, Category, Fuel);
}

const TTable191Fuel2005* FindFuel2009Row(int Category, int Fuel) {
    return findFuelPrice(gProductDatabase.GlobalFuel2009List, Category, Fuel);
}
