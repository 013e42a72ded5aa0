// The game's decks on the board: only the top card shows at full
// brightness, and the deck keeps the framework deck's order and shuffle.
#include <gtest/gtest.h>

#include "VURNCardsTestWorld.h"

using Brask::Ptr;
using VURNTest::CardsWorld;

namespace {

// Compares the four channels exactly, so a card of some other shade is neither grey nor white and
// fails whichever check it meets. Alpha must be 255 here too: a card under the top one is
// darkened, not see-through.
bool IsGrey(const QOR::Card& card) {
    const CIwColour c = card.GetColor();
    return c.r == 192 && c.g == 192 && c.b == 192 && c.a == 255;
}
bool IsWhite(const QOR::Card& card) {
    const CIwColour c = card.GetColor();
    return c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255;
}

TEST(DeckLookTest, OnlyTheTopCardIsDrawnAtFullBrightness) {
    CardsWorld world;
    Ptr<VURN::Deck> deck = world.loader->GetMilDeck(1, 2, VURN::GameSession::CS_ORIGINAL);
    ASSERT_GE(deck->GetCardsCount(), 3);
    // Cards go from index 0, the bottom, so the top card stays and the three left have the indices
    // 0, 1 and 2.
    while (deck->GetCardsCount() > 3)
        deck->RemoveCardFromDeck(deck->GetCardOnIndex(0).get(), false);
    deck->ArrangeCards();
    // A copy of the list, so cards[2] still names the old top card after TakeTopCard.
    const auto cards = deck->GetCards();
    EXPECT_TRUE(IsGrey(*cards[0]));
    EXPECT_TRUE(IsGrey(*cards[1]));
    EXPECT_TRUE(IsWhite(*cards[2]));

    // ArrangeCards isn't called again from here on: taking and shuffling must recolour the cards
    // themselves.
    Ptr<QOR::Card> top = deck->TakeTopCard();
    EXPECT_EQ(cards[2].get(), top.get());
    EXPECT_TRUE(IsWhite(*deck->GetTopCard())) << "the new top card lights up";
    EXPECT_TRUE(IsGrey(*deck->GetCardOnIndex(0)));

    deck->ShuffleDeck();
    EXPECT_TRUE(IsWhite(*deck->GetCards().back()));
    EXPECT_TRUE(IsGrey(*deck->GetCards().front()));
}

TEST(DeckLookTest, AnEmptyDeckSetsNoColoursAndASingleCardIsWhite) {
    CardsWorld world;
    Ptr<VURN::Deck> empty(new VURN::Deck());
    empty->ArrangeCards();
    EXPECT_TRUE(empty->IsEmpty());

    Ptr<VURN::Deck> deck = world.loader->GetMilDeck(1, 2, VURN::GameSession::CS_ORIGINAL);
    // The last card was grey while others lay on it, so it must have been lit on the way down.
    while (deck->GetCardsCount() > 1)
        deck->TakeTopCard();
    EXPECT_TRUE(IsWhite(*deck->GetTopCard()));
    EXPECT_EQ(deck.get(), deck->GetTopCard()->GetParent()) << "dealt cards lie on the deck";
}

TEST(DeckLookTest, ADeskSlotHasTheBoardsCardSize) {
    Ptr<VURN::DeskCardSlot> slot(new VURN::DeskCardSlot());
    EXPECT_EQ(135, slot->GetWidth());
    EXPECT_EQ(200, slot->GetHeight());
    EXPECT_TRUE(slot->Is(QOR::CardSlot::CLASS_NAME));
}

} // namespace
