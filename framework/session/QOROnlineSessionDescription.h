#pragma once
// The description of an online session as the game server sends it: its
// id, name, rules version and seed, its state, how many of the user's
// events were seen, and the users, settings and slots of the session.
#include "BraskConfig.h"

#include <cstdint>

namespace QOR {

class OnlineSessionDescription {
public:
    OnlineSessionDescription() = default;
    // Reads the mapping; without "seed" every field keeps its default.
    explicit OnlineSessionDescription(const Brask::Ptr<Brask::Config>& data);

    int32_t sessionId = 0;
    Brask::String sessionName;
    int32_t version = 0;
    int32_t seed = 0;
    // 0 open, 1 running, 2 finished, 3 dropped, 4 cancelled.
    int32_t state = 0;
    // -1 when the server did not say.
    int32_t userEventsSeen = 0;
    bool finishedSessionSeen = false;
    bool spectating = true;
    bool spectatingFinished = false;
    bool puppetMaster = false;
    Brask::Ptr<Brask::Config> users;
    Brask::Ptr<Brask::Config> settings;
    Brask::Ptr<Brask::Config> slots;
    Brask::Ptr<Brask::Config> serverData;
};

} // namespace QOR
