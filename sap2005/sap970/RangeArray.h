#pragma once

#include <array>
#include <cstddef>

// A fixed array indexed First..Last, as the worksheet boxes and storey tables are numbered
// (storeys 1 to 4, boxes 7 to 145). An index outside the range is a programming error: it
// throws std::out_of_range (std::array::at) rather than reach a neighbouring value.
template <class T, int First, int Last> class RangeArray {
    static_assert(First <= Last);

public:
    static constexpr int first() { return First; }
    static constexpr int last() { return Last; }
    static constexpr std::size_t size() { return static_cast<std::size_t>(Last - First + 1); }

    T& operator[](int Index) { return m_values.at(offset(Index)); }
    const T& operator[](int Index) const { return m_values.at(offset(Index)); }
    // Every entry set to Value.
    void fill(const T& Value) { m_values.fill(Value); }

    bool operator==(const RangeArray&) const = default;

private:
    static std::size_t offset(int Index) {
        return static_cast<std::size_t>(static_cast<long long>(Index) - First);
    }

    std::array<T, size()> m_values{};
};
