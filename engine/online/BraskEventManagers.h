#pragma once
// The online client's two event managers. The single-player one queues
// every event it is given locally; the multiplayer one sends the player's
// events to the game server (a copy, so the session may change its own
// afterwards) and queues what comes back.
#include "BraskBaseEventManager.h"
#include "BraskNetClient.h"

namespace Brask {

class SinglePlayerEventManager : public BaseEventManager {
public:
    void ProcessEvent(Ptr<BaseEvent> event) override {
        if (event)
            AddEvent(event);
    }
    void ProcessEventFromNetwork(Ptr<BaseEvent>) override {}
    void LoadEvent(Ptr<BaseEvent> event) override { ProcessEvent(event); }
};

class MultiPlayerEventManager : public BaseEventManager {
public:
    explicit MultiPlayerEventManager(NetClient* client) : client(client) {}

    void ProcessEvent(Ptr<BaseEvent> event) override;
    void ProcessEventFromNetwork(Ptr<BaseEvent> event) override { AddEvent(event); }
    // Loading never sends: the loaded event is queued as if it came back.
    void LoadEvent(Ptr<BaseEvent> event) override { ProcessEventFromNetwork(event); }

private:
    Ptr<NetClient> client;
};

} // namespace Brask
