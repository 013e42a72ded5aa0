#include "VURNGameSession.h"

#include <algorithm>

namespace VURN {

BaseGameEvent* GameSession::GetEventQueueHead() const {
    // Events applied here and not sent yet have no echo on its way.
    return eventQueue.size() > unsentQueuedEvents ? eventQueue.front().get() : nullptr;
}

void GameSession::RemoveEventFromQueue(BaseGameEvent*) {
    if (!eventQueue.empty())
        eventQueue.erase(eventQueue.begin());
    unsentQueuedEvents = std::min(unsentQueuedEvents, eventQueue.size());
}

bool GameSession::CanApplyArrivalNow() const {
    return heldArrivals.empty() && currentState && currentState->IsInteractive();
}

void GameSession::HoldArrivedEvent(Brask::Ptr<BaseGameEvent> event) {
    if (event)
        heldArrivals.push_back(event);
}

void GameSession::DeliverHeldEvents() {
    if (heldArrivals.empty() || !eventQueue.empty() || !currentState || !currentState->IsInteractive())
        return;
    // Taken out first: a delivered event may queue or hold others.
    std::vector<Brask::Ptr<BaseGameEvent>> held;
    held.swap(heldArrivals);
    for (size_t i = 0; i < held.size(); ++i) {
        if (!eventQueue.empty()) {
            // An event just applied queued others: the rest waits for their echoes.
            heldArrivals.insert(heldArrivals.begin(), held.begin() + (long)i, held.end());
            return;
        }
        held[i]->Receive(this);
    }
}

} // namespace VURN
