#include "VURNCardManager.h"

#include "VURNCivilCard.h"
#include "VURNMilitaryCard.h"

namespace VURN {

void CardManager::AddCard(Brask::Ptr<MyCard> card) {
    if (!card)
        return;
    Brask::String key = GetValidIdentForIdent(card->GetIdentifier());
    card->SetIDString(key);
    cards[key] = card;
}

void CardManager::RemoveCard(Brask::Ptr<MyCard> card) {
    if (!card)
        return;
    auto found = cards.find(card->GetIDString());
    // Only the entry that is this very card: a stale key must not drop another.
    if (found != cards.end() && found->second == card)
        cards.erase(found);
}

Brask::Ptr<MyCard> CardManager::GetCardByID(const Brask::String& key) const {
    auto found = cards.find(key);
    return found != cards.end() ? found->second : nullptr;
}

Brask::Ptr<CivilCard> CardManager::GetCivilCardByID(const Brask::String& key) const {
    Brask::Ptr<MyCard> card = GetCardByID(key);
    if (!card || !card->Is(CivilCard::ClassName()))
        return nullptr;
    return Brask::Ptr<CivilCard>(static_cast<CivilCard*>(card.get()));
}

Civil* CardManager::GetCivilByID(const Brask::String& key) const {
    Brask::Ptr<CivilCard> card = GetCivilCardByID(key);
    return card ? card->GetCivil() : nullptr;
}

Brask::Ptr<MilitaryCard> CardManager::GetMilitaryCardByID(const Brask::String& key) const {
    Brask::Ptr<MyCard> card = GetCardByID(key);
    if (!card || !card->Is(MilitaryCard::ClassName()))
        return nullptr;
    return Brask::Ptr<MilitaryCard>(static_cast<MilitaryCard*>(card.get()));
}

Military* CardManager::GetMilitaryByID(const Brask::String& key) const {
    Brask::Ptr<MilitaryCard> card = GetMilitaryCardByID(key);
    return card ? card->GetMilitary() : nullptr;
}

Brask::String CardManager::GetValidIdentForIdent(const Brask::String& ident) const {
    Brask::String key = ident;
    while (cards.count(key))
        key.Append("1");
    return key;
}

} // namespace VURN
