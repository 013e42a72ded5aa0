#pragma once
// A tableau place that holds a pile of cards instead of one: the colonies.
// Its cards lie face up in a card deck; the card slot of the base stays
// empty. The place answers only for military cards of its military type.
#include "QORCardDeck.h"
#include "VURNMapObject.h"

namespace VURN {

class MultiMapObject : public MapObject {
public:
    explicit MultiMapObject(QOR::Component* ownerComponent);
    ~MultiMapObject() override;

    void PutCardScale(MyCard* card) override;
    // The top card of the pile; null when it is empty.
    Brask::Ptr<MyCard> GetCard() const override;
    // Empties the pile; picture and stored card stay.
    void TakeCardNotTouchingBillboard() override;
    // A pile place is never cleared as a whole.
    void RemoveCard() override {}
    // Takes one card off the pile; when it was the stored card, the new
    // top card (or null) becomes the stored card.
    void RemoveCard(MyCard* card);
    bool HasRightCivilOrMilitary(Brask::Ptr<MyCard> card) override;
    QOR::Component* GetCardContainer() const override { return cardDeck.get(); }
    QOR::CardDeck* GetCardDeck() const { return cardDeck.get(); }

protected:
    Brask::Ptr<QOR::CardDeck> cardDeck;
};

} // namespace VURN
