// Card decks: arrangement by deck type and tap direction, fitting, the
// list operations, and a shuffle that repeats under the same seed.
#include "ComponentFixture.h"
#include "QORCardDeck.h"
#include "QORCardSlot.h"

#include <tuple>

using Brask::Ptr;
using QOR::Card;
using QOR::CardDeck;
using QOR::CardRow;
using QOR::CardSlot;

namespace {

// Checks where decks, slots and rows put their cards and how the card lists change, mostly without
// drawing. A deck holds its cards twice, as a list running from bottom to top and as child
// components, and the two must keep the same order. DeckOf names cards by their index, Order turns
// the list into a string of those names, and ChildrenFollowList compares list and children.
// Storing a setting and arranging the cards are separate steps, so tests call ArrangeCards where
// they need the new layout.
constexpr float kHalfTurn = 3.1415927f;

class Decks : public ComponentTest::Fixture {
protected:
    // A 200 x 200 deck of n cards of 100 x 150, named by their index.
    static Ptr<CardDeck> DeckOf(int n, CardDeck::DeckType type) {
        Ptr<CardDeck> deck(new CardDeck());
        deck->SetDeckType(type);
        for (int i = 0; i < n; ++i) {
            Ptr<Card> card(new Card());
            card->SetSize(100, 150);
            card->SetName(Brask::String::Format("%d", i));
            // Added with false and arranged once below, when the deck type is set and all the
            // cards are in.
            deck->AddCardToDeck(card.get(), false);
        }
        deck->ArrangeCards();
        return deck;
    }
    // Runs from bottom to top and puts a space after each name, so the expected strings end in a
    // space as well: "0 1 2 ".
    static std::string Order(const CardDeck& deck) {
        std::string out;
        for (const auto& card : deck.GetCards())
            out += std::string(card->GetName().c_str()) + " ";
        return out;
    }
    // The sizes are compared first because the loop indexes both lists by the same number.
    static bool ChildrenFollowList(const CardDeck& deck) {
        const auto& children = deck.GetChildren();
        if (children.size() != deck.GetCards().size())
            return false;
        for (size_t i = 0; i < children.size(); ++i)
            if (children[i].get() != deck.GetCards()[i].get())
                return false;
        return true;
    }
};

TEST_F(Decks, ANewDeckIsACascadeOfFaceDownCards) {
    Ptr<CardDeck> deck(new CardDeck());
    EXPECT_EQ(200, deck->GetWidth());
    EXPECT_EQ(200, deck->GetHeight());
    EXPECT_EQ(CardDeck::CASCADE, deck->GetDeckType());
    EXPECT_EQ(CardDeck::TAP_NONE, deck->GetTapDirection());
    EXPECT_EQ(Card::FACE_DOWN, deck->GetCardFacing());
    EXPECT_FLOAT_EQ(0.2f, deck->horizontalStep);
    EXPECT_FLOAT_EQ(0.4f, deck->verticalStep);
}

TEST_F(Decks, EachDeckTypeLaysItsCardsAroundTheCentre) {
    // (type, index, x offset, y offset, angle)
    const std::tuple<CardDeck::DeckType, int, float, float, float> cases[] = {
        {CardDeck::STACKED, 4, 0, 0, 0},
        {CardDeck::CASCADE, 0, 0, 0, 0},
        {CardDeck::CASCADE, 4, -0.8f, -1.6f, 0},
        {CardDeck::SCATTERED, 6, 0, 0, 0},
        {CardDeck::SCATTERED, 7, -12, -5, 0.3f},
        {CardDeck::SCATTERED, 11, -13, 12, -0.4f},
        {CardDeck::FANNED_CASCADE, 0, 0, 0, 0.009f},
        {CardDeck::FANNED_CASCADE, 4, -0.8f, -1.6f, 0.045f},
        {CardDeck::DeckType(9), 4, 0, 0, 0},
    };
    for (const auto& [type, index, dx, dy, angle] : cases) {
        Ptr<CardDeck> deck = DeckOf(12, type);
        const Card& card = *deck->GetCardOnIndex(index);
        // 100 is the middle of the 200 wide deck. With the pivot at 0.5, checked below, the
        // position is the card's centre, so its size plays no part.
        EXPECT_NEAR(100 + dx, card.GetX(), 1e-4f) << "type " << type << " card " << index;
        EXPECT_NEAR(100 + dy, card.GetY(), 1e-4f) << "type " << type << " card " << index;
        EXPECT_NEAR(angle, card.GetAngle(), 1e-6f) << "type " << type << " card " << index;
        EXPECT_EQ(0.5f, card.GetPivot().x);
        EXPECT_EQ(Card::FACE_DOWN, card.GetFacing()) << "the deck's facing is forced on its cards";
    }
}

// The last two rows keep the angle their layout gives card 1: 0.3 for scattered, and 2 * 0.009 =
// 0.018 for fanned.
TEST_F(Decks, ATapDirectionTurnsEveryCardExceptInScatteredAndFannedDecks) {
    const std::tuple<CardDeck::DeckType, CardDeck::TapDirection, float> cases[] = {
        {CardDeck::CASCADE, CardDeck::TAP_1, -kHalfTurn},
        {CardDeck::CASCADE, CardDeck::TAP_2, kHalfTurn / 2},
        {CardDeck::STACKED, CardDeck::TAP_3, -kHalfTurn / 2},
        {CardDeck::SCATTERED, CardDeck::TAP_2, 0.3f},
        {CardDeck::FANNED_CASCADE, CardDeck::TAP_2, 0.018f},
    };
    for (const auto& [type, tap, angle] : cases) {
        Ptr<CardDeck> deck = DeckOf(3, type);
        const float before = deck->GetCardOnIndex(1)->GetAngle();
        deck->SetTapDirection(tap);
        EXPECT_EQ(before, deck->GetCardOnIndex(1)->GetAngle()) << "stored only until the next arrangement";
        deck->ArrangeCards();
        EXPECT_NEAR(angle, deck->GetCardOnIndex(1)->GetAngle(), 1e-6f) << "type " << type << " tap " << tap;
    }
}

TEST_F(Decks, CardsLargerThanTheDeckAreShrunkToFit) {
    const std::tuple<float, float, float> cases[] = {
        {100, 150, 1.0f},  // under 80 % of the deck: the scale is left alone
        {400, 400, 0.4f},  // twice the deck: 160 / 400
        {100, 400, 0.4f},  // only too tall
        {320, 100, 0.5f},  // only too wide
    };
    // The limit is 80 % of 200, so 160. The smaller of 160 / w and 160 / h goes to both axes,
    // which keeps the card's proportions: 320 x 100 gives 160 / 320 = 0.5. A card that already
    // fits is not enlarged.
    for (const auto& [w, h, scale] : cases) {
        Ptr<CardDeck> deck(new CardDeck());
        Ptr<Card> card(new Card());
        card->SetSize(w, h);
        deck->AddCardToDeck(card.get(), true);
        EXPECT_FLOAT_EQ(scale, card->GetScaleX()) << w << " x " << h;
        EXPECT_FLOAT_EQ(scale, card->GetScaleY()) << w << " x " << h;
    }
}

TEST_F(Decks, TheListAndTheChildOrderStayTheSame) {
    Ptr<CardDeck> deck = DeckOf(3, CardDeck::CASCADE);
    Ptr<Card> bottom(new Card());
    bottom->SetName("b");
    deck->AddCardToDeckBottom(bottom.get(), true);
    EXPECT_EQ("b 0 1 2 ", Order(*deck));
    EXPECT_TRUE(ChildrenFollowList(*deck));
    // Counts from 1 at the top, so 4 is the bottom card of four, and 0 and 5 are both out of
    // range. GetCardOnIndex counts from 0 at the bottom, which makes 4 one past its end.
    EXPECT_EQ(bottom.get(), deck->GetNthCardFromTop(4).get());
    EXPECT_EQ(nullptr, deck->GetNthCardFromTop(0).get());
    EXPECT_EQ(nullptr, deck->GetNthCardFromTop(5).get());
    EXPECT_EQ(nullptr, deck->GetCardOnIndex(4).get());
    EXPECT_EQ(-1, deck->GetCardIndex(nullptr));

    Ptr<Card> stranger(new Card());
    // Removing a card that is not in the deck returns null instead of the card passed in, so the
    // result tells whether anything was removed.
    EXPECT_EQ(nullptr, deck->RemoveCardFromDeck(stranger.get(), true).get());
    EXPECT_EQ(nullptr, deck->RemoveCardFromDeck(nullptr, true).get());
    // This Ptr keeps the card alive after the deck lets go of it, so its parent can still be
    // checked.
    Ptr<Card> middle = deck->GetCardOnIndex(1);
    EXPECT_EQ(middle.get(), deck->RemoveCardFromDeck(middle.get(), true).get());
    EXPECT_EQ(nullptr, middle->GetParent());
    EXPECT_EQ("b 1 2 ", Order(*deck));

    Ptr<Card> top = deck->TakeTopCard();
    EXPECT_EQ("2", std::string(top->GetName().c_str()));
    EXPECT_EQ(nullptr, top->GetParent());
    EXPECT_EQ(2, deck->GetDeckSize());
}

TEST_F(Decks, TakingFromAnEmptyDeckGivesNothingAndDoesNotArrange) {
    // Counts arrangements through the virtual call, which shows whether TakeTopCard returns before
    // it gets that far.
    struct Counting : CardDeck {
        void ArrangeCards() override { ++arranged; }
        int arranged = 0;
    };
    Ptr<Counting> deck(new Counting());
    EXPECT_EQ(nullptr, deck->TakeTopCard().get());
    EXPECT_EQ(0, deck->arranged);
}

TEST_F(Decks, MergingTakesTheOtherDecksCardsFromItsTop) {
    Ptr<CardDeck> mine = DeckOf(2, CardDeck::CASCADE);
    Ptr<CardDeck> theirs = DeckOf(3, CardDeck::CASCADE);
    Ptr<Card> theirTop = theirs->GetTopCard();
    // Cards come off the other deck's top one at a time and go onto this one, so their order is
    // reversed: 0 1 and 0 1 2 become 0 1 2 1 0. Names repeat between the two decks, hence the
    // pointer comparison below.
    mine->MergeWithDeck(theirs);
    EXPECT_TRUE(theirs->IsEmpty());
    EXPECT_EQ("0 1 2 1 0 ", Order(*mine));
    EXPECT_EQ(theirTop.get(), mine->GetCardOnIndex(2).get()) << "right above the former top card";
    EXPECT_TRUE(ChildrenFollowList(*mine));
}

TEST_F(Decks, ClearingLeavesCardsThatLieElsewhere) {
    Ptr<CardDeck> deck = DeckOf(2, CardDeck::CASCADE);
    Ptr<QOR::Component> elsewhere(new QOR::Component());
    Ptr<Card> listed(new Card());
    elsewhere->Add(Ptr<QOR::Component>(listed.get()));
    // Puts the card in the list only; its parent stays the other component. ClearDeck must empty
    // the list but detach just the cards whose parent is the deck.
    deck->AddCardToVector(listed.get());
    Ptr<Card> first = deck->GetCardOnIndex(0);
    deck->ClearDeck();
    EXPECT_TRUE(deck->IsEmpty());
    EXPECT_EQ(nullptr, first->GetParent());
    EXPECT_EQ(elsewhere.get(), listed->GetParent());
}

TEST_F(Decks, ShufflingRepeatsUnderTheSameSeedAndDrawsFromTheDealingGenerator) {
    game->GetRandom().SetSeed(20261214);
    game->GetRandom2().SetSeed(7);
    Ptr<CardDeck> first = DeckOf(20, CardDeck::CASCADE);
    first->ShuffleDeck();
    // The first shuffle has moved the generator on, so it is seeded again before the second deck
    // is built.
    game->GetRandom().SetSeed(20261214);
    Ptr<CardDeck> second = DeckOf(20, CardDeck::CASCADE);
    second->ShuffleDeck();
    EXPECT_EQ(Order(*first), Order(*second));
    EXPECT_NE(Order(*DeckOf(20, CardDeck::CASCADE)), Order(*first)) << "the order changed";
    EXPECT_TRUE(ChildrenFollowList(*first)) << "later cards are drawn above earlier ones";
    // The state still equals its seed, so neither building nor shuffling drew from this generator.
    EXPECT_EQ(7u, game->GetRandom2().GetState()) << "the presentation generator is untouched";

    // Card i is swapped with int(r * (i + 1)): the first draw decides
    // between cards 0 and 1.
    game->GetRandom().SetSeed(0);
    Ptr<CardDeck> pair = DeckOf(2, CardDeck::CASCADE);
    pair->ShuffleDeck();
    const float r = 12345.0f / 2147483648.0f; // the first draw from seed 0
    // With i = 1 the pick is int(r * 2). Here r is about 0.0000057, so the pick is 0, cards 1 and
    // 0 change places and "1 0 " is expected.
    EXPECT_EQ(int(r * 2) == 0 ? "1 0 " : "0 1 ", Order(*pair));
}

TEST_F(Decks, ShufflingOneCardReaddsAndArrangesIt) {
    Ptr<CardDeck> deck = DeckOf(1, CardDeck::CASCADE);
    Ptr<Card> card = deck->GetTopCard();
    // Moves the card off its place, so finding it at 100 again proves the deck was arranged even
    // though one card leaves nothing to swap.
    card->SetPosition(0, 0);
    deck->ShuffleDeck();
    EXPECT_EQ(deck.get(), card->GetParent());
    EXPECT_EQ(100, card->GetX());
}

// ---- Slots and rows ----

TEST_F(Decks, ASlotPlacesItsCardByThePivotAndSizesOrScalesIt) {
    Ptr<CardSlot> slot(new CardSlot());
    slot->SetSize(120, 180);
    slot->SetPlacedCardAngle(0.5f);
    Ptr<Card> corner(new Card());
    corner->SetSize(60, 90);
    // PutCard changes the card's own size to the slot's 120 x 180, whereas PutCardScale below
    // keeps 60 x 90 and sets a scale of 120 / 60 = 2.
    slot->PutCard(corner.get());
    EXPECT_EQ(slot.get(), corner->GetParent());
    EXPECT_EQ(0, corner->GetX());
    EXPECT_EQ(0, corner->GetY());
    EXPECT_EQ(120, corner->GetWidth());
    EXPECT_EQ(180, corner->GetHeight());
    EXPECT_FLOAT_EQ(0.5f, corner->GetAngle());

    Ptr<Card> centred(new Card());
    centred->SetSize(60, 90);
    centred->SetPivot(0.5f, 0.5f);
    slot->PutCardScale(centred.get());
    // The places fit pivot * (slot size + 1): 0.5 * 121 = 60.5 and 0.5 * 181 = 90.5, while the
    // corner card with pivot 0 stays at 0.
    EXPECT_EQ(60.5f, centred->GetX());
    EXPECT_EQ(90.5f, centred->GetY());
    EXPECT_EQ(60, centred->GetWidth()) << "scaled, not resized";
    EXPECT_NEAR(2.0f, centred->GetScaleX(), 1e-4f);
    EXPECT_EQ(centred.get(), slot->GetCard().get());
    EXPECT_EQ(slot.get(), corner->GetParent()) << "the earlier card is not detached";

    EXPECT_EQ(centred.get(), slot->RemoveCard().get());
    EXPECT_EQ(nullptr, centred->GetParent());
    // The slot remembers just the card placed last. Once that is removed the slot counts as empty,
    // although the earlier card is still its child.
    EXPECT_EQ(nullptr, slot->RemoveCard().get());
}

TEST_F(Decks, ARowSpacesItsSlotsForTheSampleCard) {
    Ptr<Brask::Texture> sample = SolidTexture(100, 150, CIwColour(255, 255, 255, 255));
    // (direction, size, slot places)
    struct Case {
        CardRow::Direction direction;
        float width, height;
        float places[3][2];
    };
    // Along a horizontal row the gap and margin are 10: 3 * 100 + 4 * 10 = 340 wide, 150 + 2 * 10
    // = 170 high, with slots 110 apart. Vertical rows use 15: 3 * 150 + 4 * 15 = 510 high, with
    // slots 165 apart. The reversed directions keep the same places but put slot 0 at the far end.
    const Case cases[] = {
        {CardRow::LEFT_TO_RIGHT, 340, 170, {{10, 10}, {120, 10}, {230, 10}}},
        {CardRow::RIGHT_TO_LEFT, 340, 170, {{230, 10}, {120, 10}, {10, 10}}},
        {CardRow::TOP_TO_BOTTOM, 130, 510, {{15, 15}, {15, 180}, {15, 345}}},
        {CardRow::BOTTOM_TO_TOP, 130, 510, {{15, 345}, {15, 180}, {15, 15}}},
    };
    for (const Case& c : cases) {
        Ptr<CardRow> row(new CardRow(3));
        row->SetSampleCard(sample.get());
        // Set after the sample, so the direction has to take effect on a row that already knows
        // its card size.
        row->SetDirection(c.direction);
        EXPECT_FLOAT_EQ(c.width, row->GetWidth()) << "direction " << c.direction;
        EXPECT_FLOAT_EQ(c.height, row->GetHeight()) << "direction " << c.direction;
        for (int k = 0; k < 3; ++k) {
            EXPECT_FLOAT_EQ(c.places[k][0], row->GetSlot(k)->GetX()) << "slot " << k;
            EXPECT_FLOAT_EQ(c.places[k][1], row->GetSlot(k)->GetY()) << "slot " << k;
            EXPECT_EQ(sample.get(), row->GetSlot(k)->GetSlotImage());
            // Sized to the sample: an unsized slot would draw its image and
            // its cards at 0 by 0.
            EXPECT_FLOAT_EQ(100, row->GetSlot(k)->GetWidth());
            EXPECT_FLOAT_EQ(150, row->GetSlot(k)->GetHeight());
        }
    }
    // Without a sample card the row has no size and its slots stay at 0. Indexes past either end
    // give null.
    Ptr<CardRow> bare(new CardRow(3));
    EXPECT_EQ(0, bare->GetWidth());
    EXPECT_EQ(0, bare->GetSlot(2)->GetX());
    EXPECT_EQ(nullptr, bare->GetSlot(3).get());
    EXPECT_EQ(nullptr, bare->GetCard(-1).get());
}

TEST_F(Decks, ARowTurnsTheCardsOfItsFilledSlotsOnly) {
    Ptr<CardRow> row(new CardRow(3));
    Ptr<Card> card(new Card());
    row->GetSlot(1)->PutCard(card.get());
    // Slots 0 and 2 hold no card, so the row has to skip them when it passes the facing on.
    row->SetCardFacing(Card::FACE_UP);
    EXPECT_EQ(Card::FACE_UP, row->GetCard(1)->GetFacing());
    EXPECT_EQ(nullptr, row->GetCard(0).get());
}

} // namespace
