#pragma once

#include <array>
#include <cstddef>
#include <type_traits>

// Reads one row of a constant table by its position. Positions come from enumeration bytes and
// codes stored in project files and records, and some tables have fewer rows than their
// enumeration has members (there is no country name for id_UndefinedCountry), so a position
// outside the table gives `missing` (by default the empty text, or a zero row) and never reads
// past the end.
template <typename T, std::size_t N>
constexpr T TableEntry(const std::array<T, N>& table, int index,
                       std::type_identity_t<T> missing = T{}) {
    if (index < 0 || static_cast<std::size_t>(index) >= N) {
        return missing;
    }
    return table[static_cast<std::size_t>(index)];
}

template <typename T, std::size_t N, typename E>
requires std::is_enum_v<E>
constexpr T TableEntry(const std::array<T, N>& table, E member,
                       std::type_identity_t<T> missing = T{}) {
    return TableEntry(table, static_cast<int>(member), missing);
}
