#pragma once
// The rules state of one player's civilisation. Here: the stocks and
// statistics that the seat's atomic changes of science, culture and
// opponent wonder stages change; the rules model completes the record.
#include "BraskRefCount.h"
#include "VURNCivil.h"

#include <cstdint>

namespace VURN {

class PlayerImage : public Brask::RefCount, public CivilConsts {
public:
    PlayerImage() = default;
    ~PlayerImage() override = default;

    int32_t sciencePoints = 0;
    int32_t culturePoints = 0;
    // A stage of another player's wonder has been built this turn.
    bool opponentWonderBuilt = false;
    // Stages this player has built on other players' wonders.
    int32_t opponentWonderStages = 0;
    int32_t totalProducedResources = 0;
    int32_t totalProducedScience = 0;
};

} // namespace VURN
