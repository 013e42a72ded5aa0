#pragma once
// The registry of one game's card components. Each component is kept under
// a key unique in the game: its identifier with "1" appended once for every
// earlier component of the same identifier still registered. Keys depend on
// the order of registration, so every participant registers in the same order.
// Components are held as framework cards and read through their identity
// (VURNCardIdentity.h): the civil and military lookups give the civil and
// military card visuals.
#include "QORCard.h"
#include "VURNCivil.h"
#include "VURNMilitary.h"

#include <map>

namespace VURN {

class CardIdentity;

class CardManager : public Brask::RefCount {
public:
    CardManager() = default;
    ~CardManager() override = default;

    // Registers the card and writes its key into it as its id string; a
    // component without a card identity is not registered.
    void AddCard(Brask::Ptr<QOR::Card> card);
    void RemoveCard(Brask::Ptr<QOR::Card> card);
    void Clear() { cards.clear(); }
    size_t GetCount() const { return cards.size(); }

    Brask::Ptr<QOR::Card> GetCardByID(const Brask::String& key) const;
    // The component under the key when it is a civil (military) card, else null.
    Brask::Ptr<QOR::Card> GetCivilCardByID(const Brask::String& key) const;
    Civil* GetCivilByID(const Brask::String& key) const;
    Brask::Ptr<QOR::Card> GetMilitaryCardByID(const Brask::String& key) const;
    Military* GetMilitaryByID(const Brask::String& key) const;

    Brask::String GetValidIdentForIdent(const Brask::String& ident) const;

private:
    CardIdentity* identityOf(const Brask::String& key) const;

    std::map<Brask::String, Brask::Ptr<QOR::Card>> cards;
};

} // namespace VURN
