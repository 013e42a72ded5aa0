#pragma once
// Every game event of the system: a counted, serialisable record named by
// an application id and an event type.
#include "BraskPlayerID.h"
#include "BraskRefCount.h"
#include "BraskSerializer.h"
#include "BraskString.h"

#include <cstdint>

namespace Brask {

class GameSession;

// 0 the engine itself (events registered under 0 serve every application).
enum QORApp : int32_t { QOR_APP_ENGINE = 0, QOR_APP_1 = 1, QOR_APP_2 = 2, QOR_APP_3 = 3 };
using EventType = int32_t;

class BaseEvent : public RefCount {
public:
    BaseEvent(QORApp app, EventType type);
    BaseEvent(const BaseEvent& other);
    ~BaseEvent() override = default;

    virtual bool Is(const char* className) const;
    virtual const char* GetQORClassName() const;
    virtual String ToString() const { return String(); }
    virtual void Receive(GameSession*) {}
    virtual void ClearPointers() {}
    virtual bool IsSavable() { return true; }
    virtual SerializationResult Serialize(Serializer& serializer);
    // Same class, type, immediate flag and sender; subclasses add fields.
    virtual bool IsEqual(BaseEvent* other) const;

    QORApp GetAppId() const { return appId; }
    void SetAppId(QORApp app) { appId = app; }
    EventType GetType() const { return type; }
    void SetType(EventType value) { type = value; }
    PlayerID GetSendingPlayerID() const { return sendingPlayerID; }
    void SetSendingPlayerID(PlayerID id) { sendingPlayerID = id; }
    String GetMessageServiceType() const { return messageServiceType; }
    void SetMessageServiceType(const String& value) { messageServiceType = value; }
    int32_t GetUserID() const { return userID; }
    void SetUserID(int32_t value) { userID = value; }
    bool HasTimestamp() const { return hasTimestamp; }
    long long GetTimestamp() const { return timestamp; }
    void SetTimestamp(long long value) { timestamp = value; hasTimestamp = true; }

    float delay = 0;
    bool lastLoaded = false;
    bool isLocallyProcessedImmediately = false;

protected:
    String messageServiceType;
    QORApp appId;
    EventType type;
    PlayerID sendingPlayerID;
    int32_t userID = -1;
    long long timestamp = 0;
    bool hasTimestamp = false;
};

// Transfers an int32 field in place; the read value is kept only on success.
SerializationResult TransferInt(Serializer& serializer, int32_t& value);

extern const char* const BaseEvent_ClassName;

} // namespace Brask
