#include "VURNGameSession.h"

namespace VURN {

BaseGameEvent* GameSession::GetEventQueueHead() const {
    return eventQueue.empty() ? nullptr : eventQueue.front().get();
}

void GameSession::RemoveEventFromQueue(BaseGameEvent*) {
    if (!eventQueue.empty())
        eventQueue.erase(eventQueue.begin());
}

void GameSession::HoldArrivedEvent(Brask::Ptr<BaseGameEvent> event) {
    if (event)
        heldArrivals.push_back(event);
}

void GameSession::DeliverHeldEvents() {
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
