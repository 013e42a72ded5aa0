/*
 * Maps unique text keys to card components and answers lookups with the component or its
 * definition. AddCard writes the chosen key back into the card, and RemoveCard later reads it from
 * there, so the id string must not change while the card is registered.
 */
#include "VURNCardManager.h"

#include "VURNCardIdentity.h"

namespace VURN {

void CardManager::AddCard(Brask::Ptr<QOR::Card> card) {
    CardIdentity* identity = CardIdentity::Of(card.get());
    if (!identity)
        return;
    Brask::String key = GetValidIdentForIdent(identity->GetIdentifier());
    identity->SetIDString(key);
    // The key was free, so this never replaces another card.
    cards[key] = card;
}

void CardManager::RemoveCard(Brask::Ptr<QOR::Card> card) {
    CardIdentity* identity = CardIdentity::Of(card.get());
    if (!identity)
        return;
    auto found = cards.find(identity->GetIDString());
    // Only the entry that is this very card: a stale key must not drop another.
    if (found != cards.end() && found->second == card)
        cards.erase(found);
}

Brask::Ptr<QOR::Card> CardManager::GetCardByID(const Brask::String& key) const {
    auto found = cards.find(key);
    return found != cards.end() ? found->second : nullptr;
}

// Null for an unknown key, which lets the typed lookups treat a missing card and a card of the
// wrong kind alike.
CardIdentity* CardManager::identityOf(const Brask::String& key) const {
    auto found = cards.find(key);
    return found != cards.end() ? CardIdentity::Of(found->second.get()) : nullptr;
}

Brask::Ptr<QOR::Card> CardManager::GetCivilCardByID(const Brask::String& key) const {
    return GetCivilByID(key) ? GetCardByID(key) : nullptr;
}

Civil* CardManager::GetCivilByID(const Brask::String& key) const {
    CardIdentity* identity = identityOf(key);
    return identity ? identity->GetCivil() : nullptr;
}

Brask::Ptr<QOR::Card> CardManager::GetMilitaryCardByID(const Brask::String& key) const {
    return GetMilitaryByID(key) ? GetCardByID(key) : nullptr;
}

Military* CardManager::GetMilitaryByID(const Brask::String& key) const {
    CardIdentity* identity = identityOf(key);
    return identity ? identity->GetMilitary() : nullptr;
}

// Takes the first free key: with X and X1 registered the next X becomes X11, but once X is removed
// the next one is X again.
Brask::String CardManager::GetValidIdentForIdent(const Brask::String& ident) const {
    Brask::String key = ident;
    while (cards.count(key))
        key.Append("1");
    return key;
}

} // namespace VURN
