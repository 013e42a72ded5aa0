#pragma once
// A player's area on the board. Here: what the card visuals read of it —
// the card of the wonder under construction and the player's colonies,
// kept by the tableau as cards come and go.
#include "QORArea.h"

#include <vector>

namespace VURN {

class CivilCard;
class MilitaryCard;

class PlayerArea : public QOR::Area {
public:
    PlayerArea();
    ~PlayerArea() override;

    // The wonder under construction on the area, or null.
    Brask::Ptr<CivilCard> GetUnfinishedWonder() const;
    void SetUnfinishedWonder(CivilCard* card);

    // The colonies on the area, in the order they came.
    const std::vector<Brask::Ptr<MilitaryCard>>& GetColonies() const { return colonies; }
    void AddColony(MilitaryCard* card);
    // False when the card is not one of the area's colonies.
    bool RemoveColony(MilitaryCard* card);

private:
    Brask::Ptr<CivilCard> unfinishedWonder;
    std::vector<Brask::Ptr<MilitaryCard>> colonies;
};

} // namespace VURN
