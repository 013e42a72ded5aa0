// The registry of the game events: one factory per type under the game's
// application id, and the fixed "VURNET" names of the types.
#include "BraskBaseEventFactory.h"
#include "VURNEvents.h"
#include "s3eDebug.h"

namespace VURN {

#define VURN_GAME_EVENT(id, name) bool name::_registeredInEventFactory = false;
#include "VURNGameEventList.inc"
#undef VURN_GAME_EVENT

namespace VURNGEvent {

namespace {

constexpr Brask::EventType kIds[] = {
#define VURN_GAME_EVENT(id, name) id,
#include "VURNGameEventList.inc"
#undef VURN_GAME_EVENT
};

constexpr bool idsRunWithoutGaps() {
    for (int i = 0; i < (int)(sizeof kIds / sizeof kIds[0]); ++i)
        if (kIds[i] != kFirstType + i)
            return false;
    return sizeof kIds / sizeof kIds[0] == (size_t)kTypeCount;
}
// The names are looked up by the offset of the type.
static_assert(idsRunWithoutGaps(), "the type ids run in list order without gaps");

template <typename Event>
bool registerEvent(Brask::BaseEventFactory& factory, Brask::EventType type) {
    if (Event::_registeredInEventFactory)
        return true;
    Event::_registeredInEventFactory =
        factory.RegisterEvent(Brask::QOR_APP_2, type, Brask::CreateNewEvent<Brask::QOR_APP_2, Event>);
    if (!Event::_registeredInEventFactory)
        IwTraceChannel("GAME", "game event type %d is registered already: %s not registered", type,
                       GetTypeName(type));
    return Event::_registeredInEventFactory;
}

} // namespace

bool RegisterAllEvents() {
    Brask::Ptr<Brask::BaseEventFactory> factory = Brask::BaseEventFactory::GetInstance();
    bool all = true;
#define VURN_GAME_EVENT(id, name) all = registerEvent<name>(*factory, id) && all;
#include "VURNGameEventList.inc"
#undef VURN_GAME_EVENT
    return all;
}

const char* GetTypeName(Brask::EventType type) {
    static const char* const kNames[] = {
#define VURN_GAME_EVENT(id, name) "VURNET" #name,
#include "VURNGameEventList.inc"
#undef VURN_GAME_EVENT
    };
    return type >= kFirstType && type <= kLastType ? kNames[type - kFirstType] : "";
}

} // namespace VURNGEvent

} // namespace VURN
