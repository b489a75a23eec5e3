#pragma once

#include "core/text/StringList.h"

#include <QStringView>
#include <cstdint>
#include <cstring>
#include <memory>

// A sorted list of product records (filed by model name or an empty text)
// that also finds its records by product index, as the worksheets and the
// project file ask for them: the first record in list order with an Index,
// and with a table key (TableStr) when one is given. The look-up goes through
// an index of the list's positions built by indexProducts() in one pass over
// the list, and built again at the next look-up after any change of the list:
// a hash table gives the first position of a product index in one step, each
// position the next one with the same index (so that a product index's
// positions are walked in list order), and the records found are kept beside
// their positions, so that a look-up again does not go back to the list.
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
        const std::uint32_t first = firstPositionOf(Index);
        return first == kNone ? nullptr : recordAt(first);
    }
    // The first record with the product index and the table key.
    T* findByIndex(int Index, QStringView Table) const requires requires(const T& record) {
        record.TableStr;
    }
    {
        for (std::uint32_t at = firstPositionOf(Index); at != kNone; at = m_next[at]) {
            T* record = recordAt(at);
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
        const auto count = static_cast<std::uint32_t>(this->count());
        // At most half full however few of the indexes differ.
        int bits = 4;
        while ((std::size_t{1} << bits) < 2 * std::size_t{count})
            ++bits;
        const std::size_t mask = (std::size_t{1} << bits) - 1;
        // A table of zero bytes is all free; every position's next and
        // record are written below, so those are left uninitialised.
        m_table.reset(new Start[mask + 1]);
        std::memset(m_table.get(), 0, (mask + 1) * sizeof(Start));
        m_next.reset(new std::uint32_t[count]);
        m_records.reset(new T*[count]);
        m_bits = bits;
        Start* const table = m_table.get();
        std::uint32_t* const next = m_next.get();
        T** const records = m_records.get();
        // From the last position to the first, each put before the positions
        // of its index met so far: the table ends with each index's first
        // position, and the positions of an index are linked in list order.
        for (std::uint32_t position = count; position-- > 0;) {
            // A deferred record was loaded with its product index as its
            // tag, so that indexing makes none of them.
            const int at = static_cast<int>(position);
            const bool deferred = this->deferred(at);
            T* const record = deferred ? nullptr : this->object(at);
            records[position] = record;
            next[position] = kNone;
            int index = 0;
            if (deferred)
                index = this->tag(at);
            else if (record != nullptr)
                index = record->Index;
            else
                continue;
            // The entry of the index or the free one where it goes, found in
            // one test of both: an index is met first or again about as often,
            // which a branch on either could not foresee.
            std::size_t slot = home(index, bits);
            while (otherIndex(table[slot], index))
                slot = (slot + 1) & mask;
            next[position] = table[slot].after - 1; // kNone for an index not met yet
            table[slot] = Start{index, position + 1};
        }
        m_indexed = true;
        m_indexedRevision = this->revision();
    }

private:
    // A product index and one more than its first position, in the hash
    // table; after is 0 in a free entry, so that a new table is zero bytes.
    struct Start {
        int index;
        std::uint32_t after;
    };
    static constexpr std::uint32_t kNone = 0xFFFFFFFFu;

    // Where a product index's look-up starts in the table (of a power of two
    // entries, bits its logarithm): a multiplicative hash, which spreads
    // runs of indexes over the table.
    static std::size_t home(int index, int bits) {
        return static_cast<std::size_t>((static_cast<std::uint32_t>(index) * 0x9E3779B1u) >>
                                        (32 - bits));
    }
    // Not zero when the entry is taken by another product index than the one
    // looked for (the bits in which the two differ); zero for a free entry
    // and for the index's own, so that a search tests once an entry.
    static std::uint32_t otherIndex(const Start& start, int index) {
        const std::uint32_t taken = 0u - static_cast<std::uint32_t>(start.after != 0);
        return (static_cast<std::uint32_t>(start.index) ^ static_cast<std::uint32_t>(index)) &
               taken;
    }
    // The first position of the product index, or kNone.
    std::uint32_t firstPositionOf(int Index) const {
        indexProducts();
        const std::size_t mask = (std::size_t{1} << m_bits) - 1;
        for (std::size_t slot = home(Index, m_bits);; slot = (slot + 1) & mask) {
            const Start& start = m_table[slot];
            if (start.after == 0 || start.index == Index)
                return start.after - 1; // kNone for a free entry
        }
    }
    // The record at a position, made (a deferred one) and kept at the first
    // ask.
    T* recordAt(std::uint32_t position) const {
        T*& record = m_records[position];
        if (record == nullptr)
            record = this->object(static_cast<int>(position));
        return record;
    }
    void forgetIndex() const {
        m_table.reset();
        m_next.reset();
        m_records.reset();
        m_indexed = false;
    }

    // The first position of each product index, 2 to the m_bits entries.
    mutable std::unique_ptr<Start[]> m_table;
    mutable int m_bits = 0;
    // Of each position: the next position with its product index, and its
    // record once made or asked for.
    mutable std::unique_ptr<std::uint32_t[]> m_next;
    mutable std::unique_ptr<T*[]> m_records;
    mutable bool m_indexed = false;
    mutable std::uint64_t m_indexedRevision = 0;
};
