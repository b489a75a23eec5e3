/*
 * Turns a kind of fitting into a room text through a table indexed by the enumeration's value.
 */
#include "sapmodel/water/PlumbingTypeRooms.h"

#include <array>

namespace {

// One row per kind 0 to 12.
constexpr std::array<const char*, 13> kRooms = {
    "",         "",         "",        "",        "Kitchen", "Bathroom", "Bathroom",
    "Bathroom", "Bathroom", "Kitchen", "Kitchen", "Kitchen", "Kitchen",
};

} // namespace

QString PlumbingTypeRoom(PlumbingTypes Type) {
    // A negative value becomes a huge row here and gives an empty text too.
    const auto row = static_cast<std::size_t>(Type);
    return row < kRooms.size() ? QString::fromLatin1(kRooms[row]) : QString();
}
