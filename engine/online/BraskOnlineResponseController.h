#pragma once
// Keeps track of what the client sent and still waits an answer for:
// messages of registered types and game events. From the age of the oldest
// unanswered item the net client judges whether the connection is slow.
// Main thread only; nothing expires by itself.
#include "BraskBaseEvent.h"
#include "BraskSoftLink.h"

#include <cstdint>
#include <deque>
#include <map>
#include <vector>

namespace Brask {

class GestureAccepter;

class OnlineResponseController {
public:
    using Names = std::vector<const char*>;

    // The answers of a message type; the type is a class-name constant,
    // a key by address (answers match by text).
    void AddMessageAndResponses(const char* const& type, const Names& responses);
    void AddPossibleEventResponse(const char* const& type);

    void OnMessageSent(const char* const& type);
    void OnMessageReceived(const char* const& type);
    void OnEventSent(BaseEvent* event);
    void OnEventRecieved();

    static bool IsMessageIn(const char* const& type, const Names& list);
    bool IsResponseToActiveMsg(const char* const& type);
    // Seconds the oldest awaited item has waited; 0 when none.
    float WaitingTime() const;
    bool IsWaitingForResponse() const;

    // A new connection: awaited messages are dropped, events wait anew from now.
    void OnConnected();
    void ClearWaitingEvents();
    // Drops the oldest awaited events until at most `count` remain.
    void ClearExcessWaitingEvents(int count);

    void AddComponentToBlock(GestureAccepter* component);
    bool IsComponentBlocked(GestureAccepter* accepter);

private:
    struct AwaitedMessage {
        const char* type;
        int64_t sentAt;
    };
    struct AwaitedEvent {
        EventType type;
        int64_t sentAt;
    };

    std::map<const char*, Names> messageResponses;
    std::deque<AwaitedMessage> awaitedMessages;
    std::deque<AwaitedEvent> awaitedEvents;
    Names eventResponses;
    std::vector<SoftLinkPtr<GestureAccepter>> blockedComponents;
};

} // namespace Brask
