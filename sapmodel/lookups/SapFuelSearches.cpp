#include "sapmodel/lookups/SapFuelSearches.h"

#include "sapmodel/products/ProductDatabaseLists.h"
#include "sapmodel/tables/SapFuelTables.h"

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
        const TTable191Fuel2005* price = List.object(i);
        if (price != nullptr && price->Table191Fuel2005FuelCategory == Category &&
            price->Table191Fuel2005Fuel == Fuel)
            return price;
    }
    return nullptr;
}

} // namespace

const V98FuelsRecord* FindFuelRowByID(V98FuelIDs FuelId) {
    return firstFuelRow(1, [FuelId](const V98FuelsRecord& row) { return row.V98FuelID == FuelId; });
}

const V98FuelsRecord* FindFuelRowByXMLCodeV99(int Code) {
    return firstFuelRow(
        1, [Code](const V98FuelsRecord& row) { return row.XMLHeatingFuelTypeCodeV99 == Code; });
}

QString ReadOnPeakAsOffPeak(const QString& Name) {
    QString name = Name;
    const QString onPeak = QStringLiteral("on-peak");
    const qsizetype at = name.indexOf(onPeak);
    if (at >= 0)
        name.replace(at, onPeak.size(), QStringLiteral("off-peak"));
    return name;
}

V98FuelIDs FuelIDFromName(const QString& Name, bool OnPeakAsOffPeak) {
    QString name = OnPeakAsOffPeak ? ReadOnPeakAsOffPeak(Name) : Name;
    if (name == QLatin1String("Default"))
        name = QStringLiteral("Standard tariff");
    const V98FuelsRecord* row =
        firstFuelRow(1, [&name](const V98FuelsRecord& r) { return r.FuelName == name; });
    return row != nullptr ? row->V98FuelID : V98FuelIDs::id_UnidentifiedV98FuelID;
}

bool GetFuelRecordByTable191Fuel(int Code, V98FuelsRecord& Row) {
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
