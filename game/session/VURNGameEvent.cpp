/*
 * Moves game events between devices and decides what happens when one arrives. An event holds ids
 * instead of pointers, and Serialize writes the engine's header, the acting player and then the
 * fields of the derived class through EventFields. Receive compares an arrival with the head of
 * the session's queue: the matching echo is removed from the queue, an unexpected event is held,
 * and with an empty queue the event is applied or held until the session can take it. The
 * comparison uses the same SerializeFields as the transfer, so a field left out there is neither
 * sent nor compared.
 */
#include "VURNGameEvent.h"

#include "BraskSerializable.h"
#include "VURNCivil.h"
#include "VURNDataLoader.h"
#include "VURNGameSession.h"
#include "VURNMilitary.h"
#include "VURNMyCard.h"
#include "VURNPlayer.h"

namespace VURN {

namespace {

const char* const kServiceType = "VURNGame";
// Only the own fields are compared for an echo, so any version serves.
constexpr int kEchoVersion = 350;

// The engine's list form bounds the count (0 to kSerializationMaxSize) and,
// when reading, by the bytes that remain, so a hostile count allocates nothing.
template <typename List>
Brask::SerializationResult transferList(List& list, Brask::Serializer& serializer) {
    return Brask::SerializableSTLContainerReserve::Serialize(list, serializer);
}

// The own fields of an event as bytes.
std::string fieldBytes(BaseGameEvent& event, Brask::SerializationResult (BaseGameEvent::*fields)(Brask::Serializer&)) {
    // SerializeFields is protected, so the caller passes it as a member pointer. Calling through
    // that pointer is still virtual and reaches the fields of the event's real class.
    Brask::StringStream stream;
    Brask::StringStreamBinFormatter formatter(&stream);
    Brask::Serializer serializer;
    serializer.formatter = &formatter;
    serializer.version = kEchoVersion;
    serializer.writing = true;
    if ((event.*fields)(serializer) != Brask::SERIALIZATION_OK)
        return std::string();
    return stream.str();
}

} // namespace

// ---- the field transfer ----------------------------------------------------

EventFields& EventFields::operator()(int32_t& value) {
    // Once a transfer has failed, later calls in the chain do nothing, so when reading, the
    // remaining fields keep the values they had.
    if (result == Brask::SERIALIZATION_OK)
        result = Brask::TransferInt(serializer, value);
    return *this;
}

// The same call reads or writes, depending on serializer.writing, so one SerializeFields serves
// both directions and they cannot drift apart.
EventFields& EventFields::operator()(bool& value) {
    if (result == Brask::SERIALIZATION_OK)
        result = serializer.formatter->Transfer(value, serializer.writing);
    return *this;
}

EventFields& EventFields::operator()(char& value) {
    if (result == Brask::SERIALIZATION_OK)
        result = serializer.formatter->Transfer(value, serializer.writing);
    return *this;
}

EventFields& EventFields::operator()(Brask::String& value) {
    if (result == Brask::SERIALIZATION_OK)
        result = Brask::Serializable<Brask::String>::Serialize(value, serializer);
    return *this;
}

EventFields& EventFields::operator()(Brask::PlayerID& value) {
    if (result == Brask::SERIALIZATION_OK)
        result = value.Serialize(serializer);
    return *this;
}

EventFields& EventFields::operator()(std::vector<int32_t>& list) {
    if (result == Brask::SERIALIZATION_OK)
        result = transferList(list, serializer);
    return *this;
}

EventFields& EventFields::operator()(std::vector<Brask::String>& list) {
    if (result == Brask::SERIALIZATION_OK)
        result = transferList(list, serializer);
    return *this;
}

// ---- BaseGameEvent ---------------------------------------------------------

BaseGameEvent::BaseGameEvent(Brask::EventType type) : QOR::BaseGameEvent(Brask::QOR_APP_2, type) {
    messageServiceType = kServiceType;
}

BaseGameEvent::BaseGameEvent(Brask::EventType type, Player* player) : BaseGameEvent(type) { SetPlayer(player); }

// Stores the id alone; GetPlayer looks the seat up again on each call, so the event holds no
// pointer that could outlive the session.
void BaseGameEvent::SetPlayer(Player* player) { actingPlayerID = GetPlayerID(player); }

Brask::PlayerID BaseGameEvent::GetPlayerID(const Player* player) {
    return player ? player->GetID() : Brask::PlayerID();
}

Player* BaseGameEvent::GetPlayer() const { return GetPlayerByID(actingPlayerID); }

Player* BaseGameEvent::GetPlayerByID(Brask::PlayerID id) {
    GameSession* session = GetVURNGameSession();
    if (!session || !id.IsValid())
        return nullptr;
    // The cast gives null both for an unknown seat and for one that is not a Player, so callers
    // must test the result.
    return dynamic_cast<Player*>(session->GetPlayerByID(id).get());
}

// The empty id, which CardID gives for a null card, is answered here without asking the loader.
// "No card" thus comes back as null after the transfer.
Civil* BaseGameEvent::GetCivilByID(const Brask::String& id) {
    DataLoader* loader = DataLoader::GetInstance();
    return loader && !id.isEmpty() ? loader->TouchCertainCivil(id) : nullptr;
}

Military* BaseGameEvent::GetMilitaryByID(const Brask::String& id) {
    DataLoader* loader = DataLoader::GetInstance();
    return loader && !id.isEmpty() ? loader->TouchCertainMilitary(id) : nullptr;
}

Brask::String BaseGameEvent::CardID(const Civil* card) { return card ? card->GetIdentifier() : Brask::String(); }
Brask::String BaseGameEvent::CardID(const Military* card) { return card ? card->GetIdentifier() : Brask::String(); }
Brask::String BaseGameEvent::CardID(const MyCard* card) { return card ? card->GetIDString() : Brask::String(); }

// Has three outcomes for a game session: the echo is consumed without being applied again, the
// event is held for later, or it goes on to the framework's Receive.
void BaseGameEvent::Receive(Brask::GameSession* session) {
    if (!session)
        return;
    auto* game = dynamic_cast<GameSession*>(session);
    if (game && !game->IsEventQueueEmpty()) {
        // Held while it is looked at: the session may drop its last reference.
        Brask::Ptr<BaseGameEvent> self(this);
        BaseGameEvent* head = game->GetEventQueueHead();
        // Only the head is compared, so echoes must come back in the order in which the events
        // were queued.
        if (IsEchoOf(head)) {
            game->RemoveEventFromQueue(this);
            // Held events wait until the last echo is in. Delivered earlier, they would be applied
            // ahead of queued events still waiting for theirs.
            if (game->IsEventQueueEmpty())
                game->DeliverHeldEvents();
            return;
        }
        // Not the echo that the queue waits for: applied after the queue,
        // never in place of an event this device has applied already.
        const BaseGameEvent* waiting = game->GetEventQueue().front().get();
        Brask::String message = Brask::String::Format("%s arrived while %s awaited its echo",
                                                      VURNGEvent::GetTypeName(type),
                                                      VURNGEvent::GetTypeName(waiting->GetType()));
        game->ConsistencyCheck(false, message.c_str());
        game->HoldArrivedEvent(self);
        return;
    }
    if (game) {
        // The queue is empty here, so no echo is outstanding. The flag is cleared before the check
        // below, and stays cleared even if this event is then held.
        game->SetAwaitingEcho(false);
        // Never dropped for want of a state that takes events: it waits.
        if (!game->CanApplyArrivalNow()) {
            game->HoldArrivedEvent(Brask::Ptr<BaseGameEvent>(this));
            return;
        }
    }
    QOR::BaseGameEvent::Receive(session);
}

// The order is part of the format: reader and writer both follow it, and a failed step skips the
// rest and is returned.
Brask::SerializationResult BaseGameEvent::Serialize(Brask::Serializer& serializer) {
    Brask::SerializationResult result = QOR::BaseGameEvent::Serialize(serializer);
    if (result == Brask::SERIALIZATION_OK)
        result = actingPlayerID.Serialize(serializer);
    if (result == Brask::SERIALIZATION_OK)
        result = SerializeFields(serializer);
    return result;
}

bool BaseGameEvent::IsEchoOf(const BaseGameEvent* sent) const {
    // Equal types are needed before the bytes are compared, because two types can share a layout
    // and would then give equal bytes for different actions.
    if (!sent || sent->type != type || sent->actingPlayerID != actingPlayerID)
        return false;
    // Writing leaves the events as they are.
    auto* self = const_cast<BaseGameEvent*>(this);
    auto* other = const_cast<BaseGameEvent*>(sent);
    return fieldBytes(*self, &BaseGameEvent::SerializeFields) == fieldBytes(*other, &BaseGameEvent::SerializeFields);
}

} // namespace VURN
