#pragma once
// The game's seat at a session index, as the search reads it on every
// evaluation: a seat of exactly the game's player class is cast after a
// check of its type information, which costs far less than the general
// cross-class cast; a seat of a derived class takes the general cast.
// Null for an index outside the session or a seat of another class.
#include "VURNGameSession.h"
#include "VURNPlayer.h"

#include <typeinfo>

namespace VURN {

inline Player* SeatAt(const GameSession& session, int index) {
    const std::vector<Brask::Ptr<Brask::Player>>& all = session.GetPlayers();
    if (index < 0 || index >= (int)all.size())
        return nullptr;
    Brask::Player* seat = all[(size_t)index].get();
    if (!seat)
        return nullptr;
    if (typeid(*seat) == typeid(Player))
        return static_cast<Player*>(seat);
    return dynamic_cast<Player*>(seat);
}

} // namespace VURN
