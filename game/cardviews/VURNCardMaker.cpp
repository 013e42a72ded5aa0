// The card visuals make the card components the card layer deals and
// registers (cards/VURNCardMaker.h).
#include "VURNCardMaker.h"

#include "VURNCivilCard.h"
#include "VURNMilitaryCard.h"

namespace VURN {

Brask::Ptr<QOR::Card> CardMaker::MakeCivilCard(Civil* civil) {
    return civil ? Brask::Ptr<QOR::Card>(new CivilCard(civil)) : nullptr;
}

Brask::Ptr<QOR::Card> CardMaker::MakeMilitaryCard(Military* military, bool small) {
    if (!military)
        return nullptr;
    Brask::Ptr<MilitaryCard> card(new MilitaryCard(military));
    if (small)
        card->SetSmall();
    return card;
}

} // namespace VURN
