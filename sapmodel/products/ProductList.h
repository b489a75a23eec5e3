#pragma once

#include "core/text/StringList.h"

#include <QStringView>
#include <algorithm>
#include <cstdint>
#include <vector>

// A sorted list of product records (filed by model name or an empty text)
// that also finds its records by product index, as the worksheets and the
// project file ask for them: the first record in list order with an Index,
// and with a table key (TableStr) when one is given. The look-up is a binary
// search over an index of the list's positions, built by indexProducts() and
// built again at the next look-up after any change of the list.
template <class T> class ProductList : public StringList<T> {
public:
    using StringList<T>::StringList;
    ProductList(ProductList&& other) noexcept : StringList<T>(std::move(other)) {}
    ProductList& operator=(ProductList&& other) noexcept {
        StringList<T>::operator=(std::move(other));
        forgetIndex();
        other.forgetIndex();
        return *this;
    }

    // The first record with the product index; nullptr when there is none.
    T* findByIndex(int Index) const {
        const auto [first, last] = slotsOf(Index);
        return first == last ? nullptr : this->object(first->position);
    }
    // The first record with the product index and the table key.
    T* findByIndex(int Index, QStringView Table) const requires requires(const T& record) {
        record.TableStr;
    }
    {
        const auto [first, last] = slotsOf(Index);
        for (auto slot = first; slot != last; ++slot) {
            T* record = this->object(slot->position);
            if (record->TableStr == Table)
                return record;
        }
        return nullptr;
    }

    // Builds the index now, so that the first look-up does not wait for it.
    void indexProducts() const {
        if (m_indexed && m_indexedRevision == this->revision())
            return;
        std::vector<Slot> inListOrder;
        inListOrder.reserve(static_cast<std::size_t>(this->count()));
        // A deferred record was loaded with its product index as its tag, so
        // that indexing makes none of them.
        for (int i = 0; i < this->count(); ++i) {
            if (this->deferred(i))
                inListOrder.push_back(Slot{this->tag(i), i});
            else if (const T* record = this->object(i))
                inListOrder.push_back(Slot{record->Index, i});
        }
        m_slots = sortedByIndex(std::move(inListOrder));
        m_indexed = true;
        m_indexedRevision = this->revision();
    }

private:
    struct Slot {
        int index = 0;
        int position = 0;
    };
    using SlotIterator = typename std::vector<Slot>::const_iterator;

    // The slots ordered by product index and, for one index, in list order
    // (their order given): a stable radix sort over the indexes' range,
    // eleven bits a pass.
    static std::vector<Slot> sortedByIndex(std::vector<Slot> inListOrder) {
        if (inListOrder.empty())
            return inListOrder;
        const auto [low, high] =
            std::minmax_element(inListOrder.begin(), inListOrder.end(),
                                [](const Slot& a, const Slot& b) { return a.index < b.index; });
        const std::int64_t lowest = low->index;
        const auto range = static_cast<std::uint64_t>(std::int64_t{high->index} - lowest);
        constexpr int kBits = 11;
        constexpr std::size_t kBuckets = std::size_t{1} << kBits;
        std::vector<Slot> sorted(inListOrder.size());
        for (int shift = 0; shift == 0 || (range >> shift) != 0; shift += kBits) {
            const auto digit = [&](const Slot& slot) {
                return static_cast<std::size_t>(
                    (static_cast<std::uint64_t>(slot.index - lowest) >> shift) & (kBuckets - 1));
            };
            std::vector<std::uint32_t> start(kBuckets + 1, 0);
            for (const Slot& slot : inListOrder)
                ++start[digit(slot) + 1];
            for (std::size_t b = 1; b <= kBuckets; ++b)
                start[b] += start[b - 1];
            for (const Slot& slot : inListOrder)
                sorted[start[digit(slot)]++] = slot;
            inListOrder.swap(sorted);
        }
        return inListOrder;
    }

    std::pair<SlotIterator, SlotIterator> slotsOf(int Index) const {
        indexProducts();
        const auto first =
            std::lower_bound(m_slots.begin(), m_slots.end(), Index,
                             [](const Slot& slot, int index) { return slot.index < index; });
        auto last = first;
        while (last != m_slots.end() && last->index == Index)
            ++last;
        return {first, last};
    }
    void forgetIndex() {
        m_slots.clear();
        m_indexed = false;
    }

    mutable std::vector<Slot> m_slots; // by product index, then list position
    mutable bool m_indexed = false;
    mutable std::uint64_t m_indexedRevision = 0;
};
