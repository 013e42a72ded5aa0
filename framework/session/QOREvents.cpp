#include "QOREvents.h"

#include "BraskBaseEventFactory.h"
#include "QORAchievements.h"
#include "QOREventSession.h"
#include "QORGame.h"

namespace QOR {

const char* const BaseGameEvent_ClassName = "BaseGameEvent";
const char* const AchievementEvent_ClassName = "AchievementEvent";
const char* const AskForReplacementEvent_ClassName = "AskForReplacementEvent";

bool BaseGameEvent::_registeredInEventFactory = false;
bool AchievementEvent::_registeredInEventFactory = false;
bool AskForReplacementEvent::_registeredInEventFactory = false;

bool BaseGameEvent::RegisterAllEvents() {
    Brask::Ptr<Brask::BaseEventFactory> factory = Brask::BaseEventFactory::GetInstance();
    if (!BaseGameEvent::_registeredInEventFactory)
        BaseGameEvent::_registeredInEventFactory = factory->RegisterEvent(
            Brask::QOR_APP_ENGINE, EVENT_QOR_BASE_GAME, Brask::CreateNewEvent<Brask::QOR_APP_ENGINE, BaseGameEvent>);
    if (!AchievementEvent::_registeredInEventFactory)
        AchievementEvent::_registeredInEventFactory =
            factory->RegisterEvent(Brask::QOR_APP_ENGINE, EVENT_QOR_ACHIEVEMENT,
                                   Brask::CreateNewEvent<Brask::QOR_APP_ENGINE, AchievementEvent>);
    if (!AskForReplacementEvent::_registeredInEventFactory)
        AskForReplacementEvent::_registeredInEventFactory =
            factory->RegisterEvent(Brask::QOR_APP_ENGINE, EVENT_QOR_ASK_FOR_REPLACEMENT,
                                   Brask::CreateNewEvent<Brask::QOR_APP_ENGINE, AskForReplacementEvent>);
    return BaseGameEvent::_registeredInEventFactory && AchievementEvent::_registeredInEventFactory &&
           AskForReplacementEvent::_registeredInEventFactory;
}

// ---- BaseGameEvent ---------------------------------------------------------

BaseGameEvent::BaseGameEvent(Brask::QORApp app) : Brask::BaseEvent(app, EVENT_QOR_BASE_GAME) {}

BaseGameEvent::BaseGameEvent(Brask::QORApp app, Brask::EventType eventType) : Brask::BaseEvent(app, eventType) {}

bool BaseGameEvent::Is(const char* className) const {
    return className == BaseGameEvent_ClassName || className == Brask::BaseEvent_ClassName;
}

const char* BaseGameEvent::GetQORClassName() const { return BaseGameEvent_ClassName; }

void BaseGameEvent::Receive(Brask::GameSession* session) {
    if (!session || !session->Is(EventSession_ClassName))
        return;
    Brask::Ptr<State> state = static_cast<EventSession*>(session)->GetCurrentState();
    if (!state || !state->IsInteractive())
        return;
    state->ProcessGameEvent(Brask::Ptr<BaseGameEvent>(this));
}

Brask::SerializationResult BaseGameEvent::Serialize(Brask::Serializer& serializer) {
    Brask::SerializationResult result = Brask::BaseEvent::Serialize(serializer);
    if (result != Brask::SERIALIZATION_OK)
        return result;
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

void AchievementEvent::Receive(Brask::GameSession* session) {
    if (!session || !session->IsLoading())
        return;
    Brask::Ptr<Brask::Player> achiever = session->GetPlayerByID(playerID);
    Brask::Ptr<Brask::Player> self = session->GetThisPlayer();
    // A device without a seat (a spectator) has no achievements to count.
    if (!achiever || achiever.get() != self.get())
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
    return playerID.Serialize(serializer);
}

bool AchievementEvent::IsEqual(Brask::BaseEvent* other) const {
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
    Brask::SerializationResult result = BaseGameEvent::Serialize(serializer);
    if (result == Brask::SERIALIZATION_OK)
        result = Brask::TransferInt(serializer, value1);
    if (result == Brask::SERIALIZATION_OK)
        result = Brask::TransferInt(serializer, value2);
    return result;
}

bool AskForReplacementEvent::IsEqual(Brask::BaseEvent* other) const {
    if (!Brask::BaseEvent::IsEqual(other))
        return false;
    const auto* that = static_cast<const AskForReplacementEvent*>(other);
    return that->value1 == value1 && that->value2 == value2;
}

} // namespace QOR
