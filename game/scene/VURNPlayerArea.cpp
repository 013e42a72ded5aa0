#include "VURNPlayerArea.h"

#include "VURNCivilCard.h"
#include "VURNMilitaryCard.h"

#include <algorithm>

namespace VURN {

PlayerArea::PlayerArea() : QOR::Area(BgNone) {}

PlayerArea::~PlayerArea() = default;

Brask::Ptr<CivilCard> PlayerArea::GetUnfinishedWonder() const { return unfinishedWonder; }

void PlayerArea::SetUnfinishedWonder(CivilCard* card) { unfinishedWonder = card; }

void PlayerArea::AddColony(MilitaryCard* card) {
    if (card && std::find(colonies.begin(), colonies.end(), Brask::Ptr<MilitaryCard>(card)) == colonies.end())
        colonies.push_back(card);
}

bool PlayerArea::RemoveColony(MilitaryCard* card) {
    auto it = std::find(colonies.begin(), colonies.end(), Brask::Ptr<MilitaryCard>(card));
    if (it == colonies.end())
        return false;
    colonies.erase(it);
    return true;
}

} // namespace VURN
