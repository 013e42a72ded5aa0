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
#include <cstdint>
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
    // Empties the weights; the buffers keep their capacity for the next use.
    void clear() {
        entries.clear();
        prefixes.clear();
    }

    // The card's entry and true when it is new (with `weight`); the entry
    // found and false when the card was there (unchanged).
    std::pair<iterator, bool> try_emplace(Civil* card, float weight) {
        const uint64_t prefix = OrderPrefix(card);
        const size_t at = lowerIndex(card, prefix);
        if (at < entries.size() && !keyBefore(card, prefix, at))
            return {entries.begin() + (std::ptrdiff_t)at, false};
        prefixes.insert(prefixes.begin() + (std::ptrdiff_t)at, prefix);
        return {entries.insert(entries.begin() + (std::ptrdiff_t)at, Entry(card, weight)), true};
    }
    float& operator[](Civil* card) { return try_emplace(card, 0.0f).first->second; }

    // Registers each (card, weight) as RegisterCardTakingProbability would,
    // one after the other in the given order: a weight of 0 or less adds
    // nothing, a card met again adds its weight to its entry, capped at 1
    // but for action cards. Sorted first (ties keep their order, so the
    // sums add in the same order), the cards go in with one merge instead
    // of one insert each.
    void RegisterAll(const std::vector<Entry>& pending) {
        RegisterAllSorted(pending);
        mergeScratch();
    }
    // The order RegisterAll puts `cards` in (the card order, ties by place),
    // as indexes into `cards`: for a list registered again and again.
    static void SortedOrder(const std::vector<Civil*>& cards, std::vector<uint32_t>& order) {
        order.resize(cards.size());
        for (size_t i = 0; i < cards.size(); ++i)
            order[i] = (uint32_t)i;
        std::vector<uint64_t> keys(cards.size());
        for (size_t i = 0; i < cards.size(); ++i)
            keys[i] = OrderPrefix(cards[i]);
        std::sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) {
            if (keys[a] != keys[b])
                return keys[a] < keys[b];
            if (CardOrder()(cards[a], cards[b]))
                return true;
            return !CardOrder()(cards[b], cards[a]) && a < b;
        });
    }
    // RegisterAll of `pending` followed by each card of `cards` with the
    // weight of the same index, where `order` is the cards' SortedOrder:
    // the list's own order is merged in rather than sorted again.
    void RegisterAll(const std::vector<Entry>& pending, const std::vector<Civil*>& cards,
                     const std::vector<float>& weights, const std::vector<uint32_t>& order) {
        RegisterAllSorted(pending);
        merged.clear();
        merged.reserve(scratch.size() + cards.size());
        size_t i = 0;
        for (const uint32_t at : order) {
            Civil* card = cards[at];
            if (!card || !(weights[at] > 0.0f))
                continue;
            const Pending next{OrderPrefix(card), card, weights[at], 0};
            // Equal cards keep their place: the pending ones came first.
            while (i < scratch.size() && !pendingBefore(next, scratch[i]))
                merged.push_back(scratch[i++]);
            merged.push_back(next);
        }
        while (i < scratch.size())
            merged.push_back(scratch[i++]);
        scratch.swap(merged);
        mergeScratch();
    }
    // The same for the entries of other weights (in the card order already).
    void RegisterAll(const CardWeights& other) {
        scratch.clear();
        scratch.reserve(other.entries.size());
        for (size_t i = 0; i < other.entries.size(); ++i)
            if (other.entries[i].second > 0.0f)
                scratch.push_back(Pending{other.prefixes[i], other.entries[i].first, other.entries[i].second, 0});
        mergeScratch();
    }
    iterator erase(iterator at) {
        prefixes.erase(prefixes.begin() + (at - entries.begin()));
        return entries.erase(at);
    }

    // The identifier's first bytes as one number that sorts as `CardOrder`
    // does: the top byte holds 255 - length (the longer first), the seven
    // below the first bytes. Two cards whose numbers differ are ordered by
    // the numbers alone; equal numbers (the same first bytes and length, or
    // identifiers of 255 bytes and more, or no card: all 0) take the whole
    // compare.
    static uint64_t OrderPrefix(const Civil* card) {
        if (!card)
            return 0;
        const Brask::String& identifier = card->GetIdentifier();
        const int length = identifier.getLength();
        if (length >= 255)
            return 0;
        uint64_t prefix = (uint64_t)(255 - length) << 56;
        const char* bytes = identifier.c_str();
        for (int i = 0; i < 7 && i < length; ++i)
            prefix |= (uint64_t)(unsigned char)bytes[i] << (48 - 8 * i);
        return prefix;
    }

private:
    // Whether the entry at `i` comes before the card, and the other way round.
    bool entryBefore(size_t i, const Civil* card, uint64_t prefix) const {
        return prefixes[i] != prefix ? prefixes[i] < prefix : CardOrder()(entries[i].first, card);
    }
    bool keyBefore(const Civil* card, uint64_t prefix, size_t i) const {
        return prefixes[i] != prefix ? prefix < prefixes[i] : CardOrder()(card, entries[i].first);
    }
    size_t lowerIndex(const Civil* card, uint64_t prefix) const {
        size_t first = 0, count = entries.size();
        while (count > 0) {
            const size_t half = count / 2;
            if (entryBefore(first + half, card, prefix)) {
                first += half + 1;
                count -= half + 1;
            } else {
                count = half;
            }
        }
        return first;
    }
    // The index of the card's entry; size() when it has none.
    size_t indexOf(const Civil* card) const {
        const uint64_t prefix = OrderPrefix(card);
        const size_t at = lowerIndex(card, prefix);
        return at < entries.size() && !keyBefore(card, prefix, at) ? at : entries.size();
    }

    struct Pending {
        uint64_t prefix;
        Civil* card;
        float weight;
        // The place in the order given, which equal cards keep.
        uint32_t order;
    };
    // The weighed cards of `pending` into `scratch`, sorted as they merge.
    void RegisterAllSorted(const std::vector<Entry>& pending) {
        scratch.clear();
        scratch.reserve(pending.size());
        for (const Entry& entry : pending)
            if (entry.first && entry.second > 0.0f)
                scratch.push_back(
                    Pending{OrderPrefix(entry.first), entry.first, entry.second, (uint32_t)scratch.size()});
        std::sort(scratch.begin(), scratch.end(), [](const Pending& a, const Pending& b) {
            if (pendingBefore(a, b))
                return true;
            return !pendingBefore(b, a) && a.order < b.order;
        });
    }
    // Whether `a` goes before `b` in the card order.
    static bool pendingBefore(const Pending& a, const Pending& b) {
        return a.prefix != b.prefix ? a.prefix < b.prefix : CardOrder()(a.card, b.card);
    }
    // Merges the sorted `scratch` into the entries.
    void mergeScratch() {
        mergedEntries.clear();
        mergedPrefixes.clear();
        mergedEntries.reserve(entries.size() + scratch.size());
        mergedPrefixes.reserve(entries.size() + scratch.size());
        size_t i = 0;
        auto keep = [&](size_t at) {
            mergedEntries.push_back(entries[at]);
            mergedPrefixes.push_back(prefixes[at]);
        };
        for (const Pending& next : scratch) {
            while (i < entries.size() && entryBefore(i, next.card, next.prefix))
                keep(i++);
            if (i < entries.size() && !keyBefore(next.card, next.prefix, i))
                keep(i++);
            const bool same = !mergedEntries.empty() && mergedPrefixes.back() == next.prefix &&
                              !CardOrder()(mergedEntries.back().first, next.card);
            if (!same) {
                mergedEntries.emplace_back(next.card, next.weight);
                mergedPrefixes.push_back(next.prefix);
                continue;
            }
            float& weight = mergedEntries.back().second;
            weight += next.weight;
            if (weight > 1.0f && !next.card->IsAction())
                weight = 1.0f;
        }
        while (i < entries.size())
            keep(i++);
        entries.swap(mergedEntries);
        prefixes.swap(mergedPrefixes);
    }

    std::vector<Entry> entries;
    // The entries' order prefixes, index by index.
    std::vector<uint64_t> prefixes;
    std::vector<Pending> scratch;
    std::vector<Pending> merged;
    // The merge's output, swapped with the entries: the two pairs of
    // buffers take turns, so a reused set of weights stops allocating.
    std::vector<Entry> mergedEntries;
    std::vector<uint64_t> mergedPrefixes;
};

} // namespace VURN
