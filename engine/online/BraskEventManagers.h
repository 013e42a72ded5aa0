#pragma once
// The online client's two event managers. The single-player one queues
// every event it is given locally; the multiplayer one sends the player's
// events to the game server and queues what comes back.
#include "BraskBaseEventManager.h"
#include "BraskNetClient.h"

namespace Brask {

class SinglePlayerEventManager : public BaseEventManager {
public:
    void ProcessEvent(Ptr<BaseEvent> event) override { AddEvent(event); }
    void ProcessEventFromNetwork(Ptr<BaseEvent>) override {}
    void LoadEvent(Ptr<BaseEvent> event) override { AddEvent(event); }
};

class MultiPlayerEventManager : public BaseEventManager {
public:
    explicit MultiPlayerEventManager(NetClient* client) : client(client) {}

    void ProcessEvent(Ptr<BaseEvent> event) override;
    void ProcessEventFromNetwork(Ptr<BaseEvent> event) override { AddEvent(event); }
    void LoadEvent(Ptr<BaseEvent> event) override { AddEvent(event); }

private:
    Ptr<NetClient> client;
};

} // namespace Brask
