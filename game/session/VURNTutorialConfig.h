#pragma once
// The configuration a tutorial starts from: this device's player alone (the
// script seats the opponent), three ages, the tutorial's game type.
#include "BraskConsoleLog.h"
#include "VURNGameSession.h"
#include "VURNSessionConfig.h"

#include <cstdint>

namespace VURN {

// `gender` as a profile holds it: a number outside the enumeration would
// make a gender that does not exist, so it becomes male (the profile's
// default) and is reported.
inline Brask::Ptr<SessionConfig> NewTutorialConfig(const Brask::String& name, int32_t gender,
                                                   const Brask::String& avatar, Brask::Color colour) {
    if (gender < Brask::GENDER_MALE || gender > Brask::GENDER_UNKNOWN) {
        Brask::ConsoleLog::Error("Tutorial", Brask::String::Format("gender %d is out of range; male is taken", (int)gender));
        gender = Brask::GENDER_MALE;
    }
    Brask::Ptr<SessionConfig> config(new SessionConfig());
    config->AddConfigPlayer(name, false, Brask::Gender(gender), avatar, colour, true, false, false, false, false, 1,
                            nullptr);
    config->gameType = GameSession::GTTutorial;
    config->isTutorial = true;
    config->agesToPlay = 3;
    config->areEventsResolvedBeforePlayerTurn = false;
    config->seed = 0;
    return config;
}

} // namespace VURN
