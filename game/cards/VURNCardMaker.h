#pragma once
// The card components of definitions. The card model deals, registers and
// keeps components without knowing how they are drawn: the card visuals
// make them (cardviews/VURNCardMaker.cpp) and the model reads them through
// their identity (VURNCardIdentity.h).
#include "QORCard.h"

namespace VURN {

class Civil;
class Military;

class CardMaker {
public:
    // A new civil card visual of the definition, in its big look; null for null.
    static Brask::Ptr<QOR::Card> MakeCivilCard(Civil* civil);
    // A new military card visual; in its small look (a deck's card) when asked.
    static Brask::Ptr<QOR::Card> MakeMilitaryCard(Military* military, bool small);
};

} // namespace VURN
