#pragma once

#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

// A list of text keys with an attached object per entry, optionally kept
// sorted. It is the one list class of the program's model: products, layers,
// buildings and the rest are kept in it.
//
// - Keys compare without regard to letter case (QString's case-insensitive
//   comparison, code unit by code unit after case folding).
// - A sorted list finds the leftmost of equal keys by binary search, and a new
//   key equal to existing ones goes before them.
// - The duplicates rule (default Accept): Accept adds an equal key, Ignore
//   leaves the list as it is, Error refuses it and reports
//   StringListStatus::Duplicate to the caller. A refused object is
//   handed back in AddResult::rejected, never silently destroyed.
// - An owning list deletes its objects when they are removed or the list is
//   destroyed.
// - revision() changes with every change of the entries, so that an index
//   kept beside a list knows when to rebuild.
// - An owning list may be loaded with deferred entries (addAll with a maker):
//   an entry's object is made by the maker when it is first asked for, so
//   that a list filled from a large file makes only the objects a run looks
//   at. Asking for an object may therefore make it: a list is used from one
//   thread at a time.

enum class StringListDuplicates { Accept, Ignore, Error };
enum class StringListOwnership { Owns, DoesNotOwn };
enum class StringListStatus { Added, Ignored, Duplicate };

struct NoListObject {};

template <class T = NoListObject> class StringList {
public:
    struct AddResult {
        // Position of the new entry; for Ignored and Duplicate, the position
        // of the existing equal key.
        int index = -1;
        StringListStatus status = StringListStatus::Added;
        std::unique_ptr<T> rejected; // the object, when it was not added
        bool added() const { return status == StringListStatus::Added; }
    };

    explicit StringList(bool sorted = false,
                        StringListDuplicates duplicates = StringListDuplicates::Accept,
                        StringListOwnership ownership = StringListOwnership::Owns)
        : m_sorted(sorted), m_duplicates(duplicates),
          m_owns(ownership == StringListOwnership::Owns) {}
    ~StringList() { clear(); }
    StringList(const StringList&) = delete;
    StringList& operator=(const StringList&) = delete;
    StringList(StringList&& other) noexcept { *this = std::move(other); }
    StringList& operator=(StringList&& other) noexcept {
        if (this != &other) {
            clear();
            m_entries = std::move(other.m_entries);
            other.m_entries.clear();
            m_makers = std::move(other.m_makers);
            other.m_makers.clear();
            ++other.m_revision;
            m_sorted = other.m_sorted;
            m_duplicates = other.m_duplicates;
            m_owns = other.m_owns;
        }
        return *this;
    }

    bool sorted() const { return m_sorted; }
    StringListDuplicates duplicates() const { return m_duplicates; }
    bool ownsObjects() const { return m_owns; }
    void setDuplicates(StringListDuplicates duplicates) { m_duplicates = duplicates; }
    // Switching a list to sorted sorts it (stably, so equal keys keep their
    // order).
    void setSorted(bool sorted) {
        if (sorted && !m_sorted) {
            std::stable_sort(
                m_entries.begin(), m_entries.end(),
                [](const Entry& a, const Entry& b) { return compare(a.key, b.key) < 0; });
            ++m_revision;
        }
        m_sorted = sorted;
    }

    int count() const { return static_cast<int>(m_entries.size()); }
    // Changes whenever an entry is added, removed, moved or given a new key.
    std::uint64_t revision() const { return m_revision; }
    bool isEmpty() const { return m_entries.empty(); }
    const QString& key(int index) const {
        return m_entries.at(static_cast<std::size_t>(index)).key;
    }
    // The object of the entry; a deferred entry's is made now.
    T* object(int index) const {
        const Entry& entry = m_entries.at(static_cast<std::size_t>(index));
        return entry.object != nullptr || entry.maker == 0 ? entry.object : make(entry);
    }
    // The entry was added deferred and its object is not made yet.
    bool deferred(int index) const {
        const Entry& entry = m_entries.at(static_cast<std::size_t>(index));
        return entry.object == nullptr && entry.maker != 0;
    }
    // The number the entry was loaded with (BulkEntry::tag), for reading
    // without making a deferred entry's object.
    int tag(int index) const { return m_entries.at(static_cast<std::size_t>(index)).tag; }
    QStringList keys() const {
        QStringList list;
        list.reserve(count());
        for (const auto& entry : m_entries)
            list << entry.key;
        return list;
    }

    // Adds an entry; a sorted list places it by its key, an unsorted list at
    // the end. The list takes the object (an owning list) or refers to it.
    AddResult add(const QString& key, std::unique_ptr<T> object = {}) {
        return addEntry(key, object.release());
    }
    // For lists that do not own their objects.
    AddResult addReference(const QString& key, T* object) { return addEntry(key, object); }

    // Makes the object of a deferred entry from the number it was loaded
    // with (BulkEntry::made).
    using Maker = std::function<std::unique_ptr<T>(std::uint64_t made)>;
    // Registers a maker for deferred entries (an owning list only); the
    // number that names it in BulkEntry::maker.
    std::uint32_t addMaker(Maker maker) {
        m_makers.push_back(std::move(maker));
        return static_cast<std::uint32_t>(m_makers.size());
    }

    // One entry of a bulk load: with its object, or deferred, without one and
    // with the maker (from addMaker) and the number it is made from.
    struct BulkEntry {
        QString key;
        std::unique_ptr<T> object;
        std::uint32_t maker = 0;
        std::uint64_t made = 0;
        int tag = 0; // kept with the entry, see tag()
    };
    // An entry of a bulk load that the duplicates rule refused.
    struct BulkRefusal {
        int position = -1; // its position in the loaded entries
        StringListStatus status = StringListStatus::Ignored;
        QString key;
        std::unique_ptr<T> object; // handed back, as add() does
    };
    struct BulkResult {
        int added = 0;
        std::vector<BulkRefusal> refused; // in the order of the loaded entries
    };

    // Adds many entries at once: appends them and sorts once (n log n), for
    // the loaders that fill a list from a file. The list ends exactly as if
    // add() had been called for each entry in order: equal keys before the
    // existing ones (so equal keys of the load end in reverse order), and the
    // duplicates rule refusing a key already in the list or earlier in the
    // load.
    BulkResult addAll(std::vector<BulkEntry> entries) {
        BulkResult result;
        const std::size_t n = entries.size();
        std::vector<bool> keep(n, true);
        if (m_duplicates != StringListDuplicates::Accept) {
            // Order the load by key, first arrival first among equal keys, and
            // refuse every entry whose key is in the list or arrived earlier.
            std::vector<std::size_t> order(n);
            for (std::size_t i = 0; i < n; ++i)
                order[i] = i;
            std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
                return compare(entries[a].key, entries[b].key) < 0;
            });
            const StringList existing = sortedView();
            for (std::size_t i = 0; i < n; ++i) {
                const std::size_t at = order[i];
                int unused = 0;
                const bool repeated =
                    (i > 0 && compare(entries[order[i - 1]].key, entries[at].key) == 0) ||
                    existing.find(entries[at].key, unused);
                if (repeated)
                    keep[at] = false;
            }
            const StringListStatus refusal = m_duplicates == StringListDuplicates::Ignore
                                                 ? StringListStatus::Ignored
                                                 : StringListStatus::Duplicate;
            for (std::size_t i = 0; i < n; ++i)
                if (!keep[i])
                    result.refused.push_back(BulkRefusal{static_cast<int>(i), refusal,
                                                         std::move(entries[i].key),
                                                         takeBulkObject(entries[i])});
        }
        std::vector<Entry> loaded;
        loaded.reserve(n - result.refused.size());
        for (std::size_t i = 0; i < n; ++i)
            if (keep[i])
                loaded.push_back(Entry{std::move(entries[i].key), entries[i].object.release(),
                                       entries[i].made, entries[i].maker, entries[i].tag});
        result.added = static_cast<int>(loaded.size());
        ++m_revision;
        if (!m_sorted) {
            m_entries.reserve(m_entries.size() + loaded.size());
            for (auto& entry : loaded)
                m_entries.push_back(std::move(entry));
            return result;
        }
        // One-by-one insertion puts a later equal key first: the load is
        // ordered by key and, among equal keys, latest first (positions are
        // sorted, not the entries, which are moved once), then merged before
        // the existing equal keys.
        std::vector<std::uint32_t> order = latestFirstWhenAllEqual(loaded);
        if (order.empty())
            order = sortedOrder(loaded);
        std::vector<Entry> merged;
        merged.reserve(m_entries.size() + loaded.size());
        auto existing = m_entries.begin();
        for (const std::uint32_t at : order) {
            while (existing != m_entries.end() && compare(existing->key, loaded[at].key) < 0)
                merged.push_back(std::move(*existing++));
            merged.push_back(std::move(loaded[at]));
        }
        for (; existing != m_entries.end(); ++existing)
            merged.push_back(std::move(*existing));
        m_entries = std::move(merged);
        return result;
    }

private:
    struct Entry;

    // The positions of a load whose keys all compare equal (a table filed
    // under the empty key), latest first; empty for any other load.
    static std::vector<std::uint32_t> latestFirstWhenAllEqual(const std::vector<Entry>& loaded) {
        for (const Entry& entry : loaded)
            if (compare(entry.key, loaded.front().key) != 0)
                return {};
        std::vector<std::uint32_t> order(loaded.size());
        for (std::size_t i = 0; i < order.size(); ++i)
            order[i] = static_cast<std::uint32_t>(order.size() - 1 - i);
        return order;
    }

    // The positions of a load ordered by key and, among equal keys, latest
    // first.
    static std::vector<std::uint32_t> sortedOrder(const std::vector<Entry>& loaded) {
        const FoldedKeys folded(loaded);
        // Sorted with the first sixteen folded bytes beside the position,
        // which order most pairs without a look at the rest.
        struct Sorted {
            std::uint64_t prefix[2];
            std::uint32_t at;
            bool ascii;
            // The key is plain ASCII of at most sixteen letters, which its
            // prefix holds whole, and its size.
            bool whole;
            std::uint16_t size;
        };
        std::vector<Sorted> sorted(loaded.size());
        for (std::size_t i = 0; i < sorted.size(); ++i) {
            const bool whole = folded.ascii(i) && folded.size(i) <= 16;
            sorted[i] = Sorted{{folded.prefix(i, 0), folded.prefix(i, 1)},
                               static_cast<std::uint32_t>(i),
                               folded.ascii(i),
                               whole,
                               static_cast<std::uint16_t>(whole ? folded.size(i) : 0)};
        }
        std::sort(sorted.begin(), sorted.end(), [&](const Sorted& a, const Sorted& b) {
            if (a.ascii && b.ascii) {
                if (a.prefix[0] != b.prefix[0])
                    return a.prefix[0] < b.prefix[0];
                if (a.prefix[1] != b.prefix[1])
                    return a.prefix[1] < b.prefix[1];
                if (a.whole && b.whole)
                    return a.size != b.size ? a.size < b.size : a.at > b.at;
            }
            const int c = folded.compare(a.at, b.at, loaded[a.at].key, loaded[b.at].key);
            return c < 0 || (c == 0 && a.at > b.at);
        });
        std::vector<std::uint32_t> order(sorted.size());
        for (std::size_t i = 0; i < sorted.size(); ++i)
            order[i] = sorted[i].at;
        return order;
    }

public:
    // Inserts at a position of an unsorted list (a sorted list adds by key).
    AddResult insert(int index, const QString& key, std::unique_ptr<T> object = {}) {
        if (m_sorted)
            return add(key, std::move(object));
        index = std::clamp(index, 0, count());
        m_entries.insert(m_entries.begin() + index, Entry{key, object.release()});
        ++m_revision;
        return AddResult{index, StringListStatus::Added, {}};
    }

    // Binary search on a sorted list (linear on an unsorted one). Returns true
    // when the key is present; index is then the leftmost equal entry, else
    // (sorted lists) the position where the key would be inserted.
    bool find(const QString& key, int& index) const {
        if (!m_sorted) {
            index = indexOf(key);
            if (index < 0) {
                index = count();
                return false;
            }
            return true;
        }
        int low = 0;
        int high = count() - 1;
        bool found = false;
        while (low <= high) {
            const int middle = low + (high - low) / 2;
            const int c = compare(m_entries[static_cast<std::size_t>(middle)].key, key);
            if (c < 0) {
                low = middle + 1;
            } else {
                high = middle - 1;
                if (c == 0)
                    found = true;
            }
        }
        index = low;
        return found;
    }

    // Position of the first entry with the key, or -1.
    int indexOf(const QString& key) const {
        if (m_sorted) {
            int index = 0;
            return find(key, index) ? index : -1;
        }
        for (int i = 0; i < count(); ++i)
            if (compare(m_entries[static_cast<std::size_t>(i)].key, key) == 0)
                return i;
        return -1;
    }
    bool contains(const QString& key) const { return indexOf(key) >= 0; }
    // The object of the first entry with the key, or nullptr.
    T* objectOf(const QString& key) const {
        const int index = indexOf(key);
        return index < 0 ? nullptr : object(index);
    }
    // Position of the entry holding the object, or -1.
    int indexOfObject(const T* object) const {
        for (int i = 0; i < count(); ++i)
            if (m_entries[static_cast<std::size_t>(i)].object == object)
                return i;
        return -1;
    }

    // Removes an entry, deleting its object when the list owns it.
    void removeAt(int index) {
        auto it = m_entries.begin() + index;
        if (m_owns)
            delete it->object;
        m_entries.erase(it);
        ++m_revision;
    }
    // Removes an entry and hands its object to the caller.
    std::unique_ptr<T> takeAt(int index) {
        std::unique_ptr<T> object(this->object(index));
        auto it = m_entries.begin() + index;
        m_entries.erase(it);
        ++m_revision;
        return object;
    }
    // Changes the key of an entry; a sorted list moves it to its new place.
    void setKey(int index, const QString& key) {
        if (!m_sorted) {
            m_entries[static_cast<std::size_t>(index)].key = key;
            ++m_revision;
            return;
        }
        T* object = takeAt(index).release();
        addEntry(key, object, /*force=*/true);
    }
    // Moves an entry of an unsorted list.
    void move(int from, int to) {
        if (m_sorted || from == to)
            return;
        Entry entry = m_entries[static_cast<std::size_t>(from)];
        m_entries.erase(m_entries.begin() + from);
        m_entries.insert(m_entries.begin() + to, entry);
        ++m_revision;
    }
    void clear() {
        if (m_owns)
            for (auto& entry : m_entries)
                delete entry.object;
        m_entries.clear();
        m_makers.clear();
        ++m_revision;
    }

    // The order of QString::compare without regard to case (its sign), with
    // a short path over the plain ASCII start of the keys, where folding the
    // case is lowering A to Z.
    static int compare(const QString& a, const QString& b) {
        const QChar* p = a.constData();
        const QChar* q = b.constData();
        const qsizetype n = std::min(a.size(), b.size());
        for (qsizetype i = 0; i < n; ++i) {
            char16_t c = p[i].unicode();
            char16_t d = q[i].unicode();
            if ((c | d) >= 0x80)
                return QStringView(a).sliced(i).compare(QStringView(b).sliced(i),
                                                        Qt::CaseInsensitive);
            if (c >= u'A' && c <= u'Z')
                c += u'a' - u'A';
            if (d >= u'A' && d <= u'Z')
                d += u'a' - u'A';
            if (c != d)
                return c < d ? -1 : 1;
        }
        return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
    }

private:
    struct Entry {
        QString key;
        // Made on first ask for a deferred entry (maker > 0).
        mutable T* object = nullptr;
        std::uint64_t made = 0;
        std::uint32_t maker = 0;
        int tag = 0;
    };

    // The keys of a bulk load with the case of their letters folded once,
    // so that sorting them compares bytes: a key of plain ASCII folds to its
    // bytes with A to Z lowered, and such keys compare as compare() compares
    // them; any other key is compared by compare().
    class FoldedKeys {
    public:
        explicit FoldedKeys(const std::vector<Entry>& entries) : m_keys(entries.size()) {
            std::size_t total = 0;
            for (const Entry& entry : entries)
                total += static_cast<std::size_t>(entry.key.size());
            m_bytes.resize(total);
            std::size_t used = 0;
            for (std::size_t i = 0; i < entries.size(); ++i) {
                const QString& key = entries[i].key;
                Folded& folded = m_keys[i];
                folded.offset = static_cast<std::uint32_t>(used);
                unsigned char* const out = m_bytes.data() + used;
                const QChar* const in = key.constData();
                const auto size = static_cast<std::size_t>(key.size());
                for (std::size_t k = 0; k < size; ++k) {
                    char16_t unit = in[k].unicode();
                    if (unit >= 0x80) {
                        folded.ascii = false;
                        break;
                    }
                    if (unit >= u'A' && unit <= u'Z')
                        unit += u'a' - u'A';
                    out[k] = static_cast<unsigned char>(unit);
                }
                if (!folded.ascii)
                    continue;
                folded.size = static_cast<std::uint32_t>(size);
                used += size;
                // The first sixteen bytes, the first in the highest place: their order
                // is the bytes' order.
                for (std::size_t k = 0; k < 16; ++k)
                    folded.prefix[k / 8] = (folded.prefix[k / 8] << 8) | (k < size ? out[k] : 0u);
            }
        }
        // Folded bytes 8 * half to 8 * half + 7 of key i, the first in the
        // highest place (0 past the key's end; 0 for a key that is not plain
        // ASCII).
        std::uint64_t prefix(std::size_t i, int half) const { return m_keys[i].prefix[half]; }
        // Key i is plain ASCII: keys of that kind whose prefixes differ are in
        // the order of their prefixes.
        bool ascii(std::size_t i) const { return m_keys[i].ascii; }
        // The size of key i when it is plain ASCII.
        std::uint32_t size(std::size_t i) const { return m_keys[i].size; }
        // The order of keys a and b (given as their positions and texts).
        int compare(std::size_t a, std::size_t b, const QString& keyA, const QString& keyB) const {
            const Folded& x = m_keys[a];
            const Folded& y = m_keys[b];
            if (!x.ascii || !y.ascii)
                return StringList::compare(keyA, keyB);
            for (int half = 0; half < 2; ++half)
                if (x.prefix[half] != y.prefix[half])
                    return x.prefix[half] < y.prefix[half] ? -1 : 1;
            const std::uint32_t n = std::min(x.size, y.size);
            const int c = n == 0 ? 0 : std::memcmp(&m_bytes[x.offset], &m_bytes[y.offset], n);
            if (c != 0)
                return c;
            return x.size == y.size ? 0 : (x.size < y.size ? -1 : 1);
        }

    private:
        struct Folded {
            std::uint64_t prefix[2] = {0, 0};
            std::uint32_t offset = 0;
            std::uint32_t size = 0;
            bool ascii = true;
        };
        std::vector<Folded> m_keys;
        std::vector<unsigned char> m_bytes;
    };

    T* make(const Entry& entry) const {
        entry.object = m_makers[entry.maker - 1](entry.made).release();
        return entry.object;
    }
    std::unique_ptr<T> takeBulkObject(BulkEntry& entry) const {
        if (entry.object == nullptr && entry.maker != 0)
            return m_makers[entry.maker - 1](entry.made);
        return std::move(entry.object);
    }

    AddResult addEntry(const QString& key, T* object, bool force = false) {
        int index = 0;
        const bool present =
            (m_sorted || m_duplicates != StringListDuplicates::Accept) && find(key, index);
        if (present && !force && m_duplicates != StringListDuplicates::Accept) {
            AddResult result{index,
                             m_duplicates == StringListDuplicates::Ignore
                                 ? StringListStatus::Ignored
                                 : StringListStatus::Duplicate,
                             {}};
            if (m_owns)
                result.rejected.reset(object);
            return result;
        }
        if (!m_sorted)
            index = count();
        m_entries.insert(m_entries.begin() + index, Entry{key, object});
        ++m_revision;
        return AddResult{index, StringListStatus::Added, {}};
    }

    // A sorted, non-owning copy of the entries, for looking keys up in an
    // unsorted list (it does not own the objects).
    StringList sortedView() const {
        StringList view(true, StringListDuplicates::Accept, StringListOwnership::DoesNotOwn);
        view.m_entries = m_entries;
        if (!m_sorted)
            std::stable_sort(
                view.m_entries.begin(), view.m_entries.end(),
                [](const Entry& a, const Entry& b) { return compare(a.key, b.key) < 0; });
        return view;
    }

    std::vector<Entry> m_entries;
    std::vector<Maker> m_makers; // of the deferred entries, numbered from 1
    bool m_sorted = false;
    StringListDuplicates m_duplicates = StringListDuplicates::Accept;
    bool m_owns = true;
    std::uint64_t m_revision = 0;
};
