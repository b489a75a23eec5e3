#pragma once

#include <QtGlobal>

#include <array>
#include <cstddef>

// A fixed array indexed from First to Last, so that the worksheets address their boxes and
// storeys by the numbers they are known by (box 7 is Box[7]). An index outside First..Last is a
// programming error: debug builds stop on it, and no build ever reads or writes outside the
// values. A plain aggregate: it copies by assignment and compares with ==.
template <class T, int First, int Last> struct IndexedArray {
    static_assert(First <= Last, "an indexed array holds at least one value");

    static constexpr int first = First;
    static constexpr int last = Last;
    static constexpr std::size_t size = static_cast<std::size_t>(Last - First + 1);

    std::array<T, size> values{};

    // The value of Index (First..Last).
    T& operator[](int Index) { return values[offset(Index)]; }
    const T& operator[](int Index) const { return values[offset(Index)]; }

    // Every value set to Value.
    void fill(const T& Value) { values.fill(Value); }

    auto begin() { return values.begin(); }
    auto end() { return values.end(); }
    auto begin() const { return values.begin(); }
    auto end() const { return values.end(); }

    bool operator==(const IndexedArray&) const = default;

private:
    // Position of Index in values; an index out of range stops a debug build and is clamped to
    // the nearest end in any other.
    static std::size_t offset(int Index) {
        Q_ASSERT_X(Index >= First && Index <= Last, "IndexedArray", "index out of range");
        const int clamped = Index < First ? First : (Index > Last ? Last : Index);
        return static_cast<std::size_t>(clamped - First);
    }
};
