#include "BraskOnlineResponseController.h"

#include "BraskGestureAccepter.h"
#include "s3eTimer.h"

#include <algorithm>
#include <cstring>

namespace Brask {

namespace {

// Answers every message: a server dialog ends any wait.
constexpr const char* kAnswersEverything = "BRASK_CustomClientDialogMsg";

int64_t responseClockNow() { return (int64_t)s3eTimerGetUTC(); }

} // namespace

void OnlineResponseController::AddMessageAndResponses(const char* const& type, const Names& responses) {
    messageResponses[type] = responses;
}

void OnlineResponseController::AddPossibleEventResponse(const char* const& type) { eventResponses.push_back(type); }

void OnlineResponseController::OnMessageSent(const char* const& type) {
    if (messageResponses.count(type))
        awaitedMessages.push_back(AwaitedMessage{type, responseClockNow()});
}

void OnlineResponseController::OnMessageReceived(const char* const& type) {
    if (IsMessageIn(type, eventResponses) && !awaitedEvents.empty())
        awaitedEvents.pop_front();
    if (!awaitedMessages.empty() && IsResponseToActiveMsg(type))
        awaitedMessages.pop_front();
}

void OnlineResponseController::OnEventSent(BaseEvent* event) {
    if (event)
        awaitedEvents.push_back(AwaitedEvent{event->GetType(), responseClockNow()});
}

void OnlineResponseController::OnEventRecieved() {
    if (!awaitedEvents.empty())
        awaitedEvents.pop_front();
}

bool OnlineResponseController::IsMessageIn(const char* const& type, const Names& list) {
    if (!type)
        return false;
    return std::any_of(list.begin(), list.end(), [&](const char* name) { return name && !std::strcmp(name, type); });
}

bool OnlineResponseController::IsResponseToActiveMsg(const char* const& type) {
    if (awaitedMessages.empty())
        return false;
    const Names& answers = messageResponses[awaitedMessages.front().type];
    if (type && !std::strcmp(type, kAnswersEverything))
        return true;
    return IsMessageIn(type, answers);
}

float OnlineResponseController::WaitingTime() const {
    const int64_t now = responseClockNow();
    int64_t waited = 0;
    if (!awaitedMessages.empty())
        waited = std::max(waited, now - awaitedMessages.front().sentAt);
    if (!awaitedEvents.empty())
        waited = std::max(waited, now - awaitedEvents.front().sentAt);
    return (float)waited / 1000.0f;
}

bool OnlineResponseController::IsWaitingForResponse() const {
    return !awaitedMessages.empty() || !awaitedEvents.empty();
}

void OnlineResponseController::OnConnected() {
    awaitedMessages.clear();
    const int64_t now = responseClockNow();
    for (AwaitedEvent& event : awaitedEvents)
        event.sentAt = now;
}

void OnlineResponseController::ClearWaitingEvents() { awaitedEvents.clear(); }

void OnlineResponseController::ClearExcessWaitingEvents(int count) {
    const size_t keep = (size_t)std::max(count, 0);
    while (awaitedEvents.size() > keep)
        awaitedEvents.pop_front();
}

void OnlineResponseController::AddComponentToBlock(GestureAccepter* component) {
    blockedComponents.emplace_back(component);
}

bool OnlineResponseController::IsComponentBlocked(GestureAccepter* accepter) {
    if (!IsWaitingForResponse())
        return false;
    blockedComponents.erase(std::remove_if(blockedComponents.begin(), blockedComponents.end(),
                                           [](const SoftLinkPtr<GestureAccepter>& link) { return !link; }),
                            blockedComponents.end());
    return accepter && std::any_of(blockedComponents.begin(), blockedComponents.end(),
                                   [&](const SoftLinkPtr<GestureAccepter>& link) { return link.get() == accepter; });
}

} // namespace Brask
