/*
 * Estimates which military cards lie in the current and future event decks, as one player could
 * judge it. Both decks are read first: cards the player knows get weight 1 and the rest are only
 * counted by age. Those counts are then spread over the player's unseen events and colonies of the
 * same age, thinned by random draws that depend on difficulty. Two estimates for the same position
 * can therefore differ, while a copy keeps the guess already made.
 */
#include "VURNAIPreparedEvents.h"

#include "VURNGameSession.h"
#include "VURNMilitary.h"
#include "VURNPlayer.h"
#include "VURNPlayerImage.h"
#include "VURNTableCards.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace VURN {

namespace {

constexpr int kAges = 4;

struct DeckCount {
    int total = 0;
    std::array<int, kAges> hidden{};
};

// Walks one deck: known cards get the weight 1, hidden ones are counted
// per age. The top card is known with the leader "SAVETTE_OF_VELLOR" when
// `topRule` is set.
DeckCount readDeck(Deck* deck, Player& player, bool topRule, AI::PreparedEvents::Weights& weights) {
    DeckCount count;
    if (!deck)
        return count;
    const PlayerImage* image = player.GetPlayerImage();
    const bool topKnown = topRule && image && image->HasALeader("SAVETTE_OF_VELLOR");
    const Brask::Ptr<QOR::Card> top = deck->QOR::CardDeck::GetTopCard();
    for (const Brask::Ptr<QOR::Card>& entry : deck->QOR::CardDeck::GetCards()) {
        Military* military = TableCards::MilitaryOf(entry.get());
        if (!military)
            continue;
        ++count.total;
        const bool known = entry->GetOwner() == &player || (topKnown && entry == top) ||
                           TableCards::IsShownEvent(player, entry.get());
        if (known)
            weights[military] = 1.0f;
        else if (military->GetAge() >= 0 && military->GetAge() < kAges)
            ++count.hidden[(size_t)military->GetAge()];
    }
    return count;
}

} // namespace

// Orders by content, not by address, so walks repeat across runs; null sorts first, and the stat
// id separates cards sharing age and identifier.
bool AI::PreparedEvents::CardOrder::operator()(const Military* a, const Military* b) const {
    if (a == b || !a || !b)
        return !a && b;
    if (a->GetAge() != b->GetAge())
        return a->GetAge() < b->GetAge();
    const int byName = std::strcmp(a->GetIdentifier().c_str(), b->GetIdentifier().c_str());
    if (byName != 0)
        return byName < 0;
    return a->GetStatId() < b->GetStatId();
}

AI::PreparedEvents::PreparedEvents(Brask::WeakPtr<Player> weakPlayer, int difficulty) {
    Player* player = weakPlayer.get();
    if (!player)
        return;

    // Without a board both decks read empty and nothing is imagined.
    const DeckCount current = readDeck(TableCards::CurrentEvents(), *player, true, currentEvents);
    const DeckCount future = readDeck(TableCards::FutureEvents(), *player, false, futureEvents);
    currentCount = current.total;
    futureCount = future.total;

    for (int age = 0; age < kAges; ++age) {
        const int hiddenNow = current.hidden[(size_t)age], hiddenLater = future.hidden[(size_t)age];
        if (hiddenNow <= 0 && hiddenLater <= 0)
            continue;
        const std::vector<Military*>& unseen = player->GetUnseenMilitaries(age);
        // Counts every unseen card of the age, including those that are neither event nor colony,
        // so 3 hidden among 12 unseen gives each imagined card 0.25.
        const float n = (float)unseen.size();
        // The share of unseen cards the opponent imagines, by difficulty:
        // t + 1 in six; the strongest imagines all of ages A and III.
        int t = difficulty;
        if (difficulty == 2)
            t = (age == 0 || age == 3) ? 5 : 2;
        for (Military* card : unseen) {
            if (!card || !(card->IsEvent() || card->IsColony()))
                continue;
            // One draw decides for both decks: 0.4 becomes 2, which passes at t = 2 but not at t =
            // 1.
            if ((int)(6.0f * AI::DrawRandom()) > t)
                continue;
            if (hiddenNow > 0)
                currentEvents[card] = (float)hiddenNow / n;
            if (hiddenLater > 0)
                futureEvents[card] = (float)hiddenLater / n;
        }
    }
}

// Draws nothing anew; a null source leaves both decks empty.
AI::PreparedEvents::PreparedEvents(const Brask::Ptr<PreparedEvents>& other) {
    if (!other)
        return;
    currentEvents = other->currentEvents;
    futureEvents = other->futureEvents;
    currentCount = other->currentCount;
    futureCount = other->futureCount;
}

} // namespace VURN
