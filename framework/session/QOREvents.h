#pragma once
// The framework's game events: the base of every game event, the
// achievement event that counts achievement calls during a replay, and the
// replacement request that the framework only creates, compares and stores.
#include "BraskBaseEvent.h"

namespace QOR {

enum : Brask::EventType {
    EVENT_QOR_BASE_GAME = 200003,
    EVENT_QOR_ACHIEVEMENT = 200004,
    EVENT_QOR_ASK_FOR_REPLACEMENT = 200005,
};

// Streams from this version on carry the control flag.
constexpr int kControlEventVersion = 350;

class BaseGameEvent : public Brask::BaseEvent {
public:
    explicit BaseGameEvent(Brask::QORApp app = Brask::QOR_APP_ENGINE);
    BaseGameEvent(Brask::QORApp app, Brask::EventType type);

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override;
    // Hands the event to the session's current state when it is interactive.
    void Receive(Brask::GameSession* session) override;
    Brask::SerializationResult Serialize(Brask::Serializer& serializer) override;

    // The three framework events register their factories under
    // application id 0 while the program's statics are set up; this
    // registers nothing. The framework game object calls it only so that a
    // program linked from the static library keeps the object that holds
    // those statics. False, with a log line per type, when a type id had
    // been taken by another factory.
    static bool RegisterAllEvents();

    bool isControlEvent = false;
    static bool _registeredInEventFactory;
};

class AchievementEvent : public Brask::BaseEvent {
public:
    explicit AchievementEvent(Brask::QORApp app = Brask::QOR_APP_ENGINE);

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override;
    // Counts this device's achievement calls while a stored game replays.
    void Receive(Brask::GameSession* session) override;
    Brask::SerializationResult Serialize(Brask::Serializer& serializer) override;
    bool IsEqual(Brask::BaseEvent* other) const override;

    Brask::PlayerID playerID;
    static bool _registeredInEventFactory;
};

class AskForReplacementEvent : public BaseGameEvent {
public:
    explicit AskForReplacementEvent(Brask::QORApp app = Brask::QOR_APP_ENGINE);

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override;
    Brask::SerializationResult Serialize(Brask::Serializer& serializer) override;
    bool IsEqual(Brask::BaseEvent* other) const override;

    int32_t value1 = 0;
    int32_t value2 = 0;
    static bool _registeredInEventFactory;
};

extern const char* const BaseGameEvent_ClassName;
extern const char* const AchievementEvent_ClassName;
extern const char* const AskForReplacementEvent_ClassName;

} // namespace QOR
