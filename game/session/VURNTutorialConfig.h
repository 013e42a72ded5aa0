#pragma once
// The configuration a tutorial starts from: this device's player alone (the
// script seats the opponent), three ages, the tutorial's game type.
#include "VURNGameSession.h"
#include "VURNSessionConfig.h"

namespace VURN {

inline Brask::Ptr<SessionConfig> NewTutorialConfig(const Brask::String& name, Brask::Gender gender,
                                                   const Brask::String& avatar, Brask::Color colour) {
    Brask::Ptr<SessionConfig> config(new SessionConfig());
    config->AddConfigPlayer(name, false, gender, avatar, colour, true, false, false, false, false, 1, nullptr);
    config->gameType = GameSession::GTTutorial;
    config->isTutorial = true;
    config->agesToPlay = 3;
    config->areEventsResolvedBeforePlayerTurn = false;
    config->seed = 0;
    return config;
}

} // namespace VURN
