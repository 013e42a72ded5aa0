// The opponents' potential gains kept for one search root: entries found
// by hash, the whole key compared bit for bit, so that a value
// found is exactly the one the estimate would return.
#include "VURNAIGainsCache.h"

#include "VURNAICardWeights.h"

#include <bit>
#include <cstring>
#include <type_traits>

namespace VURN {

namespace {

// Order matters: the old hash goes in shifted as well as whole, so the same cards in other row
// slots will as a rule give another hash.
uint64_t mix(uint64_t hash, uint64_t value) {
    hash ^= value + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
    return hash;
}

uint64_t address(const void* p) { return (uint64_t)(uintptr_t)p; }

// Compares the patterns that Hash mixes in, so equal keys get equal hashes; 0.0 and -0.0 count as
// different, and a NaN matches its own pattern.
bool sameBits(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }

bool sameNode(const AI::GainsCache::NodeInputs& a, const AI::GainsCache::NodeInputs& b) {
    return a.strength == b.strength && a.culture == b.culture && a.present == b.present &&
           a.sciencePrize == b.sciencePrize && a.vornesk == b.vornesk && a.actingSeat == b.actingSeat &&
           a.handSeen == b.handSeen && std::memcmp(a.random.data(), b.random.data(), sizeof(a.random)) == 0 &&
           a.difficulty == b.difficulty && a.sessionEvents == b.sessionEvents;
}

} // namespace

// Covers part of the key. The node's random entries, difficulty, event count and flags are left to
// Same, so two keys that differ only there share a hash, and the map must allow several entries
// under it.
uint64_t AI::GainsCache::Hash(const Key& key) {
    uint64_t hash = address(key.image.get());
    for (const Civil* card : key.row)
        hash = mix(hash, address(card));
    for (float value : key.current.v)
        hash = mix(hash, std::bit_cast<uint32_t>(value));
    hash = mix(hash, std::bit_cast<uint32_t>(key.horizon));
    // The age sits above three flag bits: age 3 with future and strengthOnly set gives 24 + 4 + 1
    // = 29.
    hash = mix(hash, (uint64_t)key.age << 3 | (uint64_t)key.future << 2 | (uint64_t)key.skipFirstProduction << 1 |
                         (uint64_t)key.strengthOnly);
    // Strength fills the upper half and culture the lower; the cast keeps a negative culture from
    // spilling into the strength bits.
    for (size_t seat = 0; seat < key.node.strength.size(); ++seat)
        hash = mix(hash, (uint64_t)(uint32_t)key.node.strength[seat] << 32 | (uint32_t)key.node.culture[seat]);
    return mix(hash, address(key.node.actingSeat));
}

bool AI::GainsCache::Same(const Key& a, const Key& b) {
    return a.image == b.image && a.row == b.row &&
           std::memcmp(a.current.v.data(), b.current.v.data(), sizeof(a.current.v)) == 0 &&
           sameBits(a.horizon, b.horizon) && a.age == b.age && a.future == b.future &&
           a.skipFirstProduction == b.skipFirstProduction && a.strengthOnly == b.strengthOnly &&
           sameNode(a.node, b.node);
}

const AI::TreeNode::Ratings* AI::GainsCache::Find(const Key& key) {
    const auto [first, last] = entries.equal_range(Hash(key));
    for (auto at = first; at != last; ++at)
        if (Same(at->second.key, key)) {
            ++hits;
            // Points into the map's own entry: it survives a rehash, but not Clear or a Store that
            // empties a full map.
            return &at->second.gains;
        }
    return nullptr;
}

void AI::GainsCache::Store(Key key, const TreeNode::Ratings& gains) {
    // Full: start again rather than hold every image of a large tree.
    if (entries.size() >= kCapacity)
        entries.clear();
    // The hash must be taken before the key is moved into the entry.
    const uint64_t hash = Hash(key);
    entries.emplace(hash, Entry{std::move(key), gains});
    ++stores;
}

// The deck lists go too, as they are found by deck address. The counters hits and stores run on.
void AI::GainsCache::Clear() {
    entries.clear();
    civilDecks.clear();
    militaryDecks.clear();
}

namespace {

template <typename List>
void readList(List& list, const Deck* deck) {
    AI::TreeNode::ReadDeck(deck, list.cards);
    if constexpr (std::is_same_v<typename decltype(List::cards)::value_type, Civil*>)
        AI::TreeNode::CardWeights::SortedOrder(list.cards, list.order);
}

template <typename List>
List& deckList(std::vector<List>& lists, const Deck* deck, uint32_t sessionEvents) {
    for (List& list : lists)
        if (list.deck == deck) {
            // A changed event count means the deck may have changed, so its list is read again in
            // place.
            if (list.sessionEvents != sessionEvents) {
                list.sessionEvents = sessionEvents;
                readList(list, deck);
            }
            return list;
        }
    // Adding a deck may move the other lists, so references handed out earlier for the same kind
    // of deck must not be kept across this call.
    lists.push_back(List{deck, sessionEvents, {}, {}});
    readList(lists.back(), deck);
    return lists.back();
}

} // namespace

const std::vector<Civil*>& AI::GainsCache::CivilDeck(const Deck* deck, uint32_t sessionEvents) {
    return deckList(civilDecks, deck, sessionEvents).cards;
}

// Shares the list CivilDeck fills, so the indexes fit its cards as long as both get the same event
// count.
const std::vector<uint32_t>& AI::GainsCache::CivilDeckOrder(const Deck* deck, uint32_t sessionEvents) {
    return deckList(civilDecks, deck, sessionEvents).order;
}

const std::vector<Military*>& AI::GainsCache::MilitaryDeck(const Deck* deck, uint32_t sessionEvents) {
    return deckList(militaryDecks, deck, sessionEvents).cards;
}

} // namespace VURN
