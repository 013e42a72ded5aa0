#pragma once
// The registry of one game's card components. Each component is kept under
// a key unique in the game: its identifier with "1" appended once for every
// earlier component of the same identifier still registered. Keys depend on
// the order of registration, so every participant registers in the same order.
#include "VURNCivil.h"
#include "VURNMilitary.h"
#include "VURNMyCard.h"

#include <map>

namespace VURN {

class CivilCard;
class MilitaryCard;

class CardManager : public Brask::RefCount {
public:
    CardManager() = default;
    ~CardManager() override = default;

    // Registers the card and writes its key into it as its id string.
    void AddCard(Brask::Ptr<MyCard> card);
    void RemoveCard(Brask::Ptr<MyCard> card);
    void Clear() { cards.clear(); }
    size_t GetCount() const { return cards.size(); }

    Brask::Ptr<MyCard> GetCardByID(const Brask::String& key) const;
    Brask::Ptr<CivilCard> GetCivilCardByID(const Brask::String& key) const;
    Civil* GetCivilByID(const Brask::String& key) const;
    Brask::Ptr<MilitaryCard> GetMilitaryCardByID(const Brask::String& key) const;
    Military* GetMilitaryByID(const Brask::String& key) const;

    Brask::String GetValidIdentForIdent(const Brask::String& ident) const;

private:
    std::map<Brask::String, Brask::Ptr<MyCard>> cards;
};

} // namespace VURN
