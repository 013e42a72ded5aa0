/*
 * Keeps a pile of cards in two matching orders, the cards vector and the component's children, and
 * lays it out from the stored settings. Adding on top appends to both; adding at the bottom and
 * shuffling go through CorrectLayers, which rebuilds the child order from the vector. ArrangeCards
 * sets facing, angle and position for every card and so runs last. The AddCardToVector pair
 * changes the vector alone and leaves parenting and layout to the caller.
 */
#include "QORCardDeck.h"

#include "BraskBaseGame.h"

#include <algorithm>
#include <utility>

namespace QOR {

const char* const CardDeck::CLASS_NAME = "CardDeck";

namespace {

constexpr float kPi = 3.1415927f;

// Offsets and angles of the scattered pile by index mod 6.
struct ScatterPlace {
    float x, y, angle;
};
constexpr ScatterPlace kScatter[6] = {
    {0, 0, 0}, {-12, -5, 0.3f}, {8, -15, -0.22f}, {10, 13, -0.09f}, {-8, 16, 0.4f}, {-13, 12, -0.4f},
};

Brask::Ptr<Component> AsComponent(Card* card) { return Brask::Ptr<Component>(card); }

} // namespace

CardDeck::CardDeck() { SetSize(200, 200); }

CardDeck::CardDeck(Card::Facing facing) : cardFacing(facing) {}

CardDeck::~CardDeck() = default;

bool CardDeck::Is(const char* className) const { return className == CLASS_NAME || Component::Is(className); }

void CardDeck::AddCardToDeck(Card* card, bool arrange) {
    if (!card)
        return;
    Add(AsComponent(card));
    cards.emplace_back(card);
    if (arrange)
        ArrangeCards();
}

void CardDeck::AddCardToDeckBottom(Card* card, bool arrange) {
    if (!card)
        return;
    Add(AsComponent(card));
    cards.emplace(cards.begin(), card);
    // Add made the new card the last child although it is first in the list; without this step it
    // would be drawn on top.
    CorrectLayers();
    if (arrange)
        ArrangeCards();
}

Brask::Ptr<Card> CardDeck::RemoveCardFromDeck(Card* card, bool arrange) {
    auto found = std::find_if(cards.begin(), cards.end(), [card](const Brask::Ptr<Card>& c) { return c.get() == card; });
    if (!card || found == cards.end())
        return nullptr;
    // Copied before the erase, which makes found invalid.
    Brask::Ptr<Card> removed = *found;
    cards.erase(found);
    removed->RemoveFromParent();
    if (arrange)
        ArrangeCards();
    return removed;
}

Brask::Ptr<Card> CardDeck::TakeTopCard() {
    if (cards.empty())
        return nullptr;
    Brask::Ptr<Card> top = cards.back();
    return RemoveCardFromDeck(top.get(), true);
}

void CardDeck::AddCardToVector(Card* card) {
    if (card)
        cards.emplace_back(card);
}

void CardDeck::AddCardToVectorBegin(Card* card) {
    if (card)
        cards.emplace(cards.begin(), card);
}

Brask::Ptr<Card> CardDeck::GetTopCard() const { return cards.empty() ? nullptr : cards.back(); }

Brask::Ptr<Card> CardDeck::GetNthCardFromTop(int n) const {
    const int count = GetDeckSize();
    // With 5 cards, n = 1 reads index 4 and n = 5 reads index 0.
    return n >= 1 && n <= count ? cards[size_t(count - n)] : nullptr;
}

Brask::Ptr<Card> CardDeck::GetCardOnIndex(int index) const {
    return index >= 0 && index < GetDeckSize() ? cards[size_t(index)] : nullptr;
}

int CardDeck::GetCardIndex(const Card* card) const {
    for (size_t i = 0; i < cards.size(); ++i)
        if (cards[i].get() == card)
            return (int)i;
    return -1;
}

void CardDeck::SetCardsFacing(Card::Facing value) {
    cardFacing = value;
    for (const Brask::Ptr<Card>& card : cards)
        card->SetFacing(value);
}

void CardDeck::ArrangeCards() {
    const float width = GetWidth();
    const float height = GetHeight();
    float x = 0, y = 0, angle = 0;
    for (size_t i = 0; i < cards.size(); ++i) {
        Card& card = *cards[i];
        const float sx = width * 0.8f / card.GetWidth();
        const float sy = height * 0.8f / card.GetHeight();
        // A card is scaled only if it exceeds 80% of the deck in some axis, and by the smaller
        // ratio so that its proportions hold. In a 200 x 200 deck the limit is 160: a 200 x 320
        // card gives 0.8 and 0.5, so 0.5 is used. Cards that fit keep the scale they have.
        if (sx < 1 || sy < 1) {
            const float scale = std::min(sx, sy);
            card.SetScaleXY(scale, scale);
        }
        switch (deckType) {
        case CASCADE:
        case FANNED_CASCADE:
            // Offsets add up from the centre: with the default steps the card at index 5 lies at
            // -1.0, -2.0. The fan's angle grows for the first card too, so index 0 gets 0.009.
            if (i > 0) {
                x -= horizontalStep;
                y -= verticalStep;
            }
            if (deckType == FANNED_CASCADE)
                angle += 0.009f;
            break;
        case SCATTERED: {
            const ScatterPlace& place = kScatter[i % 6];
            x = place.x;
            y = place.y;
            angle = place.angle;
            break;
        }
        default: break;
        }
        float cardAngle = angle;
        // The tap direction applies to stacked and plain cascade piles only; the other two types
        // keep their own angles.
        if (deckType != SCATTERED && deckType != FANNED_CASCADE) {
            switch (tapDirection) {
            case TAP_1: cardAngle = -kPi; break;
            case TAP_2: cardAngle = kPi / 2; break;
            case TAP_3: cardAngle = -kPi / 2; break;
            default: break;
            }
        }
        card.SetAngle(cardAngle);
        // Replaces any facing set on a single card since the last arrangement.
        card.SetFacing(cardFacing);
        card.SetPivot(0.5f, 0.5f);
        card.SetPosition(width * 0.5f + x, height * 0.5f + y);
    }
}

void CardDeck::ShuffleDeck() {
    Brask::BaseGame* game = Brask::GetGame();
    if (game) {
        for (size_t i = 1; i < cards.size(); ++i) {
            // Each card from the second on swaps with one at or below its place: at i = 3 a draw
            // of 0.6 gives 2.4, so j = 2. The min below keeps the index in range should the
            // product reach i + 1. A shuffle takes one draw fewer than there are cards, so equal
            // results need equal lists beforehand.
            const size_t j = size_t(game->GetRandom().GetRand() * float(i + 1));
            std::swap(cards[i], cards[std::min(j, i)]);
        }
    }
    CorrectLayers();
    ArrangeCards();
}

void CardDeck::CorrectLayers() {
    for (const Brask::Ptr<Card>& card : cards) {
        card->RemoveFromParent();
        Add(AsComponent(card.get()));
    }
}

void CardDeck::DoNotShuffleDeck() {
    CorrectLayers();
    ArrangeCards();
}

void CardDeck::MergeWithDeck(Brask::Ptr<CardDeck> other) {
    if (!other || other.get() == this)
        return;
    while (!other->IsEmpty()) {
        // Taking from the top reverses the order: A, B, C with C on top arrive as C, B, A, so A
        // ends on top.
        Brask::Ptr<Card> card = other->TakeTopCard();
        if (!card)
            break;
        AddCardToDeck(card.get(), true);
    }
}

void CardDeck::ClearDeck() {
    for (const Brask::Ptr<Card>& card : cards)
        if (card->GetParent() == this)
            card->RemoveFromParent();
    cards.clear();
}

} // namespace QOR
