#pragma once
// The card weights of one potential-gains estimate: card -> the chance that
// the player gets it (for action cards the expected number). A sorted flat
// array rather than a tree: an estimate inserts a few dozen cards and walks
// them many times, and the walks must follow the identifier order, so that
// every run repeats whatever the definitions' addresses. Cards are equal
// when the order holds neither way, as in an ordered map.
#include "VURNAITreeNode.h"
#include "VURNCivil.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <utility>
#include <vector>

namespace VURN {

// By identifier in the engine string's order (the longer first, then byte
// by byte), then by statistics id; a null card first. One length test and
// one byte comparison where the string operators would take two of each.
bool AI::TreeNode::CardOrder::operator()(const Civil* a, const Civil* b) const {
    if (a == b || !a || !b)
        return a == nullptr && b != nullptr;
    const Brask::String& x = a->GetIdentifier();
    const Brask::String& y = b->GetIdentifier();
    const int length = x.getLength();
    if (length != y.getLength())
        return length > y.getLength();
    const int bytes = std::memcmp(x.c_str(), y.c_str(), (size_t)length);
    if (bytes != 0)
        return bytes < 0;
    return a->GetStatId() < b->GetStatId();
}

class AI::TreeNode::CardWeights {
public:
    using Entry = std::pair<Civil*, float>;
    using iterator = std::vector<Entry>::iterator;
    using const_iterator = std::vector<Entry>::const_iterator;

    iterator begin() { return entries.begin(); }
    iterator end() { return entries.end(); }
    const_iterator begin() const { return entries.begin(); }
    const_iterator end() const { return entries.end(); }
    size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }

    // The card's entry, or end().
    iterator find(const Civil* card) { return entries.begin() + (std::ptrdiff_t)indexOf(card); }
    const_iterator find(const Civil* card) const { return entries.begin() + (std::ptrdiff_t)indexOf(card); }
    size_t count(const Civil* card) const { return indexOf(card) < entries.size() ? 1 : 0; }

    // The card's entry and true when it is new (with `weight`); the entry
    // found and false when the card was there (unchanged).
    std::pair<iterator, bool> try_emplace(Civil* card, float weight) {
        const iterator at = lowerBound(card);
        if (at != entries.end() && !CardOrder()(card, at->first))
            return {at, false};
        return {entries.insert(at, Entry(card, weight)), true};
    }
    float& operator[](Civil* card) { return try_emplace(card, 0.0f).first->second; }
    iterator erase(iterator at) { return entries.erase(at); }

private:
    iterator lowerBound(const Civil* card) { return entries.begin() + (std::ptrdiff_t)lowerIndex(card); }
    size_t lowerIndex(const Civil* card) const {
        const auto at =
            std::lower_bound(entries.begin(), entries.end(), card,
                             [](const Entry& entry, const Civil* key) { return CardOrder()(entry.first, key); });
        return (size_t)(at - entries.begin());
    }
    // The index of the card's entry; size() when it has none.
    size_t indexOf(const Civil* card) const {
        const size_t at = lowerIndex(card);
        return at < entries.size() && !CardOrder()(card, entries[at].first) ? at : entries.size();
    }

    std::vector<Entry> entries;
};

} // namespace VURN
