#pragma once
// The potential gains of the seats an evaluation does not evaluate, kept
// while one search root lives. At the leaves of a search only the acting
// seat moves, so each opponent's estimate repeats from leaf to leaf; the
// evaluation asks here before computing it again.
//
// A key holds every input such an estimate reads: the seat's image (held,
// so that its address cannot be reused by another image while the entry
// lives), the cards of the row slot by slot, the record passed in and the call's
// parameters, the strength and culture of every image of the node (the
// leader and allocation phases compare them), the acting seat and the seat
// whose hand it has seen, the science-prize state, the opponent's random
// entries and difficulty, and the number of events the session has applied
// (the decks, the row of the live game and its turn order). An estimate
// that reads more of another image (a scientific-cooperation partner's
// hand, the food of the seats helping with "RED_CROSS") is never kept.
#include "VURNAIRatings.h"
#include "VURNAITreeNode.h"

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace VURN {

class Civil;
class Deck;
class Military;
class Player;

struct AI::GainsCache {
    // What the node gives every estimate of one evaluation.
    struct NodeInputs {
        std::array<int32_t, TreeNode::kSeats> strength{};
        std::array<int32_t, TreeNode::kSeats> culture{};
        uint8_t present = 0;
        bool sciencePrize = false;
        bool vornesk = false;
        const Player* actingSeat = nullptr;
        const Player* handSeen = nullptr;
        std::array<float, 3> random{};
        int32_t difficulty = 0;
        uint32_t sessionEvents = 0;
    };

    struct Key {
        Brask::Ptr<PlayerImage> image;
        // The row's cards by slot; all null without a row.
        std::array<const Civil*, CardRowImage::kSlotCount> row{};
        TreeNode::Ratings current;
        float horizon = 0.0f;
        int32_t age = 0;
        bool future = false;
        bool skipFirstProduction = false;
        bool strengthOnly = false;
        NodeInputs node;
    };

    // The gains kept for the key; null when there are none.
    const TreeNode::Ratings* Find(const Key& key);
    // Keeps the gains for the key; beyond `kCapacity` entries all go first.
    void Store(Key key, const TreeNode::Ratings& gains);
    // Drops every entry (a new root, or the tree released).
    void Clear();
    size_t Size() const { return entries.size(); }

    // The civil cards (military: the military cards) of a live deck in deck
    // order, read once while the root lives: the decks change only with an
    // event the session applies.
    const std::vector<Civil*>& CivilDeck(const Deck* deck, uint32_t sessionEvents);
    const std::vector<Military*>& MilitaryDeck(const Deck* deck, uint32_t sessionEvents);
    // The civil deck's indexes in the card order, read with CivilDeck.
    const std::vector<uint32_t>& CivilDeckOrder(const Deck* deck, uint32_t sessionEvents);

    // Answers found and estimates stored since the opponent was made.
    int64_t hits = 0;
    int64_t stores = 0;

    static constexpr size_t kCapacity = 2048;

private:
    struct Entry {
        Key key;
        TreeNode::Ratings gains;
    };
    static uint64_t Hash(const Key& key);
    static bool Same(const Key& a, const Key& b);

    std::unordered_multimap<uint64_t, Entry> entries;

    template <typename Card>
    struct DeckList {
        const Deck* deck = nullptr;
        uint32_t sessionEvents = 0;
        std::vector<Card*> cards;
        // The cards' indexes in the card order (civil decks only).
        std::vector<uint32_t> order;
    };
    std::vector<DeckList<Civil>> civilDecks;
    std::vector<DeckList<Military>> militaryDecks;
};

} // namespace VURN
