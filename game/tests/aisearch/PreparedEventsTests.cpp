// The computer opponent's belief about the two event decks, read from the
// event board of a real game: the current events dealt by the set-up, the
// cards of the age the opponent has not seen yet.
#include "AIWorld.h"

#include <algorithm>
#include <vector>

namespace {

using AITest::AIWorld;
using VURN::AI;
using Belief = AI::PreparedEvents;

// A belief is built from the board and the seat as they stand at that moment. Tests therefore
// arrange decks, owners and unseen cards first, then call Build, and call it again after each
// change they want to see.
class PreparedEventsTest : public AIWorld {
protected:
    VURN::Deck* Current() const { return scene->GetEventBoard()->GetCurrentEvents(); }
    VURN::Deck* Future() const { return scene->GetEventBoard()->GetFutureEvents(); }

    // The result is a separate list of plain pointers, so a caller can take cards out of the deck
    // while walking it. Cards that are not military are skipped.
    static std::vector<VURN::MilitaryCard*> Cards(VURN::Deck* deck) {
        std::vector<VURN::MilitaryCard*> cards;
        for (const Brask::Ptr<QOR::Card>& card : deck->QOR::CardDeck::GetCards())
            if (auto* military = dynamic_cast<VURN::MilitaryCard*>(card.get()))
                cards.push_back(military);
        return cards;
    }

    // The opponent has seen every copy of the definition.
    void Forget(VURN::Military* definition) {
        // The list is taken by reference, so the erase changes the seat's own knowledge. Every
        // entry equal to the definition goes, not just one copy.
        std::vector<VURN::Military*>& unseen = aiSeat->GetUnseenMilitaries(definition->GetAge());
        unseen.erase(std::remove(unseen.begin(), unseen.end(), definition), unseen.end());
    }

    // This difficulty is passed separately from the one given to StartPosition, so each test names
    // the level its belief is built with.
    Brask::Ptr<Belief> Build(int difficulty) {
        return Brask::Ptr<Belief>(new Belief(Brask::WeakPtr<VURN::Player>(aiSeat), difficulty));
    }
};

TEST_F(PreparedEventsTest, EveryUnseenEventOfAgeAIsImaginedAtTheHighestDifficulty) {
    StartPosition({.seats = 2, .difficulty = 2});
    const std::vector<VURN::MilitaryCard*> dealt = Cards(Current());
    ASSERT_EQ(dealt.size(), 4u) << "seats + 2 age-A events";
    const std::vector<VURN::Military*> unseen = aiSeat->GetUnseenMilitaries(0);
    ASSERT_FALSE(unseen.empty());

    Brask::Ptr<Belief> belief = Build(2);
    EXPECT_EQ(belief->GetCurrentCount(), 4);
    EXPECT_EQ(belief->GetFutureCount(), 0);
    EXPECT_TRUE(belief->GetFutureEvents().empty());
    // The four hidden cards are spread over the whole unseen list, including cards that can't be
    // events. With 16 unseen cards, for example, each would get 4 / 16 = 0.25.
    const float share = 4.0f / (float)unseen.size();
    for (VURN::Military* card : unseen) {
        const auto found = belief->GetCurrentEvents().find(card);
        // Only events and colonies receive an entry. Other cards still enlarge the divisor, so the
        // weights may add up to less than 4.
        if (card->IsEvent() || card->IsColony()) {
            ASSERT_NE(found, belief->GetCurrentEvents().end()) << card->GetIdentifier().c_str();
            EXPECT_FLOAT_EQ(found->second, share);
        } else {
            EXPECT_EQ(found, belief->GetCurrentEvents().end()) << "no estimate for " << card->GetIdentifier().c_str();
        }
    }
}

TEST_F(PreparedEventsTest, ACardTheOpponentPreparedIsKnown) {
    StartPosition({.seats = 2, .difficulty = 2});
    // The opponent's own card on the future events: it has seen it.
    VURN::MilitaryCard* card = Cards(Current()).front();
    // The reference keeps the card alive between leaving one deck and entering the other, whatever
    // the decks do with theirs.
    Brask::Ptr<QOR::Card> held = Current()->RemoveCardFromDeck(card, false);
    Future()->AddCardToDeck(card, false);
    card->SetOwner(aiSeat);
    // The definition must also leave the unseen list, or it could still be imagined among the
    // current events, which the last check of this belief rules out.
    Forget(card->GetMilitary());

    Brask::Ptr<Belief> belief = Build(2);
    EXPECT_EQ(belief->GetCurrentCount(), 3);
    EXPECT_EQ(belief->GetFutureCount(), 1);
    ASSERT_EQ(belief->GetFutureEvents().size(), 1u) << "no hidden card in the future events";
    // A card the opponent prepared itself is certain, so its weight is 1 and not a share.
    EXPECT_FLOAT_EQ(belief->GetFutureEvents().at(card->GetMilitary()), 1.0f);
    EXPECT_EQ(belief->GetCurrentEvents().count(card->GetMilitary()), 0u);

    // Prepared by the other seat, the same card is hidden: estimates only.
    card->SetOwner(Seat(1));
    // Only the owner has changed. The definition is still off the unseen list, so it gets no
    // estimate either and vanishes from the future events.
    Brask::Ptr<Belief> hidden = Build(2);
    EXPECT_EQ(hidden->GetFutureEvents().count(card->GetMilitary()), 0u);
    // One hidden future card is spread over the unseen list, with the same rule as for the current
    // events.
    const float share = 1.0f / (float)aiSeat->GetUnseenMilitaries(0).size();
    for (const auto& [definition, weight] : hidden->GetFutureEvents())
        EXPECT_FLOAT_EQ(weight, share) << definition->GetIdentifier().c_str();
}

TEST_F(PreparedEventsTest, TheTopCurrentEventIsKnownOnlyWithItsLeader) {
    StartPosition({.seats = 2});
    // Nothing to imagine: only what the opponent knows remains.
    aiSeat->GetUnseenMilitaries(0).clear();
    auto top = dynamic_cast<VURN::MilitaryCard*>(Current()->QOR::CardDeck::GetTopCard().get());
    ASSERT_NE(top, nullptr);
    // Owned by the other seat, the card can't be known through having been prepared by the
    // opponent, so the leader is the only possible source.
    top->SetOwner(Seat(1));

    // With an empty unseen list there is nothing to share the hidden cards among, and the belief
    // must come out empty.
    EXPECT_TRUE(Build(0)->GetCurrentEvents().empty()) << "no leader: nothing is known";
    aiSeat->GetPlayerImage()->leader = CivilCard("SAVETTE_OF_VELLOR");
    Brask::Ptr<Belief> belief = Build(0);
    ASSERT_EQ(belief->GetCurrentEvents().size(), 1u);
    EXPECT_EQ(belief->GetCurrentEvents().begin()->first, top->GetMilitary());
    EXPECT_FLOAT_EQ(belief->GetCurrentEvents().begin()->second, 1.0f);
    // Knowing the top card does not lower the count: it still covers all four cards in the deck.
    EXPECT_EQ(belief->GetCurrentCount(), 4);
}

TEST_F(PreparedEventsTest, AnEmptyBoardGivesAnEmptyBeliefAndCopiesAreIndependent) {
    StartPosition({.seats = 3, .difficulty = 2});
    Brask::Ptr<Belief> full = Build(2);
    Brask::Ptr<Belief> copy(new Belief(full));
    EXPECT_EQ(copy->GetCurrentEvents(), full->GetCurrentEvents());
    EXPECT_EQ(copy->GetCurrentCount(), full->GetCurrentCount());
    // Both the map and the count are changed in the copy, so sharing either one with the original
    // would show below.
    copy->GetCurrentEvents().clear();
    copy->SetCurrentCount(0);
    EXPECT_FALSE(full->GetCurrentEvents().empty());
    // Three seats + 2 make five current events.
    EXPECT_EQ(full->GetCurrentCount(), 5);

    for (VURN::MilitaryCard* card : Cards(Current()))
        Current()->RemoveCardFromDeck(card, false);
    // The unseen list is untouched here. With no card in the decks the belief has no entries at
    // all, not entries of weight 0.
    Brask::Ptr<Belief> empty = Build(2);
    EXPECT_TRUE(empty->GetCurrentEvents().empty());
    EXPECT_TRUE(empty->GetFutureEvents().empty());
    EXPECT_EQ(empty->GetCurrentCount(), 0);
    EXPECT_EQ(empty->GetFutureCount(), 0);
}

TEST_F(PreparedEventsTest, BeliefsWalkTheirCardsInOneOrderOnEveryRun) {
    StartPosition({.difficulty = 2});
    Brask::Ptr<Belief> belief = Build(2);
    const VURN::Military* previous = nullptr;
    for (const auto& [card, weight] : belief->GetCurrentEvents()) {
        if (previous) {
            // The order is by age, then by identifier. An order by pointer would follow memory
            // addresses and could differ between runs. The identifiers become strings so that
            // their text is compared and not their addresses, and equal ones are allowed.
            const bool ordered =
                previous->GetAge() < card->GetAge() ||
                (previous->GetAge() == card->GetAge() &&
                 std::string(previous->GetIdentifier().c_str()) <= std::string(card->GetIdentifier().c_str()));
            EXPECT_TRUE(ordered) << previous->GetIdentifier().c_str() << " before " << card->GetIdentifier().c_str();
        }
        previous = card;
    }
}

} // namespace
