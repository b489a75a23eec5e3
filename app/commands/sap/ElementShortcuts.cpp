#include "app/commands/sap/ElementShortcuts.h"

#include <array>

namespace {

// In the order of SapElementButton; party walls open the walls.
constexpr std::array<int, SapElementButtonCount> kSapButtonTags{1, 5, 6, 8, 7, 2, 3, 4, 2};
// In the order of Sap970Element.
constexpr std::array<int, Sap970ElementCount> kSap970RowTags{1, 5, 6, 2, 3, 4, 8, 7, 0, 0};

} // namespace

int ElementKindTagOf(SapElementButton Button) {
    return kSapButtonTags.at(static_cast<std::size_t>(Button));
}

int ElementKindTagOf(Sap970Element Row) {
    return kSap970RowTags.at(static_cast<std::size_t>(Row));
}
