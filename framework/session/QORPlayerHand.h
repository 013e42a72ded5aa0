#pragma once
// A row of card widgets laid out inside the hand's own rectangle: straight,
// in a fan (with or without tilted cards) or along a slope, aligned left,
// right or centred, scaled so the cards fit and overlapping by the gaps,
// with one card optionally emphasised. Every change of content or settings
// lays the cards out again; a layout with a time animates through the
// cards' own animation transactions.
#include "QORArea.h"
#include "QORCard.h"

#include <vector>

namespace QOR {

class CardDeck;

class PlayerHand : public Area {
public:
    static const char* const CLASS_NAME; // "PlayerHand"

    enum HandDisplayType : int32_t { FAN_TILTED = 0, FAN = 1, RISING = 2, FALLING = 3, ROW = 4 };
    enum HandAlignType : int32_t { ALIGN_LEFT = 0, ALIGN_RIGHT = 1, ALIGN_CENTER = 2 };

    PlayerHand();
    PlayerHand(HandDisplayType display, HandAlignType align);
    ~PlayerHand() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    // Lays the cards out again without animation.
    void SetSize(float width, float height) override;

    void SetDefaultKoefs();
    void SetDisplayType(HandDisplayType value);
    void SetAlignType(HandAlignType value) { alignType = value; }
    void SetGaps(float fit, float spacing) {
        fitGap = fit;
        spacingGap = spacing;
    }
    void SetCardSize(float width, float height);
    // 1 or -1 lays the cards turned a quarter.
    void SetTapDirection(int value);
    void SetTapped();
    int GetTapDirection() const { return tapDirection; }
    void SetCardsFacing(Card::Facing facing);
    void SetKeepCardFacing(bool value) { keepCardFacing = value; }
    void SetFanFraction(float value) { fanFraction = value; }
    void SetCardRotation(float radians) { cardRotation = radians; }
    void SetEmphasis(float scale, float lift) {
        emphasisScale = scale;
        emphasisLift = lift;
    }
    // -1 (no emphasis) for a card not in the hand.
    void EmphasizeCard(Brask::Ptr<Card> card);
    int GetEmphasizedIndex() const { return emphasizedIndex; }

    void AddCard(Brask::Ptr<Card> card, float seconds);
    void AddCardAnim(Brask::Ptr<Card> card, float seconds) { AddCard(std::move(card), seconds); }
    // Nothing for a null card or an index outside 0 to the count.
    void AddCardOnIndex(Brask::Ptr<Card> card, int index);
    // The list only.
    void AddCardToVector(Brask::Ptr<Card> card);

    // Detaches the card (also when it is not in the hand) and resets its
    // scale.
    void RemoveCardFromHand(Brask::Ptr<Card> card);
    // Null (and nothing changes) when the card is not in the hand.
    Brask::Ptr<Card> TakeCard(Brask::Ptr<Card> card);
    Brask::Ptr<Card> TakeCardOnIndex(int index);
    void DiscardCard(Brask::Ptr<Card> card, Brask::Ptr<CardDeck> deck);

    Brask::Ptr<Card> GetCardOnIndex(int index) const;
    int GetCardIndex(const Brask::Ptr<Card>& card) const;
    bool HasCard(const Card* card) const;
    bool IsEmpty() const { return cards.empty(); }
    const std::vector<Brask::Ptr<Card>>& GetCards() const { return cards; }
    int GetHandSize() const { return (int)cards.size(); }
    float GetCardWidth() const { return cardWidth; }
    float GetCardHeight() const { return cardHeight; }

    // With a time above 0 each card's changes become an animation.
    void ArrangeCards(float seconds);
    void ArrangeCardsAnim(float seconds) { ArrangeCards(seconds); }
    void BeginAnimationOnAllCards();
    void CommitAnimationOnAllCards(float seconds, Brask::AnimEaseType ease);

private:
    // The first card's size while the hand has none.
    bool TakeCardSize(const Card& card);
    void ArrangeOne(Card& card, float seconds, float baseScale, float cw);
    void TellUncoveredWidths();

    std::vector<Brask::Ptr<Card>> cards;
    HandDisplayType displayType = ROW;
    HandAlignType alignType = ALIGN_CENTER;
    Card::Facing cardsFacing = Card::FACE_UP;
    float fitGap = -0.5f;
    float spacingGap = -0.1f;
    int32_t tapDirection = 0;
    float cardWidth = 0, cardHeight = 0;
    float fanFraction = 0.2f;
    int32_t emphasizedIndex = -1;
    float emphasisScale = 1.2f;
    float emphasisLift = 0.5f;
    float cardRotation = 0;
    bool keepCardFacing = false;
};

} // namespace QOR
