#pragma once
// The cards on the table as the computer opponent reads them: the decks,
// the card row, the event decks, the definitions behind the military cards
// a seat holds or may adopt, and the marks that show a seat's search. The
// game scene keeps these cards; the session answers for it, so that the
// opponent includes no screen header. While no game scene runs every
// function answers null or empty and shows nothing.
#include "BraskRefCount.h"

#include <vector>

namespace QOR {
class Card;
}

namespace VURN {

class CardRowImage;
class Civil;
class CivilCard;
class Deck;
class Military;
class MilitaryCard;
class Player;

namespace TableCards {

// The civil and military draw decks of an age (0 to 3).
Deck* CivilDeck(int age);
Deck* MilitaryDeck(int age);
// The events of the current age and those laid for the next.
Deck* CurrentEvents();
Deck* FutureEvents();
// The rules image of the card row.
Brask::Ptr<CardRowImage> CardRow();

// The definition behind a military card; null for any other card.
Military* MilitaryOf(const QOR::Card* card);
Military* MilitaryOf(const MilitaryCard* card);
// A tactic card on offer: its definition and whether it is the improved side.
struct Tactic {
    Military* military = nullptr;
    bool improved = false;
};
// The common tactics by their place in the offer (an empty tactic for a
// place without a card or out of range), and the tactics only `seat` may
// adopt.
int CommonTacticCount();
Tactic CommonTactic(int index);
std::vector<Tactic> ExclusiveTactics(const Player* seat);
// Whether `card` is one of the events the seat was shown.
bool IsShownEvent(const Player& seat, const QOR::Card* card);

// The seat's military card at `index` of its hand, its leader's card and
// the card of one of its technologies.
Military* MilitaryInHand(const Player* seat, int index);
Brask::Ptr<CivilCard> LeaderCard(const Player* seat);
Brask::Ptr<CivilCard> TechnologyCard(const Player* seat, Civil* civil);

// The progress mark of the seat's search (negative hides it), and the
// resignation value on its avatar for the developer's view.
void ShowSearchProgress(Player* seat, float progress);
void ShowResignationValue(const Player* seat, float value);

} // namespace TableCards

} // namespace VURN
