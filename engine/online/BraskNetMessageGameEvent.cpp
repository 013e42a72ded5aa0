#include "BraskNetMessageGameEvent.h"

#include "BraskBaseEventFactory.h"
#include "BraskUtils.h"

namespace Brask {

const char* const NetMessageGameEvent_ClassName = "BRASK_NetMessageGameObject";

NetMessageGameEvent::NetMessageGameEvent() : NetMessage(MESSAGE_TYPE_GAME_EVENT, SessionId(NO_SESSION_ID), true) {}

NetMessageGameEvent::NetMessageGameEvent(Ptr<BaseEvent> held)
    : NetMessage(MESSAGE_TYPE_GAME_EVENT, GetSessionIDFromGameSingleton(), true), event(held) {}

bool NetMessageGameEvent::Is(const char* className) const {
    return className == NetMessageGameEvent_ClassName || NetMessage::Is(className);
}
const char* NetMessageGameEvent::GetQORClassName() const { return NetMessageGameEvent_ClassName; }

String NetMessageGameEvent::GetMessageServiceType() const {
    return event ? event->GetMessageServiceType() : messageServiceType;
}

SerializationResult NetMessageGameEvent::Serialize(Serializer& serializer) {
    SerializationFormatter& f = *serializer.formatter;
    const bool withId = serializer.version >= kEventIdVersion;
    if (serializer.writing) {
        if (!IsEventOk())
            return SERIALIZATION_INVALID_DATA;
        if (!event->HasTimestamp())
            event->SetTimestamp(Utils::GetTimeSinceEpochMS());
        long long stamp = event->GetTimestamp();
        int32_t session = sessionId.id;
        int32_t type = event->GetType();
        if (f.Transfer(stamp, true) || f.Transfer(session, true) || (withId && f.Transfer(eventId, true)) ||
            f.Transfer(type, true))
            return SERIALIZATION_INVALID_DATA;
        return event->Serialize(serializer) == SERIALIZATION_OK ? SERIALIZATION_OK : SERIALIZATION_INVALID_DATA;
    }
    long long stamp = 0;
    int32_t session = NO_SESSION_ID;
    int32_t id = -1;
    int32_t type = -1;
    if (f.Transfer(stamp, false) || f.Transfer(session, false) || (withId && f.Transfer(id, false)) ||
        f.Transfer(type, false))
        return SERIALIZATION_INVALID_DATA;
    sessionId = SessionId(session);
    eventId = id;
    event = nullptr;
    if (serializer.appId < QOR_APP_ENGINE || serializer.appId > QOR_APP_3)
        return SERIALIZATION_INVALID_DATA;
    Ptr<BaseEvent> made = BaseEventFactory::GetInstance()->CreateEvent((QORApp)serializer.appId, type);
    if (!made)
        return SERIALIZATION_INVALID_DATA;
    // The event's own fields repeat its type: one that reads another type
    // would be an event of one class carrying another's number.
    if (made->Serialize(serializer) != SERIALIZATION_OK || made->GetType() != type)
        return SERIALIZATION_INVALID_DATA;
    if (!made->HasTimestamp())
        made->SetTimestamp(stamp);
    event = made;
    return SERIALIZATION_OK;
}

} // namespace Brask
