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
        m_slots.clear();
        m_slots.reserve(static_cast<std::size_t>(this->count()));
        // A deferred record was loaded with its product index as its tag, so
        // that indexing makes none of them.
        for (int i = 0; i < this->count(); ++i) {
            if (this->deferred(i))
                m_slots.push_back(Slot{this->tag(i), i});
            else if (const T* record = this->object(i))
                m_slots.push_back(Slot{record->Index, i});
        }
        // Stable: the records of one index stay in list order.
        std::stable_sort(m_slots.begin(), m_slots.end(),
                         [](const Slot& a, const Slot& b) { return a.index < b.index; });
        m_indexed = true;
        m_indexedRevision = this->revision();
    }

private:
    struct Slot {
        int index = 0;
        int position = 0;
    };
    using SlotIterator = typename std::vector<Slot>::const_iterator;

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
