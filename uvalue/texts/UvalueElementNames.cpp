/*
 * Turns enumeration values into display names by using the value as an index into a fixed table.
 */
#include "uvalue/texts/UvalueElementNames.h"

// The position is the meaning: an entry moved or inserted here renames the types after it.
const std::array<QStringView, 12> UElementTypeNames = {
    u"Undefined",
    u"Flat roof",
    u"Wall",
    u"Floor",
    u"Pitch roof, horizontal ceiling",
    u"Pitched roof, ceiling at rafter line",
    u"Suspended ground floor",
    u"Solid ground floor",
    u"Basement wall",
    u"Basement floor",
    u"BRE443 Pitched roof - insulation at ceiling level",
    u"BRE443 Pitched roof - insulation at rafter level, flat ceiling",
};

QString UElementTypeName(UElementTypes Type) {
    const auto index = static_cast<std::size_t>(Type);
    // Converted to unsigned, a negative value becomes a huge index, so this one comparison covers
    // both ends.
    return index < UElementTypeNames.size() ? UElementTypeNames[index].toString() : QString();
}

QString EmissivityName(Emmissivitys Emissivity) {
    static constexpr std::array<QStringView, 3> names = {u"Undefined", u"High", u"Low"};
    const auto index = static_cast<std::size_t>(Emissivity);
    return index < names.size() ? names[index].toString() : QString();
}
