#pragma once
// A running game for the event tests: the shipped card catalogue, a game
// session whose batch queue the tests fill, seats 0 to 3, and an
// interactive state that records the events handed to it. Helpers write an
// event to bytes at a stream version, read bytes into a fresh event, and
// spell expected bytes field by field.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "BraskBaseEventFactory.h"
#include "QORState.h"
#include "VURNEvents.h"
#include "VURNRulesTestWorld.h"

namespace VURNTest {

class QueueSession : public VURN::GameSession {
public:
    using VURN::GameSession::GameSession;
    void Queue(VURN::BaseGameEvent* event) { eventQueue.emplace_back(event); }
    size_t QueueSize() const { return eventQueue.size(); }
};

class RecordingState : public QOR::State {
public:
    explicit RecordingState(QOR::EventSession* session) : QOR::State(session) {}
    bool IsInteractive() override { return interactive; }
    void ProcessGameEvent(Brask::Ptr<QOR::BaseGameEvent> event) override { received.push_back(event); }

    bool interactive = true;
    std::vector<Brask::Ptr<QOR::BaseGameEvent>> received;
};

class EventWorld : public GameWorld<CardsTestGame, QueueSession> {
public:
    explicit EventWorld(int seats = 4) {
        game = new CardsTestGame();
        LoadCatalogue(ReadCatalogue("CivilCards.yaml"), ReadCatalogue("MilitaryCards.yaml"));
        // The batch queue is all the tests use of the session: it is not started.
        session = new QueueSession(game.get());
        game->changeGameSession(Brask::Ptr<Brask::GameSession>(session.get()), true);
        for (int i = 0; i < seats; ++i) {
            Brask::Ptr<VURN::Player> seat(new VURN::Player(session.get()));
            seat->SetID(Brask::PlayerID(10 + i));
            session->AddPlayer(seat.get());
            players.push_back(seat);
        }
        state = new RecordingState(session.get());
        session->SetState(state, false);
    }

    ~EventWorld() {
        session->ClearStates();
        Close();
    }

    VURN::Civil* Civ(const char* id) const { return loader->TouchCertainCivil(Brask::String(id)); }
    VURN::Military* Mil(const char* id) const { return loader->TouchCertainMilitary(Brask::String(id)); }
    VURN::Player* Seat(int seat) const { return players[(size_t)seat].get(); }

    Brask::Ptr<RecordingState> state;
};

// A byte stream with its formatter and serializer, for writing (no bytes)
// or for reading the bytes given.
struct ByteSerializer {
    explicit ByteSerializer(int version) : formatter(&stream) { serializer.version = version; }
    ByteSerializer(const std::string& bytes, int version) : stream(bytes), formatter(&stream) {
        serializer.version = version;
        serializer.writing = false;
    }
    ByteSerializer(const ByteSerializer&) = delete;

    Brask::StringStream stream;
    Brask::StringStreamBinFormatter formatter;
    Brask::Serializer serializer{&formatter, 0, true, 0};
};

inline std::string WriteEvent(Brask::BaseEvent& event, int version, int* result = nullptr) {
    ByteSerializer out(version);
    int r = event.Serialize(out.serializer);
    if (result)
        *result = r;
    return out.stream.str();
}

// Reads the bytes into the event; the serialization result.
inline int ReadInto(Brask::BaseEvent& event, const std::string& bytes, int version) {
    ByteSerializer in(bytes, version);
    return event.Serialize(in.serializer);
}

// A factory-made event of the type that has read the bytes; null for a
// type without a factory. `result` receives the serialization result.
inline Brask::Ptr<Brask::BaseEvent> ReadEvent(Brask::EventType type, const std::string& bytes, int version,
                                              int* result = nullptr) {
    Brask::Ptr<Brask::BaseEvent> event = Brask::BaseEventFactory::GetInstance()->CreateEvent(Brask::QOR_APP_2, type);
    if (!event)
        return nullptr;
    int r = ReadInto(*event, bytes, version);
    if (result)
        *result = r;
    return event;
}

// Expected bytes, spelt field by field in the byte formatter's form.
class Bytes {
public:
    Bytes& I32(int32_t value) { return raw(&value, 4); }
    Bytes& Flag(bool value) {
        char byte = value ? 1 : 0;
        return raw(&byte, 1);
    }
    Bytes& Char(char value) { return raw(&value, 1); }
    Bytes& Str(const std::string& text) {
        I32((int32_t)text.size());
        data += text;
        return *this;
    }
    // The engine header and the acting player, as written at `version`.
    Bytes& Header(int32_t type, int32_t acting, int version = 350) {
        I32(type).Flag(false).I32(-1);
        if (version >= 256)
            I32(-1);
        if (version >= 350)
            Flag(false);
        return I32(acting);
    }
    std::string data;

private:
    Bytes& raw(const void* value, size_t size) {
        data.append(static_cast<const char*>(value), size);
        return *this;
    }
};

} // namespace VURNTest
