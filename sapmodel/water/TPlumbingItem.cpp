#include "sapmodel/water/TPlumbingItem.h"

#include "sapmodel/lookups/SapTextLookups.h"
#include "sapmodel/texts/SapHeatingLists.h"

#include <array>
#include <cstddef>

namespace {

struct PlumbingUse {
    double useFactor;
    double fixedUse; // litres per person per day
};

// Use factors and fixed uses of the water efficiency calculation by kind of
// fitting (row 0 the undefined kind).
// clang-format off
constexpr std::array<PlumbingUse, 13> PlumbingUses = {{
    {0, 0},         // undefined
    {4.42, 0},      // WC single flush
    {4.42, 0},      // WC dual flush
    {1.58, 1.58},   // tap (excluding kitchen or utility room)
    {0.44, 10.36},  // kitchen tap / utility room sink tap
    {0.11, 0},      // bath with shower
    {0.47, 0},      // shower over bath
    {0.50, 0},      // bath only
    {5.6, 0},       // shower only
    {2.1, 0},       // washing machine
    {3.6, 0},       // dishwasher
    {3.08, 0},      // waste disposal unit
    {1.0, 0},       // water softener
}};
// clang-format on
static_assert(PlumbingUses.size() == WaterFittingNames.size());

std::size_t KindRow(PlumbingTypes Type) {
    const auto row = static_cast<std::size_t>(Type);
    return row < PlumbingUses.size() ? row : 0;
}

} // namespace

QString PlumbingTypeName(PlumbingTypes Type) {
    return WaterFittingNames[KindRow(Type)].toString();
}

QString PlumbingTypeUnit(PlumbingTypes Type) {
    return WaterFittingUnits[KindRow(Type)].toString();
}

QString TPlumbingItem::getSortationString() const {
    return QStringLiteral("%1|%2|%3|%4")
        .arg(IntToZeroPadded(static_cast<int>(PlumbingType), 3), PlumbingRoom, PlumbingMake,
             PlumbingModel);
}

QString TPlumbingItem::getFullDescription() const {
    return QStringLiteral("%1 - %2, %3 %4 ")
        .arg(PlumbingMake, PlumbingModel, PlumbingDescription, PlumbingRef);
}

double TPlumbingItem::getUseFactor() const {
    return PlumbingUses[KindRow(PlumbingType)].useFactor;
}

double TPlumbingItem::getFixedUsage() const {
    return PlumbingUses[KindRow(PlumbingType)].fixedUse;
}

double TPlumbingItem::getInstallationWaterUsage() const {
    return getUseFactor() * PlumbingWaterUsage * PlumbingWaterQuatity + getFixedUsage();
}
