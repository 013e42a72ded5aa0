#pragma once
// The base of every game event: the acting player, the way cards and
// players travel inside an event (card identifiers and player ids, looked
// up again when the event is applied), the serialised header, the arrival
// of an event at the session, and the registry of the 58 event types.
#include "QOREvents.h"

#include <cstdint>
#include <vector>

namespace VURN {

class Civil;
class Military;
class MyCard;
class Player;

namespace VURNGEvent {

// The type ids of the game events, 400002 to 400059 without gaps.
enum Type : Brask::EventType {
#define VURN_GAME_EVENT(id, name) VURNET##name = id,
#include "VURNGameEventList.inc"
#undef VURN_GAME_EVENT
};

constexpr Brask::EventType kFirstType = VURNETEventUndo;
constexpr Brask::EventType kLastType = VURNETEventChangeTacticNew;
constexpr int kTypeCount = kLastType - kFirstType + 1;

// Every game event registers its factory under application id 2 while the
// program's statics are set up; this registers nothing. Calling it keeps the
// registry in a program linked from the static library. False, with a log
// line per type, when a type id had been taken by another factory.
bool RegisterAllEvents();

// "VURNET" and the class name of a game event type ("VURNETEventTakeCard");
// the empty string for any other type.
const char* GetTypeName(Brask::EventType type);

} // namespace VURNGEvent

// Transfers the fields of an event one after the other, stopping at the
// first failure; the result is the first non-zero one. Lists hold 0 to
// Brask::kSerializationMaxSize entries, in both directions.
class EventFields {
public:
    explicit EventFields(Brask::Serializer& serializer) : serializer(serializer) {}

    EventFields& operator()(int32_t& value);
    EventFields& operator()(bool& value);
    EventFields& operator()(char& value);
    EventFields& operator()(Brask::String& value);
    EventFields& operator()(Brask::PlayerID& value);
    EventFields& operator()(std::vector<int32_t>& list);
    EventFields& operator()(std::vector<Brask::String>& list);

    Brask::SerializationResult result = Brask::SERIALIZATION_OK;

private:
    Brask::Serializer& serializer;
};

class BaseGameEvent : public QOR::BaseGameEvent {
public:
    explicit BaseGameEvent(Brask::EventType type);
    // The acting player is set as by SetPlayer.
    BaseGameEvent(Brask::EventType type, Player* player);

    // The acting player; a null player leaves the id at -1.
    void SetPlayer(Player* player);
    static Brask::PlayerID GetPlayerID(const Player* player);
    Brask::PlayerID GetActingPlayerID() const { return actingPlayerID; }

    // The seat of the acting player in the running game; null when no game
    // runs or no seat has the id (-1 included). The session owns the seat.
    Player* GetPlayer() const;
    static Player* GetPlayerByID(Brask::PlayerID id);
    // The loaded card definitions of an identifier; null when it is empty
    // or names no loaded card.
    static Civil* GetCivilByID(const Brask::String& id);
    static Military* GetMilitaryByID(const Brask::String& id);

    // How a card travels: its definition's identifier, "" for none.
    static Brask::String CardID(const Civil* card);
    static Brask::String CardID(const Military* card);
    static Brask::String CardID(const MyCard* card);

    // The echo of a queued event arriving back from the server: the session
    // pops its batch queue; any other event goes to the current state.
    void Receive(Brask::GameSession* session) override;
    // Header, framework flag, acting player, then the class's own fields.
    Brask::SerializationResult Serialize(Brask::Serializer& serializer) override;
    // Stored only by the events that carry the trade-routes flag.
    virtual void SetUsingTradeRoutes(bool) {}

    // Whether this event, received, is the echo of `sent`: the same type,
    // acting player and own fields. What the engine and the framework stamp
    // on the way (sending player, user id, control flag) is not compared.
    bool IsEchoOf(const BaseGameEvent* sent) const;

    Brask::PlayerID actingPlayerID;

protected:
    // The class's own fields, in their fixed order; none in the base.
    virtual Brask::SerializationResult SerializeFields(Brask::Serializer&) { return Brask::SERIALIZATION_OK; }
};

// An event whose fields are those of a layout that several events share,
// under its own type id; built as its layout is after the type: the acting
// player, then the layout's own arguments.
template <typename Layout, VURNGEvent::Type EventType>
class EventOfLayout : public Layout {
public:
    EventOfLayout() : Layout(EventType) {}
    template <typename... Fields>
    explicit EventOfLayout(Player* player, Fields... fields) : Layout(EventType, player, fields...) {}
};

// Take back or repeat the acting player's last action.
class EventUndo : public EventOfLayout<BaseGameEvent, VURNGEvent::VURNETEventUndo> {
public:
    using EventOfLayout::EventOfLayout;
    static bool _registeredInEventFactory;
};

class EventRedo : public EventOfLayout<BaseGameEvent, VURNGEvent::VURNETEventRedo> {
public:
    using EventOfLayout::EventOfLayout;
    static bool _registeredInEventFactory;
};

} // namespace VURN
