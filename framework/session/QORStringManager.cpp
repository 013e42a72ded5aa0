/*
 * Offers short forms of Msg for common mixes of players, numbers and cards, and brings them all
 * down to one call of the base class's long Msg. Each overload only puts its arguments into the
 * slots of full, which turns the cards into their message names and fills whatever is left over
 * with placeholders.
 */
#include "QORStringManager.h"

#include "QORCard.h"

namespace QOR {

// The arguments go to the base by position, so a value in the wrong slot may still compile. A null
// card becomes an empty string without being asked for its name.
Brask::String StringManager::full(const Brask::String& key, P p1, P p2, int n1, int n2, C c1, C c2) const {
    // Stands for a number that was not given. Zero could not do this, as it is a number a caller
    // may want to show.
    const int unset = FAKE_NULL_INT;
    const float unsetFloat = FAKE_NULL_FLOAT;
    Brask::String s1 = c1 ? c1->GetMsgName() : Brask::String();
    Brask::String s2 = c2 ? c2->GetMsgName() : Brask::String();
    Brask::String none;
    return Brask::StringManager::Msg(key, p1, p2, nullptr, nullptr, nullptr, n1, n2, unset, unset, unset, unsetFloat,
                                     unsetFloat, unsetFloat, unsetFloat, s1, s2, none, none, false, false, false,
                                     false, PlayerList(), StringList());
}

Brask::String StringManager::Msg(const Brask::String& key, P player, C card1, C card2) const {
    return full(key, player, nullptr, FAKE_NULL_INT, FAKE_NULL_INT, card1, card2);
}
// Single values take the first slot of their kind: Msg(key, player, 3, card1, card2) gives p1 =
// player, p2 = null, n1 = 3 and n2 = FAKE_NULL_INT.
Brask::String StringManager::Msg(const Brask::String& key, P player, int n, C card1, C card2) const {
    return full(key, player, nullptr, n, FAKE_NULL_INT, card1, card2);
}
Brask::String StringManager::Msg(const Brask::String& key, P player, C card) const {
    return full(key, player, nullptr, FAKE_NULL_INT, FAKE_NULL_INT, card, nullptr);
}
Brask::String StringManager::Msg(const Brask::String& key, P player1, P player2, C card) const {
    return full(key, player1, player2, FAKE_NULL_INT, FAKE_NULL_INT, card, nullptr);
}
Brask::String StringManager::Msg(const Brask::String& key, P player, int n, C card) const {
    return full(key, player, nullptr, n, FAKE_NULL_INT, card, nullptr);
}
Brask::String StringManager::Msg(const Brask::String& key, P player1, P player2, int n, C card) const {
    return full(key, player1, player2, n, FAKE_NULL_INT, card, nullptr);
}
Brask::String StringManager::Msg(const Brask::String& key, P player, int n1, int n2, C card) const {
    return full(key, player, nullptr, n1, n2, card, nullptr);
}
Brask::String StringManager::Msg(const Brask::String& key, P player, int n1, int n2, C card1, C card2) const {
    return full(key, player, nullptr, n1, n2, card1, card2);
}
Brask::String StringManager::Msg(const Brask::String& key, C card) const {
    return full(key, nullptr, nullptr, FAKE_NULL_INT, FAKE_NULL_INT, card, nullptr);
}
// Without players both player slots are null, and without cards both names are empty.
Brask::String StringManager::Msg(const Brask::String& key, int n1, int n2) const {
    return full(key, nullptr, nullptr, n1, n2, nullptr, nullptr);
}
Brask::String StringManager::Msg(const Brask::String& key, int n, C card) const {
    return full(key, nullptr, nullptr, n, FAKE_NULL_INT, card, nullptr);
}
Brask::String StringManager::Msg(const Brask::String& key, int n1, int n2, C card) const {
    return full(key, nullptr, nullptr, n1, n2, card, nullptr);
}
Brask::String StringManager::Msg(const Brask::String& key, int n, C card1, C card2) const {
    return full(key, nullptr, nullptr, n, FAKE_NULL_INT, card1, card2);
}

} // namespace QOR
