#pragma once
// A message that carries one game event: time stamp, session, the event's
// number in its session (from protocol version 350), type and fields.
#include "BraskBaseEvent.h"
#include "BraskNetMessage.h"

namespace Brask {

class NetMessageGameEvent : public NetMessageBase, public NetMessage {
public:
    NetMessageGameEvent();
    // The game's current session; the event is held, not copied.
    explicit NetMessageGameEvent(Ptr<BaseEvent> event);

    // Reading makes the event through the event factory with the
    // serializer's application id; an unknown type or a failed read gives 2.
    SerializationResult Serialize(Serializer& serializer) override;
    bool Is(const char* className) const override;
    const char* GetQORClassName() const override;
    String GetMessageServiceType() const override;

    Ptr<BaseEvent> GetEvent() const { return event; }
    // An event is held and has a type.
    bool IsEventOk() const { return event && event->GetType() != -1; }
    int32_t GetEventId() const { return eventId; }
    void SetEventId(int32_t id) { eventId = id; }

    static constexpr int kEventIdVersion = 350;

private:
    Ptr<BaseEvent> event;
    int32_t eventId = -1;
};

extern const char* const NetMessageGameEvent_ClassName;

} // namespace Brask
