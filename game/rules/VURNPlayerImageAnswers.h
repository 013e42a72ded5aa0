#pragma once
// What the answers to decisions share: the card-name prefix of event lines,
// what the answering seat knew of the event, and card names and ids that
// tolerate a missing card.
#include "BraskString.h"
#include "VURNPlayerImage.h"

namespace VURN::Answers {

// The event card's name and ": " when events are resolved before the
// player's turn; empty otherwise.
Brask::String Prefix(const UnresolvedAction& action);
int Knowledge(const Player* seat, const UnresolvedAction& action);
Brask::String Accusative(const Civil* card);
Brask::String Name(const Civil* card);
int StatId(const Civil* card);
int StatId(const Military* card);

} // namespace VURN::Answers
