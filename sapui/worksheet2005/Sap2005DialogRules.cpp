#include "sapui/worksheet2005/Sap2005DialogRules.h"

#include "core/Common.h"
#include "core/text/NumberFormat.h"
#include "sapmodel/texts/SapHeatingLists.h"

#include <array>

namespace {

// Item indexes of the ventilation type group.
enum VentItem : int {
    BalancedNoRecovery = 2,
    BalancedWithRecovery = 3,
    WholeHouseExtract = 6,
    DecentralisedExtract = 7,
};

// Summer effective air change rates (ach) by building form (rows) and window opening (columns:
// trickle vents only, slightly open, fully open, open half the time).
constexpr std::array<std::array<double, 4>, 4> kSummerAirChanges = {{
    {0.1, 0.8, 6, 3},   // single storey, cross ventilation possible
    {0.1, 0.5, 4, 2},   // single storey, cross ventilation not possible
    {0.2, 1, 8, 4},     // two storey, cross ventilation possible
    {0.1, 0.6, 5, 2.5}, // two storey, cross ventilation not possible
}};

bool IsItem(int Item, int Count) {
    return Item >= 0 && Item < Count;
}

} // namespace

QString LivingAreaFractionText2005(double LivingArea, double TotalFloorArea) {
    return FormatFixed(Over(LivingArea, TotalFloorArea), 2);
}

QString LivingAreaOfFractionText2005(double Fraction, double TotalFloorArea) {
    return FormatFixed(Fraction * TotalFloorArea, 2);
}

QString AssumedQ50Text(bool InScotland, bool AccreditedDetails) {
    return InScotland && AccreditedDetails ? QStringLiteral("10.0") : QStringLiteral("15.0");
}

QString VentilationTypeName(int Item) {
    // The names of the input-data report, by stored value.
    return IsItem(Item, VentilationTypeCount)
               ? VentilationSystemNames[static_cast<std::size_t>(Item + 1)].toString()
               : QString();
}

bool VentilationTypeHasNoFans(int Item) {
    return Item == BalancedNoRecovery || Item == BalancedWithRecovery || Item == WholeHouseExtract;
}

bool VentilationTypeHasMechVentSource(int Item) {
    return Item == BalancedNoRecovery || Item == BalancedWithRecovery ||
           Item == WholeHouseExtract || Item == DecentralisedExtract;
}

MechVentLookup MechVentLookupOf(int Item) {
    switch (Item) {
    case BalancedNoRecovery:
        return {kCentralMechVentKey, 2};
    case BalancedWithRecovery:
        return {kCentralMechVentKey, 3};
    case WholeHouseExtract:
        return {kCentralMechVentKey, 1};
    case DecentralisedExtract:
        return {kDecentralMechVentKey, 2};
    default:
        return {};
    }
}

double EffectiveAirChangeRateOf(int BuildingFormItem, int WindowOpeningItem) {
    if (!IsItem(BuildingFormItem, 4) || !IsItem(WindowOpeningItem, 4))
        return -1;
    return kSummerAirChanges[static_cast<std::size_t>(BuildingFormItem)]
                            [static_cast<std::size_t>(WindowOpeningItem)];
}
