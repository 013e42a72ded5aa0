/*
 * Builds, copies, serialises and compares the base event record. One Serialize routine serves both
 * directions: the serializer's writing flag decides whether a field is stored or overwritten, so
 * the order of its sections is the stored layout. Class names are compared by address, so a caller
 * must pass the shared name constant; equal text held elsewhere does not match.
 */
#include "BraskBaseEvent.h"

namespace Brask {

const char* const BaseEvent_ClassName = "BaseEvent";

BaseEvent::BaseEvent(QORApp app, EventType eventType) : appId(app), type(eventType) {}

// The base is default-constructed, so the copy starts its own reference count and does not take
// over the source's.
BaseEvent::BaseEvent(const BaseEvent& other)
    : RefCount(), delay(other.delay), lastLoaded(other.lastLoaded),
      isLocallyProcessedImmediately(other.isLocallyProcessedImmediately),
      messageServiceType(other.messageServiceType), appId(other.appId), type(other.type),
      sendingPlayerID(other.sendingPlayerID), userID(other.userID), timestamp(other.timestamp),
      hasTimestamp(other.hasTimestamp) {}

bool BaseEvent::Is(const char* className) const { return className == BaseEvent_ClassName; }
const char* BaseEvent::GetQORClassName() const { return BaseEvent_ClassName; }

SerializationResult TransferInt(Serializer& serializer, int32_t& value) {
    int copy = value;
    SerializationResult result = serializer.formatter->Transfer(copy, serializer.writing);
    if (result == SERIALIZATION_OK && !serializer.writing)
        value = copy;
    return result;
}

SerializationResult BaseEvent::Serialize(Serializer& serializer) {
    SerializationFormatter& f = *serializer.formatter;
    SerializationResult r;
    // Each chain stops at the first nonzero result, which relies on SERIALIZATION_OK being zero. A
    // read that fails later leaves the fields before it already overwritten.
    if ((r = f.OpenSection("type")) || (r = TransferInt(serializer, type)) || (r = f.CloseSection("type")))
        return r;
    if ((r = f.DelimMapping()))
        return r;
    if ((r = f.OpenSection("isLocallyProcessedImmediately")) ||
        (r = f.Transfer(isLocallyProcessedImmediately, serializer.writing)) ||
        (r = f.CloseSection("isLocallyProcessedImmediately")))
        return r;
    if ((r = f.DelimMapping()))
        return r;
    if ((r = f.OpenSection("sendingPlayerID")) || (r = sendingPlayerID.Serialize(serializer)) ||
        (r = f.CloseSection("sendingPlayerID")))
        return r;
    // Data below version 256 has no userID section; reading it leaves the field as it was, -1 on a
    // new event.
    if (serializer.version >= 256) {
        if ((r = f.DelimMapping()) || (r = f.OpenSection("userID")) || (r = TransferInt(serializer, userID)) ||
            (r = f.CloseSection("userID")))
            return r;
    }
    return SERIALIZATION_OK;
}

bool BaseEvent::IsEqual(BaseEvent* other) const {
    if (!other)
        return false;
    return GetQORClassName() == other->GetQORClassName() && type == other->type &&
           isLocallyProcessedImmediately == other->isLocallyProcessedImmediately &&
           sendingPlayerID == other->sendingPlayerID;
}

} // namespace Brask
