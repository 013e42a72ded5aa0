#pragma once
// A player profile of this game: the framework's profile with the speeds at
// which the opponents' turns are replayed, one for each kind of game.
#include "QORProfiles.h"

namespace VURN {

class Profile : public QOR::Profile {
public:
    // How the opponents' moves are replayed; "fast" unless the player chose otherwise.
    enum TurnReplaySpeed { TRS_INSTANT = 0, TRS_FAST = 1, TRS_MEDIUM = 2, TRS_MEDIUM_INFO = 3, TRS_ON_TAP = 4 };

    explicit Profile(const Brask::String& directory) : QOR::Profile(directory) {}

    int turnReplaySpeedAI = TRS_FAST;
    int turnReplaySpeedAsync = TRS_FAST;
    int turnReplaySpeedLive = TRS_FAST;
    int turnReplaySpeedPassAndPlay = TRS_FAST;

    // A game this profile's player finished, and whether it won it.
    void LogEndGame(bool won) {
        ++gamesFinished;
        if (won)
            ++gamesWon;
    }
    int gamesFinished = 0;
    int gamesWon = 0;
};

} // namespace VURN
