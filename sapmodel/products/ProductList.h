#pragma once

#include "core/text/StringList.h"

#include <QStringView>
#include <algorithm>
#include <cstdint>
#include <vector>

// A sorted list of product records (filed by model name or an empty text)
// that also finds its records by product index, as the worksheets and the
// project file ask for them: the first record in list order with an Index,
// and with a table key (TableStr) when one is given. The look-up goes through
// an index of the list's positions ordered by product index, built by
// indexProducts() and built again at the next look-up after any change of the
// list: a hash table gives the first of a product index's positions in one
// step, and the records found are kept beside their positions, so that a
// look-up again does not go back to the list.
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
        const std::uint32_t first = firstSlotOf(Index);
        return first == kNone ? nullptr : recordAt(first);
    }
    // The first record with the product index and the table key.
    T* findByIndex(int Index, QStringView Table) const requires requires(const T& record) {
        record.TableStr;
    }
    {
        const std::uint32_t first = firstSlotOf(Index);
        if (first == kNone)
            return nullptr;
        for (std::uint32_t slot = first; slot < m_slots.size() && m_slots[slot].index == Index;
             ++slot) {
            T* record = recordAt(slot);
            if (record->TableStr == Table)
                return record;
        }
        return nullptr;
    }

    // Builds the index now, so that the first look-up does not wait for it.
    void indexProducts() const {
        if (m_indexed && m_indexedRevision == this->revision())
            return;
        forgetIndex();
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
        m_records.assign(m_slots.size(), nullptr);
        fillTable();
        m_indexed = true;
        m_indexedRevision = this->revision();
    }

private:
    struct Slot {
        int index = 0;
        int position = 0;
    };
    // A product index and its first slot, in the hash table.
    struct Start {
        int index = 0;
        std::uint32_t slot = kNone;
    };
    static constexpr std::uint32_t kNone = 0xFFFFFFFFu;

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

    // Where a product index's look-up starts in the table (of a power of two
    // entries, bits its logarithm): a multiplicative hash, which spreads
    // runs of indexes over the table.
    static std::size_t home(int index, int bits) {
        return static_cast<std::size_t>((static_cast<std::uint32_t>(index) * 0x9E3779B1u) >>
                                        (32 - bits));
    }
    // The first slot of each product index, in a table at most half full.
    void fillTable() const {
        std::size_t distinct = 0;
        for (std::size_t s = 0; s < m_slots.size(); ++s)
            distinct += s == 0 || m_slots[s].index != m_slots[s - 1].index;
        m_bits = 4;
        while ((std::size_t{1} << m_bits) < 2 * distinct)
            ++m_bits;
        m_table.assign(std::size_t{1} << m_bits, Start{});
        const std::size_t mask = m_table.size() - 1;
        for (std::size_t s = 0; s < m_slots.size(); ++s) {
            if (s > 0 && m_slots[s].index == m_slots[s - 1].index)
                continue;
            std::size_t at = home(m_slots[s].index, m_bits);
            while (m_table[at].slot != kNone)
                at = (at + 1) & mask;
            m_table[at] = Start{m_slots[s].index, static_cast<std::uint32_t>(s)};
        }
    }
    // The first slot of the product index, or kNone.
    std::uint32_t firstSlotOf(int Index) const {
        indexProducts();
        const std::size_t mask = m_table.size() - 1;
        for (std::size_t at = home(Index, m_bits);; at = (at + 1) & mask) {
            const Start& start = m_table[at];
            if (start.slot == kNone || start.index == Index)
                return start.slot;
        }
    }
    // The record of a slot, made (a deferred one) and kept at the first ask.
    T* recordAt(std::uint32_t slot) const {
        T*& record = m_records[slot];
        if (record == nullptr)
            record = this->object(m_slots[slot].position);
        return record;
    }
    void forgetIndex() const {
        m_slots.clear();
        m_records.clear();
        m_table.clear();
        m_indexed = false;
    }

    mutable std::vector<Slot> m_slots;  // by product index, then list position
    mutable std::vector<T*> m_records;  // of the slots, once asked for
    mutable std::vector<Start> m_table; // the first slot of each product index
    mutable int m_bits = 0;             // the table has 2 to the m_bits entries
    mutable bool m_indexed = false;
    mutable std::uint64_t m_indexedRevision = 0;
};
