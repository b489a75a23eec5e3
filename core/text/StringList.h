#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QtEndian>
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <functional>
#include <iterator>
#include <memory>
#include <type_traits>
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
// - A deferred entry's key may be held as a byte range of the text its maker
//   reads (addMaker with KeyBytes), decoded to a QString only when the key is
//   asked for; the list orders and finds such keys in their bytes while they
//   are plain ASCII.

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
            m_keyBytes = std::move(other.m_keyBytes);
            other.m_keyBytes.clear();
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
                [this](const Entry& a, const Entry& b) { return compareEntries(a, b) < 0; });
            ++m_revision;
        }
        m_sorted = sorted;
    }

    int count() const { return static_cast<int>(m_entries.size()); }
    // Changes whenever an entry is added, removed, moved or given a new key.
    std::uint64_t revision() const { return m_revision; }
    bool isEmpty() const { return m_entries.empty(); }
    // The entry's key; one held as bytes is decoded now.
    const QString& key(int index) const {
        return keyOf(m_entries.at(static_cast<std::size_t>(index)));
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
            list << keyOf(entry);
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
    // The text that the keys of a maker's entries lie in (BulkEntry::keyAt),
    // and how a key's bytes decode: bytes below 0x80 must decode to the
    // character of the same number (Windows-1252 and UTF-8 do). The maker
    // keeps the bytes alive.
    struct KeyBytes {
        const char* data = nullptr;
        qsizetype size = 0;
        QString (*decode)(QByteArrayView bytes) = nullptr;
    };
    // Registers a maker for deferred entries (an owning list only); the
    // number that names it in BulkEntry::maker.
    std::uint32_t addMaker(Maker maker, KeyBytes keys = {}) {
        m_makers.push_back(std::move(maker));
        m_keyBytes.push_back(keys);
        return static_cast<std::uint32_t>(m_makers.size());
    }

    // One entry of a bulk load: with its object, or deferred, without one and
    // with the maker (from addMaker) and the number it is made from. A
    // deferred entry's key is key, or, when keyInBytes is set, the keySize
    // bytes at keyAt of its maker's KeyBytes.
    struct BulkEntry {
        QString key;
        std::unique_ptr<T> object;
        std::uint32_t maker = 0;
        std::uint64_t made = 0;
        int tag = 0; // kept with the entry, see tag()
        std::uint32_t keyAt = 0;
        std::uint32_t keySize = 0;
        bool keyInBytes = false;
    };
    // One deferred entry of a bulk load (DeferredLoad), held in a few
    // numbers so that a load of many thousands moves them cheaply: its maker
    // and the number it is made from, its tag, and its key: the keySize bytes
    // at keyAt of its maker's KeyBytes when keyInBytes is set, else the empty
    // key.
    struct DeferredEntry {
        std::uint64_t made = 0;
        std::uint32_t maker = 0;
        std::uint32_t keyAt = 0;
        std::uint32_t keySize = 0;
        int tag = 0;
        bool keyInBytes = false;
    };
    class DeferredLoad;

    // The key of an entry of a bulk load, decoded when it is held as bytes.
    QString bulkKey(const BulkEntry& entry) const {
        return entry.keyInBytes ? decodeKey(entry.maker, entry.keyAt, entry.keySize) : entry.key;
    }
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
            // The keys held as bytes are decoded: refusals hand back their keys.
            for (BulkEntry& entry : entries)
                if (entry.keyInBytes) {
                    entry.key = bulkKey(entry);
                    entry.keyInBytes = false;
                }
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
        ++m_revision;
        if (m_sorted && m_duplicates == StringListDuplicates::Accept) {
            result.added = static_cast<int>(n);
            mergeSorted(entries);
            return result;
        }
        std::vector<Entry> loaded;
        loaded.reserve(n - result.refused.size());
        for (std::size_t i = 0; i < n; ++i)
            if (keep[i])
                loaded.push_back(entryOf(entries[i]));
        result.added = static_cast<int>(loaded.size());
        if (!m_sorted) {
            m_entries.reserve(m_entries.size() + loaded.size());
            for (auto& entry : loaded)
                m_entries.push_back(std::move(entry));
            return result;
        }
        mergeSorted(loaded);
        return result;
    }

    // The entry of a bulk load that a deferred entry stands for.
    static BulkEntry bulkEntryOf(const DeferredEntry& entry) {
        BulkEntry bulk;
        bulk.maker = entry.maker;
        bulk.made = entry.made;
        bulk.tag = entry.tag;
        bulk.keyAt = entry.keyAt;
        bulk.keySize = entry.keySize;
        bulk.keyInBytes = entry.keyInBytes;
        return bulk;
    }
    // Adds the entries of a deferred load at once, as addAll does.
    BulkResult addAllDeferred(DeferredLoad&& load);

private:
    struct Entry;
    struct FoldedKey;
    class FoldedKeys;

    // Files the entries of a load (Entry or BulkEntry) into a sorted list.
    // One-by-one insertion puts a later equal key first: the load is ordered
    // by key and, among equal keys, latest first (positions are sorted, not
    // the entries, which are moved once, into their place), then merged
    // before the existing equal keys.
    // prefolded: the load's keys folded as they were loaded, when each was.
    template <class E>
    void mergeSorted(std::vector<E>& loaded, std::vector<FoldedKey>* prefolded = nullptr) {
        std::vector<std::uint32_t> order = latestFirstWhenAllEqual(loaded);
        if (order.empty())
            order = sortedOrder(loaded, prefolded);
        // Each place of the merged list is written once.
        std::vector<Entry> merged(m_entries.size() + order.size());
        auto into = merged.begin();
        auto existing = m_entries.begin();
        // The load is read in key order, not in its own: the entries a few
        // places on are asked for ahead.
        constexpr std::size_t kAhead = 8;
        for (std::size_t i = 0; i < order.size(); ++i) {
            const std::uint32_t at = order[i];
            if (i + kAhead < order.size())
                __builtin_prefetch(&loaded[order[i + kAhead]]);
            while (existing != m_entries.end() && compareEntries(*existing, loaded[at]) < 0)
                *into++ = std::move(*existing++);
            if constexpr (std::is_same_v<E, Entry>)
                *into++ = std::move(loaded[at]);
            else
                *into++ = entryOf(loaded[at]);
        }
        std::move(existing, m_entries.end(), into);
        m_entries = std::move(merged);
    }

    // The positions of a load whose keys all compare equal (a table filed
    // under the empty key), latest first; empty for any other load.
    template <class E>
    std::vector<std::uint32_t> latestFirstWhenAllEqual(const std::vector<E>& loaded) const {
        for (const E& entry : loaded)
            if (compareEntries(entry, loaded.front()) != 0)
                return {};
        std::vector<std::uint32_t> order(loaded.size());
        for (std::size_t i = 0; i < order.size(); ++i)
            order[i] = static_cast<std::uint32_t>(order.size() - 1 - i);
        return order;
    }

    // The positions of a load ordered by key and, among equal keys, latest
    // first.
    template <class E>
    std::vector<std::uint32_t> sortedOrder(const std::vector<E>& loaded,
                                           std::vector<FoldedKey>* prefolded) const {
        const FoldedKeys folded =
            prefolded != nullptr ? FoldedKeys(std::move(*prefolded)) : FoldedKeys(*this, loaded);
        if (folded.allAscii())
            return groupedOrder(folded);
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
            const int c = folded.ascii(a.at) && folded.ascii(b.at)
                              ? folded.compareAscii(a.at, b.at)
                              : compare(keyText(loaded[a.at]), keyText(loaded[b.at]));
            return c < 0 || (c == 0 && a.at > b.at);
        });
        std::vector<std::uint32_t> order(sorted.size());
        for (std::size_t i = 0; i < sorted.size(); ++i)
            order[i] = sorted[i].at;
        return order;
    }

    // The same order when every key of the load is plain ASCII: the entries
    // of equal folded keys are gathered in groups (found by a hash of the
    // folded bytes), the groups are sorted by their keys, and each group's
    // entries follow latest first. Only distinct keys are compared, and a
    // product table repeats its model names many times.
    static std::vector<std::uint32_t> groupedOrder(const FoldedKeys& folded) {
        const std::size_t n = folded.count();
        // A group with its key's prefix beside it, which orders and tells
        // apart most keys without a look at their bytes.
        struct Group {
            std::uint64_t prefix[3];
            std::uint32_t size;  // of the key
            std::uint32_t first; // the group's first entry
            std::uint32_t count; // of its entries
            std::uint32_t number;
        };
        std::size_t tableSize = 16;
        while (tableSize < 2 * n)
            tableSize *= 2;
        std::vector<std::uint32_t> table(tableSize, 0); // a group's number + 1
        std::vector<std::uint32_t> groupOf(n);
        std::vector<Group> groups;
        groups.reserve(n);
        for (std::size_t i = 0; i < n; ++i) {
            const std::uint64_t p0 = folded.prefix(i, 0);
            const std::uint64_t p1 = folded.prefix(i, 1);
            const std::uint64_t p2 = folded.prefix(i, 2);
            const std::uint32_t size = folded.size(i);
            const auto same = [&](const Group& g) {
                return g.prefix[0] == p0 && g.prefix[1] == p1 && g.prefix[2] == p2 &&
                       g.size == size && (size <= kHeld || folded.equal(g.first, i));
            };
            std::size_t slot = folded.hash(i) & (tableSize - 1);
            while (table[slot] != 0 && !same(groups[table[slot] - 1]))
                slot = (slot + 1) & (tableSize - 1);
            if (table[slot] == 0) {
                const auto number = static_cast<std::uint32_t>(groups.size());
                groups.push_back(
                    Group{{p0, p1, p2}, size, static_cast<std::uint32_t>(i), 0, number});
                table[slot] = number + 1;
            }
            const std::uint32_t group = table[slot] - 1;
            groupOf[i] = group;
            ++groups[group].count;
        }
        // The groups are sorted as their first eight folded bytes and numbers,
        // small enough to move cheaply; the rest of a key is looked at only
        // where those bytes are alike.
        struct Sorted {
            std::uint64_t prefix;
            std::uint32_t number;
        };
        std::vector<Sorted> sorted(groups.size());
        for (std::size_t g = 0; g < groups.size(); ++g)
            sorted[g] = Sorted{groups[g].prefix[0], groups[g].number};
        std::sort(sorted.begin(), sorted.end(), [&](const Sorted& x, const Sorted& y) {
            if (x.prefix != y.prefix)
                return x.prefix < y.prefix;
            const Group& a = groups[x.number];
            const Group& b = groups[y.number];
            if (a.prefix[1] != b.prefix[1])
                return a.prefix[1] < b.prefix[1];
            if (a.prefix[2] != b.prefix[2])
                return a.prefix[2] < b.prefix[2];
            if (a.size <= kHeld && b.size <= kHeld)
                return a.size < b.size;
            return folded.compareAscii(a.first, b.first) < 0;
        });
        // Where each group's entries start in the order.
        std::vector<std::uint32_t> startOf(groups.size());
        std::uint32_t start = 0;
        for (const Sorted& g : sorted) {
            startOf[g.number] = start;
            start += groups[g.number].count;
        }
        std::vector<std::uint32_t> order(n);
        for (std::size_t i = n; i-- > 0;)
            order[startOf[groupOf[i]]++] = static_cast<std::uint32_t>(i);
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
            const int c = compareEntry(m_entries[static_cast<std::size_t>(middle)], key);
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
            if (compareEntry(m_entries[static_cast<std::size_t>(i)], key) == 0)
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
            Entry& entry = m_entries[static_cast<std::size_t>(index)];
            entry.key = key;
            entry.keySize = 0;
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
        m_keyBytes.clear();
        ++m_revision;
    }

    // The order of QString::compare without regard to case (its sign), with
    // a short path over the plain ASCII start of the keys, where folding the
    // case is lowering A to Z.
    static int compare(const QString& a, const QString& b) {
        std::size_t outside = 0;
        const int c = compareAscii(unitsOf(a), unitsOf(b), &outside);
        if (c != kOutsideAscii)
            return c;
        const auto at = static_cast<qsizetype>(outside);
        return QStringView(a).sliced(at).compare(QStringView(b).sliced(at), Qt::CaseInsensitive);
    }

private:
    // keySize's flag: the key is held as keySize bytes at keyAt of the
    // maker's KeyBytes and not decoded yet.
    static constexpr std::uint32_t kKeyInBytes = 0x80000000u;

    struct Entry {
        // Decoded on first ask when the key is held as bytes.
        mutable QString key;
        // Made on first ask for a deferred entry (maker > 0).
        mutable T* object = nullptr;
        std::uint64_t made = 0;
        std::uint32_t maker = 0;
        int tag = 0;
        std::uint32_t keyAt = 0;
        mutable std::uint32_t keySize = 0; // with kKeyInBytes, or 0
    };

    // The code units of a key: the bytes of one held as bytes, else the
    // characters of its text.
    struct KeyUnits {
        const unsigned char* bytes = nullptr;
        const QChar* chars = nullptr;
        std::size_t size = 0;
        std::size_t readable = 0; // bytes that may be read from bytes on
        char16_t operator[](std::size_t i) const {
            return bytes != nullptr ? char16_t(bytes[i]) : chars[i].unicode();
        }
    };
    static bool inBytes(const Entry& entry) { return (entry.keySize & kKeyInBytes) != 0; }
    KeyUnits unitsOf(const Entry& entry) const {
        if (!inBytes(entry))
            return unitsOf(entry.key);
        const KeyBytes& keys = m_keyBytes[entry.maker - 1];
        return {reinterpret_cast<const unsigned char*>(keys.data) + entry.keyAt, nullptr,
                entry.keySize & ~kKeyInBytes,
                static_cast<std::size_t>(keys.size) - std::size_t{entry.keyAt}};
    }
    static KeyUnits unitsOf(const QString& key) {
        return {nullptr, key.constData(), static_cast<std::size_t>(key.size()), 0};
    }
    // The same for an entry of a bulk load.
    static bool inBytes(const BulkEntry& entry) { return entry.keyInBytes; }
    KeyUnits unitsOf(const BulkEntry& entry) const {
        if (!entry.keyInBytes)
            return unitsOf(entry.key);
        const KeyBytes& keys = m_keyBytes[entry.maker - 1];
        return {reinterpret_cast<const unsigned char*>(keys.data) + entry.keyAt, nullptr,
                entry.keySize, static_cast<std::size_t>(keys.size) - std::size_t{entry.keyAt}};
    }
    QString keyText(const BulkEntry& entry) const { return bulkKey(entry); }
    // The same for a deferred entry.
    static bool inBytes(const DeferredEntry& entry) { return entry.keyInBytes; }
    KeyUnits unitsOf(const DeferredEntry& entry) const {
        if (!entry.keyInBytes)
            return {};
        const KeyBytes& keys = m_keyBytes[entry.maker - 1];
        return {reinterpret_cast<const unsigned char*>(keys.data) + entry.keyAt, nullptr,
                entry.keySize, static_cast<std::size_t>(keys.size) - std::size_t{entry.keyAt}};
    }
    QString keyText(const DeferredEntry& entry) const {
        return entry.keyInBytes ? decodeKey(entry.maker, entry.keyAt, entry.keySize) : QString();
    }
    static Entry entryOf(const DeferredEntry& entry) {
        return Entry{QString(),
                     nullptr,
                     entry.made,
                     entry.maker,
                     entry.tag,
                     entry.keyAt,
                     entry.keyInBytes ? entry.keySize | kKeyInBytes : 0};
    }
    const QString& keyText(const Entry& entry) const { return keyOf(entry); }
    // The entry a bulk load's entry becomes in the list.
    static Entry entryOf(BulkEntry& entry) {
        return Entry{std::move(entry.key),
                     entry.object.release(),
                     entry.made,
                     entry.maker,
                     entry.tag,
                     entry.keyAt,
                     entry.keyInBytes ? entry.keySize | kKeyInBytes : 0};
    }
    QString decodeKey(std::uint32_t maker, std::uint32_t at, std::uint32_t size) const {
        const KeyBytes& keys = m_keyBytes[maker - 1];
        return keys.decode(QByteArrayView(keys.data + at, static_cast<qsizetype>(size)));
    }
    const QString& keyOf(const Entry& entry) const {
        if (inBytes(entry)) {
            entry.key = decodeKey(entry.maker, entry.keyAt, entry.keySize & ~kKeyInBytes);
            entry.keySize = 0;
        }
        return entry.key;
    }

    // The order of two keys as compare() gives it, while both are plain
    // ASCII; kOutsideAscii, with where, when a unit outside ASCII comes first.
    static constexpr int kOutsideAscii = 2;
    static int compareAscii(const KeyUnits& a, const KeyUnits& b, std::size_t* outside = nullptr) {
        const std::size_t n = std::min(a.size, b.size);
        for (std::size_t i = 0; i < n; ++i) {
            char16_t c = a[i];
            char16_t d = b[i];
            if ((c | d) >= 0x80) {
                if (outside != nullptr)
                    *outside = i;
                return kOutsideAscii;
            }
            if (c >= u'A' && c <= u'Z')
                c += u'a' - u'A';
            if (d >= u'A' && d <= u'Z')
                d += u'a' - u'A';
            if (c != d)
                return c < d ? -1 : 1;
        }
        return a.size == b.size ? 0 : (a.size < b.size ? -1 : 1);
    }
    // compare() of the entries' keys, read in their bytes while they are
    // plain ASCII.
    template <class A, class B> int compareEntries(const A& a, const B& b) const {
        // A deferred entry has no text key: one not held in bytes has no units, the empty key.
        if constexpr (!std::is_same_v<A, DeferredEntry> && !std::is_same_v<B, DeferredEntry>)
            if (!inBytes(a) && !inBytes(b))
                return compare(a.key, b.key);
        const int c = compareAscii(unitsOf(a), unitsOf(b));
        return c != kOutsideAscii ? c : compare(keyText(a), keyText(b));
    }
    int compareEntry(const Entry& a, const QString& key) const {
        if (!inBytes(a))
            return compare(a.key, key);
        const int c = compareAscii(unitsOf(a), unitsOf(key));
        return c != kOutsideAscii ? c : compare(keyOf(a), key);
    }

    // A key with its case folded (FoldedKeys): its first kHeld bytes, eight
    // to a word, the first in the highest place, and a hash of all of them.
    static constexpr std::uint32_t kHeld = 24;
    struct FoldedKey {
        std::uint64_t prefix[3] = {0, 0, 0};
        std::uint64_t hash = 0;
        // The key's bytes past the first kHeld, folded or as in its text, and
        // how many bytes may be read from there on (a longer key only).
        const unsigned char* tail = nullptr;
        std::size_t readable = 0;
        std::uint32_t size = 0;
        bool ascii = true;
    };

    // The keys of a bulk load with the case of their letters folded once,
    // so that sorting them compares bytes: a key of plain ASCII folds to its
    // bytes with A to Z lowered, and such keys compare as compare() compares
    // them; any other key is compared by compare(). The keys of a deferred
    // load come folded as they were loaded (DeferredLoad): their bytes are
    // read again only past the first kHeld, where two keys share those.
    class FoldedKeys {
    public:
        using Folded = FoldedKey;
        template <class E>
        FoldedKeys(const StringList& list, const std::vector<E>& entries) : m_keys(entries.size()) {
            std::size_t total = 0;
            for (const E& entry : entries)
                total += list.unitsOf(entry).size;
            // Room for reading and writing eight bytes at a time past the last key.
            m_bytes.resize(total + 16);
            std::size_t used = 0;
            for (std::size_t i = 0; i < entries.size(); ++i) {
                Folded& folded = m_keys[i];
                const KeyUnits in = list.unitsOf(entries[i]);
                unsigned char* const out = m_bytes.data() + used;
                folded.ascii =
                    in.bytes != nullptr ? foldBytes(in, out) : fold(in.chars, in.size, out);
                if (!folded.ascii) {
                    m_allAscii = false;
                    continue;
                }
                folded.size = static_cast<std::uint32_t>(in.size);
                // The folded keys are followed by sixteen bytes of room.
                if (in.size > kHeld) {
                    folded.tail = out + kHeld;
                    folded.readable = total + 16 - used - kHeld;
                }
                used += in.size;
                // The first kHeld bytes, the first in the highest place: their order
                // is the bytes' order.
                folded.prefix[0] = headOf(out, in.size);
                folded.prefix[1] = in.size > 8 ? headOf(out + 8, in.size - 8) : 0;
                folded.prefix[2] = in.size > 16 ? headOf(out + 16, in.size - 16) : 0;
                folded.hash = hashOf(folded.prefix, folded.size, out);
            }
        }
        // Keys each folded as they were loaded (fold()), every one plain ASCII.
        explicit FoldedKeys(std::vector<Folded>&& keys) : m_keys(std::move(keys)) {}
        // Key of size bytes at at (readable bytes from there on) folded; false
        // when a byte is outside ASCII.
        static bool fold(const unsigned char* at, std::size_t size, std::size_t readable,
                         Folded& key) {
            if (!foldHead(at, size, readable, key.prefix, key.hash))
                return false;
            key.size = static_cast<std::uint32_t>(size);
            // The bytes past the first kHeld, as they are in the text.
            if (size > kHeld) {
                key.tail = at + kHeld;
                key.readable = readable - kHeld;
            }
            return true;
        }
        std::size_t count() const { return m_keys.size(); }
        // Every key is plain ASCII.
        bool allAscii() const { return m_allAscii; }
        // Folded bytes 8 * word to 8 * word + 7 of key i (word 0 to 2), the
        // first in the highest place (0 past the key's end; 0 for a key that
        // is not plain ASCII).
        std::uint64_t prefix(std::size_t i, int word) const { return m_keys[i].prefix[word]; }
        // Key i is plain ASCII: keys of that kind whose prefixes differ are in
        // the order of their prefixes.
        bool ascii(std::size_t i) const { return m_keys[i].ascii; }
        // The size of key i when it is plain ASCII.
        std::uint32_t size(std::size_t i) const { return m_keys[i].size; }
        // The order of plain ASCII keys a and b (given as their positions).
        int compareAscii(std::size_t a, std::size_t b) const {
            const Folded& x = m_keys[a];
            const Folded& y = m_keys[b];
            for (int word = 0; word < 3; ++word)
                if (x.prefix[word] != y.prefix[word])
                    return x.prefix[word] < y.prefix[word] ? -1 : 1;
            const std::uint32_t n = std::min(x.size, y.size);
            const int c = n <= kHeld ? 0 : compareTails(x, y, n - kHeld);
            if (c != 0)
                return c;
            return x.size == y.size ? 0 : (x.size < y.size ? -1 : 1);
        }
        // Plain ASCII keys a and b are equal.
        bool equal(std::size_t a, std::size_t b) const {
            const Folded& x = m_keys[a];
            const Folded& y = m_keys[b];
            return x.size == y.size && x.prefix[0] == y.prefix[0] && x.prefix[1] == y.prefix[1] &&
                   x.prefix[2] == y.prefix[2] && x.hash == y.hash &&
                   (x.size <= kHeld || compareTails(x, y, x.size - kHeld) == 0);
        }
        // A hash of plain ASCII key i's folded bytes.
        std::uint64_t hash(std::size_t i) const { return m_keys[i].hash; }

        // The folded head and hash of a key of plain ASCII bytes (size bytes at
        // at, readable bytes from there on); false when a byte is outside ASCII.
        static bool foldHead(const unsigned char* at, std::size_t size, std::size_t readable,
                             std::uint64_t (&head)[3], std::uint64_t& hash) {
            // A folded word holds its first byte in the lowest place; the head, in
            // the highest.
            const KeyUnits in{at, nullptr, size, readable};
            std::uint64_t word = 0;
            head[0] = head[1] = head[2] = 0;
            for (std::size_t k = 0; k < 16 && k < size; k += 8) {
                if (!foldWord(in, k, word))
                    return false;
                head[k / 8] = qbswap(word);
            }
            std::uint64_t h = mixHead(head[0], head[1], size);
            for (std::size_t k = 16; k < size; k += 8) {
                if (!foldWord(in, k, word))
                    return false;
                if (k == 16)
                    head[2] = qbswap(word);
                h = mixWord(h, word);
            }
            hash = finish(h);
            return true;
        }

    private:
        // A hash of a folded key from its first sixteen bytes, its size and its
        // folded bytes past those, read eight at a time (the rest 0).
        static std::uint64_t mixHead(std::uint64_t head0, std::uint64_t head1, std::size_t size) {
            const std::uint64_t h = (head0 ^ (std::uint64_t{size} << 56)) * 0x9E3779B97F4A7C15u;
            return (h ^ (h >> 29) ^ head1) * 0xBF58476D1CE4E5B9u;
        }
        static std::uint64_t mixWord(std::uint64_t h, std::uint64_t word) {
            return (h ^ (h >> 29) ^ word) * 0xBF58476D1CE4E5B9u;
        }
        static std::uint64_t finish(std::uint64_t h) { return h ^ (h >> 31); }
        static std::uint64_t hashOf(const std::uint64_t (&head)[3], std::uint32_t size,
                                    const unsigned char* folded) {
            std::uint64_t h = mixHead(head[0], head[1], size);
            for (std::uint32_t k = 16; k < size; k += 8) {
                std::uint64_t word = 0;
                std::memcpy(&word, folded + k, std::min<std::uint32_t>(8, size - k));
                h = mixWord(h, qFromLittleEndian(word));
            }
            return finish(h);
        }
        // The order of the n bytes past the first kHeld of two plain ASCII keys,
        // each folded or as in its text, eight at a time (folding a folded
        // byte again leaves it as it is).
        static int compareTails(const Folded& x, const Folded& y, std::size_t n) {
            const KeyUnits a{x.tail, nullptr, n, x.readable};
            const KeyUnits b{y.tail, nullptr, n, y.readable};
            for (std::size_t k = 0; k < n; k += 8) {
                std::uint64_t u = 0;
                std::uint64_t v = 0;
                foldWord(a, k, u);
                foldWord(b, k, v);
                if (u != v) {
                    // The first byte that differs, the first in the lowest place.
                    const int shift = std::countr_zero(u ^ v) & ~7;
                    return ((u >> shift) & 0xFF) < ((v >> shift) & 0xFF) ? -1 : 1;
                }
            }
            return 0;
        }
        // The units folded into out, A to Z lowered; false (out left part
        // written) when one is outside ASCII.
        static bool fold(const QChar* in, std::size_t size, unsigned char* out) {
            for (std::size_t k = 0; k < size; ++k) {
                char16_t unit = in[k].unicode();
                if (unit >= 0x80)
                    return false;
                if (unit >= u'A' && unit <= u'Z')
                    unit += u'a' - u'A';
                out[k] = static_cast<unsigned char>(unit);
            }
            return true;
        }
        // Bytes k to k + 7 of a key held as bytes, folded into word (the
        // first in the lowest place, 0 past the key's end): A to Z are the
        // ASCII bytes that reach 0x80 when 0x80 - 'A' is added and not when
        // 0x80 - 'Z' - 1 is, and lowering one sets its 0x20 bit. False when
        // one is outside ASCII.
        [[gnu::always_inline]] static bool foldWord(const KeyUnits& in, std::size_t k,
                                                    std::uint64_t& word) {
            constexpr std::uint64_t kHigh = 0x8080808080808080u;
            constexpr std::uint64_t kEach = 0x0101010101010101u;
            const std::size_t n = std::min<std::size_t>(8, in.size - k);
            if (in.readable - k >= 8) {
                word = qFromLittleEndian<quint64>(in.bytes + k);
                if (n < 8)
                    word &= (std::uint64_t{1} << (8 * n)) - 1;
            } else {
                unsigned char tail[8] = {};
                std::memcpy(tail, in.bytes + k, n);
                word = qFromLittleEndian<quint64>(tail);
            }
            if ((word & kHigh) != 0)
                return false;
            const std::uint64_t fromA = word + kEach * (0x80 - 'A');
            const std::uint64_t pastZ = word + kEach * (0x80 - 'Z' - 1);
            word |= ((fromA & ~pastZ) & kHigh) >> 2;
            return true;
        }
        // fold() for the bytes of a key, eight at a time. Writes up to seven
        // bytes past the key's folded bytes.
        static bool foldBytes(const KeyUnits& in, unsigned char* out) {
            for (std::size_t k = 0; k < in.size; k += 8) {
                std::uint64_t word = 0;
                if (!foldWord(in, k, word))
                    return false;
                qToLittleEndian<quint64>(word, out + k);
            }
            return true;
        }
        // The first eight of the size folded bytes at at (fewer when size is
        // below eight, the rest 0), the first in the highest place.
        static std::uint64_t headOf(const unsigned char* at, std::size_t size) {
            const std::uint64_t head = qFromBigEndian<quint64>(at);
            if (size >= 8)
                return head;
            return size == 0 ? 0 : head & (~std::uint64_t{0} << (8 * (8 - size)));
        }

        std::vector<Folded> m_keys;
        std::vector<unsigned char> m_bytes;
        bool m_allAscii = true;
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
        view.m_keyBytes = m_keyBytes;
        if (!m_sorted)
            std::stable_sort(
                view.m_entries.begin(), view.m_entries.end(),
                [&view](const Entry& a, const Entry& b) { return view.compareEntries(a, b) < 0; });
        return view;
    }

    std::vector<Entry> m_entries;
    std::vector<Maker> m_makers;      // of the deferred entries, numbered from 1
    std::vector<KeyBytes> m_keyBytes; // of each maker
    bool m_sorted = false;
    StringListDuplicates m_duplicates = StringListDuplicates::Accept;
    bool m_owns = true;
    std::uint64_t m_revision = 0;
};

// The deferred entries of a bulk load of one list, gathered as a loader reads
// them: each entry's key is folded as it is added, while its bytes are at
// hand, so that ordering the load reads only the entries and their folded keys
// (an entry and its folded key are kept apart: the merge reads the entries
// in key order, and the smaller they are the more of them stay in the cache).
template <class T> class StringList<T>::DeferredLoad {
public:
    explicit DeferredLoad(const StringList& list) : m_list(&list) {}

    // Adds an entry; its maker must be registered with the list.
    void add(const DeferredEntry& entry) {
        m_entries.push_back(entry);
        FoldedKey& folded = m_folded.emplace_back();
        if (!entry.keyInBytes) {
            FoldedKeys::fold(nullptr, 0, 0, folded);
            return;
        }
        const KeyUnits in = m_list->unitsOf(entry);
        if (!FoldedKeys::fold(in.bytes, in.size, in.readable, folded))
            m_allFolded = false;
    }
    bool empty() const { return m_entries.empty(); }
    void clear() {
        m_entries.clear();
        m_folded.clear();
        m_allFolded = true;
    }

private:
    friend class StringList;
    const StringList* m_list;
    std::vector<DeferredEntry> m_entries;
    std::vector<FoldedKey> m_folded;
    bool m_allFolded = true; // every key was plain ASCII
};

template <class T>
typename StringList<T>::BulkResult StringList<T>::addAllDeferred(DeferredLoad&& load) {
    std::vector<DeferredEntry> entries = std::exchange(load.m_entries, {});
    std::vector<FoldedKey> folded = std::exchange(load.m_folded, {});
    const bool allFolded = std::exchange(load.m_allFolded, true);
    if (!m_sorted || m_duplicates != StringListDuplicates::Accept) {
        std::vector<BulkEntry> bulk;
        bulk.reserve(entries.size());
        for (const DeferredEntry& entry : entries)
            bulk.push_back(bulkEntryOf(entry));
        return addAll(std::move(bulk));
    }
    ++m_revision;
    mergeSorted(entries, allFolded ? &folded : nullptr);
    BulkResult result;
    result.added = static_cast<int>(entries.size());
    return result;
}
