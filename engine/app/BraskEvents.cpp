/*
 * Registers the engine's event types with the event factory and defines how they are streamed,
 * compared and handed to a game session. RegisterAllEvents gives the factory one creator per type
 * and keeps each answer in that class's flag. Serialize serves both reading and writing, and a
 * derived event runs its parent's part first, so the order of the calls is the layout of the
 * stream. IsEqual likewise asks the parent before it looks at its own fields. Receive passes the
 * event to the matching GameSession method and does nothing when there is no session.
 */
#include "BraskEvents.h"

#include "BraskBaseEventFactory.h"
#include "BraskGameSession.h"

namespace Brask {

// These flags are constant-initialised, so a RegisterAllEvents call made from another static
// initialiser is not overwritten afterwards.
bool EventTest::_registeredInEventFactory = false;
bool EventUserInSessionDidSomething::_registeredInEventFactory = false;
bool EventPlayerQuit::_registeredInEventFactory = false;
bool EventPlayerDisconected::_registeredInEventFactory = false;
bool EventPlayerTimedOut::_registeredInEventFactory = false;
bool EventPlayerReplacedByAI::_registeredInEventFactory = false;
bool EventPlayerVote::_registeredInEventFactory = false;
bool EventPlayerLeftSession::_registeredInEventFactory = false;
bool PlayerReplacedEvent::_registeredInEventFactory = false;
bool EventChatMessage::_registeredInEventFactory = false;

// The result is true on every call, whatever the factory answered; the outcome for a single event
// is in its _registeredInEventFactory.
bool BraskBaseEvent::RegisterAllEvents() {
    static bool done = false;
    if (done)
        return true;
    // Set before the work starts, so a call that comes back in during registration returns at
    // once.
    done = true;
    Ptr<BaseEventFactory> factory = BaseEventFactory::GetInstance();
    // Binds the application id, which has to agree with the one in the CreateNewEvent template
    // argument of each line below.
    auto reg = [&](EventType type, BaseEventFactory::Creator creator) {
        return factory->RegisterEvent(QOR_APP_ENGINE, type, creator);
    };
    EventTest::_registeredInEventFactory = reg(EVENT_TEST, CreateNewEvent<QOR_APP_ENGINE, EventTest>);
    EventUserInSessionDidSomething::_registeredInEventFactory =
        reg(EVENT_USER_IN_SESSION_DID_SOMETHING, CreateNewEvent<QOR_APP_ENGINE, EventUserInSessionDidSomething>);
    EventPlayerQuit::_registeredInEventFactory = reg(EVENT_PLAYER_QUIT, CreateNewEvent<QOR_APP_ENGINE, EventPlayerQuit>);
    EventPlayerDisconected::_registeredInEventFactory =
        reg(EVENT_PLAYER_DISCONNECTED, CreateNewEvent<QOR_APP_ENGINE, EventPlayerDisconected>);
    EventPlayerTimedOut::_registeredInEventFactory =
        reg(EVENT_PLAYER_TIMED_OUT, CreateNewEvent<QOR_APP_ENGINE, EventPlayerTimedOut>);
    EventPlayerReplacedByAI::_registeredInEventFactory =
        reg(EVENT_PLAYER_REPLACED_BY_AI, CreateNewEvent<QOR_APP_ENGINE, EventPlayerReplacedByAI>);
    EventPlayerLeftSession::_registeredInEventFactory =
        reg(EVENT_PLAYER_LEFT_SESSION, CreateNewEvent<QOR_APP_ENGINE, EventPlayerLeftSession>);
    PlayerReplacedEvent::_registeredInEventFactory =
        reg(EVENT_PLAYER_REPLACED, CreateNewEvent<QOR_APP_ENGINE, PlayerReplacedEvent>);
    EventPlayerVote::_registeredInEventFactory = reg(EVENT_PLAYER_VOTE, CreateNewEvent<QOR_APP_ENGINE, EventPlayerVote>);
    EventChatMessage::_registeredInEventFactory =
        reg(EVENT_CHAT_MESSAGE, CreateNewEvent<QOR_APP_ENGINE, EventChatMessage>);
    return true;
}

SerializationResult EventUserInSessionDidSomething::Serialize(Serializer& serializer) {
    SerializationResult r;
    // A non-zero result is an error and stops the chain, leaving the later fields untouched.
    if ((r = BaseEvent::Serialize(serializer)) || (r = TransferInt(serializer, sessionId)))
        return r;
    // Older streams carried the user id only here.
    int32_t second = userID;
    // The second copy of the user id is in the stream at every version, in both directions.
    // Skipping it would shift all fields that derived events put after it.
    if ((r = TransferInt(serializer, second)))
        return r;
    // Reading version 349 with a second id of 17 sets userID to 17. From version 350 on, or with
    // an id of 0 or less, userID keeps the value it had.
    if (!serializer.writing && serializer.version <= 349 && second >= 1)
        userID = second;
    return SERIALIZATION_OK;
}

// The cast below is unchecked, so the base comparison has to turn away null and events of another
// class first. The overrides further down lean on the same order.
bool EventUserInSessionDidSomething::IsEqual(BaseEvent* other) const {
    if (!BaseEvent::IsEqual(other))
        return false;
    auto* o = static_cast<EventUserInSessionDidSomething*>(other);
    return sessionId == o->sessionId && userID == o->userID;
}

SerializationResult EventPlayerReplacedByAI::Serialize(Serializer& serializer) {
    SerializationResult r;
    if ((r = EventUserInSessionDidSomething::Serialize(serializer)))
        return r;
    // A stream of version 232 or older has no such field: nothing is read or written and aiSetting
    // keeps its value, 0 in a new event.
    if (serializer.version >= 233)
        return TransferInt(serializer, aiSetting);
    return SERIALIZATION_OK;
}

void EventPlayerReplacedByAI::Receive(GameSession* session) {
    if (session)
        session->ProcessUserReplacedWithAI(Ptr<EventPlayerReplacedByAI>(this));
}

SerializationResult EventPlayerVote::Serialize(Serializer& serializer) {
    SerializationResult r;
    if ((r = EventUserInSessionDidSomething::Serialize(serializer)))
        return r;
    return TransferInt(serializer, vote);
}

// The && matters: the cast on the right is reached only after the parent's comparison has
// succeeded.
bool EventPlayerVote::IsEqual(BaseEvent* other) const {
    return EventUserInSessionDidSomething::IsEqual(other) && vote == static_cast<EventPlayerVote*>(other)->vote;
}

void EventPlayerLeftSession::Receive(GameSession* session) {
    if (session)
        session->ProcessUserLeftSession(Ptr<EventPlayerLeftSession>(this));
}

// The new user's id and name come before the replaced user's id; a reader depends on exactly this
// order.
SerializationResult PlayerReplacedEvent::Serialize(Serializer& serializer) {
    SerializationResult r;
    if ((r = EventUserInSessionDidSomething::Serialize(serializer)) || (r = TransferInt(serializer, newUserID)) ||
        (r = Serializable<String>::Serialize(newUserName, serializer)) || (r = TransferInt(serializer, replacedUserID)))
        return r;
    return SERIALIZATION_OK;
}

// Goes straight to BaseEvent, so sessionId is not compared, nor is newUserName. The two ids of the
// swap decide.
bool PlayerReplacedEvent::IsEqual(BaseEvent* other) const {
    if (!BaseEvent::IsEqual(other))
        return false;
    auto* o = static_cast<PlayerReplacedEvent*>(other);
    return newUserID == o->newUserID && replacedUserID == o->replacedUserID;
}

void PlayerReplacedEvent::Receive(GameSession* session) {
    if (session)
        session->ProcessPlayerReplaced(Ptr<PlayerReplacedEvent>(this));
}

// All fields travel whatever the kind, so a reader finds the next field without looking at kind.
SerializationResult EventChatMessage::Serialize(Serializer& serializer) {
    SerializationResult r;
    if ((r = BaseEvent::Serialize(serializer)) || (r = TransferInt(serializer, kind)) ||
        (r = Serializable<String>::Serialize(messageKey, serializer)) ||
        (r = Serializable<String>::Serialize(text, serializer)) || (r = TransferInt(serializer, senderUserID)) ||
        (r = TransferInt(serializer, sessionId)) || (r = Serializable<String>::Serialize(senderName, serializer)) ||
        (r = Serializable<String>::Serialize(extraText, serializer)))
        return r;
    return SERIALIZATION_OK;
}

namespace {
// Index 0 counts too, so a text that is censored from its first character is recognised.
bool isCensored(const String& text) { return text.indexOf("***", 3, 0, true) >= 0; }
} // namespace

bool EventChatMessage::IsEqual(BaseEvent* other) const {
    if (!BaseEvent::IsEqual(other))
        return false;
    auto* o = static_cast<EventChatMessage*>(other);
    // Once the kinds agree, the switch on this side's kind holds for both events.
    if (kind != o->kind)
        return false;
    switch (kind) {
    case KIND_PREDEFINED:
        if (messageKey != o->messageKey)
            return false;
        break;
    // "see you at home" matches "see you at ***", but so does any other text: one "***" switches
    // the text comparison off, and the sender and session checks at the end must tell the messages
    // apart.
    case KIND_TEXT:
        // The server may censor a text on the way: a "***" on either side
        // still matches.
        if (text != o->text && !isCensored(text) && !isCensored(o->text))
            return false;
        break;
    case KIND_COMMAND:
        if (extraText != o->extraText)
            return false;
        break;
    // For a kind outside the enum no content is compared, and the sender and session alone decide.
    default: break;
    }
    return senderName == o->senderName && senderUserID == o->senderUserID && sessionId == o->sessionId;
}

void EventChatMessage::Receive(GameSession* session) {
    if (session)
        session->ProcessChatMessage(Ptr<EventChatMessage>(this));
}

} // namespace Brask
