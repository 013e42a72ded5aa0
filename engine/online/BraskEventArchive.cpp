#include "BraskEventArchive.h"

#include "BraskBaseEventFactory.h"
#include "BraskUtils.h"

namespace Brask {

SerializationResult SaveEventToArchive(BaseEvent* event, Serializer& serializer, long long timestamp,
                                       SessionId& sessionId) {
    if (!event || !serializer.formatter)
        return SERIALIZATION_INVALID_DATA;
    if (!event->HasTimestamp())
        event->SetTimestamp(timestamp != 0 ? timestamp : Utils::GetTimeSinceEpochMS());
    if (event->GetType() == -1)
        return SERIALIZATION_INVALID_DATA;
    // Plain values in the serializer's own direction. The binary formatters
    // never wrote the section names, so records saved before read the same.
    SerializationFormatter& f = *serializer.formatter;
    const bool writing = serializer.writing;
    long long stamp = event->GetTimestamp();
    int32_t session = sessionId.id;
    int type = event->GetType();
    if (f.Transfer(stamp, writing) || f.Transfer(session, writing) || f.Transfer(type, writing))
        return SERIALIZATION_INVALID_DATA;
    if (!writing) {
        event->SetTimestamp(stamp);
        sessionId = SessionId(session);
        // A record of another type would fill this event with another
        // class's fields.
        if (type != event->GetType())
            return SERIALIZATION_INVALID_DATA;
    }
    return event->Serialize(serializer) == SERIALIZATION_OK ? SERIALIZATION_OK : SERIALIZATION_INVALID_DATA;
}

Ptr<BaseEvent> LoadEventFromArchive(Serializer& serializer, long long* timestamp, SessionId* sessionId) {
    SerializationFormatter& f = *serializer.formatter;
    long long stamp = 0;
    unsigned int session = 0;
    int type = -1;
    if (f.OpenSection("timestamp") || f.Transfer(stamp, false) || f.CloseSection("timestamp") || f.DelimMapping() ||
        f.OpenSection("gameSessionId") || f.Transfer(session, false) || f.CloseSection("gameSessionId") ||
        f.DelimMapping() || f.OpenSection("type") || f.Transfer(type, false) || f.CloseSection("type") ||
        f.DelimMapping())
        return nullptr;
    if (serializer.appId < 0 || serializer.appId > 3)
        return nullptr;
    Ptr<BaseEvent> event = BaseEventFactory::GetInstance()->CreateEvent((QORApp)serializer.appId, type);
    if (!event)
        return nullptr;
    bool writing = serializer.writing;
    serializer.writing = false;
    SerializationResult result = event->Serialize(serializer);
    serializer.writing = writing;
    // The event's own fields repeat the type: a record whose two types
    // differ would give an event of one class carrying another's type.
    if (result != SERIALIZATION_OK || event->GetType() != type)
        return nullptr;
    if (!event->HasTimestamp())
        event->SetTimestamp(stamp);
    if (timestamp)
        *timestamp = stamp;
    if (sessionId)
        *sessionId = SessionId((int32_t)session);
    return event;
}

} // namespace Brask
