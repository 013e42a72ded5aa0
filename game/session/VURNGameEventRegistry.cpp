// The registry of the game events: one factory per type under the game's
// application id, and the fixed "VURNET" names of the types.
#include "BraskBaseEventFactory.h"
#include "VURNEvents.h"
#include "s3eDebug.h"

namespace VURN {

namespace {

// Each class registers its factory while the program's statics are set up,
// keeping the answer. The event factory is made on first use, so it exists
// whichever static comes first. This file is kept in the program by the call
// of RegisterAllEvents at start-up: a static library's object that nothing
// names is left out by the linker, with its initialisers.
template <typename Event>
bool registerAtStart(Brask::EventType type) {
    return Brask::BaseEventFactory::GetInstance()->RegisterEvent(Brask::QOR_APP_2, type,
                                                                 Brask::CreateNewEvent<Brask::QOR_APP_2, Event>);
}

} // namespace

#define VURN_GAME_EVENT(id, name) bool name::_registeredInEventFactory = registerAtStart<name>(id);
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

} // namespace

bool RegisterAllEvents() {
    // Registers nothing: the statics above did. It builds and drops one
    // event and answers whether every type got its factory, with a log line
    // for each that did not.
    { Brask::Ptr<BaseGameEvent> probe(new EventUndo(nullptr)); }
    bool all = true;
#define VURN_GAME_EVENT(id, name)                                                                           \
    if (!name::_registeredInEventFactory) {                                                                 \
        IwTraceChannel("GAME", "game event type %d was registered already: %s not registered", id,          \
                       GetTypeName(id));                                                                    \
        all = false;                                                                                        \
    }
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
