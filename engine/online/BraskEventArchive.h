#pragma once
// One event as a record of an archive: time stamp, game session id and
// type, then the event's own fields.
#include "BraskBaseEvent.h"

namespace Brask {

// Transfers one record in the serializer's direction: 0 on success; 2 for
// an event without type, a failed transfer or, when reading, a record of
// another type. An event without time stamp first gets `timestamp`, or the
// current time when that is 0; reading replaces it and `sessionId` with
// the record's.
SerializationResult SaveEventToArchive(BaseEvent* event, Serializer& serializer, long long timestamp,
                                       SessionId& sessionId);
// Null on any failure, an unregistered type included.
Ptr<BaseEvent> LoadEventFromArchive(Serializer& serializer, long long* timestamp, SessionId* sessionId);

} // namespace Brask
