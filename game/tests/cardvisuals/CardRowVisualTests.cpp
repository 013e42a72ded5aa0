// The card row on the board: its slots' cost balls, taker tints and
// crosses, dealing from a deck, clearing the front slots, compacting, the
// marks of taken cards and the checked indexes.
#include <gtest/gtest.h>

#include "BraskAnimTimeline.h"
#include "BraskGestureEvent.h"
#include "BraskOptions.h"
#include "BraskSoundSystem.h"
#include "CardVisualFixture.h"
#include "VURNCardRow.h"
#include "VURNDeck.h"
#include "VURNSounds.h"

#include <algorithm>
#include <memory>

using Brask::Ptr;
using VURN::CardRow;
using VURN::CardRowSlot;
using VURN::CivilCard;

namespace {

// Counts the wonders the row reports as discarded.
class CountingSession : public VURN::GameSession {
public:
    using VURN::GameSession::GameSession;
    // Keeps the reports in call order and repeats included, so a wonder reported twice would give
    // two entries.
    void WonderWasDiscarded(VURN::Civil* wonder) override { discarded.push_back(wonder); }
    std::vector<VURN::Civil*> discarded;
};

// Fixture for tests of single slots and whole rows. Row gives a filled row with chosen gaps, Delay
// reads when a card's animation starts, and Crosses counts a slot's cross among its children. Card
// visuals are compared by pointer, so a test keeps its own Ptr to a card before moving it.
class CardRowVisualTest : public CardVisualTest::Fixture {
protected:
    VURN::GameSession* NewSession() override { return new CountingSession(game.get()); }
    // The cast holds because NewSession above makes a CountingSession.
    CountingSession& Session() { return static_cast<CountingSession&>(*vurn); }

    Ptr<CivilCard> Card(const char* id) { return Ptr<CivilCard>(new CivilCard(Civ(id))); }
    // A row with a card in every slot but the given ones, each a different technology.
    Ptr<CardRow> Row(std::initializer_list<int> empty = {}) {
        // One identifier for each slot index, all different, so a card in the wrong slot is
        // noticed.
        static const char* const kIds[13] = {
            "IRRIGATION",      "IRON",     "NATURAL_SCIENCE", "ORGANISED_FAITH", "PRINTING_PRESS",
            "SWORDSMEN",       "MOUNTED_KNIGHTS", "CARTOGRAPHY", "STAGECRAFT", "PYRAMIDS",
            "GAMES_AND_FESTIVALS", "WARFARE", "CIVIC_LAW"};
        Ptr<CardRow> row(new CardRow());
        for (int i = 0; i < 13; ++i) {
            // A gap does not shift the others: with slot 1 empty, IRON is left out and slot 2
            // still gets NATURAL_SCIENCE.
            if (std::find(empty.begin(), empty.end(), i) == empty.end())
                row->PutCardToSlotByIndex(Card(kIds[i]), i);
        }
        return row;
    }
    static float Delay(const Ptr<CivilCard>& card) {
        Brask::AnimInstance* longest = card->GetLongestAnim();
        // -1 means no animation at all, which differs from an animation that starts at once with
        // delay 0.
        return longest ? longest->getDelay() : -1;
    }
    static size_t Crosses(const CardRowSlot& slot) {
        // The test for a non-null child matters when the slot has no cross: a null child would
        // otherwise equal the null cross and be counted.
        return size_t(std::count_if(slot.GetChildren().begin(), slot.GetChildren().end(),
                                    [&](const auto& c) { return c.get() == slot.GetCross().get() && c; }));
    }
};

// ---- slots ------------------------------------------------------------------------

TEST_F(CardRowVisualTest, SlotShowsOneBallPerCostBelowItself) {
    Ptr<CardRowSlot> slot(new CardRowSlot());
    // The size is set before the cost because the balls are measured from it: 146 / 8 = 18.25
    // each, and three side by side are 54.75 wide.
    slot->SetSize(146, 164);
    slot->SetCivilActionCost(3);
    EXPECT_EQ(slot->GetCostArea()->GetChildren().size(), 3u);
    EXPECT_FLOAT_EQ(slot->GetCostArea()->GetWidth(), 54.75f);
    EXPECT_FLOAT_EQ(slot->GetCostArea()->GetHeight(), 18.25f);
    EXPECT_FLOAT_EQ(slot->GetCostArea()->GetX(), 73);
    // One ball's height below the slot's foot, less 10: 18.25 + 164 - 10 = 172.25.
    EXPECT_FLOAT_EQ(slot->GetCostArea()->GetY(), 18.25f + 164 - 10);
    QOR::Component* last = slot->GetCostArea()->GetChildren().back().get();
    EXPECT_FLOAT_EQ(last->GetWidth(), 18.25f);
    // The third ball starts after two others: 2 x 18.25 = 36.5.
    EXPECT_FLOAT_EQ(last->GetX(), 36.5f);
    // A lower cost must take balls away, not only add missing ones; zero leaves the area in place
    // but empty.
    slot->SetCivilActionCost(1);
    EXPECT_EQ(slot->GetCostArea()->GetChildren().size(), 1u);
    slot->SetCivilActionCost(0);
    EXPECT_TRUE(slot->GetCostArea()->GetChildren().empty());
    EXPECT_EQ(slot->GetCivilActionCost(), 0);
}

TEST_F(CardRowVisualTest, TakerTintIsOneAreaInTheLastTakersColour) {
    Ptr<CardRowSlot> slot(new CardRowSlot());
    slot->SetSize(146, 164);
    slot->ForgetPlayerImage(); // nothing to forget: nothing changes
    EXPECT_EQ(slot->GetVisualStates(), 0);
    slot->SetPlayerImage(players[0].get());
    // This reference keeps the tint alive after the slot drops it, so its parent can still be read
    // at the end.
    Ptr<QOR::Area> tint = slot->GetTint();
    slot->SetPlayerImage(players[1].get());
    ASSERT_EQ(slot->GetTint(), tint) << "recoloured, not replaced";
    const uint32_t colour = players[1]->GetPlayerColorAsIwColour();
    EXPECT_EQ(tint->GetBgType(), QOR::Area::BgColor);
    // The packed colour has red in its lowest byte, then green, then blue; the casts cut off the
    // higher bytes. The opacity is a fixed 230, not the player's.
    EXPECT_EQ(tint->GetBgColor().r, uint8_t(colour));
    EXPECT_EQ(tint->GetBgColor().g, uint8_t(colour >> 8));
    EXPECT_EQ(tint->GetBgColor().b, uint8_t(colour >> 16));
    EXPECT_EQ(tint->GetBgColor().a, 230);
    EXPECT_FLOAT_EQ(tint->GetWidth(), 146);
    // A tenth of the slot's height: 164 / 10 = 16.4, so the band starts at 147.6 and ends at 164.
    EXPECT_NEAR(tint->GetHeight(), 16.4f, 1e-3) << "a band, not a plate over the slot";
    EXPECT_NEAR(tint->GetY() + tint->GetHeight(), 164, 1e-3) << "along the slot's foot";
    // Two takers in a row still leave a single tint among the children.
    EXPECT_EQ(std::count(slot->GetChildren().begin(), slot->GetChildren().end(), Ptr<QOR::Component>(tint)), 1);
    EXPECT_TRUE(slot->GetVisualStates() & QOR::Component::Faded);
    slot->ForgetPlayerImage();
    EXPECT_EQ(slot->GetTint(), nullptr);
    EXPECT_EQ(tint->GetParent(), nullptr);
    EXPECT_FALSE(slot->GetVisualStates() & QOR::Component::Faded);
}

TEST_F(CardRowVisualTest, TheRowTakesTapsOnlyWhileItIsOutOfTheZoomArea) {
    Ptr<CardRow> row(new CardRow());
    const char* tap = Brask::TapGestureEvent_ClassName;
    row->InZoomArea();
    // Both checks use the same point, so only the zoom state can change the answer.
    EXPECT_FALSE(row->IsAcceptingEvent(tap, row->GetX(), row->GetY()));
    row->OutZoomArea();
    EXPECT_TRUE(row->IsAcceptingEvent(tap, row->GetX(), row->GetY()));
}

TEST_F(CardRowVisualTest, CrossIsMadeOnceAndStaysOnTop) {
    Ptr<CardRowSlot> slot(new CardRowSlot());
    slot->SetSize(146, 164);
    slot->AddRedCross();
    Ptr<QOR::Area> cross = slot->GetCross();
    // The card comes in after the cross, yet the cross must still be the last child after the
    // second AddRedCross, or the card would cover it.
    slot->PutCardScale(Card("IRON").get());
    slot->AddRedCross();
    EXPECT_EQ(slot->GetCross(), cross);
    EXPECT_EQ(Crosses(*slot), 1u);
    EXPECT_EQ(slot->GetChildren().back().get(), cross.get()) << "drawn over the card";
    // The cross is centred 12 units in from the slot's top right corner: 146 - 12 = 134.
    EXPECT_FLOAT_EQ(cross->GetX(), 134);
    EXPECT_FLOAT_EQ(cross->GetY(), 12);
    EXPECT_FLOAT_EQ(cross->GetWidth(), 25);
}

// ---- the row --------------------------------------------------------------------------

TEST_F(CardRowVisualTest, RowLaysItsSlotsOutByCostGroup) {
    Ptr<CardRow> row(new CardRow());
    // Slots of one cost group are 151 or 152 apart, leaving a gap of 5 or 6 beside the width of
    // 146. Between groups, 617 to 799 and 1253 to 1435, the step is 182.
    const float xs[13] = {11, 162, 313, 465, 617, 799, 950, 1101, 1253, 1435, 1586, 1737, 1889};
    for (int i = 0; i < 13; ++i) {
        Ptr<CardRowSlot> slot = row->GetSlotbyIndex(i);
        EXPECT_FLOAT_EQ(slot->GetX(), xs[i]) << i;
        EXPECT_FLOAT_EQ(slot->GetY(), 2) << i;
        EXPECT_FLOAT_EQ(slot->GetWidth(), 146);
        EXPECT_EQ(slot->GetCivilActionCost(), i < 5 ? 1 : i < 9 ? 2 : 3) << i;
        EXPECT_EQ(slot->GetCostArea()->GetChildren().size(), size_t(slot->GetCivilActionCost())) << i;
        EXPECT_FLOAT_EQ(slot->GetCostArea()->GetHeight(), 18.25f) << "balls sized at once";
        EXPECT_EQ(row->GetSlotIndex(slot), i);
    }
    row->SetStartPosition();
    EXPECT_FLOAT_EQ(row->GetY(), 85);
    EXPECT_FLOAT_EQ(row->GetWidth(), 2048);
    // The nearest indexes outside 0 to 12. Lookups answer null and the other calls do nothing; the
    // count of 13 empty slots below shows that the cards offered here landed nowhere.
    for (int index : {-1, 13}) {
        EXPECT_EQ(row->GetSlotbyIndex(index), nullptr) << index;
        EXPECT_EQ(row->GetCardBySlotIndex(index), nullptr) << index;
        EXPECT_EQ(row->GetFirstSlotWithCardSinceIndex(index), nullptr) << index;
        row->RememberCard(index, players[0].get());
        row->ForgetCard(index);
        row->PutCardToSlotByIndex(Card("IRON"), index);
    }
    EXPECT_EQ(row->GetNumOfEmptySlots(), 13);
    // A slot that is not part of this row has no index.
    EXPECT_EQ(row->GetSlotIndex(Ptr<CardRowSlot>(new CardRowSlot())), -1);
}

TEST_F(CardRowVisualTest, DealingFillsTheLeftmostGapsOneEveryQuarterSecond) {
    // Three gaps but only two cards in the deck, so the dealing must stop with slot 7 still empty.
    Ptr<CardRow> row = Row({1, 4, 7});
    Ptr<VURN::Deck> deck(new VURN::Deck());
    Ptr<CivilCard> first = Card("THEOCRACY"), second = Card("MASONRY_GUILDS");
    // Both cards are put on top of the deck, so the one added last is dealt first.
    deck->AddCardToDeck(second.get(), true);
    deck->AddCardToDeck(first.get(), true); // the top card
    row->FillEmptySlotsFromDeck(deck.get());
    EXPECT_EQ(row->GetCardBySlotIndex(1), first);
    EXPECT_EQ(row->GetCardBySlotIndex(4), second);
    EXPECT_EQ(row->GetCardBySlotIndex(7), nullptr);
    EXPECT_FLOAT_EQ(Delay(first), 0);
    EXPECT_FLOAT_EQ(Delay(second), 0.25f);
    EXPECT_EQ(first->GetStatus(), VURN::MyCard::CSInCardRow);
    EXPECT_TRUE(first->IsFaceUp());
    EXPECT_TRUE(first->IsSmall());
    // Cards are scaled to the width of the slot, 146.
    EXPECT_NEAR(first->GetScaleX(), 146 / CivilCard::kWidth, 1e-5f);
    // Dealing updates the row's image together with the slots; the two must agree.
    EXPECT_EQ(row->GetCardRowImage()->GetCivil(1), Civ("THEOCRACY"));
    EXPECT_EQ(row->GetCardRowImage()->GetCivil(4), Civ("MASONRY_GUILDS"));
    EXPECT_EQ(deck->GetCardsCount(), 0);
}

TEST_F(CardRowVisualTest, EachDealtCardSoundsAfterItsDelay) {
    auto system = std::make_unique<Brask::SoundSystem>();
    system->Init(16);
    game->SetOptions(Ptr<Brask::Options>(new Brask::Options("ram://options")));
    game->GetOptions()->SetSoundVolume(0.7f, false);
    VURN::Sounds sounds;
    EXPECT_FLOAT_EQ(VURN::Sounds::Volume(), 0.7f);
    Ptr<CardRow> row(new CardRow());
    Ptr<VURN::Deck> deck(new VURN::Deck());
    for (const char* id : {"IRON", "IRRIGATION", "THEOCRACY"})
        deck->AddCardToDeck(Card(id).get(), true);
    row->FillEmptySlotsFromDeck(deck.get());
    // The first card sounds at once, the next two after 250 and 500 ms.
    EXPECT_EQ(system->GetPlayer().GetDelayedCount(), 2);
    // The row and its cards go while the sound system is still there.
    row = nullptr;
    system.reset();
}

TEST_F(CardRowVisualTest, ClearingTheFrontSlotsDependsOnThePlayers) {
    // Two players clear three slots, three clear two and four clear one. Empty slots among them
    // are passed over: with slot 1 empty, two players move the cards of slots 0 and 2. The delay
    // goes with the slot and not with the number of players: slot 0 waits 0.3 and slot 1 waits
    // 0.15.
    struct Case {
        int players;
        std::initializer_list<int> empty;
        std::vector<int> moved;
        float firstDelay;
    } cases[] = {
        {4, {}, {0}, 0.3f},
        {2, {1}, {0, 2}, 0.3f},
        {3, {0}, {1}, 0.15f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.players);
        Ptr<CardRow> row = Row(c.empty);
        // The cards must be noted before the discard, because the slots are empty afterwards.
        std::vector<Ptr<CivilCard>> expected;
        for (int i : c.moved)
            expected.push_back(row->GetCardBySlotIndex(i));
        Ptr<VURN::Deck> pile(new VURN::Deck());
        // The result counts cards moved, not slots cleared.
        EXPECT_EQ(row->DiscardCardsFromTheFirstSlots(c.players, pile.get()), int(c.moved.size()));
        ASSERT_EQ(pile->GetCardsCount(), int(c.moved.size()));
        for (size_t k = 0; k < expected.size(); ++k) {
            EXPECT_EQ(row->GetCardBySlotIndex(c.moved[k]), nullptr);
            EXPECT_EQ(expected[k]->GetParent(), pile.get()) << "onto the pile, in order";
            EXPECT_EQ(pile->GetCards()[k].get(), expected[k].get());
        }
        EXPECT_FLOAT_EQ(Delay(expected.front()), c.firstDelay);
    }
}

TEST_F(CardRowVisualTest, OnlyDiscardedWondersAreReported) {
    Ptr<CardRow> row(new CardRow());
    row->PutCardToSlotByIndex(Card("PYRAMIDS"), 0);
    row->PutCardToSlotByIndex(Card("IRON"), 1);
    // Slot 5 lies beyond the three slots that two players clear, so this card stays and the result
    // is 2. IRON is discarded too but is no wonder, so only PYRAMIDS is reported.
    row->PutCardToSlotByIndex(Card("CIVIC_LAW"), 5);
    Ptr<VURN::Deck> pile(new VURN::Deck());
    EXPECT_EQ(row->DiscardCardsFromTheFirstSlots(2, pile.get()), 2);
    ASSERT_EQ(Session().discarded.size(), 1u);
    EXPECT_EQ(Session().discarded[0], Civ("PYRAMIDS"));
}

TEST_F(CardRowVisualTest, CompactingKeepsTheOrderAndRebuildsTheImage) {
    Ptr<CardRow> row = Row();
    // The ten cards of slots 3 to 12, which should end up in slots 0 to 9 in the same order.
    std::vector<VURN::Civil*> before;
    for (int i = 3; i < 13; ++i)
        before.push_back(row->GetCardBySlotIndex(i)->GetCivil());
    Ptr<VURN::Deck> pile(new VURN::Deck());
    ASSERT_EQ(row->DiscardCardsFromTheFirstSlots(2, pile.get()), 3);
    // Discarding leaves the gaps open; moving the cards up is a step of its own.
    row->CompactCardsToLeft();
    for (int i = 0; i < 13; ++i) {
        Ptr<CivilCard> card = row->GetCardBySlotIndex(i);
        if (i < 10) {
            ASSERT_NE(card, nullptr) << i;
            EXPECT_EQ(card->GetCivil(), before[size_t(i)]) << i;
            // The card must really hang in its new slot, not just be listed there.
            EXPECT_EQ(card->GetParent(), row->GetSlotbyIndex(i).get());
        } else {
            EXPECT_EQ(card, nullptr) << i;
        }
        // The image has to follow the move, including null for the last three positions.
        EXPECT_EQ(row->GetCardRowImage()->GetCivil(i), card ? card->GetCivil() : nullptr) << i;
    }

    // A full row is left as it is, its image not rebuilt.
    Ptr<CardRow> full = Row();
    // A deliberate mismatch used as a marker: slot 12 still holds its card, so a rebuilt image
    // would have that card back at position 12.
    full->GetCardRowImage()->PutCivil(12, nullptr);
    full->CompactCardsToLeft();
    EXPECT_EQ(full->GetCardRowImage()->GetCivil(12), nullptr);
}

TEST_F(CardRowVisualTest, ImageComparesWithTheRunningGamesRow) {
    // CheckState compares with the row of the running session, so the cards must go into this one
    // and not into a row made by the test.
    VURN::CardRow* row = vurn->GetCardRow();
    Ptr<VURN::CardRowImage> empty(new VURN::CardRowImage());
    EXPECT_TRUE(empty->CheckState());
    row->PutCardToSlotByIndex(Card("IRON"), 12);
    EXPECT_FALSE(empty->CheckState()) << "a card where the image has none";
    // The row's own image is copied, and the changes below go into the copy while the row stays as
    // it is.
    Ptr<VURN::CardRowImage> copy(new VURN::CardRowImage(row->GetCardRowImage()));
    EXPECT_TRUE(copy->CheckState());
    copy->PutCivil(12, Civ("IRRIGATION"));
    EXPECT_FALSE(copy->CheckState()) << "another card at the last position";
    copy->PutCivil(12, Civ("IRON"));
    // Position 12 matches again by now, so only the extra card at position 0 can cause the
    // difference.
    copy->PutCivil(0, Civ("IRON"));
    EXPECT_FALSE(copy->CheckState()) << "a card where the slot is empty";
}

TEST_F(CardRowVisualTest, CrossesMarkTheSlotsClearedNext) {
    // The session has to start before the row is filled, as the number of players decides which
    // slots get a cross: three players mark slots 0 and 1.
    StartSession(3);
    Ptr<CardRow> row = Row();
    for (int i = 0; i < 13; ++i)
        EXPECT_EQ(row->GetSlotbyIndex(i)->GetCross() != nullptr, i < 2) << i;
    // A cross stays once there.
    StartSession(4);
    row->UpdateCardRowImage();
    // Four players clear only slot 0, so this cross is left from the game of three and the update
    // did not remove it.
    EXPECT_NE(row->GetSlotbyIndex(1)->GetCross(), nullptr);
}

TEST_F(CardRowVisualTest, TakenCardLeavesTheSlotEmptyWithTheTakersColour) {
    Ptr<CardRow> row = Row();
    Ptr<CivilCard> taken = row->GetCardBySlotIndex(6);
    // The taker is remembered while the card still lies in the slot, and the card is removed after
    // that.
    row->RememberCard(6, players[1].get());
    row->RemoveCardFromSlot(taken);
    Ptr<CardRowSlot> slot = row->GetSlotbyIndex(6);
    EXPECT_EQ(slot->GetSlotImage(), nullptr) << "no picture of the card stays behind";
    EXPECT_NE(slot->GetTint(), nullptr);
    // The taken slot keeps its balls; an empty slot without a taker shows none.
    row->RemoveCardFromSlot(row->GetCardBySlotIndex(7));
    row->UpdateActionCosts();
    // Slots 5 to 8 cost 2. Slot 6 keeps that cost because a taker is remembered there, while slot
    // 7 drops to 0.
    EXPECT_EQ(slot->GetCivilActionCost(), 2);
    EXPECT_EQ(row->GetSlotbyIndex(7)->GetCivilActionCost(), 0);
    // Takes the taker's colour off again, leaving a plain empty slot.
    row->ForgetAllCards();
    EXPECT_EQ(slot->GetSlotImage(), nullptr);
    EXPECT_EQ(slot->GetTint(), nullptr);
}

// A taken leader leaves no picture either (neither its portrait nor the
// background every leader shares), only the taker's colour.
TEST_F(CardRowVisualTest, TakenLeaderLeavesTheSlotEmpty) {
    // Slot 0 is left free so that the leader can be put there.
    Ptr<CardRow> row = Row({0});
    Ptr<CivilCard> leader = Card("TOSSIVERNO");
    row->PutCardToSlotByIndex(leader, 0);
    row->RememberCard(0, players[0].get());
    row->RemoveCardFromSlot(leader);
    Ptr<CardRowSlot> slot = row->GetSlotbyIndex(0);
    EXPECT_EQ(slot->GetSlotImage(), nullptr);
    EXPECT_NE(slot->GetTint(), nullptr);
}

} // namespace
