#pragma once
// Plain links to seats taken from a list of counted references, for code
// that keeps seats only while the session holds them.
#include "BraskRefCount.h"

#include <vector>

namespace VURN {

class Player;

inline std::vector<Player*> SeatLinks(const std::vector<Brask::Ptr<Player>>& seats) {
    std::vector<Player*> links;
    links.reserve(seats.size());
    for (const Brask::Ptr<Player>& seat : seats)
        links.push_back(seat.get());
    return links;
}

} // namespace VURN
