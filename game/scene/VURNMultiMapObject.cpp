/*
 * Keeps a pile of cards in a face-up deck and makes the single-card interface of the base work on
 * it. Putting a card adds it to the deck and hands its definition to the place, while reads go to
 * the deck's top card. The stored card is the first one put, and it stays so until that card is
 * removed.
 */
#include "VURNMultiMapObject.h"

#include "VURNCivilCard.h"
#include "VURNMilitaryCard.h"

namespace VURN {

MultiMapObject::MultiMapObject(QOR::Component* owner) : MapObject(owner) {
    cardDeck = new QOR::CardDeck(QOR::Card::FACE_UP);
    cardDeck->SetSize(CARD_SLOT_W, CARD_SLOT_H);
    cardDeck->SetPivot(0.5f, 0.5f);
    cardDeck->SetDrawLayer(LAYER_INHERIT);
    cardDeck->SetAnimLayer(LAYER_INHERIT);
    if (owner)
        owner->Add(Brask::Ptr<QOR::Component>(cardDeck.get()));
}

MultiMapObject::~MultiMapObject() { cardDeck = nullptr; }

void MultiMapObject::PutCardScale(MyCard* card) {
    if (!card)
        return;
    // A card already in the pile is only laid out again, so putting it twice makes no duplicate.
    if (cardDeck->GetCardIndex(card) < 0)
        cardDeck->AddCardToDeck(card, true);
    else
        cardDeck->ArrangeCards();
    if (card->Is(MilitaryCard::ClassName()))
        SetMilitary(static_cast<MilitaryCard*>(card)->GetMilitary());
    else if (card->Is(CivilCard::ClassName()))
        SetCivil(static_cast<CivilCard*>(card)->GetCivil());
    if (!storedCard)
        storedCard = card;
}

Brask::Ptr<MyCard> MultiMapObject::GetCard() const {
    Brask::Ptr<QOR::Card> top = cardDeck->GetTopCard();
    return top && top->Is(MyCard::ClassName()) ? Brask::Ptr<MyCard>(static_cast<MyCard*>(top.get())) : nullptr;
}

void MultiMapObject::TakeCardNotTouchingBillboard() { cardDeck->ClearDeck(); }

void MultiMapObject::RemoveCard(MyCard* card) {
    if (!card)
        return;
    cardDeck->RemoveCardFromDeck(card, true);
    // Read after the removal, so GetCard already gives the new top.
    if (storedCard.get() == card)
        storedCard = GetCard().get();
}

bool MultiMapObject::HasRightCivilOrMilitary(Brask::Ptr<MyCard> card) {
    if (!card || !card->Is(MilitaryCard::ClassName()))
        return false;
    const Military* def = static_cast<MilitaryCard*>(card.get())->GetMilitary();
    return def && (int32_t)def->GetType() == militaryType;
}

} // namespace VURN
