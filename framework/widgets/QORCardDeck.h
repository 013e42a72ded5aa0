#pragma once
// A pile of cards held as children and arranged by a deck type (stacked,
// cascade, scattered or fanned cascade), optionally turned by a tap
// direction. The child order always equals the list order, so later cards
// are drawn above earlier ones; the last card of the list is the top card.
// Shuffling draws from the running game's first generator, the one dealing
// uses, so every participant shuffles alike.
#include "QORCard.h"

#include <vector>

namespace QOR {

class CardDeck : public Component {
public:
    static const char* const CLASS_NAME; // "CardDeck"

    enum DeckType : int32_t { STACKED = 0, CASCADE = 1, SCATTERED = 2, FANNED_CASCADE = 3 };
    // 0 upright; 1, 2, 3 turn every card by -pi, pi/2, -pi/2.
    enum TapDirection : int32_t { TAP_NONE = 0, TAP_1 = 1, TAP_2 = 2, TAP_3 = 3 };

    // 200 x 200, face down.
    CardDeck();
    explicit CardDeck(Card::Facing facing);
    ~CardDeck() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }

    // On top, as the last child.
    virtual void AddCardToDeck(Card* card, bool arrange);
    virtual void AddCardToDeckBottom(Card* card, bool arrange);
    // The card, or null (and nothing changes) when it is not in the deck.
    virtual Brask::Ptr<Card> RemoveCardFromDeck(Card* card, bool arrange);
    virtual void ArrangeCards();
    // Removes the top card with arranging; null for an empty deck.
    virtual Brask::Ptr<Card> TakeTopCard();

    // The list only; the card's parent is not touched.
    void AddCardToVector(Card* card);
    void AddCardToVectorBegin(Card* card);

    Brask::Ptr<Card> GetTopCard() const;
    // 1 is the top card; null outside 1 to the count.
    Brask::Ptr<Card> GetNthCardFromTop(int n) const;
    Brask::Ptr<Card> GetCardOnIndex(int index) const;
    int GetCardIndex(const Card* card) const;
    int GetDeckSize() const { return (int)cards.size(); }
    bool IsEmpty() const { return cards.empty(); }
    const std::vector<Brask::Ptr<Card>>& GetCards() const { return cards; }

    // Stored; given to the cards at the next arrangement.
    void SetCardFacing(Card::Facing value) { cardFacing = value; }
    Card::Facing GetCardFacing() const { return cardFacing; }
    // Stored and given to every card at once.
    void SetCardsFacing(Card::Facing value);
    void SetTapDirection(TapDirection value) { tapDirection = value; }
    TapDirection GetTapDirection() const { return tapDirection; }
    void SetDeckType(DeckType value) { deckType = value; }
    DeckType GetDeckType() const { return deckType; }

    void ShuffleDeck();
    // Re-adds every card in list order so the drawing follows the list.
    void CorrectLayers();
    void DoNotShuffleDeck();
    // Takes the other deck's cards one by one from its top.
    void MergeWithDeck(Brask::Ptr<CardDeck> other);
    // Detaches the cards whose parent is this deck and empties the list.
    void ClearDeck();

    // Offset per card of the cascading types, in the deck's units.
    float horizontalStep = 0.2f;
    float verticalStep = 0.4f;

protected:
    Card::Facing cardFacing = Card::FACE_DOWN;
    TapDirection tapDirection = TAP_NONE;
    DeckType deckType = CASCADE;
    std::vector<Brask::Ptr<Card>> cards;
};

} // namespace QOR
