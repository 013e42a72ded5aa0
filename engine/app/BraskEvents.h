#pragma once
// The engine's own events, common to every application: presence of users
// in an online session, the in-session chat message and a test event.
#include "BraskBaseEvent.h"

namespace Brask {

enum : EventType {
    EVENT_BRASK_BASE = 100000,
    EVENT_TEST = 100002,
    EVENT_USER_IN_SESSION_DID_SOMETHING = 100003,
    EVENT_PLAYER_QUIT = 100004,
    EVENT_PLAYER_DISCONNECTED = 100005,
    EVENT_PLAYER_TIMED_OUT = 100006,
    EVENT_PLAYER_REPLACED_BY_AI = 100007,
    EVENT_PLAYER_VOTE = 100008,
    EVENT_CHAT_MESSAGE = 100009,
    EVENT_PLAYER_LEFT_SESSION = 100010,
    EVENT_PLAYER_REPLACED = 100011,
};

class BraskBaseEvent : public BaseEvent {
public:
    BraskBaseEvent() : BaseEvent(QOR_APP_ENGINE, EVENT_BRASK_BASE) {}
    // Registers every engine event with the event factory (once).
    static bool RegisterAllEvents();
};

class EventTest : public BaseEvent {
public:
    EventTest() : BaseEvent(QOR_APP_ENGINE, EVENT_TEST) {}
    static bool _registeredInEventFactory;
};

class EventUserInSessionDidSomething : public BaseEvent {
public:
    EventUserInSessionDidSomething() : BaseEvent(QOR_APP_ENGINE, EVENT_USER_IN_SESSION_DID_SOMETHING) {}
    SerializationResult Serialize(Serializer& serializer) override;
    bool IsEqual(BaseEvent* other) const override;

    int32_t sessionId = 0;
    static bool _registeredInEventFactory;
};

class EventPlayerQuit : public EventUserInSessionDidSomething {
public:
    EventPlayerQuit() { type = EVENT_PLAYER_QUIT; }
    static bool _registeredInEventFactory;
};

class EventPlayerDisconected : public EventUserInSessionDidSomething {
public:
    EventPlayerDisconected() { type = EVENT_PLAYER_DISCONNECTED; }
    static bool _registeredInEventFactory;
};

class EventPlayerTimedOut : public EventUserInSessionDidSomething {
public:
    EventPlayerTimedOut() { type = EVENT_PLAYER_TIMED_OUT; }
    static bool _registeredInEventFactory;
};

class EventPlayerReplacedByAI : public EventUserInSessionDidSomething {
public:
    EventPlayerReplacedByAI() { type = EVENT_PLAYER_REPLACED_BY_AI; }
    SerializationResult Serialize(Serializer& serializer) override;
    void Receive(GameSession* session) override;

    int32_t aiSetting = 0;
    static bool _registeredInEventFactory;
};

class EventPlayerVote : public EventUserInSessionDidSomething {
public:
    EventPlayerVote() { type = EVENT_PLAYER_VOTE; }
    SerializationResult Serialize(Serializer& serializer) override;
    bool IsEqual(BaseEvent* other) const override;

    int32_t vote = 0;
    static bool _registeredInEventFactory;
};

class EventPlayerLeftSession : public EventUserInSessionDidSomething {
public:
    EventPlayerLeftSession() { type = EVENT_PLAYER_LEFT_SESSION; }
    void Receive(GameSession* session) override;
    static bool _registeredInEventFactory;
};

class PlayerReplacedEvent : public EventUserInSessionDidSomething {
public:
    PlayerReplacedEvent() { type = EVENT_PLAYER_REPLACED; }
    SerializationResult Serialize(Serializer& serializer) override;
    bool IsEqual(BaseEvent* other) const override;
    void Receive(GameSession* session) override;

    int32_t newUserID = 0;
    String newUserName;
    int32_t replacedUserID = 0;
    static bool _registeredInEventFactory;
};

class EventChatMessage : public BaseEvent {
public:
    enum Kind { KIND_PREDEFINED = 0, KIND_TEXT = 1, KIND_COMMAND = 2 };

    EventChatMessage() : BaseEvent(QOR_APP_ENGINE, EVENT_CHAT_MESSAGE) {}
    // The same fields at every stream version.
    SerializationResult Serialize(Serializer& serializer) override;
    // Recognises the server's echo of a sent message: same kind, sender and
    // session, and by kind equal key (0), equal text or a text censored on
    // the way to "***" (1), or equal extra text (2).
    bool IsEqual(BaseEvent* other) const override;
    void Receive(GameSession* session) override;

    int32_t kind = KIND_TEXT;
    String messageKey;
    String text;
    int32_t senderUserID = 0;
    int32_t sessionId = 0;
    String senderName;
    String extraText;
    static bool _registeredInEventFactory;
};

} // namespace Brask
