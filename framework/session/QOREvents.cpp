/*
 * Registers, identifies, delivers, stores and compares the framework's own events. Registration
 * happens while statics are initialised and leaves one flag per class, which RegisterAllEvents
 * later only reads. On delivery a base event goes to the current state of an event session, while
 * an achievement event is merely counted, and only during loading. The replacement request
 * inherits the base delivery and adds two integers to the stream and to the comparison. Each
 * Serialize serves reading and writing alike and runs its parent's part first, so the order of the
 * calls is the stream format.
 */
#include "QOREvents.h"

#include "BraskBaseEventFactory.h"
#include "BraskConsoleLog.h"
#include "QORAchievements.h"
#include "QOREventSession.h"
#include "QORGame.h"

namespace QOR {

// Is compares these pointers and not their text, so callers must pass these very constants; an
// equal string literal from elsewhere is not sure to match.
const char* const BaseGameEvent_ClassName = "BaseGameEvent";
const char* const AchievementEvent_ClassName = "AchievementEvent";
const char* const AskForReplacementEvent_ClassName = "AskForReplacementEvent";

namespace {

// Each class registers its factory while the program's statics are set up,
// keeping the answer. The event factory is made on first use, so it exists
// whichever static comes first.
template <typename Event>
bool registerFrameworkEventAtStart(Brask::EventType type) {
    return Brask::BaseEventFactory::GetInstance()->RegisterEvent(
        Brask::QOR_APP_ENGINE, type, Brask::CreateNewEvent<Brask::QOR_APP_ENGINE, Event>);
}

} // namespace

// The flags start out false before any initialiser runs, so a read that comes too early reports an
// event as not registered. Within this source file the three are set from top to bottom.
bool BaseGameEvent::_registeredInEventFactory = registerFrameworkEventAtStart<BaseGameEvent>(EVENT_QOR_BASE_GAME);
bool AchievementEvent::_registeredInEventFactory =
    registerFrameworkEventAtStart<AchievementEvent>(EVENT_QOR_ACHIEVEMENT);
bool AskForReplacementEvent::_registeredInEventFactory =
    registerFrameworkEventAtStart<AskForReplacementEvent>(EVENT_QOR_ASK_FOR_REPLACEMENT);

bool BaseGameEvent::RegisterAllEvents() {
    // Registers nothing: the statics above did. It builds and drops one
    // event and answers whether every type got its factory, with a log line
    // for each that did not.
    { Brask::Ptr<BaseGameEvent> probe(new BaseGameEvent()); }
    const struct {
        bool registered;
        Brask::EventType type;
        const char* name;
    } types[] = {{BaseGameEvent::_registeredInEventFactory, EVENT_QOR_BASE_GAME, BaseGameEvent_ClassName},
                 {AchievementEvent::_registeredInEventFactory, EVENT_QOR_ACHIEVEMENT, AchievementEvent_ClassName},
                 {AskForReplacementEvent::_registeredInEventFactory, EVENT_QOR_ASK_FOR_REPLACEMENT,
                  AskForReplacementEvent_ClassName}};
    // The loop does not stop at the first failure, so one call logs each type that lost its id. If
    // only 200004 was taken, one line is logged and the result is false, although the other two
    // events work.
    bool all = true;
    for (const auto& type : types)
        if (!type.registered) {
            Brask::ConsoleLog::Error(
                "Events", Brask::String::Format("event type %d was taken already: %s not registered", (int)type.type,
                                                type.name));
            all = false;
        }
    return all;
}

// ---- BaseGameEvent ---------------------------------------------------------

BaseGameEvent::BaseGameEvent(Brask::QORApp app) : Brask::BaseEvent(app, EVENT_QOR_BASE_GAME) {}

// For derived events, which must pass their own type id; AskForReplacementEvent comes through here
// with 200005.
BaseGameEvent::BaseGameEvent(Brask::QORApp app, Brask::EventType eventType) : Brask::BaseEvent(app, eventType) {}

// The ancestors are listed by hand, so a new derived class must name itself and each base it wants
// to be recognised as.
bool BaseGameEvent::Is(const char* className) const {
    return className == BaseGameEvent_ClassName || className == Brask::BaseEvent_ClassName;
}

const char* BaseGameEvent::GetQORClassName() const { return BaseGameEvent_ClassName; }

// Delivers only to an event session whose current state is interactive. In other cases the event
// is dropped here without being kept for later.
void BaseGameEvent::Receive(Brask::GameSession* session) {
    if (!session || !session->Is(EventSession_ClassName))
        return;
    // The cast is valid only because the class check above has passed.
    Brask::Ptr<State> state = static_cast<EventSession*>(session)->GetCurrentState();
    if (!state || !state->IsInteractive())
        return;
    // Wrapping this in a Ptr requires an event created with new and already held by another Ptr;
    // otherwise the release of this one would destroy the event during its own call.
    state->ProcessGameEvent(Brask::Ptr<BaseGameEvent>(this));
}

Brask::SerializationResult BaseGameEvent::Serialize(Brask::Serializer& serializer) {
    Brask::SerializationResult result = Brask::BaseEvent::Serialize(serializer);
    if (result != Brask::SERIALIZATION_OK)
        return result;
    // The version test must be the same for reading and writing. A stream of version 349 has no
    // flag, and reading it leaves isControlEvent as it was, false for a new event; from 350 on the
    // flag follows the base fields.
    if (serializer.version >= kControlEventVersion)
        return serializer.formatter->Transfer(isControlEvent, serializer.writing);
    return Brask::SERIALIZATION_OK;
}

// ---- AchievementEvent ------------------------------------------------------

AchievementEvent::AchievementEvent(Brask::QORApp app) : Brask::BaseEvent(app, EVENT_QOR_ACHIEVEMENT) {
    isLocallyProcessedImmediately = true;
}

bool AchievementEvent::Is(const char* className) const {
    return className == AchievementEvent_ClassName || className == Brask::BaseEvent_ClassName;
}

const char* AchievementEvent::GetQORClassName() const { return AchievementEvent_ClassName; }

// Achievements earned in live play are not counted here; outside loading the call returns at once.
void AchievementEvent::Receive(Brask::GameSession* session) {
    if (!session || !session->IsLoading())
        return;
    Brask::Ptr<Brask::Player> achiever = session->GetPlayerByID(playerID);
    Brask::Ptr<Brask::Player> self = session->GetThisPlayer();
    // Compares objects and not ids, so other players' achievements in the stored game leave this
    // device's count alone.
    if (achiever.get() != self.get())
        return;
    Game* game = GetQORGame();
    if (!game)
        return;
    if (Brask::Ptr<Achievements> achievements = game->GetAchievements())
        achievements->IncreaseLoadedAchievementCall();
}

Brask::SerializationResult AchievementEvent::Serialize(Brask::Serializer& serializer) {
    Brask::SerializationResult result = Brask::BaseEvent::Serialize(serializer);
    if (result != Brask::SERIALIZATION_OK)
        return result;
    // The player id comes directly after the base fields; moving it would break streams already
    // stored.
    return playerID.Serialize(serializer);
}

bool AchievementEvent::IsEqual(Brask::BaseEvent* other) const {
    // The base comparison has to come first: the cast is reached only when it succeeds, and it
    // relies on that result to mean the same event type.
    return Brask::BaseEvent::IsEqual(other) && static_cast<AchievementEvent*>(other)->playerID == playerID;
}

// ---- AskForReplacementEvent ------------------------------------------------

AskForReplacementEvent::AskForReplacementEvent(Brask::QORApp app) : BaseGameEvent(app, EVENT_QOR_ASK_FOR_REPLACEMENT) {}

bool AskForReplacementEvent::Is(const char* className) const {
    return className == AskForReplacementEvent_ClassName || className == BaseGameEvent_ClassName ||
           className == Brask::BaseEvent_ClassName;
}

const char* AskForReplacementEvent::GetQORClassName() const { return AskForReplacementEvent_ClassName; }

Brask::SerializationResult AskForReplacementEvent::Serialize(Brask::Serializer& serializer) {
    // Each step runs only if the one before succeeded, and the first failure is returned. If
    // value1 cannot be read, value2 keeps its former value.
    Brask::SerializationResult result = BaseGameEvent::Serialize(serializer);
    if (result == Brask::SERIALIZATION_OK)
        result = Brask::TransferInt(serializer, value1);
    if (result == Brask::SERIALIZATION_OK)
        result = Brask::TransferInt(serializer, value2);
    return result;
}

// Calls the engine's comparison directly and then adds the two values; isControlEvent is not
// looked at here.
bool AskForReplacementEvent::IsEqual(Brask::BaseEvent* other) const {
    if (!Brask::BaseEvent::IsEqual(other))
        return false;
    const auto* that = static_cast<const AskForReplacementEvent*>(other);
    return that->value1 == value1 && that->value2 == value2;
}

} // namespace QOR
