#pragma once
// The children of a configuration mapping: one vector of (key, child) pairs
// kept in key order (a longer key first, keys of equal length by their
// bytes), with unique keys. A sorted vector costs one allocation per mapping
// where a node-based map costs one per entry, and iterates in cache order.
#include "BraskConfigArena.h"
#include "BraskRefCount.h"
#include "BraskString.h"

#include <cstring>
#include <tuple>
#include <utility>
#include <vector>

namespace Brask {

class Config;
struct ConfigBuilder;

class ConfigMap {
public:
    using value_type = std::pair<String, Ptr<Config>>;
    using Entries = std::vector<value_type, ConfigAllocator<value_type>>;
    using const_iterator = Entries::const_iterator;

    const_iterator begin() const { return entries.begin(); }
    const_iterator end() const { return entries.end(); }
    size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    void clear() { entries.clear(); }
    // Frees the entries and their storage.
    void release() { Entries().swap(entries); }
    void reserve(size_t count) { entries.reserve(count); }

    const_iterator find(const String& key) const { return find(key.c_str(), (size_t)key.getLength()); }
    const_iterator find(const char* key, size_t length) const;
    size_t count(const String& key) const { return find(key) == end() ? 0 : 1; }
    // The child under `key`, or null.
    Config* get(const char* key, size_t length) const;

    // Stores `child` under `key`, replacing the child there.
    void set(const char* key, size_t length, Ptr<Config> child);
    // Removes the entry under `key` and answers its child (null when missing).
    Ptr<Config> take(const char* key, size_t length);

    // Bulk building for readers: entries are appended in any order, then
    // `finishAppending` orders them; of equal keys the one appended last
    // stays, as repeated `set` calls would leave it.
    void append(String key, Ptr<Config> child) { entries.emplace_back(std::move(key), std::move(child)); }
    void append(const char* key, int length, Ptr<Config> child) {
        entries.emplace_back(std::piecewise_construct, std::forward_as_tuple(key, length),
                             std::forward_as_tuple(std::move(child)));
    }
    // For readers that meet keys one by one: an entry under `key` whose
    // child is set next (or which is dropped), so that the key is copied
    // before anything else is read.
    value_type& appendKey(const char* key, int length) {
        return entries.emplace_back(std::piecewise_construct, std::forward_as_tuple(key, length), std::forward_as_tuple());
    }
    void dropLast() { entries.pop_back(); }
    // True when `key` orders after the last entry's key (or there is none).
    bool followsLast(const char* key, size_t length) const {
        if (entries.empty())
            return true;
        const String& last = entries.back().first;
        size_t lastLength = (size_t)last.getLength();
        if (lastLength != length)
            return lastLength > length;
        return std::memcmp(last.c_str(), key, length) < 0;
    }
    // Orders what was appended; `ordered` says the caller saw every key
    // follow the one before, which leaves nothing to do.
    void finishAppending(bool ordered = false) {
        if (!ordered)
            orderAppended();
    }

private:
    friend struct ConfigBuilder;
    Entries::iterator lowerBound(const char* key, size_t length);
    void orderAppended();
    Entries entries;
};

} // namespace Brask
