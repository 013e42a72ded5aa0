/*
 * Keeps the entries of a mapping as a sorted vector and searches it by halving. find, get, set and
 * take all start from lowerBound, which relies on the order. Readers may instead append in any
 * order, but must call finishAppending before the first lookup; orderAppended then sorts and drops
 * repeated keys.
 */
#include "BraskConfigMap.h"
#include "BraskConfig.h"

#include <algorithm>
#include <cstring>

namespace Brask {

namespace {

// The order of String::operator<: a longer key first, then the bytes.
int compareKeys(const char* a, size_t aLength, const char* b, size_t bLength) {
    // Length decides before any byte is read: "abc", "aa", "ab", "b" is a sorted row.
    if (aLength != bLength)
        return aLength > bLength ? -1 : 1;
    return aLength ? std::memcmp(a, b, aLength) : 0;
}

int compareKeys(const String& a, const String& b) {
    return compareKeys(a.c_str(), (size_t)a.getLength(), b.c_str(), (size_t)b.getLength());
}

// Children are not compared, so entries with the same key count as equal and a stable sort leaves
// the last appended one last.
bool keyLess(const ConfigMap::value_type& a, const ConfigMap::value_type& b) {
    return compareKeys(a.first, b.first) < 0;
}

// Most mappings are small: an insertion sort needs no buffer and keeps
// equal keys in their order.
constexpr size_t kInsertionSortLimit = 24;

template <typename It>
void insertionSort(It first, It last) {
    for (It i = first + 1; i < last; ++i) {
        if (!keyLess(*i, *(i - 1)))
            continue;
        ConfigMap::value_type moving = std::move(*i);
        It j = i;
        // The test above already proved that one shift is needed, so it is made before looking
        // further left.
        do {
            *j = std::move(*(j - 1));
            --j;
        } while (j > first && keyLess(moving, *(j - 1)));
        *j = std::move(moving);
    }
}

} // namespace

ConfigMap::Entries::iterator ConfigMap::lowerBound(const char* key, size_t length) {
    // The 0 is a dummy: the sought key comes in through the capture, so no String is built for a
    // lookup.
    return std::lower_bound(entries.begin(), entries.end(), 0, [&](const value_type& entry, int) {
        return compareKeys(entry.first.c_str(), (size_t)entry.first.getLength(), key, length) < 0;
    });
}

ConfigMap::const_iterator ConfigMap::find(const char* key, size_t length) const {
    auto it = const_cast<ConfigMap*>(this)->lowerBound(key, length);
    if (it != entries.end() && compareKeys(it->first.c_str(), (size_t)it->first.getLength(), key, length) == 0)
        return it;
    return entries.end();
}

Config* ConfigMap::get(const char* key, size_t length) const {
    auto it = find(key, length);
    return it == end() ? nullptr : it->second.get();
}

void ConfigMap::set(const char* key, size_t length, Ptr<Config> child) {
    auto it = lowerBound(key, length);
    if (it != entries.end() && compareKeys(it->first.c_str(), (size_t)it->first.getLength(), key, length) == 0)
        it->second = std::move(child);
    else
        entries.emplace(it, String(key, (int)length), std::move(child));
}

Ptr<Config> ConfigMap::take(const char* key, size_t length) {
    auto it = lowerBound(key, length);
    if (it == entries.end() || compareKeys(it->first.c_str(), (size_t)it->first.getLength(), key, length) != 0)
        return nullptr;
    // Moved out before the erase, which would otherwise release the map's reference.
    Ptr<Config> child = std::move(it->second);
    entries.erase(it);
    return child;
}

void ConfigMap::orderAppended() {
    // Nothing to order; also keeps iterator arithmetic off an empty vector.
    if (entries.size() < 2)
        return;
    auto first = entries.begin(), last = entries.end();
    // Readers mostly meet keys in order already.
    bool ordered = true;
    // The comparison is strict, so two equal neighbours count as unordered and reach the pass that
    // removes them.
    for (auto it = first; it + 1 < last && ordered; ++it)
        ordered = compareKeys(it->first, (it + 1)->first) < 0;
    if (ordered)
        return;
    if (entries.size() <= kInsertionSortLimit)
        insertionSort(first, last);
    else
        std::stable_sort(first, last, keyLess);
    // Of each run of equal keys keep the last.
    auto out = first;
    // Sorted keys bb, a(1), a(2), c: a(2) moves over a(1), c moves to index 2, and index 3 is
    // erased.
    for (auto it = first; it != last;) {
        auto run = it + 1;
        while (run != last && compareKeys(run->first, it->first) == 0)
            ++run;
        if (out != run - 1)
            *out = std::move(*(run - 1));
        ++out;
        it = run;
    }
    entries.erase(out, last);
}

} // namespace Brask
